#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "link/TransferCheck.h"
#include "link/da300/DriveLink.h"

namespace orvane::link::da300 {

// The drive's parameter EEPROM as read: four blocks, each the whole reply of its read (index 0
// the lead byte, index i the byte at the block's start + i - 1, then the check byte if it came).
struct DA300EepromImage {
    Bytes Eprom3;  // 000-0FB
    Bytes Eprom4;  // 0FC-1F7
    Bytes Eprom5;  // 1F8-2DC
    Bytes Eprom6;  // 2DD-2FB (2FB is read, never written)
};

// One block of the image.
struct EepromBlock {
    const char *arrayName;     // "Eprom3"
    std::uint16_t start;       // EEPROM address of data byte 1
    int bytesRead;
    int bytesWritten;
    Bytes DA300EepromImage::*array;
};
const std::array<EepromBlock, 4> &eepromBlocks();

// The project text that switches the memory dump on (whole text, case-sensitive).
inline constexpr const char *DumpMemoryKeyword = "Dump Memory";

// Reads the four blocks under one budget of the time-out for the whole call, in one reading that
// must keep in step with the drive (StepWatch; the check byte of the 31-byte block may follow its
// wait), and replaces each array as its block arrives. Same; TimedOut on a time-out (the blocks
// before the failing one are replaced, the others keep what they held); or OutOfStep (the arrays
// then hold what came, not to be used). With the project text "Dump Memory" every block is
// printed on the program's printer as it arrives; the job is ended after block 4. A print-out
// that cannot be made is abandoned, reported in its own box once the reading is over, and stops
// nothing. The port must be open and in binary mode; port errors pass through.
ReadCheck ReadEepromImageInStep(const LinkContext &link, const std::string &projectText, DA300EepromImage &image);

// Writes indexes 1 to n of the four arrays under one budget for the whole call. Returns Failed:
// 0, or 1 on a time-out (the blocks before the failing one have been written). An array too
// short for its block is error 9 before that block is sent.
int WriteEepromImage(const LinkContext &link, const DA300EepromImage &image);

// Reads the image twice, each reading under its own budget and in step, and keeps the second:
// TimedOut at the first time-out, OutOfStep when a reading did not keep in step, Differs when a
// block's two readings differ in its lead byte or its data bytes, Same otherwise. The memory dump, when the project text asks for it, prints the first reading.
ReadCheck ReadEepromImageTwice(const LinkContext &link, const std::string &projectText, DA300EepromImage &image);

// Reads the image back (one budget, no dump, in step: else OutOfStep) and compares the bytes each block writes with those
// of the image sent; announces the verification to the progress window first.
ReadBack ReadBackEepromImage(const LinkContext &link, const DA300EepromImage &sent);

} // namespace orvane::link::da300
