#include "shell/KYV32Main.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "forms/files.h"
#include "document/common/SetupDocument.h"
#include "platform/SettingsPaths.h"
#include "shell/frmComms.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "shell/frmSplash.h"

namespace orvane::shell {

frmMain *MainForm = nullptr;
std::int16_t CommTimeoutSeconds = 0;
std::string ProgressSwitch;
std::string ProgramFolder;
forms::Hook<void()> OnProgramEnd("shell::OnProgramEnd");
forms::Hook<void()> ShowModelSelection("shell::ShowModelSelection");
forms::Hook<void(const std::string &)> StepProgressProbe("shell::StepProgressProbe");
std::string CurrentParameterCode;
std::string MonitorModel;

namespace {

bool g_programEnded = false;
// While set, a settings file failure other than a missing file ends the program: the reads of
// start-up. Later reads report the failure and the program goes on.
bool g_settingsFailureEnds = false;
int g_workspaceObserver = 0;

constexpr int kSplashMilliseconds = 3000;

struct SettingsFailureEnds {
    SettingsFailureEnds() { g_settingsFailureEnds = true; }
    ~SettingsFailureEnds() { g_settingsFailureEnds = false; }
    SettingsFailureEnds(const SettingsFailureEnds &) = delete;
    SettingsFailureEnds &operator=(const SettingsFailureEnds &) = delete;
};

// Once the main window has gone the program is over: every window still loaded, visible or not,
// closes with it.
void mainWindowGone()
{
    MainForm = nullptr;
    forms::Workspace &ws = forms::Workspace::current();
    ws.removeObserver(g_workspaceObserver);
    g_workspaceObserver = 0;
    ws.unloadEach(ws.Forms(), forms::UnloadMode::AppWindows, false);
    g_programEnded = true;
    OnProgramEnd();
}

void watchMainWindow(frmMain *main)
{
    forms::Workspace &ws = forms::Workspace::current();
    if (g_workspaceObserver)
        ws.removeObserver(g_workspaceObserver);
    g_workspaceObserver = ws.addObserver([main](forms::WorkspaceEvent e, forms::Form *form) {
        if (e == forms::WorkspaceEvent::FormUnloaded && form == main)
            mainWindowGone();
    });
}

void waitWithoutEvents(std::int64_t ms)
{
    forms::ClockService &clock = *forms::services().clock;
    const std::int64_t start = clock.msecs();
    for (std::int64_t elapsed = 0; elapsed < ms; elapsed = clock.msecs() - start)
        clock.busyWait(ms - elapsed);
}

void showLegalNotice(Language language)
{
    frmSplash &splash = forms::instance<frmSplash>();
    const bool english = language == Language::English;
    splash.lblCopyright.setVisible(english);
    splash.lblWarning.setVisible(english);
    splash.lblWarningG.setVisible(!english);
}

} // namespace

std::string VersionText()
{
    return std::to_string(ORVANE_VERSION_MAJOR) + "." + std::to_string(ORVANE_VERSION_MINOR) + "." +
           std::to_string(ORVANE_VERSION_PATCH);
}

bool ProgramEnded() { return g_programEnded; }

void ResetModuleState()
{
    MainForm = nullptr;
    CommTimeoutSeconds = 0;
    ProgressSwitch.clear();
    ProgramFolder.clear();
    CompareEnabled = 0;
    MarkingSuppressed = 0;
    CurrentParameterCode.clear();
    MonitorModel.clear();
    g_programEnded = false;
    g_settingsFailureEnds = false;
    g_workspaceObserver = 0;
}

StartOutcome Main()
{
    g_programEnded = false;

    // 1. The main window, loaded but not shown: placement and caption.
    frmMain &main = forms::instance<frmMain>();
    MainForm = &main;
    watchMainWindow(&main);

    // 2. The first touch of the settings store creates it and reads the settings file.
    {
        SettingsFailureEnds ends;
        forms::instance<frmOptions>();
    }
    if (g_programEnded)
        return StartOutcome::Ended;

    // 3 and 4. Menus, toolbar and the splash box's legal notice in the chosen language.
    for (Language language : {Language::English, Language::German}) {
        if (!forms::instance<frmOptions>().Language(static_cast<int>(language)).Value())
            continue;
        main.ApplyLanguage(language);
        showLegalNotice(language);
    }

    // 5 to 8. The main window, and the splash box over it for three seconds.
    main.Show();
    frmSplash &splash = forms::instance<frmSplash>();
    splash.Show();
    splash.Refresh();
    waitWithoutEvents(kSplashMilliseconds);
    forms::Workspace::current().unloadInstance<frmSplash>();

    // 9.
    CommTimeoutSeconds = 8;
    ProgressSwitch = "ON";

    // 10. Without a settings file the user chooses the settings first.
    std::int16_t fileMissing = 0;
    {
        SettingsFailureEnds ends;
        ReadSettings(fileMissing);
    }
    if (g_programEnded)
        return StartOutcome::Ended;
    if (fileMissing == 1)
        forms::instance<frmOptions>().Show(forms::ShowMode::Modal, &main);

    // 11. The first set-up.
    if (MainForm)
        MainForm->LoadNewDoc();
    return StartOutcome::Running;
}

std::string CutAtNul(const std::string &text) { return text.substr(0, text.find('\0')); }

std::string WindowsFolder() { return CutAtNul(platform::settingsFolder()); }

std::string SettingsFilePath() { return WindowsFolder() + "/Orvane.ini"; }

namespace {
// The path made absolute (as it is when that fails).
std::string fullPath(const std::string &path)
{
    std::error_code failed;
    const std::filesystem::path full = std::filesystem::absolute(path, failed);
    return failed ? path : full.lexically_normal().string();
}
} // namespace

std::string SettingsErrorText(int number, const std::string &source, const std::string &description,
                              const std::string &closingEnglish)
{
    const bool english = forms::instance<frmOptions>().Language(0).Value();
    return forms::errorReportText(number, source, description, !english) + "\r" +
           (english ? closingEnglish : std::string("Bitte installieren Sie Orvane erneut!"));
}

void ReadSettings(std::int16_t &FileMissing)
{
    frmOptions &store = forms::instance<frmOptions>();
    ProgramFolder = store.Dir1.Path();
    std::array<std::string, 5> values;
    try {
        forms::SequentialReader file = forms::SequentialReader::fromFile(SettingsFilePath());
        for (int i = 0; i < 3; ++i)
            values[static_cast<size_t>(i)] = file.readItem();
        if (file.eof())
            CompareEnabled = 1;
        else
            values[3] = file.readItem();
        if (file.eof())
            forms::Beep();
        else
            values[4] = file.readItem();
    } catch (const forms::RunTimeError &e) {
        // A file that is there but no settings file (a folder, a named pipe, a device, a file
        // far too large) counts as damaged, not as missing.
        const std::string path = SettingsFilePath();
        const bool missing = e.number() == forms::err::FileNotFound || e.number() == forms::err::PathFileAccessError;
        if (missing && forms::fileRefusal(path) == forms::FileRefusal::None) {
            forms::Beep();
            FileMissing = 1;
            return;
        }
        // The box names the file, so that the user can mend or remove it: re-installing leaves it.
        forms::MsgBox(SettingsErrorText(e.number(), e.source(), e.description(), "Please Re-install Orvane.") + "\r" +
                          fullPath(path),
                      forms::mb::Critical | forms::mb::OkOnly, "1. Orvane.ini Error ");
        if (g_settingsFailureEnds)
            g_programEnded = true;
        return;
    }

    // Lines 1 to 5 in order; a value that matches no text of its line changes nothing.
    const std::vector<SettingsLine> &lines = SettingsLines();
    for (size_t line = 0; line < lines.size(); ++line) {
        const std::vector<std::string> &texts = lines[line].texts;
        const auto match = std::find(texts.begin(), texts.end(), values[line]);
        if (match == texts.end())
            continue;
        const int index = static_cast<int>(match - texts.begin());
        auto &group = store.*lines[line].group;
        group(index).setValue(true);
        switch (line) {
        case 0:
            forms::instance<frmMain>().MSComm1.CommPort = static_cast<std::int16_t>(index + 1);
            break;
        case 3:
            CompareEnabled = index == 0 ? 1 : 0;
            break;
        case 4:
            group(1 - index).setValue(false);
            break;
        default:
            break;
        }
    }
}

// --- Transfer progress ---------------------------------------------------------------------------

namespace {
// Each progress step waits more than this after its repaint.
constexpr std::int64_t kStepPauseMs = 5;

class ShellTransferSteps : public link::TransferSteps {
public:
    void enterSection(const std::string &code) override
    {
        CurrentParameterCode = code;
        StepProgress(CurrentParameterCode);
    }
    void verifying() override { ShowVerifying(); }
};
} // namespace

void StepProgress(std::string &Code)
{
    StepProgressProbe(Code);
    if (ProgressSwitch == "OFF")
        return;
    // A project text that begins "QX Fast" transfers without steps. A child window without a
    // project text is an error of the transfer that stepped.
    forms::Form *active = forms::Workspace::current().ActiveForm();
    if (!active)
        forms::raise(forms::err::ObjectVariableNotSet);
    const auto *doc = dynamic_cast<const document::SetupDocument *>(active);
    if (!doc)
        forms::raise(forms::err::ObjectDoesNotSupport);
    if (forms::Left(doc->ProjectText.Text(), 7) == "QX Fast")
        return;

    frmComms &comms = forms::instance<frmComms>();
    comms.PLabel(0).setCaption(Code);
    comms.PBar1.setValue(comms.PBar1.Value() + 1);
    comms.PLabel(1).setCaption(forms::NumText(comms.PBar1.Value()));
    comms.Refresh();

    // More than 5 ms from the refresh, without handling any events: a wait of 5 ms, then whole
    // milliseconds until the clock has passed the mark.
    forms::ClockService &clock = *forms::services().clock;
    const double refreshed = clock.fineMsecs();
    for (double elapsed = 0; elapsed <= kStepPauseMs; elapsed = clock.fineMsecs() - refreshed)
        clock.busyWait(std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(kStepPauseMs - elapsed))));
}

link::TransferSteps &transferSteps()
{
    static ShellTransferSteps steps;
    return steps;
}

} // namespace orvane::shell
