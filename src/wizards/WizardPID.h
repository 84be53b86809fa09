#pragma once

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "wizards/WizardCommon.h"

namespace orvane::wizards {

// The PID wizard: prepares the active set-up document for closed-loop process control. Five
// pages lie on top of each other (feedback, target, scaling, maximum feedback, summary); page 3
// is skipped both ways while "No Scale" is chosen. One class serves both windows: WizardPID in
// English and WizardPID2 in German.
class WizardPID : public WizardWindow {
public:
    explicit WizardPID(Language language);
    WizardPID();

    // Page 0: the feedback signal.
    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::OptionButton> Feedback{this, "Feedback"};
    // Page 1: the target signal.
    forms::Label Label2{this, "Label2"};
    forms::ControlArray<forms::OptionButton> Target{this, "Target"};
    // Page 2: scaling of the set point.
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::ControlArray<forms::OptionButton> ScaleYN{this, "ScaleYN"};
    // Page 3: the maximum feedback value.
    forms::Label Label16{this, "Label16"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label6{this, "Label6"};
    forms::Label Label7{this, "Label7"};
    forms::Label Label15{this, "Label15"};
    forms::TextBox MaxSP{this, "MaxSP"};
    forms::ScrollBar MaxSPScroll{this, "MaxSPScroll"};
    // Page 4: the summary in ParaList.
    forms::Label Label9{this, "Label9"};
    forms::Label Label8{this, "Label8"};
    forms::Label Label10{this, "Label10"};
    // Unseen: the page shown before the last page change.
    forms::TextBox LastPage{this, "LastPage"};

    void PageButton_Click(int Index) override;
    void ScaleYN_Click(int Index);
    void MaxSPScroll_Change();
    void FinishBut_Click() override;

protected:
    void Form_Load() override;

private:
    void PrepareTargetPage();
    void PrepareScalePage();
    void BuildSummary();
    // The item of the document's A01 list that the chosen target stands for.
    int TargetItem() const;
};

class WizardPID2 : public WizardPID {
public:
    WizardPID2();
};

// Opens the wizard in the language over the owner and returns when it has closed.
void ShowWizardPID(Language language, forms::Form *owner);

} // namespace orvane::wizards
