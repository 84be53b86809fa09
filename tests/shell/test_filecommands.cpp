// File, Open, Save and Save As and the two imports over fake store and load procedures: the
// dialogs, the choice of the family, the document's FileSave, FileChange and caption, the status
// texts and the progress switch on every way out.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "FileCommandFixture.h"
#include "forms/basic.h"
#include "support/NamedPipe.h"
#include "shell/frmBrowser.h"

using namespace orvane;
using namespace orvane::filetest;

namespace {

const std::string Idle = "Offline Programming Mode";
const std::string IdleGerman = "Offline Programmier-Modus";

// ------------------------------------------------------------------------------- kind test

TEST_F(FileCommandTest, KindTestReadsTheModelTextAtPosition274)
{
    struct Case {
        const char *name;
        std::string model;
        qsizetype size;
        DocumentFamily family;
    } cases[] = {
        {"linnet", Linnet, 600, DocumentFamily::RO100},
        {"marabou", Marabou, 600, DocumentFamily::RO100},
        {"fulmar", Fulmar, 600, DocumentFamily::RO100},
        // Only the first 18 characters of linnet and fulmar are compared.
        {"linnet prefix", ">kTORVA< ZN linnet", 600, DocumentFamily::RO100},
        // All 19 of marabou: a wrong 19th character is no marabou.
        {"marabo", ">kTORVA< ZN marabox 2.2", 600, DocumentFamily::DA300},
        {"marabo short", ">kTORVA< ZN marabo", 600, DocumentFamily::DA300},
        {"titan", Titan, 600, DocumentFamily::DA300},
        {"plain DA300", PlainDA300, 600, DocumentFamily::DA300},
        {"lower case", ">ktorva< zn marabou 2.2", 600, DocumentFamily::DA300},
        // 25 characters from 274 end at 298; a file one byte shorter is read as a DA300 file.
        {"just long enough", Marabou, 298, DocumentFamily::RO100},
        {"one byte short", Marabou, 297, DocumentFamily::DA300},
        {"empty", "", 0, DocumentFamily::DA300},
    };
    for (const Case &c : cases) {
        const std::string at = setupFile(c.name, c.model, c.size);
        EXPECT_EQ(shell::SetupFileKindTest(at), c.family) << c.name;
    }
    try {
        shell::SetupFileKindTest(path("missing.ISF"));
        ADD_FAILURE() << "a missing file raised nothing";
    } catch (const forms::RunTimeError &e) {
        EXPECT_EQ(e.number(), forms::err::FileNotFound);
    }
}

TEST(SavedCaption, KeepsTheCaptionUpToTheFirstSeparator)
{
    EXPECT_EQ(shell::SavedCaption(">kTORVA< ZN marabou 2.2 Setup3 - NotFiled", "/d/a.ISF"),
              ">kTORVA< ZN marabou 2.2 Setup3 - /d/a.ISF");
    EXPECT_EQ(shell::SavedCaption(">kTORVA< ZN titan 11 Setup1 - unbenannt", "/d/b.ISF"),
              ">kTORVA< ZN titan 11 Setup1 - /d/b.ISF");
    EXPECT_EQ(shell::SavedCaption("X Setup2 - /old - name.ISF", "/new.ISF"), "X Setup2 - /new.ISF");
    EXPECT_EQ(shell::SavedCaption("no separator", "/new.ISF"), "no separator - /new.ISF");
}

// ------------------------------------------------------------------------------------ open

TEST_F(FileCommandTest, OpenRoutesEachFileToTheLoaderOfItsKind)
{
    struct Case {
        const char *name;
        std::string model;
        qsizetype size;
        const char *family;
    } cases[] = {
        {"m.ISF", Marabou, 600, "RO100"}, {"l.isf", Linnet, 600, "RO100"},  {"f.ISF", Fulmar, 600, "RO100"},
        {"t.ISF", Titan, 600, "DA300"},   {"x.ISF", ">kTORVA< ZN marabox", 600, "DA300"},
        {"s.ISF", Marabou, 290, "DA300"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string at = setupFile(c.name, c.model, c.size);
        shell::ProgressSwitch = "ON";
        mainForm().sbStatusBar.setPanelText(1, "before");
        const std::size_t before = documents().size();
        chooseFile(at);
        startTrace();
        mainForm().mnuFileOpen_Click();
        EXPECT_EQ(trace, (std::vector<std::string>{std::string("load ") + c.family + " " + at + " OFF"}));
        EXPECT_EQ(shell::ProgressSwitch, "ON");
        EXPECT_EQ(progressWindow(), nullptr);
        ASSERT_EQ(documents().size(), before + 1);
        EXPECT_EQ(active()->FileSave.Text(), at);
        EXPECT_TRUE(env.messageBox.calls.empty());
        EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), "before");
    }
    ASSERT_EQ(noting.shown.size(), std::size(cases));
    const ShownDialog &d = noting.shown.back();
    EXPECT_EQ(d.kind, "open");
    EXPECT_EQ(d.title, "Open");
    EXPECT_EQ(d.filter, "Inverter Setup Files (*.ISF)|*.ISF");
    EXPECT_EQ(d.flags, 0x1804);
    EXPECT_EQ(d.fileName, "");
    EXPECT_EQ(d.defaultExt, "");
}

