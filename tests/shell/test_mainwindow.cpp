/*
 * Checks the main window from the outside: what its menus, toolbar and status bar show in German
 * and English, where it opens, and how it shuts down. The tests reach the window through
 * mainForm() of the shared fixture and compare it with tables, or with the fixture's log, message
 * box and dialog records. Placement travels in a circle: Unload writes four keys to the settings
 * store, and the next mainForm() reads them back. The shut-down tests call Main() first, because
 * they also check whether the whole program has ended.
 */
#include "ShellFixture.h"

#include <sys/stat.h>

#include <set>

#include <QDir>

#include "document/ro100/frmDocument.h"
#include "platform/UserSettings.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"

using namespace orvane;
using namespace orvane::shell;
using orvane::shelltest::ShellTest;

namespace {

using MainWindowTest = ShellTest;

// Finds a menu item of the main form by its control name. A dynamic_cast of null gives null, so a
// missing name and a control of another kind end in the same throw, which GoogleTest reports as a
// failure of the running test.
forms::Menu &menu(const std::string &name)
{
    auto *item = dynamic_cast<forms::Menu *>(forms::instance<frmMain>().findControl(name));
    if (!item)
        throw std::runtime_error("no menu item " + name);
    return *item;
}

// Every item of the menu bar, in the order it shows them.
std::vector<std::string> menuBarInOrder()
{
    std::vector<std::string> names;
    for (forms::Control *c : forms::instance<frmMain>().controls()) {
        auto *item = dynamic_cast<forms::Menu *>(c);
        // The form's control list holds sub-items too. They are skipped here and added below their
        // parent instead, so each appears once. The walk goes one level down: an item below a
        // sub-item would not be listed.
        if (!item || item->parentMenu())
            continue;
        names.push_back(item->Name());
        // Two leading blanks mark a sub-item, so an item that moves from a menu to the bar itself
        // changes the list even if the order stays the same.
        for (forms::Menu *sub : item->subItems())
            names.push_back("  " + sub->Name());
    }
    return names;
}

TEST_F(MainWindowTest, MenuItemsInBothLanguages)
{
    // Each state stands for three flags, enabled, visible and checked. On is yes, yes, no; Off is
    // no, yes, no; Check is yes, yes, yes; Hidden is yes, no, no; OffHidden is no, no, no.
    enum State { On, Off, Check, Hidden, OffHidden };
    struct Row {
        const char *name;
        const char *english;
        const char *german;
        const char *shortcut;
        State state;
    };
    const Row rows[] = {
        {"mnuFile", "&File", "&Datei", "", On},
        {"mnuFileNew", "&New", "Neu", "Ctrl+N", On},
        {"mnuFileOpen", "&Open", "Öffnen", "Ctrl+O", On},
        {"mnuFileSave", "&Save", "Speichern", "Ctrl+S", Off},
        {"mnuFileSaveAs", "Save &As...", "Speichern unter...", "", Off},
        {"mnuCreateTXT", "Create Text File", "Erzeuge Textdatei", "Ctrl+T", Off},
        {"mnuFileCompare", "Compare Files", "Vergleich Datei", "", On},
        {"mnuFileImportKYV", "Import KYV Plus File", "Importiere KYV Plus Datei", "", OffHidden},
        {"mnuFileImportVPX", "Import VPX File", "Importiere VPX Datei", "", OffHidden},
        {"mnuFilePrint", "&Print", "Drucken", "", Off},
        {"mnuFileDownload", "&Download", "Senden", "", Off},
        {"mnuFileUpload", "&Upload", "Empfang", "", Off},
        {"mnufileExit", "E&xit", "Beenden", "", On},
        {"mnuView", "&View", "&Ansicht", "", On},
        {"mnuViewToolbar", "&Toolbar", "Symbolleiste", "", Check},
        {"mnuViewStatusBar", "Status &Bar", "Statusleiste", "", Check},
        {"Simulator", "Virtual Inverter", "Virtueller Umrichter", "", Off},
        {"mnuViewRefresh", "&Refresh", "Aktualisierung", "", On},
        {"mnuViewOptions", "&Options", "Optionen", "", On},
        {"mnuViewBrowser", "&Web Browser", "Web-Browser", "", On},
        {"mnuMonitor", "Monitor", "&Monitor", "", On},
        {"mnuMonOnline", "Online Monitor", "Online Monitor", "", On},
        {"mnuWizard", "Macro-wi&zard", "Ma&kro-Assistent", "", On},
        {"mnuFanLoad", "Pump, fan", "Pumpe, Lüfter", "", Off},
        {"mnuPID", "PID controller", "PID Regler", "", Off},
        {"mnuSLV", "SLV Autotune", "SLV Autotuning", "", Off},
        {"mnuRun", "Run", "&Start", "", On},
        {"mnuRunKYVPlus", "Run KYV Plus", "Start KYV Plus", "", Hidden},
        {"mnuRunVPX", "Run VPX/TPX Simulator", "Start VPX/TPX Simulator", "", Hidden},
        {"mnuRunTrend", "Run Trend Analysis", "Start Trend Monitor", "", On},
        {"mnuWindow", "&Window", "&Fenster", "", On},
        {"mnuWindowCascade", "&Cascade", "Teilen", "", On},
        {"mnuHelp", "&Help", "&Hilfe", "", On},
        {"mnuHelpContents", "&Contents", "Inhalt", "", On},
        {"mnuHelpAbout", "&About Orvane", "Über Orvane", "", On},
    };
    // The loop below visits the items named in the table, so an item without a row would pass
    // unseen. These 35 rows and the five separators checked at the end make up the 40 entries
    // MenuTreeOrder expects; a new item has to go into both tests.
    ASSERT_EQ(std::size(rows), 35u);
    frmMain &main = mainForm();
    // German comes twice so that the switch is tested in both directions. A caption that
    // ApplyLanguage sets for English but forgets to set back would pass a single round.
    for (Language language : {Language::German, Language::English, Language::German}) {
        main.ApplyLanguage(language);
        for (const Row &r : rows) {
            SCOPED_TRACE(r.name);
            const forms::Menu &item = menu(r.name);
            EXPECT_EQ(item.Caption(), language == Language::German ? r.german : r.english);
            EXPECT_EQ(item.Shortcut(), r.shortcut);
            // Hidden counts as enabled: such an item is out of sight but not switched off. For
            // mnuRunVPX this expects true here and false in the next check, for mnuFileImportVPX
            // false in both.
            EXPECT_EQ(item.Enabled(), r.state == On || r.state == Check || r.state == Hidden);
            EXPECT_EQ(item.Visible(), r.state != Hidden && r.state != OffHidden);
            EXPECT_EQ(item.Checked(), r.state == Check);
        }
    }
    // Separators keep their dash in every language.
    for (const char *bar : {"mnuFileBar7", "mnuFileBar4", "mnuFileBar5", "mnuViewBar2", "mnuHelpBar1"})
        EXPECT_TRUE(menu(bar).isSeparator()) << bar;
}

TEST_F(MainWindowTest, MenuTreeOrder)
{
    // Comparing the whole list at once makes an item that is added, lost, moved or put under
    // another menu fail, not just a wrong name.
    EXPECT_EQ(menuBarInOrder(),
              (std::vector<std::string>{
                  "mnuFile",          "  mnuFileNew",       "  mnuFileOpen",      "  mnuFileSave",
                  "  mnuFileSaveAs",  "  mnuCreateTXT",     "  mnuFileCompare",   "  mnuFileBar7",
                  "  mnuFileImportKYV", "  mnuFileImportVPX", "  mnuFilePrint",   "  mnuFileBar4",
                  "  mnuFileDownload", "  mnuFileUpload",   "  mnuFileBar5",      "  mnufileExit",
                  "mnuView",          "  mnuViewToolbar",   "  mnuViewStatusBar", "  Simulator",
                  "  mnuViewBar2",    "  mnuViewRefresh",   "  mnuViewOptions",   "  mnuViewBrowser",
                  "mnuMonitor",       "  mnuMonOnline",     "mnuWizard",          "  mnuFanLoad",
                  "  mnuPID",         "  mnuSLV",           "mnuRun",             "  mnuRunKYVPlus",
                  "  mnuRunVPX",      "  mnuRunTrend",      "mnuWindow",          "  mnuWindowCascade",
                  "mnuHelp",          "  mnuHelpContents",  "  mnuHelpBar1",      "  mnuHelpAbout"}));

    EXPECT_TRUE(mainForm().mnuWindow.WindowList()); // lists the open child windows

    // What the German File menu shows.
    mainForm().ApplyLanguage(Language::German);
    // The File menu has 15 sub-items; the two hidden imports drop out, which leaves 13. The
    // separator before the imports therefore stands directly above "Drucken". Separators appear
    // with their caption "-".
    std::vector<std::string> shown;
    for (forms::Menu *item : mainForm().mnuFile.subItems())
        if (item->Visible())
            shown.push_back(item->Caption());
    EXPECT_EQ(shown, (std::vector<std::string>{"Neu", "Öffnen", "Speichern", "Speichern unter...",
                                               "Erzeuge Textdatei", "Vergleich Datei", "-", "Drucken", "-",
                                               "Senden", "Empfang", "-", "Beenden"}));
}

TEST_F(MainWindowTest, DocumentMenuItemsStartDisabled)
{
    // A set, because the order in which DocumentMenuItems() returns the items does not matter. The
    // twelve names are the rows marked Off or OffHidden in the table of MenuItemsInBothLanguages,
    // so a change to one belongs in the other.
    std::set<std::string> names;
    for (forms::Menu *item : mainForm().DocumentMenuItems()) {
        names.insert(item->Name());
        EXPECT_FALSE(item->Enabled()) << item->Name();
    }
    EXPECT_EQ(names, (std::set<std::string>{"mnuFileDownload", "mnuFilePrint", "mnuFileSave", "mnuFileSaveAs",
                                            "mnuCreateTXT", "mnuFileUpload", "mnuFanLoad", "mnuPID", "mnuSLV",
                                            "Simulator", "mnuFileImportKYV", "mnuFileImportVPX"}));
}

TEST_F(MainWindowTest, ToolbarButtonsInBothLanguages)
{
    struct Row {
        const char *key; // "" for a separator
        const char *englishCaption;
        const char *englishToolTip;
        const char *germanCaption;
        const char *germanToolTip;
        bool shown;
    };
    const Row rows[] = {
        {"New", "New", "New", "Neu", "Neu", true},
        {"Open", "Open", "Open", "Öffnen", "Öffnen", true},
        {"Save", "Save", "Save", "Speichern", "Speichern", true},
        {"", "", "", "", "", true},
        {"Print", "Print", "Print", "Drucken", "Drucken", true},
        {"", "", "", "", "", true},
        {"Download", "Download", "From PC to Inverter", "Senden", "Von PC zu Umrichter", true},
        {"Upload", "Upload", "From Inverter to PC", "Empfang", "Von Umrichter zu PC", true},
        {"", "", "", "", "", true},
        {"KYV Plus", "KYV+", "Run KYV Plus", "KYV+", "Start KYV Plus", false},
        {"VPX Sim", "VPX/TPX", "Run VPX/TPX Simulator", "VPX/TPX", "Start VPX/TPX Simulator", false},
        {"Trend", "Trend", "Run Trend Analysis", "Trend", "Start Trend Monitor", true},
    };
    const forms::Toolbar &bar = mainForm().tbToolBar;
    // Has to stop the test, not just note a failure, since the loop below asks for buttons up to
    // number 12.
    ASSERT_EQ(bar.ButtonCount(), 12);
    for (Language language : {Language::German, Language::English}) {
        mainForm().ApplyLanguage(language);
        const bool german = language == Language::German;
        for (int i = 1; i <= 12; ++i) {
            // Buttons count from 1 and the rows from 0: button 1 is compared with rows[0], "New",
            // and button 12 with rows[11], "Trend".
            const Row &r = rows[i - 1];
            const forms::Toolbar::Button &b = bar.button(i);
            SCOPED_TRACE(i);
            // The empty key doubles as the mark of a separator, so a button with a command must
            // have a key.
            EXPECT_EQ(b.separator, *r.key == '\0');
            EXPECT_EQ(b.key, r.key);
            EXPECT_EQ(b.caption, german ? r.germanCaption : r.englishCaption);
            EXPECT_EQ(b.toolTip, german ? r.germanToolTip : r.englishToolTip);
            EXPECT_EQ(b.visible, r.shown);
            // Toolbar buttons stay enabled even with no document open, unlike the menu items for
            // the same commands. The next test shows that clicking them then has no effect.
            EXPECT_TRUE(b.enabled);
        }
    }
}

TEST_F(MainWindowTest, ToolbarRunsTheCommandOfItsKey)
{
    frmMain &main = mainForm();
    // No button of the bar has this key, so one is made up and handed straight to the click
    // handler. It differs from "New" in its first letter alone, and the empty log shows that no
    // command ran.
    forms::Toolbar::Button unknown;
    unknown.key = "new"; // keys compare exactly
    main.tbToolBar_ButtonClick(unknown);
    EXPECT_TRUE(log.empty());
    // The buttons keep working in the other language: their keys never change.
    main.ApplyLanguage(Language::German);
    // Button 1 now reads "Neu" but still has the key "New". A handler that went by the caption
    // would find no command here.
    main.tbToolBar.userClick(1);
    EXPECT_EQ(log, std::vector<std::string>{"model selection"});
    // Buttons whose commands need a document do nothing without one.
    for (const char *key : {"Open", "Save", "Print", "Download", "Upload", "Trend"})
        main.tbToolBar.userClick(main.tbToolBar.findKey(key));
    // The log still holds the one entry from the click on "New", so none of the six clicks added
    // anything. The next line makes sure they did not end in a reported error either.
    EXPECT_EQ(log, std::vector<std::string>{"model selection"});
    EXPECT_TRUE(env.errors.errors.empty());
}

TEST_F(MainWindowTest, StatusBarPanels)
{
    const forms::StatusBar &bar = mainForm().sbStatusBar;
    // Panels count from 1, so the four lookups below need this count to hold before they run.
    ASSERT_EQ(bar.PanelCount(), 4);
    EXPECT_EQ(bar.PanelText(1), "Offline Programming Mode");
    EXPECT_EQ(bar.panel(1).width, 3315);
    EXPECT_TRUE(bar.panel(1).autoSize);
    EXPECT_EQ(bar.PanelText(2), "");
    EXPECT_EQ(bar.panel(3).style, forms::StatusBar::DatePanel);
    EXPECT_EQ(bar.PanelText(4), "Offline");
    EXPECT_TRUE(bar.Visible());
    EXPECT_TRUE(mainForm().tbToolBar.Visible());
    EXPECT_EQ(mainForm().BackColor(), forms::colors::rgb(192, 255, 255));
}

// --- Placement -------------------------------------------------------------------------------

std::vector<int> placement(const frmMain &f) { return {f.Left(), f.Top(), f.Width(), f.Height()}; }

// Reads the keys in the same order as placement(): left, top, width, height. The default "missing"
// sets a key that was never written apart from one holding a number, which the shut-down tests use
// to show that nothing was saved.
std::vector<std::string> storedPlacement()
{
    std::vector<std::string> out;
    for (const char *key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
        out.push_back(platform::getSetting("Settings", key, "missing"));
    return out;
}

TEST_F(MainWindowTest, PlacementDefaultsAndRoundTrip)
{
    // A pointer, because the window is replaced during the test: after Unload the old one must not
    // be used, and mainForm() gives another.
    frmMain *main = &mainForm();
    EXPECT_EQ(placement(*main), (std::vector<int>{1000, 1000, 6500, 6500}));
    EXPECT_EQ(main->Caption(), "Orvane Ver 2.1.2");
    main->Show();
    // Needed before Move: a shown window is maximized, and unloading it in that state would store
    // the maximized bounds instead of the ones set here. The negative left edge shows that a sign
    // survives the way through the store.
    main->setWindowState(forms::WindowState::Normal);
    main->Move(-120, 300, 9000, 7200);
    ASSERT_TRUE(main->Unload());
    EXPECT_EQ(storedPlacement(), (std::vector<std::string>{"-120", "300", "9000", "7200"}));

    main = &mainForm(); // a new main window restores the stored placement
    EXPECT_EQ(placement(*main), (std::vector<int>{-120, 300, 9000, 7200}));
}

TEST_F(MainWindowTest, MinimizedStoresNothingMaximizedStoresItsMaximizedBounds)
{
    platform::saveSetting("Settings", "MainLeft", "10");
    platform::saveSetting("Settings", "MainTop", "20");
    platform::saveSetting("Settings", "MainWidth", "3000");
    platform::saveSetting("Settings", "MainHeight", "4000");

    frmMain *main = &mainForm();
    main->Show();
    main->setWindowState(forms::WindowState::Minimized);
    // These bounds differ from the stored ones in all four values, so a single key written while
    // the window is minimized would show in the comparison.
    main->userBounds(0, 28000, 2400, 450);
    ASSERT_TRUE(main->Unload());
    EXPECT_EQ(storedPlacement(), (std::vector<std::string>{"10", "20", "3000", "4000"}));

    main = &mainForm();
    main->Show(); // opens maximized
    ASSERT_EQ(main->windowState(), forms::WindowState::Maximized);
    // Here the bounds reported for the maximized window do reach the store, including the negative
    // edges that lie outside the screen.
    main->userBounds(-60, -60, 28920, 16320);
    ASSERT_TRUE(main->Unload());
    EXPECT_EQ(storedPlacement(), (std::vector<std::string>{"-60", "-60", "28920", "16320"}));
}

TEST_F(MainWindowTest, StoredPlacementThatIsNoNumberFallsBackToItsDefault)
{
    platform::saveSetting("Settings", "MainLeft", "wide");
    platform::saveSetting("Settings", "MainTop", "250.4");
    platform::saveSetting("Settings", "MainWidth", "-400");
    platform::saveSetting("Settings", "MainHeight", "");
    // Each key falls back by itself. "wide" is no number and gives 1000, "250.4" is rounded to 250
    // and kept, -400 is a number but no possible width and gives 6500, and the empty height gives
    // 6500.
    EXPECT_EQ(placement(mainForm()), (std::vector<int>{1000, 250, 6500, 6500}));
}

// A stored placement the screen cannot show (larger than its area, or wholly beside it) gives the
// placement of a first start; one that fits, or shows at least part of itself, is kept.
TEST_F(MainWindowTest, StoredPlacementIsBoundedByTheScreensArea)
{
    // The cases sit on both sides of each limit of an area of 28800 by 15600. A width of 28800 is
    // kept, 28801 is not. A left edge of -6000 with a width of 6000 ends exactly at 0 and shows
    // nothing; -5985 leaves 15 units in view and is kept. In "far off", top plus height exceeds
    // the largest 32-bit int, so the check must not add them in that type.
    const std::vector<int> first = {1000, 1000, 6500, 6500};
    const struct {
        const char *name;
        std::vector<int> stored;
        bool kept;
    } cases[] = {
        {"extreme size", {0, 0, 2147483647, 2147483647}, false},
        {"wider than the area", {0, 0, 28801, 6000}, false},
        {"taller than the area", {0, 0, 6000, 15601}, false},
        {"the whole area", {0, 0, 28800, 15600}, true},
        {"beyond the right edge", {28800, 100, 6000, 6000}, false},
        {"beyond the bottom edge", {100, 15600, 6000, 6000}, false},
        {"left of the area", {-6000, 100, 6000, 6000}, false},
        {"above the area", {100, -6000, 6000, 6000}, false},
        {"far off", {-2147483647, 2147483647, 6000, 6000}, false},
        {"partly off at the left", {-5985, 100, 6000, 6000}, true},
        {"partly off at the bottom", {100, 15585, 6000, 6000}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const char *const keys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
        for (std::size_t i = 0; i < 4; ++i)
            platform::saveSetting("Settings", keys[i], std::to_string(c.stored[i]));
        // A rejected placement is replaced as a whole: for 28801 by 6000 the height becomes 6500
        // too, although 6000 alone would fit.
        EXPECT_EQ(placement(mainForm()), c.kept ? c.stored : first);
        // Makes the next mainForm() build a window that reads the keys of the next case. Unloading
        // also writes the keys, which does no harm because the next round sets all four again.
        ASSERT_TRUE(mainForm().Unload());
    }
    // A screen the view does not know bounds nothing.
    screen.reset();
    // Comes after the reset so that the window is put together without a screen. The width of
    // 40000 would be turned down by the area used above. The other three keys still hold what the
    // last round left, so the width alone is compared.
    compose(programPieces());
    platform::saveSetting("Settings", "MainWidth", "40000");
    EXPECT_EQ(placement(mainForm())[2], 40000);
}

// --- Shut-down -------------------------------------------------------------------------------

// A child window that closes, or refuses to, as a set-up document with unsaved changes does.
class Child : public forms::Form {
public:
    explicit Child(std::string caption) : Form("frmChild") { setMDIChild(true), setCaption(std::move(caption)); }
    bool refuse = false;
    // Belongs to the test and may be shared by several children, so the order of closing can be
    // read from it. It has to be set before a child unloads without refusing.
    std::vector<std::string> *closed = nullptr;

protected:
    // Setting Cancel to a value other than 0 keeps the form loaded. The caption is recorded only
    // on the path that lets the form go, so the list names closed children, not those that were
    // merely asked.
    void Form_Unload(int &Cancel) override
    {
        if (refuse) {
            Cancel = 1;
            return;
        }
        closed->push_back(Caption());
    }
};

TEST_F(MainWindowTest, AChildThatRefusesToCloseStopsTheShutDown)
{
    // The settings file gets known contents, so the last check of the test can show that neither
    // the refused nor the completed shut-down rewrote it.
    writeIni(shelltest::kGermanFile);
    ASSERT_EQ(Main(), StartOutcome::Running);
    frmMain &main = mainForm();
    main.setWindowState(forms::WindowState::Normal);
    main.Move(500, 600, 7000, 8000);
    std::vector<std::string> closed;
    auto &ws = forms::Workspace::current();
    Child &a = ws.create<Child>("A");
    Child &b = ws.create<Child>("B");
    Child &c = ws.create<Child>("C");
    for (Child *child : {&a, &b, &c})
        child->closed = &closed;
    // B is the middle one on purpose: C shows what happens to a child that closed before the
    // refusal, A what happens to one whose turn never came.
    b.refuse = true;
    // Held, to look at them once they have unloaded.
    std::shared_ptr<forms::Form> held[] = {a.shared_from_this(), b.shared_from_this(), c.shared_from_this()};

    main.mnufileExit.userClick(); // the active child C closes first, then B refuses

    EXPECT_EQ(closed, std::vector<std::string>{"C"});
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(b.isLoaded());
    EXPECT_TRUE(a.isLoaded());
    EXPECT_TRUE(main.isLoaded());
    EXPECT_TRUE(options().isLoaded());
    // The placement is written only once the shut-down goes through. The window was moved above,
    // so a save made too early would put 500, 600, 7000 and 8000 here.
    EXPECT_EQ(storedPlacement(), (std::vector<std::string>{"missing", "missing", "missing", "missing"}));
    EXPECT_FALSE(ProgramEnded());
    EXPECT_TRUE(log.empty() || log.back() != "program end");

    b.refuse = false;
    main.userClose();

    // The list runs on from the first attempt. C is already gone and is not asked again; B and A
    // follow now that B agrees.
    EXPECT_EQ(closed, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(storedPlacement(), (std::vector<std::string>{"500", "600", "7000", "8000"}));
    EXPECT_TRUE(ProgramEnded());
    EXPECT_EQ(log.back(), "program end");
    EXPECT_TRUE(ws.Forms().empty());
    EXPECT_EQ(readIni(), shelltest::kGermanFile);
}

// A lock file of the per-user store (Qt writes the store while it holds the store's name +
// ".lock") that is no regular file hangs neither the start, nor a save of the settings, nor File,
// Exit: the program opens at the stored placement and ends at once; the placement is not saved
// and the store stays as it was. Each run is a child process, killed when it has not ended in
// ten seconds.
TEST_F(MainWindowTest, ALockFileOfTheStoreThatIsNoRegularFileHangsNeitherStartNorSaveNorExit)
{
    const char *const keys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    const std::vector<int> stored = {500, 600, 7000, 8000};
    for (std::size_t i = 0; i < 4; ++i)
        platform::saveSetting("Settings", keys[i], std::to_string(stored[i]));
    const QString store = userDir.path() + "/Orvane/Orvane.conf";
    const QString lock = store + ".lock";
    const QByteArray sound = testsupport::readFileBytes(store.toStdString());
    // Without this, an empty snapshot would equal an empty store later on, and the check that the
    // store stays as it was would prove nothing.
    ASSERT_FALSE(sound.isEmpty());
    const std::vector<std::pair<const char *, std::function<bool()>>> makers = {
        {"a named pipe", [&] { return ::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0; }},
        {"a link to /dev/zero", [&] { return QFile::link("/dev/zero", lock); }},
        {"a folder", [&] { return QDir().mkdir(lock); }},
    };
    for (const auto &[name, make] : makers) {
        SCOPED_TRACE(name);
        // Put back for each kind of lock, so that the settings text checked at the end of a round
        // comes from that round's save and not from an earlier one.
        writeIni(shelltest::kGermanFile);
        ASSERT_TRUE(make());
        // What the child finds out comes back as its exit code: 1 when the start failed or the
        // stored placement was not used, 2 when the program did not end or a message box came up,
        // 0 when all went well. A child that was killed does not give 0, so a hang fails the
        // comparison below.
        const std::optional<int> ended = testsupport::runInChildProcess([&] {
            if (Main() != StartOutcome::Running || placement(mainForm()) != stored)
                return 1;
            frmMain &main = mainForm();
            main.setWindowState(forms::WindowState::Normal);
            // Moves the window away from the stored placement, so that a save on exit would change
            // the store's bytes and be noticed.
            main.Move(100, 200, 7500, 8500);
            select({0, 1, 0, 0, 0});
            // These settings go to the ini file, not to the store, so they must be saved even
            // though the store's lock cannot be taken. The parent reads them back after the child
            // has ended.
            options().OKButton_Click();
            main.mnufileExit.userClick();
            return ProgramEnded() && env.messageBox.calls.empty() ? 0 : 2;
        });
        EXPECT_EQ(ended, std::optional<int>(0));
        EXPECT_EQ(testsupport::readFileBytes(store.toStdString()), sound);
        EXPECT_TRUE(readIni().startsWith("Port1\r\nUSA\r\nEnglish\r\nEnabled\r\n")) << readIni().toStdString();
        // QFile::remove takes away the pipe or the link itself but not a folder, hence the second
        // call. The name must be free again, or the next maker would fail.
        if (!QFile::remove(lock))
            QDir().rmdir(lock);
    }
}

TEST_F(MainWindowTest, DocumentsSwitchTheDocumentMenusAndAskBeforeTheShutDown)
{
    ASSERT_EQ(Main(), StartOutcome::Running);
    frmMain &main = mainForm();
    // Checked beforehand so that the test can see the mark go: it is gone after the close attempt,
    // even though the main window stays open.
    main.Simulator.setChecked(true);
    auto &ws = forms::Workspace::current();
    auto &first = ws.create<document::ro100::frmDocument>(document::DocLanguage::English);
    auto &second = ws.create<document::ro100::frmDocument>(document::DocLanguage::English);
    // Held, to look at them once they have unloaded.
    std::shared_ptr<forms::Form> held[] = {first.shared_from_this(), second.shared_from_this()};
    for (forms::Menu *item : main.DocumentMenuItems())
        EXPECT_TRUE(item->Enabled()) << item->Name();

    // The first document has unsaved changes and no file; Yes runs File, Save, whose Save As
    // dialog is cancelled, so it stays open and so does the main window.
    first.FileChange.setText("Yes");
    // Together with the text set above, this puts the document in the state of one that was edited
    // but never saved to a file.
    first.FileSave.setText("NotFiled");
    env.messageBox.answerNext(forms::mb::Yes);
    main.userClose();
    EXPECT_EQ(env.dialogs.shown, (std::vector<std::string>{"save:Save As"}));
    EXPECT_FALSE(second.isLoaded());
    EXPECT_TRUE(first.isLoaded());
    EXPECT_TRUE(main.isLoaded());
    EXPECT_FALSE(main.Simulator.Checked());
    // One prompt for two documents: the second has no changes and closes without a question.
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].text, "Do you want to save changes?");
    // One open document is enough to keep these items enabled, although the other has closed.
    for (forms::Menu *item : main.DocumentMenuItems())
        EXPECT_TRUE(item->Enabled()) << item->Name();

    // No closes it; the last document takes the document menus with it.
    env.messageBox.answerNext(forms::mb::No);
    first.Unload();
    for (forms::Menu *item : main.DocumentMenuItems())
        EXPECT_FALSE(item->Enabled()) << item->Name();
}

// Esc (or the close button) at a "Save File ?" prompt steps back: whether the prompt came from
// closing the document, File, Exit or closing the main window, every document stays open with its
// edits and the program goes on.
TEST_F(MainWindowTest, SteppingBackFromTheSavePromptKeepsDocumentsAndProgram)
{
    ASSERT_EQ(Main(), StartOutcome::Running);
    frmMain &main = mainForm();
    auto &ws = forms::Workspace::current();
    auto &english = ws.create<document::ro100::frmDocument>(document::DocLanguage::English);
    auto &german = ws.create<document::ro100::frmDocument>(document::DocLanguage::German);
    // Editing through the control, as a user would, marks each document as changed. Both need that
    // mark, or the routes below would bring up no prompt for them.
    english.ProjectText.userEdit("Pump station 3");
    german.ProjectText.userEdit("Pumpstation 4");
    struct Route {
        const char *what;
        std::function<void()> act;
    };
    const Route routes[] = {
        {"closing the document", [&] { german.userClose(); }},
        {"File, Exit", [&] { main.mnufileExit.userClick(); }},
        {"closing the main window", [&] { main.userClose(); }},
    };
    for (const Route &route : routes) {
        env.messageBox.calls.clear();
        env.messageBox.answerNext(forms::mb::Dismissed);
        // One answer more than should be needed. If a route wrongly went on to the other document,
        // its prompt would be answered too and the count below would be 2.
        env.messageBox.answerNext(forms::mb::Dismissed);
        route.act();
        // The first dismissed prompt ends the whole attempt, so the other document is not asked
        // about.
        EXPECT_EQ(env.messageBox.calls.size(), 1u) << route.what;
        EXPECT_TRUE(english.isLoaded()) << route.what;
        EXPECT_TRUE(german.isLoaded()) << route.what;
        EXPECT_EQ(english.ProjectText.Text(), "Pump station 3") << route.what;
        EXPECT_EQ(german.ProjectText.Text(), "Pumpstation 4") << route.what;
        EXPECT_EQ(english.FileChange.Text(), "Yes") << route.what;
        EXPECT_EQ(german.FileChange.Text(), "Yes") << route.what;
        EXPECT_TRUE(main.isLoaded()) << route.what;
        EXPECT_FALSE(ProgramEnded()) << route.what;
        // Throws away the spare answer, which would otherwise be taken by a prompt of the next
        // route or by the final exit.
        env.messageBox.answers.clear();
    }
    EXPECT_TRUE(env.dialogs.shown.empty()) << "stepping back saves nothing";

    // No still closes unsaved.
    env.messageBox.answerNext(forms::mb::No);
    // One answer for each document, since both still carry their edits from the start of the test.
    env.messageBox.answerNext(forms::mb::No);
    main.mnufileExit.userClick();
    EXPECT_TRUE(ProgramEnded());
}

} // namespace
