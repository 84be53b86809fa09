#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "DemoForm.h"
#include "UiTest.h"
#include "forms/Workspace.h"
#include "monitor/frmMonitor.h"
#include "support/ScriptedServices.h"
#include "document/ro100/frmDocument.h"
#include "shell/frmAbout.h"
#include "shell/frmComms.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "simulator/frmInverter.h"
#include "ui/Colors.h"
#include "ui/ControlViews.h"
#include "ui/FormView.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

using namespace orvane;
using orvane::uitest::DemoForm;
using Log = std::vector<std::string>;

namespace {

class FormViewTest : public ::testing::Test {
protected:
    FormViewTest()
    {
        uitest::app();
        view = std::make_unique<ui::FormView>(form);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        form.log.clear();
    }
    template <class W>
    W *widget(const forms::Control &c)
    {
        W *w = view->widgetAs<W>(c);
        EXPECT_NE(w, nullptr) << c.displayName();
        return w;
    }

    QApplication &app = uitest::app();
    testsupport::ScriptedServices env;
    DemoForm &form = forms::Workspace::current().create<DemoForm>();
    std::unique_ptr<ui::FormView> view;
};

TEST(Twips, FifteenTwipsMakeAPixelAt96Dpi)
{
    ui::Twips t96(96, 96);
    EXPECT_EQ(t96.toPixelsX(1440), 96);
    EXPECT_EQ(t96.toPixelsY(15), 1);
    EXPECT_EQ(t96.toTwipsX(200), 3000);
    // Rounded at both edges: two controls that touch in twips touch in pixels.
    EXPECT_EQ(t96.toPixels(7, 0, 8, 10).right() + 1, t96.toPixels(15, 0, 10, 10).left());
    ui::Twips t144(144, 144);
    EXPECT_EQ(t144.toPixelsX(1440), 144);
    EXPECT_EQ(t144.toPixels(120, 120, 3000, 255), QRect(12, 12, 300, 26));
}

TEST_F(FormViewTest, EveryControlSitsAtItsTwipsPlaceInItsContainer)
{
    ui::Twips t = view->twips();
    auto expect = [&](const forms::Control &c, QWidget *parent) {
        QWidget *w = view->widgetFor(c);
        ASSERT_NE(w, nullptr) << c.displayName();
        EXPECT_EQ(w->geometry(), t.toPixels(c.Left(), c.Top(), c.Width(), c.Height())) << c.displayName();
        EXPECT_EQ(w->parentWidget(), parent) << c.displayName();
    };
    QWidget *client = view->clientArea();
    for (const forms::Control *c : std::initializer_list<const forms::Control *>{
             &form.HScroll1, &form.lblValue, &form.txtName, &form.Combo1, &form.fraMode, &form.picLogo, &form.cmdApply})
        expect(*c, client);
    for (int i : form.optMode.indices())
        expect(form.optMode(i), view->widgetFor(form.fraMode));
    EXPECT_FALSE(view->widgetFor(form.FileChange)->isVisible());
    if (t.dpiX() == 96) {
        EXPECT_EQ(view->widgetFor(form.txtName)->geometry(), QRect(8, 32, 200, 21));
    }
}

TEST_F(FormViewTest, ScrollBarReportsArrowAndPageClicksAndReleaseButNotDragging)
{
    auto *bar = widget<QScrollBar>(form.HScroll1);
    ASSERT_EQ(bar->orientation(), Qt::Horizontal);
    // Min 100 at the left, Max 0 at the right: the value 50 sits in the middle.
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 50);

    // The right arrow steps towards Max.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    EXPECT_EQ(form.HScroll1.Value(), 49);
    EXPECT_EQ(bar->value(), 51);
    EXPECT_EQ(form.log, Log{"HScroll1=49"});
    EXPECT_EQ(widget<QLabel>(form.lblValue)->text().toStdString(), "49");
    EXPECT_EQ(form.FileChange.Caption(), "True");

