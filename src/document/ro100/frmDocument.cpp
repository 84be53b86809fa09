#include "document/ro100/frmDocument.h"

#include <algorithm>
#include <utility>
#include <string>

#include "document/ro100/PageRows.h"
#include "forms/RunTimeError.h"
#include "marking/KYV32Compare.h"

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
    createVariantRows();
    showFrontPanels();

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
    const std::pair<forms::ComboBox *, std::string_view> lists[] = {
        {&Combo1, "A01"},  {&Combo2, "A02"},  {&Combo3, "A15"},  {&Combo4, "A16"},  {&Combo15, "A39"},
        {&Combo5, "A44"},  {&Combo6, "A76"},  {&Combo7, "A82"},  {&Combo8, "A94"},  {&Combo9, "A97"},
        {&Combo10, "A98"}, {&Combo11, "B13"}, {&Combo12, "B21"}, {&Combo20, "C21"}, {&Combo21, "C22"},
        {&Combo22, "C24"}, {&Combo13, "C23"}, {&Combo14, "B01"}, {&Combo16, "F04"}, {&Combo17, "B87"},
        {&Combo18, "B88"}, {&Combo19, "B89"}, {&Combo23, "B91"}, {&Combo24, "B92"}, {&Combo26, "H02"},
        {&Combo27, "H03"}, {&Combo28, "H04"}, {&Combo31, "A244"}, {&Combo32, "A294"}, {&Combo33, "B213"},
        {&Combo30, "H202"}, {&Combo29, "H203"}, {&Combo25, "H204"},
    };
    for (const auto &[list, code] : lists)
        list->setContainer(&panelOf(code));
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

