#pragma once

#include <vector>

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QAction;
class QMenu;

namespace orvane::forms {
class Form;
}

namespace orvane::ui {

class FormView;

// The program's multiple-document main window, drawn from an MDI form of the model: the menu bar
// from its menu tree, its toolbar (captions under the pictures) and status bar, and an area that
// holds the child windows. The child the view shows active is always the model's active child;
// activating a child in the view activates it in the model.
class MdiMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiMainWindow(forms::Form &mdiForm, QWidget *parent = nullptr);
    ~MdiMainWindow() override;

    forms::Form *form() const;
    QMdiArea *mdiArea() const { return m_area; }
    // The binder of the MDI form's own controls (menus, toolbar, status bar, timers).
    FormView *formView() const { return m_controls; }

    // Puts a child window's view into the area (hidden until shown).
    QMdiSubWindow *addChild(FormView *child);
    QMdiSubWindow *subWindowFor(const forms::Form &child) const;
    // The child form whose window the area shows as the current one.
    forms::Form *shownActiveChild() const;
    // Makes the area show this child as the active one (the model's choice).
    void showActive(forms::Form *child);
    // Follows the form's background colour.
    void followBackground();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillWindowList(QMenu *menu);
    static forms::Form *formOf(QMdiSubWindow *sub);

    QMdiArea *m_area;
    FormView *m_controls;
    bool m_following = false;
    std::vector<QPointer<QAction>> m_windowListActions;
};

} // namespace orvane::ui
