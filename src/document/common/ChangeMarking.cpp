/*
 * Keeps the one slot, created on first use, through which the documents reach the change marking.
 */
#include "document/common/ChangeMarking.h"

#include "forms/Hook.h"

namespace orvane::document {

forms::Slot<ChangeMarking> &changeMarkingSlot()
{
    static forms::Slot<ChangeMarking> marking("document::ChangeMarking");
    return marking;
}

ChangeMarking &changeMarking() { return changeMarkingSlot().get(); }

} // namespace orvane::document
