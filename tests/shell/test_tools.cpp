/*
 * Checks the commands that reach beyond the documents: starting other programs, opening help, the
 * About box with its system-information button, and the commands that size windows and hide bars.
 * Programs and help files go through the launcher and the opener of the fixture, which record the
 * calls, so a test sees what would have run; one test puts in the system launcher instead. Files
 * are created or removed before a command, which looks them up when it runs. A program or help
 * file that cannot be started comes back as a message box.
 */
#include "ToolsFixture.h"

#include <QElapsedTimer>
#include <QFileDevice>
#include <QSettings>
#include <QThread>

#include "forms/Workspace.h"
#include "shell/frmAbout.h"
#include "shell/frmBrowser.h"

using namespace orvane;
using namespace orvane::shell;
using orvane::shelltest::ToolsTest;

namespace {

using OutsideProgramTest = ToolsTest;
using HelpTest = ToolsTest;
using AboutTest = ToolsTest;
using WindowCommandTest = ToolsTest;

// --- Outside programs --------------------------------------------------------------------------

struct OutsideProgram {
    const char *what;
    void (frmMain::*command)();
    Language language;
    // Name of the file on disk, without an ending; errorTitle is what the box shows and carries
    // .exe. For KYV-Com the two also differ in case.
    const char *bareName;
    const char *errorTitle;
};

// The trend program depends on the language, Trend in English and Verlauf in German, so its
// handler has a row for each. The other two handlers have one row.
const OutsideProgram kOutsidePrograms[] = {
    {"trend, English", &frmMain::mnuRunTrend_Click, Language::English, "Trend", "Trend.exe"},
    {"trend, German", &frmMain::mnuRunTrend_Click, Language::German, "Verlauf", "Verlauf.exe"},
    {"KYV-Com", &frmMain::mnuRunKYVPlus_Click, Language::English, "KYV-Com", "KYV-COM.exe"},
    {"VPX simulator", &frmMain::mnuRunVPX_Click, Language::German, "VPXSimulator", "VPXSimulator.exe"},
};

TEST_F(OutsideProgramTest, APresentProgramStartsInTheProgramFolderWithoutAMessage)
{
    for (const OutsideProgram &p : kOutsidePrograms) {
        SCOPED_TRACE(p.what);
        launcher.launches.clear();
        // The files stay from pass to pass, so Trend is still there when the German row runs; the
        // check of the path shows that Verlauf was picked.
        touch(QString::fromStdString(inProgramDir(p.bareName)));
        selectLanguage(p.language);
        (mainForm().*p.command)();
        ASSERT_EQ(launcher.launches.size(), 1u);
        EXPECT_EQ(launcher.launches[0].program, inProgramDir(p.bareName));
        EXPECT_EQ(launcher.launches[0].workingFolder, programDir.path().toStdString());
        EXPECT_TRUE(env.messageBox.calls.empty());
    }
}

// No file is created here, so each lookup fails. The launcher must not be called at all, and the
// error must not travel on to the error handler.
TEST_F(OutsideProgramTest, AMissingProgramShowsTheExclamationBoxTitledWithItsFileName)
{
    for (const OutsideProgram &p : kOutsidePrograms) {
        SCOPED_TRACE(p.what);
        env.messageBox.calls.clear();
        selectLanguage(p.language);
        (mainForm().*p.command)();
        EXPECT_TRUE(launcher.launches.empty());
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].text, "File not found");
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::OkOnly | forms::mb::Exclamation);
        EXPECT_EQ(env.messageBox.calls[0].title, p.errorTitle);
    }
    EXPECT_TRUE(env.errors.errors.empty());
}

TEST_F(OutsideProgramTest, TheTrendButtonStartsTheProgramOfTheSelectedLanguage)
{
    // Only the German program exists, so a button that ignored the language would end in a box
    // instead of a launch.
    touch(QString::fromStdString(inProgramDir("Verlauf")));
    selectLanguage(Language::German);
    mainForm().tbToolBar.userClick(mainForm().tbToolBar.findKey("Trend"));
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].program, inProgramDir("Verlauf"));
}

