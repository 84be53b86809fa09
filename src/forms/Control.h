#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::forms {

class Form;

// A colour word as the program writes it: 0x00BBGGRR for a plain colour, or 0x800000nn for one of
// the system colours, which are kept symbolic and compare exactly.
using Color = std::uint32_t;

namespace colors {
inline constexpr Color Black = 0x000000;
inline constexpr Color White = 0xFFFFFF;
inline constexpr Color Red = 0x0000FF;
inline constexpr Color Green = 0x00FF00;
inline constexpr Color Blue = 0xFF0000;
inline constexpr Color Yellow = 0x00FFFF;
inline constexpr Color ScrollBars = 0x80000000;
inline constexpr Color Desktop = 0x80000001;
inline constexpr Color MenuBar = 0x80000004;
inline constexpr Color WindowBackground = 0x80000005;
inline constexpr Color WindowFrame = 0x80000006;
inline constexpr Color MenuText = 0x80000007;
inline constexpr Color WindowText = 0x80000008;
inline constexpr Color ApplicationWorkspace = 0x8000000C;
inline constexpr Color Highlight = 0x8000000D;
inline constexpr Color HighlightText = 0x8000000E;
inline constexpr Color ButtonFace = 0x8000000F;
inline constexpr Color ButtonShadow = 0x80000010;
inline constexpr Color GrayText = 0x80000011;
inline constexpr Color ButtonText = 0x80000012;
inline constexpr Color InfoText = 0x80000017;
inline constexpr Color InfoBackground = 0x80000018;

inline constexpr bool isSystem(Color c) { return (c & 0xFF000000u) == 0x80000000u; }
// Builds a plain colour word from its red, green and blue parts.
inline constexpr Color rgb(int r, int g, int b)
{
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
} // namespace colors

// What changed on a control; the view redraws only that.
enum class Prop {
    Caption,
    Text,
    Value,
    Range,
    Items,
    Selection,
    Visible,
    Enabled,
    ToolTip,
    Colors,
    Font,
    Geometry,
    ZOrder,
    Checked,
    Locked,
    Picture,
    Panels,
    Buttons,
    Tabs,
    Shape,
    Interval,
    Other,
};

enum class ControlKind {
    ScrollBar,
    TextBox,
    Label,
    ComboBox,
    ListBox,
    OptionButton,
    CheckBox,
    CommandButton,
    Frame,
    PictureBox,
    Image,
    Shape,
    Line,
    TabStrip,
    ProgressBar,
    Timer,
    Menu,
    StatusBar,
    Toolbar,
    CommonDialog,
    SerialPort,
    Gauge,
    Custom,
};

// Marks the running of event handlers. Events fire synchronously and nest; the depth tells the
// view and the workspace whether program code is running.
class EventScope {
public:
    EventScope();
    ~EventScope();
    EventScope(const EventScope &) = delete;
    EventScope &operator=(const EventScope &) = delete;
    static int depth();
};

// Runs an event handler of a control while keeping its form alive, so that a form may unload
// itself from inside its own handler.
void fireEvent(Form *form, const std::function<void()> &handler);

// Runs a user action (a click, a pick, a scroll). A run-time error that escapes from it goes to
// the error-escape service and the program goes on.
void runUserAction(Form *form, const std::function<void()> &action);

// The base of every control: identity, geometry in twips, common properties and the observers
// through which the view follows the model.
class Control {
    friend class FormSnapshot;

public:
    using Observer = std::function<void(Control &, Prop)>;

    Control(Form *form, ControlKind kind, std::string name, int index = -1);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    ControlKind kind() const { return m_kind; }
    const std::string &Name() const { return m_name; }
    // The index within its control array, or -1 for a single control.
    int Index() const { return m_index; }
    bool isArrayElement() const { return m_index >= 0; }
    Form *form() const { return m_form; }

    // The control (frame, picture box) this one sits in; null for the form itself.
    Control *Container() const { return m_container; }
    void setContainer(Control *container);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void Move(int left, int top, int width, int height);
    void Move(int left, int top);

    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool v);

    const std::string &ToolTipText() const { return m_toolTip; }
    void setToolTipText(const std::string &t);

    Color ForeColor() const { return m_foreColor; }
    void setForeColor(Color c);
    Color BackColor() const { return m_backColor; }
    void setBackColor(Color c);

    // The font of a control until something changes it.
    static constexpr double DefaultFontSize = 8.25;
    static constexpr const char *DefaultFontName = "Sans Serif";
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool b);
    double FontSize() const { return m_fontSize; }
    void setFontSize(double s);
    const std::string &FontName() const { return m_fontName; }
    void setFontName(const std::string &n);

    const std::string &Tag() const { return m_tag; }
    void setTag(const std::string &t) { m_tag = t; }

    int TabIndex() const { return m_tabIndex; }
    void setTabIndex(int i) { m_tabIndex = i; }

    // 0 brings the control to the front of its siblings, 1 sends it to the back.
    void ZOrder(int position = 0);
    // Gives the control the focus (it becomes its form's ActiveControl); error 5 while it cannot
    // take it.
    void SetFocus();
    // Whether the control can have the focus and take keys: it and every container it sits in are
    // visible and enabled.
    bool canTakeFocus() const;

    int addObserver(Observer observer);
    void removeObserver(int id);

    // The control's full name as messages show it: "HScroll1(5)" or "cmdOK".
    std::string displayName() const;

protected:
    void notify(Prop p);
    // Sets a property and tells the observers, when the value differs.
    template <class T, class V>
    void assign(T &member, const V &value, Prop p)
    {
        if (member == value)
            return;
        member = value;
        notify(p);
    }
    // Runs one of this control's handlers for the user, when the user can act on the control.
    void userFire(const std::function<void()> &handler);
    // Runs one of this control's event handlers.
    void fire(const std::function<void()> &handler);
    bool userCanAct() const;

private:
    Form *m_form;
    ControlKind m_kind;
    std::string m_name;
    int m_index;
    Control *m_container = nullptr;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    std::string m_toolTip;
    Color m_foreColor = colors::WindowText;
    Color m_backColor = colors::ButtonFace;
    bool m_fontBold = false;
    double m_fontSize = DefaultFontSize;
    std::string m_fontName = DefaultFontName;
    std::string m_tag;
    int m_tabIndex = 0;
    std::vector<std::pair<int, Observer>> m_observers;
    int m_nextObserver = 1;
};

} // namespace orvane::forms
