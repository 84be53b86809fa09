#pragma once

#include <cstdint>
#include <string>

#include "link/da300/DriveLink.h"

namespace orvane::link::da300 {

// KeyStep after a time-out.
inline constexpr std::int16_t KeyStepTimedOut = 99;

// The command word of each KeyStep 1 to 10 (1 KeyStart, 3 KeyReset).
std::uint16_t commandWordOf(std::int16_t keyStep);

// Writes the command word of KeyStep (1 to 10) under one budget for the whole call and returns
// KeyStep, or 99 on a time-out (then nothing more is sent, no acknowledgement either). Another
// KeyStep raises error 5 before anything is sent. The port is used as the caller left it.
std::int16_t SendCommandWord(const LinkContext &link, std::int16_t keyStep);

// Reads the operator display under one budget for the whole call: the whole reply (38 bytes or
// more, one character per byte), or "Failed" on a time-out. Used in text input mode; the port is
// used as the caller left it.
std::string FetchOperatorText(const LinkContext &link);

} // namespace orvane::link::da300
