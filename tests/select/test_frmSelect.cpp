/*
 * Exercises the model selection dialog and the four creators behind it, LoadInverter to
 * LoadInverter4. withDialog() opens the dialog and runs a callback while it is showing; a click in
 * the callback closes it, and OK passes the chosen model on to the creator for its variant and
 * language. A creator numbers and captions the document, runs a filler with change marking
 * suppressed, keeps reference values and then marks once itself. Tests that need another filler
 * change the result of selectPieces() and install it with compose() before creating anything. The
 * document counter and the marking flags are global state shared by dialog and creators, so tests
 * that loop over cases reset what they depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "select/SelectFixture.h"

using namespace orvane;
using document::ro100::frmDocument;
using select::frmSelect;
using document::SetupDocument;
using document::da300::frmDocTitan;
using selecttest::SelectTest;

namespace {

// The outer index is the variant, the same number that SelectInv() and modelList() take: 0 linnet,
// 1 marabou, 2 fulmar, 3 titan. The inner order is the list order, so item indexes in the tests
// below count from zero within a row.
const std::vector<std::vector<std::string>> kModels = {
    {">kTORVA< ZN linnet 0.4", ">kTORVA< ZN linnet 0.7", ">kTORVA< ZN linnet 1.5", ">kTORVA< ZN linnet 2.2"},
    {">kTORVA< ZN marabou 0.7", ">kTORVA< ZN marabou 1.5", ">kTORVA< ZN marabou 2.2", ">kTORVA< ZN marabou 3.0",
     ">kTORVA< ZN marabou 4.0", ">kTORVA< ZN marabou 5.5", ">kTORVA< ZN marabou 7.5"},
    {">kTORVA< ZN fulmar 0.7", ">kTORVA< ZN fulmar 1.5", ">kTORVA< ZN fulmar 2.2", ">kTORVA< ZN fulmar 3.0",
     ">kTORVA< ZN fulmar 4.0", ">kTORVA< ZN fulmar 5.5", ">kTORVA< ZN fulmar 7.5"},
    {">kTORVA< ZN titan 11", ">kTORVA< ZN titan 15", ">kTORVA< ZN titan 18", ">kTORVA< ZN titan 22",
     ">kTORVA< ZN titan 30", ">kTORVA< ZN titan 37"},
};

// The state every showing starts from: the linnet variant, only its list enabled, every list on
// its first item.
void expectFreshState(frmSelect &d)
{
    EXPECT_TRUE(d.SelectInv(0).Value());
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Exactly one list may be usable, the one belonging to the selected option.
        EXPECT_EQ(d.modelList(k).Enabled(), k == 0);
        EXPECT_EQ(d.modelList(k).Text(), kModels[static_cast<size_t>(k)].front());
    }
}

// --- The dialog --------------------------------------------------------------------------------

TEST_F(SelectTest, NewFromMenuAndToolbarShowsTheSizedDialogModallyOverTheMainWindow)
{
    // The menu command and the toolbar button must lead to the same dialog, so both run through
    // identical checks.
    const std::vector<std::function<void()>> commands = {
        [&] { mainForm().mnuFileNew_Click(); },
        [&] { mainForm().tbToolBar_ButtonClick(mainForm().tbToolBar.button(mainForm().tbToolBar.findKey("New"))); },
    };
    for (const auto &command : commands) {
        // The expectations sit inside the callback and would pass unnoticed if the dialog did not
        // appear, so the number of showings is checked after the command.
        int shown = 0;
        env.modalHost.onShow = [&](forms::Form &f) {
            ++shown;
            EXPECT_EQ(f.Name(), "frmSelect");
            EXPECT_TRUE(f.isModal());
            EXPECT_EQ(f.owner(), &mainForm());
            EXPECT_EQ(f.Width(), 4545);
            EXPECT_EQ(f.Height(), 6720);
            // Ends the modal showing from within, as a user would, without creating a document.
            static_cast<frmSelect &>(f).CancelButton.userClick();
        };
        command();
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(dialogLoaded());
    }
}

TEST_F(SelectTest, DialogTextsFollowTheLanguageAndTheListsHoldEveryModel)
{
    struct Case {
        bool german;
        const char *caption;
        const char *cancel;
    };
    for (const Case &c : {Case{false, "Select Inverter Type", "Cancel"}, Case{true, "Umrichtertyp auswählen", "Abbrechen"}}) {
        SCOPED_TRACE(c.caption);
        // The language has to be switched before the dialog opens, since the texts are those of
        // the language current at the showing.
        setGerman(c.german);
        withDialog([&](frmSelect &d) {
            EXPECT_EQ(d.Caption(), c.caption);
            EXPECT_EQ(d.OKButton.Caption(), "OK");
            EXPECT_EQ(d.CancelButton.Caption(), c.cancel);
            EXPECT_EQ(d.FileExist.Caption(), "");
            // The variant captions and the model lists are the same in both languages; just the
            // dialog's own texts are translated.
            const char *variants[] = {">kTORVA< ZN linnet", ">kTORVA< ZN marabou", ">kTORVA< ZN fulmar",
                                      ">kTORVA< ZN titan"};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(d.SelectInv(k).Caption(), variants[k]);
                EXPECT_EQ(d.modelList(k).items(), kModels[static_cast<size_t>(k)]);
            }
            expectFreshState(d);
            d.CancelButton.userClick();
        });
    }
}

TEST_F(SelectTest, VariantOptionEnablesOnlyItsListAndListsKeepTheirChoice)
{
    withDialog([&](frmSelect &d) {
        // Item 2 is the third entry, linnet 1.5. It is picked first so that the later check can
        // tell a kept choice from a list reset to its first item.
        d.Combo1.userPick(2);
        d.SelectInv(1).userClick();
        EXPECT_FALSE(d.Combo1.Enabled());
        EXPECT_TRUE(d.Combo2.Enabled());
        EXPECT_FALSE(d.Combo3.Enabled());
        EXPECT_FALSE(d.Combo4.Enabled());

        d.SelectInv(0).userClick();
        EXPECT_TRUE(d.Combo1.Enabled());
        EXPECT_FALSE(d.Combo2.Enabled());
        EXPECT_EQ(d.Combo1.Text(), ">kTORVA< ZN linnet 1.5");
        d.CancelButton.userClick();
    });
}

TEST_F(SelectTest, EveryShowingStartsAfreshInTheCurrentLanguage)
{
    // Leaves every kind of trace a showing can have: another item in two lists and another variant
    // option. The next showing must display none of it.
    withDialog([&](frmSelect &d) {
        d.Combo1.userPick(3);
        d.SelectInv(3).userClick();
        d.Combo4.userPick(4);
        d.CancelButton.userClick();
    });
    setGerman(true);
    withDialog([&](frmSelect &d) {
        EXPECT_EQ(d.Caption(), "Umrichtertyp auswählen");
        expectFreshState(d);
        d.CancelButton.userClick();
    });
    // A creation from a file, with the dialog closed, leaves it closed: the next showing loads it.
    frmSelect::LoadInverter2(kModels[0][1], "230V", "/data/a.ISF");
    EXPECT_FALSE(dialogLoaded());
    setGerman(false);
    withDialog([&](frmSelect &d) {
        EXPECT_EQ(d.Caption(), "Select Inverter Type");
        expectFreshState(d);
        d.CancelButton.userClick();
    });
}

TEST_F(SelectTest, OkOnAFreshDialogCreatesTheFirstLinnetSetUp)
{
    // Nothing is chosen, so the result rests entirely on the starting state, the linnet option
    // with its first item.
    withDialog([&](frmSelect &d) { d.OKButton.userClick(); });

    // front() below needs an element, and a second document would mean that OK ran the creation
    // twice.
    ASSERT_EQ(documents().size(), 1u);
    SetupDocument *doc = documents().front();
    EXPECT_EQ(doc->Name(), "frmDocument");
    EXPECT_EQ(doc->Caption(), ">kTORVA< ZN linnet 0.4 Setup1 - NotFiled");
    EXPECT_EQ(doc->InvModel.Text(), ">kTORVA< ZN linnet 0.4");
    EXPECT_EQ(doc->InvClass.Text(), "230V");
    EXPECT_EQ(doc->FileSave.Text(), "NotFiled");
    EXPECT_EQ(doc->FileChange.Text(), "No");
    EXPECT_EQ(active(), doc);
    EXPECT_TRUE(doc->Visible());
    EXPECT_EQ(doc->Height(), 6090);
    EXPECT_EQ(doc->Width(), 6450);
    EXPECT_FALSE(dialogLoaded());
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(SelectTest, OkCreatesTheChosenModelInTheFamilyAndLanguageOfItsVariant)
{
    struct Case {
        bool german;
        int variant;
        int item;
        const char *form;
        const char *caption;
        const char *voltageClass;
    };
    // The first three variants share the frmDocument forms, and titan has forms of its own; the
    // German forms end in 2. Linnet gets the class 230V and the others 400V, although the dialog
    // shows no choice of class.
    const Case cases[] = {
        {false, 1, 6, "frmDocument", ">kTORVA< ZN marabou 7.5 Setup1 - NotFiled", "400V"},
        {false, 2, 3, "frmDocument", ">kTORVA< ZN fulmar 3.0 Setup1 - NotFiled", "400V"},
        {false, 3, 4, "frmDocTitan", ">kTORVA< ZN titan 30 Setup1 - NotFiled", "400V"},
        {true, 0, 3, "frmDocument2", ">kTORVA< ZN linnet 2.2 Setup1 - unbenannt", "230V"},
        {true, 2, 0, "frmDocument2", ">kTORVA< ZN fulmar 0.7 Setup1 - unbenannt", "400V"},
        {true, 3, 4, "frmDocTitan2", ">kTORVA< ZN titan 30 Setup1 - unbenannt", "400V"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        // The counter runs on across creations, so without this the second case would be captioned
        // Setup2.
        select::DocumentCounter = 0;
        setGerman(c.german);
        createThroughDialog(c.variant, c.item);
        SetupDocument *doc = active();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->Name(), c.form);
        EXPECT_EQ(doc->isGerman(), c.german);
        EXPECT_EQ(doc->Caption(), c.caption);
        EXPECT_EQ(doc->InvModel.Text(), kModels[static_cast<size_t>(c.variant)][static_cast<size_t>(c.item)]);
        EXPECT_EQ(doc->InvClass.Text(), c.voltageClass);
        // A German document shows "unbenannt" but keeps "NotFiled" as its file name.
        EXPECT_EQ(doc->FileSave.Text(), "NotFiled");
        EXPECT_EQ(doc->FileChange.Text(), "No");
        EXPECT_FALSE(dialogLoaded());
        // Removes the document so that active() in the next round cannot return this one.
        doc->Unload();
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(SelectTest, CancelAndACancelledOpenFileButtonCreateNothing)
{
    for (const char *button : {"CancelButton", "FileExist"}) {
        SCOPED_TRACE(button);
        withDialog([&](frmSelect &d) {
            // Looking the button up by name lets one body serve both ways of leaving without a
            // choice.
            static_cast<forms::CommandButton *>(d.findControl(button))->userClick();
            // The scripted file dialog has no answer: the user cancels it.
        });
        EXPECT_TRUE(documents().empty());
        EXPECT_FALSE(dialogLoaded());
        // A number is used up by a creation and not by opening the dialog, so the document created
        // afterwards is still Setup1.
        EXPECT_EQ(select::DocumentCounter, 0);
    }
    createThroughDialog();
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->Caption(), ">kTORVA< ZN linnet 0.4 Setup1 - NotFiled");
}

// --- The document counter ---------------------------------------------------------------------

TEST_F(SelectTest, SetUpNumbersCountOnAcrossCreationsDialogReloadsAndClosedDocuments)
{
    // One counter serves both families: a marabou and a titan get 1 and 2, the document for a file
    // gets 3, and the cancelled dialog takes none.
    createThroughDialog(1, 0);
    createThroughDialog(3, 1);
    frmSelect::LoadInverter(kModels[2][0], "400V", "/data/fulmar.ISF"); // a file being opened
    withDialog([&](frmSelect &d) { d.CancelButton.userClick(); });

    std::vector<std::string> captions;
    for (SetupDocument *doc : documents()) // the active one first
        captions.insert(captions.begin(), doc->Caption());
    // Inserting each caption at the front turned the order with the active document first into the
    // order of creation, which is why the numbers rise here.
    EXPECT_EQ(captions, (std::vector<std::string>{">kTORVA< ZN marabou 0.7 Setup1 - NotFiled",
                                                  ">kTORVA< ZN titan 15 Setup2 - NotFiled",
                                                  ">kTORVA< ZN fulmar 0.7 Setup3 - /data/fulmar.ISF"}));

    // Closing documents gives no numbers back.
    for (SetupDocument *doc : documents())
        ASSERT_TRUE(doc->Unload());
    // All three documents are gone, yet the next one is Setup4, because the number comes from the
    // counter and not from how many documents are open.
    createThroughDialog();
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->Caption(), ">kTORVA< ZN linnet 0.4 Setup4 - NotFiled");
}

// --- Creating a document ----------------------------------------------------------------------

TEST_F(SelectTest, ADocumentForAFileCarriesThePathInBothLanguages)
{
    struct Case {
        void (*creator)(const std::string &, const std::string &, const std::string &);
        const char *form;
    };
    // The path contains "NotFiled" on purpose. Only the whole text marks a set-up without a file,
    // so the German creators must show this path unchanged instead of "unbenannt".
    const std::string path = "/home/user/setups/NotFiled.ISF";
    int n = 0;
    for (const Case &c : {Case{&frmSelect::LoadInverter, "frmDocument"}, Case{&frmSelect::LoadInverter2, "frmDocument2"},
                          Case{&frmSelect::LoadInverter3, "frmDocTitan"}, Case{&frmSelect::LoadInverter4, "frmDocTitan2"}}) {
        SCOPED_TRACE(c.form);
        // Every creator gets the same titan model, which shows that the form depends on the
        // creator called and not on the model text.
        c.creator(">kTORVA< ZN titan 22", "400V", path);
        SetupDocument *doc = active();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->Name(), c.form);
        // n follows the document counter through the four creators, so the captions run from
        // Setup1 to Setup4.
        EXPECT_EQ(doc->Caption(), ">kTORVA< ZN titan 22 Setup" + std::to_string(++n) + " - " + path);
        EXPECT_EQ(doc->FileSave.Text(), path);
        EXPECT_EQ(doc->FileChange.Text(), "No");
        EXPECT_EQ(doc->Height(), 6090);
        EXPECT_EQ(doc->Width(), 6450);
        EXPECT_FALSE(dialogLoaded());
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(SelectTest, TheFillerWorksOnTheNewActiveDocumentWithMarkingOff)
{
    shell::CompareEnabled = 1;
    int fills = 0;
    // Starts from the fixture's wiring and replaces a single filler. The change takes effect with
    // compose(), which therefore has to come before the dialog is used.
    app::ProgramPieces pieces = selectPieces();
    // The checks inside record how far the creator has got when it calls the filler: the document
    // is active, captioned and carries its model, class and file name, but has not been given its
    // final height.
    pieces.documents.fillRO100 = [&](SetupDocument &doc) {
        ++fills;
        EXPECT_EQ(active(), &doc);
        EXPECT_EQ(shell::MarkingSuppressed, 1);
        EXPECT_EQ(doc.Caption(), ">kTORVA< ZN fulmar 2.2 Setup1 - NotFiled");
        EXPECT_EQ(doc.FileSave.Text(), "NotFiled");
        EXPECT_EQ(doc.InvModel.Text(), ">kTORVA< ZN fulmar 2.2");
        EXPECT_EQ(doc.InvClass.Text(), "400V");
        EXPECT_NE(doc.Height(), 6090); // sized afterwards
        auto &ro100 = dynamic_cast<frmDocument &>(doc);
        // Two items are added and the second is selected, so the stored capacity has to come from
        // the selection and not from the first entry.
        ro100.Combo27.AddItem("04-0.75kW/1HP");
        ro100.Combo27.AddItem("07-2.2kW/3HP");
        ro100.Combo27.setText("07-2.2kW/3HP");
        // Gives each bar its own value, -30000, -29000, -28000 and -27000, so that a mix-up in the
        // order of the reference values would show.
        for (int i = 80; i <= 83; ++i)
            ro100.HScroll1(i).setValue(-30000 + 1000 * (i - 80));
    };
    compose(pieces);
    createThroughDialog(2, 2);
    EXPECT_EQ(fills, 1);

    SetupDocument *doc = active();
    ASSERT_NE(doc, nullptr);
    // The reference values match what the filler wrote, so they must be taken after the filling.
    EXPECT_EQ(doc->Defaults(0).Text(), "07-2.2kW/3HP");
    EXPECT_EQ(doc->Defaults(1).Text(), "-30000");
    EXPECT_EQ(doc->Defaults(2).Text(), "-29000");
    EXPECT_EQ(doc->Defaults(3).Text(), "-28000");
    EXPECT_EQ(doc->Defaults(4).Text(), "-27000");
    // The filling changed the document; the new document has no unsaved changes.
    EXPECT_EQ(doc->FileChange.Text(), "No");

    // Marking during the filling found it suppressed; the creator's own marking comes last, with
    // marking on and the finished document active.
    ASSERT_FALSE(marks.empty());
    // Leaves out the last entry, which is checked separately below. The call count is not fixed,
    // since it depends on how many changes the filler makes.
    for (size_t i = 0; i + 1 < marks.size(); ++i)
        EXPECT_EQ(marks[i].suppressed, 1);
    EXPECT_EQ(marks.back().active, doc);
    EXPECT_EQ(marks.back().suppressed, 0);
    EXPECT_EQ(marks.back().fileChange, "No");
}

TEST_F(SelectTest, EachCreatorRunsItsOwnFiller)
{
    // Each entry joins the filler that ran with the name of the form it was given, so one
    // comparison covers the pairing, the order and the fact that each ran once.
    std::vector<std::string> ran;
    app::ProgramPieces pieces = selectPieces();
    pieces.documents.fillRO100 = [&](SetupDocument &d) { ran.push_back("RO100 English " + d.Name()); };
    pieces.documents.fillRO100German = [&](SetupDocument &d) { ran.push_back("RO100 German " + d.Name()); };
    pieces.documents.fillDA300 = [&](SetupDocument &d) { ran.push_back("DA300 English " + d.Name()); };
    pieces.documents.fillDA300German = [&](SetupDocument &d) { ran.push_back("DA300 German " + d.Name()); };
    compose(pieces);
    frmSelect::LoadInverter(kModels[0][0], "230V", "NotFiled");
    frmSelect::LoadInverter2(kModels[0][0], "230V", "NotFiled");
    frmSelect::LoadInverter3(kModels[3][0], "400V", "NotFiled");
    frmSelect::LoadInverter4(kModels[3][0], "400V", "NotFiled");
    EXPECT_EQ(ran, (std::vector<std::string>{"RO100 English frmDocument", "RO100 German frmDocument2",
                                             "DA300 English frmDocTitan", "DA300 German frmDocTitan2"}));
}

TEST_F(SelectTest, TitanReferenceValuesHoldTheCapacityAndFiveMotorConstants)
{
    app::ProgramPieces pieces = selectPieces();
    pieces.documents.fillDA300 = [](SetupDocument &doc) {
        auto &titan = dynamic_cast<frmDocTitan &>(doc);
        titan.Combo27.AddItem("12-11kW/15HP");
        titan.Combo27.setText("12-11kW/15HP");
        // Bars 80 to 83 take their negated index and bar 84 takes 250. The different value makes
        // the fifth constant easy to recognise in Defaults(5); an RO100 document is checked for
        // four constants only.
        for (int i = 80; i <= 84; ++i)
            titan.HScroll1(i).setValue(i == 84 ? 250 : -i);
    };
    compose(pieces);
    createThroughDialog(3, 0);
    SetupDocument *doc = active();
    ASSERT_NE(doc, nullptr);
    std::vector<std::string> defaults;
    for (int i = 0; i <= 5; ++i)
        defaults.push_back(doc->Defaults(i).Text());
    EXPECT_EQ(defaults, (std::vector<std::string>{"12-11kW/15HP", "-80", "-81", "-82", "-83", "250"}));
}

// --- Change marking and failures --------------------------------------------------------------

TEST_F(SelectTest, MarkingSuppressedFollowsTheCompareOptionAfterSuccessAndFailure)
{
    // arrange sets up the situation for one creation, and fails tells whether the creator is
    // expected to report it in a box.
    struct Outcome {
        const char *name;
        std::function<void()> arrange;
        bool fails;
    };
    // The program wired with this RO100-family filler.
    const auto useFiller = [this](std::function<void(SetupDocument &)> filler) {
        app::ProgramPieces pieces = selectPieces();
        pieces.documents.fillRO100 = std::move(filler);
        compose(pieces);
    };
    const Outcome outcomes[] = {
        {"success", [] {}, false},
        {"filler error escapes",
         [&] { useFiller([](SetupDocument &) { forms::raise(forms::err::TypeMismatch); }); }, true},
        {"marking fails", [this] { markingSpy.onRO100 = [] { forms::raise(forms::err::Overflow); }; }, true},
    };
    // The flag must end as the option demands, whether the creation succeeds or breaks off in the
    // filling or the marking: 0 with marking enabled, 1 with it disabled.
    for (int compare : {0, 1}) {
        for (const Outcome &o : outcomes) {
            SCOPED_TRACE(std::string(o.name) + (compare ? ", marking enabled" : ", marking disabled"));
            select::ResetSelectState();
            // Takes out the raising filler that an earlier outcome may have installed. The hook on
            // the marking is cleared next for the same reason, so each outcome starts from a
            // working program.
            useFiller([](SetupDocument &) {}); // the design values
            markingSpy.onRO100 = nullptr;
            env.messageBox.calls.clear();
            shell::CompareEnabled = static_cast<std::int16_t>(compare);
            // Starts the flag at the opposite of the expected result: with compare 1 it begins at
            // 1 and must end at 0, with compare 0 the reverse. A creator that left the flag alone
            // would fail in both rounds.
            shell::MarkingSuppressed = static_cast<std::int16_t>(compare);
            // Has to follow the resets above, which would otherwise undo what the outcome
            // arranges.
            o.arrange();
            createThroughDialog();
            EXPECT_EQ(shell::MarkingSuppressed, compare ? 0 : 1);
            EXPECT_EQ(boxTitles(), o.fails ? std::vector<std::string>{"Select Form Load-1"} : std::vector<std::string>{});
            EXPECT_FALSE(dialogLoaded());
        }
    }
}

TEST_F(SelectTest, ACreatorErrorIsReportedInTheCreatorsLanguageAndGoesNoFurther)
{
    struct Case {
        void (*creator)(const std::string &, const std::string &, const std::string &);
        const char *text;
    };
    // The program language is not switched between the rows, so the wording has to come from the
    // creator itself: LoadInverter2 and LoadInverter4 report in German. The description after the
    // line break is the same for all four.
    const Case cases[] = {
        {&frmSelect::LoadInverter, "Error  13 was generated by Orvane\rType mismatch"},
        {&frmSelect::LoadInverter2, "Fehler  13 wurde erzeugt von Orvane\rType mismatch"},
        {&frmSelect::LoadInverter3, "Error  13 was generated by Orvane\rType mismatch"},
        {&frmSelect::LoadInverter4, "Fehler  13 wurde erzeugt von Orvane\rType mismatch"},
    };
    // One failing filler is installed in all four places, so each creator meets the same error at
    // the same step.
    auto failing = [](SetupDocument &) { forms::raise(forms::err::TypeMismatch); };
    app::ProgramPieces pieces = selectPieces();
    pieces.documents.fillRO100 = failing;
    pieces.documents.fillRO100German = failing;
    pieces.documents.fillDA300 = failing;
    pieces.documents.fillDA300German = failing;
    compose(pieces);
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        env.messageBox.calls.clear();
        // The creator has to handle the error itself; its caller learns of it through the box and
        // not through an exception.
        EXPECT_NO_THROW(c.creator(">kTORVA< ZN linnet 0.4", "230V", "NotFiled"));
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].title, "Select Form Load-1");
        EXPECT_EQ(env.messageBox.calls[0].text, c.text);
        EXPECT_EQ(env.messageBox.calls[0].flags & forms::mb::IconMask, forms::mb::Critical);
        // The flags combine several settings in one value, so icon and buttons are masked out and
        // compared one by one.
        EXPECT_EQ(env.messageBox.calls[0].flags & forms::mb::ButtonsMask, forms::mb::OkOnly);
        // What was built remains: the number is used and the unfinished document is there.
        EXPECT_EQ(select::DocumentCounter, ++n);
        ASSERT_NE(active(), nullptr);
        EXPECT_EQ(active()->InvModel.Text(), ">kTORVA< ZN linnet 0.4");
        // Sizing comes after the filling, so a document whose filler failed does not reach the
        // final height.
        EXPECT_NE(active()->Height(), 6090);
    }
}

} // namespace
