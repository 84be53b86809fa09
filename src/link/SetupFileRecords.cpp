/*
 * Reads and writes the counted text records of set-up files, tells a file's family from its model
 * text, and shows the box that refuses a file. A reader calls count first, since text takes the
 * record's count as it stands. The family test reads only the start of the file and settles on
 * DA300 unless one of three model prefixes matches.
 */
#include "link/SetupFileRecords.h"

#include <algorithm>

#include "forms/Services.h"
#include "forms/basic.h"

namespace orvane::link {

qint64 VariantStringField::put(forms::BinaryFile &file, qint64 pos, std::string_view utf8)
{
    return file.putVariantString(pos, utf8);
}

std::optional<std::uint16_t> VariantStringField::count(const forms::BinaryFile &file, qint64 pos)
{
    // The order matters: the length test keeps both 16-bit reads inside the file. A record at 310
    // with count 0 ends at byte 313, so a file of 313 bytes just holds it.
    if (pos < 1 || pos + 3 > file.size() || file.getUInt16(pos) != TextType)
        return std::nullopt;
    const std::uint16_t n = file.getUInt16(pos + 2);
    if (pos + 3 + n > file.size())
        return std::nullopt;
    return n;
}

std::string VariantStringField::text(const forms::BinaryFile &file, qint64 pos, int maxChars)
{
    // Caps the stored count, so a record that counts 300 characters yields 100 when maxChars is
    // 100.
    const int n = std::min<int>(file.getUInt16(pos + 2), maxChars);
    return forms::cp1252ToUtf8(file.getBytes(pos + 4, n).toStdString());
}

namespace {
// Where the model text of an RO100-family set-up file begins, and how much of it tells the kind.
constexpr qint64 KindTextPosition = 274;
constexpr qsizetype KindTextLength = 25;
} // namespace

document::DocumentFamily SetupFileKindTest(const std::string &path)
{
    namespace model = document::model;
    // Only the bytes looked at: the family's load procedure reads the whole file.
    const forms::BinaryFile file(forms::readFileStart(path, KindTextPosition - 1 + KindTextLength));
    if (file.size() < KindTextPosition - 1 + KindTextLength)
        return document::DocumentFamily::DA300;
    const QByteArray bytes = file.getBytes(KindTextPosition, KindTextLength);
    const std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Titan is left out on purpose of the result: its files take the DA300 return below.
    for (std::string_view prefix : {model::Linnet, model::Marabou, model::Fulmar})
        if (forms::StartsWithExact(text, prefix, prefix.size()))
            return document::DocumentFamily::RO100;
    return document::DocumentFamily::DA300;
}

void RefuseSetupFile(const std::string &path, bool german)
{
    if (german)
        forms::MsgBox("Die Datei kann nicht als Setup-Datei geöffnet werden:\n" + path +
                          "\nSie ist zu kurz, beschädigt oder von anderer Art.",
                      forms::mb::Critical, "Fehler in Setup-Datei");
    else
        forms::MsgBox("The file cannot be opened as a set-up file:\n" + path +
                          "\nIt is too short, damaged or of another kind.",
                      forms::mb::Critical, "Set-up File Error");
}

} // namespace orvane::link
