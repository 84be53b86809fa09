#pragma once

#include "link/InverterLink.h"

// The frames of the parameter-block transfer as a drive sees them, and its answers.
namespace orvane::linktest::frames {

inline const link::Bytes ReadHeader1 = link::fromHex("01 0C 03 00 0F");
inline const link::Bytes ReadFrame1 = link::fromHex("02 80 00 00 80");
inline const link::Bytes ReadHeader2 = link::fromHex("01 16 03 00 15");
inline const link::Bytes ReadFrame2 = link::fromHex("02 80 01 00 81");
inline const link::Bytes WriteHeader1 = link::fromHex("01 0B 83 00 88");
inline const link::Bytes WriteHeader2 = link::fromHex("01 15 83 00 96");
inline const link::Bytes WriteReply = {0x02, 0x00};
inline const link::Bytes Accepted = {0x06, 0x00, 0x0B, 0x00, 0x0B};
inline const link::Bytes Refused = {0x06, 0x06, 0x0B, 0x00, 0x0D};

} // namespace orvane::linktest::frames
