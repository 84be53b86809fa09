#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/common/SetupDocument.h"
#include "forms/Controls.h"

// The parameters of a set-up document, one catalogue per family, keyed by the parameter code as
// the document labels it ("A04", "A004", "F01 & A20"). Each entry says where the value lives in a
// document window (control kind and index), how it is described in both languages, how its raw
// value reads in engineering units and back, on which page it stands and which variants show it.
//
// Typical uses:
//
//   const Parameter *p = ro100::catalogue().find("A04");
//   int raw = p->slider(doc).Value();                 // the live control of one document
//   std::string shown = p->shownText(raw);            // "50"
//   int back = p->rawFromText("12.5");                // 125 on a tenths row
//
//   const Parameter *q = da300::catalogue().findByControl("Combo", 27);   // H003
//   const Parameter *r = catalogue(doc.family()).findByControl(someControl);
//
// Tables of later features that name parameters by code are checked against a catalogue in
// their tests (tests/support/CatalogueCheck.h).
namespace orvane::document {

// How a raw value (a slider's integer) reads in engineering units; one vocabulary for both
// families. The offset is added in 32 bits before the division.
enum class Scale {
    Whole,            // v
    Tenths,           // v / 10
    Hundredths,       // v / 100
    TimeTenths,       // (v + 10001) / 10: titan ramp times and the PID integral time
    SpeedResponse,    // (v + 32769) / 1000: titan speed-response constants KP
    MotorThousandths, // (v + 32768) / 1000: motor constants R1, R2 (titan: also J)
    MotorHundredths,  // (v + 32768) / 100: motor constants L, IO
};

// The offset and divisor of a scale: shown = (raw + offset) / divisor.
struct ScaleFactors {
    int offset;
    int divisor;
};
ScaleFactors scaleFactors(Scale scale);

// The shown text of a raw value: a whole number for Whole, else the quotient in double precision
// as numberText writes it ("0.1", "65.535", "3600").
std::string scaledText(int raw, Scale scale);

// The raw value of a shown text: its leading number (read as Val reads it: decimal point only,
// a text without a number reads 0) times the divisor, minus the offset, rounded to the nearest
// whole number with halves to the even neighbour. Raises 6 (overflow) when the result leaves the
// 16-bit range.
int scaledRaw(std::string_view text, Scale scale);
// The same for a number in engineering units.
int scaledRaw(double value, Scale scale);

// What a value does besides its scale.
enum class ValueRule {
    Plain,
    // The ramp times: the slider's small step is 1 (0.1 s) below a shown 1000 s and 10 from
    // there up.
    Ramp,
    // The RO100 preset speeds: a raw value below 5 reads "0".
    PresetSpeed,
};

// The control that holds a parameter's value.
enum class ValueKind {
    Slider,        // HScroll1(index); Tab1P(index) shows it by the scale
    List,          // the drop-down list Combo<index>; the value is the chosen item's text
    Options,       // the option-button array named `group`; the value is the selected button's index
    // The text Tab1P(index), edited through the shared slider HScroll1(9); label Multi(label).
    // Its raw value is the text in tenths (rawFromText), as the shared slider holds it.
    MultiSpeed,
    InputFunction, // the function text Tab1P(index) of input terminal InputButton(label)
    InputContact,  // the caption "NO" or "NC" of InputToggle(index)
    OutputContact, // the caption "NO" or "NC" of OutputToggle(index)
};

// Which documents show or enable a parameter's controls. The design state is that of every
// document except where the variant says otherwise.
enum class Variant {
    All,           // shown and enabled in every document
    Hidden,        // never shown; it holds its value like any other
    FulmarShown,   // invisible, shown in a ZN fulmar document
    FulmarHidden,  // shown, invisible in a ZN fulmar document
    FulmarEnabled, // disabled, enabled in a ZN fulmar document
};

// Which models' set-up listings and print-outs carry a parameter.
enum class Listed {
    All,
    FulmarOnly,
    NotFulmar,
    Never, // a row the window keeps for the drive's own use, or never shows
};

// How a variant is listed: Hidden never, FulmarShown and FulmarEnabled for ZN fulmar only,
// FulmarHidden for the other models, All for every model.
Listed listedFor(Variant variant);

// Whether a row listed so stands in the listing and print-out of a document (fulmar: a ZN fulmar
// document).
bool listedIn(Listed listed, bool fulmar);

// How a listing or print-out line shows a parameter.
enum class RowShape {
    Number,        // the label's code and caption, the value box's text
    Choice,        // the label's code and caption, the list's text
    OptionPair,    // a group of two buttons: the label, the selected button's caption
    Avr,           // a group of three buttons: the label, the selected button's caption
    MultiSpeed,    // Multi(m): code and caption, the value box's text
    InputTerminal, // InputButton(m): code and caption, the function text
    InputContact,  // InputToggle(m) code, its terminal's caption, the toggle's caption
    FwContact,     // an input contact without a terminal row: the FW terminal's text instead
    OutputContact, // OutputToggle(j) code, the caption of its terminal's label, the toggle's caption
};

// The panel a parameter stands on: a page TabPic(tab) or a panel that lies on it (a sub-page
// such as SecPic(3), or a panel such as VFPic, index -1).
struct PageRef {
    std::string_view panel;
    int index;
    int tab; // the TabPic index of the page the panel belongs to
    // The row's place on its panel, counted from the top; a terminal's contact stands in the row
    // of its terminal. -1 when not known.
    int row = -1;
};

// The captions of one option button.
struct OptionText {
    std::string_view english;
    std::string_view german;
};

// One parameter of a document family.
struct Parameter {
    Parameter(std::string code, ValueKind kind, int index, int label, std::string english, std::string german)
        : code(std::move(code)), kind(kind), index(index), label(label), english(std::move(english)),
          german(std::move(german))
    {
    }

