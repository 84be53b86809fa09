#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "forms/Form.h"
#include "forms/RunTimeError.h"

namespace orvane::forms {

// What changed in the workspace; the view follows.
enum class WorkspaceEvent { FormLoaded, FormUnloaded, ActiveChildChanged, MainFormChanged };

// The program's loaded forms: default instances, the MDI main form with its child windows and the
// active child. The model keeps the active child; the view follows it.
class Workspace {
public:
    using Observer = std::function<void(WorkspaceEvent, Form *)>;

    Workspace();
    ~Workspace();
    Workspace(const Workspace &) = delete;
    Workspace &operator=(const Workspace &) = delete;

    // The workspace the program runs in. Tests may replace it with a fresh one.
    static Workspace &current();
    static void reset();

    // The default instance of a form class: touching it loads it when it is not loaded. A form
    // whose Form_Load unloaded it raises error 364 ("Object was unloaded").
    template <class T>
    T &instance()
    {
        auto key = std::type_index(typeid(T));
        auto it = m_defaults.find(key);
        if (it != m_defaults.end()) {
            if (auto form = it->second.lock(); form && form->isLoaded())
                return static_cast<T &>(*form);
        }
        auto form = std::make_shared<T>();
        m_defaults[key] = form;
        return loaded(form);
    }

    // The default instance when it is loaded, without loading it.
    template <class T>
    T *loadedInstance() const
    {
        auto it = m_defaults.find(std::type_index(typeid(T)));
        if (it == m_defaults.end())
            return nullptr;
        auto form = it->second.lock();
        return form && form->isLoaded() ? static_cast<T *>(form.get()) : nullptr;
    }

    // Unloads the default instance when it is loaded. Returns false on a veto.
    template <class T>
    bool unloadInstance(UnloadMode mode = UnloadMode::Code)
    {
        if (T *form = loadedInstance<T>())
            return form->Unload(mode);
        return true;
    }

    // A new instance of a form class (not the default one), loaded; error 364 as for instance().
    template <class T, class... Args>
    T &create(Args &&...args)
    {
        return loaded(std::make_shared<T>(std::forward<Args>(args)...));
    }

    // Unloads these forms in turn, each held while it unloads; a form that an earlier one's
    // Form_Unload has unloaded (and so perhaps destroyed) is passed over. With stopAtVeto the
    // first veto ends the run and false comes back; otherwise the rest still unload.
    bool unloadEach(const std::vector<Form *> &forms, UnloadMode mode, bool stopAtVeto);

    // Every loaded form, in the order of loading.
    std::vector<Form *> Forms() const;
    // The loaded child windows of the main form, the active one first.
    std::vector<Form *> children() const { return m_children; }
    Form *mainForm() const { return m_mainForm; }
    Form *ActiveForm() const { return m_children.empty() ? nullptr : m_children.front(); }
    // Makes a loaded child the active one.
    void activate(Form *child);

    int addObserver(Observer o);
    void removeObserver(int id);

    // Called by forms as they load, show and unload.
    void formLoaded(Form *form);
    void formUnloaded(Form *form);
    void childShown(Form *child);

private:
    void adopt(const std::shared_ptr<Form> &form);
    // Loads a new form and hands it out, or raises 364 when its Form_Load unloaded it.
    template <class T>
    T &loaded(const std::shared_ptr<T> &form)
    {
        adopt(form);
        form->Load();
        if (!form->isLoaded())
            raise(err::ObjectWasUnloaded);
        return *form;
    }
    void notify(WorkspaceEvent e, Form *form);

    std::vector<std::shared_ptr<Form>> m_loaded;
    std::unordered_map<std::type_index, std::weak_ptr<Form>> m_defaults;
    std::vector<Form *> m_children;
    Form *m_mainForm = nullptr;
    std::vector<std::pair<int, Observer>> m_observers;
    int m_nextObserver = 1;
};

// The default instance of a form class in the current workspace (loads it on first touch).
template <class T>
T &instance()
{
    return Workspace::current().instance<T>();
}

} // namespace orvane::forms
