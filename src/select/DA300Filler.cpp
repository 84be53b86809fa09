#include "select/DA300Filler.h"

#include <array>
#include <string>
#include <string_view>

#include "document/common/Region.h"
#include "document/da300/frmDocTitan.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "select/DA300ChoiceLists.h"
#include "select/frmSelect.h"
#include "select/SelectionHost.h"

namespace orvane::select::da300 {

using document::DocLanguage;
using document::SetupDocument;
using document::da300::frmDocTitan;

namespace {

constexpr std::string_view TitanPrefix = document::model::Titan; // 17 characters
constexpr std::string_view PlainDA300 = "DA300";

// The region of the factory defaults is the selected button of the options' Defaults, read
// whenever a step needs it.
bool regionSelected(document::Region region)
{
    return selectionHost().regionSelected(region);
}
bool usRegion() { return regionSelected(document::US); }
bool europeanRegion() { return regionSelected(document::European); }

bool beginsWith(const SetupDocument &doc, std::string_view prefix)
{
    return forms::Left(doc.InvModel.Text(), static_cast<int>(prefix.size())) == prefix;
}

// The six titan sizes. The rated current goes by the last eight characters of the model text
// ("titan 11"), the motor capacity by its first twenty.
struct ModelSize {
    std::string_view model;
    const char *current;  // InvCurrent
    const char *capacity; // H003 and H203
};

constexpr std::array<ModelSize, 6> ModelSizes = {{
    {">kTORVA< ZN titan 11", "22A", "13-11kW/15HP"},
    {">kTORVA< ZN titan 15", "29A", "14-15kW/20HP"},
    {">kTORVA< ZN titan 18", "37A", "15-18.5kW/25HP"},
    {">kTORVA< ZN titan 22", "43A", "16-22kW/30HP"},
    {">kTORVA< ZN titan 30", "57A", "17-30kW/40HP"},
    {">kTORVA< ZN titan 37", "70A", "18-37kW/50HP"},
}};

bool offered(Offered when, const SetupDocument &doc)
{
    switch (when) {
    case Offered::Always:
        return true;
    case Offered::Never:
        return false;
    case Offered::DA300Model:
        return beginsWith(doc, PlainDA300);
    case Offered::EuropeanRegion:
        return europeanRegion();
    case Offered::USOrJapaneseRegion:
        return !europeanRegion();
    case Offered::USRegion:
        return usRegion();
    case Offered::NotUSRegion:
        return !usRegion();
    }
    return false;
}

forms::ListControl &listOf(frmDocTitan &doc, int combo)
{
    if (combo == InputFunctionList)
        return doc.InputList;
    return doc.combo(combo);
}

// Steps 1 to 5: rated current, 60 Hz outside Europe, AVR voltage and braking level of the
// voltage class, carrier frequencies of the titan.
void fillRatings(frmDocTitan &doc)
{
    const std::string size = forms::Right(doc.InvModel.Text(), 8);
    std::string current = "A";
    for (const ModelSize &m : ModelSizes)
        if (size == forms::Right(m.model, 8))
            current = m.current;
    doc.InvCurrent.setText(current);

    if (regionSelected(document::US) || regionSelected(document::Japanese)) {
        // Each maximum frequency first: it raises the maximum of its base frequency.
        for (int slider : {1, 0, 94, 93})
            doc.HScroll1(slider).setValue(60);
    }

    const std::string &voltageClass = doc.InvClass.Text();
    for (const std::string &voltage : avrVoltages(voltageClass))
        doc.Combo7.AddItem(voltage);
    forms::ScrollBar &brakingLevel = doc.HScroll1(133);
    if (voltageClass == "230V") {
        doc.Combo7.setText("03-230V");
        brakingLevel.setMin(330);
        brakingLevel.setMax(380);
        brakingLevel.setValue(360);
    } else if (voltageClass == "400V") {
        doc.Combo7.setText(usRegion() ? "09-460V" : "06-400V");
        brakingLevel.setMin(660);
        brakingLevel.setMax(760);
        brakingLevel.setValue(720);
    }

    if (beginsWith(doc, TitanPrefix)) {
        doc.HScroll1(49).setValue(30);
        doc.HScroll1(132).setValue(30);
    }
}

void fillChoiceLists(frmDocTitan &doc, DocLanguage language)
{
    for (const ChoiceList &list : titanChoiceLists()) {
        // Only a titan offers input functions; a DA300 set-up brings its own.
        if (list.combo == InputFunctionList && !beginsWith(doc, TitanPrefix))
            continue;
        forms::ListControl &control = listOf(doc, list.combo);
        for (const ChoiceItem &item : list.items)
            if (offered(item.offered(language), doc))
                control.AddItem(item.text(language));
    }
    for (const DefaultChoice &choice : titanDefaultChoices())
        doc.combo(choice.combo).setText(choice.text(language));
}

// Step 6: the model's motor size, first motor then second. The first fills the standard motor
// constants with the poles already chosen.
void selectMotorSize(frmDocTitan &doc)
{
    const std::string model = forms::Left(doc.InvModel.Text(), 20);
    for (const ModelSize &m : ModelSizes) {
        if (model == m.model) {
            doc.Combo27.setText(m.capacity);
            doc.Combo29.setText(m.capacity);
        }
    }
}

// Step 7: the default functions of the input terminals. Inputs 1 to 7 are Tab1P(36) to (42),
// input 8 is Tab1P(9).
void assignInputs(frmDocTitan &doc, DocLanguage language)
{
    const bool german = language == DocLanguage::German;
    const auto set = [&doc](int box, const char *function) { doc.Tab1P(box).setText(function); };

    if (!german && beginsWith(doc, PlainDA300)) {
        set(36, "18-Reset");
        set(37, "16-Analog Input Vdc/ImA");
        set(38, "06-Jog");
        set(39, "11-Free Run Stop");
        set(40, "09-2 Stage Accel/Decel");
        if (usRegion()) {
            set(41, "13-USP Function");
            doc.InputToggle(5).setCaption("NC");
        } else {
            set(41, "03-CF2 Multispeed 2");
        }
        set(42, "02-CF1 Multispeed 1");
        set(9, "01-Reverse");
    }

    if (beginsWith(doc, TitanPrefix)) {
        if (german) {
            set(36, "18-RS(Reset)");
            set(37, "16-AT(Umschaltung auf Automatik-Sollwert 4-20mA)");
            set(38, "03-CF2(Fix B)");
            set(39, "02-CF1(Fix A)");
            set(40, "01-REV(Linkslauf)");
            set(41, "00-NO(Nicht belegt)");
        } else {
            set(36, "18-RS(External Reset)");
            set(37, "16-AT(Switch-over to ref. 4-20mA)");
            if (usRegion()) {
                set(38, "13-USP(Restart lock at undervoltage USP)");
                doc.InputToggle(2).setCaption("NC");
            } else {
                set(38, "03-CF2(Multispeed command B)");
            }
            set(39, "02-CF1(Multispeed command A)");
            set(40, "01-REV(Reverse run function)");
            set(41, "NO-No assignment");
        }
    }
}

void fill(SetupDocument &Doc, DocLanguage language)
{
    try {
        auto *doc = dynamic_cast<frmDocTitan *>(&Doc);
        if (!doc)
            forms::raise(forms::err::TypeMismatch);
        fillRatings(*doc);
        fillChoiceLists(*doc, language);
        selectMotorSize(*doc);
        assignInputs(*doc, language);
    } catch (const forms::RunTimeError &e) {
        if (e.number() == 0)
            return;
        forms::MsgBox(forms::errorReportText(e, language == DocLanguage::German), forms::mb::Critical,
                      "Select Form Load-3");
    }
}

} // namespace

void FillDA300Document(SetupDocument &Doc) { fill(Doc, DocLanguage::English); }

void FillDA300Document2(SetupDocument &Doc) { fill(Doc, DocLanguage::German); }

} // namespace orvane::select::da300
