#include <gtest/gtest.h>

#include <set>
#include <string>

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
    std::set<std::string> seen;
    for (const auto &page : document::ro100::pageRows()) {
        forms::Control *panel = doc.findControl(std::string(page.panel), page.index);
        ASSERT_NE(panel, nullptr) << page.panel << "(" << page.index << ")";
        int previous = -1;
        for (int k = 0; k < static_cast<int>(page.rows.size()); ++k) {
            std::string_view code = page.rows[static_cast<size_t>(k)];
            if (code == "note")
                continue;
            if (k == page.rightFrom)
                previous = -1; // the right-hand column starts at the top again
            std::string first(code.substr(0, code.find('|')));
            EXPECT_TRUE(seen.insert(std::string(code)).second) << code << " stands twice";
            EXPECT_EQ(&doc.panelOf(first), panel) << code;
            int top = doc.rowTop(first);
            EXPECT_GT(top, previous) << code;
            EXPECT_LE(top + 255, panel->Height()) << code << " runs off its panel";
            EXPECT_EQ(doc.rowLeft(first), k >= page.rightFrom && k < page.rightTo ? panel->Width() / 2 : 0) << code;
            previous = top;
        }
    }
    EXPECT_THROW(doc.rowTop("Z99"), forms::RunTimeError);

    // Page 3: A29 heads the right-hand column beside A21; A38 follows the slider below A28.
    EXPECT_EQ(doc.rowTop("A29"), doc.rowTop("A21"));
    EXPECT_EQ(doc.rowTop("HScroll1(9)"), doc.rowTop("A28") + document::ro100::frmDocument::RowPitch);
    EXPECT_EQ(doc.rowTop("A38"), doc.rowTop("HScroll1(9)") + document::ro100::frmDocument::RowPitch);
}

} // namespace
