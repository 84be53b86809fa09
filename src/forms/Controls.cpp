/*
 * Implements the behaviour of the concrete controls on top of Control. The typical setter checks
 * its argument, returns if nothing changes, stores the value, notifies the observers and then,
 * where the control has an event for it, fires the handler, so both view and handler find the new
 * state in place. The user entry points run the same state changes inside runUserAction after
 * checking that the user can act; there, input out of range is clamped or ignored, while the same
 * value given to a setter by program code raises an error. Tabs, panels and buttons count from 1,
 * list items from 0.
 */
#include "forms/Controls.h"

#include <algorithm>
#include <cctype>

#include "forms/Form.h"
#include "forms/RunTimeError.h"
#include "forms/basic.h"
#include "forms/files.h"

namespace orvane::forms {

namespace {

// Narrows to 16 bits without wrapping: 32767 passes, 32768 raises Overflow instead of becoming
// -32768.
std::int16_t checked16(int v)
{
    if (v < -32768 || v > 32767)
        raise(err::Overflow);
    return static_cast<std::int16_t>(v);
}

// Case-insensitive order of a sorted list.
bool lessNoCase(const std::string &a, const std::string &b)
{
    // The casts to unsigned char matter because tolower is undefined for negative values, which
    // bytes above 127 would give where char is signed.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// The first count characters of a UTF-8 text (all of it when it is shorter); a cut never falls
// inside a character.
std::string firstCharacters(const std::string &text, int count)
{
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 a continuation byte has the bits 10xxxxxx, so any other byte begins a
        // character. With "aéb" and a count of 2, the bytes at 0 and 1 begin characters, the one
        // at 2 is skipped, and the one at 3 begins the third character, so the first three bytes,
        // "aé", are returned.
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && seen++ == count)
            return text.substr(0, i);
    }
    return text;
}

// Item i, counted from 1, of the tabs, panels or buttons of a control; raises 381 for an index
// outside them.
template <class Items>
auto &itemFromOne(Items &items, int i)
{
    // Valid indices run from 1 to the item count, so 0 raises as well. The returned reference
    // points into the container and lasts only until items are added or cleared.
    if (i < 1 || i > static_cast<int>(items.size()))
        raise(err::InvalidPropertyArrayIndex);
    return items[static_cast<std::size_t>(i - 1)];
}

} // namespace

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Form *form, std::string name, int index)
    : Control(form, ControlKind::ScrollBar, std::move(name), index)
{
}

void ScrollBar::setValue(int v)
{
    if (v < low() || v > high())
        raise(err::InvalidPropertyValue);
    if (v == m_value)
        return;
    m_value = static_cast<std::int16_t>(v);
    notify(Prop::Value);
    // Fires for program and user changes alike. A handler that sets Value again re-enters this
    // method; the equality test above ends that once the value settles.
    fire(Change);
}

void ScrollBar::setMin(int v)
{
    std::int16_t n = checked16(v);
    if (n == m_min)
        return;
    m_min = n;
    notify(Prop::Range);
    clampAfterLimitChange(m_min);
}

void ScrollBar::setMax(int v)
{
    std::int16_t n = checked16(v);
    if (n == m_max)
        return;
    m_max = n;
    notify(Prop::Range);
    clampAfterLimitChange(m_max);
}

// Called after a limit has been stored. A value left outside the range moves to the limit just
// set: with Min 0, Max 100 and Value 80, setting Max to 50 gives Value 50 and fires Change. A
// value still in range stays and no event fires.
void ScrollBar::clampAfterLimitChange(std::int16_t newLimit)
{
    if (m_value >= low() && m_value <= high())
        return;
    m_value = newLimit;
    notify(Prop::Value);
    fire(Change);
}

void ScrollBar::setSmallChange(int v)
{
    if (v < 0 || v > 32767)
        raise(err::InvalidPropertyValue);
    m_smallChange = static_cast<std::int16_t>(v);
    notify(Prop::Range);
}

void ScrollBar::setLargeChange(int v)
{
    if (v < 0 || v > 32767)
        raise(err::InvalidPropertyValue);
    m_largeChange = static_cast<std::int16_t>(v);
    notify(Prop::Range);
}

