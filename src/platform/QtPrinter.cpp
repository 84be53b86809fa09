/*
 * Prints a document's pages through one QPrinter, whose settings pick between two routes. For a
 * real printer the painter draws on the QPrinter itself; for a PDF file it draws on a QPdfWriter
 * over a memory buffer, and the bytes reach the disk when the job ends. Whether m_fileJob is set
 * tells the later steps which route the job took. beginJob must come before drawText and
 * pageBreak, and endJob or abandonJob takes the painter, the writer and the buffer down again.
 */
#include "platform/QtPrinter.h"

#include <cerrno>
#include <utility>

#include <sys/stat.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>

#include "forms/RunTimeError.h"
#include "forms/files.h"

namespace orvane::platform {

namespace {
// The printer error, with the system's reason when there is one.
[[noreturn]] void printerFailure(const std::string &what, const std::string &reason = {})
{
    forms::RunTimeError error(PrinterError, "Printer error: " + what);
    if (!reason.empty())
        error.withReason(reason);
    throw error;
}

// The system's reason why the folder of the file is none to write it in; empty when it is one.
std::string folderMissing(const QString &file)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0)
        return qt_error_string(errno).toStdString();
    // Here stat succeeded and errno says nothing, so ENOTDIR supplies the reason.
    if (!S_ISDIR(st.st_mode))
        return qt_error_string(ENOTDIR).toStdString();
    return {};
}

// True when the QPrinter writes a PDF file.
bool printsToFile(const QPrinter &device)
{
    // The PDF format counts even while no file is named; beginJob refuses that case.
    return device.outputFormat() == QPrinter::PdfFormat || !device.outputFileName().isEmpty();
}

// The first name beside the file that nothing holds: "name (1).pdf", "name (2).pdf", ...
QString freeNameBeside(const QString &file)
{
    const QFileInfo info(file);
    // Only the part after the last dot is the suffix, so "a.b.pdf" becomes "a.b (1).pdf", and a
    // name without a suffix gets no trailing dot.
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1;; ++n) {
        const QString name = QDir(info.path()).filePath(
            QStringLiteral("%1 (%2)%3").arg(info.completeBaseName(), QString::number(n), suffix));
        if (!QFileInfo::exists(name))
            return name;
    }
}
} // namespace

std::string deviceName(const QPrinter &device)
{
    // A job for a file names the file it writes, as its errors do.
    if (printsToFile(device))
        return device.outputFileName().toStdString();
    return device.printerName().toStdString();
}

QtPrinter::QtPrinter(std::string pdfFile)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_replacing(pdfFile.empty() ? Replacing::NoJob : Replacing::EveryJob)
{
    // The program's printer must go while the application still stands: an unfinished job
    // (a dump cut short by a time-out) is abandoned when the program ends.
    static const bool registered = [] {
        // The static's initialiser runs once per process, so the routine is added a single time
        // however many printers are made.
        qAddPostRoutine(dropThePrinter);
        return true;
    }();
    (void)registered;
    if (!pdfFile.empty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(QString::fromStdString(pdfFile));
    }
}

// Left to themselves, the members would go in reverse order, the writer and its buffer before the
// painter that still draws on them; abandonJob ends the painter first.
QtPrinter::~QtPrinter()
{
    // A job that was never ended is abandoned, not printed half (one for a file is not written).
    abandonJob();
}

bool QtPrinter::chooseDevice(const std::function<bool(QPrinter &)> &dialog)
{
    if (!dialog(*m_printer))
        return false;
    // Only NoJob is raised. Overwriting EveryJob would let documentEnded take away the right to
    // replace the file named at construction.
    if (m_replacing == Replacing::NoJob)
        m_replacing = Replacing::ThisDocument;
    return true;
}

std::string QtPrinter::DeviceName() const { return deviceName(*m_printer); }

bool QtPrinter::printsToFile() const { return platform::printsToFile(*m_printer); }

QFont QtPrinter::qfont() const
{
    QFont f(QString::fromStdString(font().name));
    // Qt wants a point size above zero, so 10 stands in for a missing or negative one.
    f.setPointSizeF(font().size > 0 ? font().size : 10);
    f.setBold(font().bold);
    return f;
}

void QtPrinter::measure() const
{
    if (m_measured)
        return;
    // Measuring against the printer gives the metrics in its own pixels, the unit in which
    // drawText places text.
    const QFontMetricsF metrics(qfont(), m_printer.get());
    m_columnWidth = metrics.averageCharWidth();
    m_lineHeight = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    m_measured = true;
}

void QtPrinter::fontChanged()
{
    m_measured = false;
    // A painter at work keeps its own copy of the font and must be given the new one as well.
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
    // The area inside the margins, in device pixels like lineHeight().
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
}

