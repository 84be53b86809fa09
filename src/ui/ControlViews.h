#pragma once

#include <memory>
#include <vector>

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QStyle;

#include "forms/Control.h"

namespace orvane::ui {

class FormView;

// Keeps one widget in step with one control of the model and forwards the user's input into the
// control's user entry points. While it follows the model the widget's own signals are blocked,
// so a change made by code never comes back as user input.
class ControlBinding : public QObject {
    Q_OBJECT
public:
    ControlBinding(forms::Control &control, FormView &view);
    ~ControlBinding() override;

    // The control, or null once it has gone.
    forms::Control *control() const { return m_control; }
    // The widget that draws the control; null for controls without a face (timers, dialogs).
    QWidget *widget() const { return m_widget; }
    // Frames and picture boxes hold other controls.
    virtual bool isContainer() const { return false; }

    // Follows one change of the model, or all of it.
    void follow(forms::Prop p);
    void followAll();
    // The control is going: the widget stops reporting, hides and is deleted later.
    void release();
    // The whole window is going: stops following and leaves the widget to go with its window
    // (a widget the hosting window placed is released as above).
    void detach();
    // A visible control that lies wholly behind an opaque sibling shows nothing: its widget is
    // hidden (with all it holds) until the control comes out from behind.
    void setCovered(bool covered);
    bool covered() const { return m_covered; }

protected:
    // What the kind adds to the common properties.
    virtual void update(forms::Prop p) = 0;
    virtual void applyColors();
    virtual QRect pixelGeometry() const;

    void setWidget(QWidget *w);
    FormView &view() const { return *m_view; }
    // Runs a user action on the control and then shows what the model made of it.
    void userAction(const std::function<void()> &action);
    // A user action that may leave the model as it was (a refused value, a pick of the current
    // item): the widget then shows the property p of the model again, whatever Qt made of it.
    void userActionThenFollow(forms::Prop p, const std::function<void()> &action);
    template <class Sender, class Signal, class Slot>
    void listen(Sender *sender, Signal signal, Slot slot)
    {
        connect(sender, signal, this, slot);
    }

private:
    void applyGeometry();
    void applyFont();
    void applyVisible();
    forms::Control *m_control;
    FormView *m_view;
    QPointer<QWidget> m_widget;
    bool m_covered = false;
};

// The face of the windows' default font (the font a control has unless it names another).
QString windowFontFamily();
// The font a control asks for: the application's font with the control's name, size and weight;
// the windows' face for the default names.
QFont controlFont(const std::string &name, double size, bool bold);
QFont controlFont(const forms::Control &control);
// Gives a widget a palette role unless it already has that colour (from its own palette or
// inherited from its parent), so that widgets on default colours keep sharing their parent's.
void setPaletteRole(QWidget *w, QPalette::ColorRole role, const QColor &color);

// The binding of a control, owned by the view; its widget (if the kind has one) is a child of
// parent.
ControlBinding *makeBinding(forms::Control &control, FormView &view, QWidget *parent);

// The character code of a typed key as the forms see it (Enter 13, Esc 27, Backspace 8, else the
// character), or 0 for a key that types nothing.
int keyAsciiOf(const QKeyEvent &event);

// A caption as a label shows it: "&&" is one ampersand, a single "&" (the access-key mark) goes.
QString labelText(const std::string &caption);

// Whether a caption fits a box of this pixel size in the font: broken at the width (wrap) and no
// taller than the box (a box lower than one line shows one line), or on one line.
bool captionFits(const QFont &font, const QString &text, const QSize &box, bool wrap = true);
// The font a caption is drawn in, in a box of this pixel size: the font itself when the caption
// fits; otherwise the font drawn narrower until it fits (or as narrow as it goes). Never smaller.
QFont captionFont(const QFont &font, const QString &text, const QSize &box, bool wrap = true);
// The room a button of this pixel size has for its caption on one line: a button's face within its
// bevel, an option button's or check box's beside its mark.
QSize captionRoom(const forms::Control &control, const QSize &size, const QStyle &style);

// Keeps a widget's caption within its room: in the widget's own font when it fits, else narrower.
class CaptionFitter {
public:
    // Fits the caption into the room (in pixels) that the widget has for it.
    void fit(QWidget *widget, const QString &text, const QSize &room, bool wrap);
    // The widget was given a new font of its own: the caption is fitted from that one.
    void fontChanged(QWidget *widget);

private:
    QFont m_font;          // the widget's own font, before any fitting
    bool m_fitted = false; // the widget shows a narrower font in place of m_font
};

// While paused, the timers of the forms do not tick (the view runs the event loop only to get a
// window onto the screen).
bool modelTimersPaused();
class PauseModelTimers {
public:
    PauseModelTimers();
    ~PauseModelTimers();
    PauseModelTimers(const PauseModelTimers &) = delete;
    PauseModelTimers &operator=(const PauseModelTimers &) = delete;
};

// Waits, for a second at most, until a newly shown window is on the screen, so that a repaint
// the program asks for is seen. Handles no user input and ticks no timer of the forms.
void waitUntilExposed(QWidget *window);

} // namespace orvane::ui
