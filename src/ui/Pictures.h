#pragma once

#include <functional>
#include <string>

#include <QIcon>
#include <QPixmap>
#include <QRectF>

class QPainter;

namespace orvane::ui {

// The program's own pictures, drawn at run time: each key names a painter that fills a
// rectangle. Toolbar pictures, the logo, the program icon and picture-box pictures all come
// from here; a program may add its own.
using PicturePainter = std::function<void(QPainter &, const QRectF &)>;

void registerPicture(const std::string &key, PicturePainter painter);
bool hasPicture(const std::string &key);
// Paints the picture into the rectangle; returns false (and paints nothing) for an unknown key.
bool paintPicture(QPainter &painter, const std::string &key, const QRectF &rect);
// The picture at this size; a transparent pixmap for an unknown key.
QPixmap picture(const std::string &key, const QSize &size);
// A toolbar or menu icon; an unknown key gets a plain generic glyph.
QIcon toolIcon(const std::string &key);
// The program icon.
QIcon appIcon();

} // namespace orvane::ui
