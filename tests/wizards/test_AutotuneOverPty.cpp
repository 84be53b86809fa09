// The SLV wizard end to end: a fulmar set-up tuned over a pseudo-terminal against the drive
// simulator with its tuning display, the real serial line and the program's own Upload.

#include <gtest/gtest.h>

#include <chrono>

#include "document/ro100/frmDocument.h"
#include "link/InverterLink.h"
#include "link/RO100ParameterImage.h"
#include "select/SelectFixture.h"
#include "shell/SetupTransfer.h"
#include "support/DriveSimulator.h"
#include "support/PtyPortFixture.h"
#include "wizards/AutotuneScript.h"
#include "wizards/WizardSLV.h"

namespace orvane::wizardtest {
namespace {

using testsupport::DriveModel;
using testsupport::DriveSimulator;
using document::SetupDocument;
using link::Bytes;

// Real time for the line, but the pauses of the tuning take no time.
class SkippingClock : public forms::ClockService {
public:
    // Time skipped by busyWait is added to the real time, so code that measures a pause through
    // this clock sees it as passed.
    std::int64_t msecs() override { return m_real.msecs() + skipped; }
    // Returns at once and only counts the wait; the sum lets a test check how long the pauses
    // would have lasted.
    void busyWait(std::int64_t ms) override { skipped += ms; }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    std::int64_t skipped = 0;

private:
    testsupport::SteadyClock m_real;
};

class AutotuneOverPty : public selecttest::SelectTest {
protected:
    AutotuneOverPty()
    {
        shell::CommTimeoutSeconds = 8;
        mainForm().mnuSLV.setEnabled(true);
        mainForm().mnuFileUpload.setEnabled(true);
    }
    DriveSimulator &startDrive(DriveModel model) { return pty.start(model); }

    // Runs the wizard through SLV Autotune from its first page to its result; the page shown.
    int tune()
    {
        // The handler works on this local, so the hook is cleared again before the function
        // returns.
        int page = -1;
        env.modalHost.onShow = testsupport::tuneToResult(page);
        mainForm().mnuSLV_Click();
        env.modalHost.onShow = nullptr;
        return page;
    }

    SkippingClock clock;
    // Stands after clock because members are built in the order of their declaration and this one
    // is given the clock.
    testsupport::PtyDriveOnPort pty{mainForm().MSComm1, clock};
};

TEST_F(AutotuneOverPty, AFulmarIsTunedAndItsDocumentShowsTheTunedSettings)
{
    // The document expectations at the end depend on what the Upload loads, so without a load
    // procedure the test is skipped, not failed.
    if (!shell::LoadSetup.installed())
        GTEST_SKIP() << "no load procedure behind the Upload";
    SetupDocument &doc = newDocument(">kTORVA< ZN fulmar 2.2", "400V", false);
    DriveSimulator &drive = startDrive(DriveModel::RO100);
    drive.setTuningDisplay({"Tuning    1", "Tuning    2", "Tuning END"});
    // The drive holds the document's own set-up.
    auto *fulmar = dynamic_cast<document::ro100::frmDocument *>(&doc);
    ASSERT_NE(fulmar, nullptr);
    link::RO100ParameterImage image;
    link::EncodeRO100Image(*fulmar, image);
    // Elements 1 to 128 of the image are the block and element 0 is left out. A byte numbered n in
    // the image is therefore at n - 1 in the drive: H02, byte 69, is read below as block(1)[68].
    drive.setBlock(1, Bytes(image.Block1.begin() + 1, image.Block1.begin() + 129));
    drive.setBlock(2, Bytes(image.Block2.begin() + 1, image.Block2.begin() + 129));
    // The preparation changes these settings in the drive for the tuning. They are noted here to
    // show that the final write put them back before the Upload read them.
    const std::string a01 = dynamic_cast<forms::ComboBox *>(doc.findControl("Combo1"))->Text();
    const int f03 = doc.HScroll1(3).Value();
    const int f01 = doc.HScroll1(4).Value();
    auto *h02 = dynamic_cast<forms::ComboBox *>(doc.findControl("Combo26"));
    auto *a44 = dynamic_cast<forms::ComboBox *>(doc.findControl("Combo5"));
    ASSERT_NE(h02, nullptr);
    ASSERT_NE(a44, nullptr);

    const auto started = std::chrono::steady_clock::now();
    const int page = tune();
    const auto took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(page, 6);
    // One read for each text of the display; the third finds the end text and stops the poll.
    EXPECT_EQ(drive.tuningReads(), 3);
    EXPECT_EQ(drive.block(1)[68], 1);
    EXPECT_EQ(drive.block(1)[63], 2);
    EXPECT_EQ(h02->Text(), "01-Autotune Motor Data");
    EXPECT_EQ(a44->Text(), "2-Sensorless Vector");
    EXPECT_EQ(dynamic_cast<forms::ComboBox *>(doc.findControl("Combo1"))->Text(), a01);
    EXPECT_EQ(doc.HScroll1(3).Value(), f03);
    EXPECT_EQ(doc.HScroll1(4).Value(), f01);
    EXPECT_EQ(shell::ProgressSwitch, "ON");
    // The three pauses of 5 s.
    EXPECT_EQ(clock.skipped, 15000);
    // Measured on the steady clock and not on the skipping one, so the 15 s of skipped pauses do
    // not count towards the limit.
    EXPECT_LT(took, std::chrono::seconds(20));
    EXPECT_FALSE(mainForm().MSComm1.PortOpen());
}

// A drive of another model ends the run on page 4, the page of a communication failure, before a
// block command is sent or the tuning display is polled.
TEST_F(AutotuneOverPty, AZ100OnTheLineIsNeitherReadNorWritten)
{
    newDocument(">kTORVA< ZN fulmar 2.2", "400V", false);
    DriveSimulator &drive = startDrive(DriveModel::Z100);
    drive.setTuningDisplay({"Tuning END"});
    EXPECT_EQ(tune(), 4);
    bool panelKeys = false;
    for (const testsupport::FrameRecord &r : drive.frameLog()) {
        // Only frames sent by the program count, and a negative command has no entry to look up by
        // its byte.
        if (!r.fromHost || r.command < 0)
            continue;
        const std::string name = link::findCommand(static_cast<std::uint8_t>(r.command))->name;
        EXPECT_EQ(name.find("Block"), std::string::npos) << name;
        // Seeing a panel key proves that the program did talk to the drive, so the lack of block
        // commands is not just a silent line.
        panelKeys = panelKeys || name == "CmdPanelKey";
    }
    EXPECT_TRUE(panelKeys);
    EXPECT_EQ(drive.tuningReads(), 0);
    EXPECT_FALSE(mainForm().MSComm1.PortOpen());
    EXPECT_TRUE(env.messageBox.calls.empty());
}

} // namespace
} // namespace orvane::wizardtest
