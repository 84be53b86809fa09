/*
 * Draws the program's icons and illustrations in code and hands them out by key as painted areas,
 * pixmaps or icons. registry() fills the map from key to painter on first use; lookup() copies a
 * painter out under the lock, and the public functions run the copy after the lock is released.
 * Glyph painters work on a 16 x 16 grid and wizard scenes on a 100 x 120 space, while drives and
 * panel keys take their proportions from the target rectangle. One mutex guards both the painters
 * and the finished icons, and registering a picture drops the icon kept under its key.
 */
#include "ui/Pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include <QPainter>
#include <QPainterPath>

#include "ui/GaugeView.h"

namespace orvane::ui {

namespace {

// The glyphs are drawn on a 16 x 16 design grid, scaled to the target rectangle.
void onGrid(QPainter &p, const QRectF &r, const std::function<void(QPainter &)> &draw)
{
    // The saved state gives the caller back its own transform, pen and brush, whatever the glyph
    // sets.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(r.topLeft());
    // Width and height scale separately, so a target that is not square stretches the glyph: 32 x
    // 16 doubles x and leaves y as it is.
    p.scale(r.width() / 16.0, r.height() / 16.0);
    draw(p);
    p.restore();
}

// Widths are in the units of the current transform: 0.9 on the grid is 1.8 pixels in a 32 pixel
// icon. The round cap also makes drawPoint() leave a round dot.
QPen pen(const QColor &c, double w = 1.0) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

const QColor Ink(40, 48, 64);
const QColor Paper(255, 255, 255);
const QColor Sky(62, 130, 201);
const QColor Leaf(56, 158, 92);
const QColor Sun(236, 176, 48);
const QColor Brick(206, 74, 60);

void page(QPainter &p)
{
    // The sheet's upper right corner is cut off from (10, 1.5) to (12.5, 4).
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(10, 1.5);
    sheet.lineTo(12.5, 4);
    sheet.lineTo(12.5, 14.5);
    sheet.lineTo(3.5, 14.5);
    sheet.closeSubpath();
    p.setPen(pen(Ink, 0.9));
    p.setBrush(Paper);
    p.drawPath(sheet);
    // These two edges complete the folded corner; a polyline is not filled, so the paper brush
    // does not matter here.
    p.drawPolyline(QPolygonF({QPointF(10, 1.5), QPointF(10, 4), QPointF(12.5, 4)}));
}

void drawNew(QPainter &p)
{
    page(p);
    p.setPen(pen(Sun, 1.4));
    p.drawLine(QPointF(8, 7), QPointF(8, 12));
    p.drawLine(QPointF(5.5, 9.5), QPointF(10.5, 9.5));
}

void drawOpen(QPainter &p)
{
    p.setPen(pen(Ink, 0.9));
    p.setBrush(QColor(240, 200, 96));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(13.5, 5), QPointF(13.5, 13.5),
                             QPointF(1.5, 13.5)}));
    // The front is drawn after the back and covers its lower part. Its top edge is shifted two
    // units to the right at the left corner, which makes the folder look open.
    p.setBrush(Sun);
    p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
}

void drawSave(QPainter &p)
{
    p.setPen(pen(Ink, 0.9));
    p.setBrush(Sky);
    p.drawRoundedRect(QRectF(2, 2, 12, 12), 1.2, 1.2);
    p.setBrush(Paper);
    // The label and the shutter are painted over the body, so the order of these rectangles
    // matters.
    p.drawRect(QRectF(4.5, 2, 7, 4.5));
    p.setBrush(QColor(210, 220, 232));
    p.drawRect(QRectF(4.5, 9, 7, 5));
    p.setPen(pen(Ink, 0.8));
    p.drawLine(QPointF(9.5, 3), QPointF(9.5, 5.5));
}

void drawPrint(QPainter &p)
{
    p.setPen(pen(Ink, 0.9));
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(150, 158, 170));
    p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
    p.setBrush(Paper);
    // The sheet coming out starts at y = 10, inside the printer's body, which ends at 12, and so
    // it must be drawn after it.
    p.drawRect(QRectF(4.5, 10, 7, 4.5));
    p.setPen(pen(Leaf, 1.2));
    p.drawPoint(QPointF(12.5, 8));
}

