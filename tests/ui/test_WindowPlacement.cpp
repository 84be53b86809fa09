#include <gtest/gtest.h>
#include <chrono>

#include <optional>

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "UiTest.h"
#include "app/Composition.h"
#include "forms/Controls.h"
#include "forms/Workspace.h"
#include "monitor/frmMonitor.h"
#include "select/SelectFixture.h"
#include "select/frmSelect.h"
#include "shell/frmAbout.h"
#include "shell/frmSplash.h"
#include "simulator/frmInverter.h"
#include "support/ScriptedServices.h"
#include "ui/FormView.h"
#include "ui/QtServices.h"
#include "ui/Twips.h"
#include "ui/ViewManager.h"
#include "X11Probe.h"

using namespace orvane;
using namespace orvane::forms;

namespace {

class Plain : public Form {
public:
    explicit Plain(const char *caption) : Form("frmPlain")
    {
        setCaption(caption);
        setBorderStyle(3);
        Move(0, 0, 3600, 2400);
    }
};

class PlacementTest : public ::testing::Test {
protected:
    QApplication &app = uitest::app();
    testsupport::ScriptedServices env;
    app::Composition facelessView = app::composeView(ui::facelessCustomWidgets());
    ui::ViewManager views;
    Workspace &ws = Workspace::current();
};

// A window's client area is its outer size less the frame it has: a window without a title bar
// (the splash) keeps the height of the title bar it does not have.
TEST_F(PlacementTest, AWindowShowsItsWholeClientArea)
{
    struct Case {
        Form *form;
        int clientWidth;  // twips
        int clientHeight; // twips
    };
    auto &splash = ws.create<shell::frmSplash>();
    auto &about = ws.create<shell::frmAbout>(shell::Language::English);
    const ui::Twips t;
    for (const Case &c : {Case{&splash, 5805, 3930},
                          Case{&about, about.Width() - 6 * 15, about.Height() - 6 * 15 - 19 * 15}}) {
        c.form->Show();
        QWidget *window = views.windowFor(*c.form);
        ASSERT_NE(window, nullptr) << c.form->Name();
        EXPECT_EQ(window->size(), QSize(t.toPixelsX(c.clientWidth), t.toPixelsY(c.clientHeight))) << c.form->Name();
        c.form->Hide();
    }
    // The splash's frame, bottom edge included, lies within it.
    EXPECT_GE(t.toPixelsY(3930), t.toPixelsY(splash.fraMainFrame.Top() + splash.fraMainFrame.Height()));
}

// A window that was never placed opens centred over its owner, or on the screen when it asks
// for that (the online monitor).
TEST_F(PlacementTest, AWindowOpensCentredOverItsOwnerOrOnTheScreen)
{
    auto &owner = ws.create<Plain>("Owner");
    owner.Move(300, 300, 4500, 3000);
    owner.Show();
    QWidget *ownerWindow = views.windowFor(owner);
    ASSERT_NE(ownerWindow, nullptr);
    const QRect screen = ownerWindow->screen()->availableGeometry();
    ASSERT_NE(ownerWindow->frameGeometry().center(), screen.center());

    auto &overOwner = ws.create<Plain>("Over the owner");
    overOwner.Show(ShowMode::Modeless, &owner);
    auto &onScreen = ws.create<Plain>("On the screen");
    onScreen.setStartUpPosition(Form::StartUp::CenterScreen);
    onScreen.Show(ShowMode::Modeless, &owner);

    auto centre = [this](const Form &f) { return views.windowFor(f)->geometry().center(); };
    EXPECT_LE((centre(overOwner) - ownerWindow->frameGeometry().center()).manhattanLength(), 20);
    EXPECT_LE((centre(onScreen) - screen.center()).manhattanLength(), 20);

    EXPECT_EQ(ws.create<monitor::frmMonitor>().StartUpPosition(), Form::StartUp::CenterScreen);
    EXPECT_EQ(ws.create<monitor::frmMonitor2>().StartUpPosition(), Form::StartUp::CenterScreen);
}

// A window that has no button in the task bar is a tool window, owned or not: the virtual
// inverter.
TEST_F(PlacementTest, AWindowKeptOutOfTheTaskbarIsAToolWindow)
{
    auto &tool = ws.create<Plain>("Tool");
    tool.setShowInTaskbar(false);
    tool.Show();
    ASSERT_NE(views.windowFor(tool), nullptr);
    EXPECT_EQ(views.windowFor(tool)->windowType(), Qt::Tool);

    auto &ordinary = ws.create<Plain>("Ordinary");
    ordinary.Show();
    EXPECT_EQ(views.windowFor(ordinary)->windowType(), Qt::Window);

    EXPECT_FALSE(ws.create<simulator::frmInverter>().ShowInTaskbar());
}

// The whole program, with its views: the language option and the menus' shortcuts.
class ProgramViewTest : public selecttest::SelectTest {
protected:
    QApplication &app = uitest::app();
    app::Composition facelessView = app::composeView(ui::facelessCustomWidgets());
    std::unique_ptr<ui::ViewManager> views = std::make_unique<ui::ViewManager>();

