/*
 * Checks the document window's texts in English and German, the stacking and switching of its
 * pages, and the parts of its layout that depend on the inverter model. Windows come from the
 * current workspace. Tests about models go through filled(), which sets the model text and then
 * applies the layout, while the others look at a window as created. Page switching is driven
 * through userSelect on the tab strips and read back through shown(). Tabs count from 1 and panels
 * from 0, so tab 17 belongs to TabPic(16).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/ro100/frmDocument.h"
#include "forms/Workspace.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using document::DocLanguage;
using document::ro100::frmDocument;
using document::ro100::frmDocument2;

namespace {

class DocumentWindow : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so these services exist before the test body
    // creates its first window and are destroyed after the body has ended.
    testsupport::ScriptedServices services;

    // Callers get a plain reference and delete nothing. A test may hold several windows at once,
    // as the English and German pairs do.
    frmDocument &create(DocLanguage lang) { return forms::Workspace::current().create<frmDocument>(lang); }

    // A new document as the filler leaves its layout.
    frmDocument &filled(DocLanguage lang, const std::string &model)
    {
        frmDocument &doc = create(lang);
        // The text has to be set before the layout call, because the layout is chosen from it: the
        // models tested below differ in nothing but this string.
        doc.InvModel.setText(model);
        doc.applyVariantLayout();
        return doc;
    }

    // The visible panel of an array, or -1 when none is (or several are).
    static int shown(const forms::ControlArray<forms::PictureBox> &panels)
    {
        // The index alone can't tell one visible panel from several, since a later hit overwrites
        // an earlier one. With panels 0 and 2 visible, found is 2 and count is 2, so the result is
        // -1. A check against a panel number therefore also proves that the other panels are
        // hidden.
        int found = -1;
        int count = 0;
        panels.forEach([&](int i, forms::PictureBox &p) {
            if (p.Visible()) {
                found = i;
                ++count;
            }
        });
        return count == 1 ? found : -1;
    }
};

// The third text is the German caption; a row has no place for a German tool tip. Rows whose
// German text is nullptr must not be compared through that field.
struct TabRow {
    const char *caption;
    const char *toolTip;
    const char *german;
};

// Row order is tab order: pages[0] describes tab 1. With the fixed length, a row left out would
// still compile and leave null pointers at the end, so the length, the rows and the tab count
// checked below have to change together.
const TabRow pages[18] = {
    {"Get Started", "Basic Set-Up", "Grundeinstellungen"},
    {"Analog Input", "Analog Input Conditioning", "Analogeingänge"},
    {"Multi Speeds", "Multi Speed Presets", "Fixsollwerte"},
    {"V/F", "V/F Characteristics", "U/F"},
    {"Braking", "DC Injection and Dynamic", "Bremsung"},
    {"Limits", "Low/High Limits and Jump Frequency", "Frequenzbereiche"},
    {"PID", "PID Control", "PID"},
    {"AVR", "Automatic Voltage Regulation", "AVR"},
    {"Speed Ramps", "Accel/Decel Ramps", "Zeitrampen"},
    {"Electronic Overload", "Overload Protection", "Elektronischer Motorschutz"},
    {"Overload Restriction", "Overload Restriction", "Stromgrenzen"},
    {"Input Terminals", "Input Terminals", "Eingangsklemmen"},
    {"Output Terminals", "Output Terminals", "Ausgangsklemmen"},
    {"Output Function", "Related to Output Terminal Function", "Ausgangsfunktionen"},
    {"Re-Start Method", "Restart Mode Of Operation", "Wiederanlauf"},
    {"Misc.", "Misc.", "Verschiedenes"},
    {"SLV Data", "Sensorless Vector Data (ZN fulmar Only)", "SLV-Daten"},
    {"2nd Set-Up", "2nd Set-Up Data (ZN fulmar Only)", "2. Parametersatz"},
};

TEST_F(DocumentWindow, PageTabsCarryTheirCaptionsAndEnglishToolTips)
{
    frmDocument &en = create(DocLanguage::English);
    frmDocument &de = create(DocLanguage::German);
    // ASSERT ends the test on a wrong count, before the loop asks for tabs that may not exist.
    ASSERT_EQ(en.TabSetup.TabCount(), 18);
    ASSERT_EQ(de.TabSetup.TabCount(), 18);
    for (int i = 1; i <= 18; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(en.TabSetup.tab(i).caption, pages[i - 1].caption);
        EXPECT_EQ(en.TabSetup.tab(i).toolTip, pages[i - 1].toolTip);
        EXPECT_EQ(de.TabSetup.tab(i).caption, pages[i - 1].german);
        EXPECT_EQ(de.TabSetup.tab(i).toolTip, "") << "German tabs have no tool tips";
    }
}

TEST_F(DocumentWindow, SubTabsCarryTheirTextsInBothLanguages)
{
    // Both windows are held to this one table, so the German window is expected to show the
    // English texts on this strip.
    const TabRow slv[3] = {
        {"STD Motor Data", "Standard Motor Information", nullptr},
        {"STD Motor Constants", "Standard Motor Constants", nullptr},
        {"Autotune Motor Constants", "Autotune Motor Constants", nullptr},
    };
    // This strip needs its own German tool tips, because it is translated only in part. The first
    // four captions are German and the last three stay English; of the tool tips, only those of
    // tabs 3 and 4 differ from the English ones.
    struct SecRow {
        const char *caption, *toolTip, *germanCaption, *germanToolTip;
    };
    const SecRow sec[7] = {
        {"Get Started", "2nd Basic Information", "Grundeinstellungen", "2nd Basic Information"},
        {"V/F", "2nd V/F Characteristics", "U/F", "2nd V/F Characteristics"},
        {"Speed Ramps", "2nd Speed Ramps", "Zeitrampen", "2. Zeitrampen"},
        {"Electronic Overload", "2nd Overload Settings", "Elektronischer Motorschutz", "2. Elektronischer Motorschutz"},
        {"SLV Motor Data", "2nd Motor Data", "SLV Motor Data", "2nd Motor Data"},
        {"SLV Constants STD", "2nd SLV Constants Standard", "SLV Constants STD", "2nd SLV Constants Standard"},
        {"SLV Constants Auto", "2nd SLV Constants Autotune", "SLV Constants Auto", "2nd SLV Constants Autotune"},
    };
    frmDocument &en = create(DocLanguage::English);
    frmDocument &de = create(DocLanguage::German);
    for (frmDocument *doc : {&en, &de}) {
        ASSERT_EQ(doc->SLVTabStrip.TabCount(), 3);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(doc->SLVTabStrip.tab(i).caption, slv[i - 1].caption);
            EXPECT_EQ(doc->SLVTabStrip.tab(i).toolTip, slv[i - 1].toolTip);
        }
    }
    ASSERT_EQ(en.SecTabStrip.TabCount(), 7);
    ASSERT_EQ(de.SecTabStrip.TabCount(), 7);
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(en.SecTabStrip.tab(i).caption, sec[i - 1].caption);
        EXPECT_EQ(en.SecTabStrip.tab(i).toolTip, sec[i - 1].toolTip);
        EXPECT_EQ(de.SecTabStrip.tab(i).caption, sec[i - 1].germanCaption);
        EXPECT_EQ(de.SecTabStrip.tab(i).toolTip, sec[i - 1].germanToolTip);
    }
}

TEST_F(DocumentWindow, HeaderAndDesignTextsByLanguage)
{
    frmDocument &en = create(DocLanguage::English);
    // frmDocument2 is created without a language argument and has to report German by itself. The
    // other tests get a German window by passing the language to frmDocument.
    frmDocument2 &de = forms::Workspace::current().create<frmDocument2>();
    EXPECT_EQ(en.Name(), "frmDocument");
    EXPECT_EQ(de.Name(), "frmDocument2");
    EXPECT_EQ(de.language(), DocLanguage::German);
    const std::vector<std::pair<const forms::Label *, const forms::Label *>> labels = {
        {&en.Label1, &de.Label1}, {&en.Label2, &de.Label2}, {&en.Label3, &de.Label3}, {&en.Label4, &de.Label4}};
    const char *english[] = {"Set-up Title", "Model:", "Voltage:", "Current:"};
    const char *german[] = {"Set-Up Titel", "Type:", "Spannung:", "Strom:"};
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].first->Caption(), english[i]);
        EXPECT_EQ(labels[i].second->Caption(), german[i]);
    }
    // These are the texts before a model has been filled in. FileChange is a hidden box that
    // serves as the edit mark: it starts at "No", and the page switching test reads it again to
    // show that nothing was marked as changed.
    EXPECT_EQ(en.InvModel.Text(), "None");
    EXPECT_EQ(en.InvClass.Text(), "None");
    EXPECT_EQ(en.InvCurrent.Text(), "None");
    EXPECT_EQ(en.FileChange.Text(), "No");
    EXPECT_EQ(en.FileSave.Text(), "File Details");
    EXPECT_FALSE(en.FileChange.Visible());
    EXPECT_FALSE(en.FileSave.Visible());
    EXPECT_EQ(en.Defaults.Count(), 5);
    EXPECT_EQ(en.Defaults(0).Text(), "Defaults Text - kW");
    EXPECT_EQ(en.Defaults(4).Text(), "Defaults Text - D");
    EXPECT_FALSE(en.Defaults(2).Visible());

    // The text arrives as a user's edit, not through setText. 120 characters go in and 100 remain;
    // the check covers the length, not which characters are kept.
    en.ProjectText.userEdit(std::string(120, 'x'));
    EXPECT_EQ(en.ProjectText.Text().size(), 100u) << "the title takes at most 100 characters";
}

TEST_F(DocumentWindow, NotesOfTheMotorAndSecondSetSubPages)
{
    // label is an index into Tab1T. panel is a zero-based index into SecPic when secondSet is true
    // and into SLVPic otherwise, so label 106 must sit in SecPic(4), the panel of the fifth
    // sub-tab.
    struct NoteRow {
        int label;
        bool secondSet;
        int panel;
        const char *text;
        const char *german;
        bool bold;
    };
    const char *vector = "These Settings are for Vector Control - >kTORVA< ZN fulmar only.";
    const char *supplier = "These settings should only be changed after consultation with inverter supplier.";
    const char *supplierDe = "Diese Daten sollten nur nach Rücksrache mit dem Lieferenten geändert werden";
    const char *only = "Nur für >kTORVA< ZN fulmar";
    // The bold flag is listed per row because it doesn't follow from the text: labels 82 and 106
    // share both their texts, yet only 82 is bold.
    const NoteRow notes[] = {
        {82, false, 0, vector, only, true},
        {76, false, 1, supplier, supplierDe, false},
        {89, false, 2, supplier, supplierDe, false},
        {88, true, 0, "2nd Set Settings are for >kTORVA< ZN fulmar only.", only, true},
        {106, true, 4, vector, only, false},
        {100, true, 5, supplier, supplierDe, false},
        {128, true, 6, supplier, supplierDe, false},
    };
    frmDocument &en = create(DocLanguage::English);
    frmDocument &de = create(DocLanguage::German);
    for (const NoteRow &n : notes) {
        SCOPED_TRACE(n.label);
        EXPECT_EQ(en.Tab1T(n.label).Caption(), n.text);
        EXPECT_EQ(de.Tab1T(n.label).Caption(), n.german);
        EXPECT_EQ(en.Tab1T(n.label).ToolTipText(), "H Parameters");
        EXPECT_EQ(en.Tab1T(n.label).FontBold(), n.bold);
        const forms::PictureBox &panel = n.secondSet ? en.SecPic(n.panel) : en.SLVPic(n.panel);
        // Addresses are compared, so the note must lie in this very panel of the English window
        // and not in one that merely looks the same.
        EXPECT_EQ(en.Tab1T(n.label).Container(), &panel);
    }
}

TEST_F(DocumentWindow, LoadLaysThePagesOverTheTabStripAndShowsPageOne)
{
    frmDocument &doc = create(DocLanguage::English);
    // The pages lie exactly on top of each other, so position never tells which one is current;
    // visibility and stacking order do.
    doc.TabPic.forEach([&](int i, forms::PictureBox &p) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Left(), doc.TabPic(0).Left());
        EXPECT_EQ(p.Top(), doc.TabPic(0).Top());
        EXPECT_EQ(p.Width(), 5895);
        EXPECT_FALSE(p.BorderStyle());
    });
    // Within the tab strip, below its tabs.
    EXPECT_GT(doc.TabPic(0).Left(), doc.TabSetup.Left());
    EXPECT_GT(doc.TabPic(0).Top(), doc.TabSetup.Top());
    // Top plus height gives the bottom edge, which may touch the bottom of the strip but not pass
    // it.
    EXPECT_LE(doc.TabPic(0).Top() + doc.TabPic(0).Height(), doc.TabSetup.Top() + doc.TabSetup.Height());
    for (auto *subPages : {&doc.SLVPic, &doc.SecPic}) {
        subPages->forEach([&](int, forms::PictureBox &p) {
            // With the window as their parent, the sub-pages are not children of page 17 or 18.
            // Their position is therefore checked against TabPic(16) in window coordinates, 500
            // below its top, and switching pages has to hide them as well.
            EXPECT_EQ(p.Container(), nullptr) << "sub-pages belong to the window";
            EXPECT_EQ(p.Left(), doc.TabPic(16).Left());
            EXPECT_EQ(p.Top(), doc.TabPic(16).Top() + 500);
            EXPECT_EQ(p.Width(), 5895);
            EXPECT_EQ(p.Height(), 2895);
        });
    }
    EXPECT_EQ(doc.SLVTabStrip.Container(), &doc.TabPic(16));
    EXPECT_EQ(doc.SecTabStrip.Container(), &doc.TabPic(17));
    EXPECT_EQ(shown(doc.TabPic), 0);
    EXPECT_EQ(doc.TabSetup.SelectedItem(), 1);
    // Page 1 is in front of the other pages.
    const auto &z = doc.controls();
    // The index in the control list stands for the stacking order, with later entries further in
    // front. A control that is not in the list would get the index one past the last.
    auto pos = [&](const forms::Control &c) { return std::find(z.begin(), z.end(), &c) - z.begin(); };
    doc.TabPic.forEach([&](int i, forms::PictureBox &p) {
        if (i != 0) {
            EXPECT_LT(pos(p), pos(doc.TabPic(0)));
        }
    });
}

TEST_F(DocumentWindow, SubPageIsRememberedWhileOtherPagesShow)
{
    // A fulmar model is needed here, because the sub-tab strips are enabled for it and disabled
    // for the other two models tested.
    frmDocument &doc = filled(DocLanguage::English, ">kTORVA< ZN fulmar 4.0");
    doc.TabSetup.userSelect(17);
    EXPECT_EQ(shown(doc.TabPic), 16);
    EXPECT_EQ(shown(doc.SLVPic), 0);
    // Here -1 stands for no visible panel: the second set's sub-pages stay hidden while page 17
    // shows.
    EXPECT_EQ(shown(doc.SecPic), -1);
    EXPECT_EQ(doc.SLVTabStrip.tab(doc.SLVTabStrip.SelectedItem()).caption, "STD Motor Data");

    doc.SLVTabStrip.userSelect(3);
    EXPECT_EQ(shown(doc.SLVPic), 2);
    doc.TabSetup.userSelect(18);
    EXPECT_EQ(shown(doc.SLVPic), -1);
    EXPECT_EQ(shown(doc.SecPic), 0);
    doc.SecTabStrip.userSelect(5);
    EXPECT_EQ(shown(doc.SecPic), 4);

    // Page 2 has no sub-pages, so both arrays must be hidden while each strip keeps its own
    // choice: tab 3 for the first and tab 5 for the second, which come back as panels 2 and 4.
    doc.TabSetup.userSelect(2);
    EXPECT_EQ(shown(doc.TabPic), 1);
    EXPECT_EQ(shown(doc.SLVPic), -1);
    EXPECT_EQ(shown(doc.SecPic), -1);

    doc.TabSetup.userSelect(17);
    EXPECT_EQ(shown(doc.SLVPic), 2) << "the sub-page last chosen comes back";
    doc.TabSetup.userSelect(18);
    EXPECT_EQ(shown(doc.SecPic), 4);
    EXPECT_EQ(doc.FileChange.Text(), "No") << "switching pages is no edit";
}

TEST_F(DocumentWindow, LinnetAndMarabouShowOnlyTheFirstSubPage)
{
    for (const char *model : {">kTORVA< ZN linnet 0.4", ">kTORVA< ZN marabou 2.2"}) {
        SCOPED_TRACE(model);
        frmDocument &doc = filled(DocLanguage::English, model);
        doc.TabSetup.userSelect(17);
        // The strip is disabled for these models, so the click on tab 2 must change neither the
        // visible panel nor the selected tab.
        doc.SLVTabStrip.userSelect(2);
        EXPECT_EQ(shown(doc.SLVPic), 0);
        EXPECT_EQ(doc.SLVTabStrip.tab(doc.SLVTabStrip.SelectedItem()).caption, "STD Motor Data");
        EXPECT_FALSE(doc.Combo27.Enabled());
        doc.TabSetup.userSelect(18);
        doc.SecTabStrip.userSelect(3);
        EXPECT_EQ(shown(doc.SecPic), 0);
        EXPECT_FALSE(doc.HScroll1(94).Enabled());
    }
}

TEST_F(DocumentWindow, VariantLayoutOnceTheFillerRuns)
{
    struct Case {
        const char *model;
        bool fulmar;
    };
    // Two layouts are expected from three models: linnet and marabou share one, fulmar has the
    // other. The single flag f then gives the expected state of every control below.
    for (const Case c : {Case{">kTORVA< ZN linnet 1.5", false}, Case{">kTORVA< ZN marabou 7.5", false},
                         Case{">kTORVA< ZN fulmar 0.7", true}}) {
        SCOPED_TRACE(c.model);
        frmDocument &doc = filled(DocLanguage::English, c.model);
        const bool f = c.fulmar;
        // Page 5: B90; page 12: input 6; page 16: B32 or B91, and B92.
        EXPECT_EQ(doc.Tab1T(69).Visible(), f);
        EXPECT_EQ(doc.HScroll1(70).Visible(), f);
        EXPECT_EQ(doc.Tab1P(70).Visible(), f);
        EXPECT_EQ(doc.InputButton(5).Visible(), f);
        EXPECT_EQ(doc.Tab1P(41).Visible(), f);
        EXPECT_EQ(doc.InputToggle(5).Visible(), f);
        EXPECT_EQ(doc.Tab1T(74).Visible(), f);
        EXPECT_EQ(doc.Combo23.Visible(), f);
        EXPECT_EQ(doc.Tab1T(75).Visible(), f);
        EXPECT_EQ(doc.Combo24.Visible(), f);
        // These expectations are inverted because B32 and B91 share one place on the page; showing
        // both rows would draw one over the other.
        EXPECT_EQ(doc.Tab1T(60).Visible(), !f);
        EXPECT_EQ(doc.HScroll1(47).Visible(), !f);
        EXPECT_EQ(doc.Tab1P(47).Visible(), !f);
        // Motor data and the first second-set rows.
        for (forms::Control *ctl : std::vector<forms::Control *>{&doc.Combo26, &doc.Combo27, &doc.Combo28})
            EXPECT_EQ(ctl->Enabled(), f) << ctl->displayName();
        // A slider and its value box share an index, so each number here covers a pair that must
        // be enabled or disabled together.
        for (int i : {71, 72, 93, 94, 95, 96, 97}) {
            EXPECT_EQ(doc.HScroll1(i).Enabled(), f) << i;
            EXPECT_EQ(doc.Tab1P(i).Enabled(), f) << i;
        }
        EXPECT_EQ(doc.SLVTabStrip.Enabled(), f);
        EXPECT_EQ(doc.SecTabStrip.Enabled(), f);
        EXPECT_EQ(doc.Tab1T(51).ToolTipText(), f ? "C24" : "");
        EXPECT_EQ(doc.Tab1T(51).Caption(), "Relay AL");
        // Only the lower limit depends on the model. The value 100 lies above both limits, 20 and
        // 50, so it is expected to be the same in either layout.
        EXPECT_EQ(doc.HScroll1(16).Min(), f ? 20 : 50);
        EXPECT_EQ(doc.HScroll1(16).Value(), 100);
        // The exact height is fixed only for the layout with input 6. Without that input the list
        // has to be shorter, by an amount left open here.
        if (f)
            EXPECT_EQ(doc.InputList.Height(), 2790);
        else
            EXPECT_LT(doc.InputList.Height(), 2790);
    }
}

TEST_F(DocumentWindow, B91TakesThePlaceOfB32)
{
    // The window is used as created, without the filler's layout step, so the shared place must
    // already be part of the design.
    frmDocument &doc = create(DocLanguage::English);
    EXPECT_EQ(doc.Tab1T(74).Container(), doc.Tab1T(60).Container());
    EXPECT_EQ(doc.Tab1T(74).Top(), doc.Tab1T(60).Top());
    EXPECT_EQ(doc.Tab1T(74).Container(), &doc.TabPic(15));
    EXPECT_GT(doc.Tab1T(75).Top(), doc.Tab1T(74).Top());
}

TEST_F(DocumentWindow, GermanValueBoxesShowTheirTextAsToolTip)
{
    frmDocument &de = create(DocLanguage::German);
    frmDocument &en = create(DocLanguage::English);
    // A sample of the box indices. The empty tool tip is checked before the first setText, so the
    // later tip can only come from the change of text. Writing "0" afterwards shows that the tip
    // follows each change and that a zero is not treated as empty.
    for (int i : {41, 47, 70, 97}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(de.Tab1P(i).ToolTipText(), "") << "design texts set no tool tip";
        de.Tab1P(i).setText("12.5");
        EXPECT_EQ(de.Tab1P(i).ToolTipText(), "12.5");
        de.Tab1P(i).setText("0");
        EXPECT_EQ(de.Tab1P(i).ToolTipText(), "0");
        en.Tab1P(i).setText("12.5");
        EXPECT_EQ(en.Tab1P(i).ToolTipText(), "");
    }
    // Also for a box whose text its slider's change handling writes.
    de.HScroll1(5).setValue(105);
    // Slider 5 counts in tenths, so 105 reads as 10.5. The test never writes the box itself, which
    // shows that the tool tip follows the text whoever sets it.
    EXPECT_EQ(de.Tab1P(5).ToolTipText(), "10.5");
}

} // namespace
