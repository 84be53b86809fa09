#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Printer.h"

namespace orvane::app {
class Composition;
}

namespace orvane::testsupport {

// One printed item: its column, its text and whether it was printed bold.
struct PrintItem {
    int column;
    std::string text;
    bool bold;
    bool operator==(const PrintItem &) const = default;
};

// One print job as sheets of text lines; each text stands at its column (blanks before it).
// `items` holds the same lines as their items, sheet by sheet.
struct PrintJob {
    std::vector<std::vector<std::string>> pages;
    std::vector<std::vector<std::vector<PrintItem>>> items;
    bool ended = false;
    // Abandoned (KillDoc): nothing of it went to the printer.
    bool killed = false;
};

// The job as text: a "--- sheet n" line before each sheet, then its lines, each behind a mark
// of its weight: "B|" all items bold, " |" none (and blank lines), "M|" mixed.
std::vector<std::string> transcript(const PrintJob &job);

// A printer that keeps every job: one column is one character, one line one unit; a sheet holds
// `linesPerSheet` lines (0: endless). `failAfter` makes the printer fail (error 482) once that
// many texts have been printed (-1: never).
class RecordingPrinter : public platform::Printer {
public:
    std::vector<PrintJob> jobs;
    int failAfter = -1;
    int linesPerSheet = 0;
    std::string deviceName = "Recording Printer";
    // Stands for a printer that writes a file (printsToFile).
    bool toFile = false;
    // Runs when a job begins.
    std::function<void()> onJob;

    // The texts printed so far, over all jobs.
    int printedTexts() const { return m_printed; }

    // The job still open, or null.
    const PrintJob *openJob() const;
    // The jobs as transcripts, one after the other, each behind a "=== job n" line.
    std::vector<std::string> transcript() const;

    std::string DeviceName() const override { return deviceName; }
    bool printsToFile() const override { return toFile; }

protected:
    void beginJob() override;
    double columnWidth() const override { return 1; }
    double textWidth(const std::string &text) const override;
    double lineHeight() const override { return 1; }
    double sheetHeight() const override { return linesPerSheet; }
    void drawText(double x, double y, const std::string &text) override;
    void lineFeed() override;
    void pageBreak() override;
    void endJob() override;
    void abandonJob() override;

private:
    PrintJob &job();
    void openLine();

    bool m_lineOpen = false;
    int m_printed = 0;
};

// Installs a recording printer as the program's printer for the life of the object.
class RecordingPrinterScope {
public:
    RecordingPrinterScope();
    ~RecordingPrinterScope();
    RecordingPrinterScope(const RecordingPrinterScope &) = delete;
    RecordingPrinterScope &operator=(const RecordingPrinterScope &) = delete;

private:
    std::unique_ptr<app::Composition> m_wired;

public:
    // The program's printer while the scope lasts.
    RecordingPrinter &printer;
};

} // namespace orvane::testsupport
