/*
 * Holds the parameters of the titan window in static tables and turns them into one flat
 * ParameterCatalogue. The tables carry captions in two languages, control numbers, ranges and
 * start values. On the first call of catalogue(), build() walks the parameter rows, then the input
 * terminals, then the outputs, makes Parameter records from them and gives them a place through
 * pageRefOf(). A last pass over the finished list decides what a set-up listing shows, so it has
 * to come after the records have their page and variant. Later calls return the same catalogue.
 */
#include "document/da300/DA300Catalogue.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>

#include "document/da300/DA300Pages.h"

namespace orvane::document::da300 {

namespace {

// The option groups; the index of the selected button is the parameter value.
enum class OptionGroup { VBoost, DCBrake, PID, AVR, VBoost2 };

// Tells build() how to read ValueControl::index, since the same number means a different control
// for each kind: 5 is HScroll1(5) on a slider row but Combo5 on a choice row. A new kind needs its
// own case in the switch of build(); without one its rows would go out as ValueKind::Slider with
// no range copied.
enum class RowKind {
    Slider,     // HScroll1(index) with Tab1P(index)
    Choice,     // the drop-down list Combo<index>
    Options,    // the option group <index>
    MultiSpeed, // Multi(label) with Tab1P(index), edited through HScroll1(9)
};

// A row's value control and, for a slider, its state in a new window.
struct ValueControl {
    RowKind kind;
    // For an Options row this is the OptionGroup value cast to int, which build() casts back and
    // then replaces by -1.
    int index;
    // Limits count slider steps, not the shown unit: the row for F001 & A020 runs from 0 to 500
    // with Scale::Tenths, which is 0 to 50 Hz.
    int min = 0;
    int max = 0;
    // Also in slider steps: 10 on a Scale::Tenths row moves the shown number by 1.
    int largeChange = 0;
    // The start position and the start text are written down separately, and build() copies both
    // without computing one from the other. On the Scale::TimeTenths rows -9701 goes with "30" and
    // -9851 with "15": 150 steps make 15 seconds.
    int value = 0;
    // Read by build() for Slider and MultiSpeed rows; Choice and Options rows leave it empty.
    const char *text = "";
    // Links a position to the shown number: with Tenths 5 stands for "0.5", with Hundredths 100
    // stands for "1". The motor constants H020 to H023 have "0" at -32768 and run up to 32767,
    // which gives 65536 positions.
    Scale scale = Scale::Whole;
    // Cannot be derived from the scale: F002 and A073 both use Scale::TimeTenths, but F002 has the
    // Ramp rule and A073 stays Plain.
    ValueRule rule = ValueRule::Plain;
};

// Builds the control of a Slider row. Five ints stand side by side, so two swapped numbers still
// compile; read them as index, min, max, largeChange, value. In slider(14, 0, 200, 10, 10, "1",
// Scale::Tenths) the range is 0 to 200, the first 10 is the page step and the second the start
// position, shown as "1". Scale has no default here, so a slider row must name its own.
constexpr ValueControl slider(int index, int min, int max, int largeChange, int value, const char *text, Scale scale,
                              ValueRule rule = ValueRule::Plain)
{
    return {RowKind::Slider, index, min, max, largeChange, value, text, scale, rule};
}
// The fields left out keep their defaults, and build() reads none of them for a Choice row.
constexpr ValueControl list(int comboNumber) { return {RowKind::Choice, comboNumber}; }
// The cast is needed because index is shared by all row kinds.
constexpr ValueControl options(OptionGroup group) { return {RowKind::Options, static_cast<int>(group)}; }
// The zeros just fill the places before text; build() takes no range from them, because these rows
// are edited through one shared slider. textIndex is the Tab1P number: the rows use 55 to 69,
// which is their label 0 to 14 plus 55.
constexpr ValueControl multiSpeed(int textIndex) { return {RowKind::MultiSpeed, textIndex, 0, 0, 0, 0, "0"}; }

// One parameter row: its label Tab1T(label) (Multi(label) for a multi speed) with the parameter
// code as tool tip and the description as caption, its value control, and whether a new window
// shows it (nothing shows it later).
struct ParameterRow {
    // Rows of one panel must stand together in the table. build() numbers them by comparing each
    // place with the one before, so a row of another panel put in between would make the count
    // start again at 0.
    PanelRef place;
    // Not unique by itself: A003 and A021 both have label 0, the first in Tab1T and the second in
    // Multi. It is a control number and not a position, so it need not rise from one row to the
    // next.
    int label;
    // Compared as a whole text with the listing exceptions further down, so case and spacing
    // count. "F001 & A020" is one code text for one row.
    const char *code;
    // Handed on as written; some captions end in a blank, and nothing here trims them.
    const char *english;
    const char *german;
    ValueControl value;
    // A row with false still becomes a Parameter and still takes a row number. On TabPic(15) the
    // hidden B046 holds row 2, so B083 gets row 3 although it is the third row to be seen.
    bool shown = true;
};

// Every parameter row of the titan window except the terminal rows, page by page in tab order
// and top to bottom within each panel.
constexpr ParameterRow rows[] = {
    // TabPic(0)
    {{Panel::Page, 0}, 0, "A003", "Base Frequency in Hz", "Eckfrequenz in Hz ", slider(0, 30, 50, 1, 50, "50", Scale::Whole)},
    {{Panel::Page, 0}, 1, "A004", "Maximum Frequency in Hz", "Endfrequenz Hz ", slider(1, 30, 400, 1, 50, "50", Scale::Whole)},
    {{Panel::Page, 0}, 2, "F002", "Acceleration Ramp in Seconds", "Hochlaufzeit 1 in Sekunden", slider(2, -10000, 25999, 10, -9701, "30", Scale::TimeTenths, ValueRule::Ramp)},
    {{Panel::Page, 0}, 3, "F003", "Deceleration Ramp in Seconds", "Tieflaufzeit 1 in Sekunden", slider(3, -10000, 25999, 10, -9701, "30", Scale::TimeTenths, ValueRule::Ramp)},
    {{Panel::Page, 0}, 4, "F001 & A020", "Internal Pre-set Speed in Hz", "Frequenzsollwert/Fixfrequenz in Hz", slider(4, 0, 500, 10, 0, "0", Scale::Tenths)},
    {{Panel::Page, 0}, 5, "A001", "Method of Speed Command", "Vorgabe Frequenzsollwert ", list(1)},
    {{Panel::Page, 0}, 6, "A002", "Method of Run Command", "Vorgabe Startbefehl ", list(2)},
    // AnalogPic(0)
    {{Panel::Analog, 0}, 7, "A011", "O - External Frequency Start in Hz", "O - Frequenz bei min. Sollwert in Hz", slider(5, 0, 500, 10, 0, "0", Scale::Tenths)},
    {{Panel::Analog, 0}, 8, "A012", "O - External Frequency End in Hz", "O - Frequenz bei max. Sollwert in Hz", slider(6, 0, 500, 10, 0, "0", Scale::Tenths)},
    {{Panel::Analog, 0}, 9, "A013", "O - Analog Signal Reference for Start in %", "O - Min. Sollwert in %", slider(7, 0, 99, 10, 0, "0", Scale::Whole)},
    {{Panel::Analog, 0}, 10, "A014", "O - Analog Signal Reference for End in %", "O - Max. Sollwert in % ", slider(8, 1, 100, 10, 100, "100", Scale::Whole)},
    {{Panel::Analog, 0}, 11, "A015", "O - External Frequency Start Pattern", "O - Bedingung für Startfrequenz ", list(3)},
    // AnalogPic(1)
    {{Panel::Analog, 1}, 106, "A101", "OI - External Frequency Start in Hz", "OI - Frequenz bei min. Sollwert in Hz", slider(120, 0, 4000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Analog, 1}, 95, "A102", "OI - External Frequency End in Hz", "OI - Frequenz bei max. Sollwert in Hz", slider(121, 0, 4000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Analog, 1}, 96, "A103", "OI - Analog Signal Reference for Start in %", "OI - Min. Sollwert in %", slider(122, 0, 99, 10, 20, "20", Scale::Whole)},
    {{Panel::Analog, 1}, 97, "A104", "OI - Analog Signal Reference for End in %", "OI - Max. Sollwert in % ", slider(123, 1, 100, 10, 100, "100", Scale::Whole)},
    {{Panel::Analog, 1}, 98, "A105", "OI - External Frequency Start Pattern", "OI - Bedingung für Startfrequenz ", list(38)},
    // AnalogPic(2)
    {{Panel::Analog, 2}, 134, "A111", "O2 - External Frequency Start in Hz", "O2 - Frequenz bei min. Sollwert in Hz", slider(124, -4000, 4000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Analog, 2}, 139, "A112", "O2 - External Frequency End in Hz", "O2 - Frequenz bei max. Sollwert in Hz", slider(125, -4000, 4000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Analog, 2}, 138, "A113", "O2 - Analog Signal Reference for Start in %", "O2 - Min. Sollwert in %", slider(126, -100, 99, 10, -100, "-100", Scale::Whole)},
    {{Panel::Analog, 2}, 137, "A114", "O2 - Analog Signal Reference for End in %", "O2 - Max. Sollwert in % ", slider(127, -99, 100, 10, 100, "100", Scale::Whole)},
    // AnalogPic(3)
    {{Panel::Analog, 3}, 99, "A005", "AT Terminal Selection", "Konfiguration Klemme AT", list(37)},
    {{Panel::Analog, 3}, 135, "A006", "O2 Control Selection", "Konfiguration Klemme O2", list(39)},
    {{Panel::Analog, 3}, 12, "A016", "Time Constant for Analog Signals", "Filterkonstante für Analogeingang ", list(4)},
    // TabPic(2)
    {{Panel::Page, 2}, 136, "A019", "Multi Speed Selection", "Konfiguration Fixsollwerte ", list(40)},
    {{Panel::Page, 2}, 0, "A021", "Multi Speed 01", "Fixsollwerte 01", multiSpeed(55)},
    {{Panel::Page, 2}, 1, "A022", "Multi Speed 02", "Fixsollwerte 02", multiSpeed(56)},
    {{Panel::Page, 2}, 2, "A023", "Multi Speed 03", "Fixsollwerte 03", multiSpeed(57)},
    {{Panel::Page, 2}, 3, "A024", "Multi Speed 04", "Fixsollwerte 04", multiSpeed(58)},
    {{Panel::Page, 2}, 4, "A025", "Multi Speed 05", "Fixsollwerte 05", multiSpeed(59)},
    {{Panel::Page, 2}, 5, "A026", "Multi Speed 06", "Fixsollwerte 06", multiSpeed(60)},
    {{Panel::Page, 2}, 6, "A027", "Multi Speed 07", "Fixsollwerte 07", multiSpeed(61)},
    {{Panel::Page, 2}, 7, "A028", "Multi Speed 08", "Fixsollwerte 08", multiSpeed(62)},
    {{Panel::Page, 2}, 8, "A029", "Multi Speed 09", "Fixsollwerte 09", multiSpeed(63)},
    {{Panel::Page, 2}, 9, "A030", "Multi Speed 10", "Fixsollwerte 10", multiSpeed(64)},
    {{Panel::Page, 2}, 10, "A031", "Multi Speed 11", "Fixsollwerte 11", multiSpeed(65)},
    {{Panel::Page, 2}, 11, "A032", "Multi Speed 12", "Fixsollwerte 12", multiSpeed(66)},
    {{Panel::Page, 2}, 12, "A033", "Multi Speed 13", "Fixsollwerte 13", multiSpeed(67)},
    {{Panel::Page, 2}, 13, "A034", "Multi Speed 14", "Fixsollwerte 14", multiSpeed(68)},
    {{Panel::Page, 2}, 14, "A035", "Multi Speed 15", "Fixsollwerte 15", multiSpeed(69)},
    {{Panel::Page, 2}, 57, "A038", "Jogging Frequency in Hz", "Jogging Frequenz in Hz", slider(46, 5, 99, 10, 10, "1", Scale::Tenths)},
    {{Panel::Page, 2}, 58, "A039", "Stop Mode of Jog Function", "Stop Modus bei Jogging", list(15)},
    // TabPic(3)
    {{Panel::Page, 3}, 18, "A041", "Torque Boost Method Selection", "Boost Charakteristik", options(OptionGroup::VBoost)},
    {{Panel::Page, 3}, 19, "A042", "Manual Torque Boost Setting in %", "Manueller Boost in %", slider(14, 0, 200, 10, 10, "1", Scale::Tenths)},
    {{Panel::Page, 3}, 20, "A043", "Manual Torque Boost Frequency Point in %", "Max Boost bei x% der Eckfrequenz", slider(15, 0, 500, 10, 50, "5", Scale::Tenths)},
    {{Panel::Page, 3}, 21, "A045", "Voltage Gain Setting in %", "Ausgangsspannung in % ", slider(16, 20, 100, 10, 100, "100", Scale::Whole)},
    {{Panel::Page, 3}, 22, "A044", "V/F Characteristic Setting", "U/F Spannungs-/Frequenzkennlinie ", list(5)},
    {{Panel::Page, 3}, 61, "B082", "Start Frequency Adjustment in Hz", "Startfrequenz", slider(48, 1, 99, 10, 5, "0.5", Scale::Tenths)},
    {{Panel::Page, 3}, 66, "B036", "Start Reduced Voltage Selection", "Softstart ", list(19)},
    // VFPic
    {{Panel::VF, 0}, 161, "B100", "V/F 1 Hz", "U/F 1 Hz", slider(150, 0, 400, 10, 0, "0", Scale::Whole)},
    {{Panel::VF, 0}, 162, "B101", "V/F 1 V", "U/F 1 V", slider(151, 0, 8000, 10, 0, "0", Scale::Tenths)},
    {{Panel::VF, 0}, 163, "B102", "V/F 2 Hz", "U/F 2 Hz", slider(152, 0, 400, 10, 0, "0", Scale::Whole)},
    {{Panel::VF, 0}, 164, "B103", "V/F 2 V", "U/F 2 V", slider(153, 0, 8000, 10, 0, "0", Scale::Tenths)},
    {{Panel::VF, 0}, 165, "B104", "V/F 3 Hz", "U/F 3 Hz", slider(154, 0, 400, 10, 0, "0", Scale::Whole)},
    {{Panel::VF, 0}, 166, "B105", "V/F 3 V", "U/F 3 V", slider(155, 0, 8000, 10, 0, "0", Scale::Tenths)},
    {{Panel::VF, 0}, 167, "B106", "V/F 4 Hz", "U/F 4 Hz", slider(156, 0, 400, 10, 0, "0", Scale::Whole)},
    {{Panel::VF, 0}, 168, "B107", "V/F 4 V", "U/F 4 V", slider(157, 0, 8000, 10, 0, "0", Scale::Tenths)},
    {{Panel::VF, 0}, 169, "B108", "V/F 5 Hz", "U/F 5 Hz", slider(158, 0, 400, 10, 0, "0", Scale::Whole)},
    {{Panel::VF, 0}, 170, "B109", "V/F 5 V", "U/F 5 V", slider(159, 0, 8000, 10, 0, "0", Scale::Tenths)},
    {{Panel::VF, 0}, 171, "B110", "V/F 6 Hz", "U/F 6 Hz", slider(160, 0, 400, 10, 0, "0", Scale::Whole)},
    {{Panel::VF, 0}, 172, "B111", "V/F 6 V", "U/F 6 V", slider(161, 0, 8000, 10, 0, "0", Scale::Tenths)},
    {{Panel::VF, 0}, 173, "B112", "V/F 7 Hz", "U/F 7 Hz", slider(162, 0, 400, 10, 0, "0", Scale::Whole)},
    {{Panel::VF, 0}, 174, "B113", "V/F 7 V", "U/F 7 V", slider(163, 0, 8000, 10, 0, "0", Scale::Tenths)},
    // BrakePic(0)
    {{Panel::Brake, 0}, 13, "A051", "Selection of DC Braking On/Off", "DC Bremse aktiv/deaktiv ", options(OptionGroup::DCBrake)},
    {{Panel::Brake, 0}, 14, "A052", "DC Braking Frequency in Hz", "DC Bremse Einschaltfrequenz in Hz ", slider(10, 0, 600, 10, 5, "0.5", Scale::Tenths)},
    {{Panel::Brake, 0}, 15, "A053", "DC Braking Waiting Time in Seconds", "DC Bremse Haltezeit in sek.", slider(11, 0, 50, 10, 0, "0", Scale::Tenths)},
    {{Panel::Brake, 0}, 16, "A054", "DC Braking Torque in %", "DC Bremse Bremsmoment in %", slider(12, 0, 70, 10, 0, "0", Scale::Whole)},
    {{Panel::Brake, 0}, 17, "A055", "DC Braking Time in Seconds", "DC Bremse Bremsdauer in sek.", slider(13, 0, 600, 10, 0, "0", Scale::Tenths)},
    {{Panel::Brake, 0}, 140, "A056", "DC Braking Edge/Level Selection", "DC Bremse Auswahl Flanke/Pegel", list(41)},
    {{Panel::Brake, 0}, 143, "A059", "DC Carrier Frequency in Hz", "DC Bremse Taktfrequenz in Hz", slider(132, 5, 120, 10, 50, "5", Scale::Tenths)},
    // BrakePic(1)
    {{Panel::Brake, 1}, 141, "A057", "DC Braking Torque in % (Start)", "DC Bremse Bremsmoment in % (Start) ", slider(130, 0, 70, 10, 0, "0", Scale::Whole)},
    {{Panel::Brake, 1}, 142, "A058", "DC Braking Time in Seconds (Start)", "DC Bremse Bremszeit in sek. (Start) ", slider(131, 0, 600, 10, 0, "0", Scale::Tenths)},
    // BrakePic(2)
    {{Panel::Brake, 2}, 69, "B090", "Dynamic Braking Ratio in %", "Relative Einschaltdauer Bremssteller in % ", slider(70, 0, 1000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Brake, 2}, 145, "B095", "Dynamic Braking Selection", "Dynamische Bremsung aktivieren ", list(42)},
    {{Panel::Brake, 2}, 144, "B096", "Dynamic Braking on Level in Vdc", "Dynamische Bremsung Spannungslevel in Vdc ", slider(133, 660, 760, 10, 720, "720", Scale::Whole)},
    // TabPic(5)
    {{Panel::Page, 5}, 23, "A061", "Frequency Upper Limit in Hz", "Maximale Betriebsfrequenz in Hz ", slider(17, 0, 500, 10, 0, "0", Scale::Tenths)},
    {{Panel::Page, 5}, 24, "A062", "Frequency Lower Limit in Hz", "Minimale Betriebsfrequenz in Hz", slider(18, 0, 0, 10, 0, "0", Scale::Tenths)},
    {{Panel::Page, 5}, 25, "A063", "1st Jump Frequency in Hz", "Ausblendfrequenz 1 in Hz", slider(19, 0, 4000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Page, 5}, 26, "A065", "2nd Jump Frequency in Hz", "Ausblendfrequenz 2 in Hz", slider(20, 0, 4000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Page, 5}, 27, "A067", "3rd Jump Frequency in Hz", "Ausblendfrequenz 3 in Hz", slider(21, 0, 4000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Page, 5}, 28, "A064", "1st Jump Frequency Width in Hz", "Ausblendbereich 1 in Hz", slider(22, 0, 100, 10, 5, "0.5", Scale::Tenths)},
    {{Panel::Page, 5}, 29, "A066", "2nd Jump Frequency Width in Hz", "Ausblendbereich 2 in Hz", slider(23, 0, 100, 10, 5, "0.5", Scale::Tenths)},
    {{Panel::Page, 5}, 30, "A068", "3rd Jump Frequency Width in Hz", "Ausblendbereich 3 in Hz", slider(24, 0, 100, 10, 5, "0.5", Scale::Tenths)},
    // TabPic(6)
    {{Panel::Page, 6}, 31, "A071", "Selection of PID Function On/Off", "PID Regler aktiv/deaktiv ", options(OptionGroup::PID)},
    {{Panel::Page, 6}, 32, "A072", "Proportional Gain Setting", "P Proportionaler Anteil", slider(25, 2, 50, 10, 10, "1", Scale::Tenths)},
    {{Panel::Page, 6}, 33, "A073", "Integral Gain Setting", "I Integraler Anteil", slider(26, -10001, 25999, 10, -9991, "1", Scale::TimeTenths)},
    {{Panel::Page, 6}, 34, "A074", "Differential Gain Setting", "D Differentialer Anteil", slider(27, 0, 1000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Page, 6}, 35, "A075", "Scale Conversion of PID control Setting", "Sollwertfaktor PID Regler", slider(28, 1, 9999, 100, 100, "1", Scale::Hundredths)},
    {{Panel::Page, 6}, 36, "A076", "Feedback Destination Setting", "Eingang Istwert Signal", list(6)},
    {{Panel::Page, 6}, 73, "C044", "Level of deviation signal PID in %", "Abweichung PID in %", slider(54, 0, 1000, 10, 30, "3", Scale::Tenths)},
    // TabPic(7)
    {{Panel::Page, 7}, 37, "A081", "Selection of AVR (Automatic Voltage Regulation) function", "AVR (Automatic Voltage Regulation) Charakteristik", options(OptionGroup::AVR)},
    {{Panel::Page, 7}, 38, "A082", "Selection of Voltage for the AVR function ", "AVR Spannungslevel", list(7)},
    // RampPic(0)
    {{Panel::Ramp, 0}, 39, "A092", "Second Acceleration Ramp in Seconds", "2. Hochlaufzeit in Sekunden", slider(29, -10000, 25999, 10, -9851, "15", Scale::TimeTenths, ValueRule::Ramp)},
    {{Panel::Ramp, 0}, 40, "A093", "Second Deceleration Ramp in Seconds", "2. Tieflterlaufzeit in Sekunden", slider(30, -10000, 25999, 10, -9851, "15", Scale::TimeTenths, ValueRule::Ramp)},
    {{Panel::Ramp, 0}, 41, "A094", "Select Method of 2nd Stage Selection", "Umschaltfrequenz von 1. auf 2. Zeitrampe", list(8)},
    {{Panel::Ramp, 0}, 42, "A095", "2nd Stage Accel Change Over Point in Hz", "Umschaltfrequenz bei Hochlauf in Hz", slider(31, 0, 500, 10, 0, "0", Scale::Tenths)},
    {{Panel::Ramp, 0}, 43, "A096", "2nd Stage Decel Change Over Point in Hz", "Umschaltfrequenz bei Tieflauf in Hz", slider(32, 0, 500, 10, 0, "0", Scale::Tenths)},
    {{Panel::Ramp, 0}, 74, "B091", "Stopping Mode Selection", "Stopping Mode Selection", list(23)},
    // RampPic(1)
    {{Panel::Ramp, 1}, 44, "A097", "Pattern of Acceleration Ramp", "Hochlaufcharakteristik ", list(9)},
    {{Panel::Ramp, 1}, 45, "A098", "Pattern of Deceleration Ramp", "Tieflaufcharakteristik", list(10)},
    {{Panel::Ramp, 1}, 146, "A131", "Acceleration Curve Constant", "Konstante für Hochlauf", slider(135, 1, 10, 1, 2, "2", Scale::Whole)},
    {{Panel::Ramp, 1}, 147, "A132", "Deceleration Curve Constant", "Konstante für Tieflauf", slider(136, 1, 10, 1, 2, "2", Scale::Whole)},
    // RampPic(2)
    {{Panel::Ramp, 2}, 253, "A069", "Acceleration Stop Frequency in Hz", "Haltefrequenz Hochlauf in Hz", slider(244, 0, 4000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Ramp, 2}, 254, "A070", "Acceleration Stop Time in Seconds", "Stop-Zeitdauer bei Hochlauf", slider(245, 0, 600, 10, 0, "0", Scale::Tenths)},
    // TabPic(9)
    {{Panel::Page, 9}, 46, "B012", "Electronic Overload Setting in %", "Motorschutz Auslösestrom in % ", slider(33, 200, 1200, 10, 1000, "100", Scale::Tenths)},
    {{Panel::Page, 9}, 47, "B013", "Selection of Electronic Overload Characteristic", "Motorschutzcharakteristik", list(11)},
    {{Panel::Page, 9}, 155, "B015", "Free Electronic Thermal Frequency 1 in Hz", "Konfigurierbarer Motorschutz 1 in Hz", slider(140, 0, 400, 10, 0, "0", Scale::Whole)},
    {{Panel::Page, 9}, 156, "B016", "Free Electronic Thermal Current 1 in Amps", "Konfigurierbarer Motorschutz 1 in A", slider(141, 0, 10000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Page, 9}, 157, "B017", "Free Electronic Thermal Frequency 2 in Hz", "Konfigurierbarer Motorschutz 2 in Hz", slider(142, 0, 400, 10, 0, "0", Scale::Whole)},
    {{Panel::Page, 9}, 158, "B018", "Free Electronic Thermal Current 2 in Amps", "Konfigurierbarer Motorschutz 2 in A", slider(143, 0, 10000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Page, 9}, 159, "B019", "Free Electronic Thermal Frequency 3 in Hz", "Konfigureirbarer Motorschutz 3 in Hz", slider(144, 0, 400, 10, 0, "0", Scale::Whole)},
    {{Panel::Page, 9}, 160, "B020", "Free Electronic Thermal Current 3 in Amps", "Konfigurierbarer Motorschutz 3 in A", slider(145, 0, 10000, 10, 0, "0", Scale::Tenths)},
    // TabPic(10)
    {{Panel::Page, 10}, 48, "B021", "Selection of Overload Restriction", "Stromgrenzen Charakteristik", list(12)},
    {{Panel::Page, 10}, 49, "B022", "Level of Overload Restriction in %", "Auslösestrom in %", slider(34, 50, 150, 10, 120, "120", Scale::Whole)},
    {{Panel::Page, 10}, 50, "B023", "Rate of Deceleration at Overload Restriction", "Zeitkonstante", slider(35, 1, 300, 10, 10, "1", Scale::Tenths)},
    {{Panel::Page, 10}, 154, "B024", "Selection of Overload Restriction 2", "Stromgrenzencharakteristik 2", list(46)},
    {{Panel::Page, 10}, 153, "B025", "Level of Overload Restriction 2 in %", "Auslösestrom 2 in % ", slider(138, 50, 150, 10, 120, "120", Scale::Whole)},
    {{Panel::Page, 10}, 152, "B026", "Rate of Deceleration at Overload Restriction 2", "Zeitkonstante 2", slider(139, 1, 300, 10, 10, "1", Scale::Tenths)},
    // InputPic
    {{Panel::Input, 0}, 269, "B098", "Thermistor Type Selection", "Thermistor Überwachung", list(75)},
    {{Panel::Input, 0}, 270, "B099", "Thermistor Error Level in Ohms", "Thermistor Error Level in Ohm", slider(256, 0, 9999, 10, 3000, "3000", Scale::Whole)},
    {{Panel::Input, 0}, 271, "C101", "Reference Up/Down Selection", "Hoch-/Tief Start Drehzahl", list(76)},
    {{Panel::Input, 0}, 272, "C102", "Reset Function Selection", "Reset Funktion Wahl", list(77)},
    {{Panel::Input, 0}, 273, "C103", "Reset Restart Function Selection", "Neustart nach Reset", list(78)},
    // OutPic(0)
    {{Panel::Out, 0}, 255, "C040", "Overload Signal Output Mode", "Ausgabe eines Überlastalarms", list(71)},
    {{Panel::Out, 0}, 70, "C041", "Level of Overload Signal 1 in %", "Pegel fur Überlastalarm 1 in % ", slider(51, 0, 2000, 10, 1000, "100", Scale::Tenths)},
    {{Panel::Out, 0}, 256, "C111", "Level of Overload Signal 2 in %", "Pegal fur Überlastalarm 2 in % ", slider(246, 0, 2000, 10, 1000, "100", Scale::Tenths), false},
    // OutPic(1)
    {{Panel::Out, 1}, 71, "C042", "Arrival Signal for Acceleration 1 in Hz", "Aktivierung von FA2 im Hochlauf in Hz", slider(52, 0, 4000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Out, 1}, 72, "C043", "Arrival Signal for Deceleration 1 in Hz", "Deaktivierung von FA2 im Tieflauf in Hz ", slider(53, 0, 4000, 10, 0, "0", Scale::Tenths)},
    {{Panel::Out, 1}, 257, "C045", "Arrival Signal for Acceleration 2 in Hz", "Aktivierung von FA2 im Hochlauf 2 in Hz", slider(247, 0, 4000, 10, 0, "0", Scale::Tenths), false},
    {{Panel::Out, 1}, 258, "C046", "Arrival Signal for Deceleration 2 in Hz", "Deaktivierung von FA2 im Tieflauf 2 in Hz", slider(248, 0, 4000, 10, 0, "0", Scale::Tenths), false},
    // OutPic(2)
    {{Panel::Out, 2}, 266, "B034", "Run/Power On Time  Output Signal", "Referenzzeit", slider(255, 0, 9999, 10, 0, "0", Scale::Whole)},
    {{Panel::Out, 2}, 263, "C061", "Thermal Warning Level in %", "Pegal fur elektronische Motorschutz in % ", slider(253, 0, 100, 10, 80, "80", Scale::Whole), false},
    {{Panel::Out, 2}, 264, "C062", "Alarm Code Selection", "Alarm Code Wahl", list(72), false},
    {{Panel::Out, 2}, 265, "C063", "Zero Speed Detection Level in Hz", "0 Hz Erkennung", slider(254, 0, 1000, 10, 0, "0", Scale::Tenths), false},
    // TabPic(14)
    {{Panel::Page, 14}, 53, "B001", "Selection of Re-Start Mode ", "ReStart Mode Wahl", list(14)},
    {{Panel::Page, 14}, 54, "B002", "Allowable undervoltage time in Seconds", "Zulässige Netzunterbrechungsdauer in sek ", slider(43, 3, 10, 10, 10, "1", Scale::Tenths)},
    {{Panel::Page, 14}, 55, "B003", "Retry waiting time in Seconds", "Wartezeit vor Wiederanlauf", slider(44, 3, 1000, 10, 10, "1", Scale::Tenths)},
    {{Panel::Page, 14}, 148, "B004", "Undervoltage Trip During Stop", "Störmeldung Unterspannung bei Stop ", list(43)},
    {{Panel::Page, 14}, 149, "B005", "Undervoltage Number of Retry", "Anzahl Wideranlaufversuche  ", list(44)},
    {{Panel::Page, 14}, 150, "B006", "Input Phase Loss Protection", "Phasenausfallerkennung ", list(45)},
    {{Panel::Page, 14}, 151, "B007", "Matching Frequency Setting in Hz", "Motorfangfrequenz in Hz", slider(137, 0, 4000, 10, 0, "0", Scale::Tenths)},
    // TabPic(15)
    {{Panel::Page, 15}, 59, "F004", "Running Direction of RUN key", "Drehrichtung RUN Key", list(16)},
    {{Panel::Page, 15}, 267, "B035", "Direction Restriction (Input)", "Drehrichtungsbeschränkung (Eingang) ", list(73)},
    {{Panel::Page, 15}, 281, "B046", "Reverse Prevention (Output)", "Schutz Linkslauf (Ausgang) ", list(80), false},
    {{Panel::Page, 15}, 62, "B083", "Carrier Frequency Setting in kHz", "Taktfrequenz in kHz", slider(49, 5, 120, 10, 50, "5", Scale::Tenths)},
    {{Panel::Page, 15}, 63, "B086", "Frequency Converted Value Setting", "Skalierung Ausgangsfrequenz", slider(50, 1, 999, 10, 10, "1", Scale::Tenths)},
    {{Panel::Page, 15}, 64, "B087", "Selection of STOP Key", "STOP Key Modus", list(17)},
    {{Panel::Page, 15}, 65, "B088", "After FRS cancelled", "Motorneustart nach FRS", list(18)},
    {{Panel::Page, 15}, 75, "B092", "Cooling Fan Control", "Lüftersteuerung ", list(24)},
    {{Panel::Page, 15}, 268, "B037", "Display Selection", "Display Funktion", list(74)},
    // SLVPic(0)
    {{Panel::SLV, 0}, 77, "H002", "Motor Data Selection", "Motor Daten ", list(26), false},
    {{Panel::SLV, 0}, 78, "H003", "Motor kW Rating", "Motor kW", list(27)},
    {{Panel::SLV, 0}, 79, "H004", "Motor Poles", "Motor Pole", list(28)},
    {{Panel::SLV, 0}, 80, "H005", "Motor Speed Response KP Constant", "Motorkonstante KP", slider(71, -32768, 32766, 100, -31179, "1.59", Scale::SpeedResponse), false},
    {{Panel::SLV, 0}, 81, "H006", "Motor Stabilisation Constant", "Motor Stabilisationskonstante ", slider(72, 0, 255, 10, 100, "100", Scale::Whole)},
    // SLVPic(1)
    {{Panel::SLV, 1}, 83, "H020", "Motor Constant R1 - STD Data", "Motorkonstante R1 - STD Daten", slider(80, -32768, 32767, 100, -32768, "0", Scale::MotorThousandths)},
    {{Panel::SLV, 1}, 84, "H021", "Motor Constant R2 - STD Data", "Motorkonstante R2 - STD Daten", slider(81, -32768, 32767, 100, -32768, "0", Scale::MotorThousandths)},
    {{Panel::SLV, 1}, 85, "H022", "Motor Constant L - STD Data", "Motorkonstante L - STD Daten", slider(82, -32768, 32767, 100, -32768, "0", Scale::MotorHundredths)},
    {{Panel::SLV, 1}, 86, "H023", "Motor Constant IO - STD Data", "Motorkonstante IO - STD Daten", slider(83, -32768, 32767, 100, -32768, "0", Scale::MotorHundredths)},
    {{Panel::SLV, 1}, 87, "H024", "Motor Constant J - STD Data", "Motorkonstante J - STD Daten", slider(84, -32768, 32767, 10, 10, "2", Scale::MotorThousandths)},
    // SLVPic(2)
    {{Panel::SLV, 2}, 90, "H030", "Motor Constant R1 - Autotune Data", "Motorkonstante R1 - Autotuning Daten", slider(85, -32768, 32767, 100, -32768, "0", Scale::MotorThousandths)},
    {{Panel::SLV, 2}, 91, "H031", "Motor Constant R2 - Autotune Data", "Motorkonstante R2 - Autotuning Daten", slider(86, -32768, 32767, 100, -32768, "0", Scale::MotorThousandths)},
    {{Panel::SLV, 2}, 92, "H032", "Motor Constant L - Autotune Data", "Motorkonstante L - Autotuning Daten", slider(87, -32768, 32767, 100, -32768, "0", Scale::MotorHundredths)},
    {{Panel::SLV, 2}, 93, "H033", "Motor Constant IO - Autotune Data", "Motorkonstante IO - Autotuning Daten", slider(88, -32768, 32767, 100, -32768, "0", Scale::MotorHundredths)},
    {{Panel::SLV, 2}, 94, "H034", "Motor Constant J - Autotune Data", "Motorkonstante J - Autotuning Daten", slider(89, -32768, 32767, 10, 20, "2", Scale::MotorThousandths)},
    // SLVPic(3)
    {{Panel::SLV, 3}, 175, "H050", "PI Proportional Gain in %", "PI Proportional Gain in %", slider(164, 0, 10000, 100, 1000, "100", Scale::Tenths)},
    {{Panel::SLV, 3}, 176, "H051", "PI Integration Gain in %", "PI Integration Gain in %", slider(165, 0, 10000, 100, 1000, "100", Scale::Tenths)},
    {{Panel::SLV, 3}, 177, "H052", "P Proportional Gain", "P Proportional Gain", slider(166, 0, 1000, 10, 100, "1", Scale::Hundredths)},
    {{Panel::SLV, 3}, 181, "H060", "OHz-SLV Limiter in %", "OHz-SLV Begrenzer in %", slider(167, 0, 100, 10, 100, "100", Scale::Whole)},
    {{Panel::SLV, 3}, 178, "H070", "PI Proportional Gain in % - CAS On", "PI Proportional Gain in % - CAS EIN", slider(168, 0, 10000, 100, 1000, "100", Scale::Tenths)},
    {{Panel::SLV, 3}, 180, "H071", "PI Integration Gain in % - CAS On", "PI Integration Gain in % - CAS EIN", slider(169, 0, 10000, 100, 1000, "100", Scale::Tenths)},
    {{Panel::SLV, 3}, 179, "H072", "P Proportional Gain - CAS On", "P Proportional Gain - CAS EIN", slider(170, 0, 1000, 10, 100, "1", Scale::Hundredths)},
    // SecPic(0)
    {{Panel::Sec, 0}, 112, "A203", "2nd Base Frequency in Hz", "2te Eckfrequenz in Hz", slider(93, 30, 50, 1, 50, "50", Scale::Whole)},
    {{Panel::Sec, 0}, 113, "A204", "2nd Maximum Frequency in Hz", "2te Endfrequenz in Hz ", slider(94, 50, 400, 1, 50, "50", Scale::Whole)},
    {{Panel::Sec, 0}, 114, "F202", "2nd Acceleration Rate in Seconds", "2te Hochlaufzeit in sek ", slider(95, -10000, 25999, 10, -9701, "30", Scale::TimeTenths, ValueRule::Ramp)},
    {{Panel::Sec, 0}, 115, "F203", "2nd Deceleration Rate in Seconds", "2te Tieflaufzeit in sek ", slider(96, -10000, 25999, 10, -9701, "30", Scale::TimeTenths, ValueRule::Ramp)},
    {{Panel::Sec, 0}, 116, "A220", "2nd Internal Pre-set Speed in Hz", "2te Fixfrequenz 0 in Hz", slider(97, 0, 500, 10, 0, "0", Scale::Tenths)},
    // SecPic(1)
    {{Panel::Sec, 1}, 117, "A241", "2nd Torque Boost Method Selection", "2te Drehmoment Boost Wahl", options(OptionGroup::VBoost2)},
    {{Panel::Sec, 1}, 118, "A242", "2nd Manual Torque Boost Setting in %", "2te Manualler Boost in % ", slider(98, 0, 200, 10, 10, "1", Scale::Tenths)},
    {{Panel::Sec, 1}, 119, "A243", "2nd Manual Torque Boost Frequency Point in %", "2te Max. Boost bei % Eckfrequenz", slider(99, 0, 500, 10, 50, "5", Scale::Tenths)},
    {{Panel::Sec, 1}, 120, "A244", "2nd V/F Characteristic Setting", "2te U/F Characteristik", list(31)},
    // SecPic(2)
    {{Panel::Sec, 2}, 182, "A261", "2nd Frequency Upper Limit in Hz", "2te Maximale Betriebsfrequenz in Hz", slider(211, 0, 500, 10, 0, "0", Scale::Tenths)},
    {{Panel::Sec, 2}, 183, "A262", "2nd Frequency Lower Limit in Hz", "2te Minimale Betriebsfrequenz in Hz", slider(212, 0, 0, 10, 0, "0", Scale::Tenths)},
    // SecPic(3)
    {{Panel::Sec, 3}, 121, "A292", "2nd Second Acceleration Rate in Seconds", "2te Hochlaufzeit in sek", slider(100, -10000, 25999, 10, -9851, "15", Scale::TimeTenths, ValueRule::Ramp)},
    {{Panel::Sec, 3}, 122, "A293", "2nd Second Deceleration Rate in Seconds", "2te Tieflaufzeit in sek ", slider(101, -10000, 25999, 10, -9851, "15", Scale::TimeTenths, ValueRule::Ramp)},
    {{Panel::Sec, 3}, 123, "A294", "2nd Method of Second Stage Selection", "2te Umschaltung von 1te auf 2te Zeitrampe ", list(32)},
    {{Panel::Sec, 3}, 124, "A295", "2nd Stage Accel Change Over Point in Hz", "2te Umschaltfrequenz bei Hochlauf in Hz", slider(102, 0, 500, 10, 0, "0", Scale::Tenths)},
    {{Panel::Sec, 3}, 125, "A296", "2nd Stage Decel Change Over Point in Hz", "2te Umschaltfrequenz bei Tieflauf in Hz", slider(103, 0, 500, 10, 0, "0", Scale::Tenths)},
    // SecPic(4)
    {{Panel::Sec, 4}, 126, "B212", "2nd Electronic Overload Setting in %", "2te Motorschutzauslösestrom in % ", slider(104, 200, 1200, 10, 1000, "100", Scale::Tenths)},
    {{Panel::Sec, 4}, 127, "B213", "2nd Selection of Electronic Overload Characteristic", "2te Motorschutzcharakteristik ", list(33)},
    // SecPic(5)
    {{Panel::Sec, 5}, 107, "H202", "2nd Motor Data Selection", "2te Motor Daten", list(30), false},
    {{Panel::Sec, 5}, 108, "H203", "2nd Motor kW Rating", "2te Motor kW", list(29)},
    {{Panel::Sec, 5}, 109, "H204", "2nd Motor Poles", "2te Motor Pole", list(25)},
    {{Panel::Sec, 5}, 110, "H205", "2nd Motor Speed Response KP Constant", "2te Motorkonstante KP", slider(91, -32768, 32766, 100, -31179, "1.59", Scale::SpeedResponse), false},
    {{Panel::Sec, 5}, 111, "H206", "2nd Motor Stabilisation Constant", "2te Motor Stabilisationskonstante ", slider(92, 0, 255, 10, 100, "100", Scale::Whole)},
    // TabPic(18)
    {{Panel::Page, 18}, 52, "C027", "Function of FM PWM Output ", "Signal Klemme FM", list(13)},
    {{Panel::Page, 18}, 188, "C028", "Function of AM Analog Output ", "Signal Klemme AM", list(47)},
    {{Panel::Page, 18}, 189, "C029", "Function of AMI Analog Output ", "Signal Klemme AMI", list(48)},
    {{Panel::Page, 18}, 56, "B081", "FM PWM Meter Adjustment", "FM Klemmenabgleich", slider(45, 0, 255, 10, 60, "60", Scale::Whole)},
    {{Panel::Page, 18}, 190, "B080", "AM Analog Adjustment", "AM Klemmenabgleich ", slider(217, 0, 255, 10, 180, "180", Scale::Whole)},
    {{Panel::Page, 18}, 191, "C087", "AMI Analog Adjustment", "AMI Klemmenabgleich ", slider(218, 0, 255, 10, 80, "80", Scale::Whole)},
    {{Panel::Page, 18}, 192, "C086", "AM Analog Offset in Vdc", "AM Offset in Vdc ", slider(219, 0, 100, 10, 0, "0", Scale::Tenths)},
    {{Panel::Page, 18}, 193, "C088", "AMI Analog Offset in mA", "AMI Offset in mA", slider(220, 0, 200, 10, 40, "4", Scale::Tenths)},
    // TabPic(19)
    {{Panel::Page, 19}, 201, "A085", "Operation Mode Selection", "Frequenzumrichter Betriebsmodus ", list(49)},
    {{Panel::Page, 19}, 196, "A086", "Energy Saving Response in Seconds", "Konfigurierung Energiesparmodus ", slider(221, 0, 1000, 10, 500, "50", Scale::Tenths)},
    // TabPic(20)
    {{Panel::Page, 20}, 195, "C070", "Data Command", "Dateneingabemethode", list(51)},
    {{Panel::Page, 20}, 198, "C071", "Transmission Speed", "Ubertragungsgeschwindigkeit", list(53)},
    {{Panel::Page, 20}, 202, "C072", "Identification Code", "Adresse", list(54)},
    {{Panel::Page, 20}, 203, "C073", "Data Bits", "Daten Bits ", list(55)},
    {{Panel::Page, 20}, 206, "C074", "Parity", "Parität", list(56)},
    {{Panel::Page, 20}, 215, "C075", "Number of Stop Bits", "Stop Bits ", list(57)},
    {{Panel::Page, 20}, 197, "C078", "Waiting Time in mS", "Wartezeit in mS ", slider(222, 0, 1000, 10, 0, "0", Scale::Whole)},
};

// The position in the array has to match the number at the start of the English caption, because
// the button's index is taken as the parameter value. VBoost2 uses this array too, so a changed
// caption shows in both groups.
constexpr OptionText vboost[] = {{"00-Manual", "Manuelle"}, {"01-Automatic", "Automatische"}};
constexpr OptionText dcBrake[] = {{"00-DC Off", "deaktiv"}, {"01-DC On", "Aktiv"}};
constexpr OptionText pid[] = {{"00-PID Off", "Deaktiv"}, {"01-PID On", "Aktiv"}};
// This group has three buttons where the others have two, which makes index 2 a valid start
// selection in optionGroupRow().
constexpr OptionText avr[] = {
    {"00 - AVR function is available during all range of operation", "AVR-Funktion aktiv während Hoch- u. Runterlauf"},
    {"01 - AVR function is not available during all range of operation",
     "AVR-Funktion nicht aktiv während Hoch- u. Runterlauf"},
    {"02 - AVR function is not available during deceleration", "AVR-Funktion nicht aktiv während des Runterlaufs"},
};

// Input terminals 1 to 8: button InputButton(n) with the function code as tool tip, the function
// text Tab1P(functionText), the contact toggle InputToggle(n).
struct InputTerminal {
    const char *english;
    const char *german;
    const char *functionCode;
    // Cannot be counted from the terminal number: the first seven terminals use the texts 36 to
    // 42, but Input 8 uses 9, a number that no slider row takes.
    int functionText;
    // The function and the contact of one terminal become two separate parameters, each with its
    // own code.
    const char *contactCode;
    // Sets the variant of both parameters, so function and contact are hidden together.
    bool shown;
};

// The position in this array serves as button number, toggle number and row on the page, so
// reordering entries or inserting one in the middle would tie codes to other controls. Input 1
// stands at 0 and gets InputToggle(0); Input 8 stands at 7.
constexpr InputTerminal inputs[] = {
    {"Input 1", "Eingang 1", "C001", 36, "C011", true},  {"Input 2", "Eingang 2", "C002", 37, "C012", true},
    {"Input 3", "Eingang 3", "C003", 38, "C013", true},  {"Input 4", "Eingang 4", "C004", 39, "C014", true},
    {"Input 5", "Eingang 5", "C005", 40, "C015", true},  {"Input 6", "Eingang 6", "C006", 41, "C016", false},
    {"Input 7", "Eingang 7", "C007", 42, "C017", false}, {"Input 8", "Eingang 8", "C008", 9, "C018", false},
};

// The FW terminal: its function is fixed ("Forward"); its contact is InputToggle(8).
struct FixedTerminal {
    const char *english; // the button's caption
    const char *german;
    const char *contactCode;
    // Serves as the row on the page as well. The inputs take 0 to 7, so a ninth entry in their
    // table would collide with this number.
    int toggle;
};
constexpr FixedTerminal fw{"Input FW", "FW", "C019", 8};

// Outputs 11 to 15 and relay AL: label Tab1T(label), function list Combo<list>, contact toggle
// OutputToggle(n) in table order, with its design caption.
struct OutputTerminal {
    // Labels and lists do not follow the table order and are therefore written out: Relay AL has
    // label 51 and list 22, while its toggle number 5 comes from its position.
    int label;
    const char *english;
    const char *german;
    const char *functionCode;
    int list;
    const char *contactCode;
    // Start text of the contact parameter. It is a column here because the relay begins with "NC"
    // and the five outputs with "NO".
    const char *contact;
    bool shown;
};

// Hidden outputs must stay in the table, because the position gives the toggle number and the row.
// Outputs 13 to 15 hold 2 to 4, which keeps Relay AL at 5; taking them out would move it to 2.
constexpr OutputTerminal outputs[] = {
    {67, "Output 11", "Ausgang 11", "C021", 20, "C031", "NO", true},
    {68, "Output 12", "Ausgang 12", "C022", 21, "C032", "NO", true},
    {60, "Output 13", "Ausgang 13", "C023", 34, "C033", "NO", false},
    {82, "Output 14", "Ausgang 14", "C024", 35, "C034", "NO", false},
    {88, "Output 15", "Ausgang 15", "C025", 36, "C035", "NO", false},
    {51, "Relay AL", "Relay AL", "C026", 22, "C036", "NC", true},
};

// An option group's array name, button captions and the button selected in a new window.
struct OptionGroupRow {
    // Identifies the group from here on, since build() drops the number of an Options row.
    const char *name;
    // A view that owns nothing, so it must point at an array with static storage, as the constexpr
    // ones above are. A local array would be gone on return from optionGroupRow().
    std::span<const OptionText> buttons;
    // Counts from 0 and must stay below the number of buttons.
    int selected;
};

// Looks up what an Options row cannot hold in its ValueControl. The switch names every OptionGroup
// value and has no default, which lets a compiler with the matching warning turned on point out a
// value added later.
OptionGroupRow optionGroupRow(OptionGroup group)
{
    switch (group) {
    case OptionGroup::VBoost:
        return {"VBoost", vboost, 0};
    case OptionGroup::DCBrake:
        return {"DCBrake", dcBrake, 0};
    case OptionGroup::PID:
        return {"PID", pid, 0};
    case OptionGroup::AVR:
        // Index 2 is the third button, the one whose English caption begins with "02".
        return {"AVR", avr, 2};
    case OptionGroup::VBoost2:
        // Differs from VBoost by name alone: captions and start selection are the same.
        return {"VBoost2", vboost, 0};
    }
    // Reached just for a value outside the enum, which a cast from int can produce. The result
    // then has an empty name and no buttons.
    return {"", {}, 0};
}

// The panel a row stands on and the page it belongs to.
PageRef pageRefOf(PanelRef place)
{
    // Page, VF and Input have a fixed answer; every other panel leaves the switch for the search
    // in subStrips().
    switch (place.panel) {
    case Panel::Page:
        // A main page is its own panel, so the index stands twice, as the element of TabPic and as
        // the page number: {Panel::Page, 5} gives TabPic(5) on page 5.
        return {"TabPic", place.index, place.index};
    case Panel::VF:
        // -1 takes the place of an array index, and place.index is ignored. The panel belongs to
        // page 3, the same page as the rows on TabPic(3), but build() numbers its rows separately
        // because the panel differs.
        return {"VFPic", -1, 3};
    case Panel::Input:
        // The input terminals are on page 11 too, but stand on TabPic(11) itself. The panel name
        // keeps the two groups apart, as both count their rows from 0.
        return {"InputPic", -1, 11};
    default:
        break;
    }
    // The strip supplies the panel name and the page, while place.index picks the panel within the
    // strip. The first strip with this panel is taken.
    for (const SubStrip &s : subStrips())
        if (s.panel == place.panel)
            return {s.panelName, place.index, s.page};
    // No strip has this panel. The caller gets a default PageRef and no error, so a new Panel
    // value needs either a strip or a case above.
    return {};
}

// What a ZN titan set-up listing leaves out besides the rows the window never shows: the second
// arrival signals, the thermal warning level and the motor constants, which the window keeps for
// the drive's own use.
constexpr std::string_view unlistedCodes[] = {"C045", "C046", "C061", "H005"};
// The whole panel is left out, whatever rows it holds. SLVPic(0) is not among them, which is why
// H005, a row of that panel, has to be named by its code.
constexpr PanelRef unlistedPanels[] = {{Panel::SLV, 1}, {Panel::SLV, 2}, {Panel::SLV, 3}};
// The second overload signal level is listed, though the window never shows it.
constexpr std::string_view listedHidden = "C111";

// Makes one Parameter for each row, two for each input terminal, one for FW and two for each
// output, in that order. Hidden entries are not dropped: they go into the list with
// Variant::Hidden. The input parameters alternate, C001, C011, C002, C012 and so on, whereas the
// output functions C021 to C026 all come before the contacts C031 to C036.
std::vector<Parameter> build()
{
    std::vector<Parameter> all;
    // Index -1 matches no row of the table, so the very first row counts as a change of panel and
    // gets row 0.
    PanelRef previous{Panel::Page, -1};
    int row = 0;
    for (const ParameterRow &r : rows) {
        const ValueControl &v = r.value;
        // Starts out as a Slider with the control and label numbers; the switch then changes the
        // kind where needed and fills in the rest. Members not set below keep what Parameter
        // itself starts with, for instance the range of a list.
        Parameter p{r.code, ValueKind::Slider, v.index, r.label, r.english, r.german};
        switch (v.kind) {
        case RowKind::Slider:
            // The numbers go in as raw slider positions, and the scale goes with them so that the
            // shown value can be worked out. For A042, initial is 10 with Scale::Tenths, and
            // initialText is "1".
            p.scale = v.scale;
            p.rule = v.rule;
            p.min = v.min;
            p.max = v.max;
            p.initial = v.value;
            p.pageStep = v.largeChange;
            p.initialText = v.text;
            break;
        case RowKind::Choice:
            // Nothing but the kind changes, since p.index already holds the number of the Combo.
            p.kind = ValueKind::List;
            break;
        case RowKind::Options: {
            // Undoes the cast made in options(): the row of A081 holds 3, which becomes
            // OptionGroup::AVR again.
            const OptionGroupRow group = optionGroupRow(static_cast<OptionGroup>(v.index));
            p.kind = ValueKind::Options;
            // The enum value is no control number, so it must not stay where the other kinds keep
            // theirs. The group is known by its name instead.
            p.index = -1;
            p.group = group.name;
            p.options = group.buttons;
            // Has another meaning than on a slider row: it counts buttons from 0, not slider
            // steps.
            p.initial = group.selected;
            break;
        }
        case RowKind::MultiSpeed:
            p.kind = ValueKind::MultiSpeed;
            // Set here for all multi-speed rows, because multiSpeed() leaves the scale at Whole.
            // The shared slider counts in tenths, so a row text of "12.5" belongs to position 125.
            // No min or max is set, as the rows have no slider of their own.
            p.scale = Scale::Tenths;
            p.initialText = v.text;
            break;
        }
        // Replaces the whole PageRef, so the row number has to be set after this line.
        p.page = pageRefOf(r.place);
        // Counts within one panel, and both the panel and its index must match to go on. A011 to
        // A015 get rows 0 to 4 on AnalogPic(0); A101 on AnalogPic(1) differs in the index and
        // starts again at 0.
        row = r.place.panel == previous.panel && r.place.index == previous.index ? row + 1 : 0;
        // Must follow the comparison. Updated before it, each row would be compared with itself
        // and the count would not return to 0 at a new panel.
        previous = r.place;
        p.page.row = row;
        p.variant = r.shown ? Variant::All : Variant::Hidden;
        all.push_back(std::move(p));
    }

    // Resolved once; each terminal takes a copy and changes just the row.
    const PageRef inputPage = pageRefOf({Panel::Page, 11});
    for (int n = 0; n < static_cast<int>(std::size(inputs)); ++n) {
        const InputTerminal &t = inputs[n];
        const Variant variant = t.shown ? Variant::All : Variant::Hidden;
        // The third value is the number of the function text and the fourth the button number: 9
        // and 7 for Input 8, 36 and 0 for Input 1.
        Parameter function{t.functionCode, ValueKind::InputFunction, t.functionText, n, t.english, t.german};
        // All terminals start with the same function text, so the table has no column for it.
        function.initialText = "00";
        function.page = inputPage;
        function.page.row = n;
        function.variant = variant;
        // Here n is the toggle number. -1 fills the place of the label number, as the contact
        // brings no label control of its own and takes the captions of its terminal.
        Parameter contact{t.contactCode, ValueKind::InputContact, n, -1, t.english, t.german};
        contact.initialText = "NO";
        // Copied from function and not from inputPage, so that the row set above comes along and
        // the toggle lands beside its function. This has to happen before function is moved into
        // the list.
        contact.page = function.page;
        contact.variant = variant;
        all.push_back(std::move(function));
        all.push_back(std::move(contact));
    }
    // Stands outside the loop because FW has a contact but no function parameter. The variant is
    // not set here and keeps the value Parameter starts with.
    Parameter fwContact{fw.contactCode, ValueKind::InputContact, fw.toggle, -1, fw.english, fw.german};
    fwContact.initialText = "NO";
    fwContact.page = inputPage;
    // Row 8 follows the eight inputs in rows 0 to 7.
    fwContact.page.row = fw.toggle;
    all.push_back(std::move(fwContact));

    const PageRef outputPage = pageRefOf({Panel::Page, 12});
    // The outputs take two passes so that the functions form one block ahead of the contacts.
    // Joining the loops would change the order of the catalogue.
    for (const OutputTerminal &t : outputs) {
        // A list like the Choice rows, unlike the input functions, which have a kind of their own.
        // Output 11 gets list 20 and label 67.
        Parameter function{t.functionCode, ValueKind::List, t.list, t.label, t.english, t.german};
        function.page = outputPage;
        // The distance from the start of the array is the row: Relay AL is the sixth entry and
        // gets 5. This works because t is a reference into outputs; for a copy the subtraction
        // would have no meaning.
        function.page.row = static_cast<int>(&t - outputs);
        function.variant = t.shown ? Variant::All : Variant::Hidden;
        all.push_back(std::move(function));
    }
    // Counted by n this time, because the contact needs its position as toggle number as well as
    // row.
    for (int n = 0; n < static_cast<int>(std::size(outputs)); ++n) {
        const OutputTerminal &t = outputs[n];
        Parameter contact{t.contactCode, ValueKind::OutputContact, n, -1, t.english, t.german};
        contact.initialText = t.contact;
        contact.page = outputPage;
        // The same number as the function of this output got in the first pass, so both stand on
        // one row.
        contact.page.row = n;
        contact.variant = t.shown ? Variant::All : Variant::Hidden;
        all.push_back(std::move(contact));
    }

    // Reads the page and variant of each record, so it runs when the list is complete. The
    // terminals go through it too, although none of the exceptions names them.
    for (Parameter &p : all) {
        // One reason is enough: the code is named, or the parameter stands on an unlisted panel.
        // H005 is caught by its code and H020 by its panel, SLVPic(1).
        const bool unlisted = std::ranges::find(unlistedCodes, p.code) != std::end(unlistedCodes) ||
                              std::ranges::any_of(unlistedPanels, [&](const PanelRef &u) {
                                  // A Parameter keeps the resolved place and not the PanelRef, so
                                  // the exception is resolved in the same way before the two are
                                  // compared. The row is left out of the comparison, which makes
                                  // it match the whole panel.
                                  const PageRef panel = pageRefOf(u);
                                  return panel.panel == p.page.panel && panel.index == p.page.index;
                              });
        // The order decides: Never comes before the other two, then C111 is listed in spite of
        // Variant::Hidden, and for the rest listedFor() goes by the variant.
        p.listed = unlisted ? Listed::Never : p.code == listedHidden ? Listed::All : listedFor(p.variant);
    }
    return all;
}

} // namespace

// Hands out the same object on each call, so callers may keep the reference until static objects
// are destroyed at program exit.
const ParameterCatalogue &catalogue()
{
    // The language runs this initialisation once, even when several threads make the first call
    // together. If build() throws, the object counts as not initialised and the next call tries
    // again.
    static const ParameterCatalogue instance(build());
    return instance;
}

} // namespace orvane::document::da300
