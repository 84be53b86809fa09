#pragma once

#include <functional>
#include <memory>
#include <string>

// The program's printer: the one print object every print-out writes to. A job begins with the
// first thing printed and lasts until EndDoc. Positions are character columns counted from 1.
namespace orvane::platform {

class Printer {
public:
    virtual ~Printer() = default;

    // Prints the text at the column; a column behind the print position goes to the next line
    // first. The print position then stands behind the text.
    void printAt(int column, const std::string &text);
    // Prints the text at the print position.
    void print(const std::string &text);
    // Ends the line: the next text goes to column 1 of the next line.
    void endLine();
    // Starts a new page.
    void NewPage();
    // Ends the job and hands it to the printer.
    void EndDoc();

    // The column of the print position.
    int currentColumn() const { return m_column; }

protected:
    // The device's parts. Printer errors are raised as run-time errors (482).
    virtual void drawText(int column, const std::string &text) = 0;
    virtual void lineFeed() = 0;
    virtual void pageBreak() = 0;
    virtual void endJob() = 0;

private:
    int m_column = 1;
};

// The error a failing printer raises.
inline constexpr int PrinterError = 482;

// Makes the printer. The program's composition installs the Qt printer; tests install a
// recording one. Without a factory the printer prints nothing.
using PrinterFactory = std::function<std::unique_ptr<Printer>()>;
// Installs the factory and drops the printer made so far; returns the factory installed before.
PrinterFactory installPrinterFactory(PrinterFactory factory);
// The printer, made by the factory on first use.
Printer &ThePrinter();
// Drops the printer made so far (a job not ended is abandoned); the next use makes a new one.
void dropThePrinter();

} // namespace orvane::platform
