/*
 * Checks the conversion between a frmDocument's controls and the two-block parameter image of a
 * drive, in the Z100 and RO100 layouts. Most tests build a document, encode it, change chosen
 * bytes, then decode the image into a fresh document and compare its controls. Tables of expected
 * positions and section names stand beside the code under test as a second statement of the
 * format, so a change of layout has to be made in both. The walks announce their sections in
 * order, and the recorded steps and the current parameter code show where an error stopped them.
 * The last tests cover the lookup of a value by code and the number writer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "document/ro100/RO100Catalogue.h"
#include "forms/RunTimeError.h"
#include "link/RO100ParameterImage.h"
#include "link/RO100ImageFixture.h"
#include "support/CatalogueCheck.h"
#include "support/Errors.h"

namespace orvane::linktest {
namespace {

using link::B1;
using link::B2;
using link::ImagePos;

// A writable reference into the image. Any block number other than 1 selects Block2, so a {0, 0}
// position would land on Block2[0]; callers working from the tables check none() first.
std::uint8_t &byteAt(RO100ParameterImage &image, ImagePos p)
{
    return (p.block == 1 ? image.Block1 : image.Block2)[size_t(p.index)];
}
// Reads two bytes, high byte first, as an unsigned number: 0x0B, 0xB8 gives 11 * 256 + 184 = 3000.
// The index after the given one must still lie in the same block.
int pairAt(const RO100ParameterImage &image, ImagePos p)
{
    const auto &b = p.block == 1 ? image.Block1 : image.Block2;
    return b[size_t(p.index)] * 256 + b[size_t(p.index) + 1];
}
// The counterpart of pairAt: 36000 is stored as 140 and 160. The casts drop whatever lies above 16
// bits without an error, so the caller keeps v between 0 and 65535.
void setPair(RO100ParameterImage &image, ImagePos p, int v)
{
    byteAt(image, p) = std::uint8_t(v >> 8);
    byteAt(image, {p.block, p.index + 1}) = std::uint8_t(v & 255);
}
// An image with some pairs replaced by stored values.
RO100ParameterImage withPairs(RO100ParameterImage image, std::initializer_list<std::pair<ImagePos, int>> pairs)
{
    // The image came in by value, so the caller's copy stays as it was. Pairs are written in list
    // order, and where two overlap the later one wins.
    for (const auto &[pos, value] : pairs)
        setPair(image, pos, value);
    return image;
}

// The slider rows: slider index, pair or byte, factor in each layout, offset, positions.
struct SliderRow {
    const char *code;
    // The HScroll1 index. It follows neither the table order nor the code order, so it has to be
    // given for each row.
    int index;
    // True for two bytes, high byte first; false for a single byte, which also means that the
    // expected value must not exceed 255.
    bool pair;
    // The stored number is value * factor + offset. A03 at 50 is stored as 50 in the Z100 layout
    // and as 5000 in the RO100 layout. The offset 32768 moves a signed range up to an unsigned
    // one: -32768 becomes 0 and 32767 becomes 65535.
    int factorZ, factorR, offset;
    // {0, 0} marks a layout that does not store the parameter; the loops skip such a row through
    // none().
    ImagePos z, r;
};
// The order counts twice. setTableValues moves the sliders in this order, where an earlier value
// can set the limits of a later one, and sliderValues returns its numbers in it, so entry k of two
// such results belongs to row k.
const SliderRow kSliderRows[] = {
    {"A03", 0, true, 1, 100, 0, {1, 2}, {1, 2}},        {"A04", 1, true, 1, 100, 0, {1, 4}, {1, 4}},
    {"F02", 2, true, 1, 1, 0, {2, 38}, {2, 40}},        {"F03", 3, true, 1, 1, 0, {2, 40}, {2, 42}},
    {"A20", 4, true, 10, 10, 0, {2, 52}, {1, 108}},     {"A11", 5, true, 10, 10, 0, {2, 74}, {2, 72}},
    {"A12", 6, true, 10, 10, 0, {2, 76}, {2, 74}},      {"A13", 7, false, 1, 1, 0, {2, 106}, {2, 104}},
    {"A14", 8, false, 1, 1, 0, {2, 107}, {2, 105}},     {"A38", 46, true, 10, 10, 0, {2, 34}, {2, 36}},
    {"A42", 14, false, 1, 1, 0, {1, 69}, {1, 63}},      {"A43", 15, true, 1, 1, 0, {1, 6}, {1, 6}},
    {"A45", 16, false, 1, 1, 0, {1, 76}, {1, 84}},      {"A52", 10, true, 10, 10, 0, {2, 58}, {2, 56}},
    {"A53", 11, false, 1, 1, 0, {2, 104}, {2, 102}},    {"A54", 12, false, 1, 1, 0, {2, 105}, {2, 103}},
    {"A55", 13, true, 1, 1, 0, {2, 60}, {2, 58}},       {"B90", 70, true, 1, 1, 0, {0, 0}, {1, 56}},
    {"A61", 17, true, 10, 10, 0, {2, 54}, {2, 52}},     {"A62", 18, true, 10, 10, 0, {2, 56}, {2, 54}},
    {"A63", 19, true, 10, 10, 0, {2, 62}, {2, 60}},     {"A65", 20, true, 10, 10, 0, {2, 64}, {2, 62}},
    {"A67", 21, true, 10, 10, 0, {2, 66}, {2, 64}},     {"A64", 22, false, 1, 1, 0, {2, 93}, {2, 91}},
    {"A66", 23, false, 1, 1, 0, {2, 94}, {2, 92}},      {"A68", 24, false, 1, 1, 0, {2, 95}, {2, 93}},
    {"A72", 25, false, 1, 1, 0, {2, 86}, {2, 86}},      {"A73", 26, true, 1, 1, 0, {2, 30}, {2, 32}},
    {"A74", 27, true, 1, 1, 0, {2, 32}, {2, 34}},       {"A75", 28, true, 1, 1, 0, {2, 82}, {2, 82}},
    {"A92", 29, true, 1, 1, 0, {2, 42}, {2, 44}},       {"A93", 30, true, 1, 1, 0, {2, 44}, {2, 46}},
    {"A95", 31, true, 10, 10, 0, {2, 48}, {2, 48}},     {"A96", 32, true, 10, 10, 0, {2, 50}, {2, 50}},
    {"B12", 33, true, 1, 1, 0, {2, 78}, {2, 76}},       {"B22", 34, false, 1, 1, 0, {1, 79}, {1, 86}},
    {"B23", 35, true, 1, 1, 0, {1, 108}, {1, 54}},      {"B81", 45, false, 1, 1, 0, {2, 100}, {2, 97}},
    {"B02", 43, false, 1, 1, 0, {1, 80}, {1, 87}},      {"B03", 44, true, 1, 1, 0, {1, 50}, {1, 58}},
    {"C41", 51, true, 1, 1, 0, {2, 80}, {2, 80}},       {"C42", 52, true, 10, 10, 0, {2, 68}, {2, 66}},
    {"C43", 53, true, 10, 10, 0, {2, 70}, {2, 68}},     {"C44", 54, true, 1, 1, 0, {2, 72}, {2, 70}},
    {"B32", 47, false, 1, 1, 0, {1, 86}, {0, 0}},       {"B82", 48, false, 1, 1, 0, {1, 74}, {1, 83}},
    {"B83", 49, false, 1, 1, 0, {1, 70}, {1, 79}},      {"B86", 50, true, 1, 1, 0, {2, 36}, {2, 38}},
    {"H05", 71, false, 1, 1, 0, {0, 0}, {1, 65}},       {"H06", 72, false, 1, 1, 0, {0, 0}, {1, 66}},
    {"H20", 80, true, 1, 1, 32768, {0, 0}, {1, 8}},     {"H21", 81, true, 1, 1, 32768, {0, 0}, {1, 10}},
    {"H22", 82, true, 1, 1, 32768, {0, 0}, {1, 12}},    {"H23", 83, true, 1, 1, 32768, {0, 0}, {1, 14}},
    {"H24", 84, true, 1, 1, 0, {0, 0}, {1, 16}},        {"H30", 85, true, 1, 1, 32768, {0, 0}, {1, 18}},
    {"H31", 86, true, 1, 1, 32768, {0, 0}, {1, 20}},    {"H32", 87, true, 1, 1, 32768, {0, 0}, {1, 22}},
    {"H33", 88, true, 1, 1, 32768, {0, 0}, {1, 24}},    {"H34", 89, true, 1, 1, 0, {0, 0}, {1, 26}},
    {"A203", 93, true, 100, 100, 0, {0, 0}, {1, 28}},   {"A204", 94, true, 100, 100, 0, {0, 0}, {1, 30}},
    {"F202", 95, true, 1, 1, 0, {0, 0}, {1, 116}},      {"F203", 96, true, 1, 1, 0, {0, 0}, {1, 118}},
    {"A220", 97, true, 10, 10, 0, {0, 0}, {1, 110}},    {"A242", 98, false, 1, 1, 0, {0, 0}, {1, 71}},
    {"A243", 99, true, 1, 1, 0, {0, 0}, {1, 32}},       {"A292", 100, true, 1, 1, 0, {0, 0}, {1, 120}},
    {"A293", 101, true, 1, 1, 0, {0, 0}, {1, 126}},     {"A295", 102, true, 10, 10, 0, {0, 0}, {1, 112}},
    {"A296", 103, true, 10, 10, 0, {0, 0}, {1, 124}},   {"B212", 104, true, 1, 1, 0, {0, 0}, {2, 78}},
    {"H205", 91, false, 1, 1, 0, {0, 0}, {1, 73}},      {"H206", 92, false, 1, 1, 0, {0, 0}, {1, 74}},
    {"H220", 105, true, 1, 1, 32768, {0, 0}, {1, 34}},  {"H221", 106, true, 1, 1, 32768, {0, 0}, {1, 36}},
    {"H222", 107, true, 1, 1, 32768, {0, 0}, {1, 38}},  {"H223", 108, true, 1, 1, 32768, {0, 0}, {1, 40}},
    {"H224", 109, true, 1, 1, 0, {0, 0}, {1, 42}},      {"H230", 110, true, 1, 1, 32768, {0, 0}, {1, 44}},
    {"H231", 111, true, 1, 1, 32768, {0, 0}, {1, 46}},  {"H232", 112, true, 1, 1, 32768, {0, 0}, {1, 48}},
    {"H233", 113, true, 1, 1, 32768, {0, 0}, {1, 50}},  {"H234", 114, true, 1, 1, 0, {0, 0}, {1, 52}},
};

// The list rows: list number, code digits, positions.
struct ListRow {
    const char *code;
    int combo;
    // How many leading characters of the item's text form the code: two for an item such as
    // "07-2.2kW", one for "1-Reverse". The code fills one byte.
    int digits;
    ImagePos z, r;
};
const ListRow kListRows[] = {
    {"A01", 1, 1, {2, 101}, {2, 98}},  {"A02", 2, 1, {2, 102}, {2, 99}},  {"A16", 4, 1, {2, 108}, {2, 106}},
    {"A39", 15, 1, {2, 121}, {2, 118}}, {"A44", 5, 1, {1, 75}, {1, 64}},   {"A97", 9, 1, {2, 98}, {2, 95}},
    {"A98", 10, 1, {2, 99}, {2, 96}},   {"B13", 11, 1, {2, 103}, {2, 100}}, {"B21", 12, 1, {1, 84}, {1, 91}},
    {"C21", 20, 2, {2, 117}, {2, 114}}, {"C22", 21, 2, {2, 118}, {2, 115}}, {"C24", 22, 2, {0, 0}, {1, 114}},
    {"C23", 13, 1, {2, 119}, {2, 116}}, {"B01", 14, 1, {1, 77}, {1, 85}},   {"B88", 18, 1, {2, 87}, {2, 87}},
    {"B89", 19, 1, {2, 122}, {2, 119}}, {"B91", 23, 2, {0, 0}, {2, 120}},   {"B92", 24, 2, {0, 0}, {1, 78}},
    {"H02", 26, 2, {0, 0}, {1, 69}},    {"H03", 27, 2, {0, 0}, {1, 67}},    {"H04", 28, 1, {0, 0}, {1, 68}},
    {"A244", 31, 1, {0, 0}, {1, 72}},   {"A294", 32, 1, {0, 0}, {2, 127}},  {"B213", 33, 1, {0, 0}, {2, 101}},
    {"H202", 30, 2, {0, 0}, {1, 77}},   {"H203", 29, 2, {0, 0}, {1, 75}},   {"H204", 25, 1, {0, 0}, {1, 76}},
};

// Bytes written by the rows that are neither slider nor list rows, and the copies. A negative
// bit means the whole byte.
struct Touch {
    ImagePos pos;
    int bit;
};
// Together with the slider and list rows this lists what the writer may touch in a layout. A byte
// missing here makes the table test report a change where none is allowed; a byte listed
// needlessly takes it out of that check.
std::vector<Touch> otherTouches(ImageLayout layout)
{
    std::vector<Touch> t;
    // Marks n whole bytes in a row, starting at p.
    auto bytes = [&](ImagePos p, int n) {
        for (int i = 0; i < n; ++i)
            t.push_back({{p.block, p.index + i}, -1});
    };
    if (layout == ImageLayout::Z100Layout) {
        // Bits 5 and 7 are left out, so the table test demands that the writer keep them as they
        // were. A51 sits at bit 1 and A94 at bit 4 of this byte.
        for (int bit : {0, 1, 2, 3, 4, 6})
            t.push_back({B2(96), bit});
        bytes(B2(97), 1);
        // The fifteen multi-speeds are split between the blocks here: the first pair takes
        // Block1[126] and [127], the other fourteen take the 28 bytes from Block2[2].
        bytes(B1(126), 2);
        bytes(B2(2), 28);
        // One code byte for each of the five inputs, the first at Block2[112].
        bytes(B2(112), 5);
        for (ImagePos p : {B1(68), B1(83), B1(73), B2(89), B2(88), B1(102), B1(103)})
            bytes(p, 1);
        // The four bytes of the frequency rate derived from B23. The RO100 layout uses the same
        // place for A243 and H220.
        bytes(B1(32), 4);
    } else {
        // Bit 4 is missing here because A94, a flag bit in the Z100 layout, has a whole byte of
        // its own in this one, at Block2[126].
        for (int bit : {0, 1, 2, 3, 6})
            t.push_back({B2(94), bit});
        for (int bit = 0; bit < 6; ++bit)
            t.push_back({B2(124), bit});
        for (int bit = 0; bit < 3; ++bit)
            t.push_back({B2(125), bit});
        // All fifteen multi-speed pairs lie together in this layout, from Block2[2] to Block2[31].
        bytes(B2(2), 30);
        bytes(B2(108), 6);
        for (ImagePos p : {B2(126), B1(62), B1(90), B1(82), B2(89), B2(88), B1(70), B1(103), B1(92), B1(104),
                           B1(107), B1(98), B1(102), B1(101)})
            bytes(p, 1);
        // Four pairs. The one at Block1[93] is a copy of the H23 value stored at Block1[14].
        for (ImagePos p : {B1(93), B1(95), B1(105), B1(99)})
            bytes(p, 2);
    }
    return t;
}

// The values the table test puts into a document: a third of the way through each slider's range
// (after the rows before it have set their limits), the last item of each list.
void setTableValues(frmDocument &doc, ImageLayout layout)
{
    for (const SliderRow &row : kSliderRows) {
        // A slider the layout does not store stays at its initial value. The lists below are set
        // whatever the layout.
        if ((layout == ImageLayout::Z100Layout ? row.z : row.r).none())
            continue;
        forms::ScrollBar &s = doc.HScroll1(row.index);
        // The limits are read at this moment, after the rows before have moved them. The division
        // drops the remainder: a range of 5 to 100 gives 5 + 95 / 3 = 36. A point inside the range
        // differs from both ends, so a value that was merely clamped does not pass for one that
        // was read.
        s.setValue(s.Min() + (s.Max() - s.Min()) / 3);
    }
    for (const ListRow &row : kListRows) {
        forms::ComboBox &list = doc.choiceList(row.combo);
        // An empty list has no last item; the index would be -1.
        if (list.ListCount() > 0)
            list.setText(list.List(list.ListCount() - 1));
    }
}

// One number for each table row, including rows the layout does not store, so that results from
// two documents can be compared index by index.
std::vector<int> sliderValues(frmDocument &doc)
{
    std::vector<int> out;
    for (const SliderRow &row : kSliderRows)
        out.push_back(doc.HScroll1(row.index).Value());
    return out;
}

// Takes the code from the first two characters of the selected text, so "07-2.2kW/3HP" gives 7.
int listCodeOf(const forms::ComboBox &list)
{
    return link::listCode(list.Text(), 2);
}

// The parameter picks the layout and with it the model: false for the Z100 layout with kMarabou,
// true for the RO100 layout with kFulmar.
class RO100ImageTable : public RO100ImageTest, public ::testing::WithParamInterface<bool> {};

// Every slider and list row of a layout: control value -> bytes at its positions -> the same value
// in a fresh document of the model; every byte and bit no row writes keeps its value.
TEST_P(RO100ImageTable, EveryRowLandsAtItsPositionsAndReadsBack)
{
    const bool fulmar = GetParam();
    const ImageLayout layout = fulmar ? ImageLayout::RO100Layout : ImageLayout::Z100Layout;
    frmDocument &source = create(fulmar ? kFulmar : kMarabou);
    setTableValues(source, layout);
    const RO100ParameterImage image = encode(source);

    // Whole bytes and single bits are kept apart. A byte in the first set is left out of the check
    // for stray writes, while a flag byte in the second is still checked in its remaining bits.
    std::set<std::pair<int, int>> touchedBytes;
    std::set<std::tuple<int, int, int>> touchedBits;
    for (const SliderRow &row : kSliderRows) {
        const ImagePos p = layout == ImageLayout::Z100Layout ? row.z : row.r;
        if (p.none())
            continue;
        const int factor = layout == ImageLayout::Z100Layout ? row.factorZ : row.factorR;
        const int v = source.HScroll1(row.index).Value();
        // For example, A03 at 50 in the RO100 layout expects 5000, and H20 at -100 expects 32668.
        const int expected = v * factor + row.offset;
        SCOPED_TRACE(row.code);
        if (row.pair) {
            EXPECT_EQ(pairAt(image, p), expected);
            // The low byte of the pair counts as written too; without this entry it would be
            // reported as a stray write.
            touchedBytes.insert({p.block, p.index + 1});
        } else {
            EXPECT_EQ((p.block == 1 ? image.Block1 : image.Block2)[size_t(p.index)], expected);
        }
        touchedBytes.insert({p.block, p.index});
    }
    for (const ListRow &row : kListRows) {
        const ImagePos p = layout == ImageLayout::Z100Layout ? row.z : row.r;
        if (p.none())
            continue;
        SCOPED_TRACE(row.code);
        const std::string text = source.choiceList(row.combo).Text();
        // The text is cut to the code digits before it is converted, so that what follows them in
        // the item cannot add to the number.
        EXPECT_EQ((p.block == 1 ? image.Block1 : image.Block2)[size_t(p.index)], int(forms::Val(text.substr(0, size_t(row.digits)))));
        touchedBytes.insert({p.block, p.index});
    }
    for (const Touch &t : otherTouches(layout)) {
        if (t.bit < 0)
            touchedBytes.insert({t.pos.block, t.pos.index});
        else
            touchedBits.insert({t.pos.block, t.pos.index, t.bit});
    }

    // Over an image of all ones, only the written bits may change; over zeros only they may be set.
    RO100ParameterImage ones;
    // One background is not enough: a stray write of 0 is invisible over zeros and a stray 0xFF is
    // invisible over ones. Encoding the same document over both exposes either.
    ones.Block1.fill(0xFF);
    ones.Block2.fill(0xFF);
    const RO100ParameterImage overOnes = encode(source, ones);
    for (int block : {1, 2})
        for (int i = 0; i < 130; ++i) {
            if (touchedBytes.count({block, i}))
                continue;
            // Starts with all eight bits protected and frees those the writer owns. For Block2[96]
            // of the Z100 layout, bits 0 to 4 and 6 are freed, which leaves 0xA0.
            int mask = 0xFF;
            for (int bit = 0; bit < 8; ++bit)
                if (touchedBits.count({block, i, bit}))
                    mask &= ~(1 << bit);
            const auto &zero = block == 1 ? image.Block1 : image.Block2;
            const auto &full = block == 1 ? overOnes.Block1 : overOnes.Block2;
            EXPECT_EQ(zero[size_t(i)] & mask, 0) << "Block" << block << "[" << i << "]";
            EXPECT_EQ(full[size_t(i)] & mask, mask) << "Block" << block << "[" << i << "]";
        }

    // A fresh document of the model reads the same values back.
    const std::vector<int> expected = sliderValues(source);
    // The source document is still read further down, so creating the target must leave it alive
    // and unchanged.
    frmDocument &target = create(fulmar ? kFulmar : kMarabou);
    decode(target, image);
    const std::vector<int> got = sliderValues(target);
    for (size_t k = 0; k < std::size(kSliderRows); ++k) {
        const SliderRow &row = kSliderRows[k];
        // B32 has a section in the writer's order for both layouts, but the reader has none for it
        // in the RO100 layout, so no value could come back there.
        if ((layout == ImageLayout::Z100Layout ? row.z : row.r).none() || (fulmar && std::string(row.code) == "B32"))
            continue;
        EXPECT_EQ(got[k], expected[k]) << row.code;
    }
    for (const ListRow &row : kListRows) {
        if ((layout == ImageLayout::Z100Layout ? row.z : row.r).none())
            continue;
        EXPECT_EQ(target.choiceList(row.combo).Text(), source.choiceList(row.combo).Text()) << row.code;
    }
}

// Names the two instances after their layouts, so that a failure shows at once which one broke.
INSTANTIATE_TEST_SUITE_P(BothLayouts, RO100ImageTable, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "RO100Layout" : "Z100Layout"; });

// ---------------------------------------------------------------- the table and the catalogue

TEST(RO100ImageSections, NameEachCatalogueParameterOncePerLayout)
{
    for (ImageLayout layout : {ImageLayout::Z100Layout, ImageLayout::RO100Layout}) {
        std::vector<std::string> codes;
        // One section can carry several parameters, so its codes are gathered one by one. A
        // parameter added to the catalogue without a section, or claimed by two sections, should
        // fail here in the layout concerned.
        for (const link::ImageSection &s : link::imageSections())
            if (s.writes(layout))
                for (const std::string &c : s.parameterCodes(layout))
                    codes.push_back(c);
        EXPECT_TRUE(testsupport::namesEachParameterOnce(document::ro100::catalogue(), codes));
    }
}

// The value is multiplied by the factor, rounded, then split. 0.125 * 100 = 12.5 goes to 12 and
// 13.5 goes to 14, both to the even neighbour. 41.5 * 10 = 415 is 1 * 256 + 159. For -1 the high
// part is -1 and the low part 255: the split raises no error itself and leaves a part that toByte
// refuses.
TEST(RO100ImageCodec, SplitToTwoBytesRoundsHalvesToEvenAndSplitsHighFirst)
{
    struct Case {
        double value;
        int factor;
        float high, low;
    } cases[] = {
        {294.4, 100, 0x73, 0x00}, {655.35, 100, 0xFF, 0xFF}, {0.125, 100, 0, 12}, {0.135, 100, 0, 14},
        {41.5, 10, 1, 159},       {-1, 1, -1, 255},
    };
    for (const Case &c : cases) {
        float high = 0, low = 0;
        link::SplitToTwoBytes(c.value, std::int16_t(c.factor), high, low);
        EXPECT_EQ(high, c.high) << c.value;
        EXPECT_EQ(low, c.low) << c.value;
    }
    EXPECT_EQ(link::toByte(2.5), 2);
    EXPECT_EQ(link::toByte(255), 255);
    // 255.5 is refused because it rounds to 256 before the range is checked, whereas 2.5 above
    // rounds down to 2. Error 6 is the overflow error.
    for (double bad : {-1.0, 255.5, 256.0}) {
        try {
            link::toByte(bad);
            ADD_FAILURE() << bad;
        } catch (const forms::RunTimeError &e) {
            EXPECT_EQ(e.number(), 6);
        }
    }
}

TEST(RO100ImageCodec, ParseNumberAndTheBitRule)
{
    // Blanks inside the number are skipped and reading stops at the first character that does not
    // belong to it, so " 1 2.5Hz" is 12.5. The comma is no decimal sign: "1,5" gives 1. Text
    // without a number gives 0.
    EXPECT_EQ(link::ParseNumber(" 1 2.5Hz"), 12.5);
    EXPECT_EQ(link::ParseNumber("1,5"), 1);
    EXPECT_EQ(link::ParseNumber("x"), 0);
    EXPECT_EQ(link::listCode("1-Reverse", 2), 1);
    EXPECT_EQ(link::listCode("07-2.2kW", 2), 7);
    // Starting from bits 7 and 5 set, the value 1 sets bit 0, the value 0 clears bit 5, and the
    // value 2 leaves bit 7 set, which gives 1000'0001.
    std::uint8_t b = 0b1010'0000;
    link::setBitWhen(b, 0, 1);
    link::setBitWhen(b, 5, 0);
    link::setBitWhen(b, 7, 2);
    EXPECT_EQ(b, 0b1000'0001);
    // The map must work as a pair of inverses, or an input function would change on its way
    // through the drive. Codes outside the map, such as 1 and 20 below, pass through unchanged.
    for (const auto &p : link::Z100InputCodeMap) {
        EXPECT_EQ(link::toZ100InputCode(p.document), p.z100);
        EXPECT_EQ(link::fromZ100InputCode(p.z100), p.document);
    }
    EXPECT_EQ(link::toZ100InputCode(1), 1);
    EXPECT_EQ(link::fromZ100InputCode(20), 20);
}

// ---------------------------------------------------------------- progress steps

// The writer's sections in the order both layouts share; the layout-only ones are dropped below.
const std::vector<std::string> kWriterOrder = {
    "A03", "A04", "F02", "F03", "A20", "A01", "A02", "A11", "A12", "A13", "A14", "A15", "A16", "A21 - A35",
    "A38", "A39", "A41", "A42", "A43", "A44", "A45", "A51", "A52", "A53", "A54", "A55", "B90", "A61", "A62",
    "A63", "A65", "A67", "A64", "A66", "A68", "A71", "A72", "A73", "A74", "A75", "A76", "A81", "A82", "A92",
    "A93", "A94", "A95", "A96", "A97", "A98", "B12", "B13", "B21", "B22", "B23", "C01 - C06", "C21", "C22",
    "C24", "C11 - C15", "C11 - C16", "C31 - C33", "C23", "B81", "B01", "B02", "B03", "C41", "C42", "C43",
    "C44", "F04", "B32", "B82", "B83", "B86", "B87", "B88", "B89", "B91", "B92", "H02", "H03", "H04", "H05",
    "H06", "H20", "H21", "H22", "H23", "H24", "H30", "H31", "H32", "H33", "H34", "A203", "A204", "F202", "F203",
    "A220", "A241", "A242", "A243", "A244", "A292", "A293", "A294", "A295", "A296", "B212", "B213", "H202",
    "H203", "H204", "H205", "H206", "H220", "H221", "H222", "H223", "H224", "H230", "H231", "H232", "H233",
    "H234", "B85"};
// Single sections of the RO100 layout that lie outside the run from B91 to H234. That run is
// dropped by a flag in writerSteps, so its codes need no entry here.
const std::set<std::string> kFulmarOnly = {"B90", "C24", "C11 - C16"};
// The shorter form of the section that the RO100 layout names "C11 - C16"; each layout announces
// one of the two.
const std::set<std::string> kZ100Only = {"C11 - C15"};

// Filters the common order down to one layout. The result is both the expected list for the writer
// and the starting point of readerSteps.
std::vector<std::string> writerSteps(bool fulmar)
{
    std::vector<std::string> out;
    bool secondSet = false; // B91 to H234
    for (const std::string &c : kWriterOrder) {
        // The flag is switched before the filter looks at it, so B91 is already dropped for the
        // Z100 layout, while B85, which ends the run, is kept for both.
        if (c == "B91")
            secondSet = true;
        if (c == "B85")
            secondSet = false;
        if (!fulmar && (secondSet || kFulmarOnly.count(c)))
            continue;
        if (fulmar && kZ100Only.count(c))
            continue;
        out.push_back(c);
    }
    return out;
}

// Derives the reader's order from the writer's, so that a new section normally needs an entry in
// one list and a change here only where the two walks differ.
std::vector<std::string> readerSteps(bool fulmar)
{
    std::vector<std::string> out;
    for (std::string c : writerSteps(fulmar)) {
        // B85 is written but not read, and B32 is not read in the RO100 layout. The other four are
        // read together with A64 or C21, whose combined names are set below. For the RO100 layout
        // this takes six away from 127 and leaves 121.
        if (c == "B85" || (fulmar && c == "B32") || c == "A66" || c == "A68" || c == "C22" || c == "C24")
            continue;
        if (c == "A64")
            c = "A64 A66 A68";
        if (c == "C01 - C06")
            c = "C01 - C05";
        if (c == "C21")
            c = "C21 - C22 C24";
        out.push_back(c);
    }
    // The reader needs the maximum frequency first because it bounds the base frequency that A03
    // then loads. The swap relies on the list beginning with these two codes.
    std::swap(out[0], out[1]); // A04 before A03
    // The same exchange for the second motor: A204 comes before A203. The Z100 layout has neither
    // code, so the search finds nothing there. The swap relies on A204 standing directly after
    // A203.
    const auto a203 = std::find(out.begin(), out.end(), "A203");
    if (a203 != out.end())
        std::iter_swap(a203, a203 + 1);
    return out;
}

TEST_F(RO100ImageTest, StepsNameEverySectionInOrderInEachLayout)
{
    struct Case {
        ModelText model;
        bool fulmar;
        // A literal count, so that a section lost from both the expected list and the walk would
        // still be noticed.
        size_t writerCount;
    } cases[] = {{kLinnet, false, 77}, {kMarabou, false, 77}, {kFulmar, true, 127}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model.model);
        frmDocument &doc = create(c.model);
        const RO100ParameterImage image = encode(doc);
        EXPECT_EQ(steps, writerSteps(c.fulmar));
        EXPECT_EQ(steps.size(), c.writerCount);
        // The code of the last section stays set after a walk. The reader ends at H234 or B89
        // instead, because it has no B85 section and the Z100 layout has nothing from B91 on.
        EXPECT_EQ(shell::CurrentParameterCode, "B85");
        decode(doc, image);
        EXPECT_EQ(steps, readerSteps(c.fulmar));
        EXPECT_EQ(shell::CurrentParameterCode, c.fulmar ? "H234" : "B89");
    }
    EXPECT_EQ(readerSteps(true)[0], "A04");
    EXPECT_EQ(readerSteps(true).size(), 121u);
}

// ---------------------------------------------------------------- writer failures

TEST_F(RO100ImageTest, MultiSpeedTextsOutsideTwoBytesRaiseOverflowInTheirSection)
{
    // 294.4 * 100 = 29440 is 0x7300, and 655.35 is the largest value that fits, 0xFFFF. A
    // hundredth more gives 65536, whose high part is 256, and -0.01 gives a high part of -1; both
    // raise error 6. The last recorded step shows that the writer went no further than the failing
    // section.
    frmDocument &doc = create(kMarabou);
    doc.Tab1P(55).setText("294.4");
    doc.Tab1P(56).setText("655.35");
    RO100ParameterImage image = encode(doc);
    EXPECT_EQ(pairAt(image, B1(126)), 0x7300);
    EXPECT_EQ(pairAt(image, B2(2)), 0xFFFF);
    for (const char *bad : {"655.36", "-0.01"}) {
        doc.Tab1P(57).setText(bad);
        try {
            encode(doc);
            ADD_FAILURE() << bad;
        } catch (const forms::RunTimeError &e) {
            EXPECT_EQ(e.number(), 6);
            EXPECT_EQ(shell::CurrentParameterCode, "A21 - A35");
            EXPECT_EQ(steps.back(), "A21 - A35");
        }
    }
}

TEST_F(RO100ImageTest, MultiSpeedPositionsOfEachLayout)
{
    for (bool fulmar : {false, true}) {
        frmDocument &doc = create(fulmar ? kFulmar : kMarabou);
        // Each text gets its own number, 1.25 to 15.25, so that a pair stored at a neighbour's
        // place is noticed.
        for (int k = 0; k < 15; ++k)
            doc.Tab1P(55 + k).setText(forms::NumText(k + 1.25));
        const RO100ParameterImage image = encode(doc);
        for (int k = 0; k < 15; ++k) {
            // In the Z100 layout entry 0 is in Block1 and entry 14 at Block2[28]; in the RO100
            // layout they are at Block2[2] and Block2[30].
            const ImagePos p = fulmar ? B2(2 * k + 2) : (k == 0 ? B1(126) : B2(2 * k));
            EXPECT_EQ(pairAt(image, p), (k + 1) * 100 + 25) << k;
        }
        frmDocument &back = create(fulmar ? kFulmar : kMarabou);
        decode(back, image);
        EXPECT_EQ(back.Tab1P(55).Text(), "1.25");
        EXPECT_EQ(back.Tab1P(69).Text(), "15.25");
    }
}

// ---------------------------------------------------------------- reader rules

TEST_F(RO100ImageTest, MaximumFrequencyInHundredthsSetsTheLimitsItBounds)
{
    // RO100: hundredths; 36000 reads as 360 Hz, 6015 gives limits of 602.
    RO100ParameterImage f = withPairs(encode(create(kFulmar)), {{B1(2), 5000}, {B1(4), 6015}});
    frmDocument &f2 = create(kFulmar);
    try {
        // The error is caught here so that the failure message names the error number and the
        // section that raised it.
        decode(f2, f);
    } catch (const forms::RunTimeError &e) {
        FAIL() << e.number() << " in " << shell::CurrentParameterCode;
    }
    EXPECT_EQ(f2.HScroll1(1).Value(), 60);
    // These sliders count in tenths, so 6015 hundredths become 601.5 and round to 602. The A04
    // slider itself counts whole hertz and shows 60.
    for (int i : {4, 5, 6, 9, 17, 31, 32, 52, 53})
        EXPECT_EQ(f2.HScroll1(i).Max(), 602) << i;
    EXPECT_EQ(f2.HScroll1(0).Value(), 50);
    // A high byte of 128 or more reads as the unsigned value.
    ASSERT_GE(f2.HScroll1(1).Max(), 360);
    // 36000 has the high byte 140. Read as a signed 16-bit number it would be -29536, which no
    // frequency slider could take as 360 Hz.
    setPair(f, B1(4), 36000);
    decode(f2, f);
    EXPECT_EQ(f2.HScroll1(1).Value(), 360);
}

TEST_F(RO100ImageTest, MultiSpeedsAboveTheStoredMaximumComeDownToIt)
{
    // The maximum has to be raised to 120 before a speed of 60 is entered. The image is then
    // lowered to 50 for both A04 and A03, while its stored multi-speeds remain 60 and 40.
    frmDocument &doc = create(kMarabou);
    doc.HScroll1(1).setValue(120);
    doc.Tab1P(55).setText("60");
    doc.Tab1P(56).setText("40");
    link::RO100ParameterImage image = encode(doc);
    setPair(image, B1(4), 50);
    setPair(image, B1(2), 50);
    // The stored multi-speeds are those of the document, so what stands after the A04 section is
    // what the section itself left.
    std::vector<std::string> textsAfterA04;
    // A04 is read first and A03 directly after it, so the announcement of A03 is the first moment
    // at which the work of A04 is finished. Looking after the whole load would be too late, since
    // the multi-speed section has written the texts again by then.
    onStep = [&](const std::string &code) {
        if (code == "A03")
            textsAfterA04 = {doc.Tab1P(55).Text(), doc.Tab1P(56).Text()};
    };
    link::DecodeRO100Image(doc, image);
    EXPECT_EQ(textsAfterA04, (std::vector<std::string>{"50", "40"}));
    EXPECT_EQ(doc.HScroll1(0).Max(), 50);
}

TEST_F(RO100ImageTest, SupplyVoltageIsHalvedForTheFourHundredVoltClass)
{
    // The halved value is rounded to a whole byte: 415 gives 207.5 and is stored as 208. Doubling
    // that gives 416, so the reader has to find its way back to the "415V" item; the last check of
    // the loop covers this.
    struct Case {
        ModelText model;
        std::string text;
        int stored;
    } cases[] = {{kMarabou, "415V", 208}, {kMarabou, "380V", 190}, {kMarabou, "460V", 230}, {kLinnet, "240V", 240},
                 {kLinnet, "200V", 200}, {kFulmar, "400V", 200}};
    for (const Case &c : cases) {
        frmDocument &doc = create(c.model);
        // Stops if the model does not offer the voltage, since the comparison below would then say
        // nothing about the conversion.
        ASSERT_GE(doc.Combo7.findItem(c.text), 0) << c.text;
        doc.Combo7.setText(c.text);
        const RO100ParameterImage image = encode(doc);
        // The supply voltage has its own byte in each layout: Block1[82] for RO100 and Block1[73]
        // for Z100.
        const ImagePos p = c.model.model == kFulmar.model ? B1(82) : B1(73);
        EXPECT_EQ(byteAt(const_cast<RO100ParameterImage &>(image), p), c.stored) << c.text;
        frmDocument &back = create(c.model);
        decode(back, image);
        EXPECT_EQ(back.Combo7.Text(), c.text);
    }
}

TEST_F(RO100ImageTest, ClampsRangeChecksAndSubstitutions)
{
    frmDocument &doc = create(kMarabou);
    RO100ParameterImage image = encode(doc);
    // Stored values outside a parameter's range are moved to its nearest limit here, not refused.
    // A52 is stored in tenths, so 20 means 2 and is raised to 5, and 1200 means 120 and comes down
    // to 100. B23 goes from 0 to 11; B82 goes from 3 to 5 and from 120 to 99.
    struct Case {
        ImagePos pos;
        bool pair;
        int stored;
        int slider;
        int expected;
    } cases[] = {
        {B2(58), true, 20, 10, 5},   {B2(58), true, 1200, 10, 100}, {B1(108), true, 0, 35, 11},
        {B1(74), false, 3, 48, 5},   {B1(74), false, 120, 48, 99},
    };
    for (const Case &c : cases) {
        if (c.pair)
            setPair(image, c.pos, c.stored);
        else
            byteAt(image, c.pos) = std::uint8_t(c.stored);
        // A new target for each case, so that no slider carries a value over from the case before.
        // The image is shared, and the values of earlier cases stay in it.
        frmDocument &target = create(kMarabou);
        decode(target, image);
        EXPECT_EQ(target.HScroll1(c.slider).Value(), c.expected) << c.stored;
    }
}

TEST_F(RO100ImageTest, OutOfRangeOverloadLevelsBeepOnceAndTheLoadGoesOn)
{
    for (const char *code : {"B12", "C41"}) {
        frmDocument &doc = create(kMarabou);
        RO100ParameterImage image = encode(doc);
        const int slider = std::string(code) == "B12" ? 33 : 51;
        const ImagePos pos = std::string(code) == "B12" ? B2(78) : B2(80);
        // One above the maximum is the smallest value that is too large. These two parameters
        // answer it with a beep and keep the old value, whereas A20 stops the whole load with an
        // error.
        setPair(image, pos, doc.HScroll1(slider).Max() + 1);
        byteAt(image, B1(80)) = 7; // B02, a later section
        frmDocument &target = create(kMarabou);
        const int before = target.HScroll1(slider).Value();
        // The counter runs on through both cases, so the beeps of this load are found as a
        // difference.
        const int beeps = env.sound.beeps;
        decode(target, image);
        EXPECT_EQ(env.sound.beeps - beeps, 1) << code;
        EXPECT_EQ(target.HScroll1(slider).Value(), before) << code;
        EXPECT_EQ(target.HScroll1(43).Value(), 7) << code;
    }
}

TEST_F(RO100ImageTest, FrequencyRateOfTheZ100Layout)
{
    // The expected bytes agree with 120 / v as a fixed-point number, with the whole part in the
    // first two bytes and the fraction in the last two. 120 / 10 = 12 gives 0x0C, and 120 / 300 =
    // 0.4 gives 0.4 * 65536 = 26214, which is 0x6666.
    struct Case {
        int v;
        std::array<int, 4> bytes;
    } cases[] = {{1, {0, 0x78, 0, 0}}, {10, {0, 0x0C, 0, 0}}, {300, {0, 0, 0x66, 0x66}}};
    for (const Case &c : cases) {
        frmDocument &doc = create(kMarabou);
        doc.HScroll1(35).setValue(c.v);
        const RO100ParameterImage image = encode(doc);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(image.Block1[size_t(32 + k)], c.bytes[size_t(k)]) << c.v;
        // The value of B23 itself is stored as well, as a pair of its own apart from the rate.
        EXPECT_EQ(pairAt(image, B1(108)), c.v);
    }
    frmDocument &fulmar = create(kFulmar);
    fulmar.HScroll1(35).setValue(10);
    const RO100ParameterImage image = encode(fulmar);
    EXPECT_EQ(pairAt(image, B1(54)), 10);
    // No rate in RO100Layout: Block1[32..35] hold A243 and H220.
    EXPECT_EQ(pairAt(image, B1(32)), fulmar.HScroll1(99).Value());
    // H220 is a signed value and is therefore stored with 32768 added.
    EXPECT_EQ(pairAt(image, B1(34)), fulmar.HScroll1(105).Value() + 32768);
}

TEST_F(RO100ImageTest, InputFunctionsGoThroughTheCodeMapAndTheFreeList)
{
    frmDocument &doc = create(kMarabou);
    // Give input 1 a function whose Z100 code differs: take one from the free list.
    int mapped = -1;
    for (int i = 0; i < doc.InputList.ListCount() && mapped < 0; ++i) {
        const int c = link::listCode(doc.InputList.List(i), 2);
        if (link::toZ100InputCode(c) != c) {
            // The old text is saved before it is replaced and goes back into the free list, so the
            // function swaps places with it. A function must stand either at an input or in the
            // list, and the count of free items stays the same.
            const std::string old = doc.Tab1P(36).Text();
            doc.Tab1P(36).setText(doc.InputList.List(i));
            doc.InputList.RemoveItem(i);
            doc.InputList.AddItem(old);
            mapped = c;
        }
    }
    // Without a function that the map changes, the byte comparison below would hold even if no
    // mapping took place.
    ASSERT_GE(mapped, 0);
    const std::vector<std::string> inputs = [&] {
        std::vector<std::string> v;
        for (int k = 0; k < 5; ++k)
            v.push_back(doc.Tab1P(36 + k).Text());
        return v;
    }();
    RO100ParameterImage image = encode(doc);
    EXPECT_EQ(image.Block2[112], link::toZ100InputCode(mapped));

    frmDocument &target = create(kMarabou);
    const int freeBefore = target.InputList.ListCount();
    decode(target, image);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(target.Tab1P(36 + k).Text(), inputs[size_t(k)]) << k;
    // The reader takes functions out of the list and puts the replaced ones back. An unequal count
    // would mean that one was lost or entered twice.
    EXPECT_EQ(target.InputList.ListCount(), freeBefore);

    // A code the list lacks: the input keeps its text, which also stands in the list again.
    image.Block2[113] = 99;
    frmDocument &third = create(kMarabou);
    const std::string kept = third.Tab1P(37).Text();
    decode(third, image);
    EXPECT_EQ(third.Tab1P(37).Text(), kept);
    EXPECT_GE(third.InputList.findItem(kept), 0);
}

TEST_F(RO100ImageTest, RunDirectionStopKeyAndFlagBits)
{
    frmDocument &doc = create(kMarabou);
    // The byte holds the list position plus one: item 0 is stored as 1 and item 1 as 2.
    doc.Combo16.setText(doc.Combo16.List(0));
    RO100ParameterImage image = encode(doc);
    EXPECT_EQ(image.Block2[89], 1);
    doc.Combo16.setText(doc.Combo16.List(1));
    image = encode(doc);
    EXPECT_EQ(image.Block2[89], 2);
    // A stored 0 is read like a 1 and selects the first item, while an unknown 3 leaves the
    // selection alone.
    struct Read {
        int stored;
        int item; // -1: unchanged
    } reads[] = {{1, 0}, {2, 1}, {0, 0}, {3, -1}};
    for (const Read &r : reads) {
        frmDocument &target = create(kMarabou);
        // Starting from item 1 keeps the two outcomes apart: a 0 has to move the selection to item
        // 0, and a 3 must leave it at 1.
        target.Combo16.setText(target.Combo16.List(1));
        image.Block2[89] = std::uint8_t(r.stored);
        decode(target, image);
        EXPECT_EQ(target.Combo16.ListIndex(), r.item < 0 ? 1 : r.item) << r.stored;
    }

    // B87: bit 6 follows the list; the other bits of the flag byte stay.
    for (bool fulmar : {false, true}) {
        frmDocument &d = create(fulmar ? kFulmar : kMarabou);
        const size_t flag = fulmar ? 94 : 96;
        d.Combo17.setText(d.Combo17.List(1));
        RO100ParameterImage ones;
        ones.Block2[flag] = 0xFF;
        EXPECT_EQ(encode(d, ones).Block2[flag] & 0x40, 0x40);
        d.Combo17.setText(d.Combo17.List(0));
        RO100ParameterImage pattern;
        // 0xE0 sets bits 5, 6 and 7. Item 0 has to clear bit 6 alone, which leaves 0xA0. The low
        // bits belong to other parameters and are not compared.
        pattern.Block2[flag] = 0xE0;
        const std::uint8_t out = encode(d, pattern).Block2[flag];
        EXPECT_EQ(out & 0x40, 0);
        EXPECT_EQ(out & 0xA0, 0xA0);
        RO100ParameterImage image2 = encode(d);
        image2.Block2[flag] = std::uint8_t(image2.Block2[flag] | 0x40);
        frmDocument &back = create(fulmar ? kFulmar : kMarabou);
        decode(back, image2);
        EXPECT_EQ(back.Combo17.Text().substr(0, 1), "1");
    }
}

TEST_F(RO100ImageTest, SecondMotorLevelRaisesItsMaximum)
{
    frmDocument &doc = create(kFulmar);
    RO100ParameterImage image = encode(doc);
    // A level beyond the slider's present range. Unlike B12 and C41, which keep their old value
    // and beep, B212 raises the maximum to the stored level and takes it.
    const int level = doc.HScroll1(104).Max() + 50;
    setPair(image, B2(78), level);
    frmDocument &target = create(kFulmar);
    decode(target, image);
    EXPECT_EQ(target.HScroll1(104).Max(), level);
    EXPECT_EQ(target.HScroll1(104).Value(), level);
}

TEST_F(RO100ImageTest, StoredMotorConstantsReplaceTheTableValues)
{
    frmDocument &doc = create(kFulmar);
    const int item = doc.Combo27.findItem("07-2.2kW/3HP") >= 0 ? doc.Combo27.findItem("07-2.2kW/3HP") : 0;
    RO100ParameterImage image = encode(doc);
    // The motor code of H03. The list is later moved to its last item before the load, so that 7
    // has to come from the image.
    image.Block1[67] = 7;
    setPair(image, B1(8), 0);      // H20: -32768
    setPair(image, B1(10), 0xFFFF); // H21: 32767
    setPair(image, B1(12), 1234);
    setPair(image, B1(14), 40000);
    image.Block1[93] = 0; // the H23 copy is not read back
    image.Block1[94] = 0;
    frmDocument &target = create(kFulmar);
    // Choosing a motor can bring in constants of its own, so the stored H20 to H23 have to win
    // over them. The expected values are the stored ones less 32768: 40000 becomes 7232.
    target.Combo27.setText(target.Combo27.List(target.Combo27.ListCount() - 1));
    decode(target, image);
    EXPECT_EQ(listCodeOf(target.Combo27), 7);
    (void)item;
    EXPECT_EQ(target.HScroll1(80).Value(), -32768);
    EXPECT_EQ(target.HScroll1(81).Value(), 32767);
    EXPECT_EQ(target.HScroll1(82).Value(), 1234 - 32768);
    EXPECT_EQ(target.HScroll1(83).Value(), 40000 - 32768);

    // Both ends of the signed range have to go back to 0 and 0xFFFF without an overflow.
    target.HScroll1(80).setValue(-32768);
    target.HScroll1(81).setValue(32767);
    const RO100ParameterImage out = encode(target);
    EXPECT_EQ(pairAt(out, B1(8)), 0);
    EXPECT_EQ(pairAt(out, B1(10)), 0xFFFF);
    // The writer fills the copy from H23 itself, although the reader ignored the zeros put there
    // before.
    EXPECT_EQ(pairAt(out, B1(93)), pairAt(out, B1(14)));
}

TEST_F(RO100ImageTest, SecondMaximumIsReadBeforeItsBaseFrequency)
{
    const RO100ParameterImage image = withPairs(encode(create(kFulmar)), {{B1(30), 12000}, {B1(28), 10000}});
    frmDocument &target = create(kFulmar);
    // The target begins with a second maximum of 60, or its minimum if that is higher. A stored
    // base frequency of 100 then fits only if the stored maximum of 120 has been loaded before it.
    // Both are kept in hundredths, as 10000 and 12000.
    target.HScroll1(94).setValue(std::max<int>(target.HScroll1(94).Min(), 60));
    decode(target, image);
    EXPECT_EQ(target.HScroll1(94).Value(), 120);
    EXPECT_EQ(target.HScroll1(93).Max(), 120);
    EXPECT_EQ(target.HScroll1(93).Value(), 100);
    // Both leave their high byte at Block1[101], the second maximum last.
    EXPECT_EQ(encode(target).Block1[101], 12000 >> 8);
}

TEST_F(RO100ImageTest, StartAndStopPercentagesLoadWhateverTheDocumentHeld)
{
    // The two percentages depend on each other, so the order of loading matters. In "crossed over"
    // the new A13 of 30 lies above the old A14 of 20; in "crossed under" the new A14 of 50 lies
    // below the old A13 of 60. Each pair has to arrive whatever stood there before.
    struct Case {
        const char *name;
        int oldA13, oldA14, newA13, newA14;
    } cases[] = {
        {"both raised", 10, 20, 60, 90},
        {"both lowered", 60, 90, 10, 20},
        {"crossed over", 10, 20, 30, 15 + 25},
        {"crossed under", 60, 90, 5, 50},
    };
    for (const Case &c : cases) {
        frmDocument &doc = create(kMarabou);
        RO100ParameterImage image = encode(doc);
        image.Block2[106] = std::uint8_t(c.newA13);
        image.Block2[107] = std::uint8_t(c.newA14);
        frmDocument &target = create(kMarabou);
        // A14 is set first to make room for A13. The assertion below confirms that the starting
        // value was really taken, since otherwise the case would test another transition.
        target.HScroll1(8).setValue(c.oldA14);
        target.HScroll1(7).setValue(c.oldA13);
        ASSERT_EQ(target.HScroll1(7).Value(), c.oldA13) << c.name;
        decode(target, image);
        EXPECT_EQ(target.HScroll1(7).Value(), c.newA13) << c.name;
        EXPECT_EQ(target.HScroll1(8).Value(), c.newA14) << c.name;
    }
}

TEST_F(RO100ImageTest, RegionByteFollowsTheSettingsStore)
{
    for (bool fulmar : {false, true})
        for (int region : {0, 1, 2}) {
            // The region is a setting of the program and not of the document. The stored byte is
            // 16, 32 or 0 for regions 0, 1 and 2, and loading an image with the same region leaves
            // the choice as it is.
            options().Defaults(region).setValue(true);
            frmDocument &doc = create(fulmar ? kFulmar : kMarabou);
            const int expected[] = {16, 32, 0};
            EXPECT_EQ(encode(doc).Block2[88], expected[region]);
            decode(doc, encode(doc));
            EXPECT_TRUE(options().Defaults(region).Value());
        }
}

// ---------------------------------------------------------------- whole documents

// Changes every kind of control away from a new document's state.
void changeDocument(frmDocument &doc, ImageLayout layout)
{
    // This has to come first: it sets the maximum frequency that limits the multi-speeds at the
    // end.
    setTableValues(doc, layout);
    // Not every model has the second button of each group, so it is looked for before it is
    // chosen.
    for (auto *group : {&doc.VBoost, &doc.DCBrake, &doc.PID, &doc.AVR, &doc.VBoost2})
        if (group->exists(1))
            (*group)(1).setValue(true);
    for (int k = 0; k < 6; ++k)
        doc.InputToggle(k).setCaption(k % 2 ? "NC" : "NO");
    for (int k = 0; k < 3; ++k)
        doc.OutputToggle(k).setCaption(k == 1 ? "NC" : "NO");
    // The speeds rise in steps of 2.5 and are capped at the maximum frequency, because the reader
    // brings higher ones down to it and the round trip would then not be equal.
    for (int k = 0; k < 15; ++k)
        doc.Tab1P(55 + k).setText(forms::NumText(std::min(k * 2.5, double(doc.HScroll1(1).Value()))));
}

TEST_F(RO100ImageTest, FilledDocumentsOfEveryVariantAndLanguageSurviveARoundTrip)
{
    for (const ModelText &m : {kLinnet, kMarabou, kFulmar})
        for (bool german : {false, true}) {
            SCOPED_TRACE(std::string(m.model) + (german ? " German" : " English"));
            frmDocument &doc = create(m, german);
            const ImageLayout layout = link::chooseLayout(doc);
            changeDocument(doc, layout);
            const RO100ParameterImage image = encode(doc);
            frmDocument &back = create(m, german);
            decode(back, image);
            for (const link::ImageSection &s : link::imageSections()) {
                // Parameters that are written but not read cannot be expected to come back, so
                // their sections are left out of the comparison.
                if (!s.reads(layout))
                    continue;
                for (const std::string &code : s.parameterCodes(layout)) {
                    const document::Parameter *p = document::ro100::catalogue().find(code);
                    ASSERT_NE(p, nullptr) << code;
                    EXPECT_EQ(p->shownValue(back), p->shownValue(doc)) << code;
                }
            }
            // Encoding the loaded document again has to give the identical image. This also covers
            // bytes that no shown value reveals, such as derived values and copies.
            EXPECT_EQ(encode(back), image);
        }
}

} // namespace
} // namespace orvane::linktest

namespace orvane::linktest {
namespace {

TEST_F(RO100ImageTest, AValueItsSliderRefusesStopsTheReaderInItsSection)
{
    frmDocument &doc = create(kMarabou);
    RO100ParameterImage image = encode(doc);
    byteAt(image, B1(80)) = 77; // B02, a later section
    frmDocument &target = create(kMarabou);
    const int b02 = target.HScroll1(43).Value();
    // A20 is stored in tenths, hence the factor 10: with a maximum of 50 the stored number would
    // be 600. The slider refuses 60 with error 380, and the reader passes that on.
    setPair(image, B2(52), (target.HScroll1(4).Max() + 10) * 10); // A20 above its maximum
    try {
        decode(target, image);
        ADD_FAILURE() << "no error";
    } catch (const forms::RunTimeError &e) {
        EXPECT_EQ(e.number(), 380);
        EXPECT_EQ(shell::CurrentParameterCode, "A20");
        EXPECT_EQ(steps.back(), "A20");
    }
    // The 77 stored for B02 was not reached. A failed load is not undone: later sections keep
    // their old values, while the earlier ones, such as A04 checked next, have already been
    // loaded.
    EXPECT_EQ(target.HScroll1(43).Value(), b02);
    EXPECT_EQ(target.HScroll1(1).Value(), doc.HScroll1(1).Value()); // sections before keep their effect
}

TEST_F(RO100ImageTest, TheWalksOnTheActiveDocument)
{
    frmDocument &doc = create(kFulmar);
    // A value at the end of its range shows that the walk used this document and not a new one
    // with its initial settings.
    doc.HScroll1(15).setValue(doc.HScroll1(15).Max());
    RO100ParameterImage image;
    link::EncodeActiveRO100Document(image);
    EXPECT_EQ(image, encode(doc));
    EXPECT_EQ(pairAt(image, B1(6)), doc.HScroll1(15).Max());
    // The newly created document becomes the active one and so receives the image. The cast that
    // follows throws if the active form is of another type.
    create(kFulmar);
    link::DecodeIntoActiveRO100Document(image);
    EXPECT_EQ(dynamic_cast<frmDocument &>(*active()).HScroll1(15).Value(), doc.HScroll1(15).Max());
}

TEST_F(RO100ImageTest, WithoutShellStepsTheWalksStillRun)
{
    // Declared before the pieces that point to it, since it has to exist for as long as the walks
    // may announce their steps to it.
    link::NoTransferSteps unseen;
    app::ProgramPieces pieces = selectPieces();
    pieces.link.steps = &unseen;
    compose(pieces);
    // A mark that no section would set, so that any announcement reaching the shell would
    // overwrite it.
    shell::CurrentParameterCode = "earlier";
    frmDocument &doc = create(kMarabou);
    const RO100ParameterImage image = encode(doc);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(shell::CurrentParameterCode, "earlier");
    EXPECT_EQ(pairAt(image, B1(4)), doc.HScroll1(1).Value());
}

// --- Values by parameter code ----------------------------------------------------------------------

TEST(RO100ValuePlaces, ACodeFindsThePlaceItsSectionStoresTheValueAt)
{
    using link::ImageLayout;
    struct Case {
        const char *code;
        ImageLayout layout;
        ImagePos pos;
        // The width is in bytes. A bit of -1 means that the value fills those bytes; otherwise it
        // is one bit of a single byte, as A94 is at bit 4 in the Z100 layout but not in the RO100
        // layout.
        int width, bit;
    } cases[] = {
        {"F02", ImageLayout::RO100Layout, B2(40), 2, -1}, {"F03", ImageLayout::RO100Layout, B2(42), 2, -1},
        {"F02", ImageLayout::Z100Layout, B2(38), 2, -1},  {"F01", ImageLayout::RO100Layout, B1(108), 2, -1},
        {"A20", ImageLayout::Z100Layout, B2(52), 2, -1},  {"A01", ImageLayout::RO100Layout, B2(98), 1, -1},
        {"A51", ImageLayout::RO100Layout, B2(94), 1, 1},  {"A51", ImageLayout::Z100Layout, B2(96), 1, 1},
        {"A94", ImageLayout::Z100Layout, B2(96), 1, 4},   {"A94", ImageLayout::RO100Layout, B2(126), 1, -1},
        {"H02", ImageLayout::RO100Layout, B1(69), 1, -1}, {"H20", ImageLayout::RO100Layout, B1(8), 2, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const link::ValuePlace place = link::valuePlace(c.code, c.layout);
        EXPECT_EQ(place.pos.block, c.pos.block);
        EXPECT_EQ(place.pos.index, c.pos.index);
        EXPECT_EQ(place.width, c.width);
        EXPECT_EQ(place.bit, c.bit);
    }
    // No code, a row of several values, a row the layout does not store.
    for (const char *code : {"X99", "A21", "C01", "C11", "B85"})
        EXPECT_EQ(testsupport::errorOf([&] { link::valuePlace(code, ImageLayout::RO100Layout); }), 5) << code;
    // H02 is a known code, but the Z100 layout does not store it. That raises the same error 5 as
    // an unknown code.
    EXPECT_EQ(testsupport::errorOf([] { link::valuePlace("H02", ImageLayout::Z100Layout); }), 5);
}

TEST(RO100ValuePlaces, TheBytesOfAValueLieInItsBlockAndAShortBlockRaisesNine)
{
    std::vector<std::uint8_t> block1(130), block2(130);
    block2[40] = 0x01;
    block2[41] = 0x2C;
    const link::ValuePlace f02 = link::valuePlace("F02", link::ImageLayout::RO100Layout);
    // The span refers to the caller's block and is no copy: writing 0x2D through it changes
    // block2[41] and turns the value from 300 into 301.
    const std::span<std::uint8_t> bytes = link::valueBytes(block1, block2, f02);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), (std::vector<std::uint8_t>{0x01, 0x2C}));
    bytes[1] = 0x2D;
    EXPECT_EQ(block2[41], 0x2D);
    // With 41 bytes the first byte of F02, at index 40, is still there but the second is not. The
    // whole width has to fit, so this raises error 9.
    block2.resize(41);
    EXPECT_EQ(testsupport::errorOf([&] { link::valueBytes(block1, block2, f02); }), 9);
}

TEST(ImageRules, PutNumberWritesMostSignificantFirstAndRaisesSixWhenItDoesNotFit)
{
    // The number fills the span from its right end: 3000 is 0x0BB8 and gets two leading zeros in
    // four bytes. The nines show that the zeros are really written.
    std::uint8_t bytes[4] = {9, 9, 9, 9};
    link::putNumber(bytes, 3000);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{0x00, 0x00, 0x0B, 0xB8}));
    // The length of the span decides how many bytes are written, so the last two keep 0x0B and
    // 0xB8.
    link::putNumber(std::span(bytes, 2), 0xFFFF);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{0xFF, 0xFF, 0x0B, 0xB8}));
    // 256 needs two bytes. The size is checked before the first write, so a refused number leaves
    // the old contents whole.
    EXPECT_EQ(testsupport::errorOf([&] { link::putNumber(std::span(bytes, 1), 256); }), 6);
    EXPECT_EQ(bytes[0], 0xFF); // nothing written
}

} // namespace
} // namespace orvane::linktest
