/*
 * Paints gauges and the pictures of the online monitor, scaled to whatever rectangle is given.
 * GaugeBinding links a gauge of the model to a GaugeWidget: a model change merely asks for a
 * repaint, and the paint event then calls back into the binding, which hands the gauge's state at
 * that moment to paintGauge. The needle and the percentage face share square() and direction(), so
 * they agree on centre, radius and angles when drawn in the same rectangle. The monitor pictures
 * are plain drawing functions that addMonitorPictures stores in a map by name.
 */
#include "ui/GaugeView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "ui/Colors.h"

namespace orvane::ui {

namespace {

// The direction of an angle measured clockwise from 9 o'clock, on the screen (y grows down).
QPointF direction(double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    // Both parts are negated: 0 degrees gives (-1, 0), straight left, and 90 degrees gives (0,
    // -1), straight up.
    return {-std::cos(a), -std::sin(a)};
}

QRectF square(const QRectF &r)
{
    // The largest centred square: a 200 x 100 rectangle gives side 100, starting 50 in from the
    // left.
    const double side = std::min(r.width(), r.height());
    return {r.center().x() - side / 2, r.center().y() - side / 2, side, side};
}

// The percentage face: 0 to 100 over 300 degrees, from 7 o'clock clockwise to 5 o'clock, marks
// every 10, "%" under the hub, on a dark violet ground.
void drawPercentDial(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(r, QColor(52, 20, 78));
    const QRectF face = square(r);
    const QPointF centre = face.center();
    const double radius = face.width() / 2;
    const QColor ink(236, 230, 250);

    p.setPen(QPen(QColor(120, 90, 160), std::max(1.0, radius * 0.02)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.93, radius * 0.93);

    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    // The floor of 6 pixels keeps the font size positive and the digits visible on a tiny dial:
    // radius 30 would give 3.
    font.setPixelSize(std::max(6, static_cast<int>(radius * 0.11)));
    p.setFont(font);
    for (int percent = 0; percent <= 100; percent += 10) {
        // Three degrees per percent: 0 lies at 300 (lower left), 50 at 450, which is 90 again
        // (top), and 100 at 600, which is 240 (lower right).
        const QPointF d = direction(300.0 + 3.0 * percent);
        p.setPen(QPen(ink, std::max(1.0, radius * 0.025), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(centre + d * radius * 0.78, centre + d * radius * 0.9);
        const QPointF at = centre + d * radius * 0.64;
        const QRectF box(at.x() - radius * 0.2, at.y() - radius * 0.08, radius * 0.4, radius * 0.16);
        p.drawText(box, Qt::AlignCenter, QString::number(percent));
    }
    font.setPixelSize(std::max(6, static_cast<int>(radius * 0.14)));
    p.setFont(font);
    p.setPen(ink);
    const QRectF unit(centre.x() - radius * 0.2, centre.y() + radius * 0.16, radius * 0.4, radius * 0.2);
    p.drawText(unit, Qt::AlignCenter, QStringLiteral("%"));
    p.restore();
}

// A frame of the link animation on a 32 x 32 grid: the computer on the left, the inverter on the
// right and, in frames 0 to 5, the red marker on its way from the inverter to the computer.
void drawLinkFrame(QPainter &p, const QRectF &r, int frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(r.topLeft());
    // Everything below is in grid units, pen widths included: in a 64 x 64 rectangle a pen of 1.0
    // is 2 pixels wide. A rectangle that is not square stretches the drawing.
    p.scale(r.width() / 32.0, r.height() / 32.0);
    const QColor ink(40, 48, 64);
    QPen pen(ink, 1.0);
    pen.setJoinStyle(Qt::RoundJoin);

    // The computer: screen, stand and keyboard.
    p.setPen(pen);
    p.setBrush(QColor(200, 204, 210));
    p.drawRect(QRectF(1.5, 8.5, 11, 9));
    p.setBrush(QColor(62, 130, 201));
    p.drawRect(QRectF(3, 10, 8, 6));
    p.setBrush(QColor(200, 204, 210));
    p.drawRect(QRectF(5.5, 17.5, 3, 2));
    p.drawRect(QRectF(1.5, 19.5, 11, 3));

    // The inverter: housing, display and keys.
    p.setBrush(QColor(228, 228, 220));
    p.drawRoundedRect(QRectF(20.5, 5.5, 10, 21), 1.2, 1.2);
    p.setBrush(QColor(24, 28, 24));
    p.drawRect(QRectF(22, 8, 7, 3.5));
    p.setBrush(QColor(56, 158, 92));
    p.drawEllipse(QPointF(23.5, 15), 1, 1);
    p.setBrush(QColor(206, 74, 60));
    p.drawEllipse(QPointF(27.5, 15), 1, 1);
    p.setPen(QPen(ink, 0.6));
    for (double y : {19.0, 21.0, 23.0})
        p.drawLine(QPointF(22.5, y), QPointF(28.5, y));

    // The lead between them.
    p.setPen(QPen(ink, 1.0, Qt::DotLine));
    p.drawLine(QPointF(12.5, 13), QPointF(20.5, 13));

    if (frame >= 0 && frame <= 5) {
        // Frame 0 puts the marker at x = 19 by the inverter, frame 5 at x = 13 by the computer. It
        // is drawn after the lead, so it covers the dots.
        const double x = 19.0 - frame * 1.2;
        p.setPen(QPen(QColor(120, 0, 0), 0.6));
        p.setBrush(QColor(230, 20, 20));
        p.drawEllipse(QPointF(x, 13), 1.6, 1.6);
    }
    p.restore();
}

// A widget that draws itself with a function.
class GaugeWidget : public QWidget {
public:
    // With this attribute Qt does not clear the background first, so the painter function must
    // cover the whole rectangle; paintGauge begins with a full fill in either style.
    explicit GaugeWidget(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    std::function<void(QPainter &, const QRectF &)> painter;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!painter)
            return;
        QPainter p(this);
        painter(p, QRectF(rect()));
    }
};

class GaugeBinding : public ControlBinding {
public:
    GaugeBinding(forms::Gauge &gauge, FormView &view, QWidget *parent)
        : ControlBinding(gauge, view), m_widget(new GaugeWidget(parent))
    {
        setWidget(m_widget);
        // The gauge is looked up again at each paint, and nothing is drawn once control() is null.
        m_widget->painter = [this](QPainter &p, const QRectF &r) {
            if (control())
                paintGauge(p, static_cast<const forms::Gauge &>(*control()), r);
        };
    }

protected:
    void update(forms::Prop p) override
    {
        // Only properties that alter the drawing cause a repaint; colours arrive through
        // applyColors. Qt merges several update() calls into one paint.
        if (p == forms::Prop::Value || p == forms::Prop::Range || p == forms::Prop::Picture || p == forms::Prop::Other)
            m_widget->update();
    }
    void applyColors() override { m_widget->update(); }

private:
    GaugeWidget *m_widget;
};

} // namespace

// Either style leaves the painter as it was, so the early return of the bar needs its own
// restore().
void paintGauge(QPainter &p, const forms::Gauge &gauge, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (gauge.GaugeStyle() == forms::Gauge::HorizontalBar) {
        p.fillRect(r, toQColor(gauge.BackColor()));
        const double part = double(gauge.Value() - gauge.Min()) / (gauge.Max() - gauge.Min());
        // The inset of 2 keeps the bar clear of the frame. In a width of 104 the inner width is
        // 100, and a part of 0.25 fills 25.
        const QRectF inner = r.adjusted(2, 2, -2, -2);
        p.fillRect(QRectF(inner.left(), inner.top(), inner.width() * part, inner.height()), toQColor(gauge.ForeColor()));
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(Qt::NoBrush);
        // Half a pixel inwards puts the one-pixel line on pixel centres, so antialiasing does not
        // blur it and it stays inside the rectangle.
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.restore();
        return;
    }
    p.fillRect(r, toQColor(gauge.BackColor()));
    // The order matters: background, then face picture, then needle and hub on top.
    if (!gauge.Picture().empty())
        paintPicture(p, gauge.Picture(), r);
    const QRectF face = square(r);
    const QPointF centre = face.center();
    const double radius = face.width() / 2;
    // At 0.82 of the radius the tip just reaches into the marks of the percentage face, which run
    // from 0.78 to 0.9.
    const QPointF tip = centre + direction(gauge.needleDegrees(gauge.Value())) * radius * 0.82;
    const QColor needle = toQColor(gauge.ForeColor());
    p.setPen(QPen(needle, std::max(2.0, radius * 0.03), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(needle);
    p.drawEllipse(centre, radius * 0.06, radius * 0.06);
    p.restore();
}

ControlBinding *makeGaugeBinding(forms::Gauge &gauge, FormView &view, QWidget *parent)
{
    return new GaugeBinding(gauge, view, parent);
}

void addMonitorPictures(std::map<std::string, PicturePainter> &pictures)
{
    pictures["PercentDial"] = drawPercentDial;
    // Frame 6 is the lead without a marker. Each function captures its own copy of the frame
    // number, since it runs after the loop has ended.
    for (int frame = 0; frame <= 6; ++frame)
        pictures["MonitorLink" + std::to_string(frame)] = [frame](QPainter &p, const QRectF &r) {
            drawLinkFrame(p, r, frame);
        };
}

} // namespace orvane::ui
