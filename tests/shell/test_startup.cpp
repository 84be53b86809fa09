/*
 * Runs the whole program start through Main and checks what the user meets and in which order.
 * Settings are read once before the splash box and once after it; a missing file leads to the
 * options dialog, a damaged one ends the start. After that the model selection is offered and the
 * program runs until File, Exit. The environment's hooks do the user's part: onAdvance runs when
 * the splash wait moves the clock, onShow while a dialog stands, and both have to be set before
 * Main. The last test instead checks how section steps keep the current code.
 */
#include "ShellFixture.h"

#include "document/common/Region.h"
#include "platform/SettingsPaths.h"
#include "shell/frmSplash.h"
#include "support/NamedPipe.h"

using namespace orvane;
using namespace orvane::shell;
using orvane::shelltest::ShellTest;

namespace {

// What the splash box showed while start-up waited.
struct SplashSeen {
    std::int64_t at;
    bool visible;
    bool warning;
    bool copyright;
    bool warningG;
    std::string version;
};

// Records the splash box at a step of the clock, but only while one is loaded. A test that sets
// its own onAdvance replaces this recording.
class StartupTest : public ShellTest {
protected:
    StartupTest()
    {
        env.clock.onAdvance = [this](std::int64_t now) {
            if (auto *splash = forms::Workspace::current().loadedInstance<frmSplash>())
                splashSeen.push_back({now, splash->Visible(), splash->lblWarning.Visible(),
                                      splash->lblCopyright.Visible(), splash->lblWarningG.Visible(),
                                      splash->lblVersion.Caption()});
        };
    }
    std::vector<SplashSeen> splashSeen;
};

TEST_F(StartupTest, FirstStartWithoutSettingsFile)
{
    // The values are copied while the dialog stands, since captions, size and beep count can
    // change afterwards.
    struct DialogSeen {
        std::int64_t at;
        int beeps;
        bool splashGone;
        std::string caption;
        std::vector<std::string> portCaptions;
        std::string regionCaption;
        int width, height;
        forms::Form *owner;
    };
    std::vector<DialogSeen> dialogs;
    // The hook presses no button, so neither OK nor Cancel runs. Hence no file is written and
    // CompareEnabled stays 0.
    env.modalHost.onShow = [&](forms::Form &form) {
        auto &o = static_cast<frmOptions &>(form);
        log.push_back("options dialog");
        dialogs.push_back({env.clock.nowMs, env.sound.beeps,
                           forms::Workspace::current().loadedInstance<frmSplash>() == nullptr, o.Caption(),
                           {o.ComPort(0).Caption(), o.ComPort(3).Caption()}, o.Defaults(0).Caption(), o.Width(),
                           o.Height(), o.owner()});
    };

    EXPECT_EQ(Main(), StartOutcome::Running);

    // The splash box stood over the main window for exactly three seconds of clock time.
    ASSERT_EQ(splashSeen.size(), 1u);
    EXPECT_EQ(splashSeen[0].at, 3000);
    EXPECT_TRUE(splashSeen[0].visible);
    EXPECT_TRUE(splashSeen[0].warning);
    EXPECT_TRUE(splashSeen[0].copyright);
    EXPECT_FALSE(splashSeen[0].warningG);
    EXPECT_EQ(splashSeen[0].version, "Version 2.1.2");
    EXPECT_EQ(forms::Workspace::current().loadedInstance<frmSplash>(), nullptr);

    // Then the options dialog with its design captions and size, after two beeps; then LoadNewDoc.
    EXPECT_EQ(log, (std::vector<std::string>{"options dialog", "model selection"}));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].at, 3000);
    // Each of the two reads beeps once for the missing file, and both come before the dialog.
    EXPECT_EQ(dialogs[0].beeps, 2);
    EXPECT_TRUE(dialogs[0].splashGone);
    // At start the form still carries its design captions, Orvane Options and the ones that end in
    // a dot; the View, Options command would show Options instead.
    EXPECT_EQ(dialogs[0].caption, "Orvane Options");
    EXPECT_EQ(dialogs[0].portCaptions, (std::vector<std::string>{"Communications Port 1.", "Communications Port 4."}));
    EXPECT_EQ(dialogs[0].regionCaption, "European.");
    EXPECT_EQ(dialogs[0].width, 3840);
    EXPECT_EQ(dialogs[0].height, 4710);
    EXPECT_EQ(dialogs[0].owner, MainForm);
    EXPECT_EQ(env.sound.beeps, 2);

    frmMain &main = mainForm();
    EXPECT_EQ(MainForm, &main);
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.windowState(), forms::WindowState::Maximized);
    EXPECT_EQ(main.Caption(), "Orvane Ver 2.1.2");
    EXPECT_EQ(main.mnuFile.Caption(), "&File");
    EXPECT_EQ(main.mnuFilePrint.Caption(), "&Print");
    EXPECT_EQ(main.tbToolBar.button(7).toolTip, "From PC to Inverter");
    EXPECT_EQ(main.sbStatusBar.PanelText(1), "Offline Programming Mode");
    EXPECT_EQ(CommTimeoutSeconds, 8);
    EXPECT_EQ(ProgressSwitch, "ON");
    EXPECT_EQ(ProgramFolder, platform::startFolder());
    EXPECT_EQ(CompareEnabled, 0); // no file read, no OK pressed
    // The store stays loaded and invisible; nothing was written.
    EXPECT_TRUE(options().isLoaded());
    EXPECT_FALSE(options().Visible());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(iniPath())));
    EXPECT_FALSE(ProgramEnded());
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(StartupTest, SettingsFileThatSelectsGerman)
{
    writeIni(shelltest::kGermanFile);

    EXPECT_EQ(Main(), StartOutcome::Running);

    ASSERT_EQ(splashSeen.size(), 1u);
    // Only the German warning shows, which needs the language to be known, so the first read has
    // to come before the splash box.
    EXPECT_FALSE(splashSeen[0].warning);
    EXPECT_FALSE(splashSeen[0].copyright);
    EXPECT_TRUE(splashSeen[0].warningG);

    frmMain &main = mainForm();
    EXPECT_EQ(main.mnuFile.Caption(), "&Datei");
    EXPECT_EQ(main.mnuFileOpen.Caption(), "Öffnen");
    EXPECT_EQ(main.tbToolBar.button(1).caption, "Neu");
    EXPECT_EQ(main.tbToolBar.button(8).toolTip, "Von Umrichter zu PC");
    // Start-up never writes the first status panel.
    EXPECT_EQ(main.sbStatusBar.PanelText(1), "Offline Programming Mode");
    EXPECT_EQ(main.MSComm1.CommPort, 3);
    EXPECT_EQ(CompareEnabled, 0);
    // Port3, USA, German, Disabled and ON; CommPort above is index 2 plus one.
    EXPECT_EQ(selections(), (std::vector<int>{2, 1, 1, 1, 1}));
    EXPECT_EQ(env.sound.beeps, 0);
    EXPECT_TRUE(env.modalHost.shown.empty());
    EXPECT_EQ(log, std::vector<std::string>{"model selection"});
    // The documents' factory defaults follow the store's region, read when they need it.
    EXPECT_EQ(document::currentRegion(), document::US);
    // No read and no OK follows this change, so Japanese shows that currentRegion looks at the
    // store when it is called.
    options().Defaults(2).setValue(true);
    EXPECT_EQ(document::currentRegion(), document::Japanese);
}

