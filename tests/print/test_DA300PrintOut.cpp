// The DA300-family print-out over ZN titan documents made as File, New makes them, edited as the
// user edits them (the program's change marking paints the marks the print-out reads).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PrintFixture.h"
#include "document/da300/DA300Catalogue.h"
#include "document/da300/frmDocTitan.h"
#include "document/common/ChangeMarking.h"
#include "print/KYV32Print.h"
#include "print/PrintRows.h"
#include "support/CatalogueCheck.h"

namespace orvane::printtest {
namespace {

using document::da300::frmDocTitan;

// The text from column 100 on of the line whose code is `code`.
std::string valueOf(const std::vector<std::string> &lines, const std::string &code)
{
    const std::string &line = lines.at(lineWith(lines, " |         " + code + " "));
    return line.size() > 2 + 99 ? line.substr(2 + 99) : std::string();
}

class DA300PrintOutTest : public PrintTest {
protected:
    // A slider (F002), a list (A001), an option group (A041), an input contact (C013), and AVR.
    frmDocTitan &edited(bool german)
    {
        frmDocTitan &doc = createTitan(">kTORVA< ZN titan 22", german);
        doc.ProjectText.setText(german ? "Lüfter Nord" : "Fan north");
        doc.HScroll1(2).setValue(150);
        doc.Combo1.setListIndex(doc.Combo1.ListIndex() == 0 ? 1 : 0);
        doc.VBoost(1).setValue(true);
        doc.InputToggle_Click(2);
        doc.AVR(1).setValue(true);
        return doc;
    }
    static std::vector<std::string> printed()
    {
        printer().jobs.clear();
        print::PrintDA300Setup(1);
        return onlyJob();
    }
};

// Whole print-outs against the fixtures (ORVANE_WRITE_FIXTURES set writes them anew): headers
// and page numbers, the breaks before pages 5, 12 and 17, the sub-headings, page 12's eleven
// terminal rows, page 13's output rows, C078 and the blank line that closes the copy.
TEST_F(DA300PrintOutTest, EditedDocumentsGiveTheFixturePrintOuts)
{
    for (bool german : {false, true}) {
        const std::string fixture = german ? "titan22_de.txt" : "titan22_en.txt";
        SCOPED_TRACE(fixture);
        frmDocTitan &doc = edited(german);
        setGerman(german);
        const std::vector<std::string> got = printed();
        EXPECT_EQ(printer().jobs[0].pages.size(), 4u);
        checkFixture(got, fixture);

        // The page header follows page 16's last row directly.
        const std::size_t sheet4 = lineWith(got, "--- sheet 4");
        EXPECT_EQ(got[sheet4 - 1].substr(0, 15), " |         B037");
        // Page 12: eleven terminal rows, then the blank line.
        const std::size_t inputs = lineWith(got, "C001");
        EXPECT_EQ(got[inputs + 10].substr(0, 15), " |         C019");
        EXPECT_EQ(got[inputs + 11], " |");
        // The copy ends with C078 and a blank line; no footer.
        EXPECT_EQ(got[got.size() - 2].substr(0, 15), " |         C078");
        EXPECT_EQ(got.back(), " |");
        doc.Unload();
        setGerman(false);
    }
}

TEST_F(DA300PrintOutTest, EdgeCases)
{
    struct Case {
        const char *name;
        std::function<void(frmDocTitan &)> arrange;
        const char *code;
        std::string value; // from column 100 on
    };
    const Case cases[] = {
        {"a marked value", [](frmDocTitan &d) { d.Tab1P(3).setBackColor(document::ChangedColor); }, "F003", "* 30"},
        {"an empty marked value",
         [](frmDocTitan &d) {
             marking::MarkingSuppressed = 1;
             d.Tab1P(3).setText("");
             marking::MarkingSuppressed = 0;
             d.Tab1P(3).setBackColor(document::ChangedColor);
         },
         "F003", "* "},
        {"a code of two parameters", [](frmDocTitan &) {}, "F001 & A020", "0"},
        {"A041 neither button",
         [](frmDocTitan &d) {
             d.VBoost(0).setValue(false);
             d.VBoost(1).setValue(false);
         },
         "A041", "* 01-Automatic"},
        {"A041 manual", [](frmDocTitan &d) { d.VBoost(0).setValue(true); }, "A041", "00-Manual"},
        {"AVR 0", [](frmDocTitan &d) { d.AVR(0).setValue(true); }, "A081",
         "* 00 - AVR function is available during all range of operation"},
        {"AVR 1", [](frmDocTitan &d) { d.AVR(1).setValue(true); }, "A081",
         "* 01 - AVR function is not available during all range of operation"},
        {"AVR 2", [](frmDocTitan &d) { d.AVR(2).setValue(true); }, "A081",
         "02 - AVR function is not available during deceleration"},
        {"AVR none",
         [](frmDocTitan &d) {
             for (int b = 0; b <= 2; ++b)
                 d.AVR(b).setValue(false);
         },
         "A081", ""},
        {"a bold input toggle",
         [](frmDocTitan &d) {
             d.InputToggle(0).setCaption("NO");
             d.InputToggle(0).setFontBold(true);
         },
         "C011", "* NO"},
        {"relay AL NC regular",
         [](frmDocTitan &d) {
             d.OutputToggle(5).setCaption("NC");
             d.OutputToggle(5).setFontBold(false);
         },
         "C036", "NC"},
        {"relay AL NO bold",
         [](frmDocTitan &d) {
             d.OutputToggle(5).setCaption("NO");
             d.OutputToggle(5).setFontBold(true);
         },
         "C036", "* NO"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmDocTitan &doc = createTitan(">kTORVA< ZN titan 22");
        c.arrange(doc);
        const std::vector<std::string> got = printed();
        EXPECT_EQ(valueOf(got, c.code), c.value);
        if (std::string(c.code) == "A081") { // the next row starts on a line of its own
            EXPECT_EQ(got.at(lineWith(got, "A081 ") + 1).substr(0, 15), " |         A082");
        }
        doc.Unload();
    }
}

// The sub-heading of page 4 is the free V/f button's caption as it stands; page 13 prints the
// contact rows with the output's label as description.
TEST_F(DA300PrintOutTest, SubHeadingsAndOutputRowsReadTheirControls)
{
    frmDocTitan &doc = createTitan(">kTORVA< ZN titan 22");
    std::vector<std::string> got = printed();
    EXPECT_NO_THROW(lineWith(got, " |         Free V/F Settings >>"));
    EXPECT_NO_THROW(lineWith(got, " |         Input Functions >>"));
    const std::string c036 = got.at(lineWith(got, "C036"));
    EXPECT_EQ(c036.substr(2 + 29, 8), "Relay AL");
    doc.FreeVFBut_Click();
    ASSERT_EQ(doc.FreeVFBut.Caption(), "<< Back");
    got = printed();
    EXPECT_NO_THROW(lineWith(got, " |         << Back"));
}

// Parameters the print-out never prints: inputs 6 to 8, outputs 13 to 15, H020 among others.
TEST_F(DA300PrintOutTest, NeverPrintedParametersLeaveThePrintOutUnchanged)
{
    frmDocTitan &doc = createTitan(">kTORVA< ZN titan 22");
    const std::vector<std::string> before = printed();
    const struct {
        const char *name;
        std::function<void()> change;
    } changes[] = {
        {"input 6 to 8 contacts", [&] { doc.InputToggle_Click(5), doc.InputToggle_Click(6), doc.InputToggle_Click(7); }},
        {"outputs 13 to 15", [&] { doc.OutputToggle_Click(2), doc.OutputToggle_Click(3), doc.OutputToggle_Click(4); }},
        {"H020", [&] { doc.HScroll1(80).setValue(doc.HScroll1(80).Value() + 1); }},
        {"H002", [&] { doc.Combo26.setListIndex(doc.Combo26.ListIndex() == 0 ? 1 : 0); }},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(printed(), before);
    }
}

// Two copies: two jobs, each from page 1 with its header.
TEST_F(DA300PrintOutTest, EachCopyIsAJobOfItsOwn)
{
    createTitan(">kTORVA< ZN titan 22");
    print::PrintDA300Setup(2);
    ASSERT_EQ(printer().jobs.size(), 2u);
    for (const auto &job : printer().jobs) {
        EXPECT_TRUE(job.ended);
        const auto t = testsupport::transcript(job);
        EXPECT_NE(t.at(2).find("Date:1/5/26  Page: 1 "), std::string::npos);
    }
}

// File, Print sends a document of the DA300 kind here, whatever its model text says.
TEST_F(DA300PrintOutTest, FilePrintChoosesThePrintOutByTheDocumentsKind)
{
    frmDocTitan &doc = createTitan(">kTORVA< ZN titan 22");
    doc.InvModel.setText("DA300 22");
    mainForm().mnuFilePrint_Click();
    ASSERT_EQ(printer().jobs.size(), 1u);
    const auto t = onlyJob();
    EXPECT_NO_THROW(lineWith(t, "B|         Communications"));
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// Every parameter the table names is in the catalogue, once.
TEST(DA300PrintRows, NameTheCatalogueParameters)
{
    std::vector<std::string_view> codes;
    for (const print::PrintRow &row : print::da300PrintRows())
        if (!row.code.empty())
            codes.push_back(row.code);
    EXPECT_TRUE(testsupport::namesEachParameterOnce(document::da300::catalogue(), codes));
    EXPECT_EQ(codes.size(), 202u);
}

} // namespace
} // namespace orvane::printtest
