/*
 * Drives a QSerialPort by blocking calls, with no need for an event loop: received bytes are
 * pulled into the port's buffer by its waiting functions, then counted or taken from there. open()
 * comes first and turns the failures of the device into the port's error numbers.
 */
#include "platform/QtSerialLine.h"

#include <algorithm>

#include <QFileInfo>
#include <QSerialPort>
#include <QThread>

#include "forms/Services.h"

namespace orvane::platform {

namespace {

class QtSerialLine : public SerialLine {
public:
    void open(int portNumber) override
    {
        m_device = serialDeviceFor(portNumber);
        if (m_device.empty())
            throw serialError(serialerr::NoSuchPort, portNumber, {}, "the port is mapped to no device");
        const QString device = QString::fromStdString(m_device);
        if (!QFileInfo::exists(device))
            throw serialError(serialerr::NoSuchPort, portNumber, m_device, "no such device");
        m_port.setPortName(device);
        // The line settings go to the device as it opens.
        m_port.setBaudRate(QSerialPort::Baud4800);
        m_port.setParity(QSerialPort::EvenParity);
        m_port.setDataBits(QSerialPort::Data8);
        m_port.setStopBits(QSerialPort::OneStop);
        m_port.setFlowControl(QSerialPort::NoFlowControl);
        if (m_port.open(QIODevice::ReadWrite))
            return;
        // Both are read before close(), which clears the error text.
        const QSerialPort::SerialPortError error = m_port.error();
        const std::string reason = m_port.errorString().toStdString();
        m_port.close();
        switch (error) {
        case QSerialPort::DeviceNotFoundError:
            throw serialError(serialerr::NoSuchPort, portNumber, m_device, reason);
        case QSerialPort::PermissionError:
        case QSerialPort::OpenError:
            throw serialError(serialerr::PortInUse, portNumber, m_device, reason);
        default:
            throw serialError(serialerr::LineSettings, portNumber, m_device, reason);
        }
    }

    void close() override
    {
        if (m_port.isOpen())
            m_port.close();
    }

    std::string device() const override { return m_device; }

    int available() override
    {
        // Takes in what the system holds without waiting.
        m_port.waitForReadyRead(0);
        // Clamped, as the count is 64 bits wide and the result is an int.
        return static_cast<int>(std::min<qint64>(m_port.bytesAvailable(), INT32_MAX));
    }

    SerialBytes takeAll() override
    {
        // readAll() gives only what the port has buffered, so pending bytes are fetched first.
        available();
        const QByteArray data = m_port.readAll();
        return SerialBytes(data.begin(), data.end());
    }

    void send(const SerialBytes &bytes) override
    {
        m_port.write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size()));
        // write() only queues the bytes. Each round that gets some out starts a new second, so a
        // long send is not cut off by its total time: at 11 bits a byte, 1000 bytes need about 2.3
        // s at 4800 baud.
        while (m_port.bytesToWrite() > 0) {
            if (!m_port.waitForBytesWritten(1000))
                break;
        }
    }

    bool waitForBytes(int n, std::int64_t deadlineMs) override
    {
        forms::ClockService &clock = *forms::services().clock;
        qint64 count = available();
        for (;;) {
            // Tested before the deadline, so bytes already here count even when the time is up.
            if (count >= n)
                return true;
            const std::int64_t remaining = deadlineMs - clock.msecs();
            if (remaining <= 0)
                return false;
            // Waits in slices of at most 100 ms so that the clock service is asked again in
            // between; 250 ms left become 100, 100 and 50.
            if (m_port.waitForReadyRead(static_cast<int>(std::min<std::int64_t>(remaining, 100)))) {
                count = m_port.bytesAvailable();
                continue;
            }
            // Must be read before clearError() wipes it.
            const bool timedOut = m_port.error() == QSerialPort::TimeoutError;
            m_port.clearError();
            // A line in trouble answers at once: do not spin on it.
            if (!timedOut)
                QThread::msleep(1);
        }
    }

private:
    QSerialPort m_port;
    std::string m_device;
};

} // namespace

std::unique_ptr<SerialLine> makeQtSerialLine() { return std::make_unique<QtSerialLine>(); }

SerialLineFactory qtSerialLineFactory()
{
    return [] { return makeQtSerialLine(); };
}

} // namespace orvane::platform
