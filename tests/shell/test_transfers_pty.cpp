// Download and Upload over a pseudo-terminal against the drive simulator: the real serial line
// and clock, the identification of each family, and the drives that stop a transfer before
// anything is written; first with the fixture's stand-ins for the store and load procedures,
// then with the program's own, down to what the drive and the document hold afterwards.

#include <gtest/gtest.h>

#include "DriveMemory.h"
#include "TransferFixture.h"
#include "document/da300/DA300Catalogue.h"
#include "document/ro100/RO100Catalogue.h"
#include "support/ControlDump.h"
#include "support/DriveSimulator.h"
#include "support/PtyPortFixture.h"

using namespace orvane;
using namespace orvane::transfertest;
using testsupport::DriveModel;
using testsupport::DriveSimulator;

namespace {

class TransferOverPty : public TransferTest {
protected:
    DriveSimulator &startDrive(DriveModel model) { return pty.start(model); }

    // What a transfer could have changed on the drive.
    std::vector<Bytes> driveMemory() const { return transfertest::driveMemory(*pty.sim); }

    // Whether any frame the host sent wrote to the drive.
    bool anyWrite() const
    {
        for (const testsupport::FrameRecord &r : pty.sim->frameLog()) {
            const link::CommandInfo *c =
                r.command >= 0 ? link::findCommand(static_cast<std::uint8_t>(r.command)) : nullptr;
            if (r.fromHost && c && std::string(c->name).find("Write") != std::string::npos)
                return true;
        }
        return false;
    }

