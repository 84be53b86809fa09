#pragma once

#include <fstream>
#include <stdexcept>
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

// Compares a transcript with a fixture file (UTF-8, one line each); with ORVANE_WRITE_FIXTURES
// set, writes the fixture anew first.
inline void checkFixture(const std::vector<std::string> &got, const std::string &name)
{
    const std::string path = std::string(PRINT_FIXTURES) + "/" + name;
    if (qEnvironmentVariableIsSet("ORVANE_WRITE_FIXTURES")) {
        std::ofstream out(path, std::ios::binary);
        for (const std::string &line : got)
            out << line << '\n';
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(got, lines);
}

// The index of the first line that holds text, from `from` on (throws when there is none).
inline std::size_t lineWith(const std::vector<std::string> &lines, const std::string &text, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos)
            return i;
    throw std::runtime_error("no line with " + text);
}

} // namespace orvane::printtest