    // The left arrow steps back; a click in the track takes a large step.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(4, bar->height() / 2));
    EXPECT_EQ(form.HScroll1.Value(), 50);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 30, bar->height() / 2));
    EXPECT_EQ(form.HScroll1.Value(), 40);
    EXPECT_EQ(bar->value(), 60);
    EXPECT_EQ(form.log, (Log{"HScroll1=49", "HScroll1=50", "HScroll1=40"}));

    // Dragging the thumb reports nothing until it is let go.
    form.log.clear();
    bar->setSliderDown(true);
    bar->setSliderPosition(90);
    bar->setSliderPosition(95);
    EXPECT_EQ(form.HScroll1.Value(), 40);
    EXPECT_TRUE(form.log.empty());
    bar->setSliderDown(false);
    EXPECT_EQ(form.HScroll1.Value(), 5);
    EXPECT_EQ(bar->value(), 95);
    EXPECT_EQ(form.log, Log{"HScroll1=5"});
}

TEST_F(FormViewTest, PickingAComboItemIsAClickEvenForTheCurrentOne)
{
    auto *combo = widget<QComboBox>(form.Combo1);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), 0);
    auto pick = [&](int index) {
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    };
    pick(2);
    EXPECT_EQ(form.Combo1.ListIndex(), 2);
    EXPECT_EQ(form.log, Log{"Combo1=DA300"});
    pick(2);
    EXPECT_EQ(form.log, (Log{"Combo1=DA300", "Combo1=DA300"}));
    // The keyboard picks as well.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(form.Combo1.Text(), "Z100");
    EXPECT_EQ(form.log.back(), "Combo1=Z100");
}

TEST_F(FormViewTest, ClicksOnOptionsLabelsAndButtonsAndTypingReachTheModel)
{
    auto *speed = widget<QRadioButton>(form.optMode(0));
    auto *torque = widget<QRadioButton>(form.optMode(1));
    QTest::mouseClick(torque, Qt::LeftButton);
    EXPECT_TRUE(form.optMode(1).Value());
    EXPECT_FALSE(form.optMode(0).Value());
    EXPECT_TRUE(torque->isChecked());
    EXPECT_FALSE(speed->isChecked());
    // Clicking the selected button clicks again and leaves it selected.
    QTest::mouseClick(torque, Qt::LeftButton);
    EXPECT_TRUE(torque->isChecked());
    EXPECT_EQ(form.log, (Log{"optMode(1)", "optMode(1)"}));

    form.log.clear();
    QTest::mouseClick(widget<QLabel>(form.lblValue), Qt::LeftButton);
    QTest::mouseClick(widget<QPushButton>(form.cmdApply), Qt::LeftButton);
    EXPECT_EQ(form.log, (Log{"lblValue", "cmdApply"}));

    form.log.clear();
    QTest::keyClicks(widget<QLineEdit>(form.txtName), "RO1");
    EXPECT_EQ(form.txtName.Text(), "RO1");
    EXPECT_EQ(form.log, (Log{"txtName=R", "txtName=RO", "txtName=RO1"}));
    EXPECT_EQ(form.FileChange.Caption(), "True");

    // Enter presses the default button.
    form.log.clear();
    QTest::keyClick(widget<QLineEdit>(form.txtName), Qt::Key_Return);
    EXPECT_EQ(form.log, Log{"cmdApply"});
}

TEST_F(FormViewTest, TypingInAnEditableComboIsNoPickAndEnterReachesKeyPress)
{
    auto *combo = widget<QComboBox>(form.cboAddress);
    ASSERT_TRUE(combo->isEditable());
    view->activateWindow();
    combo->setFocus(Qt::TabFocusReason);
    // Pick the list entry first: typing over a pick once clicked with the old text.
    form.cboAddress.userPick(0);
    form.log.clear();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "file:///b");
    EXPECT_EQ(form.cboAddress.Text(), "file:///b");
    EXPECT_EQ(combo->currentText().toStdString(), "file:///b");
    ASSERT_FALSE(form.log.empty());
    for (const std::string &entry : form.log)
        EXPECT_EQ(entry.rfind("cboAddress change=", 0), 0u) << entry;
    EXPECT_EQ(form.log.back(), "cboAddress change=file:///b");

    // Enter reaches the form's KeyPress, with the typed text, and then the default button; by
    // itself it picks nothing, even for a text that a list entry holds.
    form.log.clear();
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(form.log, (Log{"cboAddress enter=file:///b", "cmdApply"}));
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "file:///a.html");
    form.log.clear();
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(form.log, (Log{"cboAddress enter=file:///a.html", "cmdApply"}));
    EXPECT_EQ(form.cboAddress.ListIndex(), -1);
}

