// The print-out on the Qt printer, offscreen, to a PDF file: the sheets the printer starts by
// itself come out as the recording printer counts them.

#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include "PrintFixture.h"
#include "platform/QtPrinter.h"
#include "print/KYV32Print.h"
#include "support/GuiApplication.h"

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

        const platform::PrinterFactory recording = platform::installPrinterFactory(makePrinter);
        EXPECT_EQ(platform::ThePrinter().DeviceName(), file.toStdString());
        print::PrintSetup(doc, 1);
        platform::installPrinterFactory(recording);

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

} // namespace
} // namespace orvane::printtest
