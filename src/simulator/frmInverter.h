#pragma once

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "simulator/OutputTerminals.h"

namespace orvane::simulator {

// The virtual inverter: a small window owned by the main window that simulates the operator
// panel and the terminals of an inverter set up as the active set-up document. It keeps no copy
// of the set-up: every handler reads the document that is active when it runs. While the active
// child window is not a set-up document, its handlers and its tick do nothing.
class frmInverter : public forms::Form {
public:
    frmInverter();

    // Holds every other control.
    forms::Frame Inverter{this, "Inverter"};
    // The RUN lamp: filled with its colour while lit.
    forms::Shape RunLED{this, "RunLED"};
    forms::ControlArray<forms::Label> InvLabel{this, "InvLabel"};
    // The operator display: the output frequency, "E12" or "- - - -".
    forms::TextBox Display{this, "Display"};
    forms::PictureBox RunPicture{this, "RunPicture"};
    forms::PictureBox StopPicture{this, "StopPicture"};
    // The built-in potentiometer (%), the voltage input O (0.1 V), the current input OI (% of
    // span) and the bipolar input O2 (0.1 V).
    forms::ScrollBar PotRef{this, "PotRef"};
    forms::ScrollBar VoltRef{this, "VoltRef"};
    forms::ScrollBar mARef{this, "mARef"};
    forms::ScrollBar O2Ref{this, "O2Ref"};
    // The read-outs of the four sliders.
    forms::ControlArray<forms::TextBox> Ref{this, "Ref"};

    forms::Frame ITerminal{this, "ITerminal"};
    // ITBLabel(0) labels the FW box TBInput(8); ITBLabel(k) labels TBInput(k - 1).
    forms::ControlArray<forms::Label> ITBLabel{this, "ITBLabel"};
    // TBInput(k) is input terminal k + 1; TBInput(8) is FW.
    forms::ControlArray<forms::CheckBox> TBInput{this, "TBInput"};

    forms::Frame OTerminal{this, "OTerminal"};
    // OTBLabel(k) labels TBOutput(k + 1); OTBLabel(5) "AL" is never shown.
    forms::ControlArray<forms::Label> OTBLabel{this, "OTBLabel"};
    // The output lamps: (1) to (5) outputs 11 to 15; (0) the state of the alarm relay, never shown.
    forms::ControlArray<forms::CheckBox> TBOutput{this, "TBOutput"};
    // The relay drawing: the labels AL0, AL1, AL2, the contact points and the two blades.
    forms::ControlArray<forms::Label> ContLab{this, "ContLab"};
    forms::ControlArray<forms::Shape> Contact{this, "Contact"};
    forms::Line Line1{this, "Line1"};
    forms::Line Line2{this, "Line2"};

    // The 100 ms tick; runs only while the simulated drive runs or decelerates.
    forms::Timer Timer1{this, "Timer1"};

    // Event handlers.
    void RunPicture_Click();
    void StopPicture_Click();
    void PotRef_Change();
    void VoltRef_Change();
    void mARef_Change();
    void O2Ref_Change();
    void TBInput_Click(int Index);
    void Timer1_Timer();

    // Shows or hides the terminal and O2 controls by the model text of the active document.
    void LayoutTerminalPanel();
    // The output lamps and the relay drawing of the RO100-family panel and of the titan panel.
    void UpdateOutputsRO100();
    void UpdateOutputsDA300();

    // The RUN lamp.
    void setRunLamp(bool lit);
    bool runLampLit() const;

protected:
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;

private:
    // The message that PID control is not simulated.
    void WarnPidNotSimulated();
    void layoutFor(const document::SetupDocument &doc);
    // Class 1: UpdateOutputsRO100, class 3: UpdateOutputsDA300.
    void updateOutputs(const document::SetupDocument &doc);
    OutputReading outputReading(const document::SetupDocument &doc, bool titan) const;
};

} // namespace orvane::simulator
