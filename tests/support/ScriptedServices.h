#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/Form.h"
#include "forms/Services.h"

namespace orvane::app {
class Composition;
}

namespace orvane::testsupport {

// A message box that records every call and answers from a script (or with the default button).
// While a box is "open" it can run a callback, for example pending timer ticks.
class ScriptedMessageBox : public forms::MessageBoxService {
public:
    struct Call {
        std::string text;
        int flags;
        std::string title;
    };
    int show(const std::string &text, int flags, const std::string &title) override;

    void answerNext(int answer) { answers.push_back(answer); }
    std::vector<Call> calls;
    std::deque<int> answers;
    std::function<void(const Call &)> whileOpen;
};

class CountingSound : public forms::SoundService {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// Virtual time: a busy wait advances it at once, so long time-outs cost nothing.
class FakeClock : public forms::ClockService {
public:
    std::int64_t msecs() override { return nowMs; }
    void busyWait(std::int64_t ms) override;
    QDateTime now() override { return wallStart.addMSecs(nowMs); }
    void advance(std::int64_t ms) { busyWait(ms); }

    std::int64_t nowMs = 0;
    QDateTime wallStart = QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0));
    // Runs whenever virtual time moves, with the new time.
    std::function<void(std::int64_t)> onAdvance;
};

// Real time, for tests against real devices (a pseudo-terminal): a busy wait sleeps.
class SteadyClock : public forms::ClockService {
public:
    std::int64_t msecs() override;
    double fineMsecs() override;
    void busyWait(std::int64_t ms) override;
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

// File and printer dialogs answered by a script. An empty answer is a cancel.
class ScriptedDialogs : public forms::DialogService {
public:
    bool showOpen(forms::CommonDialog &d) override { return answer(d, "open"); }
    bool showSave(forms::CommonDialog &d) override { return answer(d, "save"); }
    bool showPrinter(forms::CommonDialog &d) override;

    std::deque<std::string> fileAnswers;
    bool printerAccepts = true;
    int printerCopies = 1;
    std::string printerName = "Test Printer";
    std::vector<std::string> shown; // "open:<title>", "save:<title>", "printer"
    std::vector<int> copiesOffered;  // the copies each printer dialog opened with

private:
    bool answer(forms::CommonDialog &d, const char *kind);
};

class RecordingCursor : public forms::CursorService {
public:
    void setBusy(bool busy) override { history.push_back(busy); }
    std::vector<bool> history;
};

// Shows a form "modally" by running the test's callback for it; a form still open afterwards is
// hidden, as if the user had closed it.
class ScriptedModalHost : public forms::ModalHost {
public:
    void runModal(forms::Form &form, forms::Form *owner) override;

    std::function<void(forms::Form &)> onShow;
    std::vector<std::string> shown;
};

class RecordingErrorEscape : public forms::ErrorEscapeService {
public:
    void report(const forms::RunTimeError &e) override { errors.push_back(e); }
    std::vector<forms::RunTimeError> errors;
};

// Puts a fresh set of scripted services (through the composition root) and a fresh workspace in
// force for one test; the previous services come back when it goes.
class ScriptedServices {
public:
    ScriptedServices();
    ~ScriptedServices();
    ScriptedServices(const ScriptedServices &) = delete;
    ScriptedServices &operator=(const ScriptedServices &) = delete;

    ScriptedMessageBox messageBox;
    CountingSound sound;
    FakeClock clock;
    ScriptedDialogs dialogs;
    RecordingCursor cursor;
    ScriptedModalHost modalHost;
    RecordingErrorEscape errors;

    // The seven services, as the program's composition root takes them.
    forms::Services formServices();

private:
    std::unique_ptr<app::Composition> m_wired;
};

} // namespace orvane::testsupport
