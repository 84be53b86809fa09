/*
 * Holds a gauge's range and value, rejecting an empty or reversed range and values outside it.
 */
#include "forms/Gauge.h"

#include "forms/RunTimeError.h"

namespace orvane::forms {

Gauge::Gauge(Form *form, std::string name, int index) : Control(form, ControlKind::Gauge, std::move(name), index) {}

void Gauge::design(Style style, int min, int max)
{
    if (min >= max)
        raise(err::InvalidPropertyValue);
    m_style = style;
    m_min = min;
    m_max = max;
    m_value = min;
    notify(Prop::Range);
}

void Gauge::setPicture(const std::string &picture) { assign(m_picture, picture, Prop::Picture); }

void Gauge::setValue(int value)
{
    if (value < m_min || value > m_max)
        raise(err::InvalidPropertyValue);
    assign(m_value, value, Prop::Value);
}

// With a range of 0 to 100, value 25 gives 90 degrees. design() keeps the divisor above zero; the
// argument itself is not range-checked.
double Gauge::needleDegrees(int value) const { return 360.0 * (value - m_min) / (m_max - m_min); }

} // namespace orvane::forms
