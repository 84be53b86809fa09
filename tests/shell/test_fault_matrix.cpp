// The fault matrix of the serial link: Download and Upload of both families against the drive
// simulator on a pseudo-terminal, with one fault in one step of the transfer per cell. Each cell
// checks what the user sees (every box in order), that a failed transfer leaves the document as it
// was and the drive's memory as it was where nothing was written, that a completed one left the
// drive holding exactly the expected image (download) or the document holding the drive's image
// (upload), that the port ends closed, and that the next command after it works against a sound
// drive. Time is the line clock's: a wait jumps over the time in which the drive can send nothing,
// and the drive's own pace is real, so no cell depends on how fast the machine is.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "document/common/SetupDocument.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "link/InverterLink.h"
#include "link/RO100ParameterImage.h"
#include "link/RO100SetupFile.h"
#include "link/da300/DA300ImageCodec.h"
#include "link/da300/DA300SetupFile.h"
#include "monitor/frmMonitor.h"
#include "platform/UserSettings.h"
#include "select/SelectFixture.h"
#include "shell/DriveMemory.h"
#include "shell/KYV32Main.h"
#include "shell/frmComms.h"
#include "support/ControlDump.h"
#include "support/DriveSimulator.h"
#include "support/LineClock.h"
#include "support/PtyPortFixture.h"
#include "wizards/AutotuneScript.h"
#include "wizards/WizardSLV.h"

namespace orvane::shelltest {
namespace {

using document::SetupDocument;
using testsupport::Bytes;
using testsupport::DriveModel;
using testsupport::DriveSimulator;
using testsupport::Fault;
using testsupport::FaultKind;

enum class Family { RO100, DA300 };
// The step of the transfer the fault hits: the write and the read half of a download, and the
// read-back that verifies it.
enum class Step { Detection, Identification, Download, Upload, MemoryDump, DownloadRead, ReadBack };
// The faults of the simulator, and those of the line around it.
enum class Trouble {
    NoHeaderAnswer,
    NoDataAnswer,
    NoReply,
    Slow,
    ShortReply,
    ExtraBytes,
    // Bytes after a reply that come late: once the host has begun its next frame.
    LateBytes,
    // Bytes after a header answer that come late: once the host has begun its data frame.
    LateAfterHeader,
    Garbage,
    Babble,
    Refuse,
    WrongModel,
    PortVanishes,
    DeviceBusy,
    DeviceMissing,
    // A device that is no drive: it streams 00 to FF at line speed and answers nothing.
    Streaming,
    // No fault: a sound drive (at line speed, its late check bytes still come after the waits).
    Sound,
    // The drive holds the thermal level of another size.
    OtherSize,
    // Documents of the other model of the family: a linnet document before an RO100 (A), a plain
    // DA300 document before an R300I (D).
    MismatchA,
    MismatchD,
};

const char *name(Family f) { return f == Family::RO100 ? "fulmar" : "titan"; }
const char *name(Step s)
{
    static const char *const names[] = {"detection", "identification", "download", "upload", "memory dump",
                                        "download read", "read-back"};
    return names[static_cast<int>(s)];
}
const char *name(Trouble t)
{
    static const char *const names[] = {"no header answer", "no data answer", "no reply", "slow", "short reply",
                                        "extra bytes", "late bytes", "late after header", "garbage", "babble", "refusal", "wrong model",
                                        "port vanishes", "device busy", "device missing", "streaming", "sound",
                                        "other size", "mismatch A", "mismatch D"};
    return names[static_cast<int>(t)];
}

// The command the fault of a step is tied to.
int commandOf(Family f, Step s)
{
    switch (s) {
    case Step::Detection: return f == Family::RO100 ? link::CmdPanelKey : link::CmdReadRam;
    case Step::Identification: return link::CmdReadPanel;
    case Step::Download: return f == Family::RO100 ? link::CmdWriteBlock1 : link::CmdWriteEeprom;
    case Step::Upload:
    case Step::MemoryDump:
    case Step::DownloadRead:
    case Step::ReadBack: return f == Family::RO100 ? link::CmdReadBlock1 : link::CmdReadEeprom;
    }
    return -1;
}
// The exchanges of the step's command that pass before the fault: the read-back follows two
// readings of the image (one read of block 1, or four EEPROM reads, each).
int passedBefore(Family f, Step s)
{
    if (s == Step::ReadBack)
        return f == Family::RO100 ? 2 : 8;
    return 0;
}
// Detection and download faults are met by Download, the others by Upload.
bool byDownload(Step s)
{
    return s == Step::Detection || s == Step::Identification || s == Step::Download || s == Step::DownloadRead ||
           s == Step::ReadBack;
}

// The boxes the user sees, by their texts' first lines.
const char *const LinkFailed = "Communications Failed !!";
const char *const Failed = "Communications Failed !!";
const char *const Unrecognised = "Software does not recognise inverter connected !!";
const char *const SoftOn = "Software Lock or Inverter Running Warning !!";
const char *const DownloadDoneRO100 = "Connected to >kTORVA< ZN Series Inverter & Download Complete.";
const char *const DownloadDoneDA300 = "Connected to >kTORVA< ZN titan Inverter & Download Complete.";
const char *const UploadDone = "Connected to >kTORVA< ZN Inverter & Upload Complete.";
const char *const MismatchRO100 =
    "Program Data is for an >kTORVA< ZN fulmar and the connected drive is an >kTORVA< ZN linnet/marabou.";
const char *const MismatchDA300Download = "Program Data is for an >kTORVA< titan and the connected drive is an DA300.";
const char *const MismatchDA300Upload = "Program Data is for an >kTORVA< ZN titan and the connected drive is an DA300.";
const char *const MismatchADownload =
    "Program Data is for an >kTORVA< ZN linnet/marabou and the connected drive is an >kTORVA< ZN fulmar.";
const char *const MismatchAUpload =
    "Program Data is for an >kTORVA< ZN linnet and the connected drive is an >kTORVA< ZN fulmar.";
const char *const MismatchDDownload = "Program Data is for an DA300 and the connected drive is an >kTORVA< ZN titan.";
const char *const MismatchDUpload = "Program Data is for an DA300 and the connected drive is an R300I.";
const char *const SizeIncorrect = "Inverter Connected is Different to Selected File!!";
// The whole box of a Download that found no drive it could identify (the first line is that of a
// failed transfer too).
const char *const LinkFailedBox = "Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads.";
const char *const LinkFailedBoxDe = "Kommunikation fehlgeschlagen !!\nÜberprüfen Sie ob der Umrichter eingeschaltet "
                                    "ist.\nÜberprüfen Sie alle Kommunikationskabel.";
// The boxes after "Failed" when a check of the drive's answers failed.
const char *const Inconsistent = "Inconsistent Answers !!";
const char *const Unverified = "Verification Failed !!";
// Some of the same in German.
const char *const LinkFailedDe = "Kommunikation fehlgeschlagen !!";
const char *const FailedDe = "Kommunikation fehlgeschlagen";
const char *const InconsistentDe = "Uneinheitliche Antworten !!";
const char *const UnverifiedDe = "Überprüfung fehlgeschlagen !!";
const char *const DownloadDoneDA300De = "Angeschlossen an >kTORVA< ZN titan-Umrichter; Sendevorgang abgeschlossen";
const char *const UploadDoneDe = "Angeschlossen an >kTORVA< ZN-Umrichter; Empfangsvorgang abgeschlossen";
// An error box: its first line, before the description.
const char *const PortInUse = "Error  8010 was generated by Orvane";
const char *const NoSuchPort = "Error  8002 was generated by Orvane";
const char *const BadValueRO100 = "A04 Error  380 was generated by Orvane";
const char *const BadValueDA300 = "A004 Error  380 was generated by Orvane";

// What a cell ends with.
enum class End {
    Done,     // the transfer completed: the document took the drive's image or the drive the document's
    Stopped,  // nothing changed: neither the document nor the drive's memory
    Written,  // a download that failed while writing: the document is unchanged, the drive perhaps not
    // A babbling drive (stray bytes through the whole command, detection included, so one cell a
    // command): whether they fall into a wait is a matter of timing. The last box is one of the
    // cell's (the first of them the completion); a completed transfer is Done, any other Written.
    Either,
    // Whatever a faulty line made of it, never a changed drive memory behind an untrusted reading:
    // a completed transfer is Done (the drive holds exactly the expected image, or the document
    // the drive's), any other end leaves the drive's memory and the document unchanged.
    Safe,
    // A read-back that failed after a write from readings in step: the drive holds exactly the
    // expected image.
    WrittenWhole,
    // Readings garbled alike (no check can see them): the drive holds the document's parameters,
    // but its own bytes were written back garbled as read.
    WrittenGarbled,
};

// The line a cell runs on: the simulator answering at once, or paced at 4800 baud (bytes one
// character time apart, extra bytes arriving after the reply as on a real line).
enum class Line { Instant, Paced };

struct Cell {
    Family family;
    Step step;
    Trouble trouble;
    std::vector<std::string> boxes; // first lines of every box shown, in order (Either: the last box's choices)
    End end;
    Line line = Line::Instant;
    int amount = -1;  // the fault's amount where the row sets it (extra bytes, babble interval)
    int times = -1;   // exchanges the fault hits (-1: every one)
    int after = 0;    // exchanges of its command let through first (a fault on a later block)
    bool german = false;
    // The commands the fault hits, where not the step's (a fault of the line on the block
    // transfers only, or on the write before a read-back).
    std::vector<int> commands = {};
    // A text the last box holds.
    std::string detail = {};
};

// The replies of the family's image transfers: block reads and writes, or EEPROM reads and writes.
std::vector<int> blockCommands(Family f)
{
    if (f == Family::RO100)
        return {link::CmdReadBlock1, link::CmdReadBlock2, link::CmdWriteBlock1, link::CmdWriteBlock2};
    return {link::CmdReadEeprom, link::CmdWriteEeprom};
}

// The memory as the garbage fault reads it, for the commands it hit: every byte of block 1 (the
// RO100 family) or of the EEPROM (the DA300 family).
std::vector<Bytes> garbled(Family f, std::vector<Bytes> memory)
{
    for (std::uint8_t &b : memory[f == Family::RO100 ? 0 : 2])
        b = static_cast<std::uint8_t>(~b ^ 0x5A);
    return memory;
}

class FaultMatrix : public selecttest::SelectTest {
protected:
    FaultMatrix()
    {
        shell::CommTimeoutSeconds = TimeoutSeconds;
        shell::ProgressSwitch = "ON";
        mainForm().mnuFileDownload.setEnabled(true);
        mainForm().mnuFileUpload.setEnabled(true);
    }

