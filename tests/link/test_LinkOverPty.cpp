// The program's Qt serial line against the drive simulator over a pseudo-terminal: every command
// of both families, the display stepping the model detection relies on, and the faults.

#include <algorithm>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "link/LinkExchange.h"
#include "support/PtyPortFixture.h"

using namespace orvane;
using namespace orvane::link;
using namespace orvane::testsupport;

namespace {

// Generous for a loaded machine; only the fault cases wait it out, with a short one.
constexpr int Generous = 8;
constexpr int Short = 1;

// Each byte is 7 more than the one before, modulo 256: seed 3 gives 3, 10, 17. As 7 is odd, no
// value repeats within 256 bytes, so a shifted block cannot compare equal.
Bytes pattern(std::size_t n, std::uint8_t seed)
{
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// Skips the lead byte and leaves out the check and what follows: 02 12 34 26 with n = 2 gives 12
// 34. The reply must hold at least n + 1 bytes, as the copy has no bounds check.
Bytes dataOf(const ExchangeResult &r, std::size_t n)
{
    const Bytes reply = platform::bytesOf(r.reply);
    return Bytes(reply.begin() + 1, reply.begin() + 1 + static_cast<std::ptrdiff_t>(n));
}

// exchange() gives the bare result, also for tests that want a time-out; good() adds the checks
// for a whole answer; expectCleanLog() then judges the same traffic from the drive's side.
class OverPty : public PtyPortFixture {
protected:
    ExchangeResult exchange(std::uint8_t command, const Bytes &body, int timeout = Generous)
    {
        // The reply length depends on the command and on the count in the body's first byte, so
        // the command must be one findCommand() knows and the body must not be empty.
        const CommandInfo *info = findCommand(command);
        return LinkExchange(port, command, body, replyLengthFor(*info, body.at(0)), Deadline::perWait(timeout));
    }
    ExchangeResult good(std::uint8_t command, const Bytes &body)
    {
        const ExchangeResult r = exchange(command, body);
        EXPECT_FALSE(r.timedOut) << findCommand(command)->name;
        if (!r.timedOut) {
            EXPECT_GE(platform::bytesOf(r.reply).size(),
                      static_cast<std::size_t>(replyLengthFor(*findCommand(command), body.at(0))));
        }
        return r;
    }
    // Every frame of the log judged good, six per exchange.
    void expectCleanLog(std::size_t exchanges)
    {
        // The simulator may log its last frame after the host already has the reply, so the log is
        // waited for first. The six are header, its answer, data, its answer, acknowledgement and
        // reply.
        ASSERT_TRUE(sim->waitForFrames(exchanges * 6, 5000));
        const auto log = sim->frameLog();
        EXPECT_EQ(log.size(), exchanges * 6);
        for (const FrameRecord &r : log)
            EXPECT_TRUE(r.ok()) << describe(r);
    }
};

TEST_F(OverPty, EveryRO100FamilyCommandGetsItsReply)
{
    for (const DriveModel model : {DriveModel::Z100, DriveModel::RO100}) {
        SCOPED_TRACE(modelName(model));
        startDrive(model);
        const Bytes b1 = pattern(128, 3), b2 = pattern(128, 90);
        good(CmdWriteBlock1, commandBody(0x80, 0x0000, b1));
        good(CmdWriteBlock2, commandBody(0x80, 0x0001, b2));
        EXPECT_EQ(dataOf(good(CmdReadBlock1, commandBody(0x80, 0x0000)), 128), b1);
        EXPECT_EQ(dataOf(good(CmdReadBlock2, commandBody(0x80, 0x0001)), 128), b2);
        // Looks at the simulator's own store, since a write and a read that both took the wrong
        // block would still agree with each other.
        EXPECT_EQ(sim->block(1), b1);
        good(CmdWriteRam, commandBody(2, 0xFA16, {0xF8, 0x0C}));
        EXPECT_EQ(dataOf(good(CmdReadRam, commandBody(2, 0xFA16)), 2), (Bytes{0xF8, 0x0C}));
        // An RO100-family drive answers the series probe with neither 0 nor 1.
        const std::uint8_t series = dataOf(good(CmdReadRam, commandBody(1, 0x03F4)), 1)[0];
        EXPECT_NE(series, 0);
        EXPECT_NE(series, 1);
        good(CmdPanelKey, keyWordBody(KeyPanel0200));
        EXPECT_EQ(platform::bytesOf(good(CmdReadPanel, commandBody(0x11, 0)).reply).size(), 19u);
        // Two block writes, two block reads, a RAM write, two RAM reads, a key and a panel read:
        // nine exchanges, 54 frames.
        expectCleanLog(9);
        port.setPortOpen(false);
    }
}

TEST_F(OverPty, EveryDA300FamilyCommandGetsItsReply)
{
    struct Block {
        std::uint16_t address;
        std::uint8_t read;
        std::uint8_t written;
    };
    // The blocks lie end to end: 0x0FC is 252, 0x1F8 is 504, and 504 + 229 = 733 is 0x2DD. The
    // last read takes 31 bytes up to 0x2FB, while the write stops one short at 0x2FA.
    const Block blocks[] = {{0x000, 252, 252}, {0x0FC, 252, 252}, {0x1F8, 229, 229}, {0x2DD, 31, 30}};
    for (const DriveModel model : {DriveModel::DA300, DriveModel::R300I}) {
        SCOPED_TRACE(modelName(model));
        startDrive(model);
        sim->setEeprom(0x2FB, {0x77});
        for (const Block &b : blocks)
            good(CmdWriteEeprom, commandBody(b.written, b.address, pattern(b.written, b.written)));
        for (const Block &b : blocks) {
            Bytes expected = pattern(b.written, b.written);
            if (b.read > b.written)
                expected.push_back(0x77); // 2FB is read but never written
            EXPECT_EQ(dataOf(good(CmdReadEeprom, commandBody(b.read, b.address)), b.read), expected);
        }
        EXPECT_EQ(dataOf(good(CmdReadRam, commandBody(1, 0x03F4)), 1)[0], model == DriveModel::DA300 ? 0 : 1);
        good(CmdCommandWord, keyWordBody(KeyStart));
        sim->setOperatorText("TUNING    OK");
        const ExchangeResult text = good(CmdGetOperatorText, commandBody(2, 0));
        EXPECT_EQ(platform::textOf(text.reply).substr(1, 12), "TUNING    OK");
        expectCleanLog(11);
        port.setPortOpen(false);
    }
}

TEST_F(OverPty, TheDisplayShowsWhatTheModelDetectionLooksFor)
{
    // Home, six steps, read; eight more steps, read.
    struct Case {
        DriveModel model;
        bool hzFirst;
        bool adjSecond;
    };
    for (const Case c : {Case{DriveModel::Z100, true, false}, Case{DriveModel::RO100, false, true}}) {
        SCOPED_TRACE(modelName(c.model));
        startDrive(c.model);
        // The port is closed for the change of input mode and opened again; replies must then come
        // as strings, which read() checks.
        port.setPortOpen(false);
        port.setInputMode(platform::InputModes::Text);
        port.setPortOpen(true);
        auto press = [&](std::uint16_t key, int times) {
            for (int i = 0; i < times; ++i)
                good(CmdPanelKey, keyWordBody(key));
        };
        auto read = [&] {
            const ExchangeResult r = good(CmdReadPanel, commandBody(0x11, 0));
            EXPECT_TRUE(std::holds_alternative<std::string>(r.reply));
            return platform::textOf(r.reply);
        };
        press(KeyPanel0200, 1);
        press(KeyPanel0100, 6);
        // Comparing with the flag tests both directions: the text must be there for one model and
        // absent for the other.
        EXPECT_EQ(read().substr(1, 3) == "/Hz", c.hzFirst);
        press(KeyPanel0100, 8);
        EXPECT_EQ(read().substr(1, 5) == "ADJ-O", c.adjSecond);
        port.setPortOpen(false);
    }
}

// Faults after which the host gives up, and the last frame the drive took in.
struct StopFault {
    const char *name;
    FaultKind kind;
    int amount;
    const char *lastFromHost;
    std::size_t records; // in the log when the host gives up
};

void PrintTo(const StopFault &f, std::ostream *os) { *os << f.name; }

class FaultStops : public OverPty, public ::testing::WithParamInterface<StopFault> {};

TEST_P(FaultStops, TheExchangeTimesOut)
{
    const StopFault &f = GetParam();
    startDrive(DriveModel::RO100);
    // The command limits the fault to block-1 reads and the final 1 to a single exchange, so the
    // follow-up read is untouched.
    sim->injectFault({f.kind, CmdReadBlock1, f.amount, 1});
    EXPECT_TRUE(exchange(CmdReadBlock1, commandBody(0x80, 0), Short).timedOut);
    ASSERT_TRUE(sim->waitForFrames(f.records, 5000));
    std::vector<FrameRecord> fromHost;
    for (const FrameRecord &r : sim->frameLog())
        if (r.fromHost)
            fromHost.push_back(r);
    ASSERT_FALSE(fromHost.empty());
    EXPECT_EQ(fromHost.back().kind, f.lastFromHost);
    // The fault was for one exchange: the next one goes through and gets the whole reply.
    const ExchangeResult next = good(CmdReadBlock1, commandBody(0x80, 0));
    EXPECT_EQ(platform::bytesOf(next.reply).size(), 130u);
}

// The cases walk along the exchange. Without a header answer only the header is logged; without a
// data answer header, answer and data make 3; without a reply the acknowledgement is the fifth; a
// short reply is itself logged as the sixth. The case names become test names, so they must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Faults, FaultStops,
                         ::testing::Values(StopFault{"NoHeaderAnswer", FaultKind::NoHeaderAnswer, 0, "header", 1},
                                           StopFault{"NoDataAnswer", FaultKind::NoDataAnswer, 0, "data", 3},
                                           StopFault{"NoReply", FaultKind::NoReply, 0, "ack", 5},
                                           StopFault{"ShortReply", FaultKind::ShortReply, 1, "ack", 6}),
                         [](const ::testing::TestParamInfo<StopFault> &info) { return std::string(info.param.name); });

TEST_F(OverPty, SlowAnswersStillArrive)
{
    startDrive(DriveModel::DA300);
    // The 150 ms apply to each of the drive's three answers, to the header, to the data and the
    // final reply, so the exchange takes at least 3 * 150 = 450 ms.
    sim->injectFault({FaultKind::Slow, -1, 150, 1});
    const auto start = std::chrono::steady_clock::now();
    good(CmdReadRam, commandBody(1, 0x03F4));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(450));
}

