/*
 * Drives an MDI window and the form model behind it from both sides and checks that each follows
 * the other. A fixture builds the main form, shows it and takes the window that the view manager
 * made. The tests then change the model and read the Qt widgets, or act on the widgets and read
 * the model. The main form's handlers write to a log, which shows what a click reached.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "UiTest.h"
#include "app/Composition.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Workspace.h"
#include "support/ScriptedServices.h"
#include "ui/FormView.h"
#include "ui/MdiMainWindow.h"
#include "ui/MenuBinder.h"
#include "ui/ViewManager.h"

using namespace orvane;
using namespace orvane::forms;
using Log = std::vector<std::string>;

namespace {

// A small main form with an entry for each state the view has to show: a shortcut, a separator, a
// hidden, a disabled and a checked entry, and a window list. The controls are declared below the
// constructor but exist before its body runs, so the body may set them up.
class MainForm : public Form {
public:
    MainForm() : Form("frmMain")
    {
        setMDIForm(true);
        setCaption("Orvane Ver 2.1.2");
        mnuFile.setCaption("&File");
        mnuFileNew.setCaption("&New");
        mnuFileNew.setShortcut("Ctrl+N");
        mnuFileBar.setCaption("-");
        mnuFileImport.setCaption("Import");
        mnuFileImport.setVisible(false);
        mnuFileSave.setCaption("&Save");
        mnuFileSave.setEnabled(false);
        for (Menu *m : {&mnuFileNew, &mnuFileBar, &mnuFileImport, &mnuFileSave})
            mnuFile.addSubItem(m);
        mnuView.setCaption("&View");
        mnuViewToolbar.setCaption("&Toolbar");
        mnuViewToolbar.setChecked(true);
        mnuView.addSubItem(&mnuViewToolbar);
        mnuWindow.setCaption("&Window");
        mnuWindow.setWindowList(true);
        mnuWindowCascade.setCaption("&Cascade");
        mnuWindow.addSubItem(&mnuWindowCascade);

        auto button = [this](const char *key, const char *caption, const char *tip, bool shown = true) {
            Toolbar::Button b;
            b.key = key;
            b.caption = caption;
            b.toolTip = tip;
            b.image = key;
            // An empty key makes the entry a separator. It still takes a place in the bar, as the
            // hidden button does, so the four calls below give four actions.
            b.separator = !*key;
            b.visible = shown;
            tbToolBar.addButton(b);
        };
        button("New", "New", "New");
        button("", "", "");
        button("Download", "Download", "From PC to Inverter");
        button("KYV Plus", "KYV+", "Run KYV Plus", false);
        StatusBar::Panel text;
        text.text = "Offline Programming Mode";
        text.width = 3315;
        text.autoSize = true;
        sbStatusBar.addPanel(text);
        StatusBar::Panel date;
        date.style = StatusBar::DatePanel;
        sbStatusBar.addPanel(date);

        mnuFileNew.Click = [this] { log.push_back("New"); };
        // The handler changes the toolbar first and then copies its state to the check mark, so
        // the two stay in step: shown and checked becomes hidden and unchecked, and the next click
        // turns both back.
        mnuViewToolbar.Click = [this] {
            tbToolBar.setVisible(!tbToolBar.Visible());
            mnuViewToolbar.setChecked(tbToolBar.Visible());
        };
        tbToolBar.ButtonClick = [this](const Toolbar::Button &b) { log.push_back("button " + b.key); };
    }
    Menu mnuFile{this, "mnuFile"};
    Menu mnuFileNew{this, "mnuFileNew"};
    Menu mnuFileBar{this, "mnuFileBar"};
    Menu mnuFileImport{this, "mnuFileImport"};
    Menu mnuFileSave{this, "mnuFileSave"};
    Menu mnuView{this, "mnuView"};
    Menu mnuViewToolbar{this, "mnuViewToolbar"};
    Menu mnuWindow{this, "mnuWindow"};
    Menu mnuWindowCascade{this, "mnuWindowCascade"};
    Toolbar tbToolBar{this, "tbToolBar"};
    StatusBar sbStatusBar{this, "sbStatusBar"};
    Log log;
};

class Document : public Form {
public:
    explicit Document(std::string caption, bool veto = false) : Form("frmDocument"), m_veto(veto)
    {
        setMDIChild(true);
        setCaption(caption);
        Move(0, 0, 4800, 3600);
    }
    TextBox txtValue{this, "txtValue"};
    bool m_veto;

protected:
    // A Cancel of 1 keeps the form loaded. The flag is read at each attempt, so a test can lift
    // the veto later.
    void Form_Unload(int &Cancel) override { Cancel = m_veto ? 1 : 0; }
};

class MdiTest : public ::testing::Test {
protected:
    // The form is shown only here, when the view manager already exists to give it a window. The
    // window may be null, and a gtest constructor can't use ASSERT, so it is only waited for if it
    // is there.
    MdiTest()
    {
        main.Show();
        window = views.mainWindow();
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
    }
    Workspace &ws() { return Workspace::current(); }
    QMdiSubWindow *sub(const Form &f) { return window->subWindowFor(f); }
    QAction *action(const Menu &m) { return window->formView()->menus()->actionFor(m); }

    // The order of these members matters: the application comes first because Qt needs it before
    // any widget, and the view manager precedes the main form. They are destroyed in reverse
    // order.
    QApplication &app = uitest::app();
    testsupport::ScriptedServices env;
    app::Composition facelessView = app::composeView(ui::facelessCustomWidgets());
    ui::ViewManager views;
    MainForm &main = Workspace::current().instance<MainForm>();
    ui::MdiMainWindow *window = nullptr;
};

TEST_F(MdiTest, ActiveChildFollowsActivationBothWaysAndClosing)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), "Orvane Ver 2.1.2");
    // Nothing calls Show on the children. Creating them is expected to give visible subwindows,
    // with the one created last, B, active.
    Document &a = ws().create<Document>("A");
    Document &b = ws().create<Document>("B");
    ASSERT_NE(sub(a), nullptr);
    ASSERT_NE(sub(b), nullptr);
    EXPECT_TRUE(sub(a)->isVisible());
    EXPECT_TRUE(sub(b)->isVisible());
    EXPECT_EQ(sub(a)->windowTitle().toStdString(), "A");
    EXPECT_EQ(ws().ActiveForm(), &b);
    EXPECT_EQ(window->shownActiveChild(), &b);

    // The user activates A in the view: the model follows.
    window->mdiArea()->setActiveSubWindow(sub(a));
    EXPECT_EQ(ws().ActiveForm(), &a);
    EXPECT_EQ(window->shownActiveChild(), &a);
    // Code activates B in the model: the view follows.
    b.ZOrder(0);
    EXPECT_EQ(ws().ActiveForm(), &b);
    EXPECT_EQ(window->shownActiveChild(), &b);

    // Closing the active child activates the other one, in both. (The workspace lets go of the
    // closed child: the test holds it to look at it afterwards.)
    std::shared_ptr<Form> keepB = b.shared_from_this();
    QPointer<QMdiSubWindow> closed = sub(b);
    closed->close();
    EXPECT_FALSE(b.isLoaded());
    EXPECT_EQ(ws().ActiveForm(), &a);
    EXPECT_EQ(window->shownActiveChild(), &a);
    // Qt carries out deleteLater only when its event is delivered. Sending it here by hand spares
    // the test an event loop; until then the QPointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
}

TEST_F(MdiTest, AVetoedCloseKeepsTheChild)
{
    Document &keep = ws().create<Document>("Keep", true);
    Document &other = ws().create<Document>("Other");
    // Held, to look at them once they have unloaded.
    std::shared_ptr<Form> held[] = {keep.shared_from_this(), other.shared_from_this(), main.shared_from_this()};
    QMdiSubWindow *kept = sub(keep);
    // Other was created last and is active, so Keep is brought forward first. The main window's
    // close then meets the veto before it gets to Other.
    window->mdiArea()->setActiveSubWindow(kept);
    kept->close();
    EXPECT_TRUE(keep.isLoaded());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(ws().ActiveForm(), &keep);
    EXPECT_EQ(window->shownActiveChild(), &keep);
    // The main window's close stops at the veto as well.
    window->close();
    EXPECT_TRUE(main.isLoaded());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(other.isLoaded()); // the active child refused first, so the rest stayed
    EXPECT_TRUE(sub(other)->isVisible());
    keep.m_veto = false;
    bool over = false;
    QObject::connect(&views, &ui::ViewManager::mainFormUnloaded, [&] { over = true; });
    window->close();
    EXPECT_FALSE(main.isLoaded());
    EXPECT_FALSE(other.isLoaded());
    EXPECT_TRUE(over);
    EXPECT_EQ(views.mainWindow(), nullptr);
}

TEST_F(MdiTest, MenuBarFollowsTheMenuTree)
{
    QList<QAction *> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text().toStdString(), "&File");
    EXPECT_EQ(bar[2]->text().toStdString(), "&Window");
    // These actions are fetched once and read again after the model has changed, so the binder has
    // to update them in place; rebuilding the menu would leave the list with stale pointers.
    QList<QAction *> file = bar[0]->menu()->actions();
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(file[1]->isSeparator());
    EXPECT_FALSE(file[2]->isVisible());
    EXPECT_FALSE(file[3]->isEnabled());
    EXPECT_TRUE(action(main.mnuViewToolbar)->isChecked());

    action(main.mnuFileNew)->trigger();
    EXPECT_EQ(main.log, Log{"New"});
    main.mnuFileSave.setEnabled(true);
    main.mnuFileImport.setVisible(true);
    main.mnuFileNew.setCaption("&Neu");
    EXPECT_TRUE(file[3]->isEnabled());
    EXPECT_TRUE(file[2]->isVisible());
    EXPECT_EQ(file[0]->text().toStdString(), "&Neu");

    // The check mark is the model's: the handler hides the toolbar and clears it.
    QToolBar *toolbar = window->findChild<QToolBar *>("tbToolBar");
    ASSERT_NE(toolbar, nullptr);
    action(main.mnuViewToolbar)->trigger();
    EXPECT_FALSE(main.tbToolBar.Visible());
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_FALSE(action(main.mnuViewToolbar)->isChecked());
    action(main.mnuViewToolbar)->trigger();
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(action(main.mnuViewToolbar)->isChecked());
}

TEST_F(MdiTest, WindowMenuListsTheChildrenAndChecksTheActiveOne)
{
    Document &a = ws().create<Document>("A");
    ws().create<Document>("B");
    QMenu *windowMenu = window->menuBar()->actions()[2]->menu();
    // Qt sends this signal just before a menu opens. Emitting it gives the view the chance to list
    // the children without a menu on the screen.
    emit windowMenu->aboutToShow();
    QStringList texts;
    QAction *first = nullptr;
    for (QAction *act : windowMenu->actions()) {
        texts << act->text();
        if (act->text() == "&1 A")
            first = act;
    }
    // The empty text separates the form's own entry from the children, numbered in the order they
    // were created. The ampersand makes the number the access key.
    EXPECT_EQ(texts, (QStringList{"&Cascade", "", "&1 A", "&2 B"}));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isChecked());
    first->trigger();
    EXPECT_EQ(ws().ActiveForm(), &a);
    EXPECT_EQ(window->shownActiveChild(), &a);
}

TEST_F(MdiTest, ToolbarAndStatusBarFollowTheModel)
{
    QToolBar *toolbar = window->findChild<QToolBar *>("tbToolBar");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QList<QAction *> buttons = toolbar->actions();
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_EQ(buttons[0]->text().toStdString(), "New");
    EXPECT_TRUE(buttons[1]->isSeparator());
    EXPECT_EQ(buttons[2]->toolTip().toStdString(), "From PC to Inverter");
    EXPECT_FALSE(buttons[3]->isVisible());
    EXPECT_FALSE(buttons[0]->icon().isNull());
    buttons[2]->trigger();
    EXPECT_EQ(main.log, Log{"button Download"});
    // The model counts buttons and panels from 1 while the Qt list starts at 0: button 1 is
    // buttons[0], and panel 1 below is the label named panel1.
    main.tbToolBar.setButtonCaption(1, "Neu");
    EXPECT_EQ(buttons[0]->text().toStdString(), "Neu");

    QStatusBar *status = window->statusBar();
    auto *panel1 = status->findChild<QLabel *>("panel1");
    auto *panel2 = status->findChild<QLabel *>("panel2");
    ASSERT_NE(panel1, nullptr);
    ASSERT_NE(panel2, nullptr);
    EXPECT_EQ(panel1->text().toStdString(), "Offline Programming Mode");
    // The date comes from the scripted clock, not from the computer's, and goes through the same
    // locale, so the result doesn't depend on the day of the run.
    EXPECT_EQ(panel2->text(), QLocale().toString(env.clock.now().date(), QLocale::ShortFormat));
    main.sbStatusBar.setPanelText(1, "Online..");
    EXPECT_EQ(panel1->text().toStdString(), "Online..");
}

} // namespace
