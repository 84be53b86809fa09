// Download and Upload over a pseudo-terminal against the drive simulator: the real serial line
// and clock, the identification of each family, and the drives that stop a transfer before
// anything is written. The store and load procedures are the fixture's stand-ins.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "TransferFixture.h"
#include "platform/QtSerialLine.h"
#include "platform/UserSettings.h"
#include "support/DriveSimulator.h"

using namespace orvane;
using namespace orvane::transfertest;
using testsupport::DriveModel;
using testsupport::DriveSimulator;

namespace {

class TransferOverPty : public TransferTest {
protected:
    TransferOverPty()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "test";
            static char *argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
        forms::Services real = forms::services();
        real.clock = &clock;
        previousServices = forms::installServices(real);
        previousLines = platform::installSerialLineFactory(platform::qtSerialLineFactory());
        mainForm().MSComm1.CommPort = 1;
    }
    ~TransferOverPty() override
    {
        mainForm().MSComm1.setPortOpen(false);
        platform::installSerialLineFactory(std::move(previousLines));
        forms::installServices(previousServices);
    }

    DriveSimulator &startDrive(DriveModel model)
    {
        testsupport::SimulatorOptions options;
        options.model = model;
        options.paced = false;
        sim = std::make_unique<DriveSimulator>(options);
        platform::saveSetting("Ports", "COM1", sim->devicePath());
        return *sim;
    }

    // What a transfer could have changed on the drive.
    std::vector<Bytes> driveMemory() const { return {sim->block(1), sim->block(2), sim->eeprom()}; }

    // Whether any frame the host sent wrote to the drive.
    bool anyWrite() const
    {
        for (const testsupport::FrameRecord &r : sim->frameLog()) {
            const link::CommandInfo *c =
                r.command >= 0 ? link::findCommand(static_cast<std::uint8_t>(r.command)) : nullptr;
            if (r.fromHost && c && std::string(c->name).find("Write") != std::string::npos)
                return true;
        }
        return false;
    }

    testsupport::SteadyClock clock;
    forms::Services previousServices;
    platform::SerialLineFactory previousLines;
    std::unique_ptr<DriveSimulator> sim;
};

TEST_F(TransferOverPty, EachFamilyIsIdentifiedAndReachesItsProcedureWithTheProgressWindow)
{
    struct Case {
        std::string model;
        DriveModel drive;
        const char *store;
        const char *complete;
    } cases[] = {
        {">kTORVA< ZN marabou 2.2", DriveModel::Z100, "store RO100 Download [shown 80 0 ............. #]",
         "Connected to >kTORVA< ZN Series Inverter & Download Complete."},
        {">kTORVA< ZN fulmar 2.2", DriveModel::RO100, "store RO100 Download [shown 130 0 ............. #]",
         "Connected to >kTORVA< ZN Series Inverter & Download Complete."},
        {">kTORVA< ZN titan 11", DriveModel::R300I, "store DA300 Download [shown 170 0 ............. #]",
         "Connected to >kTORVA< ZN titan Inverter & Download Complete."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        document(c.model);
        startDrive(c.drive);
        sections = {"A01", "A02"};
        startTrace();
        mainForm().mnuFileDownload_Click();
        ASSERT_GE(trace.size(), 7u);
        EXPECT_EQ(trace[4], c.store);
        EXPECT_EQ(trace[6], std::string("box Download Message: ") + c.complete);
        EXPECT_EQ(trace.back(), "4 Offline");
        EXPECT_FALSE(mainForm().MSComm1.PortOpen());

        std::string load = c.store;
        load.replace(0, 5, "load");
        load.replace(load.find("Download"), 8, "Upload");
        startTrace();
        mainForm().mnuFileUpload_Click();
        ASSERT_GE(trace.size(), 6u);
        EXPECT_EQ(trace[3], load);
        EXPECT_EQ(trace[5], "box Upload Message: Connected to >kTORVA< ZN Inverter & Upload Complete.");
        EXPECT_EQ(progressWindow(), nullptr);
        for (const testsupport::FrameRecord &r : sim->frameLog())
            EXPECT_TRUE(r.ok()) << testsupport::describe(r);
    }
}

// A silent drive, one that answers with nothing the identification knows, and one of the
// other variant: each has its box, and neither the drive nor the document changes.
TEST_F(TransferOverPty, DrivesThatStopTheTransferBeforeAnythingIsWritten)
{
    enum Kind { Silent, Babbling, OtherVariant };
    struct Case {
        std::string model;
        DriveModel drive;
        Kind kind;
        const char *box;
    } cases[] = {
        {">kTORVA< ZN marabou 2.2", DriveModel::Z100, Silent,
         "Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads."},
        {">kTORVA< ZN titan 11", DriveModel::R300I, Silent,
         "Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads."},
        {">kTORVA< ZN fulmar 2.2", DriveModel::RO100, Babbling, "Software does not recognise inverter connected !!"},
        {">kTORVA< ZN titan 11", DriveModel::R300I, Babbling, "Software does not recognise inverter connected !!"},
        {">kTORVA< ZN marabou 2.2", DriveModel::RO100, OtherVariant,
         "Program Data is for an >kTORVA< ZN marabou and the connected drive is an >kTORVA< ZN fulmar."},
        {">kTORVA< ZN fulmar 2.2", DriveModel::Z100, OtherVariant,
         "Program Data is for an >kTORVA< ZN fulmar and the connected drive is an >kTORVA< ZN linnet/marabou."},
        {">kTORVA< ZN titan 11", DriveModel::DA300, OtherVariant,
         "Program Data is for an >kTORVA< ZN titan and the connected drive is an DA300."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model + " " + testsupport::modelName(c.drive) + " " + std::to_string(c.kind));
        SetupDocument &doc = document(c.model);
        doc.FileChange.setText("Yes");
        const int before = doc.HScroll1(1).Value();
        startDrive(c.drive);
        shell::CommTimeoutSeconds = 8;
        if (c.kind == Silent) {
            sim->injectFault({testsupport::FaultKind::NoHeaderAnswer, -1, 0, -1});
            shell::CommTimeoutSeconds = 1;
        } else if (c.kind == Babbling) {
            sim->setDisplayTable(std::vector<testsupport::DisplayEntry>(20, {"READY 0.00 HZ   ", '5'}));
            sim->setIdentification(0, 4, 1, 0xA5);
        }
        const std::vector<Bytes> memory = driveMemory();
        startTrace();
        mainForm().mnuFileUpload_Click();
        ASSERT_FALSE(env.messageBox.calls.empty());
        EXPECT_EQ(env.messageBox.calls.back().text, c.box);
        EXPECT_EQ(env.messageBox.calls.back().title, "Upload Message");
        EXPECT_EQ(trace.back(), "4 Offline");
        EXPECT_EQ(trace.end()[-2], "1 Offline Programming Mode");
        EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                                [](const std::string &t) { return t.starts_with("load") || t.starts_with("store"); }),
                  0);
        EXPECT_FALSE(anyWrite());
        EXPECT_EQ(driveMemory(), memory);
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        EXPECT_EQ(doc.HScroll1(1).Value(), before);
        EXPECT_FALSE(mainForm().MSComm1.PortOpen());
    }
}

} // namespace