    static DriveModel driveOf(Family f) { return f == Family::RO100 ? DriveModel::RO100 : DriveModel::R300I; }

    // The program's own time-out: with the line clock a silent drive costs no more for it.
    static constexpr int TimeoutSeconds = 8;

    // A fresh drive of the family on COM1.
    DriveSimulator &startDrive(Family f, Line line = Line::Instant) { return pty.start(driveOf(f), line == Line::Paced); }

    SetupDocument &document(Family f, Trouble t = Trouble::NoReply)
    {
        if (t == Trouble::MismatchA)
            return newDocument(">kTORVA< ZN linnet 0.4", "230V", false);
        SetupDocument &doc = f == Family::RO100 ? newDocument(">kTORVA< ZN fulmar 2.2", "400V", false)
                                                : newDocument(">kTORVA< ZN titan 11", "400V", false);
        if (t == Trouble::MismatchD) {
            doc.InvModel.setText("DA300 11");
            doc.FileChange.setText("No");
        }
        return doc;
    }

    // The set-up file bytes of a new document of the family with its first parameter moved: the
    // drive's own set-up, which the document does not hold, so that an upload changes the
    // document and a download the drive.
    Bytes driveSetup(Family f)
    {
        SetupDocument &d = document(f);
        forms::ScrollBar &first = d.HScroll1(1);
        first.setValue(first.Value() < first.high() ? first.Value() + 1 : first.Value() - 1);
        QByteArray bytes;
        // Coded outside a transfer: no progress window to step.
        const std::string progress = shell::ProgressSwitch;
        shell::ProgressSwitch = "OFF";
        if (f == Family::RO100) {
            link::RO100SetupFile file;
            link::EncodeRO100Image(dynamic_cast<document::ro100::frmDocument &>(d), file.image);
            bytes = link::writeRO100SetupFile(file);
        } else {
            link::da300::DA300SetupFile file;
            file.image = link::da300::newFileImage();
            link::da300::EncodeDA300Image(dynamic_cast<document::da300::frmDocTitan &>(d), file.image);
            bytes = link::da300::writeDA300SetupFile(file);
        }
        shell::ProgressSwitch = progress;
        d.FileChange.setText("No");
        EXPECT_TRUE(d.Unload());
        return Bytes(bytes.begin(), bytes.end());
    }

    std::vector<Bytes> driveMemory() const { return transfertest::driveMemory(*pty.sim); }

    // Runs the autotune wizard on the active set-up through to its result; returns the page it ends
    // on. The menu offers the wizard for a fulmar; a titan set-up reaches it directly.
    int runAutotuneWizard(Family f)
    {
        env.messageBox.calls.clear();
        int page = -1;
        env.modalHost.onShow = testsupport::tuneToResult(page);
        if (f == Family::RO100)
            mainForm().mnuSLV_Click();
        else
            wizards::ShowWizardSLV(wizards::Language::English, &mainForm());
        env.modalHost.onShow = nullptr;
        return page;
    }

