/*
 * Plays a drive at the far end of a pseudo-terminal, so that code using a serial line can be
 * tested without hardware. One thread runs a loop: bytes read from the master side queue with an
 * arrival time, go one by one through a state machine (header, data frame, acknowledgement), and
 * the answers queue until their departure time. The public methods run on the caller's threads and
 * share memory, options, faults and log with that thread under one mutex. The protocol state and
 * the queues belong to the thread alone.
 */
#include "support/DriveSimulator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "link/InverterLink.h"

namespace orvane::testsupport {

using Clock = std::chrono::steady_clock;
using link::CommandInfo;

namespace {

// The four identification bytes lie at consecutive RAM addresses, so setIdentification() can write
// them in one go from the first.
constexpr std::uint16_t IdRegion = 0x03F1;
constexpr std::uint16_t IdCapacity = 0x03F2;
constexpr std::uint16_t IdClass = 0x03F3;
constexpr std::uint16_t IdSeries = 0x03F4;

// Our own answers: the header and data frame are acknowledged; a reply is a lead byte, the data
// and the XOR of the data.
constexpr std::uint8_t ReplyLead = 0x02;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

Clock::duration msDuration(double ms)
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
}

// Pads with blanks or cuts: the result has exactly length characters.
std::string padded(std::string text, std::size_t length)
{
    text.resize(length, ' ');
    return text;
}

bool familyKnows(DriveModel model, const CommandInfo &command)
{
    switch (command.family) {
    case link::CommandFamily::All: return true;
    case link::CommandFamily::RO100: return isRO100Family(model);
    case link::CommandFamily::DA300: return !isRO100Family(model);
    }
    return false;
}

} // namespace

const char *modelName(DriveModel model)
{
    switch (model) {
    case DriveModel::Z100: return "Z100";
    case DriveModel::RO100: return "RO100";
    case DriveModel::DA300: return "DA300";
    case DriveModel::R300I: return "R300I";
    }
    return "";
}

std::optional<DriveModel> modelFromName(const std::string &name)
{
    for (DriveModel m : {DriveModel::Z100, DriveModel::RO100, DriveModel::DA300, DriveModel::R300I})
        if (name == modelName(m))
            return m;
    return std::nullopt;
}

bool isRO100Family(DriveModel model) { return model == DriveModel::Z100 || model == DriveModel::RO100; }

std::optional<FaultKind> faultFromName(const std::string &name)
{
    static const std::pair<const char *, FaultKind> names[] = {
        {"no-header-answer", FaultKind::NoHeaderAnswer}, {"no-data-answer", FaultKind::NoDataAnswer},
        {"no-reply", FaultKind::NoReply}, {"slow", FaultKind::Slow}, {"short", FaultKind::ShortReply},
        {"extra", FaultKind::ExtraBytes}, {"late", FaultKind::LateBytes},
        {"late-header", FaultKind::LateHeaderBytes}, {"garbage", FaultKind::Garbage}, {"refuse", FaultKind::Refuse},
        {"babble", FaultKind::Babble}, {"vanish", FaultKind::Vanish},
    };
    for (const auto &[text, kind] : names)
        if (name == text)
            return kind;
    return std::nullopt;
}

// Builds 20 entries, d001 to d020, whose digit is the last figure of the index counted from 0:
// entry 13 reads d014 and has the digit 3. For two models one text is replaced, at index 6 or 14,
// and its digit stays.
std::vector<DisplayEntry> defaultDisplayTable(DriveModel model)
{
    std::vector<DisplayEntry> table;
    for (int i = 0; i < 20; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "d%03d MONITOR", i + 1);
        table.push_back({padded(text, PanelTextLength), static_cast<char>('0' + i % 10)});
    }
    if (model == DriveModel::Z100)
        table[6].text = padded("/Hz  50.0 F01", PanelTextLength);
    else if (model == DriveModel::RO100)
        table[14].text = padded("ADJ-O 100.0 C11", PanelTextLength);
    return table;
}

std::string describe(const FrameRecord &r)
{
    std::string text = r.fromHost ? "host " : "drive ";
    text += r.kind + " " + link::hexBytes(r.bytes);
    // A command below 0 stands for a frame without a known command; it is not looked up, and the
    // text then has no name.
    if (const CommandInfo *c = r.command >= 0 ? link::findCommand(static_cast<std::uint8_t>(r.command)) : nullptr)
        text += std::string(" ") + c->name;
    return text + ": " + r.verdict;
}

// Fields used by both sides are read and written under the mutex. The methods ending in Locked,
// putRam() and the tuning helpers expect the caller to hold it; record(), takeFaults() and
// perform() take it themselves and must not be called with it held, since std::mutex cannot be
// locked twice by one thread.
struct DriveSimulator::Impl {
    SimulatorOptions options;
    // The options as the simulator's thread last took them.
    SimulatorOptions opts;
    // -1 marks an end that is not open: vanish() closes both and puts -1 back, which poll skips
    // and the destructor does not close again.
    int master = -1;
    int slave = -1;
    // A byte written to the pipe ends the thread's poll early, so a change need not wait for the
    // next timed pass.
    int wakeRead = -1;
    int wakeWrite = -1;
    Clock::time_point started = Clock::now();