    std::string code; // the label's tool tip: "A04", "F01 & A20", "C11"
    ValueKind kind;
    int index; // HScroll1 / Tab1P index, Combo number, toggle index (see ValueKind)
    // The label that carries the description: Tab1T(label); Multi(label) for a multi speed,
    // InputButton(label) for an input terminal; -1 for the contact toggles, which carry their
    // terminal's description.
    int label;
    std::string english;
    std::string german;
    std::string_view group; // Options: the name of the button array ("AVR")

    Scale scale = Scale::Whole; // Slider and MultiSpeed
    ValueRule rule = ValueRule::Plain;
    // A slider's design state; initial is the selected button of an option group.
    int min = 0;
    int max = 0;
    int initial = 0;
    int pageStep = 0;
    // The text of the value box (a toggle's caption) in a new window.
    std::string initialText;
    std::span<const OptionText> options; // Options: the buttons' captions by index

    PageRef page{};
    Variant variant = Variant::All;
    // The models whose listings and print-outs carry it (listedFor(variant) unless the family
    // says otherwise).
    Listed listed = Listed::All;

    std::string_view description(DocLanguage language) const
    {
        return language == DocLanguage::German ? german : english;
    }

    // Raw value -> shown text, by the scale and the preset-speed rule.
    std::string shownText(int raw) const;
    // Shown text -> raw value by the scale (see scaledRaw).
    int rawFromText(std::string_view text) const;
    // The small step of a slider after a change to raw.
    int smallChange(int raw) const;

    // The name of the control that holds the value and its index (-1 for a single list):
    // {"HScroll1", 4}, {"Combo27", -1}, {"Tab1P", 55}, {"InputToggle", 2}; for an option group
    // the array's name and -1 (its value is the index of the selected button).
    std::pair<std::string, int> valueControl() const;

    // The live controls of one document window of the family. Each raises 5 (invalid procedure
    // call) when the parameter has no such control or the window lacks it.
    forms::ScrollBar &slider(const SetupDocument &doc) const;  // Slider
    forms::TextBox &valueBox(const SetupDocument &doc) const;  // Slider, MultiSpeed, InputFunction
    forms::ComboBox &list(const SetupDocument &doc) const;     // List
    forms::OptionButton &option(const SetupDocument &doc, int button) const; // Options
    forms::CommandButton &toggle(const SetupDocument &doc) const;            // the two contact kinds
    forms::Control &labelControl(const SetupDocument &doc) const; // Tab1T / Multi / InputButton
    // Every control that holds or shows the value: slider and value box, list, the group's
    // buttons, value box, toggle.
    std::vector<forms::Control *> valueControls(const SetupDocument &doc) const;

    // Puts the parameter's controls into the state its variant gives them: in a new window
    // (fulmar false) the rows of other variants are hidden or disabled; in a ZN fulmar document
    // (fulmar true) they are shown, hidden or enabled. Labels follow the visibility, not the
    // enabled state.
    void applyVariant(const SetupDocument &doc, bool fulmar) const;

    // The value as a document shows it: the value box's text, the list's text, the selected
    // button's caption or the toggle's caption.
    std::string shownValue(const SetupDocument &doc) const;
};

// The parameters of one family.
class ParameterCatalogue {
public:
    explicit ParameterCatalogue(std::vector<Parameter> parameters);
    // The lookups point into the catalogue's own entries.
    ParameterCatalogue(const ParameterCatalogue &) = delete;
    ParameterCatalogue &operator=(const ParameterCatalogue &) = delete;

    // Every parameter in the catalogue's stable order (the family's own order; see its header).
    std::span<const Parameter> all() const { return m_parameters; }

    // The parameter with this code, or null.
    const Parameter *find(std::string_view code) const;

    // The parameter a control of a document window belongs to, by the control's name and index:
    // its value control, value box or label ("HScroll1"/4, "Tab1P"/4, "Tab1T"/4, "Combo27"/-1,
    // "AVR"/2, "Multi"/3, "InputButton"/0, "InputToggle"/0, "OutputToggle"/1). Null for any other
    // control (the shared multi-speed slider among them). A list may also be named as
    // ("Combo", 27).
    const Parameter *findByControl(std::string_view name, int index) const;
    const Parameter *findByControl(const forms::Control &control) const;

    // Every parameter in the order of the document's pages: tab by tab; on each, the rows of the
    // page itself, then those of the panels lying on it by panel index, each top to bottom. The
    // contacts of a panel's terminals follow the row of the last terminal with a contact, in
    // catalogue order ("C01" .. "C06", "C11" .. "C16"). Parameters of one row keep catalogue
    // order.
    std::vector<const Parameter *> inPageOrder() const;

    // The row that sets the function of a contact's terminal: the input function or output list
    // in the contact's panel and row; null for a terminal without one (a fixed function).
    const Parameter *terminalOf(const Parameter &contact) const;

    // The shape of a parameter's line in the listing and the print-out: by its kind, an option
    // group by its number of buttons, an input contact by whether it has a terminal row.
    RowShape rowShape(const Parameter &p) const;

private:
    std::vector<Parameter> m_parameters;
    std::map<std::string, const Parameter *, std::less<>> m_byCode;
    std::map<std::pair<std::string, int>, const Parameter *, std::less<>> m_byControl;
};

// The catalogue of a document family.
const ParameterCatalogue &catalogue(DocumentFamily family);

} // namespace orvane::document
