#include "marking/KYV32Compare.h"

#include <utility>

namespace orvane::marking {

namespace {
std::function<void()> &markRO100Hook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()> &markDA300Hook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void setMarkRO100Hook(std::function<void()> hook) { markRO100Hook() = std::move(hook); }

// The comparison with the factory defaults is not in place yet: marking paints nothing.
void MarkRO100Changes()
{
    if (markRO100Hook())
        markRO100Hook()();
}

void setMarkDA300Hook(std::function<void()> hook) { markDA300Hook() = std::move(hook); }

void MarkDA300Changes()
{
    if (markDA300Hook())
        markDA300Hook()();
}

} // namespace orvane::marking