    mutable std::mutex mutex;
    mutable std::condition_variable logged;
    // Each pass of the thread: when it began (every byte due by then is written).
    mutable std::condition_variable looped;
    Clock::time_point lastPass = Clock::time_point::min();
    std::array<Bytes, 2> blocks{Bytes(BlockSize), Bytes(BlockSize)};
    Bytes eepromBytes = Bytes(EepromSize);
    // One byte for each 16-bit address, so an address cast to uint16_t is always a valid index.
    Bytes ramBytes = Bytes(0x10000);
    std::string opText = padded("", OperatorTextLength);
    std::vector<DisplayEntry> display;
    int displayAt = 0;
    std::vector<std::string> tuningDisplay;
    bool tuning = false;
    // Counts the reads since the start key, also those past the last text; tuningReads() reports
    // it.
    int tuningAt = 0;
    std::vector<Fault> faults;
    std::vector<FrameRecord> log;
    std::function<void(const FrameRecord &)> callback;

    // Protocol state (simulator thread).
    enum class State { Idle, Header, Data, Ack } state = State::Idle;
    Bytes frame;
    std::size_t dataLength = 0;
    const CommandInfo *command = nullptr;
    Bytes body;
    // Faults taken for the exchange in progress.
    std::vector<Fault> active;
    Clock::time_point lastByte = Clock::now();
    // The last time the thread looked at the line and found no byte of the host's coming.
    Clock::time_point heardNothing = Clock::time_point::min();

    // The line: bytes from the host wait for their paced arrival; bytes to the host for their
    // paced departure.
    struct Timed {
        Clock::time_point due;
        std::uint8_t byte;
    };
    std::deque<Timed> rx;
    std::deque<Timed> tx;
    // Bytes that follow an answer late: they go on the line when the host's next frame begins.
    Bytes late;
    // The time at which each direction has finished its last character; the next one cannot begin
    // before it.
    Clock::time_point rxFree = Clock::now();
    Clock::time_point txFree = Clock::now();
    Clock::time_point nextBabble = Clock::time_point::max();
    std::uint8_t streamed = 0;
    // What quiet() tells (under the mutex): the last byte in or out, a byte taken in and not yet
    // handled, the next scheduled act.
    Clock::time_point lastActivity = Clock::now();
    bool pendingIn = false;
    Clock::time_point nextEvent = Clock::time_point::max();
    std::uint64_t bytesIn = 0;
    std::uint64_t bytesOut = 0;
    bool vanished = false;

    std::atomic<bool> stop{false};
    std::thread thread;

    // Keeps the blocks, the EEPROM and the rest of the RAM as they were; besides the model, only
    // the display table, the identification bytes named below and the monitor values are set anew.
    // The constructor may call it without the lock because the thread does not run yet.
    void setModelLocked(DriveModel model)
    {
        options.model = model;
        display = defaultDisplayTable(model);
        displayAt = 0;
        switch (model) {
        case DriveModel::Z100:
        case DriveModel::RO100:
            // Neither 0 nor 1: the series probe does not take it for a drive of the other family.
            ramBytes[IdSeries] = 0xFF;
            break;
        case DriveModel::DA300:
            ramBytes[IdRegion] = 1, ramBytes[IdCapacity] = 9, ramBytes[IdClass] = 1, ramBytes[IdSeries] = 0;
            break;
        case DriveModel::R300I:
            ramBytes[IdRegion] = 1, ramBytes[IdCapacity] = 8, ramBytes[IdClass] = 1, ramBytes[IdSeries] = 1;
            break;
        }
        setMonitorValuesLocked(model);
    }

    void putRam(std::uint16_t address, const Bytes &bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            ramBytes[static_cast<std::uint16_t>(address + i)] = bytes[i];
    }

    // What the online monitor reads: a drive running forward at 25 of its 50 Hz, at half its
    // rated current, on a DC link of 565.2 V.
    void setMonitorValuesLocked(DriveModel model)
    {
        // Words are stored high byte first. 13 88 is 5000, or 50.00 Hz; 09 C4 is 2500, or 25.00
        // Hz; 01 F4 is 500, or 50.0 %. The DC-link reading 0B 0A is 2826, or 282.6 V, and times
        // the factor 2 gives the 565.2 V; the other family holds it directly as 16 14, which is
        // 5652.
        switch (model) {
        case DriveModel::RO100:
            putRam(0xF788, {0x13, 0x88}); // maximum frequency, 0.01 Hz
            putRam(0xFC40, {0x09, 0xC4}); // output frequency, 0.01 Hz
            putRam(0xF96C, {0x01, 0xF4}); // current, 0.1 % of rated
            putRam(0xFC8D, {0x01});       // run state: forward
            putRam(0xF8B8, {0x02});       // DC-link factor
            putRam(0xFA14, {0x0B, 0x0A}); // DC-link reading, 0.1 V
            break;
        case DriveModel::Z100:
            putRam(0xF788, {0x00, 0x32}); // maximum frequency, Hz
            putRam(0xFC04, {0x09, 0xC4});
            putRam(0xF966, {0x01, 0xF4});
            putRam(0xFC50, {0x01});
            putRam(0xF8B8, {0x02});
            putRam(0xF9E6, {0x0B, 0x0A});
            break;
        case DriveModel::DA300:
        case DriveModel::R300I:
            putRam(0x00F8, {0x00, 0x32});             // maximum frequency, Hz
            putRam(0x0400, {0x00, 0x00, 0x61, 0xA8}); // output frequency, 0.001 Hz
            // 0.1 A: half of 32 A (DA300 150 HF) or of 22 A (R300I 110 HF).
            putRam(0x042C, model == DriveModel::DA300 ? Bytes{0x00, 0xA0} : Bytes{0x00, 0x6E});
            putRam(0x044A, {0x01});
            putRam(0x043C, {0x16, 0x14}); // DC link, 0.1 V
            break;
        }
    }

