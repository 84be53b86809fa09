#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "forms/Hook.h"
#include "forms/RunTimeError.h"

// The program's serial port: the main window's port control, reached by its port number and
// backed by a serial line that the program's composition supplies (the Qt line for the program,
// a scripted peer in tests).
namespace orvane::platform {

using SerialBytes = std::vector<std::uint8_t>;

// Text: a read gives characters (one per byte, Latin-1). Binary: a read gives the bytes.
enum class InputModes { Text = 0, Binary = 1 };

// What a read gives: in text mode the characters (held as UTF-8 text like every text of the
// program, one character per byte received), in binary mode the bytes.
using SerialInput = std::variant<std::string, SerialBytes>;

// The bytes of a read, whatever the mode it was made in.
SerialBytes bytesOf(const SerialInput &input);
// The characters of a read, one per byte, whatever the mode it was made in.
std::string textOf(const SerialInput &input);
// The characters of bytes taken one per byte (Latin-1), as UTF-8 text.
std::string latin1Text(const SerialBytes &bytes);

// The error numbers of the port.
namespace serialerr {
inline constexpr int NoSuchPort = 8002;     // nothing mapped to the number, or no such device
inline constexpr int AlreadyOpen = 8005;    // this port is open already
inline constexpr int PortInUse = 8010;      // held by another program, or not accessible
inline constexpr int LineSettings = 8015;   // the device refused the line settings
inline constexpr int PortNotOpen = 8018;    // an operation that needs the port open
} // namespace serialerr

// A port error: number, source "Orvane", a description naming COMn, the device and the reason.
forms::RunTimeError serialError(int number, int portNumber, const std::string &device, const std::string &reason);

// The device that port number n opens: the per-user setting Ports/COMn, by default /dev/ttyS<n-1>
// (COMn on Windows). Empty when the setting maps the number to nothing.
std::string serialDeviceFor(int portNumber);

// One opened serial device, as a port implementation supplies it.
class SerialLine {
public:
    virtual ~SerialLine() = default;
    // Opens the device of the port number with 4800 baud, even parity, 8 data bits, 1 stop bit
    // and no flow control; raises 8002, 8010 or 8015.
    virtual void open(int portNumber) = 0;
    virtual void close() = 0;
    // The device opened (for error texts and diagnostics).
    virtual std::string device() const = 0;
    // Bytes received and not yet taken.
    virtual int available() = 0;
    // Every received byte; the receive buffer is empty afterwards.
    virtual SerialBytes takeAll() = 0;
    // Sends the bytes whole.
    virtual void send(const SerialBytes &bytes) = 0;
    // Returns when at least n bytes are received (true) or when the clock service has reached
    // deadlineMs (false); reads nothing.
    virtual bool waitForBytes(int n, std::int64_t deadlineMs) = 0;
};

// Makes the line behind every port. The program's composition installs the Qt line; tests
// install a scripted one. Opening a port while none is installed raises forms::MissingHook.
using SerialLineFactory = std::function<std::unique_ptr<SerialLine>()>;
forms::Hook<std::unique_ptr<SerialLine>()> &serialLineFactory();

// The port control. Its properties are those the program needs: the port number, the open
// state, the input mode, the received count, read all and send.
class SerialPort {
public:
    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    // The port number (COM1 to COM4 in use); read when the port opens.
    std::int16_t CommPort = 1;

    bool PortOpen() const { return m_line != nullptr; }
    // True opens the port (8005 when it is open already, 8002/8010/8015 from the device);
    // false closes it (closing a closed port does nothing).
    void setPortOpen(bool open);

    InputModes InputMode() const { return m_inputMode; }
    // The program sets it while the port is closed.
    void setInputMode(InputModes mode) { m_inputMode = mode; }

    // Bytes received and not yet read; 8018 while closed.
    int InBufferCount();
    // Every received byte as the input mode gives it; empties the receive buffer. 8018 while closed.
    SerialInput Input();
    // Sends the bytes. 8018 while closed.
    void Output(const SerialBytes &bytes);
    // Blocks until InBufferCount is at least n (true) or the clock service reaches deadlineMs
    // (false). 8018 while closed.
    bool waitForBytes(int n, std::int64_t deadlineMs);

    // Since when (the clock service's milliseconds) the line has been quiet, as the caller that
    // watched it said (markLineQuiet); -1 when nobody did, or when something has been sent or
    // taken since, or the port opened or closed. With an empty receive buffer it is quiet still.
    std::int64_t lineQuietSince() const { return m_lineQuietSince; }
    void markLineQuiet(std::int64_t since) { m_lineQuietSince = m_line ? since : -1; }

private:
    SerialLine &openLine(const char *operation);

    std::unique_ptr<SerialLine> m_line;
    InputModes m_inputMode = InputModes::Text;
    std::int64_t m_lineQuietSince = -1;
};

} // namespace orvane::platform
