/*
 * Holds the fixed table of numeric slider rows for this document and turns a slider's raw integer
 * into the text that stands for it. A row is reached either by walking the whole table or by
 * looking up its index, and the row then carries what the text functions need: the scale says how
 * raw units become a number, and the rule can override that for small values. The table is
 * constant data with no state beside it, so the functions may be called in any order. The lookup
 * works only while the rows stay in ascending order of index.
 */
#include "document/ro100/NumericRows.h"

#include <algorithm>
#include <array>

#include "forms/basic.h"

namespace orvane::document::ro100 {

namespace {

// index, label, code, English, German, Min, Max, initial, page step, scale, rule, variant
constexpr std::array<NumericRow, 84> rows = {{
    {0, 0, "A03", "Base Frequency in Hz", "Eckfrequenz in Hz", 50, 50, 50, 1, Scale::Whole, Rule::Plain, Variant::All},
    {1, 1, "A04", "Maximum Frequency in Hz", "Endfrequenz in Hz", 50, 360, 50, 1, Scale::Whole, Rule::Plain, Variant::All},
    {2, 2, "F02", "Acceleration Ramp in Seconds", "Hochlaufzeit in s", 1, 30000, 100, 10, Scale::Tenths, Rule::Ramp, Variant::All},
    {3, 3, "F03", "Deceleration Ramp in Seconds", "Tieflaufzeit in s", 1, 30000, 100, 10, Scale::Tenths, Rule::Ramp, Variant::All},
    {4, 4, "F01 & A20", "Internal Pre-set Speed in Hz", "Eingabe Frequenzsollwert in Hz", 0, 500, 0, 10, Scale::Tenths, Rule::PresetSpeed, Variant::All},
    {5, 7, "A11", "External Frequency Start in Hz", "Frequenz in Hz beim Minimum-Sollwert", 0, 500, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {6, 8, "A12", "External Frequency End in Hz", "Frequenz in Hz beim Maximum-Sollwert", 0, 500, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {7, 9, "A13", "Analog Signal Reference for Start in %", "Minimum-Sollwert in %", 0, 99, 0, 10, Scale::Whole, Rule::Plain, Variant::All},
    {8, 10, "A14", "Analog Signal Reference for End in %", "Maximum-Sollwert in %", 1, 100, 100, 10, Scale::Whole, Rule::Plain, Variant::All},
    {10, 14, "A52", "DC Braking Frequency in Hz", "Gleichstrombremse Einschaltfrequenz in Hz", 5, 100, 5, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {11, 15, "A53", "DC Braking Waiting Time in Seconds", "Gleichstrombremse Wartezeit in s", 0, 50, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {12, 16, "A54", "DC Braking Torque in %", "Gleichstrombremse Bremsmoment in %", 0, 100, 0, 10, Scale::Whole, Rule::Plain, Variant::All},
    {13, 17, "A55", "DC Braking Time in Seconds", "Gleichstrombremse Bremsdauer in s", 0, 600, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {14, 19, "A42", "Manual Torque Boost Setting in %", "Manueller Boost in %", 0, 99, 11, 10, Scale::Whole, Rule::Plain, Variant::All},
    {15, 20, "A43", "Manual Torque Boost Frequency Point in %", "Maximaler Boost bei % der Eckfrequenz", 0, 500, 100, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {16, 21, "A45", "Voltage Gain Setting in %", "Ausgangsspannung in %", 50, 100, 100, 10, Scale::Whole, Rule::Plain, Variant::All},
    {17, 23, "A61", "Frequency Upper Limit in Hz", "Maximale Betriebsfrequenz in Hz", 0, 500, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {18, 24, "A62", "Frequency Lower Limit in Hz", "Minimale Betriebsfrequenz in Hz", 0, 0, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {19, 25, "A63", "1st Jump Frequency in Hz", "Ausblendfrequenz 1 in Hz", 0, 3600, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {20, 26, "A65", "2nd Jump Frequency in Hz", "Ausblendfrequenz 2 in Hz", 0, 3600, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {21, 27, "A67", "3rd Jump Frequency in Hz", "Ausblendfrequenz 3 in Hz", 0, 3600, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {22, 28, "A64", "1st Jump Frequency Width in Hz", "Ausblendbereich 1 in Hz", 0, 100, 5, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {23, 29, "A66", "2nd Jump Frequency Width in Hz", "Ausblendbereich 2 in Hz", 0, 100, 5, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {24, 30, "A68", "3rd Jump Frequency Width in Hz", "Ausblendbereich 3 in Hz", 0, 100, 5, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {25, 32, "A72", "Proportional Gain Setting", "PID-Regler P-Anteil", 2, 50, 10, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {26, 33, "A73", "Integral Gain Setting", "PID-Regler I-Anteil", 0, 1500, 10, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {27, 34, "A74", "Differential Gain Setting", "PID-Regler D-Anteil", 0, 1000, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {28, 35, "A75", "Scale Conversion of PID control Setting", "PID-Regler Sollwertfaktor", 1, 9999, 100, 100, Scale::Hundredths, Rule::Plain, Variant::All},
    {29, 39, "A92", "Second Acceleration Ramp in Seconds", "2. Hochlaufzeit in s", 1, 30000, 150, 10, Scale::Tenths, Rule::Ramp, Variant::All},
    {30, 40, "A93", "Second Deceleration Ramp in Seconds", "2. Tieflaufzeit in s", 1, 30000, 150, 10, Scale::Tenths, Rule::Ramp, Variant::All},
    {31, 42, "A95", "Switch-over 1./2. acceleration ramp in Hz", "Frequenz bei Umschaltung auf 2. Hochlaufzeit", 0, 500, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {32, 43, "A96", "Switch-over 1./2. deceleration ramp in Hz", "Frequenz bei Umschaltung auf 2. Tieflaufzeit", 0, 500, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {33, 46, "B12", "Electronic Overload Setting in Amps", "Auslösestrom für Motorschutz in A", 0, 100, 0, 10, Scale::Hundredths, Rule::Plain, Variant::All},
    {34, 49, "B22", "Level of Overload Restriction in %", "Auslösestrom in % ", 50, 150, 125, 10, Scale::Whole, Rule::Plain, Variant::All},
    {35, 50, "B23", "Rate of Deceleration at Overload Restriction", "Zeitkonstante in s", 1, 300, 10, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {43, 54, "B02", "Allowable undervoltage time in Seconds", "Zulässige Netzausfalldauer in s", 3, 250, 10, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {44, 55, "B03", "Retry waiting time in Seconds", "Wartezeit bis zum Wiederanlauf", 3, 1000, 10, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {45, 56, "B81", "Analogue Meter Adjustment", "Abgleich Voltmeter an FM-Ausgang", 0, 255, 80, 10, Scale::Whole, Rule::Plain, Variant::All},
    {46, 57, "A38", "Jogging Frequency in Hz", "Frequenz im Tippbetrieb in Hz", 5, 99, 10, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {47, 60, "B32", "Reactive Current Setting in %", "Reactive Current Setting in %", 0, 100, 58, 10, Scale::Whole, Rule::Plain, Variant::FulmarHidden},
    {48, 61, "B82", "Start Frequency Adjustment in Hz", "Anpassung Startfrequenz in Hz", 5, 99, 5, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {49, 62, "B83", "Carrier Frequency Setting in kHz", "Taktfrequenz in kHz", 5, 160, 50, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {50, 63, "B86", "Frequency Converted Value Setting", "Frequenzfaktor", 1, 999, 10, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {51, 70, "C41", "Level of Overload Signal in Amps", "Überlastgrenze in A", 1, 999, 10, 10, Scale::Hundredths, Rule::Plain, Variant::All},
    {52, 71, "C42", "Arrival Signal for Acceleration in Hz", "Frequenz in Hz, ab der im Hochlauf FA2 aktiviert wird", 0, 500, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {53, 72, "C43", "Arrival Signal for Deceleration in Hz", "Frequenz in Hz, ab der im Tieflauf FA2 deaktiviert wird", 0, 500, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {54, 73, "C44", "Level of deviation signal PID in %", "Abweichung PID-Regler in %", 0, 1000, 30, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {70, 69, "B90", "Dynamic Braking Ratio in %", "Bremssteller-Einschaltdauer in %", 0, 1000, 0, 10, Scale::Tenths, Rule::Plain, Variant::FulmarShown},
    {71, 80, "H05", "Motor Kp Constant", "Motorkonstante Kp", 0, 99, 20, 10, Scale::Whole, Rule::Plain, Variant::FulmarEnabled},
    {72, 81, "H06", "Motor Stabilisation Constant", "Motor-Stabilisationskonstante", 0, 255, 100, 10, Scale::Whole, Rule::Plain, Variant::FulmarEnabled},
    {80, 83, "H20", "Motor Constant R1 - STD Data", "Motorkonstante R1 - Standard-Daten", -32768, 32767, -32768, 100, Scale::Offset1000, Rule::Plain, Variant::All},
    {81, 84, "H21", "Motor Constant R2 - STD Data", "Motorkonstante R2 - Standard-Daten", -32768, 32767, -32768, 100, Scale::Offset1000, Rule::Plain, Variant::All},
    {82, 85, "H22", "Motor Constant L - STD Data", "Motorkonstante L - Standard-Daten", -32768, 32767, -32768, 100, Scale::Offset100, Rule::Plain, Variant::All},
    {83, 86, "H23", "Motor Constant IO - STD Data", "Motorkonstante IO - Standard-Daten", -32768, 32767, -32768, 100, Scale::Offset100, Rule::Plain, Variant::All},
    {84, 87, "H24", "Motor Constant J - STD Data", "Motorkonstante J - Standard-Daten", 10, 10000, 200, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {85, 90, "H30", "Motor Constant R1 - Autotune Data", "Motorkonstante R1 - Autotuning-Daten", -32768, 32767, -32768, 100, Scale::Offset1000, Rule::Plain, Variant::All},
    {86, 91, "H31", "Motor Constant R2 - Autotune Data", "Motorkonstante R2 - Autotuning-Daten", -32768, 32767, -32768, 100, Scale::Offset1000, Rule::Plain, Variant::All},
    {87, 92, "H32", "Motor Constant L - Autotune Data", "Motorkonstante L - Autotuning-Daten", -32768, 32767, -32768, 100, Scale::Offset100, Rule::Plain, Variant::All},
    {88, 93, "H33", "Motor Constant IO - Autotune Data", "Motorkonstante IO - Autotuning-Daten", -32768, 32767, -32768, 100, Scale::Offset100, Rule::Plain, Variant::All},
    {89, 94, "H34", "Motor Constant J - Autotune Data", "Motorkonstante J - Autotuning-Daten", 10, 10000, 200, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {91, 110, "H205", "2nd Motor Kp Constant", "Motorkonstante Kp (2. Param.-satz)", 0, 99, 20, 10, Scale::Whole, Rule::Plain, Variant::All},
    {92, 111, "H206", "2nd Motor Stabilisation Constant", "Motor-Stabilisationskonstante (2. Param.-satz)", 0, 255, 100, 10, Scale::Whole, Rule::Plain, Variant::All},
    {93, 112, "A203", "2nd Base Frequency in Hz", "Eckfrequenz in Hz (2. Param.-satz)", 50, 50, 50, 1, Scale::Whole, Rule::Plain, Variant::FulmarEnabled},
    {94, 113, "A204", "2nd Maximum Frequency in Hz", "Endfrequenz in Hz (2. Param.-satz)", 50, 360, 50, 1, Scale::Whole, Rule::Plain, Variant::FulmarEnabled},
    {95, 114, "F202", "2nd Acceleration Ramp in Seconds", "Hochlaufzeit in s (2. Param.-satz)", 1, 30000, 100, 10, Scale::Tenths, Rule::Ramp, Variant::FulmarEnabled},
    {96, 115, "F203", "2nd Deceleration Ramp in Seconds", "Tieflaufzeit in s (2. Param.-satz)", 1, 30000, 100, 10, Scale::Tenths, Rule::Ramp, Variant::FulmarEnabled},
    {97, 116, "A220", "2nd Internal Pre-set Speed in Hz", "Frequenzsollwert in Hz (2. Param.-satz)", 0, 500, 0, 10, Scale::Tenths, Rule::PresetSpeed, Variant::FulmarEnabled},
    {98, 118, "A242", "2nd Manual Torque Boost Setting in %", "Manueller Boost in % (2. Param.-satz)", 0, 99, 11, 10, Scale::Whole, Rule::Plain, Variant::All},
    {99, 119, "A243", "2nd Manual Torque Boost Frequency Point in %", "Maximaler Boost bei % der Eckfrequenz (2. Param.-satz)", 0, 500, 100, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {100, 121, "A292", "2nd Second Acceleration Ramp in Seconds", "2. Hochlaufzeit in s (2. Param.-satz)", 1, 30000, 150, 10, Scale::Tenths, Rule::Ramp, Variant::All},
    {101, 122, "A293", "2nd Second Deceleration Ramp in Seconds", "2. Tieflaufzeit in s (2. Param.-satz)", 1, 30000, 150, 10, Scale::Tenths, Rule::Ramp, Variant::All},
    {102, 124, "A295", "2nd Switch-over 1./2. acceleration ramp", "Frequenz bei Umschaltung auf 2. Hochlaufzeit in Hz (2. Param.-satz)", 0, 500, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {103, 125, "A296", "2nd Switch-over 1./2. deceleration ramp", "Frequenz bei Umschaltung auf 2. Tieflaufzeit in Hz (2. Param.-satz)", 0, 500, 0, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {104, 126, "B212", "2nd Electronic Overload Setting in Amps", "Auslösestrom für Motorschutz in A (2. Param.-satz)", 0, 100, 0, 10, Scale::Hundredths, Rule::Plain, Variant::All},
    {105, 101, "H220", "2nd Motor Constant R1 - STD Data", "Motorkonstante R1 - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::Offset1000, Rule::Plain, Variant::All},
    {106, 102, "H221", "2nd Motor Constant R2 - STD Data", "Motorkonstante R2 - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::Offset1000, Rule::Plain, Variant::All},
    {107, 103, "H222", "2nd Motor Constant L - STD Data", "Motorkonstante L - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::Offset100, Rule::Plain, Variant::All},
    {108, 104, "H223", "2nd Motor Constant IO - STD Data", "Motorkonstante IO - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::Offset100, Rule::Plain, Variant::All},
    {109, 105, "H224", "2nd Motor Constant J - STD Data", "Motorkonstante J - Standard-Daten (2. Param.-satz)", 10, 10000, 200, 10, Scale::Tenths, Rule::Plain, Variant::All},
    {110, 129, "H230", "2nd Motor Constant R1 - Autotune Data", "Motorkonstante R1 - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::Offset1000, Rule::Plain, Variant::All},
    {111, 130, "H231", "2nd Motor Constant R2 - Autotune Data", "Motorkonstante R2 - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::Offset1000, Rule::Plain, Variant::All},
    {112, 131, "H232", "2nd Motor Constant L - Autotune Data", "Motorkonstante L - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::Offset100, Rule::Plain, Variant::All},
    {113, 132, "H233", "2nd Motor Constant IO - Autotune Data", "Motorkonstante IO - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::Offset100, Rule::Plain, Variant::All},
    {114, 133, "H234", "2nd Motor Constant J - Autotune Data", "Motorkonstante J - Autotuning-Daten (2. Param.-satz)", 10, 10000, 200, 10, Scale::Tenths, Rule::Plain, Variant::All},
}};

} // namespace

// Hands out a view of the constant table itself, not a copy, so the span and pointers into it stay
// valid for the whole run. A row's position is not its index, because the indices have gaps:
// position 9 holds index 10, and index 43 follows directly on 35. Code that has an index must
// therefore go through findNumericRow and not subscript the span. The label numbers are a separate
// numbering and are not in order either, as index 70 with label 69 shows.
std::span<const NumericRow> numericRows() { return rows; }

// Finds a row by its index with a binary search over the table and returns a pointer into that
// table, which the caller must not delete. An index without a row, such as 9, 60, a negative
// number or 115, gives null, so a caller that cannot be sure of its index has to test the result.
// The search relies on unique, ascending indices; a new row put in the wrong place could make
// itself or other rows impossible to find, with no error at compile time.
const NumericRow *findNumericRow(int index)
{
    // lower_bound yields the first row whose index is not less than the one asked for, which is a
    // match only if that index exists. It calls the comparison with the row first and the wanted
    // number second, so the two parameters of the lambda cannot be swapped. With 84 rows this
    // takes about seven comparisons.
    auto it = std::lower_bound(rows.begin(), rows.end(), index,
                               [](const NumericRow &row, int i) { return row.index < i; });
    // Both tests are needed, and in this order. For index 115 the search runs to the end, where
    // there is no row to read, so the end test must come first. For index 9 it stops at the row
    // with index 10, and only the comparison of the indices turns that near miss into null.
    return it != rows.end() && it->index == index ? &*it : nullptr;
}

// Converts a raw value to display text by the scale alone; limits and rules of a row play no part,
// and a raw value outside the row's range is converted like any other. The same raw number reads
// differently by scale: 100 becomes "100" as Whole, while numberText receives 10 for Tenths and 1
// for Hundredths.
std::string scaledText(int raw, Scale scale)
{
    // The copy to double keeps the divisions below from being integer divisions: 125 in tenths has
    // to give 12.5, where an int would lose the fraction and give 12.
    const double v = raw;
    switch (scale) {
    // Whole values skip numberText and are written straight from the integer, so no fraction can
    // appear and a negative value keeps its sign.
    case Scale::Whole:
        return std::to_string(raw);
    case Scale::Tenths:
        return numberText(v / 10);
    case Scale::Hundredths:
        return numberText(v / 100);
    // The offset scales move an unsigned quantity of 0 to 65535 into the signed range of -32768 to
    // 32767 that these rows use as their limits. Adding 32768 before dividing undoes this. A
    // resistance of 1.5 ohms is 1500 thousandths, held as 1500 - 32768 = -31268, and comes back
    // here as 1500 / 1000 = 1.5. The initial value -32768 therefore means 0, and the top of the
    // range is 65.535.
    case Scale::Offset1000:
        return numberText((v + 32768) / 1000);
    // The same offset with two decimals, used by the L and IO rows: -32768 gives 0 and 32767 gives
    // 655.35. The offset must match the one taken off when the constants are turned into slider
    // values, or every shown constant would be shifted.
    case Scale::Offset100:
        return numberText((v + 32768) / 100);
    }
    // Reached only if the scale is none of the values handled above; the raw number is then shown
    // unscaled. The switch has no default, so a compiler that checks enum switches can point out a
    // newly added scale that lacks a case here.
    return std::to_string(raw);
}

// Gives the text for a raw value of a particular row: first the row's rule, then its scale. Only
// the PresetSpeed rule matters here; Ramp and Plain rows go straight to scaledText. The raw value
// is neither clamped to the row's limits nor changed.
std::string rowText(const NumericRow &row, int raw)
{
    // The threshold is in raw units, before scaling. Both rows with this rule, indices 4 and 97,
    // count in tenths of a hertz, so raw 4 shows "0" instead of 0.4, while raw 5 is the first
    // value shown as it is, 0.5. Only the text is affected: the slider can still hold 1 to 4 while
    // the text reads zero. On a row with another scale the same 5 would stand for a different
    // quantity.
    if (row.rule == Rule::PresetSpeed && raw < 5)
        return "0";
    return scaledText(raw, row.scale);
}

} // namespace orvane::document::ro100