int QtPrinter::linesPerSheet() const
{
    const double line = lineHeight();
    // The cast drops a line that fits only in part: 1000 pixels at 30 a line give 33. A height of
    // zero gives 0 instead of a division by it.
    return line > 0 ? static_cast<int>(sheetHeight() / line) : 0;
}

void QtPrinter::beginJob()
{
    const bool toFile = printsToFile();
    if (!toFile && !m_printer->isValid())
        printerFailure("no printer is installed");
    if (toFile) {
        const QString file = m_printer->outputFileName();
        if (file.isEmpty())
            printerFailure("no printer or file has been chosen");
        // Checked before any page is drawn, because the file itself is not touched until the job
        // ends.
        const std::string missing = folderMissing(file);
        if (!missing.empty())
            printerFailure("the print job could not be started on " + DeviceName(), missing);
        // The same document the device would write, made in memory on the device's settings.
        m_fileBytes = std::make_unique<QBuffer>();
        m_fileBytes->open(QIODevice::WriteOnly);
        // The writer keeps a plain pointer to the buffer, so the buffer must outlive it.
        m_fileJob = std::make_unique<QPdfWriter>(m_fileBytes.get());
        m_fileJob->setPdfVersion(m_printer->pdfVersion());
        m_fileJob->setCreator(m_printer->creator());
        m_fileJob->setTitle(m_printer->docName());
        // Layout and resolution must match the QPrinter's, since positions are worked out from its
        // metrics and sheet height.
        m_fileJob->setPageLayout(m_printer->pageLayout());
        m_fileJob->setResolution(m_printer->resolution());
    }
    m_painter = std::make_unique<QPainter>();
    QPaintDevice *device = m_fileJob ? static_cast<QPaintDevice *>(m_fileJob.get()) : m_printer.get();
    if (!m_painter->begin(device)) {
        // With the painter gone, a later endJob returns at once.
        m_painter.reset();
        m_fileJob.reset();
        m_fileBytes.reset();
        printerFailure("the print job could not be started on " + DeviceName());
    }
    // begin() resets the painter's settings, so the font can only be set after it.
    m_painter->setFont(qfont());
}

void QtPrinter::drawText(double x, double y, const std::string &text)
{
    measure();
    // Qt places text by its baseline while y is the top of the line: y = 100 with an ascent of 40
    // draws at 140.
    m_painter->drawText(QPointF(x, y + m_ascent), QString::fromStdString(text));
}

void QtPrinter::pageBreak()
{
    const bool started = m_fileJob ? m_fileJob->newPage() : m_printer->newPage();
    if (!started)
        printerFailure("a new sheet could not be started on " + DeviceName());
}

void QtPrinter::endJob()
{
    if (!m_painter)
        return;
    if (m_fileJob) {
        writeFileJob();
        return;
    }
    const bool finished = m_painter->end();
    // Dropped before the error is raised, so that a failed job does not linger as a running one.
    m_painter.reset();
    if (!finished)
        printerFailure("the print job could not be finished on " + DeviceName());
}

void QtPrinter::abandonJob()
{
    if (m_painter && m_painter->isActive()) {
        // The abort must precede end(), which would otherwise hand the job over as finished. A
        // file job needs none, as its pages vanish with the buffer.
        if (!m_fileJob)
            m_printer->abort();
        m_painter->end();
    }
    m_painter.reset();
    m_fileJob.reset();
    m_fileBytes.reset();
}

void QtPrinter::documentEnded()
{
    // The dialog's choice holds for the document that follows it, and for no later one.
    if (m_replacing == Replacing::ThisDocument)
        m_replacing = Replacing::NoJob;
}

void QtPrinter::writeFileJob()
{
    // Ending the painter completes the PDF in the buffer, so the bytes may be taken only
    // afterwards.
    const bool finished = m_painter->end();
    m_painter.reset();
    m_fileJob.reset();
    // This copy shares the data and stays valid when the buffer is dropped.
    const QByteArray bytes = m_fileBytes->data();
    m_fileBytes.reset();
    QString file = m_printer->outputFileName();
    if (m_replacing == Replacing::NoJob && QFileInfo::exists(file))
        file = freeNameBeside(file);
    const std::string name = file.toStdString();
    // Raised ahead of the write, so an unfinished document never replaces a file.
    if (!finished)
        printerFailure("the print job could not be finished on " + name);
    try {
        forms::atomicWrite(name, bytes);
    } catch (const forms::RunTimeError &e) {
        // Turns the file error into a printer error, falling back on its description when it has
        // no reason.
        printerFailure("the print job could not be finished on " + name, e.reason().empty() ? e.description() : e.reason());
    }
}

PrinterFactory qtPrinterFactory()
{
    return [] { return std::make_unique<QtPrinter>(); };
}

} // namespace orvane::platform
