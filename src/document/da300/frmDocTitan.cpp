#include "document/da300/frmDocTitan.h"

#include <string>
#include <vector>

#include "document/common/RowLayout.h"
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
constexpr int inputPanelHeight = 3400;

constexpr const char *freeVFClosed = "Free V/F Settings >>";
constexpr const char *freeVFClosedDe = "Freie U/f Kennlinie >>";
constexpr const char *panelBack = "<< Back";

// The lists that run across the page below their label.
bool isWideList(int comboNumber)
{
    return comboNumber == 7 || comboNumber == 12 || comboNumber == 46 || comboNumber == 14 || comboNumber == 32;
}

// The page (TabPic index) a panel belongs to.
int pageOf(PanelRef place)
{
    switch (place.panel) {
    case Panel::Page:
        return place.index;
    case Panel::VF:
        return 3;
    case Panel::Input:
        return 11;
    default:
        break;
    }
    for (const SubStrip &s : subStrips())
        if (s.panel == place.panel)
            return s.page;
    return -1;
}

// The lists of the terminal, output-function, analog-output, energy-saving and communication
// pages show their row's code as tool tip; the others have none.
bool listShowsCode(PanelRef place)
{
    switch (pageOf(place)) {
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

} // namespace

frmDocTitan::frmDocTitan(DocLanguage language)
    : SetupDocument(language == DocLanguage::German ? "frmDocTitan2" : "frmDocTitan", language)
{
    const bool german = isGerman();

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

    Defaults.Load(0).setText("Defaults Text - kW");
    for (int i = 1; i <= 5; ++i)
        Defaults.Load(i).setText(std::string("Defaults Text - ") + char('A' + i - 1));
    Defaults.forEach([](int, forms::TextBox &box) { box.setVisible(false); });

    for (const TabText &t : pageTabs())
        TabSetup.addTab(german ? t.german : t.caption, {}, german ? t.germanToolTip : t.toolTip);

    createPages();
    createRows();
    createTerminals();
    layOutRows();

    // The two panels lie in front of their page's rows when they are shown.
    VFPic.ZOrder(0);
    InputPic.ZOrder(0);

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

forms::ComboBox &frmDocTitan::combo(int n) const
{
    if (auto *list = dynamic_cast<forms::ComboBox *>(findControl("Combo" + std::to_string(n))))
        return *list;
    forms::raise(forms::err::InvalidProcedureCall);
}

forms::ControlArray<forms::OptionButton> &frmDocTitan::optionGroup(OptionGroup group)
{
    switch (group) {
    case OptionGroup::VBoost:
        return VBoost;
    case OptionGroup::DCBrake:
        return DCBrake;
    case OptionGroup::PID:
        return PID;
    case OptionGroup::AVR:
        return AVR;
    case OptionGroup::VBoost2:
        return VBoost2;
    }
    forms::raise(forms::err::InvalidProcedureCall);
}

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

forms::PictureBox &frmDocTitan::panel(PanelRef place)
{
    switch (place.panel) {
    case Panel::Page:
        return TabPic(place.index);
    case Panel::VF:
        return VFPic;
    case Panel::Input:
        return InputPic;
    default:
        return (*subPages(place.panel).panels)(place.index);
    }
}

void frmDocTitan::createPages()
{
    const bool german = isGerman();
    for (int i = 0; i < static_cast<int>(pageTabs().size()); ++i)
        TabPic.Load(i).Move(0, 0, pageWidth, TabSetup.Height() - 600);

    for (const SubStrip &s : subStrips()) {
        auto [strip, panels] = subPages(s.panel);
        forms::PictureBox &page = TabPic(s.page);
        strip->setContainer(&page);
        strip->Move(0, 120, pageWidth, s.height);
        for (const TabText &t : s.tabs)
            strip->addTab(german ? t.german : t.caption, {}, german ? t.germanToolTip : t.toolTip);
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
    if (german)
        InputFunBut.Move(3600, 3000, 2295, 255);
    else
        InputFunBut.Move(3840, 3000, 1695, 255);
    InputFunBut.setCaption(german ? "Sonstige Eingänge Funktionen" : "Input Functions >>");
    // In the panel's place of the button that opened it.
    BackBut.setContainer(&InputPic);
    BackBut.Move(InputFunBut.Left(), InputFunBut.Top(), InputFunBut.Width(), InputFunBut.Height());
    BackBut.setCaption(panelBack);

    FWButton.setContainer(&inputs);
    FWButton.Move(0, 3000, 855, 255);
    FWButton.setCaption(german ? "FW" : "Input FW");
    FWText.setContainer(&inputs);
    FWText.Move(960, 3000, 1935, 285);
    FWText.setText("Forward");
    FWText.setLocked(true);

    InputList.setContainer(&inputs);
    InputList.Move(3600, rowsTop, 2175, 2775);
    InputList.setSorted(true);
    InputList.setToolTipText("Input Selection Available");
}

void frmDocTitan::createRows()
{
    const bool german = isGerman();
    auto valueBox = [this](int i, const char *text) -> forms::TextBox & {
        forms::TextBox &box = Tab1P.Load(i);
        box.setText(text);
        box.setLocked(true);
        box.setAlignment(1);
        return box;
    };

    for (const ParameterRow &r : parameterRows()) {
        forms::PictureBox &on = panel(r.place);
        const char *caption = german ? r.german : r.english;
        const ValueControl &v = r.value;
        if (v.kind == RowKind::MultiSpeed) {
            forms::Label &label = Multi.Load(r.label);
            label.setCaption(caption);
            label.setToolTipText(r.code);
            label.setFontBold(r.label == 0);
            label.setContainer(&on);
            valueBox(v.index, v.text).setContainer(&on);
            continue;
        }

        std::vector<forms::Control *> controls;
        forms::Label &label = Tab1T.Load(r.label);
        label.setCaption(caption);
        label.setToolTipText(r.code);
        controls.push_back(&label);
        switch (v.kind) {
        case RowKind::Slider: {
            forms::ScrollBar &bar = HScroll1.Load(v.index);
            bar.setMin(v.min);
            bar.setMax(v.max);
            bar.setValue(v.value);
            bar.setLargeChange(v.largeChange);
            controls.push_back(&bar);
            controls.push_back(&valueBox(v.index, v.text));
            break;
        }
        case RowKind::Choice: {
            forms::ComboBox &list = combo(v.index);
            if (listShowsCode(r.place))
                list.setToolTipText(r.code);
            controls.push_back(&list);
            break;
        }
        case RowKind::Options: {
            const auto group = static_cast<OptionGroup>(v.index);
            forms::ControlArray<forms::OptionButton> &buttons = optionGroup(group);
            const auto captions = optionCaptions(group);
            for (int j = 0; j < static_cast<int>(captions.size()); ++j) {
                forms::OptionButton &b = buttons.Load(j);
                b.setCaption(german ? captions[j].german : captions[j].english);
                controls.push_back(&b);
            }
            buttons(initialOption(group)).setValue(true);
            break;
        }
        case RowKind::Note:
            label.setWordWrap(true);
            break;
        case RowKind::MultiSpeed:
            break;
        }
        for (forms::Control *c : controls) {
            c->setContainer(&on);
            c->setVisible(r.shown);
        }
    }

    // The shared multi-speed slider below the two columns of multi-speed rows.
    forms::ScrollBar &multiSpeed = HScroll1.Load(9);
    multiSpeed.setMax(500);
    multiSpeed.setLargeChange(10);
    multiSpeed.setContainer(&TabPic(2));
}

void frmDocTitan::createTerminals()
{
    const bool german = isGerman();
    const auto inputs = inputTerminals();
    for (int n = 0; n < static_cast<int>(inputs.size()); ++n) {
        const InputTerminal &t = inputs[n];
        forms::CommandButton &button = InputButton.Load(n);
        button.setCaption(german ? t.german : t.english);
        button.setToolTipText(t.functionCode);
        forms::TextBox &function = Tab1P.Load(t.functionText);
        function.setText("00");
        function.setLocked(true);
        forms::CommandButton &contact = InputToggle.Load(n);
        contact.setCaption("NO");
        contact.setToolTipText(t.contactCode);
        for (forms::Control *c : {static_cast<forms::Control *>(&button), static_cast<forms::Control *>(&function),
                                  static_cast<forms::Control *>(&contact)}) {
            c->setContainer(&TabPic(11));
            c->setVisible(t.shown);
        }
    }
    forms::CommandButton &fw = InputToggle.Load(8);
    fw.setCaption("NO");
    fw.setToolTipText("C019");
    fw.setContainer(&TabPic(11));

    const auto outputs = outputTerminals();
    for (int n = 0; n < static_cast<int>(outputs.size()); ++n) {
        const OutputTerminal &t = outputs[n];
        forms::Label &label = Tab1T.Load(t.label);
        label.setCaption(german ? t.german : t.english);
        label.setToolTipText(t.functionCode);
        forms::ComboBox &list = combo(t.list);
        list.setToolTipText(t.functionCode);
        forms::CommandButton &contact = OutputToggle.Load(n);
        contact.setCaption(t.contact);
        contact.setToolTipText(t.contactCode);
        for (forms::Control *c : {static_cast<forms::Control *>(&label), static_cast<forms::Control *>(&list),
                                  static_cast<forms::Control *>(&contact)}) {
            c->setContainer(&TabPic(12));
            c->setVisible(t.shown);
        }
    }
}

// A row's controls at their places within the row, following the page layout: the label at the
// left, the value box and slider at the right, a list beside or below its label. A row nothing
// shows takes no place.
static Row rowOf(frmDocTitan &doc, const ParameterRow &r)
{
    Row row;
    forms::Label &label = doc.Tab1T(r.label);
    const ValueControl &v = r.value;
    switch (v.kind) {
    case RowKind::Slider: {
        const int boxWidth = v.index >= 80 && v.index <= 89 ? 615 : 495;
        row.parts = {{&label, 120, 0, 3180, 255},
                     {&doc.Tab1P(v.index), 4020 - boxWidth, 0, boxWidth, 255},
                     {&doc.HScroll1(v.index), 4080, 0, 1695, 255}};
        break;
    }
    case RowKind::Choice:
        if (isWideList(v.index)) {
            row.parts = {{&label, 120, 0, 5655, 255}, {&doc.combo(v.index), 360, 330, 5415, 315}};
            row.pitches = 2;
        } else {
            row.parts = {{&label, 120, 0, 2820, 255}, {&doc.combo(v.index), 3000, 0, 2775, 315}};
        }
        break;
    case RowKind::Options: {
        const auto group = static_cast<OptionGroup>(v.index);
        forms::ControlArray<forms::OptionButton> &buttons = doc.optionGroup(group);
        if (group == OptionGroup::AVR) {
            // The buttons stand in a column below their label.
            row.parts.push_back({&label, 120, 0, 5655, 255});
            buttons.forEach([&](int j, forms::OptionButton &b) {
                row.parts.push_back({&b, 360, 330 * (j + 1), 5415, 255});
            });
            row.pitches = 4;
        } else {
            row.parts.push_back({&label, 120, 0, 2820, 255});
            buttons.forEach([&](int j, forms::OptionButton &b) {
                row.parts.push_back({&b, 3000 + 1440 * j, 0, 1335, 255});
            });
        }
        break;
    }
    case RowKind::Note:
        row.parts = {{&label, 120, 0, 5655, 615}};
        row.pitches = 2;
        break;
    case RowKind::MultiSpeed:
        break;
    }
    if (!r.shown)
        row.pitches = 0;
    return row;
}

void frmDocTitan::layOutRows()
{
    const auto rows = parameterRows();
    for (std::size_t k = 0; k < rows.size();) {
        const PanelRef place = rows[k].place;
        std::vector<Row> panelRows;
        for (; k < rows.size() && rows[k].place.panel == place.panel && rows[k].place.index == place.index; ++k) {
            if (rows[k].value.kind != RowKind::MultiSpeed)
                panelRows.push_back(rowOf(*this, rows[k]));
        }
        if (place.panel == Panel::Page && place.index == 2)
            continue;
        if (place.panel == Panel::VF)
            continue;
        stackRows(panel(place), rowsTop, rowPitch, panelRows);
    }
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
    for (const ParameterRow &r : parameterRows()) {
        if (r.place.panel != Panel::Page || r.place.index != 2)
            continue;
        if (r.value.kind == RowKind::MultiSpeed) {
            belowSpeeds = true;
            const int column = r.label < 7 ? 0 : 1;
            const int line = column == 0 ? r.label : r.label - 7;
            const int left = column == 0 ? 120 : 3000;
            stackRows(
                page, multiTop + multiPitch * line, multiPitch,
                {Row{{{&Multi(r.label), left, 0, 1455, 255}, {&Tab1P(r.value.index), left + 1500, 0, 855, 255}}}});
        } else {
            (belowSpeeds ? after : before).push_back(rowOf(*this, r));
        }
    }
    stackRows(page, rowsTop, rowPitch, before);
    const int sliderTop = multiTop + 8 * multiPitch;
    stackRows(page, sliderTop, rowPitch, {Row{{{&HScroll1(9), 120, 0, 5655, 255}}}});
    stackRows(page, sliderTop + rowPitch, rowPitch, after);
}

// The free V/f panel: frequency points in the left column, voltage points in the right one.
void frmDocTitan::layOutFreeVF()
{
    std::vector<Row> columns[2];
    for (const ParameterRow &r : parameterRows()) {
        if (r.place.panel != Panel::VF)
            continue;
        auto &column = columns[columns[0].size() > columns[1].size() ? 1 : 0];
        column.push_back(Row{{{&Tab1T(r.label), 120, 0, 975, 255},
                              {&Tab1P(r.value.index), 1140, 0, 615, 255},
                              {&HScroll1(r.value.index), 1800, 0, 1035, 255}}});
    }
    for (Row &row : columns[1])
        for (RowPart &part : row.parts)
            part.left += pageWidth / 2;
    stackRows(VFPic, 240, rowPitch, columns[0]);
    stackRows(VFPic, 240, rowPitch, columns[1]);
}

void frmDocTitan::layOutTerminals()
{
    std::vector<Row> inputs;
    const auto terminals = inputTerminals();
    for (int n = 0; n < static_cast<int>(terminals.size()); ++n) {
        Row row{{{&InputButton(n), 0, 0, 855, 255},
                 {&Tab1P(terminals[n].functionText), 960, 0, 1935, 285},
                 {&InputToggle(n), 2955, 0, 495, 255}},
                terminals[n].shown ? 1 : 0};
        inputs.push_back(row);
    }
    stackRows(TabPic(11), rowsTop, rowPitch, inputs);
    InputToggle(8).Move(2955, FWButton.Top(), 495, 255);

    std::vector<Row> outputs;
    const auto outs = outputTerminals();
    for (int n = 0; n < static_cast<int>(outs.size()); ++n) {
        Row row{{{&Tab1T(outs[n].label), 120, 0, 1095, 255},
                 {&combo(outs[n].list), 1320, 0, 3495, 315},
                 {&OutputToggle(n), 4920, 0, 615, 315}},
                outs[n].shown ? 1 : 0};
        outputs.push_back(row);
    }
    stackRows(TabPic(12), rowsTop, 480, outputs);
}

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

void frmDocTitan::InputFunBut_Click()
{
    InputPic.setBorderStyle(false);
    InputPic.setVisible(true);
}

void frmDocTitan::BackBut_Click() { InputPic.setVisible(false); }

} // namespace orvane::document::da300
