#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SerialPort.h"

// A drive on a pseudo-terminal for tests, benchmarks and trying the program without a drive: it
// answers the link's frames as one Z100, RO100, DA300 or R300I, from a memory of its own.
namespace orvane::testsupport {

using Bytes = platform::SerialBytes;

enum class DriveModel { Z100, RO100, DA300, R300I };

// "Z100", "RO100", "DA300", "R300I".
const char *modelName(DriveModel model);
std::optional<DriveModel> modelFromName(const std::string &name);
bool isRO100Family(DriveModel model);

inline constexpr int BlockSize = 128;
inline constexpr int EepromSize = 0x2FC;        // addresses 000 to 2FB
inline constexpr int OperatorTextLength = 36;   // characters of the operator display reply
inline constexpr int PanelTextLength = 16;      // characters of the panel display

// One line of the panel display: 16 characters and the digit character after them.
struct DisplayEntry {
    std::string text;
    char digit = '0';
};

// The panel display table of a model: 0x0200 goes to the first entry, 0x0100 to the next
// (round), other keys leave it. An Z100 shows "/Hz..." six steps after the first entry, an
// RO100 "ADJ-O..." fourteen steps after it.
std::vector<DisplayEntry> defaultDisplayTable(DriveModel model);

// Faults on request. `command` limits a fault to one command code (-1: every command); `times`
// is how many exchanges it hits (-1: every one from now on), after letting `after` of them pass.
enum class FaultKind {
    NoHeaderAnswer,   // the header gets no answer
    NoDataAnswer,     // the data frame gets no answer
    NoReply,          // the acknowledgement gets no reply
    Slow,             // every answer of the exchange comes `amount` ms late
    ShortReply,       // the reply lacks its last `amount` bytes
    ExtraBytes,       // `amount` bytes more follow the reply at once
    LateBytes,        // `amount` bytes more follow the reply late: when the host's next frame begins
    LateHeaderBytes,  // `amount` bytes follow the header answer late: when the host's data frame begins
    Garbage,          // the reply's bytes are garbled (same length)
    Refuse,           // a block-1 write is refused (DataAnswer second byte 06)
    Babble,           // a byte arrives unasked every `amount` ms (not tied to a command)
    Vanish,           // the pseudo-terminal closes once the header is in (the port vanishes)
};
struct Fault {
    FaultKind kind;
    int command = -1;
    int amount = 0;
    int times = -1;
    int after = 0;
};
// "no-header-answer", "no-data-answer", "no-reply", "slow", "short", "extra", "late", "late-header",
// "garbage", "refuse", "babble", "vanish".
std::optional<FaultKind> faultFromName(const std::string &name);

struct SimulatorOptions {
    DriveModel model = DriveModel::RO100;
    // Paces both directions at 4800 baud, 11 bits a character, on an absolute schedule.
    bool paced = true;
    // Pause before each answer begins, in milliseconds.
    double turnaroundMs = 0;
    // A block-1 write is refused while either is on (block 2 is still taken, as a drive does).
    bool softwareLock = false;
    bool running = false;
    // A device that is no drive: it answers nothing and sends the bytes 00 to FF over and over
    // at line speed.
    bool streaming = false;
};

// One frame as the simulator took it in or sent it, with its verdict ("ok" or what is wrong).
struct FrameRecord {
    double atMs = 0;        // since the simulator started: when a host frame was complete or an answer queued
    bool fromHost = true;
    std::string kind;       // "header", "data", "ack", "stray", "header answer", "data answer", "reply", "babble"
    int command = -1;
    Bytes bytes;
    std::string verdict;
    bool ok() const { return verdict == "ok"; }
};
// "host header 01 09 05 00 0C CmdPanelKey: ok".
std::string describe(const FrameRecord &record);

// The time one character takes on the line: 11 bits at 4800 baud.
inline constexpr double CharacterMs = 11.0 * 1000.0 / 4800.0;

class DriveSimulator {
public:
    // Opens a pseudo-terminal in raw mode and starts answering; throws std::runtime_error when
    // no pseudo-terminal can be had.
    explicit DriveSimulator(const SimulatorOptions &options = {});
    ~DriveSimulator();
    DriveSimulator(const DriveSimulator &) = delete;
    DriveSimulator &operator=(const DriveSimulator &) = delete;

