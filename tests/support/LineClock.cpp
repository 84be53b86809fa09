#include "support/LineClock.h"

#include <algorithm>
#include <thread>

#include "platform/QtSerialLine.h"

namespace orvane::testsupport {

namespace {

class SkippingLine : public platform::SerialLine {
public:
    SkippingLine(LineClock &clock, std::function<const DriveSimulator *()> sim)
        : m_inner(platform::makeQtSerialLine()), m_clock(clock), m_sim(std::move(sim))
    {
    }

    void open(int portNumber) override
    {
        m_inner->open(portNumber);
        touched();
        m_opened = m_sim ? m_sim() : nullptr;
        m_seen = 0;
    }
    void close() override
    {
        // What has come and is not taken is dropped with the port: the next open does not see it.
        if (const DriveSimulator *sim = simulator())
            sim->hostCounts().received += static_cast<std::uint64_t>(m_inner->available());
        m_seen = 0;
        m_opened = nullptr;
        m_inner->close();
    }
    std::string device() const override { return m_inner->device(); }
    int available() override
    {
        const int n = m_inner->available();
        if (n != m_seen) {
            m_seen = n;
            touched();
        }
        return n;
    }
    platform::SerialBytes takeAll() override
    {
        platform::SerialBytes bytes = m_inner->takeAll();
        if (const DriveSimulator *sim = simulator())
            sim->hostCounts().received += bytes.size();
        m_seen = 0;
        touched();
        return bytes;
    }
    void send(const platform::SerialBytes &bytes) override
    {
        m_inner->send(bytes);
        if (const DriveSimulator *sim = simulator())
            sim->hostCounts().sent += bytes.size();
        touched();
    }
    bool waitForBytes(int n, std::int64_t deadlineMs) override
    {
        for (;;) {
            if (available() >= n)
                return true;
            const std::int64_t now = m_clock.msecs();
            if (now >= deadlineMs) {
                catchUp();
                return available() >= n;
            }
            if (nothingCanCome(now, deadlineMs)) {
                m_clock.skipTo(deadlineMs);
                return available() >= n;
            }
            m_inner->waitForBytes(n, std::min(deadlineMs, now + 10));
        }
    }

private:
    void touched() { m_lastIo = LineClock::Steady::now(); }

    // The simulator the line was opened on, while it is still the one on the other end (none
    // after another has taken its place: the waits then run in real time).
    const DriveSimulator *simulator() const
    {
        const DriveSimulator *sim = m_sim ? m_sim() : nullptr;
        return sim == m_opened ? sim : nullptr;
    }

    // With the clock standing still, takes in every byte the simulator had due by now. The clock
    // stops first: the simulator's thread may have to be scheduled before it can say what it had
    // due, and that delay is the machine's, not the line's.
    void catchUp()
    {
        const DriveSimulator *sim = simulator();
        if (!sim)
            return;
        const DriveSimulator::HostCounts &counts = sim->hostCounts();
        const auto now = LineClock::Steady::now();
        m_clock.freeze();
        const std::uint64_t due = sim->bytesSentBy(now);
        const auto giveUp = LineClock::Steady::now() + std::chrono::seconds(5);
        while (counts.received + static_cast<std::uint64_t>(available()) < due &&
               LineClock::Steady::now() < giveUp && !sim->quiet().vanished)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_clock.thaw();
    }

    bool nothingCanCome(std::int64_t now, std::int64_t deadlineMs) const
    {
        const DriveSimulator *sim = simulator();
        if (!sim)
            return false;
        const double hostIdle =
            std::chrono::duration<double, std::milli>(LineClock::Steady::now() - m_lastIo).count();
        const DriveSimulator::Quiet q = sim->quiet();
        if (q.vanished)
            return true;
        // Every byte sent has been taken in by the simulator, and every byte it sent has come
        // (counted, so that no delay of a busy machine passes for silence).
        const DriveSimulator::HostCounts &counts = sim->hostCounts();
        if (q.bytesIn < counts.sent || counts.received + static_cast<std::uint64_t>(m_seen) < q.bytesOut)
            return false;
        return hostIdle >= LineClock::GraceMs && q.idleMs >= LineClock::GraceMs &&
               (q.nextMs < 0 || static_cast<double>(now) + q.nextMs >= static_cast<double>(deadlineMs));
    }

    std::unique_ptr<platform::SerialLine> m_inner;
    LineClock &m_clock;
    std::function<const DriveSimulator *()> m_sim;
    // The bytes in the port's buffer when last looked at.
    int m_seen = 0;
    const DriveSimulator *m_opened = nullptr;
    LineClock::Steady::time_point m_lastIo = LineClock::Steady::now();
};

} // namespace

platform::SerialLineFactory skippingLineFactory(LineClock &clock, std::function<const DriveSimulator *()> sim)
{
    return [&clock, sim] { return std::make_unique<SkippingLine>(clock, sim); };
}

} // namespace orvane::testsupport
