// How long Orvane takes to start, as the user sees it: from the start of the program to the
// mapping of its main window and of the model selection that start-up opens after the splash box.
// Each run starts the program afresh with a settings file as a new user has it after the first
// start (the options dialog's defaults kept), watches the X server for the windows it maps and
// ends the program. Prints each run and the medians; the splash box's three seconds are taken off
// the model selection's figure.
//
//   startup_probe [--runs N] [path/to/orvane]      (needs $DISPLAY; scripts/startup-probe.sh
//                                                    starts a virtual one; bench_view runs it)

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kSplashMs = 3000;
constexpr double kTargetMs = 200;
constexpr double kGiveUpMs = 30000;

// The settings file the options dialog writes when a new user keeps its defaults.
void writeNewUserSettings(const fs::path &folder)
{
    std::ofstream file(folder / "Orvane.ini", std::ios::binary);
    for (const char *line : {"Port1", "Europe", "English", "Enabled", "ON", "Future Expansion", "Future Expansion",
                             "Future Expansion", "Future Expansion"})
        file << line << "\r\n";
}

std::string windowName(Display *display, Window window)
{
    char *name = nullptr;
    std::string text;
    if (XFetchName(display, window, &name) && name) {
        text = name;
        XFree(name);
    }
    return text;
}

int ignoreErrors(Display *, XErrorEvent *) { return 0; }

struct Run {
    double mainWindowMs = -1;
    double selectionMs = -1;
};

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::optional<Run> runOnce(Display *display, const std::string &program)
{
    const fs::path folder = fs::temp_directory_path() / ("orvane-startup-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeNewUserSettings(folder);

    // Every window mapped on the screen is reported as a child of the root window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("ORVANE_WINDIR", folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The program's own notes (a missing runtime folder and the like) would drown the report.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        std::perror(program.c_str());
        _exit(127);
    }
    Run run;
    const int fd = ConnectionNumber(display);
    while (run.selectionMs < 0 && msSince(start) < kGiveUpMs) {
        if (!XPending(display)) {
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            timeval wait{0, 100000};
            select(fd + 1, &fds, nullptr, nullptr, &wait);
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fprintf(stderr, "startup_probe: the program ended\n");
                fs::remove_all(folder);
                return std::nullopt;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        const double at = msSince(start);
        const std::string name = windowName(display, event.xmap.window);
        if (run.mainWindowMs < 0 && name.rfind("Orvane Ver", 0) == 0)
            run.mainWindowMs = at;
        else if (name == "Select Inverter Type")
            run.selectionMs = at;
    }
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    fs::remove_all(folder);
    if (run.selectionMs < 0) {
        std::fprintf(stderr, "startup_probe: no model selection within %.0f s\n", kGiveUpMs / 1000);
        return std::nullopt;
    }
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 10;
    std::string program;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            program = argv[i];
    }
    if (program.empty())
        program = (fs::canonical("/proc/self/exe").parent_path().parent_path() / "src/app/orvane").string();
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: no X display (scripts/startup-probe.sh starts one)\n");
        return 1;
    }
    // A window may be gone before its name is asked for.
    XSetErrorHandler(ignoreErrors);

    std::vector<double> mainWindow;
    std::vector<double> selection;
    std::printf("%-6s %18s %26s\n", "run", "main window ms", "model selection ms (less splash)");
    for (int i = 0; i < runs; ++i) {
        const std::optional<Run> run = runOnce(display, program);
        if (!run)
            return 1;
        mainWindow.push_back(run->mainWindowMs);
        selection.push_back(run->selectionMs - kSplashMs);
        std::printf("%-6d %18.1f %26.1f\n", i + 1, run->mainWindowMs, run->selectionMs - kSplashMs);
    }
    XCloseDisplay(display);

    const double m = median(selection);
    std::printf("\n%-48s %10s %10s %8s\n", "figure (medians of runs)", "wall ms", "target ms", "ratio");
    std::printf("%-48s %10.1f %10s %8s\n", "start to the main window mapped", median(mainWindow), "-", "-");
    std::printf("%-48s %10.1f %10.1f %8.2f%s\n", "start to the model selection, less the splash", m, kTargetMs,
                m / kTargetMs, m > kTargetMs ? "  missed" : "");
    return 0;
}