    std::vector<std::string> boxesShown() const
    {
        std::vector<std::string> out;
        for (const auto &call : env.messageBox.calls) {
            if (call.title == "Download Warning" || call.title == "DOWNLOAD Warnung")
                continue;
            out.push_back(call.text.substr(0, call.text.find_first_of("\r\n")));
        }
        return out;
    }

    void transfer(bool download)
    {
        if (download)
            mainForm().mnuFileDownload_Click();
        else
            mainForm().mnuFileUpload_Click();
    }

    // Runs each cell, then the next command against a sound drive.
    void runCells(const std::vector<Cell> &cells);

    testsupport::LineClock clock;
    testsupport::PtyDriveOnPort pty{mainForm().MSComm1, clock};
};

// The row a cell would need for what it showed (to read a difference at a glance).
std::string rowText(const Cell &c, const std::vector<std::string> &shown)
{
    std::string row = std::string("{") + (c.family == Family::RO100 ? "RO100" : "DA300") + ", " + name(c.step) + ", " +
                      name(c.trouble) + ", {";
    for (const std::string &b : shown)
        row += "\"" + b + "\", ";
    return row + "}}";
}

void FaultMatrix::runCells(const std::vector<Cell> &cells)
{
    using enum Family;
    using enum Step;
    using enum Trouble;
    using enum End;
    const std::map<Family, Bytes> setups = {{RO100, driveSetup(RO100)}, {DA300, driveSetup(DA300)}};
    for (const Cell &c : cells) {
        const std::string what = std::string(name(c.family)) + ", " + name(c.step) + ", " + name(c.trouble) +
                                 (c.line == Line::Paced ? ", paced" : "") +
                                 (c.amount >= 0 ? ", amount " + std::to_string(c.amount) : "") +
                                 (c.after > 0 ? ", after " + std::to_string(c.after) : "") +
                                 (c.german ? ", German" : "");
        SCOPED_TRACE(what);
        env.messageBox.calls.clear();
        SetupDocument &doc = document(c.family, c.trouble);
        if (c.step == MemoryDump)
            doc.ProjectText.setText("Dump Memory");
        doc.FileChange.setText("No");
        startDrive(c.family, c.line);
        ASSERT_TRUE(pty.sim->loadSetupImage(setups.at(c.family)));
        const int command = commandOf(c.family, c.step);
        const int after = c.after + passedBefore(c.family, c.step);
        const auto fault = [&](FaultKind kind, int amount) {
            const std::vector<int> commands =
                !c.commands.empty() ? c.commands : std::vector<int>{c.line == Line::Paced ? -1 : command};
            for (const int hit : commands)
                pty.sim->injectFault({kind, hit, c.amount >= 0 ? c.amount : amount, c.times, after});
        };
        std::unique_ptr<platform::SerialPort> holder;
        switch (c.trouble) {
        case NoHeaderAnswer: fault(FaultKind::NoHeaderAnswer, 0); break;
        case NoDataAnswer: fault(FaultKind::NoDataAnswer, 0); break;
        case NoReply: fault(FaultKind::NoReply, 0); break;
        // Later than the time-out: the line clock skips the wait.
        case Slow: fault(FaultKind::Slow, (TimeoutSeconds + 1) * 1000); break;
        case ShortReply: fault(FaultKind::ShortReply, 1); break;
        case ExtraBytes: fault(FaultKind::ExtraBytes, 3); break;
        case LateBytes: fault(FaultKind::LateBytes, 1); break;
        case LateAfterHeader: fault(FaultKind::LateHeaderBytes, 1); break;
        case Garbage: fault(FaultKind::Garbage, 0); break;
        case Babble: pty.sim->injectFault({FaultKind::Babble, -1, c.amount >= 0 ? c.amount : 2, -1}); break;
        case Refuse: fault(FaultKind::Refuse, 0); break;
        case WrongModel: pty.sim->setModel(c.family == RO100 ? DriveModel::Z100 : DriveModel::DA300); break;
        case PortVanishes: fault(FaultKind::Vanish, 0); break;
        case DeviceBusy:
            holder = std::make_unique<platform::SerialPort>();
            holder->CommPort = 1;
            holder->setPortOpen(true);
            break;
        case DeviceMissing: platform::saveSetting("Ports", "COM1", pty.sim->devicePath() + "-gone"); break;
        case Streaming: pty.sim->setStreaming(true); break;
        case Sound: break;
        case OtherSize: ASSERT_TRUE(pty.sim->setSizeWord(doc.HScroll1(33).Max() + 1)); break;
        case MismatchA: break;
        case MismatchD: break;
        }
        const auto docBefore = testsupport::dumpLines(doc);
        const std::vector<Bytes> memoryBefore = driveMemory();

        setGerman(c.german);
        transfer(byDownload(c.step));
        setGerman(false);

        const std::vector<std::string> shown = boxesShown();
        End end = c.end;
        if (c.end == Safe) {
            ASSERT_FALSE(shown.empty());
            EXPECT_NE(std::find(c.boxes.begin(), c.boxes.end(), shown.back()), c.boxes.end()) << rowText(c, shown);
            const std::string &last = shown.back();
            const bool completed = last == DownloadDoneRO100 || last == DownloadDoneDA300 || last == UploadDone;
            end = completed ? Done : Stopped;
        } else if (c.end == Either) {
            ASSERT_FALSE(shown.empty());
            EXPECT_NE(std::find(c.boxes.begin(), c.boxes.end(), shown.back()), c.boxes.end()) << rowText(c, shown);
            end = shown.back() == c.boxes.front() ? Done : Written;
        } else {
            EXPECT_EQ(shown, c.boxes) << rowText(c, shown);
        }
        if (!c.detail.empty()) {
            ASSERT_FALSE(env.messageBox.calls.empty());
            EXPECT_NE(env.messageBox.calls.back().text.find(c.detail), std::string::npos)
                << env.messageBox.calls.back().text;
        }
        EXPECT_FALSE(mainForm().MSComm1.PortOpen());
        // The whole way out: the progress window is gone and the status bar is offline again.
        EXPECT_EQ(forms::Workspace::current().loadedInstance<shell::frmComms>(), nullptr);
        EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), c.german ? "Offline Programmier-Modus" : "Offline Programming Mode");
        EXPECT_EQ(mainForm().sbStatusBar.PanelText(4), "Offline");
        // The titan family's series probe leaves the closed port in binary mode when it ends the
        // command (every open sets the mode it needs).
        const std::string &lastBox = env.messageBox.calls.back().text;
        const bool endedByProbe = c.family == DA300 && (c.step == Detection || c.trouble == WrongModel ||
                                                        c.trouble == DeviceBusy || c.trouble == DeviceMissing ||
                                                        c.trouble == MismatchD || lastBox == LinkFailedBox ||
                                                        lastBox == LinkFailedBoxDe || shown.back() == Unrecognised ||
                                                        shown.back() == MismatchDA300Download ||
                                                        shown.back() == MismatchDA300Upload);
        if (!endedByProbe) {
            EXPECT_EQ(mainForm().MSComm1.InputMode(), platform::InputModes::Text);
        }
        EXPECT_EQ(document::activeSetupDocument(), &doc);
        const bool loaded = end == Done && !byDownload(c.step);
        const bool stored = end == Done && byDownload(c.step);
        pty.sim->setStreaming(false);
        pty.sim->clearFaults();
        if (loaded) {
            EXPECT_NE(testsupport::dumpLines(doc), docBefore);
            // The document holds the drive's image: coding it over the drive's memory changes nothing.
            EXPECT_EQ(transfertest::overlaid(doc, driveMemory()), driveMemory());
        } else {
            EXPECT_EQ(testsupport::dumpLines(doc), docBefore);
        }
        // A download that failed half-way may have written a block: its drive is not compared.
        if (stored) {
            EXPECT_NE(driveMemory(), memoryBefore);
            EXPECT_EQ(driveMemory(), transfertest::overlaid(doc, memoryBefore));
        } else if (end == Stopped) {
            EXPECT_EQ(driveMemory(), memoryBefore);
        } else if (end == WrittenWhole) {
            EXPECT_EQ(driveMemory(), transfertest::overlaid(doc, memoryBefore));
        } else if (end == WrittenGarbled) {
            // The document's parameters over the drive's own bytes as the garbled readings gave
            // them; the last EEPROM byte read is never written.
            std::vector<Bytes> expected = transfertest::overlaid(doc, garbled(c.family, memoryBefore));
            expected[2].back() = memoryBefore[2].back();
            EXPECT_EQ(driveMemory(), expected);
            EXPECT_NE(driveMemory(), transfertest::overlaid(doc, memoryBefore));
        }