TEST_F(FileCommandTest, OpenCancelledCreatesNothingAndLeavesTheSwitch)
{
    for (const char *german : {"English", "German"}) {
        setGerman(std::string(german) == "German");
        mainForm().dlgCommonDialog.FileName = "left over";
        // A switch the command would turn "ON" shows that it was not touched.
        shell::ProgressSwitch = "OFF";
        startTrace();
        chooseFile("");
        mainForm().mnuFileOpen_Click();
        EXPECT_TRUE(trace.empty()) << german;
        EXPECT_TRUE(documents().empty());
        EXPECT_EQ(shell::ProgressSwitch, "OFF");
        EXPECT_EQ(noting.shown.back().title, "Open");
        EXPECT_EQ(noting.shown.back().fileName, "");
    }
}

// The one box of a failed file command: critical, titled after the command, with the error's
// report text, then the file, then the system's reason when there is one.
void expectFileFailureBox(const testsupport::ScriptedMessageBox &boxes, bool german, const std::string &title,
                          int number, const std::string &file, const std::string &reason)
{
    ASSERT_EQ(boxes.calls.size(), 1u);
    const auto &box = boxes.calls[0];
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.flags, forms::mb::Critical);
    const std::string head = (german ? "Fehler " : "Error ") + forms::Str(number)
                             + (german ? " wurde erzeugt von Orvane\r" : " was generated by Orvane\r");
    EXPECT_TRUE(box.text.starts_with(head)) << box.text;
    if (reason.empty())
        EXPECT_TRUE(box.text.ends_with("\r" + file)) << box.text;
    else
        EXPECT_TRUE(box.text.ends_with("\r" + file + "\r" + reason)) << box.text;
}

// Every way Open fails shows one box naming the file and the system's reason; no document is
// made, the switch is back on and the status text as it was. (A folder, and a file gone after
// the dialog, cannot be read by root either.)
TEST_F(FileCommandTest, OpenFailuresShowABoxNamingTheFileWithTheSwitchOn)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ISF"));
    const std::string unreadable = setupFile("locked.ISF", Marabou);
    QFile::setPermissions(QString::fromStdString(unreadable), {});
    struct Case {
        std::string what;
        std::string file;
        int number;
        std::string reason; // "*": any reason the system gives
        bool loadRaises = false;
    };
    // A named pipe, a device and a file far larger than any set-up file are refused at once.
    testsupport::NamedPipe pipe(path("pipe.ISF"));
    ASSERT_TRUE(pipe.made());
    ASSERT_EQ(::symlink("/dev/zero", path("zero.ISF").c_str()), 0);
    ASSERT_TRUE(testsupport::makeSparseFile(path("big.ISF"), 100 << 20));
    std::vector<Case> cases = {
        {"a file gone after the dialog", path("gone.ISF"), forms::err::FileNotFound, std::strerror(ENOENT)},
        {"a folder", path("folder.ISF"), forms::err::PathFileAccessError, "*"},
        {"a named pipe", pipe.path(), forms::err::PathFileAccessError, "Not a regular file"},
        {"a device", path("zero.ISF"), forms::err::PathFileAccessError, "Not a regular file"},
        {"100 MB", path("big.ISF"), forms::err::PathFileAccessError, std::strerror(EFBIG)},
        {"a load that raises", setupFile("m.ISF", Marabou), forms::err::DivisionByZero, "", true},
    };
    if (geteuid() != 0) // root reads it all the same
        cases.push_back({"a file the user may not read", unreadable, forms::err::PathFileAccessError, std::strerror(EACCES)});
    for (const Case &c : cases)
        for (bool german : {false, true}) {
            SCOPED_TRACE(c.what + (german ? ", German" : ", English"));
            setGerman(german);
            env.messageBox.calls.clear();
            mainForm().sbStatusBar.setPanelText(1, "before");
            loadRaises = c.loadRaises;
            chooseFile(c.file);
            startTrace();
            shell::ProgressSwitch = "OFF";
            mainForm().mnuFileOpen_Click();
            EXPECT_EQ(std::ranges::count_if(trace, [](const std::string &t) { return t.starts_with("load "); }),
                      c.loadRaises ? 1 : 0);
            EXPECT_EQ(shell::ProgressSwitch, "ON");
            EXPECT_EQ(progressWindow(), nullptr);
            EXPECT_TRUE(documents().empty());
            EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), "before");
            std::string reason = c.reason;
            if (reason == "*") {
                ASSERT_FALSE(env.messageBox.calls.empty());
                const std::string &text = env.messageBox.calls[0].text;
                reason = text.substr(text.rfind('\r') + 1);
                EXPECT_NE(reason, c.file);
                EXPECT_FALSE(reason.empty());
            }
            expectFileFailureBox(env.messageBox, german, german ? "Öffnen" : "Open", c.number, c.file, reason);
        }
    EXPECT_FALSE(pipe.waitedOn());
    setGerman(false);
}

