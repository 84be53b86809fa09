// The print-out on the Qt printer, offscreen, to a PDF file: the sheets the printer starts by
// itself come out as the recording printer counts them.

#include <gtest/gtest.h>

#include <optional>

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include "PrintFixture.h"
#include "app/Composition.h"
#include "platform/QtPrinter.h"
#include "print/KYV32Print.h"
#include "support/GuiApplication.h"
#include "support/PrintFileFailure.h"

namespace orvane::printtest {
namespace {

using document::SetupDocument;

int pdfPages(const QString &file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = pdf.readAll();
    return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "));
}

TEST_F(PrintTest, PrintedToAPdfFileAFulmarAndATitanHaveTheSheetsTheRecordingPrinterCounted)
{
    testsupport::ensureGuiApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("setup.pdf"));
    // The device's own paper, and a small one on which the sheets run full before the breaks.
    struct Case {
        bool titan;
        bool small;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        const bool titan = c.titan;
        const bool small = c.small;
        SCOPED_TRACE(std::string(titan ? "titan" : "fulmar") + (small ? ", A6" : ", default paper"));
        SetupDocument &doc = titan ? static_cast<SetupDocument &>(createTitan(">kTORVA< ZN titan 22"))
                                   : create(">kTORVA< ZN fulmar 2.2", "400V");
        doc.ProjectText.setText("To a PDF file");
        const auto makePrinter = [&file, small] {
            auto qt = std::make_unique<platform::QtPrinter>(file.toStdString());
            if (small)
                qt->device().setPageSize(QPageSize(QPageSize::A6));
            return qt;
        };
        // The sheet of the Qt printer in lines of the print-out's font, regular and bold alike.
        const auto probe = makePrinter();
        probe->setFontName("Arial");
        probe->setFontSize(8);
        const int lines = probe->linesPerSheet();
        probe->setFontBold(true);
        ASSERT_EQ(probe->linesPerSheet(), lines);
        ASSERT_GT(lines, 20);

        {
            const app::Composition pdf = app::composePrinters(makePrinter);
            EXPECT_EQ(platform::ThePrinter().DeviceName(), file.toStdString());
            print::PrintSetup(doc, 1);
        }

        printer().linesPerSheet = lines;
        print::PrintSetup(doc, 1);
        ASSERT_EQ(printer().jobs.size(), 1u);
        const int sheets = static_cast<int>(printer().jobs[0].pages.size());
        const int forced = titan ? 4 : 3;
        if (small)
            EXPECT_GT(sheets, forced); // sheets the printer started by itself
        else
            EXPECT_EQ(sheets, forced);
        EXPECT_EQ(pdfPages(file), sheets);
        doc.Unload();
    }
}

// A PDF file is written anew by every job: all copies of a print-out go into the one file,
// each from a sheet numbered 1, as the recording printer shows for a printer that writes a file.
TEST_F(PrintTest, EveryCopyPrintedToAPdfFileIsInTheFile)
{
    testsupport::ensureGuiApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("copies.pdf"));
    std::optional<app::Composition> pdf(
        app::composePrinters([&file] { return std::make_unique<platform::QtPrinter>(file.toStdString()); }));
    struct Case {
        bool titan;
        int copies;
    };
    std::vector<int> singleSheets;
    for (const Case c : {Case{false, 1}, Case{false, 3}, Case{true, 1}, Case{true, 2}}) {
        SCOPED_TRACE(std::string(c.titan ? "titan, " : "fulmar, ") + std::to_string(c.copies) + " copies");
        SetupDocument &doc = c.titan ? static_cast<SetupDocument &>(createTitan(">kTORVA< ZN titan 22"))
                                     : create(">kTORVA< ZN fulmar 2.2", "400V");
        EXPECT_TRUE(platform::ThePrinter().printsToFile());
        print::PrintSetup(doc, float(c.copies));
        print::finishPrintCommand(std::nullopt, false);
        const int sheets = pdfPages(file);
        if (c.copies == 1)
            singleSheets.push_back(sheets);
        ASSERT_FALSE(singleSheets.empty());
        EXPECT_EQ(sheets, c.copies * singleSheets.back());
        doc.Unload();
    }
    pdf.reset();
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// File, Print onto a PDF file that cannot be written (a full disk, a read-only file, a missing
// folder, a file where the folder should be, and, for a user other than the superuser, a folder
// not to be written): the critical box of the command names the file and gives the system's
// reason, in English and in German, the status bar is idle again, and the folder keeps what it
// held, the old file byte for byte.
TEST_F(PrintTest, FilePrintOntoAFileThatCannotBeWrittenSaysSoAndKeepsTheOldFile)
{
    create(">kTORVA< ZN marabou 0.7", "400V");
    testsupport::expectEveryUnwritablePrintFileReported(env.messageBox, [this](bool german) {
        setGerman(german);
        env.messageBox.calls.clear();
        mainForm().mnuFilePrint_Click();
        EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), german ? "Offline Programmier-Modus" : "Offline Programming Mode");
    });
}

TEST_F(PrintTest, CopiesForAPrinterThatWritesAFileShareOneJobEachFromSheetOne)
{
    SetupDocument &doc = create(">kTORVA< ZN marabou 2.2", "400V");
    printer().linesPerSheet = 60;
    print::PrintSetup(doc, 1);
    ASSERT_EQ(printer().jobs.size(), 1u);
    const std::vector<std::vector<std::string>> one = printer().jobs[0].pages;

    printer().jobs.clear();
    printer().toFile = true;
    print::PrintSetup(doc, 3);
    ASSERT_EQ(printer().jobs.size(), 1u);
    EXPECT_TRUE(printer().jobs[0].ended);
    const auto &pages = printer().jobs[0].pages;
    ASSERT_EQ(pages.size(), 3 * one.size());
    for (std::size_t copy = 0; copy < 3; ++copy)
        for (std::size_t sheet = 0; sheet < one.size(); ++sheet)
            EXPECT_EQ(pages[copy * one.size() + sheet], one[sheet]) << "copy " << copy + 1 << ", sheet " << sheet + 1;
}

} // namespace
} // namespace orvane::printtest