        // The next command, against a sound drive, works.
        holder.reset();
        startDrive(c.family);
        ASSERT_TRUE(pty.sim->loadSetupImage(setups.at(c.family)));
        env.messageBox.calls.clear();
        transfer(false);
        const bool otherModel = c.trouble == MismatchA || c.trouble == MismatchD;
        if (!otherModel) {
            EXPECT_EQ(boxesShown(), std::vector<std::string>{UploadDone});
        }
        EXPECT_FALSE(mainForm().MSComm1.PortOpen());

        doc.FileChange.setText("No");
        ASSERT_TRUE(doc.Unload());
    }
}

TEST_F(FaultMatrix, EveryTransferUnderEveryFault)
{
    using enum Family;
    using enum Step;
    using enum Trouble;
    using enum End;
    const std::vector<Cell> cells = {
        {RO100, Detection, NoHeaderAnswer, {LinkFailed}, Stopped},
        {RO100, Detection, NoDataAnswer, {LinkFailed}, Stopped},
        {RO100, Detection, NoReply, {LinkFailed}, Stopped},
        {RO100, Detection, Slow, {LinkFailed}, Stopped},
        {RO100, Detection, ShortReply, {LinkFailed}, Stopped},
        // Bytes past a reply put the identification out of step, as they put a reading of the image.
        {RO100, Detection, ExtraBytes, {LinkFailed}, Stopped},
        {RO100, Detection, Garbage, {DownloadDoneRO100}, Done},
        {RO100, Detection, PortVanishes, {LinkFailed}, Stopped},
        {RO100, Identification, NoHeaderAnswer, {LinkFailed}, Stopped},
        {RO100, Identification, NoDataAnswer, {LinkFailed}, Stopped},
        {RO100, Identification, NoReply, {LinkFailed}, Stopped},
        {RO100, Identification, Slow, {LinkFailed}, Stopped},
        {RO100, Identification, ShortReply, {LinkFailed}, Stopped},
        // Bytes past a reply put the identification out of step, as they put a reading of the image.
        {RO100, Identification, ExtraBytes, {LinkFailed}, Stopped},
        {RO100, Identification, Garbage, {Unrecognised}, Stopped},
        {RO100, Identification, PortVanishes, {LinkFailed}, Stopped},
        {RO100, Detection, WrongModel, {MismatchRO100}, Stopped},
        {RO100, Detection, DeviceBusy, {PortInUse, LinkFailed}, Stopped},
        {RO100, Detection, DeviceMissing, {NoSuchPort, LinkFailed}, Stopped},
        {RO100, Download, NoHeaderAnswer, {Failed}, Written},
        {RO100, Download, NoDataAnswer, {Failed}, Written},
        {RO100, Download, NoReply, {Failed}, Written},
        {RO100, Download, Slow, {Failed}, Written},
        {RO100, Download, ShortReply, {Failed}, Written},
        {RO100, Download, ExtraBytes, {DownloadDoneRO100}, Done},
        {RO100, Download, Garbage, {DownloadDoneRO100}, Done},
        {RO100, Download, Babble, {DownloadDoneRO100, Failed, Inconsistent, Unverified, Unrecognised, MismatchRO100, SoftOn}, Either},
        {RO100, Download, Refuse, {SoftOn}, Written},
        {RO100, Download, PortVanishes, {Failed}, Written},
        {RO100, Upload, NoHeaderAnswer, {Failed}, Stopped},
        {RO100, Upload, NoDataAnswer, {Failed}, Stopped},
        {RO100, Upload, NoReply, {Failed}, Stopped},
        {RO100, Upload, Slow, {Failed}, Stopped},
        {RO100, Upload, ShortReply, {Failed}, Stopped},
        {RO100, Upload, ExtraBytes, {Failed, Inconsistent}, Stopped},
        {RO100, Upload, Garbage, {BadValueRO100, Failed}, Stopped},
        {RO100, Upload, Babble, {UploadDone, Failed, Inconsistent, Unrecognised, MismatchRO100}, Either},
        {RO100, Upload, PortVanishes, {Failed}, Stopped},
        {RO100, MemoryDump, NoHeaderAnswer, {Failed}, Stopped},
        {RO100, MemoryDump, NoDataAnswer, {Failed}, Stopped},
        {RO100, MemoryDump, NoReply, {Failed}, Stopped},
        {RO100, MemoryDump, Slow, {Failed}, Stopped},
        {RO100, MemoryDump, ShortReply, {Failed}, Stopped},
        {RO100, MemoryDump, ExtraBytes, {Failed, Inconsistent}, Stopped},
        {RO100, MemoryDump, Garbage, {BadValueRO100, Failed}, Stopped},
        {RO100, MemoryDump, Babble, {UploadDone, Failed, Inconsistent, Unrecognised, MismatchRO100}, Either},
        {RO100, MemoryDump, PortVanishes, {Failed}, Stopped},
        {RO100, Upload, WrongModel, {MismatchRO100}, Stopped},
        {RO100, Upload, DeviceBusy, {PortInUse, LinkFailed}, Stopped},
        {RO100, Upload, DeviceMissing, {NoSuchPort, LinkFailed}, Stopped},
        {DA300, Detection, NoHeaderAnswer, {LinkFailed}, Stopped},
        {DA300, Detection, NoDataAnswer, {LinkFailed}, Stopped},
        {DA300, Detection, NoReply, {LinkFailed}, Stopped},
        {DA300, Detection, Slow, {LinkFailed}, Stopped},
        {DA300, Detection, ShortReply, {LinkFailed}, Stopped},
        // Bytes past a reply put the identification out of step, as they put a reading of the image.
        {DA300, Detection, ExtraBytes, {LinkFailed}, Stopped},
        {DA300, Detection, Garbage, {Unrecognised}, Stopped},
        {DA300, Detection, PortVanishes, {LinkFailed}, Stopped},
        {DA300, Detection, WrongModel, {MismatchDA300Download}, Stopped},
        {DA300, Detection, DeviceBusy, {PortInUse, LinkFailed}, Stopped},
        {DA300, Detection, DeviceMissing, {NoSuchPort, LinkFailed}, Stopped},
        {DA300, Download, NoHeaderAnswer, {Failed}, Written},
        {DA300, Download, NoDataAnswer, {Failed}, Written},
        {DA300, Download, NoReply, {Failed}, Written},
        {DA300, Download, Slow, {Failed}, Written},
        {DA300, Download, ShortReply, {Failed}, Written},
        {DA300, Download, ExtraBytes, {DownloadDoneDA300}, Done},
        {DA300, Download, Garbage, {DownloadDoneDA300}, Done},
        {DA300, Download, Babble, {DownloadDoneDA300, Failed, Inconsistent, Unverified, Unrecognised, MismatchDA300Download}, Either},
        {DA300, Download, PortVanishes, {Failed}, Written},
        {DA300, Upload, NoHeaderAnswer, {Failed}, Stopped},
        {DA300, Upload, NoDataAnswer, {Failed}, Stopped},
        {DA300, Upload, NoReply, {Failed}, Stopped},
        {DA300, Upload, Slow, {Failed}, Stopped},
        {DA300, Upload, ShortReply, {Failed}, Stopped},
        {DA300, Upload, ExtraBytes, {Failed, Inconsistent}, Stopped},
        {DA300, Upload, Garbage, {BadValueDA300, Failed}, Stopped},
        {DA300, Upload, Babble, {UploadDone, Failed, Inconsistent, Unrecognised, MismatchDA300Upload}, Either},
        {DA300, Upload, PortVanishes, {Failed}, Stopped},
        {DA300, MemoryDump, NoHeaderAnswer, {Failed}, Stopped},
        {DA300, MemoryDump, NoDataAnswer, {Failed}, Stopped},
        {DA300, MemoryDump, NoReply, {Failed}, Stopped},
        {DA300, MemoryDump, Slow, {Failed}, Stopped},
        {DA300, MemoryDump, ShortReply, {Failed}, Stopped},
        {DA300, MemoryDump, ExtraBytes, {Failed, Inconsistent}, Stopped},
        {DA300, MemoryDump, Garbage, {BadValueDA300, Failed}, Stopped},
        {DA300, MemoryDump, Babble, {UploadDone, Failed, Inconsistent, Unrecognised, MismatchDA300Upload}, Either},
        {DA300, MemoryDump, PortVanishes, {Failed}, Stopped},
        {DA300, Upload, WrongModel, {MismatchDA300Upload}, Stopped},
        {DA300, Upload, DeviceBusy, {PortInUse, LinkFailed}, Stopped},
        {DA300, Upload, DeviceMissing, {NoSuchPort, LinkFailed}, Stopped},
        // The read half of a download: nothing is written; a reading garbled once differs from the
        // other, and one garbled alike twice is no image of this drive's size.
        {RO100, DownloadRead, NoReply, {Failed}, Stopped},
        {RO100, DownloadRead, ShortReply, {Failed}, Stopped},
        {RO100, DownloadRead, ExtraBytes, {Failed, Inconsistent}, Stopped},
        {RO100, DownloadRead, Garbage, {Failed, Inconsistent}, Stopped, Line::Instant, -1, 1},
        // Garbled alike in every reading: no check sees it, so the bytes no parameter owns go back
        // garbled; the read-back, garbled too, differs from what was written from the first
        // parameter, which the drive holds as sent.
        {RO100, DownloadRead, Garbage, {Failed, Unverified}, WrittenGarbled, Line::Instant, -1, -1, 0, false, {},
         "first at parameter A03"},
        {DA300, DownloadRead, Garbage, {Failed, Unverified}, WrittenGarbled, Line::Instant, -1, -1, 0, false, {},
         "first at parameter A020"},
        {RO100, DownloadRead, PortVanishes, {Failed}, Stopped},
        {DA300, DownloadRead, NoReply, {Failed}, Stopped},
        {DA300, DownloadRead, ShortReply, {Failed}, Stopped},
        {DA300, DownloadRead, ExtraBytes, {Failed, Inconsistent}, Stopped},
        {DA300, DownloadRead, Garbage, {Failed, Inconsistent}, Stopped, Line::Instant, -1, 1},
        {DA300, DownloadRead, PortVanishes, {Failed}, Stopped},
        // A later block only: the last EEPROM block or block 2 of a reading, the third EEPROM block
        // or block 2 of the write.
        {DA300, DownloadRead, Garbage, {Failed, Inconsistent}, Stopped, Line::Instant, -1, 1, 3},
        {DA300, Upload, Garbage, {Failed, Inconsistent}, Stopped, Line::Instant, -1, 1, 7},
        {DA300, Download, NoReply, {Failed}, Written, Line::Instant, -1, -1, 2},
        {DA300, Upload, NoReply, {Failed}, Stopped, Line::Instant, -1, -1, 3},
        // The read-back that verifies a download: a time-out, or an answer that differs from what
        // was written, is a failed download.
        {RO100, ReadBack, NoReply, {Failed, Unverified}, Written},
        {RO100, ReadBack, Garbage, {Failed, Unverified}, Written, Line::Instant, -1, 1},
        {RO100, ReadBack, PortVanishes, {Failed, Unverified}, Written},
        {DA300, ReadBack, NoReply, {Failed, Unverified}, Written},
        {DA300, ReadBack, Garbage, {Failed, Unverified}, Written, Line::Instant, -1, 1},
        {DA300, ReadBack, ShortReply, {Failed, Unverified}, Written},
        {DA300, ReadBack, PortVanishes, {Failed, Unverified}, Written},
        // An inverter of another size, and the mismatches of the other model of the family.
        {RO100, Download, OtherSize, {SizeIncorrect}, Stopped},
        {RO100, Upload, OtherSize, {SizeIncorrect}, Stopped},
        {RO100, Detection, MismatchA, {MismatchADownload}, Stopped},
        {RO100, Upload, MismatchA, {MismatchAUpload}, Stopped},
        {DA300, Detection, MismatchD, {MismatchDDownload}, Stopped},
        {DA300, Upload, MismatchD, {MismatchDUpload}, Stopped},
    };
    runCells(cells);
}

