/*
 * Checks the Qt side of the services that the form model calls: filters and message texts, message
 * boxes, the busy cursor, file and printer dialogs, and modal forms. Where a dialog can be set up
 * without opening it, the test configures a plain Qt object and reads it back. Elsewhere the call
 * blocks until the dialog closes, so the test first queues a zero timer, which then fires inside
 * the dialog's own event loop and plays the user. Results come back as return values, dialog
 * fields or entries in a log.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "UiTest.h"
#include "app/Composition.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Workspace.h"
#include "platform/QtPrinter.h"
#include "support/FileBytes.h"
#include "support/ScriptedServices.h"
#include "ui/FormView.h"
#include "ui/QtServices.h"
#include "ui/ViewManager.h"

using namespace orvane;
using namespace orvane::forms;

namespace {

TEST(QtServices, ClassicFiltersMatchBothCases)
{
    struct Case {
        const char *classic;
        QStringList expected;
    };
    // Descriptions and patterns alternate between the bars. Each pattern is followed by its
    // lower-case and upper-case forms unless already listed: *.ISF gives two entries, the mixed
    // *.Log gives three, and *.* becomes a plain *. A description without a pattern yields no
    // filter.
    const Case cases[] = {
        {"Set-up files (*.ISF)|*.ISF|All files (*.*)|*.*", {"Set-up files (*.ISF *.isf)", "All files (*)"}},
        {"Text|*.txt;*.Log", {"Text (*.txt *.TXT *.Log *.log *.LOG)"}},
        {"", {}},
        {"Dangling description", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::nameFilters(c.classic), c.expected) << c.classic;
}

TEST(QtServices, MessageTextsBreakAtCrAndLf)
{
    // CR and LF together make one break, not two, while either alone makes one as well.
    EXPECT_EQ(ui::messageText("a\r\nb\rc\nd"), QString("a\nb\nc\nd"));
    EXPECT_EQ(ui::runTimeErrorText(RunTimeError(380)).toStdString(), "Run-time error '380':\n\nInvalid property value");
}

TEST(QtServices, MessageBoxFlagsGiveButtonsIconAndDefault)
{
    uitest::app();
    using B = QMessageBox::StandardButton;
    struct Case {
        int flags;
        QMessageBox::StandardButtons buttons;
        B defaultButton;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {mb::OkOnly, B::Ok, B::Ok, QMessageBox::NoIcon},
        {mb::OkCancel | mb::Critical, B::Ok | B::Cancel, B::Ok, QMessageBox::Critical},
        {mb::YesNo | mb::Question | mb::DefaultButton2, B::Yes | B::No, B::No, QMessageBox::Question},
        {mb::YesNoCancel | mb::Exclamation | mb::DefaultButton3, B::Yes | B::No | B::Cancel, B::Cancel,
         QMessageBox::Warning},
        {mb::OkOnly | mb::Information | mb::SystemModal, B::Ok, B::Ok, QMessageBox::Information},
    };
    for (const auto &c : cases) {
        QMessageBox box;
        // Sets the box up without showing it, so its properties can be read without a modal loop.
        // The CR in the text has to arrive as a line feed.
        ui::QtMessageBox::configure(box, "line 1\rline 2", c.flags, "Title");
        EXPECT_EQ(box.standardButtons(), c.buttons) << c.flags;
        EXPECT_EQ(box.standardButton(box.defaultButton()), c.defaultButton) << c.flags;
        EXPECT_EQ(box.icon(), c.icon) << c.flags;
        EXPECT_EQ(box.text(), QString("line 1\nline 2"));
        EXPECT_EQ(box.windowTitle(), QString("Title"));
        EXPECT_EQ(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint), (c.flags & mb::SystemModal) != 0);
    }
}

// Presses a button of the next modal box once it is up.
void pressWhenShown(QMessageBox::StandardButton which)
{
    // Queued before the box exists, because show does not return until it is answered. The timer
    // fires once the box runs its event loop and is the active modal widget.
    QTimer::singleShot(0, [which] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(which)->click();
    });
}

TEST(QtServices, MessageBoxAnswersWithTheClassicCodes)
{
    uitest::app();
    ui::QtMessageBox box;
    pressWhenShown(QMessageBox::No);
    EXPECT_EQ(box.show("Save?", mb::YesNoCancel, "Orvane"), mb::No);
    pressWhenShown(QMessageBox::Cancel);
    EXPECT_EQ(box.show("Go on?", mb::OkCancel, "Orvane"), mb::Cancel);
}

// Esc and the window's close button step back: they give the Cancel of a box that has one and
// the OK of a box with OK alone, but never the No of a Yes/No box, where No may discard work.
TEST(QtServices, SteppingBackFromABoxNeverAnswersNo)
{
    uitest::app();
    struct Case {
        int flags;
        int answer;
    };
    // The default button plays no part: Yes/No is dismissed even with No as its default.
    // Abort/Retry/Ignore has no Cancel either and gives the same answer.
    const Case cases[] = {
        {mb::YesNo | mb::Question, mb::Dismissed},
        {mb::YesNo | mb::DefaultButton2, mb::Dismissed},
        {mb::AbortRetryIgnore, mb::Dismissed},
        {mb::YesNoCancel, mb::Cancel},
        {mb::OkCancel | mb::Question, mb::Cancel},
        {mb::RetryCancel, mb::Cancel},
        {mb::OkOnly | mb::Critical, mb::Ok},
    };
    ui::QtMessageBox service;
    for (bool byEsc : {true, false}) {
        for (const Case &c : cases) {
            bool stillOpen = false;
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                // Esc goes to the widget with the focus, as a real key press would, or to the box
                // itself when nothing has it.
                if (byEsc)
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Escape);
                else
                    box->close();
                // A box that ignored the step back is noted and then rejected by force. Otherwise
                // show would never return and the test would hang instead of failing.
                stillOpen = box->isVisible();
                if (stillOpen)
                    box->reject();
            });
            EXPECT_EQ(service.show("Save?", c.flags, "Orvane"), c.answer) << c.flags << (byEsc ? " Esc" : " close");
            EXPECT_FALSE(stillOpen) << c.flags << (byEsc ? " Esc" : " close");
        }
    }
    EXPECT_EQ(escapeAnswer(mb::YesNo), mb::Dismissed);
}

TEST(QtServices, EscapedErrorsShowAsRunTimeErrorBoxes)
{
    testsupport::ScriptedMessageBox box;
    ui::QtErrorEscape escape(box);
    escape.report(RunTimeError(340, "Control array element '7' doesn't exist"));
    ASSERT_EQ(box.calls.size(), 1u);
    EXPECT_EQ(box.calls[0].text, "Run-time error '340':\n\nControl array element '7' doesn't exist");
    EXPECT_EQ(box.calls[0].flags, mb::Critical);
    EXPECT_EQ(box.calls[0].title, appTitle());
}

TEST(QtServices, BusyCursorIsBalanced)
{
    uitest::app();
    {
        ui::QtCursor cursor;
        // Qt keeps override cursors on a stack and takes one off for each restore. The second call
        // must therefore not push another, or the single setBusy(false) below would leave an
        // hourglass behind.
        cursor.setBusy(true);
        cursor.setBusy(true);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        cursor.setBusy(false);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // One release too many must change nothing; the last call then leaves the cursor busy for
        // the destructor to clear.
        cursor.setBusy(false);
        cursor.setBusy(true);
    }
    // Going away with the hourglass on takes it off.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtServices, FileDialogTakesTitleFilterAndFolderAndGivesThePath)
{
    uitest::app();
    CommonDialog dlg(nullptr, "dlgCommonDialog");
    dlg.DialogTitle = "Open Set-up";
    dlg.Filter = "Set-up files (*.ISF)|*.ISF|All files (*.*)|*.*";
    dlg.FilterIndex = 2;
    dlg.InitDir = QDir::tempPath().toStdString();
    QFileDialog fd;
    ui::QtDialogs::configure(fd, dlg, false);
    EXPECT_EQ(fd.windowTitle(), QString("Open Set-up"));
    EXPECT_EQ(fd.nameFilters(), (QStringList{"Set-up files (*.ISF *.isf)", "All files (*)"}));
    EXPECT_EQ(fd.selectedNameFilter(), QString("All files (*)"));
    EXPECT_EQ(fd.directory().absolutePath(), QDir::tempPath());
    EXPECT_EQ(fd.fileMode(), QFileDialog::ExistingFile);

    fd.selectNameFilter("Set-up files (*.ISF *.isf)");
    fd.selectFile(QDir::temp().filePath("drive.isf"));
    // Copies the choice back into the model: the path with the platform's separators, and the
    // filter's place counted from 1, here the first.
    ui::QtDialogs::takeChoice(fd, dlg);
    EXPECT_EQ(dlg.FileName, QDir::toNativeSeparators(QDir::temp().filePath("drive.isf")).toStdString());
    EXPECT_EQ(dlg.FilterIndex, 1);
}

// The save dialog as File, Save As sets it up: a name typed without an extension gets the default
// one, and with flags 6 the dialog asks before that file is replaced.
TEST(QtServices, SaveDialogAddsTheDefaultExtensionBeforeItAsksToReplace)
{
    uitest::app();
    QTemporaryDir dir;
    CommonDialog dlg(nullptr, "dlgCommonDialog");
    dlg.DialogTitle = "Save As";
    dlg.Filter = "Inverter Setup Files (*.ISF)|*.ISF";
    dlg.Flags = 6;
    dlg.DefaultExt = "ISF";
    dlg.InitDir = dir.path().toStdString();
    {
        QFile existing(dir.filePath("old.ISF"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }
    ui::QtDialogs dialogs;
    // fresh.ISF does not exist and is accepted at once; old.ISF does, so the same steps must bring
    // up the question.
    for (const char *typed : {"fresh", "old"}) {
        SCOPED_TRACE(typed);
        QString asked;
        QTimer::singleShot(0, [&] {
            auto *fd = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(fd, nullptr);
            // This is the object name Qt gives the name field in its own file dialog; a native
            // dialog would have no such child.
            auto *edit = fd->findChild<QLineEdit *>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::fromLatin1(typed));
            // The question about replacing the file, answered Yes.
            QTimer::singleShot(0, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    asked = box->text();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            // accept is protected in QFileDialog, so it is called by name. It blocks while the
            // question is up, which is why the timer that answers it is queued first.
            QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
        });
        // The dialog model is reused, so the path from the previous round is cleared before the
        // next name is typed.
        dlg.FileName.clear();
        ASSERT_TRUE(dialogs.showSave(dlg));
        EXPECT_EQ(QDir::fromNativeSeparators(QString::fromStdString(dlg.FileName)),
                  dir.filePath(QString::fromLatin1(typed) + ".ISF"));
        EXPECT_EQ(asked.contains("old.ISF"), std::string(typed) == "old") << asked.toStdString();
    }
}

// The printer dialog works on the program's printer. The file chosen there is the next job's to
// replace (the dialog asks before an existing file is replaced); a job after that one, or after a
// cancelled dialog, is one no dialog asked for and goes beside the file.
TEST(QtServices, OnlyTheJobAfterThePrinterDialogReplacesTheFileChosenThere)
{
    uitest::app();
    QTemporaryDir dir;
    const std::string file = dir.filePath("chosen.pdf").toStdString();
    // Starts like a PDF too, so the first bytes alone can't show that the file was replaced; the
    // test also compares the whole content.
    const QByteArray old = "%PDF-1.4 the print of last week\n";
    testsupport::writeFileBytes(file, old);
    const app::Composition printers = app::composePrinters(platform::qtPrinterFactory());
    // The cast to a reference throws if another kind of printer is installed, which ends the test
    // here.
    auto &printer = dynamic_cast<platform::QtPrinter &>(platform::ThePrinter());
    printer.device().setOutputFormat(QPrinter::PdfFormat);
    printer.device().setOutputFileName(QString::fromStdString(file));
    const auto printJob = [&printer] {
        printer.printAt(10, "a line");
        printer.EndDoc();
    };
    const auto printed = [&dir](const char *name) { return testsupport::readFileBytes(dir.filePath(name).toStdString()); };
    ui::QtDialogs dialogs;
    CommonDialog dlg(nullptr, "dlgCommonDialog");
    const auto answer = [](bool accept) {
        QTimer::singleShot(0, [accept] {
            auto *pd = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(pd, nullptr);
            if (!accept) {
                pd->reject();
                return;
            }
            // The question about replacing the file, answered Yes.
            QTimer::singleShot(0, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            pd->accept();
        });
    };

    // Three jobs follow. The first replaces chosen.pdf, the second has no dialog before it and
    // becomes chosen (1).pdf, and the third, after a cancelled dialog, becomes chosen (2).pdf.
    answer(true);
    ASSERT_TRUE(dialogs.showPrinter(dlg));
    EXPECT_EQ(QDir::fromNativeSeparators(QString::fromStdString(dlg.DeviceName)).toStdString(), file);
    printJob();
    // Kept to prove at the end that the two later jobs left the chosen file as it was.
    const QByteArray first = testsupport::readFileBytes(file);
    EXPECT_TRUE(first.startsWith("%PDF") && first != old);
    printJob();
    EXPECT_TRUE(printed("chosen (1).pdf").startsWith("%PDF"));

    answer(false);
    EXPECT_FALSE(dialogs.showPrinter(dlg));
    printJob();
    EXPECT_TRUE(printed("chosen (2).pdf").startsWith("%PDF"));
    EXPECT_EQ(testsupport::readFileBytes(file), first);
}

// A dialog that closes from its own button, or (with no control box) only through its handler.
class Dialog : public Form {
public:
    Dialog() : Form("frmDialog")
    {
        setCaption("Dialog");
        setBorderStyle(3);
        Move(0, 0, 3600, 2400);
        cmdOK.Move(120, 120, 1200, 375);
        cmdOK.setCaption("OK");
        // OK unloads the form, while Cancel below only hides it, so after Esc the form is still
        // loaded and its log can be read.
        cmdOK.Click = [this] { Unload(); };
        cmdCancel.Move(1440, 120, 1200, 375);
        cmdCancel.setCaption("Cancel");
        // Makes this the button that Esc presses.
        cmdCancel.setCancel(true);
        cmdCancel.Click = [this] {
            log.push_back("cancel");
            Hide();
        };
    }
    CommandButton cmdOK{this, "cmdOK"};
    CommandButton cmdCancel{this, "cmdCancel"};
    std::vector<std::string> log;
};

class ModalTest : public ::testing::Test {
protected:
    // The order matters: the services in wired point into env and at host, so both must exist
    // before it and outlive it. Only the modal host is the Qt one; the other services are
    // scripted.
    QApplication &app = uitest::app();
    testsupport::ScriptedServices env;
    ui::QtModalHost host;
    app::Composition facelessView = app::composeView(ui::facelessCustomWidgets());
    ui::ViewManager views;
    app::Composition wired =
        app::composeServices(Services{&env.messageBox, &env.sound, &env.clock, &env.dialogs, &env.cursor, &host, &env.errors});
};

TEST_F(ModalTest, ModalFormRunsUntilItsButtonUnloadsIt)
{
    Dialog &d = Workspace::current().create<Dialog>();
    std::shared_ptr<Form> held = d.shared_from_this(); // looked at once it has unloaded
    bool wasModal = false;
    // Queued first because the modal Show below returns only when the form closes. The lambda
    // checks the window from inside and then clicks OK.
    QTimer::singleShot(0, [&] {
        QWidget *window = views.windowFor(d);
        ASSERT_NE(window, nullptr);
        wasModal = window->isVisible() && window->windowModality() == Qt::ApplicationModal;
        QTest::mouseClick(views.viewFor(d)->widgetFor(d.cmdOK), Qt::LeftButton);
    });
    d.Show(ShowMode::Modal);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(d.isLoaded());
}

TEST_F(ModalTest, EscPressesTheCancelButtonOrReachesTheCloseHandler)
{
    Dialog &d = Workspace::current().create<Dialog>();
    QTimer::singleShot(0, [&] {
        QTest::keyClick(views.viewFor(d), Qt::Key_Escape);
    });
    d.Show(ShowMode::Modal);
    EXPECT_EQ(d.log, std::vector<std::string>{"cancel"});
    EXPECT_TRUE(d.isLoaded());
    EXPECT_FALSE(d.Visible());

    // Without a cancel button and without a control box, Esc and the window's close request go
    // to the form's close handler.
    d.cmdCancel.setCancel(false);
    d.setControlBox(false);
    // The handler only records the request, so nothing closes the form: Esc and close each add one
    // entry, and it is still visible at the end.
    d.closeRequest = [&d] { d.log.push_back("close request"); };
    d.Show();
    QWidget *window = views.windowFor(d);
    ASSERT_NE(window, nullptr);
    QTest::keyClick(views.viewFor(d), Qt::Key_Escape);
    window->close();
    EXPECT_EQ(d.log, (std::vector<std::string>{"cancel", "close request", "close request"}));
    EXPECT_TRUE(d.Visible());
}

TEST_F(ModalTest, OwnedModelessFormIsAToolWindowOverItsOwner)
{
    Dialog &owner = Workspace::current().create<Dialog>();
    owner.Show();
    Dialog &tool = Workspace::current().create<Dialog>();
    // With an owner, the window is expected to become a Qt::Tool whose parent is the owner's
    // window, which keeps it above that one.
    tool.Show(ShowMode::Modeless, &owner);
    QWidget *window = views.windowFor(tool);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_EQ(window->parentWidget(), views.windowFor(owner));
    EXPECT_EQ(window->windowTitle(), QString("Dialog"));
    tool.setCaption("Tool");
    EXPECT_EQ(window->windowTitle(), QString("Tool"));
    tool.Hide();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
