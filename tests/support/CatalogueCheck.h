#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/common/ParameterCatalogue.h"

namespace orvane::testsupport {

// Checks the parameter codes a feature table names (image positions, marking defaults, listing
// order, print rows) against a family's catalogue: every code must be in the catalogue, and no
// parameter may be named twice (also not by both codes of a two-code label, "F01" and
// "F01 & A20"). Use as
//   EXPECT_TRUE(namesEachParameterOnce(document::ro100::catalogue(), codesOfMyTable));
// where the codes are any range of things a std::string_view can be made from.
template <class Codes>
::testing::AssertionResult namesEachParameterOnce(const document::ParameterCatalogue &catalogue, const Codes &codes)
{
    std::map<const document::Parameter *, std::string> named;
    std::string faults;
    for (const auto &entry : codes) {
        const std::string_view code(entry);
        const document::Parameter *p = catalogue.find(code);
        if (!p) {
            faults += "\n  " + std::string(code) + " is no parameter of the catalogue";
            continue;
        }
        auto [it, inserted] = named.emplace(p, std::string(code));
        if (!inserted)
            faults += "\n  " + std::string(code) + " names " + p->code + " again (first as " + it->second + ")";
    }
    if (faults.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the table's codes do not match the catalogue:" << faults;
}

// A row of a table that names a parameter by the control holding its value, as
// Parameter::valueControl() names it ({"Combo27", -1}), and by its code where the table keeps one
// ("" where it names the control only).
struct ControlRow {
    std::string code;
    std::pair<std::string, int> control;
};

// Checks rows that name parameters by their value controls (a choice list's code and ComboN)
// against a family's catalogue: every control must hold a parameter's value, a row's code must be
// that parameter's code, and no parameter may be named twice. Use as
//   EXPECT_TRUE(namesEachControlOnce(document::da300::catalogue(), rowsOfMyTable));
// where the rows are any range of ControlRow.
template <class Rows>
::testing::AssertionResult namesEachControlOnce(const document::ParameterCatalogue &catalogue, const Rows &rows)
{
    std::vector<std::string> codes;
    std::string faults;
    for (const ControlRow &row : rows) {
        const auto &[name, index] = row.control;
        const std::string control = index < 0 ? name : name + "(" + std::to_string(index) + ")";
        const document::Parameter *p = catalogue.findByControl(name, index);
        if (!p || p->valueControl() != row.control) {
            faults += "\n  " + control + " holds the value of no parameter of the catalogue";
            continue;
        }
        if (!row.code.empty() && row.code != p->code)
            faults += "\n  " + row.code + " is named with " + control + ", which holds " + p->code;
        codes.push_back(p->code);
    }
    const ::testing::AssertionResult once = namesEachParameterOnce(catalogue, codes);
    if (faults.empty() && once)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the table's controls do not match the catalogue:" << faults
                                         << (once ? "" : "\n  ") << (once ? "" : once.message());
}

} // namespace orvane::testsupport
