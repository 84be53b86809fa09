// The RO100-family print-out: the document's pages in the order of its tabs, a forced break
// before pages 8 and 17, and the footer that explains the mark. Input 6, B91, B92 and pages 17
// and 18 are printed for ZN fulmar, B32 for the other two; page 16 ends without a blank line of
// its own.

#include <vector>

#include "document/common/ActiveControls.h"
#include "document/common/RefuseNoDocument.h"
#include "document/ro100/RO100Catalogue.h"
#include "platform/Printer.h"
#include "print/KYV32Print.h"
#include "print/PrintRows.h"

namespace orvane::print {

namespace {

constexpr int ro100Breaks[] = {8, 17};
// The PID deviation level is printed with the PID settings as well as on its own page; B32
// closes page 16, after the ZN fulmar rows that share its place.
constexpr PrintPlacement ro100Placements[] = {{"C44", "A76", true}, {"B32", "B92", false}};
constexpr PrintLayout ro100Layout{ro100Breaks, 16, {}, ro100Placements};

} // namespace

std::span<const PrintRow> ro100PrintRows()
{
    static const std::vector<PrintRow> rows = printedRows(document::ro100::catalogue(), ro100Layout);
    return rows;
}

std::span<const PrintPlacement> ro100PrintPlacements() { return ro100Placements; }

void PrintRO100Setup(const float &Copies)
{
    // The model flag: read once, for all copies.
    const bool fulmar = document::model::isFulmar(document::active::document().InvModel.Text());
    printCopies(Copies, [fulmar] {
        printRows(document::ro100::catalogue(), ro100PrintRows(), fulmar);
        printBlankLine();
        platform::Printer &p = platform::ThePrinter();
        p.printAt(static_cast<int>(CodeColumn), document::languageSelected(0) ? "* Indicates Not at Default Setting."
                                                                             : "* Keine Standard Einstellung.");
        p.endLine();
    });
}

} // namespace orvane::print
