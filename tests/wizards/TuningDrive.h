/*
 * Plays the far end of the serial port, so that link and wizard code can run against a drive held
 * in memory. What the program sends goes through Line to receive, which cuts the bytes into
 * header, data and acknowledgement; perform carries out the finished command and prepares its
 * reply, which is sent only once the program has acknowledged. Bytes for the program queue in
 * m_arrivals, where Line picks them up. A start command writes the tuned bytes into the drive's
 * memory at once and switches display reads over to the tuning script, so script and tuned bytes
 * must be set before it.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Composition.h"
#include "forms/RunTimeError.h"
#include "link/InverterLink.h"
#include "platform/SerialPort.h"
#include "support/ScriptedServices.h"
#include "support/TimedArrivals.h"

namespace orvane::wizardtest {

using Bytes = platform::SerialBytes;

// A drive of either family on the fake clock that takes the link's frames as a drive does and
// keeps a log of every command it carried out ("key 0100", "panel", "read block1", "write
// block2", "read eeprom 1F8", "word 0001", "operator"), of the port's opening (with its mode)
// and closing. After the start key its display shows the tuning script, one entry per read.
class TuningDrive {
public:
    // One display of the tuning: its text, the time its read takes and how many reads show it.
    struct Shown {
        std::string text;
        std::int64_t replyMs = 1000;
        // An entry with 0 reads is passed over, but the last entry still shows once the script has
        // run out.
        int reads = 1;
    };

    TuningDrive(testsupport::FakeClock &clock, const platform::SerialPort &port)
        : m_clock(clock), m_port(port),
          m_lines(app::composeSerialLines([this] { return std::make_unique<Line>(*this); }))
    {
    }
    // The line factory and every Line it makes refer to this very object, so a copy would have its
    // traffic handled by the original.
    TuningDrive(const TuningDrive &) = delete;
    TuningDrive &operator=(const TuningDrive &) = delete;

    // Which display the panel-key detection finds.
    bool isRO100 = true;
    // Parameter bytes 1 to 128 of each block at [0] to [127].
    Bytes block1 = Bytes(128), block2 = Bytes(128);
    Bytes eeprom = Bytes(0x2FC);
    // The displays after the start key, in order; the last stays.
    std::vector<Shown> tuning;
    // Set into block 1 (byte number, value) by the start key: the tuned motor data.
    std::map<int, std::uint8_t> tunedBlock1;
    // Keys here are EEPROM addresses counted from 0, unlike the byte numbers from 1 in
    // tunedBlock1.
    std::map<int, std::uint8_t> tunedEeprom;
    // A block-1 write is refused (and not taken).
    bool refuseWrites = false;
    // The series byte at 03F4 (0 DA300, 1 R300I; anything else for the RO100 family).
    std::uint8_t series = 0xFF;
    // The blocks of every block write as sent, in order.
    std::vector<Bytes> written1, written2;

    // From the n-th command with this log entry on, the drive answers nothing more.
    void silentAt(const std::string &entry, int occurrence = 1) { m_silentAt = {entry, occurrence}; }
    // The n-th command with this log entry makes the port raise a run-time error.
    void errorAt(const std::string &entry, int occurrence = 1) { m_errorAt = {entry, occurrence}; }

    std::vector<std::string> log;
    // The fake clock's time of each log entry.
    std::vector<std::int64_t> at;
    // Once set it stays set until a test clears it; commands are still taken in and logged
    // meanwhile.
    bool silent = false;

    // The log entries of one kind ("key", "write", ...), in order.
    std::vector<std::string> entries(const std::string &prefix) const
    {
        std::vector<std::string> out;
        for (const std::string &e : log)
            if (e.rfind(prefix, 0) == 0)
                out.push_back(e);
        return out;
    }
    // The entry must match in full, so a command logged with " (no answer)" is not found under its
    // plain name, though entries() finds it by prefix. Gives -1 when there are fewer occurrences
    // than asked for.
    std::int64_t timeOf(const std::string &entry, int occurrence = 1) const
    {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i] == entry && --occurrence == 0)
                return at[i];
        return -1;
    }
    // Joins n bytes with the high byte first: 0x13 and 0x88 give 0x1388, or 5000. The result holds
    // 16 bits, so with n above 2 only the last two bytes remain.
    std::uint16_t eepromAt(int address, int n = 1) const
    {
        std::uint16_t v = 0;
        for (int i = 0; i < n; ++i)
            v = static_cast<std::uint16_t>((v << 8) | eeprom[static_cast<std::size_t>(address + i)]);
        return v;
    }

private:
    class Line : public platform::SerialLine {
    public:
        explicit Line(TuningDrive &d) : m_d(d) {}
        // The mode is read from the port at the moment of opening; a later change of mode leaves
        // no entry.
        void open(int) override { m_d.note(m_d.m_port.InputMode() == platform::InputModes::Text ? "open text" : "open binary"); }
        void close() override { m_d.note("close"); }
        std::string device() const override { return "tuning drive"; }
        int available() override { return m_d.m_arrivals.available(); }
        Bytes takeAll() override { return m_d.m_arrivals.takeAll(); }
        void send(const Bytes &bytes) override { m_d.receive(bytes); }
        bool waitForBytes(int n, std::int64_t deadlineMs) override
        {
            return m_d.m_arrivals.waitForBytes(n, deadlineMs);
        }

    private:
        TuningDrive &m_d;
    };

    // Both lists grow together here, which keeps at[i] the time of log[i]; timeOf relies on that.
    void note(const std::string &entry)
    {
        log.push_back(entry);
        at.push_back(m_clock.nowMs);
    }

    // Silence holds back new answers only; bytes already queued still reach the program.
    void answer(const Bytes &bytes, std::int64_t delayMs = 0)
    {
        if (!silent)
            m_arrivals.after(delayMs, bytes);
    }
    static Bytes reply(const Bytes &data)
    {
        Bytes r{link::STX};
        r.insert(r.end(), data.begin(), data.end());
        // The check byte is taken over the data alone, without the leading STX.
        r.push_back(link::xorCheck(data));
        return r;
    }
    static std::string hex(int value, int digits)
    {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%0*X", digits, value);
        return buf;
    }
    // Also cuts a text longer than n, so a display reply has a fixed length whatever the script
    // holds.
    static std::string padded(std::string text, std::size_t n)
    {
        text.resize(n, ' ');
        return text;
    }

    // Sends need not match frames: bytes collect in m_in, and the loop goes on until the current
    // step lacks bytes. One send may therefore finish a command and begin the next.
    void receive(const Bytes &bytes)
    {
        m_in.insert(m_in.end(), bytes.begin(), bytes.end());
        for (;;) {
            if (m_state == State::Header && m_in.size() >= 5) {
                m_command = m_in[1];
                m_length = m_in[2];
                m_in.erase(m_in.begin(), m_in.begin() + 5);
                m_state = State::Data;
                answer({link::ACK});
            } else if (m_state == State::Data && m_in.size() >= m_length + 2) {
                // The data part is one leading byte, m_length body bytes and one check byte, hence
                // the 2 added to the length. With a length of 4, six bytes are consumed and the
                // body is bytes 1 to 4.
                const Bytes body(m_in.begin() + 1, m_in.begin() + 1 + static_cast<std::ptrdiff_t>(m_length));
                m_in.erase(m_in.begin(), m_in.begin() + static_cast<std::ptrdiff_t>(m_length) + 2);
                m_state = State::Ack;
                perform(body);
            } else if (m_state == State::Ack && !m_in.empty()) {
                // Any single byte counts as the acknowledgement. Only now does the prepared reply
                // go out, with the delay perform left in m_replyMs.
                m_in.erase(m_in.begin());
                m_state = State::Header;
                answer(m_reply, m_replyMs);
            } else {
                return;
            }
        }
    }

    // Counts only matching entries, because the comparison comes first. The address of the pair is
    // the key, so the error and the silence triggers count separately even for the same entry.
    bool hits(const std::pair<std::string, int> &when, const std::string &entry)
    {
        return entry == when.first && ++m_seen[&when] == when.second;
    }

    void perform(const Bytes &body)
    {
        const int count = body.empty() ? 0 : body[0];
        // The address comes low byte first, the key below high byte first: F8 01 is address 1F8,
        // while 01 00 is key 0100. A body too short for a field gives 0.
        const int address = body.size() >= 3 ? body[1] | (body[2] << 8) : 0;
        const int key = body.size() >= 5 ? (body[3] << 8) | body[4] : 0;
        std::string entry;
        switch (m_command) {
        case link::CmdPanelKey: entry = "key " + hex(key, 4); break;
        case link::CmdReadPanel: entry = "panel"; break;
        case link::CmdReadBlock1: entry = "read block1"; break;
        case link::CmdReadBlock2: entry = "read block2"; break;
        case link::CmdWriteBlock1: entry = "write block1"; break;
        case link::CmdWriteBlock2: entry = "write block2"; break;
        case link::CmdReadEeprom: entry = "read eeprom " + hex(address, 3); break;
        case link::CmdWriteEeprom: entry = "write eeprom " + hex(address, 3); break;
        case link::CmdCommandWord: entry = "word " + hex(key, 4); break;
        case link::CmdGetOperatorText: entry = "operator"; break;
        case link::CmdReadRam: entry = "read ram " + hex(address, 4); break;
        default: entry = "command " + hex(m_command, 2); break;
        }
        // Checked before anything is logged or changed, so the failing command leaves no entry and
        // does not count towards silentAt. The error passes out through receive to whoever called
        // send.
        if (hits(m_errorAt, entry))
            throw forms::RunTimeError(8020, "Error reading comm device");
        if (hits(m_silentAt, entry))
            silent = true;
        // The header of this command was already answered with ACK; from here on nothing follows,
        // and the command has no effect on the drive.
        if (silent) {
            note(entry + " (no answer)");
            return;
        }
        note(entry);

        // A refused write is still recorded in written1, but block 1 keeps its bytes and the flag
        // byte carries ACK instead of 0.
        const bool refused = refuseWrites && m_command == link::CmdWriteBlock1;
        const std::uint8_t flag = refused ? link::ACK : 0x00;
        answer({link::ACK, flag, m_command, 0x00, static_cast<std::uint8_t>(m_command ^ flag)});
        // Cleared for each command, so that only a read of the tuning script, through
        // nextTuningText, delays its reply.
        m_replyMs = 0;
        Bytes data;
        switch (m_command) {
        case link::CmdPanelKey:
            // One key goes back to the first display and the other steps on by one, returning to 0
            // after 15.
            if (key == link::KeyPanel0200)
                m_displayAt = 0;
            else if (key == link::KeyPanel0100)
                m_displayAt = (m_displayAt + 1) % 16;
            else if (key == link::KeyStart)
                start(true);
            else if (key == link::KeyReset)
                m_tuning = false;
            break;
        case link::CmdCommandWord:
            // Start as a command word tunes the EEPROM, whereas the panel's start key tunes block
            // 1.
            if (key == link::KeyStart)
                start(false);
            else if (key == link::KeyReset)
                m_tuning = false;
            break;
        case link::CmdReadPanel: {
            std::string text = padded(m_tuning ? nextTuningText() : displayEntry(), 16);
            data.assign(text.begin(), text.end());
            data.push_back('0');
            break;
        }
        case link::CmdGetOperatorText: {
            const std::string text = padded(m_tuning ? nextTuningText() : "STOP", 36);
            data.assign(text.begin(), text.end());
            break;
        }
        case link::CmdReadBlock1: data = block1; break;
        case link::CmdReadBlock2: data = block2; break;
        case link::CmdWriteBlock1:
            // The first three body bytes are the count and address; the rest is block data, which
            // must fit the block's 128 bytes.
            written1.emplace_back(body.begin() + 3, body.end());
            if (!refused)
                std::copy(body.begin() + 3, body.end(), block1.begin());
            break;
        case link::CmdWriteBlock2:
            written2.emplace_back(body.begin() + 3, body.end());
            std::copy(body.begin() + 3, body.end(), block2.begin());
            break;
        case link::CmdReadEeprom:
            // Address and count together must stay within the 0x2FC bytes of the EEPROM.
            data.assign(eeprom.begin() + address, eeprom.begin() + address + count);
            break;
        case link::CmdWriteEeprom: std::copy(body.begin() + 3, body.end(), eeprom.begin() + address); break;
        // Every byte of the reply has the same value: the series byte when the read starts at
        // 03F4, otherwise 0.
        case link::CmdReadRam: data.assign(static_cast<std::size_t>(count), address == 0x03F4 ? series : 0x00); break;
        default: break;
        }
        m_reply = reply(data);
    }

    void start(bool ro100)
    {
        m_tuning = true;
        // Each start plays the script from its first entry again.
        m_read = 0;
        if (ro100)
            for (const auto &[i, v] : tunedBlock1)
                block1[static_cast<std::size_t>(i - 1)] = v;
        else
            for (const auto &[i, v] : tunedEeprom)
                eeprom[static_cast<std::size_t>(i)] = v;
    }

    std::string displayEntry() const
    {
        // The two families differ in the text at positions 6 and 14; every other position shows a
        // plain number, such as F03 at 3.
        if (m_displayAt == 6 && !isRO100)
            return "/Hz  50.0 F01";
        if (m_displayAt == 14 && isRO100)
            return "ADJ-O 100.0 C11";
        return "F0" + std::to_string(m_displayAt);
    }

    std::string nextTuningText()
    {
        // n is the number of this read since the start, reduced by the reads of each entry passed.
        // With entries of 2 and 1 reads, reads 0 and 1 show the first and read 2 the second (2 - 2
        // = 0); read 3 runs off the end and repeats the last.
        int n = m_read++;
        for (const Shown &s : tuning) {
            if (n < s.reads) {
                m_replyMs = s.replyMs;
                return s.text;
            }
            n -= s.reads;
        }
        if (tuning.empty())
            return "";
        m_replyMs = tuning.back().replyMs;
        return tuning.back().text;
    }

    enum class State { Header, Data, Ack };

    testsupport::FakeClock &m_clock;
    const platform::SerialPort &m_port;
    app::Composition m_lines;
    State m_state = State::Header;
    Bytes m_in;
    testsupport::TimedArrivals m_arrivals{m_clock};
    std::uint8_t m_command = 0;
    std::size_t m_length = 0;
    Bytes m_reply;
    std::int64_t m_replyMs = 0;
    int m_displayAt = 0;
    bool m_tuning = false;
    int m_read = 0;
    // An occurrence of 0 never strikes, since hits counts from 1.
    std::pair<std::string, int> m_silentAt{"", 0};
    std::pair<std::string, int> m_errorAt{"", 0};
    std::map<const void *, int> m_seen;
};

} // namespace orvane::wizardtest
