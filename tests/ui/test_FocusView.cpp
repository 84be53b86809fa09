// The keyboard in a drawn form: which controls the Tab key reaches, where the focus goes when
// the program or the user moves it, and the keys of option groups, panel keys and Esc.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>

#include "UiTest.h"
#include "app/Composition.h"
#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Workspace.h"
#include "shell/ShellFixture.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "support/ScriptedServices.h"
#include "ui/CustomWidgets.h"
#include "ui/FormView.h"

using namespace orvane;

namespace {

// The form's view on the screen, active and taking the keys the user types.
std::unique_ptr<ui::FormView> activeView(forms::Form &form)
{
    uitest::app();
    auto view = std::make_unique<ui::FormView>(form);
    view->show();
    view->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
    return view;
}

// A window with pages as the wizards have them: frames on the same place, the front one seen,
// each with a text box and a slider; an option group on the first page; buttons, a panel key
// and a plain picture under the pages; and a frame the program keeps hidden.
class KeysForm : public forms::Form {
public:
    KeysForm() : Form("frmKeys")
    {
        setCaption("Keys");
        setBorderStyle(3);
        Move(0, 0, 7000, 5200);
        for (int i = 0; i < 3; ++i) {
            auto &page = Question.Load(i);
            page.Move(120, 120, 5000, 3000);
            auto &entry = Entry.Load(i);
            entry.setContainer(&page);
            entry.Move(240, 240, 2000, 315);
            auto &level = Level.Load(i);
            level.setContainer(&page);
            level.Move(240, 720, 3000, 255);
            level.setMax(100);
            level.setValue(50);
        }
        for (int i = 0; i < 3; ++i) {
            auto &choice = Choice.Load(i);
            choice.setContainer(&Question(0));
            choice.Move(240, 1200 + 360 * i, 2000, 315);
            choice.setCaption("Choice " + std::to_string(i));
        }
        Choice(0).setValue(true);
        Choice(1).setEnabled(false);
        Question(0).ZOrder(0);

        Next.setCaption("Next");
        Next.Move(120, 3240, 1200, 375);
        Cancel.setCaption("Cancel");
        Cancel.Move(1440, 3240, 1200, 375);
        Cancel.setCancel(true);
        Cancel.Click = [this] { log.push_back("Cancel"); };
        Key.Move(2760, 3240, 600, 600);
        Key.setPicture("RunKey");
        Key.setTabStop(true);
        Key.Click = [this] { log.push_back("Key"); };
        Picture.Move(3480, 3240, 600, 600);
        Picture.setPicture("StopKey");
        Hidden.Move(5280, 120, 1500, 1000);
        Hidden.setVisible(false);
        HiddenList.setContainer(&Hidden);
        HiddenList.Move(120, 240, 1200, 315);
        HiddenList.setStyle(forms::ComboBox::DropdownList);
        for (const char *item : {"230V", "240V"})
            HiddenList.AddItem(item);
        HiddenList.setListIndex(0);
    }

    forms::ControlArray<forms::Frame> Question{this, "Question"};
    forms::ControlArray<forms::TextBox> Entry{this, "Entry"};
    forms::ControlArray<forms::ScrollBar> Level{this, "Level"};
    forms::ControlArray<forms::OptionButton> Choice{this, "Choice"};
    forms::CommandButton Next{this, "Next"};
    forms::CommandButton Cancel{this, "Cancel"};
    forms::PictureBox Key{this, "Key"};
    forms::PictureBox Picture{this, "Picture"};
    forms::Frame Hidden{this, "Hidden"};
    forms::ComboBox HiddenList{this, "HiddenList"};
    std::vector<std::string> log;
};

class FocusViewTest : public ::testing::Test {
protected:
    FocusViewTest() : view(activeView(form)) {}
    void type(Qt::Key key) { uitest::typeKey(view.get(), key); }
    bool focusedOn(const forms::Control &c) const
    {
        QWidget *w = view->widgetFor(c);
        return w && QApplication::focusWidget() == w;
    }

