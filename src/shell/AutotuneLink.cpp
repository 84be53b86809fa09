/*
 * Answers the requests of the autotune sequences from the shell's own objects. The class holds no
 * state: calls go on to the main window, the module variables or the options window, so an answer
 * reflects the moment of the call.
 */
#include "shell/AutotuneLink.h"

#include "forms/Workspace.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"

namespace orvane::shell {

namespace {
frmMain &mainWindow() { return forms::instance<frmMain>(); }
} // namespace

platform::SerialPort &ShellAutotuneHost::port() { return mainWindow().MSComm1; }

int ShellAutotuneHost::commTimeoutSeconds() { return CommTimeoutSeconds; }

forms::StatusBar &ShellAutotuneHost::statusBar() { return mainWindow().sbStatusBar; }

void ShellAutotuneHost::setProgressSwitch(const std::string &value) { ProgressSwitch = value; }

void ShellAutotuneHost::upload() { mainWindow().mnuFileUpload_Click(); }

std::string ShellAutotuneHost::currentParameterCode() { return CurrentParameterCode; }

// Anything but a selected first language option counts as German.
bool ShellAutotuneHost::german() { return !forms::instance<frmOptions>().Language(0).Value(); }

} // namespace orvane::shell
