#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/SerialPort.h"
#include "support/ScriptedPeer.h"
#include "support/ScriptedServices.h"

namespace orvane::testsupport {

// Scripted services and the program's serial port with a scripted peer behind it, on the fake
// clock. The port starts closed.
class ScriptedPortFixture : public ::testing::Test {
protected:
    void openPort(platform::InputModes mode)
    {
        port.setInputMode(mode);
        port.setPortOpen(true);
    }
    std::int64_t now() const { return services.clock.nowMs; }

    ScriptedServices services;
    ScriptedPort scripted{services.clock};
    ScriptedPeer &peer = scripted.peer;
    platform::SerialPort port;
};

} // namespace orvane::testsupport
