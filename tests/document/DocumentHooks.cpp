#include "DocumentHooks.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/Composition.h"
#include "document/common/Region.h"
#include "support/MarkingSpy.h"

namespace orvane::documenttest {

namespace {

// The spy and the documents wired with it for one test.
struct Wired {
    testsupport::MarkingSpy spy;
    std::optional<app::Composition> documents;

    void wire(int region)
    {
        documents.reset();
        app::DocumentPieces pieces;
        pieces.marking = &spy;
        pieces.region = [region] { return region; };
        documents.emplace(app::composeDocuments(pieces));
    }
};

std::optional<Wired> &wired()
{
    static std::optional<Wired> instance;
    return instance;
}

// Before each test: a fresh spy and the European region; after it: neither.
class DocumentHooks : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        wired().emplace().wire(document::European);
    }
    void OnTestEnd(const ::testing::TestInfo &) override { wired().reset(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DocumentHooks);
    return true;
}();

} // namespace

void setMarkRO100Hook(std::function<void()> hook) { wired().value().spy.onRO100 = std::move(hook); }
void setMarkDA300Hook(std::function<void()> hook) { wired().value().spy.onDA300 = std::move(hook); }
void setRegion(int region) { wired().value().wire(region); }

} // namespace orvane::documenttest
