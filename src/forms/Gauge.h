#pragma once

#include <string>

#include "forms/Control.h"

namespace orvane::forms {

// A gauge: shows a whole-number Value on a dial with a needle or on a bar. Its style, range,
// face picture and colours are fixed at design; the program sets only Value.
class Gauge : public Control {
public:
    enum Style {
        // A needle turning over the whole circle: Min points to 9 o'clock and the values grow
        // clockwise, (Max - Min) units to the full turn.
        NeedleFullCircle = 0,
        // A bar filling from the left, in ForeColor on BackColor.
        HorizontalBar = 1,
    };

    Gauge(Form *form, std::string name, int index = -1);

    // The design: style and range (Min < Max); the value starts at Min.
    void design(Style style, int min, int max);
    Style GaugeStyle() const { return m_style; }
    int Min() const { return m_min; }
    int Max() const { return m_max; }

    // The picture under the needle (by picture name); empty for none.
    const std::string &Picture() const { return m_picture; }
    void setPicture(const std::string &picture);

    int Value() const { return m_value; }
    // A value outside Min..Max raises 380 and changes nothing.
    void setValue(int value);

    // Where the needle of a value points: degrees clockwise from 9 o'clock.
    double needleDegrees(int value) const;

private:
    Style m_style = HorizontalBar;
    int m_min = 0;
    int m_max = 100;
    int m_value = 0;
    std::string m_picture;
};

} // namespace orvane::forms
