#pragma once

#include "document/common/ValueText.h"

#include <span>
#include <string>
#include <string_view>

namespace orvane::document::ro100 {

// How a row's raw value (the slider's) reads in engineering units.
enum class Scale {
    Whole,      // v
    Tenths,     // v / 10
    Hundredths, // v / 100
    Offset1000, // (v + 32768) / 1000: motor constants R1, R2
    Offset100,  // (v + 32768) / 100: motor constants L, IO
};

// What a row does besides writing its text.
enum class Rule {
    Plain,
    // Acceleration and deceleration ramps: the small step is 1 up to raw 9999 and 10 above.
    Ramp,
    // Preset speeds: a raw value below 5 reads "0".
    PresetSpeed,
};

// Which documents show or enable the row; the design state is that of a ZN linnet or ZN marabou
// document.
enum class Variant {
    All,
    FulmarShown,   // invisible, shown in a ZN fulmar document
    FulmarHidden,  // shown, invisible in a ZN fulmar document
    FulmarEnabled, // disabled, enabled in a ZN fulmar document
};

// One numeric parameter row of the RO100-family document: slider HScroll1(index), value box
// Tab1P(index) and label Tab1T(label). Limits and the initial value are raw, as designed; the
// page step is in raw units; the small step is 1.
struct NumericRow {
    int index;
    int label;
    std::string_view code;
    std::string_view english;
    std::string_view german;
    int min;
    int max;
    int initial;
    int pageStep;
    Scale scale;
    Rule rule;
    Variant variant;
};

// The 84 numeric rows in slider index order.
std::span<const NumericRow> numericRows();

// The row with this slider index, or null (the shared multi-speed slider 9 has none).
const NumericRow *findNumericRow(int index);

using document::numberText;

// The shown text of a raw value under a scale rule, computed in double precision.
std::string scaledText(int raw, Scale scale);

// The full text a row shows for a raw value: its scale rule, then the preset-speed rule.
std::string rowText(const NumericRow &row, int raw);

// The multi-speed rows A21 to A35: label Multi(k), value box Tab1P(FirstMultiSpeedBox + k).
inline constexpr int MultiSpeedCount = 15;
inline constexpr int FirstMultiSpeedBox = 55;
// The slider shared by the multi-speed rows; raw value in tenths of Hz.
inline constexpr int MultiSpeedSlider = 9;

} // namespace orvane::document::ro100
