#pragma once

#include "document/common/SetupDocument.h"

// The fillers of new RO100-family documents (ZN linnet, ZN marabou, ZN fulmar). A filler runs once
// for each new document, after its creator has set the model text and voltage class and before
// the window is shown: it writes the rated current and the ranges that follow it, the regional
// defaults of the settings store's region, the variant's layout, every choice list with its
// starting item, the standard motor constants of a ZN fulmar model and the functions of the
// input terminals. Each write runs the document's own change handling.
//
// A run-time error ends the filling at once: a critical box titled "Select Form Load-3" reports
// it, the filler returns normally and the document keeps what was filled so far.
namespace orvane::select::ro100 {

// Fills a new English document (frmDocument).
void FillRO100Document(document::SetupDocument &Doc);
// Fills a new German document (frmDocument2) with the German texts and error box.
void FillRO100Document2(document::SetupDocument &Doc);

} // namespace orvane::select::ro100
