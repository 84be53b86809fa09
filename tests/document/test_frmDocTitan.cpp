/*
 * Checks the window of the DA300 family in English and German, from its freshly created controls
 * to its closing. The first tests compare control dumps, array indices and parameter rows with
 * fixed tables; the next look at where loading puts panels and what happens when loading fails.
 * The last one plays lists of user actions and checks which panel is in front, then closes
 * documents under scripted answers. Stacking order matters throughout: a page is shown by being in
 * front of its siblings, and front() reads this from the form's control list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "support/ControlDump.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using document::DocLanguage;
using document::da300::frmDocTitan;
using document::da300::frmDocTitan2;
using document::testing::FakeMain;

namespace {

// The services come first because members are initialised in declaration order and ws is bound to
// the workspace current at that point. The closing cases create services of their own and
// therefore fetch the workspace again instead of using ws.
class TitanWindow : public ::testing::Test {
protected:
    testsupport::ScriptedServices services;
    forms::Workspace &ws = forms::Workspace::current();

    // Makes the base class for both languages, the language being only a constructor argument.
    // frmDocTitan2, which is German by default, is created separately where the class itself
    // matters.
    frmDocTitan &create(DocLanguage lang) { return ws.create<frmDocTitan>(lang); }
};

TEST_F(TitanWindow, EveryControlOfANewWindowMatchesTheFixture)
{
    struct Case {
        DocLanguage lang;
        const char *fixture;
    };
    for (const Case &c : {Case{DocLanguage::English, "titan_en.txt"}, Case{DocLanguage::German, "titan_de.txt"}}) {
        SCOPED_TRACE(c.fixture);
        // TITAN_FIXTURES has to be defined by the build as the path of the fixture directory.
        const std::vector<std::string> expected =
            testsupport::readDumpFile(std::string(TITAN_FIXTURES) + "/" + c.fixture);
        // Without this stop, a fixture that could not be read would show up as a long list of
        // differences instead of one clear message.
        ASSERT_FALSE(expected.empty()) << "fixture missing";
        EXPECT_TRUE(testsupport::sameLines(expected, testsupport::dumpLines(create(c.lang))));
    }
}

TEST_F(TitanWindow, WindowNamesAndFamily)
{
    frmDocTitan &en = create(DocLanguage::English);
    // Created second on purpose: the last check expects the newest document to be the active one,
    // not the first.
    frmDocTitan2 &de = ws.create<frmDocTitan2>();
    EXPECT_EQ(en.Name(), "frmDocTitan");
    EXPECT_EQ(de.Name(), "frmDocTitan2");
    EXPECT_EQ(de.language(), DocLanguage::German);
    EXPECT_EQ(en.family(), document::DocumentFamily::DA300);
    EXPECT_EQ(ws.ActiveForm(), &de) << "a new document is the active child";
}

// ---------------------------------------------------------------- index sets and row counts

std::vector<int> spans(std::initializer_list<std::pair<int, int>> ranges)
{
    // Both ends of a range are included, so {{0, 2}, {5, 5}} gives 0, 1, 2, 5. The ranges are not
    // sorted or merged; callers list them in ascending order because the result is compared
    // directly with indices().
    std::vector<int> out;
    for (auto [a, b] : ranges)
        for (int i = a; i <= b; ++i)
            out.push_back(i);
    return out;
}

TEST_F(TitanWindow, ControlArraysHoldExactlyTheirIndices)
{
    for (DocLanguage lang : {DocLanguage::English, DocLanguage::German}) {
        frmDocTitan &doc = create(lang);
        const std::vector<int> labels = spans({{0, 99},
                                               {106, 127},
                                               {134, 183},
                                               {188, 193},
                                               {195, 198},
                                               {201, 203},
                                               {206, 206},
                                               {215, 215},
                                               {253, 258},
                                               {263, 273},
                                               {281, 281}});
        // The sliders are a subset of the text boxes: each slider index also has a box, while the
        // boxes 36 to 42 and 55 to 69 have no slider. That gives 135 sliders and 135 + 7 + 15 =
        // 157 boxes.
        const std::vector<int> sliders = spans({{0, 35},
                                                {43, 46},
                                                {48, 54},
                                                {70, 72},
                                                {80, 89},
                                                {91, 104},
                                                {120, 127},
                                                {130, 133},
                                                {135, 145},
                                                {150, 170},
                                                {211, 212},
                                                {217, 222},
                                                {244, 248},
                                                {253, 256}});
        std::vector<int> boxes = sliders;
        for (int i : spans({{36, 42}, {55, 69}}))
            boxes.push_back(i);
        // The extra box indices were appended at the end, but they belong between the others, so
        // the list must be sorted before it is compared.
        std::sort(boxes.begin(), boxes.end());
        // These totals check the tables above, so that a mistyped range is noticed here and not
        // taken for a fault of the window.
        EXPECT_EQ(labels.size(), 205u);
        EXPECT_EQ(sliders.size(), 135u);
        EXPECT_EQ(boxes.size(), 157u);
        EXPECT_EQ(doc.Tab1T.indices(), labels);
        EXPECT_EQ(doc.HScroll1.indices(), sliders);
        EXPECT_EQ(doc.Tab1P.indices(), boxes);
        EXPECT_EQ(doc.Multi.indices(), spans({{0, 14}}));
        EXPECT_EQ(doc.InputButton.indices(), spans({{0, 7}}));
        EXPECT_EQ(doc.InputToggle.indices(), spans({{0, 8}}));
        EXPECT_EQ(doc.OutputToggle.indices(), spans({{0, 5}}));
        EXPECT_EQ(doc.Defaults.indices(), spans({{0, 5}}));
        EXPECT_EQ(doc.TabPic.indices(), spans({{0, 20}}));

        // Lists are gathered by control kind and not by name, so a combo box with an unexpected
        // name would also turn up in the comparison. The numbering has gaps, for example at 50, 52
        // and 79.
        std::set<std::string> lists;
        for (const forms::Control *c : doc.controls())
            if (c->kind() == forms::ControlKind::ComboBox)
                lists.insert(c->Name());
        std::set<std::string> expected;
        for (int n : spans({{1, 49}, {51, 51}, {53, 57}, {71, 78}, {80, 80}}))
            expected.insert("Combo" + std::to_string(n));
        EXPECT_EQ(lists, expected);
        // Access by number must return the named member itself, not another control with the same
        // name.
        EXPECT_EQ(&doc.combo(27), &doc.Combo27);
    }
}

TEST_F(TitanWindow, AddressingAMissingElementRaisesTheControlArrayError)
{
    frmDocTitan &doc = create(DocLanguage::German);
    // Returns the number of the run-time error, or 0 when the element exists and nothing is
    // raised, so a wrongly present element fails the comparison. The array type is left generic
    // because buttons, boxes, labels and panels all pass through here.
    auto missing = [](auto &array, int i) {
        try {
            array(i);
        } catch (const forms::RunTimeError &e) {
            return e.number();
        }
        return 0;
    };
    // 36, 42, 55 and 69 are the ends of the two ranges that have a box but no slider, 47 is a gap
    // in both arrays, and 257 lies just past the last slider.
    for (int i : {200, 201, 36, 42, 47, 55, 69, 257, -1})
        EXPECT_EQ(missing(doc.HScroll1, i), forms::err::ControlArrayElementMissing) << "HScroll1(" << i << ")";
    for (int i : {47, 73, 90, 105, 200})
        EXPECT_EQ(missing(doc.Tab1P, i), forms::err::ControlArrayElementMissing) << "Tab1P(" << i << ")";
    // Each number here borders a gap in the label ranges: 100 and 105 enclose the one between 99
    // and 106, and 282 follows the last label, 281.
    for (int i : {100, 105, 128, 133, 184, 194, 282})
        EXPECT_EQ(missing(doc.Tab1T, i), forms::err::ControlArrayElementMissing) << "Tab1T(" << i << ")";
    EXPECT_EQ(missing(doc.InputButton, 8), forms::err::ControlArrayElementMissing);
    EXPECT_EQ(missing(doc.OutputToggle, 6), forms::err::ControlArrayElementMissing);
    EXPECT_EQ(missing(doc.SLVPic, 4), forms::err::ControlArrayElementMissing);
    // Shared index, different rows.
    EXPECT_EQ(doc.Tab1P(9).Container(), &doc.TabPic(11));
    // Box 9 and slider 9 lie on different pages, so an equal index doesn't mean that the two
    // controls belong to the same parameter.
    EXPECT_EQ(doc.HScroll1(9).Container(), &doc.TabPic(2));
}

// The rows of each page, counted as the window shows them: one per parameter code carried by a
// label, a multi-speed label, a terminal button or a contact toggle.
TEST_F(TitanWindow, RowCountsPerPage)
{
    // Invisible means the control's own flag is off; unreachable means it lies on a motor-data
    // sub-panel other than the first, which wins over the flag.
    struct Count {
        int shown = 0, invisible = 0, unreachable = 0;
        bool operator==(const Count &) const = default;
    };
    const Count expected[21] = {{7, 0, 0}, {17, 0, 0}, {18, 0, 0}, {21, 0, 0}, {12, 0, 0}, {8, 0, 0}, {7, 0, 0},
                                {2, 0, 0}, {12, 0, 0}, {8, 0, 0},  {6, 0, 0},  {16, 6, 0}, {6, 6, 0}, {5, 6, 0},
                                {7, 0, 0}, {8, 1, 0},  {3, 2, 17}, {21, 2, 0}, {8, 0, 0},  {2, 0, 0}, {7, 0, 0}};
    for (DocLanguage lang : {DocLanguage::English, DocLanguage::German}) {
        frmDocTitan &doc = create(lang);
        // Keyed by code within a page, so a code carried by several controls there counts as one
        // row. The state of the control visited last is the one kept.
        std::map<int, std::map<std::string, char>> codes; // page -> code -> s/i/u
        std::set<std::string> onVF, onInput;
        for (const forms::Control *c : doc.controls()) {
            // The code is taken from the tool tip. Labels whose tip is "H Parameters" are left
            // out, because that text is not a parameter code.
            const bool carriesCode = (c->Name() == "Tab1T" && c->ToolTipText() != "H Parameters") ||
                                     c->Name() == "Multi" || c->Name() == "InputButton" || c->Name() == "InputToggle" ||
                                     c->Name() == "OutputToggle";
            if (!carriesCode)
                continue;
            int page = -1;
            bool unreachable = false;
            // Climbs from the control's container to the outermost one, since a row may lie on a
            // sub-panel inside the page. The same walk notes whether it passes the V/f panel or
            // the input-function panel.
            for (const forms::Control *p = c->Container(); p; p = p->Container()) {
                if (p->Name() == "TabPic")
                    page = p->Index();
                if (p->Name() == "SLVPic" && p->Index() > 0)
                    unreachable = true;
                if (p == &doc.VFPic)
                    onVF.insert(c->ToolTipText());
                if (p == &doc.InputPic)
                    onInput.insert(c->ToolTipText());
            }
            // A code-carrying control outside the pages would otherwise be filed under page -1 and
            // silently drop out of the totals.
            ASSERT_GE(page, 0) << c->displayName();
            codes[page][c->ToolTipText()] = unreachable ? 'u' : c->Visible() ? 's' : 'i';
        }
        Count total;
        for (int page = 0; page < 21; ++page) {
            // The nested conditional below yields a reference to one of the three counters, and
            // the increment is applied to whichever was chosen.
            Count n;
            for (auto &[code, state] : codes[page])
                (state == 's' ? n.shown : state == 'i' ? n.invisible : n.unreachable)++;
            EXPECT_TRUE(n == expected[page])
                << "page " << page + 1 << ": " << n.shown << "/" << n.invisible << "/" << n.unreachable;
            total.shown += n.shown;
            total.invisible += n.invisible;
            total.unreachable += n.unreachable;
        }
        // The inner parentheses are needed: the preprocessor would otherwise split the macro
        // argument at the commas inside the braces.
        EXPECT_TRUE((total == Count{201, 23, 17}));
        EXPECT_EQ(onVF.size(), 14u);
        EXPECT_EQ(onInput.size(), 5u);
    }
}

// ---------------------------------------------------------------- loading

// Which element of a panel array lies in front of the others.
int front(const forms::Form &form, const forms::ControlArray<forms::PictureBox> &panels)
{
    // Later entries of controls() lie in front of earlier ones, so the answer is the element with
    // the highest position: panels at positions 12, 40 and 31 give the one at 40. An empty array
    // gives -1. The panels must belong to this form, because one not found would get the end
    // position and win.
    const auto &z = form.controls();
    int best = -1;
    std::ptrdiff_t bestPos = -1;
    panels.forEach([&](int i, forms::PictureBox &p) {
        const auto pos = std::find(z.begin(), z.end(), &p) - z.begin();
        if (pos > bestPos) {
            bestPos = pos;
            best = i;
        }
    });
    return best;
}

TEST_F(TitanWindow, LoadLaysPagesOverTheTabStripAndLeavesTheSubStripsUncovered)
{
    // Exists before the documents so that their loading can enable its items, which the first
    // check in the loop reads.
    FakeMain &main = ws.create<FakeMain>();
    for (DocLanguage lang : {DocLanguage::English, DocLanguage::German}) {
        frmDocTitan &doc = create(lang);
        EXPECT_EQ(main.enabledItems(), 12);
        EXPECT_EQ(front(doc, doc.TabPic), 0);
        const forms::PictureBox &first = doc.TabPic(0);
        // Pages start below the top of the tab strip and end within it, so they cover its body
        // while the tabs stay free.
        EXPECT_GT(first.Top(), doc.TabSetup.Top());
        EXPECT_LE(first.Top() + first.Height(), doc.TabSetup.Top() + doc.TabSetup.Height());
        // All pages share one place and differ only in depth; a page lying elsewhere would leave
        // part of another one visible when brought forward.
        doc.TabPic.forEach([&](int, forms::PictureBox &p) {
            EXPECT_EQ(p.Left(), first.Left());
            EXPECT_EQ(p.Top(), first.Top());
            EXPECT_FALSE(p.BorderStyle());
        });
        for (auto *strip :
             {&doc.AnalogTabStrip, &doc.RampTabStrip, &doc.OutTabStrip, &doc.SLVTabStrip, &doc.SecTabStrip}) {
            // A strip is matched with its sub-panels by their common container, so panels of other
            // pages are skipped. The sub-panels must begin at or below the strip's lower edge, or
            // they would cover its tabs.
            for (auto *panels : {&doc.AnalogPic, &doc.RampPic, &doc.OutPic, &doc.SLVPic, &doc.SecPic, &doc.BrakePic}) {
                panels->forEach([&](int, forms::PictureBox &sub) {
                    if (sub.Container() != strip->Container())
                        return;
                    EXPECT_GE(sub.Top(), strip->Top() + strip->Height()) << sub.displayName();
                    EXPECT_EQ(sub.Width(), 5895);
                    EXPECT_EQ(sub.Height(), 2895);
                    EXPECT_FALSE(sub.BorderStyle());
                });
            }
        }
        // The free V/f panel covers the page's rows but not its button.
        EXPECT_LE(doc.VFPic.Top() + doc.VFPic.Height(), doc.FreeVFBut.Top());
        // Label 18 marks the rows of the page beneath; the panel has to start no lower than this
        // label to hide them.
        EXPECT_LE(doc.VFPic.Top(), doc.Tab1T(18).Top());
        // The input-function panel's back button stands where the button that opened it does.
        EXPECT_EQ(doc.InputPic.Left() + doc.BackBut.Left(), doc.InputFunBut.Left());
        EXPECT_EQ(doc.InputPic.Top() + doc.BackBut.Top(), doc.InputFunBut.Top());
    }
}

TEST_F(TitanWindow, HeaderPlacesByLanguage)
{
    frmDocTitan &en = create(DocLanguage::English);
    frmDocTitan &de = create(DocLanguage::German);
    // Order is left, top, width, height, as in the expected lists. The German tab strip begins 120
    // higher and is 240 taller, so its lower edge is at 600 + 5055 = 5655 against 720 + 4815 =
    // 5535 in English.
    auto rect = [](const forms::Control &c) { return std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()}; };
    EXPECT_EQ(rect(en.Label2), (std::vector<int>{120, 480, 615, 240}));
    EXPECT_EQ(rect(de.Label2), (std::vector<int>{120, 360, 495, 240}));
    EXPECT_EQ(rect(de.InvModel), (std::vector<int>{600, 360, 2535, 195}));
    EXPECT_EQ(rect(en.TabSetup), (std::vector<int>{120, 720, 6135, 4815}));
    EXPECT_EQ(rect(de.TabSetup), (std::vector<int>{120, 600, 6135, 5055}));
    EXPECT_EQ(rect(en.InputFunBut), (std::vector<int>{3840, 3000, 1695, 255}));
    EXPECT_EQ(rect(de.InputFunBut), (std::vector<int>{3600, 3000, 2295, 255}));
}

// A window whose first page is gone: Form_Load fails at bringing it forward.
class BrokenTitan : public frmDocTitan {
public:
    explicit BrokenTitan(DocLanguage lang) : frmDocTitan(lang)
    {
        // The controls on the first page are detached before the page is removed, so that none of
        // them keeps a container that is gone. This happens in the constructor, before the load
        // that is meant to fail.
        for (forms::Control *c : controls())
            if (c->Container() == &TabPic(0))
                c->setContainer(nullptr);
        TabPic.Unload(0);
    }
};

TEST_F(TitanWindow, LoadErrorIsReportedInEnglishAndStopsTheLoad)
{
    FakeMain &main = ws.create<FakeMain>();
    for (DocLanguage lang : {DocLanguage::English, DocLanguage::German}) {
        // Both languages share one set of services, so the first window's message must be cleared
        // before the second is counted.
        services.messageBox.calls.clear();
        BrokenTitan &doc = ws.create<BrokenTitan>(lang);
        // The failure is reported but not passed on: create() returns and the window stays loaded.
        EXPECT_TRUE(doc.isLoaded());
        ASSERT_EQ(services.messageBox.calls.size(), 1u);
        const auto &box = services.messageBox.calls[0];
        EXPECT_EQ(box.title, "Set-Up Form Load");
        EXPECT_EQ(box.flags, forms::mb::Critical);
        // The wording is the same for the German window. Two spaces precede the number and a
        // carriage return alone separates the lines; the comparison is exact.
        EXPECT_EQ(box.text, "Error  340 was generated by Orvane\rControl array element '0' doesn't exist");
        EXPECT_EQ(main.enabledItems(), 12) << "the steps before the failing one are done";
        // A completed load removes the borders from the sub-panels, so a border still present
        // shows that the load stopped before that step.
        EXPECT_TRUE(doc.AnalogPic(0).BorderStyle()) << "the steps after it are not";
    }
}

// ---------------------------------------------------------------- closing and page switching

enum class Act { Tab, AnalogTab, BrakeTab, RampTab, OutTab, SLVTab, SecTab, FreeVF, InputFun, Back };
// The argument is a tab number counted from 1 and is ignored for the three button actions.
struct Step {
    Act act;
    int arg = 0;
};

// Turns a step into the matching user event, so the window's own handlers run as they would for a
// real click or tab choice.
void perform(frmDocTitan &doc, const Step &s)
{
    switch (s.act) {
    case Act::Tab:
        doc.TabSetup.userSelect(s.arg);
        break;
    case Act::AnalogTab:
        doc.AnalogTabStrip.userSelect(s.arg);
        break;
    case Act::BrakeTab:
        doc.BrakeTabStrip.userSelect(s.arg);
        break;
    case Act::RampTab:
        doc.RampTabStrip.userSelect(s.arg);
        break;
    case Act::OutTab:
        doc.OutTabStrip.userSelect(s.arg);
        break;
    case Act::SLVTab:
        doc.SLVTabStrip.userSelect(s.arg);
        break;
    case Act::SecTab:
        doc.SecTabStrip.userSelect(s.arg);
        break;
    case Act::FreeVF:
        doc.FreeVFBut.userClick();
        break;
    case Act::InputFun:
        doc.InputFunBut.userClick();
        break;
    case Act::Back:
        doc.BackBut.userClick();
        break;
    }
}

// The page in front, and on it the sub-panel in front, with the caption of its sub-tab.
struct Shown {
    // Counted from 0, whereas the steps count tabs from 1: choosing tab 4 shows page 3.
    int page;
    // Null means that the case makes no statement about a sub-page, and the check is skipped.
    const char *subTab = nullptr;
    bool freeVF = false;
    const char *freeVFCaption = nullptr; // the closed caption of the window's language
    bool inputFunctions = false;
};

TEST_F(TitanWindow, ClosingAndPageSwitching)
{
    // Page switching.
    struct SwitchCase {
        const char *name;
        DocLanguage lang;
        std::vector<Step> steps;
        Shown shown;
    };
    const char *closedDe = "Freie U/f Kennlinie >>";
    // Each case starts from a new window and plays its steps in order. An opened V/f or
    // input-function panel survives a change to another page and closes when its own page is
    // chosen again. Sub-pages are remembered, as with braking on tab 3, except for motor data,
    // which returns to its first tab each time.
    const std::vector<SwitchCase> switches = {
        {"page 1 after loading", DocLanguage::English, {}, {0}},
        {"free V/f panel opens", DocLanguage::English, {{Act::Tab, 4}, {Act::FreeVF}}, {3, nullptr, true, "<< Back"}},
        {"and its button closes it", DocLanguage::English, {{Act::Tab, 4}, {Act::FreeVF}, {Act::FreeVF}}, {3}},
        {"leaving page 4 leaves it open",
         DocLanguage::English,
         {{Act::Tab, 4}, {Act::FreeVF}, {Act::Tab, 6}},
         {5, nullptr, true, "<< Back"}},
        {"choosing page 4 again closes it",
         DocLanguage::English,
         {{Act::Tab, 4}, {Act::FreeVF}, {Act::Tab, 1}, {Act::Tab, 4}},
         {3}},
        {"choosing page 4 with the panel closed changes nothing",
         DocLanguage::English,
         {{Act::Tab, 2}, {Act::Tab, 4}},
         {3}},
        {"German: open", DocLanguage::German, {{Act::Tab, 4}, {Act::FreeVF}}, {3, nullptr, true, "<< Back"}},
        {"German: closed again",
         DocLanguage::German,
         {{Act::Tab, 4}, {Act::FreeVF}, {Act::Tab, 3}, {Act::Tab, 4}},
         {3, nullptr, false, closedDe}},
        {"input functions open",
         DocLanguage::English,
         {{Act::Tab, 12}, {Act::InputFun}},
         {11, nullptr, false, nullptr, true}},
        {"and close with Back", DocLanguage::English, {{Act::Tab, 12}, {Act::InputFun}, {Act::Back}}, {11}},
        {"choosing page 12 closes them",
         DocLanguage::English,
         {{Act::Tab, 12}, {Act::InputFun}, {Act::Tab, 13}, {Act::Tab, 12}},
         {11}},
        {"braking remembers its sub-page",
         DocLanguage::English,
         {{Act::Tab, 5}, {Act::BrakeTab, 3}, {Act::Tab, 1}, {Act::Tab, 5}},
         {4, "Dynamic Braking"}},
        {"German braking",
         DocLanguage::German,
         {{Act::Tab, 5}, {Act::BrakeTab, 3}, {Act::Tab, 9}, {Act::Tab, 5}},
         {4, "Dynamisches Bremsen"}},
        {"analog sub-page", DocLanguage::English, {{Act::Tab, 2}, {Act::AnalogTab, 3}}, {1, "O2 Terminal"}},
        {"analog first", DocLanguage::English, {{Act::Tab, 2}}, {1, "O Terminal"}},
        {"ramps",
         DocLanguage::English,
         {{Act::Tab, 9}, {Act::RampTab, 2}, {Act::Tab, 2}, {Act::Tab, 9}},
         {8, "Ramp Pattern"}},
        {"output functions", DocLanguage::English, {{Act::Tab, 14}, {Act::OutTab, 3}}, {13, "Others"}},
        {"second set",
         DocLanguage::English,
         {{Act::Tab, 18}, {Act::SecTab, 6}, {Act::Tab, 17}, {Act::Tab, 18}},
         {17, "Motor Data"}},
        {"motor data always shows its first sub-page",
         DocLanguage::English,
         {{Act::Tab, 17}, {Act::SLVTab, 3}, {Act::Tab, 1}, {Act::Tab, 17}},
         {16, "STD Motor Data"}},
    };
    for (const SwitchCase &c : switches) {
        SCOPED_TRACE(c.name);
        frmDocTitan &doc = create(c.lang);
        // Sets a known baseline, so that the last check of the case can show that none of the
        // steps counted as an edit.
        doc.FileChange.setText("No");
        for (const Step &s : c.steps)
            perform(doc, s);
        EXPECT_EQ(doc.TabSetup.SelectedItem(), c.shown.page + 1);
        EXPECT_EQ(front(doc, doc.TabPic), c.shown.page);
        if (c.shown.subTab) {
            bool found = false;
            // The table of sub-strips must list this page; the flag checked at the end fails if it
            // doesn't.
            for (const auto &s : document::da300::subStrips()) {
                if (s.page != c.shown.page)
                    continue;
                found = true;
                // The strip lying on the expected page is looked up together with its panel array,
                // so the case itself needs to name only the page and the tab caption.
                forms::TabStrip *strip = nullptr;
                const forms::ControlArray<forms::PictureBox> *panels = nullptr;
                for (auto [st, ps] : {std::pair{&doc.AnalogTabStrip, &doc.AnalogPic},
                                      {&doc.BrakeTabStrip, &doc.BrakePic},
                                      {&doc.RampTabStrip, &doc.RampPic},
                                      {&doc.OutTabStrip, &doc.OutPic},
                                      {&doc.SLVTabStrip, &doc.SLVPic},
                                      {&doc.SecTabStrip, &doc.SecPic}})
                    if (st->Container() == &doc.TabPic(c.shown.page)) {
                        strip = st;
                        panels = ps;
                    }
                ASSERT_NE(strip, nullptr);
                // Panels count from 0 and tabs from 1, so panel 2 goes with tab 3. The caption
                // tells which sub-page is in front, and the second check makes sure that the
                // strip's selection agrees with it.
                const int sub = front(doc, *panels);
                EXPECT_EQ(strip->tab(sub + 1).caption, c.shown.subTab);
                EXPECT_EQ(sub, strip->SelectedItem() - 1);
            }
            EXPECT_TRUE(found);
        }
        EXPECT_EQ(doc.VFPic.Visible(), c.shown.freeVF);
        // When the case gives no caption, the panel is expected to be closed and its button to
        // carry the closed text of the window's language.
        const char *closed = c.lang == DocLanguage::German ? closedDe : "Free V/F Settings >>";
        EXPECT_EQ(doc.FreeVFBut.Caption(), c.shown.freeVFCaption ? c.shown.freeVFCaption : closed);
        EXPECT_EQ(doc.InputPic.Visible(), c.shown.inputFunctions);
        EXPECT_EQ(doc.FileChange.Text(), "No") << "switching pages is no edit";
    }

    // Closing.
    enum class Other { None, Titan, RO100 };
    // An answer of 0 means that no question is expected and none is scripted. saveSucceeds is what
    // the fake main window reports for a save, and menusAfter is the number of its items still
    // enabled after the attempt.
    struct CloseCase {
        const char *name;
        DocLanguage lang;
        Other other;
        bool changed;
        bool titleOnly;
        int answer;
        bool saveSucceeds;
        bool closes;
        int menusAfter;
    };
    // Items stay enabled (12) while a document remains, whichever family it belongs to, and drop
    // to 0 when the last one closes. Yes followed by a cancelled save keeps the document open, so
    // its menus stay too.
    const std::vector<CloseCase> closes = {
        {"the only unchanged document", DocLanguage::English, Other::None, false, false, 0, true, true, 0},
        {"one of two titan documents", DocLanguage::English, Other::Titan, false, false, 0, true, true, 12},
        {"beside a document of the other family", DocLanguage::German, Other::RO100, false, false, 0, true, true, 12},
        {"changed, No", DocLanguage::English, Other::None, true, false, forms::mb::No, true, true, 0},
        {"changed, Yes, saved", DocLanguage::English, Other::Titan, true, false, forms::mb::Yes, true, true, 12},
        {"changed, Yes, Save As cancelled", DocLanguage::English, Other::None, true, false, forms::mb::Yes, false,
         false, 12},
        {"German, changed, No", DocLanguage::German, Other::None, true, false, forms::mb::No, true, true, 0},
        {"German, Yes, cancelled", DocLanguage::German, Other::RO100, true, false, forms::mb::Yes, false, false, 12},
        // A title typed by the user is stored in the set-up: it is an unsaved change.
        {"only the title typed", DocLanguage::English, Other::None, false, true, forms::mb::No, true, true, 0},
    };
    for (const CloseCase &c : closes) {
        SCOPED_TRACE(c.name);
        // Each case needs its own message box, sound counter and workspace contents; the workspace
        // is therefore fetched only after these services exist.
        testsupport::ScriptedServices fresh;
        forms::Workspace &w = forms::Workspace::current();
        FakeMain &main = w.create<FakeMain>();
        main.saveSucceeds = c.saveSucceeds;
        // Both branches are used through the base class, so the rest of the case is the same for
        // the two languages.
        frmDocTitan &doc = c.lang == DocLanguage::German ? w.create<frmDocTitan2>() : w.create<frmDocTitan>();
        doc.setCaption(">kTORVA< ZN titan 11 Setup1 - NotFiled");
        // Clears the change flag after the set-up, so that only the edits made below can lead to a
        // question.
        doc.FileChange.setText("No");
        // The second document is created after the one under test and so becomes the active one.
        // This lets the save check tell the closing document from the active document.
        if (c.other == Other::Titan)
            w.create<frmDocTitan>().setCaption(">kTORVA< ZN titan 5.5 Setup2 - NotFiled");
        else if (c.other == Other::RO100)
            w.create<document::ro100::frmDocument>().setCaption(">kTORVA< ZN linnet 0.4 Setup2 - NotFiled");
        if (c.changed)
            doc.edited();
        if (c.titleOnly)
            doc.ProjectText.userEdit("Conveyor 2");
        // A typed title alone must raise the same question as a changed parameter.
        const bool asks = c.changed || c.titleOnly;
        EXPECT_EQ(doc.FileChange.Text(), asks ? "Yes" : "No");
        if (c.answer)
            fresh.messageBox.answerNext(c.answer);
        // Holds a share in the window so that the object outlives its closing; the checks below
        // still use the reference.
        auto keep = doc.shared_from_this();

        EXPECT_EQ(doc.Unload(), c.closes);
        EXPECT_EQ(doc.isLoaded(), !c.closes);
        // Expected even where the user cancels the save and the document stays open, so this step
        // must come before the outcome is known.
        EXPECT_EQ(main.inverterUnloads, 1) << "the virtual inverter closes on every close";
        EXPECT_FALSE(main.Simulator.Checked());
        // The beep goes with the question: one of each, or neither.
        EXPECT_EQ(fresh.sound.beeps, asks ? 1 : 0);
        // Stops the test here if the count is wrong, because the checks below read the first call.
        ASSERT_EQ(fresh.messageBox.calls.size(), asks ? 1u : 0u);
        if (asks) {
            const bool german = c.lang == DocLanguage::German;
            EXPECT_EQ(fresh.messageBox.calls[0].text,
                      german ? "Möchten Sie die Änderungen speichern?" : "Do you want to save changes?");
            EXPECT_EQ(fresh.messageBox.calls[0].title, german ? "Datei Speichern?" : "Save File ?");
            EXPECT_EQ(fresh.messageBox.calls[0].flags, forms::mb::YesNo | forms::mb::Question);
        }
        // Only the answer Yes may reach the save, and then exactly once, with the caption of the
        // closing document.
        if (c.answer == forms::mb::Yes)
            EXPECT_EQ(main.savedCaptions, std::vector<std::string>{">kTORVA< ZN titan 11 Setup1 - NotFiled"})
                << "the document that asks is the one saved, though another was active";
        else
            EXPECT_TRUE(main.savedCaptions.empty());
        EXPECT_EQ(main.enabledItems(), c.menusAfter);
    }
}

} // namespace