// A computer and a drive unit joined by an arrow pointing towards the target.
void transfer(QPainter &p, bool toDrive)
{
    p.setPen(pen(Ink, 0.9));
    p.setBrush(QColor(200, 214, 232));
    p.drawRect(QRectF(1, 2, 6, 4.5)); // screen
    p.drawLine(QPointF(4, 6.5), QPointF(4, 8));
    p.drawLine(QPointF(2, 8), QPointF(6, 8));
    p.setBrush(QColor(170, 178, 188));
    p.drawRoundedRect(QRectF(10, 7.5, 5, 7), 0.8, 0.8); // drive
    p.setBrush(Leaf);
    p.drawEllipse(QPointF(12.5, 9.5), 0.9, 0.9);
    // The direction picks both colour and route: Brick from below the computer down and across to
    // the drive, Sky from above the drive up and across to the screen.
    QColor arrow = toDrive ? Brick : Sky;
    p.setPen(pen(arrow, 1.4));
    p.setBrush(arrow);
    if (toDrive) {
        p.drawPolyline(QPolygonF({QPointF(4, 9.5), QPointF(4, 12.5), QPointF(7.5, 12.5)}));
        // The head's base lies at 7 and the shaft ends at 7.5, so the two overlap and leave no
        // gap.
        p.drawPolygon(QPolygonF({QPointF(8.5, 12.5), QPointF(7, 11), QPointF(7, 14)}));
    } else {
        p.drawPolyline(QPolygonF({QPointF(12.5, 6.5), QPointF(12.5, 3.5), QPointF(9, 3.5)}));
        p.drawPolygon(QPolygonF({QPointF(7.5, 3.5), QPointF(9, 2), QPointF(9, 5)}));
    }
}

void drawMonitor(QPainter &p)
{
    p.setPen(pen(Ink, 0.9));
    p.setBrush(QColor(24, 40, 56));
    p.drawRoundedRect(QRectF(1.5, 2, 13, 9.5), 1, 1);
    p.drawLine(QPointF(8, 11.5), QPointF(8, 13.5));
    p.drawLine(QPointF(4.5, 14), QPointF(11.5, 14));
    p.setPen(pen(QColor(96, 230, 120), 1.1));
    p.setBrush(Qt::NoBrush);
    // The trace starts and ends at y = 7, with one peak up to 4.5 and one dip down to 9.5.
    p.drawPolyline(QPolygonF({QPointF(3, 7), QPointF(5.5, 7), QPointF(6.5, 4.5), QPointF(8, 9.5), QPointF(9.5, 6),
                              QPointF(10.5, 7), QPointF(13, 7)}));
}

void drawTrend(QPainter &p)
{
    p.setPen(pen(Ink, 1.0));
    p.drawLine(QPointF(2, 1.5), QPointF(2, 14));
    p.drawLine(QPointF(2, 14), QPointF(14.5, 14));
    p.setPen(pen(Brick, 1.4));
    // y grows downwards, so going from 11.5 to 3.5 is a rising curve; the second one falls from 6
    // to 10.
    p.drawPolyline(QPolygonF({QPointF(3.5, 11.5), QPointF(6.5, 8), QPointF(9, 9.5), QPointF(13.5, 3.5)}));
    p.setPen(pen(Sky, 1.1));
    p.drawPolyline(QPolygonF({QPointF(3.5, 6), QPointF(7, 6.5), QPointF(10, 11), QPointF(13.5, 10)}));
}

void drawHelp(QPainter &p)
{
    p.setPen(pen(Ink, 0.9));
    p.setBrush(Sky);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(pen(Paper, 1.6));
    // drawPath() fills even an open path, so without this the curve of the question mark would be
    // filled with Sky.
    p.setBrush(Qt::NoBrush);
    QPainterPath q;
    q.moveTo(5.8, 6);
    q.cubicTo(5.8, 3.5, 10.2, 3.5, 10.2, 6);
    q.cubicTo(10.2, 7.6, 8, 7.6, 8, 9.5);
    p.drawPath(q);
    p.drawPoint(QPointF(8, 12));
}

void drawGeneric(QPainter &p)
{
    // toolIcon() falls back on this glyph when a key has no painter.
    p.setPen(pen(Ink, 0.9));
    p.setBrush(QColor(220, 226, 234));
    p.drawRoundedRect(QRectF(2, 2, 12, 12), 2.5, 2.5);
    p.setBrush(Sky);
    p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
}

