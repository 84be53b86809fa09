// The EEPROM image transfer against a scripted peer: the frames of every block, the one budget
// per call, the late check byte, the round trip and the memory dump.

#include "link/da300/EepromTransfer.h"
#include "support/Errors.h"
#include "LinkFixture.h"

using namespace orvane;
using namespace orvane::link;
using namespace orvane::link::da300;
using namespace orvane::testsupport;

namespace {

const Bytes ReadHeader = fromHex("01 22 03 00 21");

// The read frames of the four blocks and their reply waits, as the drive must see them.
const struct {
    Bytes dataFrame;
    std::size_t replyWait;
    std::uint16_t start;
    int count;
} ReadBlocks[] = {
    {fromHex("02 FC 00 00 FC"), 254, 0x000, 252},
    {fromHex("02 FC FC 00 00"), 254, 0x0FC, 252},
    {fromHex("02 E5 F8 01 1C"), 231, 0x1F8, 229},
    {fromHex("02 1F DD 02 C0"), 32, 0x2DD, 31},
};

// The write headers, body heads and check start values of the four blocks.
const struct {
    Bytes header;
    Bytes head;
    std::uint8_t checkStart;
    int count;
} WriteBlocks[] = {
    {fromHex("01 21 FF 00 DE"), fromHex("FC 00 00"), 0xFC, 252},
    {fromHex("01 21 FF 00 DE"), fromHex("FC FC 00"), 0x00, 252},
    {fromHex("01 21 E8 00 C9"), fromHex("E5 F8 01"), 0x1C, 229},
    {fromHex("01 21 21 00 00"), fromHex("1E DD 02"), 0xC1, 30},
};

// The drive's memory in the test: each byte a function of its address.
std::uint8_t memoryAt(int address) { return static_cast<std::uint8_t>(address * 13 + 7); }

// The reply of a block read: lead byte, the data, the check byte; `length` bytes of it.
Bytes blockReply(int block, std::size_t length)
{
    Bytes reply{0xA0};
    for (int i = 0; i < ReadBlocks[block].count; ++i)
        reply.push_back(memoryAt(ReadBlocks[block].start + i));
    reply.push_back(0xCC);
    reply.resize(length);
    return reply;
}

Bytes sentOfBlocks(int blocks)
{
    Bytes all;
    for (int b = 0; b < blocks; ++b)
        all = cat({all, ReadHeader, ReadBlocks[b].dataFrame, {ACK}});
    return all;
}

DA300EepromImage markedImage()
{
    return {Bytes(3, 0x33), Bytes(3, 0x44), Bytes(3, 0x55), Bytes(3, 0x66)};
}

class EepromTest : public DA300LinkTest {
protected:
    EepromTest() { port.setPortOpen(true); }

    // The drive answers block b of a read, each answer delayMs late; the reply holds `length` bytes
    // (its whole frame when 0).
    void answerRead(int b, std::int64_t delayMs = 0, std::size_t length = 0)
    {
        peer.exchange(ReadHeader, ReadBlocks[b].dataFrame,
                      blockReply(b, length ? length : static_cast<std::size_t>(ReadBlocks[b].count + 2)), delayMs);
    }
    void answerAllReads()
    {
        for (int b = 0; b < 4; ++b)
            answerRead(b);
    }
    // The drive answers the header of a read of block b and then stays silent.
    void silentAfterHeader(int b) { peer.after(ReadHeader, {0x06}).after(ReadBlocks[b].dataFrame, {}); }

