#pragma once

#include "document/common/ParameterCatalogue.h"

namespace orvane::document::ro100 {

// The parameters of a ZN linnet, ZN marabou or ZN fulmar set-up, as the RO100-family document
// window (frmDocument, frmDocument2) holds them. Order of all(): the 84 slider rows in slider
// index order; the fifteen multi speeds A21 to A35; the 33 lists and the five option groups in
// page order; the input terminals C01 to C06 with their contacts C11 to C16; the output contacts
// C31 to C33.
//
// The one label holding two codes, "F01 & A20", is found by either code as well. Relay AL (C24)
// shows its code as its label's tool tip in a ZN fulmar document only.
const ParameterCatalogue &catalogue();

// The multi-speed rows A21 to A35: label Multi(k), value box Tab1P(FirstMultiSpeedBox + k).
inline constexpr int MultiSpeedCount = 15;
inline constexpr int FirstMultiSpeedBox = 55;
// The slider shared by the multi-speed rows; raw value in tenths of Hz.
inline constexpr int MultiSpeedSlider = 9;

} // namespace orvane::document::ro100
