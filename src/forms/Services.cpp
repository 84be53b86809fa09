#include "forms/Services.h"

#include <chrono>
#include <thread>

#include "forms/Form.h"

namespace orvane::forms {

namespace {

class QuietMessageBox : public MessageBoxService {
public:
    int show(const std::string &, int flags, const std::string &) override { return defaultAnswer(flags); }
};

class QuietSound : public SoundService {
public:
    void beep() override {}
};

class SteadyClock : public ClockService {
public:
    std::int64_t msecs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void busyWait(std::int64_t ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

class CancellingDialogs : public DialogService {
public:
    bool showOpen(CommonDialog &) override { return false; }
    bool showSave(CommonDialog &) override { return false; }
    bool showPrinter(CommonDialog &) override { return false; }
};

class NoCursor : public CursorService {
public:
    void setBusy(bool) override {}
};

// Without a view a modal form cannot be answered: it is hidden again at once.
class ClosingModalHost : public ModalHost {
public:
    void runModal(Form &form, Form *) override
    {
        if (form.isLoaded())
            form.Hide();
    }
};

class IgnoringErrorEscape : public ErrorEscapeService {
public:
    void report(const RunTimeError &) override {}
};

Services quietDefaults()
{
    static QuietMessageBox messageBox;
    static QuietSound sound;
    static SteadyClock clock;
    static CancellingDialogs dialogs;
    static NoCursor cursor;
    static ClosingModalHost modal;
    static IgnoringErrorEscape escape;
    return Services{&messageBox, &sound, &clock, &dialogs, &cursor, &modal, &escape};
}

Services &current()
{
    static Services s = quietDefaults();
    return s;
}

std::string &titleSlot()
{
    static std::string title = "Orvane";
    return title;
}

} // namespace

Services &services() { return current(); }

Services installServices(const Services &s)
{
    Services before = current();
    Services defaults = quietDefaults();
    Services next = s;
    if (!next.messageBox) next.messageBox = defaults.messageBox;
    if (!next.sound) next.sound = defaults.sound;
    if (!next.clock) next.clock = defaults.clock;
    if (!next.dialogs) next.dialogs = defaults.dialogs;
    if (!next.cursor) next.cursor = defaults.cursor;
    if (!next.modalHost) next.modalHost = defaults.modalHost;
    if (!next.errorEscape) next.errorEscape = defaults.errorEscape;
    current() = next;
    return before;
}

const std::string &appTitle() { return titleSlot(); }
void setAppTitle(const std::string &title) { titleSlot() = title; }

int MsgBox(const std::string &text, int flags, const std::string &title)
{
    return services().messageBox->show(text, flags, title.empty() ? appTitle() : title);
}

void Beep() { services().sound->beep(); }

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
    if (buttons > 5)
        buttons = 0;
    if (which > 2)
        which = 0;
    return answers[buttons][which];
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
    if (!services().dialogs->showPrinter(*this))
        raise(err::CancelSelected);
}

void CommonDialog::afterFileDialog(bool accepted)
{
    if (!accepted)
        FileName.clear();
}

} // namespace orvane::forms