TEST_F(OverPty, ExtraAndGarbledRepliesAreTakenAsReceived)
{
    startDrive(DriveModel::RO100);
    sim->setRam(0x1000, {0x12, 0x34});
    const Bytes clean = platform::bytesOf(good(CmdReadRam, commandBody(2, 0x1000)).reply);
    // The check is the XOR of the data bytes: 0x12 ^ 0x34 = 0x26.
    ASSERT_EQ(clean, (Bytes{0x02, 0x12, 0x34, 0x26}));

    // good() passes although the content is spoiled: the exchange counts bytes and leaves judging
    // them to its caller.
    sim->injectFault({FaultKind::Garbage, CmdReadRam, 0, 1});
    const Bytes garbled = platform::bytesOf(good(CmdReadRam, commandBody(2, 0x1000)).reply);
    EXPECT_EQ(garbled.size(), clean.size());
    EXPECT_NE(garbled, clean);

    sim->injectFault({FaultKind::ExtraBytes, CmdReadRam, 3, 1});
    const std::size_t taken = platform::bytesOf(good(CmdReadRam, commandBody(2, 0x1000)).reply).size();
    EXPECT_GE(taken, clean.size());
    // Whatever of the extra bytes came after the read is discarded by the next exchange.
    if (taken < clean.size() + 3) {
        // Waits until the rest has arrived: with 5 of 7 bytes taken, for 2 more. Otherwise they
        // could come in the middle of the next exchange and the last check would fail by chance.
        ASSERT_TRUE(port.waitForBytes(static_cast<int>(clean.size() + 3 - taken),
                                      forms::services().clock->msecs() + 5000));
    }
    EXPECT_EQ(platform::bytesOf(good(CmdReadRam, commandBody(2, 0x1000)).reply), clean);
}

