#pragma once

#include <optional>
#include <string>

#include "link/da300/EepromTransfer.h"

// The text files of the operator-panel simulator (*.VPX): a project text, a family word, any
// items up to the item "Data", then the 771 numbers of the EEPROM image in the element order of
// the set-up file (254 of Eprom3, 254 of Eprom4, 231 of Eprom5, 32 of Eprom6).
namespace orvane::link::da300 {

inline constexpr const char *VPXMarker = "Data";
inline constexpr const char *VPXFilter = "VPX Simulator Files (*.VPX)|*.VPX";

struct VPXFile {
    std::string projectText;
    DA300EepromImage image; // the elements 0 to 255 of each array, those past the numbers 0
};

// The refusal of a family word for a document's model text: the message and the title. Nothing
// when the document takes the file: "DA300" for a model text beginning "DA300", "R300I" for one
// beginning "R300I" or with the titan prefix (exact, case-sensitive).
struct VPXRefusal {
    std::string text;
    std::string title;
};
std::optional<VPXRefusal> VPXFamilyRefusal(const std::string &familyWord, const std::string &invModel, bool german);

// Reads the file at path for a document of model text invModel. A family word the document does
// not take shows its refusal and gives nothing. A file that cannot be opened, ends before "Data"
// or before the 771st number, has an item among the numbers that is no number or a number that
// is no byte (rounded, halves to even) raises the run-time error of that fault.
std::optional<VPXFile> ReadVPXFile(const std::string &path, const std::string &invModel, bool german);

} // namespace orvane::link::da300
