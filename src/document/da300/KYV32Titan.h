#pragma once

#include "document/common/Region.h"

namespace orvane::document::da300 {

// The region of the factory defaults is shared by both document families.
using document::Region;
using enum document::Region;
using document::currentRegion;

// Fills the standard motor constants of the first motor of the active DA300-family document
// (HScroll1(80) to HScroll1(84): R1, R2, L, Io, J) from DA300MotorTable, by the document's
// voltage class (InvClass), the region, the motor capacity (Combo27) and the poles (Combo28). A
// code outside the table writes 0 for all five. Motor 2 has no standard constants on this
// document: nothing is written. Raises 91 when there is no active window and 438 when it is not
// a DA300-family document.
void SetDA300MotorConstants(int Motor);

} // namespace orvane::document::da300
