/*
 * Runs the port control on a serial line made by the installed factory, and supplies its errors
 * and its conversions between bytes and text. The port is open exactly while it owns a line:
 * setPortOpen makes or drops it, and the read, send and wait operations reach it through openLine.
 */
#include "platform/SerialPort.h"

#include <QString>

#include "platform/UserSettings.h"

namespace orvane::platform {

namespace {
std::string portName(int portNumber) { return "COM" + std::to_string(portNumber); }
} // namespace

SerialBytes bytesOf(const SerialInput &input)
{
    if (const auto *bytes = std::get_if<SerialBytes>(&input))
        return *bytes;
    // Undoes latin1Text: the byte E4 is held in the text as the UTF-8 pair C3 A4 and comes back as
    // the single byte E4.
    const QByteArray latin1 = QString::fromStdString(std::get<std::string>(input)).toLatin1();
    return SerialBytes(latin1.begin(), latin1.end());
}

std::string latin1Text(const SerialBytes &bytes)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()))
        .toStdString();
}

std::string textOf(const SerialInput &input)
{
    if (const auto *text = std::get_if<std::string>(&input))
        return *text;
    return latin1Text(std::get<SerialBytes>(input));
}

forms::RunTimeError serialError(int number, int portNumber, const std::string &device, const std::string &reason)
{
    std::string description;
    switch (number) {
    case serialerr::NoSuchPort: description = "Invalid port number"; break;
    case serialerr::AlreadyOpen: description = "Port already open"; break;
    case serialerr::PortInUse: description = "Port in use or not accessible"; break;
    case serialerr::LineSettings: description = "The line settings were refused"; break;
    case serialerr::PortNotOpen: description = "Operation valid only when the port is open"; break;
    default: description = forms::RunTimeError::classicDescription(number); break;
    }
    // Builds texts such as "Port in use or not accessible: COM2 (/dev/ttyS1): reason", leaving out
    // an empty device or reason.
    description += ": " + portName(portNumber);
    if (!device.empty())
        description += " (" + device + ")";
    if (!reason.empty())
        description += ": " + reason;
    return forms::RunTimeError(number, description);
}

std::string serialDeviceFor(int portNumber)
{
#ifdef Q_OS_WIN
    const std::string fallback = portName(portNumber);
#else
    const std::string fallback = "/dev/ttyS" + std::to_string(portNumber - 1);
#endif
    // The fallback serves only when the setting is missing; one stored as empty text is returned
    // empty, which open() reports as a port mapped to no device.
    return getSetting("Ports", portName(portNumber), fallback);
}

forms::Hook<std::unique_ptr<SerialLine>()> &serialLineFactory()
{
    static forms::Hook<std::unique_ptr<SerialLine>()> hook("platform::SerialLineFactory");
    return hook;
}

SerialPort::SerialPort() = default;

SerialPort::~SerialPort()
{
    if (m_line)
        m_line->close();
}

void SerialPort::setPortOpen(bool open)
{
    // Cleared ahead of the checks, so an attempt to open that fails forgets the mark too.
    m_lineQuietSince = -1;
    if (!open) {
        if (m_line) {
            m_line->close();
            m_line.reset();
        }
        return;
    }
    if (m_line)
        throw serialError(serialerr::AlreadyOpen, CommPort, m_line->device(), {});
    // Stops the number before a device name is derived from it; 0 would give "/dev/ttyS-1".
    if (CommPort < 1)
        throw serialError(serialerr::NoSuchPort, CommPort, {}, "no such port number");
    std::unique_ptr<SerialLine> line = serialLineFactory()();
    line->open(CommPort);
    // Kept only once open() has succeeded. If it raises an error, the local line is destroyed and
    // the port stays closed.
    m_line = std::move(line);
}

SerialLine &SerialPort::openLine(const char *operation)
{
    if (!m_line)
        throw serialError(serialerr::PortNotOpen, CommPort, {}, operation);
    // The reference holds only until the port is closed, so callers use it at once and do not
    // store it.
    return *m_line;
}

int SerialPort::InBufferCount() { return openLine("InBufferCount").available(); }

SerialInput SerialPort::Input()
{
    SerialBytes bytes = openLine("Input").takeAll();
    // Reset even when the read gave no bytes.
    m_lineQuietSince = -1;
    if (m_inputMode == InputModes::Binary)
        return bytes;
    return latin1Text(bytes);
}

void SerialPort::Output(const SerialBytes &bytes)
{
    openLine("Output").send(bytes);
    m_lineQuietSince = -1;
}

// Leaves the quiet mark alone, since waiting takes nothing from the buffer.
bool SerialPort::waitForBytes(int n, std::int64_t deadlineMs) { return openLine("wait").waitForBytes(n, deadlineMs); }

} // namespace orvane::platform
