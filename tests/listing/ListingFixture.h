#pragma once

#include <string>
#include <vector>

#include "listing/ListingLines.h"
#include "select/DA300Filler.h"
#include "select/RO100Filler.h"
#include "select/SelectFixture.h"

namespace orvane::listingtest {

using document::SetupDocument;

// New documents of both families, made as File, New makes them.
class ListingTest : public selecttest::SelectTest {
protected:
    ListingTest()
    {
    }

    SetupDocument &ro100(const std::string &model = ">kTORVA< ZN marabou 0.7", bool german = false)
    {
        return newDocument(model, "400V", german);
    }
    SetupDocument &titan(bool german = false) { return newDocument(">kTORVA< ZN titan 11", "400V", german); }
};

// The lines of a filled array up to its first empty entry.
inline std::vector<std::string> listed(const listing::Lines &lines)
{
    std::vector<std::string> out;
    for (const std::string &line : lines) {
        if (line.empty())
            break;
        out.push_back(line);
    }
    return out;
}

} // namespace orvane::listingtest
