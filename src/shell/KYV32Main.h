#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "forms/Hook.h"
#include "marking/KYV32Compare.h"
#include "link/TransferSteps.h"

// The program's start-up, its module variables and the settings file reader.
namespace orvane::shell {

class frmMain;

// --- Module variables (zero or empty when the process starts) ----------------------------------

// The one main window; null before start-up and after the main window has gone.
extern frmMain *MainForm;
// Reply time-out of every serial wait, in seconds.
extern std::int16_t CommTimeoutSeconds;
// "ON" while transfers show their progress steps.
extern std::string ProgressSwitch;
// The folder the outside programs are started in.
extern std::string ProgramFolder;
// 1 when the user wants change marking (kept by the change marking).
using marking::CompareEnabled;
// 1 while change marking is to do nothing (kept by the change marking).
using marking::MarkingSuppressed;
// The code of the parameter section being transferred; the transfer error boxes name it. Every
// image section sets it first; it is never cleared, so it keeps the last code between transfers.
extern std::string CurrentParameterCode;
// The model word of the drive the Online Monitor command found: "?????" from the start of every
// run of the command until it recognises one; the monitor window reads it.
extern std::string MonitorModel;

// --- Transfer progress ---------------------------------------------------------------------------

// One step of the transfer progress window with the section's code: nothing while ProgressSwitch
// is "OFF" or the active document's project text begins "QX Fast"; otherwise the code and the
// next step count in the window (loading it when nobody showed it), a repaint and a busy wait of
// more than 5 ms. Its errors (a bar past its maximum, an active child without a project text)
// reach the caller.
void StepProgress(std::string &Code);
// Runs first at each call of StepProgress with its code: a probe for tests; the program's
// composition root installs one that does nothing.
extern forms::Hook<void(const std::string &)> StepProgressProbe;
// The image walks' section steps: CurrentParameterCode := the code, then StepProgress with it.
// The program's composition root installs it in link::transferStepsSlot.
link::TransferSteps &transferSteps();

// --- Version -------------------------------------------------------------------------------------

// "major.minor.revision" of this build, for example "2.1.2".
std::string VersionText();

// --- Start-up and end ----------------------------------------------------------------------------

enum class StartOutcome {
    Running, // the main window is open; the program lives on in it
    Ended,   // a settings failure ended the program during start-up
};

// The start procedure: main window, settings store, language, splash box, settings check and
// the first new set-up.
StartOutcome Main();

// True once the program has ended: a settings failure at start-up, or the main window has gone.
bool ProgramEnded();

// Runs once when the main window has gone; the application quits its event loop there. The
// program's composition root installs it.
extern forms::Hook<void()> OnProgramEnd;

// Sizes and shows the model-selection dialog for a new set-up, modally and owned by the main
// window, and returns when it has closed. LoadNewDoc runs it. The program's composition root
// installs it.
extern forms::Hook<void()> ShowModelSelection;

// Puts the module variables and the start-up state back to their values at process start. The
// installed hooks stay as they are.
void ResetModuleState();

// --- Settings file -------------------------------------------------------------------------------

// The part of text before its first NUL character (all of it when there is none).
std::string CutAtNul(const std::string &text);

// The folder of the settings file; empty when it cannot be found.
std::string WindowsFolder();

// The full path of Orvane.ini.
std::string SettingsFilePath();

// Reads Orvane.ini into the settings store. Sets FileMissing to 1 when the file cannot be found
// or opened (and beeps); never sets it to anything else. Any other failure is reported; during
// start-up it then ends the program.
void ReadSettings(std::int16_t &FileMissing);

// The text of the two settings file error boxes, in the language of the settings store.
std::string SettingsErrorText(int number, const std::string &source, const std::string &description,
                              const std::string &closingEnglish);

} // namespace orvane::shell
