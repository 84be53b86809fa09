#pragma once

#include "forms/Hook.h"

namespace orvane::document {

// The region of the factory defaults, numbered as the options window's Defaults buttons.
enum Region : int { European = 0, US = 1, Japanese = 2 };

// Reads the region at the moment it is needed. The program's composition root installs a reader
// of the settings store; without one currentRegion raises forms::MissingHook.
forms::Hook<int()> &regionReader();
int currentRegion();

} // namespace orvane::document
