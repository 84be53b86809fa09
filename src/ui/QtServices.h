#pragma once

#include <QElapsedTimer>
#include <QStringList>

#include "forms/Services.h"

class QFileDialog;
class QMessageBox;

namespace orvane::ui {

// A message text with CR, LF or CR LF line breaks as Qt shows it (LF only).
QString messageText(const std::string &text);
// "Run-time error 'n':", a blank line and the description.
QString runTimeErrorText(const forms::RunTimeError &error);
// The name filters of a classic "Description|pattern|Description|pattern" filter. Patterns are
// separated by ";"; each matches upper- and lower-case file names, and "*.*" matches every file.
QStringList nameFilters(const std::string &classicFilter);

// A modal box over the active window, else over the main window, which has the keyboard again
// when the box closes. Esc and the window's close button give forms::escapeAnswer.
class QtMessageBox : public forms::MessageBoxService {
public:
    int show(const std::string &text, int flags, const std::string &title) override;
    // Sets up a box for the classic flags (buttons, icon, default button, system-modal).
    static void configure(QMessageBox &box, const std::string &text, int flags, const std::string &title);
    // The classic answer code of the button that closed the box.
    static int answerOf(const QMessageBox &box);
};

class QtSound : public forms::SoundService {
public:
    void beep() override;
};

class QtClock : public forms::ClockService {
public:
    QtClock();
    std::int64_t msecs() override;
    double fineMsecs() override;
    void busyWait(std::int64_t ms) override;
    QDateTime now() override;

private:
    QElapsedTimer m_timer;
};

class QtDialogs : public forms::DialogService {
public:
    bool showOpen(forms::CommonDialog &dialog) override;
    bool showSave(forms::CommonDialog &dialog) override;
    bool showPrinter(forms::CommonDialog &dialog) override;
    // Sets up a file dialog from the common-dialog control, and takes the choice back.
    static void configure(QFileDialog &fd, const forms::CommonDialog &dialog, bool save);
    static void takeChoice(const QFileDialog &fd, forms::CommonDialog &dialog);

private:
    bool runFileDialog(forms::CommonDialog &dialog, bool save);
};

class QtCursor : public forms::CursorService {
public:
    ~QtCursor() override;
    // The hourglass is on or off; asking twice for the same changes nothing.
    void setBusy(bool busy) override;
    bool busy() const { return m_busy; }

private:
    bool m_busy = false;
};

// Runs a modal form in a nested event loop that ends when the form is hidden or unloaded. The
// view shows the form application-modal over its owner.
class QtModalHost : public forms::ModalHost {
public:
    void runModal(forms::Form &form, forms::Form *owner) override;
};

// Shows a run-time error that escaped from a user action in a critical message box titled with
// the program's title; the program goes on.
class QtErrorEscape : public forms::ErrorEscapeService {
public:
    explicit QtErrorEscape(forms::MessageBoxService &box) : m_box(box) {}
    void report(const forms::RunTimeError &error) override;

private:
    forms::MessageBoxService &m_box;
};

// The program's GUI services, put in force for as long as this object lives.
class QtServices {
public:
    QtServices();
    ~QtServices();
    QtServices(const QtServices &) = delete;
    QtServices &operator=(const QtServices &) = delete;

    QtMessageBox messageBox;
    QtSound sound;
    QtClock clock;
    QtDialogs dialogs;
    QtCursor cursor;
    QtModalHost modalHost;
    QtErrorEscape errorEscape{messageBox};

    // The seven services, as the program's composition root takes them.
    forms::Services formServices();
};

} // namespace orvane::ui
