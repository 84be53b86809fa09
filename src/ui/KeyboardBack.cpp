#include "ui/KeyboardBack.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace orvane::ui {

namespace {
// The window last handed the keyboard, until the toolkit reports a window that has it. It lives
// with the application object, so that a program (or test) that makes a new one starts afresh.
class HandOver : public QObject {
public:
    explicit HandOver(QObject *app) : QObject(app)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
            // A window losing the keyboard on its way out reports none; the hand-over stands.
            if (now)
                handedTo.clear();
        });
    }
    QPointer<QWidget> handedTo;
};

HandOver *handOver()
{
    static QPointer<HandOver> current;
    if (!current && qApp)
        current = new HandOver(qApp);
    return current;
}
} // namespace

void handKeyboardTo(QWidget *window)
{
    if (!window)
        return;
    window = window->window();
    if (!window->isVisible())
        return;
    if (HandOver *state = handOver())
        state->handedTo = window;
    window->activateWindow();
}

bool holdsKeyboard(const QWidget *window)
{
    if (!window)
        return false;
    if (window->isActiveWindow())
        return true;
    HandOver *state = handOver();
    return state && state->handedTo == window->window();
}

} // namespace orvane::ui
