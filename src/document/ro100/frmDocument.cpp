#include "document/ro100/frmDocument.h"

#include <algorithm>
#include <utility>
#include <string>

#include "document/common/ValueText.h"
#include "document/ro100/RO100Catalogue.h"
#include "document/ro100/PageRows.h"
#include "forms/RunTimeError.h"
#include "forms/basic.h"
#include "document/common/ChangeMarking.h"

namespace orvane::document::ro100 {

namespace {

struct TabText {
    const char *caption;
    const char *toolTip;
    const char *german;
};

constexpr TabText pageTabs[18] = {
    {"Get Started", "Basic Set-Up", "Grundeinstellungen"},
    {"Analog Input", "Analog Input Conditioning", "Analogeingänge"},
    {"Multi Speeds", "Multi Speed Presets", "Fixsollwerte"},
    {"V/F", "V/F Characteristics", "U/F"},
    {"Braking", "DC Injection and Dynamic", "Bremsung"},
    {"Limits", "Low/High Limits and Jump Frequency", "Frequenzbereiche"},
    {"PID", "PID Control", "PID"},
    {"AVR", "Automatic Voltage Regulation", "AVR"},
    {"Speed Ramps", "Accel/Decel Ramps", "Zeitrampen"},
    {"Electronic Overload", "Overload Protection", "Elektronischer Motorschutz"},
    {"Overload Restriction", "Overload Restriction", "Stromgrenzen"},
    {"Input Terminals", "Input Terminals", "Eingangsklemmen"},
    {"Output Terminals", "Output Terminals", "Ausgangsklemmen"},
    {"Output Function", "Related to Output Terminal Function", "Ausgangsfunktionen"},
    {"Re-Start Method", "Restart Mode Of Operation", "Wiederanlauf"},
    {"Misc.", "Misc.", "Verschiedenes"},
    {"SLV Data", "Sensorless Vector Data (ZN fulmar Only)", "SLV-Daten"},
    {"2nd Set-Up", "2nd Set-Up Data (ZN fulmar Only)", "2. Parametersatz"},
};

// The motor-data sub-tabs read the same in both windows.
constexpr TabText slvTabs[3] = {
    {"STD Motor Data", "Standard Motor Information", nullptr},
    {"STD Motor Constants", "Standard Motor Constants", nullptr},
    {"Autotune Motor Constants", "Autotune Motor Constants", nullptr},
};

struct SubTabText {
    const char *caption;
    const char *toolTip;
    const char *germanCaption;
    const char *germanToolTip;
};

constexpr SubTabText secTabs[7] = {
    {"Get Started", "2nd Basic Information", "Grundeinstellungen", "2nd Basic Information"},
    {"V/F", "2nd V/F Characteristics", "U/F", "2nd V/F Characteristics"},
    {"Speed Ramps", "2nd Speed Ramps", "Zeitrampen", "2. Zeitrampen"},
    {"Electronic Overload", "2nd Overload Settings", "Elektronischer Motorschutz", "2. Elektronischer Motorschutz"},
    {"SLV Motor Data", "2nd Motor Data", "SLV Motor Data", "2nd Motor Data"},
    {"SLV Constants STD", "2nd SLV Constants Standard", "SLV Constants STD", "2nd SLV Constants Standard"},
    {"SLV Constants Auto", "2nd SLV Constants Autotune", "SLV Constants Auto", "2nd SLV Constants Autotune"},
};

const char *const fulmarOnlyNote = "These Settings are for Vector Control - >kTORVA< ZN fulmar only.";
const char *const fulmarOnlyNoteDe = "Nur für >kTORVA< ZN fulmar";
const char *const supplierNote = "These settings should only be changed after consultation with inverter supplier.";
const char *const supplierNoteDe = "Diese Daten sollten nur nach Rücksrache mit dem Lieferenten geändert werden";
const char *const secondSetNote = "2nd Set Settings are for >kTORVA< ZN fulmar only.";

struct Note {
    bool secondSet; // SecPic, else SLVPic
    int panel;
    int label;
    const char *text;
    const char *german;
    bool bold;
};

const Note notes[7] = {
    {false, 0, 82, fulmarOnlyNote, fulmarOnlyNoteDe, true},  {false, 1, 76, supplierNote, supplierNoteDe, false},
    {false, 2, 89, supplierNote, supplierNoteDe, false},     {true, 0, 88, secondSetNote, fulmarOnlyNoteDe, true},
    {true, 4, 106, fulmarOnlyNote, fulmarOnlyNoteDe, false}, {true, 5, 100, supplierNote, supplierNoteDe, false},
    {true, 6, 128, supplierNote, supplierNoteDe, false},
};

constexpr int pageWidth = 5895;
constexpr int subPageHeight = 2895;
constexpr int rowsTop = 60;

// A row's parts: its label on the left, its value control(s) on the right.
RowPart labelPart(forms::Control &c) { return {&c, 120, 0, 2835, 255}; }
RowPart sliderPart(forms::Control &c) { return {&c, 3015, 0, 1935, 255}; }
RowPart valueBoxPart(forms::Control &c) { return {&c, 5010, 0, 765, 255}; }
RowPart listPart(forms::Control &c) { return {&c, 3015, 0, 2760, 315}; }

} // namespace

frmDocument::frmDocument(DocLanguage language)
    : SetupDocument(language == DocLanguage::German ? "frmDocument2" : "frmDocument", language)
{
    const bool german = isGerman();

    Defaults.Load(0).setText("Defaults Text - kW");
    for (int i = 1; i <= 4; ++i)
        Defaults.Load(i).setText(std::string("Defaults Text - ") + char('A' + i - 1));
    Defaults.forEach([](int, forms::TextBox &box) { box.setVisible(false); });

    TabSetup.Move(120, 720, 6135, 4575);
    for (const TabText &t : pageTabs)
        TabSetup.addTab(german ? t.german : t.caption, {}, german ? "" : t.toolTip);

    createPages();
    createNotes();
    createNumericRows();
    createMultiSpeedRows();
    createVariantRows();
    createChoiceRows();
    createTerminalRows();
    // The design state is that of a ZN linnet or ZN marabou document.
    for (const Parameter &p : catalogue().all())
        p.applyVariant(*this, false);
    showFrontPanels();

    // Bound once the design values are in place: they are no changes.
    HScroll1.on(&forms::ScrollBar::Change, [this](int i) { HScroll1_Change(i); });
    Multi.on(&forms::Label::Click, [this](int i) { Multi_Click(i); });
    TabSetup.Click = [this] { TabSetup_Click(); };
    SLVTabStrip.Click = [this] { SLVTabStrip_Click(); };
    SecTabStrip.Click = [this] { SecTabStrip_Click(); };

    // Each value box of the German window carries its text as tool tip, so that a long German
    // text can be read in full. Design texts are not changes and set no tool tip.
    if (german)
        Tab1P.on(&forms::TextBox::Change, [this](int i) { Tab1P(i).setToolTipText(Tab1P(i).Text()); });
}

frmDocument::~frmDocument() = default;

void frmDocument::createPages()
{
    const bool german = isGerman();
    for (int i = 0; i < 18; ++i) {
        forms::PictureBox &page = TabPic.Load(i);
        page.Move(0, 0, pageWidth, i == 15 ? 3375 : 3255);
    }

    SLVTabStrip.setContainer(&TabPic(16));
    SLVTabStrip.Move(0, 120, pageWidth, 3015);
    for (const TabText &t : slvTabs)
        SLVTabStrip.addTab(t.caption, {}, t.toolTip);
    SecTabStrip.setContainer(&TabPic(17));
    SecTabStrip.Move(0, 120, pageWidth, 3015);
    for (const SubTabText &t : secTabs)
        SecTabStrip.addTab(german ? t.germanCaption : t.caption, {}, german ? t.germanToolTip : t.toolTip);

    for (int i = 0; i < 3; ++i)
        SLVPic.Load(i).Move(0, 0, pageWidth, subPageHeight);
    for (int i = 0; i < 7; ++i)
        SecPic.Load(i).Move(0, 0, pageWidth, subPageHeight);

    // The choice lists stand on their pages; their rows are laid out with the lists' items.
    for (const Parameter &p : catalogue().all())
        if (p.kind == ValueKind::List)
            p.list(*this).setContainer(&panelOf(p.code));
    InputList.setContainer(&TabPic(11));
    InputList.setSorted(true);
    InputList.Move(3960, 60, 1815, 2295);
}

void frmDocument::createNotes()
{
    const bool german = isGerman();
    for (const Note &n : notes) {
        forms::Label &label = Tab1T.Load(n.label);
        label.setCaption(german ? n.german : n.text);
        label.setToolTipText("H Parameters");
        label.setFontBold(n.bold);
        label.setWordWrap(true);
        forms::PictureBox &panel = n.secondSet ? SecPic(n.panel) : SLVPic(n.panel);
        stackRows(panel, rowsTop, RowPitch, {Row{{{&label, 120, 0, 5655, 2 * RowPitch - 60}}, 2}});
    }
}

forms::TextBox &frmDocument::createValueBox(int i, const std::string &text)
{
    forms::TextBox &box = Tab1P.Load(i);
    box.setText(text);
    box.setLocked(true);
    box.setAlignment(1);
    return box;
}

forms::Label &frmDocument::createLabel(int k, const std::string &caption, const std::string &code)
{
    forms::Label &label = Tab1T.Load(k);
    label.setCaption(caption);
    label.setToolTipText(code);
    return label;
}

// Every numeric row with its design limits, value, steps and text, in the design state of a
// ZN linnet or ZN marabou document.
void frmDocument::createNumericRows()
{
    for (const Parameter &p : catalogue().all()) {
        if (p.kind != ValueKind::Slider)
            continue;
        forms::Label &label = createLabel(p.label, std::string(p.description(language())), p.code);
        forms::ScrollBar &bar = HScroll1.Load(p.index);
        bar.setMin(p.min);
        bar.setMax(p.max);
        bar.setValue(p.initial);
        bar.setSmallChange(1);
        bar.setLargeChange(p.pageStep);
        forms::TextBox &box = createValueBox(p.index, p.initialText);
        placeRow(p.code, Row{{labelPart(label), sliderPart(bar), valueBoxPart(box)}});
    }
}

// The fifteen multi-speed rows, two columns of a label and a value box, and below them the
// slider they share. Row A21 is selected.
void frmDocument::createMultiSpeedRows()
{
    for (const Parameter &p : catalogue().all()) {
        if (p.kind != ValueKind::MultiSpeed)
            continue;
        forms::Label &label = Multi.Load(p.label);
        label.setCaption(std::string(p.description(language())));
        label.setToolTipText(p.code);
        label.setFontBold(p.label == 0);
        forms::TextBox &box = createValueBox(p.index, p.initialText);
        placeRow(p.code, Row{{{&label, 120, 0, 1575, 255}, {&box, 1755, 0, 1005, 255}}});
    }
    forms::ScrollBar &bar = HScroll1.Load(MultiSpeedSlider);
    bar.setMin(0);
    bar.setMax(500);
    bar.setValue(0);
    bar.setSmallChange(1);
    bar.setLargeChange(10);
    placeRow("HScroll1(9)", Row{{{&bar, 120, 0, 5655, 255}}});
}

// The rows laid out apart from their kind's: the lists that share a place with a variant's row or
// whose labels differ by variant, and input 6.
void frmDocument::createVariantRows()
{
    const ParameterCatalogue &parameters = catalogue();
    auto listRow = [this, &parameters](std::string_view code, std::string_view toolTip) {
        const Parameter &p = *parameters.find(code);
        forms::Label &label = createLabel(p.label, std::string(p.description(language())), std::string(toolTip));
        placeRow(code, Row{{labelPart(label), listPart(p.list(*this))}});
    };

    // B91 takes the place of B32 in a ZN fulmar document.
    listRow("B91", "B91");
    listRow("B92", "B92");

    // Input 6: ZN fulmar only.
    createInputRow(*parameters.find("C06"), *parameters.find("C16"));

    // Relay AL: its parameter code is given by the variant.
    listRow("C24", "");

    // Motor data selection: usable in a ZN fulmar document only.
    listRow("H02", "H02");
    listRow("H03", "H03");
    listRow("H04", "H04");
}

void frmDocument::applyVariantLayout()
{
    SLVTabStrip.setEnabled(false);
    SecTabStrip.setEnabled(false);
    if (!model::isFulmar(InvModel.Text()))
        return;

    for (const Parameter &p : catalogue().all())
        p.applyVariant(*this, true);
    const Parameter &relay = *catalogue().find("C24");
    relay.labelControl(*this).setToolTipText(relay.code);
    InputList.setHeight(2790);
    HScroll1(16).setMin(20);
    SLVTabStrip.setEnabled(true);
    SecTabStrip.setEnabled(true);
}

namespace {
// The entry of pageRows() and the row's position on it for a code.
std::pair<const PageRows *, std::size_t> findRow(std::string_view code)
{
    for (const PageRows &page : pageRows())
        for (std::size_t k = 0; k < page.rows.size(); ++k)
            if (std::ranges::find(page.rows[k], code) != page.rows[k].end())
                return {&page, k};
    forms::raise(forms::err::InvalidProcedureCall);
}
} // namespace

forms::PictureBox &frmDocument::panelOf(std::string_view code) const
{
    const PageRows *page = findRow(code).first;
    if (page->panel == "SLVPic")
        return SLVPic(page->index);
    if (page->panel == "SecPic")
        return SecPic(page->index);
    return TabPic(page->index);
}

int frmDocument::rowLeft(std::string_view code) const
{
    auto [page, k] = findRow(code);
    const int row = static_cast<int>(k);
    return row >= page->rightFrom && row < page->rightTo ? pageWidth / 2 : 0;
}

int frmDocument::rowTop(std::string_view code) const
{
    auto [page, k] = findRow(code);
    const int row = static_cast<int>(k);
    // The slots above the row in its own column.
    int from = 0;
    int skipFrom = 0, skipTo = 0;
    if (row >= page->rightFrom && row < page->rightTo) {
        from = page->rightFrom;
    } else if (page->rightFrom >= 0 && row >= page->rightTo) {
        // Below the left column, which is the longer one.
        skipFrom = page->rightFrom;
        skipTo = page->rightTo;
    }
    int top = rowsTop;
    for (int j = from; j < row; ++j) {
        if (j >= skipFrom && j < skipTo)
            continue;
        top += rowPitches(page->rows[static_cast<std::size_t>(j)]) * RowPitch;
    }
    return top;
}

void frmDocument::placeRow(std::string_view code, const Row &row)
{
    Row shifted = row;
    const int left = rowLeft(code);
    for (RowPart &part : shifted.parts)
        part.left += left;
    stackRows(panelOf(code), rowTop(code), RowPitch, {shifted});
}

void frmDocument::Form_Load()
{
    try {
        setDocumentMenuItemsEnabled(true);
        fitPagesToTabStrip(TabPic);
        m_page = 0;
        TabPic(0).ZOrder(0);
        auto laySubPages = [](forms::ControlArray<forms::PictureBox> &subPages, const forms::PictureBox &page) {
            subPages.forEach([&](int, forms::PictureBox &p) {
                p.Move(page.Left(), page.Top() + 500, pageWidth, subPageHeight);
                p.setBorderStyle(false);
            });
        };
        laySubPages(SLVPic, TabPic(16));
        laySubPages(SecPic, TabPic(17));
        showFrontPanels();
    } catch (const forms::RunTimeError &e) {
        reportLoadError(e);
    }
}

void frmDocument::markChanges() { changeMarking().MarkRO100Changes(*this); }

void frmDocument::HScroll1_Change(int Index)
{
    FileChange.setText("Yes");
    forms::ScrollBar &bar = HScroll1(Index);

    if (Index == MultiSpeedSlider) {
        // The selected multi-speed row takes the slider's value.
        for (int k = 0; k < MultiSpeedCount; ++k) {
            if (Multi(k).FontBold()) {
                Tab1P(FirstMultiSpeedBox + k).setText(scaledText(bar.Value(), Scale::Tenths));
                break;
            }
        }
        markChanges();
        return;
    }

    if (const Parameter *row = catalogue().findByControl("HScroll1", Index)) {
        if (row->rule == ValueRule::Ramp)
            bar.setSmallChange(row->smallChange(bar.Value()));
        Tab1P(Index).setText(row->shownText(bar.Value()));
        applyDependentLimits(Index);
    }
    markChanges();
}

// The rows whose limits follow the row that has just changed. A limit that cuts a slider's value
// moves that slider, whose own change handling runs before the next limit is set.
void frmDocument::applyDependentLimits(int index)
{
    const int v = HScroll1(index).Value();
    switch (index) {
    case 1: // A04, the maximum frequency in whole Hz, bounds the frequencies of the first set.
        HScroll1(0).setMax(v);
        for (int i : {4, 5, 6, MultiSpeedSlider, 17, 31, 32, 52, 53})
            HScroll1(i).setMax(10 * v);
        // The multi-speed texts are only checked: no slider moves for them.
        for (int k = 0; k < MultiSpeedCount; ++k) {
            forms::TextBox &box = Tab1P(FirstMultiSpeedBox + k);
            if (forms::Val(box.Text()) > v)
                box.setText(std::to_string(v));
        }
        break;
    case 7: // A13: A14 stays at least one percent above it.
        HScroll1(8).setMin(forms::CInt(forms::Val(Tab1P(7).Text()) + 1));
        break;
    case 8: // A14: A13 stays at least one percent below it.
        HScroll1(7).setMax(forms::CInt(forms::Val(Tab1P(8).Text()) - 1));
        break;
    case 17: // A61, the upper frequency limit, bounds the lower one.
        HScroll1(18).setMax(v);
        break;
    case 94: // A204 bounds the second set's frequencies.
        HScroll1(93).setMax(v);
        for (int i : {97, 102, 103})
            HScroll1(i).setMax(10 * v);
        break;
    default:
        break;
    }
}

void frmDocument::Multi_Click(int Index)
{
    // A selection alone counts as a change of the document; the slider's handling marks.
    FileChange.setText("Yes");
    // A text above the slider's range (loaded above A04) puts the slider at its nearest limit,
    // and the row shows the slider's value even when the slider stood there already.
    if (selectMultiSpeedRow(Multi, MultiSpeedCount, Index, MultiSpeedSlider, FirstMultiSpeedBox))
        HScroll1_Change(MultiSpeedSlider);
}

void frmDocument::setRatedCurrent(double amps)
{
    const std::string text = numberText(amps);
    for (int i : {33, 104}) {
        Tab1P(i).setText(text);
        HScroll1(i).setMin(static_cast<int>(forms::Int(amps * 50)));
        HScroll1(i).setMax(static_cast<int>(forms::Int(amps * 120)));
        HScroll1(i).setValue(forms::CInt(amps * 100));
    }
    Tab1P(51).setText(text);
    HScroll1(51).setMin(0);
    HScroll1(51).setMax(static_cast<int>(forms::Int(amps * 200)));
    HScroll1(51).setValue(forms::CInt(amps * 100));
}

void frmDocument::TabSetup_Click()
{
    const int n = TabSetup.SelectedItem();
    m_page = n - 1;
    TabPic(m_page).ZOrder(0);
    if (n == 17) {
        m_slvPage = SLVTabStrip.SelectedItem() - 1;
        SLVPic(m_slvPage).ZOrder(0);
    } else if (n == 18) {
        m_secPage = SecTabStrip.SelectedItem() - 1;
        SecPic(m_secPage).ZOrder(0);
    }
    showFrontPanels();
}

void frmDocument::SLVTabStrip_Click()
{
    m_slvPage = SLVTabStrip.SelectedItem() - 1;
    SLVPic(m_slvPage).ZOrder(0);
    showFrontPanels();
}

void frmDocument::SecTabStrip_Click()
{
    m_secPage = SecTabStrip.SelectedItem() - 1;
    SecPic(m_secPage).ZOrder(0);
    showFrontPanels();
}

// Only the panels in front can be seen: the chosen page and, on pages 17 and 18, its chosen
// sub-page.
void frmDocument::showFrontPanels()
{
    TabPic.forEach([this](int i, forms::PictureBox &p) { p.setVisible(i == m_page); });
    SLVPic.forEach([this](int i, forms::PictureBox &p) { p.setVisible(m_page == 16 && i == m_slvPage); });
    SecPic.forEach([this](int i, forms::PictureBox &p) { p.setVisible(m_page == 17 && i == m_secPage); });
}

} // namespace orvane::document::ro100