    // The callback is copied under the lock and called after it is released, so it may itself call
    // methods of the simulator that lock. It runs on the simulator's thread and holds up the
    // protocol until it returns.
    void record(FrameRecord r)
    {
        r.atMs = msBetween(started, Clock::now());
        std::function<void(const FrameRecord &)> cb;
        {
            std::lock_guard lock(mutex);
            log.push_back(r);
            cb = callback;
        }
        logged.notify_all();
        if (cb)
            cb(r);
    }

    // Takes the faults that hit this command for the exchange now beginning.
    void takeFaults(int code)
    {
        std::lock_guard lock(mutex);
        active.clear();
        for (Fault &f : faults) {
            // Babble belongs to no exchange and is left to babbleTick(). A times of 0 is used up
            // and one below 0 never runs out; a command below 0 hits them all. With after 1 and
            // times 2, the first matching exchange passes, the next two are hit, and the fault is
            // spent.
            if (f.kind == FaultKind::Babble || f.times == 0 || (f.command >= 0 && f.command != code))
                continue;
            if (f.after > 0) {
                --f.after;
                continue;
            }
            // A copy, so clearing the faults meanwhile does not change the exchange in progress.
            active.push_back(f);
            if (f.times > 0)
                --f.times;
        }
    }

    const Fault *activeFault(FaultKind kind) const
    {
        for (const Fault &f : active)
            if (f.kind == kind)
                return &f;
        return nullptr;
    }

    // Queues the bytes for the line. The first one starts after the turnaround and any extra
    // slowness, counted from the host's last byte, but not before the line is free. When paced,
    // each byte is due at the end of its own character time, so n bytes take n character times.
    // The log entry is made now, before the bytes leave.
    void answer(const char *kind, Bytes bytes, Clock::time_point ready)
    {
        double delay = opts.turnaroundMs;
        if (const Fault *slow = activeFault(FaultKind::Slow))
            delay += slow->amount;
        Clock::time_point start = std::max(ready + msDuration(delay), txFree);
        FrameRecord r{0, false, kind, command ? command->code : -1, bytes, "ok"};
        record(r);
        for (std::uint8_t b : bytes) {
            if (opts.paced)
                start += msDuration(CharacterMs);
            tx.push_back({start, b});
        }
        txFree = start;
    }

    // Drops the frame without any answer, so the host sees silence and the drive waits for a new
    // header. The record is made first because it needs the frame.
    void reject(const char *kind, const std::string &verdict)
    {
        record({0, true, kind, command ? command->code : -1, frame, verdict});
        state = State::Idle;
        frame.clear();
    }

    // The verdict on a data frame's body for its command, or "ok".
    std::string judgeBody() const
    {
        if (command->head) {
            if (!std::equal(command->head->begin(), command->head->end(), body.begin()))
                return "unexpected body head";
            return "ok";
        }
        // Count first, then the address with its low byte first: 02 F1 03 means two bytes at 03F1.
        const int count = body[0];
        const int address = body[1] | (body[2] << 8);
        switch (command->code) {
        case link::CmdReadRam:
            return count >= 1 && count <= 4 ? "ok" : "count out of range";
        case link::CmdWriteRam:
            return count == 2 ? "ok" : "count out of range";
        case link::CmdReadEeprom:
        case link::CmdWriteEeprom:
            // perform() copies everything behind the first three bytes, so the body must hold
            // exactly count data bytes, or the copy would not match the range checked next.
            if (command->code == link::CmdWriteEeprom && static_cast<int>(body.size()) != count + 3)
                return "length does not match the count";
            return count >= 1 && address + count <= EepromSize ? "ok" : "address out of range";
        default:
            return "ok";
        }
    }

    // The start key begins the tuning display, the reset key ends it.
    void tuningKey(int key)
    {
        // Without tuning texts the start key does nothing, which keeps nextTuningText() from
        // seeing an empty list.
        if (key == link::KeyStart && !tuningDisplay.empty()) {
            tuning = true;
            tuningAt = 0;
        } else if (key == link::KeyReset) {
            tuning = false;
        }
    }
    std::string nextTuningText()
    {
        // Stays on the last text once the list is through: with three texts the reads give 0, 1,
        // 2, 2 and so on.
        const int at = std::min(tuningAt, static_cast<int>(tuningDisplay.size()) - 1);
        ++tuningAt;
        return tuningDisplay[static_cast<std::size_t>(at)];
    }

