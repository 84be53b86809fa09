/*
 * Checks the choice rows of the RO100 document: the drop-down lists and the option button groups,
 * with their labels, places and edit behaviour. Two tables hold the expected design, and most
 * tests walk them row by row. The layout tests read a document just as it is constructed, while
 * the edit tests give it a model and apply the variant layout first. An edit test brings the row's
 * page to the front, sets FileChange to "No", starts an EditLog and then compares the recorded
 * entries with the exact run of markings expected.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "PageOf.h"
#include "document/EditLog.h"
#include "document/ro100/frmDocument.h"
#include "forms/Workspace.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using document::DocLanguage;
using document::ro100::frmDocument;
using documenttest::showPageOf;
using document::testing::EditLog;

namespace {

// One drop-down list with its description label. The code leads to the panel through panelOf, so a
// row ties together three lookups: {25, "H204", 109} means that Combo25 and Tab1T(109) both sit on
// the panel that holds H204.
struct ListRow {
    // Argument of choiceList and also the number in the control's name: 15 stands for "Combo15".
    int number;
    const char *code; // the row's place; also its label's tool tip except for relay AL
    // Index into Tab1T. It follows neither the list number nor the code, so it has to be given for
    // each row.
    int label;
    const char *english;
    const char *german;
};

// The list numbers run from 1 to 33 without a gap but not in row order. Captions are compared
// character by character, so the blank at the end of "Function of FM Analogue Output " is part of
// the expected value.
const ListRow listRows[] = {
    {1, "A01", 5, "Method of Speed Command", "Vorgabe Frequenzsollwert"},
    {2, "A02", 6, "Method of Run Command", "Startbefehl"},
    {3, "A15", 11, "External Frequency Start Pattern", "Bedingung für Startfrequenz"},
    {4, "A16", 12, "Time Constant for Analog Signal", "Filter-Zeitkonstante für Analogeingang"},
    {15, "A39", 58, "Stop Mode of Jog Function", "Art des Motor-Stops im Tippbetrieb"},
    {5, "A44", 22, "V/F Characteristic Setting", "Spannungs/Frequenz-Charakteristik"},
    {6, "A76", 36, "Feedback Destination Setting", "PID-Regler Istwertsignal-Eingang"},
    {7, "A82", 38, "Selection of Voltage for the AVR function ", "AVR-Motorspannung"},
    {8, "A94", 41, "Select Method of 2nd Stage Selection", "Umschaltung von 1. auf 2. Zeitrampe"},
    {9, "A97", 44, "Pattern of Acceleration Ramp", "Hochlaufcharakteristik"},
    {10, "A98", 45, "Pattern of Deceleration Ramp", "Tieflaufcharakteristik"},
    {11, "B13", 47, "Selection of Electronic Overload Characteristic", "Motorschutz-Charakteristik"},
    {12, "B21", 48, "Selection of Overload Restriction", "Stromgrenzen-Charakteristik"},
    {20, "C21", 67, "Output 11", "Digitalausgang 11"},
    {21, "C22", 68, "Output 12", "Digitalausgang 12"},
    {22, "C24", 51, "Relay AL", "Typ Störmelderelais"},
    {13, "C23", 52, "Function of FM Analogue Output ", "Anzeige über FM-Ausgang"},
    {14, "B01", 53, "Selection of Re-Start Mode ", "Wiederanlaufmodus"},
    {16, "F04", 59, "Running Direction of RUN key", "Drehrichtung nach Start mit RUN-Taste"},
    {17, "B87", 64, "Selection of STOP Key", "Stop-Taste"},
    {18, "B88", 65, "After FRS cancelled", "Aktion nach FRS-Deaktivierung"},
    {19, "B89", 66, "Digital Operator Display", "Anzeige Bedieneinheit"},
    {23, "B91", 74, "Stopping Mode Selection", "Art des Motorstops"},
    {24, "B92", 75, "Cooling Fan Control", "Lüftersteuerung"},
    {26, "H02", 77, "Motor Data Selection", "Zu verwendende Motordaten"},
    {27, "H03", 78, "Motor kW Rating", "Motorleistung in kW"},
    {28, "H04", 79, "Motor Poles", "Anzahl Motorpole"},
    {31, "A244", 120, "2nd V/F Characteristic Setting", "Setting Spannungs/Frequenz-Charakteristik (2. Param.-satz)"},
    {32, "A294", 123, "2nd Method of Second Stage Selection", "Umschaltung von 1. auf 2. Zeitrampe (2. Param.-satz)"},
    {33, "B213", 127, "2nd Selection of Electronic Overload Characteristic",
     "Motorschutz-Charakteristik (2. Param.-satz)"},
    {30, "H202", 107, "2nd Motor Data Selection", "Zu verwendende Motordaten (2. Param.-satz)"},
    {29, "H203", 108, "2nd Motor kW Rating", "Motorleistung in kW (2. Param.-satz)"},
    {25, "H204", 109, "2nd Motor Poles", "Anzahl Motorpole (2. Param.-satz)"},
};

struct GroupRow {
    // A pointer to member, so that one table row serves any document: en.*g.group and de.*g.group
    // reach the same group in two forms.
    forms::ControlArray<forms::OptionButton> frmDocument::*group;
    const char *name;
    const char *code;
    int label;
    const char *english;
    const char *german;
    // English and German caption of each button, in the order of the button indices.
    std::vector<std::pair<const char *, const char *>> buttons;
    // Index of the button that is selected in a new document: 2 for AVR, 0 for the other groups.
    int selected;
};

const std::vector<GroupRow> groupRows = {
    {&frmDocument::VBoost, "VBoost", "A41", 18, "Torque Boost Method Selection", "Boost-Charakteristik",
     {{"00-Manual", "Manuelle"}, {"01-Automatic", "Automatische"}}, 0},
    {&frmDocument::DCBrake, "DCBrake", "A51", 13, "Selection of DC braking On/Off", "Gleichstrombremse aktiv / inaktiv",
     {{"00-DC Off", "inaktiv"}, {"01-DC On", "aktiv"}}, 0},
    {&frmDocument::PID, "PID", "A71", 31, "Selection of PID Function On/Off", "PID-Regler aktiv / inaktiv",
     {{"00-PID Off", "inaktiv"}, {"01-PID On", "aktiv"}}, 0},
    {&frmDocument::AVR, "AVR", "A81", 37, "Selection of AVR (Automatic Voltage Regulation) function",
     "AVR-Charakteristik ",
     {{"00 - AVR function is available during all range of operation", "AVR-Funktion aktiv während Hoch- u.Tieflauf."},
      {"01 - AVR function is not available during all range of operation",
       "AVR-Funktion nicht aktiv während Hoch- u.Tieflauf."},
      {"02 - AVR function is not available during deceleration", "AVR-Funktion nicht aktiv während des Tieflauf."}},
     2},
    {&frmDocument::VBoost2, "VBoost2", "A241", 117, "2nd Torque Boost Method Selection",
     "Boost-Charakteristik (2. Param.-satz)", {{"00-Manual", "Manuelle"}, {"01-Automatic", "Automatische"}}, 0},
};

class Choices : public ::testing::Test {
protected:
    testsupport::ScriptedServices services;

    // Makes a document as the edit tests need it. The model is set before applyVariantLayout, so
    // the layout runs with the model text already in place.
    static frmDocument &create(DocLanguage lang, const char *model = ">kTORVA< ZN fulmar 4.0")
    {
        frmDocument &doc = forms::Workspace::current().create<frmDocument>(lang);
        doc.InvModel.setText(model);
        doc.applyVariantLayout();
        return doc;
    }


    // The first coordinate below a control. With Top 100 and Height 20 it is 120, and a neighbour
    // whose Top is 120 touches the control without overlapping it, which is why the checks allow
    // equality.
    static int bottom(const forms::Control &c) { return c.Top() + c.Height(); }
};

TEST_F(Choices, ListsAndTheirLabelsAsDesigned)
{
    frmDocument &en = forms::Workspace::current().create<frmDocument>(DocLanguage::English);
    frmDocument &de = forms::Workspace::current().create<frmDocument>(DocLanguage::German);
    // Together with the count of distinct numbers after the loop this proves that no list appears
    // twice: 33 rows can give 33 numbers only if none repeats.
    ASSERT_EQ(std::size(listRows), 33u);
    std::set<int> numbers;
    for (const ListRow &r : listRows) {
        SCOPED_TRACE(r.code);
        numbers.insert(r.number);
        forms::ComboBox &list = en.choiceList(r.number);
        EXPECT_EQ(list.Name(), "Combo" + std::to_string(r.number));
        EXPECT_EQ(list.Style(), forms::ComboBox::DropdownList);
        // The lists start without items and without a selection, so the edit tests have to add
        // items of their own before they can pick one.
        EXPECT_EQ(list.ListCount(), 0);
        EXPECT_EQ(list.ListIndex(), -1);
        EXPECT_EQ(en.Tab1T(r.label).Caption(), r.english);
        EXPECT_EQ(de.Tab1T(r.label).Caption(), r.german);
        const std::string code = r.label == 51 ? "" : r.code; // relay AL gets its code with the variant
        EXPECT_EQ(en.Tab1T(r.label).ToolTipText(), code);
        EXPECT_EQ(de.Tab1T(r.label).ToolTipText(), code);
        EXPECT_EQ(list.Container(), &en.panelOf(r.code));
        EXPECT_EQ(en.Tab1T(r.label).Container(), &en.panelOf(r.code));
        // The list may stand in its label's row or lower, but not above it.
        EXPECT_GE(list.Top(), en.Tab1T(r.label).Top());

        // Both flags mark the exceptions in a document without a model: lists 23 and 24 (B91, B92)
        // start hidden together with their labels, and lists 26 to 28 (H02 to H04) start visible
        // but disabled.
        const bool fulmarShown = r.number == 23 || r.number == 24;
        const bool fulmarEnabled = r.number >= 26 && r.number <= 28;
        EXPECT_EQ(list.Visible(), !fulmarShown);
        EXPECT_EQ(en.Tab1T(r.label).Visible(), !fulmarShown);
        EXPECT_EQ(list.Enabled(), !fulmarEnabled);
    }
    EXPECT_EQ(numbers.size(), 33u);

    // With the numeric rows and the notes every description label is there, and no other.
    std::set<int> expected;
    // The indices 95 to 99 are left out on purpose of the comparison: 0 to 94 and 100 to 133 make
    // 129 labels. Comparing whole sets reports a missing label as well as an extra one.
    for (int k = 0; k <= 94; ++k)
        expected.insert(k);
    for (int k = 100; k <= 133; ++k)
        expected.insert(k);
    const std::vector<int> labels = en.Tab1T.indices();
    EXPECT_EQ(std::set<int>(labels.begin(), labels.end()), expected);
    EXPECT_EQ(en.FileChange.Text(), "No");
}

TEST_F(Choices, OptionGroupsAsDesigned)
{
    frmDocument &en = forms::Workspace::current().create<frmDocument>(DocLanguage::English);
    frmDocument &de = forms::Workspace::current().create<frmDocument>(DocLanguage::German);
    for (const GroupRow &g : groupRows) {
        SCOPED_TRACE(g.name);
        auto &group = en.*g.group;
        auto &groupDe = de.*g.group;
        // Must stop the test on a mismatch, because the loop below runs to group.Count() and uses
        // the same index in g.buttons.
        ASSERT_EQ(group.Count(), static_cast<int>(g.buttons.size()));
        EXPECT_EQ(en.Tab1T(g.label).Caption(), g.english);
        EXPECT_EQ(de.Tab1T(g.label).Caption(), g.german);
        EXPECT_EQ(en.Tab1T(g.label).ToolTipText(), g.code);
        for (int i = 0; i < group.Count(); ++i) {
            EXPECT_EQ(group(i).Caption(), g.buttons[static_cast<std::size_t>(i)].first);
            EXPECT_EQ(groupDe(i).Caption(), g.buttons[static_cast<std::size_t>(i)].second);
            // Checked for each button, so exactly one is selected: for AVR the values are false,
            // false, true.
            EXPECT_EQ(group(i).Value(), i == g.selected);
            EXPECT_EQ(groupDe(i).Value(), i == g.selected);
            EXPECT_EQ(group(i).Container(), &en.panelOf(g.code));
            if (std::string_view(g.name) == "AVR") {
                // The first button is measured against the label and each later one against the
                // button before it, so the whole stack is free of overlaps.
                EXPECT_GE(group(i).Top(), (i == 0 ? bottom(en.Tab1T(g.label)) : bottom(group(i - 1)))) << "one below the other";
            } else {
                EXPECT_EQ(group(i).Top(), en.Tab1T(g.label).Top()) << "in the label's row";
                // The button starts right of the label. For a label at 100 with width 50 the limit
                // is 149, so 150 is the first place that passes.
                EXPECT_GT(group(i).Left(), en.Tab1T(g.label).Left() + en.Tab1T(g.label).Width() - 1);
            }
        }
    }
    EXPECT_EQ(en.FileChange.Text(), "No") << "the design selections are no edits";
}

// Rows that take more than one line push the rows below them down.
TEST_F(Choices, TallRowsDoNotOverlapTheRowsBelow)
{
    frmDocument &doc = forms::Workspace::current().create<frmDocument>(DocLanguage::English);
    struct Case {
        const forms::Control *tall;
        const forms::Control *next; // the next row's label
    };
    // The first four pairs compare a tall control with the label of the row below; the last two
    // compare a label with the list of its own row.
    const Case cases[] = {
        {&doc.AVR(2), &doc.Tab1T(38)},   // A81 above A82
        {&doc.Combo12, &doc.Tab1T(49)},  // B21 above B22
        {&doc.Combo13, &doc.Tab1T(56)},  // C23 above B81
        {&doc.Combo14, &doc.Tab1T(54)},  // B01 above B02
        {&doc.Tab1T(38), &doc.Combo7},   // A82's list below its label
        {&doc.Tab1T(127), &doc.Combo33}, // B213's list below its label
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tall->displayName());
        // Top counts from the container's edge, so the comparison below means something only when
        // both controls share one panel.
        EXPECT_EQ(c.tall->Container(), c.next->Container());
        EXPECT_LE(bottom(*c.tall), c.next->Top());
        // The lower control must also end inside the panel, or being pushed down would cut it off.
        EXPECT_LE(bottom(*c.next), c.next->Container()->Height());
    }
}

// Every list: a selection by the user or by code sets FileChange to "Yes" before the marking,
// which runs once; the value the list already holds runs nothing when code sets it.
TEST_F(Choices, EverySelectionIsAnEdit)
{
    frmDocument &doc = create(DocLanguage::English);
    for (const ListRow &r : listRows) {
        SCOPED_TRACE(r.code);
        forms::ComboBox &list = doc.choiceList(r.number);
        list.AddItem("0-First");
        list.AddItem("1-Second");
        // A pick by the user needs the row within reach, so its page has to be in front before
        // userPick.
        showPageOf(doc, r.code);

        // Reset before the log starts, so that "mark Yes" can come only from FileChange being set
        // again by the pick, ahead of the marking.
        doc.FileChange.setText("No");
        EditLog log(doc);
        list.userPick(1);
        // The log also records slider changes, so an exact match shows that the pick moves no
        // HScroll1 slider.
        EXPECT_EQ(log.entries, (std::vector<std::string>{"mark Yes"}));
        EXPECT_EQ(list.Text(), "1-Second");

        doc.FileChange.setText("No");
        log.entries.clear();
        list.userPick(1);
        EXPECT_EQ(log.entries, (std::vector<std::string>{"mark Yes"})) << "the user picks the same item again";

        doc.FileChange.setText("No");
        log.entries.clear();
        // Code that sets the text already held is no edit, unlike the user's repeated pick above:
        // no marking runs and FileChange stays "No".
        list.setText("1-Second");
        EXPECT_TRUE(log.entries.empty());
        EXPECT_EQ(doc.FileChange.Text(), "No");
        list.setText("0-First");
        EXPECT_EQ(log.entries, (std::vector<std::string>{"mark Yes"}));
    }
}

// A ZN linnet document cannot reach B91, B92 or the motor-data lists, but code can select in them.
TEST_F(Choices, HiddenAndDisabledListsTakeSelectionsByCode)
{
    frmDocument &doc = create(DocLanguage::English, ">kTORVA< ZN linnet 0.4");
    for (forms::ComboBox *list : {&doc.Combo23, &doc.Combo24, &doc.Combo26, &doc.Combo27, &doc.Combo28}) {
        SCOPED_TRACE(list->Name());
        list->AddItem("00-First");
        list->AddItem("01-Second");
        // Selects the tab first, 16 for B91 and B92 and 17 for the motor-data lists, so that the
        // failed pick is not merely due to another tab being in front.
        doc.TabSetup.userSelect(list == &doc.Combo23 || list == &doc.Combo24 ? 16 : 17);
        list->userPick(1);
        EXPECT_EQ(list->ListIndex(), -1) << "out of the user's reach";
        doc.FileChange.setText("No");
        EditLog log(doc);
        list->setText("01-Second");
        EXPECT_EQ(list->ListIndex(), 1);
        // Looks at the first entry alone; what may follow it in the log is left open here.
        EXPECT_EQ(log.entries.front(), "mark Yes");
    }
}

// Each option button: a click on an unselected one selects it alone and is an edit; code that
// selects another button does the same; selecting the selected button by code runs nothing.
TEST_F(Choices, OptionButtonsFollowTheEditContract)
{
    for (DocLanguage lang : {DocLanguage::English, DocLanguage::German}) {
        frmDocument &doc = create(lang);
        for (const GroupRow &g : groupRows) {
            SCOPED_TRACE(g.name);
            auto &group = doc.*g.group;
            showPageOf(doc, g.code);
            for (int i = 0; i < group.Count(); ++i) {
                // The next button, wrapping round at the end: in the three-button AVR group button
                // 2 is paired with button 0, in a two-button group 1 with 0.
                const int other = (i + 1) % group.Count();
                // Makes sure button i is unselected before the click. This selection can be an
                // edit itself, so it comes before FileChange is reset and the log starts.
                group(other).setValue(true);
                doc.FileChange.setText("No");
                EditLog log(doc);
                group(i).userClick();
                EXPECT_EQ(log.entries, (std::vector<std::string>{"mark Yes"}));
                for (int j = 0; j < group.Count(); ++j)
                    EXPECT_EQ(group(j).Value(), j == i) << j;

                log.entries.clear();
                doc.FileChange.setText("No");
                group(i).setValue(true);
                EXPECT_TRUE(log.entries.empty());
                EXPECT_EQ(doc.FileChange.Text(), "No");
                // Selecting the other button by code must also clear button i, and the pair of
                // events counts as one edit with a single marking.
                group(other).setValue(true);
                EXPECT_EQ(log.entries, (std::vector<std::string>{"mark Yes"}));
                EXPECT_FALSE(group(i).Value());
            }
        }
        // The value is the selected button's index; its caption is what the listing shows.
        doc.AVR(0).setValue(true);
        // The same button index carries a different caption in each language, so the expected text
        // depends on the document's language.
        EXPECT_EQ(doc.AVR(0).Caption(), lang == DocLanguage::English
                                            ? "00 - AVR function is available during all range of operation"
                                            : "AVR-Funktion aktiv während Hoch- u.Tieflauf.");
    }
}

} // namespace
