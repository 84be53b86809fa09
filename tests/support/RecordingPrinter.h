#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Printer.h"

namespace orvane::testsupport {

// One print job as pages of text lines; each text stands at its column (blanks before it).
struct PrintJob {
    std::vector<std::vector<std::string>> pages;
    bool ended = false;
};

// A printer that keeps every job. `failAfter` makes the printer fail (error 482) once that many
// texts have been printed (-1: never).
class RecordingPrinter : public platform::Printer {
public:
    std::vector<PrintJob> jobs;
    int failAfter = -1;

    // The job still open, or null.
    const PrintJob *openJob() const;

protected:
    void drawText(int column, const std::string &text) override;
    void lineFeed() override;
    void pageBreak() override;
    void endJob() override;

private:
    PrintJob &job();
    std::string &line();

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
    platform::PrinterFactory m_previous;

public:
    // The program's printer while the scope lasts.
    RecordingPrinter &printer;
};

} // namespace orvane::testsupport