TEST_F(FormViewTest, FocusInAListPicksNothingButAClickOrAnArrowDoes)
{
    auto *list = widget<QListWidget>(form.lstPool);
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(form.lstPool.ListIndex(), -1);
    EXPECT_TRUE(form.log.empty());

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_GE(form.lstPool.ListIndex(), 0);
    ASSERT_EQ(form.log.size(), 1u);
    form.log.clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(form.lstPool.ListIndex(), 2);
    EXPECT_EQ(form.log, Log{"lstPool=05-Jog"});
}

TEST_F(FormViewTest, AFocusedSliderTakesItsKeysThroughTheUserEntryPoint)
{
    // HScroll1 runs from Min 100 at the left to Max 0 at the right, small step 1, large 10.
    auto *bar = widget<QScrollBar>(form.HScroll1);
    EXPECT_TRUE(bar->focusPolicy() & Qt::TabFocus);
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    bar->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(bar->hasFocus());
    struct Case {
        Qt::Key key;
        int value;
    };
    const Case cases[] = {
        {Qt::Key_Right, 51}, {Qt::Key_Left, 50},     {Qt::Key_Up, 51},     {Qt::Key_Down, 50},
        {Qt::Key_PageUp, 60}, {Qt::Key_PageDown, 50}, {Qt::Key_Home, 100}, {Qt::Key_End, 0},
    };
    for (const Case &c : cases) {
        form.log.clear();
        form.FileChange.setCaption("False");
        QTest::keyClick(bar, c.key);
        EXPECT_EQ(form.HScroll1.Value(), c.value) << c.key;
        EXPECT_EQ(form.log, Log{"HScroll1=" + std::to_string(c.value)}) << c.key;
        EXPECT_EQ(form.FileChange.Caption(), "True") << c.key;
        EXPECT_EQ(bar->value(), 100 - c.value) << c.key; // drawn mirrored
    }
    // At the end a further step changes nothing and fires nothing.
    form.log.clear();
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(form.HScroll1.Value(), 0);
    EXPECT_TRUE(form.log.empty());
}

TEST_F(FormViewTest, LockedDisabledAndLimitedBoxesTakeOnlyWhatTheModelAllows)
{
    auto *edit = widget<QLineEdit>(form.txtName);
    form.txtName.setLocked(true);
    EXPECT_TRUE(edit->isReadOnly());
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(form.txtName.Text(), "");
    form.txtName.setLocked(false);
    form.txtName.setMaxLength(2);
    form.txtName.setAlignment(0); // the view takes the limit with the next layout change
    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(form.txtName.Text(), "ab");
    EXPECT_EQ(edit->text().toStdString(), "ab");

    form.cmdApply.setEnabled(false);
    QTest::mouseClick(widget<QPushButton>(form.cmdApply), Qt::LeftButton);
    EXPECT_TRUE(form.log.empty() || form.log.back() != "cmdApply");
}

// A paste into a single line (the set-up title) takes its line breaks and tabs as spaces, on the
// screen as in the model, and the cursor stays behind it; the text a file brings is shown as it is.
TEST_F(FormViewTest, APasteIntoASingleLineTakesLineBreaksAndTabsAsSpaces)
{
    auto *edit = widget<QLineEdit>(form.txtName);
    edit->setFocus();
    QTest::keyClicks(edit, "<>");
    edit->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("Line one\r\nLine two\nLine three\ttab"));
    edit->paste();
    const std::string joined = "<Line one Line two Line three tab>";
    EXPECT_EQ(form.txtName.Text(), joined);
    EXPECT_EQ(edit->text().toStdString(), joined);
    EXPECT_EQ(edit->cursorPosition(), static_cast<int>(joined.size()) - 1);
    EXPECT_EQ(form.log.back(), "txtName=" + joined);

    form.txtName.setText("From\r\na file");
    EXPECT_EQ(edit->text().toStdString(), "From\r\na file");
    EXPECT_EQ(form.txtName.Text(), "From\r\na file");
}

