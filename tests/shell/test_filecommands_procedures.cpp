// File, Open, Save and Save As and the imports through the program as it is composed: the
// RO100-family and DA300-family store and load procedures behind the seam.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "document/da300/DA300Catalogue.h"
#include "select/SelectFixture.h"
#include "shell/KYV32Main.h"
#include "shell/SetupFileCommands.h"
#include "shell/SetupTextFile.h"
#include "support/ControlDump.h"
#include "support/Variants.h"

using namespace orvane;

namespace {

using document::DocumentFamily;
using document::SetupDocument;

using testsupport::kVariants;
using testsupport::Variant;
const Variant &kTitan = kVariants[3];

class ProcedureFileTest : public selecttest::SelectTest {
protected:
    ProcedureFileTest()
    {
        shell::ProgressSwitch = "ON";
        shell::CompareEnabled = 1;
    }

    std::string path(const std::string &name) const { return QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString(); }

    // A document of the variant with a few values away from their defaults and unsaved.
    SetupDocument &edited(const Variant &v, bool german = false)
    {
        if (std::string_view(v.model).starts_with(document::model::Titan))
            return editedTitan(v, german);
        return editedRO100(v, german);
    }
    SetupDocument &editedRO100(const Variant &v, bool german)
    {
        SetupDocument &doc = newDocument(v.model, v.voltageClass, german);
        doc.HScroll1(15).setValue(doc.HScroll1(15).Max());
        doc.HScroll1(1).setValue(static_cast<std::int16_t>(doc.HScroll1(1).Max() - 5));
        doc.Tab1P(56).setText("12.5");
        doc.ProjectText.setText("Pumpe1");
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        return doc;
    }

    SetupDocument &editedTitan(const Variant &v, bool german)
    {
        SetupDocument &doc = newDocument(v.model, v.voltageClass, german);
        for (const char *code : {"A004", "A020", "A092", "B083", "C041"}) {
            forms::ScrollBar &s = document::da300::catalogue().find(code)->slider(doc);
            s.setValue(static_cast<std::int16_t>(s.Min() + (s.Max() - s.Min()) / 3));
        }
        doc.ProjectText.setText("Halle 3");
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        return doc;
    }

    // Every control of the window but the window line (its caption holds the set-up number) and
    // FileSave (an opened titan set-up is unnamed).
    static std::map<std::string, std::vector<std::string>> controls(const SetupDocument &doc)
    {
        auto all = testsupport::dumpByControl(doc);
        all.erase("(window)");
        all.erase("FileSave");
        return all;
    }

    void open(const std::string &at)
    {
        env.dialogs.fileAnswers.push_back(at);
        mainForm().mnuFileOpen_Click();
    }

