/*
 * Keeps a Qt window for the forms of a workspace and carries changes both ways. Workspace and form
 * events come in through observers and alter windows; moves, resizes and state changes made on a
 * window come in through eventFilter and are written to its form. m_entries ties form to window,
 * and m_following, above zero while the form drives the window, stops the echo. The main form has
 * to be adopted before MDI children, because their windows are placed inside its window.
 */
#include "ui/ViewManager.h"

#include <QTimer>

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "ui/FormView.h"
#include "ui/KeyboardBack.h"
#include "ui/MdiMainWindow.h"
#include "ui/Pictures.h"

#ifdef ORVANE_HAVE_XCB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace orvane::ui {

using namespace orvane::forms;

namespace {

// Asks the window manager to leave a window that is about to be shown out of the task bar (some
// give a tool window a button there). Only X11 needs saying it; elsewhere a tool window has none.
void keepOutOfTaskbar(QWidget *window)
{
#ifdef ORVANE_HAVE_XCB
    // Null when Qt runs on another platform, such as Wayland, even in a build with XCB.
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    auto atom = [connection](const char *name) -> xcb_atom_t {
        // The reply is allocated by xcb and has to be freed here. A failed request gives a null
        // reply, which becomes XCB_ATOM_NONE and makes the function give up.
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    };
    const xcb_atom_t state = atom("_NET_WM_STATE");
    const xcb_atom_t skip = atom("_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    // Set before the window is mapped: the toolkit keeps the states it finds and adds its own.
    // The id comes from the platform window once the toolkit has made it (see eventFilter):
    // asking the widget for one (winId) would make it a native widget, and a native widget with
    // an owner turns its owner's children (the main window's bars and area) into native windows,
    // which a window the graphics card composes (the web engine's) leaves unpainted.
    if (!window->windowHandle() || !window->windowHandle()->handle())
        return;
    const auto id = static_cast<xcb_window_t>(window->windowHandle()->winId());
    // A window without the property answers with another type, so present stays false and the
    // append below creates it. Appending keeps states set by others, and the search prevents a
    // second entry when this runs again for the same window.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    bool present = false;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        present = std::find(atoms, atoms + count, skip) != atoms + count;
    }
    free(reply);
    if (!present)
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

// Counts nested model-driven changes, so that the window's own events are not reported back.
struct Following {
    // Refers to the manager's m_following. It is a count and not a flag because the scopes nest: a
    // Visible event makes it 1 in onFormEvent, 2 in showWindow and 3 in placeWindow. Reporting
    // resumes only when the outermost scope ends.
    int &depth;
    explicit Following(int &d) : depth(d) { ++depth; }
    ~Following() { --depth; }
};

} // namespace

ViewManager::ViewManager(Workspace &workspace, QObject *parent) : QObject(parent), m_workspace(&workspace)
{
    QApplication::setWindowIcon(appIcon());
    // The callback may outlive the manager; the QPointer turns null then and the event is dropped.
    QPointer<ViewManager> self(this);
    m_workspaceObserver = workspace.addObserver([self](WorkspaceEvent e, Form *form) {
        if (self)
            self->onWorkspace(e, form);
    });
    // The main form first, so that children already loaded find their area.
    if (Form *main = workspace.mainForm())
        adopt(main);
    // The main form may turn up here again; adopt ignores a form that already has an entry.
    for (Form *form : workspace.Forms())
        adopt(form);
    syncActive();
}

ViewManager::~ViewManager()
{
    m_workspace->removeObserver(m_workspaceObserver);
    // The forms are gathered first because the loop below erases from m_entries. The main form
    // goes last, so its children are let go before the window that contains them.
    std::vector<Form *> forms;
    for (auto &entry : m_entries)
        if (!entry.second.main)
            forms.push_back(entry.first);
    for (auto &entry : m_entries)
        if (entry.second.main)
            forms.push_back(entry.first);
    for (Form *form : forms) {
        Entry &e = m_entries.at(form);
        // A managed form whose weak pointer has expired must not be touched. An unmanaged one
        // cannot be checked and counts as alive, so it has to be unloaded before it is destroyed.
        bool alive = !e.managed || !e.weak.expired();
        // Deleting a window also deletes those parented to it, so this one may already be gone;
        // deleting null does nothing. The entry is erased before the delete, so that events sent
        // during it find no form.
        QPointer<QWidget> window = e.window;
        if (alive)
            form->removeObserver(e.observer);
        m_entries.erase(form);
        delete window.data();
    }
}

FormView *ViewManager::viewFor(const Form &form) const
{
    auto it = m_entries.find(const_cast<Form *>(&form));
    return it == m_entries.end() ? nullptr : it->second.view.data();
}

QWidget *ViewManager::windowFor(const Form &form) const
{
    auto it = m_entries.find(const_cast<Form *>(&form));
    return it == m_entries.end() ? nullptr : it->second.window.data();
}

void ViewManager::adopt(Form *form)
{
    if (!form || m_entries.count(form))
        return;
    Entry e;
    e.form = form;
    // A form not held by a shared_ptr yields an empty weak pointer, which also reads as expired.
    // managed records the difference, so that such a form is not mistaken for a destroyed one.
    e.weak = form->weak_from_this();
    e.managed = !e.weak.expired();
    // Only the first MDI form becomes the main window. A further one, or an MDI child adopted
    // while there is no main window, falls through to a window of its own.
    if (form->isMDIForm() && !m_main) {
        m_main = new MdiMainWindow(*form);
        e.view = m_main->formView();
        e.window = m_main.data();
        e.main = true;
    } else if (form->MDIChild() && m_main) {
        auto *view = new FormView(*form);
        e.view = view;
        e.window = m_main->addChild(view);
        e.mdiChild = true;
    } else {
        auto *view = new FormView(*form);
        e.view = view;
        e.window = view;
    }
    e.window->installEventFilter(this);
    e.window->setWindowTitle(QString::fromStdString(form->Caption()));
    QPointer<ViewManager> self(this);
    e.observer = form->addObserver([self](Form &f, FormEvent ev, Control *) {
        if (self)
            self->onFormEvent(f, ev);
    });
    // Stored before showing, because the events that showing causes look the window up in
    // m_entries. A form that is already visible has to be shown here, as its Visible event has
    // passed.
    Entry &stored = m_entries[form] = e;
    if (form->Visible())
        showWindow(stored);
}

// Lets go of a form and its window. With touchForm false the form serves only as a map key and is
// never dereferenced. The entry is erased first, so a second call for the same unload returns at
// once.
void ViewManager::drop(Form *form, bool touchForm)
{
    auto it = m_entries.find(form);
    if (it == m_entries.end())
        return;
    Entry e = it->second;
    m_entries.erase(it);
    if (touchForm)
        form->removeObserver(e.observer);
    if (e.window) {
        Following following(m_following);
        // Windows it owns stay with their forms: they become windows of their own.
        for (auto &other : m_entries) {
            QWidget *w = other.second.window;
            if (w && !other.second.mdiChild && w->parentWidget() == e.window) {
                // setParent hides the window, so its visibility is noted before and restored
                // after. Left parented, it would be deleted together with its owner.
                bool shown = w->isVisible();
                w->setParent(nullptr, w->windowFlags());
                w->setVisible(shown);
            }
        }
        e.window->removeEventFilter(this);
        hideWindow(e);
        // Deleted later because the unload may have started in an event handler of this very
        // window, which still has to return.
        e.window->deleteLater();
    }
    if (e.main) {
        // The window lives until the deferred deletion, so the pointer is cleared by hand;
        // otherwise an MDI form adopted in the meantime would not become the main one.
        m_main = nullptr;
        emit mainFormUnloaded();
    }
}

void ViewManager::onWorkspace(WorkspaceEvent e, Form *form)
{
    switch (e) {
    case WorkspaceEvent::FormLoaded: adopt(form); break;
    case WorkspaceEvent::FormUnloaded:
        drop(form, false);
        syncActive();
        break;
    case WorkspaceEvent::ActiveChildChanged: syncActive(); break;
    case WorkspaceEvent::MainFormChanged: break;
    }
}

void ViewManager::syncActive()
{
    if (m_main)
        m_main->showActive(m_workspace->ActiveForm());
}

void ViewManager::onFormEvent(Form &form, FormEvent e)
{
    auto it = m_entries.find(&form);
    if (it == m_entries.end())
        return;
    Entry &entry = it->second;
    if (entry.managed && entry.weak.expired()) {
        // The form is being destroyed without an unload: let go without touching it.
        drop(&form, false);
        return;
    }
    if (e == FormEvent::Unloaded) {
        // This erases the entry, so the reference to it is dead afterwards and the method has to
        // return.
        drop(&form, true);
        return;
    }
    if (!entry.window)
        return;
    Following following(m_following);
    switch (e) {
    case FormEvent::Visible:
        if (form.Visible())
            showWindow(entry);
        else
            hideWindow(entry);
        break;
    case FormEvent::Caption: entry.window->setWindowTitle(QString::fromStdString(form.Caption())); break;
    case FormEvent::Geometry: placeWindow(entry); break;
    case FormEvent::WindowState:
        // Applying a state also shows the window. A hidden form therefore only keeps its state,
        // and showWindow applies it later.
        if (entry.window->isVisible())
            applyWindowState(entry);
        break;
    case FormEvent::Enabled: entry.window->setEnabled(form.Enabled()); break;
    case FormEvent::ZOrder:
        if (!entry.mdiChild && entry.window->isVisible()) {
            entry.window->raise();
            entry.window->activateWindow();
        }
        break;
    case FormEvent::Other:
        if (entry.main && m_main)
            m_main->followBackground();
        break;
    default: break;
    }
}

void ViewManager::showWindow(Entry &entry)
{
    // Sets owner, flags, modality and size limits first, then places the window, and lets
    // applyWindowState put it on the screen. MDI children and the main window skip the set-up
    // part.
    Following following(m_following);
    Form &form = *entry.form;
    QWidget *window = entry.window;
    if (!window || !entry.view)
        return;
    window->setEnabled(form.Enabled());
    if (!entry.main && !entry.mdiChild) {
        QWidget *owner = nullptr;
        if (form.owner())
            if (QWidget *w = windowFor(*form.owner()))
                owner = w->window();
        // For an owner that is an MDI child, window() has climbed to the top-level window around
        // it.
        bool modal = form.isModal();
        if (modal && !owner)
            owner = m_main.data(); // application-modal needs no owner; the main window centres it
        if (owner == window)
            owner = nullptr;
        int style = form.BorderStyle();
        // Styles 4 and 5 give a tool window, as do an owner or staying out of the task bar on a
        // form that is not modal. Modal is tested first below, so a modal form of style 4 is still
        // a dialog.
        bool tool = style == 4 || style == 5 || (!modal && (form.owner() || !form.ShowInTaskbar()));
        Qt::WindowFlags flags = modal ? Qt::Dialog : tool ? Qt::Tool : Qt::Window;
        if (!hasTitleBar(form)) {
            flags |= Qt::FramelessWindowHint;
        } else {
            // CustomizeWindowHint switches off Qt's default title bar buttons, so that only those
            // added below appear.
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (form.ControlBox()) {
                flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
                if (style == 1 || style == 2) {
                    if (form.MinButton())
                        flags |= Qt::WindowMinimizeButtonHint;
                    if (form.MaxButton())
                        flags |= Qt::WindowMaximizeButtonHint;
                }
            }
        }
        Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
        // setParent hides the window and may make its platform window anew, so it is called only
        // on a real difference. The window then counts as hidden and is placed again below.
        // Installing the same filter twice does not double it.
        if (window->parentWidget() != owner || window->windowFlags() != flags) {
            window->setParent(owner, flags);
            window->installEventFilter(this);
        }
        // On a first show there is no platform window yet and this does nothing; eventFilter
        // repeats it once there is one. It matters for a window shown again, since window managers
        // clear these states when a window is hidden.
        if (!form.ShowInTaskbar() && !window->isVisible())
            keepOutOfTaskbar(window);
        if (window->windowModality() != modality) {
            // Qt applies a new modality only at the next show, so a visible window is hidden
            // first; applyWindowState brings it back.
            window->hide();
            window->setWindowModality(modality);
        }
        if (!form.Icon().empty() && hasPicture(form.Icon()))
            window->setWindowIcon(toolIcon(form.Icon()));
        bool fixed = style == 1 || style == 3 || style == 4;
        QSize size = entry.view->designSize();
        // Has to come before placeWindow, which recognises a fixed form by its equal minimum and
        // maximum size. The other branch lifts limits left from an earlier show.
        if (fixed)
            window->setFixedSize(size);
        else {
            window->setMinimumSize(0, 0);
            window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }
    // A window already on the screen stays where it is.
    if (!window->isVisible())
        placeWindow(entry);
    applyWindowState(entry);
    if (entry.mdiChild && m_main && m_workspace->ActiveForm() == &form)
        m_main->showActive(&form);
}

void ViewManager::hideWindow(const Entry &entry)
{
    QWidget *window = entry.window;
    // Asked before hiding, because a hidden window no longer has the keyboard.
    const bool active = !entry.mdiChild && holdsKeyboard(window);
    window->hide();
    if (!active)
        return;
    // The keyboard goes back to the window this one was over (its owner, else the main window);
    // KeyboardBack.h.
    QWidget *back = window->parentWidget() ? window->parentWidget()->window() : m_main.data();
    if (back && back != window)
        handKeyboardTo(back);
}

void ViewManager::placeWindow(Entry &entry)
{
    Following following(m_following);
    Form &form = *entry.form;
    QWidget *window = entry.window;
    if (!window)
        return;
    // While hidden, even a maximized form gets its normal bounds, so that there is a size to
    // return to.
    if (form.windowState() != WindowState::Normal && window->isVisible())
        return;
    Twips t = Twips::of(window);
    if (entry.mdiChild) {
        window->setGeometry(t.toPixels(form.Left(), form.Top(), form.Width(), form.Height()));
        return;
    }
    ClassicFrame frame = classicFrame(form);
    // The form's size includes the classic frame, while Qt sizes the inside. At 96 dpi, with a
    // border of 4 and a caption of 20, 4800 by 3600 twips are 320 by 240 pixels outside and 312 by
    // 212 inside. The next statement keeps a form smaller than its frame at 1 by 1.
    QSize inner(t.toPixelsX(form.Width()) - 2 * frame.border,
                t.toPixelsY(form.Height()) - 2 * frame.border - frame.caption);
    inner = inner.expandedTo(QSize(1, 1));
    // resize alone could not get past the limits of a fixed window, so both limits move with the
    // size.
    if (!entry.main && (window->minimumSize() == window->maximumSize()))
        window->setFixedSize(inner);
    else
        window->resize(inner);
    QPoint pos(t.toPixelsX(form.Left()), t.toPixelsY(form.Top()));
    if (!entry.main && form.Left() == 0 && form.Top() == 0) {
        // A form that was never placed opens centred over its owner (or the screen).
        const bool overOwner = window->parentWidget() && form.StartUpPosition() == Form::StartUp::CenterOwner;
        QRect over = overOwner ? window->parentWidget()->window()->frameGeometry()
                               : (window->screen() ? window->screen()->availableGeometry() : QRect());
        if (over.isValid()) {
            // Centres the outer size: 320 by 240 on a free area of 1920 by 1080 at 0, 0 has its
            // centre at 959, 539 and opens at 799, 419.
            QSize outer = inner + QSize(2 * frame.border, 2 * frame.border + frame.caption);
            pos = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
        }
    }
    window->move(pos);
}

void ViewManager::applyWindowState(Entry &entry)
{
    Following following(m_following);
    QWidget *window = entry.window;
    if (!window)
        return;
    switch (entry.form->windowState()) {
    case WindowState::Minimized: window->showMinimized(); break;
    case WindowState::Maximized:
        window->showMaximized();
        if (!entry.mdiChild) {
            // Without a window manager nothing acts on the request: fill the screen ourselves.
            QPointer<QWidget> guarded = window;
            // The user may have restored the window meanwhile, which the state check catches. A
            // frame narrower than half the free width, under 960 of 1920, is taken as not
            // maximized.
            QTimer::singleShot(300, window, [guarded] {
                if (!guarded || !(guarded->windowState() & Qt::WindowMaximized) || !guarded->screen())
                    return;
                const QRect area = guarded->screen()->availableGeometry();
                if (guarded->frameGeometry().width() < area.width() / 2)
                    guarded->setGeometry(area);
            });
        }
        break;
    case WindowState::Normal:
        if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
            window->showNormal();
        else
            window->show();
        break;
    }
}

void ViewManager::followMainRemade()
{
    // The toolkit makes a shown main window anew when the web engine's view first lands in it (its
    // surface changes kind). The windows it owns lost their owner, on the X server too, and lie
    // under the new window; no window has the keyboard. Given their owner again and shown again,
    // they come back over it.
    m_mainRemade = false;
    // The flag is cleared before this return, so that a later remake can queue the call again.
    if (!m_main || !m_main->windowHandle())
        return;
    Following following(m_following);
    for (auto &entry : m_entries) {
        QWidget *window = entry.second.window;
        if (window && !entry.second.main && !entry.second.mdiChild && window->isVisible() &&
            window->parentWidget() == m_main.data() && window->windowHandle() &&
            window->windowHandle()->transientParent() != m_main->windowHandle()) {
            // The owner is set before the window is shown again, so that it is mapped with the new
            // link. Windows whose link already matches are left alone and do not flicker.
            window->windowHandle()->setTransientParent(m_main->windowHandle());
            window->hide();
            window->show();
        }
    }
    if (!QApplication::activeWindow() && !QApplication::activeModalWidget())
        m_main->activateWindow();
}

ViewManager::Entry *ViewManager::entryForWindow(QObject *window)
{
    for (auto &entry : m_entries)
        if (entry.second.window == window)
            return &entry.second;
    return nullptr;
}

void ViewManager::reportBounds(Entry &entry)
{
    QWidget *window = entry.window;
    Form &form = *entry.form;
    Twips t = Twips::of(window);
    if (entry.mdiChild) {
        QRect g = window->geometry();
        form.userBounds(t.toTwipsX(g.x()), t.toTwipsY(g.y()), t.toTwipsX(g.width()), t.toTwipsY(g.height()));
        return;
    }
    // The inverse of placeWindow, so that reporting a placement back does not change it.
    ClassicFrame frame = classicFrame(form);
    // geometry() leaves out the system's frame and pos() includes it, matching the resize and move
    // in placeWindow. An inside of 312 by 212 with border 4 and caption 20 gives back 320 by 240,
    // or 4800 by 3600 twips at 96 dpi.
    QRect g = window->geometry();
    QPoint pos = window->pos();
    form.userBounds(t.toTwipsX(pos.x()), t.toTwipsY(pos.y()), t.toTwipsX(g.width() + 2 * frame.border),
                    t.toTwipsY(g.height() + 2 * frame.border + frame.caption));
}

// Only watches: it returns false on every path, so the window still handles the event. WinIdChange
// is dealt with before the m_following test, because platform windows are made while showWindow
// holds that count.
bool ViewManager::eventFilter(QObject *watched, QEvent *event)
{
    QEvent::Type type = event->type();
    if (type == QEvent::WinIdChange) {
        // The window's platform window is made (on showing it, before it is mapped), or made anew.
        Entry *entry = entryForWindow(watched);
        if (!entry || !entry->window || !entry->form)
            return false;
        if (entry->main && entry->window->isVisible() && !m_mainRemade) {
            // Several of these events may come in one remake; the flag makes them queue a single
            // call, which runs after the remake has finished.
            m_mainRemade = true;
            QMetaObject::invokeMethod(this, &ViewManager::followMainRemade, Qt::QueuedConnection);
        } else if (!entry->main && !entry->mdiChild && !entry->form->ShowInTaskbar()) {
            keepOutOfTaskbar(entry->window);
        }
        return false;
    }
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::WindowStateChange)
        return false;
    // This covers events sent during the change itself. Those the window system delivers later
    // find the count at zero and are reported.
    if (m_following)
        return false;
    Entry *entry = entryForWindow(watched);
    if (!entry || !entry->window || !entry->form || !entry->view || !entry->view->form())
        return false;
    if (type == QEvent::WindowStateChange) {
        Qt::WindowStates state = entry->window->windowState();
        // Qt can set both flags on a maximized window that was then minimized; minimized wins.
        WindowState next = (state & Qt::WindowMinimized)   ? WindowState::Minimized
                           : (state & Qt::WindowMaximized) ? WindowState::Maximized
                                                           : WindowState::Normal;
        if (next != entry->form->windowState()) {
            // The form is copied out because setting its state may run code that unloads it and
            // erases the entry.
            Form *form = entry->form;
            runUserAction(form, [form, next] { form->setWindowState(next); });
        }
        return false;
    }
    // A hidden window reports nothing, so the form keeps its own bounds until it is shown.
    if (entry->window->isVisible())
        reportBounds(*entry);
    return false;
}

} // namespace orvane::ui
