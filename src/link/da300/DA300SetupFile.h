#pragma once

#include <optional>
#include <string>

#include <QByteArray>

#include "link/da300/EepromTransfer.h"

// The set-up file of a ZN titan set-up: elements 0 to 253 of Eprom3 and Eprom4, 0 to 230 of
// Eprom5 and 0 to 31 of Eprom6, one after the other from position 1 (771 bytes), then the model
// text, voltage class and project text as text records at positions 800, 830 and 840 (positions
// count the first byte as 1). Unwritten gaps are zero bytes; a file holds exactly 843 + n bytes
// for a project text of n characters.
namespace orvane::link::da300 {

inline constexpr qint64 DA300ImageBytes = 771;
inline constexpr qint64 DA300ModelRecordPos = 800;
inline constexpr qint64 DA300ClassRecordPos = 830;
inline constexpr qint64 DA300ProjectRecordPos = 840;

// The model texts a file of this layout may carry (after the fix-up).
inline constexpr const char *PlainDA300Model = "DA300";

struct DA300SetupFile {
    DA300EepromImage image;
    std::string InvModel;    // UTF-8
    std::string InvClass;    // "400V"
    std::string ProjectText; // UTF-8
};

// The bytes of the file; array elements the image lacks are written as 0. A text of more than
// 65535 characters raises Overflow (6).
QByteArray writeDA300SetupFile(const DA300SetupFile &file);

// The file's contents, or nothing when the bytes cannot hold the layout: shorter than the project
// record's end, a record whose type word is not 8 or whose count runs past the end, or a model
// text that begins neither with the titan prefix nor with "DA300". The arrays have the elements
// 0 to 255, those past the file's bytes 0; the model text gets the fix-up of the set-up files;
// the project text is the first n characters its record counts, at most 100.
std::optional<DA300SetupFile> readDA300SetupFile(const QByteArray &bytes);

} // namespace orvane::link::da300
