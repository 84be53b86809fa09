// Panel keys, the display read and the model detection of the Z100/RO100 family against a
// scripted peer on the fake clock.

#include <gtest/gtest.h>

#include "link/LinkExchange.h"
#include "link/RO100Panel.h"
#include "support/Errors.h"
#include "support/ScriptedPortFixture.h"

using namespace orvane;
using namespace orvane::link;
using testsupport::ScriptedPort;

namespace {

constexpr int PanelTimeout = 8;
constexpr std::int64_t PanelTimeoutMs = PanelTimeout * 1000;

const Bytes KeyHeader = fromHex("01 09 05 00 0C");
const Bytes PanelHeader = fromHex("01 0A 03 00 09");
const Bytes PanelFrame = fromHex("02 11 00 00 11");
const Bytes KeyReply = {0x02, 0x00};

Bytes keyFrame(std::uint16_t key)
{
    const auto hi = static_cast<std::uint8_t>(key >> 8), lo = static_cast<std::uint8_t>(key & 0xFF);
    return {0x02, 0x02, 0x00, 0x00, hi, lo, static_cast<std::uint8_t>(0x02 ^ hi ^ lo)};
}

// A display reply: lead byte, the 16 characters (blank-filled), the digit character, check, and
// any further bytes.
Bytes panelReply(const std::string &text, char digit, const Bytes &more = {})
{
    std::string shown = text;
    shown.resize(16, ' ');
    Bytes reply{0x02};
    reply.insert(reply.end(), shown.begin(), shown.end());
    reply.push_back(static_cast<std::uint8_t>(digit));
    reply.push_back(0x3C);
    reply.insert(reply.end(), more.begin(), more.end());
    return reply;
}

class PanelTest : public testsupport::ScriptedPortFixture {
protected:
    void openText() { openPort(platform::InputModes::Text); }
    std::string sentHex() const { return hexBytes(peer.sent); }
};

// ------------------------------------------------------------------------------ key presses

struct KeyCase {
    std::uint16_t key;
    const char *frame;
};

class EveryKeyWord : public PanelTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EveryKeyWord, SendsItsFramesAndTakesTheTwoByteReply)
{
    openText();
    const KeyCase &c = GetParam();
    peer.exchange(KeyHeader, fromHex(c.frame), KeyReply);
    std::int16_t timedOut = 1;
    PressPanelKey(port, PanelTimeout, c.key, timedOut);
    EXPECT_EQ(timedOut, 0);
    EXPECT_EQ(sentHex(), std::string("01 09 05 00 0C ") + c.frame + " 06");
    EXPECT_FALSE(peer.mismatch);
    EXPECT_EQ(peer.stepsLeft(), 0u);
    EXPECT_EQ(port.InBufferCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, EveryKeyWord,
                         ::testing::Values(KeyCase{KeyPanel0100, "02 02 00 00 01 00 03"},
                                           KeyCase{KeyPanel0200, "02 02 00 00 02 00 00"},
                                           KeyCase{KeyPanel0400, "02 02 00 00 04 00 06"},
                                           KeyCase{KeyPanel0800, "02 02 00 00 08 00 0A"},
                                           KeyCase{KeyPanel1000, "02 02 00 00 10 00 12"},
                                           KeyCase{KeyStart, "02 02 00 00 00 01 03"},
                                           KeyCase{KeyReset, "02 02 00 00 00 04 06"}),
                         [](const ::testing::TestParamInfo<KeyCase> &info) {
                             return "Key" + hexBytes({static_cast<std::uint8_t>(info.param.key >> 8),
                                                      static_cast<std::uint8_t>(info.param.key & 0xFF)})
                                                .replace(2, 1, "");
                         });

TEST_F(PanelTest, AKeyPressTimesOutInEachOfItsWaits)
{
    // The drive stops answering after 0, 1 or 2 of the three answers.
    for (int answers = 0; answers < 3; ++answers) {
        SCOPED_TRACE(answers);
        ScriptedPort fresh{services.clock};
        openText();
        if (answers >= 1)
            fresh.peer.after(KeyHeader, {0x06});
        if (answers >= 2)
            fresh.peer.after(keyFrame(KeyPanel0100), {0x06, 0x00, 0x00, 0x00, 0x00});
        const std::int64_t start = now();
        std::int16_t timedOut = 0;
        PressPanelKey(port, PanelTimeout, KeyPanel0100, timedOut);
        EXPECT_EQ(timedOut, 1);
        // Only the one wait that failed took time, and nothing followed it.
        EXPECT_EQ(now() - start, PanelTimeoutMs + 1);
        const std::size_t sent[] = {KeyHeader.size(), KeyHeader.size() + 7, KeyHeader.size() + 8};
        EXPECT_EQ(fresh.peer.sent.size(), sent[answers]);
        port.setPortOpen(false);
    }
}

// ----------------------------------------------------------------------------- display read

struct DisplayCase {
    const char *name;
    Bytes reply;
    std::string text;
    std::int16_t digit;
};

void PrintTo(const DisplayCase &c, std::ostream *os) { *os << c.name; }

class DisplayRead : public PanelTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayRead, TakesCharacters2To17AndTheDigitFrom18)
{
    openText();
    const DisplayCase &c = GetParam();
    peer.exchange(PanelHeader, PanelFrame, c.reply);
    std::string text = "old";
    std::int16_t digit = -1, timedOut = 1;
    ReadPanelText(port, PanelTimeout, text, digit, timedOut);
    EXPECT_EQ(timedOut, 0);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(digit, c.digit);
    EXPECT_EQ(sentHex(), "01 0A 03 00 09 02 11 00 00 11 06");
}

