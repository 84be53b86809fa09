/*
 * Keeps the single slot through which the link code reaches its installed host.
 */
#include "link/SetupHost.h"

#include "forms/Hook.h"

namespace orvane::link {

forms::Slot<SetupHost> &setupHostSlot()
{
    static forms::Slot<SetupHost> host("link::SetupHost");
    return host;
}

SetupHost &setupHost() { return setupHostSlot().get(); }

} // namespace orvane::link
