#pragma once

#include <string>

#include "forms/Controls.h"
#include "platform/SerialPort.h"

namespace orvane::monitor {

// What the online monitor window asks of the main window: its serial port, its status bar, the
// model word of the drive the Online Monitor command found, and the reply time-out. The main
// window implements it; the monitor finds it as the workspace's main form.
class MonitorHost {
public:
    virtual ~MonitorHost() = default;

    // MSComm1.
    virtual platform::SerialPort &monitorPort() = 0;
    // sbStatusBar: the monitor writes panels 2 and 4.
    virtual forms::StatusBar &monitorStatusBar() = 0;
    // MonitorModel: "DA300", "R300I", "RO100" or "Z100" while a monitor window is open.
    virtual std::string monitorModel() const = 0;
    // CommTimeoutSeconds.
    virtual int monitorTimeoutSeconds() const = 0;
};

// The workspace's main form as the monitor's host; raises MissingHook when there is none.
MonitorHost &monitorHost();

} // namespace orvane::monitor
