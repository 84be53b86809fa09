#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "document/DocumentHooks.h"
#include "document/EditLog.h"
#include "document/da300/KYV32Titan.h"
#include "document/ro100/frmDocument.h"
#include "forms/Workspace.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using document::DocLanguage;
using document::ro100::frmDocument;
using document::testing::EditLog;

namespace {

const std::vector<std::string> capacityItems = {
    "01-0.2kW/0.25HP", "02-0.4kW/0.5HP", "03-0.55kW/0.75HP", "04-0.75kW/1HP", "05-1.1kW/1.5HP",
    "06-1.5kW/2HP",    "07-2.2kW/3HP",   "08-3.0kW/4HP",     "09-3.7kW/5HP",  "10-4.0kW/5HP",
    "11-5.5kW/7.5HP",  "12-7.5kW/10HP",  "13-11kW/15HP",
};
const std::vector<std::string> poleItems = {"2-Pole (3000/3600rpm)", "4-Pole (1500/1800rpm)",
                                            "6-Pole (1000/1200rpm)", "8-Pole (750/900rpm)"};

// One cell of the standard motor table as the fixture gives it, converted to raw slider values by
// exact decimal arithmetic: R1 and R2 in thousandths, L and IO in hundredths, minus 32768.
struct Cell {
    std::string table; // the fixture's heading
    int code;
    int poles;
    std::array<int, 4> raw;
};

// "45.728" in units of 10^-decimals, without floating point.
int scaled(const std::string &number, int decimals)
{
    const auto point = number.find('.');
    std::string whole = number.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : number.substr(point + 1);
    EXPECT_LE(static_cast<int>(fraction.size()), decimals) << number;
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    return std::stoi(whole + fraction);
}

std::vector<Cell> readFixture()
{
    std::ifstream in(RO100_FIXTURES "/ro100_motor_constants.md");
    EXPECT_TRUE(in) << "fixture missing";
    std::vector<Cell> cells;
    std::string table;
    std::string line;
    const std::regex row(R"(^\| (\d\d) \|(.*)\|$)");
    const std::regex cell(R"(^\s*([0-9.]+) / ([0-9.]+) / ([0-9.]+) / ([0-9.]+)\s*$)");
    while (std::getline(in, line)) {
        if (line.starts_with("## ")) {
            table = line.substr(3);
            continue;
        }
        std::smatch m;
        if (!std::regex_match(line, m, row))
            continue;
        const int code = std::stoi(m[1]);
        std::stringstream rest(m[2].str());
        std::string text;
        for (int poles : {2, 4, 6, 8}) {
            std::getline(rest, text, '|');
            std::smatch c;
            EXPECT_TRUE(std::regex_match(text, c, cell)) << line;
            cells.push_back({table, code, poles,
                             {scaled(c[1], 3) - 32768, scaled(c[2], 3) - 32768, scaled(c[3], 2) - 32768,
                              scaled(c[4], 2) - 32768}});
        }
    }
    return cells;
}

class MotorConstants : public ::testing::Test {
protected:
    testsupport::ScriptedServices services;
    frmDocument &doc = fulmar(DocLanguage::English);

    MotorConstants() { setRegion(document::da300::European); }

    static void setRegion(int region) { documenttest::setRegion(region); }

    // A ZN fulmar document whose four motor lists hold all capacity and pole items, none chosen.
    static frmDocument &fulmar(DocLanguage lang)
    {
        frmDocument &d = forms::Workspace::current().create<frmDocument>(lang);
        d.InvModel.setText(">kTORVA< ZN fulmar 7.5");
        d.InvClass.setText("400V");
        d.applyVariantLayout();
        for (forms::ComboBox *list : {&d.Combo27, &d.Combo29})
            for (const std::string &item : capacityItems)
                list->AddItem(item);
        for (forms::ComboBox *list : {&d.Combo28, &d.Combo25})
            for (const std::string &item : poleItems)
                list->AddItem(item);
        d.FileChange.setText("No");
        return d;
    }

    // The user picks an item on the page that shows the list.
    void pick(forms::ComboBox &list, int item, int secondSetPage = 0)
    {
        if (secondSetPage) {
            doc.TabSetup.userSelect(18);
            doc.SecTabStrip.userSelect(secondSetPage);
        } else {
            doc.TabSetup.userSelect(17);
            doc.SLVTabStrip.userSelect(1);
        }
        list.userPick(item);
    }

