#pragma once

#include <QColor>
#include <QPalette>

#include "forms/Control.h"

namespace orvane::ui {

// The colour a colour word stands for: a plain 0x00BBGGRR colour, or a system colour
// (0x800000nn) looked up in the palette.
QColor toQColor(forms::Color color, const QPalette &palette);
QColor toQColor(forms::Color color);

} // namespace orvane::ui
