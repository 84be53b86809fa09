#include "select/RO100Filler.h"

#include <array>
#include <string>
#include <string_view>

#include "document/ro100/MotorConstants.h"
#include "document/ro100/frmDocument.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "select/RO100ChoiceLists.h"
#include "select/frmSelect.h"
#include "select/SelectionHost.h"

namespace orvane::select {

namespace ro100 {

namespace {

using document::ro100::frmDocument;

// The rated current of a model, by the end of its model text; kept as text.
struct RatedCurrent {
    std::string_view modelEnd;
    std::string_view amps;
};

const RatedCurrent ratedCurrents[] = {
    {"linnet 0.4", "2.6"},  {"linnet 0.7", "4"},    {"linnet 1.5", "7.1"},  {"linnet 2.2", "10"},
    {"marabou 0.7", "2.5"}, {"fulmar 0.7", "2.5"},  {"marabou 1.5", "3.8"}, {"fulmar 1.5", "3.8"},
    {"marabou 2.2", "5.5"}, {"fulmar 2.2", "5.5"},  {"marabou 3.0", "7.8"}, {"fulmar 3.0", "7.8"},
    {"marabou 4.0", "8.6"}, {"fulmar 4.0", "8.6"},  {"marabou 5.5", "13"},  {"fulmar 5.5", "13"},
    {"marabou 7.5", "16"},  {"fulmar 7.5", "16"},
};

// The standard motor of a ZN fulmar size: its motor kW item, whose code picks the four-pole
// motor of the 400 V standard motor table of the region, whatever the voltage class. Outside
// Europe the kW item of the 3.0 and 4.0 sizes is not offered, though their motor is used.
struct FulmarMotor {
    std::string_view model; // the first 22 characters of the model text
    std::string_view capacity;
    bool itemInEuropeOnly = false;
};

const FulmarMotor fulmarMotors[] = {
    {">kTORVA< ZN fulmar 0.7", "04-0.75kW/1HP"}, {">kTORVA< ZN fulmar 1.5", "06-1.5kW/2HP"},
    {">kTORVA< ZN fulmar 2.2", "07-2.2kW/3HP"},  {">kTORVA< ZN fulmar 3.0", "08-3.0kW/4HP", true},
    {">kTORVA< ZN fulmar 4.0", "10-4.0kW/5HP", true}, {">kTORVA< ZN fulmar 5.5", "11-5.5kW/7.5HP"},
    {">kTORVA< ZN fulmar 7.5", "12-7.5kW/10HP"},
};
constexpr int FulmarMotorPoles = 4;

constexpr std::size_t ModelSizeLength = 22;

// The first slider of each group of motor constants R1, R2, L, Io: standard and autotune data of
// the first set, then of the second set.
constexpr int motorConstantGroups[] = {80, 85, 105, 110};

// The Japanese multi-speeds 1 to 8 (A21 to A28), in Hz.
constexpr const char *japaneseMultiSpeeds[] = {"5", "10", "15", "20", "30", "40", "50", "60"};

// Whether button i of the settings store's region is selected now.
bool regionButton(int i) { return selectionHost().regionSelected(static_cast<document::Region>(i)); }

RO100Region selectedRegion()
{
    if (regionButton(1))
        return RO100Region::US;
    if (regionButton(2))
        return RO100Region::Japanese;
    return RO100Region::European;
}

forms::ListControl &listControl(frmDocument &doc, int number)
{
    if (number == InputListNumber)
        return doc.InputList;
    return doc.choiceList(number);
}

void selectText(forms::ListControl &list, const std::string &text)
{
    if (auto *combo = dynamic_cast<forms::ComboBox *>(&list))
        combo->setText(text);
    else
        static_cast<forms::ListBox &>(list).setText(text);
}

// The constants of a fulmar size's motor in all four groups.
void writeMotorConstants(frmDocument &doc, const FulmarMotor &m, bool european)
{
    const int code = static_cast<int>(forms::Val(forms::Left(m.capacity, 2)));
    const document::ro100::StandardMotor *motor =
        document::ro100::findStandardMotor(true, european ? 0 : 1, code, FulmarMotorPoles);
    if (!motor)
        forms::raise(forms::err::InvalidProcedureCall);
    const std::array<int, 4> raws = document::ro100::motorConstantRaws(*motor);
    for (int first : motorConstantGroups) {
        for (int k = 0; k < 4; ++k)
            doc.HScroll1(first + k).setValue(raws[static_cast<std::size_t>(k)]);
    }
}

void fillSteps(document::SetupDocument &Doc, bool german)
{
    auto *docPtr = dynamic_cast<frmDocument *>(&Doc);
    if (!docPtr)
        forms::raise(forms::err::TypeMismatch);
    frmDocument &doc = *docPtr;
    const std::string model = doc.InvModel.Text();

    // Rated current and the ranges that follow it.
    std::string amps;
    for (const RatedCurrent &r : ratedCurrents) {
        if (forms::Right(model, static_cast<int>(r.modelEnd.size())) == r.modelEnd)
            amps = r.amps;
    }
    doc.InvCurrent.setText(amps + "A");
    doc.setRatedCurrent(forms::Val(amps));

    // Regional defaults. Each maximum frequency comes before its base frequency, whose maximum it
    // raises.
    if (regionButton(1) || regionButton(2)) {
        for (int i : {1, 0, 94, 93})
            doc.HScroll1(i).setValue(60);
    }
    if (regionButton(1))
        doc.InputToggle(3).setCaption("NC");
    if (regionButton(2)) {
        for (int k = 0; k < 8; ++k)
            doc.Tab1P(55 + k).setText(japaneseMultiSpeeds[k]);
        doc.HScroll1(49).setValue(120);
    }

    // The voltage list, by the voltage class.
    const RO100List voltage = ro100VoltageList(doc.InvClass.Text(), selectedRegion());
    for (const std::string &item : voltage.items)
        doc.Combo7.AddItem(item);
    if (!voltage.selection.empty())
        doc.Combo7.setText(voltage.selection);

    doc.applyVariantLayout();

    // The other lists: every item first, then the starting selections.
    RO100ListContext context;
    context.fulmar = forms::StartsWithExact(model, document::model::Fulmar, document::model::Fulmar.size());
    context.fulmarLarge = forms::StartsWithExact(model, ">kTORVA< ZN fulmar 5.5", ModelSizeLength) ||
                          forms::StartsWithExact(model, ">kTORVA< ZN fulmar 7.5", ModelSizeLength);
    context.region = selectedRegion();
    context.german = german;
    const std::vector<RO100List> lists = ro100ChoiceLists(context);
    for (const RO100List &list : lists) {
        forms::ListControl &control = listControl(doc, list.number);
        for (const std::string &item : list.items)
            control.AddItem(item);
    }
    for (const RO100List &list : lists) {
        if (!list.selection.empty())
            selectText(listControl(doc, list.number), list.selection);
    }

    // A ZN fulmar model starts with its own motor in both sets; its constants replace what the
    // lists' handlers computed.
    for (const FulmarMotor &m : fulmarMotors) {
        if (!forms::StartsWithExact(model, m.model, ModelSizeLength))
            continue;
        const bool european = regionButton(0);
        // Outside Europe the 3.0 and 4.0 motors have no item of their own: the kW lists stay
        // without a selection.
        if (european || !m.itemInEuropeOnly) {
            doc.Combo27.setText(std::string(m.capacity));
            doc.Combo29.setText(std::string(m.capacity));
        }
        writeMotorConstants(doc, m, european);
    }

    // The input terminals, in agreement with the free functions.
    const std::array<std::string, 6> inputs = ro100InputDefaults(context);
    for (int i = 0; i < 6; ++i)
        doc.Tab1P(36 + i).setText(inputs[static_cast<std::size_t>(i)]);
}

void fill(document::SetupDocument &Doc, bool german)
{
    try {
        fillSteps(Doc, german);
    } catch (const forms::RunTimeError &e) {
        forms::MsgBox(forms::errorReportText(e, german), forms::mb::Critical | forms::mb::OkOnly, "Select Form Load-3");
    }
}

} // namespace

void FillRO100Document(document::SetupDocument &Doc) { fill(Doc, false); }

void FillRO100Document2(document::SetupDocument &Doc) { fill(Doc, true); }

} // namespace ro100

} // namespace orvane::select
