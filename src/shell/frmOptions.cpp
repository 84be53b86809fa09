/*
 * Builds the options dialog in code, keeps its option groups in step with the settings file and
 * applies the choices to the running program. The constructor lays out the frames and buttons and
 * installs an observer that takes a snapshot of the selections when the dialog is shown. OK sets
 * the serial port, the language and the compare flags, then writes the choices to the settings
 * file. Cancel, or the title bar, puts the snapshot back and reads the settings again. Both paths
 * hide the form, so its controls keep their state between showings.
 */
#include "shell/frmOptions.h"

#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/files.h"
#include "platform/SettingsPaths.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"

namespace orvane::shell {

namespace {

using Group = forms::ControlArray<forms::OptionButton> frmOptions::*;

// The five groups in the order of the settings file.
constexpr Group kGroups[] = {&frmOptions::ComPort, &frmOptions::Defaults, &frmOptions::Language,
                             &frmOptions::Compar, &frmOptions::AdvFeature};

struct Captions {
    const char *english;
    const char *german;
};

// Frame and button geometry, in twips.
constexpr int kColumnWidth = 3495;
// A left frame spans 120 to 3615 (120 + 3495), which leaves a gap of 225 before the right column.
constexpr int kLeftColumn = 120;
constexpr int kRightColumn = 3840;
constexpr int kOptionLeft = 240;
constexpr int kOptionTop = 300;
constexpr int kOptionPitch = 270;
constexpr int kOptionWidth = 3135;
constexpr int kOptionHeight = 255;

// Height for the given number of option buttons with 120 below the last pitch: 4 options give 300
// + 4 * 270 + 120 = 1500, and 2 give 960.
int frameHeight(int options) { return kOptionTop + options * kOptionPitch + 120; }

} // namespace

// The position of a text in its line is the index of the option button it stands for, and the
// lines are in file order. Reordering either changes what ApplyOptions writes for the same
// selection.
const std::vector<SettingsLine> &SettingsLines()
{
    static const std::vector<SettingsLine> lines = {
        {&frmOptions::ComPort, {"Port1", "Port2", "Port3", "Port4"}},
        {&frmOptions::Defaults, {"Europe", "USA", "Japan"}},
        {&frmOptions::Language, {"English", "German"}},
        {&frmOptions::Compar, {"Enabled", "Disabled"}},
        {&frmOptions::AdvFeature, {"OFF", "ON"}},
    };
    return lines;
}

FolderList::FolderList(forms::Form *form, std::string name, int index)
    : Control(form, forms::ControlKind::Custom, std::move(name), index)
{
}

frmOptions::frmOptions() : Form("frmOptions")
{
    setCaption("Orvane Options");
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    setWidth(3840);
    setHeight(4710);
    // The left column ends at 3615, inside this width of 3720; the right column starts beyond it,
    // at 3840.
    setScaleSize(3720, 4305);

    struct GroupDesign {
        forms::Frame *frame;
        const char *frameCaption;
        forms::ControlArray<forms::OptionButton> *group;
        std::vector<const char *> captions;
        int selected;
        int left;
        int top;
    };
    // Each top is the previous frame's top plus its height plus a gap of 105: the language frame
    // starts at 120 + 1500 + 105 = 1725, the compare frame at 1725 + 960 + 105 = 2790.
    const int languageTop = 120 + frameHeight(4) + 105;
    const int comparTop = languageTop + frameHeight(2) + 105;
    const int advTop = 120 + frameHeight(3) + 105;
    const GroupDesign design[] = {
        {&Frame1, "PC Communications Port Selection", &ComPort,
         {"Communications Port 1.", "Communications Port 2.", "Communications Port 3.", "Communications Port 4."},
         0, kLeftColumn, 120},
        {&Frame3, "Language", &Language, {"English", "Deutsch"}, 0, kLeftColumn, languageTop},
        {&Frame4, "Display Changes From Default", &Compar, {"Enable", "Disable"}, 0, kLeftColumn, comparTop},
        {&Frame2, "Inverter Defaults", &Defaults,
         {"European.", "US. (NFU/LFU/HFU)", "Japanese. (NFR/LFR/HFR)"}, 0, kRightColumn, 120},
        {&Frame5, "2nd/3rd Data and Option Parameters", &AdvFeature,
         {"Not available for selection.", "Available for selection."}, 1, kRightColumn, advTop},
    };
    // The buttons are created here, so a group has no elements before its turn in this loop. The
    // number of captions sets both the button count and the frame height; the initial selection
    // follows once the whole group is loaded.
    for (const GroupDesign &g : design) {
        const int count = static_cast<int>(g.captions.size());
        g.frame->setCaption(g.frameCaption);
        g.frame->Move(g.left, g.top, kColumnWidth, frameHeight(count));
        for (int i = 0; i < count; ++i) {
            forms::OptionButton &b = g.group->Load(i);
            b.setContainer(g.frame);
            b.Move(kOptionLeft, kOptionTop + i * kOptionPitch, kOptionWidth, kOptionHeight);
            b.setCaption(g.captions[static_cast<size_t>(i)]);
        }
        (*g.group)(g.selected).setValue(true);
    }
    const int buttonTop = comparTop + frameHeight(2) + 120;
    OKButton.setCaption("OK");
    OKButton.Move(kLeftColumn, buttonTop, 1695, 375);
    CancelButton.setCaption("Cancel");
    CancelButton.Move(kLeftColumn + 1800, buttonTop, 1695, 375);
    Dir1.Move(kRightColumn, advTop + frameHeight(2) + 105, kColumnWidth, 1500);

    OKButton.Click = [this] { OKButton_Click(); };
    CancelButton.Click = [this] { CancelButton_Click(); };
    // Closing the dialog by its title bar keeps nothing the user has not confirmed.
    closeRequest = [this] { CancelButton_Click(); };

    // A snapshot exists only from a showing to the next hiding, so an empty one tells
    // CancelButton_Click that there is nothing to restore.
    addObserver([this](Form &, forms::FormEvent e, forms::Control *) {
        if (e != forms::FormEvent::Visible)
            return;
        if (Visible())
            m_shownSelections = selections();
        else
            m_shownSelections.clear();
    });
}

void frmOptions::Form_Load()
{
    Dir1.setPath(platform::startFolder());
    std::int16_t fileMissing = 0;
    ReadSettings(fileMissing);
}

// Falls back to English when neither button is selected. The enum needs its shell:: prefix because
// the control array Language hides it inside this class.
shell::Language frmOptions::selectedLanguage() const
{
    return Language(1).Value() ? shell::Language::German : shell::Language::English;
}

void frmOptions::ApplyCaptions(shell::Language language)
{
    const bool german = language == shell::Language::German;
    auto pick = [german](const Captions &c) { return german ? c.german : c.english; };
    setCaption(pick({"Options", "Optionen"}));
    Frame1.setCaption(pick({"PC Communications Port Selection", "Auswahl PC-Schnittstelle"}));
    const Captions ports[] = {{"Communications Port 1", "Schnittstelle 1"},
                              {"Communications Port 2", "Schnittstelle 2"},
                              {"Communications Port 3", "Schnittstelle 3"},
                              {"Communications Port 4", "Schnittstelle 4"}};
    for (int i = 0; i < 4; ++i)
        ComPort(i).setCaption(pick(ports[i]));
    Frame2.setCaption(pick({"Inverter Defaults", "Umrichter-Vorgabewerte"}));
    Defaults(0).setCaption(pick({"European (NFE/HFE)", "Europäische (NFE/HFE)"}));
    Defaults(1).setCaption(pick({"US (NFU/LFU/HFU)", "Amerikanische (NFU/LFU/HFU)"}));
    Defaults(2).setCaption(pick({"Japanese (NFR/LFR/HFR)", "Japanische (NFR/LFR/HFR)"}));
    Frame3.setCaption(pick({"Language", "Sprache"}));
    Language(0).setCaption("English");
    Language(1).setCaption("Deutsch");
    Frame4.setCaption(pick({"Display Changes From Default", "Default Änderungen zeigen"}));
    Compar(0).setCaption(pick({"Enable", "Aktivieren"}));
    Compar(1).setCaption(pick({"Disable", "Deaktivieren"}));
    OKButton.setCaption("OK");
    CancelButton.setCaption(pick({"Cancel", "Abbrechen"}));
    Frame5.setCaption(pick({"2nd/3rd Data and Option Parameters", "2./3. Datensatz und Optionskarten"}));
    AdvFeature(0).setCaption(pick({"Not available for selection.", "Parameter nicht verfügbar."}));
    AdvFeature(1).setCaption(pick({"Available for selection.", "Parameter verfügbar."}));
}

// The port, language and compare flags change before the file is saved, so they stay in force for
// this session even if saving fails.
void frmOptions::ApplyOptions()
{
    frmMain &main = forms::instance<frmMain>();
    // Button indexes start at 0 and port numbers at 1: ComPort(1) selects port 2.
    for (int i = 0; i < 4; ++i)
        if (ComPort(i).Value())
            main.MSComm1.CommPort = static_cast<std::int16_t>(i + 1);
    for (shell::Language language : {shell::Language::English, shell::Language::German}) {
        if (!Language(static_cast<int>(language)).Value())
            continue;
        main.ApplyLanguage(language);
        main.sbStatusBar.setPanelText(1, IdleStatusText(language));
    }

    forms::LineWriter file;
    for (const SettingsLine &line : SettingsLines()) {
        const int selected = forms::selectedIndex(this->*line.group);
        // A group without a selection still writes an empty line, so the lines after it keep their
        // positions.
        file.writeLine(selected < 0 ? std::string() : line.texts[static_cast<size_t>(selected)]);
    }
    // Brings the file to nine lines, five for the groups and four reserved.
    for (int i = 0; i < 4; ++i)
        file.writeLine("Future Expansion");
    // The two flags are always set to opposite values; with neither button selected both keep what
    // they had.
    if (Compar(0).Value()) {
        CompareEnabled = 1;
        MarkingSuppressed = 0;
    }
    if (Compar(1).Value()) {
        CompareEnabled = 0;
        MarkingSuppressed = 1;
    }

    // Written whole or not at all: a failed write leaves the previous file as it was.
    try {
        file.saveTo(SettingsFilePath());
    } catch (const forms::RunTimeError &e) {
        // The error ends here, so OKButton_Click goes on to hide the dialog after the message.
        forms::MsgBox(SettingsErrorText(e.number(), e.source(), e.description(), "Please Re-install Orvane"),
                      forms::mb::Critical | forms::mb::OkOnly, "2. Orvane.ini Error ");
    }
}

void frmOptions::OKButton_Click()
{
    ApplyOptions();
    Hide();
}

// The restore has to come before Hide, because hiding the form clears the snapshot.
void frmOptions::CancelButton_Click()
{
    if (!m_shownSelections.empty())
        restoreSelections(m_shownSelections);
    std::int16_t fileMissing = 0;
    ReadSettings(fileMissing);
    Hide();
}

// Fixes the button order that selections and restoreSelections share: positions 0 to 3 are
// ComPort, 4 to 6 Defaults, 7 and 8 Language, 9 and 10 Compar, 11 and 12 AdvFeature.
template <class Fn>
void frmOptions::forEachButton(Fn fn) const
{
    for (Group group : kGroups)
        (this->*group).forEach([&](int, forms::OptionButton &b) { fn(b); });
}

std::vector<bool> frmOptions::selections() const
{
    std::vector<bool> values;
    forEachButton([&](forms::OptionButton &b) { values.push_back(b.Value()); });
    return values;
}

// Selects the saved buttons first and clears the rest in a second pass, so a group with a saved
// choice is not left empty in between. The second pass also empties a group that had no selection
// when shown. Buttons beyond the end of values stay as they are.
void frmOptions::restoreSelections(const std::vector<bool> &values)
{
    size_t i = 0;
    forEachButton([&](forms::OptionButton &b) {
        if (i < values.size() && values[i])
            b.setValue(true);
        // Counts skipped buttons too, which keeps i in line with the saved positions.
        ++i;
    });
    i = 0;
    forEachButton([&](forms::OptionButton &b) {
        if (i < values.size() && !values[i])
            b.setValue(false);
        ++i;
    });
}

} // namespace orvane::shell
