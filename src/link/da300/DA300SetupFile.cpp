/*
 * Turns a titan set-up into the bytes of its file and back. Both directions walk one table of
 * array positions, so they cannot disagree on where an array lies, and the three texts sit in
 * records at fixed positions behind the arrays. Reading tests the records and the model text
 * before it fills anything, so a refused file yields no partial result.
 */
#include "link/da300/DA300SetupFile.h"

#include <algorithm>
#include <array>

#include "document/common/SetupDocument.h"
#include "forms/files.h"
#include "link/RO100SetupFile.h"
#include "link/SetupFileRecords.h"
#include "link/da300/DA300ImageCodec.h"

namespace orvane::link::da300 {

namespace {

// Where each array's elements lie in the file, and how many of them it holds.
struct ArrayPart {
    Bytes DA300EepromImage::*array;
    qint64 pos;
    int count;
};
// The parts join without a gap: 1 + 254 = 255, 255 + 254 = 509, 509 + 231 = 740, and the last byte
// is 740 + 32 - 1 = 771. A changed count moves the parts behind it and makes files already stored
// unreadable.
constexpr std::array<ArrayPart, 4> ArrayParts = {{
    {&DA300EepromImage::Eprom3, 1, 254},
    {&DA300EepromImage::Eprom4, 255, 254},
    {&DA300EepromImage::Eprom5, 509, 231},
    {&DA300EepromImage::Eprom6, 740, 32},
}};

constexpr int ModelChars = 25;
constexpr int ClassChars = 4;
constexpr int ProjectChars = 100;

} // namespace

QByteArray writeDA300SetupFile(const DA300SetupFile &f)
{
    forms::BinaryFile file;
    for (const ArrayPart &part : ArrayParts) {
        const Bytes &array = f.image.*part.array;
        QByteArray bytes(part.count, '\0');
        // The smaller of the two sizes bounds the copy: a short array leaves zeros in its tail, a
        // 256-element one loses what lies past the count.
        std::copy_n(array.begin(), std::min<std::size_t>(array.size(), std::size_t(part.count)), bytes.begin());
        file.putBytes(part.pos, bytes);
    }
    VariantStringField::put(file, DA300ModelRecordPos, f.InvModel);
    VariantStringField::put(file, DA300ClassRecordPos, f.InvClass);
    VariantStringField::put(file, DA300ProjectRecordPos, f.ProjectText);
    return file.bytes();
}

std::optional<DA300SetupFile> readDA300SetupFile(const QByteArray &bytes)
{
    const forms::BinaryFile file(bytes);
    if (!VariantStringField::count(file, DA300ModelRecordPos) || !VariantStringField::count(file, DA300ClassRecordPos) ||
        !VariantStringField::count(file, DA300ProjectRecordPos))
        return std::nullopt;
    // The text begins 4 bytes into its record, behind the type word and the count.
    const std::string model = fixModelText(file.getBytes(DA300ModelRecordPos + 4, ModelChars).toStdString());
    if (!model.starts_with(document::model::Titan) && !model.starts_with(PlainDA300Model))
        return std::nullopt;

    DA300SetupFile f;
    f.image = newFileImage();
    for (const ArrayPart &part : ArrayParts) {
        const QByteArray read = file.getBytes(part.pos, part.count);
        std::copy(read.begin(), read.end(), (f.image.*part.array).begin());
    }
    f.InvModel = forms::cp1252ToUtf8(model);
    f.InvClass = forms::cp1252ToUtf8(file.getBytes(DA300ClassRecordPos + 4, ClassChars).toStdString());
    f.ProjectText = VariantStringField::text(file, DA300ProjectRecordPos, ProjectChars);
    return f;
}

} // namespace orvane::link::da300
