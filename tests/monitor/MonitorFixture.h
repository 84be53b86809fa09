#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/InverterLink.h"
#include "link/da300/MovedRead.h"
#include "monitor/frmMonitor.h"
#include "platform/SerialPort.h"
#include "shell/KYV32Main.h"
#include "shell/ShellFixture.h"
#include "support/ScriptedPeer.h"

namespace orvane::monitortest {

using link::Bytes;
using monitor::frmMonitor;
using monitor::frmMonitor2;

inline const Bytes ReadRamHeader = link::fromHex("01 05 03 00 06");
inline const Bytes PrepareHeader = link::fromHex("01 01 05 00 04");
inline const Bytes PrepareRO100 = link::fromHex("02 02 16 FA F8 0C 1A");
inline const Bytes PrepareZ100 = link::fromHex("02 02 E8 F9 FB CC 24");

// The data frame of a read of n bytes at an address.
inline Bytes readFrame(std::uint16_t address, std::size_t n)
{
    const auto count = static_cast<std::uint8_t>(n);
    const auto low = static_cast<std::uint8_t>(address & 0xFF), high = static_cast<std::uint8_t>(address >> 8);
    return {0x02, count, low, high, static_cast<std::uint8_t>(count ^ low ^ high)};
}

// The texts of the resting view, English.
inline const char *const RestingStatus = "Status : No communications with >kTORVA< Inverter";
inline const char *const ForwardStatus = "Status : Communications OK. Drive Currently in Forward Run Condition.";

// The program with the main window loaded, its port behind a scripted peer on the fake clock,
// CommTimeoutSeconds at 8 and no document open.
class MonitorTest : public shelltest::ShellTest {
protected:
    MonitorTest()
    {
        app::ProgramServices services = programServices();
        services.serialLines = [this] { return peer.makeLine(); };
        compose(services, programPieces());
        shell::CommTimeoutSeconds = 8;
        main.MSComm1.CommPort = 1;
    }

    // Opens the window for a model word, as the Online Monitor command leaves things.
    frmMonitor &openWindow(const std::string &model, bool german = false)
    {
        shell::MonitorModel = model;
        if (german)
            return forms::instance<frmMonitor2>();
        return forms::instance<frmMonitor>();
    }

    // One read: the drive answers with these data bytes.
    void expectRead(std::uint16_t address, const Bytes &data)
    {
        // Lead byte, the data, check byte.
        Bytes reply(data.size() + 2, 0x00);
        std::copy(data.begin(), data.end(), reply.begin() + 1);
        peer.exchange(ReadRamHeader, readFrame(address, data.size()), reply);
    }
    // One read whose answers `strays` bytes after the header answer move (a read out of step).
    void expectMovedRead(std::uint16_t address, const Bytes &data, int strays)
    {
        testsupport::scriptMovedRead(peer, address, data, strays);
    }
    void expectPrepare(const Bytes &frame) { peer.exchange(PrepareHeader, frame, {0x00, 0x00}); }

    static Bytes word(unsigned value) { return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)}; }
    static Bytes byte(unsigned value) { return {static_cast<std::uint8_t>(value)}; }

    // Switches an RO100 window on against a drive whose maximum frequency reads maxRaw (0.01 Hz).
    void switchOnRO100(frmMonitor &m, unsigned maxRaw = 5000)
    {
        expectRead(0xF788, word(maxRaw));
        m.CommsOn.press();
        ASSERT_TRUE(m.Timer1.Enabled());
    }
    // Scripts a DA300-family switch-on: a maximum frequency of 50 Hz and the identification bytes.
    void scriptDA300SwitchOn(unsigned series, unsigned capacity, unsigned voltageClass, unsigned region)
    {
        expectRead(0x00F8, word(50));
        expectRead(0x03F4, byte(series));
        expectRead(0x03F2, byte(capacity));
        expectRead(0x03F3, byte(voltageClass));
        expectRead(0x03F1, byte(region));
    }
    // Scripts one RO100 poll with raw readings.
    void scriptRO100Poll(unsigned frequency, unsigned current, unsigned runState, unsigned factor, unsigned dcLink)
    {
        expectPrepare(PrepareRO100);
        expectRead(0xFC40, word(frequency));
        expectRead(0xF96C, word(current));
        expectRead(0xFC8D, byte(runState));
        expectRead(0xF8B8, byte(factor));
        expectRead(0xFA14, word(dcLink));
    }

    std::string panel(int i) { return main.sbStatusBar.PanelText(i); }
    // The bytes sent since the last mark (the peer keeps every byte it matched against).
    void markSent() { m_sentMark = peer.sent.size(); }
    std::string sentHex() const
    {
        return link::hexBytes(Bytes(peer.sent.begin() + static_cast<std::ptrdiff_t>(m_sentMark), peer.sent.end()));
    }
    const std::vector<testsupport::ScriptedMessageBox::Call> &boxes() const { return env.messageBox.calls; }

    shell::frmMain &main = mainForm();
    testsupport::ScriptedPeer peer{env.clock};

private:
    std::size_t m_sentMark = 0;
};

} // namespace orvane::monitortest