    DA300EepromImage image = markedImage();
};

// ---------------------------------------------------------------------------------- reading

TEST_F(EepromTest, ReadingSendsTheFramesOfEveryBlockAndKeepsEachReply)
{
    answerRead(0);
    answerRead(1);
    answerRead(2);
    answerRead(3, 0, 33); // the check byte comes with the rest

    EXPECT_EQ(ReadEepromImageInStep(link, "", image), ReadCheck::Same);

    EXPECT_FALSE(peer.mismatch);
    EXPECT_EQ(peer.stepsLeft(), 0u);
    EXPECT_EQ(sent(), sentOfBlocks(4));
    EXPECT_EQ(image.Eprom3, blockReply(0, 254));
    EXPECT_EQ(image.Eprom4, blockReply(1, 254));
    EXPECT_EQ(image.Eprom5, blockReply(2, 231));
    EXPECT_EQ(image.Eprom6, blockReply(3, 33));
    EXPECT_TRUE(port.PortOpen());
}

TEST_F(EepromTest, TheLastBlockIsTakenAtThirtyTwoBytesAndItsLateCheckByteIsDiscarded)
{
    answerRead(0);
    answerRead(1);
    answerRead(2);
    answerRead(3, 0, 32);
    ASSERT_EQ(ReadEepromImageInStep(link, "", image), ReadCheck::Same);
    EXPECT_EQ(image.Eprom6, blockReply(3, 32));

    // The check byte arrives after the wait; the next exchange must not take it for the answer
    // to its header: without that answer it times out and sends no data frame.
    peer.arriveAt(now() + 5, {0xCC});
    services.clock.advance(10);
    const std::size_t before = sent().size();
    peer.after(ReadHeader, {});
    EXPECT_EQ(ReadEepromImageInStep(link, "", image), ReadCheck::TimedOut);
    EXPECT_EQ(Bytes(sent().begin() + static_cast<std::ptrdiff_t>(before), sent().end()), ReadHeader);
    EXPECT_EQ(image.Eprom6, blockReply(3, 32));
}

TEST_F(EepromTest, OneBudgetCoversTheWholeRead)
{
    // Each answer 850 ms late: every wait is short, but three blocks use up 7.65 s.
    for (int b = 0; b < 4; ++b)
        answerRead(b, 850);
    EXPECT_EQ(ReadEepromImageInStep(link, "", image), ReadCheck::TimedOut);
    EXPECT_EQ(now(), 8001);
    EXPECT_EQ(image.Eprom5, blockReply(2, 231));
    EXPECT_EQ(image.Eprom6, markedImage().Eprom6);
    // Block 4's header went out and nothing after it.
    EXPECT_EQ(sent(), cat({sentOfBlocks(3), ReadHeader}));
}

TEST_F(EepromTest, ATimeOutInBlockThreeLeavesBlocksOneAndTwoReplaced)
{
    answerRead(0);
    answerRead(1);
    silentAfterHeader(2);
    EXPECT_EQ(ReadEepromImageInStep(link, "", image), ReadCheck::TimedOut);
    EXPECT_EQ(image.Eprom3, blockReply(0, 254));
    EXPECT_EQ(image.Eprom4, blockReply(1, 254));
    EXPECT_EQ(image.Eprom5, markedImage().Eprom5);
    EXPECT_EQ(image.Eprom6, markedImage().Eprom6);
    // No acknowledgement after the missing data answer.
    EXPECT_EQ(sent(), cat({sentOfBlocks(2), ReadHeader, ReadBlocks[2].dataFrame}));
}

// Whether a reading kept in step: block 2's reply with a byte too many, and what comes after the
// last block's 32 awaited bytes (its check byte may; nothing more may).
struct StepCase {
    const char *name;
    std::size_t block2Length;
    Bytes afterLast;
    ReadCheck outcome;
};

void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }

class EepromReading : public EepromTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EepromReading, KeepsInStepOnlyWithExactAnswers)
{
    const StepCase &c = GetParam();
    answerRead(0);
    answerRead(1, 0, c.block2Length);
    answerRead(2);
    answerRead(3, 0, 32);
    peer.after({}, c.afterLast, 1);

    EXPECT_EQ(ReadEepromImageInStep(link, "", image), c.outcome);

