/*
 * Shows the modal model selection and turns the chosen model into a filled, visible document.
 * OKButton_Click reads the chosen variant's list and goes through one of the four LoadInverter
 * methods to createDocument, which makes the window, runs the filler for its family and language,
 * keeps the reference texts and starts change marking. The model and class texts must be set
 * before the filler runs, because it reads them. The document counter and the marking flags
 * outlive the dialog and are shared by all creations.
 */
#include "select/frmSelect.h"

#include <array>
#include <limits>
#include <vector>

#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "marking/KYV32Compare.h"
#include "select/SelectionHost.h"

namespace orvane::select {

using document::DocLanguage;
using document::DocumentFamily;
using document::SetupDocument;

std::int32_t DocumentCounter = 0;
// The fillers are reached through hooks, so this file does not include their headers; fillerFor
// picks the one to call.
FillerHook FillRO100Document("select::FillRO100Document");
FillerHook FillRO100Document2("select::FillRO100Document2");
FillerHook FillDA300Document("select::FillDA300Document");
FillerHook FillDA300Document2("select::FillDA300Document2");

void ResetSelectState() { DocumentCounter = 0; }

namespace {

// A variant's index is also that of its option button, its picture and its model list, and index 3
// selects the titan family in OKButton_Click. Reordering the table means changing all of these.
struct Variant {
    const char *caption;
    std::vector<const char *> models;
    // For the RO100 family this text is compared exactly with the classes of the voltage lists; a
    // different spelling would leave the voltage list empty.
    const char *voltageClass;
    const char *picture;
};

// The variants in the order of their option buttons; the same texts in both languages. The
// model texts are the documents' model texts, by which the rest of the program tells the
// variants apart.
const std::array<Variant, 4> &variants()
{
    // The fillers compare these texts character by character: the first 22 characters of ">kTORVA<
    // ZN fulmar 0.7" pick its motor, and the end of the text its rated current.
    static const std::array<Variant, 4> table = {{
        {">kTORVA< ZN linnet",
         {">kTORVA< ZN linnet 0.4", ">kTORVA< ZN linnet 0.7", ">kTORVA< ZN linnet 1.5", ">kTORVA< ZN linnet 2.2"},
         "230V",
         "SelectLinnet"},
        {">kTORVA< ZN marabou",
         {">kTORVA< ZN marabou 0.7", ">kTORVA< ZN marabou 1.5", ">kTORVA< ZN marabou 2.2", ">kTORVA< ZN marabou 3.0",
          ">kTORVA< ZN marabou 4.0", ">kTORVA< ZN marabou 5.5", ">kTORVA< ZN marabou 7.5"},
         "400V",
         "SelectMarabou"},
        {">kTORVA< ZN fulmar",
         {">kTORVA< ZN fulmar 0.7", ">kTORVA< ZN fulmar 1.5", ">kTORVA< ZN fulmar 2.2", ">kTORVA< ZN fulmar 3.0",
          ">kTORVA< ZN fulmar 4.0", ">kTORVA< ZN fulmar 5.5", ">kTORVA< ZN fulmar 7.5"},
         "400V",
         "SelectFulmar"},
        {">kTORVA< ZN titan",
         {">kTORVA< ZN titan 11", ">kTORVA< ZN titan 15", ">kTORVA< ZN titan 18", ">kTORVA< ZN titan 22",
          ">kTORVA< ZN titan 30", ">kTORVA< ZN titan 37"},
         "400V",
         "SelectTitan"},
    }};
    return table;
}

bool germanSelected() { return selectionHost().germanSelected(); }

// On the OK path this runs three times, twice in createDocument and once in the handler, so it has
// to accept a dialog that is already gone.
void closeDialog() { forms::Workspace::current().unloadInstance<frmSelect>(); }

// Change marking works again when the user wants it.
void followCompareOption()
{
    // Only clears the flag. When comparing is off, the suppression set by createDocument stays in
    // force.
    if (marking::CompareEnabled == 1)
        marking::MarkingSuppressed = 0;
}

SetupDocument &newDocument(DocumentFamily family, DocLanguage language)
{
    forms::Workspace &ws = forms::Workspace::current();
    const bool german = language == DocLanguage::German;
    if (family == DocumentFamily::RO100)
        return german ? ws.create<document::ro100::frmDocument2>() : ws.create<document::ro100::frmDocument>();
    return german ? ws.create<document::da300::frmDocTitan2>() : ws.create<document::da300::frmDocTitan>();
}

// The motor-capacity list of either family.
forms::ComboBox &capacityList(SetupDocument &doc)
{
    // The pointer cast gives null for a titan, which then goes on to the reference cast; that one
    // throws std::bad_cast for any other type.
    if (auto *ro100 = dynamic_cast<document::ro100::frmDocument *>(&doc))
        return ro100->Combo27;
    return dynamic_cast<document::da300::frmDocTitan &>(doc).Combo27;
}

FillerHook &fillerFor(DocumentFamily family, DocLanguage language)
{
    const bool german = language == DocLanguage::German;
    if (family == DocumentFamily::RO100)
        return german ? FillRO100Document2 : FillRO100Document;
    return german ? FillDA300Document2 : FillDA300Document;
}

// The reference texts of change marking: the motor-capacity item and the standard motor
// constants as the filler left them (four for the RO100 family, five for the titan).
void keepReferenceValues(SetupDocument &doc, DocumentFamily family)
{
    doc.Defaults(0).setText(capacityList(doc).Text());
    const int constants = family == DocumentFamily::RO100 ? 4 : 5;
    // Reads sliders 80 to 83 for the RO100 family and 80 to 84 for the titan, the first group of
    // motor constants.
    for (int i = 1; i <= constants; ++i)
        doc.Defaults(i).setText(forms::NumText(doc.HScroll1(79 + i).Value()));
}

void createDocument(DocumentFamily family, DocLanguage language, const std::string &InvModel,
                    const std::string &InvClass, const std::string &Report)
{
    const bool german = language == DocLanguage::German;
    // The filling fires the documents' change handlers; they must not mark.
    marking::MarkingSuppressed = 1;
    // However the creation ends, a failure must not leave marking off for the rest of the run.
    struct MarkingRestore {
        // Runs on every way out, including exceptions that the catch below does not take. After a
        // normal end it repeats the earlier call, which changes nothing.
        ~MarkingRestore() { followCompareOption(); }
    } restore;

    try {
        closeDialog();

        // Tested before the increment, because overflowing a signed integer is undefined
        // behaviour. A creation that fails later has still used up its number.
        if (DocumentCounter == std::numeric_limits<std::int32_t>::max())
            forms::raise(forms::err::Overflow);
        const std::int32_t number = ++DocumentCounter;

        // A new child window is the main window's active one from its creation on.
        SetupDocument &doc = newDocument(family, language);
        // Only the caption is translated. FileSave keeps "NotFiled" in German documents too, so
        // the marker is the same in both languages.
        const std::string filePart = german && Report == "NotFiled" ? std::string("unbenannt") : Report;
        doc.setCaption(InvModel + " Setup" + forms::NumText(number) + " - " + filePart);
        doc.FileSave.setText(Report);
        doc.InvModel.setText(InvModel);
        doc.InvClass.setText(InvClass);

        // The filler reports its own run-time errors and returns normally, so a partly filled
        // document is still shown and handled as below.
        fillerFor(family, language)(doc);

        doc.setHeight(6090);
        doc.setWidth(6450);
        doc.Show();

        keepReferenceValues(doc, family);
        // The filling has made every control report a change.
        doc.FileChange.setText("No");

        // Marking has to be on again before the calls below; the guard would restore it only after
        // them.
        followCompareOption();
        if (family == DocumentFamily::RO100)
            document::changeMarking().MarkRO100Changes();
        else
            document::changeMarking().MarkDA300Changes();

        closeDialog();
    } catch (const forms::RunTimeError &e) {
        // The error ends here and is not passed on, so the caller continues as after a success.
        forms::MsgBox(forms::errorReportText(e, german), forms::mb::Critical | forms::mb::OkOnly, "Select Form Load-1");
    }
}

} // namespace

void ShowModelSelection()
{
    frmSelect &dialog = forms::instance<frmSelect>();
    dialog.setHeight(6720);
    dialog.setWidth(4545);
    dialog.Show(forms::ShowMode::Modal, selectionHost().dialogOwner());
}

frmSelect::frmSelect() : Form("frmSelect")
{
    setCaption("Select Inverter Type");
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    setWidth(4545);
    setHeight(6720);
    setScaleSize(4455, 6345);

    // Places in twips; the variants stand 1440 apart.
    constexpr int pitch = 1440;
    // In the order of the variants table, as the loop uses one index for both.
    forms::PictureBox *pictures[] = {&Picture1, &Picture2, &Picture3, &Picture4};
    for (int k = 0; k < 4; ++k) {
        const Variant &v = variants()[static_cast<size_t>(k)];
        // Tops are 120, 1560, 3000 and 4440, so the last picture ends at 5775, just above the
        // buttons at 5880.
        pictures[k]->Move(120, 120 + k * pitch, 975, 1335);
        pictures[k]->setPicture(v.picture);

        forms::OptionButton &option = SelectInv.Load(k);
        option.setCaption(v.caption);
        option.Move(1200, 360 + k * pitch, 3255, 255);

        forms::ComboBox &list = modelList(k);
        list.setStyle(forms::ComboBox::DropdownList);
        list.Move(1200, 720 + k * pitch, 3015, 315);
        list.setEnabled(k == 0);
    }
    // Set before the Click handler is connected, so SelectInv_Click does not run here; that is why
    // the loop above already enabled only the first list.
    SelectInv(0).setValue(true);

    OKButton.setCaption("OK");
    OKButton.Move(120, 5880, 1335, 375);
    CancelButton.setCaption("Cancel");
    CancelButton.Move(1560, 5880, 1335, 375);
    CancelButton.setCancel(true); // Esc
    FileExist.setStyle(1);
    FileExist.setPicture("Open");
    FileExist.Move(3000, 5880, 1335, 375);

    SelectInv.on(&forms::OptionButton::Click, [this](int i) { SelectInv_Click(i); });
    OKButton.Click = [this] { OKButton_Click(); };
    CancelButton.Click = [this] { CancelButton_Click(); };
    FileExist.Click = [this] { FileExist_Click(); };
}

forms::ComboBox &frmSelect::modelList(int k)
{
    switch (k) {
    case 0: return Combo1;
    case 1: return Combo2;
    case 2: return Combo3;
    case 3: return Combo4;
    default: forms::raise(forms::err::SubscriptOutOfRange);
    }
}

// Sets the texts again in the language chosen at load time. The lists are cleared first, so that
// loading again does not double their items.
void frmSelect::Form_Load()
{
    const bool german = germanSelected();
    setCaption(german ? "Umrichtertyp auswählen" : "Select Inverter Type");
    OKButton.setCaption("OK");
    CancelButton.setCaption(german ? "Abbrechen" : "Cancel");
    for (int k = 0; k < 4; ++k) {
        const Variant &v = variants()[static_cast<size_t>(k)];
        SelectInv(k).setCaption(v.caption);
        forms::ComboBox &list = modelList(k);
        list.Clear();
        for (const char *model : v.models)
            list.AddItem(model);
        // Starts each list on its first model, so pressing OK at once yields a valid model text.
        list.setText(v.models.front());
    }
}

void frmSelect::SelectInv_Click(int Index)
{
    for (int k = 0; k < 4; ++k)
        modelList(k).setEnabled(k == Index);
}

void frmSelect::OKButton_Click()
{
    // The creation unloads this dialog; it stays valid until the handler is over.
    auto keep = weak_from_this().lock();
    // Read once, so the document and the error box use the same language.
    const bool german = germanSelected();
    try {
        int k = 0;
        // With no button selected, k stays 0 and the first variant is used.
        for (int i = 0; i < 4; ++i) {
            if (SelectInv(i).Value()) {
                k = i;
                break;
            }
        }
        // Copied into local strings because createDocument unloads the dialog before it uses them.
        const std::string model = modelList(k).Text();
        const std::string voltageClass = variants()[static_cast<size_t>(k)].voltageClass;
        const std::string report = "NotFiled";
        if (k == 3)
            (german ? LoadInverter4 : LoadInverter3)(model, voltageClass, report);
        else
            (german ? LoadInverter2 : LoadInverter)(model, voltageClass, report);
        closeDialog();
    } catch (const forms::RunTimeError &e) {
        forms::MsgBox(forms::errorReportText(e, german), forms::mb::Critical | forms::mb::OkOnly, "Select Form Load-2");
    }
}

void frmSelect::CancelButton_Click()
{
    // Holds a shared reference, so that unloading cannot destroy the form while its own handler is
    // running.
    auto keep = weak_from_this().lock();
    closeDialog();
}

void frmSelect::FileExist_Click()
{
    auto keep = weak_from_this().lock();
    // Opening a file creates its document, which closes this dialog; a cancelled or failed
    // opening leaves it to be closed here.
    selectionHost().openSetupFile();
    closeDialog();
}

void frmSelect::LoadInverter(const std::string &InvModel, const std::string &InvClass, const std::string &Report)
{
    createDocument(DocumentFamily::RO100, DocLanguage::English, InvModel, InvClass, Report);
}

void frmSelect::LoadInverter2(const std::string &InvModel, const std::string &InvClass, const std::string &Report)
{
    createDocument(DocumentFamily::RO100, DocLanguage::German, InvModel, InvClass, Report);
}

void frmSelect::LoadInverter3(const std::string &InvModel, const std::string &InvClass, const std::string &Report)
{
    createDocument(DocumentFamily::DA300, DocLanguage::English, InvModel, InvClass, Report);
}

void frmSelect::LoadInverter4(const std::string &InvModel, const std::string &InvClass, const std::string &Report)
{
    createDocument(DocumentFamily::DA300, DocLanguage::German, InvModel, InvClass, Report);
}

} // namespace orvane::select