    ~ProgramViewTest() override
    {
        mainForm().ApplyLanguage(shell::Language::English);
        views.reset();
    }

    // Waits until the window itself has the keyboard. (Not qWaitForWindowActive: it counts a
    // window as active while one over it, or under it, has the keyboard, even one that has gone.)
    static bool waitUntilActive(QWidget *window, std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, static_cast<int>(timeout.count()));
    }

    // How long the main window may take to have the keyboard back once a window over it has gone:
    // the hand-over takes a few milliseconds (one round trip to the X server), so half a second
    // holds it on a machine many times slower, while a hand-over that waits for something else
    // (a timer, the next user input) fails.
    static constexpr std::chrono::milliseconds HandOverBound{500};

    // The main window shows a titan document and has the keyboard.
    void openADocumentWithTheKeyboard()
    {
        mainForm().Show();
        select::frmSelect::LoadInverter3(">kTORVA< ZN titan 11", "400V", "NotFiled");
        ASSERT_NE(active(), nullptr);
        QWidget *main = views->mainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }

    // The main window has the keyboard: Ctrl+T (create a text file) reaches it and asks where to
    // save.
    void expectKeysReachTheMainWindow(const char *what)
    {
        QElapsedTimer handOver;
        handOver.start();
        EXPECT_TRUE(waitUntilActive(views->mainWindow(), HandOverBound))
            << what << ": the main window had no keyboard " << handOver.elapsed() << " ms after";
        env.dialogs.shown.clear();
        QWindow *focusWindow = QGuiApplication::focusWindow();
        const std::string withKeyboard = focusWindow ? focusWindow->title().toStdString() : "no window";
        if (QWidget *focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_T, Qt::ControlModifier);
        EXPECT_FALSE(env.dialogs.shown.empty()) << what << " (keyboard with " << withKeyboard << ")";
    }
};

// The standard boxes and dialogs that Qt draws speak the chosen language.
TEST_F(ProgramViewTest, QtsOwnButtonsFollowTheLanguageOption)
{
    auto cancelText = [] {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
        QString texts = box.button(QDialogButtonBox::Cancel)->text() + "|" + box.button(QDialogButtonBox::No)->text();
        return texts.remove(QLatin1Char('&')).toStdString();
    };
    mainForm().ApplyLanguage(shell::Language::German);
    EXPECT_EQ(cancelText(), "Abbrechen|Nein");
    mainForm().ApplyLanguage(shell::Language::English);
    EXPECT_EQ(cancelText(), "Cancel|No");
}

