#pragma once

#include <span>
#include <string_view>

namespace orvane::document {
class ParameterCatalogue;
}

// The page tables of the family print-outs: the lines of a copy in order, each named by its
// parameter code in the family's catalogue, which says where the row's controls are.
namespace orvane::print {

enum class PrintKind {
    Heading,       // the caption of tab `page`, bold
    Blank,         // a blank line
    Break,         // a forced page break: new sheet and page header
    Number,        // PrintParamRow(label, value box)
    Choice,        // PrintParamLabel(label), the list's text, marked by its BackColor
    OptionPair,    // PrintParamLabel(label), button 0 selected: its caption; else "* " and button 1's
    Avr,           // PrintParamLabel(label), the selected caption, marked unless button 2; none: nothing
    MultiSpeed,    // Multi(m): code and caption, Tab1P value marked by its BackColor
    InputTerminal, // InputButton(m): code and caption, the function text marked by its BackColor
    InputContact,  // InputToggle(m) code, InputButton(m) caption, the toggle's caption marked by FontBold
    OutputContact, // OutputToggle(j) code, caption of the function row's label, the toggle's caption
    FwContact,     // InputToggle(8) code, FWText's text, the toggle's caption marked by FontBold
    SubHeading,    // the current caption of the button `button`, regular, at column 10
};

// Which documents of the family print a line.
enum class PrintVariant { All, FulmarOnly, NotFulmar };

struct PrintRow {
    PrintKind kind;
    std::string_view code = {};
    PrintVariant variant = PrintVariant::All;
    int page = 0;                      // Heading
    std::string_view labelOf = {};     // OutputContact: the function row whose label it shares
    std::string_view button = {};      // SubHeading
};

// Prints the lines of the table for the variant.
void printRows(const document::ParameterCatalogue &catalogue, std::span<const PrintRow> rows, bool fulmar);

// The tables of the two families (for their tests).
std::span<const PrintRow> ro100PrintRows();
std::span<const PrintRow> da300PrintRows();

} // namespace orvane::print