// Browser buttons, on the 16 x 16 grid.
void drawArrow(QPainter &p, bool left)
{
    p.setPen(pen(Sky, 2.0));
    p.setBrush(Qt::NoBrush);
    // Both directions mirror about x = 8: the tip is at 3 or 13, and the barbs end four units
    // behind it, at 7 or 9.
    const double tip = left ? 3 : 13;
    const double tail = left ? 13 : 3;
    p.drawLine(QPointF(tail, 8), QPointF(tip, 8));
    p.drawLine(QPointF(tip, 8), QPointF(left ? 7 : 9, 4));
    p.drawLine(QPointF(tip, 8), QPointF(left ? 7 : 9, 12));
}

void drawStop(QPainter &p)
{
    p.setPen(pen(Ink, 0.8));
    p.setBrush(Brick);
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right. The first
        // corner comes out at about (13.7, 10.4).
        const double a = (22.5 + 45.0 * i) * 3.14159265358979 / 180.0;
        octagon << QPointF(8 + 6.2 * std::cos(a), 8 + 6.2 * std::sin(a));
    }
    p.drawPolygon(octagon);
    p.setPen(pen(Paper, 1.4));
    p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
}

void drawRefresh(QPainter &p)
{
    p.setPen(pen(Leaf, 1.8));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This arc
    // runs from 30 to 320 degrees and leaves a gap of 70 on the right.
    p.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 290 * 16);
    // The arrowhead sits on the arc's start: with centre (8, 8) and radius 5, 30 degrees is about
    // (12.3, 5.5).
    p.drawLine(QPointF(12.3, 5.5), QPointF(12.8, 2.5));
    p.drawLine(QPointF(12.3, 5.5), QPointF(9.4, 5.2));
}

void drawHome(QPainter &p)
{
    p.setPen(pen(Ink, 0.9));
    p.setBrush(Sun);
    p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(8, 2.5), QPointF(14, 8)}));
    p.setBrush(Paper);
    p.drawRect(QRectF(4, 8, 8, 6));
    p.setBrush(Sky);
    p.drawRect(QRectF(7, 10, 2.5, 4));
}

void drawSearch(QPainter &p)
{
    p.setPen(pen(Ink, 1.6));
    p.setBrush(Paper);
    p.drawEllipse(QRectF(2.5, 2.5, 8, 8));
    // The handle starts just outside the lens, whose rim crosses the diagonal at about 9.3.
    p.drawLine(QPointF(9.5, 9.5), QPointF(13.5, 13.5));
}

