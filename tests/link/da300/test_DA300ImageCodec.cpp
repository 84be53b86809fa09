/*
 * Checks how a titan document is turned into the bytes of its EEPROM arrays and read back. The
 * tests start with the byte rules and the section table, go on to single rows, input functions and
 * the order of steps, and end with whole images, round trips and loading into documents whose
 * present values stand in the way. kRowPlaces is the independent list of addresses that the
 * codec's own sections are held against. Most document tests choose the second-set option first,
 * encode one document, decode into another and compare the shown values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "document/da300/DA300Catalogue.h"
#include "forms/RunTimeError.h"
#include "link/da300/EepromImageFixture.h"
#include "support/CatalogueCheck.h"
#include "support/Errors.h"

namespace orvane::linktest {
namespace {

using document::Parameter;
using document::ValueKind;
using link::da300::EepromSection;
using testsupport::errorOf;

// --- Byte rules ----------------------------------------------------------------------------------

std::vector<int> fourBytes(double value, int factor)
{
    // The split hands its four bytes back as floating-point values, which toByte turns into
    // integers.
    float b[4];
    link::da300::SplitToFourBytes(value, std::int16_t(factor), b[0], b[1], b[2], b[3]);
    return {link::toByte(b[0]), link::toByte(b[1]), link::toByte(b[2]), link::toByte(b[3])};
}

TEST(EepromImageRules, SplitToFourBytesGivesTheBytesMostSignificantFirst)
{
    // In the third case the product lies just below 29440, yet the expected bytes 0x73 0x00 are
    // 29440: the product is rounded to the nearest whole number and not cut off, which would give
    // 0x72 0xFF.
    struct Case {
        double value;
        int factor;
        std::vector<int> bytes;
    } cases[] = {
        {0, 1, {0, 0, 0, 0}},
        {3000, 1, {0x00, 0x00, 0x0B, 0xB8}},
        {294.4, 100, {0x00, 0x00, 0x73, 0x00}}, // 294.4 × 100 lies just below 29440
        {4294967295.0, 1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {2.5, 1, {0, 0, 0, 2}}, // halves to the even neighbour
        {3.5, 1, {0, 0, 0, 4}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fourBytes(c.value, c.factor), c.bytes) << c.value << " x " << c.factor;
    // 4294967296 is the first whole number that needs more than four bytes; a negative value is
    // refused as well and not stored as a two's complement.
    EXPECT_EQ(errorOf([] { fourBytes(4294967296.0, 1); }), forms::err::Overflow);
    EXPECT_EQ(errorOf([] { fourBytes(-1, 1); }), forms::err::Overflow);
}

TEST(EepromImageRules, JoinersAndTheByteRule)
{
    EXPECT_EQ(link::da300::JoinTwoBytes(0xFF, 0xFF), 65535.0);
    EXPECT_EQ(link::da300::JoinTwoBytes(0x03, 0xE7), 999.0);
    EXPECT_EQ(link::da300::JoinFourBytes(0xFF, 0xFF, 0xFF, 0xFF), 4294967295.0);
    // 0x00057E40 is 5 × 65536 + 32320 = 360000.
    EXPECT_EQ(link::da300::JoinFourBytes(0x00, 0x05, 0x7E, 0x40), 360000.0);
    EXPECT_EQ(link::toByte(12.5), 12);
    EXPECT_EQ(link::toByte(13.5), 14);
    // The range is checked after rounding: 255.5 becomes 256 and -0.6 becomes -1, and both lie
    // outside a byte.
    EXPECT_EQ(errorOf([] { link::toByte(255.5); }), forms::err::Overflow);
    EXPECT_EQ(errorOf([] { link::toByte(-0.6); }), forms::err::Overflow);
}

// --- The tables ----------------------------------------------------------------------------------

// Every writer section with the EEPROM addresses of its first and last byte, in the writer's order.
struct RowPlace {
    const char *code;
    int first;
    // Inclusive: a section of one byte has the same address here as in first.
    int last;
};
// The order counts, as the step tests take their expected sequence from it and the table test
// compares it index by index with the codec's sections. A row can hold several values: "A021 -
// A035" runs from 0x00C to 0x047, which is 60 bytes or 15 values of four bytes.
const RowPlace kRowPlaces[] = {
    {"A003", 0x0F0, 0x0F1}, {"A004", 0x0F8, 0x0F9}, {"F002", 0x058, 0x05B}, {"F003", 0x064, 0x067},
    {"A020", 0x000, 0x003}, {"A001", 0x23F, 0x23F}, {"A002", 0x240, 0x240}, {"A011", 0x08C, 0x08F},
    {"A012", 0x090, 0x093}, {"A013", 0x243, 0x243}, {"A014", 0x244, 0x244}, {"A015", 0x245, 0x245},
    {"A101", 0x09C, 0x09F}, {"A102", 0x0A0, 0x0A3}, {"A103", 0x249, 0x249}, {"A104", 0x24A, 0x24A},
    {"A105", 0x24B, 0x24B}, {"A111", 0x094, 0x097}, {"A112", 0x098, 0x09B}, {"A113", 0x247, 0x247},
    {"A114", 0x248, 0x248}, {"A005", 0x241, 0x241}, {"A006", 0x242, 0x242}, {"A016", 0x246, 0x246},
    {"A019", 0x24F, 0x24F}, {"A021 - A035", 0x00C, 0x047}, {"A038", 0x0F6, 0x0F7}, {"A039", 0x250, 0x250},
    {"A041", 0x251, 0x251}, {"A042", 0x253, 0x253}, {"A043", 0x150, 0x151}, {"A044", 0x256, 0x256},
    {"A045", 0x259, 0x259}, {"B082", 0x1AE, 0x1AF}, {"B036", 0x288, 0x288}, {"B100-B113", 0x182, 0x19D},
    {"A051", 0x25A, 0x25A}, {"A052", 0x156, 0x157}, {"A053", 0x25B, 0x25B}, {"A054", 0x25C, 0x25C},
    {"A055", 0x158, 0x159}, {"A056", 0x25D, 0x25D}, {"A059", 0x25F, 0x25F}, {"A057", 0x25E, 0x25E},
    {"A058", 0x15A, 0x15B}, {"B090", 0x1B2, 0x1B3}, {"B095", 0x295, 0x295}, {"B096", 0x1B4, 0x1B5},
    {"A061", 0x048, 0x04B}, {"A062", 0x050, 0x053}, {"A063", 0x0AC, 0x0AF}, {"A065", 0x0B0, 0x0B3},
    {"A067", 0x0B4, 0x0B7}, {"A064", 0x15C, 0x15D}, {"A066", 0x15E, 0x15F}, {"A068", 0x160, 0x161},
    {"A071", 0x260, 0x260}, {"A072", 0x261, 0x261}, {"A073", 0x164, 0x165}, {"A074", 0x166, 0x167},
    {"A075", 0x168, 0x169}, {"A076", 0x262, 0x262}, {"C044", 0x206, 0x207}, {"A081", 0x263, 0x263},
    {"A082", 0x264, 0x264}, {"A092", 0x074, 0x077}, {"A093", 0x080, 0x083}, {"A094", 0x266, 0x266},
    {"A095", 0x0BC, 0x0BF}, {"A096", 0x0C4, 0x0C7}, {"B091", 0x292, 0x292}, {"A097", 0x268, 0x268},
    {"A098", 0x269, 0x269}, {"A131", 0x26A, 0x26A}, {"A132", 0x26B, 0x26B}, {"A069", 0x0B8, 0x0BB},
    {"A070", 0x162, 0x163}, {"B012", 0x170, 0x171}, {"B013", 0x275, 0x275}, {"B015-B020", 0x176, 0x181},
    {"B021", 0x279, 0x279}, {"B022", 0x19E, 0x19F}, {"B023", 0x1A0, 0x1A1}, {"B024", 0x27A, 0x27A},
    {"B025", 0x1A2, 0x1A3}, {"B026", 0x1A4, 0x1A5}, {"C001 - C007", 0x299, 0x29D},
    {"C011 - C015", 0x2A1, 0x2A5}, {"C019", 0x2A9, 0x2A9}, {"B098", 0x296, 0x296}, {"B099", 0x1B6, 0x1B7},
    {"C101", 0x2AA, 0x2AA}, {"C102", 0x2AB, 0x2AB}, {"C103", 0x2AC, 0x2AC}, {"C021", 0x2AD, 0x2AD},
    {"C022", 0x2AE, 0x2AE}, {"C026", 0x2B2, 0x2B2}, {"C031 - C032", 0x2B6, 0x2B7}, {"C036", 0x2BB, 0x2BB},
    {"C040", 0x2BC, 0x2BC}, {"C041", 0x202, 0x203}, {"C042", 0x0D4, 0x0D7}, {"C043", 0x0D8, 0x0DB},
    {"B034", 0x1A6, 0x1A7}, {"B001", 0x270, 0x270}, {"B002", 0x271, 0x271}, {"B003", 0x16E, 0x16F},
    {"B004", 0x272, 0x272}, {"B005", 0x273, 0x273}, {"B006", 0x274, 0x274}, {"B007", 0x0CC, 0x0CF},
    {"F004", 0x23E, 0x23E}, {"B035", 0x286, 0x286}, {"B083", 0x28D, 0x28D}, {"B086", 0x1B0, 0x1B1},
    {"B087", 0x290, 0x290}, {"B088", 0x291, 0x291}, {"B092", 0x294, 0x294}, {"B037", 0x27C, 0x27C},
    {"H003", 0x2CE, 0x2CE}, {"H004", 0x2D0, 0x2D0}, {"H006", 0x1D6, 0x1D7}, {"A203", 0x0F2, 0x0F3},
    {"A204", 0x0FA, 0x0FB}, {"F202", 0x05C, 0x05F}, {"F203", 0x068, 0x06B}, {"A220", 0x004, 0x007},
    {"A241", 0x252, 0x252}, {"A242", 0x254, 0x254}, {"A243", 0x152, 0x153}, {"A244", 0x257, 0x257},
    {"A261", 0x04C, 0x04F}, {"A262", 0x054, 0x057}, {"A292", 0x078, 0x07B}, {"A293", 0x084, 0x087},
    {"A294", 0x267, 0x267}, {"A295", 0x0C0, 0x0C3}, {"A296", 0x0C8, 0x0CB}, {"B212", 0x172, 0x173},
    {"B213", 0x276, 0x276}, {"H203", 0x2CF, 0x2CF}, {"H204", 0x2D1, 0x2D1}, {"H206", 0x1D8, 0x1D9},
    {"C027", 0x2B3, 0x2B3}, {"C028", 0x2B4, 0x2B4}, {"C029", 0x1F9, 0x1F9}, {"B081", 0x28C, 0x28C},
    {"B080", 0x28B, 0x28B}, {"C087", 0x1FA, 0x1FA}, {"C086", 0x2B5, 0x2B5}, {"C088", 0x1FB, 0x1FB},
    {"A085", 0x265, 0x265}, {"A086", 0x16A, 0x16B}, {"C070", 0x2C3, 0x2C3}, {"C071", 0x2C4, 0x2C4},
    {"C072", 0x2C5, 0x2C5}, {"C073", 0x2C6, 0x2C6}, {"C074", 0x2C7, 0x2C7}, {"C075", 0x2C8, 0x2C8},
    {"C076", 0x20E, 0x20F}, {"B085", 0x28F, 0x28F},
};

// Lists the codes section by section in the writer's order. Callers keep the list and use its
// index for the entries of shownValues as well.
std::vector<std::string> allParameterCodes()
{
    std::vector<std::string> out;
    for (const EepromSection &s : link::da300::eepromSections())
        for (const std::string &code : s.parameterCodes())
            out.push_back(code);
    return out;
}

TEST(EepromImageTables, EachParameterOnceAndEveryByteInOneSection)
{
    EXPECT_TRUE(testsupport::namesEachParameterOnce(document::da300::catalogue(), allParameterCodes()));

    // The sections, their order and their bytes as listed above; no byte in two sections.
    const auto sections = link::da300::eepromSections();
    // Has to stop the test when it fails, since the loop below uses one index for both lists.
    ASSERT_EQ(sections.size(), std::size(kRowPlaces));
    std::set<int> taken;
    for (size_t i = 0; i < sections.size(); ++i) {
        const EepromSection &s = sections[i];
        const RowPlace &row = kRowPlaces[i];
        EXPECT_EQ(s.code, row.code);
        // The width counts for numbers only; the other codings take one byte for each item. For
        // "A021 - A035" the end is 0x00C + 4 × 15 - 1 = 0x047.
        const int width = s.coding == link::da300::EepromCoding::Number ? s.width : 1;
        const int first = row.first, last = first + width * s.count - 1;
        EXPECT_EQ(last, row.last) << row.code;
        const EepromPlace p = placeOf(first);
        // Anything outside Eprom3 and Eprom4 counts as array 5 here. That holds because the
        // highest address in the table is 0x2D1, and Eprom6 starts at 0x2DD.
        const int array = p.array == &DA300EepromImage::Eprom3 ? 3 : p.array == &DA300EepromImage::Eprom4 ? 4 : 5;
        EXPECT_EQ(s.at.array, array) << row.code;
        EXPECT_EQ(s.at.element, p.element) << row.code;
        // The insert reports false for an address that an earlier section has already taken, so an
        // overlap fails with the code of the later section.
        for (int a = first; a <= last; ++a)
            EXPECT_TRUE(taken.insert(a).second) << row.code << " writes " << a << " again";
    }
}

// --- Fixture helpers ---------------------------------------------------------------------------------

const Parameter &parameter(const std::string &code)
{
    // A code missing from the catalogue ends the test with its name instead of handing a null
    // pointer to the callers.
    const Parameter *p = document::da300::catalogue().find(code);
    if (!p)
        throw std::runtime_error("no parameter " + code);
    return *p;
}

// Puts the control of a parameter on a value other than the one it has (a slider on its Max or,
// when it is there, its Min; a list on another code; an option group on another button; a
// contact flipped). False when the control offers no other value.
bool changeValue(frmDocTitan &doc, const Parameter &p)
{
    switch (p.kind) {
    case ValueKind::Slider: {
        forms::ScrollBar &s = p.slider(doc);
        // A slider without any range cannot take another value.
        if (s.Min() == s.Max())
            return false;
        s.setValue(s.Value() != s.Max() ? s.Max() : s.Min());
        return true;
    }
    case ValueKind::List: {
        forms::ComboBox &list = p.list(doc);
        // Compares the codes in the first two characters and not the whole texts, because the code
        // is what the image stores.
        const int now = link::listCode(list.Text(), 2);
        // Searches from the end, so a list takes its last item with a different code.
        for (int i = list.ListCount() - 1; i >= 0; --i)
            if (link::listCode(list.List(i), 2) != now) {
                list.setText(list.List(i));
                return true;
            }
        return false;
    }
    case ValueKind::Options: {
        auto &group = doc.optionGroup(p.group);
        // With no button selected the index is -1, and button 1 is chosen.
        group(forms::selectedIndex(group) == 1 ? 0 : 1).setValue(true);
        return true;
    }
    case ValueKind::MultiSpeed:
        p.valueBox(doc).setText("12.5");
        return true;
    case ValueKind::InputContact:
    case ValueKind::OutputContact:
        p.toggle(doc).setCaption(p.toggle(doc).Caption() == "NC" ? "NO" : "NC");
        return true;
    case ValueKind::InputFunction:
        // An input function cannot simply be set: it has to move between the list and an input,
        // which assignInput does.
        return false;
    }
    return false;
}

// Room for the limited rows to move: the upper limits and maxima at their top.
void openLimits(frmDocTitan &doc)
{
    for (const char *code : {"A004", "A061", "A204", "A261"}) {
        forms::ScrollBar &s = parameter(code).slider(doc);
        s.setValue(s.Max());
    }
}

std::vector<std::string> shownValues(const frmDocTitan &doc, const std::vector<std::string> &codes)
{
    // Puts the code in front of each value, so a failed comparison of two lists names the
    // parameter; the entries keep the order of the codes.
    std::vector<std::string> out;
    for (const std::string &code : codes)
        out.push_back(code + " = " + parameter(code).shownValue(doc));
    return out;
}

std::vector<std::string> listItems(const forms::ListBox &list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.ListCount(); ++i)
        out.push_back(list.List(i));
    // Sorted, because functions that went to an input and came back may stand at another place in
    // the list.
    std::sort(out.begin(), out.end());
    return out;
}

// Every byte an encode changed against an image.
std::set<int> changedAddresses(DA300EepromImage before, DA300EepromImage after)
{
    // Runs over the addresses 0x000 to 0x2FB. Element 0 of the arrays and the elements behind the
    // last address have no address and are not compared.
    std::set<int> out;
    for (int a = 0; a < 0x2FC; ++a)
        if (byteAt(before, a) != byteAt(after, a))
            out.insert(a);
    return out;
}

// The EEPROM address of a parameter's first byte and the number of its bytes.
std::pair<int, int> bytesOf(const std::string &code)
{
    for (const EepromSection &s : link::da300::eepromSections()) {
        const auto codes = s.parameterCodes();
        for (size_t k = 0; k < codes.size(); ++k)
            if (codes[k] == code) {
                const auto place = s.place(int(k));
                // The reverse of placeOf: the array's first address plus the element less one.
                // F002 at element 89 of Eprom3 gives 0 + 89 - 1 = 0x058, as in the table.
                const int base = place.array == 3 ? 0 : place.array == 4 ? 0x0FC : 0x1F8;
                return {base + place.element - 1, s.coding == link::da300::EepromCoding::Number ? s.width : 1};
            }
    }
    throw std::runtime_error("no section for " + code);
}
int addressOf(const std::string &code)
{
    return bytesOf(code).first;
}

// --- Rows: control value -> bytes -> the same value ------------------------------------------------

using EepromRowTest = EepromImageTest;

// For every row and every control of it: a changed value changes only the row's bytes, and those
// bytes put the value back into a fresh document.
TEST_F(EepromRowTest, EveryRowStoresItsValueAtItsBytesAndReadsItBack)
{
    // With the option off, the rows of the second set would not be written and their changes would
    // leave no trace in the image.
    setSecondSet(true);
    const std::vector<std::string> codes = allParameterCodes();
    for (const RowPlace &row : kRowPlaces) {
        const EepromSection *section = nullptr;
        for (const EepromSection &s : link::da300::eepromSections())
            if (s.code == row.code)
                section = &s;
        ASSERT_NE(section, nullptr) << row.code;
        for (const std::string &code : section->parameterCodes()) {
            SCOPED_TRACE(std::string(row.code) + " / " + code);
            // A new document for every control keeps an earlier change from showing up in a later
            // comparison.
            frmDocTitan &doc = create();
            openLimits(doc);
            // Taken after the limits are opened, so that the two images differ by the one change
            // and what follows from it.
            const DA300EepromImage before = encode(doc);
            const auto valuesBefore = shownValues(doc, codes);
            const Parameter &p = parameter(code);
            if (!changeValue(doc, p))
                continue; // the input functions have a test of their own
            const DA300EepromImage after = encode(doc);
            // The row's bytes change; others only where the document moved a dependent value.
            const auto valuesAfter = shownValues(doc, codes);
            // Collects the bytes of other parameters whose shown value moved along with the
            // changed one. The inner loop counts n down: a value of two bytes at address a adds a
            // + 1 and then a.
            std::set<int> allowed;
            for (size_t i = 0; i < codes.size(); ++i)
                if (valuesBefore[i] != valuesAfter[i] && codes[i] != code)
                    for (auto [a, n] = bytesOf(codes[i]); n > 0; --n)
                        allowed.insert(a + n - 1);
            const std::set<int> changed = changedAddresses(before, after);
            // At least one byte of the row must differ, or the change was not stored at all.
            EXPECT_TRUE(std::any_of(changed.begin(), changed.end(),
                                    [&](int a) { return a >= row.first && a <= row.last; }));
            for (int a : changed)
                EXPECT_TRUE((a >= row.first && a <= row.last) || allowed.contains(a)) << "byte " << a;
            // Read back from the control and not taken from what was set, since the document may
            // show the value in its own form.
            const std::string value = p.shownValue(doc);

            frmDocTitan &fresh = create();
            decode(fresh, after);
            EXPECT_EQ(p.shownValue(fresh), value);
            doc.Unload();
            fresh.Unload();
        }
    }
}

// Worked values: a control value and the bytes at its first address.
struct WorkedValue {
    const char *code;
    int raw;              // a slider value (or the text of a value box, see text)
    const char *text;     // non-null: the value box's or list's text instead
    // As many bytes are compared as are listed here, starting at the address of the parameter.
    std::vector<int> bytes;
};
// The F002 and F202 sliders count from -10001 in steps of ten stored units: (-9701 + 10001) × 10 =
// 3000, or 0x0BB8. A111 is stored times ten as a signed number, so -1 becomes -10, or 0xFFFFFFF6.
// A113 is one signed byte: -100 is 256 - 100 = 0x9C. The box text "120" of B022 is stored as 1200,
// or 0x04B0. For a list the byte is the number at the start of its item.
const WorkedValue kWorkedValues[] = {
    {"F002", -9701, nullptr, {0x00, 0x00, 0x0B, 0xB8}},
    {"F002", -10000, nullptr, {0x00, 0x00, 0x00, 0x0A}},
    {"F002", 25999, nullptr, {0x00, 0x05, 0x7E, 0x40}},
    {"A111", -1, nullptr, {0xFF, 0xFF, 0xFF, 0xF6}},
    {"A111", -4000, nullptr, {0xFF, 0xFF, 0x63, 0xC0}},
    {"A111", 4000, nullptr, {0x00, 0x00, 0x9C, 0x40}},
    {"A113", -100, nullptr, {0x9C}},
    {"A113", -1, nullptr, {0xFF}},
    {"A113", 99, nullptr, {0x63}},
    {"A073", -10001, nullptr, {0x00, 0x00}},
    {"B086", 999, nullptr, {0x03, 0xE7}},
    {"B083", 120, nullptr, {120}},
    {"B022", 0, "120", {0x04, 0xB0}},
    {"B007", 600, nullptr, {0x00, 0x00, 0x17, 0x70}},
    {"B016", 1000, nullptr, {0x03, 0xE8}},
    {"A220", 600, nullptr, {0, 0, 23, 112}},
    {"F202", -9901, nullptr, {0, 0, 3, 232}},
    {"F202", -9701, nullptr, {0, 0, 11, 184}},
    {"A001", 0, "3-RS485", {3}},
    {"H003", 0, "13-11kW/15HP", {13}},
    {"B035", 0, "2-Reverse Only", {2}},
    {"F004", 0, "1-Reverse Run", {1}},
};


TEST_F(EepromRowTest, WorkedValuesStoreTheirBytesAndComeBack)
{
    setSecondSet(true);
    for (const WorkedValue &w : kWorkedValues) {
        SCOPED_TRACE(std::string(w.code) + " " + std::to_string(w.raw) + " " + (w.text ? w.text : ""));
        frmDocTitan &doc = create();
        openLimits(doc);
        const Parameter &p = parameter(w.code);
        if (p.kind == ValueKind::List) {
            bool found = false;
            // The table may give just the start of an item, so the full text is looked up in the
            // list; a text that no item starts with fails the test at once.
            for (int i = 0; i < p.list(doc).ListCount(); ++i)
                if (p.list(doc).List(i).starts_with(w.text)) {
                    p.list(doc).setText(p.list(doc).List(i));
                    found = true;
                }
            ASSERT_TRUE(found);
        } else if (w.text) {
            p.valueBox(doc).setText(w.text);
        } else {
            p.slider(doc).setValue(w.raw);
        }
        const std::string value = p.shownValue(doc);
        const DA300EepromImage image = encode(doc);
        // Looks at the parameter's own address, which may lie inside a row: B016 is the second
        // value of the row at 0x176 and is read from 0x178.
        EXPECT_EQ(bytesAt(image, addressOf(w.code), int(w.bytes.size())), w.bytes);
        frmDocTitan &fresh = create();
        decode(fresh, image);
        EXPECT_EQ(p.shownValue(fresh), value);
        // The shown text could hide a small difference, so for sliders the raw position is
        // compared too.
        if (!w.text) {
            EXPECT_EQ(p.slider(fresh).Value(), w.raw);
        }
    }
}

TEST_F(EepromRowTest, UnknownCodesAndBytesLeaveTheControls)
{
    setSecondSet(true);
    frmDocTitan &doc = create();
    DA300EepromImage image = encode(doc);
    const Parameter &a001 = parameter("A001");
    const Parameter &c040 = parameter("C040");
    const Parameter &c072 = parameter("C072");
    const Parameter &f004 = parameter("F004");
    // From here to C011, bytes that match no item, button or contact state of their control are
    // put into the image.
    byteAt(image, addressOf("A001")) = 9;
    byteAt(image, addressOf("C040")) = 2;
    byteAt(image, addressOf("C072")) = 40;
    byteAt(image, addressOf("F004")) = 7;
    byteAt(image, addressOf("A041")) = 2;
    byteAt(image, addressOf("A241")) = 2;
    byteAt(image, addressOf("C011")) = 2;
    frmDocTitan &fresh = create();
    // Brings the controls into known states first, so that an unchanged control can be told from
    // one that the decode has set.
    for (const Parameter *p : {&a001, &c040, &c072, &f004})
        p->list(fresh).setText(p->list(fresh).List(0));
    fresh.VBoost(1).setValue(true);
    fresh.VBoost2(1).setValue(true);
    fresh.InputToggle(0).setCaption("NC");
    decode(fresh, image);
    for (const Parameter *p : {&a001, &c040, &c072, &f004})
        EXPECT_EQ(p->list(fresh).Text(), p->list(fresh).List(0)) << p->code;
    EXPECT_TRUE(fresh.VBoost(1).Value());
    EXPECT_TRUE(fresh.VBoost2(1).Value());
    EXPECT_EQ(fresh.InputToggle(0).Caption(), "NC");

    // A stored 1 selects the one-digit item "1-..." by its first two characters.
    byteAt(image, addressOf("C040")) = 1;
    decode(fresh, image);
    EXPECT_TRUE(c040.list(fresh).Text().starts_with("1-"));
}

TEST_F(EepromRowTest, AnOptionGroupWithNoneSelectedKeepsItsByte)
{
    setSecondSet(true);
    frmDocTitan &doc = create();
    doc.VBoost(0).setValue(false);
    doc.VBoost(1).setValue(false);
    // Makes sure that the group really has no selection; otherwise the test would check an
    // ordinary value.
    ASSERT_EQ(forms::selectedIndex(doc.VBoost), -1);
    DA300EepromImage file = encode(doc);
    // A new file starts with zeros, so a byte that is not written reads 0.
    EXPECT_EQ(byteAt(file, addressOf("A041")), 0);
    DA300EepromImage drive = link::da300::newFileImage();
    // The group has the buttons 0 and 1, so a 7 that survives can only be the byte the drive
    // brought along.
    byteAt(drive, addressOf("A041")) = 7;
    drive = encode(doc, drive);
    EXPECT_EQ(byteAt(drive, addressOf("A041")), 7);
}

TEST_F(EepromRowTest, FailuresNameTheirSection)
{
    setSecondSet(true);
    frmDocTitan &doc = create();
    // A value box the writer reads beyond its byte.
    doc.Tab1P(7).setText("300");
    EXPECT_EQ(errorOf([&] { encode(doc); }), forms::err::Overflow);
    // A section reports its step before it converts its value, so the last entry is the section
    // that failed.
    EXPECT_EQ(steps.back(), "A013");

    // A stored carrier frequency beyond its slider.
    frmDocTitan &other = create();
    DA300EepromImage image = encode(other);
    // 200 fits into the byte and is read without trouble; it is the slider's range that refuses
    // it.
    byteAt(image, addressOf("B083")) = 200;
    EXPECT_EQ(errorOf([&] { decode(other, image); }), forms::err::InvalidPropertyValue);
    EXPECT_EQ(steps.back(), "B083");

    // An array too short for its section.
    image.Eprom5.resize(100);
    EXPECT_EQ(errorOf([&] { encode(other, image); }), forms::err::SubscriptOutOfRange);
}

// --- Input functions ---------------------------------------------------------------------------------

int inputListIndex(const frmDocTitan &doc, const std::string &code)
{
    // Searches by the start of the item, as the items begin with their code; -1 means that no free
    // function has it.
    for (int i = 0; i < doc.InputList.ListCount(); ++i)
        if (doc.InputList.List(i).starts_with(code))
            return i;
    return -1;
}
// Gives input k + 1 the free function with this code, as the user does on the terminal page.
void assignInput(frmDocTitan &doc, int k, const std::string &code)
{
    const int i = inputListIndex(doc, code);
    // A failure here leaves only this helper; the calling test goes on and reports its own
    // failures afterwards.
    ASSERT_GE(i, 0) << code;
    // The selection has to come before the click, because the button gives its input the function
    // selected in the list.
    doc.InputList.setListIndex(i);
    doc.InputButton_Click(k);
}
int countOf(const std::vector<std::string> &items, const std::string &prefix)
{
    return int(std::count_if(items.begin(), items.end(), [&](const std::string &s) { return s.starts_with(prefix); }));
}

using EepromInputTest = EepromImageTest;

TEST_F(EepromInputTest, FunctionsAreStoredByCodeAndNoFunctionAs255)
{
    setSecondSet(true);
    frmDocTitan &doc = create();
    // The index counts from 0, so this is input 3, whose text box is Tab1P(36 + 2) and whose byte
    // lies at 0x299 + 2 = 0x29B.
    assignInput(doc, 2, "12");
    assignInput(doc, 4, "00");
    ASSERT_TRUE(doc.Tab1P(38).Text().starts_with("12-"));
    // A text that does not start with a code is stored like "no function", as 0xFF.
    doc.Tab1P(37).setText("EXT without a number");
    const DA300EepromImage image = encode(doc);
    // The cast is there because byteAt takes an image it could change; the byte is only read.
    EXPECT_EQ(byteAt(const_cast<DA300EepromImage &>(image), 0x29B), 0x0C);
    EXPECT_EQ(bytesAt(image, 0x29A, 1), std::vector<int>{0xFF});
    EXPECT_EQ(bytesAt(image, 0x29D, 1), std::vector<int>{0xFF});
}

TEST_F(EepromInputTest, ReadingMovesFunctionsBetweenTheListAndTheInputs)
{
    setSecondSet(true);
    frmDocTitan &source = create();
    assignInput(source, 2, "12");
    assignInput(source, 0, "00");
    DA300EepromImage image = encode(source);
    byteAt(image, 0x29C) = 99; // input 4: a function the list lacks

    frmDocTitan &doc = create();
    // The present functions of the inputs are kept to tell which of them moved: input 3 gets a new
    // one, input 4 is offered an unknown one, and input 6 has no byte in the image.
    const std::string input3Before = doc.Tab1P(38).Text();
    const std::string input4Before = doc.Tab1P(39).Text();
    const std::string input6Before = doc.Tab1P(41).Text();
    decode(doc, image);
    EXPECT_TRUE(doc.Tab1P(38).Text().starts_with("12-"));
    EXPECT_TRUE(doc.Tab1P(36).Text().starts_with("00"));
    EXPECT_EQ(doc.Tab1P(39).Text(), input4Before);
    EXPECT_EQ(doc.Tab1P(41).Text(), input6Before);
    const auto items = listItems(doc.InputList);
    // "No function" stays in the list even while inputs use it, whereas function 12 leaves the
    // list when input 3 takes it.
    EXPECT_EQ(countOf(items, "00"), 1);
    EXPECT_EQ(countOf(items, "12"), 0);
    // The function that input 3 gave up must be back in the list once. The codes 00 and 12 are
    // left out, as their counts are checked above.
    if (!input3Before.starts_with("00") && !input3Before.starts_with("12")) {
        EXPECT_EQ(std::count(items.begin(), items.end(), input3Before), 1);
    }
}

TEST_F(EepromInputTest, AllNoFunctionLeavesInputsAndListAsTheyWere)
{
    setSecondSet(true);
    frmDocTitan &doc = create();
    // Puts all five stored inputs on "no function", so their former functions stand in the list
    // when its items are noted.
    for (int k = 0; k < 5; ++k)
        assignInput(doc, k, "00");
    const auto itemsBefore = listItems(doc.InputList);
    const DA300EepromImage image = encode(doc);
    EXPECT_EQ(bytesAt(image, 0x299, 5), std::vector<int>(5, 0xFF));
    // Decodes into the same document: five bytes of 0xFF must neither take a function from the
    // list nor add one to it.
    decode(doc, image);
    EXPECT_EQ(listItems(doc.InputList), itemsBefore);
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(doc.Tab1P(36 + k).Text().starts_with("00"));
}

// --- Steps -----------------------------------------------------------------------------------------

bool inSecondSet(const std::string &code)
{
    // Accepts the writer's code or the reader's label, since the two can differ; a code that no
    // section has counts as not in the second set.
    for (const EepromSection &s : link::da300::eepromSections())
        if (s.code == code || s.readSection == code)
            return s.secondSet;
    return false;
}

std::vector<std::string> writerSteps(bool secondSet)
{
    std::vector<std::string> out;
    for (const RowPlace &row : kRowPlaces)
        if (secondSet || !inSecondSet(row.code))
            out.push_back(row.code);
    return out;
}

// The writer's steps with the reader's differences: maximum before base frequency, the merged
// and relabelled sections, no region.
std::vector<std::string> readerSteps(bool secondSet)
{
    std::vector<std::string> out;
    for (const std::string &code : writerSteps(secondSet)) {
        if (code == "A004" || code == "A204") {
            // Goes in front of the last entry, which turns A003, A004 into A004, A003. This relies
            // on the base frequency standing directly before its maximum in kRowPlaces, for A203
            // and A204 too.
            out.insert(out.end() - 1, code);
            continue;
        }
        // The first two are read together with A064 in one merged step, and B085 is the region
        // byte, which is written but not read.
        if (code == "A066" || code == "A068" || code == "B085")
            continue;
        if (code == "A064")
            out.push_back("A064 A066 A068");
        else if (code == "C001 - C007")
            out.push_back("C001-C008");
        else if (code == "C011 - C015")
            out.push_back("C011-C015");
        else if (code == "C031 - C032")
            out.push_back("C031-C032");
        else
            out.push_back(code);
    }
    return out;
}

using EepromStepTest = EepromImageTest;

TEST_F(EepromStepTest, WriterAndReaderStepThroughTheirSectionsWithAndWithoutTheSecondSet)
{
    for (bool secondSet : {true, false}) {
        SCOPED_TRACE(secondSet ? "second set" : "no second set");
        setSecondSet(secondSet);
        frmDocTitan &doc = create();
        const DA300EepromImage image = encode(doc);
        EXPECT_EQ(steps, writerSteps(secondSet));
        // The second set has 21 rows, the difference between 161 and 140. The reader has three
        // steps fewer in both cases, because A066 and A068 are merged into A064 and B085 is left
        // out.
        EXPECT_EQ(steps.size(), secondSet ? 161u : 140u);
        decode(doc, image);
        EXPECT_EQ(steps, readerSteps(secondSet));
        EXPECT_EQ(steps.size(), secondSet ? 158u : 137u);
        EXPECT_EQ(steps.front(), "A004");
        EXPECT_EQ(steps.back(), "C076");
    }
}

TEST_F(EepromStepTest, TheOptionIsReadAfterTheMotorOneData)
{
    setSecondSet(true);
    frmDocTitan &doc = create();
    std::vector<std::string> readAfter;
    // Replaces the question for the second set by one that notes the last step recorded when it is
    // asked and answers no.
    app::ProgramPieces pieces = selectPieces();
    pieces.link.secondMotorSet = [&] {
        readAfter.push_back(steps.empty() ? "" : steps.back());
        return false;
    };
    compose(pieces);
    const DA300EepromImage image = encode(doc);
    decode(doc, image);
    // Installs the usual pieces again, because the replacement refers to local variables of this
    // test.
    compose(selectPieces());
    // One entry for the encode and one for the decode: both ask once, after H006, the last row
    // before those of the second set.
    EXPECT_EQ(readAfter, (std::vector<std::string>{"H006", "H006"}));
}

// --- Whole images ----------------------------------------------------------------------------------

// The addresses some section writes, with or without the second set.
std::set<int> writtenAddresses(bool secondSet)
{
    std::set<int> out;
    for (const RowPlace &row : kRowPlaces)
        if (secondSet || !inSecondSet(row.code))
            for (int a = row.first; a <= row.last; ++a)
                out.insert(a);
    return out;
}

DA300EepromImage filledImage(std::uint8_t b)
{
    DA300EepromImage image = link::da300::newFileImage();
    // Fills the arrays whole, including the elements that have no address, so that these can be
    // checked as well.
    for (link::Bytes *a : {&image.Eprom3, &image.Eprom4, &image.Eprom5, &image.Eprom6})
        std::fill(a->begin(), a->end(), b);
    return image;
}

using EepromWholeImageTest = EepromImageTest;

TEST_F(EepromWholeImageTest, BytesNoSectionWritesStayAsTheyWere)
{
    for (bool secondSet : {true, false}) {
        SCOPED_TRACE(secondSet ? "second set" : "no second set");
        setSecondSet(secondSet);
        frmDocTitan &doc = create();
        const std::set<int> written = writtenAddresses(secondSet);

        // A file: zero in every byte no section writes, element 0 and all of Eprom6 included.
        const DA300EepromImage file = encode(doc);
        for (const link::Bytes *a : {&file.Eprom3, &file.Eprom4, &file.Eprom5, &file.Eprom6}) {
            ASSERT_EQ(a->size(), 256u);
            EXPECT_EQ((*a)[0], 0);
        }
        EXPECT_TRUE(std::all_of(file.Eprom6.begin(), file.Eprom6.end(), [](std::uint8_t b) { return b == 0; }));
        // Stops at the end of the Eprom5 addresses, as Eprom6 has just been checked as a whole.
        for (int a = 0; a < 0x2DD; ++a)
            if (!written.contains(a)) {
                EXPECT_EQ(byteAt(const_cast<DA300EepromImage &>(file), a), 0) << a;
            }
        // Eprom3 and Eprom4 hold 252 addresses each, in the elements 1 to 252; the last three
        // elements have none and are looked at directly.
        for (const link::Bytes *arr : {&file.Eprom3, &file.Eprom4})
            for (size_t i = 253; i < 256; ++i)
                EXPECT_EQ((*arr)[i], 0);

        // A drive image: every other byte keeps the drive's value.
        const DA300EepromImage drive = encode(doc, filledImage(0xA5));
        for (const link::Bytes *a : {&drive.Eprom3, &drive.Eprom4, &drive.Eprom5, &drive.Eprom6})
            EXPECT_EQ((*a)[0], 0xA5);
        for (int a = 0; a < 0x2FC; ++a)
            if (!written.contains(a)) {
                EXPECT_EQ(byteAt(const_cast<DA300EepromImage &>(drive), a), 0xA5) << a;
            }
    }
}

TEST_F(EepromWholeImageTest, TheRegionByteComesFromTheSettingsAndIsNotRead)
{
    setSecondSet(true);
    // Pairs of option index and stored byte; the two differ, as option 0 is stored as 1, 1 as 2
    // and 2 as 0.
    const std::pair<int, int> regions[] = {{0, 1}, {1, 2}, {2, 0}};
    for (auto [region, stored] : regions) {
        frmDocTitan &doc = create();
        options().Defaults(region).setValue(true);
        DA300EepromImage image = encode(doc);
        EXPECT_EQ(byteAt(image, 0x28F), stored) << region;
    }
    // Returns the settings to the first region after the loop has left them on the last one.
    options().Defaults(0).setValue(true);
}

// --- Round trips -------------------------------------------------------------------------------------

// Every control a section writes takes another value where it can, in the writer's order; two
// inputs take other functions.
void varyDocument(frmDocTitan &doc)
{
    // Has to come first, so that the sliders limited by these four have room to take another
    // value.
    openLimits(doc);
    for (const std::string &code : allParameterCodes())
        changeValue(doc, parameter(code));
    // Input 2 gives its function back to the list, which makes it available to the choice below.
    assignInput(doc, 1, "00");
    const int free = doc.InputList.ListCount() - 1;
    doc.InputList.setListIndex(free);
    // Input 4 takes the last free function, except when that one starts with "19"; then the input
    // keeps what it has.
    if (!doc.InputList.List(free).starts_with("19"))
        doc.InputButton_Click(3);
}

using EepromRoundTripTest = EepromImageTest;

TEST_F(EepromRoundTripTest, FilledDocumentsOfEachSizeAndLanguageComeBack)
{
    setSecondSet(true);
    const std::vector<std::string> codes = allParameterCodes();
    for (const char *model : kTitanSizes) {
        for (bool german : {false, true}) {
            SCOPED_TRACE(std::string(model) + (german ? " German" : " English"));
            frmDocTitan &doc = create(model, german);
            varyDocument(doc);
            const DA300EepromImage image = encode(doc);

            frmDocTitan &fresh = create(model, german);
            // errorOf gives 0 when nothing was thrown; otherwise the last step names the section
            // that stopped the load.
            ASSERT_EQ(errorOf([&] { decode(fresh, image); }), 0) << steps.back();
            EXPECT_EQ(shownValues(fresh, codes), shownValues(doc, codes));
            EXPECT_EQ(listItems(fresh.InputList), listItems(doc.InputList));
            // The motor-1 constants follow the capacity and poles read.
            for (int i = 80; i <= 84; ++i)
                EXPECT_EQ(fresh.HScroll1(i).Value(), doc.HScroll1(i).Value()) << i;
            doc.Unload();
            fresh.Unload();
        }
    }
}

TEST_F(EepromRoundTripTest, WithoutTheSecondSetItsControlsAndDriveBytesStay)
{
    setSecondSet(false);
    frmDocTitan &doc = create();
    varyDocument(doc);
    const DA300EepromImage drive = encode(doc, filledImage(0x11));
    // The fill value survives at the bytes of A204 and H203, so the writer left the second set of
    // the drive alone.
    EXPECT_EQ(bytesAt(drive, 0x0FA, 2), (std::vector<int>{0x11, 0x11}));
    EXPECT_EQ(bytesAt(drive, 0x2CF, 1), std::vector<int>{0x11});

    frmDocTitan &fresh = create();
    const auto before = shownValues(fresh, {"A204", "F202", "A241", "H203", "H206"});
    setSecondSet(true);
    // This image does hold changed second-set values. Reading it with the option off shows that
    // the reader ignores them, and not merely that there was nothing to read.
    DA300EepromImage withSet = encode(doc);
    setSecondSet(false);
    decode(fresh, withSet);
    EXPECT_EQ(shownValues(fresh, {"A204", "F202", "A241", "H203", "H206"}), before);
}

// --- Rulings: pairs, the zero second set, the stabilisation constants ----------------------------

struct PairCase {
    const char *lower;
    const char *upper;
    // The document values are what the sliders show before the load, the stored ones what the
    // image brings.
    int documentLower, documentUpper;
    int storedLower, storedUpper;
};
// The lower slider may not pass the upper one, so no fixed order of setting them works for every
// row. Going from 10..20 to 50..60, the new lower value lies above the present upper one; going
// from 50..60 to 10..20, the new upper value lies below the present lower one.
const PairCase kPairCases[] = {
    {"A013", "A014", 10, 20, 50, 60}, // raised
    {"A013", "A014", 50, 60, 10, 20}, // lowered
    {"A013", "A014", 10, 20, 20, 30}, // the stored lower value on the present upper one
    {"A013", "A014", 10, 60, 30, 40}, // inside
    {"A103", "A104", 10, 20, 50, 60},
    {"A103", "A104", 50, 60, 10, 20},
    {"A103", "A104", 10, 20, 20, 30},
    {"A113", "A114", -50, -40, 10, 20},
    {"A113", "A114", 10, 20, -50, -40},
    {"A113", "A114", -50, -40, -40, 30},
};

void setPair(frmDocTitan &doc, const PairCase &c, int lower, int upper)
{
    forms::ScrollBar &lo = parameter(c.lower).slider(doc);
    forms::ScrollBar &up = parameter(c.upper).slider(doc);
    // Opens the upper slider fully, so that any lower value fits, and brings it down to its own
    // value last. The checks at the end show that neither slider held the other back.
    up.setValue(up.Max());
    lo.setValue(lower);
    up.setValue(upper);
    ASSERT_EQ(lo.Value(), lower);
    ASSERT_EQ(up.Value(), upper);
}

using EepromRulingTest = EepromImageTest;

TEST_F(EepromRulingTest, ValidPairsAlwaysLoad)
{
    setSecondSet(true);
    for (const PairCase &c : kPairCases) {
        SCOPED_TRACE(std::string(c.lower) + " " + std::to_string(c.storedLower) + ".." + std::to_string(c.storedUpper));
        frmDocTitan &source = create();
        setPair(source, c, c.storedLower, c.storedUpper);
        const DA300EepromImage image = encode(source);
        frmDocTitan &doc = create();
        setPair(doc, c, c.documentLower, c.documentUpper);
        ASSERT_EQ(errorOf([&] { decode(doc, image); }), 0) << steps.back();
        EXPECT_EQ(parameter(c.lower).slider(doc).Value(), c.storedLower);
        EXPECT_EQ(parameter(c.upper).slider(doc).Value(), c.storedUpper);
        source.Unload();
        doc.Unload();
    }
}

TEST_F(EepromRulingTest, AnImageWithoutSecondSetLoadsWithTheOptionOn)
{
    setSecondSet(false);
    frmDocTitan &source = create();
    const DA300EepromImage file = encode(source);
    // Makes sure that the second maximum frequency is zero in the file, as an image written
    // without the second set has it.
    ASSERT_EQ(bytesAt(file, 0x0FA, 2), (std::vector<int>{0, 0}));

    setSecondSet(true);
    frmDocTitan &doc = create();
    // A value to recognise: a zero read from the file would replace it or be refused.
    doc.HScroll1(94).setValue(120);
    ASSERT_EQ(errorOf([&] { decode(doc, file); }), 0);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "A204"), 0);
    // With an empty second set the reader goes through the same steps as with the option off,
    // although it is on.
    EXPECT_EQ(steps, readerSteps(false));
    EXPECT_EQ(doc.HScroll1(94).Value(), 120);
}

TEST_F(EepromRulingTest, SecondMaximumFrequencyGoesInBeforeItsBaseFrequency)
{
    setSecondSet(true);
    frmDocTitan &source = create();
    // The maximum is raised first, because it is the limit of the base frequency set in the next
    // line.
    source.HScroll1(94).setValue(60);
    source.HScroll1(93).setValue(60);
    const DA300EepromImage image = encode(source);
    frmDocTitan &doc = create();
    // In the new document the base frequency ends at 50, so the stored 60 fits only after the
    // maximum has been read.
    ASSERT_EQ(doc.HScroll1(93).Max(), 50);
    ASSERT_EQ(errorOf([&] { decode(doc, image); }), 0);
    EXPECT_EQ(doc.HScroll1(93).Value(), 60);
}

TEST_F(EepromRulingTest, StabilisationConstantsComeBack)
{
    for (bool secondSet : {true, false}) {
        setSecondSet(secondSet);
        frmDocTitan &source = create();
        source.HScroll1(72).setValue(77);
        source.HScroll1(92).setValue(33);
        const DA300EepromImage image = encode(source);
        EXPECT_EQ(bytesAt(image, 0x1D6, 2), (std::vector<int>{0, 77}));
        frmDocTitan &doc = create();
        // The value of the new document is noted, since with the option off the decode must leave
        // it there instead of bringing in 33.
        const int second = doc.HScroll1(92).Value();
        decode(doc, image);
        EXPECT_EQ(doc.HScroll1(72).Value(), 77);
        EXPECT_EQ(doc.Tab1P(72).Text(), "77");
        EXPECT_EQ(doc.HScroll1(92).Value(), secondSet ? 33 : second);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "H206"), secondSet ? 1 : 0);
    }
}

// --- Values by parameter code ----------------------------------------------------------------------

TEST(EepromValuePlaces, ACodeFindsThePlaceOfItsControlInItsSection)
{
    using link::da300::E3;
    using link::da300::E4;
    using link::da300::E5;
    // The expected elements count from 1. A code inside a row is found by its position: the row of
    // A021 starts at element 13, so A023, two values of four bytes later, is at 13 + 8 = 21. F001
    // and A020 share one place.
    struct Case {
        const char *code;
        link::da300::EepromPos pos;
        int width;
    } cases[] = {
        {"F002", E3(89), 4}, {"F003", E3(101), 4}, {"F001", E3(1), 4},  {"A020", E3(1), 4},
        {"A001", E5(72), 1}, {"A051", E5(99), 1},  {"A044", E5(95), 1}, {"A073", E4(105), 2},
        {"B016", E4(125), 2}, {"A023", E3(21), 4}, {"C013", E5(172), 1}, {"H002", E5(213), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const link::da300::EepromValuePlace place = link::da300::eepromValuePlace(c.code);
        EXPECT_EQ(place.pos.array, c.pos.array);
        EXPECT_EQ(place.pos.element, c.pos.element);
        EXPECT_EQ(place.width, c.width);
    }
    // Codes without a stored value raise error 5 instead of giving some default place.
    for (const char *code : {"X999", "H001", "H020"})
        EXPECT_EQ(errorOf([&] { link::da300::eepromValuePlace(code); }), 5) << code;
}

TEST(EepromValuePlaces, TheBytesOfAValueLieInItsArrayAndAShortArrayRaisesNine)
{
    link::da300::DA300EepromImage image = link::da300::newFileImage();
    const link::da300::EepromValuePlace f002 = link::da300::eepromValuePlace("F002");
    const std::span<std::uint8_t> bytes = link::da300::valueBytes(image, f002);
    ASSERT_EQ(bytes.size(), 4u);
    // The span is a view into the image: F002 starts at element 89, so its fourth byte is element
    // 92.
    bytes[3] = 0xB8;
    EXPECT_EQ(image.Eprom3[92], 0xB8);
    EXPECT_EQ(link::da300::valueBytes(image, link::da300::AutotuneMethodPlace).data(), &image.Eprom5[212]);
    // Leaves the elements 0 to 91, one short of what F002 needs, so the call must fail and not
    // give a shorter span.
    image.Eprom3.resize(92);
    EXPECT_EQ(errorOf([&] { link::da300::valueBytes(image, f002); }), 9);
}

} // namespace
} // namespace orvane::linktest
