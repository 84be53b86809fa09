/*
 * Exercises the rules that set-up documents follow when they are opened, edited and closed, using
 * a fake main window and scripted message boxes in place of real ones. A test creates documents
 * through the workspace, puts FileChange at "Yes" or "No", queues the answers it expects to need,
 * and only then calls Unload. It then reads what the fakes recorded: the questions asked, the
 * beeps, the captions passed to Save and the number of enabled menu items. The small document
 * classes at the top open up single points of the base class, namely the family, the marking of
 * changes and the multi-speed slider. The last tests leave closing aside and check the lookup of
 * option groups and the selection of a multi-speed row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "document/ro100/frmDocument.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "support/Errors.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using document::DocLanguage;
using document::SetupDocument;
using document::ro100::frmDocument;
using document::testing::FakeBrowser;
using document::testing::FakeMain;

namespace {

// A document of the other family, whose model text does not begin with the RO100 prefixes.
class OtherFamilyDocument : public SetupDocument {
public:
    explicit OtherFamilyDocument(std::string caption) : SetupDocument("frmDocTitan", DocLanguage::English)
    {
        setCaption(caption);
    }
    // Fixed for the class and independent of the caption, so a test can pass either kind of model
    // text and still have a document of this family.
    document::DocumentFamily family() const override { return document::DocumentFamily::DA300; }

protected:
    void markChanges() override {}
};

// A bare set-up document with three multi-speed rows on slider 9 (range 0 to 500 tenths), value
// boxes Tab1P(55) to Tab1P(57), and a log of the slider's changes.
class MultiSpeedDocument : public SetupDocument {
public:
    MultiSpeedDocument() : SetupDocument("frmDocTitan", DocLanguage::English)
    {
        // Row k pairs label Multi(k) with value box Tab1P(55 + k), so row 1 reads Tab1P(56). The
        // elements must be loaded before a test can select a row.
        for (int k = 0; k < 3; ++k) {
            Multi.Load(k);
            Tab1P.Load(55 + k);
        }
        // The range is set before the Change handler is attached, so that nothing from this set-up
        // can land in the log.
        forms::ScrollBar &bar = HScroll1.Load(9);
        bar.setMin(0);
        bar.setMax(500);
        bar.Change = [this] { changes.push_back(HScroll1(9).Value()); };
    }
    document::DocumentFamily family() const override { return document::DocumentFamily::DA300; }
    // Passes the fixed wiring of this form: 3 rows, slider 9 and first value box 55. A true result
    // tells the caller to rewrite the row's text, because the slider did not move to do it.
    bool select(int row) { return selectMultiSpeedRow(Multi, 3, row, 9, 55); }

    forms::ControlArray<forms::Label> Multi{this, "Multi"};
    // One entry per Change of slider 9, holding the value after the move. An empty log therefore
    // means that the slider raised no change.
    std::vector<int> changes;

protected:
    void markChanges() override {}
};

// Records what FileChange held each time the change marking ran.
class SpyDocument : public frmDocument {
public:
    using frmDocument::frmDocument;
    std::vector<std::string> markedWith;

protected:
    void markChanges() override
    {
        // The text is copied before the real marking runs, so the entry shows the state in which
        // the marking was called. The base call keeps the normal behaviour in place.
        markedWith.push_back(FileChange.Text());
        frmDocument::markChanges();
    }
};

// Shared ground for the tests: scripted services, the current workspace and a fake main window.
// The members are built in the order declared, so the services are in place before the first form
// is created.
class DocumentRules : public ::testing::Test {
protected:
    testsupport::ScriptedServices services;
    forms::Workspace &ws = forms::Workspace::current();
    FakeMain &main = ws.create<FakeMain>();

    // Gives a document that closes without a question. FileChange is set last, so the document
    // counts as unchanged whatever its creation and the caption did before.
    frmDocument &open(const std::string &caption, DocLanguage lang = DocLanguage::English)
    {
        frmDocument &doc = ws.create<frmDocument>(lang);
        doc.setCaption(caption);
        doc.FileChange.setText("No");
        return doc;
    }
    frmDocument &changed(const std::string &caption, DocLanguage lang = DocLanguage::English)
    {
        frmDocument &doc = open(caption, lang);
        // Goes through the same call as a real edit, which sets FileChange to "Yes" and then runs
        // the marking, instead of only writing the text.
        doc.edited();
        return doc;
    }
};

TEST_F(DocumentRules, ANewDocumentIsActiveAndEnablesTheDocumentMenus)
{
    EXPECT_EQ(main.enabledItems(), 0);
    frmDocument &doc = ws.create<frmDocument>(DocLanguage::English);
    EXPECT_EQ(ws.ActiveForm(), &doc);
    EXPECT_EQ(document::activeSetupDocument(), &doc);
    EXPECT_EQ(main.enabledItems(), 12);
    EXPECT_FALSE(main.mnuFileNew.Enabled()) << "only the document items are touched";

    frmDocument &second = ws.create<frmDocument>(DocLanguage::German);
    EXPECT_EQ(document::activeSetupDocument(), &second);
    // Two documents are still open here, but the active form is now the browser. The lookup goes
    // by the active form and does not fall back to the last document.
    ws.create<FakeBrowser>(">kTORVA< browser");
    EXPECT_EQ(document::activeSetupDocument(), nullptr) << "the browser is no document";
}

TEST_F(DocumentRules, UnchangedDocumentClosesWithoutQuestion)
{
    frmDocument &doc = open(">kTORVA< ZN linnet 0.4 Setup1 - NotFiled");
    EXPECT_TRUE(doc.Unload());
    EXPECT_TRUE(services.messageBox.calls.empty());
    EXPECT_EQ(services.sound.beeps, 0);
    // The virtual inverter is unloaded even though nothing was changed and nobody was asked.
    EXPECT_EQ(main.inverterUnloads, 1);
    EXPECT_FALSE(main.Simulator.Checked());
}

TEST_F(DocumentRules, ChangedDocumentBeepsAndAsksInItsLanguage)
{
    struct Case {
        DocLanguage lang;
        const char *text;
        const char *title;
    };
    for (const Case &c : {Case{DocLanguage::English, "Do you want to save changes?", "Save File ?"},
                          Case{DocLanguage::German, "Möchten Sie die Änderungen speichern?", "Datei Speichern?"}}) {
        // Both passes share the same services, so the recorded calls and beeps are reset.
        // Otherwise the second pass would count those of the first.
        services.messageBox.calls.clear();
        services.sound.beeps = 0;
        frmDocument &doc = changed(">kTORVA< ZN marabou 2.2 Setup2 - NotFiled", c.lang);
        // The answer must be queued before Unload, which asks the question and needs the reply
        // before it can return.
        services.messageBox.answerNext(forms::mb::No);
        EXPECT_TRUE(doc.Unload()) << "No closes the document unsaved";
        EXPECT_EQ(services.sound.beeps, 1);
        ASSERT_EQ(services.messageBox.calls.size(), 1u);
        EXPECT_EQ(services.messageBox.calls[0].text, c.text);
        EXPECT_EQ(services.messageBox.calls[0].title, c.title);
        EXPECT_EQ(services.messageBox.calls[0].flags, forms::mb::YesNo | forms::mb::Question);
        EXPECT_TRUE(main.savedCaptions.empty());
    }
}

TEST_F(DocumentRules, YesSavesAndClosesOnlyWhenTheSaveWentThrough)
{
    frmDocument &doc = changed(">kTORVA< ZN fulmar 4.0 Setup1 - NotFiled");
    main.saveSucceeds = false; // Save As cancelled
    services.messageBox.answerNext(forms::mb::Yes);
    EXPECT_FALSE(doc.Unload());
    EXPECT_TRUE(doc.isLoaded());
    // The list counts attempts, not successes: the cancelled save is recorded too, which is why
    // the second try below brings it to 2.
    EXPECT_EQ(main.savedCaptions.size(), 1u);
    EXPECT_EQ(main.enabledItems(), 12) << "a cancelled close of the last document keeps the menus";
    EXPECT_EQ(main.inverterUnloads, 1) << "the virtual inverter goes also on a cancelled close";

    main.saveSucceeds = true;
    // The cancelled save left the document changed, so the next close asks again and needs an
    // answer of its own.
    services.messageBox.answerNext(forms::mb::Yes);
    EXPECT_TRUE(doc.Unload());
    EXPECT_EQ(main.savedCaptions.size(), 2u);
    EXPECT_EQ(main.enabledItems(), 0);
}

// A plain TEST without the fixture, so no fake main window is created and Yes finds nothing that
// could save.
TEST(DocumentWithoutMainWindow, YesKeepsTheDocumentOpen)
{
    // Nothing to save through: the document stays changed and open.
    testsupport::ScriptedServices services;
    frmDocument &doc = forms::Workspace::current().create<frmDocument>(DocLanguage::English);
    doc.edited();
    services.messageBox.answerNext(forms::mb::Yes);
    EXPECT_FALSE(doc.Unload());
    EXPECT_TRUE(doc.isLoaded());
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    // FileChange is still "Yes", so the question comes a second time. Answering No is what lets
    // the document close at the end.
    services.messageBox.answerNext(forms::mb::No);
    EXPECT_TRUE(doc.Unload());
}

TEST_F(DocumentRules, MenusStayWhileAnyDocumentOfEitherFamilyIsOpen)
{
    frmDocument &a = open(">kTORVA< ZN linnet 0.4 Setup1 - NotFiled");
    frmDocument &b = open(">kTORVA< ZN fulmar 0.7 Setup2 - NotFiled");
    EXPECT_TRUE(a.Unload());
    EXPECT_EQ(main.enabledItems(), 12);

    // A document whose model text begins "DA300" still counts.
    SetupDocument &titan = ws.create<OtherFamilyDocument>("DA300 0.4 Setup3 - NotFiled");
    // With a and b gone, the document of the other family is the only one left, and it alone keeps
    // all 12 items enabled.
    EXPECT_TRUE(b.Unload());
    EXPECT_EQ(main.enabledItems(), 12);

    // The browser, whatever its caption, does not.
    ws.create<FakeBrowser>(">kTORVA< home page");
    EXPECT_TRUE(titan.Unload());
    EXPECT_EQ(main.enabledItems(), 0);
}

TEST_F(DocumentRules, TitleEditAsksOnClose)
{
    SpyDocument &doc = ws.create<SpyDocument>(DocLanguage::English);
    doc.FileChange.setText("No");
    doc.ProjectText.userEdit("Pump station 3");
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    EXPECT_TRUE(doc.markedWith.empty()) << "the title is no parameter: nothing to mark";
    services.messageBox.answerNext(forms::mb::No);
    EXPECT_TRUE(doc.Unload());
    EXPECT_EQ(services.messageBox.calls.size(), 1u);
}

TEST_F(DocumentRules, EditContractMarksAfterFileChange)
{
    SpyDocument &doc = ws.create<SpyDocument>(DocLanguage::German);
    doc.FileChange.setText("No");
    doc.edited();
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    // The single entry proves two things: the marking ran once, and it ran after FileChange was
    // set. Had it run first, the entry would be "No".
    EXPECT_EQ(doc.markedWith, std::vector<std::string>{"Yes"});
}

TEST_F(DocumentRules, ClosingTheMainWindowSavesEachDocumentThatAsks)
{
    frmDocument &first = changed(">kTORVA< ZN linnet 0.4 Setup1 - NotFiled");
    frmDocument &second = changed(">kTORVA< ZN marabou 1.5 Setup2 - NotFiled");
    // Created last, so this unchanged document is the active one while the other two are saved. It
    // uses up no answer, hence two answers for three documents.
    open(">kTORVA< ZN fulmar 2.2 Setup3 - NotFiled");
    ASSERT_EQ(ws.ActiveForm()->Caption(), ">kTORVA< ZN fulmar 2.2 Setup3 - NotFiled");
    services.messageBox.answerNext(forms::mb::Yes);
    services.messageBox.answerNext(forms::mb::Yes);
    (void)first;
    (void)second;
    auto keepMain = main.shared_from_this(); // read after it has unloaded
    EXPECT_TRUE(main.Unload());
    EXPECT_EQ(services.messageBox.calls.size(), 2u);
    ASSERT_EQ(main.savedCaptions.size(), 2u);
    // Each Save ran on the document that asked, though another one was active.
    std::vector<std::string> expected = {">kTORVA< ZN marabou 1.5 Setup2 - NotFiled",
                                         ">kTORVA< ZN linnet 0.4 Setup1 - NotFiled"};
    // Both lists are sorted because the test fixes which documents are saved, not the order in
    // which they close.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> saved = main.savedCaptions;
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, expected);
    EXPECT_TRUE(ws.children().empty());
}

TEST_F(DocumentRules, ClosingADocumentThatIsNotActiveSavesThatDocument)
{
    frmDocument &first = changed(">kTORVA< ZN linnet 0.4 Setup1 - NotFiled");
    changed(">kTORVA< ZN marabou 1.5 Setup2 - NotFiled");
    services.messageBox.answerNext(forms::mb::Yes);
    // The second document is active at this point. A save that took the active document would
    // record the wrong caption and leave the edits of the first one unsaved.
    EXPECT_TRUE(first.Unload());
    EXPECT_EQ(main.savedCaptions, std::vector<std::string>{">kTORVA< ZN linnet 0.4 Setup1 - NotFiled"});
    ASSERT_NE(document::activeSetupDocument(), nullptr);
    EXPECT_EQ(document::activeSetupDocument()->FileChange.Text(), "Yes") << "the other document is not saved";
}

TEST_F(DocumentRules, ACancelledSaveStopsTheMainWindowClosing)
{
    changed(">kTORVA< ZN linnet 0.4 Setup1 - NotFiled");
    main.saveSucceeds = false;
    services.messageBox.answerNext(forms::mb::Yes);
    EXPECT_FALSE(main.Unload());
    EXPECT_TRUE(main.isLoaded());
    // The main window is still loaded but is not among the children, so the count of 1 is the
    // document that refused to close.
    EXPECT_EQ(ws.children().size(), 1u);
    EXPECT_EQ(main.enabledItems(), 12);
}

} // namespace

namespace {

TEST_F(DocumentRules, OptionGroupsAreFoundByTheirExactName)
{
    OtherFamilyDocument &doc = ws.create<OtherFamilyDocument>(">kTORVA< ZN titan");
    // Addresses are compared, so the lookup must return the document's own member and not another
    // group with the same name.
    for (auto *group : {&doc.AVR, &doc.DCBrake, &doc.PID, &doc.VBoost, &doc.VBoost2})
        EXPECT_EQ(&doc.optionGroup(group->Name()), group) << group->Name();
    // The match is case-sensitive: "avr" fails although AVR exists. Each unknown name, the empty
    // one included, must raise error 5.
    for (const char *name : {"avr", "VBoost3", "Multi", ""})
        EXPECT_EQ(testsupport::errorOf([&] { doc.optionGroup(name); }), 5) << name;
}

// Selecting a multi-speed row: its label alone is bold, and the slider takes the row's value in
// tenths, at the nearer end for a text outside its range. Where it stands there already no
// change comes, and the caller is told to rewrite the row.
TEST_F(DocumentRules, SelectingAMultiSpeedRowMovesTheSharedSlider)
{
    // The row's text times ten is the slider position, limited to 0 to 500: "12.5" gives 125, "60"
    // gives 600 and so 500, "-3" gives -30 and so 0. A rewrite is due only when the text was
    // limited and the slider already stood at that end, since no change then corrects the row.
    struct Case {
        const char *rowText;
        int sliderBefore;
        int sliderAfter;
        bool rewrite;
        std::vector<int> changes;
    };
    const Case cases[] = {
        {"12.5", 0, 125, false, {125}},
        {"12.5", 125, 125, false, {}},  // inside the range: the row shows the slider already
        {"60", 0, 500, false, {500}},   // above the range: to the top end
        {"60", 500, 500, true, {}},     // at the top end already
        {"-3", 0, 0, true, {}},         // below the range, at the bottom end already
        {"0.05", 10, 0, false, {0}},    // half a tenth rounds to even
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rowText + std::string(" from ") + std::to_string(c.sliderBefore));
        MultiSpeedDocument &doc = ws.create<MultiSpeedDocument>();
        doc.HScroll1(9).setValue(c.sliderBefore);
        // Row 0 starts bold so that selecting row 1 has to take the bold off again as well as set
        // its own.
        doc.Multi(0).setFontBold(true);
        doc.Tab1P(56).setText(c.rowText);
        // Cleared as the last step before the selection, so that placing the slider at its
        // starting position is not counted as a change.
        doc.changes.clear();

        EXPECT_EQ(doc.select(1), c.rewrite);
        EXPECT_EQ(doc.HScroll1(9).Value(), c.sliderAfter);
        EXPECT_EQ(doc.changes, c.changes);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(doc.Multi(k).FontBold(), k == 1) << k;
        doc.Unload();
    }
}

} // namespace