TEST_F(StartupTest, SettingsFailureAtFirstReadEndsTheProgramBeforeAnythingIsShown)
{
    writeIni("Port1\r\nEurope\r\n");

    EXPECT_EQ(Main(), StartOutcome::Ended);

    EXPECT_TRUE(ProgramEnded());
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].title, "1. Orvane.ini Error ");
    // Two values are too few, hence error 62. The text is English because the failed read has not
    // moved the store from its design language.
    EXPECT_EQ(env.messageBox.calls[0].text,
              "Error  62 was generated by Orvane\rInput past end of file\rPlease Re-install Orvane.\r" + iniPath());
    EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Critical | forms::mb::OkOnly);
    EXPECT_FALSE(mainForm().Visible());
    EXPECT_TRUE(splashSeen.empty());
    EXPECT_TRUE(log.empty()); // no model selection
}

TEST_F(StartupTest, SettingsFailureAtSecondReadEndsTheProgramAfterTheSplash)
{
    // The first read finds a complete file and the start goes on; the clock step of the splash
    // wait then empties the file, so the second read meets error 62. The hook set here replaces
    // the fixture's, so splashSeen stays empty in this test.
    writeIni(shelltest::kGermanFile);
    // The file is cut short while the splash box stands.
    env.clock.onAdvance = [this](std::int64_t) { writeIni(""); };

    EXPECT_EQ(Main(), StartOutcome::Ended);

    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].title, "1. Orvane.ini Error ");
    // The store holds German, so the box speaks German.
    EXPECT_EQ(env.messageBox.calls[0].text,
              "Fehler  62 wurde erzeugt von Orvane\rInput past end of file\rBitte installieren Sie Orvane erneut!\r" +
                  iniPath());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(env.modalHost.shown.empty());
}

