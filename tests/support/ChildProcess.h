#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>

namespace orvane::testsupport {

// Runs work in a child process (a fork of this one) and gives its result, the child's exit code.
// A child still running after a grace of ten seconds (stuck on a file that is never done with: a
// named pipe, a device that reads without end, a lock that is never given) is killed and gives
// nullopt, so that a test of code that should not wait fails instead of hanging, whatever the
// code waits on. The child ends without running this process's exit handlers; an exception out
// of work gives 125.
inline std::optional<int> runInChildProcess(const std::function<int()> &work)
{
    std::fflush(nullptr); // nothing buffered here is written twice
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        int code = 125;
        try {
            code = work();
        } catch (...) {
        }
        ::_exit(code);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace orvane::testsupport
