#include "document/common/ParameterCatalogue.h"
#include "forms/RunTimeError.h"
#include "forms/basic.h"
#include "simulator/FrequencyReference.h"
#include "simulator/SimDocument.h"
#include "simulator/SimulationState.h"
#include "simulator/frmInverter.h"

// The 100 ms tick of the virtual inverter: the target, the ramp, standstill, the display, the RUN
// lamp and the output lamps. Every document value is read from the active document as it is used.
namespace orvane::simulator {

using document::SetupDocument;

namespace {

enum Code { Jog = 6, SecondRamp = 9, FreeRun = 11 };

// Document sliders read by the tick.
enum Slider {
    Accel1 = 2,
    Decel1 = 3,
    UpperLimit = 17,
    LowerLimit = 18,
    Accel2 = 29,
    Decel2 = 30,
    AccelChangeOver = 31,
    DecelChangeOver = 32,
    JogFrequency = 46,
    StartFrequency = 48,
};

double hz(const SetupDocument &doc, int slider) { return sliderValue(doc, slider) / 10.0; }

// A ramp time in 0.1 s: the slider's value with the offset of its scale (a titan slider holds
// it less 10001).
double rampTime(const SetupDocument &doc, int slider)
{
    const document::Parameter *p = document::catalogue(doc.family()).findByControl("HScroll1", slider);
    if (!p)
        forms::raise(forms::err::InvalidProcedureCall);
    return sliderValue(doc, slider) + document::scaleFactors(p->scale).offset;
}

// One ramp step in Hz per tick, with the second ramp by the 2CH terminal (selection 0) or by
// the change-over frequency (selection 1), which also caps the step.
double rampStep(const SetupDocument &doc, double maxF, int first, int second, int changeOver)
{
    const SimulationState &sim = simulation();
    double step = maxF / rampTime(doc, first);
    if (choiceNumber(doc, "Combo8") == 0 && sim.SimInputFunctions[SecondRamp] == 1)
        step = maxF / rampTime(doc, second);
    if (choiceNumber(doc, "Combo8") == 1 && sim.SimOutputFrequency >= hz(doc, changeOver))
        step = maxF / rampTime(doc, second);
    if (choiceNumber(doc, "Combo8") == 1 && step > hz(doc, changeOver)) {
        step = hz(doc, changeOver);
        if (step == 0)
            step = maxF / rampTime(doc, second);
    }
    return step;
}

// The number the display shows for the output: start frequency, limits and the jump bands.
double shownFrequency(const SetupDocument &doc, const SimulationState &sim)
{
    const double out = sim.SimOutputFrequency;
    double shown = out;
    if (out >= hz(doc, StartFrequency) && out >= hz(doc, LowerLimit)) {
        shown = out;
        if (hz(doc, UpperLimit) > 0 && out > hz(doc, UpperLimit))
            shown = hz(doc, UpperLimit);
    } else if (sim.SimRunState == "ON") {
        shown = hz(doc, LowerLimit);
    } else if (sim.SimRunState == "OFF" || sim.SimRunState == "Done") {
        shown = out;
    }
    for (int k = 1; k <= 3; ++k) {
        if (sliderValue(doc, 18 + k) <= 0)
            continue;
        const double j = hz(doc, 18 + k);
        const double w = hz(doc, 21 + k);
        if (out > j - w && out < j + w)
            shown = out < sim.SimTargetFrequency ? j - w : j + w;
    }
    return shown;
}

} // namespace

void frmInverter::Timer1_Timer()
{
    SetupDocument *doc = document::activeSetupDocument();
    if (!doc)
        return;
    SimulationState &sim = simulation();
    const int cls = simulationClass(*doc);
    layoutFor(*doc);
    if (Display.Text() == "E12" || Display.Text() == "- - - -")
        return;

    const double maxF = forms::Val(parameterText(*doc, 1));
    const AnalogMaps maps = analogMaps(*doc, cls, maxF);

    double a = rampStep(*doc, maxF, Accel1, Accel2, AccelChangeOver);
    double d = rampStep(*doc, maxF, Decel1, Decel2, DecelChangeOver);
    if (sim.SimInputFunctions[Jog] == 1 && sim.SimJogActive == 1) {
        a = maxF;
        const int jogStopMode = choiceNumber(*doc, "Combo15");
        if (jogStopMode == 0 || jogStopMode == 2 || jogStopMode == 3 || jogStopMode == 5)
            d = maxF;
    }

    PanelReferences panel{static_cast<double>(PotRef.Value()), static_cast<double>(VoltRef.Value()),
                          static_cast<double>(mARef.Value()), static_cast<double>(O2Ref.Value())};
    computeTarget(*doc, cls, maxF, maps, panel, sim);

    if (sim.SimInputFunctions[FreeRun] == 1) {
        sim.SimOutputFrequency = 0;
        sim.SimRunState = "Done";
    }
    if (leadingNumber(documentControl<forms::ComboBox>(*doc, "Combo23").Text(), 2) == 1 && sim.SimRunState == "OFF") {
        sim.SimOutputFrequency = 0;
        sim.SimRunState = "Done";
    }

    applyRangeLimits(*doc, cls, maps, sim);
    upAndDown(*doc, cls, a, d, sim);
    // The edit of F01 runs the document's own handling; fetch the document afresh.
    doc = document::activeSetupDocument();
    if (!doc)
        return;

    double &out = sim.SimOutputFrequency;
    const double target = sim.SimTargetFrequency;
    if (sim.SimRunState == "ON" && target > out) {
        out += a;
        if (out > target)
            out = target;
    }
    if (sim.SimRunState == "ON" && target < out) {
        out -= d;
        if (out < target)
            out = target;
    }
    if (sim.SimRunState == "OFF") {
        out -= d;
        if (out < 0) {
            out = 0;
            sim.SimRunState = "Done";
        }
    }

    if (sim.SimRunState == "Done") {
        Timer1.setEnabled(false);
        setRunLamp(false);
        if (sim.SimInputFunctions[Jog] == 1) {
            sim.SimFixedFrequency = hz(*doc, JogFrequency);
            sim.SimJogActive = 1;
        }
    }

    Display.setText(forms::Format(shownFrequency(*doc, sim), "###0.0"));
    setRunLamp(sim.SimRunState != "Done");
    updateOutputs(*doc);
}

} // namespace orvane::simulator