    QTemporaryDir dir;
};

// Save As writes the file, Open makes a second document with the same values; both name the path.
TEST_F(ProcedureFileTest, SaveAsThenOpenGivesTheSameSetUp)
{
    int n = 0;
    for (const Variant &v : kVariants)
        for (bool german : {false, true}) {
            SCOPED_TRACE(std::string(v.model) + (german ? " German" : " English"));
            SetupDocument &doc = edited(v, german);
            const std::string at = path("setup" + std::to_string(++n) + ".ISF");
            env.dialogs.fileAnswers.push_back(at);
            mainForm().mnuFileSaveAs_Click();
            ASSERT_TRUE(QFile::exists(QString::fromStdString(at)));
            EXPECT_EQ(doc.FileChange.Text(), "No");
            EXPECT_EQ(doc.FileSave.Text(), at);
            EXPECT_TRUE(doc.Caption().ends_with(" - " + at)) << doc.Caption();
            EXPECT_EQ(shell::SetupFileKindTest(at), doc.family());

            const std::size_t before = documents().size();
            env.dialogs.fileAnswers.push_back(at);
            setGerman(german);
            mainForm().mnuFileOpen_Click();
            setGerman(false);
            ASSERT_EQ(documents().size(), before + 1);
            SetupDocument *opened = active();
            ASSERT_TRUE(opened && opened != &doc);
            EXPECT_EQ(opened->isGerman(), german);
            EXPECT_EQ(opened->family(), doc.family());
            EXPECT_EQ(opened->FileChange.Text(), "No");
            // An opened RO100-family set-up is named after its file; an opened titan is unnamed.
            if (doc.family() == DocumentFamily::RO100) {
                EXPECT_EQ(opened->FileSave.Text(), at);
                EXPECT_TRUE(opened->Caption().ends_with(" - " + at)) << opened->Caption();
            }
            EXPECT_EQ(controls(*opened), controls(doc));
            EXPECT_EQ(shell::ProgressSwitch, "ON");
        }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// A title typed or pasted with characters the file cannot store (Greek, an arrow, Japanese)
// holds only what the file stores: Save As writes those bytes, one a character, the text file
// names it so, and Open gives the same title back; of both families, English and German.
TEST_F(ProcedureFileTest, ATitleHoldsWhatTheFileStoresByteForByte)
{
    const struct {
        std::string typed;
        std::string kept;
        QByteArray bytes;
    } titles[] = {
        {"Pumpe \u03A93 \u2192 \u00DC\u20AC", "Pumpe 3  \u00DC\u20AC", "Pumpe 3  \xDC\x80"},
        {"\u30DD\u30F3\u30D7\u5BA4 2", " 2", " 2"},
    };
    // Where each family's set-up file holds the title's characters, counting its first byte as 0.
    const struct {
        const Variant &variant;
        qsizetype at;
    } families[] = {{kVariants[1], 313}, {kTitan, 843}};
    int n = 0;
    for (const auto &family : families)
        for (bool german : {false, true})
            for (const auto &title : titles) {
                SCOPED_TRACE(std::string(family.variant.model) + (german ? " German: " : " English: ") + title.typed);
                SetupDocument &doc = newDocument(family.variant.model, family.variant.voltageClass, german);
                doc.ProjectText.userEdit(title.typed);
                ASSERT_EQ(doc.ProjectText.Text(), title.kept);
                EXPECT_EQ(doc.FileChange.Text(), "Yes");
                EXPECT_EQ(shell::SetupTextFile(doc, {}).left(title.bytes.size() + 2), title.bytes + "\r\n");

                const std::string at = path("title" + std::to_string(++n) + ".ISF");
                env.dialogs.fileAnswers.push_back(at);
                mainForm().mnuFileSaveAs_Click();
                ASSERT_EQ(doc.FileChange.Text(), "No");
                QFile file(QString::fromStdString(at));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                EXPECT_EQ(bytes.mid(family.at - 2, 2), QByteArray(1, static_cast<char>(title.bytes.size())) + '\0');
                EXPECT_EQ(bytes.mid(family.at, title.bytes.size()), title.bytes);

                setGerman(german);
                open(at);
                setGerman(false);
                ASSERT_NE(active(), &doc);
                EXPECT_EQ(active()->ProjectText.Text(), title.kept);
            }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// Save writes over the file the document came from; closing then asks nothing.
TEST_F(ProcedureFileTest, SaveWritesTheOpenedFileAgain)
{
    SetupDocument &doc = edited(kVariants[1]);
    const std::string at = path("again.ISF");
    env.dialogs.fileAnswers.push_back(at);
    mainForm().mnuFileSave_Click(); // never saved: Save As
    ASSERT_EQ(doc.FileSave.Text(), at);
    ASSERT_TRUE(doc.Unload());

    env.dialogs.fileAnswers.push_back(at);
    mainForm().mnuFileOpen_Click();
    SetupDocument *opened = active();
    ASSERT_NE(opened, nullptr);
    opened->HScroll1(15).setValue(opened->HScroll1(15).Min());
    ASSERT_EQ(opened->FileChange.Text(), "Yes");
    mainForm().mnuFileSave_Click();
    EXPECT_EQ(opened->FileChange.Text(), "No");
    const auto saved = controls(*opened);
    EXPECT_TRUE(opened->Unload());
    EXPECT_TRUE(env.messageBox.calls.empty());

    env.dialogs.fileAnswers.push_back(at);
    mainForm().mnuFileOpen_Click();
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->HScroll1(15).Value(), active()->HScroll1(15).Min());
    EXPECT_EQ(controls(*active()), saved);
}

// File, New's button for an existing file opens it as File, Open does; a cancel there makes no
// document and closes the dialog.
TEST_F(ProcedureFileTest, TheModelDialogsOpenButtonOpensAFile)
{
    SetupDocument &doc = edited(kVariants[0]);
    const std::string at = path("from dialog.ISF");
    env.dialogs.fileAnswers.push_back(at);
    mainForm().mnuFileSaveAs_Click();
    const auto saved = controls(doc);
    ASSERT_TRUE(doc.Unload());

    for (const std::string &answer : {std::string(), at}) {
        env.dialogs.fileAnswers.push_back(answer);
        withDialog([](select::frmSelect &d) { d.FileExist.userClick(); });
        EXPECT_FALSE(dialogLoaded() && forms::instance<select::frmSelect>().Visible());
        EXPECT_EQ(env.dialogs.shown.back(), "open:Open");
        EXPECT_EQ(shell::ProgressSwitch, "ON");
    }
    ASSERT_EQ(documents().size(), 1u);
    EXPECT_EQ(active()->FileSave.Text(), at);
    EXPECT_EQ(controls(*active()), saved);
}

// A write that fails (the folder is gone) shows the procedure's box and leaves the document
// unsaved; the document that asked on closing stays open.
TEST_F(ProcedureFileTest, AFailedWriteKeepsTheDocumentOpen)
{
    SetupDocument &doc = edited(kVariants[2]);
    const std::string nowhere = path("gone/x.ISF");
    env.dialogs.fileAnswers.push_back(nowhere);
    mainForm().mnuFileSaveAs_Click();
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_TRUE(env.messageBox.calls[0].title.starts_with("Download Error ")) << env.messageBox.calls[0].title;
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    EXPECT_EQ(doc.FileSave.Text(), "NotFiled");
    EXPECT_TRUE(doc.Caption().ends_with(" - NotFiled"));

    doc.FileSave.setText(nowhere);
    env.messageBox.answerNext(forms::mb::Yes);
    EXPECT_FALSE(doc.Unload());
    EXPECT_TRUE(doc.isLoaded());
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    EXPECT_EQ(shell::ProgressSwitch, "ON");
}

// Save over an existing file keeps its mode bits; one its owner may not write is refused with
// the procedure's access-error box with the system's reason (root included) and stays byte for byte, the document unsaved.
TEST_F(ProcedureFileTest, SaveKeepsTheFilesModeAndRefusesAFileItsOwnerMayNotWrite)
{
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions ownerAndGroup =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    const QFileDevice::Permissions modeBits = readOnly | ownerAndGroup | QFileDevice::WriteOther
                                              | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    int n = 0;
    for (const Variant *v : {&kVariants[1], &kTitan})
        for (const QFileDevice::Permissions mode : {readOnly, ownerAndGroup}) {
            const bool refused = !mode.testFlag(QFileDevice::WriteOwner);
            SCOPED_TRACE(std::string(v->model) + (refused ? ", read-only" : ", owner and group write"));
            const std::string at = path("kept" + std::to_string(++n) + ".ISF");
            const QString file = QString::fromStdString(at);
            {
                QFile old(file);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old set-up");
            }
            ASSERT_TRUE(QFile::setPermissions(file, mode));
            SetupDocument &doc = edited(*v);
            doc.FileSave.setText(at);
            env.messageBox.calls.clear();
            mainForm().mnuFileSave_Click();
            EXPECT_EQ(QFileInfo(file).permissions() & modeBits, mode);
            QFile::setPermissions(file, ownerAndGroup);
            QFile written(file);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            if (refused) {
                EXPECT_EQ(written.readAll(), QByteArray("old set-up"));
                ASSERT_EQ(env.messageBox.calls.size(), 1u);
                EXPECT_TRUE(env.messageBox.calls[0].title.starts_with("Download Error ")) << env.messageBox.calls[0].title;
                EXPECT_NE(env.messageBox.calls[0].text.find("Error  75 was generated by Orvane\rPath/File access error"),
                          std::string::npos)
                    << env.messageBox.calls[0].text;
                // The file, then the system's reason.
                EXPECT_TRUE(env.messageBox.calls[0].text.ends_with("\r" + at + "\r" + std::strerror(EACCES)))
                    << env.messageBox.calls[0].text;
                EXPECT_EQ(doc.FileChange.Text(), "Yes");
            } else {
                EXPECT_GT(written.size(), 100);
                EXPECT_TRUE(env.messageBox.calls.empty());
                EXPECT_EQ(doc.FileChange.Text(), "No");
            }
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), n); // no temporary file left
            doc.FileChange.setText("No");
            ASSERT_TRUE(doc.Unload());
        }
}

