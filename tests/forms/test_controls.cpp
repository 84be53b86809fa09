#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Workspace.h"
#include "support/Errors.h"
#include "support/ScriptedServices.h"

using namespace orvane::forms;
using orvane::testsupport::ScriptedServices;
using orvane::testsupport::errorOf;

namespace {

// A form with one control of each kind the tests drive, and a log of the events they fire.
class Panel : public Form {
public:
    Panel() : Form("frmPanel")
    {
        Bar.Change = [this] { log.push_back("Bar=" + std::to_string(Bar.Value())); };
        Bounded.Change = [this] { log.push_back("Bounded=" + std::to_string(Bounded.Value())); };
        Box.Change = [this] { log.push_back("Box=" + Box.Text()); };
        Pick.Click = [this] { log.push_back("Pick=" + Pick.Text()); };
        Pool.Click = [this] { log.push_back("Pool=" + std::to_string(Pool.ListIndex())); };
        Mode.on(&OptionButton::Click, [this](int i) { log.push_back("Mode" + std::to_string(i)); });
        for (int i : {0, 1, 2})
            Mode.Load(i);
        Rows.Load(0);
        Rows.Load(5);
    }
    ScrollBar Bar{this, "Bar"};
    ScrollBar Bounded{this, "Bounded"};
    TextBox Box{this, "Box"};
    ComboBox Pick{this, "Pick"};
    ListBox Pool{this, "Pool"};
    ControlArray<OptionButton> Mode{this, "Mode"};
    ControlArray<ScrollBar> Rows{this, "Rows"};
    std::vector<std::string> log;
};

class ControlsTest : public ::testing::Test {
protected:
    ScriptedServices env;
    Panel &f = Workspace::current().create<Panel>();
};

TEST_F(ControlsTest, ScrollBarValueRules)
{
    f.Bar.setMin(0);
    f.Bar.setMax(100);
    struct Case {
        int value;
        int error;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {40, 0, {"Bar=40"}},   // a new value fires Change once
        {40, 0, {}},           // the current value fires nothing
        {101, 380, {}},        // above Max: error 380, nothing changes
        {-1, 380, {}},         // below Min
        {100, 0, {"Bar=100"}}, // the limit itself is allowed
    };
    int expected = 0;
    for (const auto &c : cases) {
        f.log.clear();
        EXPECT_EQ(errorOf([&] { f.Bar.setValue(c.value); }), c.error) << c.value;
        EXPECT_EQ(f.log, c.events) << c.value;
        if (c.error == 0)
            expected = c.value;
        EXPECT_EQ(f.Bar.Value(), expected);
    }
}

TEST_F(ControlsTest, ScrollBarLimitThatCutsTheValueFiresOneNestedChange)
{
    f.Bar.setMax(100);
    f.Bar.setValue(80);
    f.log.clear();
    f.Bar.setMax(120); // raising a limit never moves the value
    EXPECT_TRUE(f.log.empty());
    f.Bar.setMax(50);
    EXPECT_EQ(f.Bar.Value(), 50);
    EXPECT_EQ(f.log, std::vector<std::string>{"Bar=50"});
    f.log.clear();
    f.Bar.setMin(60); // reversed range: Min above Max is accepted; 50 still lies within 50..60
    EXPECT_EQ(f.Bar.Min(), 60);
    EXPECT_EQ(f.Bar.Max(), 50);
    EXPECT_EQ(f.Bar.Value(), 50);
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(errorOf([&] { f.Bar.setValue(55); }), 0);
    EXPECT_EQ(errorOf([&] { f.Bar.setValue(61); }), 380);
}

TEST_F(ControlsTest, ScrollBarMinWrittenAboveDesignMaxDoesNotFail)
{
    // A range written minimum first, while the old maximum still stands.
    f.Bar.setMax(100);
    f.Bar.setValue(20);
    f.log.clear();
    f.Bar.setMin(130);
    f.Bar.setMax(312);
    f.Bar.setValue(260);
    EXPECT_EQ(f.Bar.Value(), 260);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Bar=130", "Bar=260"}));
}

TEST_F(ControlsTest, NestedWritesRunDepthFirstAndErrorsReachTheWriter)
{
    f.Bar.setMax(100);
    f.Bounded.setMax(100);
    f.Bounded.setValue(90);
    // Bar bounds Bounded; Bounded's handler writes the text box.
    f.Bar.Change = [this] {
        f.log.push_back("Bar begin");
        f.Bounded.setMax(f.Bar.Value());
        f.log.push_back("Bar end");
    };
    f.Bounded.Change = [this] {
        f.log.push_back("Bounded=" + std::to_string(f.Bounded.Value()));
        f.Box.setText(std::to_string(f.Bounded.Value()));
    };
    f.log.clear();
    f.Bar.setValue(70);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Bar begin", "Bounded=70", "Box=70", "Bar end"}));

    f.Box.Change = [] { throw RunTimeError(380); };
    EXPECT_EQ(errorOf([&] { f.Bar.setValue(60); }), 380);
    EXPECT_EQ(f.Bounded.Value(), 60);
}

TEST_F(ControlsTest, UserActionsRunHandlersAndReportEscapingErrors)
{
    f.Bar.setMax(10);
    f.Bar.setSmallChange(1);
    f.Bar.setLargeChange(5);
    f.Bar.userStep(2);
    f.Bar.userStep(1);
    f.Bar.userScroll(50); // a released thumb beyond the end stops at the end
    EXPECT_EQ(f.log, (std::vector<std::string>{"Bar=5", "Bar=6", "Bar=10"}));

    f.Bar.Change = [] { throw RunTimeError(6); };
    f.Bar.userStep(-1);
    ASSERT_EQ(env.errors.errors.size(), 1u);
    EXPECT_EQ(env.errors.errors[0].number(), 6);
    EXPECT_EQ(f.Bar.Value(), 9);

    f.log.clear();
    f.Box.setEnabled(false);
    f.Box.userEdit("typed");
    EXPECT_TRUE(f.log.empty());
}

TEST_F(ControlsTest, TextBoxFiresOnRealChangesOnly)
{
    f.Box.setText("Yes");
    f.Box.setText("Yes");
    f.Box.setText("");
    f.Box.setLocked(true);
    f.Box.userEdit("typed"); // locked: the user cannot type
    f.Box.setLocked(false);
    f.Box.setMaxLength(3);
    f.Box.userEdit("abcdef");
    EXPECT_EQ(f.log, (std::vector<std::string>{"Box=Yes", "Box=", "Box=abc"}));
}

TEST_F(ControlsTest, MaxLengthCountsCharactersAndNeverSplitsOne)
{
    struct Case {
        int limit;
        std::string typed;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {100, std::string(200, 'a'), std::string(100, 'a')},
        {100, [] { std::string s; for (int i = 0; i < 120; ++i) s += "\u00fc"; return s; }(),
         [] { std::string s; for (int i = 0; i < 100; ++i) s += "\u00fc"; return s; }()}, // 100 umlauts, not 50
        {3, "Gr\u00fc\u00dfe", "Gr\u00fc"},    // two-byte characters
        {2, "\u20ac\u20ac\u20ac", "\u20ac\u20ac"}, // three-byte characters
        {1, "\U0001F600x", "\U0001F600"},         // a four-byte character stays whole
        {6, "Stra\u00dfe", "Stra\u00dfe"},        // exactly at the limit
    };
    for (const auto &c : cases) {
        f.Box.setText("");
        f.Box.setMaxLength(c.limit);
        f.Box.userEdit(c.typed);
        EXPECT_EQ(f.Box.Text(), c.kept) << c.limit << " " << c.typed;
    }
}

// A single-line box takes a pasted line break, tab or other control character as one space; a
// multi-line box keeps them; the text a program sets (a file's title) stays as it is.
TEST_F(ControlsTest, ASingleLineBoxTakesLineBreaksAndTabsAsSpaces)
{
    struct Case {
        bool multiLine;
        int limit;
        std::string typed;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {false, 0, "Line one\r\nLine two\nLine three\ttab", "Line one Line two Line three tab"},
        {false, 0, "a\rb\n\nc\r\n", "a b  c "},
        {false, 0, std::string("x\x01y\x7fz\0", 6), "x y z "},
        {false, 0, "L\u00fcfter\t\u20ac", "L\u00fcfter \u20ac"}, // characters of more bytes stay
        {false, 6, "ab\r\ncdefgh", "ab cde"},                      // the limit counts the space
        {true, 0, "Line one\r\nLine two\tx", "Line one\r\nLine two\tx"},
    };
    for (const auto &c : cases) {
        f.Box.setText("");
        f.Box.setMultiLine(c.multiLine);
        f.Box.setMaxLength(c.limit);
        f.Box.userEdit(c.typed);
        EXPECT_EQ(f.Box.Text(), c.kept) << c.typed;
    }
    f.Box.setMultiLine(false);
    f.Box.setText("Title\r\nfrom a file");
    EXPECT_EQ(f.Box.Text(), "Title\r\nfrom a file");
}

// A box whose text goes into a file of one Windows-1252 byte a character keeps only what the code
// page has, whether the user types or pastes it or code sets it; the rest of a paste goes in, line
// breaks as spaces, and the limit counts what is kept. Other boxes keep every character.
TEST_F(ControlsTest, ABoxOfOneByteCharactersKeepsOnlyWhatTheCodePageHas)
{
    struct Case {
        bool oneByte;
        int limit;
        std::string typed;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {true, 0, "Pumpe \u03A93 \u2192 \u00DC\u20AC", "Pumpe 3  \u00DC\u20AC"},
        {true, 0, "\u30DD\u30F3\u30D7", ""},
        {true, 0, "\u03A9", ""},
        {true, 0, "Halle\r\n\u2192 3\t\u00BD", "Halle  3 \u00BD"},
        {true, 4, "\u03A9\u03A9ab\u2192cd", "abcd"},
        {false, 0, "Pumpe \u03A93 \u2192 \u00DC\u20AC", "Pumpe \u03A93 \u2192 \u00DC\u20AC"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        f.Box.setOneByteCharacters(c.oneByte);
        f.Box.setMaxLength(c.limit);
        f.Box.setText("before");
        f.Box.userEdit(c.typed);
        EXPECT_EQ(f.Box.Text(), c.kept);
    }
    f.Box.setMaxLength(0);
    f.Box.setOneByteCharacters(true);
    f.Box.setText("Halle \u2192 3\r\n\u00DC");
    EXPECT_EQ(f.Box.Text(), "Halle  3\r\n\u00DC"); // code's line breaks stay
    f.Box.setOneByteCharacters(false);
    f.Box.setText("\u2192");
    f.Box.setOneByteCharacters(true); // the text the box holds is kept to the code page too
    EXPECT_EQ(f.Box.Text(), "");
}

// Typing into a combo's line takes a pasted line break or tab as a space, as a text box does.
TEST_F(ControlsTest, TypingIntoAComboIsOneLine)
{
    f.Pick.setStyle(ComboBox::DropdownCombo);
    f.Pick.userEdit("file:///a.html\nfile:///b\r\nc\td");
    EXPECT_EQ(f.Pick.Text(), "file:///a.html file:///b c d");
}

TEST_F(ControlsTest, ComboSelectionRules)
{
    for (const char *item : {"00-Off", "01-On", "02-Auto", "01-On"})
        f.Pick.AddItem(item);
    EXPECT_EQ(f.Pick.ListIndex(), -1); // adding selects nothing
    EXPECT_EQ(f.Pick.Text(), "");

    f.Pick.setText("01-On"); // the first item with that text
    EXPECT_EQ(f.Pick.ListIndex(), 1);
    f.Pick.setText("01-On"); // the current item: nothing
    f.Pick.setListIndex(1);
    f.Pick.userPick(1); // the user picking the current item clicks
    f.Pick.setListIndex(2);
    EXPECT_EQ(errorOf([&] { f.Pick.setText("03-Missing"); }), 383);
    EXPECT_EQ(errorOf([&] { f.Pick.setListIndex(4); }), 380);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Pick=01-On", "Pick=01-On", "Pick=02-Auto"}));

    f.Pick.AddItem("Z", 0); // inserting before the selection keeps the same item selected
    EXPECT_EQ(f.Pick.Text(), "02-Auto");
    f.Pick.RemoveItem(f.Pick.ListIndex());
    EXPECT_EQ(f.Pick.ListIndex(), -1);
    EXPECT_EQ(f.Pick.List(9), "");
    EXPECT_EQ(errorOf([&] { f.Pick.List(-2); }), 381);
    f.Pick.Clear();
    EXPECT_EQ(f.Pick.ListCount(), 0);
}

TEST_F(ControlsTest, TypingInAnEditableComboFiresChangeOnlyAndAPickClicks)
{
    ComboBox &address = f.Pick;
    address.setStyle(ComboBox::DropdownCombo);
    address.Change = [&] { f.log.push_back("change=" + address.Text()); };
    address.setText("file:///a.html");
    address.AddItem(address.Text());
    f.log.clear();

    // The user picks the list entry, then types over it: the typing never clicks, in particular
    // not with the text from before.
    address.userPick(0);
    address.userEdit("file:///b");
    address.userEdit("file:///b.html");
    address.userEdit("file:///a.html"); // a text that an entry holds is still typing
    EXPECT_EQ(f.log, (std::vector<std::string>{"Pick=file:///a.html", "change=file:///b", "change=file:///b.html",
                                               "change=file:///a.html"}));
    EXPECT_EQ(address.ListIndex(), -1);
    EXPECT_EQ(address.Text(), "file:///a.html");

    // Code that sets a text no entry holds: Change only, the pick goes without a Click.
    address.setListIndex(0);
    f.log.clear();
    address.setText("about:blank");
    EXPECT_EQ(f.log, std::vector<std::string>{"change=about:blank"});
    EXPECT_EQ(address.ListIndex(), -1);
}

TEST_F(ControlsTest, ListAndComboArraysConnectTheirEvents)
{
    ControlArray<ListBox> lists(&f, "lstSetup");
    ControlArray<ComboBox> combos(&f, "cboSetup");
    lists.on(&ListBox::Click, [&](int i) { f.log.push_back("list" + std::to_string(i)); });
    lists.on(&ListBox::DblClick, [&](int i) { f.log.push_back("dbl" + std::to_string(i)); });
    combos.on(&ComboBox::Click, [&](int i) { f.log.push_back("combo" + std::to_string(i)); });
    combos.on(&ComboBox::Change, [&](int i) { f.log.push_back("change" + std::to_string(i)); });
    for (int i : {0, 1}) {
        lists.Load(i).AddItem("P1-01");
        combos.Load(i).AddItem("P1-01");
    }
    combos(1).setStyle(ComboBox::DropdownCombo);
    f.log.clear();
    lists(1).userPick(0);
    combos(0).userPick(0);
    combos(1).userEdit("x");
    EXPECT_EQ(f.log, (std::vector<std::string>{"list1", "combo0", "change1"}));
}

TEST_F(ControlsTest, SortedListKeepsOrderAndSelection)
{
    f.Pool.setSorted(true);
    for (const char *item : {"05-Jog", "02-CF2", "11-FRS", "01-CF1"})
        f.Pool.AddItem(item);
    f.Pool.setText("05-Jog");
    f.log.clear();
    f.Pool.AddItem("03-cf3"); // compared without regard to case
    f.Pool.AddItem("00-First");
    EXPECT_EQ(f.Pool.items(), (std::vector<std::string>{"00-First", "01-CF1", "02-CF2", "03-cf3", "05-Jog", "11-FRS"}));
    EXPECT_EQ(f.Pool.Text(), "05-Jog");
    EXPECT_EQ(f.Pool.ListIndex(), 4);
    EXPECT_TRUE(f.log.empty()); // moving the selection with the item is no click

    f.Pool.userPick(4); // a list box clicks only on a change
    EXPECT_TRUE(f.log.empty());
    f.Pool.userPick(0);
    EXPECT_EQ(f.log, std::vector<std::string>{"Pool=0"});
    f.Pool.RemoveItem(0);
    EXPECT_EQ(f.Pool.ListIndex(), -1);
}

TEST_F(ControlsTest, OptionGroupSelectsOneAndClicksOnChange)
{
    OptionButton single(&f, "Single"); // a single button of the form: another group
    single.setValue(true);
    f.Mode(1).setValue(true);
    f.Mode(1).setValue(true);
    f.Mode(2).setValue(true);
    EXPECT_FALSE(f.Mode(0).Value());
    EXPECT_FALSE(f.Mode(1).Value());
    EXPECT_TRUE(f.Mode(2).Value());
    EXPECT_TRUE(single.Value());
    f.Mode(2).userClick(); // the user clicking the selected button clicks again
    EXPECT_EQ(f.log, (std::vector<std::string>{"Mode1", "Mode2", "Mode2"}));
    f.Mode(2).setValue(false); // a group may have none selected
    EXPECT_FALSE(f.Mode(0).Value() || f.Mode(1).Value() || f.Mode(2).Value());
}

TEST_F(ControlsTest, ArrowKeysMoveThroughAnOptionGroupTopToBottomAndSelectAsTheyGo)
{
    // Mode(3) stands between Mode(0) and Mode(1); Mode(2), at the bottom, is disabled.
    f.Mode.Load(3);
    for (int i : {0, 1, 2})
        f.Mode(i).Move(120, 120 + 600 * i, 2000, 255);
    f.Mode(3).Move(120, 420, 2000, 255);
    f.Mode(2).setEnabled(false);
    struct Case {
        int from, step, to;
    };
    const Case cases[] = {{0, 1, 3}, {3, 1, 1}, {1, 1, 0}, {0, -1, 1}, {1, -1, 3}, {3, -1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.step));
        f.Mode(c.from).setValue(true);
        f.Mode(c.from).SetFocus();
        f.log.clear();
        f.Mode(c.from).userArrow(c.step);
        EXPECT_EQ(f.ActiveControl(), &f.Mode(c.to));
        for (int i : {0, 1, 2, 3})
            EXPECT_EQ(f.Mode(i).Value(), i == c.to) << i;
        EXPECT_EQ(f.log, std::vector<std::string>{"Mode" + std::to_string(c.to)});
    }

    // In a hidden page the group takes no key.
    Frame page(&f, "Page");
    for (int i : {0, 1, 3})
        f.Mode(i).setContainer(&page);
    f.Mode(0).setValue(true);
    f.Mode(0).SetFocus();
    page.setVisible(false);
    f.log.clear();
    f.Mode(0).userArrow(1);
    EXPECT_TRUE(f.Mode(0).Value());
    EXPECT_EQ(f.ActiveControl(), &f.Mode(0));
    EXPECT_TRUE(f.log.empty());
}

TEST_F(ControlsTest, APictureThatIsATabStopTakesSpaceAndEnterAsAClick)
{
    PictureBox key(&f, "Key");
    int clicks = 0;
    key.Click = [&] { ++clicks; };
    struct Case {
        const char *what;
        bool tabStop, visible;
        int keyAscii;
        int clicks;
    };
    const Case cases[] = {
        {"Space", true, true, 32, 1},           {"Enter", true, true, 13, 1},
        {"another key", true, true, 'a', 0},    {"no tab stop", false, true, 32, 0},
        {"hidden", true, false, 13, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        key.setTabStop(c.tabStop);
        key.setVisible(c.visible);
        clicks = 0;
        key.userKeyPress(c.keyAscii);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ControlsTest, ControlArrayAddressing)
{
    EXPECT_EQ(f.Rows.Count(), 2);
    EXPECT_EQ(f.Rows.UBound(), 5);
    EXPECT_NO_THROW(f.Rows(5));
    try {
        f.Rows(3);
        FAIL() << "no error for a missing element";
    } catch (const RunTimeError &e) {
        EXPECT_EQ(e.number(), 340);
        EXPECT_EQ(e.description(), "Control array element '3' doesn't exist");
    }
    EXPECT_EQ(errorOf([&] { f.Rows.Load(5); }), 360);
    f.Rows.Load(3);
    EXPECT_EQ(f.findControl("Rows", 3), &f.Rows(3));
    f.Rows.Unload(3);
    EXPECT_EQ(f.findControl("Rows", 3), nullptr);
}

TEST_F(ControlsTest, CheckBoxTabStripProgressAndTimer)
{
    std::vector<std::string> log;
    CheckBox check(&f, "Check");
    check.Click = [&] { log.push_back("check=" + std::to_string(check.Value())); };
    check.setValue(1);
    check.userClick();
    EXPECT_EQ(errorOf([&] { check.setValue(3); }), 380);

    TabStrip tabs(&f, "Tabs");
    tabs.Click = [&] { log.push_back("tab=" + std::to_string(tabs.SelectedItem())); };
    tabs.addTab("One");
    tabs.addTab("Two");
    EXPECT_EQ(tabs.SelectedItem(), 1);
    tabs.setSelectedItem(2);
    tabs.setSelectedItem(2);
    EXPECT_EQ(errorOf([&] { tabs.setSelectedItem(3); }), 381);

    ProgressBar bar(&f, "Progress");
    bar.setMax(80);
    EXPECT_EQ(errorOf([&] { bar.setValue(81); }), 380);
    EXPECT_EQ(errorOf([&] { bar.setValue(80); }), 0);

    Timer timer(&f, "Poll");
    timer.TimerEvent = [&] {
        log.push_back("tick");
        timer.setEnabled(false); // a tick may stop its own timer
    };
    timer.tick(); // interval 0: not running
    timer.setInterval(100);
    timer.tick();
    timer.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"check=1", "check=0", "tab=2", "tick"}));
}

