/*
 * Collects the choices for closed-loop control page by page and writes them into the active
 * document as one group. Form_Load translates the document's settings into the option buttons, and
 * TargetItem translates the target choice back. Page changes run through PageButton_Click, which
 * prepares the page it arrives at from the earlier answers, so the target choice and the scaling
 * caption follow a changed feedback signal. The summary and the final writes both read the
 * controls directly and must stay in step.
 */
#include "wizards/WizardPID.h"

#include <algorithm>

#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"

namespace orvane::wizards {

namespace {

constexpr int PageCount = 5;
constexpr int SummaryPage = PageCount - 1;
constexpr int ScalePage = 3;
// A75 of 1.00: the set point unscaled.
constexpr int NoScaleValue = 100;

} // namespace

WizardPID::WizardPID() : WizardPID(Language::English) {}

WizardPID2::WizardPID2() : WizardPID(Language::German) {}

WizardPID::WizardPID(Language language)
    : WizardWindow(language == Language::German ? "WizardPID2" : "WizardPID", language,
                   text(language, "Inverter Macro-wizard - PID controller", "Umrichter Makro-Assistent - PID Regler"),
                   PageCount, "WizardPID")
{
    auto option = [](forms::ControlArray<forms::OptionButton> &group, int i, const char *caption, int top) {
        forms::OptionButton &b = group.Load(i);
        b.setCaption(caption);
        b.Move(480, top, 4815, 315);
    };

    // Page 0: the feedback signal; nothing chosen at design.
    Label1.setCaption(t("1. What type of feedback sensor signal ?", "1. Art des Rückführungs-Sensorsignals?"));
    Label1.Move(240, 360, 5295, 255);
    option(Feedback, 0, "4-20mA Signal", 960);
    option(Feedback, 1, "0-10Vdc Signal", 1440);
    placeOn(Question(0), {&Label1, &Feedback(0), &Feedback(1)});

    // Page 1: the target signal; the internal preset at design.
    Label2.setCaption(t("2. What type of Target / Set point signal ?", "2. Art des Ist- / Sollwertsignals?"));
    Label2.Move(240, 360, 5295, 255);
    option(Target, 0, "4-20mA Signal", 840);
    option(Target, 1, "0-10Vdc Signal", 1260);
    option(Target, 2, t("Internal Preset Parameter", "Interne Parameter-Voreinstellung"), 1680);
    option(Target, 3, t("Built in Potentiometer", "Eingebautes Potentiometer"), 2100);
    Target(2).setValue(true);
    placeOn(Question(1), {&Label2, &Target(0), &Target(1), &Target(2), &Target(3)});

    // Page 2: scaling; "No Scale" at design.
    Label3.setCaption(t("3. Do you want to Scale the set-point input value ?",
                        "3. Soll das Sollwert-Eingangssignal skaliert werden?"));
    Label3.setWordWrap(true);
    Label3.Move(240, 360, 5295, 495);
    Label4.setCaption(t("Note: Default (No Scale) = 0 to 100% set-point input value.",
                        "Anmerkung: Vorgabeeinstellung (keine Skalierung) = 0 bis 100% des Sollwert-Eingangssignals"));
    Label4.setWordWrap(true);
    Label4.Move(240, 960, 5295, 495);
    option(ScaleYN, 0, t("Scale", "Skalierung"), 1680);
    option(ScaleYN, 1, t("No Scale", "Keine Skalierung"), 2100);
    ScaleYN(1).setValue(true);
    placeOn(Question(2), {&Label3, &Label4, &ScaleYN(0), &ScaleYN(1)});

    // Page 3: the maximum feedback value.
    Label16.setCaption(t("3a. Your feedback signal is 0-10Vdc and this represents e.g.",
                         "3a. Rückführungssignal ist 0-10Vdc, dies entspricht z.B."));
    Label16.Move(240, 240, 5295, 255);
    Label5.setCaption(t("0 to 20 BAR ( Maximum feedback signal = 20 )", "0 bis 20 bar (Max. Rückführungssignal = 20)"));
    Label5.Move(480, 600, 5055, 255);
    Label6.setCaption(
        t("0 to 1500 rpm ( Maximum feedback signal = 1500 )", "0 bis 1500 U/min (Max. Rückführungssignal = 1500)"));
    Label6.Move(480, 900, 5055, 255);
    Label7.setCaption(
        t("0 to 50 Degrees C ( Maximum feedback signal = 50 )", "0 bis 50 Grad (Max. Rückführungssignal = 50)"));
    Label7.Move(480, 1200, 5055, 255);
    Label15.setCaption(t("What is your maximum feedback signal ?", "Maximales Rückführungssignal?"));
    Label15.Move(240, 1680, 5295, 255);
    MaxSP.setText("100");
    MaxSP.setLocked(true);
    MaxSP.Move(240, 2100, 1215, 315);
    MaxSPScroll.setMin(1);
    MaxSPScroll.setMax(9999);
    // Change is not connected yet, so MaxSP got the matching text by hand above.
    MaxSPScroll.setValue(NoScaleValue);
    MaxSPScroll.setSmallChange(1);
    MaxSPScroll.setLargeChange(100);
    MaxSPScroll.Move(1560, 2130, 3735, 255);
    placeOn(Question(3), {&Label16, &Label5, &Label6, &Label7, &Label15, &MaxSP, &MaxSPScroll});

    // Page 4: the summary.
    placeSummaryPage(Label9, "4. PID Macro-wizard Complete !", "PID Regler-Konfigurierung durch Assistent fertig!",
                     Label8, Label10);

    // PageButton_Click compares this with 2 and 4 only, so the start value 1 skips no page.
    LastPage.setText("1");
    LastPage.setVisible(false);

    ScaleYN.on(&forms::OptionButton::Click, [this](int i) { ScaleYN_Click(i); });
    MaxSPScroll.Change = [this] { MaxSPScroll_Change(); };
}

void WizardPID::Form_Load()
{
    const document::SetupDocument &doc = activeDocument();

    const std::string feedback = forms::Left(documentControl<forms::ComboBox>(doc, "Combo6").Text(), 1);
    // Any text that does not start with 0, an empty one included, chooses the voltage signal. This
    // has to come before the target, which depends on it for source 1.
    Feedback(feedback == "0" ? 0 : 1).setValue(true);

    // The reverse of TargetItem. Source 1 does not say which analog input is meant, so the one the
    // feedback does not use is chosen. A text that starts with none of the three digits leaves the
    // choice as it stands.
    const std::string source = forms::Left(documentControl<forms::ComboBox>(doc, "Combo1").Text(), 1);
    if (source == "0")
        Target(3).setValue(true);
    else if (source == "2")
        Target(2).setValue(true);
    else if (source == "1")
        Target(Feedback(0).Value() ? 1 : 0).setValue(true);

    // The slider is set first because the scale choice is read from it: 100 opens with "No Scale",
    // 1500 with "Scale".
    MaxSPScroll.setValue(documentControl<forms::ScrollBar>(doc, "HScroll1", 28).Value());
    ScaleYN(MaxSPScroll.Value() == NoScaleValue ? 1 : 0).setValue(true);

    Question(0).ZOrder(0);
}

void WizardPID::ScaleYN_Click(int Index)
{
    (void)Index;
    // "No Scale" puts the value back to 100, so FinishBut_Click can write the slider without
    // asking about the option. "Scale" leaves the value alone.
    if (ScaleYN(1).Value())
        MaxSPScroll.setValue(NoScaleValue);
}

void WizardPID::MaxSPScroll_Change() { MaxSP.setText(std::to_string(MaxSPScroll.Value())); }

void WizardPID::PageButton_Click(int Index)
{
    const int shown = forms::CInt(forms::Val(PageText.Text()));
    FinishBut.setEnabled(false);
    CancelBut.SetFocus();
    int page = std::clamp(shown + (Index == 0 ? -1 : 1), 0, SummaryPage);

    // Page 3 is skipped both ways while "No Scale" is chosen.
    const bool noScale = ScaleYN(1).Value();
    // LastPage still holds the page being left. Going back from 4 computes 3 and lands on 2; going
    // forward from 2 computes 3 and lands on 4. Once this test has set the page to 2, the next one
    // cannot match.
    if (page == ScalePage && noScale && LastPage.Text() == "4")
        page = 2;
    if (page == ScalePage && noScale && LastPage.Text() == "2")
        page = 4;
    // PageText takes the page after the skip, so the next step counts from the page really shown.
    PageText.setText(std::to_string(page));

    if (page == 1)
        PrepareTargetPage();
    else if (page == ScalePage)
        PrepareScalePage();
    else if (page == SummaryPage) {
        BuildSummary();
        FinishBut.setEnabled(true);
        FinishBut.SetFocus();
    }
    Question(page).ZOrder(0);
    // Set last, since the skip tests above need the former value.
    LastPage.setText(std::to_string(page));
}

// Runs on arrival at page 1, which the way forward from page 0 has to pass, so a changed feedback
// choice is applied before Finish can be reached. Both buttons are set anew each time, which frees
// the input that was blocked earlier.
void WizardPID::PrepareTargetPage()
{
    // The analog input that carries the feedback cannot be the target; the fallback is the
    // internal preset.
    Target(0).setEnabled(!Feedback(0).Value());
    Target(1).setEnabled(!Feedback(1).Value());
    for (int i : {0, 1})
        if (!Target(i).Enabled() && Target(i).Value())
            Target(2).setValue(true);
}

void WizardPID::PrepareScalePage()
{
    if (Feedback(0).Value())
        Label16.setCaption(t("3a. Your feedback signal is 4-20mA and this represents e.g.",
                             "3a. Rückführungssignal ist 4-20mA, dies entspricht z.B."));
    if (Feedback(1).Value())
        Label16.setCaption(t("3a. Your feedback signal is 0-10Vdc and this represents e.g.",
                             "3a. Rückführungssignal ist 0-10Vdc, dies entspricht z.B."));
}

// Gives a position in Combo1, not a button index: both analog signals share item 1, the
// potentiometer is item 0 and the preset item 2, which is also the result when nothing is chosen.
int WizardPID::TargetItem() const
{
    if (Target(0).Value() || Target(1).Value())
        return 1;
    if (Target(3).Value())
        return 0;
    return 2;
}

// Lists the same items and positions that FinishBut_Click writes; the two have to change together.
void WizardPID::BuildSummary()
{
    const document::SetupDocument &doc = activeDocument();
    const auto &source = documentControl<forms::ComboBox>(doc, "Combo1");
    const auto &feedback = documentControl<forms::ComboBox>(doc, "Combo6");
    ParaList.Clear();
    ParaList.AddItem(summaryLine(doc, 2, "1"));
    ParaList.AddItem(summaryLine(doc, 3, "1"));
    ParaList.AddItem(summaryLine(doc, 5, source.List(TargetItem())));
    ParaList.AddItem(summaryLine(doc, 31, documentControl<forms::OptionButton>(doc, "PID", 1).Caption()));
    // The slider counts hundredths, so 1500 is listed as 15 and the unscaled 100 as 1.
    ParaList.AddItem(summaryLine(doc, 35, forms::Str(forms::Val(MaxSP.Text()) / 100)));
    ParaList.AddItem(summaryLine(doc, 36, feedback.List(Feedback(0).Value() ? 0 : 1)));
    // The AVR line carries no description.
    ParaList.AddItem(doc.Tab1T(37).ToolTipText() + ": " +
                     documentControl<forms::OptionButton>(doc, "AVR", 1).Caption());
}

void WizardPID::FinishBut_Click()
{
    const document::SetupDocument &doc = activeDocument();
    // 1.0 s in each kind's own ramp encoding.
    const int ramp = titanRules(doc) ? -9991 : 10;
    const auto &source = documentControl<forms::ComboBox>(doc, "Combo1");
    const auto &feedback = documentControl<forms::ComboBox>(doc, "Combo6");

    DocumentWrites writes;
    // Ten tenths make 1.0 s, and titan stores that count less 10001: 10 - 10001 = -9991. One value
    // serves both ramps.
    writes.slider("HScroll1", 2, ramp);
    writes.slider("HScroll1", 3, ramp);
    // Written as the text of the document's own list entry; Form_Load reads the first character of
    // that text when the wizard opens again.
    writes.listText("Combo1", source.List(TargetItem()));
    writes.option("PID", 1);
    writes.slider("HScroll1", 28, MaxSPScroll.Value());
    writes.listText("Combo6", feedback.List(Feedback(0).Value() ? 0 : 1));
    writes.option("AVR", 1);
    const char *title = t("PID Wizard", "PID-Assistent");
    if (writeWhole(writes, language(), title))
        complete(title);
}

// Unlike the pump and fan wizard, this one calculates nothing from the rated current, so no check
// comes before the window opens.
void ShowWizardPID(Language language, forms::Form *owner)
{
    if (language == Language::German)
        forms::instance<WizardPID2>().Show(forms::ShowMode::Modal, owner);
    else
        forms::instance<WizardPID>().Show(forms::ShowMode::Modal, owner);
}

} // namespace orvane::wizards