// At line speed the drive's extra bytes and babble arrive after the reply the host has taken, in
// the middle of the next exchange, and misalign it; a device that streams bytes answers every
// wait. No reading out of step is taken: a download ends in a failure with the drive's memory
// unchanged unless the drive then really holds the set-up byte for byte (then "Done", whose memory
// is checked); an upload loads nothing but an image read in step and alike twice.
TEST_F(FaultMatrix, AtLineSpeedNothingMisalignedIsTakenForDone)
{
    using enum Family;
    using enum Step;
    using enum Trouble;
    using enum End;
    using enum Line;
    const std::vector<std::string> failedRO100 = {DownloadDoneRO100, Failed, Inconsistent, Unverified, LinkFailed,
                                                  Unrecognised, MismatchRO100, SoftOn, SizeIncorrect};
    const std::vector<std::string> failedDA300 = {DownloadDoneDA300, Failed, Inconsistent, Unverified, LinkFailed,
                                                  Unrecognised, MismatchDA300Download, SizeIncorrect};
    const std::vector<std::string> uploadRO100 = {UploadDone, Failed, Inconsistent, LinkFailed, Unrecognised,
                                                  MismatchRO100, SizeIncorrect, BadValueRO100};
    const std::vector<std::string> uploadDA300 = {UploadDone, Failed, Inconsistent, LinkFailed, Unrecognised,
                                                  MismatchDA300Upload, BadValueDA300};
    const std::vector<Cell> cells = {
        // A sound drive at line speed: the check byte of the last EEPROM block comes after its wait.
        {RO100, Download, Sound, {DownloadDoneRO100}, Done, Paced},
        {DA300, Download, Sound, {DownloadDoneDA300}, Done, Paced},
        {RO100, Upload, Sound, {UploadDone}, Done, Paced},
        {DA300, Upload, Sound, {UploadDone}, Done, Paced},
        {RO100, Download, ExtraBytes, failedRO100, Safe, Paced, 1, -1, 0},
        {RO100, Download, ExtraBytes, failedRO100, Safe, Paced, 5, -1, 0},
        {DA300, Download, ExtraBytes, failedDA300, Safe, Paced, 1, -1, 0},
        {DA300, Download, ExtraBytes, failedDA300, Safe, Paced, 5, -1, 0},
        {DA300, Upload, ExtraBytes, uploadDA300, Safe, Paced, 1, -1, 0},
        {RO100, Upload, ExtraBytes, uploadRO100, Safe, Paced, 5, -1, 0},
        {RO100, Download, Babble, failedRO100, Safe, Paced, 40},
        {DA300, Download, Babble, failedDA300, Safe, Paced, 40},
        {DA300, Upload, Babble, uploadDA300, Safe, Paced, 40},
        // No drive at all: never "Download Complete".
        {DA300, Download, Streaming, {Failed, Inconsistent, Unverified, Unrecognised, MismatchDA300Download}, Safe,
         Paced},
        {DA300, Upload, Streaming, {Failed, Inconsistent, Unrecognised, MismatchDA300Upload}, Safe, Paced},
        {RO100, Download, Streaming, {Failed, Inconsistent, Unverified, LinkFailed, Unrecognised}, Safe, Paced},
    };
    runCells(cells);
}

