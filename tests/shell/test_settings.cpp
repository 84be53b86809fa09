/*
 * Checks how the option selections travel between the settings file, the options form that stores
 * them and the main window. ReadSettings fills the form from the file, while OK writes the form
 * back to the file and applies it to the port, the captions and the compare flags. Cancel or a
 * close by the title bar drops the clicks and reads the file again. Form, globals and recorded
 * calls outlive a loop pass, so the table tests set them again for each case.
 */
#include "ShellFixture.h"

#include <functional>
#include <optional>
#include <unistd.h>

#include <QDir>

#include "support/NamedPipe.h"

#include "platform/SettingsPaths.h"

using namespace orvane;
using namespace orvane::shell;
using orvane::shelltest::ShellTest;

namespace {

class SettingsTest : public ShellTest {
protected:
    SettingsTest()
    {
        // A running program: main window and store, without a settings file.
        MainForm = &mainForm();
        options();
        env.sound.beeps = 0;
    }
};

// A usable file needs at least three values in these cases: with two or none the read ends in
// error 62, while a missing file only beeps and reports itself through fileMissing. Files with
// three or four values are accepted with one beep, and five or more pass in silence.
TEST_F(SettingsTest, ReadSettingsCases)
{
    // Every case starts from a store that differs from the design selections in every group.
    const std::vector<int> before = {3, 2, 1, 1, 0};
    // The box speaks German because before selects language 1.
    const char *const inputPastEnd =
        "Fehler  62 wurde erzeugt von Orvane\rInput past end of file\rBitte installieren Sie Orvane erneut!";
    struct Case {
        const char *name;
        std::optional<QByteArray> file; // nullopt: no file
        // Indices in the order port, region, language, compare, data sets. Port2, USA, English,
        // Enabled and OFF give {1, 1, 0, 0, 0}, and port index 1 is CommPort 2.
        std::vector<int> selected;
        int commPort;
        int compareEnabled;
        int beeps;
        int fileMissing;
        const char *errorText; // the error box, or nullptr
    };
    // Groups without a value keep what before put there: three values give {1, 1, 0, 1, 0}, whose
    // last two numbers are those of before. Words that do not match exactly, such as port1, leave
    // their group as it was, without a beep or a box.
    const Case cases[] = {
        {"nine lines", "Port2\r\nUSA\r\nEnglish\r\nEnabled\r\nOFF\r\nFuture Expansion\r\n", {1, 1, 0, 0, 0}, 2, 1,
         0, 0, nullptr},
        {"three values", "Port2\r\nUSA\r\nEnglish\r\n", {1, 1, 0, 1, 0}, 2, 1, 1, 0, nullptr},
        {"four values", "Port1\r\nJapan\r\nEnglish\r\nDisabled\r\n", {0, 2, 0, 1, 0}, 1, 0, 1, 0, nullptr},
        {"five values, no last line end", "Port4\r\nEurope\r\nGerman\r\nEnabled\r\nON", {3, 0, 1, 0, 1}, 4, 1, 0,
         0, nullptr},
        {"leading blanks", "  Port2\r\n  Europe\r\n\tEnglish\r\nEnabled\r\nON\r\n", {1, 0, 0, 0, 1}, 2, 1, 0, 0,
         nullptr},
        {"quoted values", "\"Port4\"\r\n\"USA\"\r\n\"English\"\r\n\"Enabled\"\r\n\"ON\"\r\n", {3, 1, 0, 0, 1}, 4, 1,
         0, 0, nullptr},
        {"commas separate values", "Port3,Japan,English,Enabled,ON\r\n", {2, 2, 0, 0, 1}, 3, 1, 0, 0, nullptr},
        {"case and blanks inside matter", "port1\r\nPort 1\r\nenglish\r\nenabled\r\non\r\n", before, 4, 0, 0, 0,
         nullptr},
        {"missing file", std::nullopt, before, 4, 0, 1, 1, nullptr},
        {"two values", "Port1\r\nEurope\r\n", before, 4, 0, 0, 0, inputPastEnd},
        {"empty file", "", before, 4, 0, 0, 0, inputPastEnd},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The file of the previous case would otherwise be read by the case that expects none.
        QFile::remove(QString::fromStdString(iniPath()));
        if (c.file)
            writeIni(*c.file);
        select(before);
        mainForm().MSComm1.CommPort = 4;
        CompareEnabled = 0;
        // Emptied so that the check below can only pass if this call of ReadSettings sets the
        // folder.
        ProgramFolder.clear();
        env.sound.beeps = 0;
        env.messageBox.calls.clear();

        std::int16_t fileMissing = 0;
        ReadSettings(fileMissing);

        EXPECT_EQ(selections(), c.selected);
        EXPECT_EQ(mainForm().MSComm1.CommPort, c.commPort);
        EXPECT_EQ(CompareEnabled, c.compareEnabled);
        EXPECT_EQ(env.sound.beeps, c.beeps);
        EXPECT_EQ(fileMissing, c.fileMissing);
        EXPECT_EQ(ProgramFolder, platform::startFolder()); // taken first, on every path
        if (c.errorText) {
            ASSERT_EQ(env.messageBox.calls.size(), 1u);
            // The box names the file, so that the user can mend or remove it.
            EXPECT_EQ(env.messageBox.calls[0].text, c.errorText + ("\r" + iniPath()));
            EXPECT_EQ(env.messageBox.calls[0].title, "1. Orvane.ini Error ");
        } else {
            EXPECT_TRUE(env.messageBox.calls.empty());
        }
        EXPECT_FALSE(ProgramEnded()); // only start-up ends on a settings failure
    }
}

// A settings file that is there but no file of settings (a named pipe, a device, a folder, a
// file far larger than any) is refused at once as a damaged one: the error box naming it, no
// settings read, not counted as missing.
TEST_F(SettingsTest, ASettingsFileThatIsNoRegularFileOrTooLargeIsDamaged)
{
    const std::string accessError =
        "Fehler  75 wurde erzeugt von Orvane\rPath/File access error\rBitte installieren Sie Orvane erneut!\r";
    // Each maker puts one unsuitable thing at the settings path and tells whether that worked. The
    // pipe's maker does nothing, because the pipe is an object that has to live until after the
    // read. /dev/zero has no end, so a read up to the end of file would never return, and the last
    // file is 100 << 20 = 104857600 bytes long.
    const std::vector<std::pair<const char *, std::function<bool()>>> makers = {
        {"a named pipe", [] { return true; }},
        {"a device", [this] { return ::symlink("/dev/zero", iniPath().c_str()) == 0; }},
        {"a folder", [this] { return QDir().mkdir(QString::fromStdString(iniPath())); }},
        {"100 MB", [this] { return testsupport::makeSparseFile(iniPath(), 100 << 20); }},
    };
    for (const auto &[name, make] : makers) {
        SCOPED_TRACE(name);
        std::optional<testsupport::NamedPipe> pipe;
        if (std::string_view(name) == "a named pipe")
            pipe.emplace(iniPath());
        else
            ASSERT_TRUE(make());
        select({3, 2, 1, 1, 0});
        env.messageBox.calls.clear();
        env.sound.beeps = 0;
        std::int16_t fileMissing = 0;
        ReadSettings(fileMissing);
        // The optional is empty in the other three passes, so this check only bears on the pipe.
        EXPECT_FALSE(pipe && pipe->waitedOn());
        EXPECT_EQ(fileMissing, 0);
        EXPECT_EQ(selections(), (std::vector<int>{3, 2, 1, 1, 0}));
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].title, "1. Orvane.ini Error ");
        EXPECT_EQ(env.messageBox.calls[0].text, accessError + iniPath());
        // The path has to be free for the next maker. QFile::remove takes a file or the link
        // itself, not the device behind it, and rmdir takes the folder; a call that does not fit
        // fails without effect.
        pipe.reset();
        QFile::remove(QString::fromStdString(iniPath()));
        QDir().rmdir(QString::fromStdString(iniPath()));
    }
}

