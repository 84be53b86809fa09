#pragma once

#include <string_view>
#include <vector>

#include "document/common/ParameterCatalogue.h"
#include "document/common/RowLayout.h"
#include "document/common/SetupDocument.h"

namespace orvane::document::ro100 {

// The set-up document of a ZN linnet, ZN marabou or ZN fulmar inverter. One class serves both
// windows: frmDocument in English and frmDocument2 in German, which differ only in their texts
// and in two tool-tip behaviours of the German window (no tab tool tips; each value box shows
// its text as tool tip).
class frmDocument : public SetupDocument {
public:
    explicit frmDocument(DocLanguage language = DocLanguage::English);
    ~frmDocument() override;

    DocumentFamily family() const override { return DocumentFamily::RO100; }

    // Pages 1 to 18 are TabPic(0) to TabPic(17). Pages 17 and 18 carry a sub-tab strip; their
    // sub-pages SLVPic(0..2) and SecPic(0..6) belong to the window and lie over the page.
    forms::ControlArray<forms::PictureBox> TabPic{this, "TabPic"};
    forms::TabStrip SLVTabStrip{this, "SLVTabStrip"};
    forms::TabStrip SecTabStrip{this, "SecTabStrip"};
    forms::ControlArray<forms::PictureBox> SLVPic{this, "SLVPic"};
    forms::ControlArray<forms::PictureBox> SecPic{this, "SecPic"};

    // Choice parameters.
    forms::ComboBox Combo1{this, "Combo1"}, Combo2{this, "Combo2"}, Combo3{this, "Combo3"}, Combo4{this, "Combo4"},
        Combo5{this, "Combo5"}, Combo6{this, "Combo6"}, Combo7{this, "Combo7"}, Combo8{this, "Combo8"},
        Combo9{this, "Combo9"}, Combo10{this, "Combo10"}, Combo11{this, "Combo11"}, Combo12{this, "Combo12"},
        Combo13{this, "Combo13"}, Combo14{this, "Combo14"}, Combo15{this, "Combo15"}, Combo16{this, "Combo16"},
        Combo17{this, "Combo17"}, Combo18{this, "Combo18"}, Combo19{this, "Combo19"}, Combo20{this, "Combo20"},
        Combo21{this, "Combo21"}, Combo22{this, "Combo22"}, Combo23{this, "Combo23"}, Combo24{this, "Combo24"},
        Combo25{this, "Combo25"}, Combo26{this, "Combo26"}, Combo27{this, "Combo27"}, Combo28{this, "Combo28"},
        Combo29{this, "Combo29"}, Combo30{this, "Combo30"}, Combo31{this, "Combo31"}, Combo32{this, "Combo32"},
        Combo33{this, "Combo33"};

    // Multi-speed rows A21 to A35: the label of the selected row is bold; the shared slider
    // HScroll1(9) edits the selected row's value box Tab1P(55 + k).
    forms::ControlArray<forms::Label> Multi{this, "Multi"};

    // Terminals: input function buttons and contact toggles, the free input functions, the
    // output contact toggles.
    forms::ControlArray<forms::CommandButton> InputButton{this, "InputButton"};
    forms::ControlArray<forms::CommandButton> InputToggle{this, "InputToggle"};
    forms::ListBox InputList{this, "InputList"};
    forms::ControlArray<forms::CommandButton> OutputToggle{this, "OutputToggle"};

    // Page switching: the panel of the chosen tab comes to the front; a sub-page keeps its
    // choice while other pages are shown.
    void TabSetup_Click();
    void SLVTabStrip_Click();
    void SecTabStrip_Click();

    // The change handling of a slider, run by each change of its value (by the user, by code, or
    // by a new limit that moves it): FileChange, the ramp step, the row's text, the dependent
    // limits, the change marking. Slider 9 writes the selected multi-speed row instead.
    void HScroll1_Change(int Index);
    // A click on a multi-speed row's label selects the row and puts the shared slider on its
    // value.
    void Multi_Click(int Index);

    // The click handler of the list ComboNumber (Combo1_Click to Combo33_Click): every selection,
    // by the user or by code, is an edit; the capacity and pole lists of a motor set then fill
    // its standard motor constants (Combo27, Combo28: set 1; Combo29, Combo25: set 2).
    void Combo_Click(int Number);
    // The list ComboNumber, 1 to 33.
    forms::ComboBox &choiceList(int Number);

    // Terminals: an input button moves the selected free function onto its input; the contact
    // toggles switch between "NO" and "NC"; in the German window the pool shows the chosen
    // function as its tool tip.
    void InputButton_Click(int Index);
    void InputToggle_Click(int Index);
    void OutputToggle_Click(int Index);
    void InputList_Click();

    // The ranges that follow the model's rated current, in amperes (B12, B212 and C41), set by
    // the document filler: each row gets the current as text, then its limits and value.
    void setRatedCurrent(double amps);

    // The layout of the document's variant, run by the document filler once the model text is
    // set: a ZN fulmar document shows its own rows and enables its sub-pages.
    void applyVariantLayout();

    // The panel a row stands on and its place there (left of its column and top of the row, in
    // twips); the row is named by its parameter code as in pageRows(). Raises 5 for a code no
    // page holds.
    forms::PictureBox &panelOf(std::string_view code) const;
    int rowLeft(std::string_view code) const;
    int rowTop(std::string_view code) const;
    // Puts a row's controls at the row's place on its panel, their offsets taken from the
    // row's column.
    void placeRow(std::string_view code, const Row &row);

    static constexpr int RowPitch = 360;

protected:
    void Form_Load() override;
    void markChanges() override;

private:
    void createPages();
    void createNotes();
    void createNumericRows();
    void createMultiSpeedRows();
    void createVariantRows();
    void createChoiceRows();
    void createTerminalRows();
    void createInputRow(const Parameter &input, const Parameter &contact);
    // Writes the standard motor constants R1, R2, L and IO of motor set 1 or 2 from its capacity
    // and pole lists, the voltage class and the region; no entry gives 0 for all four.
    void SetStandardMotorConstants(int MotorSet);
    void applyDependentLimits(int index);
    void showFrontPanels();

    forms::TextBox &createValueBox(int i, const std::string &text);
    forms::Label &createLabel(int k, const std::string &caption, const std::string &code);

    int m_page = 0;
    int m_slvPage = 0;
    int m_secPage = 0;
};

// The German window.
class frmDocument2 : public frmDocument {
public:
    frmDocument2() : frmDocument(DocLanguage::German) {}
};

} // namespace orvane::document::ro100
