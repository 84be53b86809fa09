// The DA300-family procedures with the program's Qt serial line against the drive simulator on a
// pseudo-terminal.

#include <optional>

#include <gtest/gtest.h>

#include "link/da300/CommandWord.h"
#include "link/da300/DriveLink.h"
#include "link/da300/EepromTransfer.h"
#include "support/PtyPortFixture.h"

using namespace orvane;
using namespace orvane::link;
using namespace orvane::link::da300;
using namespace orvane::testsupport;

namespace {

class DA300OverPty : public PtyPortFixture {
protected:
    LinkContext link{port, 8, false};
};

TEST_F(DA300OverPty, ProbeAndIdentifyADA300AndAnR300I)
{
    const struct {
        DriveModel model;
        std::uint8_t region, capacity, voltageClass, series;
        const char *word;
        const char *name;
        double amps;
    } cases[] = {
        {DriveModel::DA300, 1, 9, 1, 0, "DA300", "DA300 150 HFE", 32},
        {DriveModel::R300I, 3, 12, 0, 1, "R300I", "R300I 300 LF", 113},
    };
    for (const auto &c : cases) {
        DriveSimulator &drive = startDrive(c.model);
        drive.setIdentification(c.region, c.capacity, c.voltageClass, c.series);
        port.setPortOpen(false);
        port.setInputMode(platform::InputModes::Text);

        EXPECT_EQ(ProbeDriveSeries(link), c.word);
        EXPECT_FALSE(port.PortOpen());
        const DriveIdentity id = IdentifyDrive(link);
        EXPECT_EQ(id.modelName, c.name);
        EXPECT_EQ(id.ratedAmps, c.amps);
        EXPECT_FALSE(port.PortOpen());

        ASSERT_TRUE(drive.waitForFrames(5 * 6, 5000));
        for (const FrameRecord &r : drive.frameLog())
            EXPECT_TRUE(r.ok()) << describe(r);
    }
}

TEST_F(DA300OverPty, EepromReadChangeWriteAndReadBack)
{
    DriveSimulator &drive = startDrive(DriveModel::DA300);
    Bytes memory(EepromSize);
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>(i * 31 + 5);
    drive.setEeprom(0, memory);

    DA300EepromImage image;
    ASSERT_EQ(ReadEepromImageInStep(link, "", image), ReadCheck::Same);
    ASSERT_GE(image.Eprom6.size(), 32u);
    const Bytes *arrays[] = {&image.Eprom3, &image.Eprom4, &image.Eprom5, &image.Eprom6};
    int b = 0;
    for (const EepromBlock &block : eepromBlocks()) {
        for (int i = 1; i <= block.bytesRead; ++i)
            ASSERT_EQ((*arrays[b])[static_cast<std::size_t>(i)], memory[block.start + static_cast<std::size_t>(i) - 1])
                << block.arrayName << " " << i;
        ++b;
    }

    // Change a byte of each block, and 2FB in the array (which is never written).
    image.Eprom3[1] ^= 0xFF;
    image.Eprom4[100] ^= 0xFF;
    image.Eprom5[229] ^= 0xFF;
    image.Eprom6[30] ^= 0xFF;
    image.Eprom6[31] ^= 0xFF;
    ASSERT_EQ(WriteEepromImage(link, image), 0);

    Bytes expected = memory;
    expected[0x000] ^= 0xFF;
    expected[0x0FC + 99] ^= 0xFF;
    expected[0x2DC] ^= 0xFF;
    expected[0x2FA] ^= 0xFF;
    EXPECT_EQ(drive.eeprom(), expected);

    DA300EepromImage again;
    ASSERT_EQ(ReadEepromImageInStep(link, "", again), ReadCheck::Same);
    // The lead and data bytes come back as written (the check bytes follow the new data).
    const auto head = [](const Bytes &a, std::size_t n) { return Bytes(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n)); };
    EXPECT_EQ(head(again.Eprom3, 253), head(image.Eprom3, 253));
    EXPECT_EQ(head(again.Eprom4, 253), head(image.Eprom4, 253));
    EXPECT_EQ(head(again.Eprom5, 230), head(image.Eprom5, 230));
    EXPECT_EQ(head(again.Eprom6, 31), head(image.Eprom6, 31));
    EXPECT_EQ(again.Eprom6[31], memory[0x2FB]);

    ASSERT_TRUE(drive.waitForFrames(12 * 6, 5000));
    for (const FrameRecord &r : drive.frameLog()) {
        if (r.fromHost) {
            EXPECT_TRUE(r.ok()) << describe(r);
        }
    }
}

TEST_F(DA300OverPty, CommandWordAndOperatorDisplay)
{
    DriveSimulator &drive = startDrive(DriveModel::DA300);
    EXPECT_EQ(SendCommandWord(link, 1), 1);
    drive.setOperatorText("TUNING    OK");
    port.setPortOpen(false);
    port.setInputMode(platform::InputModes::Text);
    port.setPortOpen(true);
    const std::string text = FetchOperatorText(link);
    ASSERT_GE(text.size(), 38u);
    EXPECT_EQ(text.substr(1, 12), "TUNING    OK");
    EXPECT_EQ(SendCommandWord(link, 3), 3);
}

// At line speed, against an R300I 110 HF of region 1: a sound drive is named. Stray bytes that
// come late, once the host has begun its next frame (after a header answer: the data frame; after
// a reply: the next read's header), move the answers of the read they fall into; that read is
// out of step and names nothing. A late byte after the probe's only reply moves nothing of it.
class PacedDA300 : public PacedPtyFixture {
protected:
    LinkContext link{port, 8, false};
};

TEST_F(PacedDA300, StrayBytesAtLineSpeedNameNoDrive)
{
    const struct {
        const char *name;
        std::optional<Fault> fault;
        const char *word;
        const char *model;
        double amps;
    } cases[] = {
        {"sound", std::nullopt, "R300I", "R300I 110 HFE", 22},
        {"a byte after the first header answer", Fault{FaultKind::LateHeaderBytes, CmdReadRam, 1, 1}, "Failed",
         "Unknown", 0},
        {"three bytes after the first header answer", Fault{FaultKind::LateHeaderBytes, CmdReadRam, 3, 1}, "Failed",
         "Unknown", 0},
        {"a byte after the third header answer", Fault{FaultKind::LateHeaderBytes, CmdReadRam, 1, 1, 2}, "R300I",
         "Unknown", 0},
        {"a byte after every reply", Fault{FaultKind::LateBytes, CmdReadRam, 1, -1}, "R300I", "Unknown", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = [&] {
            DriveSimulator &drive = startPacedDrive(DriveModel::R300I);
            if (c.fault)
                drive.injectFault(*c.fault);
            return &drive;
        };
        services.sound.beeps = 0;
        DriveSimulator *drive = start();
        EXPECT_EQ(ProbeDriveSeries(link), c.word);
        EXPECT_FALSE(port.PortOpen());
        drive = start();
        const DriveIdentity id = IdentifyDrive(link);
        EXPECT_EQ(id.modelName, c.model);
        EXPECT_EQ(id.ratedAmps, c.amps);
        EXPECT_FALSE(port.PortOpen());
        EXPECT_EQ(services.sound.beeps, (std::string(c.word) == "Failed") + (c.amps == 0));
        EXPECT_TRUE(services.messageBox.calls.empty());
        // Every frame of the host as a sound drive takes it.
        for (const FrameRecord &r : drive->frameLog()) {
            if (r.fromHost) {
                EXPECT_TRUE(r.ok()) << describe(r);
            }
        }
    }
}

} // namespace
