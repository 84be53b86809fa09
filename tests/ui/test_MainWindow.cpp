/*
 * Composes the program with Qt services and with callbacks that do nothing, shows its main form
 * and looks at the window the view manager made for it. The workspace, the module state and an
 * environment variable outlive a single test, so they are set up before the composition, and the
 * workspace and the variable are put back at the end.
 */
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMenuBar>
#include <QTemporaryDir>

#include "UiTest.h"
#include "app/Composition.h"
#include "forms/Workspace.h"
#include "platform/QtSerialLine.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "ui/QtServices.h"
#include "ui/ViewManager.h"

namespace {

using namespace orvane;

// The program's main window as the view shows it: caption, menus and an empty workspace.
TEST(MainWindow, ShowsCaptionMenusAndEmptyWorkspace)
{
    uitest::app();
    QTemporaryDir settings;
    qputenv("ORVANE_WINDIR", settings.path().toUtf8());
    forms::Workspace::reset();
    shell::ResetModuleState();
    {
        // The views go before the workspace they follow.
        ui::QtServices services;
        ui::ViewManager views;
        app::ProgramServices given;
        given.forms = services.formServices();
        given.launcher = &platform::systemLauncher();
        given.serialLines = platform::qtSerialLineFactory();
        given.printers = platform::silentPrinterFactory();
        given.documentOpener = [](const std::string &) { return false; };
        given.quit = [] {};
        given.arrangeWindows = [](shell::frmMain::Arrangement) {};
        given.screenArea = [] { return std::optional<shell::ScreenArea>(); };
        // Both compositions come after the services and views they work with, so they are
        // destroyed before them.
        const app::Composition program = app::composeProgram(given);
        const app::Composition view = app::composeView(ui::facelessCustomWidgets());

        shell::frmMain &main = forms::instance<shell::frmMain>();
        main.Show();
        ASSERT_NE(views.mainWindow(), nullptr);
        EXPECT_EQ(views.mainWindow()->windowTitle().toStdString(), "Orvane Ver 2.1.2");
        ASSERT_NE(views.mainWindow()->mdiArea(), nullptr);
        EXPECT_TRUE(views.mainWindow()->mdiArea()->subWindowList().isEmpty());
        EXPECT_FALSE(views.mainWindow()->menuBar()->actions().isEmpty());

        // Unloads the form while the views and compositions still exist to follow it.
        main.Unload();
    }
    forms::Workspace::reset();
    qunsetenv("ORVANE_WINDIR");
}

} // namespace
