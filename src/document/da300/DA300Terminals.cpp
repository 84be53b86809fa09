// The terminal editor and the multi-speed selection of the titan document.

#include <algorithm>
#include <string>

#include "document/da300/DA300Catalogue.h"
#include "document/da300/DA300Display.h"
#include "document/da300/frmDocTitan.h"
#include "forms/Services.h"
#include "forms/basic.h"

namespace orvane::document::da300 {

namespace {

// Function codes of the input terminals: "00" (no operation) may sit on any number of inputs and
// never leaves the list; "18" (reset) works only as a normally open contact; "19" (thermistor)
// is refused by inputs 1 to 4.
bool hasCode(const std::string &function, const char *code) { return forms::Left(function, 2) == code; }

constexpr int FwToggle = 8;

} // namespace

forms::TextBox &frmDocTitan::inputFunction(int Index)
{
    return catalogue().findByControl("InputButton", Index)->valueBox(*this);
}

void frmDocTitan::InputButton_Click(int Index)
{
    if (InputList.ListIndex() < 0)
        return;
    FileChange.setText("Yes");

    if (hasCode(InputList.selectedText(), "19") && Index <= 3) {
        forms::MsgBox("PTC Thermistor not Valid for this Input!",
                      forms::mb::OkOnly | forms::mb::Exclamation | forms::mb::SystemModal, "Invalid Selection");
        return;
    }

    forms::TextBox &terminal = inputFunction(Index);
    // The function the input gives up goes back to the list, sorted in by its code; the
    // selection stays on the chosen item.
    if (!hasCode(terminal.Text(), "00"))
        InputList.AddItem(terminal.Text());
    const std::string chosen = InputList.selectedText();
    terminal.setText(chosen);
    if (!hasCode(chosen, "00"))
        InputList.RemoveItem(InputList.ListIndex());

    if (hasCode(terminal.Text(), "18"))
        InputToggle(Index).setCaption("NO");
    markChanges();
}

void frmDocTitan::InputList_Click() { InputList.setToolTipText(InputList.selectedText()); }

void frmDocTitan::InputToggle_Click(int Index)
{
    FileChange.setText("Yes");
    forms::CommandButton &contact = InputToggle(Index);
    if (contact.Caption() != "NO") {
        contact.setCaption("NO");
    } else {
        if (Index != FwToggle && hasCode(inputFunction(Index).Text(), "18"))
            return; // a reset input stays normally open
        contact.setCaption("NC");
    }
    markChanges();
}

void frmDocTitan::OutputToggle_Click(int Index)
{
    FileChange.setText("Yes");
    forms::CommandButton &contact = OutputToggle(Index);
    contact.setCaption(contact.Caption() == "NO" ? "NC" : "NO");
    markChanges();
}

void frmDocTitan::Multi_Click(int Index)
{
    FileChange.setText("Yes");
    // The slider takes the row's value in tenths (halves to even). A value outside the slider's
    // range (one loaded above the maximum frequency) puts it at the nearest end; its change
    // handling then rewrites the row from the slider, also when the slider stood there already.
    if (selectMultiSpeedRow(Multi, MultiSpeedCount, Index, MultiSpeedSlider, FirstMultiSpeedBox))
        HScroll1_Change(MultiSpeedSlider);
    markChanges();
}

void frmDocTitan::Tab1P_Change(int Index) { Tab1P(Index).setToolTipText(Tab1P(Index).Text()); }

} // namespace orvane::document::da300