// Neither the folder Orvane was started in nor the search path decides which program runs.
TEST_F(OutsideProgramTest, TheCurrentFolderAndTheSearchPathAreNotSearched)
{
    // The program folder has no Trend, while this folder holds an executable one and becomes both
    // the current folder and the first entry of PATH. A lookup by bare name would find it.
    QTemporaryDir elsewhere;
    touch(elsewhere.path() + "/Trend");
    QFile::setPermissions(elsewhere.path() + "/Trend", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString oldFolder = QDir::currentPath();
    const QByteArray oldPath = qgetenv("PATH");
    QDir::setCurrent(elsewhere.path());
    qputenv("PATH", elsewhere.path().toUtf8() + ":" + oldPath);
    mainForm().mnuRunTrend_Click();
    // Folder and PATH belong to the whole process, so they go back before the checks, one of which
    // can leave the test early.
    QDir::setCurrent(oldFolder);
    qputenv("PATH", oldPath);

    EXPECT_TRUE(launcher.launches.empty());
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].text, "File not found");
}

TEST_F(OutsideProgramTest, AProgramFolderThatIsGoneOrAFailingStartIsReportedInTheBox)
{
    touch(QString::fromStdString(inProgramDir("Trend")));
    // First the file is there and the launcher refuses, so the box shows the launcher's own text.
    // Then the folder is missing, and Path not found sets this apart from a missing file.
    launcher.failWith = forms::RunTimeError(forms::err::PathFileAccessError, "Permission denied");
    mainForm().mnuRunTrend_Click();

    ProgramFolder = programDir.path().toStdString() + "/gone";
    // With the refusal still set, the second box could not be told from a launcher failure.
    launcher.failWith.reset();
    mainForm().mnuRunTrend_Click();

    ASSERT_EQ(env.messageBox.calls.size(), 2u);
    EXPECT_EQ(env.messageBox.calls[0].text, "Permission denied");
    EXPECT_EQ(env.messageBox.calls[1].text, "Path not found");
    for (const auto &call : env.messageBox.calls)
        EXPECT_EQ(call.title, "Trend.exe");
    EXPECT_TRUE(launcher.launches.empty());
}

// The system launcher really starts the program, detached, in the program folder.
TEST_F(OutsideProgramTest, TheSystemLauncherStartsAScriptInTheProgramFolder)
{
    // Copies the services of the fixture and swaps only the launcher, then composes the program
    // again so that the commands use it.
    app::ProgramServices services = programServices();
    services.launcher = &platform::systemLauncher();
    compose(services, programPieces());
    const QString script = QString::fromStdString(inProgramDir("Trend"));
    {
        // The block closes the file before the start: the text has to be written out, and Linux
        // refuses to execute a file that is still open for writing.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes to a temporary name and renames it, so started appears only with its
        // full content and the wait below cannot read half a line. The content is the working
        // folder, as pwd prints it.
        f.write("#!/bin/sh\npwd > started.tmp && mv started.tmp started\n");
    }
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A file that cannot be executed fails with the platform's reason.
    touch(QString::fromStdString(inProgramDir("Verlauf")));

    // With the language still English this runs the script Trend. The second call, in German,
    // meets Verlauf, which has no execute permission, and has to end in a box.
    mainForm().mnuRunTrend_Click();
    selectLanguage(Language::German);
    mainForm().mnuRunTrend_Click();

    const QString marker = programDir.path() + "/started";
    QElapsedTimer waited;
    waited.start();
    // The program runs detached and nothing reports its end, so the loop looks for the marker
    // every 20 ms. After 10 seconds it gives up, and the open below fails the test.
    while (!QFile::exists(marker) && waited.elapsed() < 10000)
        QThread::msleep(20);
    QFile f(marker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Both sides are resolved, because the path of the folder may contain a symbolic link that pwd
    // spells out differently.
    EXPECT_EQ(QDir(QString::fromUtf8(f.readAll().trimmed())).canonicalPath(), QDir(programDir.path()).canonicalPath());

    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].title, "Verlauf.exe");
    // The wording comes from the platform, so only its presence is checked.
    EXPECT_FALSE(env.messageBox.calls[0].text.empty());
}

// --- Help --------------------------------------------------------------------------------------