// The product mark: a ring with a rising wave through it.
void drawLogo(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The mark stays round in an oblong target: in 60 x 40 it takes a square of 40, ten units in
    // from the left.
    double side = std::min(r.width(), r.height());
    QRectF sq(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    p.translate(sq.topLeft());
    // From here on lengths are hundredths of the square's side, the gradient's end points and the
    // wave's width of 8 included.
    p.scale(side / 100.0, side / 100.0);
    QLinearGradient g(0, 0, 100, 100);
    g.setColorAt(0, QColor(40, 110, 190));
    g.setColorAt(1, QColor(20, 60, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(4, 4, 92, 92));
    // The white disc over the blue one leaves the ring, and the smaller disc fills its middle; the
    // wave comes last to cross them.
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QRectF(22, 22, 56, 56));
    p.setBrush(QColor(40, 110, 190));
    p.drawEllipse(QRectF(34, 34, 32, 32));
    QPainterPath wave;
    wave.moveTo(10, 62);
    wave.cubicTo(30, 40, 45, 80, 62, 50);
    wave.cubicTo(72, 32, 82, 36, 92, 30);
    p.setPen(QPen(QColor(236, 176, 48), 8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.restore();
}

// A drive of one of the ranges: an upright enclosure with a display, keys and cooling fins. The
// ranges differ in size and accent colour.
void drawDrive(QPainter &p, const QRectF &r, double scale, const QColor &accent)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // A scale of 0.1 gives 49% of the width and 59% of the height, 1.0 gives 85% and 95%. With the
    // 4% gap below, a scale above about 1.02 would reach past the top of the rectangle.
    const double w = r.width() * (0.45 + 0.4 * scale);
    const double h = r.height() * (0.55 + 0.4 * scale);
    QRectF body(r.center().x() - w / 2, r.bottom() - h - r.height() * 0.04, w, h);
    p.setPen(QPen(QColor(70, 78, 90), 1.2));
    p.setBrush(QColor(228, 231, 236));
    p.drawRoundedRect(body, w * 0.06, w * 0.06);
    // Accent band along the top.
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The band is set in by one unit on both sides so that the rounded outline stays visible.
    p.drawRect(QRectF(body.left() + 1, body.top() + h * 0.06, w - 2, h * 0.08));
    // Display.
    QRectF display(body.left() + w * 0.2, body.top() + h * 0.2, w * 0.6, h * 0.14);
    p.setBrush(QColor(30, 40, 50));
    p.drawRect(display);
    // The lower limit keeps the display line from thinning out in small pictures.
    p.setPen(QPen(QColor(120, 230, 140), std::max(1.0, h * 0.02)));
    p.drawLine(QPointF(display.left() + display.width() * 0.15, display.center().y()),
               QPointF(display.right() - display.width() * 0.15, display.center().y()));
    // Keys.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 98, 110));
    // The positions follow the body's width and height, but the diameter follows the width alone,
    // which keeps the keys round. The last column ends at 0.62 + 0.13 = 0.75 of the width.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawEllipse(QRectF(body.left() + w * (0.22 + 0.2 * col), body.top() + h * (0.42 + 0.1 * row), w * 0.13,
                                 w * 0.13));
    // Cooling fins.
    p.setPen(QPen(QColor(150, 156, 166), 1));
    // The fins lie from 0.68 to 0.89 of the height, below the keys.
    for (int i = 0; i < 4; ++i) {
        double y = body.top() + h * (0.68 + 0.07 * i);
        p.drawLine(QPointF(body.left() + w * 0.15, y), QPointF(body.right() - w * 0.15, y));
    }
    p.restore();
}

// The page buttons of the wizards: a solid triangle pointing back or on, on the 16 x 16 grid.
void drawTriangle(QPainter &p, bool left)
{
    p.setPen(pen(Ink, 0.8));
    p.setBrush(Sky);
    // The two triangles mirror about x = 8, with the tip at 3 or at 13.
    if (left)
        p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(12.5, 2.5), QPointF(12.5, 13.5)}));
    else
        p.drawPolygon(QPolygonF({QPointF(13, 8), QPointF(3.5, 2.5), QPointF(3.5, 13.5)}));
}

// Draws on a 100 x 120 design space, scaled evenly and centred in the rectangle.
void onScene(QPainter &p, const QRectF &r, const std::function<void(QPainter &)> &draw)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The smaller factor fits the whole scene in: a target of 200 x 120 gives min(2, 1) = 1 and
    // leaves 50 free on either side.
    const double scale = std::min(r.width() / 100.0, r.height() / 120.0);
    p.translate(r.center().x() - 50 * scale, r.center().y() - 60 * scale);
    p.scale(scale, scale);
    draw(p);
    p.restore();
}

// A small drive enclosure with its display, for the wizard illustrations.
void sceneDrive(QPainter &p, const QRectF &body)
{
    p.setPen(pen(Ink, 1.2));
    p.setBrush(QColor(228, 231, 236));
    p.drawRoundedRect(body, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Sky);
    // Heights here are fixed design units and widths follow the body, so drives of different sizes
    // share the same band and display height. The body must be more than 14 high to hold the
    // display.
    p.drawRect(QRectF(body.left() + 1, body.top() + 2, body.width() - 2, 3));
    p.setBrush(QColor(30, 40, 50));
    p.drawRect(QRectF(body.left() + body.width() * 0.2, body.top() + 8, body.width() * 0.6, 6));
    p.setPen(pen(QColor(120, 230, 140), 1.2));
    p.drawLine(QPointF(body.left() + body.width() * 0.3, body.top() + 11),
               QPointF(body.right() - body.width() * 0.3, body.top() + 11));
}

// The cable from a scene's drive to its motor: a curve from one end to the other, bent by the two
// control points.
void sceneCable(QPainter &p, QPointF from, QPointF bend1, QPointF bend2, QPointF to)
{
    p.setPen(pen(Ink, 1.5));
    // The path is open and would otherwise be filled with the brush of the drive's display. The
    // pen and the empty brush stay set after the return.
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(from);
    cable.cubicTo(bend1, bend2, to);
    p.drawPath(cable);
}

