#include "link/SetupHost.h"

#include "forms/Hook.h"

namespace orvane::link {

namespace {
forms::ServiceSlot<SetupHost> &slot()
{
    static forms::ServiceSlot<SetupHost> host("link::SetupHost");
    return host;
}
} // namespace

SetupHost *installSetupHost(SetupHost *host) { return slot().install(host); }

SetupHost &setupHost() { return slot().get(); }

} // namespace orvane::link
