/*
 * Keeps a form's properties and runs its life cycle from load through show and hide to unload.
 * Setters that announce a change store it first and then call notify(), so an observer reading the
 * form sees the new state. The view's own reports (userResized, userFocus, userBounds) store
 * values without notify(), so the view is not asked to repeat what it has just done. Show and Hide
 * both pass through Load, and the workspace is told when a form loads, unloads or is shown as a
 * child.
 */
#include "forms/Form.h"

#include <algorithm>

#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"

namespace orvane::forms {

Form::Form(std::string name) : m_name(std::move(name)) {}

Form::~Form() = default;

Workspace &Form::workspace() const { return Workspace::current(); }

void Form::setBackColor(Color c)
{
    m_backColor = c;
    notify(FormEvent::Other);
}

void Form::setCaption(const std::string &c)
{
    if (m_caption == c)
        return;
    m_caption = c;
    notify(FormEvent::Caption);
}

// The four setters go through Move, so each obeys its size and window-state checks and sends at
// most one Geometry event.
void Form::setLeft(int v) { Move(v, m_top, m_width, m_height); }
void Form::setTop(int v) { Move(m_left, v, m_width, m_height); }
void Form::setWidth(int v) { Move(m_left, m_top, v, m_height); }
void Form::setHeight(int v) { Move(m_left, m_top, m_width, v); }

void Form::Move(int left, int top, int width, int height)
{
    // Zero is a legal size; a negative one raises 380 before anything is stored.
    if (width < 0 || height < 0)
        raise(err::InvalidPropertyValue);
    // A minimized or maximized window cannot be moved or sized.
    if (m_windowState != WindowState::Normal && m_visible)
        raise(384);
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    notify(FormEvent::Geometry);
}

void Form::setScaleSize(int w, int h)
{
    // A size of zero or less makes ScaleWidth() and ScaleHeight() fall back to the outer size.
    m_scaleWidth = w;
    m_scaleHeight = h;
}

void Form::userResized(int w, int h)
{
    if (w == m_scaleWidth && h == m_scaleHeight)
        return;
    // Stored before the handler runs, so Form_Resize reads the new size. A form that is not loaded
    // records it and runs no handler.
    setScaleSize(w, h);
    if (m_loaded)
        runUserAction(this, [this] { Form_Resize(); });
}

void Form::setWindowState(WindowState s)
{
    if (m_windowState == s)
        return;
    m_windowState = s;
    notify(FormEvent::WindowState);
    fireEvent(this, [this] { Form_Resize(); });
}

void Form::setVisible(bool v)
{
    if (v) {
        Show();
        return;
    }
    Hide();
}

void Form::setEnabled(bool e)
{
    if (m_enabled == e)
        return;
    m_enabled = e;
    notify(FormEvent::Enabled);
}

void Form::Load()
{
    if (m_loaded)
        return;
    // Set before Form_Load runs, so a Load() or Show() made from inside that handler does not
    // start a second load.
    m_loaded = true;
    workspace().formLoaded(this);
    notify(FormEvent::Loaded);
    // The handler may unload or show the form itself, which is why both flags are read again
    // below.
    fireEvent(this, [this] { Form_Load(); });
    // A child window of the main window shows itself as it loads and becomes the active one.
    if (m_mdiChild && m_loaded && !m_visible) {
        m_visible = true;
        notify(FormEvent::Visible);
        workspace().childShown(this);
    }
}

bool Form::Unload(UnloadMode mode)
{
    // A form that is not loaded counts as unloaded and gives true; a nested call during a running
    // unload gives false and leaves the outer one to finish.
    if (!m_loaded || m_unloading)
        return !m_loaded;
    // Holds the form alive to the end of the call. Being declared first it is released last, after
    // Reset has written its flag back into the form.
    std::shared_ptr<Form> keep = weak_from_this().lock();
    EventScope scope;
    m_unloading = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_unloading};

    if (m_isMdiForm) {
        int cancel = 0;
        Form_QueryUnload(cancel, mode);
        if (cancel)
            return false;
        // The child windows close first; a child that refuses stops the rest.
        if (!workspace().unloadEach(workspace().children(), UnloadMode::MdiParent, true))
            return false;
        // Runs after the children are gone, so a veto here keeps the main form loaded but does not
        // bring them back.
        Form_Unload(cancel);
        if (cancel)
            return false;
    } else {
        int cancel = 0;
        Form_QueryUnload(cancel, mode);
        if (cancel)
            return false;
        Form_Unload(cancel);
        if (cancel)
            return false;
    }
    if (!m_loaded)
        return true; // unloaded again by its own handler
    // Both flags are cleared before the event, so observers and the workspace meet a form that
    // already reads as unloaded.
    m_loaded = false;
    m_visible = false;
    notify(FormEvent::Unloaded);
    workspace().formUnloaded(this);
    return true;
}

