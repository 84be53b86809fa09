#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include "forms/Services.h"
#include "platform/SerialPort.h"
#include "support/DriveSimulator.h"

namespace orvane::testsupport {

// A clock for the program against the drive simulator that never races the machine: it runs at
// real speed while bytes can move, and jumps where nothing can. A wait of the host (through
// the line that skippingLineFactory makes) whose bytes cannot come before its deadline jumps
// there at once: the simulator has taken in every byte the host sent and the host has received
// every byte the simulator sent (both counted), both have been still for the grace time, and the
// simulator has nothing scheduled before the deadline (or its port has vanished). A busy wait (the progress window's pause) passes at once. So the time-out of a
// silent drive costs the grace time, not the time-out, and a real budget is never spent by a slow
// machine: the line's own time comes from the simulator's schedule.
// Nor does the clock run ahead of the line: when a wait reaches its deadline, the clock stands
// still until the host has received every byte the simulator had due by then, so a simulator
// thread that a busy machine holds back never makes a byte look later than the line sends it.
class LineClock : public forms::ClockService {
public:
    using Steady = std::chrono::steady_clock;

    // How long both ends must have been still before a wait may jump: far above the delivery
    // time of a pseudo-terminal, even ten times slowed.
    static constexpr int GraceMs = 150;

    std::int64_t msecs() override
    {
        if (m_frozen)
            return m_frozenAt;
        return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - m_start).count() + m_skipped;
    }
    void busyWait(std::int64_t ms) override
    {
        if (ms > 0)
            m_skipped += ms;
    }
    QDateTime now() override { return QDateTime::currentDateTime(); }

    // Moves the clock on to at, when it is not there yet.
    void skipTo(std::int64_t at)
    {
        const std::int64_t now = msecs();
        if (at > now)
            m_skipped += at - now;
    }
    // Stands still from freeze() to thaw(): the real time between is not the line's.
    void freeze()
    {
        m_frozenAt = msecs();
        m_frozen = true;
    }
    void thaw()
    {
        m_frozen = false;
        m_skipped -= msecs() - m_frozenAt;
    }
    // Milliseconds skipped so far.
    std::int64_t skipped() const { return m_skipped; }

private:
    Steady::time_point m_start = Steady::now();
    std::atomic<std::int64_t> m_skipped{0};
    bool m_frozen = false;
    std::int64_t m_frozenAt = 0;
};

// The program's Qt serial line whose waits jump with the clock as told above; sim gives the
// simulator on the other end (none: the waits run in real time).
platform::SerialLineFactory skippingLineFactory(LineClock &clock, std::function<const DriveSimulator *()> sim);

} // namespace orvane::testsupport
