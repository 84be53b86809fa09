#pragma once

#include "forms/Controls.h"
#include "wizards/WizardCommon.h"

namespace orvane::wizards {

// The pump and fan wizard: adapts the active set-up document to a centrifugal load. Three pages
// lie on top of each other (motor current, motor voltage, summary); Finish writes the group of
// parameters into the document. One class serves both windows: WizardFan in English and
// WizardFan2 in German.
class WizardFan : public WizardWindow {
public:
    explicit WizardFan(Language language);
    WizardFan();

    // Page 0: the motor's full-load current in hundredths of an ampere.
    forms::Label Label1{this, "Label1"};
    forms::TextBox FLCinAmps{this, "FLCinAmps"};
    forms::Label Label2{this, "Label2"};
    forms::ScrollBar AmpScroll{this, "AmpScroll"};
    forms::Label Label8{this, "Label8"};
    // Page 1: the motor's rated voltage.
    forms::Label Label4{this, "Label4"};
    forms::ComboBox ComboVoltage{this, "ComboVoltage"};
    forms::Label Label5{this, "Label5"};
    // Page 2: the summary in ParaList.
    forms::Label Label3{this, "Label3"};
    forms::Label Label7{this, "Label7"};
    forms::Label Label6{this, "Label6"};

    void AmpScroll_Change();
    void PageButton_Click(int Index) override;
    void FinishBut_Click() override;

    // The overload level in hundredths of an ampere: 120 % of the slider, capped at its maximum.
    double OverloadLevel() const;

protected:
    void Form_Load() override;

private:
    void BuildSummary();
};

class WizardFan2 : public WizardFan {
public:
    WizardFan2();
};

// The rated current of a document of the titan kind, as the number at the start of InvCurrent.
float RatedCurrent(const document::SetupDocument &doc);

// Opens the wizard in the language over the owner and returns when it has closed. A document of
// the titan kind whose rated current is not known is refused with a box instead.
void ShowWizardFan(Language language, forms::Form *owner);

} // namespace orvane::wizards