void ScrollBar::userScroll(int v)
{
    runUserAction(form(), [this, v] {
        if (!userCanAct())
            return;
        // Clamped first, because setValue raises for a value outside the range and a drag past the
        // end should simply stop there.
        setValue(std::clamp<int>(v, low(), high()));
    });
}

void ScrollBar::userStep(int steps)
{
    runUserAction(form(), [this, steps] {
        if (!userCanAct() || steps == 0)
            return;
        // One step either way uses SmallChange; any other count uses LargeChange once, not
        // multiplied by the count, so 3 moves as far as 2.
        int magnitude = (steps == 1 || steps == -1) ? m_smallChange : m_largeChange;
        int direction = steps > 0 ? 1 : -1;
        // Min may be greater than Max, and a positive step still has to move towards Max. With Min
        // 100, Max 0, Value 50 and LargeChange 10, a step of 2 turns the direction to -1 and gives
        // 40.
        if (m_max < m_min)
            direction = -direction; // towards Max
        int next = std::clamp<int>(m_value + direction * magnitude, low(), high());
        setValue(next);
    });
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form *form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index)
{
    setBackColor(colors::WindowBackground);
}

void TextBox::setText(const std::string &t)
{
    if (m_oneByteCharacters) {
        // The filtered text goes through setText again, so the comparison, the notification and
        // Change see only the kept form. The recursion ends when the filter returns its input
        // unchanged.
        const std::string kept = cp1252Characters(t);
        if (kept != t) {
            setText(kept);
            return;
        }
    }
    if (t == m_text)
        return;
    m_text = t;
    notify(Prop::Text);
    fire(Change);
}

void TextBox::setOneByteCharacters(bool b)
{
    m_oneByteCharacters = b;
    // Passes the present text through setText again, so switching the restriction on also filters
    // what is already there, and Change fires if that alters the text. Switching it off changes
    // nothing.
    setText(m_text);
}

void TextBox::setLocked(bool b) { assign(m_locked, b, Prop::Locked); }

void TextBox::setAlignment(int a) { assign(m_alignment, a, Prop::Other); }

void TextBox::userEdit(const std::string &t)
{
    runUserAction(form(), [this, t] {
        if (m_locked || !userCanAct())
            return;
        // Converted before it is cut, so the limit counts the characters that will be stored. A
        // maximum length of 0 means no limit. Both the limit and Locked bind only the user:
        // setText ignores them.
        const std::string typed = typedText(t);
        setText(m_maxLength > 0 ? firstCharacters(typed, m_maxLength) : typed);
    });
}

std::string TextBox::typedText(std::string_view t) const
{
    // A single line takes what would break it (a pasted line break, a tab) as a space.
    std::string typed = m_multiLine ? std::string(t) : OneLineText(t);
    return m_oneByteCharacters ? cp1252Characters(typed) : typed;
}

namespace {
// The handler takes the key by reference and may replace it; the caller gets back whatever it left
// there. If the handler fails, runUserAction reports the error and the key is still returned, with
// any change made before the failure.
int runKeyPress(Form *form, const std::function<void(int &)> &handler, int keyAscii)
{
    if (!handler)
        return keyAscii;
    runUserAction(form, [&] { fireEvent(form, [&] { handler(keyAscii); }); });
    return keyAscii;
}
} // namespace

int TextBox::userKeyPress(int keyAscii)
{
    // A box the user cannot act on returns 0 in place of the key and runs no handler.
    if (!userCanAct())
        return 0;
    return runKeyPress(form(), KeyPress, keyAscii);
}

// ---------------------------------------------------------------- Label

Label::Label(Form *form, std::string name, int index) : Control(form, ControlKind::Label, std::move(name), index) {}

void Label::setCaption(const std::string &c) { assign(m_caption, c, Prop::Caption); }

void Label::setAlignment(int a) { assign(m_alignment, a, Prop::Other); }

void Label::setBorderStyle(bool b) { assign(m_border, b, Prop::Other); }

void Label::setBackStyle(int s) { assign(m_backStyle, s, Prop::Colors); }

void Label::userClick() { userFire(Click); }

void Label::userDblClick() { userFire(DblClick); }

// ---------------------------------------------------------------- ListControl

ListControl::ListControl(Form *form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index)
{
    setBackColor(colors::WindowBackground);
}

