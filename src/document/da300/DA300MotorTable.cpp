// The standard motor constants of the DA300 family, by voltage class, region, motor capacity and
// pole count.
//
// Fourteen reference rows are given below (kGivenRows); every other row is derived from them
// when the table is first used, by this rule:
//
// 1. 400 V, 4 poles, one curve per region and constant: the constant over the rated power in kW
//    is interpolated linearly in log(kW) against log(constant), between neighbouring anchors.
//    The anchors are 0.2 kW (the 2-pole reference row of that region divided by the 2-pole
//    factor below), 7.5 kW (the 4-pole reference row of that region) and 11, 15, 18.5, 22, 30
//    and 37 kW (the 4-pole reference rows both regions share). Above 37 kW the curve goes on as
//    the power law through the 11 kW and 37 kW anchors.
// 2. Other pole counts: the 4-pole value times a fixed factor per constant and pole count
//    (kPoleFactors).
// 3. Regions: a European row takes the European curve and a US/Japanese row the other one at
//    capacity codes 02, 04, 06, 07, 09, 11 and 12 with any pole count, and at code 00 with 2 or 4
//    poles. At all other keys the regions share one row, which takes the geometric mean of the
//    two curves (from 11 kW up the two curves are one).
// 4. 200 V: R1, R2 and L are a quarter of the 400 V row with the same key, Io twice it, J the
//    same.
// 5. Each value is rounded half up to three decimals (R1, R2, J) or two (L, Io). The 200 V rows
//    are computed from the rounded 400 V rows. The rounding works on the double nearest to the
//    result, not on the exact decimal: a quarter of 74.10 is held as 18.52499... and becomes
//    18.52 (200 V, European, capacity 02, 6 poles), not 18.53.
//
// A reference row keeps its own values where the rule would give others: the 200 V reference
// rows at 11, 22 and 37 kW hold an Io one last digit above twice the 400 V value.
//
// Every value K is stored in its slider as K x 1000 - 32768 (R1, R2, J) or K x 100 - 32768
// (L, Io); the largest such result here is 28203, inside the slider range.

#include "document/da300/DA300MotorTable.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace orvane::document::da300 {