// The main window's menu shortcuts work whichever control of a document has the focus.
TEST_F(ProgramViewTest, MenuShortcutsWorkFromADocumentWindow)
{
    mainForm().Show();
    select::frmSelect::LoadInverter3(">kTORVA< ZN titan 11", "400V", "NotFiled");
    auto *doc = active();
    ASSERT_NE(doc, nullptr);
    ui::FormView *view = views->viewFor(*doc);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(views->mainWindow()));
    QApplication::setActiveWindow(views->mainWindow());

    // The virtual inverter floats beside the document.
    mainForm().Simulator_Click();
    auto *inverter = Workspace::current().loadedInstance<simulator::frmInverter>();
    ASSERT_NE(inverter, nullptr);
    ui::FormView *inverterView = views->viewFor(*inverter);
    ASSERT_NE(inverterView, nullptr);

    struct Case {
        ui::FormView *view;
        forms::Control *control;
        Qt::Key key;
        const char *dialog;
    };
    for (const Case &c : {Case{view, &doc->ProjectText, Qt::Key_T, "save:"},
                          Case{view, &doc->HScroll1(0), Qt::Key_T, "save:"},
                          Case{view, &doc->TabSetup, Qt::Key_T, "save:"},
                          Case{view, &doc->ProjectText, Qt::Key_S, "save:"},
                          Case{view, &doc->HScroll1(0), Qt::Key_O, "open:"},
                          Case{inverterView, &inverter->PotRef, Qt::Key_T, "save:"},
                          Case{inverterView, &inverter->PotRef, Qt::Key_O, "open:"}}) {
        QWidget *target = c.view->widgetFor(*c.control);
        ASSERT_NE(target, nullptr) << c.control->displayName();
        QApplication::setActiveWindow(target->window());
        target->setFocus(Qt::OtherFocusReason);
        env.dialogs.shown.clear();
        QTest::keyClick(target, c.key, Qt::ControlModifier);
        ASSERT_FALSE(env.dialogs.shown.empty()) << c.control->displayName() << " Ctrl+" << char(c.key);
        EXPECT_EQ(env.dialogs.shown.front().rfind(c.dialog, 0), 0u) << env.dialogs.shown.front();
    }
}

// A window that goes while it is the active one (a modal form of the program, a standard dialog)
// hands the keyboard back to the window it opened over, so that the keys and the menu shortcuts
// work at once, without a click. (Seen only where no window manager does it: under a bare X
// server, which is how this case runs in its second registration.)
TEST_F(ProgramViewTest, ClosingADialogHandsTheKeyboardBackToItsOwner)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "the offscreen platform activates windows of its own accord";
    ASSERT_NO_FATAL_FAILURE(openADocumentWithTheKeyboard());

    // A modal form of the program, in its own event loop, closed by its own code.
    ui::QtModalHost modalHost;
    forms::Services services = env.formServices();
    services.modalHost = &modalHost;
    std::optional<app::Composition> modal(app::composeServices(services));
    for (bool unload : {false, true}) {
        auto &dialog = Workspace::current().create<Plain>("Dialog");
        QTimer::singleShot(0, [&] {
            QWidget *window = views->windowFor(dialog);
            ASSERT_NE(window, nullptr);
            window->activateWindow();
            EXPECT_TRUE(waitUntilActive(window));
            if (unload)
                dialog.Unload();
            else
                dialog.Hide();
        });
        dialog.Show(ShowMode::Modal, &mainForm());
        expectKeysReachTheMainWindow(unload ? "modal form unloaded" : "modal form hidden");
    }
    modal.reset();

    // A standard file dialog, cancelled.
    ui::QtDialogs dialogs;
    auto &holder = Workspace::current().create<Plain>("Holder");
    forms::CommonDialog request(&holder, "dlgCommonDialog");
    QTimer::singleShot(300, [] {
        if (QWidget *shown = QApplication::activeModalWidget())
            shown->close();
    });
    EXPECT_FALSE(dialogs.showSave(request));
    expectKeysReachTheMainWindow("file dialog");

    // A message box shown when no window is active, because the window it follows has just gone
    // (the file dialog of a Save As whose file proves read-only, the progress window of a failed
    // transfer), belongs to the main window and hands the keyboard back to it.
    ui::QtMessageBox boxes;
    auto pressOkWhenShown = [this] {
        QTimer::singleShot(300, [this] {
            QWidget *shown = QApplication::activeModalWidget();
            auto *box = qobject_cast<QMessageBox *>(shown);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->parentWidget(), views->mainWindow());
            box->button(QMessageBox::Ok)->click();
        });
    };
    QTimer::singleShot(300, [] {
        auto *fd = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(fd, nullptr);
        auto *edit = fd->findChild<QLineEdit *>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setText(QDir::temp().filePath("read-only.ISF"));
        QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
    });
    request.Flags = 0;
    EXPECT_TRUE(dialogs.showSave(request));
    pressOkWhenShown();
    boxes.show("Access denied", mb::Critical, "Save As");
    expectKeysReachTheMainWindow("box after a file dialog");

    auto &progress = Workspace::current().create<Plain>("Progress");
    progress.Show(ShowMode::Modeless, &mainForm());
    QWidget *progressWindow = views->windowFor(progress);
    ASSERT_NE(progressWindow, nullptr);
    progressWindow->activateWindow();
    ASSERT_TRUE(waitUntilActive(progressWindow));
    progress.Hide();
    pressOkWhenShown();
    boxes.show("Failed", mb::Exclamation, "Download");
    expectKeysReachTheMainWindow("box after a progress window");
}

