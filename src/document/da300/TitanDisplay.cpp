/*
 * Turns the raw integer of a slider into the text of its value box. displayRule() looks the
 * slider's index up in a fixed table and gives its rule, and displayText() applies that rule's
 * offset and divisor. The offsets map negative raw values onto readings from about zero upwards.
 */
#include "document/da300/TitanDisplay.h"

#include <algorithm>
#include <array>
#include <vector>

#include "forms/basic.h"

namespace orvane::document::da300 {

namespace {

struct RuleSliders {
    DisplayRule rule;
    std::vector<int> sliders;
};

// Every slider of the window, by the rule its value box follows.
const std::array<RuleSliders, 8> &ruleTable()
{
    // Built once, on the first call. No index stands under two rules; if one did, displayRule
    // would take the first.
    static const std::array<RuleSliders, 8> table = {{
        {DisplayRule::Whole, {0,   1,   7,   8,   12,  16,  34,  45,  72,  92,  93,  94,  122, 123,
                              126, 127, 130, 133, 135, 136, 138, 140, 142, 144, 150, 152, 154, 156,
                              158, 160, 162, 167, 217, 218, 222, 253, 255, 256}},
        {DisplayRule::Tenths, {4,   5,   6,   9,   10,  11,  13,  14,  15,  17,  18,  19,  20,  21,  22,  23,
                               24,  25,  27,  31,  32,  33,  35,  43,  44,  46,  48,  49,  50,  51,  52,  53,
                               54,  70,  97,  98,  99,  102, 103, 104, 120, 121, 124, 125, 131, 132, 137, 139,
                               141, 143, 145, 151, 153, 155, 157, 159, 161, 163, 164, 165, 168, 169, 211, 212,
                               219, 220, 221, 244, 245, 246, 247, 248, 254}},
        {DisplayRule::Hundredths, {28, 166, 170}},
        {DisplayRule::RampTime, {2, 3, 29, 30, 95, 96, 100, 101}},
        {DisplayRule::IntegralTime, {26}},
        {DisplayRule::SpeedResponse, {71, 91}},
        {DisplayRule::MotorThousands, {80, 81, 84, 85, 86, 89}},
        {DisplayRule::MotorHundreds, {82, 83, 87, 88}},
    }};
    return table;
}

} // namespace

std::optional<DisplayRule> displayRule(int index)
{
    for (const RuleSliders &r : ruleTable())
        if (std::find(r.sliders.begin(), r.sliders.end(), index) != r.sliders.end())
            return r.rule;
    // Callers must handle this case: an index in a gap of the table, such as 36, has no rule.
    return std::nullopt;
}

std::string displayText(DisplayRule rule, int raw)
{
    // Offsets are added in 32 bits, so the lowest raw value plus its offset stays exact.
    const double v = raw;
    // The division is done on a double, so fractions survive: raw 125 gives 12.5 under Tenths.
    // With an offset, raw -9901 gives (-9901 + 10001) / 10 = 10 under RampTime, and raw -32768
    // gives 0 under MotorThousands.
    switch (rule) {
    case DisplayRule::Whole:
        return std::to_string(raw);
    case DisplayRule::Tenths:
        return numberText(v / 10);
    case DisplayRule::Hundredths:
        return numberText(v / 100);
    case DisplayRule::RampTime:
    case DisplayRule::IntegralTime:
        return numberText((v + 10001) / 10);
    case DisplayRule::SpeedResponse:
        return numberText((v + 32769) / 1000);
    case DisplayRule::MotorThousands:
        return numberText((v + 32768) / 1000);
    case DisplayRule::MotorHundreds:
        return numberText((v + 32768) / 100);
    }
    // Reached only by a value outside the enumerators, which then reads as a whole number.
    return std::to_string(raw);
}

} // namespace orvane::document::da300
