/*
 * Decides which controls differ from their defaults and paints them. resolveRows turns the
 * hand-written rules into rows, taking control numbers and unstated defaults from the catalogue
 * and refusing rules it cannot serve. A marking pass then reads the region, class and current into
 * MarkingKeys and calls markRow for each row; defaultValue works out the number for those keys,
 * and the row's pattern says which control is read and which is painted. Painting touches colours
 * and bold type, not values.
 */
#include "marking/MarkingRules.h"

#include <stdexcept>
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
    // Cuts the text so that digits after the prefix do not join the number: with prefix 2, "012"
    // is read as "01" and gives 1, not 12. A prefix of zero or less reads the whole text.
    if (prefix > 0 && text.size() > static_cast<std::size_t>(prefix))
        text = text.substr(0, static_cast<std::size_t>(prefix));
    return forms::Val(text);
}

std::int16_t roundedDefault(double value) { return forms::CInt(value); }

bool hasDefault(const Default &d, const MarkingKeys &keys)
{
    // Must be asked before defaultValue, which returns 0 for an unknown class text. As 0 can also
    // be a real default, the number alone cannot tell the two cases apart.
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
        // The default is what the document's own Defaults box shows. Position k in the row moves
        // on to the next box, so a row of several controls needs its boxes in the same order.
        return roundedDefault(leadingNumber(doc.Defaults(d.reference + k).Text(), d.referencePrefix));
    case Basis::RegionPresets:
        // The Japanese region has a preset for each position in the row, and 0 past the last
        // preset; the other regions use one value for all positions.
        if (keys.region == document::Japanese)
            return k < static_cast<int>(d.presets.size()) ? d.presets[static_cast<std::size_t>(k)] : std::int16_t(0);
        return d.value[region];
    case Basis::Catalogue: // resolveRows gives the number
        break;
    }
    return 0;
}

std::vector<std::string_view> splitCodes(std::string_view codes)
{
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t comma = codes.find(',');
        // For the last code comma is npos, and substr then takes the rest. The pieces are views
        // into the caller's text, which must outlive them; resolveRows also measures offsets from
        // their addresses.
        out.push_back(codes.substr(0, comma));
        if (comma == std::string_view::npos)
            return out;
        codes.remove_prefix(comma + 1);
    }
}

std::vector<std::string_view> rowCodes(const MarkRow &row) { return splitCodes(row.codes); }

namespace {

using document::Parameter;
using document::ValueKind;

[[noreturn]] void unservable(const MarkRule &rule, std::string_view why)
{
    // A logic_error, not a run-time error of the forms: the rule table and the catalogue disagree,
    // whatever the user entered.
    throw std::logic_error("marking step " + std::to_string(rule.step) + " (" + std::string(rule.codes) +
                           "): " + std::string(why));
}

Pattern patternOf(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Slider:
        return Pattern::Slider;
    case ValueKind::List:
        return Pattern::List;
    case ValueKind::Options:
        return Pattern::OptionGroup;
    case ValueKind::MultiSpeed:
        return Pattern::MultiSpeedText;
    case ValueKind::InputFunction:
        return Pattern::TerminalText;
    case ValueKind::InputContact:
    case ValueKind::OutputContact:
        break;
    }
    return Pattern::Toggle;
}

// The default of one parameter of a rule, the catalogue's where the rule says so.
Default resolvedDefault(const MarkRule &rule, const Parameter &p)
{
    // A default stated in the rule wins over the catalogue and holds for all the parameters the
    // rule names.
    if (rule.dflt.basis != Basis::Catalogue)
        return rule.dflt;
    switch (p.kind) {
    case ValueKind::Slider:
    case ValueKind::Options:
        return fixed(p.initial);
    case ValueKind::InputContact:
    case ValueKind::OutputContact:
        return caption(p.initialText);
    case ValueKind::List:
    case ValueKind::MultiSpeed:
    case ValueKind::InputFunction:
        break;
    }
    unservable(rule, "the catalogue holds no default for " + p.code);
}

bool sameDefault(const Default &a, const Default &b)
{
    // Compares the fields a catalogue default can fill, the number or the captions; keys, factors
    // and presets are left out because such defaults do not use them.
    return a.basis == b.basis && a.value == b.value && a.captions == b.captions;
}

// The row of an option group rule: the buttons other than the default one, or the rule's one.
MarkRow groupRow(const MarkRule &rule, const Parameter &p)
{
    const Default d = resolvedDefault(rule, p);
    const int selected = d.value[0];
    // The range of painted buttons is worked out once, without the region, so the default must be
    // the same button in all three regions.
    if (d.basis != Basis::Fixed || d.value[1] != selected || d.value[2] != selected)
        unservable(rule, "an option group's default is one button");
    const int buttons = static_cast<int>(p.options.size());
    // The painted buttons must form one range without the default. Of three buttons, default 0
    // gives 1 to 2 and default 2 gives 0 to 1; default 1 would leave 0 and 2, which is refused
    // below.
    int first = selected == 0 ? 1 : 0;
    int last = selected == buttons - 1 ? buttons - 2 : buttons - 1;
    if (selected > 0 && selected < buttons - 1)
        unservable(rule, "the buttons besides the default are not next to each other");
    if (rule.button >= 0) {
        if (rule.button < first || rule.button > last)
            unservable(rule, "the button is the default or not one of the group");
        first = last = rule.button;
    }
    return {.step = rule.step, .codes = rule.codes, .pattern = Pattern::OptionGroup, .control = std::string(p.group),
            .first = first, .last = last, .dflt = d, .onlyRegion = rule.onlyRegion};
}

} // namespace

