/*
 * Holds the table that says which parameter lies at which bytes of the EEPROM image, and the
 * look-ups built on it. Small constexpr builders make a plain row, and wrappers return a copy of
 * it with further fields set, so nested calls read from the inside out. On first use the five row
 * arrays are joined into one list in the writer's order. The reader's order is derived from that
 * list and eepromValuePlace searches it, so moving or changing a row reaches both walks and the
 * look-ups at once.
 */
#include "link/da300/DA300ImageCodec.h"

#include "document/common/ParameterCatalogue.h"
#include "document/da300/DA300Catalogue.h"
#include "forms/RunTimeError.h"

// The sections of the titan EEPROM image, in the writer's order. Each row names the parameter
// whose control it reads, how the value is coded and where its first byte lies; the reader
// follows the same rows (eepromReaderSections()).
namespace orvane::link::da300 {

namespace {

using C = EepromCoding;
using R = EepromReadRule;

// A number of `width` bytes: (v + imageOffset) × factor.
constexpr EepromSection number(std::string_view code, int width, EepromPos at, int factor = 1)
{
    // `at` is the most significant byte. With factor 10 a value of 5000, offset included, becomes
    // 50000 and fills four bytes as 0, 0, 195, 80.
    return {.code = code, .parameter = code, .coding = C::Number, .at = at, .width = width, .factor = factor};
}
constexpr EepromSection byte(std::string_view code, EepromPos at) { return number(code, 1, at); }
// Two bytes end at 65535, so with factor 10 the largest whole value, offset included, is 6553;
// 6554 would give 65540 and raise overflow.
constexpr EepromSection be16(std::string_view code, EepromPos at, int factor = 1) { return number(code, 2, at, factor); }
// The factor defaults to 10 here but to 1 for byte and be16. The rows A021 - A035 pass 100;
// without that argument they would be stored at a tenth of their size.
constexpr EepromSection be32(std::string_view code, EepromPos at, int factor = 10) { return number(code, 4, at, factor); }
// A ramp time, in hundredths of a second (its slider holds it offset by its scale).
constexpr EepromSection ramp(std::string_view code, EepromPos at) { return be32(code, at); }
// A negative value as its complement.
constexpr EepromSection signedNumber(EepromSection s)
{
    // In one byte -5 is stored as 251 and, being above 100, is read back as 251 - 256. A positive
    // value must therefore stay at or below 100: 101 would come back as -155.
    s.signedValue = true;
    return s;
}
// A value the writer takes from the text box and the reader writes into the slider.
constexpr EepromSection shown(EepromSection s)
{
    // The two directions use different parts of the control, so a change to how the value box
    // shows its number reaches the writer but not the reader.
    s.fromText = true;
    return s;
}
constexpr EepromSection list(std::string_view code, EepromPos at, int digits = 1)
{
    // `digits` counts characters of the code text, not bytes. The value takes one byte at either
    // width, which is why C021 and C022, both with two digits, lie side by side at 182 and 183.
    return {.code = code, .parameter = code, .coding = C::ListCode, .at = at, .digits = digits};
}
constexpr EepromSection options(std::string_view code, EepromPos at)
{
    return {.code = code, .parameter = code, .coding = C::Options, .at = at};
}
// Several controls under one code text: the parameters from `first` on in code order.
constexpr EepromSection group(std::string_view code, std::string_view first, int count, EepromSection s)
{
    // Coding, width, factor and place stay those of `s`, whose place is that of the first control.
    // B015-B020 are six two-byte values from Eprom4 element 123, so B017 (k = 2) lies at 127 and
    // the group ends at 134.
    s.code = code;
    s.parameter = first;
    s.count = count;
    return s;
}
constexpr EepromSection contacts(std::string_view code, std::string_view first, int count, EepromPos at)
{
    // Each contact takes a byte of its own, so C013, the third of C011 to C015, lies at Eprom5
    // element 172.
    return {.code = code, .parameter = first, .coding = C::Contacts, .at = at, .count = count};
}
constexpr EepromSection below(std::string_view partner, EepromSection s)
{
    // `partner` is the code of the section with the upper value. Say the document has A014 at 60
    // and the image holds 70 for A013 and 90 for A014: 70 is not below 60, so 90 goes into A014
    // first and 70 then fits under it.
    s.rule = R::BelowPartner;
    s.partner = partner;
    return s;
}
constexpr EepromSection readAs(std::string_view code, EepromSection s)
{
    // Only the reader's text changes; the writer still shows `code`. Rows merge into one reader
    // section only as neighbours, so A064, A066 and A068 must stay next to each other in the
    // table.
    s.readSection = code;
    return s;
}
constexpr EepromSection readFirst(EepromSection s)
{
    // The move is relative to the row just above. A row put between A003 and A004 would be the one
    // that A004 overtakes, and A003 would then be read before A004.
    s.readBeforePrevious = true;
    return s;
}
constexpr EepromSection second(EepromSection s)
{
    // The row stays in the list whatever the settings say: eepromValuePlace and DA300ParameterAt
    // still find it, and only the walks leave it out.
    s.secondSet = true;
    return s;
}

// Frequencies, ramps, analog inputs, multi-speeds, boost, braking, free V/f, limits, PID, AVR and
// the second ramps of the first motor set.
constexpr EepromSection kFrequencyAndRampSections[] = {
    shown(be16("A003", E3(241))),
    readFirst(shown(be16("A004", E3(249)))),
    ramp("F002", E3(89)),
    ramp("F003", E3(101)),
    be32("A020", E3(1)),
    list("A001", E5(72)),
    list("A002", E5(73)),
    be32("A011", E3(141)),
    be32("A012", E3(145)),
    below("A014", shown(byte("A013", E5(76)))),
    shown(byte("A014", E5(77))),
    list("A015", E5(78)),
    be32("A101", E3(157)),
    be32("A102", E3(161)),
    below("A104", shown(byte("A103", E5(82)))),
    shown(byte("A104", E5(83))),
    list("A105", E5(84)),
    signedNumber(be32("A111", E3(149))),
    signedNumber(be32("A112", E3(153))),
    below("A114", signedNumber(byte("A113", E5(80)))),
    signedNumber(byte("A114", E5(81))),
    list("A005", E5(74)),
    list("A006", E5(75)),
    list("A016", E5(79), 2),
    list("A019", E5(88)),
    group("A021 - A035", "A021", 15, shown(be32("A021", E3(13), 100))),
    be16("A038", E3(247), 10),
    list("A039", E5(89)),
    options("A041", E5(90)),
    byte("A042", E5(92)),
    be16("A043", E4(85)),
    list("A044", E5(95)),
    shown(byte("A045", E5(98))),
    be16("B082", E4(179), 10),
    list("B036", E5(145)),
    group("B100-B113", "B100", 14, be16("B100", E4(135))),
    options("A051", E5(99)),
    be16("A052", E4(91), 10),
    byte("A053", E5(100)),
    shown(byte("A054", E5(101))),
    be16("A055", E4(93)),
    list("A056", E5(102)),
    byte("A059", E5(104)),
    shown(byte("A057", E5(103))),
    be16("A058", E4(95)),
    be16("B090", E4(183)),
    list("B095", E5(158)),
    be16("B096", E4(185)),
    be32("A061", E3(73)),
    be32("A062", E3(81)),
    be32("A063", E3(173)),
    be32("A065", E3(177)),
    be32("A067", E3(181)),
    readAs("A064 A066 A068", be16("A064", E4(97), 10)),
    readAs("A064 A066 A068", be16("A066", E4(99), 10)),
    readAs("A064 A066 A068", be16("A068", E4(101), 10)),
    options("A071", E5(105)),
    byte("A072", E5(106)),
    be16("A073", E4(105)),
    be16("A074", E4(107), 10),
    be16("A075", E4(109)),
    list("A076", E5(107)),
    be16("C044", E5(15)),
    options("A081", E5(108)),
    list("A082", E5(109), 2),
    ramp("A092", E3(117)),
    ramp("A093", E3(129)),
    list("A094", E5(111)),
    be32("A095", E3(189)),
    be32("A096", E3(197)),
    list("B091", E5(155), 2),
    list("A097", E5(113)),
    list("A098", E5(114)),
    byte("A131", E5(115)),
    byte("A132", E5(116)),
    be32("A069", E3(185)),
    be16("A070", E4(103)),
};

// Overload protection, the terminals, the arrival signals and the restart.
constexpr EepromSection kProtectionAndTerminalSections[] = {
    be16("B012", E4(117)),
    list("B013", E5(126)),
    group("B015-B020", "B015", 6, be16("B015", E4(123))),
    list("B021", E5(130)),
    shown(be16("B022", E4(163), 10)),
    be16("B023", E4(165), 10),
    list("B024", E5(131)),
    shown(be16("B025", E4(167), 10)),
    be16("B026", E4(169), 10),
    readAs("C001-C008",
           {.code = "C001 - C007", .parameter = "C001", .coding = C::InputFunctions, .at = E5(162), .count = 5}),
    readAs("C011-C015", contacts("C011 - C015", "C011", 5, E5(170))),
    contacts("C019", "C019", 1, E5(178)),
    list("B098", E5(159)),
    be16("B099", E4(187)),
    list("C101", E5(179)),
    list("C102", E5(180)),
    list("C103", E5(181)),
    list("C021", E5(182), 2),
    list("C022", E5(183), 2),
    list("C026", E5(187), 2),
    readAs("C031-C032", contacts("C031 - C032", "C031", 2, E5(191))),
    contacts("C036", "C036", 1, E5(196)),
    list("C040", E5(197)),
    be16("C041", E5(11)),
    be32("C042", E3(213)),
    be32("C043", E3(217)),
    be16("B034", E4(171)),
    list("B001", E5(121)),
    byte("B002", E5(122)),
    be16("B003", E4(115)),
    list("B004", E5(123)),
    list("B005", E5(124)),
    list("B006", E5(125)),
    be32("B007", E3(205)),
};

// The run key, carrier, display and the motor data of motor 1.
constexpr EepromSection kDriveAndMotorSections[] = {
    list("F004", E5(71)),
    list("B035", E5(143)),
    byte("B083", E5(150)),
    be16("B086", E4(181)),
    list("B087", E5(153)),
    list("B088", E5(154)),
    list("B092", E5(157), 2),
    list("B037", E5(133)),
    list("H003", E5(215), 2),
    list("H004", E5(217), 2),
    shown(be16("H006", E4(219))),
};

// The second motor set.
constexpr EepromSection kSecondMotorSections[] = {
    second(shown(be16("A203", E3(243)))),
    second(readFirst(shown(be16("A204", E3(251))))),
    second(ramp("F202", E3(93))),
    second(ramp("F203", E3(105))),
    second(be32("A220", E3(5))),
    second(options("A241", E5(91))),
    second(byte("A242", E5(93))),
    second(be16("A243", E4(87))),
    second(list("A244", E5(96))),
    second(be32("A261", E3(77))),
    second(be32("A262", E3(85))),
    second(ramp("A292", E3(121))),
    second(ramp("A293", E3(133))),
    second(list("A294", E5(112))),
    second(be32("A295", E3(193))),
    second(be32("A296", E3(201))),
    second(be16("B212", E4(119))),
    second(list("B213", E5(127))),
    second(list("H203", E5(216), 2)),
    second(list("H204", E5(218), 2)),
    second(shown(be16("H206", E4(221)))),
};

// The monitor outputs, the operation mode, the serial settings and the region.
constexpr EepromSection kMonitorAndSerialSections[] = {
    list("C027", E5(188)),
    list("C028", E5(189)),
    list("C029", E5(2)),
    shown(byte("B081", E5(149))),
    shown(byte("B080", E5(148))),
    shown(byte("C087", E5(3))),
    byte("C086", E5(190)),
    byte("C088", E5(4)),
    list("A085", E5(110)),
    be16("A086", E4(111)),
    list("C070", E5(204), 2),
    list("C071", E5(205), 2),
    list("C072", E5(206), 2),
    list("C073", E5(207), 2),
    list("C074", E5(208), 2),
    list("C075", E5(209), 2),
    // The document labels this row "C078".
    group("C076", "C078", 1, be16("C078", E5(23))),
    {.code = "B085", .parameter = {}, .coding = C::Region, .at = E5(152), .rule = R::NotRead},
};

// Values of a document that the walks leave alone.
struct ValueOutsideTheWalks {
    std::string_view code;
    // A single byte, as eepromValuePlace returns this place with the default width of 1.
    EepromPos at;
};
// A parameter belongs here only if it has no section row: the section list is searched first, so
// an entry for a parameter found there would never be reached.
constexpr ValueOutsideTheWalks kValuesOutsideTheWalks[] = {
    {"H002", E5(213)},
};

std::vector<EepromSection> allSections()
{
    // The order of the five parts is the writer's order, with the second motor set between the
    // motor data and the monitor outputs. The parts are wrapped in spans because arrays of
    // different lengths have no common type to loop over.
    std::vector<EepromSection> out;
    for (std::span<const EepromSection> part :
         {std::span<const EepromSection>(kFrequencyAndRampSections), std::span<const EepromSection>(kProtectionAndTerminalSections),
          std::span<const EepromSection>(kDriveAndMotorSections), std::span<const EepromSection>(kSecondMotorSections),
          std::span<const EepromSection>(kMonitorAndSerialSections)})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

} // namespace

std::vector<std::string> EepromSection::parameterCodes() const
{
    std::vector<std::string> out;
    // The region row has no parameter but a count of 1; without this test it would yield one empty
    // code.
    if (parameter.empty())
        return out;
    // A single control takes its code from `parameter`, not from the section text, so the section
    // "C076" yields "C078".
    if (count == 1) {
        out.emplace_back(parameter);
        return out;
    }
    // Consecutive codes: the letter and three digits counted up.
    const int first = std::stoi(std::string(parameter.substr(1)));
    // Leading zeros are lost in the number and put back here: "A021" gives 21, and k = 1 gives 22,
    // then "022" and "A022". A group must not count past 999, as the padding length has no valid
    // value for four digits.
    for (int k = 0; k < count; ++k) {
        std::string digits = std::to_string(first + k);
        digits.insert(0, 3 - digits.size(), '0');
        out.push_back(std::string(1, parameter.front()) + digits);
    }
    return out;
}

EepromValuePlace eepromValuePlace(std::string_view code)
{
    const document::ParameterCatalogue &catalogue = document::da300::catalogue();
    // Codes are compared through their catalogue row, not as text. "F001" finds the same row as
    // "A020", so it gets the place of section A020: Eprom3 element 1, four bytes.
    const document::Parameter *wanted = catalogue.find(code);
    // An unknown code has to stop here. A null `wanted` would otherwise equal the result for any
    // section code the catalogue does not find either.
    if (!wanted)
        forms::raise(forms::err::InvalidProcedureCall);
    // Rows of the second motor set are searched as well, without asking the settings.
    for (const EepromSection &s : eepromSections()) {
        const std::vector<std::string> codes = s.parameterCodes();
        for (std::size_t k = 0; k < codes.size(); ++k) {
            if (catalogue.find(codes[k]) == wanted)
                return {s.place(static_cast<int>(k)), s.coding == EepromCoding::Number ? s.width : 1};
        }
    }
    for (const ValueOutsideTheWalks &v : kValuesOutsideTheWalks) {
        if (catalogue.find(v.code) == wanted)
            return {v.at};
    }
    // Reached when the catalogue knows the parameter but neither the sections nor the extra table
    // give it a place.
    forms::raise(forms::err::InvalidProcedureCall);
}

std::span<const EepromSection> eepromSections()
{
    // Built on the first call and kept until the program ends. The returned span and the row
    // pointers in the reader's sections rely on this vector never being changed or moved.
    static const std::vector<EepromSection> sections = allSections();
    return sections;
}

const std::vector<EepromReaderSection> &eepromReaderSections()
{
    // Derived from the writer's rows through readBeforePrevious, readSection and the NotRead rule,
    // so there is no second table to keep in step.
    static const std::vector<EepromReaderSection> sections = readerOrder<EepromReaderSection>(eepromSections());
    return sections;
}

} // namespace orvane::link::da300
