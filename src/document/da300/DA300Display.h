#pragma once

#include "document/common/ParameterCatalogue.h"

#include <optional>
#include <string>

namespace orvane::document::da300 {

// The scale of slider HScroll1(index), from the catalogue; none for an index that has no slider
// row. The shared multi-speed slider reads in tenths.
std::optional<Scale> displayRule(int index);

// The text of a raw value under a scale.
inline std::string displayText(Scale scale, int raw) { return scaledText(raw, scale); }

// The multi-speed rows A021 to A035: label Multi(k), value box Tab1P(FirstMultiSpeedBox + k),
// edited through the shared slider.
inline constexpr int MultiSpeedCount = 15;
inline constexpr int FirstMultiSpeedBox = 55;
inline constexpr int MultiSpeedSlider = 9;

} // namespace orvane::document::da300
