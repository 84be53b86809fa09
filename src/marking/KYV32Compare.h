#pragma once

#include <cstdint>

#include "document/common/ChangeMarking.h"

// Change marking of the active set-up document: paints every parameter that differs from its
// factory default.
namespace orvane::marking {

// --- Module variables (zero when the process starts) -------------------------------------------

// 1 when the user wants change marking.
extern std::int16_t CompareEnabled;
// 1 while change marking is to do nothing.
extern std::int16_t MarkingSuppressed;

// The RO100-family document (frmDocument, frmDocument2). Works on the main window's active
// child window.
void MarkRO100Changes();
// The DA300-family document (frmDocTitan, frmDocTitan2).
void MarkDA300Changes();

// The change marking the documents call (document::ChangeMarking): the two procedures above.
class ChangeMarker : public document::ChangeMarking {
public:
    void MarkRO100Changes() override { marking::MarkRO100Changes(); }
    void MarkDA300Changes() override { marking::MarkDA300Changes(); }
};

} // namespace orvane::marking