// Bytes after a reply that come late, once the host has begun its next header, fall into the next
// exchange and shift every later answer alike in both readings of a download. No reading out of
// step is taken: a download writes nothing (unless the drive then holds exactly the set-up), an
// upload loads nothing, whatever the line adds.
TEST_F(FaultMatrix, LateBytesNeverShiftAReadingIntoTheDrive)
{
    using enum Family;
    using enum Step;
    using enum Trouble;
    using enum End;
    using enum Line;
    const std::vector<std::string> downloadRO100 = {DownloadDoneRO100, Failed, Inconsistent, LinkFailed,
                                                    Unrecognised, MismatchRO100};
    const std::vector<std::string> downloadDA300 = {DownloadDoneDA300, Failed, Inconsistent, LinkFailed,
                                                    Unrecognised, MismatchDA300Download};
    const std::vector<std::string> uploadRO100 = {UploadDone, Failed, Inconsistent, LinkFailed, Unrecognised,
                                                  MismatchRO100};
    const std::vector<std::string> uploadDA300 = {UploadDone, Failed, Inconsistent, LinkFailed, Unrecognised,
                                                  MismatchDA300Upload};
    std::vector<Cell> cells;
    // After every reply, detection and identification included, at line speed.
    for (const int n : {1, 2, 5}) {
        cells.push_back({RO100, Download, LateBytes, downloadRO100, Safe, Paced, n});
        cells.push_back({DA300, Download, LateBytes, downloadDA300, Safe, Paced, n});
        cells.push_back({RO100, Upload, LateBytes, uploadRO100, Safe, Paced, n});
        cells.push_back({DA300, Upload, LateBytes, uploadDA300, Safe, Paced, n});
    }
    const std::vector<Cell> more = {
        // After the replies of the image transfers only: the first reading is out of step.
        {RO100, Download, LateBytes, {Failed, Inconsistent}, Stopped, Paced, 1, -1, 0, false, blockCommands(RO100),
         "did not keep in step"},
        {DA300, Download, LateBytes, {Failed, Inconsistent}, Stopped, Paced, 1, -1, 0, false, blockCommands(DA300)},
        {RO100, Upload, LateBytes, {Failed, Inconsistent}, Stopped, Paced, 2, -1, 0, false, blockCommands(RO100)},
        {DA300, Upload, LateBytes, {Failed, Inconsistent}, Stopped, Paced, 5, -1, 0, false, blockCommands(DA300)},
        // One late byte once, in one exchange of one reading: block 1 of the first reading, the
        // second EEPROM block of the second, the last EEPROM block of the first (it falls into
        // the second reading).
        {RO100, Download, LateBytes, {Failed, Inconsistent}, Stopped, Instant, 1, 1, 0, false, {link::CmdReadBlock1}},
        {RO100, Upload, LateBytes, {Failed, Inconsistent}, Stopped, Instant, 1, 1, 0, false, {link::CmdReadBlock1}},
        {DA300, Download, LateBytes, {Failed, Inconsistent}, Stopped, Instant, 1, 1, 5, false, {link::CmdReadEeprom}},
        {DA300, Upload, LateBytes, {Failed, Inconsistent}, Stopped, Instant, 1, 1, 3, false, {link::CmdReadEeprom}},
        // Block 2 of the second reading: its late byte falls into the block-1 write and moves the
        // drive's acknowledgement into the place of a refusal, which is not taken out of step
        // (at line speed the late byte comes well before the header answer).
        {RO100, Download, LateBytes, {DownloadDoneRO100}, Done, Paced, 1, 1, 1, false, {link::CmdReadBlock2}},
        // After the last write: the read-back is out of step; the drive holds what was written.
        {RO100, Download, LateBytes, {Failed, Unverified}, WrittenWhole, Instant, 1, 1, 0, false,
         {link::CmdWriteBlock2}, "could not be read back"},
        {DA300, Download, LateBytes, {Failed, Unverified}, WrittenWhole, Instant, 1, 1, 3, false,
         {link::CmdWriteEeprom}, "could not be read back"},
    };
    cells.insert(cells.end(), more.begin(), more.end());
    runCells(cells);
}

