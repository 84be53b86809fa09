// The drive's answers as any bytes, fed to the port as FeedLine.h tells. The panel detection,
// the drive identification, the readings of the parameter blocks and of the EEPROM image that
// Download and Upload make, and the series probe (each kept in step with the drive) run on it in
// turn and end in their own outcomes with the port closed. A reading in step took every reply
// whole: each block exactly the length its read awaits (with the bytes the command may send past
// it), each memory read of the identification and the probe exactly its answers.

#include <cstdint>
#include <string>

#include "link/InverterLink.h"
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

// Whether a reply taken in step has the length its read of `count` bytes awaits, or up to the
// bytes the command sends past that.
bool awaitedLength(const platform::SerialBytes &reply, link::Command command, int count)
{
    const link::CommandInfo &read = *link::findCommand(command);
    const auto n = static_cast<std::uint8_t>(count);
    const int length = static_cast<int>(reply.size());
    return length >= link::replyLengthFor(read, n) && length <= link::replyLengthFor(read, n) + link::lateBytesFor(read, n);
}

// Whether the one-byte memory reads made since the line's frame `from` each took exactly their
// answers. The line hands out each answer whole after the frame it answers, and every read opens
// the port afresh; so a read that kept in step was handed exactly the header answer, the data
// answer and the reply it awaits, and no read was made after them.
bool memoryReadsTookTheirAnswers(const fuzz::Feed &feed, std::size_t from, std::size_t reads)
{
    if (feed.handed.size() != from + 3 * reads)
        return false;
    const std::size_t answers[3] = {link::HeaderAnswerLength, link::DataAnswerLength, 1 + 2};
    for (std::size_t i = from; i < feed.handed.size(); ++i)
        if (feed.handed[i] != answers[(i - from) % 3])
            return false;
    return true;
}

// A drive identified: a row of the table with its current, or "Unknown" with 0 A; then the
// region's suffix, if any (none after a failed read, which the name cannot tell).
bool identityOfTheTable(const link::da300::DriveIdentity &identity)
{
    for (const char *suffix : {"", "E", "U"}) {
        if (identity.modelName == std::string("Unknown") + suffix)
            return identity.ratedAmps == 0;
        for (const link::da300::DriveModelRow &row : link::da300::driveModelTable())
            if (identity.modelName == std::string(row.name) + suffix)
                return identity.ratedAmps == row.ratedAmps;
    }
    return false;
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
    const std::size_t identificationFrom = feed.feed().handed.size();
    const int beepsBefore = env.sound.beeps;
    const link::da300::DriveIdentity identity = link::da300::IdentifyDrive(context);
    fuzz::check(identityOfTheTable(identity), "the identification named no drive of its table");
    expectClosed(port, "the identification left the port open");
    // Every failed read beeps: without a beep all four reads were taken.
    if (env.sound.beeps == beepsBefore)
        fuzz::check(memoryReadsTookTheirAnswers(feed.feed(), identificationFrom, 4),
                    "an identification read in step took other than its answers");

    port.setPortOpen(true);
    platform::SerialBytes block1, block2;
    const link::ReadCheck blocks = link::ReadParameterBlocksInStep(port, 8, block1, block2);
    fuzz::check(oneReadingsOutcome(blocks), "the block read gave another outcome");
    if (blocks == link::ReadCheck::Same)
        fuzz::check(awaitedLength(block1, link::CmdReadBlock1, link::ParameterBlockSize) &&
                        awaitedLength(block2, link::CmdReadBlock2, link::ParameterBlockSize),
                    "a block read in step took other than its reply");
    port.setPortOpen(false);

    port.setPortOpen(true);
    link::da300::DA300EepromImage image;
    const link::ReadCheck eeprom = link::da300::ReadEepromImageInStep(context, "", image);
    fuzz::check(oneReadingsOutcome(eeprom), "the EEPROM read gave another outcome");
    if (eeprom == link::ReadCheck::Same)
        for (const link::da300::EepromBlock &b : link::da300::eepromBlocks())
            fuzz::check(awaitedLength(image.*b.array, link::CmdReadEeprom, b.bytesRead),
                        "an EEPROM block read in step took other than its reply");
    port.setPortOpen(false);

    const std::size_t probeFrom = feed.feed().handed.size();
    const std::string series = link::da300::ProbeDriveSeries(context);
    fuzz::check(series == "DA300" || series == "R300I" || series == "Dunno" || series == "Failed",
                "the series probe gave another word");
    if (series != "Failed")
        fuzz::check(memoryReadsTookTheirAnswers(feed.feed(), probeFrom, 1),
                    "the series probe took other than its answers");
    expectClosed(port, "the series probe left the port open");
    return 0;
}
