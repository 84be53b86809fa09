// Multi-speed values below 1 read back from a set-up file: the document, the text file, the
// compare lines and the print-out all carry the zero before the point.

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <utility>

#include "document/common/ParameterCatalogue.h"
#include "compare/CompareFixture.h"
#include "listing/SetupListing.h"
#include "print/KYV32Print.h"
#include "shell/KYV32Main.h"
#include "shell/SetupTextFile.h"
#include "shell/frmMain.h"

namespace orvane::comparetest {
namespace {

// A number with nothing but a point before its first digit (".01", "-.5").
bool hasBareFraction(const std::string &text)
{
    static const std::regex bare(R"((^|[^0-9])\.[0-9])");
    return std::regex_search(text, bare);
}

std::vector<std::string> linesOf(const QByteArray &bytes)
{
    std::vector<std::string> out;
    for (const QByteArray &line : bytes.split('\n'))
        out.push_back(line.trimmed().toStdString());
    return out;
}

// The first line that names the parameter code as a word; "" when none does.
std::string lineOf(const std::vector<std::string> &lines, const std::string &code)
{
    const std::regex word("(^|[^A-Za-z0-9])" + code + "([^0-9]|$)");
    for (const std::string &line : lines)
        if (std::regex_search(line, word))
            return line;
    return {};
}

// Every line of the output holds its multi-speeds as the document does: the value at the end,
// and no number that starts with its point.
void expectValues(const std::vector<std::string> &lines, const std::vector<std::pair<std::string, std::string>> &values,
                  const char *output)
{
    for (const auto &[code, value] : values) {
        const std::string line = lineOf(lines, code);
        EXPECT_TRUE(line.ends_with(" " + value)) << output << ": " << code << " in \"" << line << '"';
    }
    for (const std::string &line : lines)
        EXPECT_FALSE(hasBareFraction(line)) << output << ": " << line;
}

TEST_F(CompareTest, MultiSpeedsBelowOneKeepTheirLeadingZeroFromFileToEveryOutput)
{
    struct Case {
        const char *model;
        document::DocumentFamily family;
        std::vector<std::pair<std::string, std::string>> values; // multi-speed code, value below 1
    };
    const Case cases[] = {
        {">kTORVA< ZN linnet 1.5", document::DocumentFamily::RO100, {{"A21", "0.5"}, {"A35", "0.05"}}},
        {">kTORVA< ZN marabou 2.2", document::DocumentFamily::RO100, {{"A21", "0.01"}, {"A22", "0.29"}, {"A23", "0.1"}}},
        {">kTORVA< ZN titan 11", document::DocumentFamily::DA300, {{"A021", "0.01"}, {"A022", "0.05"}, {"A035", "0.99"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        // Stored as File, Save stores: without progress steps.
        shell::ProgressSwitch = "OFF";
        const auto box = [&](const SetupDocument &doc, std::size_t k) -> forms::TextBox & {
            const document::Parameter *p = document::catalogue(c.family).find(c.values[k].first);
            if (!p)
                throw std::runtime_error("no parameter " + c.values[k].first);
            return p->valueBox(doc);
        };
        const std::string low = saved(c.model, "low.ISF", [&](SetupDocument &doc) {
            for (std::size_t k = 0; k < c.values.size(); ++k)
                box(doc, k).setText(c.values[k].second);
        });
        const std::string plain = saved(c.model, "plain.ISF");
        shell::ProgressSwitch = "ON";
        ASSERT_TRUE(QFile::exists(QString::fromStdString(low)) && QFile::exists(QString::fromStdString(plain)));

        // The compare lines.
        compare({low, plain});
        ASSERT_FALSE(shown.list0.empty());
        expectValues(shown.list0, c.values, "compare lines");

        // The document opened from the file (a DA300-family file opens unnamed).
        const std::size_t before = forms::Workspace::current().children().size();
        env.dialogs.fileAnswers.push_back(low);
        mainForm().mnuFileOpen_Click();
        SetupDocument *doc = document::activeSetupDocument();
        ASSERT_TRUE(doc);
        ASSERT_EQ(forms::Workspace::current().children().size(), before + 1);
        ASSERT_EQ(doc->InvModel.Text(), c.model);
        for (std::size_t k = 0; k < c.values.size(); ++k)
            EXPECT_EQ(box(*doc, k).Text(), c.values[k].second);

        // The text file.
        listing::Lines lines;
        listing::ListSetup(*doc, lines);
        expectValues(linesOf(shell::SetupTextFile(*doc, lines)), c.values, "text file");

        // The print-out.
        printer().jobs.clear();
        print::PrintSetup(*doc, 1);
        ASSERT_EQ(printer().jobs.size(), 1u);
        std::vector<std::string> printed;
        for (const auto &page : printer().jobs[0].pages)
            printed.insert(printed.end(), page.begin(), page.end());
        expectValues(printed, c.values, "print-out");
        doc->FileChange.setText("No");
        doc->Unload();
        EXPECT_TRUE(env.messageBox.calls.empty());
    }
}

} // namespace
} // namespace orvane::comparetest
