#pragma once

#include "forms/Hook.h"

#include <string>

namespace orvane::forms {
class CommonDialog;
class StatusBar;
} // namespace orvane::forms
namespace orvane::platform {
class SerialPort;
}

// What the store and load procedures of the set-ups ask of the program around them: the main
// window's serial port, status bar and file dialog, the options, the module state of the change
// marking and the section being transferred, and the creation of a document for an opened file.
// The shell implements it; the program's composition root installs it.
namespace orvane::link {

class SetupHost {
public:
    virtual ~SetupHost() = default;

    // The main window's serial port (MSComm1), status bar (sbStatusBar) and file dialog
    // (dlgCommonDialog). Each raises Object variable not set (91) when the main window has gone.
    virtual platform::SerialPort &serialPort() = 0;
    virtual forms::StatusBar &statusBar() = 0;
    virtual forms::CommonDialog &commonDialog() = 0;
    // The reply time-out of every serial wait, in seconds (CommTimeoutSeconds).
    virtual int commTimeoutSeconds() = 0;
    // True when the options have the German texts selected.
    virtual bool germanSelected() = 0;
    // The code of the parameter section transferred last (CurrentParameterCode).
    virtual std::string currentParameterCode() = 0;

    // Stops the change marking while a document is being filled (MarkingSuppressed := 1).
    virtual void suppressMarking() = 0;
    // Lets it work again when the user wants it (MarkingSuppressed := 0 when CompareEnabled is 1).
    virtual void releaseMarking() = 0;

    // Creates a document of the RO100 or DA300 family for the model text and voltage class,
    // named after path, in the language of the options (LoadInverter, LoadInverter2, ...). The
    // creator reports its own errors; the new document is the active child afterwards.
    virtual void createDocument(const std::string &model, const std::string &voltageClass,
                                const std::string &path) = 0;
    // Creates a DA300-family document (LoadInverter3, LoadInverter4) whatever the model text
    // begins with; otherwise as createDocument.
    virtual void createDA300Document(const std::string &model, const std::string &voltageClass,
                                     const std::string &path) = 0;
};

// The seam of the host.
forms::Slot<SetupHost> &setupHostSlot();

// The host installed; raises forms::MissingHook when there is none.
SetupHost &setupHost();

} // namespace orvane::link
