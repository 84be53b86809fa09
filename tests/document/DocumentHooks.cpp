#include "DocumentHooks.h"

#include <gtest/gtest.h>

#include <optional>

#include "document/common/Region.h"
#include "support/MarkingSpy.h"

namespace orvane::documenttest {

namespace {

std::optional<testsupport::MarkingSpy> &spy()
{
    static std::optional<testsupport::MarkingSpy> instance;
    return instance;
}

// Before each test: a fresh spy and the European region; after it: neither.
class DocumentHooks : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        spy().emplace();
        document::setRegionReader([] { return int(document::European); });
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        document::setRegionReader({});
        spy().reset();
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DocumentHooks);
    return true;
}();

} // namespace

void setMarkRO100Hook(std::function<void()> hook) { spy().value().onRO100 = std::move(hook); }
void setMarkDA300Hook(std::function<void()> hook) { spy().value().onDA300 = std::move(hook); }

} // namespace orvane::documenttest
