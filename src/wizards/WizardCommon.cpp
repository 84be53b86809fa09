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
    const forms::Label &label = doc.Tab1T(row);
    return label.ToolTipText() + " " + label.Caption() + ": " + value;
}

int pageOnTop(const forms::Form &wizard, const forms::ControlArray<forms::Frame> &pages)
{
    int top = -1;
    for (const forms::Control *c : wizard.controls())
        if (c->Name() == pages.Name())
            top = c->Index();
    return top;
}

void DocumentWrites::option(const std::string &name, int index) { m_writes.push_back({Kind::Option, name, index, 0, {}}); }

void DocumentWrites::listItem(const std::string &name, int item)
{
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
        case Kind::Option:
            documentControl<forms::OptionButton>(doc, w.name, w.index);
            break;
        case Kind::ListItem: {
            const auto &list = documentControl<forms::ComboBox>(doc, w.name);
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
            if (w.value < bar.low() || w.value > bar.high())
                forms::raise(forms::err::InvalidPropertyValue);
            break;
        }
        }
    }
}

void DocumentWrites::apply(document::SetupDocument &doc) const
{
    for (const Write &w : m_writes) {
        switch (w.kind) {
        case Kind::Option:
            documentControl<forms::OptionButton>(doc, w.name, w.index).setValue(true);
            break;
        case Kind::ListItem: {
            auto &list = documentControl<forms::ComboBox>(doc, w.name);
            list.setText(list.List(w.value));
            break;
        }
        case Kind::ListText:
            documentControl<forms::ComboBox>(doc, w.name).setText(w.text);
            break;
        case Kind::Slider:
            documentControl<forms::ScrollBar>(doc, w.name, w.index).setValue(w.value);
            break;
        }
    }
}

bool writeWhole(const DocumentWrites &writes, Language language, const std::string &title)
{
    document::SetupDocument &doc = activeDocument();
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
