#include "document/common/ChangeMarking.h"

#include "forms/Hook.h"

namespace orvane::document {

namespace {
forms::ServiceSlot<ChangeMarking> &slot()
{
    static forms::ServiceSlot<ChangeMarking> marking("document::ChangeMarking");
    return marking;
}
} // namespace

ChangeMarking *installChangeMarking(ChangeMarking *marking) { return slot().install(marking); }

ChangeMarking &changeMarking() { return slot().get(); }

} // namespace orvane::document
