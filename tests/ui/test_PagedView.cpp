#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "UiTest.h"
#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Workspace.h"
#include "support/ScriptedServices.h"
#include "ui/ControlViews.h"
#include "ui/FormView.h"

using namespace orvane;

namespace {

// A window with pages as the set-up documents have them: picture boxes on the same place, the
// front one shown, each with a row of controls; and a panel the model hides until asked.
class PagedForm : public forms::Form {
public:
    PagedForm() : Form("frmPaged")
    {
        setCaption("Pages");
        setBorderStyle(3);
        Move(0, 0, 6000, 4200);
        Title.Move(120, 120, 3000, 315);
        for (int i = 0; i < 3; ++i) {
            auto &page = Page.Load(i);
            page.Move(0, 600, 5800, 3000);
            auto &value = Value.Load(i);
            value.setContainer(&page);
            value.Move(120, 120, 2000, 315);
            value.setText("page " + std::to_string(i + 1));
            auto &bar = Bar.Load(i);
            bar.setContainer(&page);
            bar.Move(120, 600, 3000, 255);
            bar.setMax(100);
            auto &label = Caption.Load(i);
            label.setContainer(&page);
            label.Move(120, 1000, 3000, 255);
            label.setCaption("Row " + std::to_string(i + 1));
        }
        Page(0).ZOrder(0);
        Panel.ZOrder(0);
        Panel.Move(0, 600, 5800, 1000);
        Panel.setVisible(false);
        Choice.setContainer(&Panel);
        Choice.Move(120, 120, 2000, 315);
        Choice.setStyle(forms::ComboBox::DropdownList);
        for (const char *item : {"one", "two", "three"})
            Choice.AddItem(item);
        Choice.setListIndex(0);
    }

    // Brings a page to the front, as the documents' tab strips do.
    void showPage(int i) { Page(i).ZOrder(0); }

