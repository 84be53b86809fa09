#include "platform/Printer.h"

#include <utility>

namespace orvane::platform {

void Printer::printAt(int column, const std::string &text)
{
    if (column < 1)
        column = 1;
    if (column < m_column)
        endLine();
    m_column = column;
    print(text);
}

void Printer::print(const std::string &text)
{
    drawText(m_column, text);
    // Columns count characters, not the bytes of their UTF-8 form.
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++m_column;
    }
}

void Printer::endLine()
{
    lineFeed();
    m_column = 1;
}

void Printer::NewPage()
{
    pageBreak();
    m_column = 1;
}

void Printer::EndDoc()
{
    endJob();
    m_column = 1;
}

namespace {

class SilentPrinter : public Printer {
protected:
    void drawText(int, const std::string &) override {}
    void lineFeed() override {}
    void pageBreak() override {}
    void endJob() override {}
};

struct PrinterState {
    PrinterFactory factory;
    std::unique_ptr<Printer> printer;
};

PrinterState &state()
{
    static PrinterState s;
    return s;
}

} // namespace

PrinterFactory installPrinterFactory(PrinterFactory factory)
{
    PrinterState &s = state();
    s.printer.reset();
    return std::exchange(s.factory, std::move(factory));
}

void dropThePrinter() { state().printer.reset(); }

Printer &ThePrinter()
{
    PrinterState &s = state();
    if (!s.printer)
        s.printer = s.factory ? s.factory() : nullptr;
    if (!s.printer)
        s.printer = std::make_unique<SilentPrinter>();
    return *s.printer;
}

} // namespace orvane::platform
