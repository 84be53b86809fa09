#include "select/SelectionHost.h"

#include "forms/Hook.h"

namespace orvane::select {

namespace {
forms::ServiceSlot<SelectionHost> &slot()
{
    static forms::ServiceSlot<SelectionHost> host("select::SelectionHost");
    return host;
}
} // namespace

SelectionHost *installSelectionHost(SelectionHost *host) { return slot().install(host); }

SelectionHost &selectionHost() { return slot().get(); }

} // namespace orvane::select
