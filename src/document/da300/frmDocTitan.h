#pragma once

#include "document/common/SetupDocument.h"
#include "document/common/ParameterCatalogue.h"
#include "document/da300/DA300Pages.h"
#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace orvane::document::da300 {

// The set-up document of a ZN titan inverter. One class serves both windows: frmDocTitan in
// English and frmDocTitan2 in German, which have the same controls, indices and initial values
// and differ in their texts, the tool tips of their tabs and the places of some controls.
class frmDocTitan : public SetupDocument {
public:
    explicit frmDocTitan(DocLanguage language = DocLanguage::English);
    ~frmDocTitan() override;

    DocumentFamily family() const override { return DocumentFamily::DA300; }

    // Pages 1 to 21 are TabPic(0) to TabPic(20).
    forms::ControlArray<forms::PictureBox> TabPic{this, "TabPic"};

    // Six pages carry a sub-strip with one sub-panel per sub-tab; the sub-panels are children of
    // their page. SLVTabStrip is invisible, so the motor-data page always shows SLVPic(0).
    forms::TabStrip AnalogTabStrip{this, "AnalogTabStrip"};
    forms::TabStrip BrakeTabStrip{this, "BrakeTabStrip"};
    forms::TabStrip RampTabStrip{this, "RampTabStrip"};
    forms::TabStrip OutTabStrip{this, "OutTabStrip"};
    forms::TabStrip SLVTabStrip{this, "SLVTabStrip"};
    forms::TabStrip SecTabStrip{this, "SecTabStrip"};
    forms::ControlArray<forms::PictureBox> AnalogPic{this, "AnalogPic"};
    forms::ControlArray<forms::PictureBox> BrakePic{this, "BrakePic"};
    forms::ControlArray<forms::PictureBox> RampPic{this, "RampPic"};
    forms::ControlArray<forms::PictureBox> OutPic{this, "OutPic"};
    forms::ControlArray<forms::PictureBox> SLVPic{this, "SLVPic"};
    forms::ControlArray<forms::PictureBox> SecPic{this, "SecPic"};

    // Page 4: the free V/f panel and the button that opens and closes it.
    forms::PictureBox VFPic{this, "VFPic"};
    forms::CommandButton FreeVFBut{this, "FreeVFBut"};

    // Page 12: the input-function panel with its buttons, and the fixed FW terminal.
    forms::PictureBox InputPic{this, "InputPic"};
    forms::CommandButton InputFunBut{this, "InputFunBut"};
    forms::CommandButton BackBut{this, "BackBut"};
    forms::CommandButton FWButton{this, "FWButton"};
    forms::TextBox FWText{this, "FWText"};

    // Choice parameters (drop-down lists, filled later by the document filler).
    forms::ComboBox Combo1{this, "Combo1"}, Combo2{this, "Combo2"}, Combo3{this, "Combo3"}, Combo4{this, "Combo4"},
        Combo5{this, "Combo5"}, Combo6{this, "Combo6"}, Combo7{this, "Combo7"}, Combo8{this, "Combo8"},
        Combo9{this, "Combo9"}, Combo10{this, "Combo10"}, Combo11{this, "Combo11"}, Combo12{this, "Combo12"},
        Combo13{this, "Combo13"}, Combo14{this, "Combo14"}, Combo15{this, "Combo15"}, Combo16{this, "Combo16"},
        Combo17{this, "Combo17"}, Combo18{this, "Combo18"}, Combo19{this, "Combo19"}, Combo20{this, "Combo20"},
        Combo21{this, "Combo21"}, Combo22{this, "Combo22"}, Combo23{this, "Combo23"}, Combo24{this, "Combo24"},
        Combo25{this, "Combo25"}, Combo26{this, "Combo26"}, Combo27{this, "Combo27"}, Combo28{this, "Combo28"},
        Combo29{this, "Combo29"}, Combo30{this, "Combo30"}, Combo31{this, "Combo31"}, Combo32{this, "Combo32"},
        Combo33{this, "Combo33"}, Combo34{this, "Combo34"}, Combo35{this, "Combo35"}, Combo36{this, "Combo36"},
        Combo37{this, "Combo37"}, Combo38{this, "Combo38"}, Combo39{this, "Combo39"}, Combo40{this, "Combo40"},
        Combo41{this, "Combo41"}, Combo42{this, "Combo42"}, Combo43{this, "Combo43"}, Combo44{this, "Combo44"},
        Combo45{this, "Combo45"}, Combo46{this, "Combo46"}, Combo47{this, "Combo47"}, Combo48{this, "Combo48"},
        Combo49{this, "Combo49"}, Combo51{this, "Combo51"}, Combo53{this, "Combo53"}, Combo54{this, "Combo54"},
        Combo55{this, "Combo55"}, Combo56{this, "Combo56"}, Combo57{this, "Combo57"}, Combo71{this, "Combo71"},
        Combo72{this, "Combo72"}, Combo73{this, "Combo73"}, Combo74{this, "Combo74"}, Combo75{this, "Combo75"},
        Combo76{this, "Combo76"}, Combo77{this, "Combo77"}, Combo78{this, "Combo78"}, Combo80{this, "Combo80"};