TEST_F(SettingsTest, OkWritesTheNineLinesExactly)
{
    // The hook runs while the dialog is shown, so it has to be set before the menu command.
    env.modalHost.onShow = [](forms::Form &form) {
        auto &o = static_cast<frmOptions &>(form);
        o.ComPort(1).userClick();
        o.Language(1).userClick();
        o.Compar(1).userClick();
        o.OKButton.userClick();
    };
    select({0, 0, 0, 0, 0}); // region and data sets come from the file, not the dialog

    mainForm().mnuViewOptions_Click();

    // The clicks give index 1 for port, language and compare, hence Port2, German and Disabled;
    // the zeros from select give Europe and OFF.
    const QByteArray expected = "Port2\r\nEurope\r\nGerman\r\nDisabled\r\nOFF\r\n"
                                "Future Expansion\r\nFuture Expansion\r\nFuture Expansion\r\nFuture Expansion\r\n";
    EXPECT_EQ(readIni(), expected);
    EXPECT_EQ(readIni().size(), 110);
    // Hidden files are listed too, so a temporary file left behind by the write would show up.
    EXPECT_EQ(QDir(winDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Orvane.ini"});
    frmMain &main = mainForm();
    EXPECT_EQ(main.MSComm1.CommPort, 2);
    EXPECT_EQ(main.mnuFileSaveAs.Caption(), "Speichern unter...");
    EXPECT_EQ(main.tbToolBar.button(12).toolTip, "Start Trend Monitor");
    EXPECT_EQ(main.sbStatusBar.PanelText(1), "Offline Programmier-Modus");
    EXPECT_EQ(CompareEnabled, 0);
    EXPECT_EQ(MarkingSuppressed, 1);
    // OK hides the form but must not unload it, since it is the store the selections are read
    // from.
    EXPECT_FALSE(options().Visible());
    EXPECT_TRUE(options().isLoaded());
}

TEST_F(SettingsTest, WhatOkWritesReadsBackToTheSameSelections)
{
    // Together these rows use every index of every group at least once: ports 0 to 3, regions 0 to
    // 2 and both sides of the other three.
    const std::vector<std::vector<int>> combinations = {
        {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 0, 1, 0}, {3, 0, 1, 0, 1}, {3, 2, 1, 1, 1}};
    for (const auto &chosen : combinations) {
        select(chosen);
        options().OKButton_Click();
        // Differs from each row in at least one group, so the read has to change something; for
        // {0, 0, 0, 0, 0} that is the last group alone.
        select({0, 0, 0, 0, 1});
        std::int16_t fileMissing = 0;
        ReadSettings(fileMissing);
        EXPECT_EQ(selections(), chosen);
        EXPECT_EQ(mainForm().MSComm1.CommPort, chosen[0] + 1);
        EXPECT_EQ(CompareEnabled, chosen[3] == 0 ? 1 : 0);
        EXPECT_EQ(readIni().count("\r\n"), 9);
    }
}

// The folder Orvane.ini is not empty, so it can neither be written as a file nor be replaced by
// one, and kept must still be there afterwards. The choices take effect in the running program
// although nothing reaches the disk: index 3 still becomes port 4.
TEST_F(SettingsTest, FailedWriteIsReportedAndKeepsTheChoices)
{
    // A folder where the file should be: the file cannot be written.
    ASSERT_TRUE(QDir(winDir.path()).mkpath("Orvane.ini/kept"));
    struct Case {
        int language;
        const char *text;
    };
    const Case cases[] = {
        {0, "Error  75 was generated by Orvane\rPath/File access error\rPlease Re-install Orvane"},
        {1, "Fehler  75 wurde erzeugt von Orvane\rPath/File access error\rBitte installieren Sie Orvane erneut!"},
    };
    for (const Case &c : cases) {
        env.messageBox.calls.clear();
        select({3, 0, c.language, 1, 0});
        options().OKButton_Click();
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].title, "2. Orvane.ini Error ");
        EXPECT_EQ(env.messageBox.calls[0].text, c.text);
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Critical | forms::mb::OkOnly);
        EXPECT_EQ(mainForm().MSComm1.CommPort, 4);
        EXPECT_EQ(CompareEnabled, 0);
        EXPECT_EQ(MarkingSuppressed, 1);
        EXPECT_FALSE(ProgramEnded());
        EXPECT_TRUE(QDir(winDir.path() + "/Orvane.ini/kept").exists());
    }
}

