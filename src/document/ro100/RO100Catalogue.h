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

// The panels a row stands on: a page TabPic(index), a sub-page SLVPic(index) of the SLV page
// (tab 16) or a sub-page SecPic(index) of the second set-up's page (tab 17).
enum class Panel { Page, SLV, Sec };

// Where a row stands: its panel and its row there, counted from the top. The rows of a panel's
// note and of the shared multi-speed slider count like the others; two parameters in one row
// share a place, only one of them being shown.
struct RowPlace {
    Panel panel;
    int index;
    int row;
};

// The place as the catalogue's entries give it: the panel's name, its index, its page's tab, the
// row.
PageRef pageRef(RowPlace place);

// The multi-speed rows A21 to A35: label Multi(k), value box Tab1P(FirstMultiSpeedBox + k).
inline constexpr int MultiSpeedCount = 15;
inline constexpr int FirstMultiSpeedBox = 55;
// The slider shared by the multi-speed rows; raw value in tenths of Hz.
inline constexpr int MultiSpeedSlider = 9;

} // namespace orvane::document::ro100