std::vector<MarkRow> resolveRows(std::span<const MarkRule> rules, const document::ParameterCatalogue &catalogue)
{
    std::vector<MarkRow> out;
    for (const MarkRule &rule : rules) {
        const std::vector<std::string_view> codes = splitCodes(rule.codes);
        std::vector<const Parameter *> params;
        for (std::string_view code : codes) {
            const Parameter *p = catalogue.find(code);
            if (!p)
                unservable(rule, "no parameter " + std::string(code));
            // A row stores its controls as first to last, so the codes must be of one kind and
            // their control numbers must rise by one.
            if (!params.empty() && (p->kind != params.front()->kind || p->index != params.back()->index + 1))
                unservable(rule, "the parameters are not controls of one kind next to each other");
            params.push_back(p);
        }
        const Parameter &head = *params.front();
        if (head.kind == ValueKind::Options) {
            if (params.size() != 1)
                unservable(rule, "one option group per step");
            out.push_back(groupRow(rule, head));
            continue;
        }
        if (head.kind == ValueKind::List) {
            if (params.size() != 1)
                unservable(rule, "one list per step");
            out.push_back({.step = rule.step, .codes = rule.codes, .pattern = Pattern::List,
                           .control = "Combo" + std::to_string(head.index), .prefix = rule.prefix,
                           .dflt = resolvedDefault(rule, head), .onlyRegion = rule.onlyRegion});
            continue;
        }
        const std::string control = head.valueControl().first;
        // One row for each run of controls that share their default; the codes of a run are the
        // part of the rule's codes that names them.
        std::size_t runStart = 0;
        // Runs one past the last parameter so that the final run is closed too. Catalogue defaults
        // 10, 10, 20, 20 give a row for parameters 0 to 1 at k = 2 and one for 2 to 3 at k = 4.
        for (std::size_t k = 1; k <= params.size(); ++k) {
            const Default d = resolvedDefault(rule, *params[runStart]);
            // A stated default never splits the rule. That matters where the default depends on
            // the position, because markRow counts positions from the start of the row. The size
            // test comes first, as params[k] does not exist on the last pass.
            const bool runGoesOn = k < params.size() && (rule.dflt.basis != Basis::Catalogue ||
                                                         sameDefault(resolvedDefault(rule, *params[k]), d));
            if (runGoesOn)
                continue;
            // Offsets of the run inside the rule's text. In "C011,C012,C013" a run of the last two
            // goes from 5 to 14 and gives "C012,C013".
            const auto from = static_cast<std::size_t>(codes[runStart].data() - rule.codes.data());
            const auto to = static_cast<std::size_t>(codes[k - 1].data() + codes[k - 1].size() - rule.codes.data());
            out.push_back({.step = rule.step, .codes = rule.codes.substr(from, to - from),
                           .pattern = patternOf(head.kind), .control = control, .first = params[runStart]->index,
                           .last = params[k - 1]->index, .dflt = d, .onlyRegion = rule.onlyRegion});
            runStart = k;
        }
    }
    return out;
}

namespace {

void paint(forms::Control &control, bool changed) { control.setBackColor(changed ? ChangedColor : UnchangedColor); }

} // namespace

void MarkScrollParam(document::SetupDocument &doc, const std::int16_t &DefaultValue, const std::int16_t &Index)
{
    // The slider's value is compared, but the text box of the same index takes the colour.
    const bool changed = doc.HScroll1(Index).Value() != DefaultValue;
    paint(doc.Tab1P(Index), changed);
}

void markRow(document::SetupDocument &doc, const MarkRow &row, const RowControls &controls, const MarkingKeys &keys)
{
    // A negative onlyRegion means all regions. A row skipped here keeps the colours it had.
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
            // A class text without a default counts as changed, and the comparison with
            // defaultValue is then not made.
            paint(*controls.list, !hasDefault(row.dflt, keys) ||
                                      leadingNumber(controls.list->Text(), row.prefix) != defaultValue(row.dflt, keys, doc, k));
            break;
        case Pattern::TerminalText: {
            forms::TextBox &box = doc.Tab1P(i);
            // Just the first two characters hold the function code to compare; the rest of the
            // box's text is ignored.
            paint(box, leadingNumber(box.Text(), 2) != defaultValue(row.dflt, keys, doc, k));
            break;
        }
        case Pattern::MultiSpeedText: {
            forms::TextBox &box = doc.Tab1P(i);
            // Compared as a double, so 30.5 against a default of 30 counts as changed.
            paint(box, leadingNumber(box.Text()) != defaultValue(row.dflt, keys, doc, k));
            break;
        }
        case Pattern::OptionGroup: {
            // Only the non-default buttons are painted; the default one keeps its colour.
            forms::OptionButton &b = (*controls.group)(i);
            // A selected button in this range means the default one is not selected. Going back to
            // the default clears the mark, since these buttons are then unselected.
            b.setBackColor(b.Value() ? ChangedColor : UnselectedOptionColor);
            break;
        }
        case Pattern::Toggle: {
            forms::CommandButton &toggle = (*controls.toggles)(i);
            // The caption must match the region's default text exactly; a contact marks its change
            // by bold type instead of colour.
            toggle.setFontBold(toggle.Caption() != row.dflt.captions[static_cast<std::size_t>(keys.region)]);
            break;
        }
        }
    }
}

} // namespace orvane::marking
