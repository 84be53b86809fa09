/*
 * Tests the browser windows opened through View, Web Browser without a real engine. A scripted
 * driver records what the page control asks for, and the test plays the engine's part by reporting
 * page starts, titles and page ends. The timer is ticked by hand, so the change of the caption
 * from busy text to page title happens at known points. The driver belongs to the fixture and must
 * be detached before the windows close.
 */
#include "ToolsFixture.h"

#include <set>

#include "forms/Workspace.h"
#include "shell/frmBrowser.h"

using namespace orvane;
using namespace orvane::shell;
using orvane::shelltest::ToolsTest;

namespace {

// Stands in for the browser engine: records the requests; the test reports the loads.
class ScriptedEngine : public forms::WebBrowser::Driver {
public:
    // Nothing is reported back from here, so after a request the control stays busy until the test
    // reports the end of the page or presses Stop.
    void navigate(const std::string &url) override { calls.push_back("navigate " + url); }
    void goBack() override { calls.push_back("back"); }
    void goForward() override { calls.push_back("forward"); }
    void reload() override { calls.push_back("reload"); }
    void stop() override { calls.push_back("stop"); }
    std::vector<std::string> calls;
};

class BrowserWindowTest : public ToolsTest {
protected:
    BrowserWindowTest()
    {
        // The start page shipped in the data folder.
        touch(dataDir.path() + "/start.html");
        // Asked for only after the page has been put in the data folder; the tests compare
        // addresses with this value.
        startPage = StartPageAddress();
    }
    // This body runs before the base destructor and while the engine member still exists. Only
    // windows connected to this engine are changed.
    ~BrowserWindowTest() override
    {
        // The engine goes before the windows that the base fixture closes: they let go of it.
        for (forms::Form *form : forms::Workspace::current().Forms())
            if (auto *b = dynamic_cast<frmBrowser *>(form); b && b->brwWebBrowser.driver() == &engine)
                b->brwWebBrowser.setDriver(nullptr);
    }

    // Opens a browser window through View, Web Browser and connects the engine to it.
    frmBrowser &openBrowser()
    {
        // The new window asks for its start page before it has an engine, and the control keeps
        // the request until setDriver. The call list is cleared just before that, so exactly one
        // navigate must appear. Failures throw because googletest's ASSERT macros cannot be used
        // in a function that returns a value.
        mainForm().mnuViewBrowser.userClick();
        auto *browser = dynamic_cast<frmBrowser *>(mainForm().ActiveForm());
        if (!browser)
            throw std::runtime_error("no browser window");
        engine.calls.clear();
        browser->brwWebBrowser.setDriver(&engine);
        // The start page asked for before the engine came is handed to it.
        if (engine.calls != std::vector<std::string>{"navigate " + startPage})
            throw std::runtime_error("the start page did not reach the engine");
        engine.calls.clear();
        return *browser;
    }
    static void press(frmBrowser &b, const char *key) { b.tbToolBar.userClick(b.tbToolBar.findKey(key)); }
    static std::vector<std::string> addressList(const frmBrowser &b) { return b.cboAddress.items(); }