std::string ListControl::List(int i) const
{
    if (i < -1)
        raise(err::InvalidPropertyArrayIndex);
    // Index -1 stands for the current selection, and an index past the end gives an empty text;
    // only indices below -1 raise.
    if (i == -1)
        return selectedText();
    if (i >= ListCount())
        return {};
    return m_items[static_cast<size_t>(i)];
}

void ListControl::setList(int i, const std::string &text)
{
    if (i < 0 || i >= ListCount())
        raise(err::InvalidPropertyArrayIndex);
    // The item is replaced where it stands, so a sorted list is not put in order again.
    m_items[static_cast<size_t>(i)] = text;
    notify(Prop::Items);
}

std::int32_t ListControl::ItemData(int i) const
{
    if (i < 0 || i >= ListCount())
        raise(err::InvalidPropertyArrayIndex);
    return m_itemData[static_cast<size_t>(i)];
}

void ListControl::setItemData(int i, std::int32_t v)
{
    if (i < 0 || i >= ListCount())
        raise(err::InvalidPropertyArrayIndex);
    m_itemData[static_cast<size_t>(i)] = v;
}

void ListControl::setListIndex(int i) { selectIndex(i, false); }

// Selects item i, or nothing for -1, and fires Click, also when program code made the change. With
// fireAlways, Click fires even if i is already selected, but observers hear only of a real change.
void ListControl::selectIndex(int i, bool fireAlways)
{
    if (i < -1 || i >= ListCount())
        raise(err::InvalidPropertyValue);
    if (i == m_listIndex && !fireAlways)
        return;
    bool changed = i != m_listIndex;
    m_listIndex = i;
    if (changed)
        notify(Prop::Selection);
    fire(Click);
}

// Clears the selection without a Click, unlike selectIndex(-1), for callers that replace the
// selection by something else.
void ListControl::dropSelection()
{
    if (m_listIndex == -1)
        return;
    m_listIndex = -1;
    notify(Prop::Selection);
}

void ListControl::AddItem(const std::string &text, int index)
{
    int count = ListCount();
    int at;
    // An explicit index wins over sorting and may equal the count, which appends. A negative index
    // means that none was given.
    if (index >= 0) {
        if (index > count)
            raise(err::InvalidProcedureCall);
        at = index;
    } else if (m_sorted) {
        // Searching by halves needs the items to be in order already. An equal text goes after
        // those present: adding "Banana" to "Apple", "pear" gives 1, and adding "apple" also gives
        // 1.
        auto pos = std::upper_bound(m_items.begin(), m_items.end(), text, lessNoCase);
        at = static_cast<int>(pos - m_items.begin());
    } else {
        at = count;
    }
    m_items.insert(m_items.begin() + at, text);
    // Texts and item data are parallel vectors, so each insertion or removal must be made in both
    // at the same place.
    m_itemData.insert(m_itemData.begin() + at, 0);
    m_newIndex = at;
    // Keeps the same item selected when one is inserted at or before it: with item 2 selected, an
    // insertion at 1 makes the selection 3. No Click fires, as the choice itself has not changed.
    // With no selection, -1 is below every position and stays.
    bool selectionMoved = m_listIndex >= at;
    if (selectionMoved)
        ++m_listIndex;
    notify(Prop::Items);
    if (selectionMoved)
        notify(Prop::Selection);
}

void ListControl::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        raise(err::InvalidProcedureCall);
    m_items.erase(m_items.begin() + index);
    m_itemData.erase(m_itemData.begin() + index);
    bool selectionChanged = false;
    // Removing the selected item leaves nothing selected, while removing an earlier one shifts the
    // index: with item 3 selected, removing 1 gives 2. Neither case fires Click.
    if (index == m_listIndex) {
        m_listIndex = -1;
        selectionChanged = true;
    } else if (index < m_listIndex) {
        --m_listIndex;
        selectionChanged = true;
    }
    // Both the items and the selection are up to date before the first notification, so an
    // observer never reads an index that belongs to the old list.
    notify(Prop::Items);
    if (selectionChanged)
        notify(Prop::Selection);
}

void ListControl::Clear()
{
    if (m_items.empty() && m_listIndex == -1)
        return;
    m_items.clear();
    m_itemData.clear();
    m_listIndex = -1;
    m_newIndex = -1;
    notify(Prop::Items);
    notify(Prop::Selection);
}

std::string ListControl::selectedText() const
{
    return m_listIndex >= 0 ? m_items[static_cast<size_t>(m_listIndex)] : std::string();
}

