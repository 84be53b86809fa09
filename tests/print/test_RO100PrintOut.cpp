// The RO100-family print-out over documents made as File, New makes them, edited as the user
// edits them (the program's change marking paints the marks the print-out reads).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PrintFixture.h"
#include "document/ro100/RO100Catalogue.h"
#include "print/KYV32Print.h"
#include "print/PrintRows.h"
#include "support/CatalogueCheck.h"

namespace orvane::printtest {
namespace {

using document::ro100::frmDocument;

class RO100PrintOutTest : public PrintTest {
protected:
    // A few values changed the way the user changes them: a slider (A04), a list (A01), two
    // option groups (A41, A81), an input contact (C13), C44, and for ZN fulmar a list of page 16
    // (B91) and the second torque boost (A241).
    frmDocument &edited(const std::string &model, bool german)
    {
        frmDocument &doc = create(model, "400V", german);
        doc.ProjectText.setText(german ? "Pumpe Süd" : "Pump station 3");
        doc.HScroll1(1).setValue(doc.HScroll1(1).Value() + 100);
        doc.Combo1.setListIndex(doc.Combo1.ListIndex() == 0 ? 1 : 0);
        doc.VBoost(1).setValue(true);
        doc.AVR(0).setValue(true);
        doc.InputToggle_Click(2);
        doc.HScroll1(54).setValue(doc.HScroll1(54).Value() + 5);
        if (model.starts_with(document::model::Fulmar)) {
            doc.Combo23.setListIndex(doc.Combo23.ListIndex() == 0 ? 1 : 0);
            doc.VBoost2(1).setValue(true);
        }
        return doc;
    }
};

// Whole print-outs against the fixtures (ORVANE_WRITE_FIXTURES set writes them anew): the
// header, bold headings, the forced breaks, page 12's terminal rows, C44 on pages 7 and 14,
// the option rows by selection, the bold contact with "* ", the footer and its blank lines.
TEST_F(RO100PrintOutTest, EditedDocumentsGiveTheFixturePrintOuts)
{
    struct Case {
        const char *model;
        bool german;
        const char *fixture;
        std::size_t sheets;
        int terminalRows;
    };
    const Case cases[] = {
        {">kTORVA< ZN marabou 0.7", false, "marabou07_en.txt", 2, 10},
        {">kTORVA< ZN marabou 0.7", true, "marabou07_de.txt", 2, 10},
        {">kTORVA< ZN fulmar 2.2", false, "fulmar22_en.txt", 3, 12},
        {">kTORVA< ZN fulmar 2.2", true, "fulmar22_de.txt", 3, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        frmDocument &doc = edited(c.model, c.german);
        setGerman(c.german);
        printer().jobs.clear();
        print::PrintRO100Setup(1);
        ASSERT_EQ(printer().jobs.size(), 1u);
        EXPECT_TRUE(printer().jobs[0].ended);
        EXPECT_EQ(printer().jobs[0].pages.size(), c.sheets);
        EXPECT_EQ(printer().fontName(), "Arial");
        EXPECT_EQ(printer().fontSize(), 8);
        EXPECT_EQ(printer().copies(), 1);
        const std::vector<std::string> got = onlyJob();
        checkFixture(got, c.fixture);

        // Page 12: the terminal rows between its heading and the next blank line.
        const std::size_t inputs = lineWith(got, c.german ? "Eingangsklemmen" : "Input Terminals");
        const auto blank = std::find(got.begin() + static_cast<long>(inputs), got.end(), " |");
        EXPECT_EQ(blank - got.begin() - static_cast<long>(inputs) - 1, c.terminalRows);
        // C44 on pages 7 and 14, with the same value and mark.
        const std::size_t first = lineWith(got, "C44");
        const std::size_t second = lineWith(got, "C44", first + 1);
        EXPECT_EQ(got[first], got[second]);
        EXPECT_EQ(got[first].substr(2 + 99, 2), "* ");
        // The footer closes the copy after one blank line (two for ZN fulmar: page 18 ends
        // with its own).
        EXPECT_EQ(got.back(), std::string(c.german ? " |         * Keine Standard Einstellung."
                                                   : " |         * Indicates Not at Default Setting."));
        EXPECT_EQ(got[got.size() - 2], " |");
        const bool fulmar = c.sheets == 3;
        EXPECT_EQ(got[got.size() - 3] == " |", fulmar);
        doc.Unload();
        setGerman(false);
    }
}

// Option rows are marked by selection, whatever the change marking painted: marking switched
// off, A41 "01-Automatic" still carries "* " and A81's button 2 never does.
TEST_F(RO100PrintOutTest, OptionRowsAreMarkedBySelection)
{
    shell::CompareEnabled = 0;
    frmDocument &doc = create(">kTORVA< ZN marabou 0.7", "400V");
    struct Case {
        const char *name;
        std::function<void()> select;
        const char *code;
        std::string value; // at column 100 onwards
    };
    const Case cases[] = {
        {"A41 manual", [&] { doc.VBoost(0).setValue(true); }, "A41", "00-Manual"},
        {"A41 automatic", [&] { doc.VBoost(1).setValue(true); }, "A41", "* 01-Automatic"},
        {"A51 on", [&] { doc.DCBrake(1).setValue(true); }, "A51", "* 01-DC On"},
        {"A51 neither", [&] { doc.DCBrake(0).setValue(false), doc.DCBrake(1).setValue(false); }, "A51", "* 01-DC On"},
        {"A71 off", [&] { doc.PID(0).setValue(true); }, "A71", "00-PID Off"},
        {"A81 button 2", [&] { doc.AVR(2).setValue(true); }, "A81",
         "02 - AVR function is not available during deceleration"},
        {"A81 button 0", [&] { doc.AVR(0).setValue(true); }, "A81",
         "* 00 - AVR function is available during all range of operation"},
        {"A81 button 1", [&] { doc.AVR(1).setValue(true); }, "A81",
         "* 01 - AVR function is not available during all range of operation"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        printer().jobs.clear();
        print::PrintRO100Setup(1);
        const std::vector<std::string> got = onlyJob();
        const std::string &line = got.at(lineWith(got, "         " + std::string(c.code) + " "));
        EXPECT_EQ(line.substr(2 + 99), c.value);
    }
    // No AVR button selected: the value stays empty and A82 starts on a line of its own.
    for (int b = 0; b <= 2; ++b)
        doc.AVR(b).setValue(false);
    printer().jobs.clear();
    print::PrintRO100Setup(1);
    const std::vector<std::string> got = onlyJob();
    const std::size_t a81 = lineWith(got, "A81 ");
    EXPECT_EQ(got[a81], " |         A81" + std::string(17, ' ') + "Selection of AVR (Automatic Voltage Regulation) function");
    EXPECT_EQ(got[a81 + 1].substr(0, 15), " |         A82 ");
}

// The contact rows: the code of the toggle, the description of the input or of the output's
// function row, the toggle's caption marked when it is bold; the relay AL function row has a
// code only in a ZN fulmar window.
TEST_F(RO100PrintOutTest, TerminalRowsTakeCodeDescriptionAndMarkFromTheirControls)
{
    frmDocument &doc = create(">kTORVA< ZN marabou 0.7", "400V");
    doc.InputToggle_Click(2);
    doc.OutputToggle_Click(2);
    print::PrintRO100Setup(1);
    const std::vector<std::string> got = onlyJob();
    const std::string c13 = got.at(lineWith(got, "C13"));
    EXPECT_EQ(c13.substr(2 + 9, 28), "C13" + std::string(17, ' ') + "Input 3 ");
    EXPECT_EQ(c13.substr(2 + 99), "* " + doc.InputToggle(2).Caption());
    EXPECT_EQ(got.at(lineWith(got, "C12")).substr(2 + 99), doc.InputToggle(1).Caption());
    const std::string c33 = got.at(lineWith(got, "C33"));
    EXPECT_EQ(c33.substr(2 + 9, 29), "C33" + std::string(17, ' ') + "Relay AL ");
    EXPECT_EQ(c33.substr(2 + 99), "* " + doc.OutputToggle(2).Caption());
    // Relay AL's function row: nothing at column 10.
    const std::size_t c22 = lineWith(got, "         C22 ");
    EXPECT_EQ(got[c22 + 1].substr(0, 2 + 29), " |" + std::string(29, ' '));
    EXPECT_EQ(got[c22 + 1].substr(2 + 29, 8), "Relay AL");
    EXPECT_EQ(got[c22 - 1].substr(2 + 9, 4), "C21 ");
}

// A model text that does not begin with ">kTORVA< ZN fulmar" prints the ZN linnet and ZN marabou
// layout, also in a window laid out for a ZN fulmar.
TEST_F(RO100PrintOutTest, TheModelTextChoosesTheLayout)
{
    frmDocument &doc = create(">kTORVA< ZN fulmar 2.2", "400V");
    doc.InvModel.setText(">kTORVA< ZN Fulmar 2.2");
    print::PrintRO100Setup(1);
    const std::vector<std::string> got = onlyJob();
    EXPECT_EQ(printer().jobs[0].pages.size(), 2u);
    EXPECT_NO_THROW(lineWith(got, "B32 "));
    EXPECT_THROW(lineWith(got, "C16 "), std::runtime_error);
    EXPECT_THROW(lineWith(got, "H02 "), std::runtime_error);
}

// Every parameter the table names is in the catalogue, and only C44 is printed twice.
TEST(RO100PrintRows, NameTheCatalogueParameters)
{
    std::vector<std::string_view> codes;
    bool c44 = false;
    for (const print::PrintRow &row : print::ro100PrintRows()) {
        if (row.code.empty())
            continue;
        if (row.code == "C44") {
            if (c44)
                continue;
            c44 = true;
        }
        codes.push_back(row.code);
    }
    EXPECT_TRUE(testsupport::namesEachParameterOnce(document::ro100::catalogue(), codes));
    EXPECT_EQ(codes.size(), 152u); // ZN fulmar's 151 and B32
}

// The rows printed out of page order name catalogue parameters, each once, and so do the rows
// they follow.
TEST(RO100PrintRows, PlacementsNameTheCatalogueParameters)
{
    std::vector<std::string_view> codes;
    std::vector<std::string_view> afters;
    for (const print::PrintPlacement &p : print::ro100PrintPlacements()) {
        codes.push_back(p.code);
        afters.push_back(p.after);
    }
    EXPECT_TRUE(testsupport::namesEachParameterOnce(document::ro100::catalogue(), codes));
    EXPECT_TRUE(testsupport::namesEachParameterOnce(document::ro100::catalogue(), afters));
}

} // namespace
} // namespace orvane::printtest
