#pragma once

#include <span>
#include <string_view>

namespace orvane::document::da300 {

// The panels a row can stand on: a page TabPic(n), a sub-page of one of the six pages with a
// sub-strip, or one of the two panels that buttons open (free V/f, input functions).
enum class Panel { Page, Analog, Brake, Ramp, Out, SLV, Sec, VF, Input };

struct PanelRef {
    Panel panel;
    int index; // 0 for VF and Input
};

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
    int page;                   // TabPic index
    int height;
    std::span<const TabText> tabs;
};
std::span<const SubStrip> subStrips();

} // namespace orvane::document::da300