// Open needs no document and tests no menu item; the toolbar button reaches it as well.
TEST_F(FileCommandTest, OpenFromTheToolbarWithoutADocument)
{
    mainForm().mnuFileOpen.setEnabled(false);
    chooseFile(setupFile("t.ISF", Titan));
    forms::Toolbar::Button b;
    b.key = "Open";
    mainForm().tbToolBar_ButtonClick(b);
    ASSERT_EQ(documents().size(), 1u);
    EXPECT_EQ(active()->family(), DocumentFamily::DA300);
}

// ------------------------------------------------------------------------------------ save

TEST_F(FileCommandTest, SaveWritesTheFileOfTheDocumentByItsFamily)
{
    struct Case {
        std::string model;
        bool german;
        const char *family;
    } cases[] = {
        {Linnet, false, "RO100"}, {Marabou, true, "RO100"}, {Fulmar, false, "RO100"},
        {Titan, true, "DA300"},   {PlainDA300, false, "DA300"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        SetupDocument &doc = document(c.model);
        const std::string at = path("save" + std::to_string(++n) + ".ISF");
        doc.FileSave.setText(at);
        doc.FileChange.setText("Yes");
        const std::string caption = doc.Caption();
        setGerman(c.german);
        startTrace();
        mainForm().mnuFileSave_Click();
        const std::string saving = (c.german ? "1 Speichern in Datei " : "1 Saving File to ") + at;
        EXPECT_EQ(trace, (std::vector<std::string>{saving, std::string("store ") + c.family + " " + at + " OFF",
                                                   "1 " + (c.german ? IdleGerman : Idle)}));
        EXPECT_EQ(fileText(at), c.model);
        EXPECT_EQ(doc.FileChange.Text(), "No");
        EXPECT_EQ(doc.FileSave.Text(), at);
        EXPECT_EQ(doc.Caption(), caption);
        EXPECT_EQ(shell::ProgressSwitch, "ON");
        EXPECT_TRUE(noting.shown.empty());
    }
}

// A never-saved document runs Save As; its cancel changes nothing, so a closing document stays.
TEST_F(FileCommandTest, SaveOfANeverSavedDocumentRunsSaveAs)
{
    SetupDocument &doc = document(Marabou);
    doc.FileChange.setText("Yes");
    const std::string caption = doc.Caption();
    shell::ProgressSwitch = "OFF";
    startTrace();
    chooseFile("");
    mainForm().mnuFileSave_Click();
    ASSERT_EQ(noting.shown.size(), 1u);
    EXPECT_EQ(noting.shown[0].title, "Save As");
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    EXPECT_EQ(doc.FileSave.Text(), "NotFiled");
    EXPECT_EQ(doc.Caption(), caption);
    EXPECT_EQ(shell::ProgressSwitch, "OFF");

    // Closing it: Yes to the question, then a cancelled Save As keeps it open.
    env.messageBox.answerNext(forms::mb::Yes);
    chooseFile("");
    EXPECT_FALSE(doc.Unload());
    EXPECT_EQ(documents().size(), 1u);

    // Saved through the question, it closes.
    const std::string at = path("closing.ISF");
    env.messageBox.answerNext(forms::mb::Yes);
    chooseFile(at);
    EXPECT_TRUE(doc.Unload());
    EXPECT_TRUE(documents().empty());
    EXPECT_EQ(fileText(at), Marabou);
}

// Save As of an English, a German and an already named document: the caption ends in the new
// path, FileSave holds it, the document counts as saved.
TEST_F(FileCommandTest, SaveAsRewritesTheCaptionAndFileSave)
{
    struct Case {
        std::string model;
        bool germanDocument;
        bool germanTexts;
        bool named;
        const char *ending;
    } cases[] = {
        {Marabou, false, false, false, " - NotFiled"},
        {Titan, true, true, false, " - unbenannt"},
        {Fulmar, false, true, true, " - /old/file.ISF"},
        {Titan, true, false, true, " - /old/file.ISF"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model + (c.germanDocument ? " German" : " English"));
        SetupDocument &doc = document(c.model, c.germanDocument);
        if (c.named) {
            doc.setCaption(shell::SavedCaption(doc.Caption(), "/old/file.ISF"));
            doc.FileSave.setText("/old/file.ISF");
        }
        doc.FileChange.setText("Yes");
        const std::string caption = doc.Caption();
        ASSERT_TRUE(caption.ends_with(c.ending)) << caption;
        const std::string head = caption.substr(0, caption.size() - std::string(c.ending).size());
        setGerman(c.germanTexts);
        const std::string at = path("as" + std::to_string(++n) + ".ISF");
        chooseFile(at);
        startTrace();
        mainForm().mnuFileSaveAs_Click();
        const char *family = doc.family() == DocumentFamily::DA300 ? "DA300" : "RO100";
        EXPECT_EQ(trace, (std::vector<std::string>{(c.germanTexts ? "1 Speichern in Datei " : "1 Saving File to ") + at,
                                                   std::string("store ") + family + " " + at + " OFF",
                                                   "1 " + (c.germanTexts ? IdleGerman : Idle)}));
        EXPECT_EQ(doc.Caption(), head + " - " + at);
        EXPECT_EQ(doc.FileSave.Text(), at);
        EXPECT_EQ(doc.FileChange.Text(), "No");
        EXPECT_EQ(fileText(at), c.model);
        EXPECT_EQ(shell::ProgressSwitch, "ON");
    }
    const ShownDialog &d = noting.shown.back();
    EXPECT_EQ(d.kind, "save");
    EXPECT_EQ(d.title, "Save As");
    EXPECT_EQ(d.filter, "Inverter Setup Files (*.ISF)|*.ISF");
    EXPECT_EQ(d.flags, 6);
    EXPECT_EQ(d.fileName, "");
    EXPECT_EQ(d.defaultExt, "ISF");
    // Only Save As adds the extension: the dialog's next user finds none.
    EXPECT_EQ(mainForm().dlgCommonDialog.DefaultExt, "");
}

TEST_F(FileCommandTest, SaveAsCancelledChangesNothing)
{
    SetupDocument &doc = document(Titan);
    doc.FileChange.setText("Yes");
    const std::string caption = doc.Caption();
    shell::ProgressSwitch = "OFF";
    mainForm().sbStatusBar.setPanelText(1, "before");
    startTrace();
    chooseFile("");
    mainForm().mnuFileSaveAs_Click();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(doc.Caption(), caption);
    EXPECT_EQ(doc.FileSave.Text(), "NotFiled");
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    EXPECT_EQ(shell::ProgressSwitch, "OFF");
    EXPECT_EQ(mainForm().dlgCommonDialog.DefaultExt, "");
}

// A store that cannot write leaves the document unsaved: FileChange, FileSave and the caption as
// they were; so a closing document whose user answered Yes stays open.
TEST_F(FileCommandTest, AFailedWriteLeavesTheDocumentUnsaved)
{
    const std::string nowhere = path("no such folder/a.ISF");
    for (const std::string &model : {Marabou, Titan}) {
        SCOPED_TRACE(model);
        SetupDocument &doc = document(model);
        doc.FileChange.setText("Yes");
        const std::string caption = doc.Caption();

        chooseFile(nowhere);
        mainForm().mnuFileSaveAs_Click();
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        EXPECT_EQ(doc.FileSave.Text(), "NotFiled");
        EXPECT_EQ(doc.Caption(), caption);
        EXPECT_EQ(shell::ProgressSwitch, "ON");
        EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), Idle);

        doc.FileSave.setText(nowhere);
        mainForm().mnuFileSave_Click();
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        EXPECT_EQ(doc.FileSave.Text(), nowhere);
        EXPECT_EQ(shell::ProgressSwitch, "ON");

        // Closing: Yes, the store's own box, and the window stays.
        env.messageBox.calls.clear();
        env.messageBox.answerNext(forms::mb::Yes);
        EXPECT_FALSE(doc.Unload());
        EXPECT_EQ(boxTitles(), (std::vector<std::string>{"Save File ?", "Download Error"}));
        EXPECT_TRUE(doc.isLoaded());
        EXPECT_EQ(active(), &doc);
        EXPECT_TRUE(mainForm().mnuFileSave.Enabled());
    }
}

