#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Control.h"

namespace orvane::forms {

using Handler = std::function<void()>;

// A scroll bar ("slider"): 16-bit range and value. Min may lie above Max (a reversed range).
class ScrollBar : public Control {
    friend class FormSnapshot;

public:
    ScrollBar(Form *form, std::string name, int index = -1);

    std::int16_t Min() const { return m_min; }
    std::int16_t Max() const { return m_max; }
    std::int16_t Value() const { return m_value; }
    std::int16_t SmallChange() const { return m_smallChange; }
    std::int16_t LargeChange() const { return m_largeChange; }

    // A value outside the range raises error 380 and changes nothing; the current value fires
    // nothing; any other value fires Change before the setter returns.
    void setValue(int v);
    // A limit that cuts the value moves the value to that limit and fires Change.
    void setMin(int v);
    void setMax(int v);
    void setSmallChange(int v);
    void setLargeChange(int v);

    // The lower and upper end of the range, whichever of Min and Max they are.
    std::int16_t low() const { return m_min < m_max ? m_min : m_max; }
    std::int16_t high() const { return m_min < m_max ? m_max : m_min; }

    // User input: a released thumb, an arrow or a page click. Dragging reports nothing.
    void userScroll(int v);
    // Steps as the arrows and the track do: +1/-1 small steps, +2/-2 large steps, towards Max
    // for positive counts.
    void userStep(int steps);

    Handler Change;
    Handler Scroll;

private:
    void clampAfterLimitChange(std::int16_t newLimit);
    std::int16_t m_min = 0;
    std::int16_t m_max = 32767;
    std::int16_t m_value = 0;
    std::int16_t m_smallChange = 1;
    std::int16_t m_largeChange = 1;
};

class TextBox : public Control {
    friend class FormSnapshot;

public:
    TextBox(Form *form, std::string name, int index = -1);

    const std::string &Text() const { return m_text; }
    // Fires Change when the text differs. MaxLength limits the user's typing only, in characters
    // (not bytes of the UTF-8 text).
    void setText(const std::string &t);
    bool Locked() const { return m_locked; }
    void setLocked(bool b);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n) { m_maxLength = n; }
    bool MultiLine() const { return m_multiLine; }
    void setMultiLine(bool b) { m_multiLine = b; }
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return m_alignment; }
    void setAlignment(int a);
    // A box whose text goes into a file of one Windows-1252 byte a character holds only the
    // characters that code page has: the others are left out of what the user types or pastes and
    // of a text set by code, so the box holds what the file stores.
    bool OneByteCharacters() const { return m_oneByteCharacters; }
    void setOneByteCharacters(bool b);

    // The user's typing; refused while the box is locked or disabled. A single-line box takes
    // line breaks, tabs and other control characters (from a paste) as spaces; a text set by code
    // (a file's) stays as it is.
    void userEdit(const std::string &t);
    // What the box keeps of a text the user puts in, before MaxLength: a single line's line
    // breaks, tabs and other control characters as spaces, and in a box of one-byte characters
    // only the characters Windows-1252 has.
    std::string typedText(std::string_view t) const;
    // A key the user typed, as its character code (Enter 13, Esc 27, Backspace 8). The KeyPress
    // handler may change it; 0 means the key is swallowed. Returns the code that stands.
    int userKeyPress(int keyAscii);

    Handler Change;
    std::function<void(int &KeyAscii)> KeyPress;

private:
    std::string m_text;
    bool m_locked = false;
    int m_maxLength = 0;
    bool m_multiLine = false;
    bool m_oneByteCharacters = false;
    int m_alignment = 0;
};

class Label : public Control {
public:
    Label(Form *form, std::string name, int index = -1);

    const std::string &Caption() const { return m_caption; }
    void setCaption(const std::string &c);
    int Alignment() const { return m_alignment; }
    void setAlignment(int a);
    bool BorderStyle() const { return m_border; }
    void setBorderStyle(bool b);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool b) { m_autoSize = b; }
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool b) { m_wordWrap = b; }
    // 0 transparent, 1 opaque.
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int s);

    void userClick();
    void userDblClick();

    Handler Click;
    Handler DblClick;

private:
    std::string m_caption;
    int m_alignment = 0;
    bool m_border = false;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    int m_backStyle = 1;
};

// What the drop-down list and the list box share: items, selection and the Click rules.
class ListControl : public Control {
    friend class FormSnapshot;

public:
    ListControl(Form *form, ControlKind kind, std::string name, int index);

