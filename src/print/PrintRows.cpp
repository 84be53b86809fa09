/*
 * Builds the flat table of lines that printRows later walks, from a family's catalogue and its
 * layout. printedRows first gathers the parameters into groups by panel, in page order, and then
 * writes the groups out with their breaks, headings, sub-headings and blank lines.
 */
#include "print/PrintRows.h"

#include <algorithm>

#include "document/common/ParameterCatalogue.h"

namespace orvane::print {

namespace {

using document::Parameter;
using document::ParameterCatalogue;

PrintRow parameterRow(const ParameterCatalogue &catalogue, const Parameter &p)
{
    PrintRow row{PrintKind::Parameter, p.code, p.listed};
    row.shape = catalogue.rowShape(p);
    // The row remembers the function row of its terminal for the description; that row must exist,
    // since the result of terminalOf is used directly.
    if (row.shape == document::RowShape::OutputContact)
        row.labelOf = catalogue.terminalOf(p)->code;
    return row;
}

// The models for which any of the rows is printed.
document::Listed variantOfAll(std::span<const PrintRow> rows)
{
    // One differing row is enough for All, because a heading over rows for different models has to
    // appear for each of them.
    for (const PrintRow &row : rows)
        if (row.variant != rows.front().variant)
            return document::Listed::All;
    return rows.empty() ? document::Listed::All : rows.front().variant;
}

// The printed rows of one panel.
struct PanelRows {
    const document::PageRef *place;
    std::vector<PrintRow> rows;
};

} // namespace

std::vector<PrintRow> printedRows(const ParameterCatalogue &catalogue, const PrintLayout &layout)
{
    std::vector<PanelRows> panels;
    for (const Parameter *p : catalogue.inPageOrder()) {
        if (p->listed == document::Listed::Never)
            continue;
        const auto placed = std::ranges::find(layout.placements, p->code, &PrintPlacement::code);
        if (placed != layout.placements.end() && !placed->alsoInPlace)
            continue;
        // Only neighbours join: a panel met again after another one starts a new group.
        if (panels.empty() || panels.back().place->panel != p->page.panel ||
            panels.back().place->index != p->page.index)
            panels.push_back({&p->page, {}});
        panels.back().rows.push_back(parameterRow(catalogue, *p));
        // A placed row joins the panel of the row it follows. If that row is skipped above, this
        // placement prints nothing.
        for (const PrintPlacement &placement : layout.placements)
            if (placement.after == p->code)
                panels.back().rows.push_back(parameterRow(catalogue, *catalogue.find(placement.code)));
    }

    std::vector<PrintRow> out;
    for (auto panel = panels.begin(); panel != panels.end(); ++panel) {
        const int page = panel->place->tab + 1;
        // The first group of a page looks ahead over the groups of the same tab, so the heading's
        // variant covers the whole page.
        if (panel == panels.begin() || std::prev(panel)->place->tab != panel->place->tab) {
            std::vector<PrintRow> onPage;
            for (auto same = panel; same != panels.end() && same->place->tab == panel->place->tab; ++same)
                onPage.insert(onPage.end(), same->rows.begin(), same->rows.end());
            const document::Listed variant = variantOfAll(onPage);
            if (std::ranges::find(layout.breaksBefore, page) != layout.breaksBefore.end())
                out.push_back({PrintKind::Break, {}, variant});
            out.push_back({PrintKind::Heading, {}, variant, page});
        }
        const document::Listed variant = variantOfAll(panel->rows);
        const auto sub = std::ranges::find(layout.subHeadings, panel->place->panel, &PrintSubHeading::panel);
        if (sub != layout.subHeadings.end())
            out.push_back({PrintKind::SubHeading, {}, variant, 0, {}, sub->button});
        out.insert(out.end(), panel->rows.begin(), panel->rows.end());
        if (page != layout.pageWithoutBlank)
            out.push_back({PrintKind::Blank, {}, variant});
    }
    return out;
}

} // namespace orvane::print
