#pragma once

#include <map>
#include <memory>

#include <QObject>
#include <QPointer>

#include "forms/Form.h"
#include "forms/Workspace.h"
#include "ui/FormView.h"
#include "ui/MdiMainWindow.h"

class QWidget;

namespace orvane::ui {

// Shows the workspace's forms: the MDI form as the main window, its child windows in the main
// window's area, every other form as a window of its own (owned modeless forms as tool windows
// over their owner, modal forms application-modal). A window follows its form's caption, place,
// size, window state, enabled state and visibility, and goes when the form unloads. The user's
// moves, resizes and window-state changes are reported back to the model.
class ViewManager : public QObject {
    Q_OBJECT
public:
    explicit ViewManager(forms::Workspace &workspace = forms::Workspace::current(), QObject *parent = nullptr);
    ~ViewManager() override;

    MdiMainWindow *mainWindow() const { return m_main; }
    FormView *viewFor(const forms::Form &form) const;
    // The window that shows the form: its own top-level window, its MDI child frame, or the
    // main window.
    QWidget *windowFor(const forms::Form &form) const;

signals:
    // The MDI form has unloaded: the program is over.
    void mainFormUnloaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        forms::Form *form = nullptr;
        std::weak_ptr<forms::Form> weak;
        bool managed = false;
        int observer = 0;
        QPointer<FormView> view;
        QPointer<QWidget> window;
        bool mdiChild = false;
        bool main = false;
    };

    void adopt(forms::Form *form);
    void drop(forms::Form *form, bool touchForm);
    void onFormEvent(forms::Form &form, forms::FormEvent e);
    void onWorkspace(forms::WorkspaceEvent e, forms::Form *form);
    void showWindow(Entry &entry);
    // Hides the window; one that holds the keyboard hands it back to the window it was over.
    void hideWindow(const Entry &entry);
    void placeWindow(Entry &entry);
    void applyWindowState(Entry &entry);
    void reportBounds(Entry &entry);
    Entry *entryForWindow(QObject *window);
    void syncActive();
    // After the toolkit has made the shown main window's platform window anew.
    void followMainRemade();

    forms::Workspace *m_workspace;
    int m_workspaceObserver = 0;
    std::map<forms::Form *, Entry> m_entries;
    QPointer<MdiMainWindow> m_main;
    int m_following = 0;
    bool m_mainRemade = false;
};

} // namespace orvane::ui
