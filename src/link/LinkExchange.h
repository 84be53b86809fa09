#pragma once

#include <cstdint>

#include "link/InverterLink.h"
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

// Lets the line settle before a reading that is compared with another: reads and discards every
// byte that comes until none has come for quietMs, or until limitMs have passed (a line that never
// falls quiet is left to the comparison). A drive's bytes that come after the wait that took its
// reply (the check byte of the 31-byte EEPROM block, stray bytes) would otherwise fall into the
// next exchange and shift its answers. Sends nothing; time is the clock service's. The port must
// be open.
void SettleLine(platform::SerialPort &port, int quietMs, int limitMs);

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
ExchangeResult LinkExchange(platform::SerialPort &port, const ExchangeFrames &frames, int replyLength,
                            const Deadline &deadline);
ExchangeResult LinkExchange(platform::SerialPort &port, std::uint8_t command, const Bytes &body, int replyLength,
                            const Deadline &deadline);

} // namespace orvane::link
