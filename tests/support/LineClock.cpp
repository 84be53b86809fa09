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
        // The simulator's counts from here on are this line's.
        if (const DriveSimulator *sim = m_sim ? m_sim() : nullptr) {
            const DriveSimulator::Quiet q = sim->quiet();
            m_simIn0 = q.bytesIn;
            m_simOut0 = q.bytesOut;
        }
        m_sent = m_taken = 0;
        m_seen = 0;
    }
    void close() override { m_inner->close(); }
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
        m_taken += bytes.size();
        m_seen = 0;
        touched();
        return bytes;
    }
    void send(const platform::SerialBytes &bytes) override
    {
        m_inner->send(bytes);
        m_sent += bytes.size();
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

    // With the clock standing still, takes in every byte the simulator had due by now.
    void catchUp()
    {
        const DriveSimulator *sim = m_sim ? m_sim() : nullptr;
        if (!sim)
            return;
        const auto now = LineClock::Steady::now();
        const std::uint64_t due = sim->bytesSentBy(now) - m_simOut0;
        m_clock.freeze();
        const auto giveUp = now + std::chrono::seconds(5);
        while (m_taken + static_cast<std::uint64_t>(available()) < due && LineClock::Steady::now() < giveUp &&
               !sim->quiet().vanished)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_clock.thaw();
    }

    bool nothingCanCome(std::int64_t now, std::int64_t deadlineMs) const
    {
        const DriveSimulator *sim = m_sim ? m_sim() : nullptr;
        if (!sim)
            return false;
        const double hostIdle =
            std::chrono::duration<double, std::milli>(LineClock::Steady::now() - m_lastIo).count();
        const DriveSimulator::Quiet q = sim->quiet();
        if (q.vanished)
            return true;
        // Every byte sent has been taken in by the simulator, and every byte it sent has come
        // (counted, so that no delay of a busy machine passes for silence).
        if (q.bytesIn - m_simIn0 < m_sent || m_taken + static_cast<std::uint64_t>(m_seen) < q.bytesOut - m_simOut0)
            return false;
        return hostIdle >= LineClock::GraceMs && q.idleMs >= LineClock::GraceMs &&
               (q.nextMs < 0 || static_cast<double>(now) + q.nextMs >= static_cast<double>(deadlineMs));
    }

    std::unique_ptr<platform::SerialLine> m_inner;
    LineClock &m_clock;
    std::function<const DriveSimulator *()> m_sim;
    int m_seen = 0;
    std::uint64_t m_sent = 0, m_taken = 0, m_simIn0 = 0, m_simOut0 = 0;
    LineClock::Steady::time_point m_lastIo = LineClock::Steady::now();
};

} // namespace

platform::SerialLineFactory skippingLineFactory(LineClock &clock, std::function<const DriveSimulator *()> sim)
{
    return [&clock, sim] { return std::make_unique<SkippingLine>(clock, sim); };
}

} // namespace orvane::testsupport
