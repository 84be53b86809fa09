#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/da300/DA300Display.h"
#include "document/da300/frmDocTitan.h"
#include "forms/Workspace.h"
#include "DocumentHooks.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using document::DocLanguage;
using document::da300::frmDocTitan;

namespace {

// A titan document with a spy on the change marking: each marking records what FileChange read
// at that moment.
class DA300Edits : public ::testing::Test {
protected:
    void SetUp() override
    {
        documenttest::setMarkDA300Hook([this] {
            if (doc)
                marks.push_back(doc->FileChange.Text());
        });
    }
    void TearDown() override { documenttest::setMarkDA300Hook({}); }

    frmDocTitan &open(DocLanguage lang = DocLanguage::English)
    {
        doc = &ws.create<frmDocTitan>(lang);
        settle();
        return *doc;
    }
    // The document as a creator leaves it: saved, nothing marked yet.
    void settle()
    {
        doc->FileChange.setText("No");
        marks.clear();
    }
    forms::ScrollBar &bar(int i) { return doc->HScroll1(i); }
    std::string text(int i) { return doc->Tab1P(i).Text(); }
    // Each marking saw FileChange "Yes".
    void expectMarkedAfterFileChange(size_t count)
    {
        EXPECT_EQ(marks.size(), count);
        for (const std::string &seen : marks)
            EXPECT_EQ(seen, "Yes") << "FileChange is set before the marking runs";
    }