// An error raised in the command ends it with a box naming the file: the switch on, the status
// text as the error found it, nothing marked saved.
TEST_F(FileCommandTest, ARaisingStoreEndsTheCommandWithABox)
{
    storeRaises = true;
    for (bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        SetupDocument &doc = document(Fulmar);
        setGerman(german);
        doc.FileChange.setText("Yes");
        const std::string at = path("r.ISF");
        chooseFile(at);
        env.messageBox.calls.clear();
        mainForm().mnuFileSaveAs_Click();
        expectFileFailureBox(env.messageBox, german, german ? "Speichern unter" : "Save As", forms::err::DivisionByZero,
                             at, "");
        EXPECT_EQ(shell::ProgressSwitch, "ON");
        EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), (german ? "Speichern in Datei " : "Saving File to ") + at);
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        EXPECT_EQ(doc.FileSave.Text(), "NotFiled");

        doc.FileSave.setText(at);
        shell::ProgressSwitch = "OFF";
        env.messageBox.calls.clear();
        mainForm().mnuFileSave_Click();
        expectFileFailureBox(env.messageBox, german, german ? "Speichern" : "Save", forms::err::DivisionByZero, at, "");
        EXPECT_EQ(shell::ProgressSwitch, "ON");
        EXPECT_EQ(doc.FileChange.Text(), "Yes");

        doc.FileChange.setText("No");
        doc.Unload();
    }
    setGerman(false);
}

