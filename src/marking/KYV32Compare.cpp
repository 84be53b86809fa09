/*
 * Runs a marking pass over one set-up document. Each entry point first tests MarkingSuppressed,
 * then takes the given document or the active window, checks that it is of the right family, reads
 * the comparison keys once, and hands each row of the family's table to markRow with its controls.
 */
#include "marking/KYV32Compare.h"

#include "document/common/SetupDocument.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "marking/DA300Defaults.h"
#include "marking/MarkingRules.h"
#include "marking/RO100Defaults.h"

namespace orvane::marking {

// The marking procedures below do not read this; they obey MarkingSuppressed alone.
std::int16_t CompareEnabled = 0;
std::int16_t MarkingSuppressed = 0;

namespace {

// The main window's active child, which must be a set-up document.
document::SetupDocument &activeDocument()
{
    forms::Form *active = forms::Workspace::current().ActiveForm();
    if (!active)
        forms::raise(forms::err::ObjectVariableNotSet);
    auto *doc = dynamic_cast<document::SetupDocument *>(active);
    if (!doc)
        forms::raise(forms::err::ObjectDoesNotSupport);
    return *doc;
}

void markRO100(document::SetupDocument &doc)
{
    auto *ro100 = dynamic_cast<document::ro100::frmDocument *>(&doc);
    if (!ro100)
        forms::raise(forms::err::ObjectDoesNotSupport);
    // The keys are read before the first row, so the whole pass uses one region and one voltage
    // class.
    const MarkingKeys keys = readKeys(doc, ro100::familyKey(doc.InvModel.Text()));
    for (const MarkRow &row : ro100::markTable())
        markRow(doc, row, ro100::rowControls(*ro100, row), keys);
}

// One table for the whole family: the model text and the rated current play no part.
void markDA300(document::SetupDocument &doc)
{
    auto *titan = dynamic_cast<document::da300::frmDocTitan *>(&doc);
    if (!titan)
        forms::raise(forms::err::ObjectDoesNotSupport);
    // The family key stays empty because no rule of the DA300 table compares with it.
    const MarkingKeys keys = readKeys(doc, {});
    for (const MarkRow &row : da300::markTable())
        markRow(doc, row, da300::rowControls(*titan, row), keys);
}

} // namespace

void MarkRO100Changes()
{
    // Tested before the active window is looked up, so a suppressed call raises no error even with
    // no window open.
    if (MarkingSuppressed == 1)
        return;
    markRO100(activeDocument());
}

void MarkRO100Changes(document::SetupDocument &doc)
{
    if (MarkingSuppressed == 1)
        return;
    markRO100(doc);
}

void MarkDA300Changes()
{
    if (MarkingSuppressed == 1)
        return;
    markDA300(activeDocument());
}

void MarkDA300Changes(document::SetupDocument &doc)
{
    if (MarkingSuppressed == 1)
        return;
    markDA300(doc);
}

} // namespace orvane::marking
