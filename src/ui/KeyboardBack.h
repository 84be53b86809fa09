#pragma once

class QWidget;

namespace orvane::ui {

// Where the keyboard goes when a window of the program closes. A desktop's window manager hands
// it to the window that is left; without one nobody does, and the keys (menu shortcuts included)
// would reach no window until a click. Every window of the program that closes hands it on
// through these two calls, so that a dialog over a dialog (the model selection's file dialog)
// brings it back to the main window as surely as a single one.

// Gives the keyboard to the window (to its top-level window), if it is shown.
void handKeyboardTo(QWidget *window);

// True when the window has the keyboard, or was handed it and no other window has taken it since.
// The toolkit hears of the hand-over from the X server only later: a window that closes before
// then still has the keyboard to hand on.
bool holdsKeyboard(const QWidget *window);

} // namespace orvane::ui
