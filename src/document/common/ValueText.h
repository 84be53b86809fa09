#pragma once

#include <string>

namespace orvane::forms {
class ScrollBar;
}

namespace orvane::document {

// A number as the value boxes of both document families show it: plain decimal notation with up
// to 15 significant digits, a "." as the point in every locale, no trailing zeros, no point for
// whole numbers, and a zero before the point of a fraction ("0.1"). Val() reads every such text
// back.
std::string numberText(double value);

// Where the shared multi-speed slider goes when a row is selected: the row's number in tenths
// (halves to even), at the nearest end of the slider's range for a text outside it. rewrite is
// set when the text lies outside the range and the slider stands at that end already: no Change
// comes then, yet the row must still show the slider's value.
struct SliderPlace {
    int value;
    bool rewrite;
};
SliderPlace multiSpeedPlace(const forms::ScrollBar &slider, const std::string &rowText);

} // namespace orvane::document
