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

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "UiTest.h"
#include "X11Probe.h"
#include "app/Composition.h"
#include "forms/Workspace.h"
#include "select/SelectFixture.h"
#include "select/frmSelect.h"
#include "shell/KYV32Main.h"
#include "shell/frmBrowser.h"
#include "shell/frmOptions.h"
#include "simulator/frmInverter.h"
#include "support/ScriptedServices.h"
#include "ui/MdiMainWindow.h"
#include "ui/ViewManager.h"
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

// The whole program on an X server with the program's page view. The web engine's view, once in
// the main window, has the main window drawn by the graphics card: the toolkit makes the main
// window anew, and a widget in it that were a native window of its own would stay unpainted
// (the menu bar, tool bar and status bar turned black). The virtual inverter, opened before or
// after the browser, stays over the main window and owned by it, and the keyboard stays with
// the program.
class ProgramBrowserTest : public selecttest::SelectTest {
protected:
    enum class Order { InverterFirst, BrowserFirst };

    ~ProgramBrowserTest() override { views.reset(); }

    void openBoth(Order order)
    {
        mainForm().Show();
        select::frmSelect::LoadInverter3(">kTORVA< ZN titan 11", "400V", "NotFiled");
        document::SetupDocument *doc = active();
        ASSERT_NE(doc, nullptr);
        QWidget *main = views->mainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        auto openBrowser = [] {
            mainForm().mnuViewBrowser_Click();
            auto *browser = dynamic_cast<shell::frmBrowser *>(forms::Workspace::current().ActiveForm());
            ASSERT_NE(browser, nullptr);
            // The page is shown (the main window has been made anew by then).
            ASSERT_TRUE(QTest::qWaitFor([browser] { return !browser->brwWebBrowser.Busy() && !browser->timTimer.Enabled(); }, 60000));
        };
        if (order == Order::InverterFirst) {
            mainForm().Simulator_Click();
            openBrowser();
        } else {
            openBrowser();
            // Back to the document (the browser is the active window), then the inverter.
            views->mainWindow()->mdiArea()->setActiveSubWindow(views->mainWindow()->subWindowFor(*doc));
            mainForm().Simulator_Click();
        }
        inverter = forms::Workspace::current().loadedInstance<simulator::frmInverter>();
        ASSERT_NE(inverter, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(views->windowFor(*inverter)));
    }

    void expectAllDrawnAndReachable(const char *what)
    {
        QWidget *main = views->mainWindow();
        QWidget *inverterWindow = views->windowFor(*inverter);
        EXPECT_EQ(uitest::nativeChildWidgets(), "") << what;
        // What the screen shows of the menu bar is the menu bar, not black.
        QMenuBar *menus = views->mainWindow()->menuBar();
        ASSERT_TRUE(QTest::qWaitFor([&] { return blackShare(menus) < 0.5; }, 3000)) << what << ": " << blackShare(menus);
        // The inverter lies over the main window, owned by the main window as it now is.
        EXPECT_TRUE(QTest::qWaitFor([&] { return uitest::x11::stackedAbove(inverterWindow, main); }, 3000)) << what;
        EXPECT_EQ(uitest::x11::ownerOf(inverterWindow), uitest::x11::windowOf(main)) << what;
        EXPECT_TRUE(uitest::x11::windowManagerStates(inverterWindow).contains("_NET_WM_STATE_SKIP_TASKBAR")) << what;
        // A window of the program has the keyboard: the menu shortcuts work without a click.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 3000)) << what;
    }

    // The share of black among the pixels the screen shows where the widget is.
    static double blackShare(QWidget *widget)
    {
        const QPoint at = widget->mapToGlobal(QPoint(0, 0));
        const QImage shot =
            widget->screen()->grabWindow(0, at.x(), at.y(), widget->width(), widget->height()).toImage();
        int black = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                black += qGray(shot.pixel(x, y)) < 16;
        return double(black) / std::max(1, shot.width() * shot.height());
    }

    app::Composition view = app::composeView(ui::programCustomWidgets());
    std::unique_ptr<ui::ViewManager> views = std::make_unique<ui::ViewManager>();
    simulator::frmInverter *inverter = nullptr;
};

TEST_F(ProgramBrowserTest, TheInverterThenTheBrowserLeaveTheMainWindowDrawnAndTheInverterOverIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "shows only on an X server";
    openBoth(Order::InverterFirst);
    expectAllDrawnAndReachable("inverter, then browser");
}

TEST_F(ProgramBrowserTest, TheBrowserThenTheInverterLeaveTheMainWindowDrawnAndTheInverterOverIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "shows only on an X server";
    openBoth(Order::BrowserFirst);
    expectAllDrawnAndReachable("browser, then inverter");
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
