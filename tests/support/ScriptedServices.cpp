/*
 * Records what the program asks of message boxes, dialogs and modal forms, and answers from queues
 * and callbacks the test fills beforehand. Of the two clocks, one only moves a counter and tells
 * its listener, while the other really sleeps. ScriptedServices wires pointers to its own members
 * into the composition, so those members must outlive it.
 */
#include "support/ScriptedServices.h"

#include <chrono>
#include <thread>

#include "app/Composition.h"
#include "forms/Workspace.h"

namespace orvane::testsupport {

int ScriptedMessageBox::show(const std::string &text, int flags, const std::string &title)
{
    calls.push_back({text, flags, title});
    if (whileOpen)
        whileOpen(calls.back());
    // Looked at only after the callback, so whileOpen can still queue the answer to the very box
    // it was called for.
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    return forms::defaultAnswer(flags);
}

void FakeClock::busyWait(std::int64_t ms)
{
    if (ms <= 0)
        return;
    nowMs += ms;
    if (onAdvance)
        onAdvance(nowMs);
}

bool ScriptedDialogs::answer(forms::CommonDialog &d, const char *kind)
{
    shown.push_back(std::string(kind) + ":" + d.DialogTitle);
    // No script and an empty answer both cancel and leave FileName alone, but only the empty
    // answer uses up an entry.
    if (fileAnswers.empty())
        return false;
    std::string a = fileAnswers.front();
    fileAnswers.pop_front();
    if (a.empty())
        return false;
    d.FileName = a;
    return true;
}

bool ScriptedDialogs::showPrinter(forms::CommonDialog &d)
{
    shown.push_back("printer");
    copiesOffered.push_back(d.Copies);
    if (!printerAccepts)
        return false;
    d.Copies = printerCopies;
    d.DeviceName = printerName;
    return true;
}

void ScriptedModalHost::runModal(forms::Form &form, forms::Form *)
{
    shown.push_back(form.Name());
    if (onShow)
        onShow(form);
    if (form.isLoaded() && form.Visible())
        form.Hide();
}

std::int64_t SteadyClock::msecs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double SteadyClock::fineMsecs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::busyWait(std::int64_t ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ScriptedServices::ScriptedServices()
{
    forms::Workspace::reset();
    m_wired = std::make_unique<app::Composition>(app::composeServices(formServices()));
}

forms::Services ScriptedServices::formServices()
{
    return forms::Services{&messageBox, &sound, &clock, &dialogs, &cursor, &modalHost, &errors};
}

ScriptedServices::~ScriptedServices()
{
    // The workspace is reset while the scripted services are still wired, so whatever the reset
    // sets off reaches them and not the previous ones.
    forms::Workspace::reset();
    m_wired.reset();
}

} // namespace orvane::testsupport
