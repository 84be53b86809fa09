/*
 * Turns an RO100SetupFile into the bytes of its file and back. Writing lays the two image blocks
 * and then the three text records at their fixed positions. Reading checks the three records
 * before it copies anything, so the caller gets either a filled struct or nothing. The model text
 * is read at a fixed length, whatever its record counts, which is why it goes through
 * fixModelText.
 */
#include "link/RO100SetupFile.h"

#include <array>

#include "document/common/SetupDocument.h"
#include "forms/files.h"
#include "link/SetupFileRecords.h"

namespace orvane::link {

namespace {

// The 130 bytes of each block from position 1 and 131.
constexpr qint64 Block1Pos = 1;
constexpr qint64 Block2Pos = 131;
constexpr int BlockBytes = 130;

struct ModelCut {
    std::string_view prefix;
    std::size_t kept;
};
constexpr std::array<ModelCut, 4> ModelCuts = {{
    {document::model::Linnet, 22},
    {document::model::Marabou, 23},
    {document::model::Fulmar, 22},
    {document::model::Titan, 20},
}};

QByteArray blockBytes(const std::array<std::uint8_t, 130> &block)
{
    return QByteArray(reinterpret_cast<const char *>(block.data()), BlockBytes);
}

void copyBlock(const forms::BinaryFile &file, qint64 pos, std::array<std::uint8_t, 130> &block)
{
    // The loop indexes BlockBytes bytes without asking how many came back, so the file must reach
    // the end of the block; readRO100SetupFile has checked that by the time it calls this.
    const QByteArray bytes = file.getBytes(pos, BlockBytes);
    for (int i = 0; i < BlockBytes; ++i)
        block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
}

} // namespace

QByteArray writeRO100SetupFile(const RO100SetupFile &f)
{
    forms::BinaryFile file;
    file.putBytes(Block1Pos, blockBytes(f.image.Block1));
    file.putBytes(Block2Pos, blockBytes(f.image.Block2));
    VariantStringField::put(file, RO100ModelRecordPos, f.InvModel);
    VariantStringField::put(file, RO100ClassRecordPos, f.InvClass);
    VariantStringField::put(file, RO100ProjectRecordPos, f.ProjectText);
    return file.bytes();
}

std::optional<RO100SetupFile> readRO100SetupFile(const QByteArray &bytes)
{
    const forms::BinaryFile file(bytes);
    // The project record lies last, so its check also covers the fixed reads below: 313 bytes at
    // least, against 298 for the model text and 307 for the class. An empty text passes, because a
    // count of 0 is still a value.
    if (!VariantStringField::count(file, RO100ModelRecordPos) || !VariantStringField::count(file, RO100ClassRecordPos) ||
        !VariantStringField::count(file, RO100ProjectRecordPos))
        return std::nullopt;
    RO100SetupFile f;
    copyBlock(file, Block1Pos, f.image.Block1);
    copyBlock(file, Block2Pos, f.image.Block2);
    f.InvModel = forms::cp1252ToUtf8(
        fixModelText(file.getBytes(RO100ModelRecordPos + 4, RO100ModelChars).toStdString()));
    f.InvClass = forms::cp1252ToUtf8(file.getBytes(RO100ClassRecordPos + 4, RO100ClassChars).toStdString());
    f.ProjectText = VariantStringField::text(file, RO100ProjectRecordPos, RO100ProjectChars);
    return f;
}

std::string fixModelText(std::string_view raw25)
{
    std::string text(raw25);
    if (!text.empty() && static_cast<unsigned char>(text.back()) < 32)
        text.pop_back();
    // A shorter model is read together with the zero bytes after it. A 22-character linnet text
    // arrives as 25 bytes, loses one zero above and the other two here.
    for (const ModelCut &cut : ModelCuts)
        if (text.starts_with(cut.prefix)) {
            if (text.size() > cut.kept)
                text.resize(cut.kept);
            break;
        }
    return text;
}

} // namespace orvane::link
