#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SerialPort.h"

// The checks a transfer makes of the drive's answers: an image is read twice and taken only when
// both readings kept in step with the drive (StepWatch) and agree, and what was written is read
// back and compared byte for byte. A check that fails ends the transfer as "Failed"; the
// procedure notes why, and the command that called it shows the note after its "Failed" report.
namespace orvane::link {

// The outcome of a checked read or read-back. OutOfStep: an exchange of the reading did not keep
// in step with the drive (StepWatch); its bytes are not taken.
enum class ReadCheck { Same, Differs, TimedOut, OutOfStep };

// Why a checked transfer failed.
enum class CheckFault {
    Inconsistent, // two readings of the drive's image differ; nothing was written or loaded
    Differs,      // the image read back differs from the image written
    NotReadBack,  // the image written could not be read back
};

struct TransferCheck {
    CheckFault fault = CheckFault::Inconsistent;
    // Differs: the code of the first parameter whose bytes differ; empty when only bytes that no
    // parameter owns differ.
    std::string parameter;
    // Inconsistent: whether the readings were a download's (nothing was sent) or an upload's.
    bool download = false;
    // Inconsistent: a reading did not keep in step with the drive (else two readings differ).
    bool outOfStep = false;
};

// Notes why the transfer under way failed (the last note wins), and takes the note (none left).
void noteTransferCheck(const TransferCheck &check);
std::optional<TransferCheck> takeTransferCheck();

// Notes why a reading taken before a download writes or an upload loads was not used: a reading
// out of step, or two that differ. Nothing for one that was used or timed out.
void noteReading(ReadCheck read, bool download);

// The first index in from..to (inclusive) at which a and b differ, or -1 when they agree there;
// an index that one of them lacks counts as a difference.
int firstDifference(const platform::SerialBytes &a, const platform::SerialBytes &b, int from, int to);

// A read-back: whether it agrees with what was written, and the arrays read back, one a block in
// transfer order (empty for a block not read back).
struct ReadBack {
    ReadCheck outcome = ReadCheck::Same;
    std::vector<platform::SerialBytes> arrays;
};

// The code of the parameter that owns element `index` of block `block` where the byte sent and the
// byte read back differ; empty for a byte no parameter owns.
using ParameterOwner = std::function<std::string(int block, int index, std::uint8_t sent, std::uint8_t back)>;

// Notes a read-back that failed: NotReadBack after a time-out or a reading out of step, else Differs with the first
// parameter whose bytes differ, looked for block by block (sent[b] against the array read back
// of block b + 1) over the elements 1 to lastIndex[b].
void noteReadBack(const ReadBack &readBack, const std::vector<const platform::SerialBytes *> &sent,
                  const std::vector<int> &lastIndex, const ParameterOwner &owner);

} // namespace orvane::link
