#pragma once

#include "platform/SerialPort.h"

namespace orvane::platform {

// The serial line of the program: a QSerialPort on the device that the port number maps to,
// 4800 baud, even parity, 8 data bits, 1 stop bit, no flow control. It waits in
// waitForReadyRead loops and never runs the event loop.
std::unique_ptr<SerialLine> makeQtSerialLine();

// The factory to install for the program.
SerialLineFactory qtSerialLineFactory();

} // namespace orvane::platform
