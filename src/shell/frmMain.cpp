/*
 * Builds and runs the main window: menus, toolbar, status bar, stored placement and the commands
 * behind them. Static tables describe the menus and texts, the constructor turns them into
 * controls in English, and ApplyLanguage rewrites the texts from the same tables. A menu click
 * calls its handler through a member pointer, and a toolbar click finds its handler by key. Most
 * handlers hand the work to other modules or open a window in the language the options hold at
 * that moment. Online monitoring borrows the shared serial port and puts its input mode back
 * afterwards.
 */
#include "shell/frmMain.h"

#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "document/common/RefuseNoDocument.h"
#include "document/common/SetupDocument.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "link/RO100Panel.h"
#include "link/da300/DriveLink.h"
#include "monitor/frmMonitor.h"
#include "compare/frmCompareFile.h"
#include "platform/DataFolder.h"
#include "platform/ProcessLauncher.h"
#include "platform/QtTranslations.h"
#include "platform/UserSettings.h"
#include "shell/ConnectedDrive.h"
#include "shell/KYV32Main.h"
#include "shell/PrintCommand.h"
#include "shell/SetupFileCommands.h"
#include "shell/SetupTextFile.h"
#include "shell/frmAbout.h"
#include "shell/frmBrowser.h"
#include "shell/frmComms.h"
#include "shell/frmOptions.h"
#include "wizards/WizardFan.h"
#include "wizards/WizardPID.h"
#include "wizards/WizardSLV.h"
#include "simulator/frmInverter.h"

