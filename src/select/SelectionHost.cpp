/*
 * Holds the program's single slot for the selection host, created when it is first asked for.
 */
#include "select/SelectionHost.h"

#include "forms/Hook.h"

namespace orvane::select {

forms::Slot<SelectionHost> &selectionHostSlot()
{
    static forms::Slot<SelectionHost> host("select::SelectionHost");
    return host;
}

SelectionHost &selectionHost() { return selectionHostSlot().get(); }

} // namespace orvane::select
