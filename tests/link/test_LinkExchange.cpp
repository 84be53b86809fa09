// The link's exchange against a scripted peer on the fake clock: exact bytes on the wire,
// time-outs and the deadline rules.

#include <gtest/gtest.h>

#include <functional>

#include "link/LinkExchange.h"
#include "support/Errors.h"
#include "support/ScriptedPortFixture.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using namespace orvane::link;
using testsupport::ScriptedPort;
using testsupport::FakeClock;
using testsupport::ScriptedPeer;
using testsupport::ScriptedServices;

namespace {

// The time-out in seconds, as the Deadline factories take it; the fake clock counts in
// milliseconds, hence TMs.
constexpr int T = 8;
constexpr std::int64_t TMs = T * 1000;

// Joins the parts in the order given, so an expected transcript can be written as header, frame,
// acknowledgement.
Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

Bytes zeros(std::size_t n) { return Bytes(n, 0x00); }

class LinkExchangeTest : public testsupport::ScriptedPortFixture {
protected:
    // Binary mode is set at opening, before any exchange, because the answers hold arbitrary
    // bytes, 00 among them.
    LinkExchangeTest() { openPort(platform::InputModes::Binary); }
    Bytes sent() const { return peer.sent; }
};

// ------------------------------------------------------------------- every command's bytes

struct CommandCase {
    const char *name;
    std::uint8_t command;
    // Starts with the count byte, which also decides the reply length; the address follows, low
    // byte first, and then any data.
    Bytes body;
    const char *header;
    const char *frameHead; // the DataFrame up to the data bytes (hex)
    // Zero data keeps the table short: zeros do not change an XOR, so the check depends on the
    // head alone, however many follow.
    std::size_t zeroData;  // zero data bytes after the head
    // The XOR of everything after the leading 02. For "02 E5 F8 01" that is E5 ^ F8 ^ 01 = 1C,
    // with or without 229 zeros behind it.
    const char *check;     // the DataFrame's check (hex)
    // The number of bytes the last wait asks for. Most reads want the data count plus two, such as
    // 4 + 2 = 6 for four bytes of RAM, and the writes want 2. The 31-byte EEPROM block is the
    // exception with 32, one short of its full reply.
    int replyLength;
};

void PrintTo(const CommandCase &c, std::ostream *os) { *os << c.name; }

Bytes expectedFrame(const CommandCase &c)
{
    return cat({fromHex(c.frameHead), zeros(c.zeroData), fromHex(c.check)});
}

class EveryCommand : public LinkExchangeTest, public ::testing::WithParamInterface<CommandCase> {};

// Runs one whole exchange per table row: header, header answer, data frame, data answer,
// acknowledgement, reply. The expected bytes are written out in hex in the table, so a mistake in
// the frame building cannot hide by appearing on both sides of the comparison.
TEST_P(EveryCommand, SendsTheFramesAndTakesTheReply)
{
    const CommandCase &c = GetParam();
    const CommandInfo *info = findCommand(c.command);
    ASSERT_NE(info, nullptr);
    // The first body byte is the count, and the length derived from it must agree with the length
    // the table hands to the exchange.
    EXPECT_EQ(replyLengthFor(*info, c.body.at(0)), c.replyLength);

    // The filler carries no valid check byte. The exchange must still return it unchanged, so
    // judging a reply's content is left to the caller.
    Bytes reply(static_cast<std::size_t>(c.replyLength), 0x5A);
    peer.exchange(fromHex(c.header), expectedFrame(c), reply, 3);
    const ExchangeResult result = LinkExchange(port, c.command, c.body, c.replyLength, Deadline::perWait(T));

    EXPECT_FALSE(result.timedOut);
    EXPECT_FALSE(peer.mismatch) << hexBytes(sent());
    // The closing 06 is the host's acknowledgement of the data answer; the reply comes only after
    // it.
    EXPECT_EQ(hexBytes(sent()), hexBytes(cat({fromHex(c.header), expectedFrame(c), {0x06}})));
    EXPECT_EQ(platform::bytesOf(result.reply), reply);
    // Three answers, each 3 ms late, make 9 ms: the exchange adds no waiting of its own.
    EXPECT_EQ(now(), 9);
}

// Used by both block writes. The second one's check is 80 ^ 01 ^ 00 = 81, which the 128 zeros
// leave as it is.
const Bytes block128 = zeros(128);

// Addresses travel low byte first: 0xFA16 goes out as "16 FA", and the check of that frame is 02 ^
// 16 ^ FA ^ F8 ^ 0C = 1A. The header's length counts the three head bytes and the data, so 252
// bytes of EEPROM give 255, or "FF 00", and 30 give 33, or "21 00". The last EEPROM block is read
// with a count of 1F but written with 1E, one byte fewer.
INSTANTIATE_TEST_SUITE_P(
    CommandSet, EveryCommand,
    ::testing::Values(
        CommandCase{"WriteRamRO100Poll", CmdWriteRam, commandBody(2, 0xFA16, {0xF8, 0x0C}), "01 01 05 00 04",
                    "02 02 16 FA F8 0C", 0, "1A", 2},
        CommandCase{"WriteRamZ100Poll", CmdWriteRam, commandBody(2, 0xF9E8, {0xFB, 0xCC}), "01 01 05 00 04",
                    "02 02 E8 F9 FB CC", 0, "24", 2},
        CommandCase{"ReadRamSeries", CmdReadRam, commandBody(1, 0x03F4), "01 05 03 00 06", "02 01 F4 03", 0, "F6", 3},
        CommandCase{"ReadRamFour", CmdReadRam, commandBody(4, 0x1234), "01 05 03 00 06", "02 04 34 12", 0, "22", 6},
        CommandCase{"Key0100", CmdPanelKey, keyWordBody(KeyPanel0100), "01 09 05 00 0C", "02 02 00 00 01 00", 0, "03", 2},
        CommandCase{"Key0200", CmdPanelKey, keyWordBody(KeyPanel0200), "01 09 05 00 0C", "02 02 00 00 02 00", 0, "00", 2},
        CommandCase{"Key0400", CmdPanelKey, keyWordBody(KeyPanel0400), "01 09 05 00 0C", "02 02 00 00 04 00", 0, "06", 2},
        CommandCase{"Key0800", CmdPanelKey, keyWordBody(KeyPanel0800), "01 09 05 00 0C", "02 02 00 00 08 00", 0, "0A", 2},
        CommandCase{"Key1000", CmdPanelKey, keyWordBody(KeyPanel1000), "01 09 05 00 0C", "02 02 00 00 10 00", 0, "12", 2},
        CommandCase{"KeyStart", CmdPanelKey, keyWordBody(KeyStart), "01 09 05 00 0C", "02 02 00 00 00 01", 0, "03", 2},
        CommandCase{"KeyReset", CmdPanelKey, keyWordBody(KeyReset), "01 09 05 00 0C", "02 02 00 00 00 04", 0, "06", 2},
        CommandCase{"ReadPanel", CmdReadPanel, commandBody(0x11, 0), "01 0A 03 00 09", "02 11 00 00", 0, "11", 19},
        CommandCase{"WriteBlock1", CmdWriteBlock1, commandBody(0x80, 0x0000, block128), "01 0B 83 00 88",
                    "02 80 00 00", 128, "80", 2},
        CommandCase{"ReadBlock1", CmdReadBlock1, commandBody(0x80, 0x0000), "01 0C 03 00 0F", "02 80 00 00", 0, "80",
                    130},
        CommandCase{"WriteBlock2", CmdWriteBlock2, commandBody(0x80, 0x0001, block128), "01 15 83 00 96",
                    "02 80 01 00", 128, "81", 2},
        CommandCase{"ReadBlock2", CmdReadBlock2, commandBody(0x80, 0x0001), "01 16 03 00 15", "02 80 01 00", 0, "81",
                    130},
        CommandCase{"WriteEeprom1", CmdWriteEeprom, commandBody(0xFC, 0x000, zeros(252)), "01 21 FF 00 DE",
                    "02 FC 00 00", 252, "FC", 2},
        CommandCase{"WriteEeprom2", CmdWriteEeprom, commandBody(0xFC, 0x0FC, zeros(252)), "01 21 FF 00 DE",
                    "02 FC FC 00", 252, "00", 2},
        CommandCase{"WriteEeprom3", CmdWriteEeprom, commandBody(0xE5, 0x1F8, zeros(229)), "01 21 E8 00 C9",
                    "02 E5 F8 01", 229, "1C", 2},
        CommandCase{"WriteEeprom4", CmdWriteEeprom, commandBody(0x1E, 0x2DD, zeros(30)), "01 21 21 00 00",
                    "02 1E DD 02", 30, "C1", 2},
        CommandCase{"ReadEeprom1", CmdReadEeprom, commandBody(0xFC, 0x000), "01 22 03 00 21", "02 FC 00 00", 0, "FC",
                    254},
        CommandCase{"ReadEeprom2", CmdReadEeprom, commandBody(0xFC, 0x0FC), "01 22 03 00 21", "02 FC FC 00", 0, "00",
                    254},
        CommandCase{"ReadEeprom3", CmdReadEeprom, commandBody(0xE5, 0x1F8), "01 22 03 00 21", "02 E5 F8 01", 0, "1C",
                    231},
        CommandCase{"ReadEeprom4", CmdReadEeprom, commandBody(0x1F, 0x2DD), "01 22 03 00 21", "02 1F DD 02", 0, "C0",
                    32},
        CommandCase{"CommandWordStart", CmdCommandWord, keyWordBody(KeyStart), "01 23 05 00 26", "02 02 00 00 00 01",
                    0, "03", 2},
        CommandCase{"CommandWord0800", CmdCommandWord, keyWordBody(KeyPanel0800), "01 23 05 00 26",
                    "02 02 00 00 08 00", 0, "0A", 2},
        CommandCase{"CommandWord4000", CmdCommandWord, keyWordBody(KeyCommand4000), "01 23 05 00 26",
                    "02 02 00 00 40 00", 0, "42", 2},
        CommandCase{"GetOperatorText", CmdGetOperatorText, commandBody(2, 0), "01 24 03 00 27", "02 02 00 00", 0, "02",
                    38}),
    [](const ::testing::TestParamInfo<CommandCase> &info) { return std::string(info.param.name); });

TEST(CommandTable, HoldsTwelveCommandsWithTheirHeaders)
{
    // The EEPROM write is absent because its header has no fixed form: the length in it follows
    // the block, as in "FF 00", "E8 00" and "21 00" above. That makes eleven entries here against
    // twelve in the table.
    const std::vector<std::pair<std::uint8_t, const char *>> headers = {
        {CmdWriteRam, "01 01 05 00 04"},    {CmdReadRam, "01 05 03 00 06"},     {CmdPanelKey, "01 09 05 00 0C"},
        {CmdReadPanel, "01 0A 03 00 09"},   {CmdWriteBlock1, "01 0B 83 00 88"}, {CmdReadBlock1, "01 0C 03 00 0F"},
        {CmdWriteBlock2, "01 15 83 00 96"}, {CmdReadBlock2, "01 16 03 00 15"},  {CmdReadEeprom, "01 22 03 00 21"},
        {CmdCommandWord, "01 23 05 00 26"}, {CmdGetOperatorText, "01 24 03 00 27"},
    };
    EXPECT_EQ(commandTable().size(), 12u);
    for (const auto &[code, header] : headers) {
        const CommandInfo *info = findCommand(code);
        ASSERT_NE(info, nullptr);
        // Must hold before the length is dereferenced below; a command of variable length has none
        // to give.
        ASSERT_TRUE(info->bodyLength.has_value()) << info->name;
        EXPECT_EQ(hexBytes(commandHeader(code, *info->bodyLength)), header) << info->name;
    }
    // An unknown code gives a null pointer, so callers must test the result before using it.
    EXPECT_EQ(findCommand(0x07), nullptr);
    // Frames are logged under orvane.link, which is off by default.
    EXPECT_FALSE(lcLink().isDebugEnabled());
    // A body of 255 bytes is the longest in the table above; 256 no longer fits in one byte and is
    // refused with an error instead of being cut to 00.
    EXPECT_EQ(testsupport::errorOf([] { commandHeader(CmdWriteEeprom, 256); }), forms::err::InvalidProcedureCall);
}

// ------------------------------------------------------------------- the seven steps

TEST_F(LinkExchangeTest, LeftoversAreDiscardedBeforeTheHeaderIsSent)
{
    // These bytes are on the line before anything is sent. Left there, AA would be taken for the
    // header answer and each later answer would be cut in the wrong place.
    peer.arriveAt(0, {0xAA, 0xBB, 0xCC});
    peer.exchange(fromHex("01 05 03 00 06"), fromHex("02 01 F4 03 F6"), {0x02, 0x07, 0x07});
    const ExchangeResult r = LinkExchange(port, CmdReadRam, commandBody(1, 0x03F4), 3, Deadline::perWait(T));
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(platform::bytesOf(r.reply), (Bytes{0x02, 0x07, 0x07}));
    // The five-byte data answer the peer gives when the script names no other.
    EXPECT_EQ(platform::bytesOf(r.dataAnswer), (Bytes{0x06, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(LinkExchangeTest, TheDataAnswerReachesTheCallerAsReceived)
{
    // Differs from the usual 06 00 00 00 00 but has the same five bytes, so the wait is satisfied
    // by length alone.
    const Bytes refusal{0x06, 0x06, 0x0B, 0x00, 0x0D};
    peer.exchange(fromHex("01 0B 83 00 88"), cat({fromHex("02 80 00 00"), zeros(128), {0x80}}), {0x02, 0x00}, 0,
                  {0x06}, refusal);
    const ExchangeResult r =
        LinkExchange(port, CmdWriteBlock1, commandBody(0x80, 0, zeros(128)), 2, Deadline::perWait(T));
    // The exchange does not judge the data answer: it acknowledges it, takes the reply and
    // finishes normally. Callers that care about a refusal have to look at dataAnswer themselves.
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(platform::bytesOf(r.dataAnswer), refusal);
}

TEST_F(LinkExchangeTest, ExtraReplyBytesAreKept)
{
    // Five bytes come where two are awaited. The wait asks for at least two, and the read then
    // takes all that has arrived, so a reply can be longer than the length requested.
    peer.exchange(fromHex("01 09 05 00 0C"), fromHex("02 02 00 00 02 00 00"), {1, 2, 3, 4, 5});
    const ExchangeResult r = LinkExchange(port, CmdPanelKey, keyWordBody(KeyPanel0200), 2, Deadline::perWait(T));
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(platform::bytesOf(r.reply), (Bytes{1, 2, 3, 4, 5}));
}

TEST_F(LinkExchangeTest, ALateByteIsDiscardedByTheNextExchange)
{
    // The 31-byte EEPROM block is waited for with 32; its check byte comes after the wait.
    peer.exchange(fromHex("01 22 03 00 21"), fromHex("02 1F DD 02 C0"), Bytes(32, 0x11));
    // The first exchange is over at 0 ms, because its answers come without delay, so this byte
    // arrives when nobody is waiting.
    peer.arriveAt(1, {0xC4});
    // With each answer 100 ms late, the old byte would be alone in the buffer when the header wait
    // begins. If it were not discarded, it would end that wait at once and shift the rest.
    peer.exchange(fromHex("01 05 03 00 06"), fromHex("02 01 F4 03 F6"), {0x02, 0x01, 0x01}, 100);
    const ExchangeResult first = LinkExchange(port, CmdReadEeprom, commandBody(0x1F, 0x2DD), 32, Deadline::perWait(T));
    ASSERT_FALSE(first.timedOut);
    EXPECT_EQ(platform::bytesOf(first.reply).size(), 32u);
    services.clock.advance(5);
    // Makes sure the late byte really is waiting, since otherwise the second exchange would have
    // nothing to discard and the test would prove nothing.
    ASSERT_EQ(port.InBufferCount(), 1);
    const ExchangeResult second = LinkExchange(port, CmdReadRam, commandBody(1, 0x03F4), 3, Deadline::perWait(T));
    ASSERT_FALSE(second.timedOut);
    EXPECT_EQ(platform::bytesOf(second.reply), (Bytes{0x02, 0x01, 0x01}));
}

// A watched reading keeps in step only while every wait takes exactly the answer it awaits and no
// byte comes past an answer but the check byte of the 31-byte EEPROM block; what the line held
// before the reading belongs to what came before. The reading: the 31-byte block (waited for with
// 32), then one byte of RAM.
struct StepCase {
    const char *name;
    // Fills the peer's script before the watch is made, so bytes due at 0 ms count as older than
    // the reading.
    std::function<void(testsupport::ScriptedPeer &)> script;
    // What the watch must say after settling. No case here times out, so a shifted reading can be
    // told from a sound one only by the watch.
    bool inStep;
};

void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }

class WatchedReading : public LinkExchangeTest, public ::testing::WithParamInterface<StepCase> {};

const Bytes BlockHeader = fromHex("01 22 03 00 21");
const Bytes BlockFrame = fromHex("02 1F DD 02 C0");
const Bytes RamHeader = fromHex("01 05 03 00 06");
const Bytes RamFrame = fromHex("02 01 F4 03 F6");

TEST_P(WatchedReading, KeepsInStepOnlyWithExactAnswers)
{
    GetParam().script(peer);
    // One watch spans both exchanges, because a byte left by the first may show itself only in the
    // second.
    StepWatch watch(port);
    const CommandInfo &read = *findCommand(CmdReadEeprom);
    // The last argument allows for the bytes that may still follow the awaited 32, here the
    // block's check byte. Without this allowance a sound reading would count as out of step.
    const ExchangeResult block = LinkExchange(port, exchangeFrames(CmdReadEeprom, commandBody(31, 0x2DD)),
                                              replyLengthFor(read, 31), Deadline::perWait(T), &watch,
                                              lateBytesFor(read, 31));
    ASSERT_FALSE(block.timedOut);
    // No late bytes are allowed for here: the three bytes awaited already include the check byte
    // of a one-byte read.
    const ExchangeResult ram =
        LinkExchange(port, exchangeFrames(CmdReadRam, commandBody(1, 0x03F4)), 3, Deadline::perWait(T), &watch);
    ASSERT_FALSE(ram.timedOut);
    // Has to come before inStep() is asked. A byte can arrive after the last wait is over, and no
    // further exchange follows that would run into it.
    watch.settle();
    EXPECT_EQ(watch.inStep(), GetParam().inStep);
    EXPECT_FALSE(peer.mismatch);
    // Shows that the whole script was played, so a case cannot pass because its stray byte was
    // never delivered.
    EXPECT_EQ(peer.stepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WatchedReading,
    ::testing::Values(
        StepCase{"Sound",
                 [](testsupport::ScriptedPeer &p) {
                     // The wait ends with 32 bytes and the 33rd comes 1 ms later, within the
                     // allowance.
                     p.exchange(BlockHeader, BlockFrame, Bytes(32, 0x11)).after({}, {0x11}, 1);
                     p.exchange(RamHeader, RamFrame, {0x02, 0x01, 0x01});
                 },
                 true},
        StepCase{"CheckByteWithTheReply",
                 [](testsupport::ScriptedPeer &p) {
                     // All 33 bytes come at once: the check byte may arrive with the reply as well
                     // as after it.
                     p.exchange(BlockHeader, BlockFrame, Bytes(33, 0x11));
                     p.exchange(RamHeader, RamFrame, {0x02, 0x01, 0x01});
                 },
                 true},
        StepCase{"LeftoversBeforeTheReading",
                 [](testsupport::ScriptedPeer &p) {
                     p.arriveAt(0, {0xAA, 0xBB});
                     p.exchange(BlockHeader, BlockFrame, Bytes(33, 0x11));
                     p.exchange(RamHeader, RamFrame, {0x02, 0x01, 0x01});
                 },
                 true},
        StepCase{"AByteAfterTheCheckByte",
                 [](testsupport::ScriptedPeer &p) {
                     // Two bytes follow the awaited 32. The first uses up the allowance and the
                     // second, EE, breaks the step.
                     p.exchange(BlockHeader, BlockFrame, Bytes(32, 0x11)).after({}, {0x11, 0xEE}, 1);
                     p.exchange(RamHeader, RamFrame, {0x02, 0x01, 0x01});
                 },
                 false},
        StepCase{"AByteAfterAReply",
                 [](testsupport::ScriptedPeer &p) {
                     p.exchange(BlockHeader, BlockFrame, Bytes(33, 0x11));
                     // Four bytes where three are awaited; a RAM read has no allowance, so one
                     // extra is enough.
                     p.exchange(RamHeader, RamFrame, {0x02, 0x01, 0x01, 0xEE});
                 },
                 false},
        // The byte comes once the next header is out and is taken for its answer: every later
        // answer moves up by one, and each wait still takes the count it awaits.
        StepCase{"ALateByteShiftsTheNextExchange",
                 [](testsupport::ScriptedPeer &p) {
                     p.exchange(BlockHeader, BlockFrame, Bytes(33, 0x11));
                     // On the line come EE, 06, 06 00 00 00 00, 02 01 01. The waits for 1, 5 and 3
                     // bytes cut this into EE, then 06 06 00 00 00, then 00 02 01. The final 01 is
                     // left over and arrives 1 ms later, which is the only sign of the shift.
                     p.exchange(RamHeader, RamFrame, {0x00, 0x02, 0x01}, 0, {0xEE}, {0x06, 0x06, 0x00, 0x00, 0x00})
                         .after({}, {0x01}, 1);
                 },
                 false}),
    [](const ::testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

// Where the answers stop, and what has been sent by the time the exchange gives up.
struct StopCase {
    const char *name;
    // Also the factor in the expected time, since each complete answer takes 10 ms.
    int answersGiven;       // 0: none, 1: header answer, 2: header and data answers
    // Empty for silence, or fewer bytes than the step awaits.
    Bytes lastAnswer;       // what the peer gives at the step where it falls short
    const char *sentBefore; // everything sent when the exchange has timed out
};

void PrintTo(const StopCase &c, std::ostream *os) { *os << c.name; }

class ExchangeStops : public LinkExchangeTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ExchangeStops, AfterExactlyTheTimeOutWithNothingMoreSent)
{
    const StopCase &c = GetParam();
    const Bytes header = fromHex("01 09 05 00 0C");
    const Bytes frame = fromHex("02 02 00 00 10 00 12");
    // Each step gets its full answer if the case reaches past it, and lastAnswer if the exchange
    // is to fail there. Later steps are left unscripted because nothing should be sent that would
    // call for them.
    peer.after(header, c.answersGiven >= 1 ? Bytes{0x06} : c.lastAnswer, 10);
    if (c.answersGiven >= 1)
        peer.after(frame, c.answersGiven >= 2 ? Bytes{6, 0, 0, 0, 0} : c.lastAnswer, 10);
    if (c.answersGiven >= 2)
        peer.after({0x06}, c.lastAnswer, 10);
    const ExchangeResult r = LinkExchange(port, CmdPanelKey, keyWordBody(KeyPanel1000), 2, Deadline::perWait(T));
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(hexBytes(sent()), c.sentBefore);
    // The failing wait began when the step's last answer was read (10 ms per answer given) and
    // gave up at the first clock reading past T.
    EXPECT_EQ(now(), 10 * c.answersGiven + TMs + 1);
    // Nothing was read after the failed wait.
    EXPECT_EQ(port.InBufferCount(), static_cast<int>(c.lastAnswer.size()));
}

// The two reply cases end in 06 because the data answer was complete and had been acknowledged.
// The two data-answer cases stop before that byte.
INSTANTIATE_TEST_SUITE_P(
    Waits, ExchangeStops,
    ::testing::Values(StopCase{"NoHeaderAnswer", 0, {}, "01 09 05 00 0C"},
                      StopCase{"NoDataAnswer", 1, {}, "01 09 05 00 0C 02 02 00 00 10 00 12"},
                      StopCase{"ShortDataAnswer", 1, {6, 0, 0, 0}, "01 09 05 00 0C 02 02 00 00 10 00 12"},
                      StopCase{"NoReply", 2, {}, "01 09 05 00 0C 02 02 00 00 10 00 12 06"},
                      StopCase{"ShortReply", 2, {0x02}, "01 09 05 00 0C 02 02 00 00 10 00 12 06"}),
    [](const ::testing::TestParamInfo<StopCase> &info) { return std::string(info.param.name); });

TEST_F(LinkExchangeTest, BytesArrivingInThePassWhereTheDeadlinePassesTimeOut)
{
    // Arriving at the last moment within T, the byte counts; one clock step later it does not.
    for (const std::int64_t at : {TMs, TMs + 1}) {
        // The clock is not reset between the passes, so the second one has to measure from its own
        // start.
        const std::int64_t start = now();
        peer.arriveAt(start + at, {0x06});
        const bool arrived = WaitForBytes(port, 1, Deadline::perWait(T));
        EXPECT_EQ(arrived, at == TMs) << at;
        // Both passes end when the byte arrives, at 8000 and at 8001 ms. In the second the byte is
        // there, but the deadline has passed and decides the result.
        EXPECT_EQ(now() - start, at);
        // Empties the buffer; the byte of the first pass would otherwise satisfy the second wait
        // at once.
        port.Input();
    }
}

TEST_F(LinkExchangeTest, AWaitBegunJustBeforeMidnightEndsEightSecondsLater)
{
    // Two seconds before midnight, so a wait measured by the time of day would see the clock jump
    // back in the middle.
    services.clock.wallStart = QDateTime(QDate(2026, 3, 1), QTime(23, 59, 58));
    EXPECT_FALSE(WaitForBytes(port, 1, Deadline::perWait(T)));
    EXPECT_EQ(now(), TMs + 1);
    // 23:59:58 plus 8.001 s is 00:00:06.001 on the next day.
    EXPECT_EQ(services.clock.now(), QDateTime(QDate(2026, 3, 2), QTime(0, 0, 6, 1)));
}

TEST_F(LinkExchangeTest, PerCallRuleLetsASlowFirstExchangeShortenTheRest)
{
    // Each answer of the first exchange takes 1.5 s, so it uses 4.5 s of the budget. The second
    // exchange's header answer comes at 6 s and its data answer 3 s later: every wait is within
    // T on its own, but the call's budget ends at 8 s.
    const Bytes header = fromHex("01 09 05 00 0C");
    const Bytes frame = fromHex("02 02 00 00 01 00 03");
    for (const bool perCall : {false, true}) {
        // Each pass gets its own clock, peer and port, so both start at 0 ms with nothing sent and
        // the absolute times below hold for either.
        ScriptedServices fresh;
        ScriptedPort scriptedPort(fresh.clock);
        platform::SerialPort p;
        p.setPortOpen(true);
        // Three answers of 1500 ms each: the first exchange ends at 4500 ms.
        scriptedPort.peer.exchange(header, frame, {0x02, 0x00}, 1500);
        // The header answer comes at 6000 ms and the data answer would come at 9000 ms, 3 s into
        // its own wait but 1 s past a budget that began at 0.
        scriptedPort.peer.after(header, {0x06}, 1500).after(frame, {6, 0, 0, 0, 0}, 3000).after({0x06}, {2, 0}, 10);
        // Made once, before the first exchange, and used for both. Making a new per-call deadline
        // for the second exchange would give it a full budget again.
        const Deadline deadline = perCall ? Deadline::perCall(T) : Deadline::perWait(T);
        EXPECT_FALSE(LinkExchange(p, CmdPanelKey, keyWordBody(KeyPanel0100), 2, deadline).timedOut);
        const ExchangeResult second = LinkExchange(p, CmdPanelKey, keyWordBody(KeyPanel0100), 2, deadline);
        EXPECT_EQ(second.timedOut, perCall);
        if (perCall) {
            EXPECT_EQ(fresh.clock.nowMs, TMs + 1);
            // Both headers and both data frames went out, but only one acknowledgement, that of
            // the first exchange: the second gave up while waiting for its data answer.
            EXPECT_EQ(scriptedPort.peer.sent.size(), 2 * header.size() + 2 * frame.size() + 1);
        }
    }
}

TEST_F(LinkExchangeTest, AClosedPortFailsAtTheFirstAccess)
{
    port.setPortOpen(false);
    // The error reaches the caller as an exception and not as a timed-out result, so code that
    // only tests timedOut does not handle a closed port.
    EXPECT_EQ(testsupport::errorOf([&] {
                  LinkExchange(port, CmdReadRam, commandBody(1, 0x03F4), 3, Deadline::perWait(T));
              }),
              platform::serialerr::PortNotOpen);
    EXPECT_TRUE(sent().empty());
}

// ------------------------------------------------- a quiet line found once counts at the next settling

// Two settlings: the second waits for no quiet the first has found while nothing has come, been
// sent or been taken in between; anything of those, or the port opened anew, makes it wait again.
struct QuietCase {
    const char *name;
    // What happens between the two settlings. It gets the peer, the port and the clock, and may
    // itself move the clock.
    std::function<void(ScriptedPeer &, platform::SerialPort &, FakeClock &)> between;
    // Bytes the second settling must throw away, which is also its return value.
    int discarded;
    // How long the second settling must take: 0 if the earlier quiet still counts, otherwise the
    // full quiet time.
    std::int64_t waited;
};

void PrintTo(const QuietCase &c, std::ostream *os) { *os << c.name; }

class SecondSettling : public LinkExchangeTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(SecondSettling, WaitsOnlyForAQuietNotYetFound)
{
    const QuietCase &c = GetParam();
    EXPECT_EQ(SettleLine(port, SettleQuietMs, SettleLimitMs), 0);
    // On a silent line the first settling lasts exactly the quiet time, far from its limit, and
    // leaves a quiet that has been found.
    EXPECT_EQ(now(), SettleQuietMs);
    c.between(peer, port, services.clock);
    // Taken after the case has acted, so the time it let pass is not counted as waiting.
    const std::int64_t start = now();
    EXPECT_EQ(SettleLine(port, SettleQuietMs, SettleLimitMs), c.discarded);
    EXPECT_EQ(now() - start, c.waited);
}

INSTANTIATE_TEST_SUITE_P(
    Between, SecondSettling,
    ::testing::Values(
        QuietCase{"Nothing", [](auto &, auto &, auto &) {}, 0, 0},
        QuietCase{"OnlyTime", [](auto &, auto &, FakeClock &clock) { clock.advance(500); }, 0, 0},
        QuietCase{"AByteCame",
                  [](ScriptedPeer &peer, auto &, FakeClock &clock) {
                      // Due at 2 ms and the clock moves 3, so the byte is already in the buffer
                      // when the second settling starts; it is discarded and the quiet is awaited
                      // anew.
                      peer.arriveAt(clock.nowMs + 2, {0xEE});
                      clock.advance(3);
                  },
                  1, SettleQuietMs},
        QuietCase{"BytesTaken",
                  [](ScriptedPeer &peer, platform::SerialPort &port, FakeClock &clock) {
                      // The byte is read before the second settling, so there is nothing to
                      // discard. An empty buffer alone therefore does not prove that the line
                      // stayed quiet.
                      peer.arriveAt(clock.nowMs + 1, {0xEE});
                      clock.advance(1);
                      port.Input();
                  },
                  0, SettleQuietMs},
        QuietCase{"SomethingSent",
                  [](auto &, platform::SerialPort &port, auto &) { port.Output({0x01}); }, 0, SettleQuietMs},
        QuietCase{"PortOpenedAnew",
                  [](auto &, platform::SerialPort &port, auto &) {
                      // Opening the port anew drops the quiet found earlier, although no byte has
                      // moved in either direction.
                      port.setPortOpen(false);
                      port.setPortOpen(true);
                  },
                  0, SettleQuietMs}),
    [](const auto &info) { return std::string(info.param.name); });

// A line that never falls quiet leaves nothing found: the next settling waits in full.
TEST_F(LinkExchangeTest, ALineThatNeverFellQuietIsWaitedForAgain)
{
    // Eleven bytes, 2 ms apart from 0 to 20 ms, so the gap never grows to the quiet time before
    // the limit of 20 ms ends the settling.
    for (std::int64_t t = 0; t <= 20; t += 2)
        peer.arriveAt(t, {0xEE});
    // At least ten, because the eleventh byte falls on the limit itself and may or may not be
    // taken.
    EXPECT_GE(SettleLine(port, SettleQuietMs, 20), 10);
    EXPECT_EQ(now(), 20);
    // The line is silent for most of these 100 ms, but no settling was watching, so the silence
    // must not count as found.
    services.clock.advance(100);
    const std::int64_t start = now();
    // The count is ignored, as the byte that fell on the limit may still be waiting here. Only the
    // time matters: the full quiet time, measured from this call.
    SettleLine(port, SettleQuietMs, SettleLimitMs);
    EXPECT_EQ(now() - start, SettleQuietMs);
}

} // namespace