    int ListCount() const { return static_cast<int>(m_items.size()); }
    // The item at i; "" past the end; a negative index below -1 raises 381.
    std::string List(int i) const;
    void setList(int i, const std::string &text);
    const std::vector<std::string> &items() const { return m_items; }
    int ListIndex() const { return m_listIndex; }
    // Selecting another item fires Click; selecting the current one fires nothing.
    // -1 clears the selection; anything else outside the items raises 380.
    void setListIndex(int i);
    bool Sorted() const { return m_sorted; }
    void setSorted(bool s) { m_sorted = s; }
    std::int32_t ItemData(int i) const;
    void setItemData(int i, std::int32_t v);
    int NewIndex() const { return m_newIndex; }

    // Adds an item (in order when sorted, else at the end or at the given index). The selection
    // stays on the same item; adding to an empty list selects nothing.
    void AddItem(const std::string &text, int index = -1);
    // Removes an item; removing the selected one leaves nothing selected.
    void RemoveItem(int index);
    void Clear();

    // The text of the selected item, or "" when nothing is selected.
    std::string selectedText() const;
    // The index of the first item with exactly this text, or -1.
    int findItem(const std::string &text) const;

    // The user picks an item: Click fires even when it is the current one.
    void userPick(int index);

    Handler Click;
    Handler DblClick;

protected:
    void selectIndex(int i, bool fireAlways);
    // Leaves no item selected, without a Click.
    void dropSelection();
    // A drop-down list clicks when the user picks its current item again; a list box does not.
    bool m_pickCurrentClicks = false;

private:
    std::vector<std::string> m_items;
    std::vector<std::int32_t> m_itemData;
    int m_listIndex = -1;
    int m_newIndex = -1;
    bool m_sorted = false;
};

// A drop-down list. Style 2 (the default) allows only its items; style 0 lets the user type.
class ComboBox : public ListControl {
    friend class FormSnapshot;

public:
    enum Style { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };
    ComboBox(Form *form, std::string name, int index = -1);

    int Style() const { return m_style; }
    void setStyle(int s) { m_style = s; }

    std::string Text() const;
    // In a drop-down list: selects the first item with this text (Click as for ListIndex);
    // a text no item holds raises 383. In a typing combo: selects the item with this text as
    // ListIndex does, or else takes the text with no item selected and fires Change.
    void setText(const std::string &t);
    // Typing in a combo of style 0: the text with no item selected; fires Change, never Click
    // (Click is a pick of a list entry). The text is one line: see typedText.
    void userEdit(const std::string &t);
    // What the box keeps of a text the user types or pastes: line breaks, tabs and other control
    // characters become spaces.
    std::string typedText(std::string_view t) const;
    // A key the user typed into a combo of style 0 (see TextBox::userKeyPress).
    int userKeyPress(int keyAscii);

    Handler Change;
    std::function<void(int &KeyAscii)> KeyPress;

private:
    void setFreeText(const std::string &t);
    int m_style = DropdownList;
    std::string m_freeText;
};

class ListBox : public ListControl {
public:
    ListBox(Form *form, std::string name, int index = -1);
    std::string Text() const { return selectedText(); }
    // Selects the first item with this text; a text no item holds raises 383.
    void setText(const std::string &t);
};

class OptionButton : public Control {
    friend class FormSnapshot;

public:
    OptionButton(Form *form, std::string name, int index = -1);

    const std::string &Caption() const { return m_caption; }
    void setCaption(const std::string &c);
    bool Value() const { return m_value; }
    // true selects this button, clears the others of its group and fires Click when it was not
    // selected; false just clears it.
    void setValue(bool v);
    // 0 standard, 1 graphical (drawn as a push button).
    int Style() const { return m_style; }
    void setStyle(int s) { m_style = s; }

    // The buttons that form one group: the elements of the same control array, or the single
    // buttons of the same container.
    std::vector<OptionButton *> group() const;

    void userClick();
    // An arrow key on the button: the focus moves to the next button of its group (step 1) or
    // the previous one (step -1), top to bottom and round, past those that cannot take the focus,
    // and that button is selected as a click selects it.
    void userArrow(int step);

    Handler Click;

private:
    std::string m_caption;
    bool m_value = false;
    int m_style = 0;
};

class CheckBox : public Control {
    friend class FormSnapshot;

public:
    CheckBox(Form *form, std::string name, int index = -1);

