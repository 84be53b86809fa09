#pragma once
// The user's way through the SLV autotune wizard over a live line: the motor question answered,
// the three checks ticked, Start pressed; the page it ends on is kept, then Cancel closes it.

#include <functional>

#include "forms/Form.h"
#include "wizards/WizardSLV.h"

namespace orvane::testsupport {

// The modal host's script for the wizard; `page` receives the page shown after Start.
inline std::function<void(forms::Form &)> tuneToResult(int &page)
{
    return [&page](forms::Form &form) {
        auto *w = dynamic_cast<wizards::WizardSLV *>(&form);
        if (!w)
            return;
        w->Q1But.userClick();
        for (int i = 0; i < 3; ++i)
            w->Check(i).userClick();
        w->StartBut.userClick();
        page = w->shownPage();
        w->CancelBut.userClick();
    };
}

} // namespace orvane::testsupport