    // The device a serial port opens to reach the drive.
    const std::string &devicePath() const { return m_devicePath; }

    DriveModel model() const;
    // Answers as another model from now on (its display table and identification follow).
    void setModel(DriveModel model);
    void setSoftwareLock(bool on);
    void setRunning(bool on);
    void setPaced(bool paced);
    void setTurnaround(double ms);
    void setStreaming(bool on);

    // How the line looks from the simulator, for a clock that lets a host's wait jump over time in
    // which nothing can arrive: how long the simulator has neither taken in nor sent a byte (0
    // while a byte it took in is unhandled), and in how many milliseconds it will next act of its
    // own accord (a queued answer or byte, a babble), -1 for never.
    // With them the bytes it has taken in and sent so far, and whether its port has vanished.
    struct Quiet {
        double idleMs = 0;
        double nextMs = -1;
        std::uint64_t bytesIn = 0;
        std::uint64_t bytesOut = 0;
        bool vanished = false;
    };
    Quiet quiet() const;
    // What the host's end of the line has sent to the simulator and received from it over the
    // simulator's whole life, kept by the host's line across its opens and closes (bytes it drops
    // at a close count as received). Compared with the simulator's own totals, they tell whether
    // bytes are still under way. A count begun at an open could not: the simulator counts a byte
    // it wrote only after the write, so a host that has the answer and opens again at once (the
    // simulator's thread not yet scheduled) would take a count without the answer as its start.
    struct HostCounts {
        std::atomic<std::uint64_t> sent{0};
        std::atomic<std::uint64_t> received{0};
    };
    HostCounts &hostCounts() const { return m_hostCounts; }
    // The bytes the simulator has sent by the time `at` of the steady clock: every byte it had due
    // by then is written before this returns (it waits for its thread, at most a few seconds of
    // real time), so a host that has received that many has everything the line brought by then.
    std::uint64_t bytesSentBy(std::chrono::steady_clock::time_point at) const;

    // Memory. Everything starts at zero but the identification bytes and the display table.
    Bytes block(int number) const;                    // 1 or 2, 128 bytes
    void setBlock(int number, const Bytes &bytes);
    // The inverter size of a Z100 or an RO100: the size word B12 in block 2, high byte first,
    // where the model's parameter set keeps it. False for the DA300 family.
    bool setSizeWord(int word);
    Bytes eeprom() const;                             // 000 to 2FB
    void setEeprom(std::uint16_t address, const Bytes &bytes);
    std::uint8_t ram(std::uint16_t address) const;
    void setRam(std::uint16_t address, const Bytes &bytes);
    // The identification bytes 03F1 (region), 03F2 (capacity), 03F3 (class), 03F4 (series).
    void setIdentification(std::uint8_t region, std::uint8_t capacity, std::uint8_t voltageClass, std::uint8_t series);
    std::string operatorText() const;
    void setOperatorText(const std::string &text);
    void setDisplayTable(const std::vector<DisplayEntry> &table);
    int displayIndex() const;
    // The display of a motor tuning: from the start key on, each display read (or operator-text
    // read of the DA300 family) shows the next of these texts, the last one staying; the reset
    // key brings the ordinary display back. Empty: the start key changes nothing.
    void setTuningDisplay(const std::vector<std::string> &texts);
    // Display reads since the last start key.
    int tuningReads() const;
    // Takes the image bytes of a set-up file of the model's family (the two parameter blocks,
    // or the four EEPROM blocks); false when the bytes are too few.
    bool loadSetupImage(const Bytes &fileBytes);
    bool loadSetupFile(const std::string &path);

    void injectFault(const Fault &fault);
    void clearFaults();

    // Every frame so far, and a way to start afresh.
    std::vector<FrameRecord> frameLog() const;
    void clearFrameLog();
    // Waits (real time) until the log holds at least n records; false when timeoutMs passed.
    bool waitForFrames(std::size_t n, int timeoutMs) const;
    // Called on the simulator's thread with every record.
    void onFrame(std::function<void(const FrameRecord &)> callback);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    std::string m_devicePath;
    mutable HostCounts m_hostCounts;
};

} // namespace orvane::testsupport