    std::array<int, 4> set(int first) const
    {
        return {doc.HScroll1(first).Value(), doc.HScroll1(first + 1).Value(), doc.HScroll1(first + 2).Value(),
                doc.HScroll1(first + 3).Value()};
    }
    std::array<std::string, 4> texts(int first) const
    {
        return {doc.Tab1P(first).Text(), doc.Tab1P(first + 1).Text(), doc.Tab1P(first + 2).Text(),
                doc.Tab1P(first + 3).Text()};
    }
};

constexpr std::array<int, 4> none = {-32768, -32768, -32768, -32768};

// Every cell of the four sub-tables, recomputed from the fixture, reaches the sliders of both
// motor sets through the lists, for its class and region.
TEST_F(MotorConstants, EveryCellOfTheFourTablesReachesBothSets)
{
    const std::vector<Cell> cells = readFixture();
    ASSERT_EQ(cells.size(), 208u);
    struct Table {
        const char *heading;
        const char *invClass;
        int region;
    };
    const Table tables[] = {
        {"400V, European", "400V", document::da300::European},
        {"400V, US and Japanese", "400V", document::da300::US},
        {"other classes, European", "230V", document::da300::European},
        {"other classes, US and Japanese", "230V", document::da300::Japanese},
    };
    std::set<std::tuple<std::string, int, int>> keys;
    for (const Cell &c : cells) {
        keys.insert({c.table, c.code, c.poles});
        const Table *t = nullptr;
        for (const Table &candidate : tables)
            if (c.table == candidate.heading)
                t = &candidate;
        ASSERT_NE(t, nullptr) << c.table;
        SCOPED_TRACE(c.table + ", code " + std::to_string(c.code) + ", " + std::to_string(c.poles) + " poles");
        doc.InvClass.setText(t->invClass);
        setRegion(t->region);
        // Clear both sets so that each pick must write all four sliders.
        doc.Combo27.setListIndex(-1);
        doc.Combo29.setListIndex(-1);
        doc.Combo28.setListIndex(-1);
        doc.Combo25.setListIndex(-1);
        pick(doc.Combo27, c.code - 1);
        pick(doc.Combo25, c.poles / 2 - 1, 5);
        ASSERT_EQ(set(80), none);
        ASSERT_EQ(set(105), none);
        pick(doc.Combo28, c.poles / 2 - 1);
        pick(doc.Combo29, c.code - 1, 5);
        EXPECT_EQ(set(80), c.raw);
        EXPECT_EQ(set(105), c.raw);
    }
    EXPECT_EQ(keys.size(), 208u) << "no key twice";
}

// The standard values as the rows show them, with the region read at each pick.
TEST_F(MotorConstants, ValuesByClassAndRegion)
{
    struct Case {
        const char *invClass;
        int region;
        int capacity; // item index
        int poles;    // item index
        std::array<int, 4> raw;
        std::array<const char *, 4> shown;
    };
    using document::da300::European;
    using document::da300::Japanese;
    using document::da300::US;
    const Case cases[] = {
        {"400V", European, 3, 1, {-20832, -26376, -25504, -32663}, {"11.936", "6.392", "72.64", "1.05"}},
        {"400V", US, 3, 1, {-19392, -26884, -23128, -32651}, {"13.376", "5.884", "96.4", "1.17"}},
        {"400V", Japanese, 3, 1, {-19392, -26884, -23128, -32651}, {"13.376", "5.884", "96.4", "1.17"}},
        {"230V", European, 0, 0, {-21336, -27597, -26462, -32708}, {"11.432", "5.171", "63.06", "0.6"}},
        {"400V", European, 6, 1, {-29164, -30960, -30160, -32404}, {"3.604", "1.808", "26.08", "3.64"}},
        // US code 02 at 6 poles repeats code 01.
        {"400V", US, 1, 2, {-10448, -23280, -12484, -32659}, {"22.32", "9.488", "202.84", "1.09"}},
        // Code 11 at 2 poles: IO 8.16 in Europe and 6.16 elsewhere for the 200 V class.
        {"230V", European, 10, 0, {-32535, -32619, -32482, -31952}, {"0.233", "0.149", "2.86", "8.16"}},
        {"230V", US, 10, 0, {-32535, -32619, -32482, -32152}, {"0.233", "0.149", "2.86", "6.16"}},
        // Code 11 at 8 poles: 12.84 outside Europe, not the 12.85 of code 09.
        {"230V", US, 10, 3, {-32377, -32351, -32180, -31484}, {"0.391", "0.417", "5.88", "12.84"}},
        // Only "400V" selects the 400 V tables.
        {"400v", European, 0, 0, {-21336, -27597, -26462, -32708}, {"11.432", "5.171", "63.06", "0.6"}},
        {"", European, 0, 0, {-21336, -27597, -26462, -32708}, {"11.432", "5.171", "63.06", "0.6"}},
        {"400V ", European, 0, 0, {-21336, -27597, -26462, -32708}, {"11.432", "5.171", "63.06", "0.6"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.invClass) + " " + std::to_string(c.region) + " " + capacityItems[c.capacity]);
        doc.InvClass.setText(c.invClass);
        setRegion(c.region);
        doc.Combo27.setListIndex(c.capacity);
        doc.Combo28.setListIndex(-1);
        pick(doc.Combo28, c.poles);
        EXPECT_EQ(set(80), c.raw);
        EXPECT_EQ(texts(80), (std::array<std::string, 4>{c.shown[0], c.shown[1], c.shown[2], c.shown[3]}));
    }
}

// Without an entry for the lists' texts all four sliders of the set go to -32768 (shown 0).
TEST_F(MotorConstants, NoEntryWritesMinusLimitToAllFour)
{
    struct Case {
        const char *label;
        std::string capacity; // "" leaves the list without a selection
        std::string poles;
    };
    const Case cases[] = {
        {"no capacity chosen", "", "4-Pole (1500/1800rpm)"},
        {"no pole count chosen", "04-0.75kW/1HP", ""},
        {"code outside the table", "14-15kW/20HP", "4-Pole (1500/1800rpm)"},
        {"code 00", "00-0.1kW", "4-Pole (1500/1800rpm)"},
        {"pole count not in the table", "04-0.75kW/1HP", "3-Pole"},
        {"text without a number", "kW", "4-Pole (1500/1800rpm)"},
    };
    doc.Combo27.AddItem("14-15kW/20HP");
    doc.Combo27.AddItem("00-0.1kW");
    doc.Combo27.AddItem("kW");
    doc.Combo28.AddItem("3-Pole");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        doc.Combo27.setText("07-2.2kW/3HP");
        doc.Combo28.setText("6-Pole (1000/1200rpm)");
        ASSERT_NE(set(80), none);
        doc.Combo27.setListIndex(c.capacity.empty() ? -1 : doc.Combo27.findItem(c.capacity));
        doc.Combo28.setListIndex(c.poles.empty() ? -1 : doc.Combo28.findItem(c.poles));
        // The click of whichever list was set last with an item computes the set.
        if (!c.poles.empty())
            pick(doc.Combo28, doc.Combo28.ListIndex());
        else
            pick(doc.Combo27, doc.Combo27.ListIndex());
        EXPECT_EQ(set(80), none);
        EXPECT_EQ(texts(80), (std::array<std::string, 4>{"0", "0", "0", "0"}));
    }
}

