#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "document/common/SetupDocument.h"
#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Hook.h"

// The model-selection dialog and the creation of new set-up documents.
namespace orvane::select {

// --- Module state (as at process start until something changes it) ----------------------------

// The number of set-up documents created in this run: raised by every creation (new documents,
// documents opened from a file, the compare window's temporary documents), never lowered. It
// lives outside the dialog, so loading and closing the dialog leave it alone.
extern std::int32_t DocumentCounter;

// A document filler: puts the model's lists, limits and factory defaults into a new document.
// It reports its own run-time errors and returns normally. The program's composition root
// installs the fillers of RO100Filler.h and DA300Filler.h.
using DocumentFiller = std::function<void(document::SetupDocument &)>;
using FillerHook = forms::Hook<void(document::SetupDocument &)>;
extern FillerHook FillRO100Document;  // English RO100-family document
extern FillerHook FillRO100Document2; // German RO100-family document
extern FillerHook FillDA300Document;  // English ZN titan document
extern FillerHook FillDA300Document2; // German ZN titan document

// Puts the counter back to its value at process start.
void ResetSelectState();

// Sizes the dialog (6720 high, 4545 wide) and shows it modally, owned by the main window
// (SelectionHost::dialogOwner); the main window's LoadNewDoc runs it.
void ShowModelSelection();

// --- The dialog ----------------------------------------------------------------------------------

// The dialog in which the user chooses the variant and power size of a new set-up, or opens an
// existing set-up file instead. Every showing loads it afresh: the linnet variant chosen, only its
// list enabled, every list on its first item.
class frmSelect : public forms::Form {
public:
    frmSelect();

    // One picture beside each variant.
    forms::PictureBox Picture1{this, "Picture1"};
    forms::PictureBox Picture2{this, "Picture2"};
    forms::PictureBox Picture3{this, "Picture3"};
    forms::PictureBox Picture4{this, "Picture4"};
    // The variant: 0 ZN linnet, 1 ZN marabou, 2 ZN fulmar, 3 ZN titan.
    forms::ControlArray<forms::OptionButton> SelectInv{this, "SelectInv"};
    // The models of each variant, under its option; only the chosen variant's list is enabled.
    forms::ComboBox Combo1{this, "Combo1"};
    forms::ComboBox Combo2{this, "Combo2"};
    forms::ComboBox Combo3{this, "Combo3"};
    forms::ComboBox Combo4{this, "Combo4"};
    forms::CommandButton OKButton{this, "OKButton"};
    forms::CommandButton CancelButton{this, "CancelButton"};
    // Opens an existing set-up file instead; a picture, no caption.
    forms::CommandButton FileExist{this, "FileExist"};

    // The model list of variant k (0 to 3).
    forms::ComboBox &modelList(int k);

    void SelectInv_Click(int Index);
    void OKButton_Click();
    void CancelButton_Click();
    void FileExist_Click();

    // The document creators. Each creates one document window of its family and language with the
    // model text, voltage class and file name given ("NotFiled" for a new set-up), has it filled,
    // shows it as the main window's active child and marks it. They need nothing of the dialog
    // and close it if it is open. A run-time error is reported in a box titled
    // "Select Form Load-1" and does not reach the caller; whatever was built by then remains.
    static void LoadInverter(const std::string &InvModel, const std::string &InvClass, const std::string &Report);
    static void LoadInverter2(const std::string &InvModel, const std::string &InvClass, const std::string &Report);
    static void LoadInverter3(const std::string &InvModel, const std::string &InvClass, const std::string &Report);
    static void LoadInverter4(const std::string &InvModel, const std::string &InvClass, const std::string &Report);

protected:
    void Form_Load() override;
};

} // namespace orvane::select
