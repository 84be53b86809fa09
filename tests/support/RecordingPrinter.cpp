/*
 * Keeps printed output as jobs of sheets and lines, so that a test can compare it as plain
 * strings. The drawing calls work on the newest job, so beginJob must come first. A text or a feed
 * makes a line when m_lineOpen says none is open. Text lines and their items grow in step, since
 * transcript reads both by the same indexes.
 */
#include "support/RecordingPrinter.h"

#include <QString>

#include "app/Composition.h"
#include "forms/RunTimeError.h"

namespace orvane::testsupport {

std::vector<std::string> transcript(const PrintJob &job)
{
    std::vector<std::string> out;
    for (std::size_t s = 0; s < job.pages.size(); ++s) {
        out.push_back("--- sheet " + std::to_string(s + 1));
        for (std::size_t l = 0; l < job.pages[s].size(); ++l) {
            int bold = 0;
            const auto &items = job.items[s][l];
            for (const PrintItem &item : items)
                bold += item.bold ? 1 : 0;
            // Zero is tested first: a blank line has no items, so 0 would also equal its item
            // count.
            const char *mark = bold == 0 ? " |" : bold == static_cast<int>(items.size()) ? "B|" : "M|";
            out.push_back(mark + job.pages[s][l]);
        }
    }
    return out;
}

const PrintJob *RecordingPrinter::openJob() const
{
    return !jobs.empty() && !jobs.back().ended && !jobs.back().killed ? &jobs.back() : nullptr;
}

std::vector<std::string> RecordingPrinter::transcript() const
{
    std::vector<std::string> out;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        out.push_back("=== job " + std::to_string(j + 1) + (jobs[j].ended ? "" : " (open)"));
        const auto lines = testsupport::transcript(jobs[j]);
        out.insert(out.end(), lines.begin(), lines.end());
    }
    return out;
}

PrintJob &RecordingPrinter::job() { return jobs.back(); }

void RecordingPrinter::beginJob()
{
    jobs.emplace_back();
    jobs.back().pages.emplace_back();
    jobs.back().items.emplace_back();
    m_lineOpen = false;
    if (onJob)
        onJob();
}

double RecordingPrinter::textWidth(const std::string &text) const
{
    // Counts UTF-16 units, not the bytes of the UTF-8 string, so an accented letter of two bytes
    // is one column wide.
    return static_cast<double>(QString::fromStdString(text).size());
}

void RecordingPrinter::openLine()
{
    if (m_lineOpen)
        return;
    job().pages.back().emplace_back();
    job().items.back().emplace_back();
    m_lineOpen = true;
}

void RecordingPrinter::drawText(double x, double, const std::string &text)
{
    // With failAfter 2 the third text throws before it is counted or opens a line, so it leaves no
    // trace in the job.
    if (failAfter >= 0 && m_printed >= failAfter)
        throw forms::RunTimeError(platform::PrinterError, "Printer error");
    ++m_printed;
    openLine();
    const int column = static_cast<int>(x) + 1;
    std::string &l = job().pages.back().back();
    const auto characters = static_cast<int>(QString::fromStdString(l).size());
    // For x 5 the column is 6, so a line of 3 characters gets 2 blanks; a line already long enough
    // gets none and the text follows directly.
    if (characters < column - 1)
        l.append(static_cast<std::size_t>(column - 1 - characters), ' ');
    l += text;
    job().items.back().back().push_back({column, text, fontBold()});
}

void RecordingPrinter::lineFeed()
{
    // With no line open this makes an empty one, so a second feed in a row leaves a blank line.
    openLine();
    m_lineOpen = false;
}

void RecordingPrinter::pageBreak()
{
    job().pages.emplace_back();
    job().items.emplace_back();
    m_lineOpen = false;
}

void RecordingPrinter::endJob()
{
    job().ended = true;
    m_lineOpen = false;
}

void RecordingPrinter::abandonJob()
{
    job().killed = true;
    m_lineOpen = false;
}

// m_wired is declared before printer, so the factory is in place when ThePrinter is asked.
RecordingPrinterScope::RecordingPrinterScope()
    : m_wired(std::make_unique<app::Composition>(
          app::composePrinters([] { return std::make_unique<RecordingPrinter>(); }))),
      printer(static_cast<RecordingPrinter &>(platform::ThePrinter()))
{
}

RecordingPrinterScope::~RecordingPrinterScope() = default;

} // namespace orvane::testsupport
