/*
 * Runs the main form's Create Text File command against a temporary folder and compares the bytes
 * written, the status panel and the recorded message boxes. The save dialog is scripted: its
 * answer is queued first, then the menu handler runs to its end, so results can be checked right
 * after the call. A hook called during the listing lets a test look at the status or raise an
 * error halfway. The layout rules of the text are also checked by calling shell::SetupTextFile
 * directly with chosen lines.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "listing/ListingFixture.h"
#include "forms/RunTimeError.h"
#include "listing/SetupListing.h"
#include "shell/SetupTextFile.h"
#include "support/FailedSave.h"

namespace orvane::listingtest {
namespace {

// Googletest builds a new fixture object for each test, so every test starts with an empty folder
// of its own and may reuse file names.
class CreateTextFileTest : public ListingTest {
protected:
    std::string pathOf(const char *name) const { return (dir.path() + "/" + name).toStdString(); }
    // A file that cannot be opened gives the same empty array as an empty file, so a test that
    // must tell the two apart also checks that the file exists.
    static QByteArray bytesOf(const std::string &path)
    {
        QFile f(QString::fromStdString(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // File, Create Text File with the dialog answering path ("" cancels).
    void create(const std::string &path)
    {
        // The answer must be queued before the click, because the handler asks the dialog while it
        // runs.
        env.dialogs.fileAnswers.push_back(path);
        mainForm().mnuCreateTXT_Click();
    }
    std::string status() const { return mainForm().sbStatusBar.PanelText(1); }

    QTemporaryDir dir;
};

TEST_F(CreateTextFileTest, WritesHeaderAndListingAsWindows1252WithCrLf)
{
    SetupDocument &doc = ro100();
    doc.ProjectText.setText("Lüfter 3");
    const std::string path = pathOf("a.TXT");
    create(path);

    const forms::CommonDialog &d = mainForm().dlgCommonDialog;
    EXPECT_EQ(env.dialogs.shown, std::vector<std::string>{"save:TXT Save As"});
    EXPECT_EQ(d.Filter, "Text File (*.TXT)|*.TXT");
    EXPECT_EQ(d.Flags, 6);
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_EQ(status(), "Offline Programming Mode");

    const QByteArray bytes = bytesOf(path);
    // fromHex skips the spaces. The ü is the single byte FC, where UTF-8 would need two; then come
    // the title's line end, a blank line and the > that begins the model text.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("4CFC667465722033 0D0A 0D0A 3E")));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // 101 listing lines plus four header lines: title, blank, model text, blank. The equal count
    // of plain \n below shows that no line ends without its \r.
    EXPECT_EQ(bytes.count("\r\n"), 101 + 4);
    EXPECT_EQ(bytes.count('\n'), 101 + 4);
    listing::Lines lines;
    listing::ListRO100Setup(lines);
    // The file equals the function's result byte for byte, so the tests that call SetupTextFile
    // directly also speak for the file's contents.
    EXPECT_EQ(bytes, shell::SetupTextFile(doc, lines));
    EXPECT_TRUE(bytes.contains("\r\n\r\n>kTORVA< ZN marabou 0.7\r\n\r\nA03 Base Frequency in Hz = "));
}

TEST_F(CreateTextFileTest, ListingOfNLinesGivesNPlusFourLines)
{
    SetupDocument &doc = titan(true);
    doc.ProjectText.setText("");
    listing::Lines lines;
    lines[0] = "€ ok";
    lines[1] = "Ω x";
    const QByteArray bytes = shell::SetupTextFile(doc, lines);
    EXPECT_TRUE(bytes.startsWith("\r\n\r\n>kTORVA< ZN titan 11\r\n\r\n"));
    // Windows-1252 has the euro sign at 80 but no Ω, which becomes a question mark. Two listing
    // lines and four header lines give the six line ends counted next.
    EXPECT_TRUE(bytes.endsWith("\r\n\x80 ok\r\n? x\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 2 + 4);
}

// Whatever title (or model text) a file brought, the header is four lines: each text on its one
// line with its control characters written as spaces. The document keeps its texts as they came.
TEST_F(CreateTextFileTest, TheHeaderIsFourLinesWhateverTheTextsHold)
{
    SetupDocument &doc = ro100();
    const std::string title = "Line one\r\nLine two\nLine three\ttab";
    doc.ProjectText.setText(title);
    doc.InvModel.setText(">kTORVA< ZN marabou\r0.7");
    const QByteArray bytes = shell::SetupTextFile(doc, {});
    // The pair \r\n turns into one space, not two, and a lone \n, \r or tab into one space each.
    // With no listing lines the text ends after the header's second blank line.
    EXPECT_EQ(bytes, QByteArray("Line one Line two Line three tab\r\n\r\n>kTORVA< ZN marabou 0.7\r\n\r\n"));
    EXPECT_EQ(doc.ProjectText.Text(), title);
}

TEST_F(CreateTextFileTest, NewTitanGivesTheTitanListing)
{
    SetupDocument &doc = titan();
    // The listing follows the kind of the document, also for a model text of no known prefix.
    doc.InvModel.setText("DA300 11");
    const std::string path = pathOf("t.txt");
    create(path);
    const QByteArray bytes = bytesOf(path);
    // By the same rule of four header lines, this is a listing of 202 lines.
    EXPECT_EQ(bytes.count("\r\n"), 206);
    EXPECT_TRUE(bytes.contains("\r\nDA300 11\r\n\r\nA003 Base Frequency in Hz = 50\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nC078 Waiting Time in mS = "));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

TEST_F(CreateTextFileTest, CancelWritesNothingAndKeepsTheStatus)
{
    ro100();
    // A marker text that shows whether the handler touched the panel at all.
    mainForm().sbStatusBar.setPanelText(1, "before");
    create("");
    EXPECT_EQ(status(), "before");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(CreateTextFileTest, StatusNamesThePathWhileListing)
{
    struct Case {
        bool german;
        const char *saving;
        const char *offline;
    };
    for (const Case c : {Case{false, "Saving File to ", "Offline Programming Mode"},
                         Case{true, "Speichern in Datei ", "Offline Programmier-Modus"}}) {
        ro100();
        setGerman(c.german);
        const std::string path = pathOf(c.german ? "de.txt" : "en.txt");
        std::string during;
        // The path stands in the panel only while the command runs, so it is read at the first
        // listing line; once create() returns, the offline text is back.
        onListingLine = [&](int line) {
            if (line == 0)
                during = status();
        };
        create(path);
        EXPECT_EQ(during, c.saving + path);
        EXPECT_EQ(status(), c.offline);
    }
}

// Failures: a box with the error report and the path, no new file, an earlier file whole.
TEST_F(CreateTextFileTest, FailuresAreReportedAndLeaveNoFile)
{
    // One failure to provoke: what labels the trace, listingFails makes the hook raise an error,
    // and number is the run-time error whose report the box must show.
    struct Case {
        const char *what;
        bool german;
        std::string path;
        bool listingFails;
        int number;
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    QFile old(QString::fromStdString(pathOf("old.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old bytes\r\n");
    old.close();
    const Case cases[] = {
        {"missing folder", false, pathOf("missing/x.txt"), false, 76},
        {"a folder at the path", true, pathOf("folder"), false, 75},
        {"listing fails midway", false, pathOf("old.txt"), true, forms::err::ControlArrayElementMissing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ro100();
        setGerman(c.german);
        mainForm().ApplyLanguage(c.german ? shell::Language::German : shell::Language::English);
        env.messageBox.calls.clear();
        onListingLine = [&](int line) {
            if (c.listingFails && line == 40)
                forms::raise(forms::err::ControlArrayElementMissing);
        };
        create(c.path);
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        const auto &box = env.messageBox.calls[0];
        EXPECT_EQ(box.title, c.german ? "Erzeuge Textdatei" : "Create Text File");
        EXPECT_EQ(box.flags, forms::mb::Critical);
        // The system's reason follows where the error has one.
        const std::string report = forms::errorReportText(forms::RunTimeError(c.number), c.german) + "\r" + c.path;
        // The system's wording varies, so for this error only the start of the text is compared,
        // and the length shows that at least one character follows the last \r. Other reports must
        // match exactly.
        if (c.number == forms::err::PathFileAccessError && !c.listingFails) {
            EXPECT_TRUE(box.text.starts_with(report + "\r")) << box.text;
            EXPECT_GT(box.text.size(), report.size() + 1) << box.text;
        } else {
            EXPECT_EQ(box.text, report);
        }
        EXPECT_EQ(status(), c.german ? "Offline Programmier-Modus" : "Offline Programming Mode");
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pathOf("missing/x.txt"))));
    EXPECT_EQ(bytesOf(pathOf("old.txt")), "old bytes\r\n");
    // The whole folder is compared, so a partly written file left under another name would show up
    // as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"folder", "old.txt"}));
}

// A file that cannot be written (a full disk, a read-only file, a read-only folder): the box
// names the file and gives the system's reason, in both languages, and the old file stays whole.
TEST_F(CreateTextFileTest, AFileThatCannotBeWrittenIsReportedWithTheSystemsReason)
{
    // The helper gets the box recorder, the expected title for each language and a way to save.
    // Each save opens a new document and checks the status itself, as the helper is not given the
    // main form.
    testsupport::expectEveryUnwritableSaveReported(
        env.messageBox, [](bool german) { return german ? "Erzeuge Textdatei" : "Create Text File"; },
        [&](const std::string &path, bool german) {
            ro100();
            setGerman(german);
            mainForm().ApplyLanguage(german ? shell::Language::German : shell::Language::English);
            create(path);
            EXPECT_EQ(status(), german ? "Offline Programmier-Modus" : "Offline Programming Mode");
        });
}

// A read-only folder refuses the file and keeps what it holds (not testable as root).
TEST_F(CreateTextFileTest, ReadOnlyFolderKeepsItsFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
    const std::string path = pathOf("ro/x.txt");
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    QFile::setPermissions(QString::fromStdString(pathOf("ro")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(QString::fromStdString(pathOf("ro/probe")));
    // The permission bits do not bind root, so a trial file shows whether the folder really
    // refuses writing. If it can be created, it is removed and the test is skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "the folder stays writable for this user";
    }
    ro100();
    create(path);
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_TRUE(env.messageBox.calls[0].text.ends_with("\r" + path));
    EXPECT_EQ(bytesOf(path), "keep");
}

// With a browser window active beside a document: the refusal box, no dialog.
TEST_F(CreateTextFileTest, RefusesWhenTheActiveWindowIsNoSetupDocument)
{
    class OtherChild : public forms::Form {
    public:
        OtherChild() : forms::Form("frmBrowser") { setMDIChild(true); }
    };
    ro100();
    // Shown after the document was opened, so this window is the active one. The document stays
    // open, which ties the refusal to the active window and not to a lack of documents.
    forms::Workspace::current().create<OtherChild>().Show();
    for (bool german : {false, true}) {
        setGerman(german);
        mainForm().ApplyLanguage(german ? shell::Language::German : shell::Language::English);
        env.messageBox.calls.clear();
        create(pathOf("x.txt"));
        EXPECT_TRUE(env.dialogs.shown.empty());
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].text, german ? "Das aktive Fenster ist kein Setup-Dokument."
                                                       : "The active window is not a set-up document.");
        EXPECT_EQ(env.messageBox.calls[0].title, german ? "Erzeuge Textdatei" : "Create Text File");
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Exclamation);
        // The refusal comes before the dialog, so the path queued by create() was not used; left
        // there, it would still be waiting in the next round.
        env.dialogs.fileAnswers.clear();
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
} // namespace orvane::listingtest
