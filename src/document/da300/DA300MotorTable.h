#pragma once

#include <array>

namespace orvane::document::da300 {

// The voltage class of a row: 400 V, or 200 V for every other class.
enum class MotorClass { V400, V200 };
// The region of the factory defaults: the US and Japanese regions share their rows.
enum class MotorRegion { European, Other };

// The five standard motor constants in the units the document shows: R1, R2 and J to three
// decimals, L and Io to two.
struct MotorConstants {
    float R1;
    float R2;
    float L;
    float Io;
    float J;
};

// One row: keyed by class, region, capacity code (00 = 0.2 kW to 21 = 75 kW) and pole code
// (00 = 2 poles to 03 = 8 poles).
struct MotorTableRow {
    MotorClass cls;
    MotorRegion region;
    int capacity;
    int poles;
    MotorConstants values;
};

inline constexpr int MotorCapacityCodes = 22;
inline constexpr int MotorPoleCodes = 4;

// Every combination of the four keys, one row each, in the order class (400 V first), region
// (European first), capacity, poles. Computed from the reference rows at first use.
const std::array<MotorTableRow, 2 * 2 * MotorCapacityCodes * MotorPoleCodes> &DA300MotorTable();

// The constants of a key, or null when the capacity or pole code lies outside the table.
const MotorConstants *findMotorConstants(MotorClass cls, MotorRegion region, int capacity, int poles);

} // namespace orvane::document::da300
