#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/common/SetupDocument.h"
#include "forms/files.h"

// What the set-up files of both families share: the text record, and the box that refuses a
// file which cannot hold its family's layout.
namespace orvane::link {

// The record in which a set-up file stores a text: a 16-bit little-endian type word 8, a 16-bit
// little-endian count n, then n characters, one Windows-1252 byte each. Positions count the
// file's first byte as 1.
struct VariantStringField {
    static constexpr std::uint16_t TextType = 8;

    // Writes the record at pos (the text given as UTF-8) and returns the position after it.
    // A text of more than 65535 characters raises Overflow (6).
    static qint64 put(forms::BinaryFile &file, qint64 pos, std::string_view utf8);

    // The count of the record at pos when the file holds the whole record with type word 8;
    // nothing otherwise.
    static std::optional<std::uint16_t> count(const forms::BinaryFile &file, qint64 pos);

    // The first count characters of the record at pos, at most maxChars of them, as UTF-8.
    // The record must have passed count().
    static std::string text(const forms::BinaryFile &file, qint64 pos, int maxChars);
};

// The family whose load procedure reads the set-up file at path, told by the 25 characters at
// byte position 274 (counted from 1): a file whose characters there begin with the model prefix
// of ZN linnet (18 compared), ZN marabou (19) or ZN fulmar (18) is an RO100-family file; every
// other file, one too short to hold them included, is read as a DA300-family file. Raises File
// not found (53) or Path/File access error (75) when the file cannot be read.
document::DocumentFamily SetupFileKindTest(const std::string &path);

// The critical box "Set-up File Error" that refuses a file too short, damaged or of another kind
// for its layout, naming its path.
void RefuseSetupFile(const std::string &path, bool german);

} // namespace orvane::link
