#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "document/common/SetupDocument.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "link/RO100ParameterImage.h"
#include "link/da300/DA300ImageCodec.h"
#include "shell/KYV32Main.h"
#include "support/DriveSimulator.h"

// What a drive simulator holds of a set-up, for the tests and benchmarks of Download and Upload.
namespace orvane::transfertest {

using testsupport::Bytes;

// The memory a transfer can change: block 1, block 2 and the EEPROM.
inline std::vector<Bytes> driveMemory(const testsupport::DriveSimulator &sim)
{
    return {sim.block(1), sim.block(2), sim.eeprom()};
}
inline void setDriveMemory(testsupport::DriveSimulator &sim, const std::vector<Bytes> &memory)
{
    sim.setBlock(1, memory[0]);
    sim.setBlock(2, memory[1]);
    sim.setEeprom(0, memory[2]);
}

// The memory with the document's values written over it as the family's codec does it, without
// progress steps: what a download leaves on the drive.
inline std::vector<Bytes> overlaid(document::SetupDocument &doc, std::vector<Bytes> memory)
{
    const std::string progress = shell::ProgressSwitch;
    shell::ProgressSwitch = "OFF";
    if (auto *titan = dynamic_cast<document::da300::frmDocTitan *>(&doc)) {
        // Each array holds its block after a frame byte; the last byte read is not written.
        link::da300::DA300EepromImage image = link::da300::newFileImage();
        for (const link::da300::EepromBlock &b : link::da300::eepromBlocks())
            std::copy_n(memory[2].begin() + b.start, b.bytesRead, (image.*b.array).begin() + 1);
        link::da300::EncodeDA300Image(*titan, image);
        for (const link::da300::EepromBlock &b : link::da300::eepromBlocks())
            std::copy_n((image.*b.array).begin() + 1, b.bytesWritten, memory[2].begin() + b.start);
    } else {
        link::RO100ParameterImage image;
        std::copy(memory[0].begin(), memory[0].end(), image.Block1.begin() + 1);
        std::copy(memory[1].begin(), memory[1].end(), image.Block2.begin() + 1);
        link::EncodeRO100Image(dynamic_cast<document::ro100::frmDocument &>(doc), image);
        memory[0].assign(image.Block1.begin() + 1, image.Block1.end() - 1);
        memory[1].assign(image.Block2.begin() + 1, image.Block2.end() - 1);
    }
    shell::ProgressSwitch = progress;
    return memory;
}

} // namespace orvane::transfertest