// Keys that bring text (as a keyboard or an input method gives a character), sent to target.
void typeCharacters(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// Ctrl+V of a text into a line that shows left and right with the cursor between (by default
// "<" and ">"), a typed key, and then Ctrl+Z twice: the paste goes in as the control keeps it, on
// the screen as in the model, the cursor behind it; Undo takes back the key and then the paste,
// whether the paste held a line break or not. target takes the keys (an editable combo hands them
// to its line).
void expectPasteAndUndo(QWidget *target, QLineEdit *line, const std::function<std::string()> &model,
                        const QString &pasted, const std::string &kept, const std::string &left = "<",
                        const std::string &right = ">")
{
    SCOPED_TRACE(pasted.toStdString());
    line->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    typeCharacters(target, QString::fromStdString(left + right));
    line->setCursorPosition(QString::fromStdString(left).size());
    ASSERT_EQ(model(), left + right);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text().toStdString(), left + kept + right);
    EXPECT_EQ(model(), left + kept + right);
    EXPECT_EQ(line->cursorPosition(), QString::fromStdString(left + kept).size());
    // Typing after the paste is an undo step of its own.
    typeCharacters(target, QStringLiteral("!"));
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(line->text().toStdString(), left + kept + right);
    if (!kept.empty()) // a paste of which nothing is kept left no step
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(line->text().toStdString(), left + right);
    EXPECT_FALSE(line->hasSelectedText()); // as after Undo of any paste
    EXPECT_EQ(model(), left + right);
}

// Undo takes back a paste into a single line, one that held line breaks or a tab (taken as spaces)
// as one that did not, in a text box and in the address box's line.
TEST_F(FormViewTest, UndoTakesBackAPasteIntoASingleLine)
{
    auto *edit = widget<QLineEdit>(form.txtName);
    auto *combo = widget<QComboBox>(form.cboAddress);
    view->activateWindow();
    struct Target {
        QWidget *keys;
        QLineEdit *line;
        std::function<std::string()> model;
    };
    for (const Target &t : {Target{edit, edit, [this] { return form.txtName.Text(); }},
                            Target{combo, combo->lineEdit(), [this] { return form.cboAddress.Text(); }}}) {
        t.keys->setFocus();
        expectPasteAndUndo(t.keys, t.line, t.model, QStringLiteral("x.html\nfile:///y"), "x.html file:///y");
        expectPasteAndUndo(t.keys, t.line, t.model, QStringLiteral("a\r\nb\tc"), "a b c");
        expectPasteAndUndo(t.keys, t.line, t.model, QStringLiteral("plain"), "plain");
        expectPasteAndUndo(t.keys, t.line, t.model, QStringLiteral("a\nb"), "a b", "x", ""); // at the end
    }
    // The first edit after a pick of the address list undoes too.
    form.cboAddress.userPick(0);
    combo->lineEdit()->end(false);
    QApplication::clipboard()->setText(QStringLiteral("\nfile:///b"));
    QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.cboAddress.Text(), "file:///a.html file:///b");
    QTest::keyClick(combo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(combo->lineEdit()->text().toStdString(), "file:///a.html");
    EXPECT_EQ(form.cboAddress.Text(), "file:///a.html");
}

// The set-up title is stored one Windows-1252 byte a character: a typed character the code page
// lacks (Greek, an arrow, Japanese) is refused, a paste goes in without such characters, and what
// the box shows is what the document holds; in an English and a German document.
TEST(OneByteTitle, TheTitleBoxRefusesCharactersTheFileCannotStore)
{
    uitest::app();
    testsupport::ScriptedServices env;
    auto &ws = forms::Workspace::current();
    for (auto language : {document::DocLanguage::English, document::DocLanguage::German}) {
        auto &doc = ws.create<document::ro100::frmDocument>(language);
        ui::FormView view(doc);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.activateWindow();
        auto *title = view.widgetAs<QLineEdit>(doc.ProjectText);
        ASSERT_NE(title, nullptr);
        title->setFocus();
        typeCharacters(title, QStringLiteral("P\u03A9\u2192\u30DD\u30F3\u00DC\u20AC"));
        EXPECT_EQ(title->text(), QStringLiteral("P\u00DC\u20AC"));
        EXPECT_EQ(doc.ProjectText.Text(), "P\u00DC\u20AC");
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        const auto model = [&doc] { return doc.ProjectText.Text(); };
        expectPasteAndUndo(title, title, model, QStringLiteral("Pumpe \u03A93 \u2192 \u00DC\u20AC"), "Pumpe 3  \u00DC\u20AC");
        expectPasteAndUndo(title, title, model, QStringLiteral("\u30DD\u30F3\u30D7\n1"), " 1");
        expectPasteAndUndo(title, title, model, QStringLiteral("\u30DD\u30F3\u30D7"), "");
        expectPasteAndUndo(title, title, model, QStringLiteral("Pumpe \u03A93 \u2192 \u00DC\u20AC"), "Pumpe 3  \u00DC\u20AC", "", "");
    }
}