forms::ScrollBar &frmDocument::createSlider(int i, int min, int max, int value, int pageStep)
{
    forms::ScrollBar &bar = HScroll1.Load(i);
    bar.setMin(min);
    bar.setMax(max);
    bar.setValue(value);
    bar.setLargeChange(pageStep);
    return bar;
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

// The rows whose state depends on the variant, in their design state (that of a ZN linnet or
// ZN marabou document).
void frmDocument::createVariantRows()
{
    const bool german = isGerman();
    auto text = [german](const char *en, const char *de) { return std::string(german ? de : en); };
    auto numericRow = [this](std::string_view code, forms::Label *label, forms::ScrollBar &bar, forms::TextBox &box) {
        Row row;
        if (label)
            row.parts.push_back(labelPart(*label));
        row.parts.push_back(sliderPart(bar));
        row.parts.push_back(valueBoxPart(box));
        placeRow(code, row);
    };
    auto listRow = [this](std::string_view code, forms::Label &label, forms::ComboBox &list) {
        placeRow(code, Row{{labelPart(label), listPart(list)}});
    };

    // A45, whose Min a ZN fulmar document lowers.
    numericRow("A45", nullptr, createSlider(16, 50, 100, 100, 10), createValueBox(16, "100"));

    // B90: ZN fulmar only.
    forms::Label &b90 = createLabel(69, text("Dynamic Braking Ratio in %", "Bremssteller-Einschaltdauer in %"), "B90");
    numericRow("B90", &b90, createSlider(70, 0, 1000, 0, 10), createValueBox(70, "0"));
    for (forms::Control *c : {static_cast<forms::Control *>(&b90), static_cast<forms::Control *>(&HScroll1(70)),
                              static_cast<forms::Control *>(&Tab1P(70))})
        c->setVisible(false);

    // B32 for ZN linnet and ZN marabou; B91 takes its place in a ZN fulmar document.
    forms::Label &b32 = createLabel(60, "Reactive Current Setting in %", "B32");
    numericRow("B32", &b32, createSlider(47, 0, 100, 58, 10), createValueBox(47, "58"));
    forms::Label &b91 = createLabel(74, text("Stopping Mode Selection", "Art des Motorstops"), "B91");
    listRow("B91", b91, Combo23);
    forms::Label &b92 = createLabel(75, text("Cooling Fan Control", "Lüftersteuerung"), "B92");
    listRow("B92", b92, Combo24);
    for (forms::Control *c : {static_cast<forms::Control *>(&b91), static_cast<forms::Control *>(&Combo23),
                              static_cast<forms::Control *>(&b92), static_cast<forms::Control *>(&Combo24)})
        c->setVisible(false);

    // Input 6: ZN fulmar only.
    forms::CommandButton &input6 = InputButton.Load(5);
    input6.setCaption(text("Input 6", "Digitaleingang 6"));
    input6.setToolTipText("C06");
    forms::TextBox &function6 = createValueBox(41, "00");
    function6.setAlignment(0);
    forms::CommandButton &contact6 = InputToggle.Load(5);
    contact6.setCaption("NO");
    contact6.setToolTipText("C16");
    placeRow("C06", Row{{{&input6, 120, 0, 1215, 315}, {&function6, 1395, 0, 1815, 315}, {&contact6, 3300, 0, 495, 315}}});
    for (forms::Control *c : {static_cast<forms::Control *>(&input6), static_cast<forms::Control *>(&function6),
                              static_cast<forms::Control *>(&contact6)})
        c->setVisible(false);

    // Relay AL: its parameter code is given by the variant.
    listRow("C24", createLabel(51, text("Relay AL", "Typ Störmelderelais"), ""), Combo22);

    // Motor data (H02 to H06) and the first rows of the second set: usable in a ZN fulmar
    // document only.
    listRow("H02", createLabel(77, text("Motor Data Selection", "Zu verwendende Motordaten"), "H02"), Combo26);
    listRow("H03", createLabel(78, text("Motor kW Rating", "Motorleistung in kW"), "H03"), Combo27);
    listRow("H04", createLabel(79, text("Motor Poles", "Anzahl Motorpole"), "H04"), Combo28);
    numericRow("H05", nullptr, createSlider(71, 0, 99, 20, 10), createValueBox(71, "20"));
    numericRow("H06", nullptr, createSlider(72, 0, 255, 100, 10), createValueBox(72, "100"));
    numericRow("A203", nullptr, createSlider(93, 50, 50, 50, 1), createValueBox(93, "50"));
    numericRow("A204", nullptr, createSlider(94, 50, 360, 50, 1), createValueBox(94, "50"));
    numericRow("F202", nullptr, createSlider(95, 1, 30000, 100, 10), createValueBox(95, "10"));
    numericRow("F203", nullptr, createSlider(96, 1, 30000, 100, 10), createValueBox(96, "10"));
    numericRow("A220", nullptr, createSlider(97, 0, 500, 0, 10), createValueBox(97, "0"));
    for (forms::Control *c : {static_cast<forms::Control *>(&Combo26), static_cast<forms::Control *>(&Combo27),
                              static_cast<forms::Control *>(&Combo28)})
        c->setEnabled(false);
    for (int i : {71, 72, 93, 94, 95, 96, 97}) {
        HScroll1(i).setEnabled(false);
        Tab1P(i).setEnabled(false);
    }
}

void frmDocument::applyVariantLayout()
{
    SLVTabStrip.setEnabled(false);
    SecTabStrip.setEnabled(false);
    if (!model::isFulmar(InvModel.Text()))
        return;

    for (forms::Control *c : {static_cast<forms::Control *>(&Tab1T(60)), static_cast<forms::Control *>(&Tab1P(47)),
                              static_cast<forms::Control *>(&HScroll1(47))})
        c->setVisible(false);
    for (forms::Control *c : {
             static_cast<forms::Control *>(&InputButton(5)), static_cast<forms::Control *>(&InputToggle(5)),
             static_cast<forms::Control *>(&Tab1P(41)), static_cast<forms::Control *>(&Tab1T(69)),
             static_cast<forms::Control *>(&Tab1P(70)), static_cast<forms::Control *>(&HScroll1(70)),
             static_cast<forms::Control *>(&Tab1T(74)), static_cast<forms::Control *>(&Combo23),
             static_cast<forms::Control *>(&Tab1T(75)), static_cast<forms::Control *>(&Combo24)})
        c->setVisible(true);
    Tab1T(51).setToolTipText("C24");
    InputList.setHeight(2790);
    Combo26.setEnabled(true);
    Combo27.setEnabled(true);
    Combo28.setEnabled(true);
    for (int i : {71, 72, 93, 94, 95, 96, 97}) {
        HScroll1(i).setEnabled(true);
        Tab1P(i).setEnabled(true);
    }
    HScroll1(16).setMin(20);
    SLVTabStrip.setEnabled(true);
    SecTabStrip.setEnabled(true);
}

namespace {
// The entry of pageRows() and the row's position on it for a code.
std::pair<const PageRows *, std::size_t> findRow(std::string_view code)
{
    for (const PageRows &page : pageRows()) {
        for (std::size_t k = 0; k < page.rows.size(); ++k) {
            std::string_view slot = page.rows[k];
            std::size_t bar = slot.find('|');
            if (slot == code || (bar != std::string_view::npos && (slot.substr(0, bar) == code || slot.substr(bar + 1) == code)))
                return {&page, k};
        }
    }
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
        top += page->rows[static_cast<std::size_t>(j)] == "note" ? 2 * RowPitch : RowPitch;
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

void frmDocument::markChanges() { marking::MarkRO100Changes(); }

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