// The pump and fan wizard: a drive feeding a motor that turns a fan, and a pump on a pipe.
void drawFanScene(QPainter &p)
{
    // This covers the design space alone; margins left by the even scaling keep what was there
    // before.
    p.fillRect(QRectF(0, 0, 100, 120), QColor(236, 242, 250));
    sceneDrive(p, QRectF(8, 8, 30, 44));
    // The cable leaves the drive at the middle of its lower edge, 8 + 15 = 23 and 8 + 44 = 52, and
    // ends on the motor's top edge at y = 72. These points must move together with the two shapes.
    sceneCable(p, QPointF(23, 52), QPointF(23, 66), QPointF(40, 60), QPointF(44, 72));
    // Motor with cooling ribs and a shaft.
    p.setBrush(QColor(62, 130, 201));
    // The outline is drawn with the pen that sceneCable() left set.
    p.drawRoundedRect(QRectF(30, 72, 30, 22), 4, 4);
    p.setPen(pen(QColor(210, 225, 245), 1));
    // The ribs fall at x = 34, 41, 48 and 55, inside the motor's 30 to 60.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(34 + 7 * i, 75), QPointF(34 + 7 * i, 91));
    p.setPen(pen(Ink, 2));
    p.drawLine(QPointF(60, 83), QPointF(70, 83));
    // Fan wheel with four blades.
    p.save();
    // With the origin on the hub, rotate() turns the wheel about its own centre; restore() brings
    // the scene's origin back for what follows.
    p.translate(78, 83);
    p.setPen(pen(Ink, 1));
    p.setBrush(Leaf);
    for (int i = 0; i < 4; ++i) {
        QPainterPath blade;
        blade.moveTo(0, 0);
        blade.cubicTo(4, -6, 14, -8, 16, -2);
        blade.cubicTo(12, 0, 6, 2, 0, 0);
        p.drawPath(blade);
        // Four quarter turns place the same blade around the hub.
        p.rotate(90);
    }
    p.setBrush(Ink);
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
    p.restore();
    // Airflow lines.
    p.setPen(pen(QColor(120, 150, 190), 1.2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(62 + 10 * i, 106), QPointF(70 + 10 * i, 106));
    // A pump on a pipe, upper right.
    p.setPen(pen(Ink, 1.2));
    p.setBrush(QColor(180, 190, 205));
    // The pipe goes first so that the pump's circle covers its middle, from x = 60 to 82.
    p.drawRect(QRectF(46, 26, 50, 8));
    p.setBrush(Sun);
    p.drawEllipse(QPointF(71, 30), 11, 11);
    p.setPen(pen(Ink, 1.6));
    p.drawLine(QPointF(71, 30), QPointF(76, 24));
    p.drawLine(QPointF(71, 30), QPointF(66, 36));
}

// The PID wizard: set point and feedback meet at the controller, which drives the motor of a
// process whose sensor closes the loop.
void drawPidScene(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 100, 120), QColor(236, 242, 250));
    auto box = [&p](const QRectF &r, const QColor &fill, const char *label) {
        p.setPen(pen(Ink, 1.2));
        p.setBrush(fill);
        p.drawRoundedRect(r, 3, 3);
        QFont f = p.font();
        // The size is in scene units, so the lettering grows with the illustration.
        f.setPixelSize(7);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Paper);
        p.drawText(r, Qt::AlignCenter, label);
    };
    auto arrow = [&p](QPointF a, QPointF b) {
        p.setPen(pen(Ink, 1.4));
        p.drawLine(a, b);
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        // The two ends must differ, since a length of zero would be divided by here.
        const QPointF u = d / len;
        const QPointF n(-u.y(), u.x());
        p.setBrush(Ink);
        // The head is 4 long and 4.4 wide, with its tip on b. From (8, 14) to (44, 14), u is (1,
        // 0) and n is (0, 1), which gives the corners (40, 16.2) and (40, 11.8).
        p.drawPolygon(QPolygonF({b, b - u * 4 + n * 2.2, b - u * 4 - n * 2.2}));
    };
    // Set point in, summing point, controller, drive, process.
    p.setPen(pen(Ink, 1.2));
    p.setBrush(Paper);
    // With radius 6 the circle reaches from 44 to 56 across and down to 20, where the arrows
    // around it end or begin.
    p.drawEllipse(QPointF(50, 14), 6, 6);
    p.drawLine(QPointF(46, 14), QPointF(54, 14));
    p.drawLine(QPointF(50, 10), QPointF(50, 18));
    arrow(QPointF(8, 14), QPointF(44, 14));
    box(QRectF(32, 30, 36, 16), Sky, "PID");
    arrow(QPointF(50, 20), QPointF(50, 30));
    sceneDrive(p, QRectF(38, 54, 24, 30));
    arrow(QPointF(50, 46), QPointF(50, 54));
    // The process box has no legend; the empty label leaves a plain box.
    box(QRectF(30, 92, 40, 16), Leaf, "");
    // A gauge on the process as its sensor.
    p.setPen(pen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawEllipse(QPointF(84, 100), 7, 7);
    p.setPen(pen(Brick, 1.6));
    p.drawLine(QPointF(84, 100), QPointF(88, 96));
    p.setPen(pen(Ink, 1.4));
    // The link runs from the process box's right edge, 30 + 40 = 70, to the gauge's rim, 84 - 7 =
    // 77.
    p.drawLine(QPointF(70, 100), QPointF(77, 100));
    arrow(QPointF(50, 84), QPointF(50, 92));
    // The feedback path back to the summing point.
    p.setPen(pen(Sun, 1.8));
    p.setBrush(Qt::NoBrush);
    // The feedback starts at the gauge's top, 100 - 7 = 93, and goes up and left towards the
    // summing point.
    p.drawPolyline(QPolygonF({QPointF(84, 93), QPointF(84, 14), QPointF(62, 14)}));
    p.setBrush(Sun);
    p.setPen(Qt::NoPen);
    // This head is drawn by hand because arrow() uses Ink; its tip at 56 touches the right side of
    // the circle.
    p.drawPolygon(QPolygonF({QPointF(56, 14), QPointF(61, 11.5), QPointF(61, 16.5)}));
}