// The model selection's button that opens an existing set-up shows a file dialog over the
// selection; the selection closes when the file has opened (its document made) or the file dialog
// was cancelled. Two modal windows go one after the other, and the keyboard comes back to the main
// window from both, without a click (seen only on a bare X server, as above).
TEST_F(ProgramViewTest, TheModelSelectionsOpenButtonHandsTheKeyboardBackToTheMainWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "the offscreen platform activates windows of its own accord";
    ASSERT_NO_FATAL_FAILURE(openADocumentWithTheKeyboard());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string setupFile = folder.filePath("pump.ISF").toStdString();
    env.dialogs.fileAnswers = {setupFile};
    mainForm().mnuFileSaveAs_Click();
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(setupFile)));

    // Qt's file dialog for opening; saving (Ctrl+T) stays scripted, so that the keys show.
    class OpenOnScreen : public forms::DialogService {
    public:
        explicit OpenOnScreen(forms::DialogService &others) : m_others(others) {}
        bool showOpen(forms::CommonDialog &d) override { return m_onScreen.showOpen(d); }
        bool showSave(forms::CommonDialog &d) override { return m_others.showSave(d); }
        bool showPrinter(forms::CommonDialog &d) override { return m_others.showPrinter(d); }

    private:
        ui::QtDialogs m_onScreen;
        forms::DialogService &m_others;
    } dialogs(env.dialogs);
    ui::QtModalHost modalHost;
    forms::Services services = env.formServices();
    services.modalHost = &modalHost;
    services.dialogs = &dialogs;
    app::Composition modal = app::composeServices(services);

    // The dialog answered after a while, or at once, before the X server's word that it has the
    // keyboard has arrived: the toolkit then still counts the selection as the window with the
    // keyboard, and so the main window under it as active too.
    struct Case {
        const char *what;
        bool opens;
        int answerAfterMs;
    };
    for (const Case &c : {Case{"set-up opened", true, 300}, Case{"file dialog cancelled", false, 300},
                          Case{"set-up opened at once", true, 0}, Case{"file dialog cancelled at once", false, 0}}) {
        const char *what = c.what;
        const size_t before = documents().size();
        bool fileDialogShown = false;
        auto answer = [&] {
            auto *fd = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(fd, nullptr) << what;
            fileDialogShown = true;
            if (!c.opens) {
                fd->reject();
                return;
            }
            auto *edit = fd->findChild<QLineEdit *>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::fromStdString(setupFile));
            QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
        };
        QTimer::singleShot(0, [&] {
            auto *selection = Workspace::current().loadedInstance<select::frmSelect>();
            ASSERT_NE(selection, nullptr);
            QWidget *window = views->windowFor(*selection);
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(waitUntilActive(window)) << what;
            QTimer::singleShot(c.answerAfterMs, answer);
            selection->FileExist.userClick();
        });
        mainForm().mnuFileNew_Click();
        EXPECT_TRUE(fileDialogShown) << what;
        EXPECT_FALSE(dialogLoaded()) << what;
        EXPECT_EQ(documents().size(), before + (c.opens ? 1 : 0)) << what;
        expectKeysReachTheMainWindow(what);
    }
}

