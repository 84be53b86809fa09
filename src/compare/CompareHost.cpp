#include "compare/CompareHost.h"

#include "forms/Hook.h"

namespace orvane::marking {

namespace {
forms::ServiceSlot<CompareHost> &slot()
{
    static forms::ServiceSlot<CompareHost> host("marking::CompareHost");
    return host;
}
} // namespace

CompareHost *installCompareHost(CompareHost *host) { return slot().install(host); }

CompareHost &compareHost() { return slot().get(); }

} // namespace orvane::marking
