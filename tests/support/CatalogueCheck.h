#pragma once

#include <map>
#include <string>
#include <string_view>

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

} // namespace orvane::testsupport
