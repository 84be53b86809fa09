#pragma once

#include <QString>

namespace orvane::document {

class SetupDocument;

// The main window's active child as a set-up document. When it is none (no child, or a browser
// window), shows the exclamation box "The active window is not a set-up document." (German when
// the settings store has German selected), titled with the caption of the refused command, and
// returns null.
SetupDocument *activeSetupDocumentOrRefuse(const QString &title);

} // namespace orvane::document