    // Under the software lock, while running or on request the drive refuses block 1.
    bool refusesBlock1() const { return opts.softwareLock || opts.running || activeFault(FaultKind::Refuse); }

    // Carries out the command and gives its reply (without lead and check for writes).
    Bytes perform()
    {
        std::lock_guard lock(mutex);
        const int count = body[0];
        const std::uint16_t address = static_cast<std::uint16_t>(body[1] | (body[2] << 8));
        Bytes data;
        switch (command->code) {
        case link::CmdReadRam:
            for (int i = 0; i < count; ++i)
                data.push_back(ramBytes[static_cast<std::uint16_t>(address + i)]);
            break;
        case link::CmdWriteRam:
            for (int i = 0; i < count; ++i)
                ramBytes[static_cast<std::uint16_t>(address + i)] = body[3 + i];
            break;
        // One key returns to the first display entry and one steps forward, from the last back to
        // the first: with 20 entries, 19 is followed by 0. Other keys go to the tuning display.
        case link::CmdPanelKey: {
            const int key = (body[3] << 8) | body[4];
            if (key == link::KeyPanel0200)
                displayAt = 0;
            else if (key == link::KeyPanel0100 && !display.empty())
                displayAt = (displayAt + 1) % static_cast<int>(display.size());
            else
                tuningKey(key);
            break;
        }
        case link::CmdCommandWord:
            tuningKey((body[3] << 8) | body[4]);
            break;
        case link::CmdReadPanel: {
            DisplayEntry entry = display.empty() ? DisplayEntry{} : display[displayAt];
            // Panel reads and operator text reads draw on the same tuning counter, so each of them
            // moves the display on by one text.
            if (tuning)
                entry.text = nextTuningText();
            const std::string text = padded(entry.text, PanelTextLength);
            data.assign(text.begin(), text.end());
            data.push_back(static_cast<std::uint8_t>(entry.digit));
            break;
        }
        case link::CmdReadBlock1:
        case link::CmdReadBlock2:
            data = blocks[command->code == link::CmdReadBlock1 ? 0 : 1];
            break;
        case link::CmdWriteBlock1:
            // A refused write leaves the block alone but still gets the normal reply; the data
            // answer is where the host is told of the refusal.
            if (!refusesBlock1())
                std::copy(body.begin() + 3, body.end(), blocks[0].begin());
            break;
        case link::CmdWriteBlock2:
            std::copy(body.begin() + 3, body.end(), blocks[1].begin());
            break;
        case link::CmdReadEeprom:
            data.assign(eepromBytes.begin() + address, eepromBytes.begin() + address + count);
            break;
        case link::CmdWriteEeprom:
            std::copy(body.begin() + 3, body.end(), eepromBytes.begin() + address);
            break;
        case link::CmdGetOperatorText: {
            const std::string text = tuning ? padded(nextTuningText(), OperatorTextLength) : opText;
            data.assign(text.begin(), text.end());
            break;
        }
        default:
            break;
        }
        // Lead and check are added to each reply, so a command that returns no data still gives
        // two bytes.
        Bytes reply(data.size() + 2);
        reply.front() = ReplyLead;
        std::copy(data.begin(), data.end(), reply.begin() + 1);
        reply.back() = link::xorCheck(data);
        return reply;
    }

    // The late bytes of the last answer go out behind the first byte of the host's next frame.
    void sendLate(Clock::time_point at)
    {
        record({0, false, "late", command ? command->code : -1, late, "ok"});
        Clock::time_point start = std::max(at, txFree);
        for (std::uint8_t b : late) {
            if (opts.paced)
                start += msDuration(CharacterMs);
            tx.push_back({start, b});
        }
        txFree = start;
        late.clear();
    }