// A named pipe in place of a settings file stalls nothing: as Orvane.ini it is a damaged settings
// file (the box names it and the program ends); as the per-user store it is an empty store.
TEST_F(StartupTest, ANamedPipeForASettingsFileDoesNotStallTheStart)
{
    {
        // The block ends the pipe's life before a regular file is written to the same path below.
        testsupport::NamedPipe ini(iniPath());
        EXPECT_EQ(Main(), StartOutcome::Ended);
        EXPECT_FALSE(ini.waitedOn());
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].title, "1. Orvane.ini Error ");
        EXPECT_TRUE(env.messageBox.calls[0].text.ends_with("\r" + iniPath())) << env.messageBox.calls[0].text;
        EXPECT_TRUE(log.empty());
    }
    // The first start has ended the program, so the module state is reset and the pieces are
    // composed anew before Main runs again in the same process.
    shell::ResetModuleState();
    compose(programPieces());
    env.messageBox.calls.clear();
    writeIni(shelltest::kGermanFile);
    ASSERT_TRUE(QDir(userDir.path()).mkpath("Orvane"));
    testsupport::NamedPipe conf((userDir.path() + "/Orvane/Orvane.conf").toStdString());
    // Orvane.ini is a regular file this time, so only the pipe at the per-user store could hold up
    // the start.
    EXPECT_EQ(Main(), StartOutcome::Running);
    EXPECT_FALSE(conf.waitedOn());
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_EQ(log, std::vector<std::string>{"model selection"});
}

TEST_F(StartupTest, StartUpDialogOkAppliesAndWritesTheChoices)
{
    env.modalHost.onShow = [](forms::Form &form) {
        auto &o = static_cast<frmOptions &>(form);
        o.ComPort(1).userClick();
        o.Language(1).userClick();
        o.OKButton.userClick();
    };

    EXPECT_EQ(Main(), StartOutcome::Running);

    // OK reads no file; a Cancel would have added a third beep.
    EXPECT_EQ(env.sound.beeps, 2);
    // The first three lines take 7 + 8 + 8 bytes, and five letters of Enabled make it 28.
    EXPECT_EQ(readIni().left(28), QByteArray("Port2\r\nEurope\r\nGerman\r\nEnabl"));
    EXPECT_EQ(mainForm().MSComm1.CommPort, 2);
    EXPECT_EQ(mainForm().mnuFile.Caption(), "&Datei");
    // OK writes the status panel in the chosen language, which a start from a German file does not
    // do.
    EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), "Offline Programmier-Modus");
    EXPECT_EQ(CompareEnabled, 1);
    EXPECT_EQ(MarkingSuppressed, 0);
    EXPECT_FALSE(options().Visible());
    EXPECT_EQ(log, std::vector<std::string>{"model selection"});
}

TEST_F(StartupTest, StartUpDialogCancelKeepsNothingTheUserChose)
{
    env.modalHost.onShow = [](forms::Form &form) {
        auto &o = static_cast<frmOptions &>(form);
        o.ComPort(2).userClick();
        o.Language(1).userClick();
        o.CancelButton.userClick();
    };

    EXPECT_EQ(Main(), StartOutcome::Running);

    EXPECT_EQ(env.sound.beeps, 3); // the Cancel read finds no file either
    // These are the design selections: the first choice in each group except the data sets, where
    // index 1 is preset.
    EXPECT_EQ(selections(), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(mainForm().MSComm1.CommPort, 1);
    EXPECT_EQ(mainForm().mnuFile.Caption(), "&File");
    // The flag stays 0 although Enabled is selected, because neither a file nor OK has set it.
    EXPECT_EQ(CompareEnabled, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(iniPath())));
    EXPECT_FALSE(ProgramEnded());
    EXPECT_EQ(log, std::vector<std::string>{"model selection"});
}

