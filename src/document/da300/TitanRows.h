#pragma once

#include <span>
#include <string_view>

#include "document/common/ParameterCatalogue.h"

namespace orvane::document::da300 {

// The panels a row can stand on: a page TabPic(n), a sub-page of one of the six pages with a
// sub-strip, or one of the two panels that buttons open (free V/f, input functions).
enum class Panel { Page, Analog, Brake, Ramp, Out, SLV, Sec, VF, Input };

struct PanelRef {
    Panel panel;
    int index; // 0 for VF and Input
};

// The option groups; the index of the selected button is the parameter value.
enum class OptionGroup { VBoost, DCBrake, PID, AVR, VBoost2 };

enum class RowKind {
    Slider,     // HScroll1(index) with Tab1P(index)
    Choice,     // the drop-down list Combo<index>
    Options,    // the option group <index>
    MultiSpeed, // Multi(label) with Tab1P(index), edited through HScroll1(9)
    Note,       // a warning label, no value
};

// A row's value control and, for a slider, its state in a new window.
struct ValueControl {
    RowKind kind;
    int index;
    int min = 0;
    int max = 0;
    int largeChange = 0;
    int value = 0;
    const char *text = "";
    Scale scale = Scale::Whole;
    ValueRule rule = ValueRule::Plain;
};

constexpr ValueControl slider(int index, int min, int max, int largeChange, int value, const char *text, Scale scale,
                              ValueRule rule = ValueRule::Plain)
{
    return {RowKind::Slider, index, min, max, largeChange, value, text, scale, rule};
}
constexpr ValueControl list(int comboNumber) { return {RowKind::Choice, comboNumber}; }
constexpr ValueControl options(OptionGroup group) { return {RowKind::Options, static_cast<int>(group)}; }
constexpr ValueControl multiSpeed(int textIndex) { return {RowKind::MultiSpeed, textIndex, 0, 0, 0, 0, "0"}; }
constexpr ValueControl note() { return {RowKind::Note, -1}; }

// One parameter row: its label Tab1T(label) (Multi(label) for a multi speed) with the parameter
// code as tool tip and the description as caption, and its value control.
struct ParameterRow {
    PanelRef place;
    int label;
    const char *code;
    const char *english;
    const char *german;
    ValueControl value;
    bool shown = true;
};

// Every parameter row of the titan window except the terminal rows, page by page in tab order
// and top to bottom within each panel.
std::span<const ParameterRow> parameterRows();

using OptionCaption = OptionText;

// The captions of an option group's buttons, by index, and the button selected in a new window.
std::span<const OptionCaption> optionCaptions(OptionGroup group);
int initialOption(OptionGroup group);
// The name of the option-button array of a group ("VBoost", "AVR", ...).
const char *optionGroupName(OptionGroup group);

// Input terminals 1 to 8 (InputButton(n), InputToggle(n)); the FW terminal is fixed.
struct InputTerminal {
    const char *english;
    const char *german;
    const char *functionCode;
    int functionText; // Tab1P index
    const char *contactCode;
    bool shown;
};
std::span<const InputTerminal> inputTerminals();

// The FW terminal: its function is fixed ("Forward"), its contact is InputToggle(8).
struct FixedTerminal {
    const char *english; // the button's caption
    const char *german;
    const char *contactCode;
    int toggle;
};
inline constexpr FixedTerminal FwTerminal{"Input FW", "FW", "C019", 8};

// Outputs 11 to 15 and relay AL (OutputToggle(0) to (5)).
struct OutputTerminal {
    int label;
    const char *english;
    const char *german;
    const char *functionCode;
    int list; // Combo number
    const char *contactCode;
    const char *contact;
    bool shown;
};
std::span<const OutputTerminal> outputTerminals();

struct TabText {
    const char *caption;
    const char *toolTip;
    const char *german;
    const char *germanToolTip;
};

// The 21 tabs of TabSetup.
std::span<const TabText> pageTabs();

// A page's sub-strip and the sub-panels it switches.
struct SubStrip {
    Panel panel;
    std::string_view panelName; // "AnalogPic", ...
    int page; // TabPic index
    int height;
    std::span<const TabText> tabs;
};
std::span<const SubStrip> subStrips();

} // namespace orvane::document::da300
