/*
 * Runs a motor autotune on a connected drive over the serial port and guides the user through it
 * on seven stacked pages. StartBut_Click picks the routine for the drive family; either one saves
 * the drive's parameters, writes temporary ones, starts the tuning, polls the display and at the
 * end puts the changed values back. RunSequence wraps both and turns exceptions and the run status
 * into the Result text that selects the closing page. The port is shared through AutotuneHost, and
 * its input mode has to suit the step: binary for parameters, text for the display.
 */
#include "wizards/WizardSLV.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include <QLoggingCategory>

#include "forms/Hook.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "link/InverterLink.h"
#include "link/RO100Blocks.h"
#include "link/RO100Panel.h"
#include "link/RO100ParameterImage.h"
#include "link/da300/CommandWord.h"
#include "link/da300/DA300ImageCodec.h"
#include "link/da300/EepromTransfer.h"

namespace orvane::wizards {

namespace {

Q_LOGGING_CATEGORY(lcAutotune, "orvane.autotune", QtWarningMsg)

constexpr int PageCount = 7;
// The values are the indexes of the Question frames, so their order has to match the frames filled
// in the constructor.
enum Page { MethodPage = 0, CheckPage, StartPage, ProgressPage, CommFailurePage, TuneFailurePage, SuccessPage };

// The poll gives up after this many whole seconds since the start key.
constexpr int TuningLimitSeconds = 200;
// The pauses around the tuning.
constexpr std::int64_t PauseMs = 5000;

// The tuning status of a run.
enum TuningStatus { NoFailure = 0, CommunicationFailure = 1, TuningFailure = 2 };

// The progress lines.
enum Line {
    // The values index ProgressLabel and the caption table in the constructor; a line added here
    // needs its caption at the same position.
    ReadLine = 0,
    PrepareLine,
    StartLine,
    PollLine,
    SuccessLine,
    FailureLine,
    UpdateLine,
    CompleteLine,
};

// StartBut_Click compares this with the first 5 characters of the model, so its length has to stay
// 5.
const char *const DA300Prefix = "DA300";

// A time-out of a link call ends the run with "Failed".
struct LinkTimedOut {};

// A reading or read-back of the drive's memory as a link call's failure flag: 0 only when it came
// whole, kept in step with the drive and (a read-back) matched what was written.
std::int16_t inStep(link::ReadCheck read) { return read == link::ReadCheck::Same ? 0 : 1; }

// The two parameter blocks of an RO100, seen by parameter code.
struct RO100Values {
    // References, not copies: writing through bytes() changes the blocks handed in, which have to
    // outlive this object.
    platform::SerialBytes &block1;
    platform::SerialBytes &block2;