TEST_F(HelpTest, HelpBeepsAlwaysAndReportsAFileOrHandlerThatIsMissing)
{
    struct Case {
        Language language;
        const char *file;
        bool present;
        // Whether the opener accepts the file. A refused call is recorded too, but then the box
        // reports an access error.
        bool handler;
        const char *box; // nullptr: none
    };
    const Case cases[] = {
        {Language::English, "Orvanee.chm", true, true, nullptr},
        {Language::German, "Orvaned.chm", true, true, nullptr},
        {Language::English, "Orvanee.chm", false, true, "File not found"},
        {Language::German, "Orvaned.chm", true, false, "Path/File access error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file + std::string(c.present ? " present" : " missing"));
        // The folder is emptied, so Orvanee.chm from the first case is gone when the third case
        // expects it to be missing.
        QDir(dataDir.path()).removeRecursively();
        QDir().mkpath(dataDir.path());
        if (c.present)
            touch(dataDir.path() + "/" + c.file);
        openerAccepts = c.handler;
        opened.clear();
        env.messageBox.calls.clear();
        env.sound.beeps = 0;
        // Stays -1 if no box opens; otherwise the hook stores the number of beeps at the moment
        // the box opens, and 1 proves that the beep comes first.
        int beepsWhenBoxShown = -1;
        env.messageBox.whileOpen = [&](const auto &) { beepsWhenBoxShown = env.sound.beeps; };
        selectLanguage(c.language);

        mainForm().mnuHelpContents.userClick();

        EXPECT_EQ(env.sound.beeps, 1);
        if (c.present) {
            EXPECT_EQ(opened, std::vector<std::string>{dataDir.path().toStdString() + "/" + c.file});
        }
        if (!c.box) {
            EXPECT_TRUE(env.messageBox.calls.empty());
            continue;
        }
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].text, c.box);
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::OkOnly);
        EXPECT_EQ(env.messageBox.calls[0].title, "Orvane");
        EXPECT_EQ(beepsWhenBoxShown, 1);
    }
}

// --- About box ---------------------------------------------------------------------------------

TEST_F(AboutTest, TheAboutBoxOfTheSelectedLanguageShowsItsTextsAndTheBuildsVersion)
{
    struct Texts {
        Language language;
        const char *form, *caption, *title, *description, *sysInfo;
    };
    const Texts cases[] = {
        {Language::English, "frmAbout", "About Orvane", "Orvane for >kTORVA< ZN inverters",
         "Software to enable online/offline programming of the >kTORVA< ZN linnet, ZN marabou, ZN fulmar and ZN "
         "titan range of inverters.",
         "&System Info..."},
        {Language::German, "frmAbout2", "Über Orvane", "Orvane Software for >kTORVA< ZN inverters",
         "Software für die Online- und Offline-Programmierung der >kTORVA< ZN linnet, ZN marabou, ZN fulmar und ZN "
         "titan-Frequenzumrichter.",
         "&Systeminfo..."},
    };
    for (const Texts &t : cases) {
        SCOPED_TRACE(t.form);
        selectLanguage(t.language);
        // The checks sit in a hook, so without this flag a box that never opened would pass.
        bool seen = false;
        env.modalHost.onShow = [&](forms::Form &form) {
            seen = true;
            // Both boxes are reached as frmAbout, and the cast throws std::bad_cast if some other
            // form is shown.
            auto &about = dynamic_cast<frmAbout &>(form);
            EXPECT_EQ(about.Name(), t.form);
            EXPECT_TRUE(about.isModal());
            EXPECT_EQ(about.owner(), &mainForm());
            EXPECT_EQ(about.Caption(), t.caption);
            EXPECT_EQ(about.lblTitle.Caption(), t.title);
            EXPECT_EQ(about.Label1.Caption(), "August 2002");
            EXPECT_EQ(about.lblVersion.Caption(), "Version 2.1.2");
            EXPECT_EQ(about.lblDescription.Caption(), t.description);
            EXPECT_EQ(about.cmdOK.Caption(), "OK");
            EXPECT_EQ(about.cmdSysInfo.Caption(), t.sysInfo);
            // The click closes the box while its hook still runs, and isLoaded has to be false at
            // once.
            about.cmdOK.userClick();
            EXPECT_FALSE(about.isLoaded());
        };
        mainForm().mnuHelpAbout.userClick();
        EXPECT_TRUE(seen);
    }
    EXPECT_EQ(env.modalHost.shown, (std::vector<std::string>{"frmAbout", "frmAbout2"}));
}

