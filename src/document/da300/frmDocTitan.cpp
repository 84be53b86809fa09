/*
 * Builds the titan document window from the parameter catalogue and switches between its pages.
 * The constructor first makes the pages and sub-panels, then the controls of the rows and
 * terminals, then places them, and binds the edit handlers last. Pages that share a place are
 * stacked, and a click on a tab brings the matching one to the front; the free V/f and input
 * function panels are shown and hidden instead. Controls are found through the catalogue's label,
 * index and page values, so catalogue order decides where rows stand.
 */
#include "document/da300/frmDocTitan.h"

#include <string>
#include <vector>

#include "document/common/RowLayout.h"
#include "document/da300/DA300Catalogue.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/basic.h"
#include "document/common/ChangeMarking.h"

namespace orvane::document::da300 {

namespace {

constexpr int pageWidth = 5895;
constexpr int rowsTop = 60;
constexpr int rowPitch = 360;

// Sub-panels lie below the tabs of the tallest sub-strip (top 120, 495 high), so every strip's
// tabs stay uncovered; the dynamic-braking strip reaches down behind its sub-panels.
constexpr int subPanelLeft = 0;
constexpr int subPanelTop = 615;
constexpr int subPanelHeight = 2895;
// The free V/f panel covers the page's rows and ends just above its button (top 2760).
constexpr int freeVFTop = 2760 - subPanelHeight;
// Reaches below the FW terminal and the button at top 3000, which end at 3285 and 3255, so the
// open panel covers both.
constexpr int inputPanelHeight = 3400;

// The arrows are more than decoration: FreeVFBut_Click and TabSetup_Click read from them whether
// the panel is open. A closed caption must end in ">>" and the open one must begin with "<<", in
// both languages.
constexpr const char *freeVFClosed = "Free V/F Settings >>";
constexpr const char *freeVFClosedDe = "Freie U/f Kennlinie >>";
constexpr const char *panelBack = "<< Back";

// The lists that run across the page below their label.
bool isWideList(int comboNumber)
{
    // rowOf gives these lists two row pitches, because the list stands 330 below its label instead
    // of beside it.
    return comboNumber == 7 || comboNumber == 12 || comboNumber == 46 || comboNumber == 14 || comboNumber == 32;
}

// The lists of the terminal, output-function, analog-output, energy-saving and communication
// pages show their row's code as tool tip; the others have none.
bool listShowsCode(const PageRef &place)
{
    switch (place.tab) {
    case 11:
    case 12:
    case 13:
    case 18:
    case 19:
    case 20:
        return true;
    default:
        return false;
    }
}

// The outputs' function lists stand on the output-terminal page with their contact toggles,
// laid out as terminals; that page holds nothing else.
bool isOutputTerminal(const Parameter &p)
{
    // The panel name is tested along with the index, since the index counts within the named
    // control array and 12 alone would not identify the page.
    return p.kind == ValueKind::List && p.page.panel == "TabPic" && p.page.index == 12;
}

// The warning notes of the motor-constant sub-pages: they head their panels.
struct Note {
    int panel; // SLVPic index
    int label;
};
// These labels are not in the catalogue but share the Tab1T array with its rows, so their numbers
// must stay clear of the label numbers used there. Panels 1 and 2 are the standard and the
// autotuned motor constants.
constexpr Note notes[] = {{1, 76}, {2, 89}};
constexpr const char *noteCode = "H Parameters";
constexpr const char *noteText = "These settings should only be changed after consultation with inverter supplier.";
constexpr const char *noteTextDe = "Diese Daten sollten nur nach Rücksrache mit dem Lieferenten geändert werden";

} // namespace

frmDocTitan::frmDocTitan(DocLanguage language)
    : SetupDocument(language == DocLanguage::German ? "frmDocTitan2" : "frmDocTitan", language)
{
    const bool german = isGerman();

    // The size of TabSetup must be set before createPages, which takes the page height from it:
    // 5055 - 600 = 4455 in the German window and 4815 - 600 = 4215 in the other.
    if (german) {
        Label1.Move(120, 0, 975, 255);
        ProjectText.Move(1080, 0, 5175, 285);
        Label2.Move(120, 360, 495, 240);
        InvModel.Move(600, 360, 2535, 195);
        Label3.Move(3240, 360, 855, 225);
        InvClass.Move(4200, 360, 615, 195);
        Label4.Move(4920, 360, 495, 225);
        InvCurrent.Move(5520, 360, 615, 195);
        TabSetup.Move(120, 600, 6135, 5055);
    } else {
        TabSetup.Move(120, 720, 6135, 4815);
    }

    // Six hidden text boxes: index 0 is for kW, and indexes 1 to 5 end in the letters A to E, as
    // 'A' + 1 - 1 is A and 'A' + 5 - 1 is E.
    Defaults.Load(0).setText("Defaults Text - kW");
    for (int i = 1; i <= 5; ++i)
        Defaults.Load(i).setText(std::string("Defaults Text - ") + char('A' + i - 1));
    Defaults.forEach([](int, forms::TextBox &box) { box.setVisible(false); });

    for (const TabText &t : pageTabs())
        TabSetup.addTab(german ? t.german : t.caption, {}, german ? t.germanToolTip : t.toolTip);

    // The order is needed: rows and terminals look up their panel by name, and panel() raises an
    // error if createPages has not made it. layOutRows in turn moves controls that the two create
    // steps have loaded.
    createPages();
    createRows();
    createTerminals();
    for (const Parameter &p : catalogue().all())
        p.applyVariant(*this, false);
    layOutRows();

    // The two panels lie in front of their page's rows when they are shown.
    VFPic.ZOrder(0);
    InputPic.ZOrder(0);

    // Set after the tabs have been added and the panels built, so no click handler can run on a
    // half-built window.
    TabSetup.Click = [this] { TabSetup_Click(); };
    AnalogTabStrip.Click = [this] { AnalogTabStrip_Click(); };
    BrakeTabStrip.Click = [this] { BrakeTabStrip_Click(); };
    RampTabStrip.Click = [this] { RampTabStrip_Click(); };
    OutTabStrip.Click = [this] { OutTabStrip_Click(); };
    SLVTabStrip.Click = [this] { SLVTabStrip_Click(); };
    SecTabStrip.Click = [this] { SecTabStrip_Click(); };
    FreeVFBut.Click = [this] { FreeVFBut_Click(); };
    InputFunBut.Click = [this] { InputFunBut_Click(); };
    BackBut.Click = [this] { BackBut_Click(); };

    // Bound last: the design values set above are no edits.
    wireEditHandlers();
}

frmDocTitan::~frmDocTitan() = default;

// Finds the list by its control name, so 27 gives "Combo27". A number with no such control, or
// with a control of another type, raises an error instead of returning, so callers use the result
// unchecked.
forms::ComboBox &frmDocTitan::combo(int n) const
{
    if (auto *list = dynamic_cast<forms::ComboBox *>(findControl("Combo" + std::to_string(n))))
        return *list;
    forms::raise(forms::err::InvalidProcedureCall);
}

// Pairs a panel kind with its tab strip and its array of sub-panels. Page, VF and Input have
// neither and give two null pointers; the callers here do not test for null, so they must pass one
// of the six kinds with a strip.
frmDocTitan::SubPages frmDocTitan::subPages(Panel panel)
{
    switch (panel) {
    case Panel::Analog:
        return {&AnalogTabStrip, &AnalogPic};
    case Panel::Brake:
        return {&BrakeTabStrip, &BrakePic};
    case Panel::Ramp:
        return {&RampTabStrip, &RampPic};
    case Panel::Out:
        return {&OutTabStrip, &OutPic};
    case Panel::SLV:
        return {&SLVTabStrip, &SLVPic};
    case Panel::Sec:
        return {&SecTabStrip, &SecPic};
    default:
        return {nullptr, nullptr};
    }
}

// Resolves a catalogue page reference, a control array name plus an index, to the picture box that
// holds the row. Raises an error if there is none, so a wrong reference shows up while the window
// is being built.
forms::PictureBox &frmDocTitan::panel(const PageRef &place) const
{
    if (auto *p = dynamic_cast<forms::PictureBox *>(findControl(std::string(place.panel), place.index)))
        return *p;
    forms::raise(forms::err::InvalidProcedureCall);
}

void frmDocTitan::createPages()
{
    const bool german = isGerman();
    // One page per tab, all at the same place. Which one is seen depends on the stacking order
    // alone, so none of them is hidden when the tab changes.
    for (int i = 0; i < static_cast<int>(pageTabs().size()); ++i)
        TabPic.Load(i).Move(0, 0, pageWidth, TabSetup.Height() - 600);

    for (const SubStrip &s : subStrips()) {
        auto [strip, panels] = subPages(s.panel);
        forms::PictureBox &page = TabPic(s.page);
        strip->setContainer(&page);
        strip->Move(0, 120, pageWidth, s.height);
        for (const TabText &t : s.tabs)
            strip->addTab(german ? t.german : t.caption, {}, german ? t.germanToolTip : t.toolTip);
        // Sub-panels overlap in the same way as the pages, and sub-panel j belongs to tab j + 1 of
        // the strip, whose selection counts from 1.
        for (int j = 0; j < static_cast<int>(s.tabs.size()); ++j) {
            forms::PictureBox &sub = panels->Load(j);
            sub.setContainer(&page);
            sub.Move(subPanelLeft, subPanelTop, pageWidth, subPanelHeight);
        }
        // The first sub-tab is selected: its panel lies in front.
        (*panels)(0).ZOrder(0);
    }
    // Nothing makes it visible: the motor-data page shows only its first sub-page.
    SLVTabStrip.setVisible(false);

    // With a top of 2760 - 2895 = -135 the panel starts above the page and ends at 2760, exactly
    // where the button begins. The button therefore stays in reach to close the panel.
    VFPic.setContainer(&TabPic(3));
    VFPic.Move(0, freeVFTop, pageWidth, subPanelHeight);
    VFPic.setVisible(false);
    FreeVFBut.setContainer(&TabPic(3));
    FreeVFBut.Move(120, 2760, 1695, 375);
    FreeVFBut.setCaption(german ? freeVFClosedDe : freeVFClosed);

    forms::PictureBox &inputs = TabPic(11);
    InputPic.setContainer(&inputs);
    InputPic.Move(0, 0, pageWidth, inputPanelHeight);
    InputPic.setVisible(false);
    InputFunBut.setContainer(&inputs);
    // The longer German caption needs a wider button, which ends at 3600 + 2295 = 5895, the full
    // page width.
    if (german)
        InputFunBut.Move(3600, 3000, 2295, 255);
    else
        InputFunBut.Move(3840, 3000, 1695, 255);
    InputFunBut.setCaption(german ? "Sonstige Eingänge Funktionen" : "Input Functions >>");
    // In the panel's place of the button that opened it.
    BackBut.setContainer(&InputPic);
    BackBut.Move(InputFunBut.Left(), InputFunBut.Top(), InputFunBut.Width(), InputFunBut.Height());
    BackBut.setCaption(panelBack);

    // The FW input has no entry of kind InputFunction, so its button and text are placed here by
    // hand. Its caption comes from the catalogue entry for InputToggle 8, which must exist because
    // the result is used unchecked.
    FWButton.setContainer(&inputs);
    FWButton.Move(0, 3000, 855, 255);
    FWButton.setCaption(std::string(catalogue().findByControl("InputToggle", 8)->description(language())));
    FWText.setContainer(&inputs);
    FWText.Move(960, 3000, 1935, 285);
    FWText.setText("Forward");
    FWText.setLocked(true);

    InputList.setContainer(&inputs);
    InputList.Move(3600, rowsTop, 2175, 2775);
    // Item texts begin with a two-digit code, so sorting by text sorts by code. A function that
    // InputButton_Click gives back with AddItem thus returns to its old place.
    InputList.setSorted(true);
    InputList.setToolTipText("Input Selection Available");
}

// Loads the controls of the catalogue's value rows and puts them on their panels; positions follow
// later in layOutRows. A multi speed is handled apart, as it has no slider of its own, while
// sliders, lists and option groups share the label code and differ in their value controls.
void frmDocTitan::createRows()
{
    const bool german = isGerman();
    // The box is locked because its value is changed through a slider, not by typing. For a slider
    // row it has the same index as the slider.
    auto valueBox = [this](int i, const std::string &text) -> forms::TextBox & {
        forms::TextBox &box = Tab1P.Load(i);
        box.setText(text);
        box.setLocked(true);
        box.setAlignment(1);
        return box;
    };

    for (const Parameter &p : catalogue().all()) {
        const std::string caption(p.description(language()));
        // The two numbers differ here: label counts the Multi labels from 0, while index is the
        // position of the value box in Tab1P.
        if (p.kind == ValueKind::MultiSpeed) {
            forms::PictureBox &on = panel(p.page);
            forms::Label &label = Multi.Load(p.label);
            label.setCaption(caption);
            label.setToolTipText(p.code);
            label.setFontBold(p.label == 0);
            label.setContainer(&on);
            valueBox(p.index, p.initialText).setContainer(&on);
            continue;
        }
        // Terminal functions and contacts are left to createTerminals.
        if (p.kind != ValueKind::Slider && p.kind != ValueKind::List && p.kind != ValueKind::Options)
            continue;

        forms::PictureBox &on = panel(p.page);
        std::vector<forms::Control *> controls;
        forms::Label &label = Tab1T.Load(p.label);
        label.setCaption(caption);
        label.setToolTipText(p.code);
        controls.push_back(&label);
        switch (p.kind) {
        case ValueKind::Slider: {
            // The range goes in before the value, so that the value meets the row's own limits and
            // not those of a fresh scroll bar. The box text comes from the catalogue, since the
            // edit handlers that follow the slider are not bound yet.
            forms::ScrollBar &bar = HScroll1.Load(p.index);
            bar.setMin(p.min);
            bar.setMax(p.max);
            bar.setValue(p.initial);
            bar.setLargeChange(p.pageStep);
            controls.push_back(&bar);
            controls.push_back(&valueBox(p.index, p.initialText));
            break;
        }
        case ValueKind::List: {
            // The lists already exist as named controls and are looked up, not loaded like the
            // other controls of a row.
            forms::ComboBox &list = combo(p.index);
            if (listShowsCode(p.page))
                list.setToolTipText(p.code);
            controls.push_back(&list);
            break;
        }
        case ValueKind::Options: {
            forms::ControlArray<forms::OptionButton> &buttons = optionGroup(p.group);
            // Button j stands for parameter value j, so the order of the options must not change.
            // The initial value is an index into the same buttons and must lie within them.
            for (int j = 0; j < static_cast<int>(p.options.size()); ++j) {
                forms::OptionButton &b = buttons.Load(j);
                b.setCaption(std::string(german ? p.options[j].german : p.options[j].english));
                controls.push_back(&b);
            }
            buttons(p.initial).setValue(true);
            break;
        }
        default:
            break;
        }
        for (forms::Control *c : controls)
            c->setContainer(&on);
    }

    for (const Note &n : notes) {
        forms::Label &label = Tab1T.Load(n.label);
        label.setCaption(german ? noteTextDe : noteText);
        label.setToolTipText(noteCode);
        label.setWordWrap(true);
        label.setContainer(&SLVPic(n.panel));
    }

    // The shared multi-speed slider below the two columns of multi-speed rows.
    forms::ScrollBar &multiSpeed = HScroll1.Load(9);
    multiSpeed.setMax(500);
    multiSpeed.setLargeChange(10);
    multiSpeed.setContainer(&TabPic(2));
}

// The input terminals' buttons, function texts and contact toggles (the FW terminal's toggle
// among them) and the outputs' contact toggles; the outputs' lists are rows of their own.
void frmDocTitan::createTerminals()
{
    for (const Parameter &p : catalogue().all()) {
        std::vector<forms::Control *> controls;
        switch (p.kind) {
        // The button is numbered by label and the function text by index. The text is locked, as a
        // function is assigned by clicking the button with an item of InputList selected.
        case ValueKind::InputFunction: {
            forms::CommandButton &button = InputButton.Load(p.label);
            button.setCaption(std::string(p.description(language())));
            button.setToolTipText(p.code);
            forms::TextBox &function = Tab1P.Load(p.index);
            function.setText(p.initialText);
            function.setLocked(true);
            controls = {&button, &function};
            break;
        }
        case ValueKind::InputContact:
        case ValueKind::OutputContact: {
            // Both kinds of contact are built alike and differ only in the array that takes them.
            auto &toggles = p.kind == ValueKind::InputContact ? InputToggle : OutputToggle;
            forms::CommandButton &contact = toggles.Load(p.index);
            contact.setCaption(p.initialText);
            contact.setToolTipText(p.code);
            controls = {&contact};
            break;
        }
        default:
            break;
        }
        // For other kinds the list is empty and panel() is not called, so their page reference is
        // not looked up here.
        for (forms::Control *c : controls)
            c->setContainer(&panel(p.page));
    }
}

// A row's controls at their places within the row, following the page layout: the label at the
// left, the value box and slider at the right, a list beside or below its label. A row nothing
// shows takes no place.
static Row rowOf(frmDocTitan &doc, const Parameter &p)
{
    Row row;
    forms::Label &label = doc.Tab1T(p.label);
    switch (p.kind) {
    case ValueKind::Slider: {
        // Sliders 80 to 89 hold motor constants and get a wider box. The box grows to the left,
        // from 3525 to 3405, so its right edge stays at 4020 and the slider at 4080.
        const int boxWidth = p.index >= 80 && p.index <= 89 ? 615 : 495;
        row.parts = {{&label, 120, 0, 3180, 255},
                     {&doc.Tab1P(p.index), 4020 - boxWidth, 0, boxWidth, 255},
                     {&doc.HScroll1(p.index), 4080, 0, 1695, 255}};
        break;
    }
    case ValueKind::List:
        if (isWideList(p.index)) {
            row.parts = {{&label, 120, 0, 5655, 255}, {&doc.combo(p.index), 360, 330, 5415, 315}};
            row.pitches = 2;
        } else {
            row.parts = {{&label, 120, 0, 2820, 255}, {&doc.combo(p.index), 3000, 0, 2775, 315}};
        }
        break;
    case ValueKind::Options: {
        forms::ControlArray<forms::OptionButton> &buttons = doc.optionGroup(p.group);
        if (&buttons == &doc.AVR) {
            // The buttons stand in a column below their label.
            row.parts.push_back({&label, 120, 0, 5655, 255});
            // The buttons lie at 330, 660 and 990, and the third ends at 1245. Four pitches of 360
            // make 1440, which leaves room for the label and three buttons; a fourth would end at
            // 1575 and need more pitches.
            buttons.forEach([&](int j, forms::OptionButton &b) {
                row.parts.push_back({&b, 360, 330 * (j + 1), 5415, 255});
            });
            row.pitches = 4;
        } else {
            row.parts.push_back({&label, 120, 0, 2820, 255});
            // Side by side, the second button starts at 4440 and ends at 5775, the same right edge
            // as a list, so two buttons fill the width.
            buttons.forEach([&](int j, forms::OptionButton &b) {
                row.parts.push_back({&b, 3000 + 1440 * j, 0, 1335, 255});
            });
        }
        break;
    }
    default:
        break;
    }
    // Set last, so that it overrides the pitches chosen above and the next row moves up into the
    // gap.
    if (p.variant == Variant::Hidden)
        row.pitches = 0;
    return row;
}

// Whether a parameter is one of the rows stacked on its panel by layOutRows.
static bool isStackedRow(const Parameter &p)
{
    return (p.kind == ValueKind::Slider || p.kind == ValueKind::List || p.kind == ValueKind::Options) &&
           !isOutputTerminal(p);
}

void frmDocTitan::layOutRows()
{
    // Each panel's rows in catalogue order, a note at the head of its panel.
    std::vector<std::pair<forms::PictureBox *, std::vector<Row>>> panels;
    // Returns the panel's row list and starts an empty one at first use. The reference must be
    // used at once: a later call may add a panel and move the lists in memory.
    auto rowsOf = [&panels](forms::PictureBox &on) -> std::vector<Row> & {
        for (auto &[panel, rows] : panels)
            if (panel == &on)
                return rows;
        return panels.emplace_back(&on, std::vector<Row>{}).second;
    };
    // Added before the catalogue rows, which puts the notes first. Two pitches make 720, enough
    // for the wrapped label of 615.
    for (const Note &n : notes)
        rowsOf(SLVPic(n.panel)).push_back(Row{{{&Tab1T(n.label), 120, 0, 5655, 615}}, 2});
    for (const Parameter &p : catalogue().all()) {
        // The multi-speed page and the free V/f panel have two columns and are placed by methods
        // of their own.
        if (!isStackedRow(p) || p.page.tab == 2 || p.page.panel == "VFPic")
            continue;
        rowsOf(panel(p.page)).push_back(rowOf(*this, p));
    }
    for (const auto &[on, rows] : panels)
        stackRows(*on, rowsTop, rowPitch, rows);
    layOutMultiSpeedPage();
    layOutFreeVF();
    layOutTerminals();
}

// Page 3: the speed selection, the fifteen multi speeds in two columns (01 to 07 left, 08 to 15
// right), the shared slider below them, then the jogging rows.
void frmDocTitan::layOutMultiSpeedPage()
{
    constexpr int multiTop = 420;
    constexpr int multiPitch = 330;
    forms::PictureBox &page = TabPic(2);
    std::vector<Row> before, after;
    bool belowSpeeds = false;
    // Relies on catalogue order: rows met before the first multi speed go above the columns, later
    // ones below the slider. Any other entry on this page must be of a kind that has a Tab1T
    // label, because rowOf looks that up first.
    for (const Parameter &p : catalogue().all()) {
        if (p.page.panel != "TabPic" || p.page.index != 2)
            continue;
        if (p.kind == ValueKind::MultiSpeed) {
            belowSpeeds = true;
            const int column = p.label < 7 ? 0 : 1;
            const int line = column == 0 ? p.label : p.label - 7;
            const int left = column == 0 ? 120 : 3000;
            stackRows(page, multiTop + multiPitch * line, multiPitch,
                      {Row{{{&Multi(p.label), left, 0, 1455, 255}, {&Tab1P(p.index), left + 1500, 0, 855, 255}}}});
        } else {
            (belowSpeeds ? after : before).push_back(rowOf(*this, p));
        }
    }
    stackRows(page, rowsTop, rowPitch, before);
    // Eight lines, because the right column is the longer one: 420 + 8 * 330 = 3060. The rows
    // after the slider then start at 3420.
    const int sliderTop = multiTop + 8 * multiPitch;
    stackRows(page, sliderTop, rowPitch, {Row{{{&HScroll1(9), 120, 0, 5655, 255}}}});
    stackRows(page, sliderTop + rowPitch, rowPitch, after);
}

// The free V/f panel: frequency points in the left column, voltage points in the right one.
void frmDocTitan::layOutFreeVF()
{
    std::vector<Row> columns[2];
    for (const Parameter &p : catalogue().all()) {
        if (p.page.panel != "VFPic")
            continue;
        // Each entry goes to the right column if the left one is longer, otherwise to the left, so
        // entries alternate. The catalogue must therefore list a frequency point and then its
        // voltage point, or the columns get mixed.
        auto &column = columns[columns[0].size() > columns[1].size() ? 1 : 0];
        column.push_back(Row{{{&Tab1T(p.label), 120, 0, 975, 255},
                              {&Tab1P(p.index), 1140, 0, 615, 255},
                              {&HScroll1(p.index), 1800, 0, 1035, 255}}});
    }
    // Both columns are built with the same offsets and the right one is then shifted by 5895 / 2 =
    // 2947, which moves its labels from 120 to 3067.
    for (Row &row : columns[1])
        for (RowPart &part : row.parts)
            part.left += pageWidth / 2;
    // The panel itself starts at -135 on the page, so a top of 240 puts the first row at 105,
    // below the page's upper edge.
    stackRows(VFPic, 240, rowPitch, columns[0]);
    stackRows(VFPic, 240, rowPitch, columns[1]);
}

void frmDocTitan::layOutTerminals()
{
    const ParameterCatalogue &parameters = catalogue();
    std::vector<Row> inputs;
    for (const Parameter &p : parameters.all()) {
        if (p.kind != ValueKind::InputFunction)
            continue;
        // The contact toggle is taken by the button's label number, so input and contact must
        // carry the same number in the catalogue. A hidden input keeps its controls but takes no
        // height.
        inputs.push_back(Row{{{&InputButton(p.label), 0, 0, 855, 255},
                              {&Tab1P(p.index), 960, 0, 1935, 285},
                              {&InputToggle(p.label), 2955, 0, 495, 255}},
                             p.variant == Variant::Hidden ? 0 : 1});
    }
    stackRows(TabPic(11), rowsTop, rowPitch, inputs);
    // The FW contact belongs to no input function row and is lined up with the FW button by hand.
    InputToggle(8).Move(2955, FWButton.Top(), 495, 255);

    // Each output's list with the contact toggle of the same output.
    std::vector<Row> outputs;
    for (const Parameter &contact : parameters.all()) {
        if (contact.kind != ValueKind::OutputContact)
            continue;
        // A list and its toggle are paired by equal English names, also in the German window. If
        // the names in the two catalogue entries differ, that output gets no row. The rows follow
        // the order of the contacts.
        for (const Parameter &p : parameters.all()) {
            if (!isOutputTerminal(p) || p.english != contact.english)
                continue;
            outputs.push_back(Row{{{&Tab1T(p.label), 120, 0, 1095, 255},
                                   {&combo(p.index), 1320, 0, 3495, 315},
                                   {&OutputToggle(contact.index), 4920, 0, 615, 315}},
                                  p.variant == Variant::Hidden ? 0 : 1});
        }
    }
    stackRows(TabPic(12), rowsTop, 480, outputs);
}

// Sets the page and panel positions once more and removes the sub-panels' borders. A run-time
// error ends the remaining steps and is reported in a message box instead of leaving this method.
void frmDocTitan::Form_Load()
{
    try {
        setDocumentMenuItemsEnabled(true);
        fitPagesToTabStrip(TabPic);
        TabPic(0).ZOrder(0);
        for (Panel p : {Panel::SLV, Panel::Sec, Panel::Analog, Panel::Brake, Panel::Ramp, Panel::Out}) {
            subPages(p).panels->forEach([](int, forms::PictureBox &sub) {
                sub.Move(subPanelLeft, subPanelTop, pageWidth, subPanelHeight);
                sub.setBorderStyle(false);
            });
        }
        VFPic.Move(0, freeVFTop, pageWidth, subPanelHeight);
        InputPic.Move(0, 0, pageWidth, inputPanelHeight);
    } catch (const forms::RunTimeError &e) {
        // This box reads the same in both windows.
        forms::MsgBox(forms::errorReportText(e, false), forms::mb::Critical, "Set-Up Form Load");
    }
}

void frmDocTitan::markChanges() { changeMarking().MarkDA300Changes(*this); }

// The selected tab k counts from 1 and the pages from 0, so tab 4 shows TabPic(3). Pages with a
// sub-strip also get their selected sub-panel raised, and a panel left open on the V/F or input
// terminal page is closed when its tab is clicked.
void frmDocTitan::TabSetup_Click()
{
    const int k = TabSetup.SelectedItem();
    TabPic(k - 1).ZOrder(0);
    for (const SubStrip &s : subStrips()) {
        if (s.page == k - 1) {
            bringSelectedSubPanelForward(s.panel);
            break;
        }
    }
    // The caption test is needed because FreeVFBut_Click toggles: called on a closed panel, it
    // would open it.
    if (k == 4 && forms::Left(FreeVFBut.Caption(), 2) == "<<")
        FreeVFBut_Click();
    if (k == 12)
        InputPic.setVisible(false);
}

void frmDocTitan::bringSelectedSubPanelForward(Panel panel)
{
    auto [strip, panels] = subPages(panel);
    (*panels)(strip->SelectedItem() - 1).ZOrder(0);
}

void frmDocTitan::AnalogTabStrip_Click() { bringSelectedSubPanelForward(Panel::Analog); }
void frmDocTitan::BrakeTabStrip_Click() { bringSelectedSubPanelForward(Panel::Brake); }
void frmDocTitan::RampTabStrip_Click() { bringSelectedSubPanelForward(Panel::Ramp); }
void frmDocTitan::OutTabStrip_Click() { bringSelectedSubPanelForward(Panel::Out); }
void frmDocTitan::SLVTabStrip_Click() { bringSelectedSubPanelForward(Panel::SLV); }
void frmDocTitan::SecTabStrip_Click() { bringSelectedSubPanelForward(Panel::Sec); }

// Opens or closes the free V/f panel, with the button's caption as the only record of the state.
// The caption and the visibility must therefore change together; a caption with neither arrow
// changes nothing.
void frmDocTitan::FreeVFBut_Click()
{
    VFPic.setBorderStyle(false);
    const std::string caption = FreeVFBut.Caption();
    if (forms::Right(caption, 2) == ">>") {
        FreeVFBut.setCaption(panelBack);
        VFPic.setVisible(true);
    } else if (forms::Left(caption, 2) == "<<") {
        FreeVFBut.setCaption(isGerman() ? freeVFClosedDe : freeVFClosed);
        VFPic.setVisible(false);
    }
}

// The panel covers the button that opened it, so a second click there cannot close it. That is
// done by BackBut, which lies on the panel, or by a click on tab 12.
void frmDocTitan::InputFunBut_Click()
{
    InputPic.setBorderStyle(false);
    InputPic.setVisible(true);
}

void frmDocTitan::BackBut_Click() { InputPic.setVisible(false); }

} // namespace orvane::document::da300
