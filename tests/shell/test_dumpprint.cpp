// The memory print-out of an Upload into a document titled "Dump Memory", over a pseudo-terminal
// against the drive simulator with the program's own load procedures, printed on the Qt printer
// as the printer dialog left it: to a PDF file, or, as on a machine without printers, to a PDF
// device with no file. No dialog asks before this print-out, so it never replaces a file. The
// print-out is a diagnostic beside the upload: one it cannot make is said in one box of its own,
// and the upload goes on without it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "DriveMemory.h"
#include "TransferFixture.h"
#include "app/Composition.h"
#include "forms/RunTimeError.h"
#include "listing/SetupListing.h"
#include "platform/QtPrinter.h"
#include "support/DriveSimulator.h"
#include "support/FileBytes.h"
#include "support/GuiApplication.h"
#include "support/PtyPortFixture.h"
#include "support/UnwritableFile.h"

using namespace orvane;
using namespace orvane::transfertest;
using testsupport::DriveModel;
using testsupport::FileTrouble;

namespace {

// Fonts and paint devices for the Qt printer, before anything makes a plain application.
struct GuiApplicationFirst {
    GuiApplicationFirst() { testsupport::ensureGuiApplication(); }
};

// A box as the test compares it: title, flags, text.
struct Box {
    std::string title;
    int flags;
    std::string text;
    bool operator==(const Box &) const = default;
};

void PrintTo(const Box &box, std::ostream *os) { *os << "[" << box.title << " " << box.flags << ": " << box.text << "]"; }

class DumpPrintOverPty : private GuiApplicationFirst, public TransferTest {
protected:
    DumpPrintOverPty() { useComposedProcedures(); }

    // The program's printer as the printer dialog leaves it when the user chose a PDF file; with
    // no file, as a machine without printers has it before anything was chosen.
    static app::Composition printingTo(const std::string &file)
    {
        return app::composePrinters([file] {
            auto printer = std::make_unique<platform::QtPrinter>();
            printer->device().setOutputFormat(QPrinter::PdfFormat);
            printer->device().setOutputFileName(QString::fromStdString(file));
            return printer;
        });
    }

    struct Case {
        std::string model;
        DriveModel drive;
        int jobs; // the RO100 family prints its two blocks as two jobs, the DA300 family one
    };
    const std::vector<Case> cases = {{">kTORVA< ZN marabou 2.2", DriveModel::Z100, 2},
                                     {">kTORVA< ZN titan 11", DriveModel::R300I, 1}};

    // Uploads into a new document of the model, titled "Dump Memory", from a drive of that model
    // that holds a set-up of its own (one value differs from a new document's), in the language.
    // The drive must be left as it was and the document filled with the drive's set-up; gives
    // every box the upload showed.
    std::vector<Box> uploadWithDump(const Case &c, bool german)
    {
        pty.start(c.drive);
        listing::Lines held;
        {
            SetupDocument &source = document(c.model, german);
            forms::ScrollBar &bar = source.HScroll1(1);
            bar.setValue(bar.Value() == bar.Max() ? bar.Min() : bar.Max());
            setDriveMemory(*pty.sim, overlaid(source, driveMemory(*pty.sim)));
            listing::ListSetup(source, held);
            source.FileChange.setText("No");
            source.Unload();
        }
        const std::vector<testsupport::Bytes> memory = driveMemory(*pty.sim);
        SetupDocument &doc = document(c.model, german);
        doc.ProjectText.setText("Dump Memory");
        listing::Lines before;
        listing::ListSetup(doc, before);
        EXPECT_NE(before, held);
        setGerman(german);
        startTrace();
        mainForm().mnuFileUpload_Click();
        EXPECT_EQ(driveMemory(*pty.sim), memory);
        listing::Lines after;
        listing::ListSetup(doc, after);
        EXPECT_EQ(after, held);
        doc.FileChange.setText("No");
        doc.Unload();
        setGerman(false);
        std::vector<Box> boxes;
        for (const auto &call : env.messageBox.calls)
            boxes.push_back({call.title, call.flags, call.text});
        return boxes;
    }

    static Box uploadComplete(bool german)
    {
        return {german ? "Empfangs-Nachricht" : "Upload Message", forms::mb::Information,
                german ? "Angeschlossen an >kTORVA< ZN-Umrichter; Empfangsvorgang abgeschlossen"
                       : "Connected to >kTORVA< ZN Inverter & Upload Complete."};
    }

