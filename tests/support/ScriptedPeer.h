#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/SerialPort.h"
#include "support/ScriptedServices.h"
#include "support/TimedArrivals.h"

namespace orvane::testsupport {

using Bytes = platform::SerialBytes;

// A peer on the other end of the serial port, on the fake clock. Its script says which bytes
// arrive at which virtual time after which bytes were sent; it keeps every byte sent. While the
// host waits, virtual time jumps to the next arrival or to the end of the wait.
class ScriptedPeer {
public:
    explicit ScriptedPeer(FakeClock &clock);

    // The next step: once the host has sent `sent` (the bytes it sends after the previous
    // step's), `reply` arrives delayMs later.
    ScriptedPeer &after(const Bytes &sent, const Bytes &reply, std::int64_t delayMs = 0);
    // One whole exchange: the header answered by `headerAnswer`, the data frame by `dataAnswer`,
    // the acknowledgement by `reply`, each delayMs later.
    ScriptedPeer &exchange(const Bytes &header, const Bytes &data, const Bytes &reply, std::int64_t delayMs = 0,
                           const Bytes &headerAnswer = {0x06}, const Bytes &dataAnswer = {0x06, 0x00, 0x00, 0x00, 0x00});
    // Bytes that arrive unasked at a virtual time.
    ScriptedPeer &arriveAt(std::int64_t atMs, const Bytes &bytes);

    // Every byte the host sent, in order.
    Bytes sent;
    // Bytes the host sent that did not match the step in turn (the script stops there).
    bool mismatch = false;
    // Steps not yet reached.
    std::size_t stepsLeft() const { return m_steps.size(); }
    int opens = 0;
    int closes = 0;
    // The error number an open raises (0: opening works).
    int openError = 0;

    // The line a port opens while the peer is installed.
    std::unique_ptr<platform::SerialLine> makeLine();

    // What the line does.
    int available();
    Bytes takeAll();
    void send(const Bytes &bytes);
    bool waitForBytes(int n, std::int64_t deadlineMs);

private:
    struct Step {
        Bytes sent;
        Bytes reply;
        std::int64_t delayMs;
    };
    void matchSteps();

    TimedArrivals m_arrivals;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    std::deque<Step> m_steps;
    std::size_t m_matched = 0;
};

// Puts a scripted peer behind every serial port for the life of the object.
class ScriptedPort {
public:
    explicit ScriptedPort(FakeClock &clock);
    ~ScriptedPort();
    ScriptedPort(const ScriptedPort &) = delete;
    ScriptedPort &operator=(const ScriptedPort &) = delete;

    ScriptedPeer peer;

private:
    std::unique_ptr<app::Composition> m_wired;
};

} // namespace orvane::testsupport