    void onByte(std::uint8_t b, Clock::time_point at)
    {
        // Done before the state changes, so the record still names the command of the answer these
        // bytes belong to.
        if (!late.empty())
            sendLate(at);
        // A frame that stops half-way is given up once the line has been found silent for a second
        // after its last byte. Found: a thread that a busy machine held back has not watched the
        // line, and the rest of the frame may have been waiting for it. Half-way: the pause after
        // an answered header, like the one before the acknowledgement, is the host's turn, and a
        // busy machine may make the host take long over it.
        if ((state == State::Header || state == State::Data) && !frame.empty() &&
            heardNothing > lastByte + std::chrono::seconds(1))
            reject(state == State::Header ? "header" : "data", "incomplete frame");
        // Set after the test above, which needs the time of the byte before this one.
        lastByte = at;
        switch (state) {
        case State::Idle:
        case State::Ack:
            // The exchange ends here whatever the byte is. One that is not the acknowledgement is
            // then treated like a byte on an idle line, so an SOH can begin a new header at once.
            if (state == State::Ack) {
                state = State::Idle;
                if (b == link::ACK) {
                    record({0, true, "ack", command->code, {b}, "ok"});
                    // The command is carried out before the reply faults are looked at, so a write
                    // has taken effect even when its reply is withheld or spoiled.
                    Bytes reply = perform();
                    if (activeFault(FaultKind::NoReply))
                        return;
                    // The order of the reply faults matters: the cut is limited to the reply's
                    // length, then every byte left is changed (02 becomes FD, then A7), and the
                    // extra bytes are added last, so they go out as plain EE.
                    if (const Fault *f = activeFault(FaultKind::ShortReply))
                        reply.resize(reply.size() - std::min<std::size_t>(reply.size(), f->amount));
                    if (activeFault(FaultKind::Garbage))
                        for (std::uint8_t &r : reply)
                            r = static_cast<std::uint8_t>(~r ^ 0x5A);
                    if (const Fault *f = activeFault(FaultKind::ExtraBytes))
                        reply.insert(reply.end(), static_cast<std::size_t>(f->amount), 0xEE);
                    if (const Fault *f = activeFault(FaultKind::LateBytes))
                        late.assign(static_cast<std::size_t>(f->amount), 0xEE);
                    answer("reply", reply, at);
                    return;
                }
                record({0, true, "ack", command->code, {b}, "expected ACK"});
            }
            if (b != link::SOH) {
                record({0, true, "stray", -1, {b}, "unexpected byte"});
                return;
            }
            frame = {b};
            command = nullptr;
            state = State::Header;
            return;
        case State::Header: {
            frame.push_back(b);
            // Five bytes: SOH, command, length, 00 and the XOR of command and length. With command
            // 10 and length 04 the check byte has to be 14.
            if (frame.size() < 5)
                return;
            command = link::findCommand(frame[1]);
            if (frame[3] != 0x00 || frame[4] != (frame[1] ^ frame[2]))
                return reject("header", "bad check byte");
            if (!command || !familyKnows(opts.model, *command))
                return reject("header", "unknown command");
            // A command without a fixed length needs at least four body bytes: the count, two for
            // the address and one of data.
            if (command->bodyLength ? frame[2] != *command->bodyLength : frame[2] < 4)
                return reject("header", "wrong length");
            dataLength = frame[2];
            record({0, true, "header", command->code, frame, "ok"});
            // Faults are taken only for a header that has passed the checks, so a rejected one
            // uses none up.
            takeFaults(command->code);
            if (activeFault(FaultKind::Vanish))
                return vanish();
            if (activeFault(FaultKind::NoHeaderAnswer)) {
                state = State::Idle;
                return;
            }
            answer("header answer", {link::ACK}, at);
            if (const Fault *f = activeFault(FaultKind::LateHeaderBytes))
                late.assign(static_cast<std::size_t>(f->amount), 0xEE);
            frame.clear();
            state = State::Data;
            return;
        }
        case State::Data: {
            frame.push_back(b);
            // The length in the header counts the body alone; STX and the check byte make it two
            // more. The check covers the body without STX.
            if (frame.size() < dataLength + 2)
                return;
            body.assign(frame.begin() + 1, frame.end() - 1);
            if (frame.front() != link::STX)
                return reject("data", "no STX");
            if (frame.back() != link::xorCheck(body))
                return reject("data", "bad check byte");
            if (const std::string verdict = judgeBody(); verdict != "ok")
                return reject("data", verdict);
            record({0, true, "data", command->code, frame, "ok"});
            frame.clear();
            if (activeFault(FaultKind::NoDataAnswer)) {
                state = State::Idle;
                return;
            }
            // The answer is ACK, a status of 00 or ACK for a refusal, the command, 00, and the XOR
            // of the middle three. After a refusal the drive still goes on to wait for the host's
            // acknowledgement.
            const bool refused = command->code == link::CmdWriteBlock1 && refusesBlock1();
            answer("data answer", {link::ACK, refused ? link::ACK : std::uint8_t{0x00}, command->code, 0x00,
                                   static_cast<std::uint8_t>(command->code ^ (refused ? link::ACK : 0x00))},
                   at);
            state = State::Ack;
            return;
        }
        }
    }

    // Closes both ends of the pseudo-terminal: the device is gone for the host, and nothing more
    // is read or answered.
    void vanish()
    {
        {
            std::lock_guard lock(mutex);
            vanished = true;
        }
        // The descriptors and queues are used by this thread alone while it runs, so just the flag
        // above needs the lock.
        for (int *fd : {&slave, &master})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
        rx.clear();
        tx.clear();
        state = State::Idle;
    }

    void babbleTick(Clock::time_point now)
    {
        // The number of times is only tested against 0 here and not counted down, so the babble
        // goes on until the faults are cleared. The last such fault in the list sets the interval,
        // with 1 ms as the least.
        int interval = 0;
        {
            std::lock_guard lock(mutex);
            for (const Fault &f : faults)
                if (f.kind == FaultKind::Babble && f.times != 0)
                    interval = std::max(1, f.amount);
        }
        if (!interval) {
            nextBabble = Clock::time_point::max();
            return;
        }
        if (nextBabble == Clock::time_point::max())
            nextBabble = now + std::chrono::milliseconds(interval);
        if (now < nextBabble)
            return;
        // Counted from now and not from the missed time, so a thread that was held back does not
        // send a burst to catch up.
        nextBabble = now + std::chrono::milliseconds(interval);
        record({0, false, "babble", -1, {0xA5}, "ok"});
        // Moves the line's free time on, so an answer queued next starts behind this byte.
        txFree = std::max(now, txFree) + (opts.paced ? msDuration(CharacterMs) : Clock::duration::zero());
        tx.push_back({txFree, 0xA5});
    }

