#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/Control.h"

namespace orvane::forms {

class Form;

// The state of every control of a form, taken at one moment and put back later exactly as it
// was, without running any event handler: values, limits, texts, list items and selections,
// option and check values, captions, and the enabled, visible, tool-tip, colour and bold states.
// A load that fails half-way restores its document from one. The view is told of every property
// put back. The form must outlive the snapshot and keep its controls.
class FormSnapshot {
public:
    explicit FormSnapshot(const Form &form);

    // Puts every control back as it was when the snapshot was taken.
    void restore() const;

private:
    struct State {
        Control *control = nullptr;
        bool visible = true;
        bool enabled = true;
        std::string toolTip;
        Color foreColor = 0;
        Color backColor = 0;
        bool fontBold = false;
        // Caption or text, by the kind of control.
        std::string text;
        std::int16_t min = 0, max = 0, value = 0;
        std::int16_t smallChange = 1, largeChange = 1;
        bool flag = false;
        std::vector<std::string> items;
        std::vector<std::int32_t> itemData;
        int listIndex = -1;
    };
    static State capture(Control &c);
    static void put(const State &s);

    std::vector<State> m_states;
};

} // namespace orvane::forms
