#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "link/InverterLink.h"
#include "platform/SerialPort.h"

// The DA300-family procedures on the serial link: the drive memory read, the series probe and
// the drive identification; the EEPROM image transfer (EepromTransfer.h); the command word and
// the operator display (CommandWord.h).
namespace orvane::link::da300 {

// What the procedures need of the program: its serial port, the time-out of every wait in
// seconds (CommTimeoutSeconds) and the language of the messages they show.
struct LinkContext {
    platform::SerialPort &port;
    int timeoutSeconds = 8;
    bool german = false;
};

// The value ReadDriveValue gives for every failure.
inline constexpr double FailedValue = 9999;

// Reads nBytes (1 to 4) at the RAM address addrHigh:addrLow and returns the value, most
// significant byte first, divided by divisor; 9999 on any failure. Opens the port only when it
// finds it closed (and then closes it again); expects binary input mode. The read must keep in
// step with the drive (StepWatch): a byte past the awaited answer of any wait, or one that comes
// after the reply, puts it out of step, and its value is never taken. A failure (a time-out, a
// read out of step or a run-time error) beeps, shows the "Communications Error" box for a run-time
// error only and closes the port, whoever opened it. A 4-byte value from 80000000 hex does not fit
// (overflow, error 6); a divisor of 0 is error 11.
double ReadDriveValue(const LinkContext &link, std::int16_t addrHigh, std::int16_t addrLow, std::int16_t nBytes,
                      std::int16_t divisor);

// The series byte 03F4 of a closed port, in binary mode, read as ReadDriveValue reads: "DA300"
// (0), "R300I" (1), "Failed" (no value: a time-out or a read out of step, with a beep, no box and
// the port closed) or "Dunno" (any other value).
std::string ProbeDriveSeries(const LinkContext &link);

// A row of the model table of both series.
struct DriveModelRow {
    int series;        // 0 DA300, 1 R300I
    int voltageClass;  // 0 the LF models, 1 the HF models
    int capacityCode;  // 1 to 19
    const char *name;
    double ratedAmps;
};
// The 54 rows.
const std::vector<DriveModelRow> &driveModelTable();

struct DriveIdentity {
    double ratedAmps = 0;
    std::string modelName = "Unknown";
};

// Reads series, capacity code, voltage class and region (03F4, 03F2, 03F3, 03F1) through
// ReadDriveValue and looks the drive up: its name and rated current, "Unknown" and 0 A off the
// table; region 1 appends "E", 2 "U". A failed read (a time-out, an error or a read out of step)
// ends it with "Unknown", 0 A and no suffix.
DriveIdentity IdentifyDrive(const LinkContext &link);

} // namespace orvane::link::da300
