/*
 * Works out the target frequency of a tick from the set-up and the panel's reference sliders.
 * analogMaps builds the corrected input lines, computeTarget uses them to set the target, and
 * applyRangeLimits then holds that target to the range of the same lines and drops its sign. The
 * target stays in SimulationState between ticks, so a branch that does not apply leaves the
 * previous value standing. upAndDown writes to the document's F01 slider instead, so its move
 * reaches the target at the next computeTarget.
 */
#include "simulator/FrequencyReference.h"

#include <algorithm>

#include "forms/basic.h"
#include "simulator/SimDocument.h"

namespace orvane::simulator {

namespace {

constexpr int F01 = 4;
constexpr int UpCode = 27, DownCode = 28, CurrentSelectCode = 16;

// Frequency sliders count tenths of a hertz: 605 is 60.5 Hz.
double hz(const document::SetupDocument &doc, int slider) { return sliderValue(doc, slider) / 10.0; }
double percent(const document::SetupDocument &doc, int box) { return forms::Val(parameterText(doc, box)); }

// The points of a map as the document gives them.
AnalogMap mapOf(const document::SetupDocument &doc, int f1Slider, int f2Slider, int x1Box, int x2Box)
{
    return AnalogMap{percent(doc, x1Box), percent(doc, x2Box), hz(doc, f1Slider), hz(doc, f2Slider)};
}

// Two zero percentages become 0 to 100 %; left equal, they would make the map give f1 for every
// input.
void openSpan(AnalogMap &m)
{
    if (m.x1 == 0 && m.x2 == 0)
        m.x2 = 100;
}

// Keeps the target inside [lo, hi]; below lo by the start pattern (0: lo, 1: 0 Hz) unless the
// start pattern is not to apply.
void limitTo(const AnalogMap &m, int startPattern, bool belowApplies, double &target)
{
    if (target > m.hi())
        target = m.hi();
    // With lo at 10 Hz and a target of 4 Hz, pattern 0 gives 10 and pattern 1 gives 0; another
    // pattern leaves 4.
    if (target < m.lo() && belowApplies) {
        if (startPattern == 1)
            target = 0;
        else if (startPattern == 0)
            target = m.lo();
    }
}

} // namespace

double AnalogMap::operator()(double x) const
{
    if (x1 == x2)
        return f1;
    // For the points (20 %, 0 Hz) and (80 %, 60 Hz), k is 1 and f0 is -20: 50 % gives 30 Hz, and
    // 10 % gives -10 Hz, which is left to the range limits.
    const double k = (f2 - f1) / (x2 - x1);
    const double f0 = f1 - k * x1;
    return f0 + k * x;
}

// A line may fall as well as rise, so f1 is not necessarily the lower end.
double AnalogMap::lo() const { return std::min(f1, f2); }
double AnalogMap::hi() const { return std::max(f1, f2); }

AnalogMaps analogMaps(const document::SetupDocument &doc, int cls, double maxF)
{
    AnalogMaps maps;
    maps.O = mapOf(doc, 5, 6, 7, 8);
    openSpan(maps.O);
    if (maps.O.f1 == 0 && maps.O.f2 == 0)
        maps.O.f2 = maxF;
    // Outside class 3, OI and O2 keep their default values.
    if (cls != 3)
        return maps;

    maps.OI = mapOf(doc, 120, 121, 122, 123);
    maps.OI.f2 = std::min(maps.OI.f2, maxF);
    maps.OI.f1 = std::min(maps.OI.f1, maxF);
    openSpan(maps.OI);
    if (maps.OI.f1 == 0 && maps.OI.f2 == 0)
        maps.OI.f2 = maxF;

    maps.O2 = mapOf(doc, 124, 125, 126, 127);
    // O2 may be negative, so each end is capped by its own sign: with maxF 50, -60 becomes -50 and
    // 70 becomes 50.
    for (double *f : {&maps.O2.f2, &maps.O2.f1}) {
        if (*f > 0 && *f > maxF)
            *f = maxF;
        if (*f < 0 && *f < -maxF)
            *f = -maxF;
    }
    openSpan(maps.O2);
    if (maps.O2.f1 == 0 && maps.O2.f2 == 0) {
        maps.O2.f2 = maxF;
        maps.O2.f1 = -maxF;
    }
    return maps;
}

void computeTarget(const document::SetupDocument &doc, int cls, double maxF, const AnalogMaps &maps,
                   const PanelReferences &panel, SimulationState &sim)
{
    const bool MS = sim.SimMultiSpeedActive == 1;
    const bool AT = sim.SimInputFunctions[CurrentSelectCode] == 1;
    const bool SEL = sim.SimCurrentSelectAssigned == 1;
    const int source = choiceNumber(doc, "Combo1");
    double &target = sim.SimTargetFrequency;

    if (cls == 1 && source == 1) {
        // Without an input assigned to current select, voltage and current add up, capped at 100
        // %: 70 and 50 give 100. With one assigned, voltage counts until the terminal is active;
        // that test comes last so that current replaces the earlier result.
        const double s = std::min(panel.v + panel.c, 100.0);
        if (!MS && !SEL)
            target = maps.O(s);
        if (!MS && SEL)
            target = maps.O(panel.v);
        if (AT && !MS)
            target = maps.O(panel.c);
    }
    if (cls == 3 && source == 1) {
        const int a006 = choiceNumber(doc, "Combo39");
        // O or OI plus the O2 reference by the O2 selection A006.
        auto withAux = [&](double main) {
            // With main at 20 Hz and O2 at -30 Hz, selection 1 gives 0 and selection 2 gives -10,
            // which applyRangeLimits later turns into 10.
            if (a006 == 0)
                return main;
            const double sum = main + maps.O2(panel.o2);
            return a006 == 1 && sum < 0 ? 0.0 : sum;
        };
        if (a006 >= 0 && a006 <= 2) {
            const double s = std::clamp(panel.v + panel.c + panel.o2, 0.0, 100.0);
            // Here the three references are summed and scaled by maxF directly; the maps are not
            // used.
            if (!MS && !SEL)
                target = maxF * s / 100;
            if (!MS && SEL)
                target = withAux(maps.O(panel.v));
            if (AT && !MS) {
                // An A005 choice other than 0 or 1 keeps the target set above.
                const int a005 = choiceNumber(doc, "Combo37");
                if (a005 == 0)
                    target = withAux(maps.OI(panel.c));
                else if (a005 == 1)
                    target = maps.O2(panel.o2);
            }
        }
    }
    if (source == 0 && !MS)
        target = maxF * panel.p / 100;
    if (source == 2 && !MS)
        target = sliderValue(doc, F01) / 10.0;
    // Jog and multi-speed come after the sources so that they override them. Both read
    // SimFixedFrequency, which TBInput_Click fills for the function that is on.
    if (sim.SimJogActive == 1)
        target = sim.SimFixedFrequency;
    if (MS)
        target = sim.SimFixedFrequency;
}

void applyRangeLimits(const document::SetupDocument &doc, int cls, const AnalogMaps &maps, SimulationState &sim)
{
    const bool AT = sim.SimInputFunctions[CurrentSelectCode] == 1;
    const bool SEL = sim.SimCurrentSelectAssigned == 1;
    const int source = choiceNumber(doc, "Combo1");
    double &target = sim.SimTargetFrequency;

    if (cls == 1 && source == 1)
        limitTo(maps.O, choiceNumber(doc, "Combo3"), true, target);
    if (cls == 3 && source == 1 && SEL) {
        // Selection 2 lets the sum go negative, so the lower limit must not pull it up to lo or 0
        // before the sign is dropped.
        const bool belowApplies = choiceNumber(doc, "Combo39") != 2;
        if (!AT) {
            limitTo(maps.O, choiceNumber(doc, "Combo3"), belowApplies, target);
        } else {
            const int a005 = choiceNumber(doc, "Combo37");
            if (a005 == 0)
                limitTo(maps.OI, choiceNumber(doc, "Combo38"), belowApplies, target);
            else if (a005 == 1)
                target = std::clamp(target, maps.O2.lo(), maps.O2.hi());
        }
    }
    if (target < 0)
        target = -target;
}

void upAndDown(document::SetupDocument &doc, int cls, double a, double d, const SimulationState &sim)
{
    // F01 moves by the ramp step in 0.1 Hz, kept in its slider's range and rounded half to even.
    auto moveF01 = [&doc](double delta) {
        forms::ScrollBar &f01 = doc.HScroll1(F01);
        // Clamped before rounding, so CInt sees only values within the slider's range. From 100, a
        // step of 0.25 Hz adds 2.5 and the result 102.5 rounds to 102.
        const double n = std::clamp(f01.Value() + delta, static_cast<double>(f01.low()), static_cast<double>(f01.high()));
        f01.setValue(forms::CInt(n));
    };
    if (sim.SimInputFunctions[UpCode] == 1)
        moveF01(10 * a);
    if (sim.SimInputFunctions[DownCode] == 1)
        moveF01(-10 * d);
    // Comes after the moves so that the clearing wins over them. Writing the slider runs the
    // document's own handling, which is why the caller fetches the document again afterwards.
    if (cls == 3 && anyInputCarries(doc, 3, UpCode) && choiceNumber(doc, "Combo76") == 0 && sim.SimRunState == "OFF")
        doc.HScroll1(F01).setValue(0);
}

} // namespace orvane::simulator