int ListControl::findItem(const std::string &text) const
{
    // The match is exact, including case, and the first of several equal items wins.
    auto it = std::find(m_items.begin(), m_items.end(), text);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

void ListControl::userPick(int index)
{
    runUserAction(form(), [this, index] {
        if (!userCanAct() || index < 0 || index >= ListCount())
            return;
        // Whether picking the item already selected counts as a click depends on the control;
        // ComboBox turns this on in its constructor.
        selectIndex(index, m_pickCurrentClicks);
    });
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Form *form, std::string name, int index)
    : ListControl(form, ControlKind::ComboBox, std::move(name), index)
{
    m_pickCurrentClicks = true;
}

std::string ComboBox::Text() const
{
    if (m_style == DropdownList)
        return selectedText();
    // A selected item takes precedence over the free text, which shows only while nothing is
    // selected.
    return ListIndex() >= 0 ? selectedText() : m_freeText;
}

void ComboBox::setText(const std::string &t)
{
    if (m_style == DropdownList) {
        // Tested before the search because texts may repeat. With two items "A" and the second
        // selected, findItem would return the first and move the selection, firing Click.
        if (ListIndex() >= 0 && selectedText() == t)
            return;
        int i = findItem(t);
        if (i < 0)
            raise(err::PropertyCannotBeSet);
        setListIndex(i);
        return;
    }
    int i = findItem(t);
    // Text that equals an item becomes a selection, so a changed index fires Click here and not
    // Change.
    if (i >= 0) {
        setListIndex(i);
        return;
    }
    setFreeText(t);
}

void ComboBox::setFreeText(const std::string &t)
{
    // Text that is no pick: the selection goes without a Click, only a changed text fires Change.
    std::string before = Text();
    // The old text is read before this line, since the assignment can change what Text() returns.
    // It is stored before the selection is dropped, so an observer told of the dropped selection
    // already reads the new text.
    m_freeText = t;
    dropSelection();
    if (before != t) {
        notify(Prop::Text);
        fire(Change);
    }
}

void ComboBox::userEdit(const std::string &t)
{
    runUserAction(form(), [this, t] {
        if (m_style == DropdownList || !userCanAct())
            return;
        // Goes straight to setFreeText, so typing text that equals an item neither selects that
        // item nor fires Click.
        setFreeText(typedText(t));
    });
}

std::string ComboBox::typedText(std::string_view t) const { return OneLineText(t); }

int ComboBox::userKeyPress(int keyAscii)
{
    if (m_style == DropdownList || !userCanAct())
        return keyAscii;
    return runKeyPress(form(), KeyPress, keyAscii);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Form *form, std::string name, int index)
    : ListControl(form, ControlKind::ListBox, std::move(name), index)
{
}

void ListBox::setText(const std::string &t)
{
    // Leaves a selected duplicate alone, as findItem would return the first item with this text.
    if (ListIndex() >= 0 && selectedText() == t)
        return;
    int i = findItem(t);
    if (i < 0)
        raise(err::PropertyCannotBeSet);
    setListIndex(i);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form *form, std::string name, int index)
    : Control(form, ControlKind::OptionButton, std::move(name), index)
{
}

void OptionButton::setCaption(const std::string &c) { assign(m_caption, c, Prop::Caption); }

// Finds the buttons that exclude each other. An array element belongs with all elements of its
// name on the form, whatever their container; a single button belongs with the other single
// buttons in its container. Without a form the button is alone in its group.
std::vector<OptionButton *> OptionButton::group() const
{
    std::vector<OptionButton *> out;
    if (!form()) {
        out.push_back(const_cast<OptionButton *>(this));
        return out;
    }
    for (Control *c : form()->controls()) {
        if (c->kind() != ControlKind::OptionButton)
            continue;
        bool same = isArrayElement() ? (c->isArrayElement() && c->Name() == Name())
                                     : (!c->isArrayElement() && c->Container() == Container());
        if (same)
            out.push_back(static_cast<OptionButton *>(c));
    }
    return out;
}

void OptionButton::setValue(bool v)
{
    if (v == m_value)
        return;
    m_value = v;
    if (v) {
        // The others are cleared directly rather than through setValue, so they fire no Click, and
        // this happens before our own Click, whose handler then finds only this button set.
        // Setting a button to false skips the loop and may leave the group with none selected.
        for (OptionButton *other : group()) {
            if (other != this && other->m_value) {
                other->m_value = false;
                other->notify(Prop::Value);
            }
        }
    }
    notify(Prop::Value);
    if (v)
        fire(Click);
}

void OptionButton::userClick()
{
    runUserAction(form(), [this] {
        if (!userCanAct())
            return;
        // setValue returns early for a button already selected, so a repeated click fires the
        // event here.
        if (m_value)
            fire(Click);
        else
            setValue(true);
    });
}

void OptionButton::userArrow(int step)
{
    runUserAction(form(), [this, step] {
        if (!userCanAct())
            return;
        // The group as the user sees it: top to bottom, then left to right.
        std::vector<OptionButton *> buttons = group();
        std::stable_sort(buttons.begin(), buttons.end(), [](const OptionButton *a, const OptionButton *b) {
            return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
        });
        const auto count = static_cast<std::ptrdiff_t>(buttons.size());
        const std::ptrdiff_t here = std::find(buttons.begin(), buttons.end(), this) - buttons.begin();
        for (std::ptrdiff_t k = 1; k < count; ++k) {
            // Wraps round at both ends. The count is added because % keeps the sign of a negative
            // operand: with 3 buttons, here 0 and step -1, -1 % 3 is -1, and (-1 + 3) % 3 gives 2,
            // the last button. Buttons that cannot take the focus are passed over; if no other
            // can, nothing changes.
            OptionButton *next = buttons[static_cast<size_t>(((here + step * k) % count + count) % count)];
            if (!next->canTakeFocus())
                continue;
            next->SetFocus();
            if (!next->Value())
                next->setValue(true);
            return;
        }
    });
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Form *form, std::string name, int index)
    : Control(form, ControlKind::CheckBox, std::move(name), index)
{
}

void CheckBox::setCaption(const std::string &c) { assign(m_caption, c, Prop::Caption); }

void CheckBox::setValue(int v)
{
    if (v < 0 || v > 2)
        raise(err::InvalidPropertyValue);
    if (v == m_value)
        return;
    m_value = v;
    notify(Prop::Value);
    fire(Click);
}

void CheckBox::userClick()
{
    runUserAction(form(), [this] {
        // A click turns 1 into 0, and both 0 and 2 into 1, so the user cannot reach 2 by clicking.
        if (userCanAct())
            setValue(m_value == 1 ? 0 : 1);
    });
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Form *form, std::string name, int index)
    : Control(form, ControlKind::CommandButton, std::move(name), index)
{
}

void CommandButton::setCaption(const std::string &c) { assign(m_caption, c, Prop::Caption); }

void CommandButton::setPicture(const std::string &p) { assign(m_picture, p, Prop::Picture); }

// Fires Click without asking whether the user can act, and an error in the handler goes to the
// caller; userClick differs in both.
void CommandButton::press() { fire(Click); }

void CommandButton::userClick() { userFire(Click); }

// ---------------------------------------------------------------- Frame, PictureBox, Image

Frame::Frame(Form *form, std::string name, int index) : Control(form, ControlKind::Frame, std::move(name), index) {}

void Frame::setCaption(const std::string &c) { assign(m_caption, c, Prop::Caption); }

void Frame::setBorderStyle(bool b) { assign(m_border, b, Prop::Other); }

PictureBox::PictureBox(Form *form, std::string name, int index)
    : Control(form, ControlKind::PictureBox, std::move(name), index)
{
}

void PictureBox::setPicture(const std::string &p) { assign(m_picture, p, Prop::Picture); }

void PictureBox::setBorderStyle(bool b) { assign(m_border, b, Prop::Other); }

void PictureBox::Print(const std::string &line)
{
    m_printed.push_back(line);
    notify(Prop::Picture);
}

void PictureBox::Cls()
{
    m_printed.clear();
    notify(Prop::Picture);
}

void PictureBox::userClick() { userFire(Click); }

void PictureBox::userKeyPress(int keyAscii)
{
    // Space (32) and Enter (13) act as a click, but only on a picture box that is a tab stop.
    if (m_tabStop && (keyAscii == 32 || keyAscii == 13))
        userClick();
}

void PictureBox::userDblClick() { userFire(DblClick); }

Image::Image(Form *form, std::string name, int index) : Control(form, ControlKind::Image, std::move(name), index) {}

void Image::setPicture(const std::string &p) { assign(m_picture, p, Prop::Picture); }

void Image::setStretch(bool s) { assign(m_stretch, s, Prop::Picture); }

void Image::userClick() { userFire(Click); }

// ---------------------------------------------------------------- Shape, Line

Shape::Shape(Form *form, std::string name, int index) : Control(form, ControlKind::Shape, std::move(name), index) {}

void Shape::setShapeKind(int s) { assign(m_shape, s, Prop::Shape); }

void Shape::setFillStyle(int s) { assign(m_fillStyle, s, Prop::Colors); }

void Shape::setFillColor(Color c) { assign(m_fillColor, c, Prop::Colors); }

void Shape::setBorderColor(Color c) { assign(m_borderColor, c, Prop::Colors); }

void Shape::setBorderWidth(int w) { assign(m_borderWidth, w, Prop::Shape); }

Line::Line(Form *form, std::string name, int index) : Control(form, ControlKind::Line, std::move(name), index) {}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    // The geometry becomes the box around the line, while the ends keep its direction. From (300,
    // 200) to (100, 500) this gives left 100, top 200, width 200 and height 300.
    Move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    // Needed besides the notification from Move, which stays silent when the box is the same, as
    // when the line changes to the other diagonal.
    notify(Prop::Shape);
}

