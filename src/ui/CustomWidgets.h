#pragma once

#include <functional>

#include "forms/Hook.h"

class QWidget;

namespace orvane::forms {
class Control;
}

// The widgets of the controls whose kind the view does not know (ControlKind::Custom): the
// program's composition root installs the factory that makes them (app::composeView).
namespace orvane::ui {

// Makes the widget of a custom control as a child of parent, or returns null: the control then
// has no face.
using CustomWidgetFactory = std::function<QWidget *(forms::Control &control, QWidget *parent)>;

// The seam of the factory.
inline forms::Hook<QWidget *(forms::Control &control, QWidget *parent)> &customWidgetFactory()
{
    static forms::Hook<QWidget *(forms::Control &control, QWidget *parent)> factory("ui::CustomWidgetFactory");
    return factory;
}

// The factory of a view that draws no custom control: every one is faceless.
inline CustomWidgetFactory facelessCustomWidgets()
{
    return [](forms::Control &, QWidget *) -> QWidget * { return nullptr; };
}

} // namespace orvane::ui
