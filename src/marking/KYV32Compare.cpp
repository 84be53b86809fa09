#include "marking/KYV32Compare.h"

#include <utility>

#include "document/common/SetupDocument.h"
#include "document/ro100/frmDocument.h"
#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "marking/MarkingRules.h"
#include "marking/RO100Defaults.h"

namespace orvane::marking {

std::int16_t MarkingSuppressed = 0;

namespace {
std::function<void()> &markRO100Hook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()> &markDA300Hook()
{
    static std::function<void()> hook;
    return hook;
}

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
    const MarkingKeys keys = readKeys(doc, ro100::familyKey(doc.InvModel.Text()));
    for (const MarkRow &row : ro100::markTable())
        markRow(doc, row, ro100::rowControls(*ro100, row), keys);
}
} // namespace

void setMarkRO100Hook(std::function<void()> hook) { markRO100Hook() = std::move(hook); }

void MarkRO100Changes()
{
    if (markRO100Hook())
        markRO100Hook()();
    if (MarkingSuppressed == 1)
        return;
    markRO100(activeDocument());
}

void MarkRO100Changes(document::SetupDocument &doc)
{
    if (markRO100Hook())
        markRO100Hook()();
    if (MarkingSuppressed == 1)
        return;
    markRO100(doc);
}

void setMarkDA300Hook(std::function<void()> hook) { markDA300Hook() = std::move(hook); }

// The comparison with the DA300-family defaults is not in place yet: marking paints nothing.
void MarkDA300Changes()
{
    if (markDA300Hook())
        markDA300Hook()();
}

void MarkDA300Changes(document::SetupDocument &doc)
{
    (void)doc;
    MarkDA300Changes();
}

} // namespace orvane::marking