// The autotune wizard: a drive measuring its motor, the measured curve settling on the display.
void drawSlvScene(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 100, 120), QColor(236, 242, 250));
    sceneDrive(p, QRectF(10, 10, 34, 48));
    sceneCable(p, QPointF(27, 58), QPointF(27, 74), QPointF(50, 66), QPointF(56, 80));
    // Motor with its shaft and a rotation mark.
    p.setBrush(Sky);
    // As in the fan scene, the outline takes the pen left by sceneCable().
    p.drawRoundedRect(QRectF(44, 80, 32, 24), 4, 4);
    p.setPen(pen(QColor(210, 225, 245), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(48 + 7 * i, 83), QPointF(48 + 7 * i, 101));
    p.setPen(pen(Ink, 2));
    p.drawLine(QPointF(76, 92), QPointF(86, 92));
    p.setPen(pen(Sun, 1.4));
    // The arc covers 280 degrees from 40 on, open to the right, around the end of the shaft.
    p.drawArc(QRectF(80, 84, 14, 16), 40 * 16, 280 * 16);
    // A scope: a damped response settling on its set value.
    const QRectF scope(52, 12, 42, 34);
    p.setPen(pen(Ink, 1.2));
    p.setBrush(QColor(30, 40, 50));
    p.drawRoundedRect(scope, 2, 2);
    p.setPen(QPen(QColor(90, 110, 130), 0.6, Qt::DashLine));
    // The dashed set value lies at y = 12 + 12 = 24, the height at which the curve below settles.
    p.drawLine(QPointF(scope.left() + 3, scope.top() + 12), QPointF(scope.right() - 3, scope.top() + 12));
    QPainterPath curve;
    curve.moveTo(scope.left() + 3, scope.bottom() - 4);
    for (int i = 1; i <= 36; ++i) {
        const double x = i / 36.0;
        // The response starts at 0, overshoots to about 1.28 near x = 0.29 and ends close to 1.
        const double y = 1 - std::exp(-4.5 * x) * std::cos(11 * x);
        // A response of 1 is drawn 34 - 16 = 18 above the start at y = 42, so on the dashed line
        // at 24. Changing the scope's height or the line's offset of 12 means matching these
        // figures.
        curve.lineTo(scope.left() + 3 + x * (scope.width() - 6), scope.bottom() - 4 - y * (scope.height() - 16));
    }
    p.setPen(pen(QColor(120, 230, 140), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    // A tick: the tuning done.
    p.setPen(pen(Leaf, 2.4));
    p.drawPolyline(QPolygonF({QPointF(18, 76), QPointF(23, 82), QPointF(33, 68)}));
}

// A key of the virtual inverter's operator panel: a raised key face with its legend.
void drawPanelKey(QPainter &p, const QRectF &r, const QString &legend, const QColor &face)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The panel colour fills the whole rectangle, so the margin around the key is painted too. The
    // key is set in by a tenth on each side: 100 x 50 leaves a key of 80 x 40.
    p.fillRect(r, QColor(60, 66, 76));
    const QRectF key = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 22, 26));
    // The shadow is drawn before the face, which leaves just its right and lower rim in view.
    p.drawRoundedRect(key.translated(1.5, 1.5), key.width() * 0.14, key.width() * 0.14);
    p.setBrush(face);
    p.setPen(QPen(face.lighter(140), 1));
    p.drawRoundedRect(key, key.width() * 0.14, key.width() * 0.14);
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    // A key 40 high gets a legend of 12 pixels; below 20 the limit of 6 holds.
    font.setPixelSize(std::max(6, static_cast<int>(key.height() * 0.3)));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(key, Qt::AlignCenter, legend);
    p.restore();
}

