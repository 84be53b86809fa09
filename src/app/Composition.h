#pragma once

#include <functional>
#include <memory>
#include <string>

#include "document/common/SetupDocument.h"
#include "forms/Services.h"
#include "platform/DataFolder.h"
#include "platform/Printer.h"
#include "platform/ProcessLauncher.h"
#include "platform/SerialPort.h"
#include "shell/frmMain.h"
#include "ui/CustomWidgets.h"

namespace orvane::compare {
class CompareHost;
}
namespace orvane::document {
class ChangeMarking;
class DocumentHost;
} // namespace orvane::document
namespace orvane::link {
class SetupHost;
class TransferSteps;
} // namespace orvane::link
namespace orvane::select {
class SelectionHost;
}
namespace orvane::wizards {
class AutotuneHost;
}

// The program's composition root: the one place that installs anything in the program's seams.
//
// The seams it fills are of two kinds, both in forms/Hook.h: forms::Hook<Signature> for a function
// and forms::Slot<Interface> for an interface (src/README.md, Seams, names the other ways a lower
// layer reaches a higher one: none of them is filled here). The layer that calls a seam declares it; installing
// takes a forms::InstallKey, which only this root's installer can make, so nothing outside
// src/app installs or replaces a piece. A seam with nothing installed raises forms::MissingHook
// naming it; where "nothing" is meant (no progress steps, a printer that prints nothing) the root
// or its caller installs an explicit null object.
//
// composeProgram wires the whole program (main calls it with the GUI's services; tests that need
// a running program call it with scripted ones). It is built from the partial roots below, which
// tests of one part of the program call on their own. Each root returns a Composition: the pieces
// stay installed while it lives, and what was installed before comes back when it goes. A test
// that substitutes a piece (a recording model-selection dialog, a probe of the listing's lines)
// hands it to the root in the root's parameters.
namespace orvane::app {

// The holder of the key to the seams (defined with the roots).
class Installer;

// What the program's logic is given from outside: the GUI's implementations in the program,
// scripted ones in tests. Every member must be set; composeProgram refuses a program with a
// member missing. A new service becomes a member here and is installed by the partial root of
// its part.
struct ProgramServices {
    // Message box, sound, clock, file and printer dialogs, busy cursor, modal host and the
    // handler of run-time errors that escape an event.
    forms::Services forms;
    // Starts outside programs.
    platform::ProcessLauncher *launcher = nullptr;
    // Makes the line behind every serial port (the Qt line; a scripted peer in tests).
    platform::SerialLineFactory serialLines;
    // Makes the printer the print-outs print on (the Qt printer; a recording one in tests;
    // platform::silentPrinterFactory where nothing is to be printed).
    platform::PrinterFactory printers;
    // Opens a file with the desktop's handler for its kind (help files).
    platform::DocumentOpener documentOpener;
    // Ends the event loop once the main window has gone.
    std::function<void()> quit;
    // Carries out an arrangement of the main window's child windows (the view's cascade).
    std::function<void(shell::frmMain::Arrangement)> arrangeWindows;
    // The screen's area that windows may take; nothing when there is no screen.
    std::function<std::optional<shell::ScreenArea>()> screenArea;
};

// The pieces the documents call. A member left empty (or null) gets the program's own piece.
struct DocumentPieces {
    // The region of the factory defaults (document::currentRegion); the program's reads the
    // options' Defaults.
    std::function<int()> region;
    // The change marking the documents call; the program's is the marking feature.
    document::ChangeMarking *marking = nullptr;
    // The shell's side of the model selection.
    select::SelectionHost *selection = nullptr;
    // The main window as the documents' host.
    document::DocumentHost *host = nullptr;
    // The document fillers of both families in both languages.
    std::function<void(document::SetupDocument &)> fillRO100, fillRO100German, fillDA300, fillDA300German;
    // Runs before each line of a listing (listing::listingLineProbe); the program's does nothing.
    std::function<void(int)> listingLine;
};

// The pieces the link calls. A member left empty (or null) gets the program's own piece.
struct LinkPieces {
    // The shell's side of the set-up transfers.
    link::SetupHost *setupHost = nullptr;
    // The section steps of the image walks: the program's are the shell's progress steps; a
    // caller where nobody watches the walks gives link::NoTransferSteps.
    link::TransferSteps *steps = nullptr;
    // Whether titan set-ups carry their second motor set; the program's reads the options.
    std::function<bool()> secondMotorSet;
    // The store and load procedures of Download, Upload and the set-up files (shell::StoreSetup,
    // shell::LoadSetup); the program's are those of the document's family.
    std::function<void(document::DocumentFamily, std::string &)> storeSetup, loadSetup;
    // Runs first at each progress step (shell::StepProgressProbe); the program's does nothing.
    std::function<void(const std::string &)> stepProbe;
};

// The pieces of the shell. A member left empty (or null) gets the program's own piece.
struct ShellPieces {
    // The model-selection dialog of File, New (shell::ShowModelSelection).
    std::function<void()> showModelSelection;
    // The shell's side of the autotune wizard and of the compare window.
    wizards::AutotuneHost *autotune = nullptr;
    compare::CompareHost *compare = nullptr;
};

// The pieces composeProgram installs besides the services; all the program's own by default.
struct ProgramPieces {
    DocumentPieces documents;
    LinkPieces link;
    ShellPieces shell;
};

// What a root installed: in force while this object lives; what was installed before comes back
// when it goes, in the reverse order of installation.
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
    friend class Installer;