// Esc on the model selection does what its Cancel does, whichever of its controls has the focus:
// the dialog closes and no document is made.
TEST_F(ProgramViewTest, EscOnTheModelSelectionCancelsIt)
{
    mainForm().Show();
    ui::QtModalHost modalHost;
    forms::Services services = env.formServices();
    services.modalHost = &modalHost;
    app::Composition modal = app::composeServices(services);
    for (bool german : {false, true}) {
        setGerman(german);
        for (bool onTheList : {false, true}) {
            bool stillOpen = false;
            QTimer::singleShot(0, [&] {
                auto *dialog = Workspace::current().loadedInstance<select::frmSelect>();
                ASSERT_NE(dialog, nullptr);
                ui::FormView *view = views->viewFor(*dialog);
                ASSERT_NE(view, nullptr);
                QWidget *target = onTheList ? view->widgetFor(dialog->Combo1) : view->widgetFor(dialog->SelectInv(0));
                ASSERT_NE(target, nullptr);
                target->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(target, Qt::Key_Escape);
                stillOpen = dialog->isLoaded() && dialog->Visible();
                if (stillOpen)
                    dialog->CancelButton.userClick();
            });
            mainForm().mnuFileNew_Click();
            EXPECT_FALSE(stillOpen) << (german ? "German" : "English") << (onTheList ? ", on the list" : "");
            EXPECT_FALSE(dialogLoaded());
            EXPECT_TRUE(documents().empty());
        }
    }
    setGerman(false);
}

} // namespace

namespace {

// Every widget of the program draws into its window's own surface: none becomes a native window
// of its own inside another. (A top level that composes with the graphics card, the web engine's,
// cannot draw native children: the main window's menu bar, tool bar and status bar turned black.)
// The virtual inverter, asked to stay out of the task bar, stays out of it.
TEST_F(ProgramViewTest, NoWidgetInsideAWindowBecomesANativeWindowOfItsOwn)
{
    mainForm().Show();
    select::frmSelect::LoadInverter3(">kTORVA< ZN titan 11", "400V", "NotFiled");
    ASSERT_NE(active(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(views->mainWindow()));
    struct Step {
        const char *what;
        std::function<void()> open;
    };
    // The browser before the inverter and after it (a new document closes the inverter).
    for (const Step &step : {Step{"web browser", [] { mainForm().mnuViewBrowser_Click(); }},
                             Step{"second document",
                                  [] { select::frmSelect::LoadInverter3(">kTORVA< ZN titan 11", "400V", "NotFiled"); }},
                             Step{"virtual inverter", [] { mainForm().Simulator_Click(); }},
                             Step{"second web browser", [] { mainForm().mnuViewBrowser_Click(); }}}) {
        step.open();
        QCoreApplication::processEvents();
        EXPECT_EQ(uitest::nativeChildWidgets(), "") << step.what;
    }
    auto *inverter = Workspace::current().loadedInstance<simulator::frmInverter>();
    ASSERT_NE(inverter, nullptr);
    QWidget *inverterWindow = views->windowFor(*inverter);
    ASSERT_NE(inverterWindow, nullptr);
    EXPECT_TRUE(inverterWindow->isVisible());
    EXPECT_EQ(inverterWindow->windowType(), Qt::Tool);
#ifdef ORVANE_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        EXPECT_TRUE(uitest::x11::windowManagerStates(inverterWindow).contains("_NET_WM_STATE_SKIP_TASKBAR"));
    }
#endif
}

} // namespace