// A byte that comes late after the header answer of an exchange of the identification (the series
// probe of the titan family, a key press or a display read of the RO100 family's detection) moves
// every later answer of it. The identification then fails as one that got no answer does: the
// failure box, never a box that names a drive the program did not read, nothing written. At line
// speed, so that the moved answers come as a drive sends them; one byte or three, once.
TEST_F(FaultMatrix, ALateByteInTheIdentificationNamesNoDrive)
{
    using enum Family;
    using enum Step;
    using enum Trouble;
    using enum End;
    using enum Line;
    const std::vector<int> probe = {link::CmdReadRam};
    const std::vector<int> press = {link::CmdPanelKey};
    const std::vector<int> display = {link::CmdReadPanel};
    const std::vector<Cell> cells = {
        {DA300, Detection, LateAfterHeader, {LinkFailed}, Stopped, Paced, 1, 1, 0, false, probe, LinkFailedBox},
        // Three bytes move the series byte onto a 0 of the data answer: an R300I read as a DA300.
        {DA300, Detection, LateAfterHeader, {LinkFailed}, Stopped, Paced, 3, 1, 0, false, probe, LinkFailedBox},
        {DA300, Upload, LateAfterHeader, {LinkFailed}, Stopped, Paced, 3, 1, 0, false, probe, LinkFailedBox},
        {DA300, Detection, LateAfterHeader, {LinkFailedDe}, Stopped, Paced, 3, 1, 0, true, probe, LinkFailedBoxDe},
        {RO100, Detection, LateAfterHeader, {LinkFailed}, Stopped, Paced, 1, 1, 0, false, press, LinkFailedBox},
        {RO100, Detection, LateAfterHeader, {LinkFailed}, Stopped, Paced, 3, 1, 0, false, press, LinkFailedBox},
        {RO100, Identification, LateAfterHeader, {LinkFailed}, Stopped, Paced, 1, 1, 0, false, display, LinkFailedBox},
        {RO100, Upload, LateAfterHeader, {LinkFailed}, Stopped, Paced, 1, 1, 0, false, press, LinkFailedBox},
    };
    runCells(cells);
}

// A late byte after the header answer of one of the online monitor's reads (one byte or three,
// once, at line speed): the switch-on's read of the maximum frequency, or a read of a poll (its
// first, the output frequency, and its last, the DC-link voltage). The moved answers would give a
// value made of other bytes; the read is out of step and counts as failed. At switch-on the window
// goes straight back to Off with the read's beep and no box, and reads nothing more; in a poll the
// tick ends in the failure path at that read, with its one box, and shows nothing of the tick. No
// shifted value is shown or divided by: switched on again, the monitor shows the drive's true
// values.
TEST_F(FaultMatrix, ALateByteInTheMonitorsReadsShowsNoValue)
{
    enum class Read { SwitchOn, FirstOfPoll, LastOfPoll };
    const char *const forward = "Status : Communications OK. Drive Currently in Forward Run Condition.";
    const char *const resting = "Status : No communications with >kTORVA< Inverter";
    for (const Family f : {Family::RO100, Family::DA300}) {
        // The reads of one poll.
        const int pollReads = f == Family::RO100 ? 5 : 4;
        for (const Read read : {Read::SwitchOn, Read::FirstOfPoll, Read::LastOfPoll}) {
            for (const int amount : {1, 3}) {
                SCOPED_TRACE(std::string(name(f)) + ", read " + std::to_string(static_cast<int>(read)) + ", " +
                             std::to_string(amount) + " late bytes");
                env.messageBox.calls.clear();
                startDrive(f, Line::Paced);
                shell::MonitorModel = f == Family::RO100 ? "RO100" : "R300I";
                auto &m = forms::instance<monitor::frmMonitor>();
                const int beeps = env.sound.beeps;
                const auto readsMade = [this] {
                    int n = 0;
                    for (const testsupport::FrameRecord &r : pty.sim->frameLog())
                        n += r.fromHost && r.kind == "header" && r.command == link::CmdReadRam;
                    return n;
                };
                if (read == Read::SwitchOn) {
                    pty.sim->injectFault({FaultKind::LateHeaderBytes, link::CmdReadRam, amount, 1, 0});
                    m.CommsOn.press();
                    EXPECT_FALSE(m.Timer1.Enabled());
                    EXPECT_EQ(env.sound.beeps, beeps + 1);
                    EXPECT_EQ(m.MaxHzText, 0);
                    EXPECT_EQ(readsMade(), 1);
                } else {
                    m.CommsOn.press();
                    ASSERT_TRUE(m.Timer1.Enabled());
                    m.Timer1.tick();
                    ASSERT_EQ(m.SpeedText.Text(), "50%");
                    ASSERT_EQ(m.StatusText.Text(), forward);
                    const int moved = read == Read::FirstOfPoll ? 0 : pollReads - 1;
                    pty.sim->clearFrameLog();
                    pty.sim->injectFault({FaultKind::LateHeaderBytes, link::CmdReadRam, amount, 1, moved});
                    std::vector<std::string> atBox;
                    env.messageBox.whileOpen = [&](const testsupport::ScriptedMessageBox::Call &) {
                        atBox = {m.SpeedText.Text(), m.CurrentText.Text(), m.StatusText.Text(),
                                 m.DCLinkLabel.Caption()};
                    };
                    m.Timer1.tick();
                    env.messageBox.whileOpen = nullptr;
                    EXPECT_EQ(boxesShown(), std::vector<std::string>{"Communications Error!"});
                    EXPECT_EQ(env.sound.beeps, beeps + 1);
                    // The previous tick's values while the box is open; the reads after the failed one
                    // not made.
                    EXPECT_EQ(atBox, (std::vector<std::string>{"50%", "50%", forward, "DC Link Voltage 565Vdc"}));
                    EXPECT_EQ(readsMade(), moved + 1);
                }
                EXPECT_FALSE(m.Timer1.Enabled());
                EXPECT_FALSE(mainForm().MSComm1.PortOpen());
                EXPECT_EQ(m.SpeedText.Text(), "%");
                EXPECT_EQ(m.StatusText.Text(), resting);
                EXPECT_EQ(mainForm().sbStatusBar.PanelText(4), "Offline");
                EXPECT_EQ(mainForm().sbStatusBar.PanelText(2), "");
                if (read == Read::SwitchOn) {
                    EXPECT_TRUE(env.messageBox.calls.empty());
                }

                // Switched on again, the drive's true values.
                env.messageBox.calls.clear();
                if (m.Timer1.Enabled())
                    m.CommsOn.press(); // a monitor left on (a failure above) is switched off first
                m.CommsOn.press();
                EXPECT_TRUE(m.Timer1.Enabled());
                EXPECT_EQ(m.MaxHzText, 50);
                m.Timer1.tick();
                EXPECT_EQ(m.SpeedText.Text(), "50%");
                EXPECT_EQ(m.StatusText.Text(), forward);
                EXPECT_TRUE(env.messageBox.calls.empty());
                m.ExitButton.press();
                EXPECT_FALSE(mainForm().MSComm1.PortOpen());
                for (const testsupport::FrameRecord &r : pty.sim->frameLog()) {
                    if (r.fromHost) {
                        EXPECT_TRUE(r.ok()) << testsupport::describe(r);
                    }
                }
            }
        }
    }
}

