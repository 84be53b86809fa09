/*
 * Builds a ready-made form for the widget tests and records what happens to it. The constructor
 * first gives the controls their places and starting values, and only then attaches the handlers,
 * so the set-up itself leaves the log empty and FileChange at "False". From then on events append
 * lines to the log in the order they arrive, and changes to the scroll bar, the text box and
 * Combo1 also turn FileChange to "True". Nothing here turns it back or empties the log.
 */
#pragma once

#include <string>
#include <vector>

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/RunTimeError.h"

namespace orvane::uitest {

// A small form with one control of each kind a set-up window uses, laid out in twips. Its
// handlers log what they see and mark the form changed, as a document's handlers do.
class DemoForm : public forms::Form {
public:
    DemoForm() : Form("frmDemo")
    {
        setCaption("Demo");
        setBorderStyle(3);
        Move(0, 0, 6000, 4200);

        HScroll1.Move(120, 120, 3000, 255);
        HScroll1.setMin(100); // a reversed range: Min at the left end
        HScroll1.setMax(0);
        HScroll1.setLargeChange(10);
        HScroll1.setValue(50);
        lblValue.Move(3240, 120, 1200, 255);
        // Set by hand to match the scroll bar's 50, because the handler that copies the value here
        // is not attached yet.
        lblValue.setCaption("50");
        txtName.Move(120, 480, 3000, 315);
        Combo1.Move(120, 900, 3000, 315);
        for (const char *item : {"RO100", "Z100", "DA300"})
            Combo1.AddItem(item);
        Combo1.setListIndex(0);
        fraMode.Move(120, 1320, 3000, 1215);
        fraMode.setCaption("Mode");
        const char *modes[] = {"Speed", "Torque", "Position"};
        // The tops are 270, 570 and 870, so the last option ends at 870 + 255 = 1125, within the
        // frame's height of 1215.
        for (int i = 0; i < 3; ++i) {
            auto &opt = optMode.Load(i);
            opt.setContainer(&fraMode);
            opt.Move(120, 270 + i * 300, 2400, 255);
            opt.setCaption(modes[i]);
        }
        optMode(0).setValue(true);
        picLogo.Move(3240, 480, 1200, 1200);
        picLogo.setPicture("Logo");
        cmdApply.Move(3240, 2160, 1200, 375);
        cmdApply.setCaption("&Apply");
        cmdApply.setDefault(true);
        FileChange.setVisible(false);
        FileChange.setCaption("False");
        cboAddress.setStyle(forms::ComboBox::DropdownCombo);
        cboAddress.Move(120, 2700, 3000, 315);
        // The text has to be set first: the next line reads it back to make it the list's one
        // entry.
        cboAddress.setText("file:///a.html");
        cboAddress.AddItem(cboAddress.Text());
        lstPool.Move(120, 3060, 3000, 600);
        for (const char *item : {"01-CF1", "02-CF2", "05-Jog"})
            lstPool.AddItem(item);

        // The handlers capture this, so the form must stay at one address while they can run.
        HScroll1.Change = [this] {
            log.push_back("HScroll1=" + std::to_string(HScroll1.Value()));
            lblValue.setCaption(std::to_string(HScroll1.Value()));
            FileChange.setCaption("True");
        };
        txtName.Change = [this] {
            log.push_back("txtName=" + txtName.Text());
            FileChange.setCaption("True");
        };
        Combo1.Click = [this] {
            log.push_back("Combo1=" + Combo1.Text());
            FileChange.setCaption("True");
        };
        optMode.on(&forms::OptionButton::Click, [this](int i) { log.push_back("optMode(" + std::to_string(i) + ")"); });
        lblValue.Click = [this] { log.push_back("lblValue"); };
        cboAddress.Change = [this] { log.push_back("cboAddress change=" + cboAddress.Text()); };
        cboAddress.Click = [this] { log.push_back("cboAddress click=" + cboAddress.Text()); };
        // Only Return (13) is logged; KeyAscii comes by reference and is left as it was for each
        // key.
        cboAddress.KeyPress = [this](int &KeyAscii) {
            if (KeyAscii == 13)
                log.push_back("cboAddress enter=" + cboAddress.Text());
        };
        lstPool.Click = [this] { log.push_back("lstPool=" + lstPool.Text()); };
        cmdApply.Click = [this] {
            // Logged before the throw, so a failing click still leaves its line.
            log.push_back("cmdApply");
            if (failApply)
                throw forms::RunTimeError(forms::err::InvalidPropertyValue);
        };
    }

    forms::ScrollBar HScroll1{this, "HScroll1"};
    forms::Label lblValue{this, "lblValue"};
    forms::TextBox txtName{this, "txtName"};
    forms::ComboBox Combo1{this, "Combo1"};
    forms::Frame fraMode{this, "fraMode"};
    forms::ControlArray<forms::OptionButton> optMode{this, "optMode"};
    forms::PictureBox picLogo{this, "picLogo"};
    forms::CommandButton cmdApply{this, "cmdApply"};
    forms::Label FileChange{this, "FileChange"};
    forms::ComboBox cboAddress{this, "cboAddress"};
    forms::ListBox lstPool{this, "lstPool"};

    std::vector<std::string> log;
    // While true, each click on cmdApply throws InvalidPropertyValue out of its handler.
    bool failApply = false;
};

} // namespace orvane::uitest
