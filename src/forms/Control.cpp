/*
 * Holds the state that controls share and the path by which events reach program code. A setter
 * stores a changed value and calls notify, which tells the observers; handlers run through
 * fireEvent, which counts nesting in one global depth. User input enters through runUserAction,
 * which turns an escaping error into a report, whereas an error raised by a plain setter reaches
 * its caller. A control registers with its form when built and unregisters when destroyed, so the
 * form pointer must stay valid until then.
 */
#include "forms/Control.h"

#include <algorithm>
#include <exception>

#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"

namespace orvane::forms {

namespace {
int g_eventDepth = 0;
}

EventScope::EventScope() { ++g_eventDepth; }
EventScope::~EventScope() { --g_eventDepth; }
int EventScope::depth() { return g_eventDepth; }

void fireEvent(Form *form, const std::function<void()> &handler)
{
    if (!handler)
        return;
    // Hold the form while its handler runs: the handler may unload it.
    std::shared_ptr<Form> keep = form ? form->weak_from_this().lock() : nullptr;
    EventScope scope;
    handler();
}

void runUserAction(Form *form, const std::function<void()> &action)
{
    // Declared outside the try block, so the form is still held while a catch below reports the
    // error; the EventScope inside has by then brought the depth back down.
    std::shared_ptr<Form> keep = form ? form->weak_from_this().lock() : nullptr;
    try {
        EventScope scope;
        action();
    } catch (const RunTimeError &e) {
        services().errorEscape->report(e);
    } catch (const std::exception &e) {
        services().errorEscape->report(RunTimeError(51, std::string("Internal error: ") + e.what()));
    }
}

void raiseMissingElement(int index)
{
    throw RunTimeError(err::ControlArrayElementMissing,
                       "Control array element '" + std::to_string(index) + "' doesn't exist");
}

Control::Control(Form *form, ControlKind kind, std::string name, int index)
    : m_form(form), m_kind(kind), m_name(std::move(name)), m_index(index)
{
    // Only the Control part exists at this point, so the form may store the pointer but must not
    // use it as the derived type yet.
    if (m_form)
        m_form->registerControl(this);
}

Control::~Control()
{
    if (m_form)
        m_form->unregisterControl(this);
}

void Control::setContainer(Control *container)
{
    if (m_container == container)
        return;
    m_container = container;
    notify(Prop::Geometry);
}

void Control::setLeft(int v) { Move(v, m_top, m_width, m_height); }
void Control::setTop(int v) { Move(m_left, v, m_width, m_height); }
void Control::setWidth(int v) { Move(m_left, m_top, v, m_height); }
void Control::setHeight(int v) { Move(m_left, m_top, m_width, v); }
void Control::Move(int left, int top) { Move(left, top, m_width, m_height); }

void Control::Move(int left, int top, int width, int height)
{
    // Checked before anything is stored, so a refused size leaves the old geometry whole.
    if (width < 0 || height < 0)
        raise(err::InvalidPropertyValue);
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    notify(Prop::Geometry);
}

void Control::setVisible(bool v) { assign(m_visible, v, Prop::Visible); }

void Control::setEnabled(bool v) { assign(m_enabled, v, Prop::Enabled); }

void Control::setToolTipText(const std::string &t) { assign(m_toolTip, t, Prop::ToolTip); }

void Control::setForeColor(Color c) { assign(m_foreColor, c, Prop::Colors); }

void Control::setBackColor(Color c) { assign(m_backColor, c, Prop::Colors); }

void Control::setFontBold(bool b) { assign(m_fontBold, b, Prop::Font); }

void Control::setFontSize(double s) { assign(m_fontSize, s, Prop::Font); }

void Control::setFontName(const std::string &n) { assign(m_fontName, n, Prop::Font); }

void Control::ZOrder(int position)
{
    if (m_form)
        m_form->moveControlZ(this, position);
    notify(Prop::ZOrder);
}

void Control::SetFocus()
{
    if (!canTakeFocus())
        raise(err::InvalidProcedureCall);
    if (m_form)
        m_form->setActiveControl(this);
}

int Control::addObserver(Observer observer)
{
    int id = m_nextObserver++;
    m_observers.emplace_back(id, std::move(observer));
    return id;
}

void Control::removeObserver(int id)
{
    std::erase_if(m_observers, [id](const auto &o) { return o.first == id; });
}

std::string Control::displayName() const
{
    return m_index >= 0 ? m_name + "(" + std::to_string(m_index) + ")" : m_name;
}

void Control::notify(Prop p)
{
    if (m_observers.empty())
        return;
    // An observer may remove itself while it runs.
    auto observers = m_observers;
    // The copy fixes who hears this change: an observer added during the loop first hears the next
    // one, and one removed during it may still be called.
    for (auto &o : observers)
        o.second(*this, p);
}

void Control::fire(const std::function<void()> &handler) { fireEvent(m_form, handler); }

void Control::userFire(const std::function<void()> &handler)
{
    // Called from the top level, the handler runs at depth 2: one scope from runUserAction and one
    // from fireEvent.
    runUserAction(m_form, [this, &handler] {
        if (userCanAct())
            fire(handler);
    });
}

bool Control::canTakeFocus() const
{
    if (!m_enabled || !m_visible)
        return false;
    // Walks outwards through the containers, so an enabled button in a disabled frame gets false.
    // The chain must end in null; a cycle would never finish.
    for (Control *c = m_container; c; c = c->Container())
        if (!c->Enabled() || !c->Visible())
            return false;
    return true;
}

bool Control::userCanAct() const { return canTakeFocus() && (!m_form || m_form->Enabled()); }

} // namespace orvane::forms
