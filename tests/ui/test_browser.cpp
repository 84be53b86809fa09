// The browser window on local pages, with the real web engine on an offscreen screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "forms/Workspace.h"
#include "shell/KYV32Main.h"
#include "shell/frmBrowser.h"
#include "shell/frmOptions.h"
#include "support/ScriptedServices.h"
#include "ui/WebBrowserView.h"

using namespace orvane;

namespace {

class BrowserViewTest : public ::testing::Test {
protected:
    BrowserViewTest()
    {
        qputenv("ORVANE_WINDIR", pages.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pages.path());
        shell::ResetModuleState();
        page("a.html", "Page A");
        page("b.html", "Page B");
    }
    ~BrowserViewTest() override
    {
        widget.reset();
        shell::ResetModuleState();
        qunsetenv("ORVANE_WINDIR");
    }

    std::string url(const char *name) const
    {
        return QUrl::fromLocalFile(pages.path() + "/" + name).toString().toStdString();
    }
    void page(const char *name, const char *title) const
    {
        QFile f(pages.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("<!DOCTYPE html><html><head><title>") + title + "</title></head><body><p>" + title +
                "</p></body></html>");
    }

    // Opens a browser window on the start address, with its page view and its timer running as
    // the view runs them; records every caption the window shows.
    shell::frmBrowser &open(const std::string &start)
    {
        auto &b = forms::Workspace::current().create<shell::frmBrowser>(start);
        widget.reset(ui::createWebBrowserWidget(b.brwWebBrowser, nullptr));
        widget->resize(480, 320);
        widget->show();
        b.addObserver([this](forms::Form &f, forms::FormEvent e, forms::Control *) {
            if (e == forms::FormEvent::Caption)
                captions.push_back(f.Caption());
        });
        ticker.setInterval(b.timTimer.Interval());
        QObject::connect(&ticker, &QTimer::timeout, [&b] { b.timTimer.tick(); });
        ticker.start();
        return b;
    }

    // Runs the event loop until the condition holds or the time is up.
    static bool waitFor(const std::function<bool()> &condition, int ms = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    static bool settled(const shell::frmBrowser &b, const char *title)
    {
        return !b.timTimer.Enabled() && !b.brwWebBrowser.Busy() && b.Caption() == title;
    }

    QTemporaryDir pages;
    testsupport::ScriptedServices env;
    std::unique_ptr<QWidget> widget;
    QTimer ticker;
    std::vector<std::string> captions;
};

TEST_F(BrowserViewTest, TheCaptionIsTheBusyTextWhileLoadingAndThenThePageTitle)
{
    shell::frmBrowser &b = open(url("a.html"));
    ASSERT_TRUE(waitFor([&] { return settled(b, "Page A"); })) << b.Caption();
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.front(), "Working...");
    EXPECT_EQ(captions.back(), "Page A");
    EXPECT_EQ(b.brwWebBrowser.LocationURL(), url("a.html"));
}

TEST_F(BrowserViewTest, EnterOpensTheTypedAddressInTheGermanBusyTextAndTheListKeepsTheStartAddress)
{
    shell::frmBrowser &b = open(url("a.html"));
    ASSERT_TRUE(waitFor([&] { return settled(b, "Page A"); }));
    forms::instance<shell::frmOptions>().Language(1).setValue(true);
    captions.clear();

    b.cboAddress.userEdit(url("b.html"));
    int key = 13;
    b.cboAddress_KeyPress(key);
    ASSERT_TRUE(waitFor([&] { return settled(b, "Page B"); })) << b.Caption();
    EXPECT_EQ(captions.front(), "In Arbeit...");
    EXPECT_EQ(b.cboAddress.items(), std::vector<std::string>{url("a.html")});

    b.tbToolBar.userClick(b.tbToolBar.findKey("Back"));
    EXPECT_TRUE(waitFor([&] { return settled(b, "Page A"); })) << b.Caption();
}

TEST_F(BrowserViewTest, StopLeavesTheTimerOffAndTheCaptionAtTheCurrentTitle)
{
    shell::frmBrowser &b = open(url("a.html"));
    ASSERT_TRUE(waitFor([&] { return settled(b, "Page A"); }));

    b.cboAddress.userEdit(url("b.html"));
    int key = 13;
    b.cboAddress_KeyPress(key);
    b.tbToolBar.userClick(b.tbToolBar.findKey("Stop"));
    EXPECT_FALSE(b.timTimer.Enabled());
    EXPECT_EQ(b.Caption(), "Page A");
    waitFor([] { return false; }, 500);
    EXPECT_FALSE(b.timTimer.Enabled());
    EXPECT_TRUE(env.errors.errors.empty());
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no screen and no web engine.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    ui::prepareWebEngine();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
