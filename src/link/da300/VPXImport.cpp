/*
 * Takes an EEPROM image and a project text from a VPX simulator file. The file is read strictly
 * forwards: project text, family word, items up to a marker, then the numbers of the four arrays,
 * so the order of the reads is the file format. The family is tested against the model before any
 * number is read.
 */
#include "link/da300/VPXImport.h"

#include <array>

#include "document/common/SetupDocument.h"
#include "forms/Services.h"
#include "forms/files.h"
#include "link/ImageCodec.h"
#include "link/da300/DA300ImageCodec.h"

namespace orvane::link::da300 {

namespace {

constexpr const char *FamilyDA300 = "DA300";
constexpr const char *FamilyR300I = "R300I";

// The numbers of each array, in the file's order.
struct ArrayCount {
    Bytes DA300EepromImage::*array;
    std::size_t count;
};
// The numbers form one run of 254 + 254 + 231 + 32 = 771, so a wrong count would shift the arrays
// after it.
constexpr std::array<ArrayCount, 4> ArrayCounts = {{
    {&DA300EepromImage::Eprom3, 254},
    {&DA300EepromImage::Eprom4, 254},
    {&DA300EepromImage::Eprom5, 231},
    {&DA300EepromImage::Eprom6, 32},
}};

} // namespace

// An empty result means the file is accepted. The family word must match exactly, the model by its
// beginning: "DA300 055 HF" takes a "DA300" file, while a titan model takes an "R300I" one.
std::optional<VPXRefusal> VPXFamilyRefusal(const std::string &familyWord, const std::string &invModel, bool german)
{
    if (familyWord == FamilyDA300 && invModel.starts_with(FamilyDA300))
        return std::nullopt;
    if (familyWord == FamilyR300I && (invModel.starts_with(FamilyR300I) || invModel.starts_with(document::model::Titan)))
        return std::nullopt;
    std::string text;
    if (familyWord == FamilyR300I)
        text = german ? "VPX Datei von R300I. Nicht kompatibel." : "VPX File for R300I. Incompatible with Selected Form";
    else if (familyWord == FamilyDA300)
        text = german ? "VPX Datei von DA300. Nicht kompatibel." : "VPX File for DA300. Incompatible with Selected Form";
    else
        text = german ? "Datei Format ist kein VPX Format." : "File Format Not Recognized as VPX File.";
    return VPXRefusal{text, german ? "Inkompatibilität." : "Incompatibility"};
}

std::optional<VPXFile> ReadVPXFile(const std::string &path, const std::string &invModel, bool german)
{
    forms::SequentialReader reader = forms::SequentialReader::fromFile(path);
    VPXFile file;
    file.projectText = reader.readItem();
    const std::string family = reader.readItem();
    if (auto refusal = VPXFamilyRefusal(family, invModel, german)) {
        forms::MsgBox(refusal->text, forms::mb::Critical, refusal->title);
        return std::nullopt;
    }
    // Drops everything up to and including the marker; the next item is the first number.
    while (reader.readItem() != VPXMarker) {
    }
    file.image = newFileImage();
    for (const ArrayCount &part : ArrayCounts) {
        Bytes &array = file.image.*part.array;
        // Filling starts at index 0, the place of the lead byte; elements past the count keep the
        // value the new image gave them.
        for (std::size_t i = 0; i < part.count; ++i)
            array[i] = toByte(reader.readNumber());
    }
    return file;
}

} // namespace orvane::link::da300
