#pragma once

#include <string>

// Where Orvane finds its settings file and the folder it was started from.
namespace orvane::platform {

// The folder that holds the settings file: $ORVANE_WINDIR when that is set, otherwise the
// per-user configuration folder of Orvane, which is created when it is missing. Empty when that
// folder cannot be made.
std::string settingsFolder();

// The working folder of the process when it started.
std::string startFolder();

} // namespace orvane::platform
