// The memory print-out of an Upload into a document titled "Dump Memory", over a pseudo-terminal
// against the drive simulator with the program's own load procedures, printed on the Qt printer
// as the printer dialog left it: to a PDF file. No dialog asks before this print-out, so it never
// replaces a file; one it cannot write ends the upload with the procedure's error box.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "DriveMemory.h"
#include "TransferFixture.h"
#include "app/Composition.h"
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

class DumpPrintOverPty : private GuiApplicationFirst, public TransferTest {
protected:
    DumpPrintOverPty() { useComposedProcedures(); }

    // The program's printer as the printer dialog leaves it when the user chose a PDF file.
    static app::Composition printingTo(const std::string &file)
    {
        return app::composePrinters([file] {
            auto printer = std::make_unique<platform::QtPrinter>();
            printer->device().setOutputFormat(QPrinter::PdfFormat);
            printer->device().setOutputFileName(QString::fromStdString(file));
            return printer;
        });
    }

    // Uploads into a new document of the model, titled "Dump Memory", from a drive of that model.
    void uploadWithDump(const std::string &model, DriveModel drive)
    {
        SetupDocument &doc = document(model);
        doc.ProjectText.setText("Dump Memory");
        pty.start(drive);
        // The drive holds the set-up of a new document of its size.
        setDriveMemory(*pty.sim, overlaid(doc, driveMemory(*pty.sim)));
        startTrace();
        mainForm().mnuFileUpload_Click();
        doc.FileChange.setText("No");
        doc.Unload();
    }

    struct Case {
        std::string model;
        DriveModel drive;
        int jobs; // the RO100 family prints its two blocks as two jobs, the DA300 family one
    };
    const std::vector<Case> cases = {{">kTORVA< ZN marabou 2.2", DriveModel::Z100, 2},
                                     {">kTORVA< ZN titan 11", DriveModel::R300I, 1}};

    testsupport::SteadyClock clock;
    testsupport::PtyDriveOnPort pty{mainForm().MSComm1, clock};
    QTemporaryDir dir;
};

// The file last printed stays as it was; each job of the print-out takes the next free name
// beside it, and the upload completes.
TEST_F(DumpPrintOverPty, ThePrintOutNeverReplacesTheFileLastPrinted)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        const QDir folder(dir.filePath(QString::fromStdString(c.model.substr(c.model.size() - 2))));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        const std::string file = folder.filePath(QStringLiteral("setup.pdf")).toStdString();
        const QByteArray old = "%PDF-1.4 the set-up printed last week\n";
        testsupport::writeFileBytes(file, old);
        {
            const app::Composition pdf = printingTo(file);
            uploadWithDump(c.model, c.drive);
        }
        EXPECT_EQ(trace.at(trace.size() - 3), "box Upload Message: Connected to >kTORVA< ZN Inverter & Upload Complete.");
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

// A print-out that cannot be written (a full disk, a missing folder, a file where the folder should
// be, and, for a user other than the superuser, a folder not to be written) ends the upload with
// the procedure's error box, which names the file and gives the system's reason; nothing is left
// in the folder. (A read-only file is no trouble here: the print-out goes beside it.)
TEST_F(DumpPrintOverPty, APrintOutThatCannotBeWrittenEndsTheUploadWithTheErrorBox)
{
    for (const Case &c : cases) {
        for (const FileTrouble trouble : testsupport::everyFileTrouble()) {
            if (trouble == FileTrouble::ReadOnlyFile || !testsupport::troubleStopsThisUser(trouble))
                continue;
            SCOPED_TRACE(c.model + ", " + testsupport::troubleName(trouble));
            const testsupport::UnwritableFile file(trouble, dir.path());
            {
                const app::Composition pdf = printingTo(file.path);
                file.whileItStands([&] { uploadWithDump(c.model, c.drive); });
            }
            std::vector<testsupport::ScriptedMessageBox::Call> errors;
            for (const auto &box : env.messageBox.calls)
                if (box.title.starts_with("Upload Error "))
                    errors.push_back(box);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].flags, forms::mb::Critical);
            EXPECT_NE(errors[0].text.find(" 482 was generated by Orvane\r"), std::string::npos) << errors[0].text;
            // Beside a file that stands, the print-out has a name of its own.
            const std::string named =
                file.old.isEmpty() ? file.path
                                   : QFileInfo(QString::fromStdString(file.path)).dir().filePath("print (1).pdf").toStdString();
            EXPECT_NE(errors[0].text.find("Printer error: the print job could not be "), std::string::npos);
            EXPECT_NE(errors[0].text.find(" on " + named + "\r"), std::string::npos) << errors[0].text;
            EXPECT_TRUE(errors[0].text.ends_with("\rUpload\r" + file.reason)) << errors[0].text;
            file.expectLeftAsItWas();
        }
    }
}

} // namespace