    static link::ValuePlace place(std::string_view code)
    {
        return link::valuePlace(code, link::ImageLayout::RO100Layout);
    }
    std::span<std::uint8_t> bytes(std::string_view code) const { return link::valueBytes(block1, block2, place(code)); }
};

// The values the preparation changes and the end of a run puts back.
constexpr std::string_view PreparedRO100Values[] = {"A01", "A02", "F01", "A51", "F03"};
// F003 is absent because the DA300 preparation, unlike the one for the RO100, does not write it.
constexpr std::string_view PreparedDA300Values[] = {"A001", "A002", "F001", "A051"};

// The bytes of one value become those of another of the same size.
void copyValue(std::span<const std::uint8_t> from, std::span<std::uint8_t> to)
{
    // Without this test a shorter target would be written past its end. The error raised here is
    // caught in RunSequence and ends the run.
    if (from.size() != to.size())
        forms::raise(forms::err::InvalidProcedureCall);
    std::copy(from.begin(), from.end(), to.begin());
}

// The span points into the image, so the caller edits the image itself and must keep it alive.
std::span<std::uint8_t> da300Bytes(link::da300::DA300EepromImage &image, std::string_view code)
{
    return link::da300::valueBytes(image, link::da300::eepromValuePlace(code));
}

void pause(std::int64_t ms) { forms::services().clock->busyWait(ms); }

std::int64_t nowMs() { return forms::services().clock->msecs(); }

// The port closed, in the mode given, and opened again.
void reopen(platform::SerialPort &port, platform::InputModes mode)
{
    // The mode changes while the port is closed, as it also does between the steps of the two
    // routines.
    port.setPortOpen(false);
    port.setInputMode(mode);
    port.setPortOpen(true);
}

// The Upload command with the progress steps switched off around it (also when it fails).
void uploadQuietly(AutotuneHost &host)
{
    struct Restore {
        AutotuneHost &host;
        ~Restore() { host.setProgressSwitch("ON"); }
    };
    host.setProgressSwitch("OFF");
    Restore restore{host};
    host.upload();
}

} // namespace

// The slot is a function-local static, so it exists at the first call whatever order other static
// objects are built in.
forms::Slot<AutotuneHost> &autotuneHostSlot()
{
    static forms::Slot<AutotuneHost> host("wizards::AutotuneHost");
    return host;
}

AutotuneHost &autotuneHost() { return autotuneHostSlot().get(); }

WizardSLV::WizardSLV() : WizardSLV(Language::English) {}

WizardSLV2::WizardSLV2() : WizardSLV(Language::German) {}

WizardSLV::WizardSLV(Language language)
    : Form(language == Language::German ? "WizardSLV2" : "WizardSLV"), m_language(language)
{
    setCaption(t("Inverter Macro-wizard - SLV Autotune", "Umrichter Makro-Assistant - SLV Autotuning"));
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    setWidth(9270);
    setHeight(4440);
    setScaleSize(9180, 4035);

    // The frames lie at the same place, so ZOrder(0) on one of them is what shows a page.
    for (int k = 0; k < PageCount; ++k)
        Question.Load(k).Move(120, 120, 5775, 3255);

    auto heading = [](forms::Label &label, const char *caption, bool bold) {
        label.setCaption(caption);
        label.setFontBold(bold);
        label.Move(120, 360, 5535, 255);
    };
    auto line = [](forms::Label &label, const char *caption, int top, int height = 255) {
        label.setCaption(caption);
        label.setWordWrap(true);
        label.Move(360, top, 5295, height);
    };
    // The option buttons or check boxes of a page, one a caption pair, 480 twips apart.
    auto choices = [this](auto &array, const auto &captions) {
        for (int i = 0; i < static_cast<int>(std::size(captions)); ++i) {
            auto &choice = array.Load(i);
            choice.setCaption(t(captions[i][0], captions[i][1]));
            choice.Move(240, 960 + 480 * i, 5475, 315);
        }
    };

    // Page 0: the tuning method; static at design.
    heading(Label1, t("1. Method of Motor Data Autotune ?", "1. Motor-Autotuning Wahl ?"), false);
    const char *methods[2][2] = {
        {"Static Autotune (Motor does not rotate).", "Statisch (Motor dreht nicht)."},
        {"Dynamic Autotune (Motor rotates as 80% of base speed A003).", "Dynamisch (Motor dreht mit 80% von A003)."},
    };
    choices(TuneType, methods);
    TuneType(0).setValue(true);
    Q1But.setCaption(t("Next", "Weiter"));
    Q1But.Move(4200, 2640, 1335, 495);
    placeOn(Question(MethodPage), {&Label1, &TuneType(0), &TuneType(1), &Q1But});

    // Page 1: the check list; every box clear at design.
    heading(Label4, t("2. Check list ...", "2. Check Liste ..."), false);
    const char *checks[3][2] = {
        {"Is communication lead connected ?", "Ist das Kommunikationskabel angeschlossen?"},
        {"Is the inverter switched 'On' ?", "Ist der Umrichter an Netzspannung?"},
        {"Are you prepared for motor shaft rotation/movement ?", "Sind Sie sich sicher dass der Motor drehen darf?"},
    };
    choices(Check, checks);
    placeOn(Question(CheckPage), {&Label4, &Check(0), &Check(1), &Check(2)});

    // Page 2: the warning and the start button.
    heading(Label8, t("3. Autotune Function.", "3. Autotuning Ablauf."), false);
    line(Label7,
         t("Warning: After selecting this function the inverter will commence with autotune facility which will cause "
           "the motor shaft to rotate/move !",
           "Warnung: Nach Anwahl von Autotuning wird der Umrichter mit der der Magnetisierung des Motors beginnen und "
           "drehen!"),
         720, 855);
    Label7.setFontBold(true);
    Label7.setForeColor(forms::colors::rgb(255, 0, 0));
    StartBut.setCaption(t("Start Autotune Function", "Autotuning Start"));
    StartBut.setFontBold(true);
    StartBut.setFontSize(9.75);
    StartBut.Move(1200, 1800, 3255, 975);
    placeOn(Question(StartPage), {&Label8, &Label7, &StartBut});

    // Page 3: the progress lines, all invisible at design; 4 and 5 share one place.
    heading(Label3, t("4. SLV Autotune in Progress..", "4. SLV Autotuning läuft..."), true);
    const char *lines[8][2] = {
        {"1. Read existing setup of Inverter.", "1. Lese Set-Up des Umrichters."},
        {"2. Prepare Inverter for Autotune process.", "2. Bereite Umricher auf Start."},
        {"3. Send Start Command to Inverter.", "3. Sende Start-Kommando."},
        {"4. Check for completion of Autotune process.", "4. Prüfe Autotuning Vorgang."},
        {"5. Autotune Successful !!", "5. Autotuning abgeschlossen!!"},
        {"5. Autotune Failed !!", "5. Autotuning fehlerhaft!!"},
        {"6. Updating Inverter Set-up with Autotune Data.", "6. Einarbeitung der Daten in den Umrichter."},
        {"7. SLV Autotune Wizard Complete.", "7. SLV Autotuning Wizard erfolgreich beendet."},
    };
    for (int k = 0; k < 8; ++k) {
        forms::Label &l = ProgressLabel.Load(k);
        // FailureLine takes the row of SuccessLine, and the later lines move up by one: index 5
        // has row 4 and top 720 + 360 * 4 = 2160, index 6 has row 5 and top 2520.
        const int row = k <= SuccessLine ? k : k - 1;
        line(l, t(lines[k][0], lines[k][1]), 720 + 360 * row);
        l.setFontBold(k == SuccessLine || k == FailureLine);
        l.setVisible(false);
        placeOn(Question(ProgressPage), {&l});
    }
    DisplayText.setText("VPX Text Data");
    DisplayText.setVisible(false);
    DisplayText.Move(3720, 300, 1935, 315);
    placeOn(Question(ProgressPage), {&Label3, &DisplayText});

    // Page 4: the communication failure.
    heading(Label2, t("5. Communications Failed !", "5. Kommunikation fehlerhaft!"), true);
    const char *comm[4][2] = {
        {"1. Ensure communication leads have been connected.", "1. Ist das Komminikationskabel angeschlossen?"},
        {"2. Ensure a mains supply has been applied to the inverter.", "2. Ist der Umrichter an Netzspannung?"},
        {"3. Ensure correct model of inverter is connected.", "3. Ist der richtige Umrichtertyp angewählt?"},
        {"Once the above has been checked then try again.", "Wenn alles O.K. dann bitte Vorgang wiederholen."},
    };
    placeOn(Question(CommFailurePage), {&Label2});
    // LabelQ4 is shared by three pages: 0 to 3 here, 4 to 7 (12 instead of 4 in German) on the
    // next, 8 to 11 on the last. An added line needs an index that none of them uses.
    for (int i = 0; i < 4; ++i) {
        line(LabelQ4.Load(i), t(comm[i][0], comm[i][1]), 840 + 480 * i + (i == 3 ? 240 : 0), 435);
        placeOn(Question(CommFailurePage), {&LabelQ4(i)});
    }

    // Page 5: the tuning failure; the German window has its last line as element 12.
    heading(Label5, t("5. Autotune function has failed !", "5. Autotuning Routine fehlerhaft!"), true);
    struct Row {
        int index;
        const char *english;
        const char *german;
    };
    const Row tuning[4] = {
        {7, "1. Ensure Motor is connected to Inverter.", "1. Stellen Sie sicher dass der Motor angeschlossen ist."},
        {6, "2. Ensure Motor is no less than one power size smaller than Inverter.",
         "2. Ist der Motor max. eine Typenreihe kleiner als Umrichter (5,5kW Umrichter dann 4kW Motor)."},
        {5, "3. Ensure that any brakes on motor output have been released.",
         "3. Stellen Sie sicher dass keine externen Bremsen den Vorgang negativ beeinflussen."},
        {language == Language::German ? 12 : 4, "Once the above has been checked then try again.",
         "Wenn alles O.K. dann bitte Vorgang wiederholen."},
    };
    placeOn(Question(TuneFailurePage), {&Label5});
    for (int i = 0; i < 4; ++i) {
        line(LabelQ4.Load(tuning[i].index), t(tuning[i].english, tuning[i].german),
             840 + 540 * i + (i == 3 ? 180 : 0), 495);
        placeOn(Question(TuneFailurePage), {&LabelQ4(tuning[i].index)});
    }

    // Page 6: the success and the notes on the motor constants.
    line(Label6,
         t("5. Autotune Successful ! - SLV Autotune Macro-wizard Complete.",
           "5. Autotuning erfolgreich abgeschlossen! SLV Autotuning Makro-Assistent komplett abgeschlossen. "),
         360, 435);
    Label6.setFontBold(true);
    Label6.setLeft(120);
    const Row notes[4] = {
        {8,
         "Notes: Should you experience motor instability, often caused by either light or heavy motor loads, then "
         "adjust.",
         "Anmerkung: Bitte beachten Sie etwaige Motordrehzahlschwankungen, die durch zu träge Lasten verursacht werden "
         "könnten."},
        {11, "1. Motor Stabilization Constant H06 - Higher value slower response.",
         "1. Motor-Stabilisationskonstante H06 - größer dann langsame Anregelzeit."},
        {9, "2. Motor Constant  J H34 - Motor Inertia, Higher value slower response.",
         "2. Motor Konstante J H34 - Motorträgheitsmoment größer dann lansame Anregelzeit."},
        {10, "3. Motor Constant KP H05 - Speed Response, Higher value slower response.",
         "3. Motor Konstante KP H05 - Konstante größer dann langsame Anregelzeit. "},
    };
    placeOn(Question(SuccessPage), {&Label6});
    for (int i = 0; i < 4; ++i) {
        line(LabelQ4.Load(notes[i].index), t(notes[i].english, notes[i].german), i == 0 ? 960 : 1200 + 540 * i,
             i == 0 ? 615 : 495);
        placeOn(Question(SuccessPage), {&LabelQ4(notes[i].index)});
    }

    // Under the pages.
    ProgressBar.setMin(0);
    // TuningPastLimit sets the bar to 199 at most, so both maximums leave room.
    ProgressBar.setMax(language == Language::German ? 200 : 201);
    ProgressBar.Move(120, 3600, 4215, 255);
    CancelBut.setCaption(t("Exit", "Beenden"));
    CancelBut.Move(4440, 3480, 1455, 495);
    // Esc closes the wizard as Exit does (not while a tuning runs: Exit is disabled then).
    CancelBut.setCancel(true);
    Picture1.setPicture("WizardSLV");
    Picture1.Move(6000, 120, 3135, 3810);

    Q1But.Click = [this] { Q1But_Click(); };
    Check.on(&forms::CheckBox::Click, [this](int i) { Check_Click(i); });
    StartBut.Click = [this] { StartBut_Click(); };
    CancelBut.Click = [this] { CancelBut_Click(); };
}

void WizardSLV::Form_Load()
{
    Question(MethodPage).ZOrder(0);
    // The drive's text is written to this box in any run; the project text only decides whether it
    // is seen.
    if (activeDocument().ProjectText.Text() == "Verbose")
        DisplayText.setVisible(true);
}

void WizardSLV::Form_Unload(int &Cancel)
{
    Cancel = 0;
    setVisible(false);
}

int WizardSLV::shownPage() const
{
    int top = -1;
    // Goes through all controls without stopping, so the last frame found wins. This takes
    // controls() to run from back to front; with no frame found the result is -1.
    for (const forms::Control *c : controls())
        if (c->Name() == Question.Name())
            top = c->Index();
    return top;
}

void WizardSLV::Q1But_Click() { Question(CheckPage).ZOrder(0); }

void WizardSLV::Check_Click(int Index)
{
    (void)Index;
    // The boxes may be ticked in any order; the tick that completes the three opens the start
    // page.
    if (Check(0).Value() == 1 && Check(1).Value() == 1 && Check(2).Value() == 1)
        Question(StartPage).ZOrder(0);
}

void WizardSLV::CancelBut_Click()
{
    setVisible(false);
    Unload();
}

void WizardSLV::StartBut_Click()
{
    // Result keeps this value if neither model test matches; none of the closing pages is then
    // brought up.
    std::string Result = "Start";
    CancelBut.SetFocus();
    Question(ProgressPage).ZOrder(0);
    // The document's model, not the connected drive, decides which routine runs.
    if (forms::StartsWithExact(activeDocument().InvModel.Text(), document::model::Fulmar,
                               document::model::Fulmar.size())) {
        Refresh();
        CancelBut.setEnabled(false);
        AutotuneRO100(Result);
    }
    if (forms::Left(activeDocument().InvModel.Text(), 5) == DA300Prefix) {
        Refresh();
        CancelBut.setEnabled(false);
        AutotuneDA300(Result);
    }
    // Reached after failed runs too, because RunSequence turns link time-outs and run-time errors
    // into Result instead of letting them through.
    CancelBut.setEnabled(true);
    CancelBut.SetFocus();
    qCDebug(lcAutotune) << "result:" << Result.c_str();
    if (Result == "Failed")
        Question(CommFailurePage).ZOrder(0);
    else if (Result == "TuneNG")
        Question(TuneFailurePage).ZOrder(0);
    else if (Result == "OK")
        Question(SuccessPage).ZOrder(0);
}

// Called once per poll with whole seconds. At 199 the bar moves and polling goes on; at 200 the
// run counts as a tuning failure, and the caller leaves its loop but still goes on to put the
// values back.
bool WizardSLV::TuningPastLimit(int elapsed, int &status)
{
    if (elapsed >= TuningLimitSeconds) {
        status = TuningFailure;
        ShowProgressLine(FailureLine);
        return true;
    }
    ProgressBar.setValue(elapsed);
    Refresh();
    return false;
}

void WizardSLV::ShowProgressLine(int k)
{
    ProgressLabel(k).setVisible(true);
    // The steps run inside the click handler and hold up normal drawing, so without this a line
    // could appear only after the work it announces.
    Refresh();
}

// The language is taken from the host and not from this window, and the title ends with the host's
// current parameter code.
void WizardSLV::ReportRunTimeError(const forms::RunTimeError &e)
{
    AutotuneHost &host = autotuneHost();
    const bool german = host.german();
    forms::MsgBox(forms::errorReportText(e, german) + "\r", forms::mb::Critical,
                  (german ? "Fehler SLV Wizard " : "SLV Wizard Error ") + host.currentParameterCode());
}

// Reads both parameter blocks, prepares a copy, chooses the tuning on the drive's panel by key
// presses and polls the panel text. The steps run in a lambda handed to RunSequence, so a throw
// from check skips all remaining steps and the port is closed there.
void WizardSLV::AutotuneRO100(std::string &Result)
{
    AutotuneHost &host = autotuneHost();
    platform::SerialPort &port = host.port();
    const int timeout = host.commTimeoutSeconds();
    std::string display;
    RunSequence(Result, [&](int &status) {
        // Ends the run with "Failed" when a link call reported a time-out.
        auto check = [&status](std::int16_t timedOut) {
            // The status is set before the throw because the exception carries nothing;
            // RunSequence sees it through the reference. A value other than 1, such as
            // BlocksRefused, passes.
            if (timedOut == 1) {
                status = CommunicationFailure;
                throw LinkTimedOut{};
            }
        };
        // What the drive holds after a write is read back; a drive that does not hold it (block 2
        // alone after a refused block 1) ends the run as a time-out does.
        auto verifyBlocks = [&](const platform::SerialBytes &b1, const platform::SerialBytes &b2, std::int16_t written) {
            const bool refused = written == link::BlocksRefused;
            check(inStep(link::ReadBackParameterBlocks(port, timeout, b1, b2, refused).outcome));
        };
        ShowProgressLine(ReadLine);
        // Only an RO100 holds the parameters at the places the preparation writes.
        std::string model;
        link::DetectPanelModel(port, timeout, host.german(), model);
        qCDebug(lcAutotune) << "connected:" << model.c_str();
        // An empty name fails this test too, and in either case the preparation has not written
        // anything yet.
        if (model != link::DetectedRO100) {
            status = CommunicationFailure;
            throw LinkTimedOut{};
        }
        port.setInputMode(platform::InputModes::Binary);
        port.setPortOpen(true);

        // The blocks go back to the drive: only a reading in step with it is taken.
        platform::SerialBytes saved1, saved2;
        std::int16_t flag = 0;
        check(inStep(link::ReadParameterBlocksInStep(port, timeout, saved1, saved2)));
        // saved1 and saved2 are not changed after this, as they are the source for putting the
        // values back.
        platform::SerialBytes work1 = saved1, work2 = saved2;
        ShowProgressLine(PrepareLine);

        const RO100Values work{work1, work2}, kept{saved1, saved2};
        link::putNumber(work.bytes("A01"), 2);    // internal parameter
        link::putNumber(work.bytes("A02"), 2);    // start/stop buttons
        link::putNumber(work.bytes("F01"), 3000); // 30.00 Hz
        // Only one bit changes here, while the end of the run copies the bytes of A51 back whole.
        link::setBitWhen(work.bytes("A51")[0], RO100Values::place("A51").bit, 0); // DC braking off
        copyValue(work.bytes("F02"), work.bytes("F03")); // deceleration as long as acceleration
        // A refusal is not acted on.
        link::WriteParameterBlocks(port, timeout, host.statusBar(), work1, work2, flag);
        check(flag);
        verifyBlocks(work1, work2, flag);

        // The panel keys and the panel text are handled in text mode; the wait comes before the
        // first key.
        reopen(port, platform::InputModes::Text);
        pause(PauseMs);

        auto press = [&](std::uint16_t key, int times) {
            for (int i = 0; i < times; ++i) {
                // The flag is tested after each press, so a key that timed out ends the sequence
                // before later keys meet a panel in another state than expected.
                link::PressPanelKey(port, timeout, key, flag);
                check(flag);
            }
        };
        press(link::KeyPanel0100, 1);
        press(link::KeyPanel0200, 1);
        press(link::KeyPanel1000, 5);
        press(link::KeyPanel0200, 1);
        press(link::KeyPanel0800, 2);
        // The number of presses is the only difference between the methods: two for static, one
        // for dynamic.
        press(link::KeyPanel1000, TuneType(0).Value() ? 2 : 1);
        press(link::KeyPanel0400, 1);

        ShowProgressLine(StartLine);
        press(link::KeyStart, 1);
        ShowProgressLine(PollLine);

        // Taken after the start key has gone out, so the limit does not count the preparation.
        const std::int64_t start = nowMs();
        for (;;) {
            // The display text is empty on the first pass. A text read in one pass is tested for
            // the end at the top of the next.
            if (forms::Left(display, 10) == "Tuning END")
                break;
            Refresh();
            // Whole seconds by integer division: 199999 ms count as 199 and polling goes on,
            // 200000 ms reach the limit.
            const auto elapsed = static_cast<int>((nowMs() - start) / 1000);
            std::int16_t digit = 0;
            link::ReadPanelText(port, timeout, display, digit, flag);
            DisplayText.setText(display);
            // Tested before the time-out flag, so a failure text counts as a tuning failure and
            // the run goes on to put the values back.
            if (forms::Left(display, 3) == "ERR" || forms::Left(display, 9) == "Tuning NG") {
                status = TuningFailure;
                ShowProgressLine(FailureLine);
                break;
            }
            if (flag == 1) {
                ShowProgressLine(FailureLine);
                check(flag);
            }
            if (TuningPastLimit(elapsed, status))
                break;
        }

        std::int16_t flag2 = 0;
        // Sent after success and after a tuning failure alike, while the port is still in text
        // mode.
        link::PressPanelKey(port, timeout, link::KeyReset, flag2);
        check(flag2);
        port.setPortOpen(false);
        if (forms::Left(display, 10) == "Tuning END") {
            ProgressBar.setValue(0);
            DisplayText.setText("Complete!");
            ShowProgressLine(SuccessLine);
        }

        port.setInputMode(platform::InputModes::Binary);
        port.setPortOpen(true);
        pause(PauseMs);
        ShowProgressLine(UpdateLine);
        // A successful tuning changes the drive's data, so the blocks are read again rather than
        // overwritten with the earlier ones. After a failure the working copy still holds the
        // prepared blocks, and putting the five values back makes it equal to the saved ones.
        if (status != TuningFailure)
            check(inStep(link::ReadParameterBlocksInStep(port, timeout, work1, work2)));
        for (std::string_view code : PreparedRO100Values)
            copyValue(kept.bytes(code), work.bytes(code));
        if (status != TuningFailure) {
            link::putNumber(work.bytes("H02"), 1); // autotuned motor data
            link::putNumber(work.bytes("A44"), 2); // sensorless vector
        }
        link::WriteParameterBlocks(port, timeout, host.statusBar(), work1, work2, flag2);
        check(flag2);
        verifyBlocks(work1, work2, flag2);
        pause(PauseMs);
        port.setPortOpen(false);

        CompleteRun(status, Result);
    });
}

// Follows the same course as AutotuneRO100, but on one memory image instead of two blocks, and
// starts the tuning with a command word instead of panel keys. The tuning method is therefore
// written along with the preparation.
void WizardSLV::AutotuneDA300(std::string &Result)
{
    AutotuneHost &host = autotuneHost();
    platform::SerialPort &port = host.port();
    const link::da300::LinkContext ctx{port, host.commTimeoutSeconds(), host.german()};
    std::string display;
    // The operator text begins at the reply's second character.
    auto shows = [&display](int from, const char *text) {
        // Takes exactly as many characters as the text has, 12 for the OK text with its four
        // spaces, so whatever follows on the display is ignored and a shorter display does not
        // match.
        return forms::Mid(display, from, forms::Len(text)) == text;
    };
    RunSequence(Result, [&](int &status) {
        auto check = [&status](int failed) {
            if (failed == 1) {
                status = CommunicationFailure;
                throw LinkTimedOut{};
            }
        };
        // What the drive holds after a write is read back; a drive that does not hold it ends
        // the run as a time-out does.
        auto verifyImage = [&](const link::da300::DA300EepromImage &sent) {
            check(inStep(link::da300::ReadBackEepromImage(ctx, sent).outcome));
        };
        ShowProgressLine(ReadLine);
        port.setInputMode(platform::InputModes::Binary);
        port.setPortOpen(true);
        const std::string projectText = activeDocument().ProjectText.Text();
        link::da300::DA300EepromImage saved;
        check(inStep(link::da300::ReadEepromImageInStep(ctx, projectText, saved)));
        link::da300::DA300EepromImage work = saved;
        ShowProgressLine(PrepareLine);

        link::putNumber(da300Bytes(work, "A001"), 2);    // internal parameter
        link::putNumber(da300Bytes(work, "A002"), 2);    // start/stop buttons
        link::putNumber(da300Bytes(work, "F001"), 3000); // 30.00 Hz
        link::putNumber(da300Bytes(work, "A051"), 0);    // DC braking off
        link::putNumber(link::da300::valueBytes(work, link::da300::AutotuneMethodPlace), TuneType(0).Value() ? 1 : 2);
        check(link::da300::WriteEepromImage(ctx, work));
        verifyImage(work);

        ShowProgressLine(StartLine);
        // Only the time-out is acted on here; other results let the run go on.
        if (link::da300::SendCommandWord(ctx, 1) == link::da300::KeyStepTimedOut)
            check(1);
        // The start command goes out in binary mode and the operator text is fetched in text mode,
        // hence the change between them.
        port.setPortOpen(false);
        ShowProgressLine(PollLine);
        port.setInputMode(platform::InputModes::Text);
        port.setPortOpen(true);

        const std::int64_t start = nowMs();
        for (;;) {
            if (shows(2, "TUNING    OK"))
                break;
            const auto elapsed = static_cast<int>((nowMs() - start) / 1000);
            display = link::da300::FetchOperatorText(ctx);
            DisplayText.setText(display);
            // ERR is the one failure answered with a further command word; an NG text only ends
            // the polling.
            if (shows(2, "ERR")) {
                status = TuningFailure;
                ShowProgressLine(FailureLine);
                // Its time-out is not acted on.
                link::da300::SendCommandWord(ctx, 3);
                break;
            }
            if (shows(2, "TUNING    NG")) {
                status = TuningFailure;
                ShowProgressLine(FailureLine);
                break;
            }
            // Compared from the first character and as a whole, unlike the drive's texts, and
            // handled as a link failure: the line is shown first because check throws.
            if (display == "Failed") {
                ShowProgressLine(FailureLine);
                check(1);
            }
            if (TuningPastLimit(elapsed, status))
                break;
        }

        port.setPortOpen(false);
        if (shows(2, "TUNING    OK")) {
            ProgressBar.setValue(0);
            DisplayText.setText("Complete!");
            ShowProgressLine(SuccessLine);
        }
        pause(PauseMs);
        port.setInputMode(platform::InputModes::Binary);
        port.setPortOpen(true);
        ShowProgressLine(UpdateLine);
        // Read again only after success, to pick up what the tuning stored. After a failure the
        // working copy is still the prepared image, so the loop below is what brings the saved
        // values into it.
        if (status != TuningFailure)
            check(inStep(link::da300::ReadEepromImageInStep(ctx, projectText, work)));
        for (std::string_view code : PreparedDA300Values)
            copyValue(da300Bytes(saved, code), da300Bytes(work, code));
        if (status != TuningFailure) {
            link::putNumber(da300Bytes(work, "H002"), 1); // autotuned motor data
            // Sensorless vector is 3 here and 2 on the RO100, so the two routines cannot share the
            // number.
            link::putNumber(da300Bytes(work, "A044"), 3); // sensorless vector
        }
        check(link::da300::WriteEepromImage(ctx, work));
        verifyImage(work);
        port.setPortOpen(false);

        CompleteRun(status, Result);
    });
}

// Gives both routines one way of ending. A link time-out has already set the status, so its
// handler is empty; a run-time error is reported and then counted as a communication failure.
// After success Result is not touched, since CompleteRun has set it to "OK" by then.
void WizardSLV::RunSequence(std::string &Result, const std::function<void(int &)> &steps)
{
    platform::SerialPort &port = autotuneHost().port();
    int status = NoFailure;
    try {
        steps(status);
    } catch (const LinkTimedOut &) {
    } catch (const forms::RunTimeError &e) {
        ReportRunTimeError(e);
        status = CommunicationFailure;
    }
    if (status == CommunicationFailure) {
        Result = "Failed";
        // A throw can come while the port is open, so it is closed here before the mode changes.
        port.setPortOpen(false);
        port.setInputMode(platform::InputModes::Text);
    } else if (status == TuningFailure) {
        Result = "TuneNG";
        // After a tuning failure the steps have run to their end and closed the port already.
        port.setInputMode(platform::InputModes::Text);
    }
}

// Ends both routines once the values are back in the drive. After a tuning failure the completion
// line still appears, but Result is left to RunSequence. "OK" is set last, so an upload that
// throws does not get that far.
void WizardSLV::CompleteRun(int status, std::string &Result)
{
    if (status != TuningFailure)
        uploadQuietly(autotuneHost());
    ShowProgressLine(CompleteLine);
    if (status != TuningFailure)
        Result = "OK";
}

void ShowWizardSLV(Language language, forms::Form *owner)
{
    // The window type carries the language, so the choice between the two windows is made by type
    // alone.
    if (language == Language::German)
        forms::instance<WizardSLV2>().Show(forms::ShowMode::Modal, owner);
    else
        forms::instance<WizardSLV>().Show(forms::ShowMode::Modal, owner);
}

} // namespace orvane::wizards
