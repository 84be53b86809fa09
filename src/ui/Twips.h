#pragma once

#include <QRect>

class QWidget;

namespace orvane::ui {

// Converts between twips (1440 to the inch) and pixels at a logical dpi: 15 twips make a pixel
// at 96 dpi.
class Twips {
public:
    static constexpr int PerInch = 1440;

    explicit Twips(double dpiX = 96.0, double dpiY = 96.0) : m_dpiX(dpiX), m_dpiY(dpiY) {}
    // The scale of a widget's screen (its logical dpi).
    static Twips of(const QWidget *widget);

    double dpiX() const { return m_dpiX; }
    double dpiY() const { return m_dpiY; }

    int toPixelsX(int twips) const;
    int toPixelsY(int twips) const;
    int toTwipsX(int pixels) const;
    int toTwipsY(int pixels) const;
    // A rectangle in twips as pixels. Both edges are rounded, so neighbouring controls stay
    // neighbours.
    QRect toPixels(int left, int top, int width, int height) const;

private:
    double m_dpiX;
    double m_dpiY;
};

} // namespace orvane::ui
