/*
 * Tracks the loaded forms, the main form and the order of its child windows, and tells observers
 * about each change. Forms report in through formLoaded, childShown and formUnloaded; the lists
 * are updated first and the observers called afterwards, so they see the new state. The front of
 * m_children is the active child. Shared ownership lies in m_loaded, while the child list and main
 * form are plain pointers that formUnloaded must clear.
 */
#include "forms/Workspace.h"

#include <algorithm>

namespace orvane::forms {

namespace {
std::unique_ptr<Workspace> &currentSlot()
{
    static std::unique_ptr<Workspace> slot;
    return slot;
}
} // namespace

Workspace::Workspace() = default;

Workspace::~Workspace()
{
    // Forms may refer to the workspace while they are destroyed; drop them first.
    m_children.clear();
    m_mainForm = nullptr;
    // Moved to a local first, so that a form calling back during its destruction finds m_loaded
    // empty and not a vector halfway through clearing.
    auto loaded = std::move(m_loaded);
    loaded.clear();
}

Workspace &Workspace::current()
{
    auto &slot = currentSlot();
    if (!slot)
        slot = std::make_unique<Workspace>();
    return *slot;
}

void Workspace::reset()
{
    auto &slot = currentSlot();
    auto old = std::move(slot);
    // The new workspace is in place before the old one dies, so a form that calls current() while
    // it is destroyed reaches a valid object.
    slot = std::make_unique<Workspace>();
    old.reset();
}

std::vector<Form *> Workspace::Forms() const
{
    std::vector<Form *> out;
    for (const auto &f : m_loaded)
        if (f->isLoaded())
            out.push_back(f.get());
    return out;
}

bool Workspace::unloadEach(const std::vector<Form *> &forms, UnloadMode mode, bool stopAtVeto)
{
    // A form held by shared pointers goes as its unload drops the last one; a form owned
    // elsewhere outlives its unload.
    struct Held {
        Form *form;
        bool shared;
        std::weak_ptr<Form> weak;
    };
    std::vector<Held> held;
    held.reserve(forms.size());
    for (Form *form : forms) {
        // An expired pointer here means the form was never held by a shared pointer, so its
        // lifetime cannot be watched; the flag keeps that case apart from a form destroyed later.
        std::weak_ptr<Form> weak = form->weak_from_this();
        held.push_back({form, !weak.expired(), weak});
    }
    bool all = true;
    for (const Held &h : held) {
        std::shared_ptr<Form> keep = h.weak.lock();
        if (h.shared && !keep)
            continue; // destroyed by an earlier one's unload
        if (!h.form->isLoaded() || h.form->Unload(mode))
            continue;
        all = false;
        if (stopAtVeto)
            break;
    }
    return all;
}

void Workspace::adopt(const std::shared_ptr<Form> &form)
{
    if (std::find(m_loaded.begin(), m_loaded.end(), form) == m_loaded.end())
        m_loaded.push_back(form);
}

void Workspace::formLoaded(Form *form)
{
    // Covers a form loaded directly, without instance() or create(); for the others adopt finds
    // the entry and adds no second one.
    if (auto shared = form->weak_from_this().lock())
        adopt(shared);
    if (form->isMDIForm() && !m_mainForm) {
        m_mainForm = form;
        notify(WorkspaceEvent::MainFormChanged, form);
    }
    notify(WorkspaceEvent::FormLoaded, form);
}

void Workspace::formUnloaded(Form *form)
{
    auto it = std::find(m_children.begin(), m_children.end(), form);
    bool wasActive = it == m_children.begin() && it != m_children.end();
    if (it != m_children.end())
        m_children.erase(it);
    if (m_mainForm == form) {
        m_mainForm = nullptr;
        notify(WorkspaceEvent::MainFormChanged, nullptr);
    }
    // Keep the form alive until this call is over: its handler may still be running.
    std::shared_ptr<Form> keep;
    auto lit = std::find_if(m_loaded.begin(), m_loaded.end(), [form](const auto &f) { return f.get() == form; });
    if (lit != m_loaded.end()) {
        keep = *lit;
        m_loaded.erase(lit);
    }
    notify(WorkspaceEvent::FormUnloaded, form);
    // With children A and B, unloading A reports B as active, unloading B reports nothing, and
    // unloading the last child reports null.
    if (wasActive)
        notify(WorkspaceEvent::ActiveChildChanged, ActiveForm());
}

void Workspace::childShown(Form *child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    // In an empty list begin equals end, so the second test is needed to let the first child
    // through to the insert.
    if (it == m_children.begin() && it != m_children.end())
        return;
    if (it != m_children.end())
        m_children.erase(it);
    m_children.insert(m_children.begin(), child);
    notify(WorkspaceEvent::ActiveChildChanged, child);
}

void Workspace::activate(Form *child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end() || it == m_children.begin())
        return;
    m_children.erase(it);
    m_children.insert(m_children.begin(), child);
    notify(WorkspaceEvent::ActiveChildChanged, child);
}

int Workspace::addObserver(Observer o)
{
    int id = m_nextObserver++;
    m_observers.emplace_back(id, std::move(o));
    return id;
}

void Workspace::removeObserver(int id)
{
    std::erase_if(m_observers, [id](const auto &o) { return o.first == id; });
}

void Workspace::notify(WorkspaceEvent e, Form *form)
{
    // Iterates over a copy, so an observer may add or remove observers while it runs; one removed
    // meanwhile still gets this event.
    auto observers = m_observers;
    for (auto &o : observers)
        o.second(e, form);
}

} // namespace orvane::forms