TEST_F(OverPty, ABlock1WriteIsRefusedUnderTheLockWhileRunningOrOnRequest)
{
    enum Why { Lock, Running, Request };
    for (const Why why : {Lock, Running, Request}) {
        SCOPED_TRACE(why);
        startDrive(DriveModel::RO100);
        if (why == Lock)
            sim->setSoftwareLock(true);
        else if (why == Running)
            sim->setRunning(true);
        else
            sim->injectFault({FaultKind::Refuse, -1, 0, -1});
        const ExchangeResult one = good(CmdWriteBlock1, commandBody(0x80, 0, pattern(128, 1)));
        const ExchangeResult two = good(CmdWriteBlock2, commandBody(0x80, 1, pattern(128, 2)));
        // Here 0x06 as the second byte of the data answer marks the refusal. The exchange still
        // runs to its reply, so good() holds and only this byte tells that nothing was stored.
        EXPECT_EQ(platform::bytesOf(one.dataAnswer).at(1), 0x06);
        EXPECT_NE(platform::bytesOf(two.dataAnswer).at(1), 0x06);
        EXPECT_EQ(sim->block(1), Bytes(128, 0));
        port.setPortOpen(false);
    }
}

TEST_F(OverPty, ABabblingDriveSendsUnasked)
{
    startDrive(DriveModel::RO100);
    sim->injectFault({FaultKind::Babble, -1, 20, -1});
    const std::int64_t deadline = forms::services().clock->msecs() + 5000;
    EXPECT_TRUE(port.waitForBytes(2, deadline));
    sim->clearFaults();
}