// Without a document the items are disabled and Save (also from the toolbar) and Save As do
// nothing; with the browser as the active child they do nothing either.
TEST_F(FileCommandTest, SaveAndSaveAsNeedASetupDocument)
{
    mainForm().mnuFileSave.setEnabled(false);
    mainForm().mnuFileSaveAs.setEnabled(false);
    shell::ProgressSwitch = "OFF";
    forms::Toolbar::Button b;
    b.key = "Save";
    mainForm().tbToolBar_ButtonClick(b);
    mainForm().mnuFileSaveAs_Click();
    EXPECT_TRUE(noting.shown.empty());
    EXPECT_EQ(shell::ProgressSwitch, "OFF");

    SetupDocument &doc = document(Marabou);
    doc.FileSave.setText(path("b.ISF"));
    doc.FileChange.setText("Yes");
    ASSERT_TRUE(mainForm().mnuFileSave.Enabled());
    forms::Workspace::current().create<shell::frmBrowser>(std::string()).Show();
    ASSERT_EQ(document::activeSetupDocument(), nullptr);
    startTrace();
    mainForm().tbToolBar_ButtonClick(b);
    mainForm().mnuFileSaveAs_Click();
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(noting.shown.empty());
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_EQ(shell::ProgressSwitch, "OFF");
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
}

// ---------------------------------------------------------------------------------- imports

