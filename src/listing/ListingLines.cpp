/*
 * Builds the lines of a set-up listing from the controls of the active document. For each row that
 * applies to the document's variant, listRows looks the code up in the catalogue, which gives the
 * numbers of the label and value controls, and the row's kind picks the pattern that joins their
 * texts. The caller owns the array and the counter; both are updated in place, so lines finished
 * before an error remain.
 */
#include "listing/ListingLines.h"

#include <utility>

#include "document/common/ActiveControls.h"
#include "document/common/ParameterCatalogue.h"
#include "document/common/SetupDocument.h"
#include "forms/RunTimeError.h"

namespace orvane::listing {

namespace {

using document::active::caption;
using document::active::selected;
using document::active::toolTip;

std::string text(int i) { return document::active::valueText(i); }

// code & " " & caption & " = " & value, of controls named by their array and index.
std::string threePartLine(const std::string &codeOf, int codeIndex, const std::string &captionOf, int captionIndex,
                          const std::string &value)
{
    std::string line = toolTip(codeOf, codeIndex);
    line = line + " " + caption(captionOf, captionIndex);
    return line + " = " + value;
}

const document::Parameter &parameter(const document::ParameterCatalogue &catalogue, std::string_view code)
{
    // Callers use the result at once, so a code the catalogue lacks ends here with a run-time
    // error instead of a null pointer.
    const document::Parameter *p = catalogue.find(code);
    if (!p)
        forms::raise(forms::err::InvalidProcedureCall);
    return *p;
}

} // namespace

const document::SetupDocument &listedDocument() { return document::active::document(); }

std::string ParamLine(const std::int16_t &k, const std::int16_t &i) { return ParamLinePrefix(k) + text(i); }

std::string ParamLinePrefix(const std::int16_t &k) { return toolTip("Tab1T", k) + " " + caption("Tab1T", k) + " = "; }

void listRows(const document::ParameterCatalogue &catalogue, std::span<const ListingRow> rows, bool fulmar,
              Lines &lines, std::int16_t &counter)
{
    for (const ListingRow &row : rows) {
        if (!document::listedIn(row.variant, fulmar))
            continue;
        // The probe gets the entry about to be written, before the row's controls are looked up.
        // An Avr row calls it once, however many lines it gives.
        listingLineProbe()(counter);
        const document::Parameter &p = parameter(catalogue, row.code);
        const auto k = static_cast<std::int16_t>(p.label);
        const auto i = static_cast<std::int16_t>(p.index);
        switch (row.kind) {
        case RowKind::Number:
            lines.at(counter) = ParamLine(k, i);
            break;
        case RowKind::Choice:
            lines.at(counter) = ParamLinePrefix(k) + p.list(listedDocument()).Text();
            break;
        case RowKind::OptionPair:
            // Button 0 alone decides: with neither button selected the line shows the caption of
            // button 1.
            lines.at(counter) = ParamLinePrefix(k) + caption(std::string(p.group), selected(p.group, 0) ? 0 : 1);
            break;
        case RowKind::Avr:
            // One line for each selected button; none selected gives no line.
            for (int button = 0; button <= 2; ++button) {
                if (!selected(p.group, button))
                    continue;
                lines.at(counter) = toolTip("Tab1T", k) + " = " + caption(std::string(p.group), button);
                ++counter;
            }
            // The loop has counted its own lines, so the shared increment below is skipped. From
            // counter 40, one selected button fills entry 40 and leaves 41; none leaves 40 for the
            // next row.
            continue;
        case RowKind::MultiSpeed:
            lines.at(counter) = threePartLine("Multi", k, "Multi", k, text(i));
            break;
        case RowKind::InputTerminal:
            lines.at(counter) = threePartLine("InputButton", k, "InputButton", k, text(i));
            break;
        case RowKind::InputContact:
            lines.at(counter) = threePartLine("InputToggle", i, "InputButton", i, caption("InputToggle", i));
            break;
        case RowKind::FwContact:
            lines.at(counter) = threePartLine("InputToggle", i, "FWButton", -1, caption("InputToggle", i));
            break;
        case RowKind::OutputContact:
            // The label number comes from the row's labelOf parameter, not from p, so labelOf must
            // name a code of the same catalogue.
            lines.at(counter) = threePartLine("OutputToggle", i, "Tab1T", parameter(catalogue, row.labelOf).label,
                                              caption("OutputToggle", i));
            break;
        }
        ++counter;
    }
}

forms::Hook<void(int)> &listingLineProbe()
{
    // Built on the first call; later calls return the same hook.
    static forms::Hook<void(int)> probe("listing::listingLineProbe");
    return probe;
}

} // namespace orvane::listing
