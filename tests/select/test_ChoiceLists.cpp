#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "document/da300/DA300Catalogue.h"
#include "document/ro100/RO100Catalogue.h"
#include "select/DA300ChoiceLists.h"
#include "select/RO100ChoiceLists.h"
#include "support/CatalogueCheck.h"

// The choice lists of new documents name their parameters by list control (and, for the titan,
// by code too); each row must be the catalogue's.
namespace choicelisttest {

using namespace orvane;
using document::ParameterCatalogue;
using document::ValueKind;
using testsupport::ControlRow;

std::pair<std::string, int> comboControl(int number)
{
    return {"Combo" + std::to_string(number), -1};
}

// The codes of the catalogue's parameters of one kind, in catalogue order.
std::vector<std::string> codesOfKind(const ParameterCatalogue &catalogue, ValueKind kind)
{
    std::vector<std::string> codes;
    for (const document::Parameter &p : catalogue.all())
        if (p.kind == kind)
            codes.push_back(p.code);
    return codes;
}

// The codes the rows name through their controls, sorted.
std::vector<std::string> codesOf(const ParameterCatalogue &catalogue, const std::vector<ControlRow> &rows)
{
    std::vector<std::string> codes;
    for (const ControlRow &row : rows)
        if (const document::Parameter *p = catalogue.findByControl(row.control.first, row.control.second))
            codes.push_back(p->code);
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<std::string> sorted(std::vector<std::string> codes)
{
    std::sort(codes.begin(), codes.end());
    return codes;
}

// "C001-C008": the codes from the first to the last, of one width.
std::vector<std::string> codeRange(const std::string &range)
{
    const std::size_t dash = range.find('-');
    const std::string first = range.substr(0, dash);
    const std::string last = range.substr(dash + 1);
    const std::size_t digits = first.find_first_of("0123456789");
    std::vector<std::string> codes;
    for (int n = std::stoi(first.substr(digits)); n <= std::stoi(last.substr(digits)); ++n) {
        std::string number = std::to_string(n);
        number.insert(0, first.size() - digits - number.size(), '0');
        codes.push_back(first.substr(0, digits) + number);
    }
    return codes;
}

} // namespace choicelisttest

using namespace choicelisttest;

TEST(ChoiceListCatalogue, TitanListsNameEachListParameterByItsCodeAndControl)
{
    const ParameterCatalogue &catalogue = document::da300::catalogue();
    std::vector<ControlRow> rows;
    std::vector<std::string> inputFunctions;
    for (const select::da300::ChoiceList &list : select::da300::titanChoiceLists()) {
        if (list.combo == select::da300::InputFunctionList)
            inputFunctions = codeRange(list.parameter);
        else
            rows.push_back({list.parameter, comboControl(list.combo)});
    }
    // With the voltage list (Combo7), which the filler fills by the voltage class, they are every
    // list of the catalogue.
    rows.push_back({"", comboControl(7)});
    EXPECT_TRUE(testsupport::namesEachControlOnce(catalogue, rows));
    EXPECT_EQ(codesOf(catalogue, rows), sorted(codesOfKind(catalogue, ValueKind::List)));

    // The input-function list serves the input terminals, each once.
    EXPECT_TRUE(testsupport::namesEachParameterOnce(catalogue, inputFunctions));
    EXPECT_EQ(sorted(inputFunctions), sorted(codesOfKind(catalogue, ValueKind::InputFunction)));

    // The default selections are made in lists of the catalogue, each once.
    std::vector<ControlRow> defaults;
    for (const select::da300::DefaultChoice &choice : select::da300::titanDefaultChoices())
        defaults.push_back({"", comboControl(choice.combo)});
    EXPECT_TRUE(testsupport::namesEachControlOnce(catalogue, defaults));
}

TEST(ChoiceListCatalogue, RO100ListsAreEveryListParameterOnce)
{
    const ParameterCatalogue &catalogue = document::ro100::catalogue();
    const std::vector<select::RO100ListContext> contexts = {
        {},
        {.fulmar = true, .fulmarLarge = true, .region = select::RO100Region::US, .german = true},
    };
    for (const select::RO100ListContext &context : contexts) {
        SCOPED_TRACE(context.fulmar ? "ZN fulmar" : "ZN linnet");
        std::vector<ControlRow> rows;
        int inputLists = 0;
        for (const select::RO100List &list : select::ro100ChoiceLists(context)) {
            if (list.number == select::InputListNumber)
                ++inputLists;
            else
                rows.push_back({"", comboControl(list.number)});
        }
        rows.push_back({"", comboControl(select::ro100VoltageList("400V", context.region).number)});
        EXPECT_TRUE(testsupport::namesEachControlOnce(catalogue, rows));
        EXPECT_EQ(codesOf(catalogue, rows), sorted(codesOfKind(catalogue, ValueKind::List)));
        EXPECT_EQ(inputLists, 1);
    }
}

// The check refuses a code named with another parameter's list, a list that holds no parameter,
// and a parameter named twice.
TEST(ChoiceListCatalogue, CheckRefusesWrongRows)
{
    const ParameterCatalogue &catalogue = document::da300::catalogue();
    const std::vector<std::vector<ControlRow>> wrong = {
        {{"A001", comboControl(2)}},
        {{"", comboControl(99)}},
        {{"A001", comboControl(1)}, {"", comboControl(1)}},
        {{"A001", {"HScroll1", 0}}},
    };
    for (const std::vector<ControlRow> &rows : wrong)
        EXPECT_FALSE(testsupport::namesEachControlOnce(catalogue, rows)) << rows.front().control.first;
    EXPECT_TRUE(testsupport::namesEachControlOnce(catalogue, std::vector<ControlRow>{{"A001", comboControl(1)}}));
}
