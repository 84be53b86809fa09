#pragma once

#include "forms/Control.h"
#include "forms/Hook.h"

// Change marking of the active set-up document: paints every parameter that differs from its
// factory default. The documents call it after each change; the marking feature implements it
// and the program's composition root installs it.
namespace orvane::document {

class SetupDocument;

// The look of a mark, as the marking paints it and the print-outs read it back.
// A value that differs from its factory default: light red (blue-green-red C0 C0 FF).
inline constexpr forms::Color ChangedColor = 0xC0C0FF;
// A value box or list that holds its default: the window background (a system colour).
inline constexpr forms::Color UnchangedColor = forms::colors::WindowBackground;
// A non-default option button that is not selected: the button face (a system colour).
inline constexpr forms::Color UnselectedOptionColor = forms::colors::ButtonFace;

class ChangeMarking {
public:
    virtual ~ChangeMarking() = default;

    // The RO100-family document (frmDocument, frmDocument2) that is the main window's active
    // child window (the creators and loaders).
    virtual void MarkRO100Changes() = 0;
    // The RO100-family document doc, whose control has just changed.
    virtual void MarkRO100Changes(SetupDocument &doc) = 0;
    // The DA300-family document (frmDocTitan, frmDocTitan2) that is the main window's active
    // child window.
    virtual void MarkDA300Changes() = 0;
    // The DA300-family document doc, whose control has just changed.
    virtual void MarkDA300Changes(SetupDocument &doc) = 0;
};

// The seam of the marking.
forms::Slot<ChangeMarking> &changeMarkingSlot();

// The marking installed; raises forms::MissingHook when there is none.
ChangeMarking &changeMarking();

} // namespace orvane::document
