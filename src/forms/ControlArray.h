#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "forms/RunTimeError.h"

namespace orvane::forms {

class Form;

// Raises error 340 for a control array element that does not exist.
[[noreturn]] void raiseMissingElement(int index);

// A control array: elements of one kind sharing a name and handlers, addressed by sparse
// indices. Addressing an index that has no element raises error 340.
template <class T>
class ControlArray {
public:
    ControlArray(Form *form, std::string name) : m_form(form), m_name(std::move(name)) {}
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;

    const std::string &Name() const { return m_name; }

    T &operator()(int index) const
    {
        auto it = m_elements.find(index);
        if (it == m_elements.end())
            raiseMissingElement(index);
        return *it->second;
    }
    T &operator[](int index) const { return (*this)(index); }

    bool exists(int index) const { return m_elements.count(index) != 0; }
    int Count() const { return static_cast<int>(m_elements.size()); }
    int LBound() const { return m_elements.empty() ? 0 : m_elements.begin()->first; }
    int UBound() const { return m_elements.empty() ? 0 : m_elements.rbegin()->first; }

    std::vector<int> indices() const
    {
        std::vector<int> out;
        out.reserve(m_elements.size());
        for (const auto &e : m_elements)
            out.push_back(e.first);
        return out;
    }

    // Creates the element at index; an element that exists raises error 360.
    T &Load(int index)
    {
        if (exists(index))
            throw RunTimeError(360);
        auto element = std::make_unique<T>(m_form, m_name, index);
        T &ref = *element;
        m_elements.emplace(index, std::move(element));
        for (const auto &bind : m_binders)
            bind(ref, index);
        return ref;
    }

    // Removes the element at index (error 340 when it does not exist).
    void Unload(int index)
    {
        auto it = m_elements.find(index);
        if (it == m_elements.end())
            raiseMissingElement(index);
        m_elements.erase(it);
    }

    // Connects one event of every element, present and future, to a handler that receives the
    // element's index: arr.on(&ScrollBar::Change, [](int i) { ... }). The event may be declared
    // in a base of the element kind (&ListBox::Click names ListControl's Click).
    template <class Event, class Owner>
        requires std::is_base_of_v<Owner, T>
    void on(Event Owner::*event, std::function<void(int)> handler)
    {
        auto bind = [event, handler](T &element, int index) {
            static_cast<Owner &>(element).*event = [handler, index] { handler(index); };
        };
        for (auto &e : m_elements)
            bind(*e.second, e.first);
        m_binders.push_back(bind);
    }

    // Iteration over the elements in index order.
    template <class Fn>
    void forEach(Fn fn) const
    {
        for (const auto &e : m_elements)
            fn(e.first, *e.second);
    }

private:
    Form *m_form;
    std::string m_name;
    std::map<int, std::unique_ptr<T>> m_elements;
    std::vector<std::function<void(T &, int)>> m_binders;
};

// The index of the selected button of an option group, or -1 when none is selected.
template <class T>
int selectedIndex(const ControlArray<T> &group)
{
    int selected = -1;
    group.forEach([&](int i, const T &button) {
        if (selected < 0 && button.Value())
            selected = i;
    });
    return selected;
}

} // namespace orvane::forms