void Line::setBorderColor(Color c) { assign(m_borderColor, c, Prop::Colors); }

void Line::setBorderWidth(int w) { assign(m_borderWidth, w, Prop::Shape); }

// ---------------------------------------------------------------- TabStrip

TabStrip::TabStrip(Form *form, std::string name, int index)
    : Control(form, ControlKind::TabStrip, std::move(name), index)
{
}

const TabStrip::Tab &TabStrip::tab(int i) const { return itemFromOne(m_tabs, i); }

void TabStrip::addTab(const std::string &caption, const std::string &key, const std::string &toolTip)
{
    // The braces fill Tab in the order of its members, which is not the order of the parameters:
    // the tool tip comes before the key.
    m_tabs.push_back({caption, toolTip, key});
    // A selection of 0 means none, so the first tab added becomes selected. Observers are told,
    // but Click does not fire.
    bool first = m_selected == 0;
    if (first)
        m_selected = 1;
    notify(Prop::Tabs);
    if (first)
        notify(Prop::Selection);
}

void TabStrip::setTabCaption(int i, const std::string &caption)
{
    itemFromOne(m_tabs, i).caption = caption;
    notify(Prop::Tabs);
}

void TabStrip::setTabToolTip(int i, const std::string &toolTip)
{
    itemFromOne(m_tabs, i).toolTip = toolTip;
    notify(Prop::Tabs);
}