// KYV Plus: the procedure's dialog keeps the title of the dialog's previous use; a cancel ends
// with the offline texts; a file of another size beeps and shows the English box.
TEST_F(ProcedureFileTest, KYVPlusImportThroughTheProcedure)
{
    SetupDocument &doc = newDocument(kVariants[1].model, kVariants[1].voltageClass, false);
    env.dialogs.fileAnswers.push_back("");
    mainForm().mnuFileSaveAs_Click();
    mainForm().sbStatusBar.setPanelText(4, "Online..");
    env.dialogs.fileAnswers.push_back("");
    mainForm().mnuFileImportKYV_Click();
    EXPECT_EQ(env.dialogs.shown.back(), "open:Save As");
    EXPECT_EQ(mainForm().dlgCommonDialog.Filter, "KYV Plus Files (*.QEL)|*.QEL");
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), "Offline Programming Mode");
    EXPECT_EQ(mainForm().sbStatusBar.PanelText(4), "Offline");
    EXPECT_EQ(shell::ProgressSwitch, "ON");

    // Drive type 1 fits a marabou; every byte 255 makes a size word no marabou has.
    std::string text = "\"Other size\",1\r\n\"KYV Plus 2.1\",17\r\n\"START OF EEPROM DATA\"\r\n";
    for (int i = 0; i < 255; ++i)
        text += i % 16 == 15 ? "255\r\n" : "255,";
    const std::string qel = path("big.QEL");
    {
        QFile f(QString::fromStdString(qel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(text));
    }
    for (bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        setGerman(german);
        env.messageBox.calls.clear();
        const int beeps = env.sound.beeps;
        const auto before = testsupport::dumpLines(doc);
        env.dialogs.fileAnswers.push_back(qel);
        mainForm().mnuFileImportKYV_Click();
        EXPECT_EQ(env.sound.beeps, beeps + 1);
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].title, german ? "Umrichtermodell-Fehler!" : "Inverter Model Error!");
        EXPECT_EQ(env.messageBox.calls[0].text,
                  "KYV Plus file Inverter is Different Size to Selected File!!\nCheck Inverter Model Reference.");
        EXPECT_TRUE(testsupport::sameLines(before, testsupport::dumpLines(doc)));
        EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), german ? "Offline Programmier-Modus" : "Offline Programming Mode");
    }
}

