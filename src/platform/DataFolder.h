#pragma once

#include <functional>
#include <string>

#include "forms/Hook.h"

namespace orvane::platform {

// The folder of the files shipped with Orvane (start page, help files): $ORVANE_DATADIR when that
// is set, else share/orvane beside the installed executable's folder, else the copy the build
// makes of the source tree's data folder. Empty when none of them exists.
std::string dataFolder();

// The full path of a file in the data folder (empty when there is no data folder); the file
// need not exist.
std::string dataFile(const std::string &name);

// Opens a file with the desktop's handler for its kind and tells whether one took it. The
// program's composition root installs the desktop's opener; without one openDataDocument raises
// forms::MissingHook.
using DocumentOpener = std::function<bool(const std::string &path)>;
// The seam of the opener in force.
forms::Hook<bool(const std::string &path)> &documentOpener();

// Opens the file with this name in the data folder with the desktop's handler. Raises 53 "File
// not found" when the file is missing and 75 "Path/File access error" when no handler opens it.
void openDataDocument(const std::string &name);

} // namespace orvane::platform