void TabStrip::clearTabs()
{
    m_tabs.clear();
    m_selected = 0;
    notify(Prop::Tabs);
    notify(Prop::Selection);
}

void TabStrip::setSelectedItem(int i)
{
    // Called only for its range check, which raises before the selection is touched.
    tab(i);
    if (i == m_selected)
        return;
    m_selected = i;
    notify(Prop::Selection);
    fire(Click);
}

void TabStrip::userSelect(int i)
{
    runUserAction(form(), [this, i] {
        if (userCanAct() && i >= 1 && i <= TabCount())
            setSelectedItem(i);
    });
}

// ---------------------------------------------------------------- ProgressBar, Timer

ProgressBar::ProgressBar(Form *form, std::string name, int index)
    : Control(form, ControlKind::ProgressBar, std::move(name), index)
{
}

void ProgressBar::setMin(double v)
{
    // Min may not pass Max, so the order of calls matters when both move: from 0..100 to 200..300,
    // Max must be set first.
    if (v > m_max)
        raise(err::InvalidPropertyValue);
    m_min = v;
    // Pulls the value along with the limit; observers hear of this only as a Range change, so they
    // must read the value again then.
    if (m_value < m_min)
        m_value = m_min;
    notify(Prop::Range);
}

void ProgressBar::setMax(double v)
{
    if (v < m_min)
        raise(err::InvalidPropertyValue);
    m_max = v;
    if (m_value > m_max)
        m_value = m_max;
    notify(Prop::Range);
}

