/*
 * Holds the parameter image as constant rows, one for each writer section, and serves them in
 * writer and reader order. Some constexpr helpers make a row from a code and its positions; others
 * take a finished row, change one aspect and return it, so they can be nested. Two arrays hold the
 * rows, and imageSections() joins them once into a lasting list. readerSections() derives its
 * order from that same list, so moving a row changes when its section runs in both walks.
 */
#include "link/RO100ParameterImage.h"

// The sections of the RO100-family parameter image, in the writer's order. Each row names the
// parameter whose control it reads, how the value is coded and where it lies in each layout;
// the reader follows the same rows (readerSections()).
namespace orvane::link {

namespace {

using C = Coding;
using R = ReadRule;
constexpr ImagePos None{};

// A pair or byte in both layouts.
constexpr ImageSection word(std::string_view code, ImagePos z, ImagePos r, int fz = 1, int fr = 1)
{
    // The position is that of the high byte, so the row also occupies the next index. With no
    // offset, 50 in A03 gives bytes 0 and 50 in Z100Layout, while factor 100 in RO100Layout gives
    // 5000, bytes 19 and 136.
    return {.code = code, .parameter = code, .coding = C::Word, .z100 = z, .ro100 = r, .factorZ100 = fz,
            .factorRO100 = fr};
}
constexpr ImageSection byte(std::string_view code, ImagePos z, ImagePos r)
{
    return {.code = code, .parameter = code, .coding = C::Byte, .z100 = z, .ro100 = r};
}
// A value the writer takes from the text box and the reader writes into the slider.
constexpr ImageSection shown(ImageSection s)
{
    s.fromText = true;
    return s;
}
constexpr ImageSection list(std::string_view code, ImagePos z, ImagePos r, int digits = 1)
{
    // The digits field tells how much of the list code the writer takes. The reader's matchChars
    // does not follow it and stays at 2, so a row that needs another comparison has to set
    // matchChars itself.
    return {.code = code, .parameter = code, .coding = C::ListByte, .z100 = z, .ro100 = r, .digits = digits};
}
constexpr ImageSection flag(std::string_view code, Coding coding, int bit)
{
    // These rows share one byte per layout, and each owns only its bit: 0, 1, 2, 3 or 6. A94 joins
    // them at bit 4 in Z100Layout but has its own byte in RO100Layout, so its row is written out
    // in full.
    return {.code = code, .parameter = code, .coding = coding, .z100 = B2(96), .ro100 = B2(94), .bit = bit};
}
constexpr ImageSection only(Runs runs, ImageSection s)
{
    s.runs = runs;
    return s;
}
constexpr ImageSection fulmar(ImageSection s)
{
    return only(Runs::RO100Only, s);
}
constexpr ImageSection rule(ReadRule r, ImageSection s, int low = 0, int high = 0)
{
    // The limits serve Clamp alone and apply to the stored number, not the displayed one: A52 has
    // factor 10, so 50 to 1000 stands for 5 to 100 before the factor.
    s.rule = r;
    s.low = low;
    s.high = high;
    return s;
}
constexpr ImageSection copy(CopyPart part, ImagePos z, ImagePos r, ImageSection s)
{
    // Low and High copy one byte, Both copies the pair. In RO100Layout the copies lie side by
    // side: H33 at Block1[98], H34 at 99 and 100, A203 and A204 at 101, H204 at 102, A45 at 103. A
    // shifted index would overwrite a neighbour.
    s.copy = {part, z, r};
    return s;
}
constexpr ImageSection readIn(std::string_view section, ImageSection s)
{
    // Keep the text identical in the rows of a group, such as A64, A66 and A68. The writer still
    // runs those rows one by one.
    s.readSection = section;
    return s;
}
constexpr ImageSection readFirst(ImageSection s)
{
    // The swap is with whatever row stands directly before, so A04 must stay right after A03, and
    // A204 right after A203. A row inserted between them would be swapped instead.
    s.readBeforePrevious = true;
    return s;
}
// A motor constant of the RO100 parameter set (its slider holds it offset by its scale).
constexpr ImageSection motor(std::string_view code, ImagePos r)
{
    return fulmar(word(code, None, r));
}
constexpr ImageSection contacts(std::string_view code, std::string_view first, ImagePos z, ImagePos r, int bit,
                                int count)
{
    // One row covers count toggles, starting at the one named by first. The C11 and C31 groups
    // divide Block2[97] in Z100Layout but have separate bytes in RO100Layout, where C11 also has
    // another start bit and count, hence its two rows.
    return {.code = code, .parameter = first, .coding = C::Contacts, .z100 = z, .ro100 = r, .bit = bit,
            .count = count};
}

// The frequency, ramp, boost and braking parameters, the multi-speeds and the terminals.
constexpr ImageSection kBasicSections[] = {
    shown(word("A03", B1(2), B1(2), 1, 100)),
    rule(R::MaximumFrequency, readFirst(shown(word("A04", B1(4), B1(4), 1, 100)))),
    word("F02", B2(38), B2(40)),
    word("F03", B2(40), B2(42)),
    word("A20", B2(52), B1(108), 10, 10),
    list("A01", B2(101), B2(98)),
    list("A02", B2(102), B2(99)),
    word("A11", B2(74), B2(72), 10, 10),
    word("A12", B2(76), B2(74), 10, 10),
    rule(R::BelowPartner, shown(byte("A13", B2(106), B2(104)))),
    shown(byte("A14", B2(107), B2(105))),
    flag("A15", C::ListBit, 0),
    list("A16", B2(108), B2(106)),
    {.code = "A21 - A35", .parameter = "A21", .coding = C::MultiSpeeds, .count = 15},
    word("A38", B2(34), B2(36), 10, 10),
    list("A39", B2(121), B2(118)),
    {.code = "A41", .parameter = "A41", .coding = C::OptionByte, .z100 = B1(68), .ro100 = B1(62)},
    shown(byte("A42", B1(69), B1(63))),
    word("A43", B1(6), B1(6)),
    list("A44", B1(75), B1(64)),
    copy(CopyPart::Low, B1(102), B1(103), shown(byte("A45", B1(76), B1(84)))),
    flag("A51", C::OptionBit, 1),
    rule(R::Clamp, word("A52", B2(58), B2(56), 10, 10), 50, 1000),
    byte("A53", B2(104), B2(102)),
    shown(byte("A54", B2(105), B2(103))),
    word("A55", B2(60), B2(58)),
    fulmar(word("B90", None, B1(56))),
    word("A61", B2(54), B2(52), 10, 10),
    word("A62", B2(56), B2(54), 10, 10),
    word("A63", B2(62), B2(60), 10, 10),
    word("A65", B2(64), B2(62), 10, 10),
    word("A67", B2(66), B2(64), 10, 10),
    readIn("A64 A66 A68", byte("A64", B2(93), B2(91))),
    readIn("A64 A66 A68", byte("A66", B2(94), B2(92))),
    readIn("A64 A66 A68", byte("A68", B2(95), B2(93))),
    flag("A71", C::OptionBit, 2),
    byte("A72", B2(86), B2(86)),
    word("A73", B2(30), B2(32)),
    word("A74", B2(32), B2(34)),
    word("A75", B2(82), B2(82)),
    flag("A76", C::ListBit, 3),
    {.code = "A81", .parameter = "A81", .coding = C::OptionByte, .z100 = B1(83), .ro100 = B1(90)},
    {.code = "A82", .parameter = "A82", .coding = C::SupplyVoltage, .z100 = B1(73), .ro100 = B1(82), .matchChars = 3},
    word("A92", B2(42), B2(44)),
    word("A93", B2(44), B2(46)),
    {.code = "A94", .parameter = "A94", .coding = C::ListBitOrByte, .z100 = B2(96), .ro100 = B2(126), .bit = 4},
    word("A95", B2(48), B2(48), 10, 10),
    word("A96", B2(50), B2(50), 10, 10),
    list("A97", B2(98), B2(95)),
    list("A98", B2(99), B2(96)),
    rule(R::InRangeOnly, word("B12", B2(78), B2(76))),
    list("B13", B2(103), B2(100)),
    copy(CopyPart::Low, B1(103), None, list("B21", B1(84), B1(91))),
    shown(byte("B22", B1(79), B1(86))),
    [] {
        ImageSection s = rule(R::ZeroAsEleven, word("B23", B1(108), B1(54)));
        // The rate fills Block1[32] to Block1[35], which A243 and H220 occupy in RO100Layout, so
        // it can belong to Z100Layout only.
        s.rate = true;
        return s;
    }(),
    {.code = "C01 - C06", .parameter = "C01", .coding = C::InputFunctions, .z100 = B2(112), .ro100 = B2(108),
     .count = 5, .readSection = "C01 - C05"},
    readIn("C21 - C22 C24", list("C21", B2(117), B2(114), 2)),
    readIn("C21 - C22 C24", list("C22", B2(118), B2(115), 2)),
    readIn("C21 - C22 C24", fulmar(list("C24", None, B1(114), 2))),
    only(Runs::Z100Only, contacts("C11 - C15", "C11", B2(97), None, 3, 5)),
    fulmar(contacts("C11 - C16", "C11", None, B2(124), 0, 6)),
    contacts("C31 - C33", "C31", B2(97), B2(125), 2, 3),
    list("C23", B2(119), B2(116)),
    shown(byte("B81", B2(100), B2(97))),
    list("B01", B1(77), B1(85)),
    byte("B02", B1(80), B1(87)),
    word("B03", B1(50), B1(58)),
};

// The analog outputs, start and stop settings, the motor data of both motors, the second
// parameter set and the region.
constexpr ImageSection kMotorSections[] = {
    rule(R::InRangeOnly, word("C41", B2(80), B2(80))),
    word("C42", B2(68), B2(66), 10, 10),
    word("C43", B2(70), B2(68), 10, 10),
    word("C44", B2(72), B2(70)),
    {.code = "F04", .parameter = "F04", .coding = C::RunDirection, .z100 = B2(89), .ro100 = B2(89)},
    only(Runs::StepOnlyInRO100, shown(byte("B32", B1(86), None))),
    rule(R::Clamp, byte("B82", B1(74), B1(83)), 5, 99),
    byte("B83", B1(70), B1(79)),
    word("B86", B2(36), B2(38)),
    flag("B87", C::StopKeyBit, 6),
    list("B88", B2(87), B2(87)),
    list("B89", B2(122), B2(119)),
    fulmar(list("B91", None, B2(120), 2)),
    fulmar(list("B92", None, B1(78), 2)),
    fulmar(list("H02", None, B1(69), 2)),
    fulmar(list("H03", None, B1(67), 2)),
    [] {
        ImageSection s = fulmar(list("H04", None, B1(68)));
        // The code is one digit wide, so one character decides the match; the default would
        // compare two.
        s.matchChars = 1;
        return s;
    }(),
    fulmar(shown(byte("H05", None, B1(65)))),
    fulmar(shown(byte("H06", None, B1(66)))),
    motor("H20", B1(8)),
    motor("H21", B1(10)),
    copy(CopyPart::Low, None, B1(92), motor("H22", B1(12))),
    copy(CopyPart::Both, None, B1(93), motor("H23", B1(14))),
    copy(CopyPart::Both, None, B1(95), fulmar(word("H24", None, B1(16)))),
    copy(CopyPart::Low, None, B1(104), motor("H30", B1(18))),
    copy(CopyPart::Both, None, B1(105), motor("H31", B1(20))),
    copy(CopyPart::High, None, B1(107), motor("H32", B1(22))),
    copy(CopyPart::Low, None, B1(98), motor("H33", B1(24))),
    copy(CopyPart::Both, None, B1(99), fulmar(word("H34", None, B1(26)))),
    // Both also leave their high byte at Block1[101], the second maximum last.
    copy(CopyPart::High, None, B1(101), fulmar(shown(word("A203", None, B1(28), 100, 100)))),
    readFirst(copy(CopyPart::High, None, B1(101), fulmar(shown(word("A204", None, B1(30), 100, 100))))),
    fulmar(word("F202", None, B1(116))),
    fulmar(word("F203", None, B1(118))),
    fulmar(word("A220", None, B1(110), 10, 10)),
    {.code = "A241", .parameter = "A241", .coding = C::OptionByte, .ro100 = B1(70), .runs = Runs::RO100Only},
    fulmar(shown(byte("A242", None, B1(71)))),
    fulmar(word("A243", None, B1(32))),
    fulmar(list("A244", None, B1(72))),
    fulmar(word("A292", None, B1(120))),
    fulmar(word("A293", None, B1(126))),
    fulmar(list("A294", None, B2(127))),
    fulmar(word("A295", None, B1(112), 10, 10)),
    fulmar(word("A296", None, B1(124), 10, 10)),
    rule(R::RaiseMax, fulmar(word("B212", None, B2(78)))),
    fulmar(list("B213", None, B2(101))),
    fulmar(list("H202", None, B1(77), 2)),
    fulmar(list("H203", None, B1(75), 2)),
    [] {
        // A list code is a single byte, so the Low copy repeats it whole at Block1[102]. In
        // Z100Layout that index takes the copy of A45 instead.
        ImageSection s = copy(CopyPart::Low, None, B1(102), fulmar(list("H204", None, B1(76))));
        s.matchChars = 1;
        return s;
    }(),
    fulmar(shown(byte("H205", None, B1(73)))),
    fulmar(shown(byte("H206", None, B1(74)))),
    motor("H220", B1(34)),
    motor("H221", B1(36)),
    motor("H222", B1(38)),
    motor("H223", B1(40)),
    fulmar(word("H224", None, B1(42))),
    motor("H230", B1(44)),
    motor("H231", B1(46)),
    motor("H232", B1(48)),
    motor("H233", B1(50)),
    fulmar(word("H234", None, B1(52))),
    rule(R::NotRead, {.code = "B85", .parameter = "", .coding = C::Region, .z100 = B2(88), .ro100 = B2(88)}),
};

std::vector<ImageSection> allSections()
{
    std::vector<ImageSection> out(std::begin(kBasicSections), std::end(kBasicSections));
    out.insert(out.end(), std::begin(kMotorSections), std::end(kMotorSections));
    return out;
}

} // namespace

std::span<const ImageSection> imageSections()
{
    // Built on the first call and not changed afterwards. The returned span and the row pointers
    // in ReaderSection depend on these elements staying where they are.
    static const std::vector<ImageSection> sections = allSections();
    return sections;
}

const std::vector<ReaderSection> &readerSections()
{
    // The writer's list is complete before this one is built, so it is also destroyed later, and
    // the pointers in parts stay valid.
    static const std::vector<ReaderSection> sections = readerOrder<ReaderSection>(imageSections());
    return sections;
}

} // namespace orvane::link
