/*
 * Builds the virtual inverter's window and turns clicks on its keys, sliders and terminals into
 * changes of the shared simulation state. The constructor lays out the controls and connects the
 * handlers; loading then resets the run state, sets the captions for the language and runs each
 * input's handler once. The handlers fetch the active document anew and give up when there is
 * none. Lamps and relay are redrawn by the class of the document, from a reading that gathers
 * frequencies, display text and sliders in one place.
 */
#include "simulator/frmInverter.h"

#include <string>
#include <string_view>

#include <QString>

#include "document/common/RefuseNoDocument.h"
#include "document/common/SetupDocument.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "simulator/OutputTerminals.h"
#include "simulator/SimDocument.h"
#include "simulator/SimulationState.h"

namespace orvane::simulator {

using document::SetupDocument;
using document::activeSetupDocument;
using document::languageSelected;

namespace {

// Removes the check mark of the main window's Simulator item.
void uncheckSimulatorItem()
{
    // Without a main window, or when the name finds no menu item, there is no mark to remove and
    // the call does nothing.
    if (forms::Form *main = forms::Workspace::current().mainForm())
        if (auto *item = dynamic_cast<forms::Menu *>(main->findControl("Simulator")))
            item->setChecked(false);
}

// A read-out number: shortest form, "." as the point, a zero before it ("0.2", "5.5", "-10").
std::string readOut(double value) { return QString::number(value, 'g', 15).toStdString(); }

// The panel of a model: how many of the inputs 1 to 8 show, and whether FW, outputs 13 to 15
// and the O2 row do.
struct PanelLayout {
    // Compared with the beginning of the model text; layoutFor takes the first row that matches.
    std::string_view prefix;
    // Terminals 1 up to this number show and the higher ones are hidden.
    int inputs;
    bool forward;
    bool outputs13to15;
    bool o2;
};

constexpr PanelLayout kPanels[] = {
    {document::model::Linnet, 5, false, false, false},
    {document::model::Marabou, 5, false, false, false},
    {document::model::Fulmar, 6, false, false, false},
    {document::model::Titan, 5, true, false, true},
    {"DA300", 8, true, true, true},
};

constexpr int CurrentSelectCode = 16;

} // namespace

// The handlers are connected at the very end, so values set while the window is being built, such
// as the sliders' zeros, reach no handler that would read a document.
frmInverter::frmInverter() : Form("frmInverter")
{
    setCaption("Virtual >kTORVA< ZN Inverter");
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    Move(0, 0, 3945, 6090);

    Inverter.Move(120, 0, 3615, 5535);
    Inverter.setCaption("");

    // Places count from the corner of the container, so each control put into a frame is laid out
    // relative to that frame and not to the window.
    auto inInverter = [this](forms::Control &c) { c.setContainer(&Inverter); };

    RunLED.Move(240, 240, 135, 135);
    RunLED.setShapeKind(forms::Shape::Circle);
    RunLED.setFillColor(forms::colors::Red);
    RunLED.setFillStyle(forms::Shape::Transparent);
    inInverter(RunLED);

    struct LabelDesign {
        int index;
        int left, top, width;
        const char *caption;
    };
    // The index is the label's identity, not its place: layoutFor hides label 1 together with the
    // O2 row, and Form_Load translates label 4.
    constexpr LabelDesign labels[] = {
        {0, 480, 240, 375, "Run"},
        {3, 3120, 240, 375, "Hz"},
        {4, 120, 1800, 1335, "Built In Pot."},
        {5, 120, 2160, 1215, "0 to 10Vdc (O)"},
        {6, 120, 2520, 1215, "4 to 20mA (OI)"},
        {1, 120, 2880, 1455, "-10 to +10V (O2)"},
    };
    for (const LabelDesign &l : labels) {
        forms::Label &label = InvLabel.Load(l.index);
        label.Move(l.left, l.top, l.width, 255);
        label.setCaption(l.caption);
        inInverter(label);
    }

    Display.Move(960, 240, 1695, 615);
    Display.setText("0.0");
    Display.setForeColor(forms::colors::Red);
    Display.setBackColor(forms::colors::Black);
    Display.setFontSize(24);
    Display.setFontName("Sans Serif");
    // The display and the read-outs only show values.
    Display.setLocked(true);
    inInverter(Display);

    RunPicture.Move(480, 960, 690, 705);
    RunPicture.setPicture("RunKey");
    inInverter(RunPicture);
    StopPicture.Move(1440, 960, 690, 705);
    StopPicture.setPicture("StopKey");
    inInverter(StopPicture);
    // The panel's keys are pressed from the keyboard too: Tab to them, then Space or Enter.
    RunPicture.setTabStop(true);
    StopPicture.setTabStop(true);

    struct SliderDesign {
        forms::ScrollBar *slider;
        int top;
        int min;
        const char *readOut;
    };
    const SliderDesign sliders[] = {
        {&PotRef, 1800, 0, "0%"},
        {&VoltRef, 2160, 0, "0V"},
        {&mARef, 2520, 0, "4mA"},
        {&O2Ref, 2880, -100, "0V"},
    };
    // Slider i and read-out Ref(i) share a row, and the Change handlers rely on this pairing:
    // PotRef writes Ref(0), O2Ref writes Ref(3).
    for (int i = 0; i < 4; ++i) {
        const SliderDesign &s = sliders[i];
        s.slider->Move(1440, s.top, 1335, 255);
        s.slider->setMin(s.min);
        s.slider->setMax(100);
        s.slider->setValue(0);
        s.slider->setLargeChange(10);
        inInverter(*s.slider);
        forms::TextBox &box = Ref.Load(i);
        box.Move(2880, s.top, 615, 285);
        box.setText(s.readOut);
        box.setLocked(true);
        inInverter(box);
    }

    ITerminal.Move(120, 3240, 3375, 855);
    ITerminal.setCaption("Input Terminals");
    inInverter(ITerminal);
    {
        forms::Label &fw = ITBLabel.Load(0);
        fw.Move(3000, 240, 255, 255);
        fw.setCaption("FW");
        fw.setAlignment(2);
        fw.setContainer(&ITerminal);
        // Box 8 is loaded here, which is why the loop for the numbered terminals below stops at 7.
        forms::CheckBox &fwBox = TBInput.Load(8);
        fwBox.Move(3000, 480, 255, 195);
        fwBox.setContainer(&ITerminal);
    }
    for (int k = 1; k <= 8; ++k) {
        // Terminals are numbered from right to left: 1 stands at 2760 and 8 at 2760 - 7 * 240 =
        // 1080. The box of terminal k, with index k - 1, gets the same left edge.
        const int left = 2760 - (k - 1) * 240;
        forms::Label &label = ITBLabel.Load(k);
        label.Move(left, 240, 135, 255);
        label.setCaption(std::to_string(k));
        label.setAlignment(2);
        label.setContainer(&ITerminal);
    }
    for (int k = 0; k <= 7; ++k) {
        forms::CheckBox &box = TBInput.Load(k);
        box.Move(2760 - k * 240, 480, 255, 195);
        box.setContainer(&ITerminal);
    }

    OTerminal.Move(120, 4200, 3375, 1215);
    OTerminal.setCaption("Output Terminals");
    inInverter(OTerminal);
    for (int k = 0; k <= 4; ++k) {
        // Outputs too run from right to left: 11 at 1560, 15 at 1560 - 4 * 360 = 120.
        const int left = 1560 - k * 360;
        forms::Label &label = OTBLabel.Load(k);
        label.Move(left, 360, 255, 255);
        label.setCaption(std::to_string(11 + k));
        label.setAlignment(2);
        label.setContainer(&OTerminal);
        // Lamp indexes are one higher than label indexes because TBOutput(0) is the relay.
        forms::CheckBox &lamp = TBOutput.Load(k + 1);
        lamp.Move(left, 600, 255, 255);
        // The lamp is a disabled check box, so the user cannot switch an output by clicking it.
        lamp.setEnabled(false);
        lamp.setContainer(&OTerminal);
    }
    {
        forms::Label &al = OTBLabel.Load(5);
        al.Move(3120, 360, 255, 255);
        al.setCaption("AL");
        al.setAlignment(2);
        al.setVisible(false);
        al.setContainer(&OTerminal);
        forms::CheckBox &relay = TBOutput.Load(0);
        relay.Move(3120, 600, 255, 255);
        relay.setEnabled(false);
        relay.setVisible(false);
        relay.setContainer(&OTerminal);
    }
    struct PointDesign {
        int index;
        int left, top;
    };
    constexpr PointDesign contactLabels[] = {{0, 1920, 600}, {1, 2880, 240}, {2, 2880, 840}};
    for (const PointDesign &p : contactLabels) {
        forms::Label &label = ContLab.Load(p.index);
        label.Move(p.left, p.top, 375, 255);
        label.setCaption("AL" + std::to_string(p.index));
        label.setContainer(&OTerminal);
    }
    constexpr PointDesign contacts[] = {{0, 2280, 600}, {2, 2640, 360}, {1, 2640, 840}};
    for (const PointDesign &p : contacts) {
        forms::Shape &point = Contact.Load(p.index);
        point.Move(p.left, p.top, 135, 135);
        point.setShapeKind(forms::Shape::Circle);
        point.setContainer(&OTerminal);
    }
    // The blades lead to the upper and the lower contact. The window starts with the upper one
    // drawn and the lower one hidden.
    Line1.setEnds(2400, 720, 2760, 480);
    Line1.setBorderWidth(3);
    Line1.setContainer(&OTerminal);
    Line2.setEnds(2400, 600, 2760, 840);
    Line2.setBorderWidth(3);
    Line2.setVisible(false);
    Line2.setContainer(&OTerminal);

    Timer1.setInterval(100);
    Timer1.setEnabled(false);

    RunPicture.Click = [this] { RunPicture_Click(); };
    StopPicture.Click = [this] { StopPicture_Click(); };
    PotRef.Change = [this] { PotRef_Change(); };
    VoltRef.Change = [this] { VoltRef_Change(); };
    mARef.Change = [this] { mARef_Change(); };
    O2Ref.Change = [this] { O2Ref_Change(); };
    TBInput.on(&forms::CheckBox::Click, [this](int i) { TBInput_Click(i); });
    Timer1.TimerEvent = [this] { Timer1_Timer(); };
}

// The fill style is the lamp's only record: runLampLit reads it back, so the lamp must not be
// filled or emptied in another way.
void frmInverter::setRunLamp(bool lit)
{
    RunLED.setFillStyle(lit ? forms::Shape::Solid : forms::Shape::Transparent);
}

bool frmInverter::runLampLit() const { return RunLED.FillStyle() == forms::Shape::Solid; }

// --- Opening and closing --------------------------------------------------------------------------

void frmInverter::Form_Load()
{
    if (!activeSetupDocument())
        return;
    SimulationState &sim = simulation();
    // Set before the terminal handlers run below, so they start from standstill and not from the
    // "OFF" that Form_Unload leaves behind.
    sim.SimRunState = "Done";
    sim.SimForwardState = "OFF";
    // Functions recorded in an earlier opening, or for another document, would go on acting with
    // no terminal of this panel carrying them: every opening starts from its own terminals.
    sim.SimInputFunctions.fill(0);

    if (languageSelected(0)) {
        setCaption("Virtual >kTORVA< ZN Inverter");
        InvLabel(4).setCaption("Built In Pot.");
        ITerminal.setCaption("Input Terminals");
        OTerminal.setCaption("Output Terminals");
    }
    if (languageSelected(1)) {
        setCaption("Virtueller >kTORVA< ZN Umrichter");
        InvLabel(4).setCaption("Eingebautes Poti.");
        ITerminal.setCaption("Eingangsklemmen");
        OTerminal.setCaption("Ausgangsklemmen");
    }

    if (documentControl<forms::OptionButton>(*activeSetupDocument(), "PID", 1).Value())
        WarnPidNotSimulated();

    // Runs the nine handlers without a click, FW (8) last. This has to follow the clearing of
    // SimInputFunctions, which would otherwise wipe whatever they record there.
    for (int i = 0; i <= 8; ++i)
        TBInput_Click(i);

    // The message box above lets other windows act: the document is fetched afresh.
    const SetupDocument *doc = activeSetupDocument();
    if (!doc)
        return;
    const int cls = simulationClass(*doc);
    sim.SimCurrentSelectAssigned = anyInputCarries(*doc, cls, CurrentSelectCode) ? 1 : 0;
    updateOutputs(*doc);
    // The constructor's "4mA" fits class 1 only. With the slider at 0, class 3 reads 0 / 5 = 0 mA,
    // so the text is worked out again now that a document is known.
    mARef_Change();
}

// The simulation state outlives the window, so the frequency is zeroed and the tick stopped here;
// otherwise the drive would go on running behind a closed window. Cancel 0 lets the closing go
// ahead.
void frmInverter::Form_Unload(int &Cancel)
{
    setVisible(false);
    uncheckSimulatorItem();
    SimulationState &sim = simulation();
    sim.SimOutputFrequency = 0;
    sim.SimRunState = "OFF";
    Timer1.setEnabled(false);
    Cancel = 0;
}

void frmInverter::WarnPidNotSimulated()
{
    if (languageSelected(0))
        forms::MsgBox("PID Simulation is Not Available.\n\nSimulation will continue without PID function Active.",
                      forms::mb::Information | forms::mb::OkOnly, "Virtual Inverter");
    if (languageSelected(1))
        forms::MsgBox("PID-Simulation ist nicht verfügbar.\n\nSimulation wird ohne PID-Funktion fortgeführt",
                      forms::mb::Information | forms::mb::OkOnly, "Virtueller Umrichter");
}

// --- Panel layout -------------------------------------------------------------------------------

void frmInverter::LayoutTerminalPanel()
{
    if (const SetupDocument *doc = activeSetupDocument())
        layoutFor(*doc);
}

void frmInverter::layoutFor(const SetupDocument &doc)
{
    const std::string &model = doc.InvModel.Text();
    // The first matching row settles the layout. A model text that matches no row leaves all
    // controls as visible as they were.
    for (const PanelLayout &panel : kPanels) {
        if (!forms::StartsWithExact(model, panel.prefix, panel.prefix.size()))
            continue;
        // Label k and box k - 1 are one terminal and must be switched together. With 5 inputs,
        // labels 1 to 5 and boxes 0 to 4 show.
        for (int k = 1; k <= 8; ++k) {
            ITBLabel(k).setVisible(k <= panel.inputs);
            TBInput(k - 1).setVisible(k <= panel.inputs);
        }
        ITBLabel(0).setVisible(panel.forward);
        TBInput(8).setVisible(panel.forward);
        // Label k stands for output 11 + k, so 2 to 4 are outputs 13 to 15 with lamps 3 to 5.
        // Outputs 11 and 12 are not touched here.
        for (int k = 2; k <= 4; ++k) {
            OTBLabel(k).setVisible(panel.outputs13to15);
            TBOutput(k + 1).setVisible(panel.outputs13to15);
        }
        InvLabel(1).setVisible(panel.o2);
        O2Ref.setVisible(panel.o2);
        Ref(3).setVisible(panel.o2);
        return;
    }
}

// --- Keys ---------------------------------------------------------------------------------------

void frmInverter::RunPicture_Click()
{
    const SetupDocument *doc = activeSetupDocument();
    if (!doc)
        return;
    // The key acts only when the text of Combo2 begins with 2. Otherwise the click changes nothing
    // and the tick is not started.
    if (choiceNumber(*doc, "Combo2") == 2) {
        simulation().SimRunState = "ON";
        Timer1.setEnabled(true);
    }
}

void frmInverter::StopPicture_Click()
{
    if (!activeSetupDocument())
        return;
    SimulationState &sim = simulation();
    // "E12" can be cleared only after the input function 12 has gone inactive. The terminal
    // handlers then run again, so inputs that are still set count anew.
    if (Display.Text() == "E12" && sim.SimInputFunctions[12] == 0) {
        Display.setText("0.0");
        for (int i = 0; i <= 8; ++i)
            TBInput_Click(i);
    }
    // Fetched again because the terminal handlers may have run since the first check.
    const SetupDocument *doc = activeSetupDocument();
    if (!doc)
        return;
    // Either condition is enough to stop. A Combo17 text without a leading digit also reads as 0
    // and so lets the key work. "OFF" only commands the stop; the timer is left on for the ramp
    // down.
    if (choiceNumber(*doc, "Combo2") == 2)
        sim.SimRunState = "OFF";
    if (choiceNumber(*doc, "Combo17") == 0)
        sim.SimRunState = "OFF";
}

// --- Reference read-outs -----------------------------------------------------------------------

void frmInverter::PotRef_Change() { Ref(0).setText(readOut(PotRef.Value()) + "%"); }

// The slider counts tenths of a volt: 55 shows "5.5V", and the maximum of 100 shows "10V".
void frmInverter::VoltRef_Change() { Ref(1).setText(readOut(VoltRef.Value() / 10.0) + "V"); }

void frmInverter::mARef_Change()
{
    const SetupDocument *doc = activeSetupDocument();
    if (!doc)
        return;
    const double value = mARef.Value();
    // Class 3 maps 0 to 100 onto 0 to 20 mA, so 50 gives 10. Class 1 maps it onto 4 to 20 mA in
    // whole steps: 50 gives Int(8) + 4 = 12, and 10 gives Int(1.6) + 4 = 5.
    const double milliamperes = simulationClass(*doc) == 3 ? value / 5.0 : forms::Int(value / 6.25) + 4;
    Ref(2).setText(readOut(milliamperes) + "mA");
}

void frmInverter::O2Ref_Change() { Ref(3).setText(readOut(O2Ref.Value() / 10.0) + "V"); }

// --- Output terminals --------------------------------------------------------------------------

OutputReading frmInverter::outputReading(const SetupDocument &doc, bool titan) const
{
    const SimulationState &sim = simulation();
    OutputReading reading;
    reading.f = sim.SimOutputFrequency;
    reading.t = sim.SimTargetFrequency;
    reading.display = Display.Text();
    // The number at the start of the display text, which can differ from the simulated frequency:
    // a message such as "E12" has no leading number and gives 0.
    reading.shown = forms::Val(reading.display);
    reading.runState = sim.SimRunState;
    // These sliders count tenths, so a raw 255 is read as 25.5.
    reading.C042 = sliderValue(doc, 52) / 10.0;
    reading.C043 = sliderValue(doc, 53) / 10.0;
    // Sliders 247, 248 and 254 are read for the titan class alone; for the other class the three
    // fields keep the values OutputReading starts with.
    if (titan) {
        reading.C045 = sliderValue(doc, 247) / 10.0;
        reading.C046 = sliderValue(doc, 248) / 10.0;
        reading.C063 = sliderValue(doc, 254) / 10.0;
    }
    return reading;
}

void frmInverter::updateOutputs(const SetupDocument &doc)
{
    if (simulationClass(doc) == 3)
        UpdateOutputsDA300();
    else
        UpdateOutputsRO100();
}

// Both families go through applyOutputSteps and differ in the two tables and in whether the titan
// sliders are read. A new rule for one family therefore belongs in its tables.
void frmInverter::UpdateOutputsRO100()
{
    if (const SetupDocument *doc = activeSetupDocument())
        applyOutputSteps(*doc, ro100Outputs(), ro100Steps(), outputReading(*doc, false), TBOutput, Line1, Line2);
}

void frmInverter::UpdateOutputsDA300()
{
    if (const SetupDocument *doc = activeSetupDocument())
        applyOutputSteps(*doc, da300Outputs(), da300Steps(), outputReading(*doc, true), TBOutput, Line1, Line2);
}

} // namespace orvane::simulator