    // The box of a print-out that failed with the printer error of that description.
    static Box printFailed(bool german, const std::string &description, const std::string &reason = {})
    {
        return {german ? "Drucken" : "Print", forms::mb::Critical,
                forms::errorReportText(forms::RunTimeError(platform::PrinterError, description), german) +
                    (reason.empty() ? "" : "\r" + reason)};
    }

    testsupport::SteadyClock clock;
    testsupport::PtyDriveOnPort pty{mainForm().MSComm1, clock};
    QTemporaryDir dir;
};

// The file last printed stays as it was; each job of the print-out takes the next free name
// beside it, and the upload completes with its one box.
TEST_F(DumpPrintOverPty, ThePrintOutNeverReplacesTheFileLastPrinted)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        const QDir folder(dir.filePath(QString::fromStdString(c.model.substr(c.model.size() - 2))));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        const std::string file = folder.filePath(QStringLiteral("setup.pdf")).toStdString();
        const QByteArray old = "%PDF-1.4 the set-up printed last week\n";
        testsupport::writeFileBytes(file, old);
        std::vector<Box> boxes;
        {
            const app::Composition pdf = printingTo(file);
            boxes = uploadWithDump(c, false);
        }
        EXPECT_EQ(boxes, std::vector<Box>{uploadComplete(false)});
        EXPECT_EQ(testsupport::readFileBytes(file), old);
        QStringList expected = {QStringLiteral("setup.pdf")};
        for (int job = 1; job <= c.jobs; ++job) {
            const QString name = QStringLiteral("setup (%1).pdf").arg(job);
            expected.push_back(name);
            EXPECT_TRUE(testsupport::readFileBytes(folder.filePath(name).toStdString()).startsWith("%PDF")) << job;
        }
        expected.sort();
        EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), expected);
    }
}

// Nothing chosen to print to (a machine without printers, nothing printed yet in this run): one
// box says so, with no empty name, and the upload completes; no box blames the link.
TEST_F(DumpPrintOverPty, WithNothingChosenToPrintToOneBoxSaysSoAndTheUploadCompletes)
{
    for (const Case &c : cases) {
        for (const bool german : {false, true}) {
            SCOPED_TRACE(c.model + (german ? ", German" : ", English"));
            std::vector<Box> boxes;
            {
                const app::Composition nothingChosen = printingTo({});
                boxes = uploadWithDump(c, german);
            }
            EXPECT_EQ(boxes, (std::vector<Box>{printFailed(german, "Printer error: no printer or file has been chosen"),
                                               uploadComplete(german)}));
        }
    }
}

// A print-out that cannot be written (a full disk, a missing folder, a file where the folder should
// be, and, for a user other than the superuser, a folder not to be written): one box names the
// file the print-out tried and gives the system's reason, the upload completes, and nothing is left
// in the folder. (A read-only file is no trouble here: the print-out goes beside it.)
TEST_F(DumpPrintOverPty, APrintOutThatCannotBeWrittenIsSaidOnceAndTheUploadCompletes)
{
    for (const Case &c : cases) {
        for (const FileTrouble trouble : testsupport::everyFileTrouble()) {
            if (trouble == FileTrouble::ReadOnlyFile || !testsupport::troubleStopsThisUser(trouble))
                continue;
            for (const bool german : {false, true}) {
                SCOPED_TRACE(c.model + ", " + testsupport::troubleName(trouble) + (german ? ", German" : ", English"));
                const testsupport::UnwritableFile file(trouble, dir.path());
                std::vector<Box> boxes;
                {
                    const app::Composition pdf = printingTo(file.path);
                    file.whileItStands([&] { boxes = uploadWithDump(c, german); });
                }
                // Beside a file that stands, the print-out has a name of its own; a folder that
                // is none stops it before it begins.
                const std::string named =
                    file.old.isEmpty()
                        ? file.path
                        : QFileInfo(QString::fromStdString(file.path)).dir().filePath("print (1).pdf").toStdString();
                const bool beforeItBegins = trouble == FileTrouble::MissingFolder || trouble == FileTrouble::FileForFolder;
                const std::string description = std::string("Printer error: the print job could not be ") +
                                                (beforeItBegins ? "started" : "finished") + " on " + named;
                EXPECT_EQ(boxes, (std::vector<Box>{printFailed(german, description, file.reason), uploadComplete(german)}));
                file.expectLeftAsItWas();
            }
        }
    }
}

} // namespace
