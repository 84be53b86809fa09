#pragma once

#include <cstdint>
#include <string>

#include "platform/SerialPort.h"

// The operator panel of a Z100/RO100 drive worked from the host: key presses, the display read
// and the model detection that steps the display.
namespace orvane::link {

// One press of a panel key: writes the key word with CmdPanelKey and waits for its 2-byte reply.
// TimedOut := 1 when a wait times out (every wait has timeoutSeconds from its own start), else 0.
// The port must be open; port errors reach the caller.
void PressPanelKey(platform::SerialPort &port, int timeoutSeconds, std::uint16_t KeyWord, std::int16_t &TimedOut);

// One read of the 16-character display with CmdReadPanel (19-byte reply). On success PanelText
// := reply characters 2 to 17 and Digit := the value of character 18 (0 unless it is a digit);
// on a time-out both keep what they held and TimedOut := 1. Port errors reach the caller.
void ReadPanelText(platform::SerialPort &port, int timeoutSeconds, std::string &PanelText, std::int16_t &Digit,
                   std::int16_t &TimedOut);

// The results of DetectPanelModel.
inline constexpr const char *DetectedZ100 = "Z100";
inline constexpr const char *DetectedRO100 = "RO100";
inline constexpr const char *DetectedDunno = "Dunno";
inline constexpr const char *DetectedFailed = "Failed";

// Tells a Z100 from an RO100 by its display: sets text input mode and opens the port, presses
// 0x0200 once and 0x0100 six times, reads ("/Hz" gives "Z100"), presses 0x0100 eight more times,
// reads again ("ADJ-O" gives "RO100"). Neither gives "Dunno". The presses and reads are one
// reading that must keep in step with the drive (StepWatch). A time-out, or an exchange out of
// step, ends it at once with "Failed" and no message; a run-time error shows the "Communications
// Error" box (German when asked) and gives "Failed". The port is closed, in text mode, on every
// outcome.
void DetectPanelModel(platform::SerialPort &port, int timeoutSeconds, bool german, std::string &Result);

} // namespace orvane::link
