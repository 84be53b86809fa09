#pragma once

#include <cstdio>
#include <cstdlib>

namespace orvane::fuzz {

// A failed check: the input breaks what must hold. Ends the run so that the fuzzer keeps it.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
inline void check(bool ok, const char *what)
{
    if (!ok)
        fail(what);
}

} // namespace orvane::fuzz