    EXPECT_EQ(peer.stepsLeft(), 0u);
    EXPECT_EQ(sent(), sentOfBlocks(4));
    // The arrays hold what came in each block's wait.
    EXPECT_EQ(image.Eprom4, blockReply(1, c.block2Length));
    EXPECT_EQ(image.Eprom6, blockReply(3, 32));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EepromReading,
    ::testing::Values(StepCase{"LateCheckByte", 254, {0xCC}, ReadCheck::Same},
                      StepCase{"AByteMoreWithBlock2", 255, {0xCC}, ReadCheck::OutOfStep},
                      StepCase{"AByteAfterTheLateCheckByte", 254, {0xCC, 0xEE}, ReadCheck::OutOfStep}),
    [](const ::testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

TEST_F(EepromTest, APortErrorPassesThrough)
{
    port.setPortOpen(false);
    EXPECT_EQ(errorOf([&] { ReadEepromImageInStep(link, "", image); }), platform::serialerr::PortNotOpen);
    const DA300EepromImage whole{Bytes(254, 1), Bytes(254, 2), Bytes(231, 3), Bytes(32, 4)};
    EXPECT_EQ(errorOf([&] { WriteEepromImage(link, whole); }), platform::serialerr::PortNotOpen);
    EXPECT_EQ(services.sound.beeps, 0);
    EXPECT_TRUE(services.messageBox.calls.empty());
}

// ---------------------------------------------------------------------------------- writing

TEST_F(EepromTest, WritingSendsTheFramesOfEveryBlock)
{
    DA300EepromImage toWrite;
    Bytes *arrays[] = {&toWrite.Eprom3, &toWrite.Eprom4, &toWrite.Eprom5, &toWrite.Eprom6};
    Bytes expected;
    for (int b = 0; b < 4; ++b) {
        *arrays[b] = blockReply(b, static_cast<std::size_t>(ReadBlocks[b].count + 2));
        Bytes data(arrays[b]->begin() + 1, arrays[b]->begin() + 1 + WriteBlocks[b].count);
        std::uint8_t check = WriteBlocks[b].checkStart;
        for (const std::uint8_t d : data)
            check ^= d;
        const Bytes frame = cat({{STX}, WriteBlocks[b].head, data, {check}});
        peer.exchange(WriteBlocks[b].header, frame, {0x00, 0x00});
        expected = cat({expected, WriteBlocks[b].header, frame, {ACK}});
    }
    const DA300EepromImage copy = toWrite;

    EXPECT_EQ(WriteEepromImage(link, toWrite), 0);

    EXPECT_FALSE(peer.mismatch);
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(toWrite.Eprom6, copy.Eprom6);
}

// The write frame of block b that carries the drive's memory as the test made it.
Bytes writeFrameOfMemory(int b)
{
    Bytes data;
    for (int i = 0; i < WriteBlocks[b].count; ++i)
        data.push_back(memoryAt(ReadBlocks[b].start + i));
    return cat({{STX}, WriteBlocks[b].head, data, {xorCheck(cat({WriteBlocks[b].head, data}))}});
}

TEST_F(EepromTest, WritingWhatWasReadSendsBackExactlyTheBytesRead)
{
    answerRead(0);
    answerRead(1);
    answerRead(2);
    answerRead(3, 0, 33);
    ASSERT_EQ(ReadEepromImageInStep(link, "", image), ReadCheck::Same);
    const std::size_t readBytes = sent().size();
    Bytes expected;
    for (int b = 0; b < 4; ++b) {
        peer.exchange(WriteBlocks[b].header, writeFrameOfMemory(b), {0x00, 0x00});
        expected = cat({expected, WriteBlocks[b].header, writeFrameOfMemory(b), {ACK}});
    }

    ASSERT_EQ(WriteEepromImage(link, image), 0);

    EXPECT_FALSE(peer.mismatch);
    EXPECT_EQ(Bytes(sent().begin() + static_cast<std::ptrdiff_t>(readBytes), sent().end()), expected);
    // 2FB was read (and the check byte after it) and is never written.
    ASSERT_EQ(image.Eprom6.size(), 33u);
    EXPECT_EQ(image.Eprom6[31], memoryAt(0x2FB));
    EXPECT_EQ(writeFrameOfMemory(3).size(), 1u + 3 + 30 + 1);
}

TEST_F(EepromTest, AWriteThatTimesOutStopsAtOnce)
{
    const DA300EepromImage toWrite{Bytes(254, 1), Bytes(254, 2), Bytes(231, 3), Bytes(32, 4)};
    const Bytes frame1 = cat({{STX}, WriteBlocks[0].head, Bytes(252, 1), {0xFC}});
    const Bytes frame2 = cat({{STX}, WriteBlocks[1].head, Bytes(252, 2), {0x00}});
    // Block 1 is answered whole, block 2's data frame gets no answer.
    peer.exchange(WriteBlocks[0].header, frame1, {0, 0}, 1000);
    peer.after(WriteBlocks[1].header, {0x06}).after(frame2, {});

    EXPECT_EQ(WriteEepromImage(link, toWrite), 1);

    EXPECT_FALSE(peer.mismatch);
    EXPECT_EQ(sent(), cat({WriteBlocks[0].header, frame1, {ACK}, WriteBlocks[1].header, frame2}));
    EXPECT_EQ(now(), 8001); // one budget from the start, not from block 2
}

TEST_F(EepromTest, AnArrayTooShortForItsBlockIsAnErrorBeforeTheBlockIsSent)
{
    DA300EepromImage toWrite{Bytes(252, 1), Bytes(254, 2), Bytes(231, 3), Bytes(32, 4)};
    EXPECT_EQ(errorOf([&] { WriteEepromImage(link, toWrite); }), forms::err::SubscriptOutOfRange);
    EXPECT_TRUE(sent().empty());
}

// ------------------------------------------------------------------------------ memory dump

std::string dumpLine(const char *label, int i, const char *address, int value)
{
    std::string line(9, ' ');
    line += std::string(label) + std::to_string(i);
    line.resize(29, ' ');
    line += address;
    line.resize(39, ' ');
    return line + "= " + std::to_string(value);
}

TEST_F(EepromTest, DumpMemoryPrintsEveryBlockOnItsOwnPage)
{
    answerAllReads();
    ASSERT_EQ(ReadEepromImageInStep(link, "Dump Memory", image), ReadCheck::Same);

    ASSERT_EQ(printing.printer.jobs.size(), 1u);
    const PrintJob &job = printing.printer.jobs[0];
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 4u);
    EXPECT_EQ(job.pages[0].size(), 252u);
    EXPECT_EQ(job.pages[1].size(), 252u);
    EXPECT_EQ(job.pages[2].size(), 229u);
    EXPECT_EQ(job.pages[3].size(), 30u);
    EXPECT_EQ(job.pages[0][0], dumpLine("Eprom3: ", 1, "0", memoryAt(0)));
    EXPECT_EQ(job.pages[0][251], dumpLine("Eprom3: ", 252, "FB", memoryAt(0xFB)));
    EXPECT_EQ(job.pages[1][0], dumpLine("Eprom4: ", 1, "FC", memoryAt(0xFC)));
    EXPECT_EQ(job.pages[2][228], dumpLine("Eprom5: ", 229, "2DC", memoryAt(0x2DC)));
    EXPECT_EQ(job.pages[3][29], dumpLine("Eprom6: ", 30, "2FA", memoryAt(0x2FA)));
}

TEST_F(EepromTest, OnlyTheExactKeywordSwitchesTheDumpOn)
{
    for (const char *text : {"Dump Memory ", "dump memory", "DUMP MEMORY", " Dump Memory", "Dump", ""}) {
        ScriptedServices fresh;
        ScriptedPort again{fresh.clock};
        platform::SerialPort other;
        other.setInputMode(platform::InputModes::Binary);
        other.setPortOpen(true);
        for (int b = 0; b < 4; ++b)
            again.peer.exchange(ReadHeader, ReadBlocks[b].dataFrame,
                                blockReply(b, static_cast<std::size_t>(ReadBlocks[b].count + 2)));
        EXPECT_EQ(ReadEepromImageInStep(LinkContext{other, 8, false}, text, image), ReadCheck::Same);
        EXPECT_TRUE(printing.printer.jobs.empty()) << '"' << text << '"';
    }
}

TEST_F(EepromTest, ATimeOutInBlockThreeLeavesTheDumpJobOpen)
{
    answerRead(0);
    answerRead(1);
    silentAfterHeader(2);
    EXPECT_EQ(ReadEepromImageInStep(link, "Dump Memory", image), ReadCheck::TimedOut);
    const PrintJob *job = printing.printer.openJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pages.size(), 3u);
    EXPECT_EQ(job->pages[1].size(), 252u);
    EXPECT_TRUE(job->pages[2].empty());
}

