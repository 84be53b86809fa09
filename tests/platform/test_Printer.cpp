// The printer layer: print positions in character columns, pages and jobs as the recording
// printer keeps them, the program's printer from the installed factory, and the Qt printer on a
// PDF file.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/Composition.h"
#include "platform/QtPrinter.h"
#include "support/ChildProcess.h"
#include "support/Errors.h"
#include "support/FileBytes.h"
#include "support/GuiApplication.h"
#include "support/RecordingPrinter.h"
#include "support/UnwritableFile.h"

using namespace orvane;
using namespace orvane::platform;
using namespace orvane::testsupport;
using orvane::testsupport::FileTrouble;

namespace {

TEST(Printer, TextsStandAtTheirColumnsAndABackwardColumnStartsANewLine)
{
    RecordingPrinterScope scope;
    Printer &p = ThePrinter();
    ASSERT_EQ(&p, &scope.printer);

    p.printAt(10, "Eprom3: 1");
    p.printAt(30, "0");
    p.printAt(40, "= 7");
    p.endLine();
    p.printAt(5, "abc");
    EXPECT_EQ(p.currentColumn(), 8);
    p.printAt(8, "d"); // the print position itself: same line
    p.printAt(3, "x"); // behind it: next line
    p.print("yz");
    p.printAt(1, "\xC3\xA4\xC3\xB6"); // two characters, four bytes
    EXPECT_EQ(p.currentColumn(), 3);
    p.printAt(5, "e");
    p.endLine();

    ASSERT_EQ(scope.printer.jobs.size(), 1u);
    const auto &lines = scope.printer.jobs[0].pages.at(0);
    const std::vector<std::string> expected = {
        "         Eprom3: 1           0         = 7",
        "    abcd",
        "  xyz",
        "\xC3\xA4\xC3\xB6  e",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_NE(scope.printer.openJob(), nullptr);
}

TEST(Printer, PagesAndJobs)
{
    RecordingPrinterScope scope;
    Printer &p = ThePrinter();
    p.print("one");
    p.endLine();
    p.NewPage();
    p.endLine(); // an empty line
    p.print("two");
    p.EndDoc();
    p.print("next job");
    p.EndDoc();
    p.EndDoc(); // nothing printed since: no job

    ASSERT_EQ(scope.printer.jobs.size(), 2u);
    EXPECT_TRUE(scope.printer.jobs[0].ended);
    EXPECT_EQ(scope.printer.jobs[0].pages,
              (std::vector<std::vector<std::string>>{{"one"}, {"", "two"}}));
    EXPECT_EQ(scope.printer.jobs[1].pages, (std::vector<std::vector<std::string>>{{"next job"}}));
    EXPECT_EQ(scope.printer.openJob(), nullptr);
}

// A print-out beside other work: the first printer error abandons its job (nothing of it goes out)
// and is kept; the parts after it print nothing, and the next print-out starts a job of its own.
TEST(Printer, ADiagnosticPrintOutStopsAtItsFirstErrorAndAbandonsItsJob)
{
    RecordingPrinterScope scope;
    scope.printer.failAfter = 3;
    DiagnosticPrintOut dump;
    int partsRun = 0;
    const auto part = [&partsRun](Printer &p) {
        ++partsRun;
        for (int i = 0; i < 2; ++i) {
            p.printAt(1, std::to_string(i));
            p.endLine();
        }
        p.NewPage();
    };
    dump.print(part);
    EXPECT_FALSE(dump.failure());
    dump.print(part); // fails at its second text
    dump.print(part);
    EXPECT_EQ(partsRun, 2);
    ASSERT_TRUE(dump.failure());
    EXPECT_EQ(dump.failure()->number(), PrinterError);
    ASSERT_EQ(scope.printer.jobs.size(), 1u);
    EXPECT_TRUE(scope.printer.jobs[0].killed);
    EXPECT_FALSE(scope.printer.jobs[0].ended);
    EXPECT_EQ(scope.printer.openJob(), nullptr);

    scope.printer.failAfter = -1;
    DiagnosticPrintOut next;
    next.print([](Printer &p) {
        p.printAt(1, "next");
        p.EndDoc();
    });
    EXPECT_FALSE(next.failure());
    ASSERT_EQ(scope.printer.jobs.size(), 2u);
    EXPECT_TRUE(scope.printer.jobs[1].ended);
    EXPECT_EQ(scope.printer.jobs[1].pages, (std::vector<std::vector<std::string>>{{"next"}}));
}

// Without a factory the printer is a wiring fault that names itself; where nothing is to be
// printed, the silent printer takes everything and fails nothing.
TEST(Printer, WithoutAFactoryThePrinterNamesItsSeamAndTheSilentOnePrintsNothing)
{
    {
        const orvane::app::Uninstalled none(printerFactory());
        try {
            ThePrinter();
            ADD_FAILURE() << "no error";
        } catch (const orvane::forms::MissingHook &e) {
            EXPECT_EQ(e.hookName(), "platform::PrinterFactory");
        }
    }
    const orvane::app::Composition silent = orvane::app::composePrinters(silentPrinterFactory());
    ThePrinter().printAt(10, "lost");
    ThePrinter().NewPage();
    ThePrinter().EndDoc();
    EXPECT_EQ(ThePrinter().DeviceName(), "");
}

class QtPrinterTest : public ::testing::Test {
protected:
    QtPrinterTest() { ensureGuiApplication(); }
    QTemporaryDir dir;
};

TEST_F(QtPrinterTest, AJobBecomesAPdfFileOfItsPages)
{
    const QString file = dir.filePath(QStringLiteral("dump.pdf"));
    {
        QtPrinter printer(file.toStdString());
        for (int i = 1; i <= 300; ++i) { // more lines than a page holds
            printer.printAt(10, "Eprom3: " + std::to_string(i));
            printer.printAt(30, "FC");
            printer.printAt(40, "= 1");
            printer.endLine();
        }
        printer.NewPage();
        printer.printAt(10, "last page");
        printer.EndDoc();
    }
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // At least three pages: the lines ran over one, then the new page.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 3) << bytes.count("/Type /Page");
}

TEST_F(QtPrinterTest, APrinterThatCannotStartRaisesThePrinterError)
{
    QtPrinter printer(dir.filePath(QStringLiteral("missing/folder/dump.pdf")).toStdString());
    EXPECT_EQ(errorOf([&] { printer.printAt(10, "x"); }), PrinterError);
}

// What a one-page job on the printer ends with: 0 when it went through, else the printer error
// with its description and the system's reason.
struct JobEnd {
    int number = 0;
    std::string description;
    std::string reason;
};

JobEnd printOnePage(Printer &printer)
{
    try {
        printer.printAt(10, "Eprom3: 1");
        printer.printAt(30, "0");
        printer.printAt(40, "= 7");
        printer.endLine();
        printer.EndDoc();
    } catch (const forms::RunTimeError &e) {
        return {e.number(), e.description(), e.reason()};
    }
    return {};
}

// A PDF file the job cannot write (a full disk, a read-only file, a missing folder, a file where
// the folder should be, a folder this user may not write): the printer error names the file and
// gives the system's reason, and the folder keeps what it held, the old file byte for byte. (A
// folder stops no superuser: the case runs in a child process as another user then.)
TEST_F(QtPrinterTest, AFileThatCannotBeWrittenKeepsTheOldOneAndGivesTheSystemsReason)
{
    for (const FileTrouble trouble : everyFileTrouble()) {
        SCOPED_TRACE(troubleName(trouble));
        const UnwritableFile file(trouble, dir.path());
        const auto check = [&file](const JobEnd &end) {
            EXPECT_EQ(end.number, PrinterError);
            EXPECT_NE(end.description.find(file.path), std::string::npos) << end.description;
            EXPECT_EQ(end.reason, file.reason);
        };
        if (troubleStopsThisUser(trouble)) {
            QtPrinter printer(file.path);
            JobEnd end;
            file.whileItStands([&] { end = printOnePage(printer); });
            check(end);
        } else {
            // The child takes the user and group "nobody", who may look into the test's folder and
            // owns the old file.
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther);
            ASSERT_EQ(::chown(file.path.c_str(), 65534, 65534), 0);
            const std::optional<int> child = runInChildProcess([&file] {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    return 2;
                QtPrinter printer(file.path);
                const JobEnd end = printOnePage(printer);
                return end.number == PrinterError && end.description.find(file.path) != std::string::npos &&
                               end.reason == file.reason
                           ? 0
                           : 1;
            });
            EXPECT_EQ(child, 0) << "1: another error, 2: the user could not be changed";
        }
        file.expectLeftAsItWas();
    }
}

// The program's printer set to a file as the printer dialog sets it. A job that the dialog did
// not ask for never replaces a file: it takes the first free name beside it, job by job; the
// document after an accepted dialog replaces the file chosen there, and only that one: a document
// that printed nothing ends the dialog's choice as well, and a cancelled dialog gives none.
TEST_F(QtPrinterTest, OnlyTheJobAfterTheDialogReplacesAnExistingFile)
{
    const std::string file = dir.filePath(QStringLiteral("dump.pdf")).toStdString();
    const auto path = [this](const char *name) { return dir.filePath(QString::fromLatin1(name)).toStdString(); };
    const auto exists = [&path](const char *name) { return QFileInfo::exists(QString::fromStdString(path(name))); };
    const QByteArray old = "%PDF-1.4 the print of last week\n";
    writeFileBytes(file, old);
    QtPrinter printer;
    const auto dialog = [&printer, &file](bool accepted) {
        return printer.chooseDevice([&file, accepted](QPrinter &device) {
            device.setOutputFormat(QPrinter::PdfFormat);
            device.setOutputFileName(QString::fromStdString(file));
            return accepted;
        });
    };

    // A cancelled dialog, then two jobs (the upload's memory print-out of an RO100-family drive).
    EXPECT_FALSE(dialog(false));
    ASSERT_EQ(printOnePage(printer).number, 0);
    ASSERT_EQ(printOnePage(printer).number, 0);
    EXPECT_EQ(readFileBytes(file), old);
    EXPECT_TRUE(readFileBytes(path("dump (1).pdf")).startsWith("%PDF"));
    EXPECT_TRUE(readFileBytes(path("dump (2).pdf")).startsWith("%PDF"));
    EXPECT_EQ(printer.DeviceName(), file);

    EXPECT_TRUE(dialog(true));
    ASSERT_EQ(printOnePage(printer).number, 0);
    const QByteArray printed = readFileBytes(file);
    EXPECT_TRUE(printed.startsWith("%PDF"));
    EXPECT_FALSE(exists("dump (3).pdf"));

    ASSERT_EQ(printOnePage(printer).number, 0);
    EXPECT_EQ(readFileBytes(file), printed);
    EXPECT_TRUE(exists("dump (3).pdf"));

    // A dialog whose document printed nothing: the next job is one no dialog asked for.
    EXPECT_TRUE(dialog(true));
    printer.EndDoc();
    ASSERT_EQ(printOnePage(printer).number, 0);
    EXPECT_EQ(readFileBytes(file), printed);
    EXPECT_TRUE(exists("dump (4).pdf"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5);
}

// A PDF device with no file, the default of a machine without printers: the job says that nothing
// has been chosen (no empty name), and the device and the printer dialog name it alike.
TEST_F(QtPrinterTest, APdfDeviceWithNoFileSaysNothingHasBeenChosen)
{
    QtPrinter printer;
    printer.device().setOutputFormat(QPrinter::PdfFormat);
    printer.device().setOutputFileName({});
    const JobEnd end = printOnePage(printer);
    EXPECT_EQ(end.number, PrinterError);
    EXPECT_EQ(end.description, "Printer error: no printer or file has been chosen");
    EXPECT_EQ(end.reason, "");
    EXPECT_EQ(printer.DeviceName(), deviceName(printer.device()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    const std::string file = dir.filePath(QStringLiteral("chosen.pdf")).toStdString();
    printer.device().setOutputFileName(QString::fromStdString(file));
    EXPECT_EQ(deviceName(printer.device()), file);
    EXPECT_EQ(printer.DeviceName(), file);
    ASSERT_EQ(printOnePage(printer).number, 0);
    EXPECT_TRUE(readFileBytes(file).startsWith("%PDF"));
}

// A job abandoned part way (a diagnostic print-out whose printer failed) writes no file.
TEST_F(QtPrinterTest, AnAbandonedJobWritesNothing)
{
    const std::string file = dir.filePath(QStringLiteral("dump.pdf")).toStdString();
    QtPrinter printer(file);
    printer.printAt(10, "Eprom3: 1");
    printer.NewPage();
    printer.KillDoc();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file)));
    ASSERT_EQ(printOnePage(printer).number, 0);
    EXPECT_TRUE(readFileBytes(file).startsWith("%PDF"));
}

} // namespace