// ------------------------------------------------------------------------------ DA300 family

// A document whose model text begins "DA300" is written by the DA300-family store and opens again.
TEST_F(ProcedureFileTest, APlainDA300DocumentSavesAndOpensAgain)
{
    SetupDocument &doc = newDocument(kTitan.model, kTitan.voltageClass, false);
    doc.InvModel.setText("DA300 110 LF");
    doc.ProjectText.setText("plain");
    const std::string at = path("plain.ISF");
    env.dialogs.fileAnswers.push_back(at);
    mainForm().mnuFileSaveAs_Click();
    ASSERT_EQ(doc.FileChange.Text(), "No");
    ASSERT_TRUE(QFile::exists(QString::fromStdString(at)));

    open(at);
    ASSERT_EQ(documents().size(), 2u);
    ASSERT_NE(active(), &doc);
    EXPECT_EQ(active()->family(), DocumentFamily::DA300);
    EXPECT_TRUE(active()->InvModel.Text().starts_with("DA300 110 LF")) << active()->InvModel.Text();
    EXPECT_EQ(active()->ProjectText.Text(), "plain");
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// A file too short to hold a model text at 274 goes to the DA300 reader, which refuses it with
// its own box: no document, the switch back on.
TEST_F(ProcedureFileTest, AShortFileIsRefusedByTheDA300Reader)
{
    const std::string at = path("short.ISF");
    {
        QFile f(QString::fromStdString(at));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200, '\x08'));
    }
    shell::ProgressSwitch = "OFF";
    open(at);
    EXPECT_TRUE(documents().empty());
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Critical);
    EXPECT_EQ(env.messageBox.calls[0].title, "Set-up File Error");
    EXPECT_EQ(shell::ProgressSwitch, "ON");
}

// A titan write that fails keeps the closing document open.
TEST_F(ProcedureFileTest, AFailedTitanWriteKeepsTheDocumentOpen)
{
    SetupDocument &doc = edited(kTitan);
    doc.FileSave.setText(path("gone/t.ISF"));
    env.messageBox.answerNext(forms::mb::Yes);
    EXPECT_FALSE(doc.Unload());
    EXPECT_TRUE(doc.isLoaded());
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    ASSERT_EQ(boxTitles().size(), 2u);
    EXPECT_TRUE(boxTitles()[1].starts_with("Download Error ")) << boxTitles()[1];
}

// VPX: the procedure's dialog, cancelled, changes nothing and shows nothing.
TEST_F(ProcedureFileTest, VPXImportCancelledThroughTheProcedure)
{
    SetupDocument &doc = edited(kTitan);
    const auto before = testsupport::dumpLines(doc);
    env.dialogs.fileAnswers.push_back("");
    mainForm().mnuFileImportVPX_Click();
    EXPECT_EQ(mainForm().dlgCommonDialog.Filter, "VPX Simulator Files (*.VPX)|*.VPX");
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_TRUE(testsupport::sameLines(before, testsupport::dumpLines(doc)));
    EXPECT_EQ(shell::ProgressSwitch, "ON");
}

} // namespace
