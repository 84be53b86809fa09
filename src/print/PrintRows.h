#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "document/common/ParameterCatalogue.h"


// The page tables of the family print-outs: the lines of a copy in order, each named by its
// parameter code in the family's catalogue, which says where the row's controls are.
namespace orvane::print {

// What a line of a print-out is. A parameter's line prints by its row shape:
//   Number         PrintParamRow(label, value box)
//   Choice         PrintParamLabel(label), the list's text, marked by its BackColor
//   OptionPair     PrintParamLabel(label), button 0 selected: its caption; else "* " and button 1's
//   Avr            PrintParamLabel(label), the selected caption, marked unless button 2; none: nothing
//   MultiSpeed     Multi(m): code and caption, Tab1P value marked by its BackColor
//   InputTerminal  InputButton(m): code and caption, the function text marked by its BackColor
//   InputContact   InputToggle(m) code, InputButton(m) caption, the toggle's caption marked by FontBold
//   FwContact      InputToggle(8) code, FWText's text, the toggle's caption marked by FontBold
//   OutputContact  OutputToggle(j) code, caption of the function row's label, the toggle's caption
enum class PrintKind {
    Parameter,  // the line of the parameter `code`, of its `shape`
    Heading,    // the caption of tab `page`, bold
    Blank,      // a blank line
    Break,      // a forced page break: new sheet and page header
    SubHeading, // the current caption of the button `button`, regular, at column 10
};

struct PrintRow {
    PrintKind kind;
    std::string_view code = {};
    document::Listed variant = document::Listed::All; // which documents of the family print it
    int page = 0;                      // Heading
    std::string_view labelOf = {};     // OutputContact: the function row whose label it shares
    std::string_view button = {};      // SubHeading
    document::RowShape shape = document::RowShape::Number; // Parameter
};

// Prints the lines of the table for the variant.
void printRows(const document::ParameterCatalogue &catalogue, std::span<const PrintRow> rows, bool fulmar);

// A row printed in another place than the order of the document's pages gives it: right after
// the row `after`, and also in its own place when alsoInPlace.
struct PrintPlacement {
    std::string_view code;
    std::string_view after;
    bool alsoInPlace;
};

// A panel printed under the caption of a button of the page.
struct PrintSubHeading {
    std::string_view panel;
    std::string_view button;
};

// What a family's print-out adds to the order and the rows its catalogue gives.
struct PrintLayout {
    std::span<const int> breaksBefore; // the pages that begin on a new sheet
    int pageWithoutBlank;              // the page whose rows no blank line closes
    std::span<const PrintSubHeading> subHeadings;
    std::span<const PrintPlacement> placements;
};

// The lines of a family's print-out: the parameters its catalogue lists, in the order of the
// document's pages; page n (tab n - 1) under its heading, a blank line after the rows of each of
// its panels; a heading, break or blank line is printed for the models any of its rows is.
std::vector<PrintRow> printedRows(const document::ParameterCatalogue &catalogue, const PrintLayout &layout);

// The tables of the two families and the RO100 family's rows out of page order (for their tests).
std::span<const PrintRow> ro100PrintRows();
std::span<const PrintRow> da300PrintRows();
std::span<const PrintPlacement> ro100PrintPlacements();

} // namespace orvane::print