// A motor list's click: FileChange "Yes", the marking, then the four sliders of its own set, each
// with its own change handling; the other set, the J rows and the autotuning rows stay.
TEST_F(MotorConstants, EachMotorListRecomputesOnlyItsOwnSetAfterTheMarking)
{
    const std::vector<std::pair<int, int>> untouched = {{84, 300}, {85, -1000}, {86, -2000}, {87, -3000}, {88, -4000},
                                                        {109, 400}, {110, -5000}, {111, -6000}, {112, -7000},
                                                        {113, -8000}};
    for (auto [i, v] : untouched)
        doc.HScroll1(i).setValue(v);
    doc.Combo27.setText("04-0.75kW/1HP");
    doc.Combo29.setText("01-0.2kW/0.25HP");
    doc.Combo25.setText("2-Pole (3000/3600rpm)");

    struct Case {
        forms::ComboBox *list;
        int item;
        int secondSetPage;
        int first; // the set's first slider
    };
    const Case cases[] = {
        {&doc.Combo28, 1, 0, 80},  // H04, capacity 04 European 400 V, 4 poles
        {&doc.Combo27, 0, 0, 80},  // H03 -> code 01, 4 poles
        {&doc.Combo29, 3, 5, 105}, // H203 -> code 04, 2 poles
        {&doc.Combo25, 1, 5, 105}, // H204 -> code 04, 4 poles
    };
    const std::array<int, 4> expected[] = {
        {-20832, -26376, -25504, -32663},
        {10968, -12492, -5572, -32721},
        {-23364, -26720, -26112, -32671},
        {-20832, -26376, -25504, -32663},
    };
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case &c = cases[n];
        SCOPED_TRACE(c.list->Name());
        const std::array<int, 4> other = c.first == 80 ? set(105) : set(80);
        doc.FileChange.setText("No");
        EditLog log(doc);
        pick(*c.list, c.item, c.secondSetPage);
        std::vector<std::string> order = {"mark Yes"};
        for (int k = 0; k < 4; ++k) {
            order.push_back("HScroll1(" + std::to_string(c.first + k) + ")=" + std::to_string(expected[n][k]));
            order.push_back("mark Yes");
        }
        EXPECT_EQ(log.entries, order);
        EXPECT_EQ(set(c.first == 80 ? 105 : 80), other);
    }
    for (auto [i, v] : untouched)
        EXPECT_EQ(doc.HScroll1(i).Value(), v) << i;
}