// The system-information tool: found through the registry stand-in, started, or the message of
// the box's own language.
TEST_F(AboutTest, SystemInfoStartsTheToolTheRegistryNamesOrSaysItIsUnavailable)
{
    const QString toolFolder = programDir.path();
    const std::string toolInFolder = (toolFolder + "/MSINFO32.EXE").toStdString();
    // QSettings separates groups with a slash, so registry root, key and value name become one
    // path in the store.
    const QString pathKey = "HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Shared Tools/MSINFO/PATH";
    const QString folderKey = "HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Shared Tools Location/MSINFO";
    struct Case {
        const char *what;
        const char *path;    // value of the first key; nullptr: missing
        bool folderKey;      // the second key names toolFolder
        bool toolInFolder;   // MSINFO32.EXE lies in toolFolder
        bool started;        // else: the message
    };
    // Kept in a variable because the table holds only a pointer to its characters.
    const std::string named = (toolFolder + "/named-tool").toStdString();
    // The PATH key wins over the folder key: when it names a file that is not there, the search
    // ends with the message even though MSINFO32.EXE lies in the other folder. The folder key
    // counts only if the tool exists in the folder it names.
    const Case cases[] = {
        {"path key", named.c_str(), true, false, true},
        {"path key to nothing", "/no/such/tool", true, true, false},
        {"folder key with the tool", nullptr, true, true, true},
        {"folder key without the tool", nullptr, true, false, false},
        {"no key", nullptr, false, false, false},
    };
    touch(QString::fromStdString(named));
    for (Language language : {Language::English, Language::German}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what + std::string(language == Language::German ? ", German" : ", English"));
            {
                // The object is destroyed before the click, which writes its changes out for the
                // reader. Removing the whole branch first drops the keys of the case before.
                QSettings store("Orvane", "Orvane");
                store.remove("HKEY_LOCAL_MACHINE");
                if (c.path)
                    store.setValue(pathKey, c.path);
                if (c.folderKey)
                    store.setValue(folderKey, toolFolder);
            }
            QFile::remove(QString::fromStdString(toolInFolder));
            if (c.toolInFolder)
                touch(QString::fromStdString(toolInFolder));
            launcher.launches.clear();
            env.messageBox.calls.clear();
            // The box keeps its own language whatever the option says now.
            auto &about = language == Language::German ? static_cast<frmAbout &>(forms::instance<frmAbout2>())
                                                       : forms::instance<frmAbout>();
            selectLanguage(language == Language::German ? Language::English : Language::German);

            about.cmdSysInfo.userClick();

            if (c.started) {
                ASSERT_EQ(launcher.launches.size(), 1u);
                EXPECT_EQ(launcher.launches[0].program, c.path ? c.path : toolInFolder);
                EXPECT_TRUE(env.messageBox.calls.empty());
                continue;
            }
            EXPECT_TRUE(launcher.launches.empty());
            ASSERT_EQ(env.messageBox.calls.size(), 1u);
            EXPECT_EQ(env.messageBox.calls[0].text, language == Language::German
                                                        ? "Momentan Keine Systeminformationen verfügbar"
                                                        : "System Information Is Unavailable At This Time");
            EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::OkOnly);
            EXPECT_EQ(env.messageBox.calls[0].title, "Orvane");
            EXPECT_TRUE(about.isLoaded());
        }
    }
}

TEST_F(AboutTest, GetKeyValueEmptiesTheValueOfAMissingKey)
{
    {
        QSettings store("Orvane", "Orvane");
        store.setValue("HKEY_LOCAL_MACHINE/SOFTWARE/Test/Empty", "");
        store.setValue("HKEY_LOCAL_MACHINE/SOFTWARE/Test/Text", "C:\\Tools");
    }
    frmAbout &about = forms::instance<frmAbout>();
    // The filler shows that a failed lookup empties the argument instead of leaving it alone.
    std::string value = "before";
    EXPECT_FALSE(about.GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Missing", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(about.GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Text", value));
    EXPECT_EQ(value, "C:\\Tools");
    // An existing but empty value and a missing one both leave an empty string, so only the result
    // tells them apart.
    EXPECT_TRUE(about.GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Empty", value));
    EXPECT_EQ(value, "");
    value = "before";
    // The key and the value name exist, but under another root, so the lookup must fail.
    EXPECT_FALSE(about.GetKeyValue(HKEY_LOCAL_MACHINE + 1, "SOFTWARE\\Test", "Text", value));
    EXPECT_EQ(value, "");
}

// --- Window, Cascade and View, Refresh ---------------------------------------------------------

class WindowChild : public forms::Form {
public:
    // Makes it a child window inside the main window, which Cascade arranges; Dialog below is a
    // loaded window of the other kind.
    explicit WindowChild(const std::string &name) : Form(name) { setMDIChild(true); }
};

class Dialog : public forms::Form {
public:
    Dialog() : Form("Dialog") {}
};

