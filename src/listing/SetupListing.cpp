#include "listing/SetupListing.h"

#include <cstdint>
#include <iterator>

#include "document/common/ParameterCatalogue.h"
#include "document/common/SetupDocument.h"
#include "document/da300/DA300Catalogue.h"
#include "document/ro100/RO100Catalogue.h"

namespace orvane::listing {

namespace {

using K = RowKind;
constexpr RowVariant Fulmar = RowVariant::FulmarOnly;
constexpr RowVariant NotFulmar = RowVariant::NotFulmar;
constexpr RowVariant All = RowVariant::All;

// Page by page in the order of the document's pages. Input 6, the relay AL function, B91, B92,
// the motor data and the second data set belong to ZN fulmar; B32 to the other two.
constexpr ListingRow ro100Rows[] = {
    // Get Started
    {"A03", K::Number}, {"A04", K::Number}, {"F02", K::Number}, {"F03", K::Number}, {"F01 & A20", K::Number},
    {"A01", K::Choice}, {"A02", K::Choice},
    // Analog Input
    {"A11", K::Number}, {"A12", K::Number}, {"A13", K::Number}, {"A14", K::Number}, {"A15", K::Choice},
    {"A16", K::Choice},
    // Multi Speeds
    {"A21", K::MultiSpeed}, {"A22", K::MultiSpeed}, {"A23", K::MultiSpeed}, {"A24", K::MultiSpeed},
    {"A25", K::MultiSpeed}, {"A26", K::MultiSpeed}, {"A27", K::MultiSpeed}, {"A28", K::MultiSpeed},
    {"A29", K::MultiSpeed}, {"A30", K::MultiSpeed}, {"A31", K::MultiSpeed}, {"A32", K::MultiSpeed},
    {"A33", K::MultiSpeed}, {"A34", K::MultiSpeed}, {"A35", K::MultiSpeed}, {"A38", K::Number}, {"A39", K::Choice},
    // V/F
    {"A41", K::OptionPair}, {"A42", K::Number}, {"A43", K::Number}, {"A45", K::Number}, {"A44", K::Choice},
    // Braking
    {"A51", K::OptionPair}, {"A52", K::Number}, {"A53", K::Number}, {"A54", K::Number}, {"A55", K::Number},
    {"B90", K::Number},
    // Limits
    {"A61", K::Number}, {"A62", K::Number}, {"A63", K::Number}, {"A65", K::Number}, {"A67", K::Number},
    {"A64", K::Number}, {"A66", K::Number}, {"A68", K::Number},
    // PID
    {"A71", K::OptionPair}, {"A72", K::Number}, {"A73", K::Number}, {"A74", K::Number}, {"A75", K::Number},
    {"A76", K::Choice},
    // AVR
    {"A81", K::Avr}, {"A82", K::Choice},
    // Speed Ramps
    {"A92", K::Number}, {"A93", K::Number}, {"A94", K::Choice}, {"A95", K::Number}, {"A96", K::Number},
    {"A97", K::Choice}, {"A98", K::Choice},
    // Electronic Overload
    {"B12", K::Number}, {"B13", K::Choice},
    // Overload Restriction
    {"B21", K::Choice}, {"B22", K::Number}, {"B23", K::Number},
    // Input Terminals: all functions, then all contact types
    {"C01", K::InputTerminal}, {"C02", K::InputTerminal}, {"C03", K::InputTerminal}, {"C04", K::InputTerminal},
    {"C05", K::InputTerminal}, {"C06", K::InputTerminal, Fulmar},
    {"C11", K::InputContact}, {"C12", K::InputContact}, {"C13", K::InputContact}, {"C14", K::InputContact},
    {"C15", K::InputContact}, {"C16", K::InputContact, Fulmar},
    // Output Terminals
    {"C21", K::Choice}, {"C22", K::Choice}, {"C24", K::Choice, Fulmar},
    {"C31", K::OutputContact, All, "C21"}, {"C32", K::OutputContact, All, "C22"},
    {"C33", K::OutputContact, All, "C24"},
    {"C23", K::Choice}, {"B81", K::Number},
    // Output Function
    {"C41", K::Number}, {"C42", K::Number}, {"C43", K::Number}, {"C44", K::Number},
    // Re-Start Method
    {"B01", K::Choice}, {"B02", K::Number}, {"B03", K::Number},
    // Misc.
    {"F04", K::Choice}, {"B82", K::Number}, {"B83", K::Number}, {"B86", K::Number}, {"B87", K::Choice},
    {"B88", K::Choice}, {"B89", K::Choice}, {"B32", K::Number, NotFulmar}, {"B91", K::Choice, Fulmar},
    {"B92", K::Choice, Fulmar},
    // SLV Data: motor data, standard and autotuned motor constants
    {"H02", K::Choice, Fulmar}, {"H03", K::Choice, Fulmar}, {"H04", K::Choice, Fulmar}, {"H05", K::Number, Fulmar},
    {"H06", K::Number, Fulmar},
    {"H20", K::Number, Fulmar}, {"H21", K::Number, Fulmar}, {"H22", K::Number, Fulmar}, {"H23", K::Number, Fulmar},
    {"H24", K::Number, Fulmar},
    {"H30", K::Number, Fulmar}, {"H31", K::Number, Fulmar}, {"H32", K::Number, Fulmar}, {"H33", K::Number, Fulmar},
    {"H34", K::Number, Fulmar},
    // 2nd Set-Up
    {"A203", K::Number, Fulmar}, {"A204", K::Number, Fulmar}, {"F202", K::Number, Fulmar},
    {"F203", K::Number, Fulmar}, {"A220", K::Number, Fulmar},
    {"A241", K::OptionPair, Fulmar}, {"A242", K::Number, Fulmar}, {"A243", K::Number, Fulmar},
    {"A244", K::Choice, Fulmar},
    {"A292", K::Number, Fulmar}, {"A293", K::Number, Fulmar}, {"A294", K::Choice, Fulmar},
    {"A295", K::Number, Fulmar}, {"A296", K::Number, Fulmar},
    {"B212", K::Number, Fulmar}, {"B213", K::Choice, Fulmar},
    {"H202", K::Choice, Fulmar}, {"H203", K::Choice, Fulmar}, {"H204", K::Choice, Fulmar},
    {"H205", K::Number, Fulmar}, {"H206", K::Number, Fulmar},
    {"H220", K::Number, Fulmar}, {"H221", K::Number, Fulmar}, {"H222", K::Number, Fulmar},
    {"H223", K::Number, Fulmar}, {"H224", K::Number, Fulmar},
    {"H230", K::Number, Fulmar}, {"H231", K::Number, Fulmar}, {"H232", K::Number, Fulmar},
    {"H233", K::Number, Fulmar}, {"H234", K::Number, Fulmar},
};

// Page by page from Get Started to Communications. Rows that a set-up file does not carry are
// not listed: inputs 6 to 8, outputs 13 to 15, C045, C046, C061 to C063, B046, and the motor
// constants and motor data choices the window keeps for the drive's own use.
constexpr ListingRow da300Rows[] = {
    // Get Started
    {"A003", K::Number}, {"A004", K::Number}, {"F002", K::Number}, {"F003", K::Number}, {"F001 & A020", K::Number},
    {"A001", K::Choice}, {"A002", K::Choice},
    // Analog Input
    {"A011", K::Number}, {"A012", K::Number}, {"A013", K::Number}, {"A014", K::Number}, {"A015", K::Choice},
    {"A101", K::Number}, {"A102", K::Number}, {"A103", K::Number}, {"A104", K::Number}, {"A105", K::Choice},
    {"A111", K::Number}, {"A112", K::Number}, {"A113", K::Number}, {"A114", K::Number},
    {"A005", K::Choice}, {"A006", K::Choice}, {"A016", K::Choice},
    // Multi Speeds
    {"A019", K::Choice},
    {"A021", K::MultiSpeed}, {"A022", K::MultiSpeed}, {"A023", K::MultiSpeed}, {"A024", K::MultiSpeed},
    {"A025", K::MultiSpeed}, {"A026", K::MultiSpeed}, {"A027", K::MultiSpeed}, {"A028", K::MultiSpeed},
    {"A029", K::MultiSpeed}, {"A030", K::MultiSpeed}, {"A031", K::MultiSpeed}, {"A032", K::MultiSpeed},
    {"A033", K::MultiSpeed}, {"A034", K::MultiSpeed}, {"A035", K::MultiSpeed},
    {"A038", K::Number}, {"A039", K::Choice},
    // V/F, with the free V/f points
    {"A041", K::OptionPair}, {"A042", K::Number}, {"A043", K::Number}, {"A045", K::Number}, {"A044", K::Choice},
    {"B082", K::Number}, {"B036", K::Choice},
    {"B100", K::Number}, {"B101", K::Number}, {"B102", K::Number}, {"B103", K::Number}, {"B104", K::Number},
    {"B105", K::Number}, {"B106", K::Number}, {"B107", K::Number}, {"B108", K::Number}, {"B109", K::Number},
    {"B110", K::Number}, {"B111", K::Number}, {"B112", K::Number}, {"B113", K::Number},
    // Braking
    {"A051", K::OptionPair}, {"A052", K::Number}, {"A053", K::Number}, {"A054", K::Number}, {"A055", K::Number},
    {"A056", K::Choice}, {"A059", K::Number}, {"A057", K::Number}, {"A058", K::Number}, {"B090", K::Number},
    {"B095", K::Choice}, {"B096", K::Number},
    // Limits
    {"A061", K::Number}, {"A062", K::Number}, {"A063", K::Number}, {"A065", K::Number}, {"A067", K::Number},
    {"A064", K::Number}, {"A066", K::Number}, {"A068", K::Number},
    // PID
    {"A071", K::OptionPair}, {"A072", K::Number}, {"A073", K::Number}, {"A074", K::Number}, {"A075", K::Number},
    {"A076", K::Choice}, {"C044", K::Number},
    // AVR
    {"A081", K::Avr}, {"A082", K::Choice},
    // Speed Ramps
    {"A092", K::Number}, {"A093", K::Number}, {"A094", K::Choice}, {"A095", K::Number}, {"A096", K::Number},
    {"B091", K::Choice}, {"A097", K::Choice}, {"A098", K::Choice}, {"A131", K::Number}, {"A132", K::Number},
    {"A069", K::Number}, {"A070", K::Number},
    // Electronic Overload
    {"B012", K::Number}, {"B013", K::Choice}, {"B015", K::Number}, {"B016", K::Number}, {"B017", K::Number},
    {"B018", K::Number}, {"B019", K::Number}, {"B020", K::Number},
    // Overload Restriction
    {"B021", K::Choice}, {"B022", K::Number}, {"B023", K::Number}, {"B024", K::Choice}, {"B025", K::Number},
    {"B026", K::Number},
    // Input Terminals
    {"C001", K::InputTerminal}, {"C002", K::InputTerminal}, {"C003", K::InputTerminal}, {"C004", K::InputTerminal},
    {"C005", K::InputTerminal},
    {"C011", K::InputContact}, {"C012", K::InputContact}, {"C013", K::InputContact}, {"C014", K::InputContact},
    {"C015", K::InputContact}, {"C019", K::FwContact},
    {"B098", K::Choice}, {"B099", K::Number}, {"C101", K::Choice}, {"C102", K::Choice}, {"C103", K::Choice},
    // Output Terminals
    {"C021", K::Choice}, {"C022", K::Choice}, {"C026", K::Choice},
    {"C031", K::OutputContact, All, "C021"}, {"C032", K::OutputContact, All, "C022"},
    {"C036", K::OutputContact, All, "C026"},
    // Output Function
    {"C040", K::Choice}, {"C041", K::Number}, {"C111", K::Number}, {"C042", K::Number}, {"C043", K::Number},
    {"B034", K::Number},
    // Re-Start Method
    {"B001", K::Choice}, {"B002", K::Number}, {"B003", K::Number}, {"B004", K::Choice}, {"B005", K::Choice},
    {"B006", K::Choice}, {"B007", K::Number},
    // Misc.
    {"F004", K::Choice}, {"B035", K::Choice}, {"B083", K::Number}, {"B086", K::Number}, {"B087", K::Choice},
    {"B088", K::Choice}, {"B092", K::Choice}, {"B037", K::Choice},
    // Motor Data
    {"H003", K::Choice}, {"H004", K::Choice}, {"H006", K::Number},
    // 2nd Set-Up
    {"A203", K::Number}, {"A204", K::Number}, {"F202", K::Number}, {"F203", K::Number}, {"A220", K::Number},
    {"A241", K::OptionPair}, {"A242", K::Number}, {"A243", K::Number}, {"A244", K::Choice}, {"A261", K::Number},
    {"A262", K::Number}, {"A292", K::Number}, {"A293", K::Number}, {"A294", K::Choice}, {"A295", K::Number},
    {"A296", K::Number}, {"B212", K::Number}, {"B213", K::Choice}, {"H203", K::Choice}, {"H204", K::Choice},
    {"H206", K::Number},
    // Analog Output
    {"C027", K::Choice}, {"C028", K::Choice}, {"C029", K::Choice}, {"B081", K::Number}, {"B080", K::Number},
    {"C087", K::Number}, {"C086", K::Number}, {"C088", K::Number},
    // Energy Saving
    {"A085", K::Choice}, {"A086", K::Number},
    // Communications
    {"C070", K::Choice}, {"C071", K::Choice}, {"C072", K::Choice}, {"C073", K::Choice}, {"C074", K::Choice},
    {"C075", K::Choice}, {"C078", K::Number},
};

} // namespace

std::span<const ListingRow> ro100ListingRows() { return ro100Rows; }
std::span<const ListingRow> da300ListingRows() { return da300Rows; }

void ListRO100Setup(Lines &lines)
{
    // The variant is decided once, before the first line.
    const bool fulmar = document::model::isFulmar(listedDocument().InvModel.Text());
    std::int16_t counter = 0;
    listRows(document::ro100::catalogue(), ro100Rows, fulmar, lines, counter);
}

void ListDA300Setup(Lines &lines)
{
    std::int16_t counter = 0;
    listRows(document::da300::catalogue(), da300Rows, false, lines, counter);
}

void ListSetup(const document::SetupDocument &doc, Lines &lines)
{
    if (doc.family() == document::DocumentFamily::DA300)
        ListDA300Setup(lines);
    else
        ListRO100Setup(lines);
}

} // namespace orvane::listing