    testsupport::ScriptedServices env;
    KeysForm &form = forms::Workspace::current().create<KeysForm>();
    std::unique_ptr<ui::FormView> view;
};

TEST_F(FocusViewTest, TabReachesOnlyWhatIsSeenAndNoKeyReachesTheRest)
{
    for (int front : {0, 2, 1}) {
        SCOPED_TRACE("page " + std::to_string(front) + " in front");
        form.Question(front).ZOrder(0);
        form.Next.SetFocus();
        std::set<std::string> reached;
        for (int i = 0; i < 24; ++i) {
            type(Qt::Key_Tab);
            forms::Control *active = form.ActiveControl();
            ASSERT_NE(active, nullptr);
            // The model knows where the Tab key went.
            EXPECT_TRUE(focusedOn(*active)) << active->displayName();
            reached.insert(active->displayName());
            EXPECT_TRUE(!active->Container() || active->Container() == &form.Question(front)) << active->displayName();
            // Down on whatever has the focus changes nothing on a page behind or in the hidden frame.
            type(Qt::Key_Down);
            for (int k = 0; k < 3; ++k) {
                if (k != front) {
                    EXPECT_EQ(form.Level(k).Value(), 50) << k;
                }
            }
            EXPECT_EQ(form.HiddenList.Text(), "230V");
        }
        for (const std::string &name : {"Entry(" + std::to_string(front) + ")", "Level(" + std::to_string(front) + ")",
                                       std::string("Next"), std::string("Cancel"), std::string("Key")})
            EXPECT_TRUE(reached.count(name)) << name;
        EXPECT_FALSE(reached.count("Picture"));
        form.Level(front).setValue(50);
    }
}

TEST_F(FocusViewTest, TheFocusFollowsTheModelAndTheModelFollowsTheUser)
{
    form.Cancel.SetFocus();
    EXPECT_TRUE(focusedOn(form.Cancel));
    form.Entry(0).SetFocus();
    EXPECT_TRUE(focusedOn(form.Entry(0)));
    // A click gives the focus as Tab does; the model learns both.
    QTest::mouseClick(view->widgetFor(form.Next), Qt::LeftButton);
    EXPECT_EQ(form.ActiveControl(), &form.Next);
    type(Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), &form.Cancel);
    // A control on a page behind is not drawn: the model keeps it, the view leaves the focus.
    form.Entry(2).SetFocus();
    EXPECT_TRUE(focusedOn(form.Cancel));
}

TEST_F(FocusViewTest, ArrowKeysSelectWithinAnOptionGroupAsTheyMoveThroughIt)
{
    form.Choice(0).SetFocus();
    struct Step {
        Qt::Key key;
        int selected;
    };
    // Choice(1) is disabled: the arrows pass it.
    const Step steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 0}, {Qt::Key_Up, 2}, {Qt::Key_Left, 0}, {Qt::Key_Right, 2}};
    for (const Step &s : steps) {
        type(s.key);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form.Choice(i).Value(), i == s.selected) << i;
        EXPECT_TRUE(focusedOn(form.Choice(s.selected)));
        EXPECT_EQ(form.ActiveControl(), &form.Choice(s.selected));
    }
}

TEST_F(FocusViewTest, APanelKeyIsPressedWithSpaceOrEnterAndEscPressesCancel)
{
    form.Cancel.SetFocus();
    type(Qt::Key_Tab);
    ASSERT_TRUE(focusedOn(form.Key));
    type(Qt::Key_Space);
    type(Qt::Key_Return);
    type(Qt::Key_Escape);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Key", "Key", "Cancel"}));
}

TEST_F(FocusViewTest, ASliderAndAPanelKeyShowWhenTheyHaveTheFocus)
{
    // Their styles draw no focus of their own: a ring in the highlight colour shows it.
    for (forms::Control *c : std::initializer_list<forms::Control *>{&form.Level(0), &form.Key}) {
        SCOPED_TRACE(c->displayName());
        QWidget *w = view->widgetFor(*c);
        ASSERT_NE(w, nullptr);
        const QColor ring = w->palette().color(QPalette::Highlight);
        auto edge = [w] { return w->grab().toImage().pixelColor(w->width() / 2, 1); };
        form.Cancel.SetFocus();
        EXPECT_NE(edge(), ring);
        c->SetFocus();
        ASSERT_TRUE(focusedOn(*c));
        EXPECT_EQ(edge(), ring);
    }
}

// A window whose controls lie partly beyond its own area (4800 x 3600 with its frame): an option
// group in a frame beyond the right edge, a box below the bottom, a frame across the right edge
// with one box inside the area and one beyond it, and a button across the edge.
class EdgeForm : public forms::Form {
public:
    EdgeForm() : Form("frmEdge")
    {
        setCaption("Edge");
        setBorderStyle(3);
        Move(0, 0, 4800, 3600);
        Near.Move(120, 120, 1500, 315);
        Group.Move(120, 600, 2000, 1000);
        Beyond.Move(4800, 120, 2000, 1000);
        for (int i = 0; i < 2; ++i) {
            auto &choice = Choice.Load(i);
            choice.setContainer(&Group);
            choice.Move(120, 240 + 300 * i, 1700, 255);
            auto &region = Region.Load(i);
            region.setContainer(&Beyond);
            region.Move(120, 240 + 300 * i, 1700, 255);
        }
        Choice(0).setValue(true);
        Region(0).setValue(true);
        Below.Move(120, 3600, 1500, 315);
        Across.Move(3600, 1800, 2400, 900);
        Inside.setContainer(&Across);
        Inside.Move(120, 240, 900, 315);
        Outside.setContainer(&Across);
        Outside.Move(1320, 240, 900, 315);
        Edge.setCaption("Edge");
        Edge.Move(4000, 2700, 1500, 375);
        Ok.setCaption("OK");
        Ok.Move(120, 2700, 1200, 375);
    }

    forms::TextBox Near{this, "Near"};
    forms::Frame Group{this, "Group"};
    forms::ControlArray<forms::OptionButton> Choice{this, "Choice"};
    forms::Frame Beyond{this, "Beyond"};
    forms::ControlArray<forms::OptionButton> Region{this, "Region"};
    forms::TextBox Below{this, "Below"};
    forms::Frame Across{this, "Across"};
    forms::TextBox Inside{this, "Inside"};
    forms::TextBox Outside{this, "Outside"};
    forms::CommandButton Edge{this, "Edge"};
    forms::CommandButton Ok{this, "Ok"};
};

