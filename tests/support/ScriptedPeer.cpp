/*
 * Plays the far end of a serial line from a script. What the host sends through a PeerLine gathers
 * in sent, where matchSteps compares it with the step in front; a full match puts the reply into
 * m_arrivals, from which the line's reads and waits are served. m_matched marks how much of sent
 * earlier steps have used up.
 */
#include "support/ScriptedPeer.h"

#include <algorithm>

#include "app/Composition.h"

namespace orvane::testsupport {

namespace {
// A port may outlive the peer (a main window torn down after the test's peer): its line then
// does nothing.
class PeerLine : public platform::SerialLine {
public:
    PeerLine(ScriptedPeer &peer, std::weak_ptr<int> alive) : m_peer(peer), m_alive(std::move(alive)) {}
    void open(int portNumber) override
    {
        if (m_peer.openError)
            throw platform::serialError(m_peer.openError, portNumber, device(), "scripted");
        // A refused open has thrown by now, so opens counts only those that worked.
        ++m_peer.opens;
    }
    void close() override
    {
        if (!m_alive.expired())
            ++m_peer.closes;
    }
    std::string device() const override { return "scripted"; }
    int available() override { return m_alive.expired() ? 0 : m_peer.available(); }
    Bytes takeAll() override { return m_alive.expired() ? Bytes{} : m_peer.takeAll(); }
    void send(const Bytes &bytes) override
    {
        if (!m_alive.expired())
            m_peer.send(bytes);
    }
    bool waitForBytes(int n, std::int64_t deadlineMs) override
    {
        // Once the peer is gone this returns false at once, without waiting for the deadline.
        return !m_alive.expired() && m_peer.waitForBytes(n, deadlineMs);
    }

private:
    ScriptedPeer &m_peer;
    // Expires with the peer's own m_alive; only its lifetime matters, not the number it points to.
    std::weak_ptr<int> m_alive;
};
} // namespace

ScriptedPeer::ScriptedPeer(FakeClock &clock) : m_arrivals(clock) {}

ScriptedPeer &ScriptedPeer::after(const Bytes &sentBytes, const Bytes &reply, std::int64_t delayMs)
{
    m_steps.push_back({sentBytes, reply, delayMs});
    // Matches at once if the host has already sent these bytes, or if the step in front expects
    // none.
    matchSteps();
    return *this;
}

ScriptedPeer &ScriptedPeer::exchange(const Bytes &header, const Bytes &data, const Bytes &reply, std::int64_t delayMs,
                                     const Bytes &headerAnswer, const Bytes &dataAnswer)
{
    after(header, headerAnswer, delayMs);
    after(data, dataAnswer, delayMs);
    return after({0x06}, reply, delayMs);
}

ScriptedPeer &ScriptedPeer::arriveAt(std::int64_t atMs, const Bytes &bytes)
{
    m_arrivals.at(atMs, bytes);
    return *this;
}

std::unique_ptr<platform::SerialLine> ScriptedPeer::makeLine() { return std::make_unique<PeerLine>(*this, m_alive); }

void ScriptedPeer::matchSteps()
{
    // A step is judged only when its full length has been sent. With steps of 2 and 1 bytes and 3
    // sent, the first moves m_matched to 2 and the second to 3. Bytes sent after the last step are
    // kept without being a mismatch.
    while (!mismatch && !m_steps.empty() && sent.size() - m_matched >= m_steps.front().sent.size()) {
        const Step &step = m_steps.front();
        if (!std::equal(step.sent.begin(), step.sent.end(), sent.begin() + static_cast<std::ptrdiff_t>(m_matched))) {
            mismatch = true;
            return;
        }
        m_matched += step.sent.size();
        if (!step.reply.empty())
            m_arrivals.after(step.delayMs, step.reply);
        // Comes last, because step refers to the element removed here.
        m_steps.pop_front();
    }
}

int ScriptedPeer::available() { return m_arrivals.available(); }

Bytes ScriptedPeer::takeAll() { return m_arrivals.takeAll(); }

void ScriptedPeer::send(const Bytes &bytes)
{
    sent.insert(sent.end(), bytes.begin(), bytes.end());
    matchSteps();
}

bool ScriptedPeer::waitForBytes(int n, std::int64_t deadlineMs) { return m_arrivals.waitForBytes(n, deadlineMs); }

// peer is declared before m_wired, so it exists before the factory that uses it and is destroyed
// after the composition.
ScriptedPort::ScriptedPort(FakeClock &clock)
    : peer(clock),
      m_wired(std::make_unique<app::Composition>(app::composeSerialLines([this] { return peer.makeLine(); })))
{
}

ScriptedPort::~ScriptedPort() = default;

} // namespace orvane::testsupport