    // Multi-speed rows A021 to A035; the selected one is bold.
    forms::ControlArray<forms::Label> Multi{this, "Multi"};

    // Terminals: input function buttons and contact toggles (8 is the FW terminal), the free input
    // functions, the output contact toggles (5 is relay AL).
    forms::ControlArray<forms::CommandButton> InputButton{this, "InputButton"};
    forms::ControlArray<forms::CommandButton> InputToggle{this, "InputToggle"};
    forms::ListBox InputList{this, "InputList"};
    forms::ControlArray<forms::CommandButton> OutputToggle{this, "OutputToggle"};

    // The list ComboN; raises 5 for a number the window has no list for.
    forms::ComboBox &combo(int n) const;
    // The panel a parameter stands on; raises 5 for a panel the window lacks.
    forms::PictureBox &panel(const PageRef &place) const;

    // Page switching: the page of the chosen tab comes to the front, with the sub-panel its
    // sub-strip selects; choosing page 4 closes the free V/f panel, choosing page 12 the
    // input-function panel.
    void TabSetup_Click();
    void AnalogTabStrip_Click();
    void BrakeTabStrip_Click();
    void RampTabStrip_Click();
    void OutTabStrip_Click();
    void SLVTabStrip_Click();
    void SecTabStrip_Click();
    void FreeVFBut_Click();
    void InputFunBut_Click();
    void BackBut_Click();

    // Edit handlers. Each edit of a parameter sets FileChange to "Yes" first and runs the change
    // marking last; a value set by code runs the same handler as the user's edit.

    // The click handler of the list ComboN: the edit contract; the lists of outputs 11, 12 and
    // relay AL then show their choice as tool tip, and the motor capacity and pole lists refill
    // the standard motor constants (first motor: Combo27, Combo28; second: Combo29, Combo25).
    void Combo_Click(int n);

    // The change handling of a slider: the row's text (the selected multi-speed row for the
    // shared slider), the ramp sliders' arrow step and the limits the row sets on others. A limit
    // that moves another slider runs that slider's handling at once.
    void HScroll1_Change(int Index);

    // Input terminals: assigns the function selected in InputList to input Index + 1; the
    // function it had goes back to the list.
    void InputButton_Click(int Index);
    void InputList_Click();
    // Contact type NO/NC of input Index + 1 (8: FW); a reset input stays NO.
    void InputToggle_Click(int Index);
    // Contact type of output Index + 11 (5: relay AL).
    void OutputToggle_Click(int Index);
    // Selects multi-speed row Index for the shared slider and puts the slider on its value.
    void Multi_Click(int Index);
    // Every value box shows its text as tool tip.
    void Tab1P_Change(int Index);

protected:
    void Form_Load() override;
    void markChanges() override;

private:
    struct SubPages {
        forms::TabStrip *strip;
        forms::ControlArray<forms::PictureBox> *panels;
    };
    SubPages subPages(Panel panel);
    void bringSelectedSubPanelForward(Panel panel);

    void createPages();
    void createRows();
    void createTerminals();
    void layOutRows();
    void layOutMultiSpeedPage();
    void layOutFreeVF();
    void layOutTerminals();

    void wireEditHandlers();
    void applyDependentLimits(int index);
    // The function text of input Index + 1 (input 8 keeps it in Tab1P(9)).
    forms::TextBox &inputFunction(int Index);
};

// The German window.
class frmDocTitan2 : public frmDocTitan {
public:
    frmDocTitan2() : frmDocTitan(DocLanguage::German) {}
};

} // namespace orvane::document::da300
