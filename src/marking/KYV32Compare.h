#pragma once

#include <cstdint>

#include "document/common/ChangeMarking.h"

// Change marking of the set-up documents: paints every parameter that differs from its factory
// default (a light red value box or list, a coloured option button, a bold contact toggle) and
// clears the marks of the others. Marking only paints: it changes no value, no FileChange and
// fires no event. A run-time error (a control the window lacks, a default that overflows) passes
// to the caller; the marks painted by then stay.
namespace orvane::marking {

// --- Module variables (zero when the process starts) -------------------------------------------

// 1 when the user wants change marking.
extern std::int16_t CompareEnabled;
// 1 while change marking is to do nothing: set by the document creators and loaders while they
// fill a document, and by the options while marking is switched off.
extern std::int16_t MarkingSuppressed;

// The RO100-family document (frmDocument, frmDocument2). Without an argument it marks the main
// window's active child (the creators and loaders); an edit marks its own document. A window of
// another kind raises 438, no active child 91.
void MarkRO100Changes();
void MarkRO100Changes(document::SetupDocument &doc);
// The DA300-family document (frmDocTitan, frmDocTitan2).
void MarkDA300Changes();
void MarkDA300Changes(document::SetupDocument &doc);

// The change marking the documents call (document::ChangeMarking): the procedures above.
class ChangeMarker : public document::ChangeMarking {
public:
    void MarkRO100Changes() override { marking::MarkRO100Changes(); }
    void MarkRO100Changes(document::SetupDocument &doc) override { marking::MarkRO100Changes(doc); }
    void MarkDA300Changes() override { marking::MarkDA300Changes(); }
    void MarkDA300Changes(document::SetupDocument &doc) override { marking::MarkDA300Changes(doc); }
};

} // namespace orvane::marking
