// What the pointer and the keys do to a document's values in the program's own windows: a wheel
// turn over a list, a click on a value box and the keys after it, typing into a title read from a
// file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "UiTest.h"
#include "app/Composition.h"
#include "forms/Controls.h"
#include "forms/Workspace.h"
#include "monitor/frmMonitor.h"
#include "select/SelectFixture.h"
#include "simulator/frmInverter.h"
#include "support/ControlDump.h"
#include "ui/FormView.h"
#include "ui/QtServices.h"
#include "ui/ViewManager.h"
#include "wizards/WizardFan.h"
#include "wizards/WizardPID.h"
#include "wizards/WizardSLV.h"

using namespace orvane;

namespace {

struct Model {
    const char *name;
    const char *voltageClass;
};
const Model kModels[] = {{">kTORVA< ZN linnet 0.4", "230V"},
                         {">kTORVA< ZN fulmar 0.7", "400V"},
                         {">kTORVA< ZN titan 11", "400V"}};

std::string label(const Model &m, bool german) { return std::string(m.name) + (german ? ", German" : ", English"); }

// One notch of the wheel over a widget, towards an entry the list has: what Qt's list does with it
// is what the user's wheel would do.
bool turnTheWheel(QComboBox &list)
{
    const int notch = list.currentIndex() < list.count() - 1 ? -120 : 120;
    const QPointF at(list.width() / 2.0, list.height() / 2.0);
    QWheelEvent wheel(at, list.mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&list, &wheel);
    return wheel.isAccepted();
}

// The widget that Tab (or Shift+Tab) moves the keyboard to from the given one: the next (or the
// previous) widget in the order of the window that shows it that takes the keyboard by Tab, can
// be seen and is enabled; after the last the order goes on with the first.
QWidget *neighbourInOrder(QWidget *from, const QWidget &window, bool forward)
{
    for (QWidget *w = from;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == from)
            return nullptr;
        if (w != &window && window.isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
}

// The innermost control of the form whose widget is, or holds, the given widget (a list's line).
forms::Control *controlShownBy(forms::Form &form, const ui::FormView &view, const QWidget *widget)
{
    for (const QWidget *holder = widget; holder; holder = holder->parentWidget())
        for (forms::Control *c : form.controls())
            if (view.widgetFor(*c) == holder)
                return c;
    return nullptr;
}

// The names of the controls whose dump lines differ between two dumps of a form.
std::set<std::string> changedControls(const std::vector<std::string> &before, const std::vector<std::string> &after)
{
    std::set<std::string> changed;
    const std::set<std::string> a(before.begin(), before.end()), b(after.begin(), after.end());
    for (const auto *lines : {&a, &b})
        for (const std::string &line : *lines)
            if (!a.count(line) || !b.count(line))
                changed.insert(testsupport::controlOf(line));
    return changed;
}

// Brings the control's pages (the frames and picture boxes it sits in) to the front.
void bringToFront(forms::Control &control)
{
    for (forms::Control *page = control.Container(); page; page = page->Container()) {
        page->setVisible(true);
        page->ZOrder(0);
    }
}

class DocumentKeysTest : public selecttest::SelectTest {
protected:
    QApplication &app = uitest::app();
    app::Composition facelessView = app::composeView(ui::facelessCustomWidgets());
    std::unique_ptr<ui::ViewManager> views = std::make_unique<ui::ViewManager>();

    DocumentKeysTest() { mainForm().Show(); }
    ~DocumentKeysTest() override { views.reset(); }

    // The document on the screen, its window active and the keyboard in its title.
    QLineEdit *titleWithTheKeyboard(document::SetupDocument &doc)
    {
        ui::FormView *view = views->viewFor(doc);
        if (!view)
            return nullptr;
        QWidget *main = views->mainWindow();
        main->activateWindow();
        QApplication::setActiveWindow(main);
        auto *title = view->widgetAs<QLineEdit>(doc.ProjectText);
        if (title)
            title->setFocus(Qt::MouseFocusReason);
        return title;
    }

    // The lists of a form that the user can pick from, on any of its pages, with their widgets.
    std::vector<std::pair<forms::ComboBox *, QComboBox *>> lists(forms::Form &form)
    {
        std::vector<std::pair<forms::ComboBox *, QComboBox *>> out;
        ui::FormView *view = views->viewFor(form);
        if (!view)
            return out;
        uitest::makeEveryPage(form, *view);
        for (forms::Control *c : form.controls())
            if (auto *list = dynamic_cast<forms::ComboBox *>(c))
                if (auto *widget = view->widgetAs<QComboBox>(*list); widget && widget->isEnabled() && widget->count() > 1)
                    out.emplace_back(list, widget);
        return out;
    }

    // A wheel turn over each list of the form, the keyboard elsewhere, changes none of them and
    // goes on past it; a list given the keyboard steps. Returns how many lists were turned.
    int expectTheWheelChangesNoListWithoutTheKeyboard(forms::Form &form, const std::string &what)
    {
        SCOPED_TRACE(what);
        const auto all = lists(form);
        for (const auto &[list, widget] : all) {
            const int before = list->ListIndex();
            const std::string text = list->Text();
            EXPECT_FALSE(turnTheWheel(*widget)) << list->displayName() << ": the list took the turn";
            EXPECT_EQ(list->ListIndex(), before) << list->displayName();
            EXPECT_EQ(list->Text(), text) << list->displayName();
            EXPECT_EQ(widget->currentIndex(), before) << list->displayName();
            EXPECT_FALSE(widget->hasFocus()) << list->displayName();
        }
        for (const auto &[list, widget] : all) {
            if (!widget->isVisible())
                continue;
            // Clicked or tabbed to, a list steps with the wheel, as the classic lists do.
            widget->setFocus(Qt::TabFocusReason);
            if (!widget->hasFocus())
                continue;
            const int before = list->ListIndex();
            turnTheWheel(*widget);
            EXPECT_NE(list->ListIndex(), before) << list->displayName() << ": a list with the keyboard takes the turn";
            break;
        }
        return static_cast<int>(all.size());
    }
};

// With the keyboard in the title, the pointer resting over a list and the wheel turned one notch
// (or a touchpad's two-finger move): no list of a document of either family, in either language,
// of the wizards or of the model selection changes, and the document has no unsaved changes.
TEST_F(DocumentKeysTest, AWheelTurnChangesNoListThatDoesNotHaveTheKeyboard)
{
    for (bool german : {false, true})
        for (const Model &m : kModels) {
            SCOPED_TRACE(label(m, german));
            document::SetupDocument &doc = newDocument(m.name, m.voltageClass, german);
            ASSERT_NE(titleWithTheKeyboard(doc), nullptr);
            EXPECT_GT(expectTheWheelChangesNoListWithoutTheKeyboard(doc, "before a list had the keyboard"), 3);
            // A list that had the keyboard and lost it again is turned like the others.
            titleWithTheKeyboard(doc);
            doc.FileChange.setText("No");
            expectTheWheelChangesNoListWithoutTheKeyboard(doc, "after a list had the keyboard");
            doc.FileChange.setText("No");
            titleWithTheKeyboard(doc);
            for (const auto &[list, widget] : lists(doc))
                turnTheWheel(*widget);
            EXPECT_EQ(doc.FileChange.Text(), "No");
            doc.Unload();
        }
    // The wizards, over a titan document.
    newDocument(kModels[2].name, kModels[2].voltageClass, false);
    auto &ws = forms::Workspace::current();
    for (auto language : {wizards::Language::English, wizards::Language::German}) {
        int turned = 0;
        for (forms::Form *wizard : std::initializer_list<forms::Form *>{&ws.create<wizards::WizardFan>(language),
                                                                         &ws.create<wizards::WizardPID>(language),
                                                                         &ws.create<wizards::WizardSLV>(language)}) {
            wizard->Show();
            turned += expectTheWheelChangesNoListWithoutTheKeyboard(*wizard, wizard->Name());
            wizard->Unload();
        }
        EXPECT_GE(turned, 1);
    }
}

// A click (or a double click) on the read-only value box beside a slider, the keyboard in the
// title, then "55" and Return: neither the title nor the value changes.
TEST_F(DocumentKeysTest, TypingAfterAClickOnAValueBoxChangesNothing)
{
    for (bool german : {false, true})
        for (const Model &m : kModels)
            for (bool doubleClick : {false, true}) {
                SCOPED_TRACE(label(m, german) + (doubleClick ? ", double click" : ", click"));
                document::SetupDocument &doc = newDocument(m.name, m.voltageClass, german);
                QLineEdit *title = titleWithTheKeyboard(doc);
                ASSERT_NE(title, nullptr);
                ASSERT_TRUE(title->hasFocus());
                const std::string titleBefore = doc.ProjectText.Text();
                ui::FormView *view = views->viewFor(doc);
                forms::TextBox *valueBox = nullptr;
                QLineEdit *valueWidget = nullptr;
                for (forms::Control *c : doc.controls())
                    if (auto *box = dynamic_cast<forms::TextBox *>(c); box && box->Locked())
                        if (auto *w = view->widgetAs<QLineEdit>(*box); w && w->isVisible()) {
                            valueBox = box;
                            valueWidget = w;
                            break;
                        }
                ASSERT_NE(valueBox, nullptr) << "no value box on the first page";
                const std::string value = valueBox->Text();
                if (doubleClick)
                    QTest::mouseDClick(valueWidget, Qt::LeftButton);
                else
                    QTest::mouseClick(valueWidget, Qt::LeftButton);
                for (Qt::Key key : {Qt::Key_5, Qt::Key_5, Qt::Key_Return})
                    uitest::typeKey(views->mainWindow(), key);
                EXPECT_EQ(doc.ProjectText.Text(), titleBefore);
                EXPECT_EQ(title->text().toStdString(), titleBefore);
                EXPECT_EQ(valueBox->Text(), value) << valueBox->displayName();
                EXPECT_EQ(valueWidget->text().toStdString(), value);
                EXPECT_EQ(doc.FileChange.Text(), "No");
                // A click back into the title gives it the keys again.
                QTest::mouseClick(title, Qt::LeftButton);
                QTest::keyClick(title, Qt::Key_End);
                QTest::keyClicks(title, "7");
                EXPECT_EQ(doc.ProjectText.Text(), titleBefore + "7");
                doc.Unload();
            }
}

// A set-up file whose title holds characters nobody can type (a tab, CR LF, 0x01, 0x7F): the
// document shows them as read; the first key typed into the title turns them into spaces, as a
// pasted tab becomes one, and Save writes what the box then shows. Both families, both languages.
TEST_F(DocumentKeysTest, ATitleReadWithControlCharactersTakesTheUsersKeys)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray written("A\tB\r\nC\x01\x7F", 8);
    const std::string shown = "A\tB\r\nC\x01\x7F";
    const QByteArray saved("A B C  x", 8);
    // Where each family's set-up file holds the title's characters (its count just before).
    const struct {
        Model model;
        qsizetype at;
    } families[] = {{kModels[1], 313}, {kModels[2], 843}};
    int n = 0;
    for (const auto &family : families)
        for (bool german : {false, true}) {
            SCOPED_TRACE(label(family.model, german));
            const QString path = folder.filePath(QStringLiteral("title%1.ISF").arg(++n));
            document::SetupDocument &made = newDocument(family.model.name, family.model.voltageClass, german);
            made.ProjectText.setText("12345678");
            env.dialogs.fileAnswers.push_back(path.toStdString());
            mainForm().mnuFileSaveAs_Click();
            made.Unload();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            ASSERT_EQ(bytes.mid(family.at - 2, 10), QByteArray("\x08\x00" "12345678", 10));
            bytes.replace(family.at, 8, written);
            file.seek(0);
            file.write(bytes);
            file.close();

            setGerman(german);
            env.dialogs.fileAnswers.push_back(path.toStdString());
            mainForm().mnuFileOpen_Click();
            setGerman(false);
            document::SetupDocument *doc = active();
            ASSERT_NE(doc, nullptr);
            ASSERT_EQ(doc->ProjectText.Text(), shown);
            QLineEdit *title = titleWithTheKeyboard(*doc);
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text().toStdString(), shown);
            QTest::mouseClick(title, Qt::LeftButton);
            QTest::keyClick(title, Qt::Key_End);
            QTest::keyClicks(title, "x");
            EXPECT_EQ(title->text(), QString::fromLatin1(saved));
            EXPECT_EQ(doc->ProjectText.Text(), saved.toStdString());
            EXPECT_EQ(doc->FileChange.Text(), "Yes");
            // One Undo takes the key back; the text stays one the box keeps.
            QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(title->text().toStdString(), doc->ProjectText.Text());

            QTest::keyClick(title, Qt::Key_End);
            QTest::keyClicks(title, "x");
            ASSERT_EQ(doc->ProjectText.Text(), saved.toStdString());
            env.dialogs.fileAnswers.push_back(path.toStdString());
            mainForm().mnuFileSaveAs_Click();
            EXPECT_EQ(doc->FileChange.Text(), "No");
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
            file.close();
            EXPECT_EQ(bytes.mid(family.at - 2, 10), QByteArray("\x08\x00", 2) + saved);
            doc->Unload();
        }
}

