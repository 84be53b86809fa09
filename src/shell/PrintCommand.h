#pragma once

namespace orvane::shell {

class frmMain;

// File, Print (also the toolbar's Print button): nothing while the menu item is disabled; the
// refusal when the active window is no set-up document; the printer dialog (a cancel ends the
// command quietly); the print-out of the document's kind once per copy, with the device in the
// status bar meanwhile; then the idle text and the end of the printer's document, so that what
// was printed goes out. A printer failure is reported in a critical box with the device's name.
void PrintActiveSetup(frmMain &main);

} // namespace orvane::shell
