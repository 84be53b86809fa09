// The DA300-family print-out: the 21 pages of the document in the order of its tabs, the rows of
// each page in the order of the page (not of the codes), forced breaks before pages 5, 12 and 17,
// no footer. Inputs 6 to 8, outputs 13 to 15 and the parameters a set-up file does not carry are
// never printed.

#include <vector>

#include "document/da300/DA300Catalogue.h"
#include "print/KYV32Print.h"
#include "print/PrintRows.h"

namespace orvane::print {

namespace {

constexpr int da300Breaks[] = {5, 12, 17};
// The free V/f points and the input functions beside the terminals.
constexpr PrintSubHeading da300SubHeadings[] = {{"VFPic", "FreeVFBut"}, {"InputPic", "InputFunBut"}};
constexpr PrintLayout da300Layout{da300Breaks, 16, da300SubHeadings, {}};

} // namespace

std::span<const PrintRow> da300PrintRows()
{
    static const std::vector<PrintRow> rows = printedRows(document::da300::catalogue(), da300Layout);
    return rows;
}

void PrintDA300Setup(const float &Copies)
{
    printCopies(Copies, [] { printRows(document::da300::catalogue(), da300PrintRows(), false); });
}

} // namespace orvane::print
