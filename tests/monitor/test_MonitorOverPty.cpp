// Monitor, Online Monitor end to end: the program's Qt serial line against the drive simulator on
// a pseudo-terminal, with the real clock.

#include <memory>

#include <QCoreApplication>

#include "monitor/MonitorFixture.h"
#include "platform/QtSerialLine.h"
#include "platform/UserSettings.h"
#include "support/DriveSimulator.h"

using namespace orvane;
using namespace orvane::monitortest;
using namespace orvane::testsupport;

namespace {

// Runs the online monitor end to end in real time: the main window's serial port goes through Qt
// to a pseudo-terminal, where a simulated drive answers. The fixture wires the program to its own
// clock and to the Qt line, and startDrive then points COM1 at the drive of the test, which has to
// happen before the port is opened. The tests press the window's buttons and tick its timer by
// hand, and read the results from the window, the status bar and the simulator's frame log.
class MonitorOverPty : public shelltest::ShellTest {
protected:
    MonitorOverPty()
    {
        if (!QCoreApplication::instance()) {
            // QCoreApplication keeps references to argc and argv, so they have to live as long as
            // the application object; statics do, locals of the constructor would not.
            static int argc = 1;
            static char name[] = "test";
            static char *argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
        app::ProgramServices real = programServices();
        real.forms.clock = &m_clock;
        real.serialLines = platform::qtSerialLineFactory();
        compose(real, programPieces());
        shell::CommTimeoutSeconds = 8;
        options().Language(0).setValue(true);
        main.MSComm1.CommPort = 1;
    }
    ~MonitorOverPty() override
    {
        // The line is closed while the simulator still exists: sim is a member and goes after this
        // body.
        main.MSComm1.setPortOpen(false);
        // The program goes with the clock it was wired with.
        program.reset();
    }

    // The reference stays valid until the next startDrive or sim.reset(), since sim owns the
    // drive.
    DriveSimulator &startDrive(DriveModel model)
    {
        SimulatorOptions options;
        options.model = model;
        options.paced = false;
        sim = std::make_unique<DriveSimulator>(options);
        platform::saveSetting("Ports", "COM1", sim->devicePath());
        return *sim;
    }

    std::string panel(int i) { return main.sbStatusBar.PanelText(i); }

    shell::frmMain &main = mainForm();
    std::unique_ptr<DriveSimulator> sim;

private:
    SteadyClock m_clock;
};

TEST_F(MonitorOverPty, TheCommandFindsEachDriveAndTheWindowShowsItsValuesUntilExit)
{
    const struct {
        DriveModel model;
        const char *word;
        const char *panel2;
    } cases[] = {
        {DriveModel::RO100, "RO100", ""},
        {DriveModel::Z100, "Z100", "565.2"},
        {DriveModel::DA300, "DA300", "DA300 150 HFE"},
        {DriveModel::R300I, "R300I", "R300I 110 HFE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        startDrive(c.model);
        std::vector<int> frames;
        std::string modelSeen;
        env.modalHost.onShow = [&](forms::Form &form) {
            auto &m = static_cast<frmMonitor &>(form);
            modelSeen = shell::MonitorModel;
            m.CommsOn.press();
            // A failed ASSERT leaves this handler and not the test, so the checks after the
            // command still run.
            ASSERT_TRUE(m.Timer1.Enabled());
            EXPECT_EQ(panel(4), "Online");
            for (int tick = 0; tick < 3; ++tick) {
                m.Timer1.tick();
                frames.push_back(m.shownFrame());
            }
            EXPECT_TRUE(m.Timer1.Enabled());
            EXPECT_EQ(m.SpeedText.Text(), "50%");
            EXPECT_EQ(m.CurrentText.Text(), "50%");
            EXPECT_EQ(m.PeakSpeed.Text(), "50%");
            EXPECT_EQ(m.DCLinkLabel.Caption(), "DC Link Voltage 565Vdc");
            EXPECT_EQ(m.DCPeakLabel.Caption(), "565Vdc Peak");
            EXPECT_EQ(m.GaugeSpeed.Value(), 75);
            EXPECT_EQ(m.GaugeDCLink.Value(), 565);
            EXPECT_EQ(m.StatusText.Text(), ForwardStatus);
            EXPECT_EQ(panel(2), c.panel2);
            m.ExitButton.press();
        };
        main.mnuMonOnline_Click();

        EXPECT_EQ(modelSeen, c.word);
        EXPECT_EQ(frames.size(), 3u);
        // Guards the index, since the handler may have ended before its third tick. Seven frames
        // go round, so a first frame of 6 needs 1 as the third: (6 + 2) % 7.
        if (frames.size() == 3u) {
            EXPECT_EQ(frames[2], (frames[0] + 2) % 7);
        }
        EXPECT_EQ(env.messageBox.calls.size(), 1u); // the command's first box only
        env.messageBox.calls.clear();
        EXPECT_FALSE(main.MSComm1.PortOpen());
        EXPECT_EQ(panel(4), "Offline");
        EXPECT_EQ(panel(2), "");
        EXPECT_EQ(panel(1), "Offline Programming Mode");
        // The log belongs to the simulator, so it is read before the reset below.
        for (const FrameRecord &r : sim->frameLog())
            EXPECT_TRUE(r.ok()) << describe(r);
        sim.reset();
    }
}

TEST_F(MonitorOverPty, ADriveThatFallsSilentEndsTheMonitoringWithOneBox)
{
    DriveSimulator &drive = startDrive(DriveModel::RO100);
    // The clock is real here, so a shorter time-out keeps the wait for the missing answer short.
    shell::CommTimeoutSeconds = 1;
    shell::MonitorModel = "RO100";
    frmMonitor &m = forms::instance<frmMonitor>();
    m.CommsOn.press();
    ASSERT_TRUE(m.Timer1.Enabled());
    m.Timer1.tick();
    // The first tick has already succeeded, so the fault hits a running session. The window was
    // opened without the command, so the one box counted below is the failure box.
    drive.injectFault({FaultKind::NoReply, link::CmdReadRam});
    m.Timer1.tick();
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].text, "Communications Error!");
    EXPECT_FALSE(m.Timer1.Enabled());
    EXPECT_FALSE(main.MSComm1.PortOpen());
    EXPECT_EQ(panel(4), "Offline");
    m.ExitButton.press();
}

} // namespace
