// The DA300-family print-out: the 21 pages of the document in the order of its tabs, the rows of
// each page in the order of the page (not of the codes), forced breaks before pages 5, 12 and 17,
// no footer. Inputs 6 to 8, outputs 13 to 15 and the parameters a set-up file does not carry are
// never printed.

#include "document/da300/DA300Catalogue.h"
#include "print/KYV32Print.h"
#include "print/PrintRows.h"

namespace orvane::print {

namespace {

using K = PrintKind;

constexpr PrintRow heading(int page) { return {K::Heading, {}, PrintVariant::All, page}; }
constexpr PrintRow subHeading(std::string_view button) { return {K::SubHeading, {}, PrintVariant::All, 0, {}, button}; }
constexpr PrintRow Blank{K::Blank};
constexpr PrintRow Break{K::Break};

constexpr PrintRow da300Rows[] = {
    heading(1),
    {K::Number, "A003"}, {K::Number, "A004"}, {K::Number, "F002"}, {K::Number, "F003"}, {K::Number, "F001 & A020"},
    {K::Choice, "A001"}, {K::Choice, "A002"}, Blank,
    heading(2),
    {K::Number, "A011"}, {K::Number, "A012"}, {K::Number, "A013"}, {K::Number, "A014"}, {K::Choice, "A015"}, Blank,
    {K::Number, "A101"}, {K::Number, "A102"}, {K::Number, "A103"}, {K::Number, "A104"}, {K::Choice, "A105"}, Blank,
    {K::Number, "A111"}, {K::Number, "A112"}, {K::Number, "A113"}, {K::Number, "A114"}, Blank,
    {K::Choice, "A005"}, {K::Choice, "A006"}, {K::Choice, "A016"}, Blank,
    heading(3),
    {K::Choice, "A019"},
    {K::MultiSpeed, "A021"}, {K::MultiSpeed, "A022"}, {K::MultiSpeed, "A023"}, {K::MultiSpeed, "A024"},
    {K::MultiSpeed, "A025"}, {K::MultiSpeed, "A026"}, {K::MultiSpeed, "A027"}, {K::MultiSpeed, "A028"},
    {K::MultiSpeed, "A029"}, {K::MultiSpeed, "A030"}, {K::MultiSpeed, "A031"}, {K::MultiSpeed, "A032"},
    {K::MultiSpeed, "A033"}, {K::MultiSpeed, "A034"}, {K::MultiSpeed, "A035"},
    {K::Number, "A038"}, {K::Choice, "A039"}, Blank,
    heading(4),
    {K::OptionPair, "A041"}, {K::Number, "A042"}, {K::Number, "A043"}, {K::Number, "A045"}, {K::Choice, "A044"},
    {K::Number, "B082"}, {K::Choice, "B036"}, Blank,
    subHeading("FreeVFBut"),
    {K::Number, "B100"}, {K::Number, "B101"}, {K::Number, "B102"}, {K::Number, "B103"}, {K::Number, "B104"},
    {K::Number, "B105"}, {K::Number, "B106"}, {K::Number, "B107"}, {K::Number, "B108"}, {K::Number, "B109"},
    {K::Number, "B110"}, {K::Number, "B111"}, {K::Number, "B112"}, {K::Number, "B113"}, Blank,
    Break,
    heading(5),
    {K::OptionPair, "A051"}, {K::Number, "A052"}, {K::Number, "A053"}, {K::Number, "A054"}, {K::Number, "A055"},
    {K::Choice, "A056"}, {K::Number, "A059"}, Blank,
    {K::Number, "A057"}, {K::Number, "A058"}, Blank,
    {K::Number, "B090"}, {K::Choice, "B095"}, {K::Number, "B096"}, Blank,
    heading(6),
    {K::Number, "A061"}, {K::Number, "A062"}, {K::Number, "A063"}, {K::Number, "A065"}, {K::Number, "A067"},
    {K::Number, "A064"}, {K::Number, "A066"}, {K::Number, "A068"}, Blank,
    heading(7),
    {K::OptionPair, "A071"}, {K::Number, "A072"}, {K::Number, "A073"}, {K::Number, "A074"}, {K::Number, "A075"},
    {K::Choice, "A076"}, {K::Number, "C044"}, Blank,
    heading(8),
    {K::Avr, "A081"}, {K::Choice, "A082"}, Blank,
    heading(9),
    {K::Number, "A092"}, {K::Number, "A093"}, {K::Choice, "A094"}, {K::Number, "A095"}, {K::Number, "A096"},
    {K::Choice, "B091"}, Blank,
    {K::Choice, "A097"}, {K::Choice, "A098"}, {K::Number, "A131"}, {K::Number, "A132"}, Blank,
    {K::Number, "A069"}, {K::Number, "A070"}, Blank,
    heading(10),
    {K::Number, "B012"}, {K::Choice, "B013"}, {K::Number, "B015"}, {K::Number, "B016"}, {K::Number, "B017"},
    {K::Number, "B018"}, {K::Number, "B019"}, {K::Number, "B020"}, Blank,
    heading(11),
    {K::Choice, "B021"}, {K::Number, "B022"}, {K::Number, "B023"}, {K::Choice, "B024"}, {K::Number, "B025"},
    {K::Number, "B026"}, Blank,
    Break,
    heading(12),
    {K::InputTerminal, "C001"}, {K::InputTerminal, "C002"}, {K::InputTerminal, "C003"}, {K::InputTerminal, "C004"},
    {K::InputTerminal, "C005"},
    {K::InputContact, "C011"}, {K::InputContact, "C012"}, {K::InputContact, "C013"}, {K::InputContact, "C014"},
    {K::InputContact, "C015"}, {K::FwContact, "C019"}, Blank,
    subHeading("InputFunBut"),
    {K::Choice, "B098"}, {K::Number, "B099"}, {K::Choice, "C101"}, {K::Choice, "C102"}, {K::Choice, "C103"}, Blank,
    heading(13),
    {K::Choice, "C021"}, {K::Choice, "C022"}, {K::Choice, "C026"},
    {K::OutputContact, "C031", PrintVariant::All, 0, "C021"}, {K::OutputContact, "C032", PrintVariant::All, 0, "C022"},
    {K::OutputContact, "C036", PrintVariant::All, 0, "C026"}, Blank,
    heading(14),
    {K::Choice, "C040"}, {K::Number, "C041"}, {K::Number, "C111"}, Blank,
    {K::Number, "C042"}, {K::Number, "C043"}, Blank,
    {K::Number, "B034"}, Blank,
    heading(15),
    {K::Choice, "B001"}, {K::Number, "B002"}, {K::Number, "B003"}, {K::Choice, "B004"}, {K::Choice, "B005"},
    {K::Choice, "B006"}, {K::Number, "B007"}, Blank,
    heading(16),
    {K::Choice, "F004"}, {K::Choice, "B035"}, {K::Number, "B083"}, {K::Number, "B086"}, {K::Choice, "B087"},
    {K::Choice, "B088"}, {K::Choice, "B092"}, {K::Choice, "B037"},
    Break,
    heading(17),
    {K::Choice, "H003"}, {K::Choice, "H004"}, {K::Number, "H006"}, Blank,
    heading(18),
    {K::Number, "A203"}, {K::Number, "A204"}, {K::Number, "F202"}, {K::Number, "F203"}, {K::Number, "A220"}, Blank,
    {K::OptionPair, "A241"}, {K::Number, "A242"}, {K::Number, "A243"}, {K::Choice, "A244"}, Blank,
    {K::Number, "A261"}, {K::Number, "A262"}, Blank,
    {K::Number, "A292"}, {K::Number, "A293"}, {K::Choice, "A294"}, {K::Number, "A295"}, {K::Number, "A296"}, Blank,
    {K::Number, "B212"}, {K::Choice, "B213"}, Blank,
    {K::Choice, "H203"}, {K::Choice, "H204"}, {K::Number, "H206"}, Blank,
    heading(19),
    {K::Choice, "C027"}, {K::Choice, "C028"}, {K::Choice, "C029"}, {K::Number, "B081"}, {K::Number, "B080"},
    {K::Number, "C087"}, {K::Number, "C086"}, {K::Number, "C088"}, Blank,
    heading(20),
    {K::Choice, "A085"}, {K::Number, "A086"}, Blank,
    heading(21),
    {K::Choice, "C070"}, {K::Choice, "C071"}, {K::Choice, "C072"}, {K::Choice, "C073"}, {K::Choice, "C074"},
    {K::Choice, "C075"}, {K::Number, "C078"}, Blank,
};

} // namespace

std::span<const PrintRow> da300PrintRows() { return da300Rows; }

void PrintDA300Setup(const float &Copies)
{
    printCopies(Copies, [] { printRows(document::da300::catalogue(), da300Rows, false); });
}

} // namespace orvane::print
