/*
 * Builds the header fields that both document kinds share and tracks unsaved changes in the text
 * of FileChange. Option clicks and title edits set it to "Yes", and closing reads it to decide
 * whether to ask about saving. Saving and the virtual inverter are reached through the host slot,
 * which must be filled before a document closes. Documents are recognised among the workspace's
 * forms by dynamic cast, so both families count alike.
 */
#include "document/common/SetupDocument.h"

#include "document/common/DocumentHost.h"
#include "document/common/ValueText.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"

namespace orvane::document {

namespace model {
bool isFulmar(std::string_view modelText) { return forms::StartsWithExact(modelText, Fulmar, Fulmar.size()); }
} // namespace model

void setDocumentMenuItemsEnabled(bool enabled)
{
    forms::Form *main = forms::Workspace::current().mainForm();
    if (!main)
        return;
    for (const char *name : DocumentMenuItems) {
        if (auto *item = dynamic_cast<forms::Menu *>(main->findControl(name)))
            item->setEnabled(enabled);
    }
}

forms::Slot<DocumentHost> &documentHostSlot()
{
    static forms::Slot<DocumentHost> host("document::DocumentHost");
    return host;
}

DocumentHost &documentHost() { return documentHostSlot().get(); }

SetupDocument *activeSetupDocument()
{
    return dynamic_cast<SetupDocument *>(forms::Workspace::current().ActiveForm());
}

int openSetupDocumentCount()
{
    int count = 0;
    for (forms::Form *f : forms::Workspace::current().Forms())
        if (dynamic_cast<SetupDocument *>(f))
            ++count;
    return count;
}

SetupDocument::SetupDocument(std::string formName, DocLanguage language)
    : forms::Form(std::move(formName)), m_language(language)
{
    // As a child of the main window the document can become its active child, which is what
    // activeSetupDocument looks for.
    setMDIChild(true);
    const bool german = isGerman();

    Label1.setCaption(german ? "Set-Up Titel" : "Set-up Title");
    Label1.Move(120, 120, 975, 255);
    ProjectText.Move(1080, 120, 5175, 285);
    ProjectText.setMaxLength(100);
    // The set-up file stores these texts one Windows-1252 byte a character.
    for (forms::TextBox *stored : {&ProjectText, &InvModel, &InvClass})
        stored->setOneByteCharacters(true);
    Label2.setCaption(german ? "Type:" : "Model:");
    Label2.Move(120, 480, 615, 240);
    InvModel.Move(720, 480, 2535, 195);
    Label3.setCaption(german ? "Spannung:" : "Voltage:");
    Label3.Move(3360, 480, 615, 225);
    InvClass.Move(4080, 480, 615, 195);
    Label4.setCaption(german ? "Strom:" : "Current:");
    Label4.Move(4800, 480, 615, 225);
    InvCurrent.Move(5520, 480, 615, 195);
    for (forms::TextBox *field : {&InvModel, &InvClass, &InvCurrent}) {
        field->setText("None");
        // Locked against typing; code can still replace the "None" placeholder.
        field->setLocked(true);
        field->setBackColor(forms::colors::ButtonFace);
    }

    FileChange.setText("No");
    FileChange.setVisible(false);
    FileSave.setText("File Details");
    FileSave.setVisible(false);

    // The set-up title is stored in the set-up file: a title edit is an unsaved change. It is not
    // a parameter, so nothing is marked.
    ProjectText.Change = [this] { FileChange.setText("Yes"); };
}

SetupDocument::~SetupDocument() = default;

void SetupDocument::edited()
{
    // markChanges is pure virtual in this class, so edited must not be called from its constructor
    // or destructor.
    FileChange.setText("Yes");
    markChanges();
}

void SetupDocument::Form_Unload(int &Cancel)
{
    DocumentHost &host = documentHost();
    // Comes before the question, so the virtual inverter is closed even when the user then keeps
    // the document open.
    host.uncheckSimulatorAndUnloadInverter();

    if (hasUnsavedChanges()) {
        forms::Beep();
        // Save works on the active child: make sure that is the document that asks.
        workspace().activate(this);
        const bool german = isGerman();
        int answer = forms::MsgBox(german ? "Möchten Sie die Änderungen speichern?" : "Do you want to save changes?",
                                   forms::mb::YesNo | forms::mb::Question,
                                   german ? "Datei Speichern?" : "Save File ?");
        if (answer == forms::mb::Yes) {
            host.mnuFileSave_Click();
            // The save returns no result, so FileChange tells the outcome: if it still reads
            // "Yes", the close is cancelled and the edits stay in the window.
            Cancel = hasUnsavedChanges() ? 1 : 0;
        } else if (answer != forms::mb::No) {
            // Stepped back from the question (Esc): the document stays, edits and all.
            Cancel = 1;
        }
    }

    // This document still counts: it is loaded until the unload has gone through.
    if (openSetupDocumentCount() == 1 && !Cancel)
        setDocumentMenuItemsEnabled(false);
}

forms::ControlArray<forms::OptionButton> &SetupDocument::optionGroup(std::string_view name)
{
    // Names are compared exactly. A new option group has to be added both here and in
    // wireOptionGroups, or its clicks would not count as edits.
    for (forms::ControlArray<forms::OptionButton> *group : {&VBoost, &DCBrake, &PID, &AVR, &VBoost2})
        if (group->Name() == name)
            return *group;
    forms::raise(forms::err::InvalidProcedureCall);
}

void SetupDocument::AVR_Click(int) { edited(); }
void SetupDocument::DCBrake_Click(int) { edited(); }
void SetupDocument::PID_Click(int) { edited(); }
void SetupDocument::VBoost_Click(int) { edited(); }
void SetupDocument::VBoost2_Click(int) { edited(); }

void SetupDocument::wireOptionGroups()
{
    AVR.on(&forms::OptionButton::Click, [this](int i) { AVR_Click(i); });
    DCBrake.on(&forms::OptionButton::Click, [this](int i) { DCBrake_Click(i); });
    PID.on(&forms::OptionButton::Click, [this](int i) { PID_Click(i); });
    VBoost.on(&forms::OptionButton::Click, [this](int i) { VBoost_Click(i); });
    VBoost2.on(&forms::OptionButton::Click, [this](int i) { VBoost2_Click(i); });
}

void SetupDocument::fitPagesToTabStrip(forms::ControlArray<forms::PictureBox> &pages)
{
    // The tabs take one row of 360 twips; a margin of 120 twips runs round the client area.
    constexpr int margin = 120;
    constexpr int tabRow = 360;
    // TabSetup needs its final place and size before this runs. At left 0, top 600, width 9000 and
    // height 6000, the pages go to 120, 1080 and measure 8760 by 5400.
    const int left = TabSetup.Left() + margin;
    const int top = TabSetup.Top() + tabRow + margin;
    const int width = TabSetup.Width() - 2 * margin;
    const int height = TabSetup.Height() - tabRow - 2 * margin;
    pages.forEach([&](int, forms::PictureBox &page) {
        page.Move(left, top, width, height);
        page.setBorderStyle(false);
    });
}

bool SetupDocument::selectMultiSpeedRow(forms::ControlArray<forms::Label> &labels, int count, int row, int slider,
                                        int firstBox)
{
    // Clears every label first, so the previously chosen row need not be remembered; labels 0 to
    // count - 1 must exist.
    for (int k = 0; k < count; ++k)
        labels(k).setFontBold(false);
    labels(row).setFontBold(true);

    // The rows share one slider, so the row's value is taken from its own text box: with firstBox
    // 55, row 2 reads Tab1P(57).
    const SliderPlace place = multiSpeedPlace(HScroll1(slider), Tab1P(firstBox + row).Text());
    if (!place.rewrite)
        HScroll1(slider).setValue(place.value);
    return place.rewrite;
}

void SetupDocument::reportLoadError(const forms::RunTimeError &e) const
{
    // The text follows the document's language while the title is fixed. The error is not raised
    // again, so the caller carries on after the box.
    forms::MsgBox(forms::errorReportText(e, isGerman()), forms::mb::Critical, "Set-Up Form Load");
}

} // namespace orvane::document
