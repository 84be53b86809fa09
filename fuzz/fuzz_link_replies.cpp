// The drive's answers as any bytes, fed to the port as FeedLine.h tells. The panel detection,
// the drive identification, and the readings of the parameter blocks and of the EEPROM image that
// Download and Upload make (each kept in step with the drive) run on it in turn and end in their
// own outcomes with the port closed.

#include <cstdint>

#include "link/RO100Blocks.h"
#include "link/RO100Panel.h"
#include "link/TransferCheck.h"
#include "link/da300/DriveLink.h"
#include "link/da300/EepromTransfer.h"
#include "platform/SerialPort.h"
#include "support/ScriptedServices.h"

#include "FeedLine.h"
#include "FuzzCheck.h"

using namespace orvane;

namespace {

void expectClosed(const platform::SerialPort &port, const char *what)
{
    fuzz::check(!port.PortOpen(), what);
}

// A single reading in step ends in one of these; only two readings can differ.
bool oneReadingsOutcome(link::ReadCheck read)
{
    return read == link::ReadCheck::Same || read == link::ReadCheck::TimedOut || read == link::ReadCheck::OutOfStep;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    testsupport::ScriptedServices env;
    const fuzz::FeedPorts feed(data, size, env.clock);
    platform::SerialPort port;

    std::string detected;
    link::DetectPanelModel(port, 8, false, detected);
    fuzz::check(detected == link::DetectedZ100 || detected == link::DetectedRO100 || detected == link::DetectedDunno ||
                    detected == link::DetectedFailed,
                "the detection gave another result");
    expectClosed(port, "the detection left the port open");
    fuzz::check(port.InputMode() == platform::InputModes::Text, "the detection left the port in binary mode");

    port.setInputMode(platform::InputModes::Binary);
    const link::da300::LinkContext context{port, 8, false};
    const link::da300::DriveIdentity identity = link::da300::IdentifyDrive(context);
    fuzz::check(!identity.modelName.empty(), "the identification gave no model name");
    expectClosed(port, "the identification left the port open");

    port.setPortOpen(true);
    platform::SerialBytes block1, block2;
    const link::ReadCheck blocks = link::ReadParameterBlocksInStep(port, 8, block1, block2);
    fuzz::check(oneReadingsOutcome(blocks), "the block read gave another outcome");
    if (blocks == link::ReadCheck::Same)
        fuzz::check(block1.size() == 130 && block2.size() == 130, "a block read in step took other than its reply");
    port.setPortOpen(false);

    port.setPortOpen(true);
    link::da300::DA300EepromImage image;
    const link::ReadCheck eeprom = link::da300::ReadEepromImageInStep(context, "", image);
    fuzz::check(oneReadingsOutcome(eeprom), "the EEPROM read gave another outcome");
    if (eeprom == link::ReadCheck::Same)
        for (const link::da300::EepromBlock &b : link::da300::eepromBlocks())
            fuzz::check(int((image.*b.array).size()) > b.bytesRead, "an EEPROM block ended short");
    port.setPortOpen(false);
    return 0;
}
