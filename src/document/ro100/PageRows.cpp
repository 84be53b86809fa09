#include "document/ro100/PageRows.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "document/ro100/RO100Catalogue.h"

namespace orvane::document::ro100 {

namespace {

// The panels of the window in page order: the pages (the last two empty but for their
// sub-pages), the sub-pages of the SLV page, those of the second set-up's page.
struct PanelCount {
    Panel panel;
    int count;
};
constexpr PanelCount panelCounts[] = {{Panel::Page, 18}, {Panel::SLV, 3}, {Panel::Sec, 7}};

// The rows that hold no parameter.
struct ExtraRow {
    RowPlace place;
    std::string_view name;
};
constexpr ExtraRow extraRows[] = {
    // The slider the multi speeds share, below the left column of page 3.
    {{Panel::Page, 2, 15}, "HScroll1(9)"},
    {{Panel::SLV, 0, 0}, "note"},
    {{Panel::SLV, 1, 0}, "note"},
    {{Panel::SLV, 2, 0}, "note"},
    {{Panel::Sec, 0, 0}, "note"},
    {{Panel::Sec, 4, 0}, "note"},
    {{Panel::Sec, 5, 0}, "note"},
    {{Panel::Sec, 6, 0}, "note"},
};

// The right-hand columns: page 3 has multi speeds 9 to 15 beside 1 to 8.
struct RightColumn {
    Panel panel;
    int index;
    int from;
    int to;
};
constexpr RightColumn rightColumns[] = {{Panel::Page, 2, 8, 15}};

std::vector<PageRows> rowsOfEveryPanel()
{
    std::vector<PageRows> table;
    for (const PanelCount &kind : panelCounts) {
        for (int index = 0; index < kind.count; ++index) {
            const PageRef ref = pageRef({kind.panel, index, 0});
            PageRows page{ref.panel, index, {}};
            auto placeAt = [&page](int row, std::string_view code) {
                if (row >= static_cast<int>(page.rows.size()))
                    page.rows.resize(static_cast<std::size_t>(row) + 1);
                page.rows[static_cast<std::size_t>(row)].push_back(code);
            };
            for (const ExtraRow &extra : extraRows)
                if (extra.place.panel == kind.panel && extra.place.index == index)
                    placeAt(extra.place.row, extra.name);
            // A terminal's contact stands in its terminal's row.
            for (const Parameter &p : catalogue().all())
                if (p.kind != ValueKind::InputContact && p.kind != ValueKind::OutputContact &&
                    p.page.panel == ref.panel && p.page.index == index)
                    placeAt(p.page.row, p.code);
            for (const RightColumn &column : rightColumns) {
                if (column.panel == kind.panel && column.index == index) {
                    page.rightFrom = column.from;
                    page.rightTo = column.to;
                }
            }
            table.push_back(std::move(page));
        }
    }
    return table;
}

} // namespace

const std::vector<PageRows> &pageRows()
{
    static const std::vector<PageRows> table = rowsOfEveryPanel();
    return table;
}

int rowPitches(std::string_view code)
{
    if (code == "A81")
        return 4;
    for (std::string_view twoPitches : {"note", "A82", "B21", "C23", "B01", "B213"})
        if (code == twoPitches)
            return 2;
    return 1;
}

int rowPitches(const std::vector<std::string_view> &row)
{
    int pitches = 1;
    for (std::string_view code : row)
        pitches = std::max(pitches, rowPitches(code));
    return pitches;
}

} // namespace orvane::document::ro100
