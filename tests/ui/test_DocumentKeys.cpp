// What the pointer and the keys do to a document's values in the program's own windows: a wheel
// turn over a list, a click on a value box, typing into a title read from a file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "UiTest.h"
#include "app/Composition.h"
#include "forms/Controls.h"
#include "forms/Workspace.h"
#include "select/SelectFixture.h"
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

} // namespace
