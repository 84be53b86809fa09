/*
 * Checks the five motor constants a titan document shows for a chosen motor, and the table they
 * come from. The document tests fill the two motor lists, choose a capacity and a pole count, and
 * read sliders 80 to 84 and their text boxes, which the document rewrites on each choice. What row
 * is taken depends on the class text, the region in force at that moment and both list choices.
 * The table tests need no document: they walk the rows directly, check the relations between
 * regions and voltage classes, and compare the values with a text snapshot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "document/DocumentHooks.h"
#include "document/da300/DA300MotorTable.h"
#include "document/da300/KYV32Titan.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using namespace orvane::document::da300;

namespace {

// The position in the array equals the code that opens the text, so capacityItems[13] is
// "13-11kW/15HP". The tests index by code and depend on this order.
const char *const capacityItems[] = {
    "00-0.2kW/0.25HP", "01-0.37kW/0.5HP", "02-0.4kW/0.5HP", "03-0.55kW/0.75HP", "04-0.75kW/1HP",
    "05-1.1kW/1.5HP",  "06-1.5kW/2HP",    "07-2.2kW/3HP",   "08-3.0kW/4HP",     "09-3.7kW/5HP",
    "10-4.0kW/5HP",    "11-5.5kW/7.5HP",  "12-7.5kW/10HP",  "13-11kW/15HP",     "14-15kW/20HP",
    "15-18.5kW/25HP",  "16-22kW/30HP",    "17-30kW/40HP",   "18-37kW/50HP",     "19-45kW/60HP",
    "20-55kW/75HP",    "21-75kW/100HP",
};
const char *const poleItems[] = {"00 2-Pole (3000/3600rpm)", "01 4-Pole (1500/1800rpm)", "02 6-Pole (1000/1200rpm)",
                                 "03 8-Pole (750/900rpm)"};

// A titan document with the motor lists filled, active, under a region the test chooses.
class MotorConstants : public ::testing::Test {
protected:
    // Makes a new document on each call, so a loop over cases starts from design values again. No
    // motor is chosen yet; the first choice in Combo27 or Combo28 causes the first lookup.
    frmDocTitan &open(const char *voltageClass = "400V")
    {
        frmDocTitan &d = ws.create<frmDocTitan>();
        d.InvClass.setText(voltageClass);
        for (const char *item : capacityItems)
            d.Combo27.AddItem(item);
        // One code past the last capacity in the table, so that a test can choose a motor without
        // a row. The ten-pole item below serves the same end for the poles.
        d.Combo27.AddItem("22-90kW/125HP");
        for (const char *item : poleItems)
            d.Combo28.AddItem(item);
        d.Combo28.AddItem("04 10-Pole (600/720rpm)");
        return d;
    }
    void region(int r) { documenttest::setRegion(r); }
    // The five value boxes H020 to H024.
    static std::vector<std::string> shown(frmDocTitan &d)
    {
        std::vector<std::string> out;
        for (int i = 80; i <= 84; ++i)
            out.push_back(d.Tab1P(i).Text());
        return out;
    }
    // The slider positions behind the texts. A position is the value in units of its last digit,
    // less 32768.
    static std::vector<int> raw(frmDocTitan &d)
    {
        std::vector<int> out;
        for (int i = 80; i <= 84; ++i)
            out.push_back(d.HScroll1(i).Value());
        return out;
    }

    // Members are built in this order, so the scripted services exist before the workspace is
    // fetched. Errors raised inside a window's own events are collected here.
    testsupport::ScriptedServices services;
    forms::Workspace &ws = forms::Workspace::current();
};

using Texts = std::vector<std::string>;

TEST_F(MotorConstants, TheReferenceRowsAsTheDocumentShowsThem)
{
    struct Case {
        const char *cls;
        int region;
        int capacity;
        int poles;
        Texts texts;
    };
    // Code 13 gives the same texts in both regions, while code 12 does not: R1 is 0.608 for
    // European and 0.8 for Japanese. The 230V rows show a quarter of the 400V resistances, such as
    // 0.13 against 0.52.
    const std::vector<Case> cases = {
        {"400V", European, 13, 1, {"0.52", "0.3", "7.44", "9.91", "0.176"}},
        {"400V", US, 13, 1, {"0.52", "0.3", "7.44", "9.91", "0.176"}},
        {"400V", Japanese, 14, 1, {"0.32", "0.228", "5.16", "12.7", "0.213"}},
        {"400V", European, 14, 1, {"0.32", "0.228", "5.16", "12.7", "0.213"}},
        {"400V", US, 15, 1, {"0.204", "0.18", "4.12", "16.66", "0.413"}},
        {"400V", European, 16, 1, {"0.16", "0.148", "3.64", "18.51", "0.476"}},
        {"400V", US, 17, 1, {"0.132", "0.108", "2.4", "24.08", "0.601"}},
        {"400V", European, 18, 1, {"0.104", "0.104", "2.32", "28.33", "1.038"}},
        {"230V", European, 13, 1, {"0.13", "0.075", "1.86", "19.83", "0.176"}},
        {"230V", US, 16, 1, {"0.04", "0.037", "0.91", "37.03", "0.476"}},
        {"230V", Japanese, 18, 1, {"0.026", "0.026", "0.58", "56.67", "1.038"}},
        {"400V", European, 0, 0, {"45.728", "20.684", "180.16", "0.36", "0.004"}},
        {"400V", US, 0, 0, {"45.728", "19.116", "318", "0.34", "0.004"}},
        {"400V", European, 12, 1, {"0.608", "0.416", "10.4", "8.25", "0.111"}},
        {"400V", Japanese, 12, 1, {"0.8", "0.496", "8.92", "7.12", "0.111"}},
        {"230V", European, 0, 0, {"11.432", "5.171", "45.04", "0.72", "0.004"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " region " + std::to_string(c.region) + " code " +
                     std::to_string(c.capacity) + " poles " + std::to_string(c.poles));
        region(c.region);
        frmDocTitan &d = open(c.cls);
        // Each choice looks up a row from both lists as they stand. The first runs with no
        // capacity chosen and lands on code 00; the second has the full key, so the texts are read
        // only after it.
        d.Combo28.setText(poleItems[c.poles]);
        d.Combo27.setText(capacityItems[c.capacity]);
        EXPECT_EQ(shown(d), c.texts);
    }
}

TEST_F(MotorConstants, SliderValuesOfElevenKilowattsAtFourHundredVolts)
{
    frmDocTitan &d = open();
    d.Combo28.setText(poleItems[1]);
    d.Combo27.setText("13-11kW/15HP");
    // Resistances and J have three decimals, L and Io two. So 0.52 becomes 520 units and slider
    // value -32248, and 7.44 becomes 744 units and -32024.
    EXPECT_EQ(raw(d), (std::vector<int>{520 - 32768, 300 - 32768, 744 - 32768, 991 - 32768, 176 - 32768}));
    EXPECT_EQ(d.FileChange.Text(), "Yes");
    EXPECT_EQ(d.Tab1P(84).ToolTipText(), "0.176");
}

TEST_F(MotorConstants, ClassRegionAndChoicesSelectTheRow)
{
    // Reads the expected row straight from the table, so the cases name a key instead of numbers.
    // The key must exist, since the row is read right after the check.
    auto rowUnits = [](MotorClass cls, MotorRegion region, int capacity, int poles) {
        const document::da300::MotorConstants *k = findMotorConstants(cls, region, capacity, poles);
        EXPECT_NE(k, nullptr);
        // Rounding removes the float's error: 0.52 is stored as about 0.51999998, which times 1000
        // still rounds to 520.
        auto t = [](double v, int m) { return std::lround(v * m); };
        return std::vector<long>{t(k->R1, 1000), t(k->R2, 1000), t(k->L, 100), t(k->Io, 100), t(k->J, 1000)};
    };
    auto rawOf = [](frmDocTitan &d) {
        std::vector<long> out;
        for (int i = 80; i <= 84; ++i)
            out.push_back(d.HScroll1(i).Value() + 32768L);
        return out;
    };
    // The first fields are what the user sees and picks; the last four are the table key that must
    // result.
    struct Case {
        const char *name;
        const char *cls;
        int region;
        const char *capacity; // nullptr: nothing chosen
        const char *poles;
        MotorClass rowClass;
        MotorRegion rowRegion;
        int rowCapacity, rowPoles;
    };
    constexpr MotorClass V400 = MotorClass::V400, V200 = MotorClass::V200;
    constexpr MotorRegion Eu = MotorRegion::European, Other = MotorRegion::Other;
    // Codes 09 and 07 are among those whose values differ by region, so a lookup under the wrong
    // region gives other numbers and fails.
    const char *const kw37 = "09-3.7kW/5HP";
    const char *const kw22 = "07-2.2kW/3HP";
    // The class text is compared exactly: "400v", "400V " with a blank and "None" all lead to the
    // 200 V rows. Japanese and US share the row region Other.
    const std::vector<Case> cases = {
        {"exactly 400V", "400V", European, kw37, poleItems[2], V400, Eu, 9, 2},
        {"230V", "230V", European, kw37, poleItems[2], V200, Eu, 9, 2},
        {"lower case", "400v", European, kw37, poleItems[2], V200, Eu, 9, 2},
        {"trailing blank", "400V ", European, kw37, poleItems[2], V200, Eu, 9, 2},
        {"no class", "None", US, kw37, poleItems[2], V200, Other, 9, 2},
        {"US", "400V", US, kw22, poleItems[3], V400, Other, 7, 3},
        {"Japanese is US", "400V", Japanese, kw22, poleItems[3], V400, Other, 7, 3},
        {"European", "400V", European, kw22, poleItems[3], V400, Eu, 7, 3},
        {"capacity not chosen, 4 poles", "400V", European, nullptr, poleItems[1], V400, Eu, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        region(c.region);
        frmDocTitan &d = open(c.cls);
        if (c.capacity)
            d.Combo27.setText(c.capacity);
        // The poles are set last in each case, so a lookup runs even where no capacity was chosen.
        // That missing capacity counts as code 00.
        d.Combo28.setText(c.poles);
        EXPECT_EQ(rawOf(d), rowUnits(c.rowClass, c.rowRegion, c.rowCapacity, c.rowPoles));
    }

    // Nothing chosen at all: the 2-pole row of code 00.
    region(European);
    frmDocTitan &d = open();
    // Moves R1 away from its design value, so that 45.728 below must have been written by the
    // call.
    d.HScroll1(80).setValue(0);
    SetDA300MotorConstants(1);
    EXPECT_EQ(shown(d), (Texts{"45.728", "20.684", "180.16", "0.36", "0.004"}));

    // The region is read at each call.
    d.Combo28.setText(poleItems[0]);
    // Changing the region writes nothing by itself. The next choice uses it: code 00 with 2 poles
    // has L 318 here, but 180.16 under European.
    region(US);
    d.Combo27.setText(capacityItems[0]);
    EXPECT_EQ(d.Tab1P(82).Text(), "318");
}

TEST_F(MotorConstants, CodesOutsideTheTableClearAllFive)
{
    // Of the four pairs, the one with a row is skipped. The other three have a bad capacity, bad
    // poles or both.
    for (const char *capacity : {"22-90kW/125HP", "13-11kW/15HP"}) {
        for (const char *poles : {"04 10-Pole (600/720rpm)", poleItems[1]}) {
            const bool inside = std::string(capacity) == "13-11kW/15HP" && std::string(poles) == poleItems[1];
            if (inside)
                continue;
            SCOPED_TRACE(std::string(capacity) + " / " + poles);
            frmDocTitan &d = open();
            // Loads a real row first, so that the zeros afterwards prove a clearing and not an
            // untouched document.
            d.Combo28.setText(poleItems[1]);
            d.Combo27.setText("13-11kW/15HP");
            ASSERT_EQ(shown(d)[0], "0.52");
            d.Combo27.setText(capacity);
            d.Combo28.setText(poles);
            // -32768 is zero units, shown as "0". No constant of the former motor may stay behind.
            EXPECT_EQ(raw(d), std::vector<int>(5, -32768));
            EXPECT_EQ(shown(d), Texts(5, "0"));
        }
    }
}

TEST_F(MotorConstants, TheSecondMotorChangesNothing)
{
    frmDocTitan &d = open();
    d.Combo28.setText(poleItems[1]);
    d.Combo27.setText("13-11kW/15HP");
    d.FileChange.setText("No");
    const auto before = raw(d);
    for (const char *item : capacityItems)
        d.Combo29.AddItem(item);
    for (const char *item : poleItems)
        d.Combo25.AddItem(item);
    // Code 21 with 8 poles has a row in the table, so the unchanged values are not due to a failed
    // lookup.
    d.Combo29.setText("21-75kW/100HP");
    d.Combo25.setText(poleItems[3]);
    SetDA300MotorConstants(2);
    EXPECT_EQ(raw(d), before);
    EXPECT_EQ(shown(d)[2], "7.44");

    // Nor does it need a titan document.
    document::ro100::frmDocument &other = ws.create<document::ro100::frmDocument>();
    EXPECT_EQ(ws.ActiveForm(), &other);
    // The same call for motor 1 raises an error when such a window is active, as the next test
    // shows.
    EXPECT_NO_THROW(SetDA300MotorConstants(2));
}

TEST_F(MotorConstants, AnActiveWindowOfAnotherKindIsAnError)
{
    frmDocTitan &d = open();
    // The new window becomes the active one, while d stays open behind it. The constants go to the
    // active form, not to the form whose list was used.
    ws.create<document::ro100::frmDocument>();
    try {
        SetDA300MotorConstants(1);
        ADD_FAILURE() << "no error";
    } catch (const forms::RunTimeError &e) {
        EXPECT_EQ(e.number(), 438);
    }
    // A choice in the titan window, which is not the active one, reports it and writes no
    // constants.
    const auto before = raw(d);
    // A user's pick does not throw into the test: the error goes to the error service. FileChange
    // is already "Yes" by then, because the edit is recorded before the constants are looked up.
    d.Combo28.userPick(2);
    ASSERT_EQ(services.errors.errors.size(), 1u);
    EXPECT_EQ(services.errors.errors[0].number(), 438);
    EXPECT_EQ(d.FileChange.Text(), "Yes");
    EXPECT_EQ(raw(d), before);
}

// ---------------------------------------------------------------- the table

struct Key {
    MotorClass cls;
    MotorRegion region;
    int capacity, poles;
};

// The keys at which the regions differ: codes 02, 04, 06, 07, 09, 11, 12, and 00 with 2 or 4 poles.
bool regionsDiffer(int capacity, int poles)
{
    static const std::set<int> codes = {2, 4, 6, 7, 9, 11, 12};
    return codes.count(capacity) || (capacity == 0 && poles <= 1);
}

// The value in units of its last digit.
std::vector<long> units(const document::da300::MotorConstants &k)
{
    auto u = [](float v, int m) { return std::lround(static_cast<double>(v) * m); };
    return {u(k.R1, 1000), u(k.R2, 1000), u(k.L, 100), u(k.Io, 100), u(k.J, 1000)};
}

TEST(DA300MotorTable, EveryRowKeepsTheStatedProperties)
{
    // Every key once.
    std::set<std::tuple<int, int, int, int>> keys;
    for (const MotorTableRow &r : DA300MotorTable()) {
        keys.insert({static_cast<int>(r.cls), static_cast<int>(r.region), r.capacity, r.poles});
        // Compares addresses, not values. A key stored twice would vanish in the set, but one of
        // its two rows would fail here.
        EXPECT_EQ(findMotorConstants(r.cls, r.region, r.capacity, r.poles), &r.values);
    }
    // 2 classes, 2 regions, 22 capacities and 4 pole counts make 352 rows, so no combination is
    // missing.
    EXPECT_EQ(keys.size(), 352u);
    EXPECT_EQ(findMotorConstants(MotorClass::V400, MotorRegion::European, 22, 0), nullptr);
    EXPECT_EQ(findMotorConstants(MotorClass::V400, MotorRegion::European, 0, 4), nullptr);
    EXPECT_EQ(findMotorConstants(MotorClass::V200, MotorRegion::Other, -1, 0), nullptr);

    const int scale[5] = {1000, 1000, 100, 100, 1000};
    int differing[2] = {0, 0};
    for (const MotorTableRow &r : DA300MotorTable()) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.cls)) + "/" + std::to_string(static_cast<int>(r.region)) +
                     "/" + std::to_string(r.capacity) + "/" + std::to_string(r.poles));
        const float values[5] = {r.values.R1, r.values.R2, r.values.L, r.values.Io, r.values.J};
        const std::vector<long> u = units(r.values);
        for (int q = 0; q < 5; ++q) {
            // Exact at the stated precision (up to the float's own rounding), and stored inside
            // the slider range.
            EXPECT_NEAR(static_cast<double>(values[q]) * scale[q], static_cast<double>(u[q]), 0.01);
            // A zero would look like the cleared state of a motor without a row. The next check
            // keeps the value within 65535 units, the slider's last position.
            EXPECT_GT(u[q], 0);
            EXPECT_LE(u[q] - 32768, 32767);
        }

        // The regions differ exactly where they may.
        if (r.region == MotorRegion::European) {
            // Starts from the European row only, so each pair of regions is counted once.
            const auto *other = findMotorConstants(r.cls, MotorRegion::Other, r.capacity, r.poles);
            const bool differs = units(*other) != u;
            EXPECT_EQ(differs, regionsDiffer(r.capacity, r.poles));
            differing[r.cls == MotorClass::V400 ? 0 : 1] += differs ? 1 : 0;
        }

        // 200 V: a quarter of R1, R2 and L, twice Io, the same J, each to within one last digit.
        if (r.cls == MotorClass::V200) {
            const std::vector<long> h = units(*findMotorConstants(MotorClass::V400, r.region, r.capacity, r.poles));
            // One last digit in the 200 V value weighs 4 after the multiplication, hence the
            // tolerance of 4.
            EXPECT_LE(std::abs(4 * u[0] - h[0]), 4) << "R1";
            EXPECT_LE(std::abs(4 * u[1] - h[1]), 4) << "R2";
            EXPECT_LE(std::abs(4 * u[2] - h[2]), 4) << "L";
            // For 11 kW with 4 poles the 200 V row has 1983 units and the 400 V row 991, which
            // doubled is 1982: a difference of 1 is allowed.
            EXPECT_LE(std::abs(u[3] - 2 * h[3]), 1) << "Io";
            EXPECT_EQ(u[4], h[4]) << "J";
        }
    }
    // Seven codes with four pole counts each make 28, and code 00 adds its 2-pole and 4-pole rows.
    EXPECT_EQ(differing[0], 30);
    EXPECT_EQ(differing[1], 30);
}

// Every row equals the snapshot of the table as it was typed in by hand, to the last bit of its
// float: the derived rows are computed now and must not drift.
TEST(DA300MotorTable, EqualsTheSnapshotOfTheTypedInTable)
{
    std::ifstream file(std::string(TITAN_FIXTURES) + "/da300_motor_table.txt");
    ASSERT_TRUE(file.is_open());
    std::set<const MotorTableRow *> seen;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        SCOPED_TRACE(line);
        std::istringstream in(line);
        // The numbers are kept as text so that strtof can turn them into floats in one rounding,
        // which the exact comparison below needs.
        std::string cls, region, number[5];
        int capacity = -1, poles = -1;
        in >> cls >> region >> capacity >> poles;
        for (std::string &n : number)
            in >> n;
        // Must come before the words are mapped, since a class other than "400V" is taken as 200 V
        // and a region other than "European" as Other.
        ASSERT_TRUE(in) << "malformed line";
        const MotorClass c = cls == "400V" ? MotorClass::V400 : MotorClass::V200;
        const MotorRegion r = region == "European" ? MotorRegion::European : MotorRegion::Other;
        const document::da300::MotorConstants *k = findMotorConstants(c, r, capacity, poles);
        ASSERT_NE(k, nullptr);
        const float values[5] = {k->R1, k->R2, k->L, k->Io, k->J};
        for (int q = 0; q < 5; ++q)
            EXPECT_EQ(values[q], std::strtof(number[q].c_str(), nullptr)) << "constant " << q;
        // Finds the table row that owns the returned values, to record which rows the snapshot has
        // covered.
        for (const MotorTableRow &row : DA300MotorTable())
            if (&row.values == k)
                seen.insert(&row);
    }
    // A snapshot line without a row stops the test above; a row without a snapshot line shows up
    // here as a smaller count.
    EXPECT_EQ(seen.size(), DA300MotorTable().size());
}

} // namespace