TEST_F(OverPty, ADriveOfTheOtherFamilyDoesNotAnswer)
{
    startDrive(DriveModel::RO100);
    // The port stays open and only the simulated model changes. A panel key belongs to the RO100
    // family, so the drive logs it as unknown and keeps silent.
    sim->setModel(DriveModel::DA300);
    EXPECT_TRUE(exchange(CmdPanelKey, keyWordBody(KeyPanel0200), Short).timedOut);
    ASSERT_TRUE(sim->waitForFrames(1, 5000));
    EXPECT_EQ(sim->frameLog().front().verdict, "unknown command");
    EXPECT_EQ(dataOf(good(CmdReadRam, commandBody(1, 0x03F4)), 1)[0], 0);
}

TEST_F(OverPty, APacedExchangeTakesAtLeastItsLineTime)
{
    startDrive(DriveModel::RO100, true);
    const auto start = std::chrono::steady_clock::now();
    good(CmdPanelKey, keyWordBody(KeyPanel0100));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // L + N + 14 characters: 5 + 2 + 14.
    EXPECT_GE(ms, 21 * CharacterMs - 1);
}

// A busy machine may keep the host long over its turn between a header's answer and the data
// frame: the drive waits for the data frame however late it comes, and answers it. A frame that
// stops half-way is still given up after a second of silence, and the next header is taken whole.
TEST_F(OverPty, ALateDataFrameIsAnsweredAndAFrameLeftHalfWayIsGivenUp)
{
    startDrive(DriveModel::RO100);
    sim->setRam(0x1000, {0x12, 0x34});
    const ExchangeFrames frames = exchangeFrames(CmdReadRam, commandBody(2, 0x1000));
    const auto await = [&](int n) {
        EXPECT_TRUE(WaitForBytes(port, n, Deadline::perWait(Generous)));
        return platform::bytesOf(port.Input());
    };
    port.Output(frames.header);
    EXPECT_EQ(await(HeaderAnswerLength), Bytes{ACK});
    // Longer than the second of silence that ends a half frame: between two frames that limit must
    // not apply.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    port.Output(frames.data);
    EXPECT_EQ(await(DataAnswerLength).size(), static_cast<std::size_t>(DataAnswerLength));
    port.Output(Bytes{ACK});
    EXPECT_EQ(await(4), (Bytes{0x02, 0x12, 0x34, 0x26}));

    // Two bytes of a header, then silence well past the one-second limit. If the drive kept them,
    // the next header would be read shifted by two bytes and its exchange would fail.
    port.Output(Bytes(frames.header.begin(), frames.header.begin() + 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_EQ(dataOf(good(CmdReadRam, commandBody(2, 0x1000)), 2), (Bytes{0x12, 0x34}));
    const auto log = sim->frameLog();
    // The one bad frame is the half header, so the data frame that came 1.5 s late was judged
    // good.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const FrameRecord &r) { return !r.ok(); }), 1);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const FrameRecord &r) { return r.kind == "header" && r.verdict == "incomplete frame"; }));
}

TEST(DriveSimulatorImage, StartsFromTheImageBytesOfASetUpFile)
{
    Bytes ro100File(319, 0);
    // The blocks lie at 1 to 128 and 131 to 258. Rising and falling values differ at every index,
    // so swapped blocks would fail.
    for (int i = 0; i < 128; ++i) {
        ro100File[1 + i] = static_cast<std::uint8_t>(i);
        ro100File[131 + i] = static_cast<std::uint8_t>(255 - i);
    }
    DriveSimulator ro100({DriveModel::RO100});
    ASSERT_TRUE(ro100.loadSetupImage(ro100File));
    EXPECT_EQ(ro100.block(1), Bytes(ro100File.begin() + 1, ro100File.begin() + 129));
    EXPECT_EQ(ro100.block(2), Bytes(ro100File.begin() + 131, ro100File.begin() + 259));

    // The file index runs ahead of the EEPROM address by 1 in the first block and by two more in
    // each further one: 0x0FC is 252 and sits at 255, 0x2DC is 732 and sits at 737, 0x2DD is 733
    // and sits at 740.
    Bytes titanFile(849, 0);
    titanFile[1] = 0x11;     // EEPROM 000
    titanFile[252] = 0x12;   // EEPROM 0FB
    titanFile[255] = 0x21;   // EEPROM 0FC
    titanFile[737] = 0x31;   // EEPROM 2DC
    titanFile[740] = 0x41;   // EEPROM 2DD
    titanFile[770] = 0x42;   // EEPROM 2FB
    DriveSimulator titan({DriveModel::DA300});
    ASSERT_TRUE(titan.loadSetupImage(titanFile));
    const Bytes e = titan.eeprom();
    EXPECT_EQ(e[0x000], 0x11);
    EXPECT_EQ(e[0x0FB], 0x12);
    EXPECT_EQ(e[0x0FC], 0x21);
    EXPECT_EQ(e[0x2DC], 0x31);
    EXPECT_EQ(e[0x2DD], 0x41);
    EXPECT_EQ(e[0x2FB], 0x42);
    // 770 bytes end at index 769, one short of the byte for 0x2FB, so such a file must be refused.
    EXPECT_FALSE(titan.loadSetupImage(Bytes(770, 0)));
}

} // namespace
