#pragma once

#include <string>

namespace orvane::document {

// A number as the value boxes of both document families show it: plain decimal notation with up
// to 15 significant digits, a "." as the point in every locale, no trailing zeros, no point for
// whole numbers, and a zero before the point of a fraction ("0.1"). Val() reads every such text
// back.
std::string numberText(double value);

} // namespace orvane::document
