/*
 * Drives the digital input and output terminals of a document window the way a user would: select
 * a function in the pool list, press an input button, press a contact toggle. A filled document
 * starts with known functions on its inputs, the rest in the pool, and FileChange "No", so each
 * test can tell an edit from a press that changes nothing. An assignment swaps the selected pool
 * item with the text in the input's box, and the tests then compare pool, boxes, captions,
 * FileChange and the log of markings. Most sequences run on one document, so a later step depends
 * on the state left by the earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "document/EditLog.h"
#include "document/ro100/frmDocument.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using document::DocLanguage;
using document::ro100::frmDocument;
using document::testing::EditLog;

namespace {

using Items = std::vector<std::string>;

// The pool of a European ZN marabou document after the filler, in the filler's order, and the
// functions of inputs 1 to 6.
const Items englishPool = {"04-Multispeed 3", "05-Multispeed 4",  "06-Jog",        "09-2 Stage Accel/Decel",
                           "11-Free Run Stop", "12-External Trip", "13-USP Function", "15-Software Lock",
                           "16-Analog Input Vdc/ImA", "19-PTC Thermistor"};
// Entry i belongs in box Tab1P(36 + i). 18-Reset stands on inputs 5 and 6 and is therefore absent
// from the pool, so a test that wants to choose it must first displace it from one of them.
const Items englishInputs = {"00-Forward", "01-Reverse", "02-Multispeed 1", "03-Multispeed 2", "18-Reset", "18-Reset"};
const Items germanPool = {"04-CF3(3.Fixsollwert)", "05-CF4(4.Fixsollwert)", "06-Tippbetrieb",
                          "09-2CH(2.Hoch-/Tieflaufzeit", "11-FRS(Freies Auslaufen)", "12-EXT(Störung extern)",
                          "13-USP(Wiederanlaufsperre)", "15-SFT(Parametersicherung)", "16-AT(Eingang OI verwenden)",
                          "19-PTC(Kaltleitereingang)"};
const Items germanInputs = {"00-FW(Rechtslauf)", "01-RV(Linkslauf)", "02-CF1(1.Fixsollwert)",
                            "03-CF2(2.Fixsollwert)", "18-RS(Reset)",   "18-RS(Reset)"};

// Members are initialised in the order they are declared, so the scripted services exist before
// the filled document is created. Keep that order: creating the document goes through the current
// workspace.
class Terminals : public ::testing::Test {
protected:
    testsupport::ScriptedServices services;
    frmDocument &doc = filled(DocLanguage::English, ">kTORVA< ZN marabou 2.2");

    // Builds a document in a known starting state: the model text is set before the variant layout
    // is applied, then pool and boxes are filled, and FileChange is put to "No" last among the
    // texts so that the filling doesn't count as an edit. Tab 12, counted from 1, is the page
    // TabPic(11) that holds the inputs.
    static frmDocument &filled(DocLanguage lang, const char *model)
    {
        frmDocument &d = forms::Workspace::current().create<frmDocument>(lang);
        d.InvModel.setText(model);
        d.applyVariantLayout();
        const bool german = lang == DocLanguage::German;
        for (const std::string &item : german ? germanPool : englishPool)
            d.InputList.AddItem(item);
        const Items &inputs = german ? germanInputs : englishInputs;
        for (int i = 0; i < 6; ++i)
            d.Tab1P(36 + i).setText(inputs[static_cast<std::size_t>(i)]);
        d.FileChange.setText("No");
        d.TabSetup.userSelect(12);
        return d;
    }

    static Items pool(const frmDocument &d) { return d.InputList.items(); }
    // Reads boxes 36 to 41, so element 0 of the result is input 1 and element 5 is input 6, in the
    // same order as the expected lists.
    static Items inputs(const frmDocument &d)
    {
        Items out;
        for (int i = 36; i <= 41; ++i)
            out.push_back(d.Tab1P(i).Text());
        return out;
    }

    // The user selects a pool item by its text.
    static void choose(frmDocument &d, const std::string &item)
    {
        // The position is looked up by text at each call because it shifts whenever an assignment
        // changes the sorted pool. ASSERT_GE needs a function returning void, and on failure it
        // leaves only this helper.
        const int i = d.InputList.findItem(item);
        ASSERT_GE(i, 0) << item;
        d.InputList.userPick(i);
    }
};

TEST_F(Terminals, InputsOutputsAndPoolAsDesigned)
{
    // These two documents are created directly and not through filled(), so the boxes still read
    // "00" and no model has been applied to the layout.
    frmDocument &en = forms::Workspace::current().create<frmDocument>(DocLanguage::English);
    frmDocument &de = forms::Workspace::current().create<frmDocument>(DocLanguage::German);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(en.InputButton(i).Caption(), "Input " + n);
        EXPECT_EQ(de.InputButton(i).Caption(), "Digitaleingang " + n);
        EXPECT_EQ(en.InputButton(i).ToolTipText(), "C0" + n);
        EXPECT_EQ(en.InputToggle(i).Caption(), "NO");
        EXPECT_EQ(de.InputToggle(i).Caption(), "NO");
        EXPECT_EQ(en.InputToggle(i).ToolTipText(), "C1" + n);
        EXPECT_EQ(en.Tab1P(36 + i).Text(), "00");
        EXPECT_TRUE(en.Tab1P(36 + i).Locked());
        EXPECT_EQ(de.Tab1P(36 + i).ToolTipText(), "");
        // The button, text box and contact toggle of one input form a row: they share the page and
        // the top edge, and are shown or hidden together. In a newly created document the row of
        // input 6 (i = 5) is hidden.
        for (const forms::Control *c : {static_cast<const forms::Control *>(&en.InputButton(i)),
                                        static_cast<const forms::Control *>(&en.Tab1P(36 + i)),
                                        static_cast<const forms::Control *>(&en.InputToggle(i))}) {
            EXPECT_EQ(c->Container(), &en.TabPic(11)) << c->displayName();
            EXPECT_EQ(c->Top(), en.InputButton(i).Top()) << c->displayName();
            EXPECT_EQ(c->Visible(), i < 5) << c->displayName();
        }
        if (i > 0) {
            EXPECT_GT(en.InputButton(i).Top(), en.InputButton(i - 1).Top());
        }
    }
    // The assignment test relies on this property: it sorts its expected pool by text and compares
    // it with the list as it stands.
    EXPECT_TRUE(en.InputList.Sorted());
    EXPECT_EQ(en.InputList.ToolTipText(), "Input Selection Available");
    EXPECT_EQ(de.InputList.ToolTipText(), "Input Selection Available");
    EXPECT_EQ(en.InputList.Container(), &en.TabPic(11));
    EXPECT_GT(en.InputList.Left(), en.InputToggle(0).Left());

    // Toggle 0 belongs to output 12 and toggle 1 to output 11; each stands in its output's row.
    struct Output {
        int toggle;
        const char *toolTip;
        const char *caption;
        const forms::ComboBox *list;
    };
    const Output outputs[] = {{1, "C31", "NO", &en.Combo20}, {0, "C32", "NO", &en.Combo21}, {2, "C33", "NC", &en.Combo22}};
    for (const Output &o : outputs) {
        SCOPED_TRACE(o.toolTip);
        const forms::CommandButton &toggle = en.OutputToggle(o.toggle);
        EXPECT_EQ(toggle.ToolTipText(), o.toolTip);
        EXPECT_EQ(toggle.Caption(), o.caption);
        EXPECT_EQ(de.OutputToggle(o.toggle).Caption(), o.caption);
        EXPECT_EQ(toggle.Container(), &en.TabPic(12));
        EXPECT_EQ(toggle.Top(), o.list->Top());
        EXPECT_GT(toggle.Left(), o.list->Left());
    }
    EXPECT_EQ(en.FileChange.Text(), "No");
}

// Each move takes the chosen function out of the pool onto the input and puts the input's former
// function back in code order; the pool is left without a selection; then FileChange "Yes" and
// one marking, which sees the new texts.
TEST_F(Terminals, AssignmentMovesFunctionsBetweenPoolAndInputs)
{
    // The cases run in sequence on one document, and each pool is what remains after all the moves
    // so far.
    struct Case {
        int input; // index
        const char *chosen;
        Items pool; // afterwards
    };
    // Traced: input 5 gives up 18-Reset for 19; input 1 takes that 18-Reset and returns
    // 00-Forward; input 3 takes 04 and returns 02-Multispeed 1; input 3 then takes 00-Forward and
    // returns 04. The pool keeps ten items throughout, because every move takes one out and puts
    // one back.
    const Case cases[] = {
        {4, "19-PTC Thermistor",
         {"04-Multispeed 3", "05-Multispeed 4", "06-Jog", "09-2 Stage Accel/Decel", "11-Free Run Stop",
          "12-External Trip", "13-USP Function", "15-Software Lock", "16-Analog Input Vdc/ImA", "18-Reset"}},
        {0, "18-Reset",
         {"00-Forward", "04-Multispeed 3", "05-Multispeed 4", "06-Jog", "09-2 Stage Accel/Decel", "11-Free Run Stop",
          "12-External Trip", "13-USP Function", "15-Software Lock", "16-Analog Input Vdc/ImA"}},
        {2, "04-Multispeed 3",
         {"00-Forward", "02-Multispeed 1", "05-Multispeed 4", "06-Jog", "09-2 Stage Accel/Decel", "11-Free Run Stop",
          "12-External Trip", "13-USP Function", "15-Software Lock", "16-Analog Input Vdc/ImA"}},
        {2, "00-Forward",
         {"04-Multispeed 3", "02-Multispeed 1", "05-Multispeed 4", "06-Jog", "09-2 Stage Accel/Decel",
          "11-Free Run Stop", "12-External Trip", "13-USP Function", "15-Software Lock", "16-Analog Input Vdc/ImA"}},
    };
    // A running copy of the six boxes. Only the pressed input's entry is updated in each case, so
    // a move that disturbed another input would show in the comparison.
    Items expectedInputs = englishInputs;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " onto input " + std::to_string(c.input + 1));
        choose(doc, c.chosen);
        doc.FileChange.setText("No");
        EditLog log(doc);
        std::string textAtMark;
        // The hook runs at the moment of marking, so it records what the marking can see:
        // FileChange must already read "Yes" and the box must already hold the new function.
        // Checking after the click alone could not tell the order of these steps.
        documenttest::setMarkRO100Hook([&] {
            log.entries.push_back("mark " + doc.FileChange.Text());
            textAtMark = doc.Tab1P(36 + c.input).Text();
        });
        doc.InputButton(c.input).userClick();
        expectedInputs[static_cast<std::size_t>(c.input)] = c.chosen;
        EXPECT_EQ(inputs(doc), expectedInputs);
        // Sorted by text, which is code order.
        Items expectedPool = c.pool;
        // The tables list the returned function wherever it is easiest to read, so they are sorted
        // here. The two-digit codes make text order equal to code order: "02-" comes before "04-",
        // and "09-" before "11-".
        std::sort(expectedPool.begin(), expectedPool.end());
        EXPECT_EQ(pool(doc), expectedPool);
        EXPECT_EQ(doc.InputList.ListIndex(), -1);
        EXPECT_EQ(log.entries, (std::vector<std::string>{"mark Yes"}));
        EXPECT_EQ(textAtMark, c.chosen);

        // Another press right away finds no selection and does nothing.
        log.entries.clear();
        // The assignment just made left "Yes" here; without this reset the check below could not
        // show that the empty press made no edit.
        doc.FileChange.setText("No");
        doc.InputButton(1).userClick();
        EXPECT_EQ(inputs(doc), expectedInputs);
        EXPECT_TRUE(log.entries.empty());
        EXPECT_EQ(doc.FileChange.Text(), "No");
    }
    // The thermistor went only onto input 5 in these cases, which accepts it, so no refusal
    // message may have appeared.
    EXPECT_TRUE(services.messageBox.calls.empty());
}

// The thermistor function is refused on inputs 1 to 4 with a message; nothing else changes.
TEST_F(Terminals, ThermistorIsRefusedOnInputsOneToFour)
{
    frmDocument &de = filled(DocLanguage::German, ">kTORVA< ZN marabou 2.2");
    frmDocument &fulmar = filled(DocLanguage::English, ">kTORVA< ZN fulmar 4.0");
    // One row per window: English and German texts for the same model, then a second model in
    // English to show that the refusal doesn't depend on the model.
    struct Case {
        frmDocument *d;
        const char *ptc;
        const char *text;
        const char *title;
    };
    const Case cases[] = {
        {&doc, "19-PTC Thermistor", "PTC Thermistor not Valid for this Input!", "Invalid Selection"},
        {&de, "19-PTC(Kaltleitereingang)", "Kein PTC-Thermistor Für diesen Eingang zulässig", "Ungültige Auswahl"},
        {&fulmar, "19-PTC Thermistor", "PTC Thermistor not Valid for this Input!", "Invalid Selection"},
    };
    for (const Case &c : cases) {
        frmDocument &d = *c.d;
        d.TabSetup.userSelect(12);
        for (int input = 0; input < 4; ++input) {
            SCOPED_TRACE(d.Name() + " input " + std::to_string(input + 1));
            const Items poolBefore = pool(d);
            const Items inputsBefore = inputs(d);
            choose(d, c.ptc);
            // A refused press must leave the selection in place, unlike a successful move, which
            // clears it to -1. The user can then press input 5 without selecting the function
            // again.
            const int selected = d.InputList.ListIndex();
            services.messageBox.calls.clear();
            d.FileChange.setText("No");
            EditLog log(d);
            d.InputButton(input).userClick();
            // This must be an ASSERT, because the next checks index the first call and there would
            // be none if no message had appeared.
            ASSERT_EQ(services.messageBox.calls.size(), 1u);
            EXPECT_EQ(services.messageBox.calls[0].text, c.text);
            EXPECT_EQ(services.messageBox.calls[0].title, c.title);
            EXPECT_EQ(services.messageBox.calls[0].flags, forms::mb::OkOnly | forms::mb::Exclamation | forms::mb::SystemModal);
            EXPECT_EQ(pool(d), poolBefore);
            EXPECT_EQ(inputs(d), inputsBefore);
            EXPECT_EQ(d.InputList.ListIndex(), selected);
            EXPECT_EQ(d.FileChange.Text(), "No");
            EXPECT_TRUE(log.entries.empty());
        }
    }
    // Inputs 5 and 6 take it.
    for (auto [input, next] : {std::pair{4, "13-USP Function"}, {5, "15-Software Lock"}}) {
        // For input 5 the thermistor goes in and 13-USP Function then pushes it back out, ready
        // for input 6. The second pass needs a different replacement, 15-Software Lock, because 13
        // now sits on input 5 and is no longer in the pool.
        choose(fulmar, "19-PTC Thermistor");
        services.messageBox.calls.clear();
        fulmar.InputButton(input).userClick();
        EXPECT_TRUE(services.messageBox.calls.empty());
        EXPECT_EQ(fulmar.Tab1P(36 + input).Text(), "19-PTC Thermistor");
        // Back into the pool for the next input.
        choose(fulmar, next);
        fulmar.InputButton(input).userClick();
    }
    // In a ZN marabou document input 6 cannot be pressed: only input 5 takes the thermistor.
    choose(doc, "19-PTC Thermistor");
    // The press has no effect at all: box 41 keeps its function and the pool keeps its selection,
    // which is what InputList.Text() returns.
    doc.InputButton(5).userClick();
    EXPECT_EQ(doc.Tab1P(41).Text(), "18-Reset");
    EXPECT_EQ(doc.InputList.Text(), "19-PTC Thermistor");
}

// A reset input is normally open: it becomes "NO" when reset is assigned, and its toggle cannot
// make it "NC". Other inputs alternate; every change is an edit.
TEST_F(Terminals, InputContactTogglesAndTheResetRule)
{
    struct Press {
        const char *label;
        int input;
        const char *before;
        const char *after;
        bool edit;
    };
    // Input 1 carries 00, input 5 carries 18.
    const Press presses[] = {
        {"plain input to NC", 0, "NO", "NC", true},
        {"plain input back to NO", 0, "NC", "NO", true},
        {"reset input stays NO", 4, "NO", "NO", false},
    };
    for (const Press &p : presses) {
        SCOPED_TRACE(p.label);
        ASSERT_EQ(doc.InputToggle(p.input).Caption(), p.before);
        doc.FileChange.setText("No");
        EditLog log(doc);
        doc.InputToggle(p.input).userClick();
        EXPECT_EQ(doc.InputToggle(p.input).Caption(), p.after);
        EXPECT_EQ(log.entries, p.edit ? std::vector<std::string>{"mark Yes"} : std::vector<std::string>{});
        EXPECT_EQ(doc.FileChange.Text(), p.edit ? "Yes" : "No");
    }

    // A reset input that a set-up file left "NC" becomes "NO" on the first press, as an edit.
    doc.InputToggle(4).setCaption("NC");
    doc.FileChange.setText("No");
    {
        EditLog log(doc);
        doc.InputToggle(4).userClick();
        EXPECT_EQ(doc.InputToggle(4).Caption(), "NO");
        EXPECT_EQ(log.entries, (std::vector<std::string>{"mark Yes"}));
    }

    // Assigning reset to an "NC" input makes it "NO" before the marking.
    doc.InputToggle(1).userClick();
    ASSERT_EQ(doc.InputToggle(1).Caption(), "NC");
    // Both 18-Reset functions sit on inputs 5 and 6, so one has to be freed first. Any pool item
    // would displace it; the thermistor is accepted on input 5.
    choose(doc, "19-PTC Thermistor");
    doc.InputButton(4).userClick(); // 18-Reset back into the pool
    choose(doc, "18-Reset");
    doc.FileChange.setText("No");
    std::string captionAtMark;
    documenttest::setMarkRO100Hook([&] { captionAtMark = doc.InputToggle(1).Caption(); });
    doc.InputButton(1).userClick();
    // The hook refers to a local variable and has done its work; it is removed before the later
    // presses.
    documenttest::setMarkRO100Hook({});
    EXPECT_EQ(doc.Tab1P(37).Text(), "18-Reset");
    EXPECT_EQ(doc.InputToggle(1).Caption(), "NO");
    EXPECT_EQ(captionAtMark, "NO");
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    doc.FileChange.setText("No");
    doc.InputToggle(1).userClick();
    EXPECT_EQ(doc.InputToggle(1).Caption(), "NO");
    EXPECT_EQ(doc.FileChange.Text(), "No");

    // Any other function keeps the input's contact type.
    doc.InputToggle(2).userClick();
    // Input 3 was just switched to "NC"; assigning 06-Jog must leave it so, which shows that only
    // the reset function forces the contact back to "NO".
    choose(doc, "06-Jog");
    doc.InputButton(2).userClick();
    EXPECT_EQ(doc.InputToggle(2).Caption(), "NC");
}

// Output toggles alternate on every press, each press an edit; each toggles only itself.
TEST_F(Terminals, OutputTogglesAlternate)
{
    doc.TabSetup.userSelect(13);
    struct Press {
        int toggle;
        const char *c0, *c1, *c2; // captions of toggles 0, 1, 2 afterwards
    };
    // Toggles start as "NO", "NO", "NC". Pressing 0, 1, 2 inverts each in turn to "NC", "NC",
    // "NO", and pressing 0, 2, 1 brings them back to the start, so both directions are covered for
    // each one.
    const Press presses[] = {
        {0, "NC", "NO", "NC"}, {1, "NC", "NC", "NC"}, {2, "NC", "NC", "NO"},
        {0, "NO", "NC", "NO"}, {2, "NO", "NC", "NC"}, {1, "NO", "NO", "NC"},
    };
    for (const Press &p : presses) {
        SCOPED_TRACE(p.toggle);
        doc.FileChange.setText("No");
        EditLog log(doc);
        doc.OutputToggle(p.toggle).userClick();
        EXPECT_EQ(doc.OutputToggle(0).Caption(), p.c0);
        EXPECT_EQ(doc.OutputToggle(1).Caption(), p.c1);
        EXPECT_EQ(doc.OutputToggle(2).Caption(), p.c2);
        EXPECT_EQ(log.entries, (std::vector<std::string>{"mark Yes"}));
    }
}

// The German pool shows the chosen function whole as its tool tip; the English one keeps its own.
TEST_F(Terminals, GermanPoolShowsTheChosenFunctionAsToolTip)
{
    frmDocument &de = filled(DocLanguage::German, ">kTORVA< ZN marabou 2.2");
    // The tool tip is checked after two different choices, so a tip that was set once and not
    // updated would fail.
    choose(de, "16-AT(Eingang OI verwenden)");
    EXPECT_EQ(de.InputList.ToolTipText(), "16-AT(Eingang OI verwenden)");
    choose(de, "09-2CH(2.Hoch-/Tieflaufzeit");
    EXPECT_EQ(de.InputList.ToolTipText(), "09-2CH(2.Hoch-/Tieflaufzeit");
    EXPECT_EQ(de.FileChange.Text(), "No") << "choosing in the pool is no edit";
    // An assigned function shows whole as its input's tool tip.
    de.InputButton(2).userClick();
    // Box 38 is that of input 3, the button with index 2 pressed just above.
    EXPECT_EQ(de.Tab1P(38).ToolTipText(), "09-2CH(2.Hoch-/Tieflaufzeit");

    choose(doc, "16-Analog Input Vdc/ImA");
    EXPECT_EQ(doc.InputList.ToolTipText(), "Input Selection Available");
}

} // namespace
