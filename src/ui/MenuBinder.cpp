/*
 * Turns a form's menu tree into Qt actions and carries clicks back to the model. rebuild() throws
 * the old bar away and walks the form's controls, build() descends through the sub-menus, and
 * apply() copies an item's state to its action. The map from items to actions lets follow() update
 * one entry in place and rebuild just when the structure changes. The handlers point straight at
 * the form's menu objects, so they test m_form before touching them, and release() clears it.
 */
#include "ui/MenuBinder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "forms/Controls.h"
#include "forms/Form.h"

namespace orvane::ui {

using namespace orvane::forms;

MenuBinder::MenuBinder(Form &form, QMenuBar *bar, QObject *parent) : QObject(parent), m_form(&form), m_bar(bar)
{
    rebuild();
}

MenuBinder::~MenuBinder() { clear(); }

void MenuBinder::clear()
{
    m_actions.clear();
    // A menu may be rebuilt from inside one of its own signals: let the old ones go later.
    for (auto &menu : m_topMenus) {
        if (!menu)
            continue;
        if (m_bar)
            m_bar->removeAction(menu->menuAction());
        menu->deleteLater();
    }
    // Separators on the bar belong to no top menu, so the loop above does not reach them.
    if (m_bar)
        for (QAction *action : m_bar->actions())
            if (action->isSeparator())
                m_bar->removeAction(action);
    m_topMenus.clear();
}

void MenuBinder::release()
{
    clear();
    // Menus waiting for their deferred deletion can still send signals; the null form makes their
    // handlers return.
    m_form = nullptr;
}

QAction *MenuBinder::actionFor(const Menu &menu) const
{
    auto it = m_actions.find(&menu);
    return it == m_actions.end() ? nullptr : it->second.data();
}

void MenuBinder::rebuild()
{
    clear();
    if (!m_form || !m_bar)
        return;
    for (Control *c : m_form->controls()) {
        if (c->kind() != ControlKind::Menu)
            continue;
        auto *menu = static_cast<Menu *>(c);
        // Items with a parent are reached from that parent through subItems(); taking them here
        // too would list them twice.
        if (menu->parentMenu())
            continue;
        if (menu->isSeparator()) {
            QAction *sep = m_bar->addSeparator();
            m_actions[menu] = sep;
            apply(*menu, sep);
            continue;
        }
        auto *top = new QMenu(m_bar);
        m_topMenus.emplace_back(top);
        m_bar->addMenu(top);
        m_actions[menu] = top->menuAction();
        apply(*menu, top->menuAction());
        // Opening a menu is its click; a window-list menu then lists the child windows.
        connect(top, &QMenu::aboutToShow, this, [this, menu, top] {
            if (!m_form)
                return;
            menu->userClick();
            // The click runs first and may release the form, so m_form is tested again before the
            // menu is read.
            if (m_form && menu->WindowList() && windowList)
                windowList(top);
        });
        for (Menu *item : menu->subItems())
            build(*item, top);
    }
}

void MenuBinder::build(Menu &menu, QMenu *into)
{
    if (menu.isSeparator()) {
        QAction *sep = into->addSeparator();
        m_actions[&menu] = sep;
        apply(menu, sep);
        return;
    }
    if (!menu.subItems().empty()) {
        QMenu *sub = into->addMenu(QString());
        m_actions[&menu] = sub->menuAction();
        apply(menu, sub->menuAction());
        connect(sub, &QMenu::aboutToShow, this, [this, &menu] {
            if (m_form)
                menu.userClick();
        });
        for (Menu *item : menu.subItems())
            build(*item, sub);
        return;
    }
    QAction *action = into->addAction(QString());
    m_actions[&menu] = action;
    apply(menu, action);
    connect(action, &QAction::triggered, this, [this, &menu, action = QPointer<QAction>(action)] {
        if (!m_form)
            return;
        menu.userClick();
        // The model decides the check mark, whatever Qt did to it.
        if (m_form && action)
            apply(menu, action);
    });
}

void MenuBinder::apply(Menu &menu, QAction *action)
{
    // A separator takes just its visibility from the model.
    if (!menu.isSeparator()) {
        action->setText(QString::fromStdString(menu.Caption()));
        action->setShortcut(QKeySequence(QString::fromStdString(menu.Shortcut()), QKeySequence::PortableText));
        // An item is checkable only while checked. Clicking it makes Qt clear the mark before
        // triggered arrives, so the handler applies the model's value again.
        action->setCheckable(menu.Checked());
        action->setChecked(menu.Checked());
        action->setEnabled(menu.Enabled());
    }
    action->setVisible(menu.Visible());
}

void MenuBinder::follow(Menu &menu, Prop p)
{
    if (!m_form)
        return;
    if (p == Prop::Items) {
        rebuild();
        return;
    }
    QAction *action = actionFor(menu);
    if (!action) {
        // A separator that became an item (or the reverse) changes the structure.
        if (p == Prop::Caption)
            rebuild();
        return;
    }
    // For example, a caption changed from "-" to "Open" needs a real item where the separator
    // stood.
    if (p == Prop::Caption && menu.isSeparator() != action->isSeparator()) {
        rebuild();
        return;
    }
    apply(menu, action);
}

} // namespace orvane::ui