    // A streaming device keeps the line busy with 00 to FF, one character time apart.
    void streamTick(Clock::time_point now)
    {
        if (!opts.streaming)
            return;
        // Keeps about 20 ms of bytes queued ahead, so the line stays busy between passes. The
        // counter is one byte wide and goes from FF back to 00.
        while (txFree < now + std::chrono::milliseconds(20)) {
            txFree = std::max(txFree, now) + msDuration(CharacterMs);
            tx.push_back({txFree, streamed++});
        }
    }

    void run()
    {
        std::uint8_t buffer[4096];
        while (!stop) {
            {
                // One copy for the pass: what follows reads opts without the lock and sees the
                // same settings throughout.
                std::lock_guard lock(mutex);
                opts = options;
            }
            const Clock::time_point now = Clock::now();
            while (!rx.empty() && rx.front().due <= now) {
                // Copied and taken off the queue before it is handled, because vanish() may clear
                // the queue from inside onByte(). The byte's due time is passed on, so answers are
                // timed from its arrival on the line and not from when the thread got to it.
                const Timed t = rx.front();
                rx.pop_front();
                if (!opts.streaming)
                    onByte(t.byte, t.due);
            }
            streamTick(now);
            Bytes out;
            while (!tx.empty() && tx.front().due <= now) {
                out.push_back(tx.front().byte);
                tx.pop_front();
            }
            std::size_t written = 0;
            // write() may take part of the bytes, hence the loop; an error ends it, and bytesOut
            // counts just what was written.
            while (written < out.size()) {
                const ssize_t n = ::write(master, out.data() + written, out.size() - written);
                if (n <= 0)
                    break;
                written += static_cast<std::size_t>(n);
            }
            babbleTick(now);
            Clock::time_point scheduled = nextBabble;
            if (!rx.empty())
                scheduled = std::min(scheduled, rx.front().due);
            if (!tx.empty())
                scheduled = std::min(scheduled, tx.front().due);
            {
                std::lock_guard lock(mutex);
                if (!out.empty())
                    lastActivity = Clock::now();
                bytesOut += written;
                pendingIn = !rx.empty();
                nextEvent = scheduled;
                lastPass = now;
            }
            looped.notify_all();
            // At most 50 ms ahead, so options set without a wake are still picked up soon. A time
            // already past is raised to zero, because ppoll() refuses a negative timeout.
            const Clock::time_point next = std::min(now + std::chrono::milliseconds(50), scheduled);
            const auto wait = std::max<Clock::duration>(Clock::duration::zero(), next - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
            timespec timeout{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
            pollfd fds[2] = {{master, POLLIN, 0}, {wakeRead, POLLIN, 0}};
            // The poll looks at once: when it finds nothing, the host had sent nothing more by the
            // time it was called (and nothing it sent before is still on its way in).
            const Clock::time_point looked = Clock::now();
            const int ready = ::ppoll(fds, 2, &timeout, nullptr);
            if (ready >= 0 && !(fds[0].revents & POLLIN) && rx.empty())
                heardNothing = looked;
            if (ready <= 0)
                continue;
            if (fds[1].revents & POLLIN) {
                char drain[64];
                [[maybe_unused]] ssize_t ignored = ::read(wakeRead, drain, sizeof drain);
            }
            if (fds[0].revents & POLLIN) {
                const ssize_t n = ::read(master, buffer, sizeof buffer);
                const Clock::time_point arrived = Clock::now();
                if (n > 0) {
                    std::lock_guard lock(mutex);
                    lastActivity = arrived;
                    pendingIn = true;
                    bytesIn += static_cast<std::uint64_t>(n);
                }
                for (ssize_t i = 0; i < n; ++i) {
                    Clock::time_point due = arrived;
                    // On a free line, three bytes read together are due one, two and three
                    // character times after they were read.
                    if (opts.paced) {
                        // The byte is in when its last bit is: the line carries one character
                        // at a time.
                        rxFree = std::max(rxFree, arrived) + msDuration(CharacterMs);
                        due = rxFree;
                    }
                    rx.push_back({due, buffer[i]});
                }
            }
        }
    }

    void wake() const
    {
        const char c = 1;
        [[maybe_unused]] ssize_t ignored = ::write(wakeWrite, &c, 1);
    }
};

DriveSimulator::DriveSimulator(const SimulatorOptions &options) : d(std::make_unique<Impl>())
{
    d->options = options;
    d->setModelLocked(options.model);
    // The order is fixed: the far end can be opened only after grantpt() and unlockpt(). O_NOCTTY
    // keeps the terminal from becoming the controlling one of this process.
    d->master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (d->master < 0 || ::grantpt(d->master) != 0 || ::unlockpt(d->master) != 0)
        throw std::runtime_error("no pseudo-terminal: " + std::string(std::strerror(errno)));
    m_devicePath = ::ptsname(d->master);
    // The simulator keeps the device open itself, so the line stays up between the host's opens.
    d->slave = ::open(m_devicePath.c_str(), O_RDWR | O_NOCTTY);
    if (d->slave < 0)
        throw std::runtime_error("cannot open " + m_devicePath + ": " + std::strerror(errno));
    termios tio{};
    ::tcgetattr(d->slave, &tio);
    ::cfmakeraw(&tio);
    // Must follow cfmakeraw(), which clears the parity flag. PARENB without PARODD is even parity,
    // and without CSTOPB there is one stop bit.
    tio.c_cflag |= PARENB | CS8 | CREAD | CLOCAL;
    tio.c_cflag &= ~(PARODD | CSTOPB);
    ::cfsetispeed(&tio, B4800);
    ::cfsetospeed(&tio, B4800);
    ::tcsetattr(d->slave, TCSANOW, &tio);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        throw std::runtime_error("no pipe");
    d->wakeRead = pipeFds[0];
    d->wakeWrite = pipeFds[1];
    // Started last, since run() uses the terminal, the pipe and the model's memory from its first
    // pass.
    d->thread = std::thread([this] { d->run(); });
}

DriveSimulator::~DriveSimulator()
{
    // Stop is set before the wake, so the thread sees it on leaving the poll. The descriptors are
    // closed after the join because the thread uses them until then.
    d->stop = true;
    d->wake();
    if (d->thread.joinable())
        d->thread.join();
    for (int fd : {d->slave, d->master, d->wakeRead, d->wakeWrite})
        if (fd >= 0)
            ::close(fd);
}

DriveModel DriveSimulator::model() const
{
    std::lock_guard lock(d->mutex);
    return d->options.model;
}

void DriveSimulator::setModel(DriveModel model)
{
    std::lock_guard lock(d->mutex);
    d->setModelLocked(model);
}

void DriveSimulator::setSoftwareLock(bool on)
{
    std::lock_guard lock(d->mutex);
    d->options.softwareLock = on;
}

void DriveSimulator::setRunning(bool on)
{
    std::lock_guard lock(d->mutex);
    d->options.running = on;
}

void DriveSimulator::setPaced(bool paced)
{
    std::lock_guard lock(d->mutex);
    d->options.paced = paced;
}

void DriveSimulator::setStreaming(bool on)
{
    {
        std::lock_guard lock(d->mutex);
        d->options.streaming = on;
    }
    d->wake();
}

DriveSimulator::Quiet DriveSimulator::quiet() const
{
    std::lock_guard lock(d->mutex);
    const Clock::time_point now = Clock::now();
    Quiet q;
    // A byte taken in but not yet handled counts as activity, so a paced frame still arriving is
    // not idle.
    q.idleMs = d->pendingIn ? 0 : std::max(0.0, msBetween(d->lastActivity, now));
    if (d->nextEvent != Clock::time_point::max())
        q.nextMs = std::max(0.0, msBetween(now, d->nextEvent));
    q.bytesIn = d->bytesIn;
    q.bytesOut = d->bytesOut;
    q.vanished = d->vanished;
    return q;
}

std::uint64_t DriveSimulator::bytesSentBy(Clock::time_point at) const
{
    std::unique_lock lock(d->mutex);
    // A pass that began at or after the given time has written what was due by then. The wait ends
    // after five seconds in any case, or when the device has vanished, and the count so far is
    // returned.
    if (!d->vanished && d->lastPass < at) {
        d->wake();
        d->looped.wait_for(lock, std::chrono::seconds(5), [&] { return d->vanished || d->lastPass >= at; });
    }
    return d->bytesOut;
}

void DriveSimulator::setTurnaround(double ms)
{
    std::lock_guard lock(d->mutex);
    d->options.turnaroundMs = ms;
}

Bytes DriveSimulator::block(int number) const
{
    std::lock_guard lock(d->mutex);
    // Blocks are numbered 1 and 2; at() throws std::out_of_range for any other number.
    return d->blocks.at(static_cast<std::size_t>(number - 1));
}

void DriveSimulator::setBlock(int number, const Bytes &bytes)
{
    std::lock_guard lock(d->mutex);
    Bytes &target = d->blocks.at(static_cast<std::size_t>(number - 1));
    // A short list replaces the beginning of the block only, and bytes past the block's size are
    // ignored.
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), BlockSize), target.begin());
}

