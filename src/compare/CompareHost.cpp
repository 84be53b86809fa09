#include "compare/CompareHost.h"

#include "forms/Hook.h"

namespace orvane::compare {

namespace {
forms::ServiceSlot<CompareHost> &slot()
{
    static forms::ServiceSlot<CompareHost> host("compare::CompareHost");
    return host;
}
} // namespace

CompareHost *installCompareHost(CompareHost *host) { return slot().install(host); }

CompareHost &compareHost() { return slot().get(); }

} // namespace orvane::compare
