/*
 * Turns numbers into the text of a value box and a row's text back into a position for the shared
 * multi-speed slider.
 */
#include "document/common/ValueText.h"

#include <algorithm>

#include "forms/Controls.h"
#include "forms/basic.h"

namespace orvane::document {

std::string numberText(double value)
{
    std::string text = forms::NumText(value);
    if (text.starts_with('.'))
        text.insert(0, 1, '0');
    else if (text.starts_with("-."))
        text.insert(1, 1, '0');
    return text;
}

SliderPlace multiSpeedPlace(const forms::ScrollBar &slider, const std::string &rowText)
{
    const double tenths = forms::Val(rowText) * 10;
    const int value = forms::CInt(std::clamp<double>(tenths, slider.low(), slider.high()));
    // Tested on the unclamped tenths, because the clamped value can no longer tell 600 from a
    // limit of 500.
    const bool outside = tenths < slider.low() || tenths > slider.high();
    return {value, outside && value == slider.Value()};
}

} // namespace orvane::document
