#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "document/common/ParameterCatalogue.h"
#include "forms/Hook.h"

// The text listing of a set-up: one line per parameter, "code description = value", read from
// the controls of the main window's active set-up document exactly as the window shows them.
namespace orvane::listing {

// The array a listing fills: 321 entries, all empty when passed. A listing writes its lines from
// entry 0 on and leaves every later entry as it was, so its first empty entry ends it. A listing
// that fails keeps the lines it wrote before the error.
inline constexpr int LinesSize = 321;
using Lines = std::array<std::string, LinesSize>;

// The main window's active set-up document, which a listing reads; raises 5 when there is none.
// Every control read asks for it anew.
const document::SetupDocument &listedDocument();

// Tab1T(k).ToolTipText & " " & Tab1T(k).Caption & " = " & Tab1P(i).Text of the active document.
std::string ParamLine(const std::int16_t &k, const std::int16_t &i);
// Tab1T(k).ToolTipText & " " & Tab1T(k).Caption & " = ".
std::string ParamLinePrefix(const std::int16_t &k);

// How a listed row makes its line, by its row shape:
//   Number         ParamLine(label, value box)
//   Choice         ParamLinePrefix(label) & the list's text
//   OptionPair     ParamLinePrefix(label) & caption of button (0) when selected, else of button (1)
//   Avr            code & " = " & caption, once for each selected button (0), (1), (2)
//   MultiSpeed     Multi(m): code, caption, " = ", Tab1P(55 + m)
//   InputTerminal  InputButton(m): code, caption, " = ", its function text
//   InputContact   InputToggle(m) code, InputButton(m) caption, " = ", InputToggle(m) caption
//   FwContact      InputToggle(8) code, FWButton caption, " = ", InputToggle(8) caption
//   OutputContact  OutputToggle(j) code, caption of the output's row label, " = ", its caption
using RowKind = document::RowShape;

// One listed row, named by its parameter code in the family's catalogue, which says where the
// row's controls are. An output contact also names the function row whose label it shares.
struct ListingRow {
    std::string_view code;
    RowKind kind;
    document::Listed variant = document::Listed::All; // which documents of a family get it
    std::string_view labelOf = {};
};

// Writes the lines of the rows (those of the variant) into lines from entry counter on; the
// counter moves on by one after each finished line. Raises the run-time error of a control the
// active window lacks (none active included).
void listRows(const document::ParameterCatalogue &catalogue, std::span<const ListingRow> rows, bool fulmar,
              Lines &lines, std::int16_t &counter);

// Runs with the entry number before each line is built (it may raise): a probe for tests; the
// program's composition root installs one that does nothing.
forms::Hook<void(int)> &listingLineProbe();

} // namespace orvane::listing
