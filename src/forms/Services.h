#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QDateTime>

#include "forms/Control.h"
#include "forms/Hook.h"
#include "forms/RunTimeError.h"

namespace orvane::forms {

class Form;
class CommonDialog;

// Message box flags and answers, with the classic values.
namespace mb {
enum Flags : int {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton1 = 0,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
    ApplicationModal = 0,
    SystemModal = 4096,
};
// Dismissed is no button's answer: the user stepped back (Esc, or the window's close button) from a
// box that has neither a Cancel button nor OK alone, such as Yes/No; a caller treats it as a cancel.
enum Answer : int { Dismissed = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
inline constexpr int ButtonsMask = 0x0F;
inline constexpr int IconMask = 0xF0;
inline constexpr int DefaultMask = 0xF00;
} // namespace mb

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows a message (CR, LF and CR LF all break lines) and returns the answer code.
    virtual int show(const std::string &text, int flags, const std::string &title) = 0;
};

class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void beep() = 0;
};

// A monotonic clock and the wall clock. busyWait waits without handling any events.
class ClockService {
public:
    virtual ~ClockService() = default;
    virtual std::int64_t msecs() = 0;
    // The same clock in fractions of a millisecond where it has them.
    virtual double fineMsecs() { return static_cast<double>(msecs()); }
    virtual void busyWait(std::int64_t ms) = 0;
    virtual QDateTime now() = 0;
};

// The file and printer dialogs behind the common-dialog control. Each returns false when the
// user cancelled; on success the dialog's FileName (or Copies and DeviceName) hold the choice.
// What a cancel means to the caller is the control's business (CommonDialog).
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual bool showOpen(CommonDialog &dialog) = 0;
    virtual bool showSave(CommonDialog &dialog) = 0;
    virtual bool showPrinter(CommonDialog &dialog) = 0;
};

class CursorService {
public:
    virtual ~CursorService() = default;
    virtual void setBusy(bool busy) = 0;
};

// Shows a form modally: returns when the form is hidden or unloaded.
class ModalHost {
public:
    virtual ~ModalHost() = default;
    virtual void runModal(Form &form, Form *owner) = 0;
};

// Receives a run-time error that escaped from a user event; the program goes on.
class ErrorEscapeService {
public:
    virtual ~ErrorEscapeService() = default;
    virtual void report(const RunTimeError &error) = 0;
};

// The services the program's logic calls, as the program's composition root installed them (the
// GUI's in the program, scripted ones in tests). A member is null while nothing is installed for it.
struct Services {
    MessageBoxService *messageBox = nullptr;
    SoundService *sound = nullptr;
    ClockService *clock = nullptr;
    DialogService *dialogs = nullptr;
    CursorService *cursor = nullptr;
    ModalHost *modalHost = nullptr;
    ErrorEscapeService *errorEscape = nullptr;
};

// The seams of the services, one slot each.
struct ServiceSlots {
    Slot<MessageBoxService> messageBox{"forms::Services::messageBox"};
    Slot<SoundService> sound{"forms::Services::sound"};
    Slot<ClockService> clock{"forms::Services::clock"};
    Slot<DialogService> dialogs{"forms::Services::dialogs"};
    Slot<CursorService> cursor{"forms::Services::cursor"};
    Slot<ModalHost> modalHost{"forms::Services::modalHost"};
    Slot<ErrorEscapeService> errorEscape{"forms::Services::errorEscape"};
};
ServiceSlots &serviceSlots();

// The services in force. A service that was never installed raises MissingHook with its name at
// its first use.
Services services();

// The title message boxes show when they are given none.
const std::string &appTitle();
void setAppTitle(const std::string &title);

// The classic message box call.
int MsgBox(const std::string &text, int flags = mb::OkOnly, const std::string &title = {});
void Beep();

// The answer a message box gives when nobody is asked: its default button.
int defaultAnswer(int flags);
// The answer of a box the user steps back from (Esc, or the window's close button): its Cancel
// button, the OK of a box with OK alone, else Dismissed, never No or Abort.
int escapeAnswer(int flags);

// The main window's file and printer dialog control.
class CommonDialog : public Control {
public:
    CommonDialog(Form *form, std::string name, int index = -1);

    std::string FileName;
    std::string DialogTitle;
    // "Description|pattern|Description|pattern".
    std::string Filter;
    int FilterIndex = 1;
    std::int32_t Flags = 0;
    std::string InitDir;
    std::string DefaultExt;
    int Copies = 1;
    std::string DeviceName;

    // The file dialogs never raise on a cancel: FileName is empty afterwards.
    void ShowOpen();
    void ShowSave();
    // A cancelled printer dialog raises error 32755 ("Cancel was selected.") in the caller.
    void ShowPrinter();

private:
    void afterFileDialog(bool accepted);
};

} // namespace orvane::forms
