/*
 * Shows an MDI form of the model as a main window and keeps the active child the same on both
 * sides. A choice made in the area or in the window list goes to the model through userActivate(),
 * and showActive() then displays the child the model settled on. While the program itself changes
 * the area, m_following is set, so that the activation signal this raises is not taken for a
 * user's choice. Closing goes the same way: the event is refused and the model is asked.
 */
#include "ui/MdiMainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "forms/Form.h"
#include "forms/Workspace.h"
#include "ui/Colors.h"
#include "ui/FormView.h"
#include "ui/MenuBinder.h"
#include "ui/Pictures.h"

namespace orvane::ui {

using namespace orvane::forms;

MdiMainWindow::MdiMainWindow(Form &mdiForm, QWidget *parent) : QMainWindow(parent), m_area(new QMdiArea(this))
{
    setObjectName(QString::fromStdString(mdiForm.Name()));
    setWindowIcon(appIcon());
    setContextMenuPolicy(Qt::PreventContextMenu); // the bars are shown and hidden by the program
    setCentralWidget(m_area);
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);

    FormView::Chrome chrome;
    chrome.menuBar = menuBar();
    chrome.placeToolbar = [this](QToolBar *bar) { addToolBar(Qt::TopToolBarArea, bar); };
    chrome.placeStatusBar = [this](QStatusBar *bar) { setStatusBar(bar); };
    m_controls = new FormView(mdiForm, this, chrome);
    m_controls->hide();
    // The hook runs as a window-list menu opens, so the list is made afresh from the windows shown
    // at that moment.
    if (MenuBinder *menus = m_controls->menus())
        menus->windowList = [this](QMenu *menu) { fillWindowList(menu); };
    followBackground();

    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        if (m_following || !sub)
            return;
        Form *child = formOf(sub);
        if (!child)
            return;
        child->userActivate();
        // The model has the last word.
        showActive(Workspace::current().ActiveForm());
    });
}

MdiMainWindow::~MdiMainWindow()
{
    // The area's windows are closed as this window goes: what the area reports then (another
    // window activated) is no user's choice, and this window is half gone by then.
    disconnect(m_area, nullptr, this, nullptr);
}

Form *MdiMainWindow::form() const { return m_controls->form(); }

Form *MdiMainWindow::formOf(QMdiSubWindow *sub)
{
    auto *view = sub ? qobject_cast<FormView *>(sub->widget()) : nullptr;
    return view ? view->form() : nullptr;
}

QMdiSubWindow *MdiMainWindow::addChild(FormView *child)
{
    // Adding a window can make the area report an activation, which must not reach the model as a
    // click.
    m_following = true;
    QMdiSubWindow *sub = m_area->addSubWindow(child);
    // A sub-window made by the area deletes itself when closed. Without this, a closed child could
    // not be shown again.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->hide();
    m_following = false;
    return sub;
}

QMdiSubWindow *MdiMainWindow::subWindowFor(const Form &child) const
{
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (formOf(sub) == &child)
            return sub;
    return nullptr;
}

Form *MdiMainWindow::shownActiveChild() const { return formOf(m_area->currentSubWindow()); }

void MdiMainWindow::showActive(Form *child)
{
    QMdiSubWindow *sub = child ? subWindowFor(*child) : nullptr;
    // A hidden child is left alone, and so is the current one. With no child to show, the area
    // keeps its present window.
    if (!sub || !sub->isVisible() || m_area->currentSubWindow() == sub)
        return;
    m_following = true;
    m_area->setActiveSubWindow(sub);
    m_following = false;
}

void MdiMainWindow::followBackground()
{
    if (Form *f = form())
        m_area->setBackground(toQColor(f->BackColor()));
}

void MdiMainWindow::fillWindowList(QMenu *menu)
{
    // A null pointer here is an entry that went together with an earlier menu.
    for (auto &action : m_windowListActions)
        if (action)
            menu->removeAction(action), action->deleteLater();
    m_windowListActions.clear();
    std::vector<QMdiSubWindow *> shown;
    // Creation order keeps a child's number steady, whereas the area's own activation order
    // changes with each switch.
    for (QMdiSubWindow *sub : m_area->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && formOf(sub))
            shown.push_back(sub);
    if (shown.empty())
        return;
    m_windowListActions.emplace_back(menu->addSeparator());
    int n = 1;
    for (QMdiSubWindow *sub : shown) {
        Form *child = formOf(sub);
        // A doubled "&" shows as a plain one: the caption "R&D" gives the entry "&1 R&&D", whose
        // access key is 1.
        QString caption = QString::fromStdString(child->Caption()).replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *action = menu->addAction(QStringLiteral("&%1 %2").arg(n++).arg(caption));
        action->setCheckable(true);
        action->setChecked(sub == m_area->currentSubWindow());
        // The window may go before the entry is chosen; the pointer is then null and formOf()
        // returns null for it.
        QPointer<QMdiSubWindow> target(sub);
        connect(action, &QAction::triggered, this, [this, target] {
            if (Form *f = formOf(target))
                f->userActivate();
            showActive(Workspace::current().ActiveForm());
        });
        m_windowListActions.emplace_back(action);
    }
}

void MdiMainWindow::closeEvent(QCloseEvent *event)
{
    // The model decides: its children may veto, and an unload takes the window away.
    event->ignore();
    if (Form *f = form())
        f->userClose();
}

} // namespace orvane::ui
