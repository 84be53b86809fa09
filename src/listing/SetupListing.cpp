#include "listing/SetupListing.h"

#include <cstdint>
#include <vector>

#include "document/common/ParameterCatalogue.h"
#include "document/common/SetupDocument.h"
#include "document/da300/DA300Catalogue.h"
#include "document/ro100/RO100Catalogue.h"

namespace orvane::listing {

namespace {

// A row the listing gives to other models than the catalogue does.
struct ListedFor {
    std::string_view code;
    document::Listed variant;
};

// The relay AL function: only a ZN fulmar window labels it with its code.
constexpr ListedFor ro100Exceptions[] = {{"C24", document::Listed::FulmarOnly}};

// The listed rows of a catalogue, in the order of the document's pages.
std::vector<ListingRow> rowsOf(const document::ParameterCatalogue &catalogue, std::span<const ListedFor> exceptions)
{
    std::vector<ListingRow> rows;
    for (const document::Parameter *p : catalogue.inPageOrder()) {
        if (p->listed == document::Listed::Never)
            continue;
        ListingRow row{p->code, catalogue.rowShape(*p), p->listed};
        if (row.kind == RowKind::OutputContact)
            row.labelOf = catalogue.terminalOf(*p)->code;
        for (const ListedFor &e : exceptions)
            if (e.code == p->code)
                row.variant = e.variant;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

std::span<const ListingRow> ro100ListingRows()
{
    static const std::vector<ListingRow> rows = rowsOf(document::ro100::catalogue(), ro100Exceptions);
    return rows;
}

std::span<const ListingRow> da300ListingRows()
{
    static const std::vector<ListingRow> rows = rowsOf(document::da300::catalogue(), {});
    return rows;
}

std::span<const std::string_view> ro100ListingExceptions()
{
    static const std::vector<std::string_view> codes = [] {
        std::vector<std::string_view> out;
        for (const ListedFor &e : ro100Exceptions)
            out.push_back(e.code);
        return out;
    }();
    return codes;
}

void ListRO100Setup(Lines &lines)
{
    // The variant is decided once, before the first line.
    const bool fulmar = document::model::isFulmar(listedDocument().InvModel.Text());
    std::int16_t counter = 0;
    listRows(document::ro100::catalogue(), ro100ListingRows(), fulmar, lines, counter);
}

void ListDA300Setup(Lines &lines)
{
    std::int16_t counter = 0;
    listRows(document::da300::catalogue(), da300ListingRows(), false, lines, counter);
}

void ListSetup(const document::SetupDocument &doc, Lines &lines)
{
    if (doc.family() == document::DocumentFamily::DA300)
        ListDA300Setup(lines);
    else
        ListRO100Setup(lines);
}

} // namespace orvane::listing
