#pragma once

#include "document/common/SetupDocument.h"

// The fillers of new ZN titan (DA300-family) documents. Each runs once for a new document,
// between its creation and its first display: rated current, 60 Hz values outside Europe, AVR
// voltage and braking level of the voltage class, carrier frequencies, every choice list with its
// default, the model's motor capacity (which fills the standard motor constants) and the default
// input terminal functions. The new document must be the main window's active child.
//
// A run-time error ends the filling: it is reported in a box titled "Select Form Load-3", the
// document keeps what was done so far, and the filler returns normally.
namespace orvane::select::da300 {

// Fills a new English document (frmDocTitan).
void FillDA300Document(document::SetupDocument &Doc);
// Fills a new German document (frmDocTitan2).
void FillDA300Document2(document::SetupDocument &Doc);

} // namespace orvane::select::da300
