#pragma once

#include <string_view>

#include "document/ro100/frmDocument.h"

namespace orvane::documenttest {

// Brings the page (and sub-page) that holds a row to the front, as the user does before
// touching it.
inline void showPageOf(document::ro100::frmDocument &d, std::string_view code)
{
    const forms::PictureBox &panel = d.panelOf(code);
    const int n = panel.Index() + 1;
    if (panel.Name() == "SLVPic") {
        d.TabSetup.userSelect(17);
        d.SLVTabStrip.userSelect(n);
    } else if (panel.Name() == "SecPic") {
        d.TabSetup.userSelect(18);
        d.SecTabStrip.userSelect(n);
    } else {
        d.TabSetup.userSelect(n);
    }
}

} // namespace orvane::documenttest
