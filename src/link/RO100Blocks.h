#pragma once

#include <cstdint>

#include "forms/Controls.h"
#include "link/TransferCheck.h"
#include "platform/SerialPort.h"

// The transfer of the two 128-byte parameter blocks of a Z100/RO100 drive.
namespace orvane::link {

inline constexpr int ParameterBlockSize = 128;

// Status of a block write.
enum BlockStatus : std::int16_t { BlocksDone = 0, BlocksTimedOut = 1, BlocksRefused = 2 };

// Clears panel 2 of the status bar, then writes elements 1 to 128 of Block1 and of Block2.
// Status 0; 2 when the drive's DataAnswer to block 1 has 06 as its second byte and that exchange
// kept in step with the drive (block 2 is still sent); 1 at the first time-out, which sends nothing more. An array without elements 1 to 128
// raises error 9 before any frame is sent. The port must be open in binary mode; port errors
// reach the caller.
void WriteParameterBlocks(platform::SerialPort &port, int timeoutSeconds, forms::StatusBar &statusBar,
                          const platform::SerialBytes &Block1, const platform::SerialBytes &Block2,
                          std::int16_t &Status);

// Reads block 1, then block 2, in one reading that must keep in step with the drive (StepWatch).
// Each array becomes the whole reply as received: index 0 the lead byte, 1 to 128 the block, 129
// the check, and any bytes that came with it. Same; TimedOut at the first time-out (every wait
// has timeoutSeconds from its own start), which leaves the array of that block and the ones after
// it as they were; or OutOfStep (the arrays then hold what came, not to be used). The port must be
// open in binary mode; port errors reach the caller.
ReadCheck ReadParameterBlocksInStep(platform::SerialPort &port, int timeoutSeconds, platform::SerialBytes &Block1,
                                    platform::SerialBytes &Block2);

// Reads both blocks twice, each reading in step, and keeps the second reading: TimedOut at the
// first time-out, OutOfStep when a reading did not keep in step, Differs when a block's two
// readings differ in its lead byte or its 128 bytes (a garbled answer), Same otherwise. The port
// must be open in binary mode; port errors reach the caller.
ReadCheck ReadParameterBlocksTwice(platform::SerialPort &port, int timeoutSeconds, platform::SerialBytes &Block1,
                                   platform::SerialBytes &Block2);

// Reads back what WriteParameterBlocks sent, in one reading that must keep in step (else
// OutOfStep), and compares elements 1 to 128 with Block1 and Block2: both blocks, or block 2 alone
// when the drive refused block 1 (it keeps its own block 1).
// Announces the verification to the progress window first. The port must be open in binary mode.
ReadBack ReadBackParameterBlocks(platform::SerialPort &port, int timeoutSeconds, const platform::SerialBytes &Block1,
                                 const platform::SerialBytes &Block2, bool block1Refused);

} // namespace orvane::link
