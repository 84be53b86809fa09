#include "platform/QtPrinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QCoreApplication>
#include <QString>

#include "forms/RunTimeError.h"

namespace orvane::platform {

namespace {
[[noreturn]] void printerFailure(const std::string &what)
{
    throw forms::RunTimeError(PrinterError, "Printer error: " + what);
}
} // namespace

QtPrinter::QtPrinter(std::string pdfFile) : m_pdfFile(std::move(pdfFile))
{
    // The program's printer must go while the application still stands: an unfinished job
    // (a dump cut short by a time-out) is abandoned when the program ends.
    static const bool registered = [] {
        qAddPostRoutine(dropThePrinter);
        return true;
    }();
    (void)registered;
}

QtPrinter::~QtPrinter()
{
    // A job that was never ended is abandoned, not printed half.
    if (m_painter && m_painter->isActive()) {
        m_printer->abort();
        m_painter->end();
    }
}

QPainter &QtPrinter::painter()
{
    if (m_painter && m_painter->isActive())
        return *m_painter;
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!m_pdfFile.empty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(QString::fromStdString(m_pdfFile));
    } else if (!m_printer->isValid()) {
        printerFailure("no printer is installed");
    }
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get()))
        printerFailure("the print job could not be started on " +
                       (m_pdfFile.empty() ? m_printer->printerName().toStdString() : m_pdfFile));
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    m_painter->setFont(font);
    const QFontMetricsF metrics(m_painter->font(), m_printer.get());
    m_columnWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    m_lineHeight = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    m_y = 0;
    return *m_painter;
}

void QtPrinter::drawText(int column, const std::string &text)
{
    QPainter &p = painter();
    if (m_y + m_lineHeight > m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height())
        pageBreak();
    p.drawText(QPointF((column - 1) * m_columnWidth, m_y + m_ascent), QString::fromStdString(text));
}

void QtPrinter::lineFeed()
{
    painter();
    m_y += m_lineHeight;
}

void QtPrinter::pageBreak()
{
    painter();
    if (!m_printer->newPage())
        printerFailure("a new page could not be started");
    m_y = 0;
}

void QtPrinter::endJob()
{
    if (!m_painter || !m_painter->isActive())
        return;
    const bool finished = m_painter->end();
    m_painter.reset();
    m_printer.reset();
    if (!finished)
        printerFailure("the print job could not be finished");
}

PrinterFactory qtPrinterFactory()
{
    return [] { return std::make_unique<QtPrinter>(); };
}

} // namespace orvane::platform
