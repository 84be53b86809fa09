#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QMenuBar>
#include <QObject>
#include <QPointer>

#include "forms/Control.h"

class QAction;
class QMenu;

namespace orvane::forms {
class Form;
class Menu;
} // namespace orvane::forms

namespace orvane::ui {

// Builds a menu bar from a form's menu tree and keeps it in step: the form's menu items without
// a parent are the entries of the bar, in the order of the form's controls; "-" is a separator;
// "&" marks the access key; shortcuts, check marks, enabled and visible follow the model.
class MenuBinder : public QObject {
    Q_OBJECT
public:
    MenuBinder(forms::Form &form, QMenuBar *bar, QObject *parent = nullptr);
    ~MenuBinder() override;

    QMenuBar *menuBar() const { return m_bar; }
    // Builds the whole bar again from the model.
    void rebuild();
    void follow(forms::Menu &menu, forms::Prop p);
    // The form is going: the bar is emptied and nothing is touched any more.
    void release();

    // The action that stands for a menu item (its sub-menu's action for a menu).
    QAction *actionFor(const forms::Menu &menu) const;
    // Adds the window list to a window-list menu as it opens.
    std::function<void(QMenu *)> windowList;

private:
    void build(forms::Menu &menu, QMenu *into);
    void apply(forms::Menu &menu, QAction *action);
    void clear();

    forms::Form *m_form;
    QPointer<QMenuBar> m_bar;
    std::vector<QPointer<QMenu>> m_topMenus;
    std::map<const forms::Menu *, QPointer<QAction>> m_actions;
};

} // namespace orvane::ui
