#include "support/RecordingPrinter.h"

#include <QString>

#include "forms/RunTimeError.h"

namespace orvane::testsupport {

const PrintJob *RecordingPrinter::openJob() const
{
    return !jobs.empty() && !jobs.back().ended ? &jobs.back() : nullptr;
}

PrintJob &RecordingPrinter::job()
{
    if (jobs.empty() || jobs.back().ended) {
        jobs.emplace_back();
        jobs.back().pages.emplace_back();
        m_lineOpen = false;
    }
    return jobs.back();
}

std::string &RecordingPrinter::line()
{
    auto &page = job().pages.back();
    if (!m_lineOpen) {
        page.emplace_back();
        m_lineOpen = true;
    }
    return page.back();
}

void RecordingPrinter::drawText(int column, const std::string &text)
{
    if (failAfter >= 0 && m_printed >= failAfter)
        throw forms::RunTimeError(platform::PrinterError, "Printer error");
    ++m_printed;
    std::string &l = line();
    const auto characters = static_cast<int>(QString::fromStdString(l).size());
    if (characters < column - 1)
        l.append(static_cast<std::size_t>(column - 1 - characters), ' ');
    l += text;
}

void RecordingPrinter::lineFeed()
{
    line();
    m_lineOpen = false;
}

void RecordingPrinter::pageBreak()
{
    job().pages.emplace_back();
    m_lineOpen = false;
}

void RecordingPrinter::endJob()
{
    if (jobs.empty() || jobs.back().ended)
        return;
    jobs.back().ended = true;
    m_lineOpen = false;
}

RecordingPrinterScope::RecordingPrinterScope()
    : m_previous(platform::installPrinterFactory([] { return std::make_unique<RecordingPrinter>(); })),
      printer(static_cast<RecordingPrinter &>(platform::ThePrinter()))
{
}

RecordingPrinterScope::~RecordingPrinterScope()
{
    platform::installPrinterFactory(std::move(m_previous));
}

} // namespace orvane::testsupport
