#include "platform/QtPrinter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include "forms/RunTimeError.h"

namespace orvane::platform {

namespace {
[[noreturn]] void printerFailure(const std::string &what)
{
    throw forms::RunTimeError(PrinterError, "Printer error: " + what);
}
} // namespace

QtPrinter::QtPrinter(std::string pdfFile) : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The program's printer must go while the application still stands: an unfinished job
    // (a dump cut short by a time-out) is abandoned when the program ends.
    static const bool registered = [] {
        qAddPostRoutine(dropThePrinter);
        return true;
    }();
    (void)registered;
    if (!pdfFile.empty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(QString::fromStdString(pdfFile));
    }
}

QtPrinter::~QtPrinter()
{
    // A job that was never ended is abandoned, not printed half.
    if (m_painter && m_painter->isActive()) {
        m_printer->abort();
        m_painter->end();
    }
}

std::string QtPrinter::DeviceName() const
{
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return m_printer->outputFileName().toStdString();
    return m_printer->printerName().toStdString();
}

bool QtPrinter::printsToFile() const
{
    return m_printer->outputFormat() == QPrinter::PdfFormat || !m_printer->outputFileName().isEmpty();
}

QFont QtPrinter::qfont() const
{
    QFont f(QString::fromStdString(font().name));
    f.setPointSizeF(font().size > 0 ? font().size : 10);
    f.setBold(font().bold);
    return f;
}

void QtPrinter::measure() const
{
    if (m_measured)
        return;
    const QFontMetricsF metrics(qfont(), m_printer.get());
    m_columnWidth = metrics.averageCharWidth();
    m_lineHeight = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    m_measured = true;
}

void QtPrinter::fontChanged()
{
    m_measured = false;
    if (m_painter && m_painter->isActive())
        m_painter->setFont(qfont());
}

void QtPrinter::copiesChanged() { m_printer->setCopyCount(copies() > 0 ? copies() : 1); }

double QtPrinter::columnWidth() const
{
    measure();
    return m_columnWidth;
}

double QtPrinter::textWidth(const std::string &text) const
{
    return QFontMetricsF(qfont(), m_printer.get()).horizontalAdvance(QString::fromStdString(text));
}

double QtPrinter::lineHeight() const
{
    measure();
    return m_lineHeight;
}

double QtPrinter::sheetHeight() const
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
}

int QtPrinter::linesPerSheet() const
{
    const double line = lineHeight();
    return line > 0 ? static_cast<int>(sheetHeight() / line) : 0;
}

void QtPrinter::beginJob()
{
    if (m_printer->outputFormat() != QPrinter::PdfFormat && !m_printer->isValid())
        printerFailure("no printer is installed");
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        m_painter.reset();
        printerFailure("the print job could not be started on " + DeviceName());
    }
    m_painter->setFont(qfont());
}

void QtPrinter::drawText(double x, double y, const std::string &text)
{
    measure();
    m_painter->drawText(QPointF(x, y + m_ascent), QString::fromStdString(text));
}

void QtPrinter::pageBreak()
{
    if (!m_printer->newPage())
        printerFailure("a new sheet could not be started on " + DeviceName());
}

void QtPrinter::endJob()
{
    if (!m_painter)
        return;
    const bool finished = m_painter->end();
    m_painter.reset();
    if (!finished)
        printerFailure("the print job could not be finished on " + DeviceName());
}

PrinterFactory qtPrinterFactory()
{
    return [] { return std::make_unique<QtPrinter>(); };
}

} // namespace orvane::platform