TEST_F(SettingsTest, ViewOptionsCaptionsTheDialogInTheChosenLanguage)
{
    struct Case {
        int language;
        std::vector<std::string> captions;
    };
    // Dialog, Frame1, ComPort(0), ComPort(3), Frame2, Defaults(0..2), Frame3, Language(0..1), Frame4,
    // Compar(0..1), OKButton, CancelButton, Frame5, AdvFeature(0..1).
    const Case cases[] = {
        {0,
         {"Options", "PC Communications Port Selection", "Communications Port 1", "Communications Port 4",
          "Inverter Defaults", "European (NFE/HFE)", "US (NFU/LFU/HFU)", "Japanese (NFR/LFR/HFR)", "Language",
          "English", "Deutsch", "Display Changes From Default", "Enable", "Disable", "OK", "Cancel",
          "2nd/3rd Data and Option Parameters", "Not available for selection.", "Available for selection."}},
        {1,
         {"Optionen", "Auswahl PC-Schnittstelle", "Schnittstelle 1", "Schnittstelle 4", "Umrichter-Vorgabewerte",
          "Europäische (NFE/HFE)", "Amerikanische (NFU/LFU/HFU)", "Japanische (NFR/LFR/HFR)", "Sprache", "English",
          "Deutsch", "Default Änderungen zeigen", "Aktivieren", "Deaktivieren", "OK", "Abbrechen",
          "2./3. Datensatz und Optionskarten", "Parameter nicht verfügbar.", "Parameter verfügbar."}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> seen;
        env.modalHost.onShow = [&](forms::Form &form) {
            auto &o = static_cast<frmOptions &>(form);
            seen = {o.Caption(),       o.Frame1.Caption(),    o.ComPort(0).Caption(),    o.ComPort(3).Caption(),
                    o.Frame2.Caption(), o.Defaults(0).Caption(), o.Defaults(1).Caption(), o.Defaults(2).Caption(),
                    o.Frame3.Caption(), o.Language(0).Caption(), o.Language(1).Caption(), o.Frame4.Caption(),
                    o.Compar(0).Caption(), o.Compar(1).Caption(), o.OKButton.Caption(), o.CancelButton.Caption(),
                    o.Frame5.Caption(),    o.AdvFeature(0).Caption(), o.AdvFeature(1).Caption()};
            EXPECT_EQ(o.owner(), &mainForm());
            // The width was set to 6450 before the command, so showing the dialog has to bring its
            // own size back.
            EXPECT_EQ(o.Width(), 3840);
            EXPECT_EQ(o.Height(), 4710);
        };
        options().Language(c.language).setValue(true);
        options().setWidth(6450); // the window commands resize every loaded window
        mainForm().mnuViewOptions.userClick();
        EXPECT_EQ(seen, c.captions);
    }
    EXPECT_TRUE(env.messageBox.calls.empty()); // the file is not read again
}

TEST_F(SettingsTest, CancelAndTitleBarCloseRestoreTheSelectionsAndReReadTheFile)
{
    // This version puts region 1 into the store and the next one holds region 2, so Japan at the
    // end proves a new read and not just a restore.
    writeIni("Port2\r\nUSA\r\nEnglish\r\nEnabled\r\nON\r\n");
    std::int16_t fileMissing = 0;
    ReadSettings(fileMissing);
    // The region on disk changes while the program runs; a re-read picks it up.
    writeIni("Port2\r\nJapan\r\nEnglish\r\nEnabled\r\nON\r\n");
    const std::vector<std::function<void(frmOptions &)>> closes = {
        [](frmOptions &o) { o.CancelButton.userClick(); },
        [](frmOptions &o) { o.userClose(); },
    };
    for (const auto &close : closes) {
        env.modalHost.onShow = [&](forms::Form &form) {
            auto &o = static_cast<frmOptions &>(form);
            o.ComPort(3).userClick();
            o.Language(1).userClick();
            o.Compar(1).userClick();
            close(o);
        };
        mainForm().mnuViewOptions.userClick();
        // Port2, Japan, English, Enabled and ON: the clicks on port index 3, German and Disable
        // have left no trace.
        EXPECT_EQ(selections(), (std::vector<int>{1, 2, 0, 0, 1}));
        EXPECT_EQ(mainForm().MSComm1.CommPort, 2);
        EXPECT_EQ(mainForm().mnuFile.Caption(), "&File");
        EXPECT_TRUE(options().isLoaded());
        EXPECT_FALSE(options().Visible());
    }
}

} // namespace
