#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/basic.h"
#include "link/ImageCodec.h"

namespace orvane::forms {
class ListControl;
}
namespace orvane::document {
class SetupDocument;
}
namespace orvane::document::ro100 {
class frmDocument;
}

// The parameter image of an RO100-family inverter (ZN linnet, ZN marabou, ZN fulmar): the two
// 128-byte parameter blocks as the link reads them, and the walks that code a set-up document
// into them (the writer) and back (the reader). Each walk is a fixed sequence of sections, given
// as the data table imageSections(); every section names itself through enterSection
// (TransferSteps.h) before it touches the document.
namespace orvane::link {

// The two blocks of parameter memory with the frame byte (index 0) and check byte (129) of the
// read reply around them: index i holds memory byte i - 1. The sections use indexes 2 to 127.
struct RO100ParameterImage {
    std::array<std::uint8_t, 130> Block1{};
    std::array<std::uint8_t, 130> Block2{};
    bool operator==(const RO100ParameterImage &) const = default;
};

// The byte positions of a document's parameters: the RO100 parameter set of the ZN fulmar, or the
// Z100 parameter set of the ZN linnet and ZN marabou.
enum class ImageLayout { Z100Layout, RO100Layout };

// RO100Layout when the model text of the document begins ">kTORVA< ZN fulmar", else Z100Layout.
ImageLayout chooseLayout(const document::SetupDocument &doc);

// --- Codec rules (the common ones: ImageCodec.h) ---------------------------------------------------

// The bit rule: bit n of b is set for v = 1 and cleared for v = 0; any other v leaves it.
void setBitWhen(std::uint8_t &b, int n, double v);

// The input-function codes that an inverter with the Z100 parameter set numbers differently.
struct InputCodePair {
    int document;
    int z100;
};
inline constexpr std::array<InputCodePair, 8> Z100InputCodeMap = {
    {{9, 7}, {11, 8}, {12, 9}, {13, 10}, {15, 11}, {16, 12}, {18, 13}, {19, 14}}};
int toZ100InputCode(int documentCode);
int fromZ100InputCode(int z100Code);

// The byte of on/off parameters: bit 0 A15, 1 A51, 2 A71, 3 A76, 4 A94 (Z100 only), 6 B87.
int flagByteIndex(ImageLayout layout); // in Block2

// --- The section table ---------------------------------------------------------------------------

// A place in the image: Block1 or Block2 (0: none) and an index.
struct ImagePos {
    int block = 0;
    int index = 0;
    bool none() const { return block == 0; }
};
constexpr ImagePos B1(int i) { return {1, i}; }
constexpr ImagePos B2(int i) { return {2, i}; }

// How a section turns its control into bytes.
enum class Coding {
    Word,           // be16((v + imageOffset) × factor): the pair at the position, high byte first
    Byte,           // byte(v)
    ListByte,       // byte(code(list, digits))
    OptionByte,     // byte(index of the selected button)
    ListBit,        // bit := (code(list, 1) = 1)
    OptionBit,      // bit := (index of the selected button = 1)
    ListBitOrByte,  // A94: a flag bit in Z100Layout, a byte of its own in RO100Layout
    StopKeyBit,     // B87: bit := 0 when the list text begins with "0", else 1
    RunDirection,   // F04: stores 1 for code 0, 2 for any other
    SupplyVoltage,  // A82: 400 V class voltages halved
    MultiSpeeds,    // A21 to A35: fifteen texts, two bytes each, in hundredths
    InputFunctions, // C01 to C06: one byte per input, through the Z100 code map
    Contacts,       // contact toggles, one bit each
    Region,         // B85: the region of the settings store
};

// Which layouts run a section. A section of one layout is skipped whole in the other, progress
// step included; B32 steps and reads its control in both but stores in Z100Layout only.
enum class Runs { Both, Z100Only, RO100Only, StepOnlyInRO100 };

// What the reader does beyond the plain inverse.
enum class ReadRule {
    Plain,
    MaximumFrequency, // A04: the limits it bounds and the multi-speed clamp
    BelowPartner,     // A13: the stored A14 first when the stored A13 does not fit below the old A14
    Clamp,            // the stored number held within low .. high first
    InRangeOnly,      // outside the slider's Min..Max: one beep, the slider keeps its value
    ZeroAsEleven,     // B23: a stored 0 reads as 11
    RaiseMax,         // B212: above the slider's Max the Max is raised first
    NotRead,          // B85
};

// A second place a value (or one byte of it) is written to; never read back.
enum class CopyPart { None, Low, High, Both };
struct ImageCopy {
    CopyPart part = CopyPart::None;
    ImagePos z100{};  // in Z100Layout
    ImagePos ro100{}; // in RO100Layout
};

// One writer section.
struct ImageSection {
    std::string_view code;      // the section's code text, as the progress window shows it
    std::string_view parameter; // the catalogue code of its (first) control
    Coding coding;
    ImagePos z100{}; // position in Z100Layout (none: nothing stored there)
    ImagePos ro100{};
    int factorZ100 = 1; // Word: the factor in each layout
    int factorRO100 = 1;
    bool fromText = false; // the writer reads the value box, the reader writes the slider
    int digits = 1;      // list code width for the writer
    int matchChars = 2;  // the reader's list comparison
    int bit = 0;         // bit rows; Contacts: the bit of the first toggle
    int count = 1;       // MultiSpeeds, InputFunctions (Z100Layout), Contacts: controls
    Runs runs = Runs::Both;
    ReadRule rule = ReadRule::Plain;
    int low = 0, high = 0; // Clamp
    ImageCopy copy{};
    std::string_view readSection{}; // a merged reader section's code text
    bool readBeforePrevious = false; // the reader swaps it with the section before it
    bool rate = false;               // B23: the Z100 rate at Block1[32..35]