    testsupport::ScriptedServices services;
    forms::Workspace &ws = forms::Workspace::current();
    frmDocTitan *doc = nullptr;
    std::vector<std::string> marks;
};

// Puts a slider on a value as a change: when it already stands there it is moved away first.
void moveTo(forms::ScrollBar &bar, int raw)
{
    if (bar.Value() == raw)
        bar.setValue(raw == bar.high() ? raw - 1 : raw + 1);
    bar.setValue(raw);
}

// ---------------------------------------------------------------- slider texts

TEST_F(DA300Edits, EverySliderHasADisplayRuleThatReproducesItsDesignText)
{
    using document::da300::displayRule;
    using document::da300::displayText;
    for (DocLanguage lang : {DocLanguage::English, DocLanguage::German}) {
        frmDocTitan &d = open(lang);
        for (int i : d.HScroll1.indices()) {
            const auto rule = displayRule(i);
            ASSERT_TRUE(rule.has_value()) << "HScroll1(" << i << ") has no display rule";
            // The shared slider writes the selected multi-speed row (Tab1P(9) is input 8's);
            // the J rows' design texts do not follow their design values.
            if (i == document::da300::MultiSpeedSlider || i == 84 || i == 89)
                continue;
            EXPECT_EQ(displayText(*rule, d.HScroll1(i).Value()), d.Tab1P(i).Text()) << "HScroll1(" << i << ")";
        }
        // No rule names a slider the window lacks.
        for (int i = -1; i <= 300; ++i)
            EXPECT_TRUE(!displayRule(i) || d.HScroll1.exists(i)) << i;
    }
}

TEST_F(DA300Edits, SliderTextsFollowTheirRows)
{
    struct Case {
        int slider;
        int raw;
        const char *text;
        int smallChange; // 0: not checked
    };
    const std::vector<Case> cases = {
        {5, 125, "12.5", 0},       // A011, tenths
        {5, 500, "50", 0},         //
        {124, -5, "-0.5", 0},      // A111 runs through zero
        {16, 57, "57", 0},         // A045, whole
        {126, -57, "-57", 0},      // A113
        {28, 1, "0.01", 0},        // A075, hundredths
        {170, 999, "9.99", 0},     // H072
        {164, 10000, "1000", 0},   // H050
        {2, -9701, "30", 1},       // F002, ramp time
        {2, -2, "999.9", 1},       // below 1000 s: 0.1 s a click
        {2, -1, "1000", 10},       // from 1000 s: 1 s a click
        {101, -10000, "0.1", 1},   // A293
        {100, 25999, "3600", 10},  // A292
        {26, -10001, "0", 0},      // A073: its own offset, no step rule
        {91, -31179, "1.59", 0},   // H205, speed response
        {71, -32768, "0.001", 0},  // H005
        {71, 32766, "65.535", 0},  //
        {80, -32768, "0", 0},      // H020, motor constant R1
        {80, 32767, "65.535", 0},  //
        {84, -32758, "0.01", 0},   // H024, J
        {82, 32767, "655.35", 0},  // H022, L
        {88, -32767, "0.01", 0},   // H033
    };
    for (DocLanguage lang : {DocLanguage::English, DocLanguage::German}) {
        open(lang);
        for (const Case &c : cases) {
            SCOPED_TRACE("HScroll1(" + std::to_string(c.slider) + ") = " + std::to_string(c.raw));
            moveTo(bar(c.slider), c.raw);
            EXPECT_EQ(text(c.slider), c.text);
            EXPECT_EQ(doc->Tab1P(c.slider).ToolTipText(), c.text) << "a value box shows its text as tool tip";
            if (c.smallChange) {
                EXPECT_EQ(bar(c.slider).SmallChange(), c.smallChange);
            }
        }
        EXPECT_EQ(bar(26).SmallChange(), 1) << "A073 keeps its arrow step";
        EXPECT_EQ(bar(2).LargeChange(), 10) << "no code changes the page step";
    }
}

TEST_F(DA300Edits, WritingTheCurrentValueAgainRunsNothing)
{
    open();
    bar(5).setValue(125);
    settle();
    bar(5).setValue(125);
    bar(1).setValue(50);
    EXPECT_EQ(doc->FileChange.Text(), "No");
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(text(5), "12.5");
}

TEST_F(DA300Edits, EverySliderChangeSetsFileChangeBeforeMarkingOnce)
{
    open();
    bar(45).userStep(1); // B081
    expectMarkedAfterFileChange(1);
    EXPECT_EQ(text(45), "61");
}

// ---------------------------------------------------------------- dependent limits

TEST_F(DA300Edits, LoweringTheMaximumFrequencyPullsDownTheFrequenciesAndMultiSpeeds)
{
    open();
    bar(4).setValue(450);          // A020 45.0
    bar(9).setValue(450);          // selected multi speed 1 at 45
    doc->Tab1P(57).setText("45");  // multi speed 3
    doc->Tab1P(60).setText("12.5"); // multi speed 6
    doc->Tab1P(61).setText("50");  // at the new maximum: stays as it is
    ASSERT_EQ(text(55), "45");
    ASSERT_EQ(bar(0).Value(), 50);
    settle();

    bar(1).setValue(40);
    EXPECT_EQ(text(1), "40");
    EXPECT_EQ(bar(0).Value(), 40);
    EXPECT_EQ(text(0), "40");
    EXPECT_EQ(bar(4).Value(), 400);
    EXPECT_EQ(text(4), "40");
    EXPECT_EQ(bar(9).Value(), 400);
    EXPECT_EQ(text(55), "40");
    EXPECT_EQ(text(57), "40");
    EXPECT_EQ(text(60), "12.5");
    EXPECT_EQ(text(61), "40");
    EXPECT_EQ(text(56), "0");
    for (int i : {5, 6, 9, 17, 31, 32})
        EXPECT_EQ(bar(i).Max(), 400) << i;
    EXPECT_EQ(bar(0).Max(), 40);
    // One marking per run: A004 and the three sliders it moved.
    expectMarkedAfterFileChange(4);

    // Raising it again widens the ranges but moves nothing back up.
    bar(1).setValue(50);
    EXPECT_EQ(bar(0).Max(), 50);
    for (int i : {4, 5, 6, 9, 17, 31, 32})
        EXPECT_EQ(bar(i).Max(), 500) << i;
    EXPECT_EQ(bar(0).Value(), 40);
    EXPECT_EQ(bar(4).Value(), 400);
    EXPECT_EQ(text(55), "40");
    EXPECT_EQ(text(57), "40");
}

TEST_F(DA300Edits, MultiSpeedTextsWithTwoDecimalsAreComparedByTheirNumber)
{
    open();
    doc->Tab1P(58).setText("40.05");
    doc->Tab1P(59).setText("39.99");
    doc->Tab1P(62).setText("abc");
    bar(1).setValue(40);
    EXPECT_EQ(text(58), "40");
    EXPECT_EQ(text(59), "39.99");
    EXPECT_EQ(text(62), "abc") << "a text without a number reads as 0";
}

TEST_F(DA300Edits, TheSecondMaximumFrequencyPullsDownTheSecondSetAndThroughA261AlsoA262)
{
    open();
    bar(94).setValue(60);
    bar(93).setValue(55);   // A203
    bar(97).setValue(580);  // A220
    bar(102).setValue(550); // A295
    bar(103).setValue(520); // A296
    bar(211).setValue(590); // A261
    bar(212).setValue(570); // A262
    bar(17).setValue(500);  // A061: first set, not touched
    doc->Tab1P(55).setText("55");
    settle();

    bar(94).setValue(50);
    EXPECT_EQ(bar(93).Value(), 50);
    EXPECT_EQ(text(93), "50");
    for (int i : {97, 102, 103, 211}) {
        EXPECT_EQ(bar(i).Max(), 500) << i;
        EXPECT_EQ(text(i), "50") << i;
    }
    EXPECT_EQ(bar(212).Max(), 500);
    EXPECT_EQ(text(212), "50");
    EXPECT_EQ(text(55), "55") << "the second set has no multi speeds";
    EXPECT_EQ(bar(17).Value(), 500);
    // A204, A203, A220, A295, A296, A261 and, nested in A261's run, A262.
    expectMarkedAfterFileChange(7);
}

TEST_F(DA300Edits, UpperLimitsBoundTheirLowerLimits)
{
    open();
    EXPECT_EQ(bar(18).Max(), 0) << "A062 cannot move before A061 does";
    bar(17).setValue(400);
    bar(18).setValue(300);
    settle();
    bar(17).setValue(200);
    EXPECT_EQ(bar(18).Max(), 200);
    EXPECT_EQ(bar(18).Value(), 200);
    EXPECT_EQ(text(18), "20");
    expectMarkedAfterFileChange(2);

    bar(211).setValue(123);
    EXPECT_EQ(bar(212).Max(), 123);
}

TEST_F(DA300Edits, AnalogStartAndEndStayApart)
{
    struct Case {
        const char *name;
        int start, end; // sliders
        int startRaw;   // written to the start slider, with the end slider at endRaw
        int endRaw;
    };
    for (const Case &c : {Case{"O", 7, 8, 19, 20}, Case{"OI", 122, 123, 19, 20}, Case{"O2", 126, 127, 19, 20}}) {
        SCOPED_TRACE(c.name);
        open();
        bar(c.end).setValue(c.endRaw);
        EXPECT_EQ(bar(c.start).Max(), c.endRaw - 1);
        bar(c.start).setValue(c.startRaw);
        EXPECT_EQ(bar(c.end).Min(), c.startRaw + 1);
        EXPECT_EQ(bar(c.end).Value(), c.endRaw);
        // The end cannot be lowered onto the start.
        bar(c.end).userStep(-1);
        EXPECT_EQ(bar(c.end).Value(), c.endRaw);
        EXPECT_EQ(text(c.end), std::to_string(c.endRaw));
    }
    // A raised start pushes the end up with it.
    open();
    bar(8).setValue(30);
    bar(7).setValue(29);
    bar(8).setMax(100);
    EXPECT_EQ(bar(8).Value(), 30);
    EXPECT_EQ(bar(7).Max(), 29);
}

TEST_F(DA300Edits, OtherFrequencyPairsAreNotTied)
{
    open();
    bar(6).setValue(100); // A012
    bar(5).setValue(300); // A011 above it
    EXPECT_EQ(bar(6).Min(), 0);
    EXPECT_EQ(bar(5).Max(), 500);
    bar(121).setValue(10);
    bar(120).setValue(400);
    EXPECT_EQ(bar(121).Value(), 10);
}

// ---------------------------------------------------------------- choices

TEST_F(DA300Edits, EveryChoiceRunsTheEditContract)
{
    frmDocTitan &d = open();
    // Every list of the window.
    std::vector<forms::ComboBox *> lists;
    for (forms::Control *c : d.controls())
        if (c->kind() == forms::ControlKind::ComboBox)
            lists.push_back(static_cast<forms::ComboBox *>(c));
    ASSERT_EQ(lists.size(), 64u);
    for (forms::ComboBox *list : lists) {
        SCOPED_TRACE(list->Name());
        list->AddItem("00-First");
        list->AddItem("01-Second");
    }
    for (forms::ComboBox *list : lists) {
        SCOPED_TRACE(list->Name());
        settle();
        list->setText("01-Second");
        EXPECT_EQ(d.FileChange.Text(), "Yes");
        ASSERT_GE(marks.size(), 1u);
        EXPECT_EQ(marks.front(), "Yes");
    }

    // The option groups, whichever button.
    for (auto *group : {&d.AVR, &d.DCBrake, &d.PID, &d.VBoost, &d.VBoost2}) {
        group->forEach([&](int i, forms::OptionButton &b) {
            SCOPED_TRACE(b.displayName());
            if (b.Value())
                group->forEach([&](int j, forms::OptionButton &o) {
                    if (j != i && !o.Value())
                        o.setValue(true);
                });
            settle();
            b.setValue(true);
            expectMarkedAfterFileChange(1);
        });
    }
    settle();
    d.AVR(2).userClick();
    expectMarkedAfterFileChange(1);
}

TEST_F(DA300Edits, OutputListsShowTheirChoiceAsToolTip)
{
    frmDocTitan &d = open();
    struct Case {
        forms::ComboBox *list;
        const char *toolTipAfter; // nullptr: the chosen item
    };
    for (const Case &c : {Case{&d.Combo20, nullptr}, Case{&d.Combo21, nullptr}, Case{&d.Combo22, nullptr},
                          Case{&d.Combo34, "C023"}, Case{&d.Combo35, "C024"}, Case{&d.Combo36, "C025"},
                          Case{&d.Combo1, ""}, Case{&d.Combo13, "C027"}}) {
        SCOPED_TRACE(c.list->Name());
        const std::string before = c.list->ToolTipText();
        c.list->AddItem("00-RUN(Run Signal)");
        c.list->AddItem("05-AL(Error messege)");
        c.list->setText("05-AL(Error messege)");
        EXPECT_EQ(c.list->ToolTipText(), c.toolTipAfter ? c.toolTipAfter : "05-AL(Error messege)");
        if (c.toolTipAfter) {
            EXPECT_EQ(c.list->ToolTipText(), before);
        }
    }
}

TEST_F(DA300Edits, MotorListsRefillTheMotorConstantsAfterTheMarking)
{
    frmDocTitan &d = open();
    d.InvClass.setText("400V");
    for (forms::ComboBox *list : {&d.Combo27, &d.Combo29}) {
        list->AddItem("12-7.5kW/10HP");
        list->AddItem("13-11kW/15HP");
    }
    for (forms::ComboBox *list : {&d.Combo28, &d.Combo25}) {
        list->AddItem("01 4-Pole (1500/1800rpm)");
        list->AddItem("02 6-Pole (1000/1200rpm)");
    }
    std::vector<int> r1Seen;
    documenttest::setMarkDA300Hook([&] { r1Seen.push_back(d.HScroll1(80).Value()); });

    // The first motor: the contract's marking runs before the constants are written.
    d.Combo28.setText("01 4-Pole (1500/1800rpm)");
    d.HScroll1(80).setValue(-32768);
    r1Seen.clear();
    d.Combo27.setText("13-11kW/15HP");
    ASSERT_GE(r1Seen.size(), 2u);
    EXPECT_EQ(r1Seen.front(), -32768) << "the list's own marking comes first";
    EXPECT_EQ(d.Tab1P(80).Text(), "0.52");
    r1Seen.clear();
    d.Combo28.setText("02 6-Pole (1000/1200rpm)");
    EXPECT_EQ(r1Seen.front(), 520 - 32768);
    EXPECT_NE(d.HScroll1(80).Value(), 520 - 32768);

    // The second motor has no standard constants on this document.
    std::vector<int> before;
    for (int i = 80; i <= 84; ++i)
        before.push_back(d.HScroll1(i).Value());
    r1Seen.clear();
    d.Combo29.setText("12-7.5kW/10HP");
    d.Combo25.setText("01 4-Pole (1500/1800rpm)");
    EXPECT_EQ(r1Seen.size(), 2u) << "one marking each, no slider moved";
    for (int i = 80; i <= 84; ++i)
        EXPECT_EQ(d.HScroll1(i).Value(), before[static_cast<size_t>(i - 80)]);
}

TEST_F(DA300Edits, TheTitleIsNoParameter)
{
    open();
    doc->ProjectText.userEdit("Line 3");
    EXPECT_TRUE(marks.empty());
}

} // namespace
