// The drive's answers as any bytes: a port whose line hands out the input in pieces, one piece
// after each frame the host sends (a length byte, then that many bytes; a piece of 255 runs on
// into the next). Once the input is used up nothing more arrives, and every later wait times out
// on the fake clock. The panel detection, the drive identification, the parameter block read and
// the EEPROM read each run on it in turn and end in their own outcomes with the port closed.

#include <algorithm>
#include <cstdint>
#include <memory>

#include "link/RO100Blocks.h"
#include "link/RO100Panel.h"
#include "link/da300/DriveLink.h"
#include "link/da300/EepromTransfer.h"
#include "platform/SerialPort.h"
#include "support/ScriptedServices.h"

#include "FuzzCheck.h"

using namespace orvane;

namespace {

struct Feed {
    const std::uint8_t *data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    platform::SerialBytes received;
    testsupport::FakeClock *clock = nullptr;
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
    void send(const platform::SerialBytes &) override
    {
        // A length of 255 lets the next piece follow at once.
        bool more = true;
        while (more && m_feed.at < m_feed.size) {
            const std::size_t length = m_feed.data[m_feed.at++];
            more = length == 255;
            const std::size_t n = std::min(length, m_feed.size - m_feed.at);
            m_feed.received.insert(m_feed.received.end(), m_feed.data + m_feed.at, m_feed.data + m_feed.at + n);
            m_feed.at += n;
        }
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

void expectClosed(const platform::SerialPort &port, const char *what)
{
    fuzz::check(!port.PortOpen(), what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    testsupport::ScriptedServices env;
    Feed feed{data, size, 0, {}, &env.clock};
    const platform::SerialLineFactory previous =
        platform::installSerialLineFactory([&feed] { return std::make_unique<FeedLine>(feed); });
    platform::SerialPort port;

    std::string detected;
    link::DetectPanelModel(port, 8, false, detected);
    fuzz::check(detected == link::DetectedZ100 || detected == link::DetectedRO100 || detected == link::DetectedDunno ||
                    detected == link::DetectedFailed,
                "the detection gave another result");
    expectClosed(port, "the detection left the port open");
    fuzz::check(port.InputMode() == platform::InputModes::Text, "the detection left the port in binary mode");

    port.setInputMode(platform::InputModes::Binary);
    const link::da300::LinkContext context{port, 8, false};
    const link::da300::DriveIdentity identity = link::da300::IdentifyDrive(context);
    fuzz::check(!identity.modelName.empty(), "the identification gave no model name");
    expectClosed(port, "the identification left the port open");

    port.setPortOpen(true);
    platform::SerialBytes block1, block2;
    std::int16_t status = -1;
    link::ReadParameterBlocks(port, 8, block1, block2, status);
    fuzz::check(status == link::BlocksDone || status == link::BlocksTimedOut, "the block read gave another status");
    if (status == link::BlocksDone)
        fuzz::check(block1.size() >= 130 && block2.size() >= 130, "a block read ended short");
    port.setPortOpen(false);

    port.setPortOpen(true);
    link::da300::DA300EepromImage image;
    const int failed = link::da300::ReadEepromImage(context, "", image);
    fuzz::check(failed == 0 || failed == 1, "the EEPROM read gave another result");
    if (failed == 0)
        for (const link::da300::EepromBlock &b : link::da300::eepromBlocks())
            fuzz::check(int((image.*b.array).size()) > b.bytesRead, "an EEPROM block ended short");
    port.setPortOpen(false);

    platform::installSerialLineFactory(previous);
    return 0;
}
