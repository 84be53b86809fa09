#pragma once

#include <string>
#include <vector>

#include <QLocale>

#include "marking/MarkingFixture.h"
#include "platform/Printer.h"
#include "support/RecordingPrinter.h"

namespace orvane::printtest {

// Documents made as File, New makes them, with the program's change marking, printed on the
// recording printer that the program's composition installs. The date comes from the fake clock
// (5 January 2026) in the short form of a fixed locale ("1/5/26").
class PrintTest : public markingtest::MarkingTest {
protected:
    PrintTest() : m_locale(QLocale()) { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~PrintTest() override { QLocale::setDefault(m_locale); }

    static testsupport::RecordingPrinter &printer()
    {
        return static_cast<testsupport::RecordingPrinter &>(platform::ThePrinter());
    }
    // The lines of the only job's sheets, one after the other, with their weight marks.
    static std::vector<std::string> onlyJob()
    {
        const auto &jobs = printer().jobs;
        if (jobs.size() != 1)
            throw std::runtime_error("expected one print job, got " + std::to_string(jobs.size()));
        return testsupport::transcript(jobs[0]);
    }

private:
    QLocale m_locale;
};

} // namespace orvane::printtest
