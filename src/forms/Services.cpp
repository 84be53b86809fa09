#include "forms/Services.h"

#include "forms/Form.h"
#include "forms/Hook.h"

namespace orvane::forms {

namespace {

// What stands for a service nobody installed: every use raises MissingHook with its name.
class MissingMessageBox : public MessageBoxService {
public:
    int show(const std::string &, int, const std::string &) override
    {
        throw MissingHook("forms::Services::messageBox");
    }
};

class MissingSound : public SoundService {
public:
    void beep() override { throw MissingHook("forms::Services::sound"); }
};

class MissingClock : public ClockService {
public:
    std::int64_t msecs() override { throw MissingHook("forms::Services::clock"); }
    void busyWait(std::int64_t) override { throw MissingHook("forms::Services::clock"); }
    QDateTime now() override { throw MissingHook("forms::Services::clock"); }
};

class MissingDialogs : public DialogService {
public:
    bool showOpen(CommonDialog &) override { throw MissingHook("forms::Services::dialogs"); }
    bool showSave(CommonDialog &) override { throw MissingHook("forms::Services::dialogs"); }
    bool showPrinter(CommonDialog &) override { throw MissingHook("forms::Services::dialogs"); }
};

class MissingCursor : public CursorService {
public:
    void setBusy(bool) override { throw MissingHook("forms::Services::cursor"); }
};

class MissingModalHost : public ModalHost {
public:
    void runModal(Form &, Form *) override { throw MissingHook("forms::Services::modalHost"); }
};

class MissingErrorEscape : public ErrorEscapeService {
public:
    void report(const RunTimeError &) override { throw MissingHook("forms::Services::errorEscape"); }
};

// A local static is built at first use, so the title can be read or set even while other static
// objects are being initialised.
std::string &titleSlot()
{
    static std::string title = "Orvane";
    return title;
}

} // namespace

ServiceSlots &serviceSlots()
{
    static ServiceSlots seams;
    return seams;
}

// The result is a set of pointers taken at the moment of the call. A service installed later is
// seen by the next call, not by a copy kept from before.
Services services()
{
    static MissingMessageBox messageBox;
    static MissingSound sound;
    static MissingClock clock;
    static MissingDialogs dialogs;
    static MissingCursor cursor;
    static MissingModalHost modal;
    static MissingErrorEscape escape;
    const ServiceSlots &in = serviceSlots();
    // A service nobody installed stands as the one that names itself at its first use.
    const auto inForce = [](const auto &slot, auto *missing) -> std::remove_reference_t<decltype(slot.get())> * {
        // The test comes first because get() throws on an empty slot, which would make one missing
        // service break access to all the others.
        return slot.installed() ? &slot.get() : missing;
    };
    return Services{inForce(in.messageBox, &messageBox), inForce(in.sound, &sound),
                    inForce(in.clock, &clock),           inForce(in.dialogs, &dialogs),
                    inForce(in.cursor, &cursor),         inForce(in.modalHost, &modal),
                    inForce(in.errorEscape, &escape)};
}

const std::string &appTitle() { return titleSlot(); }
void setAppTitle(const std::string &title) { titleSlot() = title; }

int MsgBox(const std::string &text, int flags, const std::string &title)
{
    // An empty title is replaced by the application title.
    return services().messageBox->show(text, flags, title.empty() ? appTitle() : title);
}

void Beep() { services().sound->beep(); }

// The button set picks the row and the default button the column: set 3 with the second button as
// default (which = 1) gives No. Sets with fewer than three buttons repeat their last answer, so
// the index always finds an entry.
int defaultAnswer(int flags)
{
    int buttons = flags & mb::ButtonsMask;
    int which = (flags & mb::DefaultMask) >> 8; // 0, 1 or 2
    static const int answers[6][3] = {
        {mb::Ok, mb::Ok, mb::Ok},
        {mb::Ok, mb::Cancel, mb::Cancel},
        {mb::Abort, mb::Retry, mb::Ignore},
        {mb::Yes, mb::No, mb::Cancel},
        {mb::Yes, mb::No, mb::No},
        {mb::Retry, mb::Cancel, mb::Cancel},
    };
    // Unknown button sets count as a plain OK box, which keeps the index inside the six rows.
    if (buttons > 5)
        buttons = 0;
    if (which > 2)
        which = 0;
    return answers[buttons][which];
}

// Sets with a Cancel button answer Cancel. Yes/No and Abort/Retry/Ignore have none, so they report
// Dismissed; the rest answer OK.
int escapeAnswer(int flags)
{
    switch (flags & mb::ButtonsMask) {
    case mb::OkCancel:
    case mb::YesNoCancel:
    case mb::RetryCancel: return mb::Cancel;
    case mb::YesNo:
    case mb::AbortRetryIgnore: return mb::Dismissed;
    default: return mb::Ok;
    }
}

CommonDialog::CommonDialog(Form *form, std::string name, int index)
    : Control(form, ControlKind::CommonDialog, std::move(name), index)
{
    setVisible(false);
}

void CommonDialog::ShowOpen() { afterFileDialog(services().dialogs->showOpen(*this)); }
void CommonDialog::ShowSave() { afterFileDialog(services().dialogs->showSave(*this)); }

void CommonDialog::ShowPrinter()
{
    // Cancelling the printer dialog raises 32755, unlike the file dialogs, so callers must be
    // ready to catch it.
    if (!services().dialogs->showPrinter(*this))
        raise(err::CancelSelected);
}

// A cancelled file dialog raises nothing; the emptied FileName is how the caller can tell. A name
// set before the call is lost as well.
void CommonDialog::afterFileDialog(bool accepted)
{
    if (!accepted)
        FileName.clear();
}

} // namespace orvane::forms
