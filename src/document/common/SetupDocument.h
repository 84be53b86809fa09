#pragma once

#include <array>
#include <string>
#include <string_view>

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace orvane::document {

class DocumentHost;

// The language a document is created in; it never changes afterwards.
enum class DocLanguage { English, German };

// The two document kinds: RO100 family (frmDocument) and DA300 family (frmDocTitan).
enum class DocumentFamily { RO100, DA300 };

// The leading characters of a model text that choose the family and variant; compared exactly.
namespace model {
inline constexpr std::string_view Linnet = ">kTORVA< ZN linnet";   // 18
inline constexpr std::string_view Marabou = ">kTORVA< ZN marabou"; // 19
inline constexpr std::string_view Fulmar = ">kTORVA< ZN fulmar";   // 18
inline constexpr std::string_view Titan = ">kTORVA< ZN titan";     // 17
// Every document caption begins with these 8 characters.
inline constexpr std::string_view CaptionPrefix = ">kTORVA<";

bool isFulmar(std::string_view modelText);
} // namespace model

// The twelve main-window menu items that need a document, in the order they are switched.
inline constexpr std::array<const char *, 12> DocumentMenuItems = {
    "mnuFileDownload", "mnuFilePrint", "mnuFileSave",  "mnuFileSaveAs", "mnuCreateTXT",     "mnuFileUpload",
    "mnuFanLoad",      "mnuPID",       "mnuSLV",       "Simulator",     "mnuFileImportKYV", "mnuFileImportVPX",
};

// Sets Enabled of each of the DocumentMenuItems of the main form, in order. Without a main form
// nothing happens; an item the main form lacks is passed over.
void setDocumentMenuItemsEnabled(bool enabled);

// The host installed in documentHostSlot; raises forms::MissingHook when there is none.
DocumentHost &documentHost();

// The window that holds one set-up: the controls and rules both document kinds share. Other
// parts of the program reach the current document as the main window's active child and read
// and write these controls by name.
class SetupDocument : public forms::Form {
public:
    ~SetupDocument() override;

    virtual DocumentFamily family() const = 0;
    DocLanguage language() const { return m_language; }
    bool isGerman() const { return m_language == DocLanguage::German; }

    // Header: title, model, voltage class and rated current.
    forms::Label Label1{this, "Label1"};
    forms::TextBox ProjectText{this, "ProjectText"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox InvModel{this, "InvModel"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox InvClass{this, "InvClass"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox InvCurrent{this, "InvCurrent"};

    // Invisible: "Yes" while there are unsaved changes, else "No".
    forms::TextBox FileChange{this, "FileChange"};
    // Invisible: the path Save writes, or "NotFiled".
    forms::TextBox FileSave{this, "FileSave"};
    // Invisible reference texts for the change marking, kept at creation.
    forms::ControlArray<forms::TextBox> Defaults{this, "Defaults"};

    // The page selector; its tab captions are also the page headings of the print-out.
    forms::TabStrip TabSetup{this, "TabSetup"};

    // Parameter rows: raw value, shown value, label (caption = description, tool tip = code).
    forms::ControlArray<forms::ScrollBar> HScroll1{this, "HScroll1"};
    forms::ControlArray<forms::TextBox> Tab1P{this, "Tab1P"};
    forms::ControlArray<forms::Label> Tab1T{this, "Tab1T"};

    // Option groups: the index of the selected button is the parameter value.
    forms::ControlArray<forms::OptionButton> AVR{this, "AVR"};
    forms::ControlArray<forms::OptionButton> DCBrake{this, "DCBrake"};
    forms::ControlArray<forms::OptionButton> PID{this, "PID"};
    forms::ControlArray<forms::OptionButton> VBoost{this, "VBoost"};
    forms::ControlArray<forms::OptionButton> VBoost2{this, "VBoost2"};

    // The option-button array of that name ("AVR", ...); raises 5 for another name.
    forms::ControlArray<forms::OptionButton> &optionGroup(std::string_view name);
    // Selecting a button of an option group is an edit, whichever button.
    void AVR_Click(int Index);
    void DCBrake_Click(int Index);
    void PID_Click(int Index);
    void VBoost_Click(int Index);
    void VBoost2_Click(int Index);

    // The edit contract: every handler that changes a set-up value calls this after its own
    // work: FileChange becomes "Yes", then the family's change marking runs.
    void edited();

    bool hasUnsavedChanges() const { return FileChange.Text() == "Yes"; }

protected:
    SetupDocument(std::string formName, DocLanguage language);

    // Connects the Click of each option group to its handler above.
    void wireOptionGroups();

    // The family's change marking of the active document.
    virtual void markChanges() = 0;

    // The closing rule: closes the virtual inverter, asks to save unsaved changes (Cancel stays
    // set while the document still has them), and disables the document menu items when the
    // last set-up document goes.
    void Form_Unload(int &Cancel) override;

    // Moves each page panel onto the client area of TabSetup (below its row of tabs), without a
    // border.
    void fitPagesToTabStrip(forms::ControlArray<forms::PictureBox> &pages);

    // A click on multi-speed row `row` (label labels(row), value box Tab1P(firstBox + row)): that
    // label alone of the count turns bold and the shared slider HScroll1(slider) moves to the row's
    // value, as multiSpeedPlace puts it. Returns true when the slider did not move although the
    // row's text lies outside its range: the caller then runs the slider's change handling itself.
    bool selectMultiSpeedRow(forms::ControlArray<forms::Label> &labels, int count, int row, int slider,
                             int firstBox);

    // The message box of a run-time error in a document's Form_Load.
    void reportLoadError(const forms::RunTimeError &e) const;

private:
    DocLanguage m_language;
};

// The main window's active child as a set-up document; null when there is no active child or
// it is a window of another kind (the browser).
SetupDocument *activeSetupDocument();

// The set-up documents of either family that are loaded now.
int openSetupDocumentCount();

} // namespace orvane::document
