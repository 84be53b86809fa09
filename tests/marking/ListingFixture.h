/*
 * Creates English or German documents of both families for listing tests and cuts filled line
 * arrays to their used part. The constructor installs both sets of fillers first; ro100 or titan
 * then sets the language, runs the matching loader and returns through settled, which hands out
 * the active document. The destructor clears the listing hook, so one test's hook cannot fire in
 * the next.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "marking/ListingLines.h"
#include "select/DA300Filler.h"
#include "select/RO100Filler.h"
#include "select/SelectFixture.h"

namespace orvane::listingtest {

using document::SetupDocument;
using select::frmSelect;

// New documents of both families, made as File, New makes them.
class ListingTest : public selecttest::SelectTest {
protected:
    ListingTest()
    {
        select::InstallRO100Fillers();
        select::InstallDA300Fillers();
    }
    ~ListingTest() override { marking::setListingLineHook({}); }

    SetupDocument &ro100(const std::string &model = ">kTORVA< ZN marabou 0.7", bool german = false)
    {
        setGerman(german);
        (german ? frmSelect::LoadInverter2 : frmSelect::LoadInverter)(model, model.find("linnet") != std::string::npos ? "230V" : "400V",
                                                                      "NotFiled");
        return settled();
    }
    SetupDocument &titan(bool german = false)
    {
        setGerman(german);
        (german ? frmSelect::LoadInverter4 : frmSelect::LoadInverter3)(">kTORVA< ZN titan 11", "400V", "NotFiled");
        return settled();
    }
    SetupDocument &settled()
    {
        SetupDocument *doc = active();
        if (!doc)
            throw std::runtime_error("no document was created");
        // Creation leaves traces a test should not see: the change mark is set to No, the language
        // goes back to English and recorded message boxes are dropped.
        doc->FileChange.setText("No");
        setGerman(false);
        env.messageBox.calls.clear();
        return *doc;
    }

    // The lines of a filled array up to its first empty entry.
    static std::vector<std::string> listed(const marking::Lines &lines)
    {
        std::vector<std::string> out;
        for (const std::string &line : lines) {
            if (line.empty())
                break;
            out.push_back(line);
        }
        return out;
    }
};

} // namespace orvane::listingtest
