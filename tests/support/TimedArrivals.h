#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/SerialPort.h"
#include "support/ScriptedServices.h"

namespace orvane::testsupport {

// The receive side of a line on the fake clock: bytes that arrive at set virtual times, read as
// a port reads them. While the host waits for bytes, virtual time jumps to the next arrival or
// to the end of the wait.
class TimedArrivals {
public:
    using Bytes = platform::SerialBytes;

    explicit TimedArrivals(FakeClock &clock) : m_clock(clock) {}

    // Bytes that arrive at a virtual time.
    void at(std::int64_t atMs, const Bytes &bytes) { m_arrivals.push_back({atMs, bytes}); }
    // Bytes that arrive delayMs from now.
    void after(std::int64_t delayMs, const Bytes &bytes) { at(m_clock.nowMs + delayMs, bytes); }

    // What the line does.
    int available()
    {
        deliverDue();
        return static_cast<int>(m_received.size());
    }
    Bytes takeAll()
    {
        deliverDue();
        Bytes all;
        all.swap(m_received);
        return all;
    }
    bool waitForBytes(int n, std::int64_t deadlineMs)
    {
        for (;;) {
            if (available() >= n)
                return true;
            std::int64_t next = deadlineMs;
            for (const Arrival &a : m_arrivals)
                next = std::min(next, a.atMs);
            if (next > m_clock.nowMs)
                m_clock.advance(next - m_clock.nowMs);
            if (m_clock.nowMs >= deadlineMs)
                return available() >= n;
        }
    }

private:
    struct Arrival {
        std::int64_t atMs;
        Bytes bytes;
    };

    void deliverDue()
    {
        // Arrivals come in time order; equal times in the order they were scripted.
        std::stable_sort(m_arrivals.begin(), m_arrivals.end(),
                         [](const Arrival &a, const Arrival &b) { return a.atMs < b.atMs; });
        auto due = m_arrivals.begin();
        while (due != m_arrivals.end() && due->atMs <= m_clock.nowMs) {
            m_received.insert(m_received.end(), due->bytes.begin(), due->bytes.end());
            ++due;
        }
        m_arrivals.erase(m_arrivals.begin(), due);
    }

    FakeClock &m_clock;
    std::vector<Arrival> m_arrivals;
    Bytes m_received;
};

} // namespace orvane::testsupport
