#pragma once

#include <memory>
#include <string>

#include "platform/Printer.h"

class QFont;
class QPainter;
class QPrinter;

namespace orvane::platform {

// The printer on QPrinter and QPainter: the system's default printer, or a PDF file when one is
// named. The printer dialog works on the same QPrinter (device()), so the printer or file chosen
// there is the one printed to. The font is resolved by the system's font matching ("Arial" to a
// face of the same metrics where one is installed). A printer that cannot start or go on raises
// error 482 with the reason.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::string pdfFile = {});
    ~QtPrinter() override;

    // The device printed to; the printer dialog shows and changes it.
    QPrinter &device() { return *m_printer; }
    std::string DeviceName() const override;
    // True for a PDF file, named here or chosen in the printer dialog.
    bool printsToFile() const override;
    // How many lines of the current font a sheet holds.
    int linesPerSheet() const;

protected:
    void beginJob() override;
    double columnWidth() const override;
    double textWidth(const std::string &text) const override;
    double lineHeight() const override;
    double sheetHeight() const override;
    void drawText(double x, double y, const std::string &text) override;
    void lineFeed() override {}
    void pageBreak() override;
    void endJob() override;
    void fontChanged() override;
    void copiesChanged() override;

private:
    QFont qfont() const;
    void measure() const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    // The metrics of the current font on the device, measured when first asked for.
    mutable bool m_measured = false;
    mutable double m_columnWidth = 0;
    mutable double m_lineHeight = 0;
    mutable double m_ascent = 0;
};

// The factory the program installs.
PrinterFactory qtPrinterFactory();

} // namespace orvane::platform
