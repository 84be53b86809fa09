#pragma once

#include <span>

#include "marking/MarkingRules.h"

namespace orvane::document::da300 {
class frmDocTitan;
}

// The factory defaults of the DA300-family documents (ZN titan) as the change marking compares
// them: one rule per marking step (the input contacts take three), in the order the steps paint.
// One table serves every document of the family, whatever its model text.
namespace orvane::marking::da300 {

// The 182 steps.
std::span<const MarkRule> markRules();
// The rows of the steps, resolved against the family's catalogue.
std::span<const MarkRow> markTable();

// The list, option group or toggle array a row of markTable names on doc.
RowControls rowControls(document::da300::frmDocTitan &doc, const MarkRow &row);

} // namespace orvane::marking::da300
