/*
 * Builds the error text and keeps the bare hook name.
 */
#include "forms/Hook.h"

namespace orvane::forms {

MissingHook::MissingHook(const std::string &name)
    : std::runtime_error("The program hook '" + name + "' is not installed."), m_name(name)
{
}

} // namespace orvane::forms
