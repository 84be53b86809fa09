// The parameter-block read and write of the Z100/RO100 family against a scripted peer on the
// fake clock: exact frames, the outcomes and status words, and what the arrays hold afterwards.

#include <gtest/gtest.h>

#include "forms/Form.h"
#include "link/LinkExchange.h"
#include "link/RO100Blocks.h"
#include "RO100BlockFrames.h"
#include "support/Errors.h"
#include "support/ScriptedPortFixture.h"

using namespace orvane;
using namespace orvane::link;
using testsupport::ScriptedPort;

namespace ro100blocks {
namespace {

constexpr int T = 8;

using namespace orvane::linktest::frames;

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

Bytes pattern(std::size_t n, std::uint8_t seed)
{
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 13);
    return bytes;
}

// A block array as a read leaves it: lead byte, the 128 bytes, check.
Bytes blockArray(const Bytes &data, std::uint8_t lead = 0x02, std::uint8_t check = 0x5C)
{
    // 130 bytes in all. The default check is a fixed value, not worked out from the data: reads
    // hand it on as received, and writes compute their own and ignore it.
    return cat({{lead}, data, {check}});
}

// The DataFrame of a block write: 02, 80, address, 00, the bytes, check.
Bytes writeFrame(std::uint8_t address, const Bytes &data, std::uint8_t check)
{
    return cat({{0x02, 0x80, address, 0x00}, data, {check}});
}

class BlocksTest : public testsupport::ScriptedPortFixture {
protected:
    // The text in panel 2 is there to be wiped: it shows the tests whether a write cleared the
    // panel.
    BlocksTest()
    {
        forms::StatusBar::Panel panel;
        sbStatusBar.addPanel(panel);
        sbStatusBar.addPanel(panel);
        sbStatusBar.setPanelText(2, "RO100 3.7 kW");
        openPort(platform::InputModes::Binary);
    }

    void write(const Bytes &b1, const Bytes &b2, std::int16_t &status)
    {
        WriteParameterBlocks(port, T, sbStatusBar, b1, b2, status);
    }

    // Declared before the status bar, which is built with a pointer to it; members are built in
    // this order and destroyed in reverse.
    forms::Form frmMain{"frmMain"};
    forms::StatusBar sbStatusBar{&frmMain, "sbStatusBar"};
};

// ------------------------------------------------------------------------------------ reads

// A reading in step: the frames it sends, what the arrays hold afterwards and whether the drive's
// answers kept in step (a byte past a reply, even the last one, does not).
struct ReadCase {
    const char *name;
    Bytes extra1;     // bytes that come with block 1's reply
    Bytes afterLast;  // bytes that come 1 ms after block 2's reply
    ReadCheck outcome;
};

void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

class BlockRead : public BlocksTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(BlockRead, ReplacesBothArraysWithTheRepliesAsReceived)
{
    const ReadCase &c = GetParam();
    const Bytes reply1 = blockArray(pattern(128, 1), 0x02, 0x11);
    const Bytes reply2 = blockArray(pattern(128, 7), 0x02, 0x22);
    peer.exchange(ReadHeader1, ReadFrame1, cat({reply1, c.extra1}));
    peer.exchange(ReadHeader2, ReadFrame2, reply2);
    if (!c.afterLast.empty())
        peer.after({}, c.afterLast, 1);
    // One array is shorter and one longer than the 130-byte replies, so a read that filled the old
    // arrays without resizing them would fail.
    Bytes block1(5, 0xFF), block2(300, 0xFF);

    // A stray byte changes the outcome but not the delivery: both arrays are replaced even when
    // the result is OutOfStep.
    EXPECT_EQ(ReadParameterBlocksInStep(port, T, block1, block2), c.outcome);

