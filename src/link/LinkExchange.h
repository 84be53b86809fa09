#pragma once

#include <cstdint>
#include <functional>

#include "link/InverterLink.h"
#include "link/TransferCheck.h"
#include "platform/SerialPort.h"

namespace orvane::link {

// When the waits of a procedure end. Per wait: every wait may last the time-out from its own
// start. Per call: every wait ends when the time-out has passed since the procedure began.
// Elapsed time comes from the clock service, never the wall clock.
class Deadline {
public:
    // Each wait gets the whole time-out.
    static Deadline perWait(int timeoutSeconds);
    // One budget from now (the procedure's entry) for every wait of the call.
    static Deadline perCall(int timeoutSeconds);

    int timeoutSeconds() const { return m_timeoutSeconds; }
    bool isPerCall() const { return m_perCall; }
    // The start time of a wait that begins now.
    std::int64_t startOfWait() const;

private:
    Deadline(int timeoutSeconds, bool perCall, std::int64_t callStart);

    int m_timeoutSeconds;
    bool m_perCall;
    std::int64_t m_callStart;
};

// Returns true when InBufferCount reaches n, false (time-out) once more than the time-out has
// passed since the deadline's start. Each pass tests the time before the count, so bytes that
// arrive in the pass in which the deadline passes time out. Reads nothing.
bool WaitForBytes(platform::SerialPort &port, int n, const Deadline &deadline);

// Lets the line settle: reads and discards every byte that comes until none has come for quietMs,
// or until limitMs have passed (a line that never falls quiet). Returns the number of bytes it
// discarded. A quiet it finds is marked on the port, and counts at the next settling while the
// receive buffer stays empty and nothing is sent or taken in between (so a reading that follows
// another at once does not wait for the same quiet twice). Sends nothing; time is the clock
// service's. The port must be open.
int SettleLine(platform::SerialPort &port, int quietMs, int limitMs);

// A settled line has been quiet this long (some three characters at 4800 baud), or the settling
// gives up after this long when it never falls quiet.
inline constexpr int SettleQuietMs = 7;
inline constexpr int SettleLimitMs = 1000;

// Watches whether the exchanges of one reading keep in step with the drive. A drive's bytes that
// come after the wait that took its answer (a late check byte, stray bytes, bytes a converter
// appends) fall into the next wait and shift every later answer by as many bytes; a shift that
// repeats itself alike in two readings is not seen by comparing them. So each exchange of a
// watched reading begins on a settled line, each wait must take exactly the bytes it awaited, and
// no byte may come past an exchange's answer but those the command is known to send after it.
// What the line held before the first exchange belongs to what came before, and is discarded.
class StepWatch {
public:
    explicit StepWatch(platform::SerialPort &port) : m_port(port) {}

    // Lets the line settle: before each exchange, and once more after the last one before
    // inStep() is asked.
    void settle();
    // What a wait took: `taken` bytes where it awaited `awaited`, `late` more being allowed to
    // follow the answer (the check byte the 31-byte EEPROM block sends past its wait).
    void took(int taken, int awaited, int late = 0);
    // Whether every exchange so far kept in step.
    bool inStep() const { return m_inStep; }

private:
    void outOfStep(const char *why, int bytes);

    platform::SerialPort &m_port;
    bool m_started = false;
    bool m_inStep = true;
    // Bytes the last answer may still bring.
    int m_lateAllowed = 0;
};

// One reading that must keep in step with the drive: `read` runs the reading's exchanges under
// the watch and returns false at a time-out. TimedOut then; else, once the line has settled after
// the last exchange, Same when every exchange kept in step and OutOfStep when one did not (what
// the reading filled is then not to be used).
ReadCheck readInStep(platform::SerialPort &port, const std::function<bool(StepWatch &)> &read);

// The two frames the host sends for one command.
struct ExchangeFrames {
    std::uint8_t command = 0;
    Bytes header;
    Bytes data;
};
// The CommandHeader and DataFrame of a command with this body.
ExchangeFrames exchangeFrames(std::uint8_t command, const Bytes &body);

// What an exchange gives: either a time-out, or the DataAnswer and the ReplyFrame (everything
// that was in the receive buffer when the awaited length had been reached).
struct ExchangeResult {
    bool timedOut = false;
    platform::SerialInput dataAnswer;
    platform::SerialInput reply;
};

// One exchange of the seven steps: discard what the receive buffer holds; send the header; wait
// for the HeaderAnswer (1 byte) and discard it; send the DataFrame; wait for the DataAnswer
// (5 bytes) and keep it; send ACK; wait for replyLength bytes and read the ReplyFrame. A wait that
// times out ends the exchange: nothing more is sent or read. The port must be open and in the
// mode the caller needs; the exchange never opens, closes or switches it. Port errors pass through.
// With a watch, step 1 lets the line settle first and every wait's bytes are counted (StepWatch);
// `late` is the number of bytes the command sends past its reply wait.
ExchangeResult LinkExchange(platform::SerialPort &port, const ExchangeFrames &frames, int replyLength,
                            const Deadline &deadline, StepWatch *watch = nullptr, int late = 0);
ExchangeResult LinkExchange(platform::SerialPort &port, std::uint8_t command, const Bytes &body, int replyLength,
                            const Deadline &deadline);

} // namespace orvane::link
