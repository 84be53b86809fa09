// The serial port: its errors with their numbers and texts, the device a port number opens and
// what a read gives in each input mode.

#include <QString>
#include <gtest/gtest.h>

#include "support/Errors.h"
#include "support/PtyPortFixture.h"
#include "support/ScriptedPeer.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using namespace orvane::platform;
using namespace orvane::testsupport;

namespace {

// Hands back the whole exception, so that a test can check number, source and text together. A
// call that throws nothing gives number 0, which fails a comparison with an expected error instead
// of passing unnoticed. Exceptions of other types pass through.
forms::RunTimeError errorFrom(const std::function<void()> &f)
{
    try {
        f();
    } catch (const forms::RunTimeError &e) {
        return e;
    }
    return forms::RunTimeError(0, "none");
}

class PortErrors : public PtyPortFixture {};

TEST_F(PortErrors, OpeningFailsWithTheNumberOfItsCause)
{
    startDrive(DriveModel::RO100);
    port.setPortOpen(false);
    saveSetting("Ports", "COM2", "");
    saveSetting("Ports", "COM3", "/dev/orvane-no-such-device");
    // The null device exists and can be opened, but it is no terminal, so the failure comes at the
    // line settings and has a number other than that of a missing device.
    saveSetting("Ports", "COM4", "/dev/null");
    struct Case {
        const char *name;
        std::int16_t commPort;
        int number;
        const char *device;
    };
    for (const Case c : {Case{"unmapped", 2, serialerr::NoSuchPort, ""},
                         Case{"missing device", 3, serialerr::NoSuchPort, "/dev/orvane-no-such-device"},
                         Case{"no port number", 0, serialerr::NoSuchPort, ""},
                         Case{"not a serial line", 4, serialerr::LineSettings, "/dev/null"}}) {
        // A new port for each case, so that one failed opening cannot influence the next.
        SerialPort other;
        other.CommPort = c.commPort;
        const forms::RunTimeError e = errorFrom([&] { other.setPortOpen(true); });
        EXPECT_EQ(e.number(), c.number) << c.name;
        EXPECT_EQ(e.source(), "Orvane");
        EXPECT_NE(e.description().find("COM" + std::to_string(c.commPort)), std::string::npos) << e.description();
        EXPECT_NE(e.description().find(c.device), std::string::npos) << e.description();
        EXPECT_FALSE(other.PortOpen());
    }
}

TEST_F(PortErrors, APortOpenTwiceOrHeldElsewhereRefusesToOpen)
{
    startDrive(DriveModel::RO100);
    // startDrive has already opened the port, so this is the second opening. It must fail without
    // closing the line that is in use.
    const forms::RunTimeError twice = errorFrom([&] { port.setPortOpen(true); });
    EXPECT_EQ(twice.number(), serialerr::AlreadyOpen);
    EXPECT_NE(twice.description().find(sim->devicePath()), std::string::npos) << twice.description();
    EXPECT_TRUE(port.PortOpen());

    // This object is itself closed; only the device is taken. That is why the error is PortInUse
    // here and AlreadyOpen above.
    SerialPort other;
    other.CommPort = 1;
    const forms::RunTimeError held = errorFrom([&] { other.setPortOpen(true); });
    EXPECT_EQ(held.number(), serialerr::PortInUse) << held.description();
    EXPECT_NE(held.description().find("COM1 (" + sim->devicePath() + ")"), std::string::npos) << held.description();
    EXPECT_FALSE(other.PortOpen());

    // Once closed, the device opens for the other port.
    port.setPortOpen(false);
    other.setPortOpen(true);
    EXPECT_TRUE(other.PortOpen());
}

TEST(SerialPort, AClosedPortRefusesEveryOperationButClosing)
{
    ScriptedServices services;
    ScriptedPort scripted(services.clock);
    SerialPort port;
    EXPECT_EQ(errorOf([&] { port.InBufferCount(); }), serialerr::PortNotOpen);
    EXPECT_EQ(errorOf([&] { port.Input(); }), serialerr::PortNotOpen);
    EXPECT_EQ(errorOf([&] { port.Output({0x01}); }), serialerr::PortNotOpen);
    EXPECT_EQ(errorOf([&] { port.waitForBytes(1, 10); }), serialerr::PortNotOpen);
    EXPECT_EQ(errorOf([&] { port.setPortOpen(false); }), 0);
    // Closing a port that was never opened does not reach the peer. Further down, the second close
    // in a row is not passed on either, so the count stays at 1.
    EXPECT_EQ(scripted.peer.closes, 0);
    port.setPortOpen(true);
    port.setPortOpen(false);
    port.setPortOpen(false);
    EXPECT_EQ(scripted.peer.opens, 1);
    EXPECT_EQ(scripted.peer.closes, 1);
    EXPECT_TRUE(scripted.peer.sent.empty());
}

TEST(SerialPort, APortThatOutlivesItsScriptedPeerClosesQuietly)
{
    ScriptedServices services;
    // Declared outside the block so that the peer is destroyed while the port is still open.
    SerialPort port;
    {
        ScriptedPort scripted(services.clock);
        port.setPortOpen(true);
    }
    // A count of 0 and no PortNotOpen error: the port still regards itself as open after the peer
    // has gone.
    EXPECT_EQ(port.InBufferCount(), 0);
    port.setPortOpen(false);
    EXPECT_FALSE(port.PortOpen());
}

TEST(SerialPort, TextModeGivesOneCharacterPerByteBinaryModeTheBytes)
{
    ScriptedServices services;
    ScriptedPort scripted(services.clock);
    Bytes high;
    // The counter is an int because a std::uint8_t would wrap from 0xFF to 0 and the loop would
    // never end.
    for (int b = 0x80; b <= 0xFF; ++b)
        high.push_back(static_cast<std::uint8_t>(b));
    for (const InputModes mode : {InputModes::Text, InputModes::Binary}) {
        SerialPort port;
        port.setInputMode(mode);
        port.setPortOpen(true);
        scripted.peer.arriveAt(services.clock.nowMs, high);
        EXPECT_EQ(port.InBufferCount(), 128);
        const SerialInput input = port.Input();
        EXPECT_EQ(port.InBufferCount(), 0);
        if (mode == InputModes::Text) {
            ASSERT_TRUE(std::holds_alternative<std::string>(input));
            // The string is UTF-8, where each of these characters takes two bytes: 0x80 becomes C2
            // 80. The 128 bytes read therefore fill 256 bytes of text, and characters can be
            // counted only after the conversion.
            const QString text = QString::fromStdString(std::get<std::string>(input));
            ASSERT_EQ(text.size(), 128);
            for (int i = 0; i < 128; ++i)
                EXPECT_EQ(text[i].unicode(), 0x80 + i);
        } else {
            ASSERT_TRUE(std::holds_alternative<Bytes>(input));
            EXPECT_EQ(std::get<Bytes>(input), high);
        }
        EXPECT_EQ(bytesOf(input), high);
    }
}

TEST_F(PortErrors, APortNumberMapsToItsSettingOrTheSerialDeviceOfThatNumber)
{
    EXPECT_EQ(serialDeviceFor(1), "/dev/ttyS0");
    EXPECT_EQ(serialDeviceFor(4), "/dev/ttyS3");
    // The same number is asked for again after saving, so the setting must win over the default
    // and be seen at the next call.
    saveSetting("Ports", "COM4", "/dev/ttyUSB0");
    EXPECT_EQ(serialDeviceFor(4), "/dev/ttyUSB0");
}

TEST_F(PortErrors, TheQtLineCarriesBytesBothWays)
{
    startDrive(DriveModel::DA300);
    // A header the drive answers with one byte.
    port.Output({0x01, 0x05, 0x03, 0x00, 0x06});
    // The wait takes a point in time on the services' clock, not a duration: now plus 8000 ms.
    const std::int64_t deadline = forms::services().clock->msecs() + 8000;
    ASSERT_TRUE(port.waitForBytes(1, deadline));
    EXPECT_EQ(bytesOf(port.Input()), Bytes{0x06});
}

} // namespace