    std::unique_ptr<Parts> m_parts;
};

// The form runtime's services. A null member stays uninstalled: its first use raises
// forms::MissingHook with its name.
[[nodiscard]] Composition composeServices(const forms::Services &services);
// The line behind every serial port.
[[nodiscard]] Composition composeSerialLines(platform::SerialLineFactory lines);
// The printer factory; the printer made so far is dropped when it comes and when it goes.
[[nodiscard]] Composition composePrinters(platform::PrinterFactory printers);
// What the documents call: region reader, change marking, selection host, document host, the
// fillers and the listing's line probe.
[[nodiscard]] Composition composeDocuments(const DocumentPieces &pieces = {});
// What the link calls: the setup host, the transfer steps, the second motor set reader, the
// store and load procedures and the progress steps' probe.
[[nodiscard]] Composition composeLink(const LinkPieces &pieces = {});
// The shell's seams: the launcher, the document opener, the end of the program, the arrangement
// of the child windows (from services, which must hold them), the model-selection dialog and
// the hosts of the autotune wizard and the compare window. Raises forms::MissingHook naming the
// first of those members of services that is not set, before installing anything.
[[nodiscard]] Composition composeShell(const ProgramServices &services, const ShellPieces &pieces = {});

// The Qt view's seam: the factory of the widgets of custom controls (the web browser's in the
// program; ui::facelessCustomWidgets where a view draws none). main and the tests that show forms
// call it beside composeProgram.
[[nodiscard]] Composition composeView(ui::CustomWidgetFactory customWidgets);

// For tests that show what a missing piece does: takes out what is installed in one seam while
// it lives (using the seam raises forms::MissingHook naming it) and puts it back when it goes.
// The program itself never leaves a seam empty.
class Uninstalled {
public:
    template <class Seam>
    explicit Uninstalled(Seam &seam)
    {
        auto previous = seam.install(key(), {});
        m_restore = [&seam, previous = std::move(previous)]() mutable { seam.install(key(), std::move(previous)); };
    }
    ~Uninstalled() { m_restore(); }
    Uninstalled(const Uninstalled &) = delete;
    Uninstalled &operator=(const Uninstalled &) = delete;

private:
    static forms::InstallKey key();
    std::function<void()> m_restore;
};

// The program's own store and load procedures of Download, Upload and the set-up files: those
// of the document's family.
void storeSetup(document::DocumentFamily family, std::string &Target);
void loadSetup(document::DocumentFamily family, std::string &Source);

// The whole program: the services (composeServices, composeSerialLines, composePrinters), then
// composeDocuments, composeLink and composeShell with the given pieces. Raises
// forms::MissingHook naming the first member of services that is not set, before installing
// anything.
[[nodiscard]] Composition composeProgram(const ProgramServices &services, const ProgramPieces &pieces = {});

} // namespace orvane::app