    // With the extra byte the array is 131 long: it arrived with the reply and is kept. A byte
    // that comes 1 ms after block 2 is noticed but does not get into the array.
    EXPECT_EQ(block1, cat({reply1, c.extra1}));
    EXPECT_EQ(block2, reply2);
    EXPECT_EQ(hexBytes(peer.sent), hexBytes(cat({ReadHeader1, ReadFrame1, {ACK}, ReadHeader2, ReadFrame2, {ACK}})));
    EXPECT_FALSE(peer.mismatch);
    EXPECT_EQ(peer.stepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, BlockRead,
    ::testing::Values(ReadCase{"Sound", {}, {}, ReadCheck::Same},
                      ReadCase{"AByteMoreWithBlock1", {0xEE}, {}, ReadCheck::OutOfStep},
                      ReadCase{"AByteAfterBlock2", {}, {0xEE}, ReadCheck::OutOfStep}),
    [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

TEST_F(BlocksTest, ATimeOutInAReadStopsThereAndKeepsTheArraysNotYetRead)
{
    const Bytes reply1 = blockArray(pattern(128, 3));
    const Bytes old1(130, 0xA1), old2(130, 0xA2);
    for (const bool inSecond : {false, true}) {
        SCOPED_TRACE(inSecond);
        // Each turn gets a peer with its own script; the port is closed and opened again to talk
        // to this one, which the check on the steps left confirms.
        ScriptedPort fresh{services.clock};
        port.setPortOpen(false);
        port.setPortOpen(true);
        if (inSecond) {
            fresh.peer.exchange(ReadHeader1, ReadFrame1, reply1);
            fresh.peer.exchange(ReadHeader2, ReadFrame2, Bytes(129, 0x00)); // one byte short
        } else {
            fresh.peer.exchange(ReadHeader1, ReadFrame1, {});
        }
        Bytes block1 = old1, block2 = old2;
        EXPECT_EQ(ReadParameterBlocksInStep(port, T, block1, block2), ReadCheck::TimedOut);
        // An array is replaced only once its reply is complete. After a time-out in block 2 the
        // caller holds a new block 1 beside an old block 2 and must go by the return value.
        EXPECT_EQ(block1, inSecond ? reply1 : old1);
        EXPECT_EQ(block2, old2);
        EXPECT_EQ(fresh.peer.stepsLeft(), 0u);
    }
}

// ----------------------------------------------------------------------------------- writes

struct WriteCase {
    const char *name;
    Bytes data1;
    Bytes data2;
    std::uint8_t check1;
    std::uint8_t check2;
};

void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.name; }

class BlockWrite : public BlocksTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(BlockWrite, SendsElements1To128WithTheirChecks)
{
    const WriteCase &c = GetParam();
    peer.exchange(WriteHeader1, writeFrame(0x00, c.data1, c.check1), WriteReply);
    peer.exchange(WriteHeader2, writeFrame(0x01, c.data2, c.check2), WriteReply);
    // Index 0, 129 and anything after are never sent.
    const Bytes block1 = cat({{0xAA}, c.data1, {0xBB, 0xCC}});
    const Bytes block2 = blockArray(c.data2);
    // Starts at a value none of these tests expects back, so the 0 below must have been written by
    // the call.
    std::int16_t status = 7;
    write(block1, block2, status);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(hexBytes(peer.sent), hexBytes(cat({WriteHeader1, writeFrame(0x00, c.data1, c.check1), {ACK},
                                                 WriteHeader2, writeFrame(0x01, c.data2, c.check2), {ACK}})));
    EXPECT_EQ(peer.stepsLeft(), 0u);
    EXPECT_EQ(sbStatusBar.PanelText(2), "");
}

Bytes withFirst(std::uint8_t first)
{
    Bytes data(128, 0x00);
    data[0] = first;
    return data;
}

// The check is the XOR of the count 0x80, the address and the data, without the lead 02. Zero data
// gives 0x80 and, with address 1, 0x81. A first byte of 0x81 in block 2 gives 0x81 ^ 0x81 = 0. An
// even number of 0xFF bytes cancels out, so AllOnes has the same checks as ZeroBlocks.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockWrite,
    ::testing::Values(WriteCase{"ZeroBlocks", Bytes(128, 0x00), Bytes(128, 0x00), 0x80, 0x81},
                      WriteCase{"FirstBytesSet", withFirst(0x01), withFirst(0x81), 0x81, 0x00},
                      WriteCase{"AllOnes", Bytes(128, 0xFF), Bytes(128, 0xFF), 0x80, 0x81}),
    [](const ::testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

// Where the drive refuses or stops answering in a write, and the status that gives.
struct WriteOutcome {
    const char *name;
    Bytes answer1;
    Bytes answer2;
    bool secondReplies; // the block-2 acknowledgement gets its reply
    std::int16_t status;
};

void PrintTo(const WriteOutcome &c, std::ostream *os) { *os << c.name; }

class WriteStatus : public BlocksTest, public ::testing::WithParamInterface<WriteOutcome> {};

TEST_P(WriteStatus, FollowsTheBlock1AnswerAndTheLastTimeOut)
{
    const WriteOutcome &c = GetParam();
    const Bytes data1 = pattern(128, 5), data2 = pattern(128, 9);
    // Address 0 drops out of the XOR; for block 2 the 0x81 below is count and address together,
    // 0x80 ^ 0x01.
    const Bytes frame1 = writeFrame(0x00, data1, xorCheck(cat({{0x80}, data1})));
    const Bytes frame2 = writeFrame(0x01, data2, xorCheck(cat({{0x81}, data2})));
    peer.exchange(WriteHeader1, frame1, WriteReply, 0, {0x06}, c.answer1);
    peer.exchange(WriteHeader2, frame2, c.secondReplies ? WriteReply : Bytes{}, 0, {0x06}, c.answer2);
    std::int16_t status = 0;
    write(blockArray(data1), blockArray(data2), status);

    EXPECT_EQ(status, c.status);
    // Both blocks went out whole, whatever the answers.
    EXPECT_EQ(hexBytes(peer.sent), hexBytes(cat({WriteHeader1, frame1, {ACK}, WriteHeader2, frame2, {ACK}})));
}

// Only block 1's answer decides on a refusal, status 2; the same answer to block 2 leaves 0. A
// time-out gives 1 and overrides a refusal already noted, as RefusedThenTimedOut shows.
INSTANTIATE_TEST_SUITE_P(
    Answers, WriteStatus,
    ::testing::Values(WriteOutcome{"Accepted", Accepted, Accepted, true, 0},
                      WriteOutcome{"Block1Refused", Refused, Accepted, true, 2},
                      WriteOutcome{"Block2AnsweredLikeARefusal", Accepted, Refused, true, 0},
                      WriteOutcome{"RefusedThenTimedOut", Refused, Accepted, false, 1}),
    [](const ::testing::TestParamInfo<WriteOutcome> &info) { return std::string(info.param.name); });

TEST_F(BlocksTest, ATimeOutInBlock1SendsNothingMore)
{
    const Bytes data = Bytes(128, 0x00);
    // Refused and then no reply: the time-out wins, so the status is 1 and not 2. The
    // acknowledgement has still gone out, but no block-2 header follows.
    peer.exchange(WriteHeader1, writeFrame(0x00, data, 0x80), {}, 0, {0x06}, Refused);
    std::int16_t status = 0;
    write(blockArray(data), blockArray(data), status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(hexBytes(peer.sent), hexBytes(cat({WriteHeader1, writeFrame(0x00, data, 0x80), {ACK}})));
}

TEST_F(BlocksTest, AnArrayWithoutElement128IsRefusedBeforeAnyFrame)
{
    std::int16_t status = 5;
    const Bytes good = blockArray(Bytes(128, 0x00));
    const Bytes shortOne(128, 0x00); // index 128 is missing
    // The short array is block 2 here, yet nothing may be sent: both arrays have to be checked
    // before block 1 goes out, or the drive would be left with only half of the parameters
    // written.
    EXPECT_EQ(testsupport::errorOf([&] { write(good, shortOne, status); }), forms::err::SubscriptOutOfRange);
    EXPECT_EQ(testsupport::errorOf([&] { write(shortOne, good, status); }), forms::err::SubscriptOutOfRange);
    EXPECT_TRUE(peer.sent.empty());
}

TEST_F(BlocksTest, OnAClosedPortThePortErrorReachesTheCaller)
{
    port.setPortOpen(false);
    const Bytes block = blockArray(Bytes(128, 0x00));
    Bytes block1 = block, block2 = block;
    std::int16_t status = 3;
    EXPECT_EQ(testsupport::errorOf([&] { write(block, block, status); }), platform::serialerr::PortNotOpen);
    // The status panel was cleared before the first access to the port.
    EXPECT_EQ(sbStatusBar.PanelText(2), "");
    EXPECT_EQ(testsupport::errorOf([&] { ReadParameterBlocksInStep(port, T, block1, block2); }),
              platform::serialerr::PortNotOpen);
    // The failed read leaves the caller's array as it was, and the error is raised to the caller
    // instead of being shown in a message box.
    EXPECT_EQ(block1, block);
    EXPECT_TRUE(peer.sent.empty());
    EXPECT_TRUE(services.messageBox.calls.empty());
}

} // namespace
} // namespace ro100blocks
