/*
 * Checks the inverter window from opening to closing: its place and captions, the terminal panel
 * for each model, the slider read-outs, the PID warning, the RUN and STOP keys, and its behaviour
 * while no set-up document is active. A test creates a document, opens the window through the menu
 * command with toggle() or open(), acts as the user would, and then reads the controls and the
 * state behind sim(). That state outlives the window, so what loading and closing leave in it is
 * checked as well. The window follows whichever document is active at the moment, not the one it
 * was opened for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SimulatorFixture.h"
#include "shell/frmBrowser.h"

#include <QLocale>

using namespace orvane;
using namespace orvane::simtest;

namespace {

// ---------------------------------------------------------------- opening and closing

TEST_F(SimulatorTest, OpensBesideTheActiveDocumentOwnedByTheMainWindowAndChecked)
{
    for (const char *model : {Marabou, Titan}) {
        SCOPED_TRACE(model);
        SetupDocument &doc = newDocument(model);
        doc.Move(600, 300, 6450, 6090);
        frmInverter *w = toggle();
        ASSERT_NE(w, nullptr);
        // The window has its own size and is placed from the document's: 30 to the right of its
        // right edge (600 + 6450 + 30 = 7080) and 1230 below its top.
        EXPECT_EQ(w->Width(), 3945);
        EXPECT_EQ(w->Height(), 6090);
        EXPECT_EQ(w->Left(), 600 + 6450 + 30);
        EXPECT_EQ(w->Top(), 300 + 1230);
        EXPECT_TRUE(w->Visible());
        // It is a separate window owned by the main window, not a child among the documents,
        // although the document commands tested below affect it too.
        EXPECT_FALSE(w->MDIChild());
        EXPECT_EQ(w->owner(), &mainForm());
        EXPECT_EQ(w->BorderStyle(), 3);
        EXPECT_FALSE(w->MinButton());
        EXPECT_FALSE(w->MaxButton());
        EXPECT_TRUE(mainForm().Simulator.Checked());
        EXPECT_EQ(w->Caption(), "Virtual >kTORVA< ZN Inverter");
        EXPECT_EQ(w->Display.Text(), "0.0");
        // Run commands come from the terminal rail: the nine evaluations of the load find no
        // run command and leave the drive stopped.
        EXPECT_EQ(sim().SimRunState, "OFF");
        EXPECT_EQ(sim().SimForwardState, "OFF");
        EXPECT_FALSE(w->Timer1.Enabled());
        // An interval of 100 ms makes a tick a tenth of a second, which the ramp steps in the tick
        // tests rely on.
        EXPECT_EQ(w->Timer1.Interval(), 100);

        // The second click closes it.
        EXPECT_EQ(toggle(), nullptr);
        EXPECT_FALSE(mainForm().Simulator.Checked());
        EXPECT_EQ(sim().SimRunState, "OFF");
        doc.Unload();
    }
}

// One way of closing the window. It is a function because it has to run later, once both documents
// and the window exist.
struct CloseCase {
    const char *name;
    std::function<void(SetupDocument &active, SetupDocument &other)> close;
};

TEST_F(SimulatorTest, EveryWayOfClosingUnloadsWithOutputZeroStateOffAndNoCheckMark)
{
    const CloseCase cases[] = {
        {"View, Virtual Inverter", [this](SetupDocument &, SetupDocument &) { toggle(); }},
        {"closing the simulated document", [](SetupDocument &active, SetupDocument &) { active.Unload(); }},
        {"closing another document", [](SetupDocument &, SetupDocument &other) { other.Unload(); }},
        {"Window, Cascade", [](SetupDocument &, SetupDocument &) { mainForm().mnuWindowCascade_Click(); }},
        {"the window's close box", [](SetupDocument &, SetupDocument &) { inverter()->userClose(); }},
    };
    for (const CloseCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the document created last is the active one, so the window opens on
        // Marabou and the Titan document is the other.
        SetupDocument &other = newDocument(Titan);
        SetupDocument &active = newDocument(Marabou);
        ASSERT_NE(toggle(), nullptr);
        // The state is forced to that of a running drive, so the zero and the OFF found afterwards
        // can only come from the closing.
        sim().SimOutputFrequency = 42.5;
        sim().SimRunState = "ON";
        inverter()->Timer1.setEnabled(true);
        c.close(active, other);
        EXPECT_EQ(inverter(), nullptr);
        EXPECT_FALSE(mainForm().Simulator.Checked());
        EXPECT_EQ(sim().SimOutputFrequency, 0);
        EXPECT_EQ(sim().SimRunState, "OFF");
        // Asks for the documents still present, since two of the cases have already unloaded one.
        for (SetupDocument *doc : documents())
            doc->Unload();
    }
}

TEST_F(SimulatorTest, RefreshGivesTheOpenWindowTheSizeOfANewDocument)
{
    frmInverter &w = open(Marabou);
    mainForm().mnuViewRefresh_Click();
    // Refresh keeps the same window open, unlike Cascade, which closes it. It is resized from its
    // own width of 3945 to a document's 6450.
    ASSERT_EQ(inverter(), &w);
    EXPECT_EQ(w.Width(), 6450);
    EXPECT_EQ(w.Height(), 6090);
    EXPECT_TRUE(mainForm().Simulator.Checked());
}

TEST_F(SimulatorTest, ClosingTheMainWindowUnloadsTheWindow)
{
    // The document is left open on purpose: closing the main window has to take the inverter
    // window with it.
    open(Marabou);
    mainForm().Unload();
    EXPECT_EQ(inverter(), nullptr);
}

TEST_F(SimulatorTest, ReopeningStartsAtDoneWithTheDisplayAndSlidersAtZero)
{
    // Run and stop from the panel keys: the terminals give no command at load.
    chooseNumber(newDocument(Marabou), "Combo2", 2);
    frmInverter &w = *toggle();
    // Changes the slider, the display and an input function, so that the values found after
    // reopening cannot simply be left over.
    w.PotRef.setValue(50);
    w.Display.setText("12.5");
    sim().SimInputFunctions[11] = 1;
    // The first toggle() closes the window and the second opens a new one.
    toggle();
    frmInverter *again = toggle();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Display.Text(), "0.0");
    EXPECT_EQ(again->PotRef.Value(), 0);
    EXPECT_EQ(again->Ref(0).Text(), "0%");
    // With the panel keys as command source, the evaluations at load leave the starting state Done
    // alone. With the terminals they would find no run command and turn it to OFF.
    EXPECT_EQ(sim().SimRunState, "Done");
}

TEST_F(SimulatorTest, GermanCaptionsAtLoad)
{
    // The language is chosen before the window opens, because the captions are checked as the load
    // leaves them.
    setGerman(true);
    frmInverter &w = open(Marabou);
    EXPECT_EQ(w.Caption(), "Virtueller >kTORVA< ZN Umrichter");
    EXPECT_EQ(w.InvLabel(4).Caption(), "Eingebautes Poti.");
    EXPECT_EQ(w.ITerminal.Caption(), "Eingangsklemmen");
    EXPECT_EQ(w.OTerminal.Caption(), "Ausgangsklemmen");
    EXPECT_EQ(w.InvLabel(0).Caption(), "Run");
    EXPECT_EQ(w.ContLab(2).Caption(), "AL2");
}

// ---------------------------------------------------------------- panel layout

// The panel as a text: the visible input boxes (FW as "F"), labels, outputs 13 to 15 and O2.
std::string panel(const frmInverter &w)
{
    // Boxes and labels are numbered differently: box k belongs to input k + 1 and FW is box 8,
    // whereas label k belongs to input k and FW is label 0. FW is read first, so both lists print
    // in the same order and can be compared by eye.
    std::string out = "in:";
    for (int k : {8, 0, 1, 2, 3, 4, 5, 6, 7})
        if (w.TBInput(k).Visible())
            out += k == 8 ? "F" : std::to_string(k + 1);
    out += " labels:";
    for (int k = 0; k <= 8; ++k)
        if (w.ITBLabel(k).Visible())
            out += k == 0 ? "F" : std::to_string(k);
    out += " out:";
    // An output counts when its box and its label are both visible. The label index is one lower
    // than the box index, so box 1 with label 0 is output 11.
    for (int k = 1; k <= 5; ++k)
        if (w.TBOutput(k).Visible() && w.OTBLabel(k - 1).Visible())
            out += std::to_string(10 + k) + ",";
    // The label, the slider and the read-out must all be visible; if one of them is hidden, the
    // text ends in a dash.
    const bool o2 = w.InvLabel(1).Visible() && w.O2Ref.Visible() && w.Ref(3).Visible();
    out += o2 ? " O2" : " -";
    // Never touched by the layout: the relay's box and label stay hidden.
    if (w.TBOutput(0).Visible() || w.OTBLabel(5).Visible())
        out += " AL?";
    return out;
}

// A model text with the panel expected for it, in the format that panel() writes.
struct LayoutCase {
    const char *model;
    const char *panel;
};

TEST_F(SimulatorTest, LayoutTerminalPanelByModelText)
{
    // Fulmar adds a sixth input to the common five, Titan adds FW and O2, and the plain DA300
    // shows the whole panel.
    const LayoutCase cases[] = {
        {Linnet, "in:12345 labels:12345 out:11,12, -"},
        {Marabou, "in:12345 labels:12345 out:11,12, -"},
        {Fulmar, "in:123456 labels:123456 out:11,12, -"},
        {Titan, "in:F12345 labels:F12345 out:11,12, O2"},
        {PlainDA300, "in:F12345678 labels:F12345678 out:11,12,13,14,15, O2"},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.model);
        frmInverter &w = open(c.model);
        EXPECT_EQ(panel(w), c.panel);
        toggle();
    }
}

TEST_F(SimulatorTest, AnUnknownModelTextLeavesThePanelAsItWas)
{
    // On a first load the panel is the design one.
    SetupDocument &doc = newDocument(Marabou);
    // The model text is replaced before the window opens, so no known layout has been applied yet.
    doc.InvModel.setText("R300I-055HFE");
    frmInverter *w = toggle();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(panel(*w), "in:F12345678 labels:F12345678 out:11,12,13,14,15, O2");
    toggle();

    // Once laid out, it stays as the last known model left it.
    doc.InvModel.setText(Marabou);
    // Opening on the known model applies its layout; the text changes while the window stays open.
    w = toggle();
    doc.InvModel.setText("Something else");
    // Clicking an input box starts an evaluation, which lays out the panel again. It is the event
    // that would change the layout if the new text were known.
    w->TBInput(0).userClick();
    EXPECT_EQ(panel(*w), "in:12345 labels:12345 out:11,12, -");
}

TEST_F(SimulatorTest, EachEvaluationLaysOutThePanelForTheActiveDocument)
{
    // Created first, so that open(Marabou) makes the Marabou document the active one.
    SetupDocument &titan = newDocument(Titan);
    frmInverter &w = open(Marabou);
    EXPECT_EQ(panel(w), "in:12345 labels:12345 out:11,12, -");
    // Activating the other document is followed by a click, because it is the evaluation that
    // brings the panel up to date.
    forms::Workspace::current().activate(&titan);
    w.TBInput(2).userClick();
    EXPECT_EQ(panel(w), "in:F12345 labels:F12345 out:11,12, O2");
    // The click set the box to 1, and the new layout made in the same evaluation did not reset it.
    EXPECT_EQ(w.TBInput(2).Value(), 1); // hiding or showing a box keeps its value
}

// ---------------------------------------------------------------- read-outs

struct ReadOutCase {
    // The slider is a pointer to a member of the window, so one loop can move any of them. readOut
    // is the index in Ref: 0 pot, 1 voltage, 2 current, 3 O2.
    const char *model;
    forms::ScrollBar frmInverter::*slider;
    int value;
    int readOut;
    const char *text;
};

TEST_F(SimulatorTest, ReferenceReadOuts)
{
    // On Marabou the current runs from 4 to 20 mA and is cut to whole numbers: 6 % is 4.96 and
    // shows 4mA, 7 % is 5.12 and shows 5mA. Titan runs from 0 to 20 mA with a decimal, so 1 %
    // shows 0.2mA. A decimal of zero is dropped, as in 10V.
    const ReadOutCase cases[] = {
        {Marabou, &frmInverter::mARef, 6, 2, "4mA"},     {Marabou, &frmInverter::mARef, 7, 2, "5mA"},
        {Marabou, &frmInverter::mARef, 100, 2, "20mA"},  {Titan, &frmInverter::mARef, 1, 2, "0.2mA"},
        {Titan, &frmInverter::mARef, 100, 2, "20mA"},    {Marabou, &frmInverter::VoltRef, 55, 1, "5.5V"},
        {Marabou, &frmInverter::VoltRef, 100, 1, "10V"}, {Titan, &frmInverter::O2Ref, -100, 3, "-10V"},
        {Titan, &frmInverter::O2Ref, 5, 3, "0.5V"},      {Marabou, &frmInverter::PotRef, 30, 0, "30%"},
    };
    for (const ReadOutCase &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.text);
        frmInverter &w = open(c.model);
        (w.*c.slider).setValue(c.value);
        EXPECT_EQ(w.Ref(c.readOut).Text(), c.text);
        toggle();
    }
}

TEST_F(SimulatorTest, TheCurrentReadOutShowsTheScaleOfTheClassAtLoad)
{
    // Nobody has moved the slider yet: the text for 0 % must already be right after the load,
    // which is 4mA or 0mA depending on the scale.
    EXPECT_EQ(open(Marabou).Ref(2).Text(), "4mA");
    toggle();
    EXPECT_EQ(open(Titan).Ref(2).Text(), "0mA");
    toggle();
    // A DA300 set-up runs on the titan rules whatever its model text.
    EXPECT_EQ(open(PlainDA300).Ref(2).Text(), "0mA");
}

TEST_F(SimulatorTest, ReadOutsUseAPointWhateverTheLocale)
{
    const QLocale previous;
    // With German as the default, locale-aware formatting would write 5,5V. The default applies to
    // the whole process and is put back before the checks.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frmInverter &w = open(Titan);
    w.VoltRef.setValue(55);
    w.mARef.setValue(1);
    QLocale::setDefault(previous);
    EXPECT_EQ(w.Ref(1).Text(), "5.5V");
    EXPECT_EQ(w.Ref(2).Text(), "0.2mA");
}

// ---------------------------------------------------------------- PID message

TEST_F(SimulatorTest, WarnsOnceAtLoadWhenPidIsOnInTheSelectedLanguageOnly)
{
    for (bool german : {false, true}) {
        for (const char *model : {Marabou, Titan}) {
            SCOPED_TRACE(std::string(model) + (german ? " German" : " English"));
            SetupDocument &doc = newDocument(model);
            control<forms::OptionButton>(doc, "PID", 1).setValue(true);
            // Cleared just before the window opens, so that the count covers the load and not the
            // making of the document.
            env.messageBox.calls.clear();
            setGerman(german);
            toggle();
            // The test must end here if there is no box, as the next line reads the first one.
            // Exactly one box also shows that the text does not appear in both languages.
            ASSERT_EQ(env.messageBox.calls.size(), 1u);
            const auto &box = env.messageBox.calls[0];
            if (german) {
                EXPECT_EQ(box.text, "PID-Simulation ist nicht verfügbar.\n\nSimulation wird ohne PID-Funktion fortgeführt");
                EXPECT_EQ(box.title, "Virtueller Umrichter");
            } else {
                EXPECT_EQ(box.text,
                          "PID Simulation is Not Available.\n\nSimulation will continue without PID function Active.");
                EXPECT_EQ(box.title, "Virtual Inverter");
            }
            EXPECT_EQ(box.flags, forms::mb::Information | forms::mb::OkOnly);
            // The keys and the evaluations that follow warn no more.
            inverter()->TBInput(0).userClick();
            inverter()->StopPicture.userClick();
            EXPECT_EQ(env.messageBox.calls.size(), 1u);
            toggle();
            // Back to English, so that the language does not carry over to the next round or to
            // the last check.
            setGerman(false);
        }
    }
    // PID off: no box.
    env.messageBox.calls.clear();
    open(Marabou);
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// ---------------------------------------------------------------- keys

struct KeyCase {
    // a02 is the run command source, 1 for the terminals and 2 for the panel keys. b87 at 0 keeps
    // STOP working under terminal control, and at 1 switches it off there.
    const char *name;
    int a02;
    int b87;
    const char *before;
    bool run; // RUN key, else STOP
    const char *after;
    bool timer;
};

TEST_F(SimulatorTest, RunAndStopKeys)
{
    // RUN depends on the panel keys being the source, whatever the state before. STOP works if the
    // panel keys are the source or b87 is 0, and gives OFF even from standstill. The timer is off
    // after opening, so the STOP cases expect it to be still off.
    const KeyCase cases[] = {
        {"RUN with the panel keys", 2, 0, "Done", true, "ON", true},
        {"RUN with the terminal rail", 1, 0, "Done", true, "Done", false},
        {"RUN restarts while stopping", 2, 1, "OFF", true, "ON", true},
        {"STOP with the panel keys", 2, 1, "ON", false, "OFF", false},
        {"STOP active for the terminals", 1, 0, "ON", false, "OFF", false},
        {"STOP not active, terminal rail", 1, 1, "ON", false, "ON", false},
        {"STOP at standstill", 2, 1, "Done", false, "OFF", false},
    };
    for (const char *model : {Marabou, Titan}) {
        for (const KeyCase &c : cases) {
            SCOPED_TRACE(std::string(model) + ": " + c.name);
            SetupDocument &doc = newDocument(model);
            chooseNumber(doc, "Combo2", c.a02);
            chooseNumber(doc, "Combo17", c.b87);
            frmInverter *w = toggle();
            ASSERT_NE(w, nullptr);
            // Set after opening, because the load writes the run state itself.
            sim().SimRunState = c.before;
            (c.run ? w->RunPicture : w->StopPicture).userClick();
            EXPECT_EQ(sim().SimRunState, c.after);
            EXPECT_EQ(w->Timer1.Enabled(), c.timer);
            toggle();
            doc.Unload();
        }
    }
}

TEST_F(SimulatorTest, RunAndStopArePressedFromTheKeyboard)
{
    SetupDocument &doc = newDocument(Marabou);
    chooseNumber(doc, "Combo2", 2);
    frmInverter *w = toggle();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->RunPicture.TabStop());
    EXPECT_TRUE(w->StopPicture.TabStop());
    // Space or Enter on a key presses it.
    for (const int key : {32, 13}) {
        SCOPED_TRACE(key);
        // Reset for each key, so that ON must come from this press and not from the round before.
        sim().SimRunState = "Done";
        w->RunPicture.userKeyPress(key);
        EXPECT_EQ(sim().SimRunState, "ON");
        w->StopPicture.userKeyPress(key);
        EXPECT_EQ(sim().SimRunState, "OFF");
    }
    toggle();
}

TEST_F(SimulatorTest, StopNeverSwitchesTheTimer)
{
    SetupDocument &doc = newDocument(Marabou);
    chooseNumber(doc, "Combo2", 2);
    frmInverter *w = toggle();
    w->RunPicture.userClick();
    w->StopPicture.userClick();
    EXPECT_EQ(sim().SimRunState, "OFF");
    // The timer has to stay on after STOP: its ticks ramp the output down, and the tick that finds
    // standstill switches it off.
    EXPECT_TRUE(w->Timer1.Enabled());
}

TEST_F(SimulatorTest, StopClearsTheExternalTripOnlyWhenItsInputIsInactive)
{
    frmInverter &w = open(Marabou);
    // A trip as the input terminals leave it: "E12" and the relay of a new document dark.
    auto trip = [&] {
        w.Display.setText("E12");
        w.TBOutput(0).setValue(0);
        w.UpdateOutputsRO100();
    };
    trip();
    // Function 12 is the external trip input. While it is active the cause is still present, so
    // STOP leaves the display and the relay as they are.
    sim().SimInputFunctions[12] = 1;
    w.StopPicture.userClick();
    EXPECT_EQ(w.Display.Text(), "E12");
    EXPECT_EQ(w.TBOutput(0).Value(), 0);
    EXPECT_TRUE(w.Line2.Visible());

    // With the input released, the same key clears the trip and the display goes back to 0.0.
    sim().SimInputFunctions[12] = 0;
    w.StopPicture.userClick();
    EXPECT_EQ(w.Display.Text(), "0.0");
    // The nine evaluations refresh the lamps: the alarm relay (NC) closes again.
    EXPECT_EQ(w.TBOutput(0).Value(), 1);
    EXPECT_TRUE(w.Line1.Visible());
    EXPECT_FALSE(w.Line2.Visible());
}

// ---------------------------------------------------------------- no set-up document active

TEST_F(SimulatorTest, WithoutASetupDocumentTheCommandRefuses)
{
    // A set-up document does exist, but the browser shown after it is the active form, and that is
    // what the command looks at.
    newDocument(Marabou);
    auto &browser = forms::Workspace::current().create<shell::frmBrowser>("about:blank");
    browser.Show();
    ASSERT_EQ(mainForm().ActiveForm(), &browser);
    EXPECT_EQ(toggle(), nullptr);
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].text, "The active window is not a set-up document.");
    EXPECT_EQ(env.messageBox.calls[0].title, "Virtual Inverter");
    // Masked, so that the icon is compared without the button bits.
    EXPECT_EQ(env.messageBox.calls[0].flags & forms::mb::IconMask, forms::mb::Exclamation);
    EXPECT_FALSE(mainForm().Simulator.Checked());
}

TEST_F(SimulatorTest, WhileABrowserIsActiveTheHandlersChangeNothing)
{
    SetupDocument &doc = newDocument(Marabou);
    // Panel keys are chosen so that RUN would work if the document were active; its refusal below
    // is then due to the browser alone.
    chooseNumber(doc, "Combo2", 2);
    frmInverter *w = toggle();
    ASSERT_NE(w, nullptr);
    auto &browser = forms::Workspace::current().create<shell::frmBrowser>("about:blank");
    browser.Show();

    w->RunPicture.userClick();
    EXPECT_EQ(sim().SimRunState, "Done");
    EXPECT_FALSE(w->Timer1.Enabled());
    w->Display.setText("E12");
    w->StopPicture.userClick();
    EXPECT_EQ(w->Display.Text(), "E12");
    EXPECT_EQ(sim().SimRunState, "Done");
    // The relay value is changed without redrawing. A working evaluation would set it back to 1 or
    // at least show Line2, so the unchanged 0 and the visible Line1 prove that none took place.
    w->TBOutput(0).setValue(0);
    w->TBInput(0).userClick();
    EXPECT_EQ(w->TBOutput(0).Value(), 0);
    EXPECT_TRUE(w->Line1.Visible());
    w->mARef.setValue(50);
    // At 50 % the Marabou scale would give 12mA, but the text from the load remains.
    EXPECT_EQ(w->Ref(2).Text(), "4mA");
    // The handlers do nothing silently, whereas the menu command answers with a message box.
    EXPECT_TRUE(env.messageBox.calls.empty());

    // With the document active again, everything acts.
    forms::Workspace::current().activate(&doc);
    w->RunPicture.userClick();
    // RUN gives ON even with E12 still in the display, as a trip text holds back the ticks and not
    // the key.
    EXPECT_EQ(sim().SimRunState, "ON");
}

} // namespace