bool DriveSimulator::setSizeWord(int word)
{
    std::lock_guard lock(d->mutex);
    if (!isRO100Family(d->options.model))
        return false;
    Bytes &block2 = d->blocks[1];
    // The word lies in block 2 at a place that depends on the model, high byte first: 0102 on a
    // Z100 puts 01 at 77 and 02 at 78.
    const std::size_t at = d->options.model == DriveModel::Z100 ? 77 : 75;
    block2[at] = static_cast<std::uint8_t>(word >> 8);
    block2[at + 1] = static_cast<std::uint8_t>(word & 0xFF);
    return true;
}

Bytes DriveSimulator::eeprom() const
{
    std::lock_guard lock(d->mutex);
    return d->eepromBytes;
}

void DriveSimulator::setEeprom(std::uint16_t address, const Bytes &bytes)
{
    std::lock_guard lock(d->mutex);
    // Bytes past the end of the EEPROM are dropped, while setRam() goes on at address 0.
    for (std::size_t i = 0; i < bytes.size() && address + i < EepromSize; ++i)
        d->eepromBytes[address + i] = bytes[i];
}

std::uint8_t DriveSimulator::ram(std::uint16_t address) const
{
    std::lock_guard lock(d->mutex);
    return d->ramBytes[address];
}

void DriveSimulator::setRam(std::uint16_t address, const Bytes &bytes)
{
    std::lock_guard lock(d->mutex);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        d->ramBytes[static_cast<std::uint16_t>(address + i)] = bytes[i];
}

