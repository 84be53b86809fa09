#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>

#include "link/RO100ParameterImage.h"

// The set-up file of a ZN linnet, ZN marabou or ZN fulmar set-up: the 260 bytes of the parameter
// image, then the model text, voltage class and project text as text records at positions 270,
// 300 and 310 (positions count the first byte as 1). Unwritten gaps are zero bytes; a file holds
// exactly 313 + n bytes for a project text of n characters.
namespace orvane::link {

inline constexpr qint64 RO100ModelRecordPos = 270;
inline constexpr qint64 RO100ClassRecordPos = 300;
inline constexpr qint64 RO100ProjectRecordPos = 310;
// How many characters a reader takes of each text.
inline constexpr int RO100ModelChars = 25;
inline constexpr int RO100ClassChars = 4;
inline constexpr int RO100ProjectChars = 100;

struct RO100SetupFile {
    RO100ParameterImage image;
    std::string InvModel;    // UTF-8
    std::string InvClass;    // "230V" or "400V"
    std::string ProjectText; // UTF-8
};

// The bytes of the file. A text of more than 65535 characters raises Overflow (6).
QByteArray writeRO100SetupFile(const RO100SetupFile &file);

// The file's contents, or nothing when the bytes cannot hold the layout: shorter than the
// project record's end, or a record whose type word is not 8 or whose count runs past the end.
// The model text gets fixModelText; the project text is the first n characters its record
// counts, at most 100.
std::optional<RO100SetupFile> readRO100SetupFile(const QByteArray &bytes);

// The stored model text cut to its model: the 25 characters read from position 274 lose a last
// character below code 32, then a text that begins with a known variant is cut to that variant's
// length (linnet and fulmar 22, marabou 23, titan 20). Bytes in, Windows-1252 bytes out.
std::string fixModelText(std::string_view raw25);

} // namespace orvane::link
