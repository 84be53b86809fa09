#pragma once

#include <functional>
#include <memory>

#include "forms/Services.h"
#include "platform/DataFolder.h"
#include "platform/Printer.h"
#include "platform/ProcessLauncher.h"
#include "platform/SerialPort.h"
#include "shell/frmMain.h"

// The program's one composition root: the place that wires every hook and service of the
// program. main calls it with the GUI's services; every test that needs a running program calls
// it with scripted ones.
namespace orvane::app {

// What the program's logic is given from outside: the GUI's implementations in the program,
// scripted ones in tests. Every member must be set; composeProgram refuses a program with a
// member missing. A new service (the serial port factory, the printer, the progress window)
// becomes a member here and is installed in composeProgram.
struct ProgramServices {
    // Message box, sound, clock, file and printer dialogs, busy cursor, modal host and the
    // handler of run-time errors that escape an event.
    forms::Services forms;
    // Starts outside programs.
    platform::ProcessLauncher *launcher = nullptr;
    // Makes the line behind every serial port (the Qt line; a scripted peer in tests).
    platform::SerialLineFactory serialLines;
    // Makes the printer the print-outs print on (the Qt printer; a recording one in tests).
    platform::PrinterFactory printers;
    // Opens a file with the desktop's handler for its kind (help files).
    platform::DocumentOpener documentOpener;
    // Ends the event loop once the main window has gone.
    std::function<void()> quit;
    // Carries out an arrangement of the main window's child windows (the view's cascade).
    std::function<void(shell::frmMain::Arrangement)> arrangeWindows;
};

// The program as composeProgram wired it: its hooks and services stay installed while this
// object lives, and what was installed before comes back when it goes.
class Composition {
public:
    Composition(Composition &&) noexcept;
    Composition &operator=(Composition &&) = delete;
    Composition(const Composition &) = delete;
    Composition &operator=(const Composition &) = delete;
    ~Composition();

private:
    struct Parts;
    explicit Composition(std::unique_ptr<Parts> parts);
    friend Composition composeProgram(const ProgramServices &services);

    std::unique_ptr<Parts> m_parts;
};

// Installs every hook and service of the program: the given services (the serial lines and the
// printer among them), the region of the factory defaults the documents read (document::currentRegion), the change marking the documents call,
// the shell's side of the model selection, the document fillers, the model-selection dialog of
// File, New, the end of the program, the arrangement of the child windows and the section steps
// of the parameter-image walks (the shell's progress steps) and the autotune wizard's host. Raises
// forms::MissingHook naming the first member of services that is not set, before installing
// anything.
[[nodiscard]] Composition composeProgram(const ProgramServices &services);

} // namespace orvane::app