std::map<std::string, PicturePainter> &registry()
{
    // lookup() and registerPicture() hold registryMutex() when they come here, so the first fill
    // happens under the lock. It must write into m directly: calling registerPicture() from inside
    // would wait for the same lock.
    static std::map<std::string, PicturePainter> pictures = [] {
        std::map<std::string, PicturePainter> m;
        // Wraps a plain glyph function as a painter on the grid. Glyphs that need a second
        // argument get a lambda of their own below.
        auto grid = [](void (*draw)(QPainter &)) {
            return [draw](QPainter &p, const QRectF &r) { onGrid(p, r, draw); };
        };
        m["New"] = grid(drawNew);
        m["Open"] = grid(drawOpen);
        m["Save"] = grid(drawSave);
        m["Print"] = grid(drawPrint);
        m["Download"] = [](QPainter &p, const QRectF &r) { onGrid(p, r, [](QPainter &q) { transfer(q, true); }); };
        m["Upload"] = [](QPainter &p, const QRectF &r) { onGrid(p, r, [](QPainter &q) { transfer(q, false); }); };
        m["Monitor"] = grid(drawMonitor);
        m["Trend"] = grid(drawTrend);
        m["Help"] = grid(drawHelp);
        // The logo scales itself to the rectangle and so goes in without the grid.
        m["Logo"] = drawLogo;
        m["Icon"] = drawLogo; // the program's icon, as the About box shows it
        m["Back"] = [](QPainter &p, const QRectF &r) { onGrid(p, r, [](QPainter &q) { drawArrow(q, true); }); };
        m["Forward"] = [](QPainter &p, const QRectF &r) { onGrid(p, r, [](QPainter &q) { drawArrow(q, false); }); };
        m["Stop"] = grid(drawStop);
        m["Refresh"] = grid(drawRefresh);
        m["Home"] = grid(drawHome);
        m["Search"] = grid(drawSearch);
        // The four ranges share one drawing and differ in scale, from 0.1 here to 1.0 for
        // SelectTitan, and in accent colour.
        m["SelectLinnet"] = [](QPainter &p, const QRectF &r) { drawDrive(p, r, 0.1, QColor(70, 150, 90)); };
        m["SelectMarabou"] = [](QPainter &p, const QRectF &r) { drawDrive(p, r, 0.35, QColor(40, 110, 190)); };
        m["SelectFulmar"] = [](QPainter &p, const QRectF &r) { drawDrive(p, r, 0.65, QColor(220, 140, 40)); };
        m["WizardBack"] = [](QPainter &p, const QRectF &r) {
            onGrid(p, r, [](QPainter &q) { drawTriangle(q, true); });
        };
        m["WizardNext"] = [](QPainter &p, const QRectF &r) {
            onGrid(p, r, [](QPainter &q) { drawTriangle(q, false); });
        };
        m["WizardFan"] = [](QPainter &p, const QRectF &r) { onScene(p, r, drawFanScene); };
        m["WizardPID"] = [](QPainter &p, const QRectF &r) { onScene(p, r, drawPidScene); };
        m["WizardSLV"] = [](QPainter &p, const QRectF &r) { onScene(p, r, drawSlvScene); };
        m["SelectTitan"] = [](QPainter &p, const QRectF &r) { drawDrive(p, r, 1.0, QColor(180, 50, 50)); };
        m["RunKey"] = [](QPainter &p, const QRectF &r) { drawPanelKey(p, r, QStringLiteral("RUN"), QColor(40, 140, 70)); };
        m["StopKey"] = [](QPainter &p, const QRectF &r) { drawPanelKey(p, r, QStringLiteral("STOP"), QColor(190, 40, 40)); };
        addMonitorPictures(m);
        return m;
    }();
    return pictures;
}

