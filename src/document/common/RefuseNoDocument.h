#pragma once

#include <QString>

namespace orvane::document {

class SetupDocument;

// Whether the settings store's language option Language(index) is selected (0 English, 1
// German); false for both when the store is not loaded.
bool languageSelected(int index);
// Whether the settings store has German selected; English when the store is not loaded.
bool germanSelected();

// The active set-up document for a command that needs one. When the main window's active child
// is no set-up document (a browser window, or none at all), an exclamation box titled with the
// command's title says so in the language of the settings store, and the result is null.
SetupDocument *activeSetupDocumentOrRefuse(const QString &title);

} // namespace orvane::document