class EdgeViewTest : public ::testing::Test {
protected:
    EdgeViewTest() : view(activeView(form)) {}
    // The controls the Tab key reaches from OK.
    std::set<std::string> tabRound()
    {
        form.Ok.SetFocus();
        std::set<std::string> reached;
        for (int i = 0; i < 20; ++i) {
            uitest::typeKey(view.get(), Qt::Key_Tab);
            if (forms::Control *active = form.ActiveControl())
                reached.insert(active->displayName());
        }
        return reached;
    }
    // Tab, Down and a letter, over and over: what lies out of reach stays as it was.
    void typeRound()
    {
        form.Ok.SetFocus();
        for (int i = 0; i < 20; ++i) {
            for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_X})
                uitest::typeKey(view.get(), key);
            ASSERT_TRUE(form.Region(0).Value());
            ASSERT_EQ(form.Below.Text(), "");
            ASSERT_EQ(form.Outside.Text(), "");
        }
    }

    testsupport::ScriptedServices env;
    EdgeForm &form = forms::Workspace::current().create<EdgeForm>();
    std::unique_ptr<ui::FormView> view;
};

TEST_F(EdgeViewTest, WhatLiesWhollyOutsideTheFormsAreaTakesNoFocusAndNoKeyWhatAWindowClipsDoes)
{
    struct Case {
        const char *window;
        QSize size; // none: the form's own
    };
    for (const Case &c : {Case{"the form's own size", {}}, Case{"a smaller window", {120, 90}}}) {
        SCOPED_TRACE(c.window);
        if (c.size.isValid())
            view->resize(c.size);
        const std::set<std::string> reached = tabRound();
        typeRound();
        for (const char *name : {"Near", "Choice(0)", "Inside", "Edge", "Ok"})
            EXPECT_TRUE(reached.count(name)) << name;
        for (const char *name : {"Region(0)", "Region(1)", "Below", "Outside"})
            EXPECT_FALSE(reached.count(name)) << name;
        // The model keeps the controls as they were: only the view leaves them out.
        EXPECT_TRUE(form.Beyond.Visible());
        EXPECT_EQ(form.Beyond.Left(), 4800);
    }
}

TEST_F(EdgeViewTest, AControlBroughtIntoTheAreaOrAWindowMadeLargerComesIntoReach)
{
    // The program moves the box up into the area.
    form.Below.Move(120, 3000, 1500, 315);
    form.Below.SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), view->widgetFor(form.Below));
    // The user makes the window wider than the form: the frame beyond the edge is seen.
    view->resize(view->width() + 200, view->height());
    form.Region(1).SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), view->widgetFor(form.Region(1)));
}

// The options dialog: its region and data-set groups lie beyond its right edge.
class OptionsKeysTest : public shelltest::ShellTest {
protected:
    QApplication &app = uitest::app();
    app::Composition facelessView = app::composeView(ui::facelessCustomWidgets());
};

TEST_F(OptionsKeysTest, TabAndDownNeverReachTheGroupsBeyondTheRightEdge)
{
    shell::frmOptions &dialog = options();
    dialog.Load();
    const std::vector<int> before = selections();
    const auto shown = activeView(dialog);
    ui::FormView &view = *shown;
    std::set<std::string> reached;
    for (int i = 0; i < 24; ++i) {
        uitest::typeKey(&view, Qt::Key_Tab);
        forms::Control *active = dialog.ActiveControl();
        ASSERT_NE(active, nullptr);
        reached.insert(active->displayName());
        EXPECT_NE(active->Container(), &dialog.Frame2) << active->displayName();
        EXPECT_NE(active->Container(), &dialog.Frame5) << active->displayName();
    }
    for (const char *name : {"ComPort(0)", "Language(0)", "Compar(0)", "OKButton", "CancelButton"})
        EXPECT_TRUE(reached.count(name)) << name;
    // Down moves within a group the user sees; the groups beyond the edge stay as they were.
    for (int i = 0; i < 24; ++i) {
        uitest::typeKey(&view, Qt::Key_Tab);
        uitest::typeKey(&view, Qt::Key_Down);
        const std::vector<int> now = selections();
        EXPECT_EQ(now[1], before[1]);
        EXPECT_EQ(now[4], before[4]);
    }
    // The Parts' places stay.
    EXPECT_EQ(dialog.Frame2.Left(), 3840);
    EXPECT_TRUE(dialog.Frame2.Visible());
}

TEST(AboutKeys, EscClosesTheAboutBoxAsOkDoes)
{
    uitest::app();
    testsupport::ScriptedServices env;
    for (auto language : {shell::Language::English, shell::Language::German}) {
        auto &about = forms::Workspace::current().create<shell::frmAbout>(language);
        about.Show();
        const auto view = activeView(about);
        uitest::typeKey(view.get(), Qt::Key_Escape);
        EXPECT_FALSE(about.isLoaded());
    }
}

} // namespace
