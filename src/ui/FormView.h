#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include <QPointer>
#include <QWidget>

#include "forms/Control.h"
#include "forms/Form.h"
#include "ui/Twips.h"

class QMenuBar;
class QStatusBar;
class QToolBar;

namespace orvane::ui {

class ControlBinding;
class MenuBinder;

// Whether the form's window has a title bar (it may have a frame without one).
bool hasTitleBar(const forms::Form &form);

// The classic frame that a form's outer size includes around its client area, in pixels: the
// border on each side and the title bar (none when the window has no title bar).
struct ClassicFrame {
    int border;
    int caption;
};
ClassicFrame classicFrame(const forms::Form &form);

// Draws one form of the model: a widget for each control at its twips place, inside its frame
// or picture box, kept in step with the model; controls loaded later get their widgets as they
// come and lose them as they go. The view never keeps the form alive: once the form unloads (or
// is destroyed) the view lets go of it and of its controls and reports formUnloaded.
//
// Only what can be seen costs widgets and paint: a control that lies wholly behind a visible
// picture box in front of it (a page behind the front page) has its widget hidden, and the
// controls inside a hidden or covered frame or picture box get their widgets only when it is
// first shown, made from the model as it is then. Widgets inherit the form's font and colours
// unless their control asks for others.
//
// The focus follows the model: a control given the focus by the program gets it on the screen,
// and the control the user focuses (Tab, a click) is reported back as the form's ActiveControl.
// What cannot be seen (hidden, in a hidden container, on a page behind another, or wholly outside
// the form's area as the program sizes it) is never in the tab chain and takes no key; a control
// that a smaller window merely clips stays in reach.
class FormView : public QWidget {
    Q_OBJECT
public:
    // Where a hosting window puts the form's menus, toolbar and status bar. Without a host the
    // view shows its own menu bar above the client area and puts the bars at their twips places.
    struct Chrome {
        QMenuBar *menuBar = nullptr;
        std::function<void(QToolBar *)> placeToolbar;
        std::function<void(QStatusBar *)> placeStatusBar;
    };

    explicit FormView(forms::Form &form, QWidget *parent = nullptr);
    FormView(forms::Form &form, QWidget *parent, Chrome chrome);
    ~FormView() override;

    // The form, or null once it has unloaded or gone.
    forms::Form *form() const { return m_form; }
    // The area the controls sit in (below the menu bar, if any).
    QWidget *clientArea() const { return m_client; }
    // The widget of a control; null for one inside a frame or picture box never shown yet.
    QWidget *widgetFor(const forms::Control &control) const;
    template <class W>
    W *widgetAs(const forms::Control &control) const
    {
        return qobject_cast<W *>(widgetFor(control));
    }
    MenuBinder *menus() const { return m_menus; }
    QMenuBar *ownMenuBar() const { return m_ownMenuBar; }

    Twips twips() const { return Twips::of(this); }
    // The widget a control with this container sits in; the client area for none.
    QWidget *containerWidget(const forms::Control *container) const;
    // True for a widget that a hosting window placed (toolbar, status bar).
    bool isDocked(const QWidget *widget) const;
    // Stacks the control widgets in the model's z-order.
    void restack();
    // The model's z-order, a visibility or a place changed: the view stacks the widgets, hides
    // what is now covered and shows (building if need be) what came out from behind, once for
    // a burst of changes and before anything is painted or looked at.
    void layersChanged();
    void flushLayers();
    // Builds the widgets of controls loaded since the last time.
    void buildPending();
    // The size of the view (menu bar and client area) within the form's outer size: the outer
    // size less a classic frame and caption.
    QSize designSize() const;

signals:
    void formUnloaded();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onFormEvent(forms::FormEvent e, forms::Control *c);
    void onControl(forms::Control *c, forms::Prop p);
    void watch(forms::Control *c);
    ControlBinding *bind(forms::Control *c);
    void dropBinding(forms::Control *c, bool touchControl);
    void letGo(bool touchModel);
    // True when the controls inside the container (null: the form) are to have widgets.
    bool isOpen(const forms::Control *container) const;
    void relayer();
    // Marks the widgets of controls that lie wholly behind a picture box or frame, or wholly
    // outside the form's area, as covered.
    void coverFromModel();
    // The size of the client area (twips) that controls must reach into to be seen: the form's
    // area as the program sized it, or the window's when the user made it larger.
    QSize reach() const;
    // Builds the widgets of the controls waiting for their container to open.
    void buildOpened();
    // Follows a font or colour change of a container on the controls inside it that inherit.
    void refollowInside(const forms::Control *container, forms::Prop p);
    bool formDying() const;
    void ensureMenus();
    void applyFormColors();
    void reportScaleSize();
    // Tells the model which of its controls the user gave the focus.
    void reportFocus(QWidget *now);

    forms::Form *m_form;
    std::weak_ptr<forms::Form> m_weak;
    bool m_managed;
    int m_formObserver = 0;
    Chrome m_chrome;
    QPointer<QWidget> m_client;
    QMenuBar *m_ownMenuBar = nullptr;
    MenuBinder *m_menus = nullptr;
    std::map<forms::Control *, ControlBinding *> m_bindings;
    std::map<forms::Control *, int> m_observers;
    std::set<forms::Control *> m_pending;
    // Controls inside a container that has not been shown yet.
    std::set<forms::Control *> m_waiting;
    std::set<const QWidget *> m_docked;
    bool m_buildQueued = false;
    bool m_layersDirty = false;
    QMetaObject::Connection m_focusReports;
    // The outer size (twips) the program last gave the form; the user's resizing leaves it.
    QSize m_givenSize;
    QSize m_reach;
};

} // namespace orvane::ui
