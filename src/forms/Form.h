#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/Control.h"

namespace orvane::forms {

class Workspace;

// What changed on a form; the view follows.
enum class FormEvent {
    Loaded,
    Caption,
    Geometry,
    Visible,
    WindowState,
    Enabled,
    ControlAdded,
    ControlRemoved,
    Refresh,
    ZOrder,
    // The control given the focus (the event's control).
    Focus,
    Activated,
    Unloaded,
    Other,
};

enum class ShowMode { Modeless = 0, Modal = 1 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
// Why a form is asked to unload.
enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3, MdiParent = 4, OwnerClosing = 5 };

// A window of the program: its own properties, its controls and its life cycle. A form is
// created through the workspace, loaded once (Form_Load), shown modally or modelessly, and
// unloaded (Form_Unload may veto). A form unloaded from inside its own handler stays valid until
// that handler has returned; a reload of a default instance starts from the design state.
class Form : public std::enable_shared_from_this<Form> {
public:
    using Observer = std::function<void(Form &, FormEvent, Control *)>;

    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    const std::string &Name() const { return m_name; }

    // Design properties.
    bool isMDIForm() const { return m_isMdiForm; }
    bool MDIChild() const { return m_mdiChild; }
    bool ControlBox() const { return m_controlBox; }
    void setControlBox(bool b) { m_controlBox = b; }
    // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable tool window.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int s) { m_borderStyle = s; }
    bool MinButton() const { return m_minButton; }
    void setMinButton(bool b) { m_minButton = b; }
    bool MaxButton() const { return m_maxButton; }
    void setMaxButton(bool b) { m_maxButton = b; }
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool b) { m_keyPreview = b; }
    // Where a window that was never placed opens: centred over its owner (or the screen when it
    // has none), or centred on the screen.
    enum class StartUp { CenterOwner, CenterScreen };
    StartUp StartUpPosition() const { return m_startUpPosition; }
    void setStartUpPosition(StartUp p) { m_startUpPosition = p; }
    // Whether the window has a button of its own in the task bar.
    bool ShowInTaskbar() const { return m_showInTaskbar; }
    void setShowInTaskbar(bool b) { m_showInTaskbar = b; }
    const std::string &Icon() const { return m_icon; }
    void setIcon(const std::string &i) { m_icon = i; }
    Color BackColor() const { return m_backColor; }
    void setBackColor(Color c);

    const std::string &Caption() const { return m_caption; }
    void setCaption(const std::string &c);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void Move(int left, int top, int width, int height);
    // The inner size (without frame and caption), as the view reports it.
    int ScaleWidth() const { return m_scaleWidth > 0 ? m_scaleWidth : m_width; }
    int ScaleHeight() const { return m_scaleHeight > 0 ? m_scaleHeight : m_height; }
    void setScaleSize(int w, int h);
    // The view's report of a new inner size: records it and runs Form_Resize when it changed.
    void userResized(int w, int h);

    WindowState windowState() const { return m_windowState; }
    void setWindowState(WindowState s);

    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool e);

    bool isLoaded() const { return m_loaded; }
    bool isModal() const { return m_modalDepth > 0; }
    Form *owner() const { return m_owner; }

    // Life cycle.
    void Load();
    // Runs Form_QueryUnload and Form_Unload; returns false when one of them vetoed. An MDI form
    // unloads its children first and stops at the first veto.
    bool Unload(UnloadMode mode = UnloadMode::Code);
    void Show(ShowMode mode = ShowMode::Modeless, Form *owner = nullptr);
    void Hide();
    void Refresh();
    void ZOrder(int position = 0);

    // The control that has (or was last given) the focus; null when none was.
    Control *ActiveControl() const { return m_activeControl; }
    // Control::SetFocus lands here; the view moves the focus to it.
    void setActiveControl(Control *c);
    // The view's report that the user moved the focus (Tab, a click) to one of the form's
    // controls: records it without asking the view to move the focus.
    void userFocus(Control *c);

    // The view's requests: the user closed the window or activated it.
    void userClose();
    void userActivate();
    // The view's report of the window's outer bounds as they are on the screen, also while it is
    // minimized or maximized. Records them without asking the view to move the window.
    void userBounds(int left, int top, int width, int height);
    // When set, the user's close request (and Esc in a form that asks for it) runs this in place
    // of the ordinary unload; for forms without a control box.
    std::function<void()> closeRequest;

    // The controls, in z-order from back to front (the order of creation unless moved).
    const std::vector<Control *> &controls() const { return m_controls; }
    Control *findControl(const std::string &name, int index = -1) const;

    int addObserver(Observer observer);
    void removeObserver(int id);

    // Called by controls as they are created, destroyed and reordered.
    void registerControl(Control *c);
    void unregisterControl(Control *c);
    void moveControlZ(Control *c, int position);
    void notify(FormEvent e, Control *c = nullptr);

    Workspace &workspace() const;

protected:
    void setMDIForm(bool b) { m_isMdiForm = b; }
    void setMDIChild(bool b) { m_mdiChild = b; }

    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int &Cancel, UnloadMode mode)
    {
        (void)Cancel;
        (void)mode;
    }
    virtual void Form_Unload(int &Cancel) { (void)Cancel; }
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}

private:
    friend class Workspace;
    std::string m_name;
    std::string m_caption;
    bool m_isMdiForm = false;
    bool m_mdiChild = false;
    bool m_controlBox = true;
    int m_borderStyle = 2;
    bool m_minButton = true;
    bool m_maxButton = true;
    bool m_keyPreview = false;
    StartUp m_startUpPosition = StartUp::CenterOwner;
    bool m_showInTaskbar = true;
    std::string m_icon;
    Color m_backColor = colors::ButtonFace;
    int m_left = 0, m_top = 0, m_width = 4800, m_height = 3600;
    int m_scaleWidth = 0, m_scaleHeight = 0;
    WindowState m_windowState = WindowState::Normal;
    bool m_visible = false;
    bool m_enabled = true;
    bool m_loaded = false;
    bool m_unloading = false;
    int m_modalDepth = 0;
    Form *m_owner = nullptr;
    Control *m_activeControl = nullptr;
    std::vector<Control *> m_controls;
    std::vector<std::pair<int, Observer>> m_observers;
    int m_nextObserver = 1;
};

} // namespace orvane::forms
