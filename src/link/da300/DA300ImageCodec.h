#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Hook.h"
#include "link/ImageCodec.h"
#include "link/da300/EepromTransfer.h"

namespace orvane::document::da300 {
class frmDocTitan;
}

// The conversion between a ZN titan set-up document and its DA300EepromImage. The writer walks
// the sections of eepromSections() from "A003" to "B085" and puts each value of the document into
// the image; the reader walks eepromReaderSections() from "A004" to "C076" and writes the image
// back into the document. Every section names itself through enterSection (TransferSteps.h) before
// it touches the document; the second motor set runs only while the settings allow it.
namespace orvane::link::da300 {

// --- Byte joiners and splitter -------------------------------------------------------------------

// High × 256 + Low.
double JoinTwoBytes(const std::uint8_t &High, const std::uint8_t &Low);
// Byte3 × 16777216 + Byte2 × 65536 + Byte1 × 256 + Byte0.
double JoinFourBytes(const std::uint8_t &Byte3, const std::uint8_t &Byte2, const std::uint8_t &Byte1,
                     const std::uint8_t &Byte0);

// Value × Factor rounded to a whole number (halves to even) and split into four parts, most
// significant first. The caller turns each part into a byte by the byte rule, which succeeds for
// all four exactly when the product lies in 0 to 4294967295.
void SplitToFourBytes(double Value, std::int16_t Factor, float &Byte3, float &Byte2, float &Byte1, float &Byte0);

// The image a save starts from: the four arrays with the elements 0 to 255, all 0.
DA300EepromImage newFileImage();

// --- The second motor set ------------------------------------------------------------------------

// Whether the settings let titan set-ups carry their second motor set, read each time a walk
// reaches it. The program's composition root installs a reader of the settings store; without
// one secondMotorSetAvailable raises forms::MissingHook.
forms::Hook<bool()> &secondMotorSetReader();
bool secondMotorSetAvailable();

// --- The section tables --------------------------------------------------------------------------

// A place in the image: the array (3 to 5 for Eprom3 to Eprom5; 0: none) and its element.
struct EepromPos {
    int array = 0;
    int element = 0;
};
constexpr EepromPos E3(int i) { return {3, i}; }
constexpr EepromPos E4(int i) { return {4, i}; }
constexpr EepromPos E5(int i) { return {5, i}; }

// How a section turns its controls into bytes.
enum class EepromCoding {
    Number,         // (v + imageOffset) × factor in `width` bytes, most significant first
    ListCode,       // byte(code of the list's text in `digits` characters)
    Options,        // byte(index of the selected button); none selected: the byte is kept
    InputFunctions, // byte(code of the function text in 2 characters); no function (0) as 255
    Contacts,       // byte 1 for the caption "NC", else 0
    Region,         // the region of the settings store
};

// What the reader does beyond the plain inverse.
enum class EepromReadRule {
    Plain,
    // A stored lower value at or above the document's present upper value: the stored upper
    // value (the partner section) goes in first, so a valid pair always loads.
    BelowPartner,
    NotRead,
};

// One writer section. A section of several controls handles the parameters that follow its
// first one in code order ("B015" to "B020"), each `width` bytes after the one before.
struct EepromSection {
    std::string_view code;      // the section's code text, as the progress window shows it
    std::string_view parameter; // the catalogue code of its (first) control
    EepromCoding coding;
    EepromPos at{};
    int width = 1;  // Number: 1, 2 or 4 bytes
    int factor = 1;
    // Number: negative values stored as their complement (4 bytes: + 4294967296, read back when
    // above 40000; 1 byte: + 256, read back when above 100).
    bool signedValue = false;
    bool fromText = false; // the writer reads the value box, the reader writes the slider
    int digits = 1;        // ListCode: the writer's code width (the reader compares 2 characters)
    int count = 1;         // the number of controls
    EepromReadRule rule = EepromReadRule::Plain;
    std::string_view partner{};  // BelowPartner: the section of the upper value
    std::string_view readSection{}; // the reader's code text where it differs; equal neighbours merge
    bool readBeforePrevious = false; // the reader takes it before the section that precedes it
    bool secondSet = false;          // one of the second motor set

    // The catalogue codes of the controls it handles, in order (none for the region).
    std::vector<std::string> parameterCodes() const;
    // The place of control k.
    EepromPos place(int k) const
    {
        const int step = coding == EepromCoding::Number ? width : 1;
        return {at.array, at.element + k * step};
    }
};

// Every writer section, in the writer's order, from "A003" to "B085".
std::span<const EepromSection> eepromSections();

// One reader section: its code text and the writer sections it reads, in order.
struct EepromReaderSection {
    std::string code;
    std::vector<const EepromSection *> parts;
};
// The reader's order: "A004" before "A003", "A204" before "A203", "A064 A066 A068" as one
// section, no "B085".
const std::vector<EepromReaderSection> &eepromReaderSections();

// --- Values by parameter code --------------------------------------------------------------------

// Where a parameter's value lies in the image: the place of its control in the section that
// carries it and the number of its bytes.
struct EepromValuePlace {
    EepromPos pos;
    int width = 1;
};
// The place of a parameter named by any code of its row ("F001" and "A020" name one row). H002,
// which the walks leave alone, has a place of its own. Raises 5 (invalid procedure call) for a
// parameter the image does not hold.
EepromValuePlace eepromValuePlace(std::string_view code);

// The autotune method (1 static, 2 dynamic): a byte of the image that no parameter of a document
// stands for.
inline constexpr EepromValuePlace AutotuneMethodPlace{E5(212)};

// The bytes of a value in the image. Raises 9 (subscript out of range) when its array is too
// short.
std::span<std::uint8_t> valueBytes(DA300EepromImage &image, const EepromValuePlace &place);

// --- The walks -----------------------------------------------------------------------------------

// The writer: codes the document into the image section by section. Bytes no section writes keep
// their values, and so do those of the second motor set while the settings leave it out. A value
// that does not fit its bytes raises overflow (6) in its section; no later section runs. An array
// too short for a section's place raises 9.
void EncodeDA300Image(document::da300::frmDocTitan &doc, DA300EepromImage &image);
// The reader: writes the image into the document's controls section by section. A value its
// slider refuses raises 380 in its section; the sections before keep their effect. An image whose
// second maximum frequency (A204) is 0 carries no second motor set, which is then left alone.
void DecodeDA300Image(document::da300::frmDocTitan &doc, const DA300EepromImage &image);

// The main window's active document as a titan document; raises 91 when it is none.
document::da300::frmDocTitan &activeTitanDocument();

// The same on the main window's active document (raises 91 when it is no titan document).
void EncodeActiveDA300Document(DA300EepromImage &image);
void DecodeIntoActiveDA300Document(const DA300EepromImage &image);

} // namespace orvane::link::da300
