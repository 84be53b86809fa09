#pragma once

#include <functional>

// Change marking of the active set-up document: paints every parameter that differs from its
// factory default. Both take no arguments and work on the main window's active child window.
namespace orvane::marking {

// The RO100-family document (frmDocument, frmDocument2).
void MarkRO100Changes();
// Test hook: when set, runs at each call of MarkRO100Changes (an empty function removes it).
void setMarkRO100Hook(std::function<void()> hook);

// The DA300-family document (frmDocTitan, frmDocTitan2).
void MarkDA300Changes();
// Test hook: when set, runs at each call of MarkDA300Changes (an empty function removes it).
void setMarkDA300Hook(std::function<void()> hook);

} // namespace orvane::marking
