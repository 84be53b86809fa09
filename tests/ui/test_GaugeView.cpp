// The painted gauge: where the needle points, how far the bar fills, and the monitor's pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "forms/Form.h"
#include "forms/Gauge.h"
#include "ui/GaugeView.h"
#include "ui/Pictures.h"
#include "ui/UiTest.h"

using namespace orvane;

namespace {

// The gauges need a form to belong to. It is never shown: the tests paint its gauges straight into
// images, so no window is involved.
class GaugeHolder : public forms::Form {
public:
    GaugeHolder() : Form("frmGauges") {}
    forms::Gauge Dial{this, "Dial"};
    forms::Gauge Bar{this, "Bar"};
};

QImage painted(const forms::Gauge &gauge, int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage holds whatever was in its memory, so it is filled first; a pixel the gauge
    // leaves alone is then white on each run.
    image.fill(Qt::white);
    QPainter p(&image);
    ui::paintGauge(p, gauge, QRectF(0, 0, w, h));
    return image;
}

// Adds up the differences of the three channels and leaves alpha out. The limit lets slightly
// blended pixels pass: (255, 245, 20) is 30 away from the needle's yellow and counts as near,
// while the dial's (0, 0, 80) is 590 away.
bool near(const QColor &a, const QColor &b) { return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40; }

TEST(GaugeView, TheNeedleStartsAt9OClockAndTurnsClockwiseOverTheWholeCircle)
{
    uitest::app();
    GaugeHolder holder;
    forms::Gauge &dial = holder.Dial;
    dial.design(forms::Gauge::NeedleFullCircle, 0, 300);
    dial.setForeColor(forms::colors::rgb(255, 255, 0));
    dial.setBackColor(forms::colors::rgb(0, 0, 80));
    const QColor needle(255, 255, 0);
    // Value and a point 60 pixels from the centre of a 200 x 200 dial along the needle.
    const struct {
        // 300 units make 360 degrees, so 75 is a quarter turn, from 9 to 12 o'clock. 250 is 300
        // degrees: x = 100 - 60 cos 300 = 70 and y = 100 - 60 sin 300 = 152.
        int value;
        int x, y;
    } cases[] = {{0, 40, 100}, {75, 100, 40}, {150, 160, 100}, {225, 100, 160}, {250, 70, 152}, {200, 130, 152}};
    for (const auto &c : cases) {
        dial.setValue(c.value);
        const QImage image = painted(dial, 200, 200);
        EXPECT_TRUE(near(image.pixelColor(c.x, c.y), needle)) << c.value;
        // The opposite side shows no needle.
        EXPECT_FALSE(near(image.pixelColor(200 - c.x, 200 - c.y), needle)) << c.value;
    }
}

TEST(GaugeView, TheBarFillsInProportionToItsValue)
{
    uitest::app();
    GaugeHolder holder;
    forms::Gauge &bar = holder.Bar;
    bar.design(forms::Gauge::HorizontalBar, 0, 900);
    bar.setForeColor(forms::colors::Red);
    bar.setBackColor(forms::colors::rgb(200, 200, 200));
    // Half of the range fills about 202 of the 404 pixels, so x = 100 lies in the fill and x = 300
    // beyond it.
    bar.setValue(450);
    const QImage image = painted(bar, 404, 30);
    EXPECT_TRUE(near(image.pixelColor(100, 15), QColor(255, 0, 0)));
    EXPECT_TRUE(near(image.pixelColor(300, 15), QColor(200, 200, 200)));
    bar.setValue(900);
    EXPECT_TRUE(near(painted(bar, 404, 30).pixelColor(398, 15), QColor(255, 0, 0)));
}

TEST(GaugeView, TheMonitorPicturesAreDrawnAndTheIdleFrameHasNoMarker)
{
    uitest::app();
    ASSERT_TRUE(ui::hasPicture("PercentDial"));
    auto redPixels = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.alpha() > 0 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        return n;
    };
    std::vector<QImage> frames;
    for (int i = 0; i <= 6; ++i) {
        ASSERT_TRUE(ui::hasPicture("MonitorLink" + std::to_string(i)));
        frames.push_back(ui::picture("MonitorLink" + std::to_string(i), QSize(32, 32)).toImage());
    }
    // Stops at 5 because each frame is compared with the one after it, and frame 6 is the last.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_GT(redPixels(frames[i]), 0) << i;
        EXPECT_NE(frames[i], frames[i + 1]) << i;
    }
    // Only the inverter's red key is left in the idle frame.
    EXPECT_LT(redPixels(frames[6]), redPixels(frames[0]));
}

} // namespace
