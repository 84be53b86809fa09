#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "document/common/SetupDocument.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "select/DA300Filler.h"
#include "select/RO100Filler.h"
#include "select/SelectFixture.h"
#include "simulator/SimDocument.h"
#include "simulator/SimulationState.h"
#include "simulator/frmInverter.h"

namespace orvane::simtest {

using document::SetupDocument;
using simulator::frmInverter;

inline constexpr const char *Marabou = ">kTORVA< ZN marabou 7.5";
inline constexpr const char *Linnet = ">kTORVA< ZN linnet 0.4";
inline constexpr const char *Fulmar = ">kTORVA< ZN fulmar 7.5";
inline constexpr const char *Titan = ">kTORVA< ZN titan 22";
inline constexpr const char *PlainDA300 = "DA300-150HFE";

// The shell with both families' fillers: new documents as File, New makes them, the virtual
// inverter opened through View, Virtual Inverter, and the simulation state as at program start.
class SimulatorTest : public selecttest::SelectTest {
protected:
    SimulatorTest()
    {
        simulator::resetSimulation();
        setGerman(false);
    }
    ~SimulatorTest() override { simulator::resetSimulation(); }

    // A new English document of the model's family (the titan and DA300 texts make a titan one).
    SetupDocument &newDocument(const std::string &model)
    {
        const bool titan = forms::StartsWithExact(model, ">kTORVA< ZN titan", 17) || model.rfind("DA300", 0) == 0;
        const std::string voltage = model == Linnet ? "230V" : "400V";
        (titan ? select::frmSelect::LoadInverter3 : select::frmSelect::LoadInverter)(model, voltage, "NotFiled");
        SetupDocument *doc = active();
        if (!doc)
            throw std::runtime_error("no document was created");
        env.messageBox.calls.clear();
        return *doc;
    }

    // View, Virtual Inverter; the window when it opened.
    frmInverter *toggle()
    {
        mainForm().Simulator_Click();
        return inverter();
    }
    static frmInverter *inverter() { return forms::Workspace::current().loadedInstance<frmInverter>(); }
    frmInverter &open(const std::string &model)
    {
        newDocument(model);
        frmInverter *w = toggle();
        if (!w)
            throw std::runtime_error("the virtual inverter did not open");
        return *w;
    }

    static simulator::SimulationState &sim() { return simulator::simulation(); }

    template <class T>
    static T &control(const SetupDocument &doc, const char *name, int index = -1)
    {
        return simulator::documentControl<T>(doc, name, index);
    }
    // Selects the item of a list whose text begins with the code; fails when there is none.
    static void chooseCode(const SetupDocument &doc, const char *list, int code)
    {
        auto &combo = control<forms::ComboBox>(doc, list);
        for (int i = 0; i < combo.ListCount(); ++i) {
            if (simulator::leadingNumber(combo.List(i), 2) == code) {
                combo.setListIndex(i);
                return;
            }
        }
        throw std::runtime_error(std::string("no item with code ") + std::to_string(code) + " in " + list);
    }
    // Selects the item of a list whose text begins with the digit.
    static void chooseNumber(const SetupDocument &doc, const char *list, int number)
    {
        auto &combo = control<forms::ComboBox>(doc, list);
        for (int i = 0; i < combo.ListCount(); ++i) {
            if (simulator::leadingNumber(combo.List(i), 1) == number) {
                combo.setListIndex(i);
                return;
            }
        }
        throw std::runtime_error(std::string("no item with number ") + std::to_string(number) + " in " + list);
    }
};

} // namespace orvane::simtest