// A text longer than its box, set by code, shows its beginning: the function code of an input
// terminal stays in sight. The text set before the widget exists and the text set afterwards.
TEST_F(FormViewTest, ATextSetByCodeShowsItsBeginning)
{
    const std::string longText = "08-2CH 2nd accel./decel. function (switch-over to ref. 4-20mA)";
    auto &late = form.txtName;
    auto &early = forms::Workspace::current().create<DemoForm>().txtName;
    early.setText(longText);
    ui::FormView earlyView(*early.form());
    earlyView.show();
    late.setText(longText);
    for (auto [control, shown] : {std::pair{&late, view.get()}, std::pair{&early, &earlyView}}) {
        auto *edit = shown->widgetAs<QLineEdit>(*control);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text().toStdString(), longText);
        EXPECT_EQ(edit->cursorPosition(), 0);
        // What is drawn is the beginning: the box shows the first characters in its first quarter.
        QImage shot(edit->size(), QImage::Format_ARGB32);
        edit->render(&shot);
        EXPECT_EQ(edit->cursorPositionAt(QPoint(edit->width() / 4, edit->height() / 2)) < 10, true);
    }
}

// Whether the line, which has the keyboard, draws a text cursor: its inside differs from what it
// draws without the keyboard (the frame, which may show the keyboard, left aside). The cursor is
// drawn steadily for the while, so that it shows whenever the line is drawn.
bool drawsACursor(QLineEdit &line)
{
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    QWidget *window = line.window();
    QApplication::setActiveWindow(window);
    QWidget *before = window->focusWidget();
    auto inside = [&line] {
        QImage shot(line.size(), QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        line.render(&shot);
        return shot.copy(line.rect().adjusted(3, 3, -3, -3));
    };
    line.setFocus(Qt::MouseFocusReason);
    const QImage focused = inside();
    line.clearFocus();
    const QImage unfocused = inside();
    if (before)
        before->setFocus(Qt::OtherFocusReason);
    QApplication::setCursorFlashTime(flashTime);
    return focused != unfocused;
}

// The widgets that Tab gives the keyboard to, once round the whole window from the one that has
// it.
std::set<QWidget *> reachedByTab(QWidget &window)
{
    std::set<QWidget *> reached;
    QApplication::setActiveWindow(&window);
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Tab);
    for (QWidget *first = window.focusWidget(), *w = first; w;) {
        reached.insert(w);
        QTest::keyClick(w, Qt::Key_Tab);
        w = window.focusWidget();
        if (w == first || reached.count(w))
            break;
    }
    return reached;
}

// Read-outs (a locked line) only show values: typing changes nothing, and they draw no cursor. Tab
// passes them by; a click gives them the keyboard (so that the user can select and copy their
// text, and Tab goes on from their place), as a line the user can type into.
TEST_F(FormViewTest, ALockedLineTakesNoTypingAndNoCursor)
{
    form.txtName.setText("20%");
    form.txtName.setLocked(true);
    auto *edit = widget<QLineEdit>(form.txtName);
    EXPECT_FALSE(reachedByTab(*view).count(edit));
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, "zz");
    EXPECT_EQ(form.txtName.Text(), "20%");
    EXPECT_EQ(edit->text().toStdString(), "20%");
    EXPECT_FALSE(drawsACursor(*edit));
    form.txtName.setLocked(false);
    EXPECT_TRUE(reachedByTab(*view).count(edit));
    EXPECT_TRUE(drawsACursor(*edit));
}

