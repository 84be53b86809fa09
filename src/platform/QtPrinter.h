#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Printer.h"

class QBuffer;
class QFont;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace orvane::platform {

// The name of the device a QPrinter prints to: the file a job for a file writes, else the printer.
std::string deviceName(const QPrinter &device);

// The printer on QPrinter and QPainter: the system's default printer, or a PDF file when one is
// named. The printer dialog works on the same QPrinter (chooseDevice), so the printer or file
// chosen there is the one printed to. The font is resolved by the system's font matching ("Arial"
// to a face of the same metrics where one is installed). A printer that cannot start or go on
// raises error 482 with the reason; a PDF device with no file, where nothing has been chosen
// (the default of a machine without printers), says so.
//
// A job for a file is made in memory and written when it ends, as the program saves its files
// (forms::atomicWrite): a file that cannot be written is left as it was, nothing partial takes its
// place, and the error 482 carries the system's reason (RunTimeError::reason()). A missing folder
// stops the job before it begins. A file named here is replaced by every job; one chosen in the
// printer dialog only by the job that follows the dialog. A job that no dialog asked for (a
// print-out made without one) never replaces a file: where the file exists it goes to the first
// free name beside it, "name (1).pdf", "name (2).pdf", ...
class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::string pdfFile = {});
    ~QtPrinter() override;

    // Lets the user choose the device: runs the dialog on the QPrinter printed to. When the dialog
    // is accepted (it asks before a file is replaced), the document that follows it, up to its
    // EndDoc, may replace the file chosen there. Gives whether it was accepted.
    bool chooseDevice(const std::function<bool(QPrinter &)> &dialog);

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
    void abandonJob() override;
    void documentEnded() override;
    void fontChanged() override;
    void copiesChanged() override;

private:
    QFont qfont() const;
    void measure() const;
    // Ends a job made for a file and writes the file.
    void writeFileJob();

    // Which jobs may replace an existing file of the name printed to.
    enum class Replacing {
        NoJob,
        // The document after the printer dialog, until it ends.
        ThisDocument,
        // Every job: a file named when the printer was made.
        EveryJob,
    };

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    Replacing m_replacing = Replacing::NoJob;
    // The job being made for a file: its pages in memory.
    std::unique_ptr<QBuffer> m_fileBytes;
    std::unique_ptr<QPdfWriter> m_fileJob;
    // The metrics of the current font on the device, measured when first asked for.
    mutable bool m_measured = false;
    mutable double m_columnWidth = 0;
    mutable double m_lineHeight = 0;
    mutable double m_ascent = 0;
};

// The factory the program installs.
PrinterFactory qtPrinterFactory();

} // namespace orvane::platform
