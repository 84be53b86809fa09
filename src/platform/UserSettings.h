#pragma once

#include <string>

// The per-user settings store of Orvane (organisation and application "Orvane"): values kept as
// text under a section and a key. A store whose file is no regular file, or larger than any such
// store can be (forms::MaxDataFileBytes), is taken as damaged beyond use: it reads as empty and
// is not written. One whose folder is no folder, or whose lock file (the file Qt holds while it
// writes the store) is no regular file, reads as before but is not written.
namespace orvane::platform {

// The stored text, or defaultValue when the key is missing.
std::string getSetting(const std::string &section, const std::string &key, const std::string &defaultValue);
void saveSetting(const std::string &section, const std::string &key, const std::string &value);

// The stored value read as a whole number (a decimal value rounds to the nearest one); a missing
// key, or a text that is not a number within the range of int, gives defaultValue.
int getNumberSetting(const std::string &section, const std::string &key, int defaultValue);

// One value of the registry stand-in, as it is stored: its type (1 text, 4 32-bit number) and
// its bytes (a text with its closing NUL).
struct RegistryValue {
    unsigned type = 0;
    std::string data;
};

// Reads a value of the registry stand-in: the per-user settings store, where a value lives
// under its root's name, the parts of its key path and its own name as nested groups (the key
// "SOFTWARE\Tools" of HKEY_LOCAL_MACHINE keeps its value "PATH" at
// HKEY_LOCAL_MACHINE/SOFTWARE/Tools/PATH). False when the key or the value is missing.
bool readRegistryValue(const std::string &root, const std::string &keyName, const std::string &valueName,
                       RegistryValue &value);

} // namespace orvane::platform
