#pragma once

#include <string>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/WebBrowser.h"

namespace orvane::shell {

// The address of the start page shipped with Orvane, or empty when it is missing.
std::string StartPageAddress();

// A small web browser inside the main window: a child window with a toolbar, an address box and
// the page. Every View, Web Browser makes one more; its texts are English in both languages
// except the busy caption.
class frmBrowser : public forms::Form {
public:
    explicit frmBrowser(std::string startingAddress = {});

    // The address the window opens when it loads; set by its creator.
    std::string StartingAddress;

    forms::Toolbar tbToolBar{this, "tbToolBar"};
    forms::PictureBox picAddress{this, "picAddress"};
    forms::Label lblAddress{this, "lblAddress"};
    forms::ComboBox cboAddress{this, "cboAddress"};
    forms::WebBrowser brwWebBrowser{this, "brwWebBrowser"};
    forms::Timer timTimer{this, "timTimer"};

    void brwWebBrowser_DownloadComplete();
    void cboAddress_Click();
    // The view passes each key typed into the address box; Enter (13) opens the typed address.
    void cboAddress_KeyPress(int &KeyAscii);
    void timTimer_Timer();
    void tbToolBar_ButtonClick(const forms::Toolbar::Button &Button);

protected:
    void Form_Load() override;
    void Form_Resize() override;
};

} // namespace orvane::shell
