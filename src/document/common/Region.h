#pragma once

#include <functional>

namespace orvane::document {

// The region of the factory defaults, numbered as the options window's Defaults buttons.
enum Region : int { European = 0, US = 1, Japanese = 2 };

// Reads the region at the moment it is needed. The program's composition root installs a reader
// of the settings store; without one currentRegion raises forms::MissingHook.
using RegionReader = std::function<int()>;
// Installs a reader (an empty one removes it) and returns the one there was.
RegionReader setRegionReader(RegionReader reader);
int currentRegion();

} // namespace orvane::document
