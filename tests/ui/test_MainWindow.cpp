#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>

#include "ui/MainWindow.h"

namespace {

int argc = 1;
char arg0[] = "test_ui";
char *argv[] = {arg0, nullptr};

QApplication &app()
{
    static QApplication instance(argc, argv);
    return instance;
}

TEST(MainWindow, ShowsCaptionAndEmptyWorkspace)
{
    app();
    orvane::ui::MainWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle().toStdString(), "Orvane Ver 2.1.2");
    ASSERT_NE(window.mdiArea(), nullptr);
    EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
}

} // namespace