TEST_F(StartupTest, SettingsFailureWhileRunningIsReportedAndTheProgramGoesOn)
{
    writeIni(shelltest::kGermanFile);
    ASSERT_EQ(Main(), StartOutcome::Running);
    // One value is too few, so the read that follows Cancel fails with the same box as at start,
    // but now it must not end the program.
    writeIni("Port1\r\n");
    env.modalHost.onShow = [](forms::Form &form) {
        auto &o = static_cast<frmOptions &>(form);
        o.Language(0).userClick();
        o.ComPort(0).userClick();
        o.CancelButton.userClick();
    };

    mainForm().mnuViewOptions.userClick();

    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].title, "1. Orvane.ini Error ");
    EXPECT_FALSE(ProgramEnded());
    EXPECT_TRUE(mainForm().Visible());
    // The store is back where it stood when the dialog was shown.
    EXPECT_EQ(selections(), (std::vector<int>{2, 1, 1, 1, 1}));
    EXPECT_EQ(mainForm().MSComm1.CommPort, 3);
    EXPECT_FALSE(options().Visible());
    // The failure is dealt with by the box and must not reach the error handler as well.
    EXPECT_TRUE(env.errors.errors.empty());
}

TEST_F(StartupTest, FileNewAndToolbarNewOfferTheModelSelectionAgain)
{
    writeIni(shelltest::kGermanFile);
    ASSERT_EQ(Main(), StartOutcome::Running);
    // Drops the entry of the start, so the two entries below come from the menu and the button.
    log.clear();
    frmMain &main = mainForm();
    EXPECT_EQ(main.mnuFileNew.Shortcut(), "Ctrl+N");
    main.mnuFileNew.userClick();
    main.tbToolBar.userClick(main.tbToolBar.findKey("New"));
    EXPECT_EQ(log, (std::vector<std::string>{"model selection", "model selection"}));
}

// A window that stays loaded but invisible, as the model-selection dialog can.
class HiddenDialog : public forms::Form {
public:
    HiddenDialog() : Form("frmHidden") {}
};

TEST_F(StartupTest, FileExitEndsTheProgramAndClosesEveryWindowStillLoaded)
{
    writeIni(shelltest::kGermanFile);
    ASSERT_EQ(Main(), StartOutcome::Running);
    // A window the user cannot see is easily left behind at exit. The options store is loaded and
    // hidden in the same way, and the empty window list below covers both.
    forms::instance<HiddenDialog>().Hide();
    log.clear();

    mainForm().mnufileExit.userClick();

    EXPECT_TRUE(ProgramEnded());
    EXPECT_EQ(log, std::vector<std::string>{"program end"});
    // The main window is gone with the others, so the pointer must not go on naming it.
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_TRUE(forms::Workspace::current().Forms().empty());
    // The settings file is not written at shut-down.
    EXPECT_EQ(readIni(), shelltest::kGermanFile);
}

} // namespace

namespace {

// The image walks' section steps: the code first, then one progress step with it; the code stays
// after the walk and only a reset of the module state empties it.
TEST_F(ShellTest, SectionStepsSetTheCurrentCodeAndStepWithIt)
{
    EXPECT_EQ(CurrentParameterCode, "");
    std::vector<std::string> seen;
    // Joining the step's code with the global at that moment shows the order: A04/A04 needs the
    // global to be set before the step is reported.
    onStep = [&](const std::string &code) { seen.push_back(code + "/" + CurrentParameterCode); };
    transferSteps().enterSection("A04");
    transferSteps().enterSection("A64 A66 A68");
    // The hook refers to the local vector, and once it is empty the StepProgress call below has
    // nothing to report to.
    onStep = {};
    EXPECT_EQ(seen, (std::vector<std::string>{"A04/A04", "A64 A66 A68/A64 A66 A68"}));
    EXPECT_EQ(CurrentParameterCode, "A64 A66 A68");
    std::string code = "B85";
    StepProgress(code); // without the progress window and hook: nothing happens
    EXPECT_EQ(code, "B85");
    ResetModuleState();
    EXPECT_EQ(CurrentParameterCode, "");
}

} // namespace
