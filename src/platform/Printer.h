#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "forms/Hook.h"
#include "forms/RunTimeError.h"

// The program's printer: the one print object every print-out writes to. A job begins with the
// first thing printed (or a new page) and lasts until EndDoc. Positions are character columns
// counted from 1: column n lies n - 1 average character widths of the current font right of the
// left edge of the printable area. A sheet that runs full continues on a new sheet by itself.
namespace orvane::platform {

class Printer {
public:
    virtual ~Printer() = default;

    // The font of what is printed next.
    void setFontName(const std::string &name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    const std::string &fontName() const { return m_font.name; }
    double fontSize() const { return m_font.size; }
    bool fontBold() const { return m_font.bold; }

    // The copy count of the device: how often the device itself prints each job.
    void setCopies(int copies);
    int copies() const { return m_copies; }

    // Prints the text at the column; a column behind the print position goes to the next line
    // first. The print position then stands behind the text.
    void printAt(int column, const std::string &text);
    // Prints the text at the print position.
    void print(const std::string &text);
    // Ends the line: the next text goes to column 1 of the next line.
    void endLine();
    // Starts a new sheet.
    void NewPage();
    // Ends the job and hands it to the printer; with no job open it does nothing.
    void EndDoc();
    // Abandons the job: nothing of it is printed or written; with no job open it does nothing.
    void KillDoc();
    // Starts the next copy of a print-out inside the same job: a new sheet, numbered 1 again.
    void NewCopy();
    // True when the device writes a file that each job starts anew (a PDF file), so that the
    // copies of one print-out must share a job.
    virtual bool printsToFile() const { return false; }

    // The sheet of the job being printed, from 1 (also before the job's first item): raised by
    // every new sheet, those the printer starts by itself included.
    int Page() const { return m_page; }
    // The name of the device printed to.
    virtual std::string DeviceName() const = 0;

    // The column of the print position (rounded to whole columns).
    int currentColumn() const;

protected:
    struct Font {
        std::string name = "Courier New";
        double size = 10;
        bool bold = false;
    };
    const Font &font() const { return m_font; }

    // The device's parts, in the device's own units. Printer errors are raised as run-time
    // errors (482); one of a file that could not be written carries the system's reason.
    virtual void beginJob() = 0;
    // One average character width of the current font.
    virtual double columnWidth() const = 0;
    virtual double textWidth(const std::string &text) const = 0;
    // The height of a line in the current font.
    virtual double lineHeight() const = 0;
    // The printable height of a sheet; 0 for endless sheets.
    virtual double sheetHeight() const = 0;
    // Draws text with its left edge at x on the line whose top lies at y.
    virtual void drawText(double x, double y, const std::string &text) = 0;
    // The line ends (after its items, or alone for a blank line).
    virtual void lineFeed() = 0;
    // A new sheet begins.
    virtual void pageBreak() = 0;
    virtual void endJob() = 0;
    // The job is abandoned (the job's state is already reset).
    virtual void abandonJob() {}
    // The document has ended (EndDoc or KillDoc, with a job open or none).
    virtual void documentEnded() {}
    virtual void fontChanged() {}
    virtual void copiesChanged() {}

private:
    // Tells the device the document has ended when it goes out of scope, an error or not.
    struct DocumentEnd {
        explicit DocumentEnd(Printer &printer) : printer(printer) {}
        ~DocumentEnd() { printer.documentEnded(); }
        DocumentEnd(const DocumentEnd &) = delete;
        DocumentEnd &operator=(const DocumentEnd &) = delete;
        Printer &printer;
    };

    void ensureJob();
    // The state of a job that is over: no job, column 1 of sheet 1.
    void resetJob();
    // Before the first thing on a line: a line that would not fit goes to a new sheet.
    void ensureRoom();
    void newSheet();

    Font m_font;
    int m_copies = 1;
    bool m_inJob = false;
    bool m_lineStarted = false;
    int m_page = 1;
    double m_x = 0;
    double m_y = 0;
};

// The error a failing printer raises.
inline constexpr int PrinterError = 482;

// A print-out made beside other work that matters more (the memory print-out of a transfer), so
// that its trouble never stops that work: the first printer error abandons the job and is kept,
// and the parts after it print nothing.
class DiagnosticPrintOut {
public:
    // Prints a part of the print-out on the program's printer, unless an earlier part failed.
    void print(const std::function<void(Printer &)> &part);
    // The printer error that ended the print-out, if one did.
    const std::optional<forms::RunTimeError> &failure() const { return m_failure; }
    // Reports the failure, if there is one, in the box of a failed print-out (reportPrintFailure).
    // Its error names the file or device it failed on, or says that none was chosen.
    void reportFailure(bool german) const;

private:
    std::optional<forms::RunTimeError> m_failure;
};

// The box of a print-out that failed: critical, titled "Print" ("Drucken"), with the error-report
// text, then the device printed to where it has a name, and the system's reason where the error
// carries one.
void reportPrintFailure(const forms::RunTimeError &failure, bool german, const std::string &device);

// Makes the printer. The program's composition installs the Qt printer; tests install a
// recording one; where nothing is to be printed, the silent one. Without a factory the first use
// of the printer raises forms::MissingHook. Whoever installs a factory drops the printer made so far.
using PrinterFactory = std::function<std::unique_ptr<Printer>()>;
forms::Hook<std::unique_ptr<Printer>()> &printerFactory();
// Makes a printer that prints nothing and names no device.
PrinterFactory silentPrinterFactory();
// The printer, made by the factory on first use.
Printer &ThePrinter();
// Drops the printer made so far (a job not ended is abandoned); the next use makes a new one.
void dropThePrinter();

} // namespace orvane::platform
