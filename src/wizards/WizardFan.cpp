/*
 * Adapts a set-up document to a pump or fan load by asking for the motor current and voltage and
 * listing the result before it is written. Form_Load takes the opening answers from the document,
 * the page buttons move through stacked frames, and arriving at the last one builds the list and
 * enables Finish. The controls themselves hold the answers, so the list and the final writes are
 * worked out separately from the same controls. Titan documents measure the overload level against
 * the rated current and the others in amperes.
 */
#include "wizards/WizardFan.h"

#include <algorithm>

#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"

namespace orvane::wizards {

namespace {

constexpr int PageCount = 3;
constexpr int LastPage = PageCount - 1;

// A titan document: the slider runs from 20 % to 120 % of the rated current.
constexpr float MinPercentOfRated = 20;
constexpr float MaxPercentOfRated = 120;
// Form_Load divides by this factor and OverloadLevel multiplies by it, so outside titan a stored
// level of 600 opens as 500 and is written as 600 again.
constexpr double OverloadFactor = 1.2;

// The title of the wizard's boxes.
const char *completionTitle(Language language)
{
    return text(language, "Centrifugal Load Wizard", "Assistent für Rotationsmoment-Lasten");
}

} // namespace

// BuildSummary and FinishBut_Click divide by this value, so it must be above zero; ShowWizardFan
// checks that before the window opens.
float RatedCurrent(const document::SetupDocument &doc) { return static_cast<float>(forms::Val(doc.InvCurrent.Text())); }

WizardFan::WizardFan() : WizardFan(Language::English) {}

WizardFan2::WizardFan2() : WizardFan(Language::German) {}

WizardFan::WizardFan(Language language)
    : WizardWindow(language == Language::German ? "WizardFan2" : "WizardFan", language,
                   text(language, "Inverter Macro-wizard - Pump, fan", "Umrichter Makro-Assistent - Pumpe, Lüfter"),
                   PageCount, "WizardFan")
{
    // Page 0: the motor current.
    Label1.setCaption(t("1. Motor Full Load Current in Amps ?", "1. Motorstrom bei Vollast in Ampere?"));
    Label1.Move(240, 360, 5295, 255);
    FLCinAmps.setText("0");
    FLCinAmps.setLocked(true);
    FLCinAmps.Move(240, 840, 1215, 315);
    Label2.setCaption(t("Amps", "Ampere"));
    Label2.Move(1560, 885, 1215, 255);
    AmpScroll.setSmallChange(1);
    AmpScroll.setLargeChange(10);
    AmpScroll.Move(240, 1440, 5295, 255);
    Label8.setCaption(t("Note: This can be found on the motor name plate.",
                        "Anmerkung: Dies ist dem Motor-Typenschild zu entnehmen"));
    Label8.setWordWrap(true);
    Label8.Move(240, 2280, 5295, 495);
    placeOn(Question(0), {&Label1, &FLCinAmps, &Label2, &AmpScroll, &Label8});

    // Page 1: the motor voltage.
    Label4.setCaption(t("2. Motor Voltage ?", "2. Motorspannung?"));
    Label4.Move(240, 360, 5295, 255);
    ComboVoltage.Move(240, 840, 2055, 315);
    Label5.setCaption(Label8.Caption());
    Label5.setWordWrap(true);
    Label5.Move(240, 2280, 5295, 495);
    placeOn(Question(1), {&Label4, &ComboVoltage, &Label5});

    // Page 2: the summary.
    placeSummaryPage(Label3, "3. Pump, fan Inverter Macro-wizard Complete !",
                     "3. Konfigurierung für Pumpe, Lüfter durch Assistent fertig!", Label7, Label6);

    AmpScroll.Change = [this] { AmpScroll_Change(); };
}

void WizardFan::Form_Load()
{
    const document::SetupDocument &doc = activeDocument();
    const forms::ScrollBar &b12 = documentControl<forms::ScrollBar>(doc, "HScroll1", 33);
    // A titan document stores B12 in tenths of a percent of the rated current. With 10 A rated the
    // slider runs from 200 to 1200, that is 2.00 to 12.00 A, and a B12 of 1000 opens it at 10 *
    // 1000 / 10 = 1000, or 10.00 A.
    if (titanRules(doc)) {
        const float rated = RatedCurrent(doc);
        AmpScroll.setMin(static_cast<int>(forms::Int(rated * MinPercentOfRated)));
        AmpScroll.setMax(static_cast<int>(forms::Int(rated * MaxPercentOfRated)));
        AmpScroll.setValue(static_cast<int>(forms::Int(rated * static_cast<float>(b12.Value()) / 10.0f)));
    } else {
        AmpScroll.setMin(b12.Min());
        AmpScroll.setMax(b12.Max());
        // B12 stands for 120 % of the motor current; below 1.2 times its minimum the slider
        // opens at its minimum.
        const int opening = forms::CInt(b12.Value() / OverloadFactor);
        // The clamp reads the limits set just above, so they have to come first. With limits of
        // 200 and 1500, a B12 of 210 gives 175 and opens at 200.
        AmpScroll.setValue(std::clamp<int>(opening, AmpScroll.low(), AmpScroll.high()));
    }
    // Called directly so that the ampere box is filled even if setting the value raised no Change.
    AmpScroll_Change();

    const auto &voltages = documentControl<forms::ComboBox>(doc, "Combo7");
    for (int i = 0; i < voltages.ListCount(); ++i)
        ComboVoltage.AddItem(voltages.List(i));
    if (!voltages.Text().empty())
        ComboVoltage.setText(voltages.Text());

    Question(0).ZOrder(0);
}

void WizardFan::AmpScroll_Change() { FLCinAmps.setText(forms::NumText(AmpScroll.Value() / 100.0)); }

// With a maximum of 1200, a slider at 900 gives 1080, while 1100 would give 1320 and is held at
// 1200.
double WizardFan::OverloadLevel() const
{
    return std::min<double>(AmpScroll.Value() * OverloadFactor, AmpScroll.Max());
}

void WizardFan::PageButton_Click(int Index)
{
    // PageText is the record of the shown page. Button 0 goes back, the other forward, and a step
    // beyond either end stays on the same page.
    int page = forms::CInt(forms::Val(PageText.Text()));
    FinishBut.setEnabled(false);
    page += Index == 0 ? -1 : 1;
    page = std::clamp(page, 0, LastPage);
    PageText.setText(std::to_string(page));
    if (page == LastPage) {
        BuildSummary();
        FinishBut.setEnabled(true);
        FinishBut.SetFocus();
    }
    Question(page).ZOrder(0);
}

// Each line has its counterpart in FinishBut_Click, with the same list positions and option index;
// change both together, or the user confirms something other than what is written.
void WizardFan::BuildSummary()
{
    const document::SetupDocument &doc = activeDocument();
    const bool titan = titanRules(doc);
    const double level = OverloadLevel();
    // The level is in hundredths of an ampere. With 10 A rated, 1200 becomes 12.00 / 10 * 100 =
    // 120 percent for titan; elsewhere 600 becomes 6.00 A.
    const double overload = titan ? (level / 100) / RatedCurrent(doc) * 100 : level / 100;
    auto listItem = [&doc](const char *list, int i) { return documentControl<forms::ComboBox>(doc, list).List(i); };

    ParaList.Clear();
    ParaList.AddItem(summaryLine(doc, 18, documentControl<forms::OptionButton>(doc, "VBoost", 1).Caption()));
    ParaList.AddItem(summaryLine(doc, 22, listItem("Combo5", 1)));
    ParaList.AddItem(summaryLine(doc, 38, ComboVoltage.Text()));
    ParaList.AddItem(summaryLine(doc, 54, titan ? "1" : "5"));
    ParaList.AddItem(summaryLine(doc, 46, forms::Str(forms::Val(forms::Format(overload, "###0.00")))));
    ParaList.AddItem(summaryLine(doc, 47, listItem("Combo11", 0)));
    ParaList.AddItem(summaryLine(doc, 65, listItem("Combo18", 1)));
    ParaList.AddItem(summaryLine(doc, 2, "40"));
    ParaList.AddItem(summaryLine(doc, 3, "40"));
    if (titan) {
        ParaList.AddItem(summaryLine(doc, 273, listItem("Combo78", 1)));
        ParaList.AddItem(summaryLine(doc, 150, listItem("Combo45", 1)));
    }
}

void WizardFan::FinishBut_Click()
{
    const document::SetupDocument &doc = activeDocument();
    const bool titan = titanRules(doc);
    const double level = OverloadLevel();

    // The writes are gathered first and handed to writeWhole as one group; the wizard completes
    // only if that returns true.
    DocumentWrites writes;
    writes.option("VBoost", 1);
    writes.listItem("Combo5", 1);
    writes.listText("Combo7", ComboVoltage.Text());
    // Titan takes tenths of a percent: 1200 / 10 A * 10 = 1200, or 120.0 percent. The other kinds
    // take the level in hundredths of an ampere as it is.
    if (titan)
        writes.slider("HScroll1", 33, static_cast<int>(forms::Int(level / RatedCurrent(doc) * 10)));
    else
        writes.slider("HScroll1", 33, forms::CInt(level));
    writes.listItem("Combo11", 0);
    // 40.0 s ramps and the allowed under-voltage time, in each kind's own encoding.
    writes.slider("HScroll1", 2, titan ? -9601 : 400);
    // 400 is 40.0 s in tenths, and the titan value is the same count less 10001: 400 - 10001 =
    // -9601.
    writes.slider("HScroll1", 3, titan ? -9601 : 400);
    writes.slider("HScroll1", 43, titan ? 10 : 50);
    writes.listItem("Combo18", 1);
    if (titan) {
        writes.listItem("Combo78", 1);
        writes.listItem("Combo45", 1);
    }
    if (writeWhole(writes, language(), completionTitle(language())))
        complete(completionTitle(language()));
}

void ShowWizardFan(Language language, forms::Form *owner)
{
    const document::SetupDocument &doc = activeDocument();
    // Without a rated current the slider would have no range and the level would be divided by
    // zero. The negated test also turns away a value that is not a number.
    if (titanRules(doc) && !(RatedCurrent(doc) > 0)) {
        forms::MsgBox(text(language, "The rated current of this set-up is not known.",
                           "Der Nennstrom dieses Setups ist nicht bekannt."),
                      forms::mb::Exclamation, completionTitle(language));
        return;
    }
    if (language == Language::German)
        forms::instance<WizardFan2>().Show(forms::ShowMode::Modal, owner);
    else
        forms::instance<WizardFan>().Show(forms::ShowMode::Modal, owner);
}

} // namespace orvane::wizards