    ScriptedEngine engine;
    std::string startPage;
};

TEST_F(BrowserWindowTest, EachWebBrowserCommandOpensOneMoreWindowOnTheStartPage)
{
    ASSERT_FALSE(startPage.empty());
    // rfind with position 0 can match only at the very start, so this tests the prefix.
    EXPECT_EQ(startPage.rfind("file://", 0), 0u);
    std::vector<frmBrowser *> windows;
    for (int i = 0; i < 3; ++i)
        windows.push_back(&openBrowser());
    EXPECT_EQ(forms::Workspace::current().children().size(), 3u);
    // A set drops equal pointers, so a size of three proves three separate windows.
    EXPECT_EQ(std::set<frmBrowser *>(windows.begin(), windows.end()).size(), 3u);
    for (frmBrowser *b : windows) {
        EXPECT_TRUE(b->Visible());
        EXPECT_TRUE(b->MDIChild());
        EXPECT_EQ(b->StartingAddress, startPage);
        EXPECT_EQ(b->brwWebBrowser.requestedURL(), startPage);
        EXPECT_EQ(b->cboAddress.Text(), startPage);
        EXPECT_EQ(addressList(*b), std::vector<std::string>{startPage});
        EXPECT_TRUE(b->timTimer.running());
        EXPECT_EQ(b->timTimer.Interval(), 5);
    }
    // Closing the middle window must leave its neighbours loaded.
    windows[1]->Unload();
    EXPECT_EQ(forms::Workspace::current().children().size(), 2u);
    EXPECT_TRUE(windows[0]->isLoaded());
    EXPECT_TRUE(windows[2]->isLoaded());
}

TEST_F(BrowserWindowTest, WithoutAStartAddressTheWindowStaysBlank)
{
    frmBrowser &b = forms::Workspace::current().create<frmBrowser>("");
    EXPECT_TRUE(b.Visible());
    EXPECT_TRUE(addressList(b).empty());
    // With no address there is no page to wait for, so the timer stays off.
    EXPECT_FALSE(b.timTimer.Enabled());
    EXPECT_EQ(b.brwWebBrowser.requestedURL(), "");
}

// The caption shows the busy text of the language selected at each tick, then the page title.
TEST_F(BrowserWindowTest, TheCaptionIsTheBusyTextWhileLoadingAndThePageTitleAfterwards)
{
    frmBrowser &b = openBrowser();
    b.brwWebBrowser.pageStarted(startPage);
    b.timTimer.tick();
    EXPECT_EQ(b.Caption(), "Working...");
    selectLanguage(Language::German);
    b.timTimer.tick();
    EXPECT_EQ(b.Caption(), "In Arbeit...");

    b.brwWebBrowser.titleChanged("Orvane");
    b.brwWebBrowser.pageFinished(startPage, "Orvane");
    EXPECT_EQ(b.Caption(), "Orvane"); // DownloadComplete
    // The wrong caption shows that the next tick writes the title once more. That tick finds the
    // page loaded and switches the timer off, so the caption stays put from then on.
    b.setCaption("stale");
    b.timTimer.tick();
    EXPECT_EQ(b.Caption(), "Orvane");
    EXPECT_FALSE(b.timTimer.Enabled());
    b.timTimer.tick();
    EXPECT_EQ(b.Caption(), "Orvane");
    // The other texts of the window stay English.
    EXPECT_EQ(b.lblAddress.Caption(), "&Address:");
}

TEST_F(BrowserWindowTest, EnterOpensTheTypedAddressAndTheListKeepsOnlyTheStartAddress)
{
    frmBrowser &b = openBrowser();
    // Switched off first, so that finding it enabled later proves that Enter started it.
    b.timTimer.setEnabled(false);
    b.cboAddress.userEdit("file:///tmp/other.html");
    int key = 'a';
    b.cboAddress_KeyPress(key);
    EXPECT_TRUE(engine.calls.empty());
    // 13 is the carriage return of the Enter key; the letter before it must not start a request.
    key = 13;
    b.cboAddress_KeyPress(key);
    EXPECT_EQ(engine.calls, std::vector<std::string>{"navigate file:///tmp/other.html"});
    EXPECT_TRUE(b.timTimer.Enabled());
    // Busy from the request on, so the first tick cannot take the old title for the new page.
    EXPECT_TRUE(b.brwWebBrowser.Busy());
    b.timTimer.tick();
    EXPECT_EQ(b.Caption(), "Working...");

    // Picking an entry navigates at once, without Enter. The typed address was not added, so entry
    // 0 is still the start page and the only one.
    b.cboAddress.userPick(0);
    EXPECT_EQ(engine.calls.back(), "navigate " + startPage);
    EXPECT_EQ(addressList(b), std::vector<std::string>{startPage});
}

TEST_F(BrowserWindowTest, ToolbarButtonsDriveTheEngineAndStopKeepsTheCurrentTitle)
{
    frmBrowser &b = openBrowser();
    EXPECT_EQ(b.tbToolBar.ButtonCount(), 6);
    const char *keys[] = {"Back", "Forward", "Stop", "Refresh", "Home", "Search"};
    for (int i = 1; i <= 6; ++i) {
        // Buttons count from 1 and the array from 0, hence i - 1.
        EXPECT_EQ(b.tbToolBar.button(i).key, keys[i - 1]);
        EXPECT_EQ(b.tbToolBar.button(i).toolTip, keys[i - 1]);
        EXPECT_EQ(b.tbToolBar.button(i).caption, "");
    }
    // Gives the control a current title, which the caption must return to after Stop at the end of
    // the test.
    b.brwWebBrowser.pageFinished(startPage, "Start");

    struct Press {
        const char *key;
        const char *call;
    };
    // Kept in a variable outside the loop because Press holds only a pointer into this text.
    const std::string home = "navigate " + startPage;
    // Stop is not in this list because it turns the timer off, while these five turn it on. Home
    // and Search both go to the start page.
    for (Press p : {Press{"Back", "back"}, Press{"Forward", "forward"}, Press{"Refresh", "reload"},
                    Press{"Home", home.c_str()}, Press{"Search", home.c_str()}}) {
        SCOPED_TRACE(p.key);
        b.timTimer.setEnabled(false);
        press(b, p.key);
        EXPECT_EQ(engine.calls.back(), p.call);
        EXPECT_TRUE(b.timTimer.Enabled());
    }

    b.brwWebBrowser.pageStarted("file:///tmp/next.html");
    b.timTimer.tick();
    EXPECT_EQ(b.Caption(), "Working...");
    // No page end is reported here: Stop alone ends the busy state, halts the timer and puts back
    // the title of the last finished page.
    press(b, "Stop");
    EXPECT_EQ(engine.calls.back(), "stop");
    EXPECT_FALSE(b.timTimer.Enabled());
    EXPECT_FALSE(b.brwWebBrowser.Busy());
    EXPECT_EQ(b.Caption(), "Start");
}

TEST_F(BrowserWindowTest, WithoutAnEngineTheButtonsDoNothing)
{
    frmBrowser &b = openBrowser();
    // Detached only after openBrowser, which needs the engine to check the first request.
    b.brwWebBrowser.setDriver(nullptr);
    for (const char *key : {"Back", "Forward", "Refresh", "Stop"})
        press(b, key);
    EXPECT_TRUE(env.errors.errors.empty());
}

TEST_F(BrowserWindowTest, ResizingFitsTheAddressBoxAndThePageAndNeverGoesBelowNothing)
{
    frmBrowser &b = openBrowser();
    b.setScaleSize(9000, 7000);
    b.setWindowState(forms::WindowState::Maximized);
    // 9000 less a margin of 50 on each side. The page height below is 7000 - 1095 - 100 = 5805.
    EXPECT_EQ(b.cboAddress.Width(), 8900);
    EXPECT_EQ(b.brwWebBrowser.Width(), 8900);
    EXPECT_EQ(b.brwWebBrowser.Height(), 7000 - (420 + 675) - 100);
    EXPECT_EQ(b.brwWebBrowser.Left(), 50);
    EXPECT_EQ(b.brwWebBrowser.Top(), 1215);
    EXPECT_EQ(b.cboAddress.Left(), 50);
    EXPECT_EQ(b.cboAddress.Top(), b.lblAddress.Top() + b.lblAddress.Height() + 15);

    // Both sizes would turn negative here, 60 - 100 = -40 and 500 - 1095 - 100 = -695, and must be
    // held at 0.
    b.setScaleSize(60, 500);
    b.setWindowState(forms::WindowState::Normal);
    EXPECT_EQ(b.cboAddress.Width(), 0);
    EXPECT_EQ(b.brwWebBrowser.Height(), 0);
    EXPECT_TRUE(env.errors.errors.empty());
}

// A browser window has none of a document's controls: with one active beside a document, the
// main window's commands go on without a failure.
TEST_F(BrowserWindowTest, TheMainWindowsCommandsGoOnWithABrowserAsTheActiveChild)
{
    openBrowser();
    frmMain &main = mainForm();
    // Enabled by hand, so that the document commands are not held back by their menu state while a
    // browser is active.
    for (forms::Menu *item : main.DocumentMenuItems())
        item->setEnabled(true);
    for (forms::Control *c : main.controls()) {
        auto *item = dynamic_cast<forms::Menu *>(c);
        // Passes over controls that are no menu items, items without a handler, headings of
        // submenus, and Exit, which would end the main window in the middle of the loop.
        if (!item || !item->Click || item == &main.mnufileExit || !item->subItems().empty())
            continue;
        SCOPED_TRACE(item->Name());
        // Checked before each click, since the run proves nothing about a command that meets
        // another kind of window.
        ASSERT_NE(dynamic_cast<frmBrowser *>(main.ActiveForm()), nullptr);
        item->Click();
        // A command that opened another browser window leaves the first one active again.
        forms::Workspace::current().activate(forms::Workspace::current().children().back());
    }
    EXPECT_TRUE(env.errors.errors.empty());
    EXPECT_TRUE(main.isLoaded());
}

} // namespace