    bool writes(ImageLayout layout) const;   // the writer runs it (and steps)
    bool stores(ImageLayout layout) const;   // it stores bytes
    bool reads(ImageLayout layout) const;    // the reader runs it
    ImagePos at(ImageLayout layout) const { return layout == ImageLayout::Z100Layout ? z100 : ro100; }
    int factor(ImageLayout layout) const { return layout == ImageLayout::Z100Layout ? factorZ100 : factorRO100; }
    // The catalogue codes of every control the section touches in this layout.
    std::vector<std::string> parameterCodes(ImageLayout layout) const;
};

// Every writer section, in the writer's order, from "A03" to "B85".
std::span<const ImageSection> imageSections();

// One reader section: its code text and the writer sections it reads, in order.
struct ReaderSection {
    std::string code;
    std::vector<const ImageSection *> parts;
};
// The reader's order: "A04" before "A03", "A204" before "A203", the merged sections.
const std::vector<ReaderSection> &readerSections();

// The image position of multi-speed k (0 = A21) in a layout.
ImagePos multiSpeedPos(ImageLayout layout, int k);

// --- Values by parameter code --------------------------------------------------------------------

// Where a parameter's value lies in a layout, as the section that stores it says: its first byte,
// the number of its bytes (2 for a pair, else 1) and, for an on/off value that shares its byte
// with others, its bit (-1 when the bytes hold nothing else).
struct ValuePlace {
    ImagePos pos;
    int width = 1;
    int bit = -1;
};
// The place of a parameter named by any code of its row ("F01" and "A20" name one row). Raises 5
// (invalid procedure call) when no section of the layout stores that value on its own.
ValuePlace valuePlace(std::string_view code, ImageLayout layout);

// The bytes of a value in two blocks laid out as a read reply (index 0 the lead byte), as
// the block reads fill them. Raises 9 (subscript out of range) when a block is too short.
std::span<std::uint8_t> valueBytes(std::vector<std::uint8_t> &block1, std::vector<std::uint8_t> &block2,
                                   const ValuePlace &place);

// --- The walks -----------------------------------------------------------------------------------

// The writer: codes the document into the image section by section. Bytes and bits no section
// writes keep their values. A value that does not fit its bytes raises overflow (6) in its
// section; no later section runs.
void EncodeRO100Image(document::ro100::frmDocument &doc, RO100ParameterImage &image);
// The reader: writes the image into the document's controls section by section. A value its
// slider refuses raises 380 in its section; the sections before keep their effect.
void DecodeRO100Image(document::ro100::frmDocument &doc, const RO100ParameterImage &image);

// The same on the main window's active document (raises 91 when it is no RO100-family document).
void EncodeActiveRO100Document(RO100ParameterImage &image);
void DecodeIntoActiveRO100Document(const RO100ParameterImage &image);

} // namespace orvane::link
