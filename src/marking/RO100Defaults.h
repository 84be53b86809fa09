#pragma once

#include <span>
#include <string>
#include <string_view>

#include "marking/MarkingRules.h"

namespace orvane::document::ro100 {
class frmDocument;
}

// The factory defaults of the RO100-family documents (ZN linnet, ZN marabou, ZN fulmar) as the
// change marking compares them: one rule per marking step, in the order the steps paint.
namespace orvane::marking::ro100 {

// The 118 steps.
std::span<const MarkRule> markRules();
// The rows of the steps, resolved against the family's catalogue.
std::span<const MarkRow> markTable();

// The family key of a model text: "Z100" for ZN linnet and ZN marabou, "RO10" for ZN fulmar, and
// the first 18 characters of any other text.
std::string familyKey(std::string_view modelText);

// The list, option group or toggle array a row of markTable names on doc.
RowControls rowControls(document::ro100::frmDocument &doc, const MarkRow &row);

} // namespace orvane::marking::ro100
