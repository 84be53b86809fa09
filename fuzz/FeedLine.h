#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "app/Composition.h"
#include "platform/SerialPort.h"
#include "support/ScriptedServices.h"

// The drive's side of the serial line as fuzz input: the line hands out the input in pieces, one
// piece after each frame the host sends (a length byte, then that many bytes; a piece of 255 runs
// on into the next). Once the input is used up nothing more arrives, and every later wait times
// out on the fake clock.
namespace orvane::fuzz {

struct Feed {
    const std::uint8_t *data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    platform::SerialBytes received;
    testsupport::FakeClock *clock = nullptr;
    // The command of every header frame the host has sent, in order.
    std::vector<std::uint8_t> commandsSent;
    // How many bytes the line handed out after each frame the host sent, in order.
    std::vector<std::size_t> handed;
    bool sent(std::uint8_t command) const
    {
        return std::find(commandsSent.begin(), commandsSent.end(), command) != commandsSent.end();
    }
};

class FeedLine : public platform::SerialLine {
public:
    explicit FeedLine(Feed &feed) : m_feed(feed) {}
    void open(int) override { m_feed.received.clear(); }
    void close() override {}
    std::string device() const override { return "fuzz"; }
    int available() override { return int(m_feed.received.size()); }
    platform::SerialBytes takeAll() override
    {
        platform::SerialBytes out;
        out.swap(m_feed.received);
        return out;
    }
    void send(const platform::SerialBytes &frame) override
    {
        // A header: 01, the command, the body's length, 00, the check.
        if (frame.size() == 5 && frame[0] == 0x01)
            m_feed.commandsSent.push_back(frame[1]);
        // A length of 255 lets the next piece follow at once.
        const std::size_t before = m_feed.received.size();
        bool more = true;
        while (more && m_feed.at < m_feed.size) {
            const std::size_t length = m_feed.data[m_feed.at++];
            more = length == 255;
            const std::size_t n = std::min(length, m_feed.size - m_feed.at);
            m_feed.received.insert(m_feed.received.end(), m_feed.data + m_feed.at, m_feed.data + m_feed.at + n);
            m_feed.at += n;
        }
        m_feed.handed.push_back(m_feed.received.size() - before);
    }
    bool waitForBytes(int n, std::int64_t deadlineMs) override
    {
        if (int(m_feed.received.size()) >= n)
            return true;
        if (m_feed.clock->nowMs < deadlineMs)
            m_feed.clock->nowMs = deadlineMs;
        return false;
    }

private:
    Feed &m_feed;
};

// Serves every port this process opens from a feed for the life of the object.
class FeedPorts {
public:
    FeedPorts(const std::uint8_t *data, std::size_t size, testsupport::FakeClock &clock)
        : m_feed{data, size, 0, {}, &clock, {}, {}},
          m_lines(app::composeSerialLines([this] { return std::make_unique<FeedLine>(m_feed); }))
    {
    }
    FeedPorts(const FeedPorts &) = delete;
    FeedPorts &operator=(const FeedPorts &) = delete;

    const Feed &feed() const { return m_feed; }

private:
    Feed m_feed;
    app::Composition m_lines;
};

// The port as every procedure leaves it: closed, in text mode.
inline void checkPortAtRest(const platform::SerialPort &port)
{
    check(!port.PortOpen(), "the port was left open");
    check(port.InputMode() == platform::InputModes::Text, "the port was left in binary mode");
}

} // namespace orvane::fuzz
