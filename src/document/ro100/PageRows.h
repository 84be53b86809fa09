#pragma once

#include <string_view>
#include <vector>

namespace orvane::document::ro100 {

// The rows of one page or sub-page panel, top to bottom, as the catalogue places its parameters
// there, with the rows that hold no parameter: the panel's note ("note") and the shared
// multi-speed slider ("HScroll1(9)").
struct PageRows {
    std::string_view panel; // "TabPic", "SLVPic" or "SecPic"
    int index;
    // Each row by the codes standing in it, in catalogue order: two where two parameters share
    // one place, only one of them being shown (B32 and B91). A terminal's contact stands in its
    // terminal's row and is not named there.
    std::vector<std::vector<std::string_view>> rows;
    // Rows [rightFrom, rightTo) stand in a right-hand column beside the first ones; the rows
    // after them continue below the left column. No second column when rightFrom is -1.
    int rightFrom = -1;
    int rightTo = -1;
};

// How many row pitches a row takes: two for a note and for a list below its label, four for the
// AVR group with its three buttons below the label, one for every other row.
int rowPitches(std::string_view code);
// The pitches of a row of pageRows(): the most any code there takes; one for a row without any.
int rowPitches(const std::vector<std::string_view> &row);

// Every panel of the RO100-family document with its rows, pages first, then the sub-pages of
// page 17 and of page 18.
const std::vector<PageRows> &pageRows();

} // namespace orvane::document::ro100
