#pragma once

#include <string>

// The per-user settings store of Orvane (organisation and application "Orvane"): values kept as
// text under a section and a key.
namespace orvane::platform {

// The stored text, or defaultValue when the key is missing.
std::string getSetting(const std::string &section, const std::string &key, const std::string &defaultValue);
void saveSetting(const std::string &section, const std::string &key, const std::string &value);

// The stored value read as a whole number (a decimal value rounds to the nearest one); a missing
// key, or a text that is not a number within the range of int, gives defaultValue.
int getNumberSetting(const std::string &section, const std::string &key, int defaultValue);

} // namespace orvane::platform