std::mutex &registryMutex()
{
    // Being made on first use, the mutex is ready even for a call from another file's static
    // initialiser.
    static std::mutex m;
    return m;
}

// The icons made so far, one per picture. Qt keeps what it draws of an icon under that icon's own
// key, so an icon made anew for each window would leave new entries in Qt's pixmap cache each
// time. Held to the end of the process, never destroyed after the application object.
std::map<std::string, QIcon> &madeIcons()
{
    static auto *icons = new std::map<std::string, QIcon>;
    return *icons;
}

PicturePainter lookup(const std::string &key)
{
    std::lock_guard lock(registryMutex());
    auto it = registry().find(key);
    // The painter is returned as a copy, so it can run after the lock is released even if the key
    // is registered anew meanwhile. An unknown key gives an empty painter.
    return it == registry().end() ? PicturePainter() : it->second;
}

QPixmap render(const PicturePainter &painter, const QSize &size)
{
    QPixmap pm(size);
    // A new pixmap has undefined contents. The fill also makes a missing painter yield a
    // transparent picture.
    pm.fill(Qt::transparent);
    if (painter && !size.isEmpty()) {
        // The painter's scope ends before the pixmap is returned, which finishes the painting on
        // it.
        QPainter p(&pm);
        painter(p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pm;
}

} // namespace

void registerPicture(const std::string &key, PicturePainter painter)
{
    std::lock_guard lock(registryMutex());
    registry()[key] = std::move(painter);
    // Without this toolIcon() would go on returning the old drawing. Icons already handed out keep
    // their pixmaps.
    madeIcons().erase(key);
}

// A key registered with an empty painter counts as having no picture.
bool hasPicture(const std::string &key) { return static_cast<bool>(lookup(key)); }

bool paintPicture(QPainter &painter, const std::string &key, const QRectF &rect)
{
    // The lock is free again by the time the painter runs, so a painter may itself paint another
    // picture by key.
    PicturePainter paint = lookup(key);
    if (!paint)
        return false;
    paint(painter, rect);
    return true;
}

// An unknown key gives a transparent pixmap of the requested size, not a null one.
QPixmap picture(const std::string &key, const QSize &size) { return render(lookup(key), size); }

QIcon toolIcon(const std::string &key)
{
    {
        // The inner block ends the lock before lookup() takes the same mutex, which is not
        // recursive.
        std::lock_guard lock(registryMutex());
        if (auto it = madeIcons().find(key); it != madeIcons().end())
            return it->second;
    }
    PicturePainter paint = lookup(key);
    if (!paint)
        paint = [](QPainter &p, const QRectF &r) { onGrid(p, r, drawGeneric); };
    QIcon icon;
    // Each size is drawn from the shapes themselves, so lines stay sharp where scaling a single
    // pixmap would blur them.
    for (int side : {16, 24, 32, 48})
        icon.addPixmap(render(paint, QSize(side, side)));
    std::lock_guard lock(registryMutex());
    // The drawing ran without the lock, so another thread may have stored the icon already;
    // try_emplace() keeps the first one and both callers get it.
    return madeIcons().try_emplace(key, icon).first->second;
}

QIcon appIcon()
{
    QIcon icon;
    // Logo can be replaced through registerPicture(); if it was registered with an empty painter,
    // the built-in mark is drawn. The icon is not kept, so each call renders the five sizes again.
    for (int side : {16, 32, 48, 64, 128})
        icon.addPixmap(render(hasPicture("Logo") ? lookup("Logo") : PicturePainter(drawLogo), QSize(side, side)));
    return icon;
}

} // namespace orvane::ui
