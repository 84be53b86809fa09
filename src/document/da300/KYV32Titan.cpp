#include "document/da300/KYV32Titan.h"

#include <cmath>
#include <utility>

#include "document/common/ParameterCatalogue.h"
#include "document/da300/DA300Catalogue.h"
#include "document/da300/DA300MotorTable.h"
#include "document/da300/frmDocTitan.h"
#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "forms/basic.h"

namespace orvane::document::da300 {

namespace {

// The value of the two leading digits of a choice item ("13-11kW/15HP" gives 13, "" gives 0).
int leadingCode(const std::string &itemText) { return forms::CInt(forms::Val(forms::Left(itemText, 2))); }

// Puts a constant K into its slider as the slider holds it: K times the divisor of its scale,
// rounded, less the scale's offset.
void setConstant(frmDocTitan &doc, int slider, float constant)
{
    const Parameter *p = catalogue().findByControl("HScroll1", slider);
    if (!p)
        forms::raise(forms::err::InvalidProcedureCall);
    const ScaleFactors f = scaleFactors(p->scale);
    doc.HScroll1(slider).setValue(static_cast<int>(std::lround(static_cast<double>(constant) * f.divisor)) - f.offset);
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
    setConstant(*doc, 80, k.R1);
    setConstant(*doc, 81, k.R2);
    setConstant(*doc, 82, k.L);
    setConstant(*doc, 83, k.Io);
    setConstant(*doc, 84, k.J);
}

} // namespace orvane::document::da300
