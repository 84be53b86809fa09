#pragma once

// Change marking of the active set-up document: paints every parameter that differs from its
// factory default. Both take no arguments and work on the main window's active child window.
namespace orvane::marking {

// The RO100-family document (frmDocument, frmDocument2).
void MarkRO100Changes();
// The DA300-family document (frmDocTitan, frmDocTitan2).
void MarkDA300Changes();

} // namespace orvane::marking
