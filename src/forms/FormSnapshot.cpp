/*
 * Copies the state of a form's controls into plain records and writes it back later. Capture and
 * put walk the same chain of dynamic_casts, so a field stored for one kind of control is read back
 * for that same kind. Values, texts and lists are written straight into the controls' fields,
 * followed by a notify() for the view, which bypasses the setters of those properties. The records
 * point at the live controls, so these must still exist when restore() runs.
 */
#include "forms/FormSnapshot.h"

#include "forms/Controls.h"
#include "forms/Form.h"

namespace orvane::forms {

FormSnapshot::FormSnapshot(const Form &form)
{
    m_states.reserve(form.controls().size());
    for (Control *c : form.controls())
        m_states.push_back(capture(*c));
}

void FormSnapshot::restore() const
{
    for (const State &s : m_states)
        put(s);
}

// The fields shared by all controls are copied first, then those of the one kind that matches. A
// control of another kind keeps just the common part, and the remaining fields stay at their
// defaults.
FormSnapshot::State FormSnapshot::capture(Control &c)
{
    State s;
    s.control = &c;
    s.visible = c.m_visible;
    s.enabled = c.m_enabled;
    s.toolTip = c.m_toolTip;
    s.foreColor = c.m_foreColor;
    s.backColor = c.m_backColor;
    s.fontBold = c.m_fontBold;
    if (auto *bar = dynamic_cast<ScrollBar *>(&c)) {
        s.min = bar->m_min;
        s.max = bar->m_max;
        s.value = bar->m_value;
        s.smallChange = bar->m_smallChange;
        s.largeChange = bar->m_largeChange;
    } else if (auto *box = dynamic_cast<TextBox *>(&c)) {
        s.text = box->m_text;
    } else if (auto *list = dynamic_cast<ListControl *>(&c)) {
        s.items = list->m_items;
        s.itemData = list->m_itemData;
        s.listIndex = list->m_listIndex;
        // A combo box is also a ListControl, so its free text is picked up inside the list branch,
        // next to its items and index.
        if (auto *combo = dynamic_cast<ComboBox *>(&c))
            s.text = combo->m_freeText;
    } else if (auto *option = dynamic_cast<OptionButton *>(&c)) {
        s.text = option->m_caption;
        s.flag = option->m_value;
    } else if (auto *check = dynamic_cast<CheckBox *>(&c)) {
        s.text = check->m_caption;
        // Check boxes share the 16-bit value field with scroll bars; an option button uses flag
        // instead.
        s.value = static_cast<std::int16_t>(check->m_value);
    } else if (auto *button = dynamic_cast<CommandButton *>(&c)) {
        s.text = button->Caption();
    } else if (auto *label = dynamic_cast<Label *>(&c)) {
        s.text = label->Caption();
    }
    return s;
}

void FormSnapshot::put(const State &s)
{
    Control &c = *s.control;
    // The plain setters of these properties run no handler; they tell the view.
    c.setVisible(s.visible);
    c.setEnabled(s.enabled);
    c.setToolTipText(s.toolTip);
    c.setForeColor(s.foreColor);
    c.setBackColor(s.backColor);
    c.setFontBold(s.fontBold);
    if (auto *bar = dynamic_cast<ScrollBar *>(&c)) {
        // Both limits are stored before the one Range event, so the view does not see a new
        // minimum with an old maximum. They also precede the value, which then arrives within
        // limits the view already knows.
        if (bar->m_min != s.min || bar->m_max != s.max) {
            bar->m_min = s.min;
            bar->m_max = s.max;
            c.notify(Prop::Range);
        }
        if (bar->m_value != s.value) {
            bar->m_value = s.value;
            c.notify(Prop::Value);
        }
        // The change steps are reported as Range too, so a bar whose limits and steps both differ
        // sends that event twice.
        if (bar->m_smallChange != s.smallChange || bar->m_largeChange != s.largeChange) {
            bar->m_smallChange = s.smallChange;
            bar->m_largeChange = s.largeChange;
            c.notify(Prop::Range);
        }
    } else if (auto *box = dynamic_cast<TextBox *>(&c)) {
        if (box->m_text != s.text) {
            box->m_text = s.text;
            c.notify(Prop::Text);
        }
    } else if (auto *list = dynamic_cast<ListControl *>(&c)) {
        // Items go back before the selection, because the list index only has meaning against the
        // restored items.
        if (list->m_items != s.items || list->m_itemData != s.itemData) {
            list->m_items = s.items;
            list->m_itemData = s.itemData;
            c.notify(Prop::Items);
        }
        auto *combo = dynamic_cast<ComboBox *>(&c);
        // Index and free text are restored together under one Selection event; for a plain list
        // the combo part is skipped.
        if (list->m_listIndex != s.listIndex || (combo && combo->m_freeText != s.text)) {
            list->m_listIndex = s.listIndex;
            if (combo)
                combo->m_freeText = s.text;
            c.notify(Prop::Selection);
        }
    } else if (auto *option = dynamic_cast<OptionButton *>(&c)) {
        option->setCaption(s.text);
        // The value is compared first, so an unchanged option sends no Value event.
        if (option->m_value != s.flag) {
            option->m_value = s.flag;
            c.notify(Prop::Value);
        }
    } else if (auto *check = dynamic_cast<CheckBox *>(&c)) {
        check->setCaption(s.text);
        if (check->m_value != s.value) {
            check->m_value = s.value;
            c.notify(Prop::Value);
        }
    } else if (auto *button = dynamic_cast<CommandButton *>(&c)) {
        button->setCaption(s.text);
    } else if (auto *label = dynamic_cast<Label *>(&c)) {
        label->setCaption(s.text);
    }
}

} // namespace orvane::forms
