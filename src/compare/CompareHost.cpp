/*
 * Holds the single slot for the compare window's host and hands out what is installed.
 */
#include "compare/CompareHost.h"

#include "forms/Hook.h"

namespace orvane::compare {

forms::Slot<CompareHost> &compareHostSlot()
{
    static forms::Slot<CompareHost> host("compare::CompareHost");
    return host;
}

CompareHost &compareHost() { return compareHostSlot().get(); }

} // namespace orvane::compare
