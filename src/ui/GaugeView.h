#pragma once

#include <map>
#include <string>

#include "forms/Gauge.h"
#include "ui/ControlViews.h"
#include "ui/Pictures.h"

class QPainter;
class QRectF;

namespace orvane::ui {

// The painted view of a gauge: a needle over its face picture, or a bar.
ControlBinding *makeGaugeBinding(forms::Gauge &gauge, FormView &view, QWidget *parent);

// Draws a gauge as the view shows it, into a rectangle.
void paintGauge(QPainter &painter, const forms::Gauge &gauge, const QRectF &rect);

// The pictures of the online monitor: the percentage dial face ("PercentDial") and the seven
// frames of the link animation ("MonitorLink0" to "MonitorLink6").
void addMonitorPictures(std::map<std::string, PicturePainter> &pictures);

} // namespace orvane::ui
