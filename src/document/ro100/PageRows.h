#pragma once

#include <string_view>
#include <vector>

namespace orvane::document::ro100 {

// The rows of one page or sub-page panel, top to bottom.
// A row is named by its parameter code. Two codes joined by '|' share one place, only one of
// them being shown ("B32|B91"); "note" is the panel's note label and "HScroll1(9)" the shared
// multi-speed slider.
struct PageRows {
    std::string_view panel; // "TabPic", "SLVPic" or "SecPic"
    int index;
    std::vector<std::string_view> rows;
    // Rows [rightFrom, rightTo) stand in a right-hand column beside the first ones; the rows
    // after them continue below the left column. No second column when rightFrom is -1.
    int rightFrom = -1;
    int rightTo = -1;
};

// How many row pitches a row takes: two for a note and for a list below its label, four for the
// AVR group with its three buttons below the label, one for every other row.
int rowPitches(std::string_view code);

// Every panel of the RO100-family document with its rows, pages first, then the sub-pages of
// page 17 and of page 18.
const std::vector<PageRows> &pageRows();

} // namespace orvane::document::ro100