namespace {

constexpr int kConstants = 5; // R1, R2, L, Io, J
constexpr int kPoleFour = 1;

// Which regions a given row holds for.
enum class GivenRegion { European, Other, Both };

struct GivenRow {
    MotorClass cls;
    GivenRegion region;
    int capacity;
    int poles;
    double values[kConstants];
};

// class, region, capacity code, pole code, {R1, R2, L, Io, J}
constexpr GivenRow kGivenRows[] = {
    {MotorClass::V400, GivenRegion::European, 0, 0, {45.728, 20.684, 180.16, 0.36, 0.004}},
    {MotorClass::V400, GivenRegion::Other, 0, 0, {45.728, 19.116, 318.00, 0.34, 0.004}},
    {MotorClass::V400, GivenRegion::European, 12, 1, {0.608, 0.416, 10.40, 8.25, 0.111}},
    {MotorClass::V400, GivenRegion::Other, 12, 1, {0.800, 0.496, 8.92, 7.12, 0.111}},
    {MotorClass::V400, GivenRegion::Both, 13, 1, {0.520, 0.300, 7.44, 9.91, 0.176}},
    {MotorClass::V400, GivenRegion::Both, 14, 1, {0.320, 0.228, 5.16, 12.70, 0.213}},
    {MotorClass::V400, GivenRegion::Both, 15, 1, {0.204, 0.180, 4.12, 16.66, 0.413}},
    {MotorClass::V400, GivenRegion::Both, 16, 1, {0.160, 0.148, 3.64, 18.51, 0.476}},
    {MotorClass::V400, GivenRegion::Both, 17, 1, {0.132, 0.108, 2.40, 24.08, 0.601}},
    {MotorClass::V400, GivenRegion::Both, 18, 1, {0.104, 0.104, 2.32, 28.33, 1.038}},
    {MotorClass::V200, GivenRegion::European, 0, 0, {11.432, 5.171, 45.04, 0.72, 0.004}},
    {MotorClass::V200, GivenRegion::Both, 13, 1, {0.130, 0.075, 1.86, 19.83, 0.176}},
    {MotorClass::V200, GivenRegion::Both, 16, 1, {0.040, 0.037, 0.91, 37.03, 0.476}},
    {MotorClass::V200, GivenRegion::Both, 18, 1, {0.026, 0.026, 0.58, 56.67, 1.038}},
};

// The rated power of each capacity code, in kW.
constexpr double kRatedKw[MotorCapacityCodes] = {0.2, 0.37, 0.4, 0.55, 0.75, 1.1, 1.5, 2.2, 3.0, 3.7, 4.0,
                                                 5.5, 7.5,  11,  15,   18.5, 22,  30,  37,  45,  55,  75};

// The factor of each constant (R1, R2, L, Io, J) for 2, 4, 6 and 8 poles.
constexpr double kPoleFactors[kConstants][MotorPoleCodes] = {
    {0.9, 1, 1.1, 1.2}, {0.9, 1, 1.1, 1.2}, {1.25, 1, 0.85, 0.75}, {0.8, 1, 1.25, 1.5}, {0.5, 1, 1.5, 2},
};

// 200 V from 400 V, per constant.
constexpr double k200VFactors[kConstants] = {0.25, 0.25, 0.25, 2, 1};

// Units of the last decimal of each constant.
constexpr double kScale[kConstants] = {1000, 1000, 100, 100, 1000};

// Rounds half up to the constant's decimals; the result in units of its last decimal.
double roundedUnits(double value, int q) { return std::floor(value * kScale[q] + 0.5); }

bool holdsFor(const GivenRow &row, MotorClass cls, MotorRegion region)
{
    if (row.cls != cls)
        return false;
    switch (row.region) {
    case GivenRegion::Both: return true;
    case GivenRegion::European: return region == MotorRegion::European;
    case GivenRegion::Other: return region == MotorRegion::Other;
    }
    return false;
}

const GivenRow *givenRow(MotorClass cls, MotorRegion region, int capacity, int poles)
{
    for (const GivenRow &row : kGivenRows)
        if (holdsFor(row, cls, region) && row.capacity == capacity && row.poles == poles)
            return &row;
    return nullptr;
}

double givenValue(MotorRegion region, int capacity, int poles, int q)
{
    return givenRow(MotorClass::V400, region, capacity, poles)->values[q];
}

// Rule 1: the 400 V, 4-pole value of constant q of a region at p kW.
double fourPoleCurve(MotorRegion region, int q, double p)
{
    struct Anchor {
        double kw;
        double value;
    };
    std::vector<Anchor> anchors;
    anchors.push_back({kRatedKw[0], givenValue(region, 0, 0, q) / kPoleFactors[q][0]});
    for (int capacity = 12; capacity <= 18; ++capacity)
        anchors.push_back({kRatedKw[capacity], givenValue(region, capacity, kPoleFour, q)});

    const Anchor &last = anchors.back();
    if (p > last.kw) {
        const Anchor &from = anchors[2]; // 11 kW
        const double exponent = std::log(last.value / from.value) / std::log(last.kw / from.kw);
        return from.value * std::pow(p / from.kw, exponent);
    }
    for (std::size_t i = 0; i + 1 < anchors.size(); ++i) {
        const Anchor &a = anchors[i];
        const Anchor &b = anchors[i + 1];
        if (a.kw <= p && p <= b.kw) {
            const double t = (std::log(p) - std::log(a.kw)) / (std::log(b.kw) - std::log(a.kw));
            return std::exp(std::log(a.value) + t * (std::log(b.value) - std::log(a.value)));
        }
    }
    return anchors.front().value; // below 0.2 kW: no capacity code lies there
}

// Rule 3: where the regions have rows of their own.
bool regionsDiffer(int capacity, int poles)
{
    switch (capacity) {
    case 2: case 4: case 6: case 7: case 9: case 11: case 12: return true;
    case 0: return poles <= kPoleFour;
    default: return false;
    }
}

MotorConstants fromUnits(const double (&units)[kConstants])
{
    auto value = [&](int q) { return static_cast<float>(units[q]) / static_cast<float>(kScale[q]); };
    return {value(0), value(1), value(2), value(3), value(4)};
}

using Table = std::array<MotorTableRow, 2 * 2 * MotorCapacityCodes * MotorPoleCodes>;

Table computeTable()
{
    Table table{};
    std::size_t next = 0;
    for (MotorClass cls : {MotorClass::V400, MotorClass::V200}) {
        for (MotorRegion region : {MotorRegion::European, MotorRegion::Other}) {
            for (int capacity = 0; capacity < MotorCapacityCodes; ++capacity) {
                for (int poles = 0; poles < MotorPoleCodes; ++poles) {
                    double units[kConstants];
                    if (const GivenRow *given = givenRow(cls, region, capacity, poles)) {
                        for (int q = 0; q < kConstants; ++q)
                            units[q] = std::round(given->values[q] * kScale[q]);
                    } else if (cls == MotorClass::V400) {
                        const double p = kRatedKw[capacity];
                        for (int q = 0; q < kConstants; ++q) {
                            const double curve =
                                regionsDiffer(capacity, poles)
                                    ? fourPoleCurve(region, q, p)
                                    : std::sqrt(fourPoleCurve(MotorRegion::European, q, p) *
                                                fourPoleCurve(MotorRegion::Other, q, p));
                            units[q] = roundedUnits(curve * kPoleFactors[q][poles], q);
                        }
                    } else {
                        // Rule 4 on the rounded 400 V row, which stands 176 rows earlier.
                        const MotorTableRow &high = table[next - table.size() / 2];
                        const float values[kConstants] = {high.values.R1, high.values.R2, high.values.L,
                                                          high.values.Io, high.values.J};
                        for (int q = 0; q < kConstants; ++q) {
                            const double rounded = std::round(static_cast<double>(values[q]) * kScale[q]) / kScale[q];
                            units[q] = roundedUnits(rounded * k200VFactors[q], q);
                        }
                    }
                    table[next++] = {cls, region, capacity, poles, fromUnits(units)};
                }
            }
        }
    }
    return table;
}

} // namespace

const std::array<MotorTableRow, 2 * 2 * MotorCapacityCodes * MotorPoleCodes> &DA300MotorTable()
{
    static const Table table = computeTable();
    return table;
}

const MotorConstants *findMotorConstants(MotorClass cls, MotorRegion region, int capacity, int poles)
{
    if (capacity < 0 || capacity >= MotorCapacityCodes || poles < 0 || poles >= MotorPoleCodes)
        return nullptr;
    const std::size_t index = ((cls == MotorClass::V400 ? 0u : 2u) + (region == MotorRegion::European ? 0u : 1u)) *
                                  MotorCapacityCodes * MotorPoleCodes +
                              static_cast<std::size_t>(capacity * MotorPoleCodes + poles);
    return &DA300MotorTable()[index].values;
}

} // namespace orvane::document::da300