// Picking the chosen item again recomputes, with the region of that moment; a slider whose value
// does not change runs nothing.
TEST_F(MotorConstants, PickingTheSameItemAgainRecomputesWithTheCurrentRegion)
{
    doc.Combo27.setText("04-0.75kW/1HP");
    doc.Combo28.setText("4-Pole (1500/1800rpm)");
    ASSERT_EQ(set(80), (std::array<int, 4>{-20832, -26376, -25504, -32663}));

    setRegion(document::da300::US);
    EXPECT_EQ(set(80), (std::array<int, 4>{-20832, -26376, -25504, -32663})) << "a new region recomputes nothing";
    doc.Combo28.setText("4-Pole (1500/1800rpm)");
    EXPECT_EQ(set(80), (std::array<int, 4>{-20832, -26376, -25504, -32663})) << "code that selects the same item";

    doc.FileChange.setText("No");
    {
        EditLog log(doc);
        pick(doc.Combo28, 1);
        EXPECT_EQ(log.entries, (std::vector<std::string>{"mark Yes", "HScroll1(80)=-19392", "mark Yes",
                                                         "HScroll1(81)=-26884", "mark Yes", "HScroll1(82)=-23128",
                                                         "mark Yes", "HScroll1(83)=-32651", "mark Yes"}));
    }
    {
        EditLog log(doc);
        pick(doc.Combo27, 3);
        EXPECT_EQ(log.entries, (std::vector<std::string>{"mark Yes"})) << "the same constants change no slider";
    }
    // The next capacity is looked up in the US table too.
    pick(doc.Combo27, 5);
    EXPECT_EQ(texts(80), (std::array<std::string, 4>{"6.116", "3.072", "49.28", "1.81"}));
}

// A German document reads the German pole items by their leading digit as well.
TEST_F(MotorConstants, GermanPoleItemsGiveTheirPoleCount)
{
    frmDocument &de = forms::Workspace::current().create<frmDocument>(DocLanguage::German);
    de.InvModel.setText(">kTORVA< ZN fulmar 2.2");
    de.InvClass.setText("400V");
    de.applyVariantLayout();
    de.Combo27.AddItem("07-2.2kW/3HP");
    for (const char *item : {"2-polig (3000/3600rpm)", "4-polig (1500/1800rpm)"})
        de.Combo28.AddItem(item);
    de.Combo28.setText("4-polig (1500/1800rpm)");
    de.Combo27.setText("07-2.2kW/3HP");
    EXPECT_EQ(de.Tab1P(80).Text(), "3.604");
    EXPECT_EQ(de.Tab1P(83).Text(), "3.64");
}

} // namespace
