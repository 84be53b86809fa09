/*
 * Builds the window the set-up wizards share and carries their results into the active document.
 * The WizardWindow constructor loads the stacked pages and ties the buttons to their handlers;
 * placeSummaryPage() then fills the last of those pages, so it needs them loaded. The writes for
 * Finish are queued in a DocumentWrites, and writeWhole() runs check() over the whole queue before
 * apply() changes the first control. complete() and CancelBut_Click() both hide the window and end
 * in Unload().
 */
#include "wizards/WizardCommon.h"

#include "forms/RunTimeError.h"
#include "forms/Services.h"

namespace orvane::wizards {

namespace {
constexpr int ObjectNotSet = 91;
} // namespace

document::SetupDocument &activeDocument()
{
    document::SetupDocument *doc = document::activeSetupDocument();
    if (!doc)
        forms::raise(ObjectNotSet);
    return *doc;
}

bool titanRules(const document::SetupDocument &doc) { return doc.family() == document::DocumentFamily::DA300; }

std::string summaryLine(const document::SetupDocument &doc, int row, const std::string &value)
{
    // The row's label holds both parts: tooltip "P1", caption "Ramp" and value "5 s" give "P1
    // Ramp: 5 s".
    const forms::Label &label = doc.Tab1T(row);
    return label.ToolTipText() + " " + label.Caption() + ": " + value;
}

void placeOn(forms::Frame &page, std::initializer_list<forms::Control *> controls)
{
    for (forms::Control *c : controls) {
        c->setContainer(&page);
        if (auto *label = dynamic_cast<forms::Label *>(c))
            label->setBackStyle(0);
    }
}

WizardWindow::WizardWindow(std::string name, Language language, const char *caption, int pages, const char *picture)
    : Form(std::move(name)), m_language(language)
{
    setCaption(caption);
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    setWidth(9330);
    setHeight(4440);
    setScaleSize(9240, 4035);

    // The frames share one place and size, so they cover each other and the stacking order decides
    // which page is seen. With pages = 3 the indexes are 0 to 2, and 2 is the summary page.
    for (int k = 0; k < pages; ++k)
        Question.Load(k).Move(120, 120, 5775, 3255);

    // The button row keeps gaps of 105: 120 + 1335 + 105 = 1560, then 3000 and 4440. Cancel is
    // wider, so that it ends at 5895, level with the right edge of the pages (120 + 5775).
    for (int i = 0; i < 2; ++i) {
        forms::CommandButton &b = PageButton.Load(i);
        b.setStyle(1);
        b.setPicture(i == 0 ? "WizardBack" : "WizardNext");
        b.Move(i == 0 ? 120 : 1560, 3480, 1335, 495);
    }
    FinishBut.setCaption(t("Finish", "Fertigstellen"));
    FinishBut.Move(3000, 3480, 1335, 495);
    // Nothing in this class enables Finish again; that is left to the derived window.
    FinishBut.setEnabled(false);
    CancelBut.setCaption(t("Cancel", "Abbrechen"));
    CancelBut.Move(4440, 3480, 1455, 495);
    // Esc closes the wizard as Cancel does.
    CancelBut.setCancel(true);

    Picture1.setPicture(picture);
    Picture1.Move(6000, 120, 3135, 3810);

    PageText.setText("0");
    PageText.setVisible(false);

    // The page and Finish handlers are pure virtual here, so they are reached through lambdas that
    // run on a click, not called during construction.
    PageButton.on(&forms::CommandButton::Click, [this](int i) { PageButton_Click(i); });
    FinishBut.Click = [this] { FinishBut_Click(); };
    CancelBut.Click = [this] { CancelBut_Click(); };
}

void WizardWindow::placeSummaryPage(forms::Label &heading, const char *english, const char *german,
                                    forms::Label &listHeading, forms::Label &hint)
{
    heading.setCaption(t(english, german));
    heading.setFontBold(true);
    heading.Move(240, 240, 5295, 255);
    listHeading.setCaption(t("Program Parameters to be changed:", "Zu ändernde Programm-Parameter:"));
    listHeading.Move(240, 600, 5295, 255);
    ParaList.Move(240, 900, 5295, 1695);
    hint.setCaption(t("Click on Finish to update Inverter Set-up file or Cancel to exit.",
                      "Zum Aktualisieren des Umrichter-Setups auf Fertigstellen klicken oder Abbrechen zum "
                      "Verlassen"));
    hint.setWordWrap(true);
    hint.Move(240, 2700, 5295, 450);
    placeOn(Question(Question.UBound()), {&heading, &listHeading, &ParaList, &hint});
}

int WizardWindow::shownPage() const
{
    // Takes the order of controls() as the stacking order, the last one on top: pages met as 0, 2,
    // 1 give 1. Without a page the result is -1.
    int top = -1;
    for (const forms::Control *c : controls())
        if (c->Name() == Question.Name())
            top = c->Index();
    return top;
}

void WizardWindow::CancelBut_Click()
{
    Hide();
    Unload();
}

void WizardWindow::Form_Unload(int &Cancel)
{
    Cancel = 0;
    // Covers an unload that did not come through CancelBut_Click() or complete(), which hide the
    // window themselves.
    setVisible(false);
}

void WizardWindow::complete(const std::string &title)
{
    Hide();
    forms::MsgBox(t("Inverter Setup Now Complete!", "Umrichter-Setup durchgeführt!"), forms::mb::Information, title);
    // Unload() stays last, so no member is used after it.
    Unload();
}

void DocumentWrites::option(const std::string &name, int index)
{
    m_writes.push_back({Kind::Option, name, index, 0, {}});
}

void DocumentWrites::listItem(const std::string &name, int item)
{
    // Index -1 asks documentControl() for a control that is no array element; the item number
    // travels in value.
    m_writes.push_back({Kind::ListItem, name, -1, item, {}});
}

void DocumentWrites::listText(const std::string &name, const std::string &text)
{
    m_writes.push_back({Kind::ListText, name, -1, 0, text});
}

void DocumentWrites::slider(const std::string &name, int index, int value)
{
    m_writes.push_back({Kind::Slider, name, index, value, {}});
}

void DocumentWrites::check(const document::SetupDocument &doc) const
{
    for (const Write &w : m_writes) {
        switch (w.kind) {
        // The lookup is the whole test: it raises when the option button is missing, and its
        // result is not needed.
        case Kind::Option: documentControl<forms::OptionButton>(doc, w.name, w.index); break;
        case Kind::ListItem: {
            const auto &list = documentControl<forms::ComboBox>(doc, w.name);
            // Items count from 0: a list of five takes 0 to 4, and 5 raises.
            if (w.value < 0 || w.value >= list.ListCount())
                forms::raise(forms::err::PropertyCannotBeSet);
            break;
        }
        case Kind::ListText:
            if (documentControl<forms::ComboBox>(doc, w.name).findItem(w.text) < 0)
                forms::raise(forms::err::PropertyCannotBeSet);
            break;
        case Kind::Slider: {
            const auto &bar = documentControl<forms::ScrollBar>(doc, w.name, w.index);
            // Both ends are allowed: with a range of 0 to 100, 100 passes and 101 raises.
            if (w.value < bar.low() || w.value > bar.high())
                forms::raise(forms::err::InvalidPropertyValue);
            break;
        }
        }
    }
}

// Relies on check() having passed for the same document, as item numbers and slider values are not
// tested again here.
void DocumentWrites::apply(document::SetupDocument &doc) const
{
    for (const Write &w : m_writes) {
        switch (w.kind) {
        case Kind::Option: documentControl<forms::OptionButton>(doc, w.name, w.index).setValue(true); break;
        case Kind::ListItem: {
            auto &list = documentControl<forms::ComboBox>(doc, w.name);
            // The item number is turned into its text, so both list kinds are set through
            // setText().
            list.setText(list.List(w.value));
            break;
        }
        case Kind::ListText: documentControl<forms::ComboBox>(doc, w.name).setText(w.text); break;
        case Kind::Slider: documentControl<forms::ScrollBar>(doc, w.name, w.index).setValue(w.value); break;
        }
    }
}

bool writeWhole(const DocumentWrites &writes, Language language, const std::string &title)
{
    document::SetupDocument &doc = activeDocument();
    // Only errors from check() end in the message box; one raised by activeDocument() or apply()
    // goes on to the caller.
    try {
        writes.check(doc);
    } catch (const forms::RunTimeError &e) {
        forms::MsgBox(forms::errorReportText(e, language == Language::German), forms::mb::Critical, title);
        return false;
    }
    writes.apply(doc);
    return true;
}

} // namespace orvane::wizards
