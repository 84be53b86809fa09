#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace orvane::app {
class Installer;
} // namespace orvane::app

// The seams a lower layer declares for a higher one to fill: a Hook for a function and a Slot for
// an interface (src/README.md, Seams, names the other ways a lower layer reaches a higher one).
// A lower layer declares the seam and calls it; the program's composition root
// (src/app) is the only code that installs anything in it: installing takes an InstallKey, and
// only the root's installer can make one. Calling a seam while nothing is installed raises
// MissingHook with its name; where "nothing" is meant, the root installs an explicit null object.
namespace orvane::forms {

// Raised when the program calls a hook or a service that was never installed: a fault in the
// wiring of the program (its composition root), not a condition any handler of the program
// deals with. Deliberately not a RunTimeError, so no error box swallows it.
class MissingHook : public std::runtime_error {
public:
    explicit MissingHook(const std::string &name);
    const std::string &hookName() const { return m_name; }

private:
    std::string m_name;
};

// The permission to install something in a seam. Only the composition root's installer makes one.
class InstallKey {
    InstallKey() = default;
    friend class orvane::app::Installer;
};

// A function that a higher layer installs (through the program's composition root) and a lower
// layer calls. Calling it while nothing is installed raises MissingHook with its name.
template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;
    using Value = Function;

    explicit Hook(const char *name) : m_name(name) {}
    Hook(const Hook &) = delete;
    Hook &operator=(const Hook &) = delete;

    // Installs f (an empty function removes the one installed) and returns the one there was.
    Function install(InstallKey, Function f)
    {
        std::swap(f, m_function);
        return f;
    }

    bool installed() const { return static_cast<bool>(m_function); }
    const char *name() const { return m_name; }

    R operator()(Args... args) const
    {
        if (!m_function)
            throw MissingHook(m_name);
        return m_function(std::forward<Args>(args)...);
    }

private:
    const char *m_name;
    Function m_function;
};

// An interface that a higher layer implements and installs for a lower one (the change marking
// the documents call, the host of the model selection). Reaching it while nothing is installed
// raises MissingHook with its name.
template <class Interface>
class Slot {
public:
    using Value = Interface *;

    explicit Slot(const char *name) : m_name(name) {}
    Slot(const Slot &) = delete;
    Slot &operator=(const Slot &) = delete;

    // Installs service (null removes it) and returns the one there was.
    Interface *install(InstallKey, Interface *service)
    {
        std::swap(service, m_service);
        return service;
    }

    bool installed() const { return m_service != nullptr; }
    const char *name() const { return m_name; }

    Interface &get() const
    {
        if (!m_service)
            throw MissingHook(m_name);
        return *m_service;
    }

private:
    const char *m_name;
    Interface *m_service = nullptr;
};

} // namespace orvane::forms
