/*
 * Passes the section starts and the verifying notice of an image walk on to whichever
 * TransferSteps is installed.
 */
#include "link/TransferSteps.h"

namespace orvane::link {

forms::Slot<TransferSteps> &transferStepsSlot()
{
    static forms::Slot<TransferSteps> steps("link::TransferSteps");
    return steps;
}

void enterSection(std::string_view code) { transferStepsSlot().get().enterSection(std::string(code)); }

void announceVerifying() { transferStepsSlot().get().verifying(); }

} // namespace orvane::link
