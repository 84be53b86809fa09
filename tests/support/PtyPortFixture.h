#pragma once

#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/Composition.h"
#include "forms/Services.h"
#include "platform/QtSerialLine.h"
#include "platform/SerialPort.h"
#include "platform/UserSettings.h"
#include "support/DriveSimulator.h"
#include "support/LineClock.h"
#include "support/ScriptedServices.h"

namespace orvane::testsupport {

// The program's Qt serial line and a clock (the real one unless given) in force over the given
// services while it lives; startDrive puts a drive simulator on a pseudo-terminal and names its
// device as COM1 in the per-user settings store in force.
class PtyLineScope {
public:
    explicit PtyLineScope(forms::Services services = {}, forms::ClockService *clock = nullptr,
                          platform::SerialLineFactory lines = {})
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "test";
            static char *argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
        services.clock = clock ? clock : &m_clock;
        m_services.emplace(app::composeServices(services));
        m_lines.emplace(app::composeSerialLines(lines ? std::move(lines) : platform::qtSerialLineFactory()));
    }
    ~PtyLineScope()
    {
        m_lines.reset();
        m_services.reset();
    }
    PtyLineScope(const PtyLineScope &) = delete;
    PtyLineScope &operator=(const PtyLineScope &) = delete;

    // Starts the drive (unpaced unless asked) on COM1.
    static std::unique_ptr<DriveSimulator> startDrive(DriveModel model, bool paced = false)
    {
        SimulatorOptions options;
        options.model = model;
        options.paced = paced;
        auto sim = std::make_unique<DriveSimulator>(options);
        platform::saveSetting("Ports", "COM1", sim->devicePath());
        return sim;
    }

private:
    SteadyClock m_clock;
    std::optional<app::Composition> m_services;
    std::optional<app::Composition> m_lines;
};

// A drive simulator for a port of the program (the main window's), with the Qt serial line and
// the given clock over the services in force while it lives: the port is set to COM1 at once and
// closed before the line goes.
class PtyDriveOnPort {
public:
    PtyDriveOnPort(platform::SerialPort &port, forms::ClockService &clock)
        : m_port(port), m_line(forms::services(), &clock)
    {
        port.CommPort = 1;
    }
    // With a line clock: the waits of the port jump over the time in which the drive can send
    // nothing (LineClock).
    PtyDriveOnPort(platform::SerialPort &port, LineClock &clock)
        : m_port(port),
          m_line(forms::services(), &clock, skippingLineFactory(clock, [this] { return sim.get(); }))
    {
        port.CommPort = 1;
    }
    ~PtyDriveOnPort() { m_port.setPortOpen(false); }
    PtyDriveOnPort(const PtyDriveOnPort &) = delete;
    PtyDriveOnPort &operator=(const PtyDriveOnPort &) = delete;

    // A fresh drive (unpaced unless asked) on COM1.
    DriveSimulator &start(DriveModel model, bool paced = false)
    {
        sim = PtyLineScope::startDrive(model, paced);
        return *sim;
    }

    std::unique_ptr<DriveSimulator> sim;

private:
    platform::SerialPort &m_port;
    PtyLineScope m_line;
};

// The program's Qt serial line against a drive simulator on a pseudo-terminal, with the real
// clock and a per-test settings store in which COM1 names the simulator's device.
class PtyPortFixture : public ::testing::Test {
protected:
    PtyPortFixture() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path()); }
    ~PtyPortFixture() override { port.setPortOpen(false); }

    // Starts the drive (unpaced unless asked) and opens COM1 on it in binary mode.
    DriveSimulator &startDrive(DriveModel model, bool paced = false)
    {
        sim = PtyLineScope::startDrive(model, paced);
        port.CommPort = 1;
        port.setInputMode(platform::InputModes::Binary);
        port.setPortOpen(true);
        return *sim;
    }

    std::unique_ptr<DriveSimulator> sim;
    platform::SerialPort port;

private:
    QTemporaryDir m_settings;
    PtyLineScope m_line;
};

// The program's Qt serial line against a drive simulator paced at line speed, on the line clock
// (LineClock: the drive's pace is real, and a wait jumps over the time in which nothing can come,
// so no case depends on the machine's speed), with scripted services (boxes and beeps are
// recorded) and a per-test settings store in which COM1 names the simulator's device. The port
// starts closed.
class PacedPtyFixture : public ::testing::Test {
protected:
    PacedPtyFixture() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path()); }

    // A fresh drive, paced, on COM1.
    DriveSimulator &startPacedDrive(DriveModel model) { return m_drive.start(model, true); }

    ScriptedServices services;
    LineClock clock;
    platform::SerialPort port;

private:
    QTemporaryDir m_settings;
    PtyDriveOnPort m_drive{port, clock};
};

} // namespace orvane::testsupport