void ProgressBar::setValue(double v)
{
    if (v < m_min || v > m_max)
        raise(err::InvalidPropertyValue);
    if (v == m_value)
        return;
    m_value = v;
    notify(Prop::Value);
}

Timer::Timer(Form *form, std::string name, int index) : Control(form, ControlKind::Timer, std::move(name), index)
{
    setVisible(false);
}

void Timer::setInterval(int ms)
{
    if (ms < 0 || ms > 65535)
        raise(err::InvalidPropertyValue);
    if (ms == m_interval)
        return;
    m_interval = ms;
    notify(Prop::Interval);
}

void Timer::tick()
{
    if (!running())
        return;
    // Does not ask whether the user can act, so being hidden by the constructor does not stop the
    // timer. Errors in the handler are reported and do not reach the caller.
    runUserAction(form(), [this] { fire(TimerEvent); });
}

// ---------------------------------------------------------------- Menu

Menu::Menu(Form *form, std::string name, int index) : Control(form, ControlKind::Menu, std::move(name), index) {}

void Menu::setCaption(const std::string &c) { assign(m_caption, c, Prop::Caption); }

void Menu::setShortcut(const std::string &s) { assign(m_shortcut, s, Prop::Other); }

void Menu::setChecked(bool b) { assign(m_checked, b, Prop::Checked); }

void Menu::addSubItem(Menu *child)
{
    // Links both ways, parent and child. The child must not be null, and it is not taken out of a
    // previous parent's list.
    child->m_parent = this;
    m_children.push_back(child);
    notify(Prop::Items);
}

void Menu::userClick()
{
    runUserAction(form(), [this] {
        // Looks only at the menu's own state; unlike userCanAct, it asks neither the containers
        // nor the form.
        if (Enabled() && Visible())
            fire(Click);
    });
}

// ---------------------------------------------------------------- StatusBar, Toolbar

StatusBar::StatusBar(Form *form, std::string name, int index)
    : Control(form, ControlKind::StatusBar, std::move(name), index)
{
}

const StatusBar::Panel &StatusBar::panel(int i) const { return itemFromOne(m_panels, i); }

void StatusBar::addPanel(const Panel &p)
{
    m_panels.push_back(p);
    notify(Prop::Panels);
}

void StatusBar::setPanelText(int i, const std::string &text)
{
    itemFromOne(m_panels, i).text = text;
    notify(Prop::Panels);
}

Toolbar::Toolbar(Form *form, std::string name, int index)
    : Control(form, ControlKind::Toolbar, std::move(name), index)
{
}

const Toolbar::Button &Toolbar::button(int i) const { return itemFromOne(m_buttons, i); }

int Toolbar::findKey(const std::string &key) const
{
    // Returns the position counted from 1, as button() expects it, so 0 is free to mean not found.
    // The first of several equal keys wins.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].key == key)
            return static_cast<int>(i + 1);
    return 0;
}

void Toolbar::addButton(const Button &b)
{
    m_buttons.push_back(b);
    notify(Prop::Buttons);
}

void Toolbar::setButtonCaption(int i, const std::string &caption)
{
    itemFromOne(m_buttons, i).caption = caption;
    notify(Prop::Buttons);
}

void Toolbar::setButtonToolTip(int i, const std::string &toolTip)
{
    itemFromOne(m_buttons, i).toolTip = toolTip;
    notify(Prop::Buttons);
}

void Toolbar::setButtonVisible(int i, bool visible)
{
    itemFromOne(m_buttons, i).visible = visible;
    notify(Prop::Buttons);
}

void Toolbar::setButtonEnabled(int i, bool enabled)
{
    itemFromOne(m_buttons, i).enabled = enabled;
    notify(Prop::Buttons);
}

void Toolbar::userClick(int i)
{
    runUserAction(form(), [this, i] {
        if (!userCanAct() || i < 1 || i > ButtonCount())
            return;
        const Button &b = m_buttons[static_cast<size_t>(i - 1)];
        // The empty handler must be caught here: the lambda below is never empty, so fireEvent
        // would run it and the call to ButtonClick would throw.
        if (b.separator || !b.visible || !b.enabled || !ButtonClick)
            return;
        // The handler gets a copy because it may add buttons, which can move the vector's storage
        // and leave the reference dangling.
        Button copy = b;
        fire([this, copy] { ButtonClick(copy); });
    });
}

} // namespace orvane::forms
