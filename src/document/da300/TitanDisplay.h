#pragma once

#include "document/common/ValueText.h"

#include <optional>
#include <string>

namespace orvane::document::da300 {

// How a slider's raw value reads in its row's value box.
enum class DisplayRule {
    Whole,          // raw
    Tenths,         // raw / 10
    Hundredths,     // raw / 100
    RampTime,       // (raw + 10001) / 10; the arrow step grows to 1 s from 1000 s up
    IntegralTime,   // (raw + 10001) / 10
    SpeedResponse,  // (raw + 32769) / 1000
    MotorThousands, // (raw + 32768) / 1000: R1, R2 and J
    MotorHundreds,  // (raw + 32768) / 100: L and Io
};

// The rule of slider HScroll1(index); none for an index that has no slider row. The shared
// multi-speed slider reads in tenths.
std::optional<DisplayRule> displayRule(int index);

using document::numberText;

// The text of a raw value under a rule.
std::string displayText(DisplayRule rule, int raw);

// The multi-speed rows A021 to A035: label Multi(k), value box Tab1P(FirstMultiSpeedBox + k),
// edited through the shared slider.
inline constexpr int MultiSpeedCount = 15;
inline constexpr int FirstMultiSpeedBox = 55;
inline constexpr int MultiSpeedSlider = 9;

} // namespace orvane::document::da300
