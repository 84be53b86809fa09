#include "document/da300/KYV32Titan.h"

#include <cmath>
#include <utility>

#include "document/da300/DA300MotorTable.h"
#include "document/da300/frmDocTitan.h"
#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "forms/basic.h"

namespace orvane::document::da300 {

namespace {

// The value of the two leading digits of a choice item ("13-11kW/15HP" gives 13, "" gives 0).
int leadingCode(const std::string &itemText) { return forms::CInt(forms::Val(forms::Left(itemText, 2))); }

// A constant as its slider holds it: K x scale - 32768.
int sliderValue(float constant, int scale)
{
    return static_cast<int>(std::lround(static_cast<double>(constant) * scale)) - 32768;
}

} // namespace


void SetDA300MotorConstants(int Motor)
{
    if (Motor != 1)
        return;

    forms::Form *active = forms::Workspace::current().ActiveForm();
    if (!active)
        throw forms::RunTimeError(91);
    auto *doc = dynamic_cast<frmDocTitan *>(active);
    if (!doc)
        throw forms::RunTimeError(438, "Object doesn't support this property or method");

    const MotorRegion region = currentRegion() == European ? MotorRegion::European : MotorRegion::Other;
    const int capacity = leadingCode(doc->Combo27.Text());
    const int poles = leadingCode(doc->Combo28.Text());
    const MotorClass cls = doc->InvClass.Text() == "400V" ? MotorClass::V400 : MotorClass::V200;

    static constexpr MotorConstants none{0, 0, 0, 0, 0};
    const MotorConstants *found = findMotorConstants(cls, region, capacity, poles);
    const MotorConstants &k = found ? *found : none;

    // Each write runs the slider's change handling, which shows the value.
    doc->HScroll1(80).setValue(sliderValue(k.R1, 1000));
    doc->HScroll1(81).setValue(sliderValue(k.R2, 1000));
    doc->HScroll1(82).setValue(sliderValue(k.L, 100));
    doc->HScroll1(83).setValue(sliderValue(k.Io, 100));
    doc->HScroll1(84).setValue(sliderValue(k.J, 1000));
}

} // namespace orvane::document::da300
