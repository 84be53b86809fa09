// The per-user settings store (Orvane.conf) as any bytes, read by the program with its windows
// shown on Qt's offscreen screen: the device of each serial port (Ports/COMn), the main window's
// placement (section Settings) as the window is loaded and shown, and the keys of the About box's
// system-information tool. Whatever the file holds, the window has no size below zero, no error
// escapes, and the placement the window stores when it closes is exactly the one it had.

#include <array>
#include <memory>

#include <QApplication>
#include <QDir>

#include "FuzzProgram.h"
#include "platform/UserSettings.h"
#include "shell/frmAbout.h"
#include "ui/ViewManager.h"

using namespace orvane;

namespace {

struct Program {
    Program()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        // Never destroyed: Qt's own clean-up at exit must not run after the program's.
        app = new QApplication(argc, argv);
        program = std::make_unique<fuzz::FuzzProgram>();
        view = std::make_unique<app::Composition>(app::composeView(ui::facelessCustomWidgets()));
        views = std::make_unique<ui::ViewManager>();
    }
    QApplication *app = nullptr;
    std::unique_ptr<fuzz::FuzzProgram> program;
    std::unique_ptr<app::Composition> view;
    std::unique_ptr<ui::ViewManager> views;
    QTemporaryDir folders;
    int next = 0;
};

Program &program()
{
    static Program instance;
    return instance;
}

// Each input gets a settings folder of its own, so that no store of an earlier one is seen.
void useSettings(Program &p, const std::uint8_t *data, std::size_t size)
{
    QDir(p.folders.filePath(QString::number(p.next - 1))).removeRecursively();
    const QString folder = p.folders.filePath(QString::number(p.next++));
    fuzz::check(QDir().mkpath(folder + "/Orvane"), "cannot make the settings folder");
    QFile f(folder + "/Orvane/Orvane.conf");
    fuzz::check(f.open(QIODevice::WriteOnly), "cannot write the settings file");
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    f.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Program &p = program();
    // The main window of the last input stores its placement in that input's folder.
    forms::Workspace::current().unloadInstance<shell::frmMain>();
    useSettings(p, data, size);
    p.program->forgetRecords();

    for (int port = 1; port <= 4; ++port)
        (void)platform::serialDeviceFor(port);

    shell::frmMain &main = fuzz::FuzzProgram::mainForm();
    shell::MainForm = &main;
    fuzz::check(main.Width() >= 0 && main.Height() >= 0, "the main window has a size below zero");
    main.Show();
    fuzz::check(p.views->mainWindow() != nullptr, "the main window is not shown");
    QCoreApplication::processEvents();

    shell::frmAbout &about = forms::instance<shell::frmAbout>();
    about.StartSysInfo();
    about.Unload();

    const std::array<int, 4> placement = {main.Left(), main.Top(), main.Width(), main.Height()};
    const bool minimized = main.windowState() == forms::WindowState::Minimized;
    fuzz::check(main.Unload(), "the main window would not close");
    // The windows of the views go as the event loop would take them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!minimized) {
        const std::array<const char *, 4> keys = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
        for (std::size_t i = 0; i < keys.size(); ++i)
            fuzz::check(platform::getSetting("Settings", keys[i], "") == std::to_string(placement[i]),
                        "the stored placement is not the window's");
    }
    fuzz::check(p.program->env.errors.errors.empty(), "an error escaped");
    return 0;
}
