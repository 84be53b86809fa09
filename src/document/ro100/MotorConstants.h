#pragma once

#include <array>
#include <span>

namespace orvane::document::ro100 {

// One entry of the standard motor table: the four constants of a motor of the given capacity
// code (01 = 0.2 kW to 13 = 11 kW) and pole count (2, 4, 6 or 8). R1 and R2 in ohms with up to
// three decimals, L and IO with up to two.
struct StandardMotor {
    int code;
    int poles;
    double R1;
    double R2;
    double L;
    double IO;
};

// The four sub-tables of the standard motor table, chosen by voltage class and region: the
// 400 V tables for the class text "400V" only, the 200 V tables for any other class; region
// index 0 (European) or 1 (US and Japanese share one table). Each holds 52 entries in the order
// code 1 to 13, within a code 2, 4, 6 and 8 poles.
std::span<const StandardMotor> standardMotorTable(bool class400V, int regionIndex);

// The entry for a capacity code and pole count in a sub-table, or null when there is none.
const StandardMotor *findStandardMotor(bool class400V, int regionIndex, int code, int poles);

// The four constants as the sliders hold them: R1 and R2 in thousandths, L and IO in hundredths,
// each less the offset of its scale.
std::array<int, 4> motorConstantRaws(const StandardMotor &motor);

// The region index of the standard motor table at this moment: 0 while the settings store's
// region is European, 1 otherwise.
int motorTableRegion();

} // namespace orvane::document::ro100
