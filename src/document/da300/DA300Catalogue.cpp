#include "document/da300/DA300Catalogue.h"

#include <string>

#include "document/da300/TitanDisplay.h"
#include "document/da300/TitanRows.h"

namespace orvane::document::da300 {

namespace {

PageRef pageRefOf(PanelRef place)
{
    switch (place.panel) {
    case Panel::Page:
        return {"TabPic", place.index, place.index};
    case Panel::VF:
        return {"VFPic", -1, 3};
    case Panel::Input:
        return {"InputPic", -1, 11};
    default:
        break;
    }
    for (const SubStrip &s : subStrips())
        if (s.panel == place.panel)
            return {s.panelName, place.index, s.page};
    return {};
}

std::vector<Parameter> build()
{
    std::vector<Parameter> all;
    for (const ParameterRow &r : parameterRows()) {
        const ValueControl &v = r.value;
        const PageRef page = pageRefOf(r.place);
        const Variant variant = r.shown ? Variant::All : Variant::Hidden;
        switch (v.kind) {
        case RowKind::Note:
            continue;
        case RowKind::Slider: {
            Parameter p{r.code, ValueKind::Slider, v.index, r.label, r.english, r.german};
            p.scale = v.scale;
            p.rule = v.rule;
            p.min = v.min;
            p.max = v.max;
            p.initial = v.value;
            p.pageStep = v.largeChange;
            p.initialText = v.text;
            p.page = page;
            p.variant = variant;
            all.push_back(std::move(p));
            break;
        }
        case RowKind::Choice: {
            Parameter p{r.code, ValueKind::List, v.index, r.label, r.english, r.german};
            p.page = page;
            p.variant = variant;
            all.push_back(std::move(p));
            break;
        }
        case RowKind::Options: {
            const auto group = static_cast<OptionGroup>(v.index);
            Parameter p{r.code, ValueKind::Options, -1, r.label, r.english, r.german};
            p.group = optionGroupName(group);
            p.options = optionCaptions(group);
            p.initial = initialOption(group);
            p.page = page;
            p.variant = variant;
            all.push_back(std::move(p));
            break;
        }
        case RowKind::MultiSpeed: {
            Parameter p{r.code, ValueKind::MultiSpeed, v.index, r.label, r.english, r.german};
            p.scale = Scale::Tenths;
            p.initialText = v.text;
            p.page = page;
            p.variant = variant;
            all.push_back(std::move(p));
            break;
        }
        }
    }

    const PageRef inputPage{"TabPic", 11, 11};
    const auto inputs = inputTerminals();
    for (int n = 0; n < static_cast<int>(inputs.size()); ++n) {
        const InputTerminal &t = inputs[n];
        const Variant variant = t.shown ? Variant::All : Variant::Hidden;
        Parameter function{t.functionCode, ValueKind::InputFunction, t.functionText, n, t.english, t.german};
        function.initialText = "00";
        function.page = inputPage;
        function.variant = variant;
        Parameter contact{t.contactCode, ValueKind::InputContact, n, -1, t.english, t.german};
        contact.initialText = "NO";
        contact.page = inputPage;
        contact.variant = variant;
        all.push_back(std::move(function));
        all.push_back(std::move(contact));
    }
    Parameter fw{FwTerminal.contactCode, ValueKind::InputContact, FwTerminal.toggle, -1, FwTerminal.english,
                 FwTerminal.german};
    fw.initialText = "NO";
    fw.page = inputPage;
    all.push_back(std::move(fw));

    const PageRef outputPage{"TabPic", 12, 12};
    const auto outputs = outputTerminals();
    for (const OutputTerminal &t : outputs) {
        Parameter function{t.functionCode, ValueKind::List, t.list, t.label, t.english, t.german};
        function.page = outputPage;
        function.variant = t.shown ? Variant::All : Variant::Hidden;
        all.push_back(std::move(function));
    }
    for (int n = 0; n < static_cast<int>(outputs.size()); ++n) {
        const OutputTerminal &t = outputs[n];
        Parameter contact{t.contactCode, ValueKind::OutputContact, n, -1, t.english, t.german};
        contact.initialText = t.contact;
        contact.page = outputPage;
        contact.variant = t.shown ? Variant::All : Variant::Hidden;
        all.push_back(std::move(contact));
    }
    return all;
}

} // namespace

const ParameterCatalogue &catalogue()
{
    static const ParameterCatalogue instance(build());
    return instance;
}

} // namespace orvane::document::da300