// The autotune wizard writes back the blocks it read: late bytes after the block replies put its
// reading out of step, and the run fails with the drive's memory unchanged.
TEST_F(FaultMatrix, TheAutotuneWizardWritesNoReadingOutOfStep)
{
    mainForm().mnuSLV.setEnabled(true);
    for (const Family f : {Family::RO100, Family::DA300}) {
        SCOPED_TRACE(name(f));
        const Bytes setup = driveSetup(f);
        SetupDocument &doc = document(f, f == Family::DA300 ? Trouble::MismatchD : Trouble::NoReply);
        startDrive(f, Line::Paced);
        ASSERT_TRUE(pty.sim->loadSetupImage(setup));
        pty.sim->setTuningDisplay({"Tuning END", "TUNING    OK"});
        for (const int command : blockCommands(f))
            pty.sim->injectFault({FaultKind::LateBytes, command, 1, -1});
        const std::vector<Bytes> memoryBefore = driveMemory();
        // The failure page.
        EXPECT_EQ(runAutotuneWizard(f), 4);
        EXPECT_FALSE(mainForm().MSComm1.PortOpen());
        EXPECT_EQ(driveMemory(), memoryBefore);
        doc.FileChange.setText("No");
        ASSERT_TRUE(doc.Unload());
    }
}

// A few cells as a German user sees them.
TEST_F(FaultMatrix, GermanTextsOfTheFailures)
{
    using enum Family;
    using enum Step;
    using enum Trouble;
    using enum End;
    const std::vector<Cell> cells = {
        {DA300, Detection, NoReply, {LinkFailedDe}, Stopped, Line::Instant, -1, -1, 0, true},
        {DA300, Download, NoReply, {FailedDe}, Written, Line::Instant, -1, -1, 0, true},
        {DA300, ReadBack, Garbage, {FailedDe, UnverifiedDe}, Written, Line::Instant, -1, 1, 0, true},
        {RO100, DownloadRead, Garbage, {FailedDe, InconsistentDe}, Stopped, Line::Instant, -1, 1, 0, true},
        {RO100, Upload, Garbage, {FailedDe, InconsistentDe}, Stopped, Line::Instant, -1, 1, 0, true},
        {DA300, Download, ExtraBytes, {DownloadDoneDA300De}, Done, Line::Instant, -1, -1, 0, true},
        {DA300, Upload, ExtraBytes, {FailedDe, InconsistentDe}, Stopped, Line::Instant, -1, -1, 0, true},
        {DA300, Upload, LateBytes, {FailedDe, InconsistentDe}, Stopped, Line::Instant, 1, 1, 0, true},
    };
    runCells(cells);
}

// The online monitor and the SLV autotune wizard on a drive that falls silent, garbles its
// replies or vanishes with its port: each ends without a hang, with its own report, the port
// closed and the status bar offline; a silent or vanished drive is never written.
TEST_F(FaultMatrix, TheMonitorAndTheAutotuneWizardOnAFaultyLine)
{
    struct Case {
        Family family;
        FaultKind fault;
    };
    const Case cases[] = {
        {Family::RO100, FaultKind::NoReply}, {Family::RO100, FaultKind::Garbage}, {Family::RO100, FaultKind::Vanish},
        {Family::DA300, FaultKind::NoReply}, {Family::DA300, FaultKind::Garbage}, {Family::DA300, FaultKind::Vanish},
    };
    mainForm().mnuSLV.setEnabled(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(name(c.family)) + ", fault " + std::to_string(static_cast<int>(c.fault)));

        // The monitor: switched on against a sound drive, then the drive goes wrong.
        startDrive(c.family);
        env.messageBox.calls.clear();
        bool stillPolling = true;
        env.modalHost.onShow = [&](forms::Form &form) {
            auto *m = dynamic_cast<monitor::frmMonitor *>(&form);
            if (!m)
                return;
            m->CommsOn.press();
            ASSERT_TRUE(m->Timer1.Enabled());
            m->Timer1.tick();
            pty.sim->injectFault({c.fault, -1, 0, -1});
            for (int tick = 0; tick < 3 && m->Timer1.Enabled(); ++tick)
                m->Timer1.tick();
            stillPolling = m->Timer1.Enabled();
            m->ExitButton.press();
        };
        mainForm().mnuMonOnline_Click();
        env.modalHost.onShow = nullptr;
        if (c.fault != FaultKind::Garbage) {
            EXPECT_FALSE(stillPolling);
            ASSERT_FALSE(env.messageBox.calls.empty());
            EXPECT_EQ(env.messageBox.calls.back().text, "Communications Error!");
        }
        EXPECT_FALSE(mainForm().MSComm1.PortOpen());
        EXPECT_EQ(mainForm().sbStatusBar.PanelText(4), "Offline");
        EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), "Offline Programming Mode");

        // The wizard on a set-up of the family (the DA300 family's tuning is a plain DA300 set-up's),
        // the drive wrong from the start.
        SetupDocument &doc = document(c.family, c.family == Family::DA300 ? Trouble::MismatchD : Trouble::NoReply);
        startDrive(c.family);
        pty.sim->setTuningDisplay({"Tuning END", "TUNING    OK"});
        pty.sim->injectFault({c.fault, -1, 0, -1});
        const std::vector<Bytes> memoryBefore = driveMemory();
        // The failure page.
        EXPECT_EQ(runAutotuneWizard(c.family), 4);
        EXPECT_FALSE(mainForm().MSComm1.PortOpen());
        if (c.fault != FaultKind::Garbage) {
            EXPECT_EQ(driveMemory(), memoryBefore);
        }
        doc.FileChange.setText("No");
        ASSERT_TRUE(doc.Unload());
    }
}

} // namespace
} // namespace orvane::shelltest