TEST_F(FileCommandTest, KYVImportCancelledShowsTheOfflineTexts)
{
    for (bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        document(Marabou);
        setGerman(german);
        mainForm().sbStatusBar.setPanelText(1, "before");
        mainForm().sbStatusBar.setPanelText(4, "Online..");
        shell::ProgressSwitch = "ON";
        env.sound.beeps = 0;
        startTrace();
        mainForm().mnuFileImportKYV_Click();
        EXPECT_EQ(trace, (std::vector<std::string>{"load RO100 KYVPlus OFF", "1 " + (german ? IdleGerman : Idle),
                                                   "4 Offline"}));
        EXPECT_TRUE(env.messageBox.calls.empty());
        EXPECT_EQ(env.sound.beeps, 0);
        EXPECT_EQ(shell::ProgressSwitch, "ON");
        EXPECT_EQ(progressWindow(), nullptr);
    }
}

TEST_F(FileCommandTest, KYVImportOfAnotherSizeBeepsAndReportsInEnglish)
{
    importResult = "SizeIncorrect";
    const std::string box = "KYV Plus file Inverter is Different Size to Selected File!!\nCheck Inverter Model Reference.";
    for (bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        document(Fulmar);
        setGerman(german);
        const std::string title = german ? "Umrichtermodell-Fehler!" : "Inverter Model Error!";
        env.sound.beeps = 0;
        startTrace();
        mainForm().mnuFileImportKYV_Click();
        EXPECT_EQ(trace, (std::vector<std::string>{"load RO100 KYVPlus OFF", "1 " + title, "box " + title + ": " + box,
                                                   "1 " + (german ? IdleGerman : Idle)}));
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Critical | forms::mb::OkOnly);
        EXPECT_EQ(env.sound.beeps, 1);
        EXPECT_EQ(shell::ProgressSwitch, "ON");
        EXPECT_EQ(mainForm().sbStatusBar.PanelText(4), "Offline");
    }
}

TEST_F(FileCommandTest, VPXImportCancelledShowsNothing)
{
    importResult = "Failed"; // not examined
    document(Titan);
    mainForm().sbStatusBar.setPanelText(1, "before");
    mainForm().sbStatusBar.setPanelText(4, "Online..");
    startTrace();
    mainForm().mnuFileImportVPX_Click();
    EXPECT_EQ(trace, (std::vector<std::string>{"load DA300 VPX OFF"}));
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_EQ(shell::ProgressSwitch, "ON");
    EXPECT_EQ(progressWindow(), nullptr);
}

// The imports leave the switch on even when the procedure raises past them.
TEST_F(FileCommandTest, ImportsTurnTheSwitchBackOnWhenTheProcedureRaises)
{
    document(Titan);
    loadRaises = true;
    EXPECT_THROW(mainForm().mnuFileImportVPX_Click(), forms::RunTimeError);
    EXPECT_EQ(shell::ProgressSwitch, "ON");
    EXPECT_THROW(mainForm().mnuFileImportKYV_Click(), forms::RunTimeError);
    EXPECT_EQ(shell::ProgressSwitch, "ON");
}

// With the browser as the active child the imports have no document to fill: nothing happens.
TEST_F(FileCommandTest, ImportsNeedASetupDocument)
{
    document(Marabou);
    forms::Workspace::current().create<shell::frmBrowser>(std::string()).Show();
    mainForm().sbStatusBar.setPanelText(1, "before");
    shell::ProgressSwitch = "OFF";
    startTrace();
    mainForm().mnuFileImportKYV_Click();
    mainForm().mnuFileImportVPX_Click();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(shell::ProgressSwitch, "OFF");
}

// After an import or an open, a download shows its progress window as before.
TEST_F(FileCommandTest, ADownloadAfterTheFileCommandsShowsItsProgressWindow)
{
    SetupDocument &doc = document(Marabou);
    mainForm().mnuFileImportKYV_Click();
    mainForm().mnuFileImportVPX_Click();
    doc.FileSave.setText(path("d.ISF"));
    mainForm().mnuFileSave_Click();
    doc.userActivate();
    drive(false, "Z100");
    startTrace();
    mainForm().mnuFileDownload_Click();
    ASSERT_GE(trace.size(), 5u);
    EXPECT_EQ(trace.at(4), "store RO100 Download [shown 80 0 ............. #]");
}

// The import items stay hidden in both languages.
TEST_F(FileCommandTest, ImportItemsStayHidden)
{
    document(Marabou);
    for (shell::Language language : {shell::Language::English, shell::Language::German}) {
        mainForm().ApplyLanguage(language);
        EXPECT_FALSE(mainForm().mnuFileImportKYV.Visible());
        EXPECT_FALSE(mainForm().mnuFileImportVPX.Visible());
    }
}

} // namespace
