/*
 * Lays text out on lines and sheets for a device whose drawing subclasses supply. Printing opens a
 * job on demand, moves to a new sheet before a line that would not fit, draws, and advances the
 * shared position m_x, m_y; EndDoc or KillDoc closes the job and resets that state. The functions
 * after the class keep one shared printer, made on first use by an installed factory.
 */
#include "platform/Printer.h"

#include <cmath>
#include <utility>

#include "forms/Services.h"

namespace orvane::platform {

namespace {
// Positions closer than this (in device units, against a column width) are the same position.
constexpr double Tolerance = 1e-6;
} // namespace

void Printer::setFontName(const std::string &name)
{
    m_font.name = name;
    fontChanged();
}

void Printer::setFontSize(double points)
{
    m_font.size = points;
    fontChanged();
}

void Printer::setFontBold(bool bold)
{
    m_font.bold = bold;
    fontChanged();
}

void Printer::setCopies(int copies)
{
    m_copies = copies;
    copiesChanged();
}

int Printer::currentColumn() const
{
    const double width = columnWidth();
    // With a width of 12 and m_x at 24 this gives 24 / 12 + 1 = column 3.
    return width > 0 ? static_cast<int>(std::lround(m_x / width)) + 1 : 1;
}

void Printer::printAt(int column, const std::string &text)
{
    if (column < 1)
        column = 1;
    const double x = (column - 1) * columnWidth();
    // With a column width of 10 and m_x at 50, column 3 lies at 20, so the line ends first. The
    // tolerance keeps rounding noise from breaking the line at an equal position.
    if (x < m_x - Tolerance * columnWidth())
        endLine();
    m_x = x;
    print(text);
}

void Printer::print(const std::string &text)
{
    ensureJob();
    if (!m_lineStarted) {
        // The item keeps its column when the line goes to a new sheet.
        const double x = m_x;
        ensureRoom();
        m_x = x;
        m_lineStarted = true;
    }
    drawText(m_x, m_y, text);
    m_x += textWidth(text);
}

void Printer::endLine()
{
    ensureJob();
    // A blank line has not passed through print, so its room is checked here.
    if (!m_lineStarted)
        ensureRoom();
    lineFeed();
    m_y += lineHeight();
    m_x = 0;
    m_lineStarted = false;
}

void Printer::NewPage()
{
    ensureJob();
    newSheet();
}

void Printer::NewCopy()
{
    NewPage();
    m_page = 1;
}

void Printer::EndDoc()
{
    // The document ends whether or not its job could be handed on.
    const DocumentEnd end(*this);
    if (!m_inJob)
        return;
    // Reset before endJob, so that an error raised there still leaves no job open.
    resetJob();
    endJob();
}

void Printer::KillDoc()
{
    const DocumentEnd end(*this);
    if (!m_inJob)
        return;
    resetJob();
    abandonJob();
}

void Printer::resetJob()
{
    m_inJob = false;
    m_lineStarted = false;
    m_x = 0;
    m_y = 0;
    m_page = 1;
}

void Printer::ensureJob()
{
    if (m_inJob)
        return;
    // An error here leaves m_inJob false, so the next item tries again. m_x is not reset below
    // because printAt has already set it.
    beginJob();
    m_inJob = true;
    m_lineStarted = false;
    m_page = 1;
    m_y = 0;
}

void Printer::ensureRoom()
{
    const double height = sheetHeight();
    // On a sheet of height 100, a line of 12 fits at m_y 84 (to 96) but not at 96 (to 108). The
    // m_y > 0 test lets a line taller than the sheet print at its top.
    if (height > 0 && m_y > 0 && m_y + lineHeight() > height + Tolerance)
        newSheet();
}

void Printer::newSheet()
{
    pageBreak();
    ++m_page;
    m_x = 0;
    m_y = 0;
    m_lineStarted = false;
}

namespace {

class SilentPrinter : public Printer {
public:
    std::string DeviceName() const override { return {}; }

protected:
    void beginJob() override {}
    double columnWidth() const override { return 1; }
    double textWidth(const std::string &) const override { return 0; }
    double lineHeight() const override { return 1; }
    double sheetHeight() const override { return 0; }
    void drawText(double, double, const std::string &) override {}
    void lineFeed() override {}
    void pageBreak() override {}
    void endJob() override {}
};

std::unique_ptr<Printer> &madePrinter()
{
    static std::unique_ptr<Printer> printer;
    return printer;
}

} // namespace

forms::Hook<std::unique_ptr<Printer>()> &printerFactory()
{
    static forms::Hook<std::unique_ptr<Printer>()> hook("platform::PrinterFactory");
    return hook;
}

PrinterFactory silentPrinterFactory()
{
    return [] { return std::make_unique<SilentPrinter>(); };
}

void dropThePrinter() { madePrinter().reset(); }

void DiagnosticPrintOut::print(const std::function<void(Printer &)> &part)
{
    if (m_failure)
        return;
    // Fetched outside the try, so an error in making the printer reaches the caller and is not
    // kept as the failure.
    Printer &printer = ThePrinter();
    try {
        part(printer);
    } catch (const forms::RunTimeError &e) {
        m_failure = e;
        printer.KillDoc();
    }
}

void DiagnosticPrintOut::reportFailure(bool german) const
{
    if (m_failure)
        reportPrintFailure(*m_failure, german, {});
}

void reportPrintFailure(const forms::RunTimeError &failure, bool german, const std::string &device)
{
    forms::MsgBox(forms::errorReportText(failure, german, device), forms::mb::Critical, german ? "Drucken" : "Print");
}

Printer &ThePrinter()
{
    std::unique_ptr<Printer> &printer = madePrinter();
    if (!printer)
        printer = printerFactory()();
    if (!printer)
        throw forms::MissingHook(printerFactory().name());
    return *printer;
}

} // namespace orvane::platform
