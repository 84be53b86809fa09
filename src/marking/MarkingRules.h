#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/common/ChangeMarking.h"
#include "document/common/ParameterCatalogue.h"
#include "document/common/SetupDocument.h"
#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/RunTimeError.h"

// The rules both families' change marking follow: the keys a factory default depends on, how a
// default is computed from them, the ways a control is compared with its default, and the look of
// a mark. Each family states its defaults as a table of MarkRule (the parameters of a step by code
// and the rule of their default, in the order the steps are painted); resolveRows turns it, with
// the family's parameter catalogue, into the MarkRow that markRow paints.
namespace orvane::marking {

// --- The look of a mark -------------------------------------------------------------------------

using document::ChangedColor;
using document::UnchangedColor;
using document::UnselectedOptionColor;

// --- Keys ---------------------------------------------------------------------------------------

// What a document's factory defaults depend on, read afresh at every marking run.
struct MarkingKeys {
    int region = 0;        // 0 European, 1 US, 2 Japanese
    std::string familyKey; // derived from the model text by the family
    std::string classText; // InvClass, compared whole and case-sensitively
    float ratedCurrent = 0; // leading number of InvCurrent ("None" gives 0)
};

// The region of the settings store, the class text and the rated current of doc, with the family
// key the family derived.
MarkingKeys readKeys(const document::SetupDocument &doc, std::string familyKey);

// The leading number of a text (blanks skipped, sign, digits, point, digits; no number gives 0),
// of its first prefix characters when prefix > 0.
double leadingNumber(std::string_view text, int prefix = 0);

// A computed default rounded to the nearest integer, halves to even; one outside the 16-bit
// range raises Overflow (6).
std::int16_t roundedDefault(double value);

// --- Defaults -----------------------------------------------------------------------------------

// What a factory default depends on.
enum class Basis {
    Catalogue,      // the value a new window gives the control, as the catalogue states it: a
                    // slider's initial value, an option group's initially selected button, a
                    // contact toggle's initial caption
    Fixed,          // value[region]: the same number in each region unless given per region
    FamilyKey,      // keyed[region] when the family key equals key, else value[region]
    VoltageClass,   // keyed[region] when the class text equals key, else value[region]
    RatedCurrent,   // the rated current times factor (as a 32-bit float), rounded
    Reference,      // the leading number of Defaults(reference + k) of the k-th control of the row,
                    // of its first referencePrefix characters when that is set, rounded
    VoltageClasses, // keyed[region] when the class text equals key, keyed2[region] when it equals
                    // key2; any other class text has no default, so the control is always marked
    RegionPresets,  // Japanese region: presets[k] for the k-th control of the row (0 beyond them);
                    // other regions value[region]
    Caption,        // a contact type: the caption "NO" or "NC", per region
};

struct Default {
    Basis basis = Basis::Fixed;
    std::array<std::int16_t, 3> value{}; // per region: European, US, Japanese
    std::string_view key{};
    std::array<std::int16_t, 3> keyed{};
    std::string_view key2{};
    std::array<std::int16_t, 3> keyed2{};
    float factor = 0;
    int reference = 0;
    int referencePrefix = 0;
    std::span<const std::int16_t> presets{};
    std::array<std::string_view, 3> captions{}; // per region
};

// Whether the keys give the control a default at all (only VoltageClasses can give none).
bool hasDefault(const Default &d, const MarkingKeys &keys);

// The numeric default of the k-th control of a row (0 when hasDefault is false).
std::int16_t defaultValue(const Default &d, const MarkingKeys &keys, const document::SetupDocument &doc, int k);

// Builders of the defaults, so that a table reads as the defaults are stated.
inline constexpr Default catalogueDefault{.basis = Basis::Catalogue};
constexpr Default fixed(int v)
{
    const auto s = static_cast<std::int16_t>(v);
    return {.value = {s, s, s}};
}
constexpr Default byRegion(int european, int us, int japanese)
{
    return {.value = {static_cast<std::int16_t>(european), static_cast<std::int16_t>(us),
                      static_cast<std::int16_t>(japanese)}};
}
// The per-region values of whenKey when the family key (class text) equals key, else those of otherwise.
constexpr Default byFamilyKey(std::string_view key, Default whenKey, Default otherwise)
{
    otherwise.basis = Basis::FamilyKey;
    otherwise.key = key;
    otherwise.keyed = whenKey.value;
    return otherwise;
}
constexpr Default byVoltageClass(std::string_view classText, Default whenClass, Default otherwise)
{
    otherwise.basis = Basis::VoltageClass;
    otherwise.key = classText;
    otherwise.keyed = whenClass.value;
    return otherwise;
}
// The per-region values of a for the class text classA, of b for classB, and no default for any
// other class text.
constexpr Default byVoltageClasses(std::string_view classA, Default a, std::string_view classB, Default b)
{
    return {.basis = Basis::VoltageClasses, .key = classA, .keyed = a.value, .key2 = classB, .keyed2 = b.value};
}
constexpr Default ratedCurrent(float factor) { return {.basis = Basis::RatedCurrent, .factor = factor}; }
constexpr Default reference(int j, int prefix = 0)
{
    return {.basis = Basis::Reference, .reference = j, .referencePrefix = prefix};
}
constexpr Default japanesePresets(std::span<const std::int16_t> presets)
{
    return {.basis = Basis::RegionPresets, .presets = presets};
}
constexpr Default caption(std::string_view text) { return {.basis = Basis::Caption, .captions = {text, text, text}}; }
constexpr Default captionByRegion(std::string_view european, std::string_view us, std::string_view japanese)
{
    return {.basis = Basis::Caption, .captions = {european, us, japanese}};
}

// --- Rows ---------------------------------------------------------------------------------------

// How a row's controls are compared with their default.
enum class Pattern {
    Slider,         // HScroll1(i).Value in raw units; marks Tab1P(i)
    List,           // leading number of the first prefix characters of the list's Text
    TerminalText,   // leading number of the first 2 characters of Tab1P(i).Text
    MultiSpeedText, // leading number of the whole Tab1P(i).Text
    OptionGroup,    // each painted button: ChangedColor when selected, UnselectedOptionColor when not
    Toggle,         // FontBold when the caption differs from the default caption
};

// One step of a family's marking as the family states it: the parameters by code and the rule of
// their default. Which controls they are, and how they are compared, the catalogue says.
struct MarkRule {
    int step = 0;
    std::string_view codes; // parameter codes, comma-separated, of controls next to each other
    Default dflt = catalogueDefault;
    int prefix = 0;      // lists: the characters of the text read for the code
    int onlyRegion = -1; // when set, the step is painted only in that region
    int button = -1;     // option groups: when set, the one button of those not selected by default
                         // that the step paints
};

// Builders of the rules, so that a family's table reads step by step.
namespace rules {

// The parameters named by codes (one, or several of one kind next to each other), default d.
constexpr MarkRule mark(int step, std::string_view codes, Default d = catalogueDefault)
{
    return {.step = step, .codes = codes, .dflt = d};
}
// A list whose code is read from the first prefix characters of its text.
constexpr MarkRule list(int step, std::string_view code, int prefix, Default d)
{
    return {.step = step, .codes = code, .dflt = d, .prefix = prefix};
}
// Painted only in one region.
constexpr MarkRule inRegion(int step, std::string_view codes, Default d, int region)
{
    return {.step = step, .codes = codes, .dflt = d, .onlyRegion = region};
}
// One button of an option group whose default is its initially selected button.
constexpr MarkRule groupButton(int step, std::string_view code, int button)
{
    return {.step = step, .codes = code, .button = button};
}

} // namespace rules

// One step of a family's marking as it is painted: the controls first..last of one kind, each
// compared with its default. Sliders and value boxes are indices of HScroll1 / Tab1P; a list row
// names its list (first = last = 0); an option group row names the group and its painted buttons;
// a toggle row names the toggle array and its indices. A default the rule takes from the
// catalogue is resolved to its number (caption).
struct MarkRow {
    int step = 0;
    std::string_view codes; // parameter codes, comma-separated: one per control, one for a group
    Pattern pattern = Pattern::Slider;
    std::string control; // "HScroll1", "Tab1P", "Combo7", "AVR", "InputToggle", ...
    int first = 0;
    int last = 0;
    int prefix = 0; // lists: the characters of the text read for the code
    Default dflt;
    int onlyRegion = -1; // when set, the row is painted only in that region
};

// The rows of a family's rules, their controls and catalogue defaults taken from its catalogue.
// A rule whose catalogue defaults differ from control to control gives a row for each run of
// controls with the same default. An option group rule paints the buttons other than its default
// one (or its one button). Raises std::logic_error for a rule the catalogue cannot serve: a code
// it lacks, codes of different kinds or not next to each other, a catalogue default for a list or
// a value box, an option group whose other buttons are not next to each other.
std::vector<MarkRow> resolveRows(std::span<const MarkRule> rules, const document::ParameterCatalogue &catalogue);

// The codes of a comma-separated list, in order.
std::vector<std::string_view> splitCodes(std::string_view codes);

// The parameter codes of a row, in the order of its controls.
std::vector<std::string_view> rowCodes(const MarkRow &row);

// The family's own controls a row names (sliders and value boxes are common to both families).
struct RowControls {
    forms::ComboBox *list = nullptr;
    forms::ControlArray<forms::OptionButton> *group = nullptr;
    forms::ControlArray<forms::CommandButton> *toggles = nullptr;
};

// A control name a family's document does not have.
[[noreturn]] inline void raiseNoSuchControl() { forms::raise(forms::err::ObjectDoesNotSupport); }

// The controls a row names in a document of either family: the list "ComboN" through list(N),
// an option group through group(name), the toggle arrays by name. A name of another form raises
// 438.
template <class Document, class ListOf, class GroupOf>
RowControls familyRowControls(Document &doc, const MarkRow &row, ListOf list, GroupOf group)
{
    RowControls out;
    const std::string_view name = row.control;
    switch (row.pattern) {
    case Pattern::List: {
        constexpr std::string_view prefix = "Combo";
        int number = 0;
        const char *end = name.data() + name.size();
        const auto parsed = std::from_chars(name.data() + std::min(prefix.size(), name.size()), end, number);
        if (!name.starts_with(prefix) || parsed.ec != std::errc() || parsed.ptr != end)
            raiseNoSuchControl();
        out.list = &list(number);
        break;
    }
    case Pattern::OptionGroup:
        out.group = &group(name);
        break;
    case Pattern::Toggle:
        if (name == "InputToggle")
            out.toggles = &doc.InputToggle;
        else if (name == "OutputToggle")
            out.toggles = &doc.OutputToggle;
        else
            raiseNoSuchControl();
        break;
    case Pattern::Slider:
    case Pattern::TerminalText:
    case Pattern::MultiSpeedText:
        break;
    }
    return out;
}

// --- Painting -----------------------------------------------------------------------------------

// Marks a slider row: Tab1P(Index).BackColor is ChangedColor when HScroll1(Index).Value differs
// from DefaultValue, else UnchangedColor. Paints nothing else.
void MarkScrollParam(document::SetupDocument &doc, const std::int16_t &DefaultValue, const std::int16_t &Index);

// Paints one row of a family's table on doc.
void markRow(document::SetupDocument &doc, const MarkRow &row, const RowControls &controls, const MarkingKeys &keys);

} // namespace orvane::marking
