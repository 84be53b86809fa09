// The printer layer: print positions in character columns, pages and jobs as the recording
// printer keeps them, the program's printer from the installed factory, and the Qt printer on a
// PDF file.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/Composition.h"
#include "platform/QtPrinter.h"
#include "support/Errors.h"
#include "support/GuiApplication.h"
#include "support/RecordingPrinter.h"

using namespace orvane;
using namespace orvane::platform;
using namespace orvane::testsupport;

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

} // namespace