    const std::string &Caption() const { return m_caption; }
    void setCaption(const std::string &c);
    // 0 unchecked, 1 checked, 2 grayed; a change fires Click.
    int Value() const { return m_value; }
    void setValue(int v);
    void userClick();

    Handler Click;

private:
    std::string m_caption;
    int m_value = 0;
};

class CommandButton : public Control {
public:
    CommandButton(Form *form, std::string name, int index = -1);

    const std::string &Caption() const { return m_caption; }
    void setCaption(const std::string &c);
    bool Default() const { return m_default; }
    void setDefault(bool b) { m_default = b; }
    bool Cancel() const { return m_cancel; }
    void setCancel(bool b) { m_cancel = b; }
    // 0 standard, 1 graphical.
    int Style() const { return m_style; }
    void setStyle(int s) { m_style = s; }
    const std::string &Picture() const { return m_picture; }
    void setPicture(const std::string &p);

    // Runs Click as a press of the button does (code may press it too).
    void press();
    void userClick();

    Handler Click;

private:
    std::string m_caption;
    bool m_default = false;
    bool m_cancel = false;
    int m_style = 0;
    std::string m_picture;
};

class Frame : public Control {
public:
    Frame(Form *form, std::string name, int index = -1);
    const std::string &Caption() const { return m_caption; }
    void setCaption(const std::string &c);
    bool BorderStyle() const { return m_border; }
    void setBorderStyle(bool b);

private:
    std::string m_caption;
    bool m_border = true;
};

// A picture box: a picture by resource name, a container for other controls, and a surface the
// program can write text onto.
class PictureBox : public Control {
public:
    PictureBox(Form *form, std::string name, int index = -1);
    const std::string &Picture() const { return m_picture; }
    void setPicture(const std::string &p);
    bool BorderStyle() const { return m_border; }
    void setBorderStyle(bool b);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool b) { m_autoSize = b; }

    // Text printed onto the surface (cleared by Cls).
    const std::vector<std::string> &printed() const { return m_printed; }
    void Print(const std::string &line);
    void Cls();

    // A picture box that serves as a key of a panel takes the focus from the keyboard, and Space
    // or Enter on it is a click.
    bool TabStop() const { return m_tabStop; }
    void setTabStop(bool b) { assign(m_tabStop, b, Prop::Other); }

    void userClick();
    void userDblClick();
    // A key the user typed on the box, as its character code: Space (32) or Enter (13) clicks a
    // box that is a tab stop; any other key does nothing.
    void userKeyPress(int keyAscii);

    Handler Click;
    Handler DblClick;

private:
    std::string m_picture;
    bool m_border = true;
    bool m_autoSize = false;
    bool m_tabStop = false;
    std::vector<std::string> m_printed;
};

class Image : public Control {
public:
    Image(Form *form, std::string name, int index = -1);
    const std::string &Picture() const { return m_picture; }
    void setPicture(const std::string &p);
    bool Stretch() const { return m_stretch; }
    void setStretch(bool s);
    void userClick();

    Handler Click;

private:
    std::string m_picture;
    bool m_stretch = false;
};

class Shape : public Control {
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    enum Fill { Solid = 0, Transparent = 1 };
    Shape(Form *form, std::string name, int index = -1);

    int ShapeKind() const { return m_shape; }
    void setShapeKind(int s);
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int s);
    Color FillColor() const { return m_fillColor; }
    void setFillColor(Color c);
    Color BorderColor() const { return m_borderColor; }
    void setBorderColor(Color c);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w);

private:
    int m_shape = Rectangle;
    int m_fillStyle = Transparent;
    Color m_fillColor = colors::Black;
    Color m_borderColor = colors::WindowText;
    int m_borderWidth = 1;
};

class Line : public Control {
public:
    Line(Form *form, std::string name, int index = -1);
    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    void setEnds(int x1, int y1, int x2, int y2);
    Color BorderColor() const { return m_borderColor; }
    void setBorderColor(Color c);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w);

private:
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    Color m_borderColor = colors::WindowText;
    int m_borderWidth = 1;
};

// A strip of tabs, numbered from 1.
class TabStrip : public Control {
public:
    struct Tab {
        std::string caption;
        std::string toolTip;
        std::string key;
    };
    TabStrip(Form *form, std::string name, int index = -1);