void DriveSimulator::setIdentification(std::uint8_t region, std::uint8_t capacity, std::uint8_t voltageClass,
                                       std::uint8_t series)
{
    // Called without the lock, because setRam() takes it.
    setRam(IdRegion, {region, capacity, voltageClass, series});
}

std::string DriveSimulator::operatorText() const
{
    std::lock_guard lock(d->mutex);
    return d->opText;
}

void DriveSimulator::setOperatorText(const std::string &text)
{
    std::lock_guard lock(d->mutex);
    d->opText = padded(text, OperatorTextLength);
}

void DriveSimulator::setDisplayTable(const std::vector<DisplayEntry> &table)
{
    std::lock_guard lock(d->mutex);
    d->display = table;
    d->displayAt = 0;
}

void DriveSimulator::setTuningDisplay(const std::vector<std::string> &texts)
{
    std::lock_guard lock(d->mutex);
    d->tuningDisplay = texts;
    // A running tuning display is ended, as it must not run on an empty list; the read count stays
    // until the next start key.
    d->tuning = false;
}

int DriveSimulator::tuningReads() const
{
    std::lock_guard lock(d->mutex);
    return d->tuningAt;
}

int DriveSimulator::displayIndex() const
{
    std::lock_guard lock(d->mutex);
    return d->displayAt;
}

bool DriveSimulator::loadSetupImage(const Bytes &file)
{
    std::lock_guard lock(d->mutex);
    if (isRO100Family(d->options.model)) {
        // Block 1 at offsets 1 to 128, block 2 at 131 to 258 (each after its frame byte).
        if (file.size() < 260)
            return false;
        std::copy_n(file.begin() + 1, BlockSize, d->blocks[0].begin());
        std::copy_n(file.begin() + 131, BlockSize, d->blocks[1].begin());
        return true;
    }
    // The four EEPROM blocks, each after its frame byte.
    struct Part {
        std::size_t offset;
        std::size_t address;
        std::size_t count;
    };
    // The parts follow each other in the EEPROM without a gap: 000 + 252 is 0FC, + 252 is 1F8, +
    // 229 is 2DD, and 31 more end at 2FC. In the file two bytes lie between one part and the next.
    // The last part ends at 740 + 31 = 771, the least size accepted below.
    static constexpr Part parts[] = {{1, 0x000, 252}, {255, 0x0FC, 252}, {509, 0x1F8, 229}, {740, 0x2DD, 31}};
    if (file.size() < 771)
        return false;
    for (const Part &p : parts)
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(p.offset), p.count,
                    d->eepromBytes.begin() + static_cast<std::ptrdiff_t>(p.address));
    return true;
}

bool DriveSimulator::loadSetupFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // The extra parentheses keep this from being read as a function declaration.
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return loadSetupImage(bytes);
}

void DriveSimulator::injectFault(const Fault &fault)
{
    {
        std::lock_guard lock(d->mutex);
        d->faults.push_back(fault);
    }
    // Babble is looked for on each pass, so the wake starts its interval at once; other faults
    // wait for the next header.
    d->wake();
}

void DriveSimulator::clearFaults()
{
    std::lock_guard lock(d->mutex);
    d->faults.clear();
}

std::vector<FrameRecord> DriveSimulator::frameLog() const
{
    std::lock_guard lock(d->mutex);
    return d->log;
}

void DriveSimulator::clearFrameLog()
{
    std::lock_guard lock(d->mutex);
    d->log.clear();
}

bool DriveSimulator::waitForFrames(std::size_t n, int timeoutMs) const
{
    std::unique_lock lock(d->mutex);
    // Counts the whole log since it was last cleared, frames of both sides included, so it returns
    // at once when enough are there already.
    return d->logged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return d->log.size() >= n; });
}

void DriveSimulator::onFrame(std::function<void(const FrameRecord &)> callback)
{
    // record() works with its own copy, so a call to the former callback may still be running
    // after this returns.
    std::lock_guard lock(d->mutex);
    d->callback = std::move(callback);
}

} // namespace orvane::testsupport
