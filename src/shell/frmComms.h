#pragma once

#include <string>

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace orvane::shell {

// The transfer progress window: the code of the parameter section being transferred, the step
// count and a bar. The transfer commands prepare and show it before a download or upload and
// unload it right after; the image walks advance it through StepProgress.
class frmComms : public forms::Form {
public:
    frmComms();

    // Steps done: minimum 0, the maximum set by the transfer command, one more per step.
    forms::ProgressBar PBar1{this, "PBar1"};
    forms::Label PLLabel{this, "PLLabel"};
    // (0) the code of the current step, (1) the step count.
    forms::ControlArray<forms::Label> PLabel{this, "PLabel"};

protected:
    // The caption by the language option; the fixed "Parameter:" caption.
    void Form_Load() override;
};

// The step maximum of the bar for the connected model word: 80 "Z100", 130 "RO100", 265 "DA300",
// 170 "R300I" (0 for any other word).
int ProgressMaximum(const std::string &modelWord);

// Prepares a transfer: shows the window modeless and unowned, sets the bar's maximum by the
// model word and its value to 0, the code label to thirteen full stops, and paints it now.
void PrepareProgressWindow(const std::string &modelWord);

// The transfer reads back what it wrote: while ProgressSwitch is "ON" and the window is loaded,
// the code label says "Verifying" ("Überprüfen" in German) and the window is painted now; the bar
// and the step count stay as the last step left them.
void ShowVerifying();

// Unloads the progress window when it is loaded.
void UnloadProgressWindow();

} // namespace orvane::shell
