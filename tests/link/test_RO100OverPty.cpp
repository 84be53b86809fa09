// The Z100/RO100 procedures over a pseudo-terminal against the drive simulator: model detection,
// a block round trip, a locked drive and a silent one.

#include <optional>

#include <gtest/gtest.h>

#include "forms/Form.h"
#include "link/LinkExchange.h"
#include "link/RO100Blocks.h"
#include "link/RO100Panel.h"
#include "support/PtyPortFixture.h"

using namespace orvane;
using namespace orvane::link;
using namespace orvane::testsupport;

namespace ro100overpty {
namespace {

constexpr int Generous = 8;
constexpr int Short = 1;

class RO100OverPty : public PtyPortFixture {
protected:
    RO100OverPty()
    {
        forms::StatusBar::Panel panel;
        sbStatusBar.addPanel(panel);
        sbStatusBar.addPanel(panel);
    }
    // The drive on COM1 with the port closed, as the detection expects it.
    void startClosed(DriveModel model)
    {
        startDrive(model);
        port.setPortOpen(false);
    }

    forms::Form frmMain{"frmMain"};
    forms::StatusBar sbStatusBar{&frmMain, "sbStatusBar"};
};

TEST_F(RO100OverPty, TheDetectionTellsAZ100FromAnRO100)
{
    for (const DriveModel model : {DriveModel::Z100, DriveModel::RO100}) {
        SCOPED_TRACE(modelName(model));
        startClosed(model);
        port.setInputMode(platform::InputModes::Binary);
        std::string result;
        DetectPanelModel(port, Generous, false, result);
        EXPECT_EQ(result, modelName(model));
        EXPECT_FALSE(port.PortOpen());
        EXPECT_EQ(port.InputMode(), platform::InputModes::Text);
        // Fifteen presses and two reads, every frame judged good.
        ASSERT_TRUE(sim->waitForFrames(17 * 6, 5000));
        for (const FrameRecord &r : sim->frameLog())
            EXPECT_TRUE(r.ok()) << describe(r);
    }
}

TEST_F(RO100OverPty, ASilentDriveFailsTheDetectionWithThePortClosed)
{
    startClosed(DriveModel::RO100);
    sim->injectFault({FaultKind::NoHeaderAnswer, -1, 0, -1});
    std::string result;
    DetectPanelModel(port, Short, false, result);
    EXPECT_EQ(result, "Failed");
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.InputMode(), platform::InputModes::Text);
    // The first header was the only frame.
    ASSERT_TRUE(sim->waitForFrames(1, 5000));
    EXPECT_EQ(sim->frameLog().size(), 1u);
}

// At line speed: a sound Z100 or RO100 is told apart. Stray bytes that come late, once the host
// has begun its next frame (after a header answer: the data frame; after a reply: the next
// header), move the answers after them; the detection is out of step and fails (not "Dunno"),
// every frame of the host sent as a sound detection sends it.
class PacedDetection : public PacedPtyFixture {};

TEST_F(PacedDetection, StrayBytesAtLineSpeedNameNoDrive)
{
    const struct {
        const char *name;
        DriveModel model;
        std::optional<Fault> fault;
        const char *result;
    } cases[] = {
        {"sound Z100", DriveModel::Z100, std::nullopt, "Z100"},
        {"sound RO100", DriveModel::RO100, std::nullopt, "RO100"},
        {"a byte after the first header answer", DriveModel::RO100, Fault{FaultKind::LateHeaderBytes, CmdPanelKey, 1, 1},
         "Failed"},
        {"three bytes after the first display read's header answer", DriveModel::Z100,
         Fault{FaultKind::LateHeaderBytes, CmdReadPanel, 3, 1}, "Failed"},
        {"a byte after the last press's header answer", DriveModel::RO100,
         Fault{FaultKind::LateHeaderBytes, CmdPanelKey, 1, 1, 14}, "Failed"},
        {"a byte after every reply", DriveModel::RO100, Fault{FaultKind::LateBytes, -1, 1, -1}, "Failed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DriveSimulator &drive = startPacedDrive(c.model);
        if (c.fault)
            drive.injectFault(*c.fault);
        std::string result;
        DetectPanelModel(port, Generous, false, result);
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(port.PortOpen());
        EXPECT_TRUE(services.messageBox.calls.empty());
        int headers = 0;
        for (const FrameRecord &r : drive.frameLog()) {
            if (r.fromHost) {
                EXPECT_TRUE(r.ok()) << describe(r);
                headers += r.kind == "header";
            }
        }
        if (!c.fault) {
            EXPECT_EQ(headers, 17);
        }
    }
}

TEST_F(RO100OverPty, AChangedImageWrittenBackIsReadAgain)
{
    startDrive(DriveModel::RO100);
    Bytes data1(128), data2(128);
    for (int i = 0; i < 128; ++i) {
        data1[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 3);
        data2[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(255 - i);
    }
    sim->setBlock(1, data1);
    sim->setBlock(2, data2);

    Bytes block1, block2;
    ASSERT_EQ(ReadParameterBlocksInStep(port, Generous, block1, block2), ReadCheck::Same);
    ASSERT_EQ(block1.size(), 130u);
    ASSERT_EQ(block2.size(), 130u);
    EXPECT_EQ(Bytes(block1.begin() + 1, block1.end() - 1), data1);
    EXPECT_EQ(Bytes(block2.begin() + 1, block2.end() - 1), data2);

    block1[1] = 0x42;
    block1[128] = 0x99;
    block2[64] = 0x07;
    sbStatusBar.setPanelText(2, "RO100");
    std::int16_t status = 9;
    WriteParameterBlocks(port, Generous, sbStatusBar, block1, block2, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(sbStatusBar.PanelText(2), "");

    Bytes again1, again2;
    EXPECT_EQ(ReadParameterBlocksInStep(port, Generous, again1, again2), ReadCheck::Same);
    EXPECT_EQ(Bytes(again1.begin() + 1, again1.begin() + 129), Bytes(block1.begin() + 1, block1.begin() + 129));
    EXPECT_EQ(Bytes(again2.begin() + 1, again2.begin() + 129), Bytes(block2.begin() + 1, block2.begin() + 129));
    EXPECT_EQ(sim->block(1)[0], 0x42);
    EXPECT_EQ(sim->block(1)[127], 0x99);
    EXPECT_EQ(sim->block(2)[63], 0x07);
}

// A locked drive refuses block 1 and keeps its own; block 2, which it does not refuse, it takes.
TEST_F(RO100OverPty, ALockedDriveRefusesBlock1AndKeepsIt)
{
    startDrive(DriveModel::Z100);
    const Bytes data(128, 0x33);
    sim->setBlock(1, data);
    sim->setBlock(2, data);
    sim->setSoftwareLock(true);
    Bytes block(130, 0x5A);
    std::int16_t status = 0;
    WriteParameterBlocks(port, Generous, sbStatusBar, block, block, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(sim->block(1), data);
    EXPECT_EQ(sim->block(2), Bytes(128, 0x5A));
    // Both blocks went out and were answered.
    ASSERT_TRUE(sim->waitForFrames(12, 5000));
    EXPECT_EQ(sim->frameLog().back().kind, "reply");
}

TEST_F(RO100OverPty, ASilentDriveTimesTheReadOut)
{
    startDrive(DriveModel::RO100);
    sim->injectFault({FaultKind::NoReply, CmdReadBlock2, 0, -1});
    Bytes block1, block2(3, 0x01);
    EXPECT_EQ(ReadParameterBlocksInStep(port, Short, block1, block2), ReadCheck::TimedOut);
    EXPECT_EQ(block1.size(), 130u);
    EXPECT_EQ(block2, Bytes(3, 0x01));
}

} // namespace
} // namespace ro100overpty
