/*
 * Scales lengths between twips and pixels with one rounding helper, which sends halves away from
 * zero; the two directions only swap its last two arguments.
 */
#include "ui/Twips.h"

#include <cmath>

#include <QWidget>

namespace orvane::ui {

namespace {
int scaled(int value, double dpi, double perInch) { return static_cast<int>(std::lround(value * dpi / perInch)); }
} // namespace

Twips Twips::of(const QWidget *widget)
{
    if (!widget)
        return Twips();
    return Twips(widget->logicalDpiX(), widget->logicalDpiY());
}

int Twips::toPixelsX(int twips) const { return scaled(twips, m_dpiX, PerInch); }
int Twips::toPixelsY(int twips) const { return scaled(twips, m_dpiY, PerInch); }
int Twips::toTwipsX(int pixels) const { return scaled(pixels, PerInch, m_dpiX); }
int Twips::toTwipsY(int pixels) const { return scaled(pixels, PerInch, m_dpiY); }

QRect Twips::toPixels(int left, int top, int width, int height) const
{
    // At 96 dpi, neighbours spanning 0 to 22 and 22 to 44 twips get edges 0, 1 and 3.
    int x1 = toPixelsX(left);
    int y1 = toPixelsY(top);
    int x2 = toPixelsX(left + width);
    int y2 = toPixelsY(top + height);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

} // namespace orvane::ui
