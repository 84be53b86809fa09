#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace orvane::testsupport {

// A named pipe at a path for as long as it lasts. A reader that waits on it (to open it, or for
// bytes) is let go after a grace of ten seconds, with an end of file, so that a test of a reader
// that should not wait fails instead of hanging; waitedOn() tells whether one had to be.
class NamedPipe {
public:
    explicit NamedPipe(std::string path) : m_path(std::move(path))
    {
        m_made = ::mkfifo(m_path.c_str(), 0644) == 0;
        m_watch = std::thread([this] { watch(); });
    }
    ~NamedPipe()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_watch.join();
        ::unlink(m_path.c_str());
    }
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool made() const { return m_made; }
    bool waitedOn() const { return m_waitedOn; }
    const std::string &path() const { return m_path; }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(10), [this] { return m_done; }))
            return;
        // A writer that comes and goes: a waiting open returns, a waiting read sees the end.
        while (!m_done) {
            const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_waitedOn = true;
                ::close(fd);
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; });
        }
    }

    std::string m_path;
    bool m_made = false;
    std::atomic<bool> m_waitedOn = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_watch;
};

// Makes a file of the given size that takes no room on the disk (all zero bytes).
inline bool makeSparseFile(const std::string &path, off_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool sized = ::ftruncate(fd, size) == 0;
    ::close(fd);
    return sized;
}

} // namespace orvane::testsupport
