#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"

namespace orvane::shell {

// The splash box shown for three seconds at start-up: logo, version and the legal notice in the
// program's language.
class frmSplash : public forms::Form {
public:
    frmSplash();

    forms::Frame fraMainFrame{this, "fraMainFrame"};
    forms::PictureBox picLogo{this, "picLogo"};
    forms::Label lblVersion{this, "lblVersion"};
    forms::Label lblWarning{this, "lblWarning"};
    forms::Label lblCopyright{this, "lblCopyright"};
    forms::Label lblWarningG{this, "lblWarningG"};

protected:
    void Form_Load() override;
};

} // namespace orvane::shell
