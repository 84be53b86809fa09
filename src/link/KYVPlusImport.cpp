/*
 * Loads a text parameter file into the two block arrays once its drive type fits the document's
 * model. Items are read strictly in order: title, type, everything up to the marker, then the
 * numbers. A refused type ends the reading before any parameter byte is taken.
 */
#include "link/KYVPlusImport.h"

#include <array>
#include <cmath>

#include <QString>

#include "document/common/SetupDocument.h"
#include "forms/Services.h"
#include "forms/basic.h"
#include "forms/files.h"

namespace orvane::link {

namespace {

// One refusal message in both languages; the row's index is the drive type minus 1.
struct DriveTypeRow {
    const char *english;
    const char *german;
};
// Drive types 1 to 4; 5 is refused without a message.
constexpr std::array<DriveTypeRow, 4> DriveTypeMessages = {{
    {"KYV Plus File for Z100. Incompatible with Selected Form", "KYV Plus Datei für Z100. Nicht kompatibel."},
    {"KYV Plus File for J100. Incompatible with Selected Form", "KYV Plus Datei für J100. Nicht kompatibel."},
    {"KYV Plus File for J300. Incompatible with Selected Form", "KYV Plus Datei für J300. Nicht kompatibel."},
    {"KYV Plus File for RO100. Incompatible with Selected Form", "KYV Plus Datei für RO100. Nicht kompatibel."},
}};

// The drive type 1 to 5, or 0 when the item is no whole number in that range (a number of any
// size may stand in a damaged file: it is compared before it is converted).
int driveType(const std::string &item)
{
    bool ok = false;
    const double v = QString::fromStdString(item).trimmed().toDouble(&ok);
    // The negated range test also turns away NaN, for which both comparisons are false. 2.5 lies
    // in the range but differs from its floor, so it gives 0 as well.
    if (!ok || !(v >= 1 && v <= 5) || v != std::floor(v))
        return 0;
    return static_cast<int>(v);
}

} // namespace

std::optional<KYVPlusRefusal> KYVPlusDriveTypeRefusal(const std::string &driveTypeItem, const std::string &invModel,
                                                      bool german)
{
    namespace model = document::model;
    const int type = driveType(driveTypeItem);
    // The accepting cases come before the message lookup because types 1 and 4 have rows there
    // too, for models they do not fit.
    if (type == 4 && model::isFulmar(invModel))
        return std::nullopt;
    if (type == 1 && (invModel.starts_with(model::Linnet) || invModel.starts_with(model::Marabou)))
        return std::nullopt;
    if (type >= 1 && type <= 4) {
        const DriveTypeRow &row = DriveTypeMessages[static_cast<std::size_t>(type - 1)];
        return KYVPlusRefusal{german ? row.german : row.english, german ? "Inkompatibilität." : "Incompatibility"};
    }
    // An empty refusal still refuses: the caller stops on any value and merely skips the message
    // box. Only nullopt lets the reading go on.
    if (type == 5)
        return KYVPlusRefusal{};
    // The English title is spelt as the older program spelt it.
    return KYVPlusRefusal{german ? "Datei Format ist kein KYV Plus Format."
                                 : "File Format Not Recognized as KYV Plus File.",
                          german ? "Inkompatibilität." : "Incompatibilty"};
}

std::optional<KYVPlusFile> ReadKYVPlusFile(const std::string &path, const std::string &invModel, bool german)
{
    forms::SequentialReader reader = forms::SequentialReader::fromFile(path);
    KYVPlusFile file;
    file.title = reader.readItem();
    const std::string type = reader.readItem();
    if (auto refusal = KYVPlusDriveTypeRefusal(type, invModel, german)) {
        if (!refusal->text.empty())
            forms::MsgBox(refusal->text, forms::mb::Critical, refusal->title);
        return std::nullopt;
    }
    // The loop has no end test of its own; in a file without the marker it ends through the error
    // the reader raises.
    while (reader.readItem() != KYVPlusMarker) {
    }
    // Element 0 is left alone, as the block arrays count from 1.
    for (std::size_t i = 1; i <= 128; ++i)
        file.image.Block1[i] = forms::CByte(reader.readNumber());
    // The file holds 127 numbers for this block, so the first one after block 1 lands in element
    // 2.
    for (std::size_t i = 2; i <= 128; ++i)
        file.image.Block2[i] = forms::CByte(reader.readNumber());
    return file;
}

} // namespace orvane::link
