#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/Composition.h"
#include "forms/Workspace.h"
#include "platform/ProcessLauncher.h"
#include "platform/SerialPort.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedServices.h"

namespace orvane::shelltest {

// Records the programs it is asked to start instead of starting them; can be told to fail.
class RecordingLauncher : public platform::ProcessLauncher {
public:
    struct Launch {
        std::string program;
        std::string workingFolder;
    };
    void start(const std::string &programPath, const std::string &workingFolder) override
    {
        if (failWith)
            throw *failWith;
        launches.push_back({programPath, workingFolder});
    }
    std::vector<Launch> launches;
    std::optional<forms::RunTimeError> failWith;
};

// Each test runs with its own settings folder, its own per-user settings store and the module
// variables as at process start (but ProgressSwitch "OFF"), in the program as its composition
// root wires it with scripted services: a recording launcher and desktop opener, no serial
// lines, the end of the program written to the log.
// LoadNewDoc's dialog is recorded instead of shown. A fixture that needs other pieces wires the
// program again with compose.
class ShellTest : public ::testing::Test {
protected:
    ShellTest()
    {
        qputenv("ORVANE_WINDIR", winDir.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userDir.path());
        shell::ResetModuleState();
        // No progress steps unless a test asks for them, as while a file command runs.
        shell::ProgressSwitch = "OFF";
        compose(programPieces());
    }
    ~ShellTest() override
    {
        program.reset();
        shell::ResetModuleState();
        qunsetenv("ORVANE_WINDIR");
    }

    app::ProgramServices programServices()
    {
        app::ProgramServices s;
        s.forms = env.formServices();
        s.launcher = &launcher;
        s.serialLines = []() -> std::unique_ptr<platform::SerialLine> {
            throw platform::serialError(platform::serialerr::NoSuchPort, 1, {}, "no serial lines in this test");
        };
        s.printers = [] { return std::make_unique<testsupport::RecordingPrinter>(); };
        s.documentOpener = [this](const std::string &path) {
            opened.push_back(path);
            return openerAccepts;
        };
        s.quit = [this] { log.push_back("program end"); };
        s.arrangeWindows = [this](shell::frmMain::Arrangement arrangement) {
            if (onArrange)
                onArrange(arrangement);
        };
        s.screenArea = [this] { return screen; };
        return s;
    }

    // The program's own pieces, but LoadNewDoc's dialog recorded in the log and the probes of the
    // progress steps and the listed lines handed to onStep and onListingLine.
    app::ProgramPieces programPieces()
    {
        app::ProgramPieces pieces;
        pieces.shell.showModelSelection = [this] { log.push_back("model selection"); };
        pieces.link.stepProbe = [this](const std::string &code) {
            if (onStep)
                onStep(code);
        };
        pieces.documents.listingLine = [this](int line) {
            if (onListingLine)
                onListingLine(line);
        };
        return pieces;
    }

    // Wires the program again, with these pieces (and these services).
    void compose(const app::ProgramPieces &pieces) { compose(programServices(), pieces); }
    void compose(const app::ProgramServices &services, const app::ProgramPieces &pieces)
    {
        program.reset();
        program.emplace(app::composeProgram(services, pieces));
    }

    std::string iniPath() const { return (winDir.path() + "/Orvane.ini").toStdString(); }
    void writeIni(const QByteArray &bytes) const
    {
        QFile f(QString::fromStdString(iniPath()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray readIni() const
    {
        QFile f(QString::fromStdString(iniPath()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static shell::frmMain &mainForm() { return forms::instance<shell::frmMain>(); }
    static shell::frmOptions &options() { return forms::instance<shell::frmOptions>(); }

    // The selected index of each of the five groups of the store, in file order (-1: none).
    static std::vector<int> selections()
    {
        std::vector<int> out;
        for (const shell::SettingsLine &line : shell::SettingsLines()) {
            int selected = -1;
            (options().*line.group).forEach([&](int i, const forms::OptionButton &b) {
                if (b.Value())
                    selected = i;
            });
            out.push_back(selected);
        }
        return out;
    }
    static void select(const std::vector<int> &indices)
    {
        const auto &lines = shell::SettingsLines();
        for (size_t n = 0; n < indices.size(); ++n)
            (options().*lines[n].group)(indices[n]).setValue(true);
    }

    QTemporaryDir winDir;
    QTemporaryDir userDir;
    testsupport::ScriptedServices env;
    std::vector<std::string> log;
    RecordingLauncher launcher;
    std::vector<std::string> opened;
    bool openerAccepts = true;
    // Run first at each progress step with its code, and before each listed line with its entry
    // number (nothing when empty).
    std::function<void(const std::string &)> onStep;
    std::function<void(int)> onListingLine;
    // Runs where the view would arrange the child windows (nothing when empty).
    std::function<void(shell::frmMain::Arrangement)> onArrange;
    // The screen's area the view reports: a 1920 by 1040 pixel desktop at 96 dpi.
    std::optional<shell::ScreenArea> screen = shell::ScreenArea{0, 0, 28800, 15600};
    std::optional<app::Composition> program;
};

inline const QByteArray kGermanFile = "Port3\r\nUSA\r\nGerman\r\nDisabled\r\nON\r\n"
                                      "Future Expansion\r\nFuture Expansion\r\nFuture Expansion\r\n"
                                      "Future Expansion\r\n";

} // namespace orvane::shelltest
