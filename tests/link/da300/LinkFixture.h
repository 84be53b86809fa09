#pragma once

#include <initializer_list>

#include <gtest/gtest.h>

#include "link/InverterLink.h"
#include "link/da300/DriveLink.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedPeer.h"
#include "support/ScriptedServices.h"

namespace orvane::testsupport {

inline link::Bytes cat(std::initializer_list<link::Bytes> parts)
{
    link::Bytes all;
    for (const link::Bytes &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The DA300-family procedures against a scripted peer on the fake clock, with a recording
// printer; the port starts closed in binary mode.
class DA300LinkTest : public ::testing::Test {
protected:
    DA300LinkTest() { port.setInputMode(platform::InputModes::Binary); }

    const link::Bytes &sent() const { return scripted.peer.sent; }
    std::int64_t now() const { return services.clock.nowMs; }

    ScriptedServices services;
    ScriptedPort scripted{services.clock};
    ScriptedPeer &peer = scripted.peer;
    RecordingPrinterScope printing;
    platform::SerialPort port;
    link::da300::LinkContext link{port, 8, false};
};

} // namespace orvane::testsupport