    int TabCount() const { return static_cast<int>(m_tabs.size()); }
    const Tab &tab(int i) const;
    void addTab(const std::string &caption, const std::string &key = {}, const std::string &toolTip = {});
    void setTabCaption(int i, const std::string &caption);
    void setTabToolTip(int i, const std::string &toolTip);
    void clearTabs();
    // The selected tab (1-based; 0 when there are none). Selecting another tab fires Click.
    int SelectedItem() const { return m_selected; }
    void setSelectedItem(int i);
    void userSelect(int i);

    Handler Click;

private:
    std::vector<Tab> m_tabs;
    int m_selected = 0;
};

class ProgressBar : public Control {
public:
    ProgressBar(Form *form, std::string name, int index = -1);
    double Min() const { return m_min; }
    double Max() const { return m_max; }
    double Value() const { return m_value; }
    void setMin(double v);
    void setMax(double v);
    // A value outside Min..Max raises 380.
    void setValue(double v);

private:
    double m_min = 0;
    double m_max = 100;
    double m_value = 0;
};

// A timer: fires Timer every Interval milliseconds while enabled. The view (or a test) drives
// the ticks through tick().
class Timer : public Control {
public:
    Timer(Form *form, std::string name, int index = -1);
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool running() const { return Enabled() && m_interval > 0; }
    // One tick of the timer; does nothing while it is not running. A handler may disable its own
    // timer. Errors escaping the handler go to the error-escape service.
    void tick();

    // The Timer event.
    Handler TimerEvent;

private:
    int m_interval = 0;
};

// A menu item. Items form a tree; a caption of "-" is a separator.
class Menu : public Control {
public:
    Menu(Form *form, std::string name, int index = -1);

    const std::string &Caption() const { return m_caption; }
    void setCaption(const std::string &c);
    // A shortcut as text, for example "Ctrl+N" or "F1"; empty for none.
    const std::string &Shortcut() const { return m_shortcut; }
    void setShortcut(const std::string &s);
    bool Checked() const { return m_checked; }
    void setChecked(bool b);
    bool isSeparator() const { return m_caption == "-"; }
    // A menu of the main window whose drop-down lists the open child windows below its items.
    bool WindowList() const { return m_windowList; }
    void setWindowList(bool b) { m_windowList = b; }

    Menu *parentMenu() const { return m_parent; }
    const std::vector<Menu *> &subItems() const { return m_children; }
    void addSubItem(Menu *child);

    void userClick();

    Handler Click;

private:
    std::string m_caption;
    std::string m_shortcut;
    bool m_checked = false;
    bool m_windowList = false;
    Menu *m_parent = nullptr;
    std::vector<Menu *> m_children;
};

// A status bar with panels numbered from 1.
class StatusBar : public Control {
public:
    enum PanelStyle { TextPanel = 0, DatePanel = 6, TimePanel = 5 };
    struct Panel {
        std::string text;
        int style = TextPanel;
        int width = 1440;
        bool autoSize = false;
        std::string key;
    };
    StatusBar(Form *form, std::string name, int index = -1);

    int PanelCount() const { return static_cast<int>(m_panels.size()); }
    const Panel &panel(int i) const;
    void addPanel(const Panel &p);
    std::string PanelText(int i) const { return panel(i).text; }
    void setPanelText(int i, const std::string &text);

private:
    std::vector<Panel> m_panels;
};

// A toolbar with keyed buttons numbered from 1.
class Toolbar : public Control {
public:
    struct Button {
        std::string key;
        std::string caption;
        std::string toolTip;
        std::string image;
        bool separator = false;
        bool visible = true;
        bool enabled = true;
    };
    Toolbar(Form *form, std::string name, int index = -1);

    int ButtonCount() const { return static_cast<int>(m_buttons.size()); }
    const Button &button(int i) const;
    // The 1-based position of the button with this key, or 0.
    int findKey(const std::string &key) const;
    void addButton(const Button &b);
    void setButtonCaption(int i, const std::string &caption);
    void setButtonToolTip(int i, const std::string &toolTip);
    void setButtonVisible(int i, bool visible);
    void setButtonEnabled(int i, bool enabled);
    bool TextUnderPictures() const { return m_textUnder; }
    void setTextUnderPictures(bool b) { m_textUnder = b; }

    void userClick(int i);

    std::function<void(const Button &)> ButtonClick;

private:
    std::vector<Button> m_buttons;
    bool m_textUnder = true;
};

} // namespace orvane::forms
