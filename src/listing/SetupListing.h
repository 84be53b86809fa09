#pragma once

#include <span>

#include "listing/ListingLines.h"

// The listings of the two document families (see ListingLines.h for the line forms).
namespace orvane::listing {

// The RO100-family document (frmDocument, frmDocument2): 101 lines for ZN linnet and ZN marabou,
// 151 for ZN fulmar (the first 18 characters of the model text, compared once and exactly).
void ListRO100Setup(Lines &lines);

// The ZN titan document (frmDocTitan, frmDocTitan2): 202 lines (201 without a selected AVR
// button).
void ListDA300Setup(Lines &lines);

// The listing of a document by its kind: ListRO100Setup for frmDocument and frmDocument2,
// ListDA300Setup for frmDocTitan and frmDocTitan2. The document must be the active one.
void ListSetup(const document::SetupDocument &doc, Lines &lines);

// The line tables, in listing order: the parameters of the family's catalogue in the order of
// the document's pages, each for the models the catalogue lists it for.
std::span<const ListingRow> ro100ListingRows();
std::span<const ListingRow> da300ListingRows();
// The codes of the RO100-family rows listed for other models than the catalogue says.
std::span<const std::string_view> ro100ListingExceptions();

} // namespace orvane::listing
