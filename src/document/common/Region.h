#pragma once

#include <functional>

namespace orvane::document {

// The region of the factory defaults, numbered as the options window's Defaults buttons.
enum Region : int { European = 0, US = 1, Japanese = 2 };

// Reads the region at the moment it is needed. The program installs a reader of its settings
// store at start-up; without one (or after an empty one) the region is European.
void setRegionReader(std::function<int()> reader);
int currentRegion();

} // namespace orvane::document
