// The RO100-family print-out: the document's pages in the order of its tabs, a forced break
// before pages 8 and 17, and the footer that explains the mark.

#include <iterator>

#include "document/common/ActiveControls.h"
#include "document/common/RefuseNoDocument.h"
#include "document/ro100/RO100Catalogue.h"
#include "platform/Printer.h"
#include "print/KYV32Print.h"
#include "print/PrintRows.h"

namespace orvane::print {

namespace {

using K = PrintKind;
constexpr PrintVariant Fulmar = PrintVariant::FulmarOnly;
constexpr PrintVariant NotFulmar = PrintVariant::NotFulmar;
constexpr PrintVariant All = PrintVariant::All;

constexpr PrintRow heading(int page, PrintVariant variant = All) { return {K::Heading, {}, variant, page}; }
constexpr PrintRow Blank{K::Blank};
constexpr PrintRow FulmarBlank{K::Blank, {}, Fulmar};

// Input 6, B91, B92 and pages 17 and 18 are printed for ZN fulmar, B32 for the other two. The
// relay AL function row is printed for every model; only a ZN fulmar window labels it with a code.
// Page 16 ends without a blank line of its own.
constexpr PrintRow ro100Rows[] = {
    heading(1),
    {K::Number, "A03"}, {K::Number, "A04"}, {K::Number, "F02"}, {K::Number, "F03"}, {K::Number, "F01 & A20"},
    {K::Choice, "A01"}, {K::Choice, "A02"}, Blank,
    heading(2),
    {K::Number, "A11"}, {K::Number, "A12"}, {K::Number, "A13"}, {K::Number, "A14"}, {K::Choice, "A15"},
    {K::Choice, "A16"}, Blank,
    heading(3),
    {K::MultiSpeed, "A21"}, {K::MultiSpeed, "A22"}, {K::MultiSpeed, "A23"}, {K::MultiSpeed, "A24"},
    {K::MultiSpeed, "A25"}, {K::MultiSpeed, "A26"}, {K::MultiSpeed, "A27"}, {K::MultiSpeed, "A28"},
    {K::MultiSpeed, "A29"}, {K::MultiSpeed, "A30"}, {K::MultiSpeed, "A31"}, {K::MultiSpeed, "A32"},
    {K::MultiSpeed, "A33"}, {K::MultiSpeed, "A34"}, {K::MultiSpeed, "A35"}, {K::Number, "A38"}, {K::Choice, "A39"},
    Blank,
    heading(4),
    {K::OptionPair, "A41"}, {K::Number, "A42"}, {K::Number, "A43"}, {K::Number, "A45"}, {K::Choice, "A44"}, Blank,
    heading(5),
    {K::OptionPair, "A51"}, {K::Number, "A52"}, {K::Number, "A53"}, {K::Number, "A54"}, {K::Number, "A55"},
    {K::Number, "B90"}, Blank,
    heading(6),
    {K::Number, "A61"}, {K::Number, "A62"}, {K::Number, "A63"}, {K::Number, "A65"}, {K::Number, "A67"},
    {K::Number, "A64"}, {K::Number, "A66"}, {K::Number, "A68"}, Blank,
    heading(7),
    {K::OptionPair, "A71"}, {K::Number, "A72"}, {K::Number, "A73"}, {K::Number, "A74"}, {K::Number, "A75"},
    {K::Choice, "A76"}, {K::Number, "C44"}, Blank,
    {K::Break},
    heading(8),
    {K::Avr, "A81"}, {K::Choice, "A82"}, Blank,
    heading(9),
    {K::Number, "A92"}, {K::Number, "A93"}, {K::Choice, "A94"}, {K::Number, "A95"}, {K::Number, "A96"},
    {K::Choice, "A97"}, {K::Choice, "A98"}, Blank,
    heading(10),
    {K::Number, "B12"}, {K::Choice, "B13"}, Blank,
    heading(11),
    {K::Choice, "B21"}, {K::Number, "B22"}, {K::Number, "B23"}, Blank,
    heading(12),
    {K::InputTerminal, "C01"}, {K::InputTerminal, "C02"}, {K::InputTerminal, "C03"}, {K::InputTerminal, "C04"},
    {K::InputTerminal, "C05"}, {K::InputTerminal, "C06", Fulmar},
    {K::InputContact, "C11"}, {K::InputContact, "C12"}, {K::InputContact, "C13"}, {K::InputContact, "C14"},
    {K::InputContact, "C15"}, {K::InputContact, "C16", Fulmar}, Blank,
    heading(13),
    {K::Choice, "C21"}, {K::Choice, "C22"}, {K::Choice, "C24"},
    {K::OutputContact, "C31", All, 0, "C21"}, {K::OutputContact, "C32", All, 0, "C22"},
    {K::OutputContact, "C33", All, 0, "C24"},
    {K::Choice, "C23"}, {K::Number, "B81"}, Blank,
    heading(14),
    {K::Number, "C41"}, {K::Number, "C42"}, {K::Number, "C43"}, {K::Number, "C44"}, Blank,
    heading(15),
    {K::Choice, "B01"}, {K::Number, "B02"}, {K::Number, "B03"}, Blank,
    heading(16),
    {K::Choice, "F04"}, {K::Number, "B82"}, {K::Number, "B83"}, {K::Number, "B86"}, {K::Choice, "B87"},
    {K::Choice, "B88"}, {K::Choice, "B89"}, {K::Choice, "B91", Fulmar}, {K::Choice, "B92", Fulmar},
    {K::Number, "B32", NotFulmar},
    {K::Break, {}, Fulmar},
    heading(17, Fulmar),
    {K::Choice, "H02", Fulmar}, {K::Choice, "H03", Fulmar}, {K::Choice, "H04", Fulmar}, {K::Number, "H05", Fulmar},
    {K::Number, "H06", Fulmar}, FulmarBlank,
    {K::Number, "H20", Fulmar}, {K::Number, "H21", Fulmar}, {K::Number, "H22", Fulmar}, {K::Number, "H23", Fulmar},
    {K::Number, "H24", Fulmar}, FulmarBlank,
    {K::Number, "H30", Fulmar}, {K::Number, "H31", Fulmar}, {K::Number, "H32", Fulmar}, {K::Number, "H33", Fulmar},
    {K::Number, "H34", Fulmar}, FulmarBlank,
    heading(18, Fulmar),
    {K::Number, "A203", Fulmar}, {K::Number, "A204", Fulmar}, {K::Number, "F202", Fulmar},
    {K::Number, "F203", Fulmar}, {K::Number, "A220", Fulmar}, FulmarBlank,
    {K::OptionPair, "A241", Fulmar}, {K::Number, "A242", Fulmar}, {K::Number, "A243", Fulmar},
    {K::Choice, "A244", Fulmar}, FulmarBlank,
    {K::Number, "A292", Fulmar}, {K::Number, "A293", Fulmar}, {K::Choice, "A294", Fulmar},
    {K::Number, "A295", Fulmar}, {K::Number, "A296", Fulmar}, FulmarBlank,
    {K::Number, "B212", Fulmar}, {K::Choice, "B213", Fulmar}, FulmarBlank,
    {K::Choice, "H202", Fulmar}, {K::Choice, "H203", Fulmar}, {K::Choice, "H204", Fulmar},
    {K::Number, "H205", Fulmar}, {K::Number, "H206", Fulmar}, FulmarBlank,
    {K::Number, "H220", Fulmar}, {K::Number, "H221", Fulmar}, {K::Number, "H222", Fulmar},
    {K::Number, "H223", Fulmar}, {K::Number, "H224", Fulmar}, FulmarBlank,
    {K::Number, "H230", Fulmar}, {K::Number, "H231", Fulmar}, {K::Number, "H232", Fulmar},
    {K::Number, "H233", Fulmar}, {K::Number, "H234", Fulmar}, FulmarBlank,
};

} // namespace

std::span<const PrintRow> ro100PrintRows() { return ro100Rows; }

void PrintRO100Setup(const float &Copies)
{
    // The model flag: read once, for all copies.
    const bool fulmar = document::model::isFulmar(document::active::document().InvModel.Text());
    printCopies(Copies, [fulmar] {
        printRows(document::ro100::catalogue(), ro100Rows, fulmar);
        printBlankLine();
        platform::Printer &p = platform::ThePrinter();
        p.printAt(static_cast<int>(CodeColumn), document::languageSelected(0) ? "* Indicates Not at Default Setting."
                                                                             : "* Keine Standard Einstellung.");
        p.endLine();
    });
}

} // namespace orvane::print