// Read-outs only show values: neither a click nor typing changes them, they draw no cursor, and
// Tab never gives them the keyboard.
void expectReadOuts(forms::Form &form, const std::vector<forms::TextBox *> &boxes)
{
    SCOPED_TRACE(form.Name());
    ui::FormView view(form);
    view.show();
    const std::set<QWidget *> tabbed = reachedByTab(view);
    for (forms::TextBox *box : boxes) {
        auto *edit = view.widgetAs<QLineEdit>(*box);
        ASSERT_NE(edit, nullptr) << box->displayName();
        const std::string before = box->Text();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, "zz");
        EXPECT_EQ(box->Text(), before) << box->displayName();
        EXPECT_TRUE(edit->isReadOnly()) << box->displayName();
        EXPECT_FALSE(tabbed.count(edit)) << box->displayName();
        EXPECT_FALSE(drawsACursor(*edit)) << box->displayName();
    }
}

TEST(ReadOutViews, TheVirtualInvertersAndTheOnlineMonitorsReadOutsOnlyShowValues)
{
    uitest::app();
    testsupport::ScriptedServices env;
    auto &inverter = forms::Workspace::current().create<simulator::frmInverter>();
    std::vector<forms::TextBox *> boxes{&inverter.Display};
    inverter.Ref.forEach([&](int, forms::TextBox &box) { boxes.push_back(&box); });
    EXPECT_EQ(boxes.size(), 5u);
    expectReadOuts(inverter, boxes);
    for (auto language : {monitor::Language::English, monitor::Language::German}) {
        auto &m = forms::Workspace::current().create<monitor::frmMonitor>(language);
        m.Load();
        expectReadOuts(m, {&m.SpeedText, &m.PeakSpeed, &m.CurrentText, &m.PeakCurrent, &m.StatusText});
        m.Unload();
    }
}