INSTANTIATE_TEST_SUITE_P(
    Replies, DisplayRead,
    ::testing::Values(DisplayCase{"DigitSeven", panelReply("/Hz  50.00", '7'), "/Hz  50.00      ", 7},
                      DisplayCase{"BlankDigit", panelReply("ADJ-O", ' '), "ADJ-O           ", 0},
                      DisplayCase{"NonDigit", panelReply("F01", 'A'), "F01             ", 0},
                      DisplayCase{"LongerReply", panelReply("0123456789ABCDEF", '3', {'9', '8', '7'}),
                                  "0123456789ABCDEF", 3}),
    [](const ::testing::TestParamInfo<DisplayCase> &info) { return std::string(info.param.name); });

TEST_F(PanelTest, ADisplayReadThatTimesOutKeepsTextAndDigit)
{
    openText();
    // The reply stops one byte short.
    Bytes reply = panelReply("/Hz", '5');
    reply.pop_back();
    peer.exchange(PanelHeader, PanelFrame, reply);
    std::string text = "kept";
    std::int16_t digit = 4, timedOut = 0;
    ReadPanelText(port, PanelTimeout, text, digit, timedOut);
    EXPECT_EQ(timedOut, 1);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(digit, 4);
}

TEST_F(PanelTest, KeyPressAndDisplayReadPassAPortErrorOn)
{
    std::int16_t timedOut = 0;
    std::string text;
    std::int16_t digit = 0;
    EXPECT_EQ(testsupport::errorOf([&] { PressPanelKey(port, PanelTimeout, KeyPanel0100, timedOut); }),
              platform::serialerr::PortNotOpen);
    EXPECT_EQ(testsupport::errorOf([&] { ReadPanelText(port, PanelTimeout, text, digit, timedOut); }),
              platform::serialerr::PortNotOpen);
    EXPECT_TRUE(services.messageBox.calls.empty());
}

// --------------------------------------------------------------------------- model detection

// The detection's 17 exchanges in order: 0 the 0x0200 press, 1-6 presses, 7 the first read,
// 8-15 presses, 16 the second read.
constexpr int Exchanges = 17;
constexpr int FirstRead = 7;
constexpr int SecondRead = 16;

struct DetectCase {
    const char *name;
    std::string first;  // the display at the first read
    std::string second; // the display at the second read
    int silentAt;       // the exchange whose header gets no answer (-1: none)
    const char *result;
};

void PrintTo(const DetectCase &c, std::ostream *os) { *os << c.name; }

