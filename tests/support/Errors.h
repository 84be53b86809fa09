#pragma once

#include <functional>

#include "forms/RunTimeError.h"

namespace orvane::testsupport {

// The number of the run-time error f raises, or 0 when it raises none.
inline int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const forms::RunTimeError &error) {
        return error.number();
    }
    return 0;
}

} // namespace orvane::testsupport
