#pragma once

#include <optional>

#include <QSettings>
#include <QTemporaryDir>

#include "BenchProgram.h"
#include "forms/Workspace.h"
#include "select/frmSelect.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "support/ScriptedServices.h"

namespace orvane::bench {

// The shell as at start-up for a benchmark that works on documents: settings in temporary
// folders, scripted services, the main window loaded, the document fillers installed and English
// chosen. Leaving the scope unloads everything again.
struct BenchShell {
    BenchShell()
    {
        shell::MainForm = &main;
        forms::instance<shell::frmOptions>().Language(0).setValue(true);
    }
    ~BenchShell()
    {
        main.Unload();
        forms::Workspace::reset();
        program.reset();
        shell::ResetModuleState();
        qunsetenv("ORVANE_WINDIR");
    }
    BenchShell(const BenchShell &) = delete;
    BenchShell &operator=(const BenchShell &) = delete;

    QTemporaryDir winDir;
    QTemporaryDir userDir;
    testsupport::ScriptedServices env;
    // Wired before the main window loads: loading it asks the program's seams (the screen's area).
    std::optional<app::Composition> program = compose();
    shell::frmMain &main = forms::instance<shell::frmMain>();

private:
    app::Composition compose()
    {
        qputenv("ORVANE_WINDIR", winDir.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userDir.path());
        shell::ResetModuleState();
        // The image walks run without progress steps, as in a file command.
        shell::ProgressSwitch = "OFF";
        select::ResetSelectState();
        app::ProgramPieces pieces;
        pieces.shell.showModelSelection = [] {};
        return composeForBench(env.formServices(), pieces);
    }
};

} // namespace orvane::bench