// The memory print-out is a diagnostic beside the read: a printer that fails abandons it (the job
// goes nowhere, no block after it is printed), the read goes on to its end, and the printer error
// is said once, in the print-out's box, when the reading is over.
TEST_F(EepromTest, APrinterErrorAbandonsThePrintOutAndTheReadGoesOn)
{
    answerAllReads();
    printing.printer.failAfter = 3 * 252 + 1; // the first page and one item of the second
    EXPECT_EQ(ReadEepromImageInStep(link, "Dump Memory", image), ReadCheck::Same);
    EXPECT_EQ(sent(), sentOfBlocks(4));
    EXPECT_EQ(image.Eprom3, blockReply(0, 254));
    EXPECT_EQ(image.Eprom6, blockReply(3, 33));
    EXPECT_EQ(printing.printer.printedTexts(), 3 * 252 + 1);
    ASSERT_EQ(printing.printer.jobs.size(), 1u);
    EXPECT_TRUE(printing.printer.jobs[0].killed);
    EXPECT_FALSE(printing.printer.jobs[0].ended);
    ASSERT_EQ(services.messageBox.calls.size(), 1u);
    EXPECT_EQ(services.messageBox.calls[0].title, "Print");
    EXPECT_EQ(services.messageBox.calls[0].flags, forms::mb::Critical);
    EXPECT_EQ(services.messageBox.calls[0].text, "Error  482 was generated by Orvane\rPrinter error");
}

} // namespace
