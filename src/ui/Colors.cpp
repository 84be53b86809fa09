#include "ui/Colors.h"

#include <QApplication>

namespace orvane::ui {

QColor toQColor(forms::Color color, const QPalette &palette)
{
    if (!forms::colors::isSystem(color))
        return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));

    using R = QPalette::ColorRole;
    R role = R::WindowText;
    QPalette::ColorGroup group = QPalette::Active;
    switch (color & 0xFF) {
    case 0x00: role = R::Button; break;          // scroll bars
    case 0x01: role = R::Dark; break;            // desktop
    case 0x02: role = R::Highlight; break;       // active caption
    case 0x03: role = R::Mid; break;             // inactive caption
    case 0x04: role = R::Button; break;          // menu bar
    case 0x05: role = R::Base; break;            // window background
    case 0x06: role = R::Shadow; break;          // window frame
    case 0x07: role = R::WindowText; break;      // menu text
    case 0x08: role = R::Text; break;            // window text
    case 0x09: role = R::HighlightedText; break; // caption text
    case 0x0A: role = R::Button; break;          // active border
    case 0x0B: role = R::Button; break;          // inactive border
    case 0x0C: role = R::Dark; break;            // application workspace
    case 0x0D: role = R::Highlight; break;
    case 0x0E: role = R::HighlightedText; break;
    case 0x0F: role = R::Button; break;          // button face
    case 0x10: role = R::Dark; break;            // button shadow
    case 0x11:                                   // grey text
        role = R::Text;
        group = QPalette::Disabled;
        break;
    case 0x12: role = R::ButtonText; break;
    case 0x13:                                   // inactive caption text
        role = R::WindowText;
        group = QPalette::Disabled;
        break;
    case 0x14: role = R::Light; break;           // button highlight
    case 0x15: role = R::Shadow; break;          // 3D dark shadow
    case 0x16: role = R::Midlight; break;        // 3D light
    case 0x17: role = R::ToolTipText; break;
    case 0x18: role = R::ToolTipBase; break;
    default: break;
    }
    return palette.color(group, role);
}

QColor toQColor(forms::Color color) { return toQColor(color, QApplication::palette()); }

} // namespace orvane::ui
