// The frame both print-outs share: the page header, the copy loop with one job per copy, the
// three columns of a row with its mark, and the sheets the printer continues by itself. Shown on
// the RO100-family print-out of a new ZN marabou document.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PrintFixture.h"
#include "document/common/ChangeMarking.h"
#include "platform/Printer.h"
#include "print/KYV32Print.h"

namespace orvane::printtest {
namespace {

using document::ro100::frmDocument;

// Whether `part` stands in `lines` as consecutive lines.
bool contains(const std::vector<std::string> &lines, const std::vector<std::string> &part)
{
    // The test for an empty part is needed: with both lists empty, as when no copies are printed,
    // std::search returns the end of lines, which would read as not found.
    return part.empty() || std::search(lines.begin(), lines.end(), part.begin(), part.end()) != lines.end();
}

// Columns count from 1, so column 10 means nine spaces before the text. A column below 1 would
// turn into a huge length in the cast.
std::string at(int column, const std::string &text) { return std::string(static_cast<std::size_t>(column - 1), ' ') + text; }

// A regular line of a code, a description and a value at columns 10, 30 and 100.
std::string row(const std::string &code, const std::string &description, const std::string &value)
{
    std::string line = at(10, code);
    // Filling to 29 characters puts the description at column 30, and filling to 99 puts the value
    // at column 100. The two characters of the weight mark are not counted. resize also cuts, so a
    // description of more than 70 characters cannot be built here.
    line.resize(29, ' ');
    line += description;
    line.resize(99, ' ');
    return " |" + line + value;
}

std::string headerLine(const std::string &title, const std::string &date)
{
    // Pads so that the date starts at column 100: a title of 17 characters after nine spaces gets
    // 99 - 9 - 17 = 73 more. A title of over 90 characters would make the length negative before
    // the cast.
    return "B|" + at(10, title) + std::string(static_cast<std::size_t>(99 - 9 - static_cast<int>(title.size())), ' ') + date;
}

TEST_F(PrintTest, Frame)
{
    struct Case {
        const char *name;
        std::function<void(frmDocument &)> act;
        std::size_t jobs;
        std::vector<std::string> lines; // consecutive lines of the transcript of all jobs
        std::function<void(const std::vector<std::string> &)> check = nullptr;
    };
    const std::string english = headerLine("Orvane Print-Out.", "Date:1/5/26  Page: 1 ");
    const Case cases[] = {
        {"English header", [](frmDocument &) { print::PrintRO100Setup(1); }, 1,
         {"=== job 1", "--- sheet 1", " |", english, " |", "B|" + at(10, ">kTORVA< ZN marabou 0.7 Setup1 - NotFiled"),
          " |", "B|" + at(10, "Project"), " |", "B|" + at(10, "Get Started"),
          row("A03", "Base Frequency in Hz", "50")}},
        {"German header over an English document",
         [this](frmDocument &) {
             // Switched after the document was made, so the document keeps its English captions
             // while the program prints in German. The header and the closing note follow the
             // program, the headings the document.
             setGerman(true);
             print::PrintRO100Setup(1);
         },
         1,
         {"=== job 1", "--- sheet 1", " |", headerLine("Orvane Ausdruck.", "Datum:1/5/26  Seite: 1 "), " |"},
         [](const std::vector<std::string> &t) {
             EXPECT_TRUE(contains(t, {"B|" + at(10, "Get Started")}));
             EXPECT_TRUE(contains(t, {" |" + at(10, "* Keine Standard Einstellung.")}));
         }},
        {"empty project text",
         [](frmDocument &d) {
             d.ProjectText.setText("");
             print::PrintRO100Setup(1);
         },
         1, {" |", "B|" + at(10, ""), " |", "B|" + at(10, "Get Started")}},
        {"a project text with line breaks and a tab stays on its line",
         [](frmDocument &d) {
             // Each break becomes a single space, the pair \r\n included, and so does the tab.
             d.ProjectText.setText("Line one\r\nLine two\nLine three\ttab");
             print::PrintRO100Setup(1);
         },
         1, {" |", "B|" + at(10, "Line one Line two Line three tab"), " |", "B|" + at(10, "Get Started")}},
        {"a description past column 100",
         [](frmDocument &d) {
             // From column 30, 75 characters reach column 104, past the value's column 100. The
             // value then goes to a line of its own, still at column 100.
             d.Tab1T(0).setCaption(std::string(75, 'd'));
             print::PrintRO100Setup(1);
         },
         1, {" |" + at(10, "A03") + std::string(17, ' ') + std::string(75, 'd'), " |" + at(100, "50")}},
        {"a full sheet continues without a header",
         [](frmDocument &) {
             // With 40 lines to a sheet the first page runs over onto sheet 2. The next page
             // header therefore stands on sheet 3 and says page 3: the number follows the
             // printer's sheets, not the headers printed.
             PrintTest::printer().linesPerSheet = 40;
             print::PrintRO100Setup(1);
         },
         1, {"--- sheet 3", " |", headerLine("Orvane Print-Out.", "Date:1/5/26  Page: 3 ")},
         [](const std::vector<std::string> &t) {
             const auto sheet2 = std::find(t.begin(), t.end(), "--- sheet 2");
             ASSERT_NE(sheet2, t.end());
             // The job line and the sheet line come before the 40 printed lines, so sheet 2 is
             // announced at index 42.
             EXPECT_EQ(std::distance(t.begin(), sheet2), 2 + 40);
             EXPECT_EQ(std::count_if(t.begin(), t.end(),
                                     [](const std::string &l) { return l.find("Orvane Print-Out.") != std::string::npos; }),
                       2);
         }},
        {"three copies", [](frmDocument &) { print::PrintRO100Setup(3); }, 3,
         {"=== job 3", "--- sheet 1", " |", english},
         [&english](const std::vector<std::string> &t) {
             // The header compared holds "Page: 1", so three matches show that the numbering
             // starts again with each copy.
             EXPECT_EQ(std::count(t.begin(), t.end(), english), 3);
             EXPECT_EQ(std::count(t.begin(), t.end(), " |" + at(10, "* Indicates Not at Default Setting.")), 3);
         }},
        {"no copies", [](frmDocument &) { print::PrintRO100Setup(0); }, 0, {}},
        {"PrintParamLabel leaves the line open",
         [](frmDocument &) {
             print::PrintParamLabel(5);
             platform::ThePrinter().printAt(100, "value");
             // The row functions do not end the job. Without this call the check for an open job
             // after each case would fail.
             platform::ThePrinter().EndDoc();
         },
         1, {"--- sheet 1", row("A01", "Method of Speed Command", "value")}},
        {"an unmarked and a marked box",
         [](frmDocument &d) {
             print::PrintParamRow(0, 0);
             // The mark is taken from the box's colour at the moment its row is printed; the text
             // stays 50 and only the print-out gains the asterisk.
             d.Tab1P(1).setBackColor(document::ChangedColor);
             print::PrintParamRow(1, 1);
             platform::ThePrinter().EndDoc();
         },
         1,
         {row("A03", "Base Frequency in Hz", "50"),
          row("A04", "Maximum Frequency in Hz", "* 50")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmDocument &doc = create(">kTORVA< ZN marabou 0.7", "400V");
        doc.ProjectText.setText("Project");
        setGerman(false);
        // The cases share one printer, so its jobs and its sheet length are reset before each of
        // them; otherwise the 40-line sheets would carry over.
        printer().jobs.clear();
        printer().linesPerSheet = 0;
        c.act(doc);
        EXPECT_EQ(printer().jobs.size(), c.jobs);
        const std::vector<std::string> t = printer().transcript();
        EXPECT_TRUE(contains(t, c.lines)) << ::testing::PrintToString(t);
        if (c.check)
            c.check(t);
        EXPECT_EQ(printer().openJob(), nullptr);
        // The next case creates its document before it sets the language itself, so German must
        // not be left on here.
        setGerman(false);
        doc.Unload();
    }
}

} // namespace
} // namespace orvane::printtest
