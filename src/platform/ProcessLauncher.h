#pragma once

#include <string>

#include "forms/Hook.h"

// Starting outside programs. A program named by its bare file name is looked for only in the
// folder of Orvane's own executable and then in the given program folder, never along the
// search path, and it runs with the program folder as its working folder.
namespace orvane::platform {

// Starts programs without waiting for them. The system launcher starts real processes; tests
// put a recording one in its place. The program's composition root installs one.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program at this full path, without arguments, in workingFolder (the launcher's
    // own working folder when empty). Raises a run-time error when it cannot be started.
    virtual void start(const std::string &programPath, const std::string &workingFolder) = 0;
};

// The launcher that starts real processes.
ProcessLauncher &systemLauncher();
// The seam of the launcher in force; the program's composition root installs it.
forms::Slot<ProcessLauncher> &launcherSlot();
// The launcher in force; raises forms::MissingHook when none is installed.
ProcessLauncher &processLauncher();

// The full path of the program with this bare file name: in the executable's folder, else in
// programFolder. Empty when neither holds it.
std::string findProgram(const std::string &bareName, const std::string &programFolder);

// Starts the program with this bare file name with programFolder as its working folder.
// Raises error 76 "Path not found" when the folder does not exist, 53 "File not found" when the
// program is not found, and the launcher's error when it cannot be started.
void startProgram(const std::string &bareName, const std::string &programFolder);

// Starts the program at this path (made absolute against the current folder), in the current
// folder. Raises 53 when there is no such file, and the launcher's error when it cannot start.
void startProgramAt(const std::string &path);

} // namespace orvane::platform