TEST_F(FormViewTest, CodeChangesShowWithoutComingBackAsUserInput)
{
    form.HScroll1.setValue(80);
    form.txtName.setText("abc");
    form.Combo1.setListIndex(1);
    form.optMode(2).setValue(true);
    EXPECT_EQ(form.log, (Log{"HScroll1=80", "txtName=abc", "Combo1=Z100", "optMode(2)"}));

    EXPECT_EQ(widget<QScrollBar>(form.HScroll1)->value(), 20);
    EXPECT_EQ(widget<QLabel>(form.lblValue)->text().toStdString(), "80");
    EXPECT_EQ(widget<QLineEdit>(form.txtName)->text().toStdString(), "abc");
    EXPECT_EQ(widget<QComboBox>(form.Combo1)->currentIndex(), 1);
    EXPECT_TRUE(widget<QRadioButton>(form.optMode(2))->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(form.optMode(0))->isChecked());

    form.HScroll1.setMin(120); // still reversed, and the value stays inside
    auto *bar = widget<QScrollBar>(form.HScroll1);
    EXPECT_EQ(bar->maximum(), 120);
    EXPECT_EQ(bar->value(), 40);

    form.Combo1.AddItem("Z200");
    EXPECT_EQ(widget<QComboBox>(form.Combo1)->itemText(3).toStdString(), "Z200");
    form.cmdApply.setCaption("&Go");
    form.cmdApply.setToolTipText("Apply the set-up");
    form.lblValue.setFontBold(true);
    form.lblValue.setForeColor(forms::colors::Red);
    form.txtName.setEnabled(false);
    form.picLogo.setVisible(false);
    EXPECT_EQ(widget<QPushButton>(form.cmdApply)->text().toStdString(), "&Go");
    EXPECT_EQ(widget<QPushButton>(form.cmdApply)->toolTip().toStdString(), "Apply the set-up");
    EXPECT_TRUE(widget<QLabel>(form.lblValue)->font().bold());
    EXPECT_EQ(widget<QLabel>(form.lblValue)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(widget<QLineEdit>(form.txtName)->isEnabled());
    EXPECT_FALSE(view->widgetFor(form.picLogo)->isVisible());

    form.txtName.Move(120, 600, 1500, 315);
    ui::Twips t = view->twips();
    EXPECT_EQ(view->widgetFor(form.txtName)->geometry(), t.toPixels(120, 600, 1500, 315));

    // Nothing above came back from the widgets.
    EXPECT_EQ(form.log, (Log{"HScroll1=80", "txtName=abc", "Combo1=Z100", "optMode(2)"}));
}

TEST_F(FormViewTest, ControlsLoadedAndUnloadedLaterGainAndLoseTheirWidgets)
{
    auto &extra = form.optMode.Load(3);
    extra.setContainer(&form.fraMode);
    extra.Move(120, 1170, 2400, 255);
    extra.setCaption("Extra");
    QCoreApplication::processEvents();
    auto *radio = widget<QRadioButton>(extra);
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->text().toStdString(), "Extra");
    EXPECT_EQ(radio->parentWidget(), view->widgetFor(form.fraMode));
    QTest::mouseClick(radio, Qt::LeftButton);
    EXPECT_EQ(form.log, Log{"optMode(3)"});

    QPointer<QWidget> gone(radio);
    form.optMode.Unload(3);
    EXPECT_EQ(view->widgetFor(form.optMode(2)) != nullptr, true);
    EXPECT_FALSE(gone && gone->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

TEST_F(FormViewTest, AnErrorEscapingAHandlerIsReportedAndTheViewGoesOn)
{
    form.failApply = true;
    QTest::mouseClick(widget<QPushButton>(form.cmdApply), Qt::LeftButton);
    ASSERT_EQ(env.errors.errors.size(), 1u);
    EXPECT_EQ(env.errors.errors[0].number(), 380);
    form.failApply = false;
    QTest::mouseClick(widget<QPushButton>(form.cmdApply), Qt::LeftButton);
    EXPECT_EQ(form.log, (Log{"cmdApply", "cmdApply"}));
}

// The change mark on an option button fills the button's back, as it does a value box's: most of
// the marked button shows the mark colour, the unmarked one next to it none.
TEST_F(FormViewTest, AMarkedOptionButtonShowsItsBackColourOverItsArea)
{
    constexpr forms::Color mark = 0xC0C0FF;
    form.optMode(1).setBackColor(mark);
    QCoreApplication::processEvents();
    const QColor markColour = ui::toQColor(mark);
    auto markedShare = [&](const forms::Control &c) {
        const QImage shot = widget<QRadioButton>(c)->grab().toImage();
        int marked = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                marked += shot.pixelColor(x, y) == markColour;
        return double(marked) / std::max(1, shot.width() * shot.height());
    };
    EXPECT_GT(markedShare(form.optMode(1)), 0.5);
    EXPECT_EQ(markedShare(form.optMode(0)), 0.0);
    // Unmarked again (the button face), it shows its container's back once more.
    form.optMode(1).setBackColor(forms::colors::ButtonFace);
    QCoreApplication::processEvents();
    EXPECT_EQ(markedShare(form.optMode(1)), 0.0);
}

TEST_F(FormViewTest, RefreshRepaintsAtOnce)
{
    int paints = 0;
    ui::registerPicture("test.counter", [&paints](QPainter &, const QRectF &) { ++paints; });
    form.picLogo.setPicture("test.counter");
    QCoreApplication::processEvents();
    int before = paints;
    form.picLogo.Print("Line 1");
    form.Refresh(); // no event loop runs between these lines
    EXPECT_GT(paints, before);
    ui::registerPicture("test.counter", {});
}

TEST_F(FormViewTest, UnloadingTheFormLetsGoOfItsWidgets)
{
    bool reported = false;
    QObject::connect(view.get(), &ui::FormView::formUnloaded, [&] { reported = true; });
    QPointer<QWidget> button = view->widgetFor(form.cmdApply);
    form.Unload();
    EXPECT_TRUE(reported);
    EXPECT_EQ(view->form(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(button.isNull());
}

// Every visible label of a window shows its whole caption inside its box, in the font it shows.
void expectWholeCaptions(forms::Form &form)
{
    SCOPED_TRACE(form.Name());
    ui::FormView view(form);
    view.show();
    int labels = 0;
    for (forms::Control *c : form.controls()) {
        auto *label = c->kind() == forms::ControlKind::Label && c->Visible() ? view.widgetAs<QLabel>(*c) : nullptr;
        if (!label || label->text().isEmpty())
            continue;
        ++labels;
        const QRect box = label->contentsRect();
        QFontMetrics metrics(label->font());
        const QRect need = metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, label->text());
        EXPECT_LE(need.width(), box.width()) << c->displayName() << " " << label->text().toStdString();
        EXPECT_LE(need.height(), std::max(box.height(), metrics.height()))
            << c->displayName() << " " << label->text().toStdString();
    }
    EXPECT_GT(labels, 0);
}

TEST(WindowLayout, LabelsOfTheAboutBoxSplashAndDocumentHeaderShowTheirWholeCaptions)
{
    uitest::app();
    testsupport::ScriptedServices env;
    auto &ws = forms::Workspace::current();
    expectWholeCaptions(ws.create<shell::frmAbout>(shell::Language::English));
    expectWholeCaptions(ws.create<shell::frmAbout>(shell::Language::German));
    expectWholeCaptions(ws.create<shell::frmSplash>());
    // The progress window with the longest section code of a transfer.
    auto &comms = ws.create<shell::frmComms>();
    comms.PLabel(0).setCaption("C21 - C22 C24");
    comms.PLabel(1).setCaption("265");
    expectWholeCaptions(comms);
    for (auto language : {document::DocLanguage::English, document::DocLanguage::German}) {
        auto &doc = ws.create<document::ro100::frmDocument>(language);
        // The header: the set-up title, model, voltage and current labels.
        ui::FormView view(doc);
        for (forms::Label *label : {&doc.Label1, &doc.Label3, &doc.Label4}) {
            auto *shown = view.widgetAs<QLabel>(*label);
            ASSERT_NE(shown, nullptr);
            QFontMetrics metrics(shown->font());
            const QRect box = shown->contentsRect();
            const QRect need = metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, shown->text());
            EXPECT_LE(need.width(), box.width()) << label->Caption();
            EXPECT_LE(need.height(), std::max(box.height(), metrics.height())) << label->Caption();
        }
    }
    // A caption that fits keeps the label's own font.
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    EXPECT_EQ(ui::captionFont(font, "OK", QSize(200, 20)), font);
    EXPECT_NE(ui::captionFont(font, "Spannung:", QSize(41, 15)), font);
}

TEST(WindowLayout, TheSplashHasNoTitleBarAndItsWholeFrameShows)
{
    uitest::app();
    testsupport::ScriptedServices env;
    auto &splash = forms::Workspace::current().create<shell::frmSplash>();
    ui::FormView view(splash);
    EXPECT_FALSE(ui::hasTitleBar(splash));
    const ui::Twips t = view.twips();
    // The frame's bottom edge lies inside the client area.
    EXPECT_GE(view.designSize().height(),
              t.toPixelsY(splash.fraMainFrame.Top() + splash.fraMainFrame.Height()));
    EXPECT_EQ(view.designSize().height(), t.toPixelsY(splash.Height()) - 6);

    auto &about = forms::Workspace::current().create<shell::frmAbout>(shell::Language::English);
    EXPECT_TRUE(ui::hasTitleBar(about));
    EXPECT_TRUE(ui::hasPicture(about.picIcon.Picture())) << "the About box shows the program icon";
}

TEST(Pictures, KnownKeysDrawAndUnknownKeysStayBlank)
{
    uitest::app();
    QImage logo = ui::picture("Logo", QSize(32, 32)).toImage();
    EXPECT_NE(logo.pixelColor(16, 16).alpha(), 0);
    QImage blank = ui::picture("no such picture", QSize(8, 8)).toImage();
    EXPECT_EQ(blank.pixelColor(4, 4).alpha(), 0);
    for (const char *key : {"New", "Open", "Save", "Print", "Download", "Upload", "Trend", "unknown"})
        EXPECT_FALSE(ui::toolIcon(key).pixmap(16, 16).isNull()) << key;
    EXPECT_FALSE(ui::appIcon().isNull());
}

// Each window takes the one icon of its picture: Qt keeps what it draws of an icon under the
// icon's own key, so an icon made anew for every window left new entries in its cache each time.
// A picture registered again gives a new icon.
TEST(Pictures, EveryWindowSharesTheOneIconOfAPicture)
{
    uitest::app();
    for (const char *key : {"Save", "no such picture"})
        EXPECT_EQ(ui::toolIcon(key).cacheKey(), ui::toolIcon(key).cacheKey()) << key;
    const qint64 before = ui::toolIcon("test.shared").cacheKey();
    ui::registerPicture("test.shared", [](QPainter &p, const QRectF &r) { p.fillRect(r, Qt::red); });
    const QIcon registered = ui::toolIcon("test.shared");
    EXPECT_NE(registered.cacheKey(), before);
    EXPECT_EQ(registered.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    ui::registerPicture("test.shared", {});
}

} // namespace
