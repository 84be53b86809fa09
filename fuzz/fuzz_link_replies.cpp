// The drive's answers as any bytes, fed to the port as FeedLine.h tells. The panel detection,
// the drive identification, the parameter block read and the EEPROM read each run on it in turn
// and end in their own outcomes with the port closed.

#include <cstdint>

#include "link/RO100Blocks.h"
#include "link/RO100Panel.h"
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
    std::int16_t status = -1;
    link::ReadParameterBlocks(port, 8, block1, block2, status);
    fuzz::check(status == link::BlocksDone || status == link::BlocksTimedOut, "the block read gave another status");
    if (status == link::BlocksDone)
        fuzz::check(block1.size() >= 130 && block2.size() >= 130, "a block read ended short");
    port.setPortOpen(false);

    port.setPortOpen(true);
    link::da300::DA300EepromImage image;
    const int failed = link::da300::ReadEepromImage(context, "", image);
    fuzz::check(failed == 0 || failed == 1, "the EEPROM read gave another result");
    if (failed == 0)
        for (const link::da300::EepromBlock &b : link::da300::eepromBlocks())
            fuzz::check(int((image.*b.array).size()) > b.bytesRead, "an EEPROM block ended short");
    port.setPortOpen(false);
    return 0;
}
