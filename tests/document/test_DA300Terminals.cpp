/*
 * Checks how a titan document assigns functions to its eight inputs, switches contacts between NO
 * and NC, and loads multi speeds into their shared slider. Most of it is table-driven: a case
 * lists actions, the visible state is captured before and after them, and the case names just the
 * fields that may differ. A function is picked in the list first and then placed by an input
 * button, so the order of the actions matters. A second test makes random assignments and checks
 * after each step that no function is lost or doubled. The others cover unknown contact captions
 * and tool tips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "document/da300/frmDocTitan.h"
#include "forms/Workspace.h"
#include "DocumentHooks.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using document::da300::frmDocTitan;

namespace {

// The two leading digits are what the list sorts by, and the codes 00, 18 and 19 have rules of
// their own in the tests below.
const char *const noOp = "00-NO(No Operation)";
const char *const reverse = "01-RV(Reverse)";
const char *const cf1 = "02-CF1(Multispeed 1)";
const char *const cf2 = "03-CF2(Multispeed 2)";
const char *const jog = "06-JG(Jog mode)";
const char *const fault = "12-EXT(External Fault)";
const char *const usp = "13-USP(Unattended Start Protection)";
const char *const reset = "18-RS(External Reset)";
const char *const ptc = "19-PTC(Thermistor)";

// The function text boxes of inputs 1 to 8.
constexpr int functionBox[8] = {36, 37, 38, 39, 40, 41, 42, 9};

// Everything the terminal and multi-speed editor can touch, as the user sees it.
struct State {
    std::vector<std::string> inputs; // function texts of inputs 1 to 8
    std::vector<std::string> list;
    std::string selected;
    // Kept apart from the selection because it outlasts it: after an assignment the item has left
    // the list, yet the tip still shows it.
    std::string listToolTip;
    std::string inputContacts;  // InputToggle(0..8) captions, blank separated
    std::string outputContacts; // OutputToggle(0..5)
    // Box 43 follows box 42 of input 7, but input 8 uses box 9. Watching it catches a write that
    // simply counts on from input 7.
    std::string a43Box;         // Tab1P(43), another parameter's text
    int bold = -1;              // the one bold Multi label (-2: not exactly one)
    int slider = 0;             // HScroll1(9)
    std::vector<std::string> speeds;
    std::string fileChange;
    int marks = 0;
    std::vector<std::string> boxes; // "title|text|flags"

    // Compares each member, so a side effect that a case does not name makes it fail.
    bool operator==(const State &) const = default;
};

// The brackets keep empty texts visible in a failure message.
std::string join(const std::vector<std::string> &v)
{
    std::ostringstream out;
    for (const auto &s : v)
        out << "[" << s << "]";
    return out.str();
}

// GoogleTest prints a State through this operator when a comparison fails.
std::ostream &operator<<(std::ostream &out, const State &s)
{
    return out << "\n  inputs " << join(s.inputs) << "\n  list " << join(s.list) << " selected [" << s.selected
               << "] tip [" << s.listToolTip << "]\n  contacts in " << s.inputContacts << " / out "
               << s.outputContacts << "\n  Tab1P(43) " << s.a43Box << "\n  bold " << s.bold << " slider " << s.slider
               << " speeds " << join(s.speeds) << "\n  FileChange " << s.fileChange << " marks " << s.marks
               << " boxes " << join(s.boxes);
}

class DA300Terminals : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is gone.
        documenttest::setMarkDA300Hook([this] { ++marks; });
    }
    void TearDown() override { documenttest::setMarkDA300Hook({}); }

    // A filled titan document: inputs 1 to 5 carry functions, 6 to 8 the design "00", and the
    // list holds the rest.
    frmDocTitan &open()
    {
        frmDocTitan &d = ws.create<frmDocTitan>();
        // Added in sorted order and without the five functions placed below, so each function
        // starts in exactly one place.
        for (const char *f : {noOp, fault, usp, ptc})
            d.InputList.AddItem(f);
        const char *assigned[5] = {reset, reverse, jog, cf1, cf2};
        // Writes the boxes directly and not through the buttons, which would need a selection and
        // would alter the list.
        for (int n = 0; n < 5; ++n)
            d.Tab1P(functionBox[n]).setText(assigned[n]);
        d.FileChange.setText("No");
        marks = 0;
        return d;
    }

    State state(frmDocTitan &d)
    {
        State s;
        for (int box : functionBox)
            s.inputs.push_back(d.Tab1P(box).Text());
        s.list = d.InputList.items();
        s.selected = d.InputList.selectedText();
        s.listToolTip = d.InputList.ToolTipText();
        d.InputToggle.forEach([&](int, forms::CommandButton &b) { s.inputContacts += b.Caption() + " "; });
        d.OutputToggle.forEach([&](int, forms::CommandButton &b) { s.outputContacts += b.Caption() + " "; });
        s.a43Box = d.Tab1P(43).Text();
        // The bold label shows which multi-speed row the slider edits. Counting them tells a wrong
        // row from a state with none or several bold.
        int bolds = 0;
        d.Multi.forEach([&](int k, forms::Label &l) {
            if (l.FontBold()) {
                ++bolds;
                s.bold = k;
            }
        });
        if (bolds != 1)
            s.bold = -2;
        s.slider = d.HScroll1(9).Value();
        // Boxes 55 to 69 hold the 15 multi speeds, so row k here is box 55 + k.
        for (int k = 0; k < 15; ++k)
            s.speeds.push_back(d.Tab1P(55 + k).Text());
        s.fileChange = d.FileChange.Text();
        s.marks = marks;
        // The service collects message boxes across documents, so a test with several cases has to
        // empty it in between.
        for (const auto &c : services.messageBox.calls)
            s.boxes.push_back(c.title + "|" + c.text + "|" + std::to_string(c.flags));
        return s;
    }

    testsupport::ScriptedServices services;
    forms::Workspace &ws = forms::Workspace::current();
    int marks = 0;
};

// What the user (or, for a control nothing shows, the program) does.
struct TerminalAct {
    enum Kind { Pick, Input, Contact, Output, Speed, Slider, SpeedText, ClearList } kind;
    // An index for buttons and labels, the raw value for Slider, the row for SpeedText; Pick and
    // ClearList do not use it.
    int n = 0;
    std::string text;
};
TerminalAct pick(const char *item) { return {TerminalAct::Pick, 0, item}; }
TerminalAct input(int index) { return {TerminalAct::Input, index, {}}; }
TerminalAct contact(int index) { return {TerminalAct::Contact, index, {}}; }
TerminalAct output(int index) { return {TerminalAct::Output, index, {}}; }
TerminalAct speed(int index) { return {TerminalAct::Speed, index, {}}; }
TerminalAct slider(int raw) { return {TerminalAct::Slider, raw, {}}; }
TerminalAct speedText(int row, const char *text) { return {TerminalAct::SpeedText, row, text}; }
TerminalAct clearList() { return {TerminalAct::ClearList, 0, {}}; }

// A click as the user makes it, or a press by the program on a button nothing shows.
void click(forms::CommandButton &b)
{
    if (b.Visible())
        b.userClick();
    else
        b.press();
}

void perform(frmDocTitan &d, const TerminalAct &a)
{
    switch (a.kind) {
    case TerminalAct::Pick:
        // The pick needs a position, which shifts as functions come and go, so it is looked up at
        // this moment. The item must be in the list by then.
        d.InputList.userPick(d.InputList.findItem(a.text));
        break;
    case TerminalAct::Input:
        click(d.InputButton(a.n));
        break;
    case TerminalAct::Contact:
        click(d.InputToggle(a.n));
        break;
    case TerminalAct::Output:
        click(d.OutputToggle(a.n));
        break;
    case TerminalAct::Speed:
        d.Multi(a.n).userClick();
        break;
    case TerminalAct::Slider:
        // Raw slider values are tenths: 255 stands for 25.5.
        d.HScroll1(9).setValue(a.n);
        break;
    case TerminalAct::SpeedText:
        d.Tab1P(55 + a.n).setText(a.text);
        break;
    case TerminalAct::ClearList:
        d.InputList.Clear();
        break;
    }
}

struct Case {
    const char *name;
    std::vector<TerminalAct> setup; // done before the state is taken and FileChange reset
    std::vector<TerminalAct> steps;
    // A plain function pointer, so the lambdas in the table cannot capture and use just the
    // constants above.
    void (*expect)(State &); // the change to the state before the steps
};

// Has the same "title|text|flags" form that state() builds, with the flags added as a number.
const std::string ptcBox = std::string("Invalid Selection|PTC Thermistor not Valid for this Input!|") +
                           std::to_string(forms::mb::OkOnly | forms::mb::Exclamation | forms::mb::SystemModal);

const std::vector<Case> cases = {
    {"no item selected: an input button does nothing", {}, {input(2)}, [](State &) {}},
    {"a plain DA300 set-up with an empty list: buttons do nothing, contacts work",
     {clearList()},
     {input(0), input(4), contact(1)},
     [](State &s) {
         // Position 1 is input 2. The input buttons before it add no marking, so the single one
         // belongs to the contact.
         s.inputContacts = "NO NC NO NO NO NO NO NO NO ";
         s.fileChange = "Yes";
         s.marks = 1;
     }},
    {"a function replaces another, which goes back to its sorted place",
     {},
     {pick(fault), input(2)},
     [](State &s) {
         s.inputs[2] = fault;
         // Input 3 held the jog function, which returns between codes 00 and 13, while the fault
         // function leaves the list. The selection goes with it.
         s.list = {noOp, jog, usp, ptc};
         s.selected = "";
         s.listToolTip = fault;
         s.fileChange = "Yes";
         s.marks = 1;
     }},
    {"no operation goes to two inputs and stays in the list, selected",
     {},
     {pick(noOp), input(1), input(3)},
     [](State &s) {
         s.inputs[1] = noOp;
         s.inputs[3] = noOp;
         // Inputs 2 and 4 give back their reverse and first multi-speed functions. The item stays
         // selected, which is why one pick serves both buttons.
         s.list = {noOp, reverse, cf1, fault, usp, ptc};
         s.selected = noOp;
         s.listToolTip = noOp;
         s.fileChange = "Yes";
         s.marks = 2;
     }},
    {"an input with the design 00 gives nothing back",
     {},
     {pick(usp), input(5)},
     [](State &s) {
         s.inputs[5] = usp;
         // The list just loses the placed function. Returning the old "00" text would put no
         // operation into the list twice.
         s.list = {noOp, fault, ptc};
         s.listToolTip = usp;
         s.fileChange = "Yes";
         s.marks = 1;
     }},
    {"a reset input keeps NO: the click changes the document but marks nothing",
     {},
     {contact(0)},
     [](State &s) { s.fileChange = "Yes"; }},
    {"the reset function turns an NC input to NO",
     {contact(4), pick(usp), input(0)},
     {pick(reset), input(4)},
     [](State &s) {
         // The setup first switches input 5 to NC and frees the reset function by giving input 1
         // another one. Placing it then both returns the second multi-speed function and sets the
         // contact to NO, with one marking for the two.
         s.inputs[4] = reset;
         s.list = {noOp, cf2, fault, ptc};
         s.listToolTip = reset;
         s.inputContacts = "NO NO NO NO NO NO NO NO NO ";
         s.fileChange = "Yes";
         s.marks = 1;
     }},
    {"the thermistor is refused by input 4",
     {},
     {pick(ptc), input(3)},
     [](State &s) {
         // A refusal leaves list and input as they were and marks nothing, but FileChange is
         // already "Yes" by then.
         s.selected = ptc;
         s.listToolTip = ptc;
         s.fileChange = "Yes";
         s.boxes = {ptcBox};
     }},
    {"and accepted by input 5",
     {},
     {pick(ptc), input(3), input(4)},
     [](State &s) {
         // The refusal kept the selection, so the second button places the function without a new
         // pick. The one message box comes from input 4.
         s.inputs[4] = ptc;
         s.list = {noOp, cf2, fault, usp};
         s.listToolTip = ptc;
         s.fileChange = "Yes";
         s.marks = 1;
         s.boxes = {ptcBox};
     }},
    {"input 8 keeps its function in Tab1P(9)",
     {},
     {pick(fault), input(7), contact(7)},
     [](State &s) {
         // inputs[7] is read from box 9. Box 43 must keep the "7" that the test wrote there.
         s.inputs[7] = fault;
         s.list = {noOp, usp, ptc};
         s.listToolTip = fault;
         s.inputContacts = "NO NO NO NO NO NO NO NC NO ";
         s.fileChange = "Yes";
         s.marks = 2;
     }},
    {"the FW contact alternates and marks each time",
     {},
     {contact(8), contact(8), contact(8)},
     [](State &s) {
         // Starting from NO, three clicks give NC, NO and NC again.
         s.inputContacts = "NO NO NO NO NO NO NO NO NC ";
         s.fileChange = "Yes";
         s.marks = 3;
     }},
    {"relay AL: NC to NO and back", {}, {output(5), output(5)}, [](State &s) {
         // Two presses end where they began, so the captions are not named here, yet both presses
         // count as changes.
         s.fileChange = "Yes";
         s.marks = 2;
     }},
    {"output 11 and relay AL", {}, {output(0), output(5)}, [](State &s) {
         // The relay starts as NC and the other outputs as NO, so one press each moves the two in
         // opposite directions.
         s.outputContacts = "NC NO NO NO NO NO ";
         s.fileChange = "Yes";
         s.marks = 2;
     }},
    {"a multi speed with two decimals is loaded into the slider in tenths",
     {speedText(2, "12.25")},
     {speed(2)},
     [](State &s) {
         s.bold = 2;
         // 12.25 is 122.5 tenths, and the half goes to the even neighbour 122. The 12.75 further
         // down is 127.5 and goes to 128. The row has to be selected before the slider moves,
         // since the slider's run writes into the selected row.
         s.slider = 122;
         s.speeds[2] = "12.2";
         s.fileChange = "Yes";
         s.marks = 2; // the slider's run and the selection
     }},
    {"with the slider already there the text stays",
     {speedText(2, "12.25"), slider(122), speedText(0, "0")},
     {speed(2)},
     [](State &s) {
         // 12.25 rounds to 122, where the slider already stands. Nothing moves, so the slider's
         // run does not shorten the text to "12.2", and just the selection marks.
         s.bold = 2;
         s.fileChange = "Yes";
         s.marks = 1;
     }},
    {"12.75 goes to 128", {speedText(4, "12.75")}, {speed(4)}, [](State &s) {
         s.bold = 4;
         s.slider = 128;
         s.speeds[4] = "12.8";
         s.fileChange = "Yes";
         s.marks = 2;
     }},
    {"an empty text reads as 0",
     {slider(77), speedText(6, "")},
     {speed(6)},
     [](State &s) {
         s.bold = 6;
         // The setup left 77 on the slider. Loading 0 moves it, and that run turns the empty text
         // into "0".
         s.slider = 0;
         s.speeds[6] = "0";
         s.fileChange = "Yes";
         s.marks = 2;
     }},
    {"the bold row again: reloaded from its text",
     {speedText(0, "7.5")},
     {speed(0)},
     [](State &s) {
         // The slider's run writes 75 tenths back as "7.5", so the text does not change, but the
         // run still marks.
         s.slider = 75;
         s.fileChange = "Yes";
         s.marks = 2;
     }},
    {"a value above the slider's range puts it at its end, which rewrites the text",
     {speedText(9, "60")},
     {speed(9)},
     [](State &s) {
         s.bold = 9;
         // 60 would be 600 tenths, above the maximum of 500. The slider stops there and its run
         // writes "50".
         s.slider = 500;
         s.speeds[9] = "50";
         s.fileChange = "Yes";
         s.marks = 2;
     }},
    {"a value above the range with the slider already at its end rewrites the text too",
     {slider(500), speedText(9, "60")},
     {speed(9)},
     [](State &s) {
         s.bold = 9;
         // Unlike the 12.25 case with an unmoved slider, the text must change here: "60" would
         // otherwise stay beside a slider that stands for 50.
         s.speeds[9] = "50";
         s.fileChange = "Yes";
         s.marks = 2;
     }},
    {"the slider writes only the selected row",
     {speed(3)},
     {slider(255)},
     [](State &s) {
         s.slider = 255;
         s.speeds[3] = "25.5";
         s.fileChange = "Yes";
         s.marks = 1;
     }},
};

TEST_F(DA300Terminals, EditsOfTerminalsContactsAndMultiSpeeds)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes from earlier cases would otherwise appear in this one's state.
        services.messageBox.calls.clear();
        frmDocTitan &d = open();
        // A text of its own makes an accidental write to this box visible.
        d.Tab1P(43).setText("7");
        for (const TerminalAct &a : c.setup)
            perform(d, a);
        // The setup's own edits set these two, so they are put back before the state is taken.
        d.FileChange.setText("No");
        marks = 0;
        // The expectation is the state before the steps plus the named changes. Whatever a case
        // does not name must therefore stay as it was.
        State expected = state(d);
        c.expect(expected);
        for (const TerminalAct &a : c.steps)
            perform(d, a);
        EXPECT_EQ(state(d), expected);
    }
}

TEST_F(DA300Terminals, AContactShownOtherwiseBecomesNO)
{
    frmDocTitan &d = open();
    // A caption that is neither NO nor NC. Input 2 has no reset function, so the click may change
    // it and marks.
    d.InputToggle(1).setCaption("??");
    d.InputToggle(1).userClick();
    EXPECT_EQ(d.InputToggle(1).Caption(), "NO");
    d.OutputToggle(2).setCaption("??");
    d.OutputToggle(2).press();
    EXPECT_EQ(d.OutputToggle(2).Caption(), "NO");
    EXPECT_EQ(marks, 2);
}

// Whatever the user assigns, each function but "00" is either in the list or on one input.
TEST_F(DA300Terminals, EveryFunctionStaysOnExactlyOneOfListAndInputs)
{
    const std::vector<std::string> all = {reverse, cf1, cf2, jog, fault, usp, reset, ptc};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        frmDocTitan &d = open();
        // The seed fixes the whole run, because the generator's sequence is set by the C++
        // standard. A failure can be repeated from the seed in the trace.
        std::mt19937 rng(seed);
        for (int step = 0; step < 60; ++step) {
            const int roll = static_cast<int>(rng() % 10);
            // Six rolls in ten pick an item, one switches a contact and three do neither. The
            // input button that follows is thus also pressed without a fresh pick.
            if (roll < 6 && d.InputList.ListCount() > 0)
                d.InputList.userPick(static_cast<int>(rng() % static_cast<unsigned>(d.InputList.ListCount())));
            else if (roll == 6)
                click(d.InputToggle(static_cast<int>(rng() % 9)));
            click(d.InputButton(static_cast<int>(rng() % 8)));

            for (const std::string &f : all) {
                // The list adds at most 1 even if it held a function twice; the size check below
                // catches that case.
                int places = d.InputList.findItem(f) >= 0 ? 1 : 0;
                for (int box : functionBox)
                    places += d.Tab1P(box).Text() == f ? 1 : 0;
                ASSERT_EQ(places, 1) << f << " after step " << step;
            }
            const auto &items = d.InputList.items();
            auto isNoOp = [](const std::string &f) { return f.starts_with("00"); };
            ASSERT_EQ(std::count_if(items.begin(), items.end(), isNoOp), 1) << "no operation stays in the list, once";
            // Besides it the list holds as many functions as inputs carry "00".
            int idle = 0;
            // The eight functions cover eight inputs, so each input on "00" leaves one function in
            // the list. At the start inputs 6 to 8 are idle, which gives 1 + 3 = 4 items.
            for (int box : functionBox)
                idle += isNoOp(d.Tab1P(box).Text()) ? 1 : 0;
            ASSERT_EQ(items.size(), static_cast<size_t>(1 + idle));
            // With two-digit codes in front, text order is also code order.
            ASSERT_TRUE(std::is_sorted(d.InputList.items().begin(), d.InputList.items().end()));
            for (int n = 0; n < 8; ++n) {
                const std::string &f = d.Tab1P(functionBox[n]).Text();
                // Reads as an implication: if the input holds code 18, its contact must be NO. The
                // next check has the same form for code 19 on the first four inputs.
                ASSERT_TRUE(!f.starts_with("18") || d.InputToggle(n).Caption() == "NO")
                    << "a reset input is normally open";
                ASSERT_TRUE(n >= 4 || !f.starts_with("19")) << "inputs 1 to 4 take no thermistor";
            }
        }
    }
}

TEST_F(DA300Terminals, EveryValueBoxShowsItsTextAsToolTip)
{
    frmDocTitan &d = open();
    // The box was filled by open(), without any click.
    EXPECT_EQ(d.Tab1P(36).ToolTipText(), reset) << "set by the program";
    d.InputList.userPick(d.InputList.findItem(fault));
    d.InputButton(1).userClick();
    EXPECT_EQ(d.Tab1P(37).ToolTipText(), fault);
    d.HScroll1(45).setValue(70);
    EXPECT_EQ(d.Tab1P(45).ToolTipText(), "70");
    // The assignment and the slider above count as edits, so both traces are cleared before the
    // last step.
    d.FileChange.setText("No");
    marks = 0;
    // Writing a multi-speed text updates its tool tip but is no edit by itself: FileChange and the
    // count stay as they are.
    d.Tab1P(60).setText("3.5");
    EXPECT_EQ(d.Tab1P(60).ToolTipText(), "3.5");
    EXPECT_EQ(d.FileChange.Text(), "No");
    EXPECT_EQ(marks, 0);
}

} // namespace