// A click (or a double click) on a read-only box leaves the keyboard in its window, at the box's
// place in the window's order: Tab and Shift+Tab go on to the next and the previous control that
// takes the keyboard, the window stays in front, and digits typed then change nothing but the
// control Tab reached. Ctrl+C after a double click copies what the box shows selected.
class ReadOnlyBoxKeysTest : public DocumentKeysTest {
protected:
    // The boxes of the form that only show a value, on the page in front.
    std::vector<forms::TextBox *> readOnlyBoxes(forms::Form &form)
    {
        std::vector<forms::TextBox *> out;
        ui::FormView *view = views->viewFor(form);
        for (forms::Control *c : form.controls())
            if (auto *box = dynamic_cast<forms::TextBox *>(c); box && box->Locked() && !box->MultiLine())
                if (QWidget *w = view ? view->widgetFor(*box) : nullptr; w && w->isVisible())
                    out.push_back(box);
        return out;
    }

    // The dumps of every loaded form.
    static std::map<const forms::Form *, std::vector<std::string>> everyForm()
    {
        std::map<const forms::Form *, std::vector<std::string>> out;
        for (forms::Form *f : forms::Workspace::current().Forms())
            out[f] = testsupport::dumpLines(*f);
        return out;
    }

    // A click (or a double click) on the box, then Tab (or Shift+Tab) and "60".
    void expectTheKeysGoOnFromTheBox(forms::Form &form, forms::TextBox &box, bool doubleClick, bool back)
    {
        SCOPED_TRACE(box.displayName() + (doubleClick ? ", double click" : ", click") + (back ? ", Shift+Tab" : ", Tab"));
        ui::FormView *view = views->viewFor(form);
        ASSERT_NE(view, nullptr);
        auto *line = view->widgetAs<QLineEdit>(box);
        ASSERT_NE(line, nullptr);
        QWidget *window = view->window();
        QMdiArea *area = views->mainWindow()->mdiArea();
        QMdiSubWindow *front = area->currentSubWindow();
        const auto before = everyForm();
        if (doubleClick)
            QTest::mouseDClick(line, Qt::LeftButton);
        else
            QTest::mouseClick(line, Qt::LeftButton);
        // A document's order is that of its own window within the main window's.
        QWidget *expected = neighbourInOrder(line, *views->windowFor(form), !back);
        ASSERT_NE(expected, nullptr);
        uitest::typeKey(window, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget *reached = QApplication::focusWidget();
        ASSERT_NE(reached, nullptr) << "no control has the keyboard";
        forms::Control *control = controlShownBy(form, *view, reached);
        EXPECT_EQ(reached, expected) << "the keyboard went to " << reached->metaObject()->className() << " "
                                     << (control ? control->displayName() : "outside the window");
        for (Qt::Key key : {Qt::Key_6, Qt::Key_0})
            uitest::typeKey(window, key);
        EXPECT_EQ(area->currentSubWindow(), front);
        EXPECT_EQ(forms::Workspace::current().ActiveForm(), front ? formOf(front) : nullptr);
        const auto after = everyForm();
        for (const auto &[f, lines] : before) {
            ASSERT_TRUE(after.count(f));
            std::set<std::string> changed = changedControls(lines, after.at(f));
            // A document counts the user's change of a value as one to save.
            if (f == &form && control && changed.erase(control->displayName()))
                changed.erase("FileChange");
            EXPECT_TRUE(changed.empty()) << f->Name() << ": " << ::testing::PrintToString(changed);
        }
    }

    // Ctrl+C after a double click on the box puts what it shows selected on the clipboard.
    void expectCopyAfterADoubleClick(forms::Form &form, forms::TextBox &box)
    {
        SCOPED_TRACE(box.displayName() + " \"" + box.Text() + "\", Ctrl+C");
        ui::FormView *view = views->viewFor(form);
        auto *line = view->widgetAs<QLineEdit>(box);
        ASSERT_NE(line, nullptr);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseDClick(line, Qt::LeftButton);
        ASSERT_FALSE(line->selectedText().isEmpty());
        uitest::typeKey(view->window(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), line->selectedText().toStdString());
    }

    // Each read-only box of the form in turn, the keyboard first in the given control (if any).
    void expectEveryBox(forms::Form &form, QWidget *keyboardFirst = nullptr)
    {
        const auto boxes = readOnlyBoxes(form);
        EXPECT_FALSE(boxes.empty());
        for (forms::TextBox *box : boxes) {
            for (bool doubleClick : {false, true})
                for (bool back : {false, true}) {
                    if (keyboardFirst)
                        keyboardFirst->setFocus(Qt::MouseFocusReason);
                    expectTheKeysGoOnFromTheBox(form, *box, doubleClick, back);
                }
            if (std::any_of(box->Text().begin(), box->Text().end(), [](char c) { return c >= '0' && c <= '9'; }))
                expectCopyAfterADoubleClick(form, *box);
        }
    }

    static forms::Form *formOf(QMdiSubWindow *sub)
    {
        auto *view = qobject_cast<ui::FormView *>(sub->widget());
        return view ? view->form() : nullptr;
    }
};

// Two documents, one behind the other, of either family in front, in either language: the
// keyboard in the front one's title, a click on each of its read-only boxes (the value boxes
// beside the sliders and the header's model, voltage and current).
TEST_F(ReadOnlyBoxKeysTest, TabAfterAClickOnAReadOnlyBoxGoesOnInItsDocument)
{
    const struct {
        Model behind, front;
    } pairs[] = {{kModels[2], kModels[1]}, {kModels[1], kModels[2]}};
    for (bool german : {false, true})
        for (const auto &pair : pairs) {
            SCOPED_TRACE(label(pair.front, german) + " in front of " + pair.behind.name);
            document::SetupDocument &behind = newDocument(pair.behind.name, pair.behind.voltageClass, german);
            document::SetupDocument &front = newDocument(pair.front.name, pair.front.voltageClass, german);
            QLineEdit *title = titleWithTheKeyboard(front);
            ASSERT_NE(title, nullptr);
            expectEveryBox(front, title);
            // As the user sees it: from the box beside "Acceleration Ramp in Seconds", Shift+Tab
            // goes to its slider and Tab to the slider of the next row.
            ui::FormView *view = views->viewFor(front);
            for (auto [back, row] : {std::pair{true, 2}, std::pair{false, 3}}) {
                title->setFocus(Qt::MouseFocusReason);
                QTest::mouseClick(view->widgetFor(front.Tab1P(2)), Qt::LeftButton);
                uitest::typeKey(views->mainWindow(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
                EXPECT_EQ(QApplication::focusWidget(), view->widgetFor(front.HScroll1(row))) << (back ? "Shift+Tab" : "Tab");
            }
            front.Unload();
            behind.Unload();
        }
}

// The same in the other windows that show read-only boxes, over a document: the wizards (on the
// page of their read-only box), the online monitor and the virtual inverter.
TEST_F(ReadOnlyBoxKeysTest, TabAfterAClickOnAReadOnlyBoxGoesOnInItsWindow)
{
    newDocument(kModels[2].name, kModels[2].voltageClass, false);
    auto &ws = forms::Workspace::current();
    auto pid = [&]() -> forms::Form & {
        auto &wizard = ws.create<wizards::WizardPID>(wizards::Language::German);
        bringToFront(wizard.MaxSP);
        return wizard;
    };
    for (const std::function<forms::Form &()> &make : std::initializer_list<std::function<forms::Form &()>>{
             [&]() -> forms::Form & { return ws.create<wizards::WizardFan>(wizards::Language::English); }, pid,
             [&]() -> forms::Form & { return ws.create<monitor::frmMonitor>(monitor::Language::English); },
             [&]() -> forms::Form & { return ws.create<monitor::frmMonitor>(monitor::Language::German); },
             [&]() -> forms::Form & { return ws.create<simulator::frmInverter>(); }}) {
        forms::Form &form = make();
        SCOPED_TRACE(form.Name());
        form.Show();
        ui::FormView *view = views->viewFor(form);
        ASSERT_NE(view, nullptr);
        QApplication::setActiveWindow(view->window());
        expectEveryBox(form);
        form.Unload();
    }
}

} // namespace