void Form::Show(ShowMode mode, Form *owner)
{
    std::shared_ptr<Form> keep = weak_from_this().lock();
    Load();
    // Form_Load may have unloaded the form again; then there is nothing to show.
    if (!m_loaded)
        return;
    if (mode == ShowMode::Modal) {
        // A form already on the screen or already in a modal loop cannot be shown modally.
        if (m_visible || m_modalDepth > 0)
            raise(400);
        m_owner = owner;
        m_visible = true;
        ++m_modalDepth;
        notify(FormEvent::Visible);
        // Lowers the depth on every way out, including an exception from the modal host; otherwise
        // isModal() would stay true and the next modal Show would raise 400.
        struct Leave {
            Form *form;
            ~Leave() { --form->m_modalDepth; }
        } leave{this};
        EventScope scope;
        services().modalHost->runModal(*this, owner);
        return;
    }
    if (owner)
        m_owner = owner;
    if (!m_visible) {
        m_visible = true;
        notify(FormEvent::Visible);
    }
    if (m_mdiChild)
        workspace().childShown(this);
    // Runs on each modeless Show, even when the form was visible and no Visible event was sent.
    fireEvent(this, [this] { Form_Activate(); });
}

void Form::Hide()
{
    // Hiding a form that is not loaded loads it first, so Form_Load runs.
    Load();
    if (!m_visible)
        return;
    m_visible = false;
    notify(FormEvent::Visible);
}

void Form::Refresh() { notify(FormEvent::Refresh); }

void Form::ZOrder(int position)
{
    (void)position;
    notify(FormEvent::ZOrder);
    if (m_mdiChild && m_loaded && position == 0)
        workspace().activate(this);
}

void Form::userClose()
{
    runUserAction(this, [this] {
        if (closeRequest) {
            closeRequest();
            return;
        }
        Unload(UnloadMode::ControlMenu);
    });
}

void Form::userActivate()
{
    if (m_mdiChild && m_loaded)
        workspace().activate(this);
}

void Form::userBounds(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    // Negative sizes from the view become 0, where Move would raise an error: a width of -5 is
    // stored as 0.
    m_width = width < 0 ? 0 : width;
    m_height = height < 0 ? 0 : height;
}

Control *Form::findControl(const std::string &name, int index) const
{
    for (Control *c : m_controls)
        if (c->Name() == name && c->Index() == index)
            return c;
    return nullptr;
}

int Form::addObserver(Observer observer)
{
    // Ids start at 1 and are not reused, so removing an old id cannot hit a later observer.
    int id = m_nextObserver++;
    m_observers.emplace_back(id, std::move(observer));
    return id;
}

void Form::removeObserver(int id)
{
    std::erase_if(m_observers, [id](const auto &o) { return o.first == id; });
}

void Form::registerControl(Control *c)
{
    m_controls.push_back(c);
    notify(FormEvent::ControlAdded, c);
}

void Form::setActiveControl(Control *c)
{
    m_activeControl = c;
    notify(FormEvent::Focus, c);
}

void Form::userFocus(Control *c)
{
    if (c && std::find(m_controls.begin(), m_controls.end(), c) != m_controls.end())
        m_activeControl = c;
}

void Form::unregisterControl(Control *c)
{
    auto it = std::find(m_controls.begin(), m_controls.end(), c);
    if (it == m_controls.end())
        return;
    // Drops the focus pointer together with the list entry, so ActiveControl() does not go on
    // pointing at a control that is being destroyed.
    if (m_activeControl == c)
        m_activeControl = nullptr;
    m_controls.erase(it);
    notify(FormEvent::ControlRemoved, c);
}

void Form::moveControlZ(Control *c, int position)
{
    auto it = std::find(m_controls.begin(), m_controls.end(), c);
    if (it == m_controls.end())
        return;
    m_controls.erase(it);
    // The end of the list is the front. From {a, b, c}, moving a to position 0 gives {b, c, a};
    // any other position sends the control to the back.
    if (position == 0)
        m_controls.push_back(c);
    else
        m_controls.insert(m_controls.begin(), c);
}

void Form::notify(FormEvent e, Control *c)
{
    if (m_observers.empty())
        return;
    // Calls go over a copy, so an observer may add or remove observers while it runs. One removed
    // during the round is still called in it, and one added waits for the next event.
    auto observers = m_observers;
    for (auto &o : observers)
        o.second(*this, e, c);
}

} // namespace orvane::forms
