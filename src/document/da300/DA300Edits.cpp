// The edit handlers of the titan document: choice lists, option groups and sliders with the
// limits that one parameter sets on another.

#include <string>

#include "document/da300/DA300Catalogue.h"
#include "document/da300/KYV32Titan.h"
#include "document/da300/DA300Display.h"
#include "document/da300/frmDocTitan.h"
#include "forms/basic.h"

namespace orvane::document::da300 {

void frmDocTitan::wireEditHandlers()
{
    for (int n = 1; n <= 80; ++n) {
        if (auto *list = dynamic_cast<forms::ComboBox *>(findControl("Combo" + std::to_string(n))))
            list->Click = [this, n] { Combo_Click(n); };
    }
    wireOptionGroups();

    HScroll1.on(&forms::ScrollBar::Change, [this](int i) { HScroll1_Change(i); });

    InputButton.on(&forms::CommandButton::Click, [this](int i) { InputButton_Click(i); });
    InputList.Click = [this] { InputList_Click(); };
    InputToggle.on(&forms::CommandButton::Click, [this](int i) { InputToggle_Click(i); });
    OutputToggle.on(&forms::CommandButton::Click, [this](int i) { OutputToggle_Click(i); });
    Multi.on(&forms::Label::Click, [this](int i) { Multi_Click(i); });
    Tab1P.on(&forms::TextBox::Change, [this](int i) { Tab1P_Change(i); });
}

void frmDocTitan::Combo_Click(int n)
{
    edited();
    switch (n) {
    case 20: // outputs 11 and 12 and relay AL show their function
    case 21:
    case 22: {
        forms::ComboBox &list = combo(n);
        list.setToolTipText(list.Text());
        break;
    }
    case 27: // motor capacity and poles
    case 28:
        SetDA300MotorConstants(1);
        break;
    case 29: // the second motor's
    case 25:
        SetDA300MotorConstants(2);
        break;
    default:
        break;
    }
}

void frmDocTitan::HScroll1_Change(int Index)
{
    FileChange.setText("Yes");
    forms::ScrollBar &bar = HScroll1(Index);
    const int raw = bar.Value();

    if (Index == MultiSpeedSlider) {
        // The slider edits the selected (bold) multi-speed row.
        for (int k = 0; k < MultiSpeedCount; ++k) {
            if (Multi(k).FontBold()) {
                Tab1P(FirstMultiSpeedBox + k).setText(scaledText(raw, Scale::Tenths));
                break;
            }
        }
    } else if (const Parameter *p = catalogue().findByControl("HScroll1", Index)) {
        // From 1000 s up an arrow click moves a ramp time by 1 s, below by 0.1 s.
        if (p->rule == ValueRule::Ramp)
            bar.setSmallChange(p->smallChange(raw));
        Tab1P(Index).setText(p->shownText(raw));
        applyDependentLimits(Index);
    }
    markChanges();
}

// The limits a row sets on other rows. A limit that cuts another slider's value moves it, and
// that slider's own handling runs before the next limit is set.
void frmDocTitan::applyDependentLimits(int index)
{
    const int raw = HScroll1(index).Value();
    // The start/end pairs read the number back from the text just written.
    const auto shown = [this, index] { return forms::CInt(forms::Val(Tab1P(index).Text())); };
    switch (index) {
    case 1: // A004, the maximum frequency in Hz, bounds the first set's frequencies.
        HScroll1(0).setMax(raw);
        for (int i : {4, 5, 6, MultiSpeedSlider, 17, 31, 32})
            HScroll1(i).setMax(raw * 10);
        // Multi speeds above it come down to it; none goes up again when it rises.
        for (int k = 0; k < MultiSpeedCount; ++k) {
            forms::TextBox &speed = Tab1P(FirstMultiSpeedBox + k);
            if (forms::Val(speed.Text()) > raw)
                speed.setText(std::to_string(raw));
        }
        break;
    case 94: // A204 bounds the second set's frequencies.
        HScroll1(93).setMax(raw);
        for (int i : {97, 102, 103, 211})
            HScroll1(i).setMax(raw * 10);
        break;
    case 17: // A061, the upper limit, bounds the lower limit A062.
        HScroll1(18).setMax(raw);
        break;
    case 211: // A261 bounds A262.
        HScroll1(212).setMax(raw);
        break;
    case 7: // A013 < A014: the start of the O input stays below its end.
        HScroll1(8).setMin(shown() + 1);
        break;
    case 8:
        HScroll1(7).setMax(shown() - 1);
        break;
    case 122: // A103 < A104 (OI input)
        HScroll1(123).setMin(raw + 1);
        break;
    case 123:
        HScroll1(122).setMax(raw - 1);
        break;
    case 126: // A113 < A114 (O2 input)
        HScroll1(127).setMin(raw + 1);
        break;
    case 127:
        HScroll1(126).setMax(raw - 1);
        break;
    default:
        break;
    }
}

} // namespace orvane::document::da300
