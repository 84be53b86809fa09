#pragma once

#include <memory>
#include <string>

#include "platform/Printer.h"

class QPainter;
class QPrinter;

namespace orvane::platform {

// The printer on QPrinter and QPainter: the system's default printer, or a PDF file when one is
// named. Text in a fixed-pitch font, one column the width of a character, one line its spacing;
// a full page goes on to the next. A printer that cannot start a job raises error 482.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::string pdfFile = {});
    ~QtPrinter() override;

protected:
    void drawText(int column, const std::string &text) override;
    void lineFeed() override;
    void pageBreak() override;
    void endJob() override;

private:
    QPainter &painter();

    std::string m_pdfFile;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    double m_columnWidth = 0;
    double m_lineHeight = 0;
    double m_ascent = 0;
    double m_y = 0;
};

// The factory the program installs.
PrinterFactory qtPrinterFactory();

} // namespace orvane::platform
