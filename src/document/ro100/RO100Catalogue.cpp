/*
 * Holds the fixed tables of the RO100 document's parameters and turns them into one list of
 * Parameter objects, which catalogue() hands out. Sliders, drop-down lists, option groups and
 * output contacts come from constexpr tables, while multi speeds and input terminals are generated
 * from counts and base numbers because their codes and boxes run in sequence. build() goes through
 * these sources one after the other, copying texts and design values and giving each entry its
 * page. A final pass over the finished list decides for which documents each parameter is listed,
 * as that depends on the page and variant set before.
 */
#include "document/ro100/RO100Catalogue.h"

#include <array>
#include <string>

#include "document/ro100/PageRows.h"

namespace orvane::document::ro100 {

namespace {

// A slider row: slider HScroll1(index), value box Tab1P(index), label Tab1T(label). Limits and
// the initial value are raw, as designed; the page step is in raw units; the small step is 1.
struct SliderRow {
    // Also the number of the row's value box, so sliders share one numbering with boxes that have
    // no slider of their own. The table skips 36 to 41, the boxes of the input functions, and 55
    // to 69, those of the multi speeds. A new row must not take a number from these ranges.
    int index;
    // Independent of index, since lists and option groups draw their labels from the same Tab1T
    // array: A11 is slider 5 but has label 7, because labels 5 and 6 belong to the lists A01 and
    // A02.
    int label;
    // Treated as one key even where it names two codes: slider 4 has the single code "F01 & A20",
    // which is passed on whole and not split here.
    std::string_view code;
    std::string_view english;
    std::string_view german;
    // May equal max, as for A03 (50 to 50) and A62 (0 to 0). Code that divides by the range of a
    // slider has to allow for a range of zero.
    int min;
    // The motor constants with a Motor scale span -32768 to 32767, the whole range of a signed
    // 16-bit number, so adding an offset to them needs a wider type.
    int max;
    // Lies within min and max in every row; keep it so when changing a limit. The motor constants
    // with a Motor scale start at their minimum, -32768, not at 0.
    int initial;
    // Its effect on the shown value depends on the scale: 10 on a Tenths row moves the reading by
    // 1, and 100 on the Hundredths row A75 also moves it by 1.
    int pageStep;
    // Gives the raw numbers their meaning, so limits, initial value and page step have to be
    // changed along with it. Raw 100 is 100 % for A14 (Whole), 10 seconds for F02 (Tenths) and a
    // factor of 1 for A75 (Hundredths).
    Scale scale;
    // Ramp marks the eight rows that run from raw 1 to 30000, which is 0.1 to 3000 seconds in
    // tenths. PresetSpeed marks the two internal speed set points, "F01 & A20" and A220.
    ValueRule rule;
    // B32 is FulmarHidden and the list B91 is FulmarShown. The two share one place on the page, so
    // these variants must stay opposite or both would show at once, or neither.
    Variant variant;
};

// index, label, code, English, German, Min, Max, initial, page step, scale, rule, variant; in
// slider index order. The shared multi-speed slider 9 is no parameter of its own.
constexpr std::array<SliderRow, 84> sliderRows = {{
    {0, 0, "A03", "Base Frequency in Hz", "Eckfrequenz in Hz", 50, 50, 50, 1, Scale::Whole, ValueRule::Plain, Variant::All},
    {1, 1, "A04", "Maximum Frequency in Hz", "Endfrequenz in Hz", 50, 360, 50, 1, Scale::Whole, ValueRule::Plain, Variant::All},
    {2, 2, "F02", "Acceleration Ramp in Seconds", "Hochlaufzeit in s", 1, 30000, 100, 10, Scale::Tenths, ValueRule::Ramp, Variant::All},
    {3, 3, "F03", "Deceleration Ramp in Seconds", "Tieflaufzeit in s", 1, 30000, 100, 10, Scale::Tenths, ValueRule::Ramp, Variant::All},
    {4, 4, "F01 & A20", "Internal Pre-set Speed in Hz", "Eingabe Frequenzsollwert in Hz", 0, 500, 0, 10, Scale::Tenths, ValueRule::PresetSpeed, Variant::All},
    {5, 7, "A11", "External Frequency Start in Hz", "Frequenz in Hz beim Minimum-Sollwert", 0, 500, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {6, 8, "A12", "External Frequency End in Hz", "Frequenz in Hz beim Maximum-Sollwert", 0, 500, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {7, 9, "A13", "Analog Signal Reference for Start in %", "Minimum-Sollwert in %", 0, 99, 0, 10, Scale::Whole, ValueRule::Plain, Variant::All},
    {8, 10, "A14", "Analog Signal Reference for End in %", "Maximum-Sollwert in %", 1, 100, 100, 10, Scale::Whole, ValueRule::Plain, Variant::All},
    {10, 14, "A52", "DC Braking Frequency in Hz", "Gleichstrombremse Einschaltfrequenz in Hz", 5, 100, 5, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {11, 15, "A53", "DC Braking Waiting Time in Seconds", "Gleichstrombremse Wartezeit in s", 0, 50, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {12, 16, "A54", "DC Braking Torque in %", "Gleichstrombremse Bremsmoment in %", 0, 100, 0, 10, Scale::Whole, ValueRule::Plain, Variant::All},
    {13, 17, "A55", "DC Braking Time in Seconds", "Gleichstrombremse Bremsdauer in s", 0, 600, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {14, 19, "A42", "Manual Torque Boost Setting in %", "Manueller Boost in %", 0, 99, 11, 10, Scale::Whole, ValueRule::Plain, Variant::All},
    {15, 20, "A43", "Manual Torque Boost Frequency Point in %", "Maximaler Boost bei % der Eckfrequenz", 0, 500, 100, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {16, 21, "A45", "Voltage Gain Setting in %", "Ausgangsspannung in %", 50, 100, 100, 10, Scale::Whole, ValueRule::Plain, Variant::All},
    {17, 23, "A61", "Frequency Upper Limit in Hz", "Maximale Betriebsfrequenz in Hz", 0, 500, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {18, 24, "A62", "Frequency Lower Limit in Hz", "Minimale Betriebsfrequenz in Hz", 0, 0, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {19, 25, "A63", "1st Jump Frequency in Hz", "Ausblendfrequenz 1 in Hz", 0, 3600, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {20, 26, "A65", "2nd Jump Frequency in Hz", "Ausblendfrequenz 2 in Hz", 0, 3600, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {21, 27, "A67", "3rd Jump Frequency in Hz", "Ausblendfrequenz 3 in Hz", 0, 3600, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {22, 28, "A64", "1st Jump Frequency Width in Hz", "Ausblendbereich 1 in Hz", 0, 100, 5, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {23, 29, "A66", "2nd Jump Frequency Width in Hz", "Ausblendbereich 2 in Hz", 0, 100, 5, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {24, 30, "A68", "3rd Jump Frequency Width in Hz", "Ausblendbereich 3 in Hz", 0, 100, 5, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {25, 32, "A72", "Proportional Gain Setting", "PID-Regler P-Anteil", 2, 50, 10, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {26, 33, "A73", "Integral Gain Setting", "PID-Regler I-Anteil", 0, 1500, 10, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {27, 34, "A74", "Differential Gain Setting", "PID-Regler D-Anteil", 0, 1000, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {28, 35, "A75", "Scale Conversion of PID control Setting", "PID-Regler Sollwertfaktor", 1, 9999, 100, 100, Scale::Hundredths, ValueRule::Plain, Variant::All},
    {29, 39, "A92", "Second Acceleration Ramp in Seconds", "2. Hochlaufzeit in s", 1, 30000, 150, 10, Scale::Tenths, ValueRule::Ramp, Variant::All},
    {30, 40, "A93", "Second Deceleration Ramp in Seconds", "2. Tieflaufzeit in s", 1, 30000, 150, 10, Scale::Tenths, ValueRule::Ramp, Variant::All},
    {31, 42, "A95", "Switch-over 1./2. acceleration ramp in Hz", "Frequenz bei Umschaltung auf 2. Hochlaufzeit", 0, 500, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {32, 43, "A96", "Switch-over 1./2. deceleration ramp in Hz", "Frequenz bei Umschaltung auf 2. Tieflaufzeit", 0, 500, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {33, 46, "B12", "Electronic Overload Setting in Amps", "Auslösestrom für Motorschutz in A", 0, 100, 0, 10, Scale::Hundredths, ValueRule::Plain, Variant::All},
    {34, 49, "B22", "Level of Overload Restriction in %", "Auslösestrom in % ", 50, 150, 125, 10, Scale::Whole, ValueRule::Plain, Variant::All},
    {35, 50, "B23", "Rate of Deceleration at Overload Restriction", "Zeitkonstante in s", 1, 300, 10, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {43, 54, "B02", "Allowable undervoltage time in Seconds", "Zulässige Netzausfalldauer in s", 3, 250, 10, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {44, 55, "B03", "Retry waiting time in Seconds", "Wartezeit bis zum Wiederanlauf", 3, 1000, 10, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {45, 56, "B81", "Analogue Meter Adjustment", "Abgleich Voltmeter an FM-Ausgang", 0, 255, 80, 10, Scale::Whole, ValueRule::Plain, Variant::All},
    {46, 57, "A38", "Jogging Frequency in Hz", "Frequenz im Tippbetrieb in Hz", 5, 99, 10, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {47, 60, "B32", "Reactive Current Setting in %", "Reactive Current Setting in %", 0, 100, 58, 10, Scale::Whole, ValueRule::Plain, Variant::FulmarHidden},
    {48, 61, "B82", "Start Frequency Adjustment in Hz", "Anpassung Startfrequenz in Hz", 5, 99, 5, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {49, 62, "B83", "Carrier Frequency Setting in kHz", "Taktfrequenz in kHz", 5, 160, 50, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {50, 63, "B86", "Frequency Converted Value Setting", "Frequenzfaktor", 1, 999, 10, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {51, 70, "C41", "Level of Overload Signal in Amps", "Überlastgrenze in A", 1, 999, 10, 10, Scale::Hundredths, ValueRule::Plain, Variant::All},
    {52, 71, "C42", "Arrival Signal for Acceleration in Hz", "Frequenz in Hz, ab der im Hochlauf FA2 aktiviert wird", 0, 500, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {53, 72, "C43", "Arrival Signal for Deceleration in Hz", "Frequenz in Hz, ab der im Tieflauf FA2 deaktiviert wird", 0, 500, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {54, 73, "C44", "Level of deviation signal PID in %", "Abweichung PID-Regler in %", 0, 1000, 30, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {70, 69, "B90", "Dynamic Braking Ratio in %", "Bremssteller-Einschaltdauer in %", 0, 1000, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::FulmarShown},
    {71, 80, "H05", "Motor Kp Constant", "Motorkonstante Kp", 0, 99, 20, 10, Scale::Whole, ValueRule::Plain, Variant::FulmarEnabled},
    {72, 81, "H06", "Motor Stabilisation Constant", "Motor-Stabilisationskonstante", 0, 255, 100, 10, Scale::Whole, ValueRule::Plain, Variant::FulmarEnabled},
    {80, 83, "H20", "Motor Constant R1 - STD Data", "Motorkonstante R1 - Standard-Daten", -32768, 32767, -32768, 100, Scale::MotorThousandths, ValueRule::Plain, Variant::All},
    {81, 84, "H21", "Motor Constant R2 - STD Data", "Motorkonstante R2 - Standard-Daten", -32768, 32767, -32768, 100, Scale::MotorThousandths, ValueRule::Plain, Variant::All},
    {82, 85, "H22", "Motor Constant L - STD Data", "Motorkonstante L - Standard-Daten", -32768, 32767, -32768, 100, Scale::MotorHundredths, ValueRule::Plain, Variant::All},
    {83, 86, "H23", "Motor Constant IO - STD Data", "Motorkonstante IO - Standard-Daten", -32768, 32767, -32768, 100, Scale::MotorHundredths, ValueRule::Plain, Variant::All},
    {84, 87, "H24", "Motor Constant J - STD Data", "Motorkonstante J - Standard-Daten", 10, 10000, 200, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {85, 90, "H30", "Motor Constant R1 - Autotune Data", "Motorkonstante R1 - Autotuning-Daten", -32768, 32767, -32768, 100, Scale::MotorThousandths, ValueRule::Plain, Variant::All},
    {86, 91, "H31", "Motor Constant R2 - Autotune Data", "Motorkonstante R2 - Autotuning-Daten", -32768, 32767, -32768, 100, Scale::MotorThousandths, ValueRule::Plain, Variant::All},
    {87, 92, "H32", "Motor Constant L - Autotune Data", "Motorkonstante L - Autotuning-Daten", -32768, 32767, -32768, 100, Scale::MotorHundredths, ValueRule::Plain, Variant::All},
    {88, 93, "H33", "Motor Constant IO - Autotune Data", "Motorkonstante IO - Autotuning-Daten", -32768, 32767, -32768, 100, Scale::MotorHundredths, ValueRule::Plain, Variant::All},
    {89, 94, "H34", "Motor Constant J - Autotune Data", "Motorkonstante J - Autotuning-Daten", 10, 10000, 200, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {91, 110, "H205", "2nd Motor Kp Constant", "Motorkonstante Kp (2. Param.-satz)", 0, 99, 20, 10, Scale::Whole, ValueRule::Plain, Variant::All},
    {92, 111, "H206", "2nd Motor Stabilisation Constant", "Motor-Stabilisationskonstante (2. Param.-satz)", 0, 255, 100, 10, Scale::Whole, ValueRule::Plain, Variant::All},
    {93, 112, "A203", "2nd Base Frequency in Hz", "Eckfrequenz in Hz (2. Param.-satz)", 50, 50, 50, 1, Scale::Whole, ValueRule::Plain, Variant::FulmarEnabled},
    {94, 113, "A204", "2nd Maximum Frequency in Hz", "Endfrequenz in Hz (2. Param.-satz)", 50, 360, 50, 1, Scale::Whole, ValueRule::Plain, Variant::FulmarEnabled},
    {95, 114, "F202", "2nd Acceleration Ramp in Seconds", "Hochlaufzeit in s (2. Param.-satz)", 1, 30000, 100, 10, Scale::Tenths, ValueRule::Ramp, Variant::FulmarEnabled},
    {96, 115, "F203", "2nd Deceleration Ramp in Seconds", "Tieflaufzeit in s (2. Param.-satz)", 1, 30000, 100, 10, Scale::Tenths, ValueRule::Ramp, Variant::FulmarEnabled},
    {97, 116, "A220", "2nd Internal Pre-set Speed in Hz", "Frequenzsollwert in Hz (2. Param.-satz)", 0, 500, 0, 10, Scale::Tenths, ValueRule::PresetSpeed, Variant::FulmarEnabled},
    {98, 118, "A242", "2nd Manual Torque Boost Setting in %", "Manueller Boost in % (2. Param.-satz)", 0, 99, 11, 10, Scale::Whole, ValueRule::Plain, Variant::All},
    {99, 119, "A243", "2nd Manual Torque Boost Frequency Point in %", "Maximaler Boost bei % der Eckfrequenz (2. Param.-satz)", 0, 500, 100, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {100, 121, "A292", "2nd Second Acceleration Ramp in Seconds", "2. Hochlaufzeit in s (2. Param.-satz)", 1, 30000, 150, 10, Scale::Tenths, ValueRule::Ramp, Variant::All},
    {101, 122, "A293", "2nd Second Deceleration Ramp in Seconds", "2. Tieflaufzeit in s (2. Param.-satz)", 1, 30000, 150, 10, Scale::Tenths, ValueRule::Ramp, Variant::All},
    {102, 124, "A295", "2nd Switch-over 1./2. acceleration ramp", "Frequenz bei Umschaltung auf 2. Hochlaufzeit in Hz (2. Param.-satz)", 0, 500, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {103, 125, "A296", "2nd Switch-over 1./2. deceleration ramp", "Frequenz bei Umschaltung auf 2. Tieflaufzeit in Hz (2. Param.-satz)", 0, 500, 0, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {104, 126, "B212", "2nd Electronic Overload Setting in Amps", "Auslösestrom für Motorschutz in A (2. Param.-satz)", 0, 100, 0, 10, Scale::Hundredths, ValueRule::Plain, Variant::All},
    {105, 101, "H220", "2nd Motor Constant R1 - STD Data", "Motorkonstante R1 - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::MotorThousandths, ValueRule::Plain, Variant::All},
    {106, 102, "H221", "2nd Motor Constant R2 - STD Data", "Motorkonstante R2 - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::MotorThousandths, ValueRule::Plain, Variant::All},
    {107, 103, "H222", "2nd Motor Constant L - STD Data", "Motorkonstante L - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::MotorHundredths, ValueRule::Plain, Variant::All},
    {108, 104, "H223", "2nd Motor Constant IO - STD Data", "Motorkonstante IO - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::MotorHundredths, ValueRule::Plain, Variant::All},
    {109, 105, "H224", "2nd Motor Constant J - STD Data", "Motorkonstante J - Standard-Daten (2. Param.-satz)", 10, 10000, 200, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
    {110, 129, "H230", "2nd Motor Constant R1 - Autotune Data", "Motorkonstante R1 - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::MotorThousandths, ValueRule::Plain, Variant::All},
    {111, 130, "H231", "2nd Motor Constant R2 - Autotune Data", "Motorkonstante R2 - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::MotorThousandths, ValueRule::Plain, Variant::All},
    {112, 131, "H232", "2nd Motor Constant L - Autotune Data", "Motorkonstante L - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::MotorHundredths, ValueRule::Plain, Variant::All},
    {113, 132, "H233", "2nd Motor Constant IO - Autotune Data", "Motorkonstante IO - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, Scale::MotorHundredths, ValueRule::Plain, Variant::All},
    {114, 133, "H234", "2nd Motor Constant J - Autotune Data", "Motorkonstante J - Autotuning-Daten (2. Param.-satz)", 10, 10000, 200, 10, Scale::Tenths, ValueRule::Plain, Variant::All},
}};

// A list row: the drop-down list Combo<list>, its label Tab1T(label).
struct ListRow {
    // The number in the control's name, not the position in the table. The table follows the
    // pages, so the numbers jump: C24 is list 22 and is followed by C23 with list 13.
    int list;
    std::string_view code;
    int label;
    // Taken over exactly as written, including the blank at the end of some texts (A82, C23, B01),
    // so comparing with a description has to reckon with it.
    std::string_view english;
    std::string_view german;
    // Stands last with a default so that rows shown in every document can leave it out; only B91,
    // B92, H02, H03 and H04 name a variant.
    Variant variant = Variant::All;
};

// The lists in page order: list number, code, label, descriptions, variant.
constexpr std::array<ListRow, 33> listRows = {{
    {1, "A01", 5, "Method of Speed Command", "Vorgabe Frequenzsollwert"},
    {2, "A02", 6, "Method of Run Command", "Startbefehl"},
    {3, "A15", 11, "External Frequency Start Pattern", "Bedingung für Startfrequenz"},
    {4, "A16", 12, "Time Constant for Analog Signal", "Filter-Zeitkonstante für Analogeingang"},
    {15, "A39", 58, "Stop Mode of Jog Function", "Art des Motor-Stops im Tippbetrieb"},
    {5, "A44", 22, "V/F Characteristic Setting", "Spannungs/Frequenz-Charakteristik"},
    {6, "A76", 36, "Feedback Destination Setting", "PID-Regler Istwertsignal-Eingang"},
    {7, "A82", 38, "Selection of Voltage for the AVR function ", "AVR-Motorspannung"},
    {8, "A94", 41, "Select Method of 2nd Stage Selection", "Umschaltung von 1. auf 2. Zeitrampe"},
    {9, "A97", 44, "Pattern of Acceleration Ramp", "Hochlaufcharakteristik"},
    {10, "A98", 45, "Pattern of Deceleration Ramp", "Tieflaufcharakteristik"},
    {11, "B13", 47, "Selection of Electronic Overload Characteristic", "Motorschutz-Charakteristik"},
    {12, "B21", 48, "Selection of Overload Restriction", "Stromgrenzen-Charakteristik"},
    {20, "C21", 67, "Output 11", "Digitalausgang 11"},
    {21, "C22", 68, "Output 12", "Digitalausgang 12"},
    {22, "C24", 51, "Relay AL", "Typ Störmelderelais"},
    {13, "C23", 52, "Function of FM Analogue Output ", "Anzeige über FM-Ausgang"},
    {14, "B01", 53, "Selection of Re-Start Mode ", "Wiederanlaufmodus"},
    {16, "F04", 59, "Running Direction of RUN key", "Drehrichtung nach Start mit RUN-Taste"},
    {17, "B87", 64, "Selection of STOP Key", "Stop-Taste"},
    {18, "B88", 65, "After FRS cancelled", "Aktion nach FRS-Deaktivierung"},
    {19, "B89", 66, "Digital Operator Display", "Anzeige Bedieneinheit"},
    {23, "B91", 74, "Stopping Mode Selection", "Art des Motorstops", Variant::FulmarShown},
    {24, "B92", 75, "Cooling Fan Control", "Lüftersteuerung", Variant::FulmarShown},
    {26, "H02", 77, "Motor Data Selection", "Zu verwendende Motordaten", Variant::FulmarEnabled},
    {27, "H03", 78, "Motor kW Rating", "Motorleistung in kW", Variant::FulmarEnabled},
    {28, "H04", 79, "Motor Poles", "Anzahl Motorpole", Variant::FulmarEnabled},
    {31, "A244", 120, "2nd V/F Characteristic Setting",
     "Setting Spannungs/Frequenz-Charakteristik (2. Param.-satz)"},
    {32, "A294", 123, "2nd Method of Second Stage Selection",
     "Umschaltung von 1. auf 2. Zeitrampe (2. Param.-satz)"},
    {33, "B213", 127, "2nd Selection of Electronic Overload Characteristic",
     "Motorschutz-Charakteristik (2. Param.-satz)"},
    {30, "H202", 107, "2nd Motor Data Selection", "Zu verwendende Motordaten (2. Param.-satz)"},
    {29, "H203", 108, "2nd Motor kW Rating", "Motorleistung in kW (2. Param.-satz)"},
    {25, "H204", 109, "2nd Motor Poles", "Anzahl Motorpole (2. Param.-satz)"},
}};

// In this and the following button tables the position of an entry equals the number its English
// text begins with, so entries must not be reordered. The German texts carry no number. This table
// serves both A41 and A241.
constexpr OptionText boostButtons[] = {{"00-Manual", "Manuelle"}, {"01-Automatic", "Automatische"}};
constexpr OptionText dcBrakeButtons[] = {{"00-DC Off", "inaktiv"}, {"01-DC On", "aktiv"}};
constexpr OptionText pidButtons[] = {{"00-PID Off", "inaktiv"}, {"01-PID On", "aktiv"}};
// The design selection of A81 is entry 2, the third one here, so inserting an entry before it
// would change the default.
constexpr OptionText avrButtons[] = {
    {"00 - AVR function is available during all range of operation", "AVR-Funktion aktiv während Hoch- u.Tieflauf."},
    {"01 - AVR function is not available during all range of operation",
     "AVR-Funktion nicht aktiv während Hoch- u.Tieflauf."},
    {"02 - AVR function is not available during deceleration", "AVR-Funktion nicht aktiv während des Tieflauf."},
};

// An option group: the button array `group`, its label Tab1T(label), the design selection.
struct OptionRow {
    // Identifies the option group in place of a control number, which these rows do not have.
    std::string_view group;
    std::string_view code;
    int label;
    std::string_view english;
    std::string_view german;
    // Refers to one of the button arrays above without copying it. Those arrays are at namespace
    // scope and live as long as the program, so the span stays valid; a temporary array would not
    // do here.
    std::span<const OptionText> buttons;
    // Counts from 0 within buttons and must be less than their number.
    int selected;
};

constexpr OptionRow optionRows[] = {
    {"VBoost", "A41", 18, "Torque Boost Method Selection", "Boost-Charakteristik", boostButtons, 0},
    {"DCBrake", "A51", 13, "Selection of DC braking On/Off", "Gleichstrombremse aktiv / inaktiv", dcBrakeButtons, 0},
    {"PID", "A71", 31, "Selection of PID Function On/Off", "PID-Regler aktiv / inaktiv", pidButtons, 0},
    {"AVR", "A81", 37, "Selection of AVR (Automatic Voltage Regulation) function", "AVR-Charakteristik ", avrButtons, 2},
    {"VBoost2", "A241", 117, "2nd Torque Boost Method Selection", "Boost-Charakteristik (2. Param.-satz)", boostButtons,
     0},
};

// Input terminals 1 to 6: function Tab1P(FirstInputFunction + n - 1) with code C0n, contact
// InputToggle(n - 1) with code C1n. Input 6 is for ZN fulmar documents.
constexpr int InputCount = 6;
// Terminal n uses box 36 + n - 1, so the six terminals fill boxes 36 to 41, a gap left in the
// slider numbers.
constexpr int FirstInputFunction = 36;

// The output contacts: toggle, code, and the code of the output's function list, whose
// description they share. Toggle 0 belongs to output 12, toggle 1 to output 11.
struct OutputContactRow {
    // Follows the wiring of the controls, not the order of the codes: C31 has toggle 1 and C32 has
    // toggle 0, so the toggle cannot be worked out from the code.
    int toggle;
    std::string_view code;
    // Must be the code of a row in listRows, because build() takes the contact's descriptions from
    // that row. It also decides the page position.
    std::string_view output;
    // The contact's initial text; C33, which belongs to the relay list C24, is the only one that
    // starts as "NC".
    std::string_view design;
};
constexpr OutputContactRow outputContacts[] = {
    {1, "C31", "C21", "NO"},
    {0, "C32", "C22", "NO"},
    {2, "C33", "C24", "NC"},
};

// The panel a row stands on, from the page layout; a row with two codes in one place ("B32|B91")
// is found by either.
PageRef pageOf(std::string_view code)
{
    for (const PageRows &page : pageRows()) {
        for (std::size_t row = 0; row < page.rows.size(); ++row) {
            const std::string_view slot = page.rows[row];
            const std::size_t bar = slot.find('|');
            if (slot == code ||
                (bar != std::string_view::npos && (slot.substr(0, bar) == code || slot.substr(bar + 1) == code))) {
                // The index counts within its own panel, so it cannot tell a sub-page from a main
                // page. Sub-pages therefore get the tab of the page that contains them: index 2 on
                // "SLVPic" gives tab 16, while index 2 on "TabPic" gives tab 2. Tabs count from 0,
                // so 16 is page 17.
                const int tab = page.panel == "SLVPic" ? 16 : page.panel == "SecPic" ? 17 : page.index;
                return {page.panel, page.index, tab, static_cast<int>(row)};
            }
        }
    }
    // A code that stands in no row yields a default PageRef, not an error.
    return {};
}

// The first of the pages that hold ZN fulmar's settings only.
constexpr int FirstFulmarPage = 16;

// Pads to two digits so that numbered names line up and sort in order: 7 becomes "07" and 15 stays
// "15". Numbers of three or more digits pass through unchanged.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Returns 152 entries: 84 sliders, 15 multi speeds, 33 lists, 5 option groups, 12 input entries
// and 3 output contacts. Their order is the order of the loops below, so the slider B32 comes
// before the list B91 that shares its place.
std::vector<Parameter> build()
{
    std::vector<Parameter> all;
    // The table's size is written out as 84. With fewer rows than that it would still compile, the
    // rest being filled with zeroed rows that this loop would turn into parameters with an empty
    // code, so the number must follow each row added or removed. The same holds for the 33 of
    // listRows.
    for (const SliderRow &r : sliderRows) {
        Parameter p{std::string(r.code), ValueKind::Slider, r.index, r.label, std::string(r.english),
                    std::string(r.german)};
        // Scale and rule are set before shownText() is called below, as that call receives nothing
        // but the raw value and has to take the rest from p.
        p.scale = r.scale;
        p.rule = r.rule;
        p.min = r.min;
        p.max = r.max;
        p.initial = r.initial;
        p.pageStep = r.pageStep;
        // Derived from the raw initial value and not stored in the table, so the two cannot drift
        // apart.
        p.initialText = p.shownText(r.initial);
        p.page = pageOf(r.code);
        p.variant = r.variant;
        all.push_back(std::move(p));
    }
    // k counts from 0 while the names count from 1: k = 0 gives A21, box 55 and "Multi Speed 01";
    // k = 14 gives A35, box 69 and "Multi Speed 15". The label number is k itself, not a Tab1T
    // number as for the sliders.
    for (int k = 0; k < MultiSpeedCount; ++k) {
        Parameter p{"A" + std::to_string(21 + k), ValueKind::MultiSpeed, FirstMultiSpeedBox + k, k,
                    "Multi Speed " + twoDigits(k + 1), "Fixsollwerte " + twoDigits(k + 1)};
        // Matches the shared slider, whose raw value is in tenths of Hz. No limits are set here,
        // because the multi speeds have no slider row of their own to take them from.
        p.scale = Scale::Tenths;
        p.initialText = "0";
        p.page = pageOf(p.code);
        all.push_back(std::move(p));
    }
    for (const ListRow &r : listRows) {
        // The list number goes where sliders have their slider index, so an index identifies a
        // control only together with the kind: slider 1 is A04 and list 1 is A01.
        Parameter p{std::string(r.code), ValueKind::List, r.list, r.label, std::string(r.english),
                    std::string(r.german)};
        p.page = pageOf(r.code);
        p.variant = r.variant;
        all.push_back(std::move(p));
    }
    for (const OptionRow &r : optionRows) {
        // The index is -1 because an option group is addressed by its group name, set below.
        Parameter p{std::string(r.code), ValueKind::Options, -1, r.label, std::string(r.english),
                    std::string(r.german)};
        p.group = r.group;
        // For options the initial value is the position of the selected button, not a raw slider
        // value: 2 for A81, 0 for the other groups.
        p.initial = r.selected;
        p.options = r.buttons;
        p.page = pageOf(r.code);
        all.push_back(std::move(p));
    }
    // Each terminal yields two parameters. For i = 0 these are C01 with box 36 and C11 with toggle
    // 0; for i = 5 they are C06 with box 41 and C16 with toggle 5.
    for (int i = 0; i < InputCount; ++i) {
        const std::string n = std::to_string(i + 1);
        // i counts from 0, so 5 is terminal 6. Function and contact get the same variant,
        // otherwise one of them could show without the other.
        const Variant variant = i == 5 ? Variant::FulmarShown : Variant::All;
        Parameter function{"C0" + n, ValueKind::InputFunction, FirstInputFunction + i, i, "Input " + n,
                           "Digitaleingang " + n};
        function.initialText = "00";
        function.page = pageOf(function.code);
        function.variant = variant;
        // Copies the descriptions from function, so it has to be built before function is moved
        // into the list; after the move those strings no longer have a dependable content. The
        // label is -1 because the contact has none of its own.
        Parameter contact{"C1" + n, ValueKind::InputContact, i, -1, function.english, function.german};
        contact.initialText = "NO";
        // The contact takes the place of its function, as both stand in one row of the page.
        contact.page = function.page;
        contact.variant = variant;
        // The function goes in directly before its contact, which gives the order C01, C11, C02,
        // C12 and so on.
        all.push_back(std::move(function));
        all.push_back(std::move(contact));
    }
    for (const OutputContactRow &r : outputContacts) {
        // Finds the list row whose descriptions the contact shares: C31 names C21 and so becomes
        // "Output 11". The codes in listRows are unique, so at most one row matches.
        const ListRow *output = nullptr;
        for (const ListRow &l : listRows)
            if (l.code == r.output)
                output = &l;
        Parameter p{std::string(r.code), ValueKind::OutputContact, r.toggle, -1, std::string(output->english),
                    std::string(output->german)};
        p.initialText = std::string(r.design);
        // Looked up by the output's code and not by the contact's own, since the contact stands in
        // the row of its output.
        p.page = pageOf(r.output);
        all.push_back(std::move(p));
    }
    // Runs after all the loops because it needs the final page and variant of each entry. A tab of
    // 16 or 17 outweighs the variant: an entry there is FulmarOnly even if its variant is All. The
    // exception for B90 must come after the general rule, which would otherwise overwrite it.
    for (Parameter &p : all) {
        // The SLV data and the second set-up (tabs 16 and 17) are ZN fulmar's pages.
        p.listed = p.page.tab >= FirstFulmarPage ? Listed::FulmarOnly : listedFor(p.variant);
        // The dynamic braking ratio is listed for every model, though only a ZN fulmar document
        // shows it.
        if (p.code == "B90")
            p.listed = Listed::All;
    }
    return all;
}

} // namespace

const ParameterCatalogue &catalogue()
{
    // All callers share this one object by const reference, so a pointer or reference to it stays
    // valid while the program runs.
    static const ParameterCatalogue instance(build());
    return instance;
}

} // namespace orvane::document::ro100
