#pragma once

#include <optional>
#include <string>

#include "link/RO100ParameterImage.h"

// The text files of the older set-up program (*.QEL): a title, a drive type, then after the item
// "START OF EEPROM DATA" the 128 bytes of parameter block 1 and bytes 1 to 127 of block 2.
namespace orvane::link {

inline constexpr const char *KYVPlusMarker = "START OF EEPROM DATA";
inline constexpr const char *KYVPlusFilter = "KYV Plus Files (*.QEL)|*.QEL";

struct KYVPlusFile {
    std::string title;
    RO100ParameterImage image; // Block1[1..128], Block2[2..128]; every other byte 0
};

// The refusal of a drive type for a document's model text: the message and title to show, or an
// empty text when the file is refused silently. Nothing when the type fits the model.
struct KYVPlusRefusal {
    std::string text;
    std::string title;
};
std::optional<KYVPlusRefusal> KYVPlusDriveTypeRefusal(const std::string &driveTypeItem, const std::string &invModel,
                                                      bool german);

// Reads the file at path for a document of model text invModel. A drive type the document does
// not take shows its refusal (if it has one) and gives nothing. A file that cannot be opened, has
// no marker, too few items after it, an item that is no number or a number that is no byte
// raises the run-time error of that fault.
std::optional<KYVPlusFile> ReadKYVPlusFile(const std::string &path, const std::string &invModel, bool german);

} // namespace orvane::link
