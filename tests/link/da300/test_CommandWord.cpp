// The command word and the operator display against a scripted peer.

#include "link/da300/CommandWord.h"
#include "support/Errors.h"
#include "LinkFixture.h"

using namespace orvane;
using namespace orvane::link;
using namespace orvane::link::da300;
using namespace orvane::testsupport;

namespace {

// The last byte of these frames is the XOR of the bytes after the first: 0x23 ^ 0x05 ^ 0x00 =
// 0x26.
const Bytes WordHeader = fromHex("01 23 05 00 26");
const Bytes DisplayHeader = fromHex("01 24 03 00 27");
const Bytes DisplayFrame = fromHex("02 02 00 00 02");

class CommandWordTest : public DA300LinkTest {
protected:
    CommandWordTest() { port.setPortOpen(true); }
};

TEST_F(CommandWordTest, EveryKeyStepSendsItsWord)
{
    // Each step sets a single bit of the word: steps 1 to 3 are 01, 02 and 04 in the last data
    // byte, steps 4 to 10 are 01 to 40 in the byte before it. The check byte follows from that;
    // for step 1 it is 02 ^ 01 = 03.
    const char *const frames[] = {
        "02 02 00 00 00 01 03", "02 02 00 00 00 02 00", "02 02 00 00 00 04 06", "02 02 00 00 01 00 03",
        "02 02 00 00 02 00 00", "02 02 00 00 04 00 06", "02 02 00 00 08 00 0A", "02 02 00 00 10 00 12",
        "02 02 00 00 20 00 22", "02 02 00 00 40 00 42",
    };
    for (std::int16_t step = 1; step <= 10; ++step) {
        // The peer collects the sent bytes over the whole loop, so the comparison starts where
        // this step began.
        const std::size_t before = sent().size();
        const Bytes frame = fromHex(frames[step - 1]);
        peer.exchange(WordHeader, frame, {0x00, 0x00});
        EXPECT_EQ(SendCommandWord(link, step), step);
        EXPECT_EQ(Bytes(sent().begin() + static_cast<std::ptrdiff_t>(before), sent().end()),
                  cat({WordHeader, frame, {ACK}}))
            << "KeyStep " << step;
    }
    EXPECT_FALSE(peer.mismatch);
    EXPECT_TRUE(port.PortOpen());
    EXPECT_EQ(port.InputMode(), platform::InputModes::Binary);
}

TEST_F(CommandWordTest, AMissingDataAnswerGives99AfterTheBudgetAndNoAcknowledgement)
{
    // The header is answered after 3 s and the data frame not at all. The call still ends at 8001
    // ms, so the budget runs from the start of the call and not from the last answer, which would
    // give 11001.
    peer.after(WordHeader, {0x06}, 3000).after(fromHex("02 02 00 00 00 01 03"), {});
    EXPECT_EQ(SendCommandWord(link, 1), KeyStepTimedOut);
    EXPECT_EQ(now(), 8001);
    EXPECT_EQ(sent(), cat({WordHeader, fromHex("02 02 00 00 00 01 03")}));
    EXPECT_TRUE(port.PortOpen());
    EXPECT_EQ(services.sound.beeps, 0);
    EXPECT_TRUE(services.messageBox.calls.empty());
}

TEST_F(CommandWordTest, OneBudgetCoversTheWholeCall)
{
    // Each answer 3 s late: no wait is long, but the reply would come at 9 s.
    peer.exchange(WordHeader, fromHex("02 02 00 00 00 04 06"), {0x00, 0x00}, 3000);
    EXPECT_EQ(SendCommandWord(link, 3), KeyStepTimedOut);
    EXPECT_EQ(now(), 8001);
}

TEST_F(CommandWordTest, AKeyStepOutsideTheTableSendsNothing)
{
    // The valid steps are 1 to 10; the values next to both ends must raise the error before a byte
    // is sent.
    for (const std::int16_t step : {0, 11, -1, 99})
        EXPECT_EQ(errorOf([&] { SendCommandWord(link, step); }), forms::err::InvalidProcedureCall) << step;
    EXPECT_TRUE(sent().empty());
}

TEST_F(CommandWordTest, BytesLeftFromEarlierAreDiscarded)
{
    // Eight acknowledge bytes are waiting before the call. Taken for answers, they would let the
    // call finish, so the timeout and the missing final ACK show that they were dropped.
    peer.arriveAt(0, {0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06});
    services.clock.advance(1);
    // Only the header is answered: the leftovers must not stand in for the later answers.
    peer.after(WordHeader, {0x06});
    EXPECT_EQ(SendCommandWord(link, 1), KeyStepTimedOut);
    EXPECT_EQ(sent(), cat({WordHeader, fromHex("02 02 00 00 00 01 03")}));
}

TEST_F(CommandWordTest, APortErrorReachesTheCaller)
{
    port.setPortOpen(false);
    EXPECT_EQ(errorOf([&] { SendCommandWord(link, 1); }), platform::serialerr::PortNotOpen);
    EXPECT_EQ(errorOf([&] { FetchOperatorText(link); }), platform::serialerr::PortNotOpen);
}

// ---------------------------------------------------------------------------- operator display

class OperatorTextTest : public CommandWordTest {
protected:
    // The display tests start in text mode, so that a full reply can be seen to leave the port in
    // the mode it had before.
    OperatorTextTest()
    {
        port.setPortOpen(false);
        port.setInputMode(platform::InputModes::Text);
        port.setPortOpen(true);
    }
};

TEST_F(OperatorTextTest, AFullReplyIsTakenWhole)
{
    // Lead byte, the display text, degree signs, the check byte.
    Bytes reply = fromHex("00 54 55 4E 49 4E 47 20 20 20 20 4F 4B");
    // The 13 bytes above are filled up to 39 with degree signs; the check byte makes 40.
    reply.resize(39, 0xB0);
    reply.push_back(0x5A);
    ASSERT_EQ(reply.size(), 40u);
    peer.exchange(DisplayHeader, DisplayFrame, reply);

    const std::string text = FetchOperatorText(link);

    EXPECT_EQ(text, platform::latin1Text(reply));
    // Counts characters and not bytes: a degree sign takes two bytes in UTF-8 but is one character
    // in the QString.
    EXPECT_EQ(QString::fromStdString(text).size(), 40);
    EXPECT_EQ(text.substr(1, 12), "TUNING    OK");
    EXPECT_EQ(sent(), cat({DisplayHeader, DisplayFrame, {ACK}}));
    EXPECT_EQ(port.InputMode(), platform::InputModes::Text);
    EXPECT_TRUE(port.PortOpen());
}

TEST_F(OperatorTextTest, AShortReplyFailsAfterTheBudget)
{
    // Three bytes fewer than a full reply, so the call waits until the budget is used up.
    peer.exchange(DisplayHeader, DisplayFrame, Bytes(37, 0x41));
    EXPECT_EQ(FetchOperatorText(link), "Failed");
    EXPECT_EQ(now(), 8001);
    EXPECT_TRUE(port.PortOpen());
    EXPECT_EQ(services.sound.beeps, 0);
}

TEST_F(OperatorTextTest, NoAnswerToTheHeaderFailsWithNothingMoreSent)
{
    EXPECT_EQ(FetchOperatorText(link), "Failed");
    EXPECT_EQ(sent(), DisplayHeader);
}

} // namespace
