#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "document/common/RowLayout.h"
#include "document/ro100/PageRows.h"
#include "document/ro100/frmDocument.h"
#include "forms/Workspace.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using document::Row;
using document::RowPart;

namespace {

TEST(RowLayout, StacksRowsAtAFixedPitchInsideThePage)
{
    testsupport::ScriptedServices services;
    auto &doc = forms::Workspace::current().create<document::ro100::frmDocument>(document::DocLanguage::English);
    forms::PictureBox page(&doc, "page");
    forms::Label a(&doc, "a"), b(&doc, "b"), c(&doc, "c");
    forms::ScrollBar bar(&doc, "bar");

    int end = document::stackRows(page, 60, 360,
                                  {Row{{{&a, 120, 0, 2000, 255}, {&bar, 3000, 15, 1800, 240}}},
                                   Row{{{&b, 120, 0, 5000, 255}}, 2}, Row{{{&c, 120, 0, 2000, 255}}}});
    EXPECT_EQ(a.Container(), &page);
    EXPECT_EQ(bar.Container(), &page);
    EXPECT_EQ(a.Top(), 60);
    EXPECT_EQ(bar.Top(), 75);
    EXPECT_EQ(bar.Left(), 3000);
    EXPECT_EQ(bar.Width(), 1800);
    EXPECT_EQ(b.Top(), 420);
    EXPECT_EQ(c.Top(), 420 + 720) << "a row of two pitches pushes the next one down twice";
    EXPECT_EQ(end, 60 + 4 * 360);
}

TEST(PageRows, EveryRowHasOnePlaceOnAPanelOfTheDocument)
{
    testsupport::ScriptedServices services;
    auto &doc = forms::Workspace::current().create<document::ro100::frmDocument>(document::DocLanguage::English);
    std::set<std::string_view> seen;
    for (const auto &page : document::ro100::pageRows()) {
        forms::Control *panel = doc.findControl(std::string(page.panel), page.index);
        ASSERT_NE(panel, nullptr) << page.panel << "(" << page.index << ")";
        int previous = -1;
        for (int k = 0; k < static_cast<int>(page.rows.size()); ++k) {
            const auto &codes = page.rows[static_cast<size_t>(k)];
            ASSERT_FALSE(codes.empty()) << page.panel << "(" << page.index << ") has no row " << k;
            const std::string_view first = codes.front();
            if (first == "note")
                continue;
            if (k == page.rightFrom)
                previous = -1; // the right-hand column starts at the top again
            const int top = doc.rowTop(first);
            for (std::string_view code : codes) {
                EXPECT_TRUE(seen.insert(code).second) << code << " stands twice";
                EXPECT_EQ(&doc.panelOf(code), panel) << code;
                EXPECT_EQ(doc.rowTop(code), top) << code << " shares the place of " << first;
            }
            EXPECT_GT(top, previous) << first;
            EXPECT_LE(top + 255, panel->Height()) << first << " runs off its panel";
            EXPECT_EQ(doc.rowLeft(first), k >= page.rightFrom && k < page.rightTo ? panel->Width() / 2 : 0) << first;
            previous = top;
        }
    }
    EXPECT_THROW(doc.rowTop("Z99"), forms::RunTimeError);

    // Page 3: A29 heads the right-hand column beside A21; A38 follows the slider below A28.
    EXPECT_EQ(doc.rowTop("A29"), doc.rowTop("A21"));
    EXPECT_EQ(doc.rowTop("HScroll1(9)"), doc.rowTop("A28") + document::ro100::frmDocument::RowPitch);
    EXPECT_EQ(doc.rowTop("A38"), doc.rowTop("HScroll1(9)") + document::ro100::frmDocument::RowPitch);
}

// The rows of each panel come from the places the catalogue gives its parameters, with the
// layout's own rows among them: the panels in page order, each row where its place says.
TEST(PageRows, FollowThePlacesInTheCatalogue)
{
    using Rows = std::vector<std::vector<std::string_view>>;
    const auto &pages = document::ro100::pageRows();
    std::vector<std::string> panels;
    for (const auto &page : pages)
        panels.push_back(std::string(page.panel) + "(" + std::to_string(page.index) + ")");
    const std::vector<std::string> expectedPanels = {
        "TabPic(0)",  "TabPic(1)",  "TabPic(2)",  "TabPic(3)",  "TabPic(4)",  "TabPic(5)",  "TabPic(6)",
        "TabPic(7)",  "TabPic(8)",  "TabPic(9)",  "TabPic(10)", "TabPic(11)", "TabPic(12)", "TabPic(13)",
        "TabPic(14)", "TabPic(15)", "TabPic(16)", "TabPic(17)", "SLVPic(0)",  "SLVPic(1)",  "SLVPic(2)",
        "SecPic(0)",  "SecPic(1)",  "SecPic(2)",  "SecPic(3)",  "SecPic(4)",  "SecPic(5)",  "SecPic(6)"};
    ASSERT_EQ(panels, expectedPanels);

    EXPECT_EQ(pages[0].rows, (Rows{{"A03"}, {"A04"}, {"F02"}, {"F03"}, {"F01 & A20"}, {"A01"}, {"A02"}}));
    // Rows out of catalogue order: the jump frequencies before their widths, relay AL before FM.
    EXPECT_EQ(pages[5].rows, (Rows{{"A61"}, {"A62"}, {"A63"}, {"A65"}, {"A67"}, {"A64"}, {"A66"}, {"A68"}}));
    EXPECT_EQ(pages[12].rows, (Rows{{"C21"}, {"C22"}, {"C24"}, {"C23"}, {"B81"}}));
    // Inputs 1 to 6, their contacts in the same rows.
    EXPECT_EQ(pages[11].rows, (Rows{{"C01"}, {"C02"}, {"C03"}, {"C04"}, {"C05"}, {"C06"}}));
    // B91 in the place of B32.
    EXPECT_EQ(pages[15].rows, (Rows{{"F04"}, {"B82"}, {"B83"}, {"B86"}, {"B87"}, {"B88"}, {"B89"}, {"B32", "B91"}, {"B92"}}));
    // The multi speeds in two columns, the shared slider below the left one.
    EXPECT_EQ(pages[2].rows.size(), 18u);
    EXPECT_EQ(pages[2].rows[0], (std::vector<std::string_view>{"A21"}));
    EXPECT_EQ(pages[2].rows[14], (std::vector<std::string_view>{"A35"}));
    EXPECT_EQ(pages[2].rows[15], (std::vector<std::string_view>{"HScroll1(9)"}));
    EXPECT_EQ(pages[2].rows[17], (std::vector<std::string_view>{"A39"}));
    EXPECT_EQ(pages[2].rightTo, 15);
    // The SLV page and the second set-up's page hold their sub-pages only.
    EXPECT_TRUE(pages[16].rows.empty());
    EXPECT_TRUE(pages[17].rows.empty());
    EXPECT_EQ(pages[18].rows, (Rows{{"note"}, {"H02"}, {"H03"}, {"H04"}, {"H05"}, {"H06"}}));
    EXPECT_EQ(pages[21].rows, (Rows{{"note"}, {"A203"}, {"A204"}, {"F202"}, {"F203"}, {"A220"}}));
    EXPECT_EQ(pages[22].rows, (Rows{{"A241"}, {"A242"}, {"A243"}, {"A244"}}));

    // Only page 3 has a second column.
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pages[i].rightFrom, i == 2 ? 8 : -1) << panels[i];
}

} // namespace