    forms::TextBox Title{this, "Title"};
    forms::ControlArray<forms::PictureBox> Page{this, "Page"};
    forms::ControlArray<forms::TextBox> Value{this, "Value"};
    forms::ControlArray<forms::ScrollBar> Bar{this, "Bar"};
    forms::ControlArray<forms::Label> Caption{this, "Caption"};
    forms::PictureBox Panel{this, "Panel"};
    forms::ComboBox Choice{this, "Choice"};
};

class PagedViewTest : public ::testing::Test {
protected:
    PagedViewTest()
    {
        uitest::app();
        view = std::make_unique<ui::FormView>(form);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    // The widget of a control as the user sees it: made and shown within the window.
    QWidget *shown(const forms::Control &c) const
    {
        QWidget *w = view->widgetFor(c);
        return w && w->isVisibleTo(view.get()) ? w : nullptr;
    }

    QApplication &app = uitest::app();
    testsupport::ScriptedServices env;
    PagedForm &form = forms::Workspace::current().create<PagedForm>();
    std::unique_ptr<ui::FormView> view;
};

TEST_F(PagedViewTest, OnlyTheFrontPageIsShownAndThePagesBehindItWaitForTheirWidgets)
{
    ASSERT_NE(shown(form.Page(0)), nullptr);
    ASSERT_NE(shown(form.Value(0)), nullptr);
    EXPECT_EQ(shown(form.Value(0))->parentWidget(), view->widgetFor(form.Page(0)));
    for (int i : {1, 2}) {
        // The model still has every page visible; the view only hides what cannot be seen.
        EXPECT_TRUE(form.Page(i).Visible());
        ASSERT_NE(view->widgetFor(form.Page(i)), nullptr);
        EXPECT_FALSE(view->widgetFor(form.Page(i))->isVisibleTo(view.get()));
        EXPECT_EQ(view->widgetFor(form.Value(i)), nullptr);
    }
    EXPECT_EQ(view->widgetFor(form.Choice), nullptr) << "the panel has never been shown";
    // A page covers nothing that lies outside it.
    EXPECT_NE(shown(form.Title), nullptr);
}

TEST_F(PagedViewTest, APageShownLaterShowsWhatTheModelHoldsThen)
{
    struct Case {
        const char *what;
        std::function<void()> edit;
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {"text", [&] { form.Value(1).setText("changed on a hidden page"); },
         [&] {
             auto *box = qobject_cast<QLineEdit *>(view->widgetFor(form.Value(1)));
             ASSERT_NE(box, nullptr);
             EXPECT_EQ(box->text().toStdString(), "changed on a hidden page");
         }},
        {"limits and value",
         [&] {
             form.Bar(1).setMax(40);
             form.Bar(1).setValue(30);
         },
         [&] {
             auto *bar = qobject_cast<QScrollBar *>(view->widgetFor(form.Bar(1)));
             ASSERT_NE(bar, nullptr);
             EXPECT_EQ(bar->maximum(), 40);
             EXPECT_EQ(bar->value(), 30);
         }},
        {"caption, colour and font",
         [&] {
             form.Caption(1).setCaption("Renamed");
             form.Caption(1).setForeColor(forms::colors::Red);
             form.Caption(1).setFontBold(true);
         },
         [&] {
             auto *label = qobject_cast<QLabel *>(view->widgetFor(form.Caption(1)));
             ASSERT_NE(label, nullptr);
             EXPECT_EQ(label->text().toStdString(), "Renamed");
             EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
             EXPECT_TRUE(label->font().bold());
         }},
        {"hidden control", [&] { form.Value(1).setVisible(false); },
         [&] { EXPECT_EQ(shown(form.Value(1)), nullptr); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Never shown yet: the widgets are made from the model when the page comes forward.
        c.edit();
        form.showPage(1);
        ASSERT_NE(shown(form.Page(1)), nullptr);
        c.check();
    }

    // Shown once and then behind again: the widgets keep following the model.
    form.showPage(0);
    EXPECT_EQ(shown(form.Page(1)), nullptr);
    form.Value(1).setText("changed again");
    form.Value(1).setVisible(true);
    form.showPage(1);
    auto *box = qobject_cast<QLineEdit *>(shown(form.Value(1)));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), "changed again");
}

TEST_F(PagedViewTest, APanelTheModelShowsGetsItsWidgetsWithTheirCurrentState)
{
    form.Choice.setListIndex(2);
    form.Panel.setVisible(true);
    auto *combo = qobject_cast<QComboBox *>(shown(form.Choice));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(combo->count(), 3);
    // The panel covers only part of the page: the page stays, with its row below the panel.
    EXPECT_NE(shown(form.Page(0)), nullptr);
    EXPECT_NE(shown(form.Caption(0)), nullptr);
    form.Panel.setVisible(false);
    EXPECT_EQ(shown(form.Choice), nullptr);
}

TEST_F(PagedViewTest, AControlOutsideThePageOrMovedOutOfItIsNotCovered)
{
    // A page smaller than the one behind it covers nothing of it.
    form.Page(2).Move(0, 600, 2000, 1000);
    form.showPage(2);
    EXPECT_NE(shown(form.Page(0)), nullptr);
    EXPECT_NE(shown(form.Page(2)), nullptr);
    form.Page(2).Move(0, 600, 5800, 3000);
    EXPECT_EQ(shown(form.Page(0)), nullptr);
    // A control of the form that lies over the pages' area but behind them is covered, and
    // shows again once it comes in front.
    form.Title.Move(120, 700, 3000, 315);
    EXPECT_EQ(shown(form.Title), nullptr);
    form.Title.ZOrder(0);
    EXPECT_NE(shown(form.Title), nullptr);
}

TEST_F(PagedViewTest, WidgetsOnTheFormsFontAndColoursInheritThem)
{
    QWidget *value = view->widgetFor(form.Value(0));
    ASSERT_NE(value, nullptr);
    EXPECT_FALSE(value->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(value->font(), ui::controlFont(form.Value(0)));
    // A control with a font of its own keeps it when the page's font changes around it.
    form.Caption(0).setFontSize(12);
    auto *label = view->widgetFor(form.Caption(0));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.0);
    form.Page(0).setFontSize(14);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.0);
    EXPECT_DOUBLE_EQ(value->font().pointSizeF(), forms::Control::DefaultFontSize);
}

TEST_F(PagedViewTest, UnloadingTakesTheWholeWindowAway)
{
    form.showPage(1);
    QPointer<QWidget> front = view->widgetFor(form.Value(1));
    QPointer<QWidget> behind = view->widgetFor(form.Value(0));
    ASSERT_FALSE(front.isNull());
    ASSERT_FALSE(behind.isNull());
    form.Unload();
    EXPECT_EQ(view->form(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(front.isNull());
    EXPECT_TRUE(behind.isNull());
}

} // namespace

namespace {

// Code that never yields brings a page to the front and shows a hidden row on it: each Refresh
// puts on the screen what the model holds at that moment.
TEST_F(PagedViewTest, ARefreshShowsAPageAndARowMadeVisibleWithoutTheEventLoop)
{
    form.Caption(2).setVisible(false);
    QApplication::processEvents();
    form.showPage(2);
    form.Refresh();
    ASSERT_NE(shown(form.Value(2)), nullptr);
    EXPECT_EQ(shown(form.Caption(2)), nullptr);
    form.Caption(2).setVisible(true);
    form.Refresh();
    EXPECT_NE(shown(form.Caption(2)), nullptr);
}

} // namespace