// Tabs, status-bar panels and toolbar buttons count from 1: each reader and writer takes 1 to
// the count, refuses 0 and count + 1 with 381, and writes only the item it names.
TEST_F(ControlsTest, TabsPanelsAndButtonsCountFromOne)
{
    TabStrip tabs(&f, "Tabs");
    tabs.addTab("One");
    tabs.addTab("Two");
    StatusBar status(&f, "Status");
    for (const char *text : {"left", "right"}) {
        StatusBar::Panel panel;
        panel.text = text;
        status.addPanel(panel);
    }
    Toolbar bar(&f, "Bar");
    for (const char *caption : {"A", "B"}) {
        Toolbar::Button button;
        button.caption = caption;
        bar.addButton(button);
    }

    struct Case {
        const char *what;
        std::function<void(int)> write;
        std::function<std::string(int)> read;
    };
    const std::vector<Case> cases = {
        {"tab caption", [&](int i) { tabs.setTabCaption(i, "x"); }, [&](int i) { return tabs.tab(i).caption; }},
        {"tab tool tip", [&](int i) { tabs.setTabToolTip(i, "x"); }, [&](int i) { return tabs.tab(i).toolTip; }},
        {"panel text", [&](int i) { status.setPanelText(i, "x"); }, [&](int i) { return status.panel(i).text; }},
        {"button caption", [&](int i) { bar.setButtonCaption(i, "x"); },
         [&](int i) { return bar.button(i).caption; }},
        {"button tool tip", [&](int i) { bar.setButtonToolTip(i, "x"); },
         [&](int i) { return bar.button(i).toolTip; }},
        {"button visible", [&](int i) { bar.setButtonVisible(i, false); },
         [&](int i) { return std::string(bar.button(i).visible ? "shown" : "x"); }},
        {"button enabled", [&](int i) { bar.setButtonEnabled(i, false); },
         [&](int i) { return std::string(bar.button(i).enabled ? "on" : "x"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (int outside : {0, 3, -1}) {
            EXPECT_EQ(errorOf([&] { c.write(outside); }), 381) << outside;
            EXPECT_EQ(errorOf([&] { c.read(outside); }), 381) << outside;
        }
        c.write(2);
        EXPECT_EQ(c.read(2), "x");
        EXPECT_NE(c.read(1), "x");
    }
}

TEST_F(ControlsTest, ObserversSeeModelChanges)
{
    std::vector<Prop> seen;
    f.Bar.addObserver([&](Control &, Prop p) { seen.push_back(p); });
    f.Bar.setMax(10);
    f.Bar.setValue(5);
    f.Bar.setValue(5);
    f.Bar.setToolTipText("A04");
    f.Bar.setBackColor(colors::rgb(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(seen, (std::vector<Prop>{Prop::Range, Prop::Value, Prop::ToolTip, Prop::Colors}));
    EXPECT_EQ(f.Bar.BackColor(), 0xC0C0FFu);
    EXPECT_TRUE(colors::isSystem(colors::WindowBackground));
}

} // namespace