class Detection : public PanelTest, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(Detection, StepsTheDisplayAndClosesThePortInTextMode)
{
    const DetectCase &c = GetParam();
    Bytes expectedSent;
    for (int i = 0; i < Exchanges; ++i) {
        const bool read = i == FirstRead || i == SecondRead;
        const Bytes header = read ? PanelHeader : KeyHeader;
        const Bytes frame = read ? PanelFrame : keyFrame(i == 0 ? KeyPanel0200 : KeyPanel0100);
        expectedSent.insert(expectedSent.end(), header.begin(), header.end());
        if (i == c.silentAt) {
            peer.after(header, {});
            break;
        }
        peer.exchange(header, frame, read ? panelReply(i == FirstRead ? c.first : c.second, '0') : KeyReply);
        expectedSent.insert(expectedSent.end(), frame.begin(), frame.end());
        expectedSent.push_back(ACK);
    }
    port.setInputMode(platform::InputModes::Binary);
    std::string result = "untouched";
    DetectPanelModel(port, PanelTimeout, false, result);

    EXPECT_EQ(result, c.result);
    EXPECT_EQ(hexBytes(peer.sent), hexBytes(expectedSent));
    EXPECT_FALSE(peer.mismatch);
    EXPECT_EQ(peer.opens, 1);
    EXPECT_EQ(peer.closes, 1);
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.InputMode(), platform::InputModes::Text);
    // A time-out is silent, and only the one wait that failed took the time-out; besides it the
    // line settles before every exchange begun and once after the last of a whole detection.
    EXPECT_TRUE(services.messageBox.calls.empty());
    EXPECT_EQ(services.sound.beeps, 0);
    const int settled = c.silentAt < 0 ? Exchanges + 1 : c.silentAt + 1;
    EXPECT_EQ(now(), settled * SettleQuietMs + (c.silentAt < 0 ? 0 : PanelTimeoutMs + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Drives, Detection,
    ::testing::Values(DetectCase{"Z100", "/Hz  50.00", "F 01", -1, "Z100"},
                      DetectCase{"RO100", "F001", "ADJ-O  0", -1, "RO100"},
                      DetectCase{"BothDisplaysMatch", "/Hz", "ADJ-O", -1, "RO100"},
                      DetectCase{"Neither", "F001", "F002", -1, "Dunno"},
                      DetectCase{"LowerCaseHz", "/hz  50.00", "F002", -1, "Dunno"},
                      DetectCase{"UpperCaseHz", "/HZ", "adj-o", -1, "Dunno"},
                      DetectCase{"AlmostAdj", "F001", "ADJ-0", -1, "Dunno"},
                      DetectCase{"FirstPressTimesOut", "/Hz", "ADJ-O", 0, "Failed"},
                      DetectCase{"FirstReadTimesOut", "/Hz", "ADJ-O", FirstRead, "Failed"},
                      DetectCase{"SecondSequenceAfterZ100", "/Hz", "F002", 11, "Failed"},
                      DetectCase{"SecondReadAfterZ100", "/Hz", "F002", SecondRead, "Failed"}),
    [](const ::testing::TestParamInfo<DetectCase> &info) { return std::string(info.param.name); });

// Stray bytes that come after the header answer of one exchange of the detection move every
// answer after them, on a line that brings them as a drive sends them: each wait finds just the
// bytes it awaits, and the bytes moved past the last reply come 1 ms after it. A display read
// then takes its text one place early, so no display matches. Only the line settling after the
// last reply shows the detection out of step: it fails (not "Dunno"), silently, having sent what
// a sound detection sends.
struct MovedCase {
    const char *name;
    std::string first;  // the display at the first read
    std::string second; // the display at the second read
    int movedAt;        // the exchange whose header answer the stray bytes follow
    int strays;
};

void PrintTo(const MovedCase &c, std::ostream *os) { *os << c.name; }

class MovedDetection : public PanelTest, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(MovedDetection, FailsAndSendsWhatASoundOneSends)
{
    const MovedCase &c = GetParam();
    const Bytes dataAnswer = {0x06, 0x00, 0x00, 0x00, 0x00};
    // What the drive sends, and what the host sends and the length of the answer it then awaits.
    Bytes line;
    struct Wait {
        Bytes sent;
        std::size_t awaited;
    };
    std::vector<Wait> waits;
    for (int i = 0; i < Exchanges; ++i) {
        const bool read = i == FirstRead || i == SecondRead;
        const Bytes reply = read ? panelReply(i == FirstRead ? c.first : c.second, '0') : KeyReply;
        line.push_back(ACK);
        if (i == c.movedAt)
            line.insert(line.end(), static_cast<std::size_t>(c.strays), 0xEE);
        line.insert(line.end(), dataAnswer.begin(), dataAnswer.end());
        line.insert(line.end(), reply.begin(), reply.end());
        waits.push_back({read ? PanelHeader : KeyHeader, 1});
        waits.push_back({read ? PanelFrame : keyFrame(i == 0 ? KeyPanel0200 : KeyPanel0100), dataAnswer.size()});
        waits.push_back({{ACK}, reply.size()});
    }
    Bytes expectedSent;
    std::size_t at = 0;
    for (const Wait &w : waits) {
        peer.after(w.sent, Bytes(line.begin() + static_cast<std::ptrdiff_t>(at),
                                 line.begin() + static_cast<std::ptrdiff_t>(at + w.awaited)));
        at += w.awaited;
        expectedSent.insert(expectedSent.end(), w.sent.begin(), w.sent.end());
    }
    peer.after({}, Bytes(line.begin() + static_cast<std::ptrdiff_t>(at), line.end()), 1);

    std::string result;
    DetectPanelModel(port, PanelTimeout, false, result);
    EXPECT_EQ(result, "Failed");
    EXPECT_EQ(hexBytes(peer.sent), hexBytes(expectedSent));
    EXPECT_FALSE(peer.mismatch);
    EXPECT_FALSE(port.PortOpen());
    EXPECT_TRUE(services.messageBox.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Drives, MovedDetection,
    ::testing::Values(MovedCase{"RO100AfterTheFirstPress", "F001", "ADJ-O  0", 0, 1},
                      MovedCase{"Z100AfterTheFirstPress", "/Hz  50.00", "F 01", 0, 1},
                      MovedCase{"RO100AfterTheFirstRead", "F001", "ADJ-O  0", FirstRead, 3},
                      MovedCase{"Z100AfterTheFirstRead", "/Hz  50.00", "F 01", FirstRead, 1},
                      MovedCase{"RO100AfterTheSecondRead", "F001", "ADJ-O  0", SecondRead, 1}),
    [](const ::testing::TestParamInfo<MovedCase> &info) { return std::string(info.param.name); });

struct BoxCase {
    const char *name;
    bool german;
    int openError; // 0: the port is open already
    const char *text;
    const char *title;
};

void PrintTo(const BoxCase &c, std::ostream *os) { *os << c.name; }

class DetectionError : public PanelTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(DetectionError, ShowsTheCommunicationsBoxAndFails)
{
    const BoxCase &c = GetParam();
    if (c.openError == 0) {
        port.setInputMode(platform::InputModes::Binary);
        port.setPortOpen(true);
    }
    peer.openError = c.openError;
    std::string result;
    DetectPanelModel(port, PanelTimeout, c.german, result);

    EXPECT_EQ(result, "Failed");
    ASSERT_EQ(services.messageBox.calls.size(), 1u);
    EXPECT_EQ(services.messageBox.calls[0].text, c.text);
    EXPECT_EQ(services.messageBox.calls[0].title, c.title);
    EXPECT_EQ(services.messageBox.calls[0].flags, forms::mb::Critical | forms::mb::OkOnly);
    EXPECT_EQ(services.sound.beeps, 0);
    EXPECT_TRUE(peer.sent.empty());
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.InputMode(), platform::InputModes::Text);
    EXPECT_EQ(now(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, DetectionError,
    ::testing::Values(BoxCase{"AlreadyOpen", false, 0,
                              "Error  8005 was generated by Orvane\rPort already open: COM1 (scripted)",
                              "Communications Error"},
                      BoxCase{"AlreadyOpenGerman", true, 0,
                              "Fehler  8005 wurde erzeugt von Orvane\rPort already open: COM1 (scripted)",
                              "Kommunikations-Fehler"},
                      BoxCase{"NoSuchPort", false, platform::serialerr::NoSuchPort,
                              "Error  8002 was generated by Orvane\rInvalid port number: COM1 (scripted): scripted",
                              "Communications Error"}),
    [](const ::testing::TestParamInfo<BoxCase> &info) { return std::string(info.param.name); });

} // namespace
