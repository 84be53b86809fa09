#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "document/common/DocumentHost.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Hook.h"
#include "forms/Services.h"
#include "monitor/MonitorHost.h"
#include "platform/SerialPort.h"

namespace orvane::shell {

// The languages of the program's texts, in the order of the settings store's Language group.
enum class Language { English = 0, German = 1 };

// The idle text of status panel 1.
std::string IdleStatusText(Language language);

// The main window: the multiple-document window with the menus, the toolbar, the status bar, the
// serial port and the common dialog. Set-up documents and browser windows are its children.
class frmMain : public forms::Form, public document::DocumentHost, public monitor::MonitorHost {
public:
    frmMain();

    // Menu bar, in the order the menus and their items appear.
    forms::Menu mnuFile{this, "mnuFile"};
    forms::Menu mnuFileNew{this, "mnuFileNew"};
    forms::Menu mnuFileOpen{this, "mnuFileOpen"};
    forms::Menu mnuFileSave{this, "mnuFileSave"};
    forms::Menu mnuFileSaveAs{this, "mnuFileSaveAs"};
    forms::Menu mnuCreateTXT{this, "mnuCreateTXT"};
    forms::Menu mnuFileCompare{this, "mnuFileCompare"};
    forms::Menu mnuFileBar7{this, "mnuFileBar7"};
    forms::Menu mnuFileImportKYV{this, "mnuFileImportKYV"};
    forms::Menu mnuFileImportVPX{this, "mnuFileImportVPX"};
    forms::Menu mnuFilePrint{this, "mnuFilePrint"};
    forms::Menu mnuFileBar4{this, "mnuFileBar4"};
    forms::Menu mnuFileDownload{this, "mnuFileDownload"};
    forms::Menu mnuFileUpload{this, "mnuFileUpload"};
    forms::Menu mnuFileBar5{this, "mnuFileBar5"};
    forms::Menu mnufileExit{this, "mnufileExit"};
    forms::Menu mnuView{this, "mnuView"};
    forms::Menu mnuViewToolbar{this, "mnuViewToolbar"};
    forms::Menu mnuViewStatusBar{this, "mnuViewStatusBar"};
    forms::Menu Simulator{this, "Simulator"};
    forms::Menu mnuViewBar2{this, "mnuViewBar2"};
    forms::Menu mnuViewRefresh{this, "mnuViewRefresh"};
    forms::Menu mnuViewOptions{this, "mnuViewOptions"};
    forms::Menu mnuViewBrowser{this, "mnuViewBrowser"};
    forms::Menu mnuMonitor{this, "mnuMonitor"};
    forms::Menu mnuMonOnline{this, "mnuMonOnline"};
    forms::Menu mnuWizard{this, "mnuWizard"};
    forms::Menu mnuFanLoad{this, "mnuFanLoad"};
    forms::Menu mnuPID{this, "mnuPID"};
    forms::Menu mnuSLV{this, "mnuSLV"};
    forms::Menu mnuRun{this, "mnuRun"};
    forms::Menu mnuRunKYVPlus{this, "mnuRunKYVPlus"};
    forms::Menu mnuRunVPX{this, "mnuRunVPX"};
    forms::Menu mnuRunTrend{this, "mnuRunTrend"};
    // Lists the open child windows below its items.
    forms::Menu mnuWindow{this, "mnuWindow"};
    forms::Menu mnuWindowCascade{this, "mnuWindowCascade"};
    forms::Menu mnuHelp{this, "mnuHelp"};
    forms::Menu mnuHelpContents{this, "mnuHelpContents"};
    forms::Menu mnuHelpBar1{this, "mnuHelpBar1"};
    forms::Menu mnuHelpAbout{this, "mnuHelpAbout"};

    forms::Toolbar tbToolBar{this, "tbToolBar"};
    forms::StatusBar sbStatusBar{this, "sbStatusBar"};
    forms::CommonDialog dlgCommonDialog{this, "dlgCommonDialog"};
    // The serial port every exchange uses; the settings store sets its port number.
    platform::SerialPort MSComm1;

    // The active child window: a set-up document, a browser window, or null.
    forms::Form *ActiveForm() const;

    // The twelve items that need an open set-up document.
    std::array<forms::Menu *, 12> DocumentMenuItems();

    // Sets the captions of the 35 menu items, then the tool tips and then the captions of the
    // nine toolbar buttons, for the given language.
    void ApplyLanguage(Language language);

    // Opens the model-selection dialog for a new set-up and returns when it has closed.
    void LoadNewDoc();

    // Command handlers.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click() override;
    void mnuFileSaveAs_Click();
    void mnuCreateTXT_Click();
    void mnuFileCompare_Click();
    void mnuFileImportKYV_Click();
    void mnuFileImportVPX_Click();
    void mnuFilePrint_Click();
    void mnuFileDownload_Click();
    void mnuFileUpload_Click();
    void mnufileExit_Click();
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    void Simulator_Click();
    void mnuViewRefresh_Click();
    void mnuViewOptions_Click();
    void mnuViewBrowser_Click();
    void mnuMonOnline_Click();
    void mnuFanLoad_Click();
    void mnuPID_Click();
    void mnuSLV_Click();
    void mnuRunKYVPlus_Click();
    void mnuRunVPX_Click();
    void mnuRunTrend_Click();
    void mnuWindowCascade_Click();
    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();

    // Arranges the child windows; the view carries it out through OnArrange (below), which the
    // program's composition root installs. Cascading brings a maximized child back to its normal
    // state.
    enum Arrangement { Cascade = 0 };
    void Arrange(Arrangement arrangement);

    // A closing document's request: the virtual inverter goes with it.
    void uncheckSimulatorAndUnloadInverter() override;

    // The online monitor's host: MSComm1, sbStatusBar, MonitorModel and CommTimeoutSeconds.
    platform::SerialPort &monitorPort() override { return MSComm1; }
    forms::StatusBar &monitorStatusBar() override { return sbStatusBar; }
    std::string monitorModel() const override;
    int monitorTimeoutSeconds() const override;

    // Runs the command of the clicked button, chosen by its key.
    void tbToolBar_ButtonClick(const forms::Toolbar::Button &Button);

protected:
    // MDIForm_Load: placement and caption.
    void Form_Load() override;
    // MDIForm_Unload: runs after every child window has closed.
    void Form_Unload(int &Cancel) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    // Starts an outside program by its bare file name; a failure shows a box with this title.
    void RunOutsideProgram(const char *bareName, const char *errorTitle);
    // Gives every loaded window other than this one the size of a new document.
    void SizeLoadedWindows();
};

// Carries out an arrangement of the main window's child windows (the view's cascade).
extern forms::Hook<void(frmMain::Arrangement)> OnArrange;

// The part of the screen that windows may take (without the desktop's panels), in twips from
// the screen's top left corner.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The screen's area as the view knows it; nothing when there is no screen.
extern forms::Hook<std::optional<ScreenArea>()> AvailableScreenArea;

} // namespace orvane::shell
