#include "support/LineClock.h"

#include <algorithm>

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
        m_seen = 0;
        touched();
        return bytes;
    }
    void send(const platform::SerialBytes &bytes) override
    {
        m_inner->send(bytes);
        touched();
    }
    bool waitForBytes(int n, std::int64_t deadlineMs) override
    {
        for (;;) {
            if (available() >= n)
                return true;
            const std::int64_t now = m_clock.msecs();
            if (now >= deadlineMs)
                return false;
            if (nothingCanCome(now, deadlineMs)) {
                m_clock.skipTo(deadlineMs);
                return available() >= n;
            }
            m_inner->waitForBytes(n, std::min(deadlineMs, now + 10));
        }
    }

private:
    void touched() { m_lastIo = LineClock::Steady::now(); }

    bool nothingCanCome(std::int64_t now, std::int64_t deadlineMs) const
    {
        const DriveSimulator *sim = m_sim ? m_sim() : nullptr;
        if (!sim)
            return false;
        const double hostIdle =
            std::chrono::duration<double, std::milli>(LineClock::Steady::now() - m_lastIo).count();
        const DriveSimulator::Quiet q = sim->quiet();
        return hostIdle >= LineClock::GraceMs && q.idleMs >= LineClock::GraceMs &&
               (q.nextMs < 0 || static_cast<double>(now) + q.nextMs >= static_cast<double>(deadlineMs));
    }

    std::unique_ptr<platform::SerialLine> m_inner;
    LineClock &m_clock;
    std::function<const DriveSimulator *()> m_sim;
    int m_seen = 0;
    LineClock::Steady::time_point m_lastIo = LineClock::Steady::now();
};

} // namespace

platform::SerialLineFactory skippingLineFactory(LineClock &clock, std::function<const DriveSimulator *()> sim)
{
    return [&clock, sim] { return std::make_unique<SkippingLine>(clock, sim); };
}

} // namespace orvane::testsupport