TEST_F(WindowCommandTest, CascadeAndRefreshSizeEveryLoadedWindowButTheMainWindow)
{
    // The two commands share the sizing and differ in the rest: Cascade arranges the children,
    // brings a maximized one back to normal and unchecks Simulator, while Refresh does none of
    // these.
    for (void (frmMain::*command)() : {&frmMain::mnuWindowCascade_Click, &frmMain::mnuViewRefresh_Click}) {
        const bool cascade = command == &frmMain::mnuWindowCascade_Click;
        SCOPED_TRACE(cascade ? "Cascade" : "Refresh");
        forms::Workspace &ws = forms::Workspace::current();
        // Clears the children the first pass left, so that A and B are not there twice.
        for (forms::Form *f : ws.children())
            f->Unload();
        frmMain &main = mainForm();
        const int mainWidth = main.Width(), mainHeight = main.Height();
        WindowChild &a = ws.create<WindowChild>("A");
        WindowChild &b = ws.create<WindowChild>("B");
        frmBrowser &browser = ws.create<frmBrowser>("");
        Dialog &hidden = forms::instance<Dialog>();
        // A size of 100 by 100 is far from the expected 6450 by 6090, so a hidden window that was
        // passed over would show.
        hidden.Move(0, 0, 100, 100);
        options().Move(0, 0, 100, 100);
        b.setWindowState(forms::WindowState::Maximized);
        main.Simulator.setChecked(true);
        std::vector<std::string> arranged;
        // The hook looks at the width of A at the moment of arranging: if it is not yet 6450,
        // arranging comes first. The order matters because a maximized child has to be back to
        // normal before the sizing reaches it.
        onArrange = [&](frmMain::Arrangement) {
            arranged.push_back(a.Width() == 6450 ? "after sizing" : "before sizing");
        };

        (main.*command)();

        for (forms::Form *f : std::vector<forms::Form *>{&a, &browser, &hidden, &options()}) {
            SCOPED_TRACE(f->Name());
            EXPECT_EQ(f->Width(), 6450);
            EXPECT_EQ(f->Height(), 6090);
        }
        EXPECT_FALSE(hidden.Visible());
        EXPECT_EQ(main.Width(), mainWidth);
        EXPECT_EQ(main.Height(), mainHeight);
        if (cascade) {
            // Cascading brings the maximized child back, so it is sized too.
            EXPECT_EQ(arranged, std::vector<std::string>{"before sizing"});
            EXPECT_EQ(b.windowState(), forms::WindowState::Normal);
            EXPECT_EQ(b.Width(), 6450);
            EXPECT_FALSE(main.Simulator.Checked());
        } else {
            EXPECT_TRUE(arranged.empty());
            EXPECT_EQ(b.windowState(), forms::WindowState::Maximized);
            EXPECT_TRUE(main.Simulator.Checked());
        }
        EXPECT_TRUE(env.errors.errors.empty());
    }
}

TEST_F(WindowCommandTest, AMinimizedChildKeepsItsSizeAndTheOthersAreStillSized)
{
    forms::Workspace &ws = forms::Workspace::current();
    WindowChild &small = ws.create<WindowChild>("Small");
    small.setWindowState(forms::WindowState::Minimized);
    WindowChild &other = ws.create<WindowChild>("Other");
    // The minimized child was created first and is now the active one, so a sizing loop that
    // stopped at it would miss Other.
    ws.activate(&small);
    mainForm().mnuViewRefresh.userClick();
    mainForm().mnuWindowCascade.userClick();
    EXPECT_EQ(small.Width(), 4800);
    EXPECT_EQ(other.Width(), 6450);
    EXPECT_TRUE(env.errors.errors.empty());
}

TEST_F(WindowCommandTest, TheBarTogglesHideAndShowTheBarsWithTheirTexts)
{
    frmMain &main = mainForm();
    // The texts are set before the toggling, so the checks at the end show that hiding and showing
    // a bar keeps them.
    main.ApplyLanguage(Language::German);
    // The members are references, so the copies made by the loop still act on the real menu item
    // and bar.
    struct Bar {
        forms::Menu &item;
        forms::Control &bar;
    };
    for (Bar bar : {Bar{main.mnuViewToolbar, main.tbToolBar}, Bar{main.mnuViewStatusBar, main.sbStatusBar}}) {
        SCOPED_TRACE(bar.item.Name());
        bar.item.userClick();
        EXPECT_FALSE(bar.bar.Visible());
        EXPECT_FALSE(bar.item.Checked());
        bar.item.userClick();
        EXPECT_TRUE(bar.bar.Visible());
        EXPECT_TRUE(bar.item.Checked());
    }
    EXPECT_EQ(main.tbToolBar.button(12).caption, "Trend");
    EXPECT_EQ(main.tbToolBar.button(12).toolTip, "Start Trend Monitor");
    EXPECT_EQ(main.sbStatusBar.PanelText(4), "Offline");
}

} // namespace
