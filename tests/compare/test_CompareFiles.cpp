/*
 * Drives File, Compare Files from the dialogs to the window, the text report and the print-out,
 * mostly with RO100 set-up files. Each test stores its files with saved(), calls compare() with
 * the dialog answers and reads the outcome from `shown`, which is filled while the window is up.
 * Work on the open window, such as a click on Print, has to go into the callback given to
 * compare(). Three derived fixtures add a before-and-after check of the user's documents, a reader
 * for the report file and a reader for the recorded print jobs. Dialog answers, boxes and beeps
 * are shared through `env`, so tests with several rounds clear them in between.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>

#include "forms/Services.h"
#include "forms/files.h"
#include "link/SetupFileRecords.h"
#include "compare/CompareFixture.h"
#include "support/FailedSave.h"
#include "support/PrintFileFailure.h"
#include "listing/SetupListing.h"
#include "shell/frmComms.h"

namespace orvane::comparetest {
namespace {

// The tests treat the three marabou sizes as one series: 2.2 and 7.5 may be compared with each
// other, while linnet against marabou is refused.
constexpr const char *Marabou07 = ">kTORVA< ZN marabou 0.7";
constexpr const char *Marabou22 = ">kTORVA< ZN marabou 2.2";
constexpr const char *Marabou75 = ">kTORVA< ZN marabou 7.5";
constexpr const char *Linnet15 = ">kTORVA< ZN linnet 1.5";

// A text at a character column of the recording printer (column 1 is the left edge).
std::string at(int column, const std::string &text) { return std::string(std::size_t(column - 1), ' ') + text; }

// Moves a slider of the document away from its default: an ordinary edit.
void nudge(SetupDocument &doc, int index)
{
    // Jumping to the far end, or back to Min from Max, changes the value whatever default the
    // model has. A slider whose Min equals its Max would stay as it is.
    forms::ScrollBar &bar = doc.HScroll1(index);
    bar.setValue(bar.Value() == bar.Max() ? bar.Min() : bar.Max());
}

// ------------------------------------------------------------------------------ the comparison

TEST_F(CompareTest, IdenticalFilesGiveNoDifferencesInBothListsWithItemZeroSelected)
{
    const std::string a = saved(Marabou07, "a.ISF");
    const std::string b = saved(Marabou07, "b.ISF");
    // Two files with equal settings first, then one file against itself, so that the same path
    // given twice is covered as well.
    for (const auto &pair : {std::pair{a, b}, std::pair{a, a}}) {
        // openDialogs() reads the whole dialog log, so without this the second round would find
        // four open dialogs instead of two.
        env.dialogs.shown.clear();
        compare({pair.first, pair.second});
        EXPECT_TRUE(shown.visible);
        EXPECT_TRUE(shown.ownedByMain);
        EXPECT_EQ(shown.caption, "Compare Files");
        EXPECT_EQ(shown.exitCaption, "Exit");
        EXPECT_EQ(shown.list0, std::vector<std::string>{"No Differences Found!"});
        EXPECT_EQ(shown.list1, std::vector<std::string>{"No Differences Found!"});
        EXPECT_EQ(shown.index0, 0);
        EXPECT_EQ(shown.index1, 0);
        EXPECT_EQ(shown.path1, pair.first);
        EXPECT_EQ(shown.path2, pair.second);
        EXPECT_EQ(shown.model1, Marabou07);
        EXPECT_EQ(shown.model2, Marabou07);
        EXPECT_EQ(openDialogs(), (std::vector<std::string>{"open:Select 1st File", "open:Select 2nd File"}));
        EXPECT_EQ(env.sound.beeps, 0);
        EXPECT_TRUE(env.messageBox.calls.empty());
    }
    // The file dialog belongs to the main form and outlives the compare window, so the settings of
    // its last use can still be read here.
    const forms::CommonDialog &d = mainForm().dlgCommonDialog;
    EXPECT_EQ(d.Filter, "Inverter Setup Files (*.ISF)|*.ISF");
    EXPECT_EQ(d.Flags, 0x1804);
    // Nothing of the comparison stays: no document, the window closed, the progress window unshown.
    EXPECT_TRUE(documents().empty());
    EXPECT_FALSE(windowLoaded());
    // The progress window stays loaded after a comparison; it has to be hidden with its bar back
    // at 0.
    auto *comms = forms::Workspace::current().loadedInstance<shell::frmComms>();
    ASSERT_NE(comms, nullptr);
    EXPECT_FALSE(comms->Visible());
    EXPECT_EQ(comms->PBar1.Value(), 0);
}

TEST_F(CompareTest, OneDifferenceGivesOneItemInEachList)
{
    const std::string a = saved(Marabou07, "a.ISF");
    const std::string b = saved(Marabou07, "b.ISF", [](SetupDocument &doc) { nudge(doc, 1); });
    compare({a, b});
    ASSERT_EQ(shown.list0.size(), 1u);
    ASSERT_EQ(shown.list1.size(), 1u);
    EXPECT_NE(shown.list0[0], shown.list1[0]);
    // The same parameter: the code and description before " = " agree.
    const auto head = [](const std::string &line) { return line.substr(0, line.find(" = ")); };
    // A line without " = " would be kept whole by head(), because find() then gives npos. The two
    // lines are known to differ, so this check would fail in that case too.
    EXPECT_EQ(head(shown.list0[0]), head(shown.list1[0]));
    EXPECT_EQ(shown.index0, 0);
    EXPECT_EQ(shown.index1, 0);
}

TEST_F(CompareTest, AClickInEitherListSelectsTheSameIndexInTheOther)
{
    const std::string a = saved(Marabou07, "a.ISF");
    const std::string b = saved(Marabou07, "b.ISF", [](SetupDocument &doc) {
        nudge(doc, 1);
        nudge(doc, 15);
    });
    std::vector<std::pair<int, int>> seen;
    compare({a, b}, [&](frmCompareFile &w) {
        // A failed ASSERT leaves only this callback, not the test. `seen` then stays empty and the
        // comparison after compare() fails as well.
        ASSERT_EQ(w.ListBox(0).ListCount(), 2);
        ASSERT_EQ(w.ListBox(1).ListCount(), 2);
        // Both lists start at index 0, so the first pick is item 1, which has to move the other
        // list. The picks then go to 0 and 1 in the left list and end with item 1 on the right,
        // which is already selected and must leave both at 1.
        for (const auto &[list, item] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
            w.ListBox(list).userPick(item);
            seen.emplace_back(w.ListBox(0).ListIndex(), w.ListBox(1).ListIndex());
        }
    });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {0, 0}, {1, 1}, {1, 1}}));
}

TEST_F(CompareTest, TwoSizesOfOneVariantAreCompared)
{
    const std::string a = saved(Marabou22, "a.ISF");
    const std::string b = saved(Marabou75, "b.ISF");
    compare({a, b});
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_EQ(env.sound.beeps, 0);
    EXPECT_EQ(shown.model1, Marabou22);
    EXPECT_EQ(shown.model2, Marabou75);
    // The size-dependent lines differ, by position.
    ASSERT_FALSE(shown.list0.empty());
    // Lines are paired by position, so each difference puts one entry into both lists and their
    // lengths agree even though the sizes differ.
    EXPECT_EQ(shown.list0.size(), shown.list1.size());
    EXPECT_NE(shown.list0, std::vector<std::string>{"No Differences Found!"});
}

TEST_F(CompareTest, TwoSeriesAreRefusedWithTheWarningInEachLanguage)
{
    struct Case {
        bool german;
        const char *text;
        const char *title;
        const char *caption;
        const char *exit;
        const char *info;
        const char *noFile;
        const char *firstTitle;
    };
    const Case cases[] = {
        {false,
         "First Selected Inverter Series >kTORVA< ZN linnet 1.5\nSecond Selected Inverter Series >kTORVA< ZN marabou "
         "0.7\nFiles Cannot Be Compared!",
         "Compare Incompatibility", "Compare Files", "Exit", "No Information", "No File Loaded", "open:Select 1st File"},
        {true,
         "Erster Umrichter Serie >kTORVA< ZN linnet 1.5\nZweiter Umrichter Serie >kTORVA< ZN marabou "
         "0.7\nDateien können nicht verglichen werden!",
         "Dateien sind nicht kompatibel!", "Vergleiche Dateien", "Beenden", "Keine Informationen!",
         "Keine Datei geladen!", "open:Wähle 1ste Datei"},
    };
    const std::string a = saved(Linnet15, "l.ISF");
    const std::string b = saved(Marabou07, "m.ISF");
    // The same two files are refused once per language. Beeps, boxes and the dialog log are
    // cleared each time, so the counts of one box, one beep and two dialogs belong to the current
    // language alone.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.german);
        setGerman(c.german);
        env.sound.beeps = 0;
        env.messageBox.calls.clear();
        env.dialogs.shown.clear();
        compare({a, b});
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].text, c.text);
        EXPECT_EQ(env.messageBox.calls[0].title, c.title);
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Exclamation);
        EXPECT_EQ(env.sound.beeps, 1);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(shown.exitCaption, c.exit);
        EXPECT_EQ(shown.path1, c.info);
        EXPECT_EQ(shown.path2, c.info);
        EXPECT_EQ(shown.model1, c.noFile);
        EXPECT_EQ(shown.model2, c.noFile);
        EXPECT_TRUE(shown.list0.empty());
        EXPECT_TRUE(shown.list1.empty());
        // The size is asserted first because the next line indexes the result.
        ASSERT_EQ(openDialogs().size(), 2u);
        EXPECT_EQ(openDialogs()[0], c.firstTitle);
        EXPECT_EQ(mainForm().dlgCommonDialog.Filter,
                  c.german ? "Umrichter Datei (*.ISF)|*.ISF" : "Inverter Setup Files (*.ISF)|*.ISF");
        EXPECT_TRUE(documents().empty());
    }
}

// Covers three RO100 models and two files that match none of them.
TEST_F(CompareTest, TheKindTestReadsTheModelCharactersOfAnRO100File)
{
    EXPECT_EQ(link::SetupFileKindTest(saved(Linnet15, "l.ISF")), document::DocumentFamily::RO100);
    EXPECT_EQ(link::SetupFileKindTest(saved(">kTORVA< ZN fulmar 2.2", "f.ISF")), document::DocumentFamily::RO100);
    EXPECT_EQ(link::SetupFileKindTest(saved(Marabou07, "m.ISF")), document::DocumentFamily::RO100);
    QByteArray other(400, '\0');
    // The 18 characters replace 18 bytes, so the file keeps its 400 bytes and the text fills
    // offsets 273 to 290. It stops one letter short of "marabou", and a zero byte follows, so the
    // file counts as DA300.
    other.replace(273, 18, ">kTORVA< ZN marabo");
    writeBytes(pathOf("x.ISF"), other);
    EXPECT_EQ(link::SetupFileKindTest(pathOf("x.ISF")), document::DocumentFamily::DA300);
    // Three bytes end long before offset 273. The kind test must cope with that and give DA300,
    // its answer for whatever it does not recognise as RO100.
    writeBytes(pathOf("short.ISF"), QByteArray("abc"));
    EXPECT_EQ(link::SetupFileKindTest(pathOf("short.ISF")), document::DocumentFamily::DA300);
}

// ------------------------------------------------------------------------------ the rulings

// The state a comparison must leave as it found it.
struct Around {
    // Documents are compared by address: the very same objects must still be open, in the same
    // order, and not equal ones loaded again.
    SetupDocument *active;
    std::vector<SetupDocument *> docs;
    std::vector<bool> menu;
    std::string fileChange;
};

// Takes a snapshot with state() before a comparison and holds it against a second one afterwards.
// The snapshot must come after all preparation, because saved() opens and closes documents of its
// own and so may change which one is active.
class CompareAroundTest : public CompareTest {
protected:
    Around state() const
    {
        // With no active document the change mark is recorded as an empty text, so the check works
        // with no document open as well.
        Around s{active(), documents(), {}, active() ? active()->FileChange.Text() : ""};
        // Names without a menu on the main form are skipped. Both snapshots walk the same list in
        // the same order, so the entries of the two vectors still belong together.
        for (const char *item : document::DocumentMenuItems)
            if (auto *menu = dynamic_cast<forms::Menu *>(mainForm().findControl(item)))
                s.menu.push_back(menu->Enabled());
        return s;
    }
    void expectAsBefore(const Around &before, const char *what)
    {
        const Around after = state();
        EXPECT_EQ(after.active, before.active) << what;
        EXPECT_EQ(after.docs, before.docs) << what;
        EXPECT_EQ(after.menu, before.menu) << what;
        EXPECT_EQ(after.fileChange, before.fileChange) << what;
        // The switch is not part of the snapshot: it has to be "ON" after a comparison, whatever
        // it was before.
        EXPECT_EQ(shell::ProgressSwitch, "ON") << what;
    }
};

TEST_F(CompareAroundTest, EveryPathLeavesTheUsersDocumentsTheSwitchAndTheMenuAsBefore)
{
    const std::string a = saved(Marabou07, "a.ISF");
    const std::string b = saved(Marabou07, "b.ISF", [](SetupDocument &doc) { nudge(doc, 1); });
    const std::string l = saved(Linnet15, "l.ISF");
    QByteArray cut = bytesOf(a);
    cut.truncate(300);
    const std::string truncated = pathOf("cut.ISF");
    writeBytes(truncated, cut);

    struct Case {
        const char *what;
        std::vector<std::string> answers;
    };
    // Each case lists exactly as many answers as dialogs will open. An answer left over would stay
    // in the queue and be taken by the first dialog of the next case, which is why the cases that
    // fail at the first file have just one.
    const std::vector<Case> cases = {
        {"compared", {a, b}},          {"refused", {l, a}},
        {"first cancelled", {""}},     {"second cancelled", {a, ""}},
        {"first truncated", {truncated}}, {"second truncated", {a, truncated}},
        {"missing file", {pathOf("none.ISF")}},
    };
    // All cases run first without any document, then with two of the user's open. Those two stay
    // open through the whole second round, so damage done by one case would also show in the later
    // ones.
    for (bool withDocuments : {false, true}) {
        if (withDocuments) {
            // A changed document of the user, made active again over a later one.
            SetupDocument &mine = ro100(Marabou07);
            nudge(mine, 1);
            // Makes sure the nudge really marked the document as changed; otherwise a comparison
            // that lost the mark could not be told from one that kept it.
            ASSERT_EQ(mine.FileChange.Text(), "Yes");
            newDocument(Linnet15, "230V", false);
            forms::Workspace::current().activate(&mine);
        }
        for (const Case &c : cases) {
            // Set to the opposite of the expected "ON", so a path that never touches the switch
            // fails the check.
            shell::ProgressSwitch = "OFF";
            const Around before = state();
            compare(c.answers);
            expectAsBefore(before, c.what);
            EXPECT_FALSE(windowLoaded()) << c.what;
            // Refused and truncated files may bring up boxes of their own; what must not appear is
            // the question whether to save, for the user's document or for a temporary one.
            for (const auto &call : env.messageBox.calls)
                EXPECT_NE(call.title, "Save File ?") << c.what;
            env.messageBox.calls.clear();
        }
    }
}

TEST_F(CompareAroundTest, ATruncatedFirstFileGetsTheLoadersBoxThenNoFilesAndNoSecondDialog)
{
    SetupDocument &mine = ro100(Marabou07);
    nudge(mine, 1);
    const std::string a = saved(Marabou07, "a.ISF");
    // saved() has opened and closed a document since `mine` was made, so `mine` is made active
    // again before the snapshot is taken.
    forms::Workspace::current().activate(&mine);
    QByteArray cut = bytesOf(a);
    cut.truncate(300);
    writeBytes(pathOf("cut.ISF"), cut);
    const Around before = state();
    compare({pathOf("cut.ISF"), a});

    expectAsBefore(before, "truncated");
    EXPECT_EQ(openDialogs(), std::vector<std::string>{"open:Select 1st File"});
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].title, "Set-up File Error");
    EXPECT_EQ(env.sound.beeps, 1);
    EXPECT_EQ(shown.path1, "No Information");
    EXPECT_EQ(shown.model1, "No File Loaded");
    EXPECT_EQ(shown.path2, "No Information");
    EXPECT_EQ(shown.model2, "No File Loaded");
    EXPECT_TRUE(shown.list0.empty());
    EXPECT_EQ(env.dialogs.fileAnswers.size(), 1u); // the second answer was never asked for
    env.dialogs.fileAnswers.clear();
}

TEST_F(CompareAroundTest, AListingThatFailsClosesTheChangedTemporaryDocumentWithoutAskingOrSaving)
{
    const std::string a = saved(Marabou07, "a.ISF");
    const std::string b = saved(Marabou07, "b.ISF", [](SetupDocument &doc) { nudge(doc, 1); });
    const QByteArray bytesA = bytesOf(a);
    const QByteArray bytesB = bytesOf(b);
    // The first round fails while file 1 is listed, with nothing finished yet; the second fails in
    // file 2, when the first listing is already complete.
    for (int failingFile : {1, 2}) {
        int listings = 0;
        onListingLine = [&](int line) {
            if (line == 0)
                ++listings;
            if (listings == failingFile && line == 5) {
                // A document filled in part counts as changed.
                active()->FileChange.setText("Yes");
                forms::raise(forms::err::TypeMismatch);
            }
        };
        compare({a, b});
        // The hook holds a reference to `listings`, which ends with this round, so it is removed
        // before that.
        onListingLine = {};
        // The failure shows as one beep and the "No Information" labels, without a box; a save
        // question for the document marked as changed would be counted here.
        EXPECT_TRUE(env.messageBox.calls.empty()) << failingFile;
        EXPECT_EQ(env.sound.beeps, 1) << failingFile;
        EXPECT_EQ(shown.path1, "No Information");
        EXPECT_EQ(shown.model2, "No File Loaded");
        EXPECT_TRUE(documents().empty()) << failingFile;
        EXPECT_EQ(shell::ProgressSwitch, "ON");
        // The temporary document was marked as changed, so equal bytes show that closing it did
        // not write it back to either file.
        EXPECT_EQ(bytesOf(a), bytesA);
        EXPECT_EQ(bytesOf(b), bytesB);
        env.sound.beeps = 0;
    }
}

TEST_F(CompareTest, CancellingADialogEndsQuietlyWithTheDesignCaptionsAlsoAfterAPrint)
{
    const std::string a = saved(Marabou07, "a.ISF");
    // A print first: its printer dialog must not make a later file dialog's cancel an error.
    compare({a, a}, [](frmCompareFile &w) { w.PrintBut.userClick(); });
    ASSERT_EQ(printer().jobs.size(), 1u);
    env.dialogs.shown.clear();

    compare({""});
    EXPECT_EQ(env.sound.beeps, 0);
    EXPECT_EQ(shown.model1, "1st Inverter");
    EXPECT_EQ(shown.path1, "1st File Settings");
    EXPECT_EQ(shown.model2, "2nd Inverter");
    EXPECT_EQ(shown.path2, "2nd File Settings");
    EXPECT_TRUE(shown.list0.empty() && shown.list1.empty());
    // `shown` starts with -2, so -1 can only have come from the window: its list is empty and has
    // no selection.
    EXPECT_EQ(shown.index0, -1);

    // Cancelling at the second dialog keeps the labels of the first file, which was already
    // loaded, while those of the second keep their design captions and the lists stay empty.
    compare({a, ""});
    EXPECT_EQ(env.sound.beeps, 0);
    EXPECT_EQ(shown.path1, a);
    EXPECT_EQ(shown.model1, Marabou07);
    EXPECT_EQ(shown.model2, "2nd Inverter");
    EXPECT_EQ(shown.path2, "2nd File Settings");
    EXPECT_TRUE(shown.list0.empty() && shown.list1.empty());
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_TRUE(documents().empty());
}

TEST_F(CompareTest, CompareFilesNeedsNoDocumentAndEveryOpeningIsANewComparison)
{
    const std::string a = saved(Marabou07, "a.ISF");
    const std::string b = saved(Marabou07, "b.ISF", [](SetupDocument &doc) { nudge(doc, 1); });
    // compare() copies the window's contents into `shown` before it runs the callback, so the list
    // can still be checked after Exit has closed the window.
    compare({a, b}, [](frmCompareFile &w) { w.ExitButton.userClick(); });
    EXPECT_EQ(shown.list0.size(), 1u);
    EXPECT_FALSE(windowLoaded());
    env.dialogs.shown.clear();
    compare({a, a});
    EXPECT_EQ(openDialogs().size(), 2u);
    EXPECT_EQ(shown.list0, std::vector<std::string>{"No Differences Found!"});
    // The window was shown twice, and the second time it asked for both files again and held
    // nothing of the first result.
    EXPECT_EQ(env.modalHost.shown, (std::vector<std::string>{"frmCompareFile", "frmCompareFile"}));
}

// ------------------------------------------------------------------------------ the report file

// The report of what the window shows, through its text-file button.
class CompareReportTest : public CompareTest {
protected:
    // Returns the bytes of the report, or an empty array when no file was written. The language is
    // set before the window opens and goes back to English afterwards. Each language has its own
    // file name, so a German report that was never written cannot be mistaken for the English one.
    QByteArray report(const std::vector<std::string> &answers, bool german)
    {
        setGerman(german);
        const std::string path = pathOf(german ? "bericht.txt" : "report.txt");
        compare(answers, [&](frmCompareFile &w) {
            // Queued only now, after the open dialogs have taken their answers, so the save dialog
            // gets this path.
            env.dialogs.fileAnswers.push_back(path);
            w.TXTFileBut.userClick();
        });
        setGerman(false);
        return bytesOf(path);
    }
};

TEST_F(CompareReportTest, ANormalComparisonInBothLanguages)
{
    const std::string a = saved(Marabou07, "a.ISF");
    const std::string b = saved(Marabou07, "b.ISF", [](SetupDocument &doc) { nudge(doc, 1); });
    for (bool german : {false, true}) {
        env.dialogs.shown.clear();
        const QByteArray bytes = report({a, b}, german);
        ASSERT_EQ(shown.list0.size(), 1u);
        // The layout is the date, the title, then for each file its path, its model, a blank line
        // and its list, with a blank line between the two files. The list lines are taken from
        // `shown`, so the report must agree with the window.
        const std::string expected = std::string(german ? "Datum:" : "Date:") + "1/5/26\r\n\r\n" +
                                     (german ? "Vergleichs Routine von Dateien." : "Compare Routine Differences Between Files.") +
                                     "\r\n\r\n" + a + "\r\n" + Marabou07 + "\r\n\r\n" + shown.list0[0] + "\r\n\r\n" + b +
                                     "\r\n" + Marabou07 + "\r\n\r\n" + shown.list1[0] + "\r\n";
        // The texts in `shown` are UTF-8 while the report is written in Windows-1252, so the
        // expected text is converted before the bytes are compared.
        EXPECT_EQ(bytes, QByteArray::fromStdString(forms::utf8ToCp1252(expected)));
        EXPECT_EQ(env.dialogs.shown.back(), "save:TXT Save As");
        EXPECT_EQ(mainForm().dlgCommonDialog.Filter, "Text File (*.TXT)|*.TXT");
        EXPECT_EQ(mainForm().dlgCommonDialog.Flags, 6);
    }
}

TEST_F(CompareReportTest, ARefusedComparisonInBothLanguagesInWindows1252)
{
    const std::string a = saved(Linnet15, "l.ISF");
    const std::string b = saved(Marabou07, "m.ISF");
    // With empty lists only the frame is left. Three line ends stand between "No File Loaded" and
    // the next "No Information": the end of the label line, the blank line under the labels and
    // the blank line that separates the files.
    EXPECT_EQ(report({a, b}, false), QByteArray("Date:1/5/26\r\n\r\nCompare Routine Differences Between Files.\r\n\r\n"
                                                "No Information\r\nNo File Loaded\r\n\r\n\r\n"
                                                "No Information\r\nNo File Loaded\r\n\r\n"));
    EXPECT_EQ(report({a, b}, true), QByteArray("Datum:1/5/26\r\n\r\nVergleichs Routine von Dateien.\r\n\r\n"
                                               "Keine Informationen!\r\nKeine Datei geladen!\r\n\r\n\r\n"
                                               "Keine Informationen!\r\nKeine Datei geladen!\r\n\r\n"));
}

TEST_F(CompareReportTest, ANoDifferenceReportAndACancelledSaveDialog)
{
    const std::string a = saved(Marabou07, "a.ISF");
    const QByteArray bytes = report({a, a}, false);
    // The first check finds the line in the first file's part, where a blank line follows; the
    // second finds it at the end of the report, where a single line end closes the file.
    EXPECT_TRUE(bytes.contains("\r\n\r\nNo Differences Found!\r\n\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n\r\nNo Differences Found!\r\n"));
    // The empty answer cancels the save dialog, which must not be reported as an error.
    compare({a, a}, [&](frmCompareFile &w) {
        env.dialogs.fileAnswers.push_back("");
        w.TXTFileBut.userClick();
    });
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(CompareReportTest, AFolderThatCannotBeWrittenGivesTheBoxAndNoFile)
{
    const std::string a = saved(Marabou07, "a.ISF");
    QDir(dir.path()).mkdir("locked");
    const std::string locked = pathOf("locked");
    QFile::setPermissions(QString::fromStdString(locked), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    writeBytes(pathOf("plain"), "x");
    struct Case {
        std::string path;
        bool applies;
    };
    // A read-only folder stops every user but the superuser; a file in place of the folder stops all.
    for (const Case &c : {Case{locked + "/r.txt", geteuid() != 0}, Case{pathOf("plain") + "/r.txt", true}}) {
        // The superuser can write into the read-only folder, so the save would succeed there and
        // no box would come; the case is left out for that user.
        if (!c.applies)
            continue;
        for (bool german : {false, true}) {
            setGerman(german);
            env.messageBox.calls.clear();
            compare({a, a}, [&](frmCompareFile &w) {
                env.dialogs.fileAnswers.push_back(c.path);
                w.TXTFileBut.userClick();
            });
            ASSERT_EQ(env.messageBox.calls.size(), 1u) << c.path;
            const auto &box = env.messageBox.calls[0];
            EXPECT_EQ(box.title, german ? "Vergleiche Dateien" : "Compare Files");
            EXPECT_EQ(box.flags, forms::mb::Critical);
            // The box text ends with a carriage return and the full path; the wording before it is
            // left open.
            EXPECT_TRUE(box.text.ends_with("\r" + c.path)) << box.text;
            EXPECT_FALSE(QFile::exists(QString::fromStdString(c.path)));
        }
    }
    setGerman(false);
    // Write permission is given back before the fixture's temporary folder is removed at the end
    // of the test.
    QFile::setPermissions(QString::fromStdString(locked), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner);
}

// A report file that cannot be written (a full disk, a read-only file, a read-only folder): the
// box names the file and gives the system's reason, in both languages, and the old file stays
// whole.
TEST_F(CompareReportTest, AFileThatCannotBeWrittenIsReportedWithTheSystemsReason)
{
    // Many differences: a report longer than a full disk takes.
    const std::string a = saved(Marabou07, "a.ISF");
    const std::string b = saved(Marabou07, "b.ISF", [](SetupDocument &doc) {
        for (int i = 1; i <= 12; ++i)
            nudge(doc, i);
    });
    // Writes one report in the normal way first, to prove that the twelve moved sliders really
    // give more than 800 bytes.
    EXPECT_GT(report({a, b}, false).size(), 800);
    testsupport::expectEveryUnwritableSaveReported(
        env.messageBox, [](bool german) { return german ? "Vergleiche Dateien" : "Compare Files"; },
        [&](const std::string &path, bool german) {
            // Runs once per path and language asked for by the helper. The path is queued inside
            // the callback, after both open dialogs were answered, and the language goes back to
            // English each time.
            setGerman(german);
            compare({a, b}, [&](frmCompareFile &w) {
                env.dialogs.fileAnswers.push_back(path);
                w.TXTFileBut.userClick();
            });
            setGerman(false);
        });
}

TEST_F(CompareReportTest, AReportOverAnExistingFileReplacesItWhole)
{
    const std::string a = saved(Marabou07, "a.ISF");
    // This is the path report() uses for English. The 5000 old bytes are meant to outlast the new
    // text, so a save that only wrote over the start would leave a run of them at the end.
    writeBytes(pathOf("report.txt"), QByteArray(5000, 'z'));
    const QByteArray bytes = report({a, a}, false);
    // A run of the old bytes, not one 'z': the report names the files, and the random name of the
    // temporary folder may hold a 'z'.
    EXPECT_FALSE(bytes.contains(QByteArray(16, 'z')));
    EXPECT_TRUE(bytes.startsWith("Date:1/5/26\r\n"));
}

// ------------------------------------------------------------------------------ the print-out

class ComparePrintTest : public CompareTest {
protected:
    // Prints one comparison and returns the transcript. Earlier jobs are dropped first, so the
    // transcript and the job count cover this call alone; `copies` is what the printer dialog will
    // answer.
    std::vector<std::string> printed(const std::vector<std::string> &answers, bool german, int copies = 1)
    {
        setGerman(german);
        printer().jobs.clear();
        env.dialogs.printerCopies = copies;
        compare(answers, [](frmCompareFile &w) { w.PrintBut.userClick(); });
        setGerman(false);
        return printer().transcript();
    }
    // The heading of a copy: title at column 10, date at column 100, on one bold line.
    static std::vector<std::string> heading(bool german)
    {
        std::string title = at(10, german ? "Orvane Ausdruck." : "Orvane Print-Out.");
        // The title takes 9 spaces and 17 characters in English, 26 in all. Padding to 99 puts the
        // first character of the date at column 100. A line marked "B|" is bold, one marked " |"
        // is not.
        title.resize(99, ' ');
        return {"--- sheet 1",
                " |",
                "B|" + title + (german ? "Datum:1/5/26" : "Date:1/5/26"),
                " |",
                "B|" + at(10, german ? "Vergleichs Routine von Dateien." : "Compare Routine Differences Between Files."),
                " |"};
    }
};

// After a print of three copies (of a document, or of a comparison) the compare window's Print
// still opens the printer dialog at one copy.
TEST_F(ComparePrintTest, ThePrinterDialogStartsAtOneCopy)
{
    const std::string a = saved(Linnet15, "l.ISF");
    mainForm().dlgCommonDialog.Copies = 3; // as a document's print of three copies leaves it
    // The first print would have to offer the 3 set above and the second the 3 answered here if
    // the count carried over; both must offer 1.
    printed({a, a}, false, 3);
    printed({a, a}, false, 2);
    EXPECT_EQ(env.dialogs.copiesOffered, (std::vector<int>{1, 1}));
}

TEST_F(ComparePrintTest, ARefusedComparisonPrintsTheLabelsAndTheBlankLinesInBothLanguages)
{
    const std::string a = saved(Linnet15, "l.ISF");
    const std::string b = saved(Marabou07, "m.ISF");
    for (bool german : {false, true}) {
        const std::string info = german ? "Keine Informationen!" : "No Information";
        const std::string none = german ? "Keine Datei geladen!" : "No File Loaded";
        std::vector<std::string> expected = {"=== job 1"};
        for (const std::string &line : heading(german))
            expected.push_back(line);
        // The three blank lines are the one under the labels and the two that separate the files,
        // with no list lines between them. After the second file only the one under its labels
        // remains.
        for (const std::string &line : {"B|" + at(10, info), "B|" + at(10, none), std::string(" |"), std::string(" |"),
                                        std::string(" |"), "B|" + at(10, info), "B|" + at(10, none), std::string(" |")})
            expected.push_back(line);
        EXPECT_EQ(printed({a, b}, german), expected);
        EXPECT_TRUE(printer().jobs.at(0).ended);
        // The printer must be left in plain Arial 8 although bold lines were printed last.
        EXPECT_EQ(printer().fontName(), "Arial");
        EXPECT_EQ(printer().fontSize(), 8);
        EXPECT_FALSE(printer().fontBold());
    }
}

TEST_F(ComparePrintTest, ANormalComparisonPrintsEachFilesLabelsAndLines)
{
    const std::string a = saved(Marabou07, "a.ISF");
    const std::string b = saved(Marabou07, "b.ISF", [](SetupDocument &doc) {
        nudge(doc, 1);
        nudge(doc, 15);
    });
    const std::vector<std::string> got = printed({a, b}, true);
    // Both items are indexed below, so the test stops here if either slider gave no difference.
    ASSERT_EQ(shown.list0.size(), 2u);
    std::vector<std::string> expected = {"=== job 1"};
    for (const std::string &line : heading(true))
        expected.push_back(line);
    // Labels are bold and list lines plain, all starting at column 10. Two blank lines follow the
    // first file's list, and nothing follows the second's.
    for (const std::string &line :
         {"B|" + at(10, a), "B|" + at(10, Marabou07), std::string(" |"), " |" + at(10, shown.list0[0]),
          " |" + at(10, shown.list0[1]), std::string(" |"), std::string(" |"), "B|" + at(10, b), "B|" + at(10, Marabou07),
          std::string(" |"), " |" + at(10, shown.list1[0]), " |" + at(10, shown.list1[1])})
        expected.push_back(line);
    EXPECT_EQ(got, expected);
}

TEST_F(ComparePrintTest, CopiesGiveOneJobEachAndACancelledDialogPrintsNothingQuietly)
{
    const std::string a = saved(Marabou07, "a.ISF");
    printed({a, a}, false, 2);
    ASSERT_EQ(printer().jobs.size(), 2u);
    // Each copy is a complete job of its own with the same content, heading included, and not a
    // repeat inside one job.
    EXPECT_EQ(testsupport::transcript(printer().jobs[0]), testsupport::transcript(printer().jobs[1]));
    EXPECT_TRUE(printer().jobs[1].ended);
    EXPECT_EQ(mainForm().dlgCommonDialog.Flags, 0x100004);

    // Zero copies is an accepted dialog that prints nothing. printed() has dropped the two jobs
    // from above, so an empty list means that no job was begun.
    printed({a, a}, false, 0);
    EXPECT_TRUE(printer().jobs.empty());

    // Here the dialog itself is cancelled, which must end without a job and without a box.
    env.dialogs.printerAccepts = false;
    printed({a, a}, false);
    EXPECT_TRUE(printer().jobs.empty());
    EXPECT_TRUE(env.messageBox.calls.empty());
    env.dialogs.printerAccepts = true;
}

TEST_F(ComparePrintTest, APrinterFailureIsReportedAfterWhatWasPrintedWentOut)
{
    const std::string a = saved(Marabou07, "a.ISF");
    // The printer fails during the first of two copies. That job is still ended, so what was
    // printed goes out, and the second copy is not begun: one job, one box.
    printer().failAfter = 3;
    printed({a, a}, false, 2);
    ASSERT_EQ(printer().jobs.size(), 1u);
    EXPECT_TRUE(printer().jobs[0].ended);
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].title, "Print");
    EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Critical);
    // The box text ends with a carriage return and the name of the printer, as the report's box
    // ends with the path of the file.
    EXPECT_TRUE(env.messageBox.calls[0].text.ends_with("\rRecording Printer"));
}

// The Print button onto a PDF file that cannot be written (a full disk, a read-only file, a
// missing folder, a file where the folder should be, and, for a user other than the superuser, a
// folder not to be written): the critical box names the file and gives the system's reason, and
// the folder keeps what it held, the old file byte for byte.
TEST_F(ComparePrintTest, PrintingOntoAFileThatCannotBeWrittenSaysSoAndKeepsTheOldFile)
{
    const std::string a = saved(Marabou07, "a.ISF");
    testsupport::expectEveryUnwritablePrintFileReported(env.messageBox, [&](bool german) {
        setGerman(german);
        // Cleared before each attempt, so the helper sees only the boxes of the print just tried.
        env.messageBox.calls.clear();
        compare({a, a}, [](frmCompareFile &w) { w.PrintBut.userClick(); });
        setGerman(false);
    });
}

} // namespace
} // namespace orvane::comparetest
