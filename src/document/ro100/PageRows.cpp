#include "document/ro100/PageRows.h"

#include <initializer_list>

namespace orvane::document::ro100 {

const std::vector<PageRows> &pageRows()
{
    static const std::vector<PageRows> table = {
        {"TabPic", 0, {"A03", "A04", "F02", "F03", "F01 & A20", "A01", "A02"}},
        {"TabPic", 1, {"A11", "A12", "A13", "A14", "A15", "A16"}},
        // Left column A21 to A28, right column A29 to A35, then the rows across the page.
        {"TabPic",
         2,
         {"A21", "A22", "A23", "A24", "A25", "A26", "A27", "A28", "A29", "A30", "A31", "A32", "A33", "A34", "A35",
          "HScroll1(9)", "A38", "A39"},
         8,
         15},
        {"TabPic", 3, {"A41", "A42", "A43", "A45", "A44"}},
        {"TabPic", 4, {"A51", "A52", "A53", "A54", "A55", "B90"}},
        {"TabPic", 5, {"A61", "A62", "A63", "A65", "A67", "A64", "A66", "A68"}},
        {"TabPic", 6, {"A71", "A72", "A73", "A74", "A75", "A76"}},
        {"TabPic", 7, {"A81", "A82"}},
        {"TabPic", 8, {"A92", "A93", "A94", "A95", "A96", "A97", "A98"}},
        {"TabPic", 9, {"B12", "B13"}},
        {"TabPic", 10, {"B21", "B22", "B23"}},
        // Inputs 1 to 6, each with its contact type (C11 to C16); the free functions to the right.
        {"TabPic", 11, {"C01", "C02", "C03", "C04", "C05", "C06"}},
        // Output 11, output 12, relay AL, each with its contact type (C31 to C33).
        {"TabPic", 12, {"C21", "C22", "C24", "C23", "B81"}},
        {"TabPic", 13, {"C41", "C42", "C43", "C44"}},
        {"TabPic", 14, {"B01", "B02", "B03"}},
        {"TabPic", 15, {"F04", "B82", "B83", "B86", "B87", "B88", "B89", "B32|B91", "B92"}},
        {"TabPic", 16, {}},
        {"TabPic", 17, {}},
        {"SLVPic", 0, {"note", "H02", "H03", "H04", "H05", "H06"}},
        {"SLVPic", 1, {"note", "H20", "H21", "H22", "H23", "H24"}},
        {"SLVPic", 2, {"note", "H30", "H31", "H32", "H33", "H34"}},
        {"SecPic", 0, {"note", "A203", "A204", "F202", "F203", "A220"}},
        {"SecPic", 1, {"A241", "A242", "A243", "A244"}},
        {"SecPic", 2, {"A292", "A293", "A294", "A295", "A296"}},
        {"SecPic", 3, {"B212", "B213"}},
        {"SecPic", 4, {"note", "H202", "H203", "H204", "H205", "H206"}},
        {"SecPic", 5, {"note", "H220", "H221", "H222", "H223", "H224"}},
        {"SecPic", 6, {"note", "H230", "H231", "H232", "H233", "H234"}},
    };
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

} // namespace orvane::document::ro100
