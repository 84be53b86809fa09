// The keyboard in a drawn form: which controls the Tab key reaches, where the focus goes when
// the program or the user moves it, and the keys of option groups, panel keys and Esc.

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>

#include "UiTest.h"
#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Workspace.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "support/ScriptedServices.h"
#include "ui/FormView.h"

using namespace orvane;

namespace {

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
    FocusViewTest()
    {
        uitest::app();
        view = std::make_unique<ui::FormView>(form);
        view->show();
        view->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }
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

TEST(AboutKeys, EscClosesTheAboutBoxAsOkDoes)
{
    uitest::app();
    testsupport::ScriptedServices env;
    for (auto language : {shell::Language::English, shell::Language::German}) {
        auto &about = forms::Workspace::current().create<shell::frmAbout>(language);
        about.Show();
        ui::FormView view(about);
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        uitest::typeKey(&view, Qt::Key_Escape);
        EXPECT_FALSE(about.isLoaded());
    }
}

} // namespace
