#include "marking/MarkingRules.h"

#include <utility>

#include "document/common/Region.h"
#include "forms/basic.h"

namespace orvane::marking {

MarkingKeys readKeys(const document::SetupDocument &doc, std::string familyKey)
{
    MarkingKeys keys;
    keys.region = document::currentRegion();
    keys.familyKey = std::move(familyKey);
    keys.classText = doc.InvClass.Text();
    keys.ratedCurrent = static_cast<float>(leadingNumber(doc.InvCurrent.Text()));
    return keys;
}

double leadingNumber(std::string_view text, int prefix)
{
    if (prefix > 0 && text.size() > static_cast<std::size_t>(prefix))
        text = text.substr(0, static_cast<std::size_t>(prefix));
    return forms::Val(text);
}

std::int16_t roundedDefault(double value) { return forms::CInt(value); }

bool hasDefault(const Default &d, const MarkingKeys &keys)
{
    return d.basis != Basis::VoltageClasses || keys.classText == d.key || keys.classText == d.key2;
}

std::int16_t defaultValue(const Default &d, const MarkingKeys &keys, const document::SetupDocument &doc, int k)
{
    const auto region = static_cast<std::size_t>(keys.region);
    switch (d.basis) {
    case Basis::Fixed:
    case Basis::Caption:
        return d.value[region];
    case Basis::FamilyKey:
        return keys.familyKey == d.key ? d.keyed[region] : d.value[region];
    case Basis::VoltageClass:
        return keys.classText == d.key ? d.keyed[region] : d.value[region];
    case Basis::VoltageClasses:
        if (keys.classText == d.key)
            return d.keyed[region];
        return keys.classText == d.key2 ? d.keyed2[region] : std::int16_t(0);
    case Basis::RatedCurrent: {
        // The product is taken in single precision, as the current is held.
        const float product = keys.ratedCurrent * d.factor;
        return roundedDefault(product);
    }
    case Basis::Reference:
        return roundedDefault(leadingNumber(doc.Defaults(d.reference + k).Text(), d.referencePrefix));
    case Basis::RegionPresets:
        if (keys.region == document::Japanese)
            return k < static_cast<int>(d.presets.size()) ? d.presets[static_cast<std::size_t>(k)] : std::int16_t(0);
        return d.value[region];
    }
    return 0;
}

std::vector<std::string_view> rowCodes(const MarkRow &row)
{
    std::vector<std::string_view> out;
    std::string_view rest = row.codes;
    for (;;) {
        const std::size_t comma = rest.find(',');
        out.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            return out;
        rest.remove_prefix(comma + 1);
    }
}

namespace {

void paint(forms::Control &control, bool changed) { control.setBackColor(changed ? ChangedColor : UnchangedColor); }

} // namespace

void MarkScrollParam(document::SetupDocument &doc, const std::int16_t &DefaultValue, const std::int16_t &Index)
{
    const bool changed = doc.HScroll1(Index).Value() != DefaultValue;
    paint(doc.Tab1P(Index), changed);
}

void markRow(document::SetupDocument &doc, const MarkRow &row, const RowControls &controls, const MarkingKeys &keys)
{
    if (row.onlyRegion >= 0 && row.onlyRegion != keys.region)
        return;
    for (int i = row.first; i <= row.last; ++i) {
        const int k = i - row.first;
        switch (row.pattern) {
        case Pattern::Slider: {
            const std::int16_t dflt = defaultValue(row.dflt, keys, doc, k);
            const auto index = static_cast<std::int16_t>(i);
            MarkScrollParam(doc, dflt, index);
            break;
        }
        case Pattern::List:
            paint(*controls.list, !hasDefault(row.dflt, keys) ||
                                      leadingNumber(controls.list->Text(), row.prefix) != defaultValue(row.dflt, keys, doc, k));
            break;
        case Pattern::TerminalText: {
            forms::TextBox &box = doc.Tab1P(i);
            paint(box, leadingNumber(box.Text(), 2) != defaultValue(row.dflt, keys, doc, k));
            break;
        }
        case Pattern::MultiSpeedText: {
            forms::TextBox &box = doc.Tab1P(i);
            paint(box, leadingNumber(box.Text()) != defaultValue(row.dflt, keys, doc, k));
            break;
        }
        case Pattern::OptionGroup: {
            // Only the non-default buttons are painted; the default one keeps its colour.
            forms::OptionButton &b = (*controls.group)(i);
            b.setBackColor(b.Value() ? ChangedColor : UnselectedOptionColor);
            break;
        }
        case Pattern::Toggle: {
            forms::CommandButton &toggle = (*controls.toggles)(i);
            toggle.setFontBold(toggle.Caption() != row.dflt.captions[static_cast<std::size_t>(keys.region)]);
            break;
        }
        }
    }
}

} // namespace orvane::marking
