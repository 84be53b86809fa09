#pragma once

namespace orvane::platform {

// Qt's own texts (the buttons of the standard boxes, the file, print and printer dialogs) in the
// program's language: German loads Qt's German translations, English takes them away again.
// Without an application object, or where Qt's translations are not installed, nothing changes.
void useQtTranslations(bool german);

} // namespace orvane::platform