namespace orvane::shell {

namespace {

using MenuMember = forms::Menu frmMain::*;

// The menu texts, in the order the language is applied.
struct MenuText {
    // A pointer to a member rather than to a menu, so the table can be constant and is applied to
    // a window with this->*.
    MenuMember item;
    const char *english;
    const char *german;
};

// Separators have no row here, since buildMenus gives them their "-" caption. An ampersand marks
// the access key of a text.
constexpr MenuText kMenuTexts[] = {
    {&frmMain::mnuFile, "&File", "&Datei"},
    {&frmMain::mnuFileNew, "&New", "Neu"},
    {&frmMain::mnuFileOpen, "&Open", "Öffnen"},
    {&frmMain::mnuFileSave, "&Save", "Speichern"},
    {&frmMain::mnuFileSaveAs, "Save &As...", "Speichern unter..."},
    {&frmMain::mnuFileCompare, "Compare Files", "Vergleich Datei"},
    {&frmMain::mnuFileImportKYV, "Import KYV Plus File", "Importiere KYV Plus Datei"},
    {&frmMain::mnuFileImportVPX, "Import VPX File", "Importiere VPX Datei"},
    {&frmMain::mnuFilePrint, "&Print", "Drucken"},
    {&frmMain::mnuFileDownload, "&Download", "Senden"},
    {&frmMain::mnuFileUpload, "&Upload", "Empfang"},
    {&frmMain::mnufileExit, "E&xit", "Beenden"},
    {&frmMain::mnuCreateTXT, "Create Text File", "Erzeuge Textdatei"},
    {&frmMain::mnuView, "&View", "&Ansicht"},
    {&frmMain::mnuViewToolbar, "&Toolbar", "Symbolleiste"},
    {&frmMain::mnuViewStatusBar, "Status &Bar", "Statusleiste"},
    {&frmMain::Simulator, "Virtual Inverter", "Virtueller Umrichter"},
    {&frmMain::mnuViewRefresh, "&Refresh", "Aktualisierung"},
    {&frmMain::mnuViewOptions, "&Options", "Optionen"},
    {&frmMain::mnuViewBrowser, "&Web Browser", "Web-Browser"},
    {&frmMain::mnuMonitor, "Monitor", "&Monitor"},
    {&frmMain::mnuMonOnline, "Online Monitor", "Online Monitor"},
    {&frmMain::mnuWizard, "Macro-wi&zard", "Ma&kro-Assistent"},
    {&frmMain::mnuFanLoad, "Pump, fan", "Pumpe, Lüfter"},
    {&frmMain::mnuPID, "PID controller", "PID Regler"},
    {&frmMain::mnuSLV, "SLV Autotune", "SLV Autotuning"},
    {&frmMain::mnuRun, "Run", "&Start"},
    {&frmMain::mnuRunKYVPlus, "Run KYV Plus", "Start KYV Plus"},
    {&frmMain::mnuRunVPX, "Run VPX/TPX Simulator", "Start VPX/TPX Simulator"},
    {&frmMain::mnuRunTrend, "Run Trend Analysis", "Start Trend Monitor"},
    {&frmMain::mnuWindow, "&Window", "&Fenster"},
    {&frmMain::mnuWindowCascade, "&Cascade", "Teilen"},
    {&frmMain::mnuHelp, "&Help", "&Hilfe"},
    {&frmMain::mnuHelpContents, "&Contents", "Inhalt"},
    {&frmMain::mnuHelpAbout, "&About Orvane", "Über Orvane"},
};
// Catches a row lost or added by accident: a new menu with a text needs its row above and a new
// count here.
static_assert(std::size(kMenuTexts) == 35);

// The menu tree: each menu of the menu bar with its items from top to bottom.
enum Start { Enabled, Disabled, Checked, Hidden, DisabledHidden };

// A null command marks a separator; buildMenus then ignores the shortcut and the start state.
struct MenuItem {
    MenuMember item;
    const char *shortcut;
    Start start;
    void (frmMain::*command)();
};

struct MenuTree {
    MenuMember menu;
    std::vector<MenuItem> items;
};

// The order of the rows is the order on screen. The tree holds member pointers only and is built
// once, on the first call, without needing a window.
const std::vector<MenuTree> &menuTree()
{
    static const std::vector<MenuTree> tree = {
        {&frmMain::mnuFile,
         {
             {&frmMain::mnuFileNew, "Ctrl+N", Enabled, &frmMain::mnuFileNew_Click},
             {&frmMain::mnuFileOpen, "Ctrl+O", Enabled, &frmMain::mnuFileOpen_Click},
             {&frmMain::mnuFileSave, "Ctrl+S", Disabled, &frmMain::mnuFileSave_Click},
             {&frmMain::mnuFileSaveAs, "", Disabled, &frmMain::mnuFileSaveAs_Click},
             {&frmMain::mnuCreateTXT, "Ctrl+T", Disabled, &frmMain::mnuCreateTXT_Click},
             {&frmMain::mnuFileCompare, "", Enabled, &frmMain::mnuFileCompare_Click},
             {&frmMain::mnuFileBar7, "", Enabled, nullptr},
             {&frmMain::mnuFileImportKYV, "", DisabledHidden, &frmMain::mnuFileImportKYV_Click},
             {&frmMain::mnuFileImportVPX, "", DisabledHidden, &frmMain::mnuFileImportVPX_Click},
             {&frmMain::mnuFilePrint, "", Disabled, &frmMain::mnuFilePrint_Click},
             {&frmMain::mnuFileBar4, "", Enabled, nullptr},
             {&frmMain::mnuFileDownload, "", Disabled, &frmMain::mnuFileDownload_Click},
             {&frmMain::mnuFileUpload, "", Disabled, &frmMain::mnuFileUpload_Click},
             {&frmMain::mnuFileBar5, "", Enabled, nullptr},
             {&frmMain::mnufileExit, "", Enabled, &frmMain::mnufileExit_Click},
         }},
        {&frmMain::mnuView,
         {
             {&frmMain::mnuViewToolbar, "", Checked, &frmMain::mnuViewToolbar_Click},
             {&frmMain::mnuViewStatusBar, "", Checked, &frmMain::mnuViewStatusBar_Click},
             {&frmMain::Simulator, "", Disabled, &frmMain::Simulator_Click},
             {&frmMain::mnuViewBar2, "", Enabled, nullptr},
             {&frmMain::mnuViewRefresh, "", Enabled, &frmMain::mnuViewRefresh_Click},
             {&frmMain::mnuViewOptions, "", Enabled, &frmMain::mnuViewOptions_Click},
             {&frmMain::mnuViewBrowser, "", Enabled, &frmMain::mnuViewBrowser_Click},
         }},
        {&frmMain::mnuMonitor, {{&frmMain::mnuMonOnline, "", Enabled, &frmMain::mnuMonOnline_Click}}},
        {&frmMain::mnuWizard,
         {
             {&frmMain::mnuFanLoad, "", Disabled, &frmMain::mnuFanLoad_Click},
             {&frmMain::mnuPID, "", Disabled, &frmMain::mnuPID_Click},
             {&frmMain::mnuSLV, "", Disabled, &frmMain::mnuSLV_Click},
         }},
        {&frmMain::mnuRun,
         {
             {&frmMain::mnuRunKYVPlus, "", Hidden, &frmMain::mnuRunKYVPlus_Click},
             {&frmMain::mnuRunVPX, "", Hidden, &frmMain::mnuRunVPX_Click},
             {&frmMain::mnuRunTrend, "", Enabled, &frmMain::mnuRunTrend_Click},
         }},
        {&frmMain::mnuWindow, {{&frmMain::mnuWindowCascade, "", Enabled, &frmMain::mnuWindowCascade_Click}}},
        {&frmMain::mnuHelp,
         {
             {&frmMain::mnuHelpContents, "", Enabled, &frmMain::mnuHelpContents_Click},
             {&frmMain::mnuHelpBar1, "", Enabled, nullptr},
             {&frmMain::mnuHelpAbout, "", Enabled, &frmMain::mnuHelpAbout_Click},
         }},
    };
    return tree;
}

// The toolbar buttons that carry texts (positions counted from 1), in the order their texts are
// set.
struct ButtonText {
    // Separators count as positions, so the numbers must follow the order in buildToolbar: New,
    // Open and Save are 1 to 3, the separator is 4 and Print is 5.
    int position;
    const char *englishCaption;
    const char *englishToolTip;
    const char *germanCaption;
    const char *germanToolTip;
};

// Positions 4, 6 and 9 are absent because they are separators. Buttons 10 and 11 start hidden but
// get their texts all the same.
constexpr ButtonText kButtonTexts[] = {
    {1, "New", "New", "Neu", "Neu"},
    {2, "Open", "Open", "Öffnen", "Öffnen"},
    {3, "Save", "Save", "Speichern", "Speichern"},
    {5, "Print", "Print", "Drucken", "Drucken"},
    {7, "Download", "From PC to Inverter", "Senden", "Von PC zu Umrichter"},
    {8, "Upload", "From Inverter to PC", "Empfang", "Von Umrichter zu PC"},
    {10, "KYV+", "Run KYV Plus", "KYV+", "Start KYV Plus"},
    {11, "VPX/TPX", "Run VPX/TPX Simulator", "VPX/TPX", "Start VPX/TPX Simulator"},
    {12, "Trend", "Run Trend Analysis", "Trend", "Start Trend Monitor"},
};

// Placement keys of the per-user settings store and their defaults.
constexpr const char *kPlacementSection = "Settings";
// These defaults serve twice: for a value missing from the settings, and for all four values when
// the stored placement does not suit the screen.
constexpr int kDefaultLeft = 1000;
constexpr int kDefaultTop = 1000;
constexpr int kDefaultWidth = 6500;
constexpr int kDefaultHeight = 6500;

// Whether a window of these bounds fits the area and shows at least part of itself on it.
bool placeableOn(const ScreenArea &area, std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    // A window exactly as large as the area still passes.
    if (width > area.width || height > area.height)
        return false;
    // The sums are taken in 64 bits, so extreme stored numbers cannot overflow. With an area from
    // 0 to 15000, a left edge of 15000 is beside it and 14999 is not; a window at -6500 with width
    // 6500 ends at 0 and is beside it too.
    const bool besideX = left >= std::int64_t(area.left) + area.width || left + width <= area.left;
    const bool besideY = top >= std::int64_t(area.top) + area.height || top + height <= area.top;
    return !besideX && !besideY;
}

} // namespace

// Gives the text of the first status panel for the time when no drive is being talked to;
// buildStatusBar starts with the English one.
std::string IdleStatusText(Language language)
{
    return language == Language::German ? "Offline Programmier-Modus" : "Offline Programming Mode";
}

// Arrange calls this hook after its own preparation; the placing of the child windows is left to
// whoever sets it.
forms::Hook<void(frmMain::Arrangement)> OnArrange("shell::OnArrange");
// Asked once while the window loads. An empty answer means that the screen is unknown, and the
// stored placement is then taken without a check.
forms::Hook<std::optional<ScreenArea>()> AvailableScreenArea("shell::AvailableScreenArea");

frmMain::frmMain() : Form("frmMain")
{
    setMDIForm(true);
    setCaption("Orvane");
    setWindowState(forms::WindowState::Maximized);
    setBackColor(forms::colors::rgb(192, 255, 255));
    // The three builders use English texts; another language needs a call of ApplyLanguage after
    // construction.
    buildMenus();
    buildToolbar();
    buildStatusBar();
}

void frmMain::buildMenus()
{
    // Captions come from the text table and structure from the tree below, so an item missing from
    // the text table would appear without a caption.
    for (const MenuText &text : kMenuTexts)
        (this->*text.item).setCaption(text.english);
    for (const MenuTree &menu : menuTree()) {
        forms::Menu &top = this->*menu.menu;
        for (const MenuItem &entry : menu.items) {
            forms::Menu &item = this->*entry.item;
            top.addSubItem(&item);
            // A separator has already been added to its menu at this point; skipping the rest
            // leaves it without shortcut, state and click handler.
            if (!entry.command) {
                item.setCaption("-");
                continue;
            }
            item.setShortcut(entry.shortcut);
            // The single start value is split into three flags: Hidden means enabled but not
            // visible, DisabledHidden neither, and Checked enabled, visible and ticked.
            item.setEnabled(entry.start != Disabled && entry.start != DisabledHidden);
            item.setVisible(entry.start != Hidden && entry.start != DisabledHidden);
            item.setChecked(entry.start == Checked);
            // The command is copied into the handler, while the window is captured by pointer; the
            // item is itself a member of that window.
            item.Click = [this, command = entry.command] { (this->*command)(); };
        }
    }
    // The Window menu lists the open child windows below its own items.
    mnuWindow.setWindowList(true);
}

// The order of the addButton calls defines the positions used by kButtonTexts, so a button or
// separator inserted in the middle shifts the numbers there.
void frmMain::buildToolbar()
{
    using Button = forms::Toolbar::Button;
    auto separator = [] {
        Button b;
        b.separator = true;
        return b;
    };
    // The key also names the image and is what tbToolBar_ButtonClick looks up. It is never
    // translated, unlike the caption and the tool tip.
    auto button = [](const char *key, const char *caption, const char *toolTip, bool shown) {
        Button b;
        b.key = key;
        b.caption = caption;
        b.toolTip = toolTip;
        b.image = key;
        b.visible = shown;
        return b;
    };
    tbToolBar.addButton(button("New", "New", "New", true));
    tbToolBar.addButton(button("Open", "Open", "Open", true));
    tbToolBar.addButton(button("Save", "Save", "Save", true));
    tbToolBar.addButton(separator());
    tbToolBar.addButton(button("Print", "Print", "Print", true));
    tbToolBar.addButton(separator());
    tbToolBar.addButton(button("Download", "Download", "From PC to Inverter", true));
    tbToolBar.addButton(button("Upload", "Upload", "From Inverter to PC", true));
    tbToolBar.addButton(separator());
    // This button and the next start hidden, as their two items in the Run menu do.
    tbToolBar.addButton(button("KYV Plus", "KYV+", "Run KYV Plus", false));
    tbToolBar.addButton(button("VPX Sim", "VPX/TPX", "Run VPX/TPX Simulator", false));
    tbToolBar.addButton(button("Trend", "Trend", "Run Trend Analysis", true));
    tbToolBar.setTextUnderPictures(true);
    tbToolBar.ButtonClick = [this](const forms::Toolbar::Button &b) { tbToolBar_ButtonClick(b); };
}

void frmMain::buildStatusBar()
{
    using Panel = forms::StatusBar::Panel;
    // This must stay the first panel: mnuMonOnline_Click writes its messages to panel 1.
    Panel status;
    status.text = IdleStatusText(Language::English);
    status.width = 3315;
    status.autoSize = true;
    sbStatusBar.addPanel(status);
    // An empty panel that holds the second place, so the date comes third and the link state
    // fourth.
    sbStatusBar.addPanel(Panel{});
    Panel date;
    date.style = forms::StatusBar::DatePanel;
    sbStatusBar.addPanel(date);
    Panel link;
    link.text = "Offline";
    sbStatusBar.addPanel(link);
}

forms::Form *frmMain::ActiveForm() const { return workspace().ActiveForm(); }

// Collects the items that depend on an open set-up. They are the same twelve that menuTree starts
// as Disabled or DisabledHidden, so a new item of this kind belongs in both places. The pointers
// lead to members of this window and are valid as long as it exists.
std::array<forms::Menu *, 12> frmMain::DocumentMenuItems()
{
    return {&mnuFileDownload, &mnuFilePrint, &mnuFileSave,   &mnuFileSaveAs, &mnuCreateTXT,     &mnuFileUpload,
            &mnuFanLoad,      &mnuPID,       &mnuSLV,        &Simulator,     &mnuFileImportKYV, &mnuFileImportVPX};
}

void frmMain::ApplyLanguage(Language language)
{
    const bool german = language == Language::German;
    // The standard boxes and dialogs speak the chosen language too.
    platform::useQtTranslations(german);
    // Works on the same table as buildMenus, so the language can be switched back and forth. The
    // status bar is not touched here.
    for (const MenuText &text : kMenuTexts)
        (this->*text.item).setCaption(german ? text.german : text.english);
    for (const ButtonText &b : kButtonTexts)
        tbToolBar.setButtonToolTip(b.position, german ? b.germanToolTip : b.englishToolTip);
    for (const ButtonText &b : kButtonTexts)
        tbToolBar.setButtonCaption(b.position, german ? b.germanCaption : b.englishCaption);
}

// Restores the stored placement, or the defaults where it is missing or does not fit the present
// screen, and adds the version to the caption.
void frmMain::Form_Load()
{
    // A stored size below zero cannot be a window's; it counts as missing.
    auto size = [](const char *key, int fallback) {
        const int value = platform::getNumberSetting(kPlacementSection, key, fallback);
        // A stored MainWidth of -1 therefore gives 6500, while 0 is kept as it is.
        return value < 0 ? fallback : value;
    };
    // Position values skip the test for negative numbers, since a screen to the left of or above
    // the main one has negative coordinates.
    int left = platform::getNumberSetting(kPlacementSection, "MainLeft", kDefaultLeft);
    int top = platform::getNumberSetting(kPlacementSection, "MainTop", kDefaultTop);
    int width = size("MainWidth", kDefaultWidth);
    int height = size("MainHeight", kDefaultHeight);
    // A window larger than the screen, or wholly beside it, opens as on a first start.
    if (const std::optional<ScreenArea> area = AvailableScreenArea(); area && !placeableOn(*area, left, top, width, height)) {
        // All four values are replaced together; keeping part of a rejected placement could leave
        // the window off the screen again.
        left = kDefaultLeft;
        top = kDefaultTop;
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
    setCaption("Orvane Ver " + VersionText());
}

void frmMain::Form_Unload(int &Cancel)
{
    // The bounds of a minimized window are not a useful place for the next start, so the values
    // saved earlier are kept in that case.
    if (windowState() != forms::WindowState::Minimized) {
        platform::saveSetting(kPlacementSection, "MainLeft", std::to_string(Left()));
        platform::saveSetting(kPlacementSection, "MainTop", std::to_string(Top()));
        platform::saveSetting(kPlacementSection, "MainWidth", std::to_string(Width()));
        platform::saveSetting(kPlacementSection, "MainHeight", std::to_string(Height()));
    }
    // Zero lets the unloading go ahead.
    Cancel = 0;
    // The simulator, the options and the progress window are unloaded explicitly, so that none of
    // them outlasts the main window.
    workspace().unloadInstance<simulator::frmInverter>();
    workspace().unloadInstance<frmOptions>();
    UnloadProgressWindow();
}

// Stands apart from mnuFileNew_Click because the toolbar's New button calls it directly.
void frmMain::LoadNewDoc()
{
    ShowModelSelection();
}

void frmMain::mnuFileNew_Click() { LoadNewDoc(); }

void frmMain::mnufileExit_Click() { Unload(); }

void frmMain::mnuViewOptions_Click()
{
    frmOptions &options = forms::instance<frmOptions>();
    // The captions are set again before each showing, so the window matches the language selected
    // now and not the one it was last shown in.
    if (options.Language(0).Value())
        options.ApplyCaptions(Language::English);
    if (options.Language(1).Value())
        options.ApplyCaptions(Language::German);
    options.setHeight(4710);
    options.setWidth(3840);
    // The modal Show holds this command until the options are closed.
    options.Show(forms::ShowMode::Modal, this);
}

// The commands below arrive with the parts of the program that carry them out.
void frmMain::mnuFileOpen_Click() { OpenCommand(*this); }
void frmMain::mnuFileSave_Click() { SaveCommand(*this); }
void frmMain::mnuFileSaveAs_Click() { SaveAsCommand(*this); }
void frmMain::mnuCreateTXT_Click() { CreateTextFile(*this); }
void frmMain::mnuFileCompare_Click()
{
    forms::instance<compare::frmCompareFile>().Show(forms::ShowMode::Modal, this);
    // Every opening is a new comparison: nothing stays behind once the window is closed.
    forms::Workspace::current().unloadInstance<compare::frmCompareFile>();
}
void frmMain::mnuFileImportKYV_Click() { ImportKYVCommand(*this); }
void frmMain::mnuFileImportVPX_Click() { ImportVPXCommand(*this); }
void frmMain::mnuFilePrint_Click() { PrintActiveSetup(*this); }
void frmMain::mnuFileDownload_Click() { DownloadCommand(*this); }
void frmMain::mnuFileUpload_Click() { UploadCommand(*this); }
// Works as a switch whose state is the item's check mark: a ticked item closes the simulator, an
// unticked one opens it beside the active document.
void frmMain::Simulator_Click()
{
    if (!Simulator.Enabled())
        return;
    if (Simulator.Checked()) {
        // Asks for a loaded window only, because forms::instance would make a new one just to hide
        // it.
        if (auto *inverter = workspace().loadedInstance<simulator::frmInverter>())
            inverter->setVisible(false);
        Simulator.setChecked(false);
        workspace().unloadInstance<simulator::frmInverter>();
        return;
    }
    // Without an active set-up document the refusal is given here and nothing is loaded.
    if (!document::activeSetupDocumentOrRefuse(QString::fromStdString(Simulator.Caption())))
        return;
    // The window loads (and reads the document) before it is placed beside the document; the
    // document's place in the main window's area becomes the window's place on the screen.
    simulator::frmInverter &inverter = forms::instance<simulator::frmInverter>();
    // Its load may have shown a message box, during which the user could close the document.
    const forms::Form *doc = document::activeSetupDocument();
    if (!doc) {
        // The simulator was loaded a few lines above, so it has to go again when its document has
        // gone; the item stays unticked.
        workspace().unloadInstance<simulator::frmInverter>();
        return;
    }
    inverter.setHeight(6090);
    inverter.setWidth(3945);
    // Puts the simulator 30 units to the right of the document: a document at 0 with width 6450
    // places it at 6480.
    inverter.setLeft(doc->Left() + doc->Width() + 30);
    inverter.setTop(doc->Top() + 1230);
    inverter.Show(forms::ShowMode::Modeless, this);
    // Ticked last, so the mark appears only after the window has been shown.
    Simulator.setChecked(true);
}

// Keeps check mark and window in step; taking only one of the two back would make the next
// Simulator_Click go the wrong way.
void frmMain::uncheckSimulatorAndUnloadInverter()
{
    Simulator.setChecked(false);
    workspace().unloadInstance<simulator::frmInverter>();
}

// --- Monitor, Online Monitor -------------------------------------------------------------------

std::string frmMain::monitorModel() const { return MonitorModel; }

int frmMain::monitorTimeoutSeconds() const { return CommTimeoutSeconds; }

// Identifies the connected drive and opens the monitor window for it. Each outcome, failed
// communication, unknown drive or recognised model, runs on to the common lines at the end, which
// restore the status text, the input mode and the cursor. An early return added in between would
// leave them as they are during monitoring.
void frmMain::mnuMonOnline_Click()
{
    // Each text takes the language the settings store holds at the moment it is shown.
    auto english = [] { return forms::instance<frmOptions>().Language(0).Value(); };
    // Returns a string by value and asks for the language on every call, so texts shown later
    // follow a change of the option.
    auto say = [&english](const char *englishText, const char *germanText) {
        return std::string(english() ? englishText : germanText);
    };
    forms::CursorService &cursor = *forms::services().cursor;

    // Forgets the model of an earlier run; this value remains when the probe fails or the drive is
    // not recognised.
    MonitorModel = "?????";
    sbStatusBar.setPanelText(1, "Online Monitoring....");
    forms::MsgBox(say("Please Check Inverter is Powered On and Communications Lead Connected.",
                      "Bitte prüfen Sie ob der Umrichter an Netzspannung liegt und ob das Kommunikationskabel "
                      "angeschlossen ist."),
                  forms::mb::Information | forms::mb::OkOnly, "Online Monitor");
    cursor.setBusy(true);
    // The probe runs in binary mode. The port is the one SetupTransferHost hands to the set-up
    // transfers, so the mode is set back to text at the end.
    MSComm1.setInputMode(platform::InputModes::Binary);

    const bool german = !english();
    // The result is either a model word or one of the two special words Failed and Dunno, which
    // the branches below tell apart.
    std::string model = link::da300::ProbeDriveSeries({MSComm1, CommTimeoutSeconds, german});
    // Only a drive that answered the probe with no series of its own is asked through its panel.
    if (model == word::Dunno)
        link::DetectPanelModel(MSComm1, CommTimeoutSeconds, !english(), model);

    // Tested after the panel inquiry, which receives the model as an argument, so the branches
    // judge the result of both attempts.
    if (model == word::Failed) {
        sbStatusBar.setPanelText(1, say("Communications Failed !!", "Kommunikation fehlgeschlagen"));
        forms::MsgBox(say("Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads.",
                          "Kommunikation fehlgeschlagen\nÜberprüfen Sie ob der Umrichter eingeschaltet ist\n"
                          "Überprüfen Sie alle Kommunikationskabel"),
                      forms::mb::Critical | forms::mb::OkOnly, say("Online Monitor Message", "Online Monitor Messege"));
    } else if (model == word::Dunno) {
        // Kept in a variable so that the status panel and the message box show the same wording.
        const std::string text =
            say("Software does not recognise inverter connected !!", "Software kann angeschlossenen Umrichter nicht identifizieren");
        sbStatusBar.setPanelText(1, text);
        forms::MsgBox(text, forms::mb::Exclamation | forms::mb::OkOnly, "Online Monitor Messege");
    } else {
        // The monitor window is modal and may stay open for long; without this line the busy
        // cursor would remain during that time.
        cursor.setBusy(false);
        // Must come before Show, so that monitorModel() already answers with the new model when
        // the monitor opens.
        MonitorModel = model;
        if (english())
            forms::instance<monitor::frmMonitor>().Show(forms::ShowMode::Modal, this);
        else
            forms::instance<monitor::frmMonitor2>().Show(forms::ShowMode::Modal, this);
    }

    // Reached after the monitor window or the message box has been closed, because both hold the
    // code until then.
    sbStatusBar.setPanelText(1, say("Offline Programming Mode", "Offline Programmiermodus"));
    MSComm1.setInputMode(platform::InputModes::Text);
    cursor.setBusy(false);
}

namespace {

// A wizard command: nothing while its item is disabled, the refusal when the active child is no
// set-up document, else the English wizard and then the German one, by the language option.
void RunWizard(frmMain &main, const forms::Menu &item, void (*show)(wizards::Language, forms::Form *))
{
    // The order matters: a disabled item returns without a word, and the refusal is given only for
    // an enabled one.
    if (!item.Enabled() || !document::activeSetupDocumentOrRefuse(QString::fromStdString(item.Caption())))
        return;
    frmOptions &options = forms::instance<frmOptions>();
    if (options.Language(0).Value())
        show(wizards::Language::English, &main);
    if (options.Language(1).Value())
        show(wizards::Language::German, &main);
}

} // namespace

void frmMain::mnuFanLoad_Click() { RunWizard(*this, mnuFanLoad, wizards::ShowWizardFan); }

void frmMain::mnuPID_Click() { RunWizard(*this, mnuPID, wizards::ShowWizardPID); }

// Does not go through RunWizard, because this wizard also depends on the document's model and must
// look at it before opening.
void frmMain::mnuSLV_Click()
{
    if (!mnuSLV.Enabled())
        return;
    const document::SetupDocument *doc = document::activeSetupDocumentOrRefuse(QString::fromStdString(mnuSLV.Caption()));
    if (!doc)
        return;
    frmOptions &options = forms::instance<frmOptions>();
    // Compares as many characters as the fulmar name has, so a model text with something after
    // that name still passes.
    if (!forms::StartsWithExact(doc->InvModel.Text(), document::model::Fulmar, document::model::Fulmar.size())) {
        if (options.Language(0).Value())
            forms::MsgBox("SLV Autotune function is not available\nfor the >kTORVA< linnet/marabou/titan series "
                          "inverter !",
                          forms::mb::Exclamation, "SLV Wizard");
        else if (options.Language(1).Value())
            forms::MsgBox("SLV Autotuning ist nicht verfügbar bei >kTORVA< ZN linnet/marabou/titan !",
                          forms::mb::Exclamation, "SLV Wizard");
        // Leaves for other series whether or not a message was shown above.
        return;
    }
    if (options.Language(0).Value())
        wizards::ShowWizardSLV(wizards::Language::English, this);
    else if (options.Language(1).Value())
        wizards::ShowWizardSLV(wizards::Language::German, this);
}

// --- Tools, view, window and help --------------------------------------------------------------

void frmMain::RunOutsideProgram(const char *bareName, const char *errorTitle)
{
    // A program that cannot be started ends in a message box titled with its file name, and the
    // main window carries on.
    try {
        // The name is passed without an extension, together with ProgramFolder.
        platform::startProgram(bareName, ProgramFolder);
    } catch (const forms::RunTimeError &e) {
        forms::MsgBox(e.description(), forms::mb::Exclamation, errorTitle);
    }
}

void frmMain::mnuRunTrend_Click()
{
    frmOptions &options = forms::instance<frmOptions>();
    // Each language has its own program, Trend for English and Verlauf for German.
    if (options.Language(0).Value())
        RunOutsideProgram("Trend", "Trend.exe");
    else if (options.Language(1).Value())
        RunOutsideProgram("Verlauf", "Verlauf.exe");
}

void frmMain::mnuRunKYVPlus_Click() { RunOutsideProgram("KYV-Com", "KYV-COM.exe"); }

void frmMain::mnuRunVPX_Click() { RunOutsideProgram("VPXSimulator", "VPXSimulator.exe"); }

void frmMain::mnuViewBrowser_Click()
{
    // Uses create instead of forms::instance, so each call opens a further browser window. With
    // the start page missing, the address is empty and the window opens blank.
    frmBrowser &browser = workspace().create<frmBrowser>(StartPageAddress());
    browser.Show();
}

void frmMain::mnuHelpAbout_Click()
{
    // The language decides which of two form types is asked for; an about box does not change its
    // language once it is made.
    frmOptions &options = forms::instance<frmOptions>();
    if (options.Language(0).Value())
        forms::instance<frmAbout>().Show(forms::ShowMode::Modal, this);
    if (options.Language(1).Value())
        forms::instance<frmAbout2>().Show(forms::ShowMode::Modal, this);
}

void frmMain::mnuHelpContents_Click()
{
    const bool english = forms::instance<frmOptions>().Language(0).Value();
    const std::string helpFile = english ? "Orvanee.chm" : "Orvaned.chm";
    // Holds a copy of the error beyond the catch block, so that the beep sounds first, with or
    // without an error, and the message follows.
    std::optional<forms::RunTimeError> failure;
    try {
        platform::openDataDocument(helpFile);
    } catch (const forms::RunTimeError &e) {
        failure = e;
    }
    forms::Beep();
    if (failure)
        forms::MsgBox(failure->description(), forms::mb::OkOnly, "Orvane");
}

void frmMain::Arrange(Arrangement arrangement)
{
    // Maximized children are brought back to normal first, since a cascade needs overlapping
    // windows. Minimized ones are left as they are.
    if (arrangement == Cascade) {
        for (forms::Form *child : workspace().children())
            if (child->windowState() == forms::WindowState::Maximized)
                child->setWindowState(forms::WindowState::Normal);
    }
    OnArrange(arrangement);
}

void frmMain::SizeLoadedWindows()
{
    // Goes through all loaded forms, not just the child windows, and gives each one it does not
    // skip the same fixed size.
    for (forms::Form *form : workspace().Forms()) {
        if (form == this)
            continue;
        // A minimized or maximized window keeps the size the platform gives it.
        if (form->Visible() && form->windowState() != forms::WindowState::Normal)
            continue;
        form->setHeight(6090);
        form->setWidth(6450);
    }
}

void frmMain::mnuWindowCascade_Click()
{
    // The simulator goes first. It has a width of its own, 3945, and SizeLoadedWindows would set
    // it to 6450 if it were still loaded.
    uncheckSimulatorAndUnloadInverter();
    Arrange(Cascade);
    // Sizing comes after the arranging and changes height and width, not the positions.
    SizeLoadedWindows();
}

void frmMain::mnuViewRefresh_Click() { SizeLoadedWindows(); }

void frmMain::mnuViewToolbar_Click()
{
    // The check mark is the stored state; the bar and the mark both receive its opposite, so they
    // stay in agreement.
    const bool show = !mnuViewToolbar.Checked();
    tbToolBar.setVisible(show);
    mnuViewToolbar.setChecked(show);
}

void frmMain::mnuViewStatusBar_Click()
{
    const bool show = !mnuViewStatusBar.Checked();
    sbStatusBar.setVisible(show);
    mnuViewStatusBar.setChecked(show);
}

void frmMain::tbToolBar_ButtonClick(const forms::Toolbar::Button &Button)
{
    using Command = void (frmMain::*)();
    // The keys must match those given in buildToolbar exactly. A toolbar click does not look at
    // the enabled state of the matching menu item, so the commands listed here have to cope with
    // being called when no set-up is open.
    static const std::pair<const char *, Command> dispatch[] = {
        {"New", &frmMain::LoadNewDoc},
        {"Open", &frmMain::mnuFileOpen_Click},
        {"Save", &frmMain::mnuFileSave_Click},
        {"Print", &frmMain::mnuFilePrint_Click},
        {"Download", &frmMain::mnuFileDownload_Click},
        {"Upload", &frmMain::mnuFileUpload_Click},
        {"KYV Plus", &frmMain::mnuRunKYVPlus_Click},
        {"VPX Sim", &frmMain::mnuRunVPX_Click},
        {"Trend", &frmMain::mnuRunTrend_Click},
    };
    for (const auto &[key, command] : dispatch) {
        // A button whose key is not in the table falls through the loop and does nothing.
        if (Button.key == key) {
            (this->*command)();
            return;
        }
    }
}

} // namespace orvane::shell