    testsupport::SteadyClock clock;
    testsupport::PtyDriveOnPort pty{mainForm().MSComm1, clock};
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
        for (const testsupport::FrameRecord &r : pty.sim->frameLog())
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
            pty.sim->injectFault({testsupport::FaultKind::NoHeaderAnswer, -1, 0, -1});
            shell::CommTimeoutSeconds = 1;
        } else if (c.kind == Babbling) {
            pty.sim->setDisplayTable(std::vector<testsupport::DisplayEntry>(20, {"READY 0.00 HZ   ", '5'}));
            pty.sim->setIdentification(0, 4, 1, 0xA5);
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

// ------------------------------------------------------------- the program's own procedures

const std::string Marabou = ">kTORVA< ZN marabou 2.2";
const std::string Fulmar = ">kTORVA< ZN fulmar 2.2";
const std::string Titan = ">kTORVA< ZN titan 11";

const char *const CompleteDownload = "Connected to >kTORVA< ZN Series Inverter & Download Complete.";
const char *const CompleteTitanDownload = "Connected to >kTORVA< ZN titan Inverter & Download Complete.";
const char *const CompleteUpload = "Connected to >kTORVA< ZN Inverter & Upload Complete.";

// Download and Upload reach the families' store and load procedures as the program wires them.
class ComposedTransferOverPty : public TransferOverPty {
protected:
    ComposedTransferOverPty()
    {
        useComposedProcedures();
        onStep = [this](const std::string &code) { steps.push_back(code); };
    }

    std::vector<Bytes> overlaid(SetupDocument &doc, const std::vector<Bytes> &memory) const
    {
        return transfertest::overlaid(doc, memory);
    }
    void setDriveMemory(const std::vector<Bytes> &memory) { transfertest::setDriveMemory(*pty.sim, memory); }

    // The maximum frequency: a value every set-up carries to the drive and back.
    static forms::ScrollBar &maximumFrequency(SetupDocument &doc)
    {
        if (dynamic_cast<document::da300::frmDocTitan *>(&doc))
            return document::da300::catalogue().find("A004")->slider(doc);
        return doc.HScroll1(1);
    }

    // Dump lines without their tool tip field.
    static std::vector<std::string> withoutToolTips(std::vector<std::string> lines)
    {
        for (std::string &line : lines) {
            std::size_t at = 0;
            for (int field = 0; field < 3 && at != std::string::npos; ++field)
                at = line.find('|', at + 1);
            const std::size_t end = at == std::string::npos ? at : line.find('|', at + 1);
            if (end != std::string::npos)
                line.erase(at + 1, end - at - 1);
        }
        return lines;
    }

    std::vector<std::string> steps;
};

// A marabou on a Z100, a fulmar on an RO100 and a titan on an R300I: the download writes the
// document into the drive with the progress window stepping once a section, the upload brings
// the drive's values back into the document and marks it changed.
TEST_F(ComposedTransferOverPty, ADownloadedValueComesBackWithTheUpload)
{
    struct Case {
        std::string model;
        DriveModel drive;
        const char *maximum;
        std::size_t downloadSteps;
        const char *family;
        const char *connected;
        const char *complete;
        const char *connectedUpload;
    } cases[] = {
        {Marabou, DriveModel::Z100, "80", 77, "RO100", "Connected to >kTORVA< ZN Series Inverter", CompleteDownload,
         "Connected to >kTORVA< Inverter"},
        {Fulmar, DriveModel::RO100, "130", 127, "RO100", "Connected to >kTORVA< ZN Series Inverter", CompleteDownload,
         "Connected to >kTORVA< Inverter"},
        {Titan, DriveModel::R300I, "170", 161, "DA300", "Connected to >kTORVA< ZN titan series Inverter",
         CompleteTitanDownload, "Connected to >kTORVA< ZN titan Inverter"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        SetupDocument &doc = document(c.model);
        startDrive(c.drive);
        // The drive holds the set-up of a new document of its size.
        const std::vector<Bytes> factory = overlaid(doc, driveMemory());
        setDriveMemory(factory);

        forms::ScrollBar &value = maximumFrequency(doc);
        const int downloaded = value.Max() - 5;
        ASSERT_NE(downloaded, value.Value());
        value.setValue(downloaded);
        ASSERT_EQ(doc.FileChange.Text(), "Yes");
        const std::vector<std::string> documentBefore = testsupport::dumpLines(doc);

        steps.clear();
        startTrace();
        mainForm().mnuFileDownload_Click();
        ASSERT_EQ(steps.size(), c.downloadSteps);
        const std::string window = std::string(" [shown ") + c.maximum + " ";
        EXPECT_EQ(trace, (std::vector<std::string>{
                             "box Download Warning: The setup currently in the Inverter will be overwritten !\n"
                             "Are you sure you want to download now ?",
                             "1 Connecting to Inverter...",
                             "4 Online..",
                             std::string("1 ") + c.connected,
                             std::string("store ") + c.family + " Download" + window + "0 ............. #]",
                             // After the last step the window says the download is being verified;
                             // the bar and the count stay.
                             "steps" + window + std::to_string(c.downloadSteps) + " Verifying " +
                                 std::to_string(c.downloadSteps) + "]",
                             std::string("1 ") + c.complete,
                             std::string("box Download Message: ") + c.complete,
                             "1 Offline Programming Mode",
                             "4 Offline",
                         }));
        // The drive holds its own image overlaid with the document; the document is as it was,
        // unsaved mark included.
        EXPECT_EQ(driveMemory(), overlaid(doc, factory));
        EXPECT_NE(driveMemory(), factory);
        EXPECT_TRUE(testsupport::sameLines(documentBefore, testsupport::dumpLines(doc)));
        EXPECT_EQ(progressWindow(), nullptr);
        EXPECT_FALSE(mainForm().MSComm1.PortOpen());

        value.setValue(value.Min());
        doc.FileChange.setText("No");
        steps.clear();
        startTrace();
        mainForm().mnuFileUpload_Click();
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(trace, (std::vector<std::string>{
                             "1 Connecting to Inverter...",
                             "4 Online..",
                             std::string("1 ") + c.connectedUpload,
                             std::string("load ") + c.family + " Upload" + window + "0 ............. #]",
                             "steps" + window + std::to_string(steps.size()) + " " + steps.back() + " " +
                                 std::to_string(steps.size()) + "]",
                             std::string("1 ") + CompleteUpload,
                             std::string("box Upload Message: ") + CompleteUpload,
                             "1 Offline Programming Mode",
                             "4 Offline",
                         }));
        // Every control as it was downloaded, and the document marked changed again. (A titan
        // value box shows its text as its tool tip once a fill has changed it.)
        EXPECT_EQ(value.Value(), downloaded);
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        EXPECT_TRUE(
            testsupport::sameLines(withoutToolTips(documentBefore), withoutToolTips(testsupport::dumpLines(doc))));
        EXPECT_EQ(progressWindow(), nullptr);
        EXPECT_FALSE(mainForm().MSComm1.PortOpen());
        for (const testsupport::FrameRecord &r : pty.sim->frameLog())
            EXPECT_TRUE(r.ok()) << testsupport::describe(r);
    }
}

// A locked drive refuses the download, a drive of another size is refused by both commands (the
// RO100 family's size check), a babbling drive is not recognised: each run ends with its box, and
// neither the drive's memory nor the document changes.
TEST_F(ComposedTransferOverPty, DrivesTheProceduresRefuseKeepTheirMemoryAndTheDocument)
{
    enum Drive { Locked, OtherSize, Babbling };
    const char *const lockedBox = "Software Lock or Inverter Running Warning !!\nCheck Inverter is in the Stop "
                                  "Condition.\nCheck Software Lock is Off (Set B31 to 01).\nRetry Download after "
                                  "checking the above.";
    const char *const sizeBox = "Inverter Connected is Different to Selected File!!\nCheck Inverter Model Reference.";
    const char *const unknownBox = "Software does not recognise inverter connected !!";
    struct Case {
        std::string model;
        DriveModel drive;
        Drive kind;
        bool download;
        const char *title;
        const char *box;
    } cases[] = {
        {Marabou, DriveModel::Z100, Locked, true, "Download Message", lockedBox},
        {Fulmar, DriveModel::RO100, Locked, true, "Download Message", lockedBox},
        {Marabou, DriveModel::Z100, OtherSize, true, "Inverter Model Error!", sizeBox},
        {Fulmar, DriveModel::RO100, OtherSize, true, "Inverter Model Error!", sizeBox},
        {Marabou, DriveModel::Z100, OtherSize, false, "Inverter Model Error!", sizeBox},
        {Fulmar, DriveModel::RO100, OtherSize, false, "Inverter Model Error!", sizeBox},
        {Marabou, DriveModel::Z100, Babbling, true, "Download Message", unknownBox},
        {Fulmar, DriveModel::RO100, Babbling, false, "Upload Message", unknownBox},
        {Titan, DriveModel::R300I, Babbling, true, "Download Message", unknownBox},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model + (c.download ? " download, " : " upload, ") + std::to_string(c.kind));
        SetupDocument &doc = document(c.model);
        startDrive(c.drive);
        setDriveMemory(overlaid(doc, driveMemory()));
        // The drive's values differ from the document's, so that a write or a fill would show.
        maximumFrequency(doc).setValue(maximumFrequency(doc).Max() - 5);
        if (c.kind == OtherSize) {
            ASSERT_TRUE(pty.sim->setSizeWord(doc.HScroll1(33).Max() + 1));
        }
        if (c.kind == Locked)
            pty.sim->setSoftwareLock(true);
        if (c.kind == Babbling) {
            pty.sim->setDisplayTable(std::vector<testsupport::DisplayEntry>(20, {"READY 0.00 HZ   ", '5'}));
            pty.sim->setIdentification(0, 4, 1, 0xA5);
        }
        doc.FileChange.setText("Yes");
        const std::vector<std::string> documentBefore = testsupport::dumpLines(doc);
        const std::vector<Bytes> memory = driveMemory();

        startTrace();
        c.download ? mainForm().mnuFileDownload_Click() : mainForm().mnuFileUpload_Click();
        ASSERT_FALSE(env.messageBox.calls.empty());
        EXPECT_EQ(env.messageBox.calls.back().text, c.box);
        EXPECT_EQ(env.messageBox.calls.back().title, c.title);
        EXPECT_EQ(env.messageBox.calls.back().flags & 0x70,
                  c.kind == Babbling ? forms::mb::Exclamation : forms::mb::Critical);
        EXPECT_EQ(trace.back(), "4 Offline");
        EXPECT_EQ(trace.end()[-2], "1 Offline Programming Mode");
        // Only the locked drive gets the blocks sent, and refuses them.
        if (c.kind != Locked) {
            EXPECT_FALSE(anyWrite());
        }
        EXPECT_EQ(driveMemory(), memory);
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        EXPECT_TRUE(testsupport::sameLines(documentBefore, testsupport::dumpLines(doc)));
        EXPECT_EQ(progressWindow(), nullptr);
        EXPECT_FALSE(mainForm().MSComm1.PortOpen());
    }
}

// A download that the software lock refused leaves the drive with its old block 1 and the new
// block 2. An upload of that mixture whose old maximum frequency (A04, in block 1) the document
// does not admit fails in the A04 section: the error box, then the "Failed" report, and at the
// end no progress window, the offline texts and the document as it was.
TEST_F(ComposedTransferOverPty, AnUploadAfterARefusedDownloadFailsTheWholeWayOut)
{
    SetupDocument &doc = document(Fulmar);
    startDrive(DriveModel::RO100);
    setDriveMemory(overlaid(doc, driveMemory()));
    pty.sim->setSoftwareLock(true);
    // The drive's own block 1 holds a maximum frequency of 655.35 Hz, beyond the document's range.
    Bytes old1 = pty.sim->block(1);
    old1[3] = 0xFF;
    old1[4] = 0xFF;
    pty.sim->setBlock(1, old1);
    forms::ScrollBar &maximum = document::ro100::catalogue().find("A04")->slider(doc);
    maximum.setValue(maximum.Max() - 5);
    mainForm().mnuFileDownload_Click();
    ASSERT_FALSE(env.messageBox.calls.empty());
    EXPECT_EQ(env.messageBox.calls.back().text.substr(0, 44), "Software Lock or Inverter Running Warning !!");
    EXPECT_EQ(pty.sim->block(1), old1);

    doc.FileChange.setText("No");
    const std::vector<std::string> documentBefore = testsupport::dumpLines(doc);
    env.messageBox.calls.clear();
    std::vector<bool> windowAtBox;
    env.messageBox.whileOpen = [&](const auto &) { windowAtBox.push_back(progressWindow() != nullptr); };
    startTrace();
    mainForm().mnuFileUpload_Click();
    env.messageBox.whileOpen = nullptr;
    ASSERT_EQ(env.messageBox.calls.size(), 2u) << env.messageBox.calls[0].text;
    EXPECT_EQ(env.messageBox.calls[0].title, "Upload Error A04");
    EXPECT_EQ(env.messageBox.calls[0].text.substr(0, 38), "A04 Error  380 was generated by Orvane");
    EXPECT_EQ(env.messageBox.calls[1].title, "Upload Message");
    EXPECT_EQ(env.messageBox.calls[1].text.substr(0, 24), "Communications Failed !!");
    // The progress window is gone before the "Failed" report.
    EXPECT_EQ(windowAtBox, (std::vector<bool>{true, false}));
    EXPECT_EQ(progressWindow(), nullptr);
    EXPECT_EQ(trace.back(), "4 Offline");
    EXPECT_EQ(trace.end()[-2], "1 Offline Programming Mode");
    EXPECT_FALSE(mainForm().MSComm1.PortOpen());
    EXPECT_EQ(doc.FileChange.Text(), "No");
    EXPECT_TRUE(testsupport::sameLines(documentBefore, testsupport::dumpLines(doc)));
}

} // namespace
