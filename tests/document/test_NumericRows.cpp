/*
 * Drives the sliders of a frmDocument and checks what follows: the scaled number in the value box,
 * the limits and values of dependent rows, FileChange turning to "Yes", and the order of the
 * marking runs. One table of design data feeds the checks that apply to every listed row, while
 * the other tests work through single rules with chosen numbers. Raw slider values go in through
 * setValue or the simulated user actions, and results are read back from the controls or from a
 * log of changes. Since limits depend on other rows, the order in which a test sets its values
 * matters.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include <set>
#include <string>
#include <vector>

#include "EditLog.h"
#include "PageOf.h"
#include "document/ro100/PageRows.h"
#include "document/ro100/frmDocument.h"
#include "forms/Workspace.h"
#include "DocumentHooks.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using document::DocLanguage;
using document::ro100::frmDocument;
using documenttest::showPageOf;

namespace {

// One row of the design table. The index addresses the slider in HScroll1 and its value box in
// Tab1P, while the label addresses Tab1T, and the two numberings drift apart: A11 has slider 5 but
// label 7.
struct ExpectedRow {
    int index;
    int label;
    const char *code;
    const char *english;
    const char *german;
    // Min, max and initial are raw slider units, not the shown ones. F02 holds 100 and shows "10",
    // because its raw value counts tenths.
    int min;
    int max;
    int initial;
    // Compared with LargeChange. The small step is not in the table because it starts at 1 for all
    // the rows.
    int pageStep;
    const char *text;
};

// The numeric rows as designed: slider index, label index, code, descriptions, Min, Max, initial
// value, page step and the text shown for the initial value.
const ExpectedRow expectedRows[] = {
    {0, 0, "A03", "Base Frequency in Hz", "Eckfrequenz in Hz", 50, 50, 50, 1, "50"},
    {1, 1, "A04", "Maximum Frequency in Hz", "Endfrequenz in Hz", 50, 360, 50, 1, "50"},
    {2, 2, "F02", "Acceleration Ramp in Seconds", "Hochlaufzeit in s", 1, 30000, 100, 10, "10"},
    {3, 3, "F03", "Deceleration Ramp in Seconds", "Tieflaufzeit in s", 1, 30000, 100, 10, "10"},
    {4, 4, "F01 & A20", "Internal Pre-set Speed in Hz", "Eingabe Frequenzsollwert in Hz", 0, 500, 0, 10, "0"},
    {5, 7, "A11", "External Frequency Start in Hz", "Frequenz in Hz beim Minimum-Sollwert", 0, 500, 0, 10, "0"},
    {6, 8, "A12", "External Frequency End in Hz", "Frequenz in Hz beim Maximum-Sollwert", 0, 500, 0, 10, "0"},
    {7, 9, "A13", "Analog Signal Reference for Start in %", "Minimum-Sollwert in %", 0, 99, 0, 10, "0"},
    {8, 10, "A14", "Analog Signal Reference for End in %", "Maximum-Sollwert in %", 1, 100, 100, 10, "100"},
    {10, 14, "A52", "DC Braking Frequency in Hz", "Gleichstrombremse Einschaltfrequenz in Hz", 5, 100, 5, 10, "0.5"},
    {11, 15, "A53", "DC Braking Waiting Time in Seconds", "Gleichstrombremse Wartezeit in s", 0, 50, 0, 10, "0"},
    {12, 16, "A54", "DC Braking Torque in %", "Gleichstrombremse Bremsmoment in %", 0, 100, 0, 10, "0"},
    {13, 17, "A55", "DC Braking Time in Seconds", "Gleichstrombremse Bremsdauer in s", 0, 600, 0, 10, "0"},
    {14, 19, "A42", "Manual Torque Boost Setting in %", "Manueller Boost in %", 0, 99, 11, 10, "11"},
    {15, 20, "A43", "Manual Torque Boost Frequency Point in %", "Maximaler Boost bei % der Eckfrequenz", 0, 500, 100, 10, "10"},
    {16, 21, "A45", "Voltage Gain Setting in %", "Ausgangsspannung in %", 50, 100, 100, 10, "100"},
    {17, 23, "A61", "Frequency Upper Limit in Hz", "Maximale Betriebsfrequenz in Hz", 0, 500, 0, 10, "0"},
    {18, 24, "A62", "Frequency Lower Limit in Hz", "Minimale Betriebsfrequenz in Hz", 0, 0, 0, 10, "0"},
    {19, 25, "A63", "1st Jump Frequency in Hz", "Ausblendfrequenz 1 in Hz", 0, 3600, 0, 10, "0"},
    {20, 26, "A65", "2nd Jump Frequency in Hz", "Ausblendfrequenz 2 in Hz", 0, 3600, 0, 10, "0"},
    {21, 27, "A67", "3rd Jump Frequency in Hz", "Ausblendfrequenz 3 in Hz", 0, 3600, 0, 10, "0"},
    {22, 28, "A64", "1st Jump Frequency Width in Hz", "Ausblendbereich 1 in Hz", 0, 100, 5, 10, "0.5"},
    {23, 29, "A66", "2nd Jump Frequency Width in Hz", "Ausblendbereich 2 in Hz", 0, 100, 5, 10, "0.5"},
    {24, 30, "A68", "3rd Jump Frequency Width in Hz", "Ausblendbereich 3 in Hz", 0, 100, 5, 10, "0.5"},
    {25, 32, "A72", "Proportional Gain Setting", "PID-Regler P-Anteil", 2, 50, 10, 10, "1"},
    {26, 33, "A73", "Integral Gain Setting", "PID-Regler I-Anteil", 0, 1500, 10, 10, "1"},
    {27, 34, "A74", "Differential Gain Setting", "PID-Regler D-Anteil", 0, 1000, 0, 10, "0"},
    {28, 35, "A75", "Scale Conversion of PID control Setting", "PID-Regler Sollwertfaktor", 1, 9999, 100, 100, "1"},
    {29, 39, "A92", "Second Acceleration Ramp in Seconds", "2. Hochlaufzeit in s", 1, 30000, 150, 10, "15"},
    {30, 40, "A93", "Second Deceleration Ramp in Seconds", "2. Tieflaufzeit in s", 1, 30000, 150, 10, "15"},
    {31, 42, "A95", "Switch-over 1./2. acceleration ramp in Hz", "Frequenz bei Umschaltung auf 2. Hochlaufzeit", 0, 500, 0, 10, "0"},
    {32, 43, "A96", "Switch-over 1./2. deceleration ramp in Hz", "Frequenz bei Umschaltung auf 2. Tieflaufzeit", 0, 500, 0, 10, "0"},
    {33, 46, "B12", "Electronic Overload Setting in Amps", "Auslösestrom für Motorschutz in A", 0, 100, 0, 10, "0"},
    {34, 49, "B22", "Level of Overload Restriction in %", "Auslösestrom in % ", 50, 150, 125, 10, "125"},
    {35, 50, "B23", "Rate of Deceleration at Overload Restriction", "Zeitkonstante in s", 1, 300, 10, 10, "1"},
    {43, 54, "B02", "Allowable undervoltage time in Seconds", "Zulässige Netzausfalldauer in s", 3, 250, 10, 10, "1"},
    {44, 55, "B03", "Retry waiting time in Seconds", "Wartezeit bis zum Wiederanlauf", 3, 1000, 10, 10, "1"},
    {45, 56, "B81", "Analogue Meter Adjustment", "Abgleich Voltmeter an FM-Ausgang", 0, 255, 80, 10, "80"},
    {46, 57, "A38", "Jogging Frequency in Hz", "Frequenz im Tippbetrieb in Hz", 5, 99, 10, 10, "1"},
    {47, 60, "B32", "Reactive Current Setting in %", "Reactive Current Setting in %", 0, 100, 58, 10, "58"},
    {48, 61, "B82", "Start Frequency Adjustment in Hz", "Anpassung Startfrequenz in Hz", 5, 99, 5, 10, "0.5"},
    {49, 62, "B83", "Carrier Frequency Setting in kHz", "Taktfrequenz in kHz", 5, 160, 50, 10, "5"},
    {50, 63, "B86", "Frequency Converted Value Setting", "Frequenzfaktor", 1, 999, 10, 10, "1"},
    {51, 70, "C41", "Level of Overload Signal in Amps", "Überlastgrenze in A", 1, 999, 10, 10, "0.1"},
    {52, 71, "C42", "Arrival Signal for Acceleration in Hz", "Frequenz in Hz, ab der im Hochlauf FA2 aktiviert wird", 0, 500, 0, 10, "0"},
    {53, 72, "C43", "Arrival Signal for Deceleration in Hz", "Frequenz in Hz, ab der im Tieflauf FA2 deaktiviert wird", 0, 500, 0, 10, "0"},
    {54, 73, "C44", "Level of deviation signal PID in %", "Abweichung PID-Regler in %", 0, 1000, 30, 10, "3"},
    {70, 69, "B90", "Dynamic Braking Ratio in %", "Bremssteller-Einschaltdauer in %", 0, 1000, 0, 10, "0"},
    {71, 80, "H05", "Motor Kp Constant", "Motorkonstante Kp", 0, 99, 20, 10, "20"},
    {72, 81, "H06", "Motor Stabilisation Constant", "Motor-Stabilisationskonstante", 0, 255, 100, 10, "100"},
    {80, 83, "H20", "Motor Constant R1 - STD Data", "Motorkonstante R1 - Standard-Daten", -32768, 32767, -32768, 100, "0"},
    {81, 84, "H21", "Motor Constant R2 - STD Data", "Motorkonstante R2 - Standard-Daten", -32768, 32767, -32768, 100, "0"},
    {82, 85, "H22", "Motor Constant L - STD Data", "Motorkonstante L - Standard-Daten", -32768, 32767, -32768, 100, "0"},
    {83, 86, "H23", "Motor Constant IO - STD Data", "Motorkonstante IO - Standard-Daten", -32768, 32767, -32768, 100, "0"},
    {84, 87, "H24", "Motor Constant J - STD Data", "Motorkonstante J - Standard-Daten", 10, 10000, 200, 10, "20"},
    {85, 90, "H30", "Motor Constant R1 - Autotune Data", "Motorkonstante R1 - Autotuning-Daten", -32768, 32767, -32768, 100, "0"},
    {86, 91, "H31", "Motor Constant R2 - Autotune Data", "Motorkonstante R2 - Autotuning-Daten", -32768, 32767, -32768, 100, "0"},
    {87, 92, "H32", "Motor Constant L - Autotune Data", "Motorkonstante L - Autotuning-Daten", -32768, 32767, -32768, 100, "0"},
    {88, 93, "H33", "Motor Constant IO - Autotune Data", "Motorkonstante IO - Autotuning-Daten", -32768, 32767, -32768, 100, "0"},
    {89, 94, "H34", "Motor Constant J - Autotune Data", "Motorkonstante J - Autotuning-Daten", 10, 10000, 200, 10, "20"},
    {91, 110, "H205", "2nd Motor Kp Constant", "Motorkonstante Kp (2. Param.-satz)", 0, 99, 20, 10, "20"},
    {92, 111, "H206", "2nd Motor Stabilisation Constant", "Motor-Stabilisationskonstante (2. Param.-satz)", 0, 255, 100, 10, "100"},
    {93, 112, "A203", "2nd Base Frequency in Hz", "Eckfrequenz in Hz (2. Param.-satz)", 50, 50, 50, 1, "50"},
    {94, 113, "A204", "2nd Maximum Frequency in Hz", "Endfrequenz in Hz (2. Param.-satz)", 50, 360, 50, 1, "50"},
    {95, 114, "F202", "2nd Acceleration Ramp in Seconds", "Hochlaufzeit in s (2. Param.-satz)", 1, 30000, 100, 10, "10"},
    {96, 115, "F203", "2nd Deceleration Ramp in Seconds", "Tieflaufzeit in s (2. Param.-satz)", 1, 30000, 100, 10, "10"},
    {97, 116, "A220", "2nd Internal Pre-set Speed in Hz", "Frequenzsollwert in Hz (2. Param.-satz)", 0, 500, 0, 10, "0"},
    {98, 118, "A242", "2nd Manual Torque Boost Setting in %", "Manueller Boost in % (2. Param.-satz)", 0, 99, 11, 10, "11"},
    {99, 119, "A243", "2nd Manual Torque Boost Frequency Point in %", "Maximaler Boost bei % der Eckfrequenz (2. Param.-satz)", 0, 500, 100, 10, "10"},
    {100, 121, "A292", "2nd Second Acceleration Ramp in Seconds", "2. Hochlaufzeit in s (2. Param.-satz)", 1, 30000, 150, 10, "15"},
    {101, 122, "A293", "2nd Second Deceleration Ramp in Seconds", "2. Tieflaufzeit in s (2. Param.-satz)", 1, 30000, 150, 10, "15"},
    {102, 124, "A295", "2nd Switch-over 1./2. acceleration ramp", "Frequenz bei Umschaltung auf 2. Hochlaufzeit in Hz (2. Param.-satz)", 0, 500, 0, 10, "0"},
    {103, 125, "A296", "2nd Switch-over 1./2. deceleration ramp", "Frequenz bei Umschaltung auf 2. Tieflaufzeit in Hz (2. Param.-satz)", 0, 500, 0, 10, "0"},
    {104, 126, "B212", "2nd Electronic Overload Setting in Amps", "Auslösestrom für Motorschutz in A (2. Param.-satz)", 0, 100, 0, 10, "0"},
    {105, 101, "H220", "2nd Motor Constant R1 - STD Data", "Motorkonstante R1 - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, "0"},
    {106, 102, "H221", "2nd Motor Constant R2 - STD Data", "Motorkonstante R2 - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, "0"},
    {107, 103, "H222", "2nd Motor Constant L - STD Data", "Motorkonstante L - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, "0"},
    {108, 104, "H223", "2nd Motor Constant IO - STD Data", "Motorkonstante IO - Standard-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, "0"},
    {109, 105, "H224", "2nd Motor Constant J - STD Data", "Motorkonstante J - Standard-Daten (2. Param.-satz)", 10, 10000, 200, 10, "20"},
    {110, 129, "H230", "2nd Motor Constant R1 - Autotune Data", "Motorkonstante R1 - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, "0"},
    {111, 130, "H231", "2nd Motor Constant R2 - Autotune Data", "Motorkonstante R2 - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, "0"},
    {112, 131, "H232", "2nd Motor Constant L - Autotune Data", "Motorkonstante L - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, "0"},
    {113, 132, "H233", "2nd Motor Constant IO - Autotune Data", "Motorkonstante IO - Autotuning-Daten (2. Param.-satz)", -32768, 32767, -32768, 100, "0"},
    {114, 133, "H234", "2nd Motor Constant J - Autotune Data", "Motorkonstante J - Autotuning-Daten (2. Param.-satz)", 10, 10000, 200, 10, "20"},
};

// Writes what happens on a document into one log, in order: each slider value that changes,
// each multi-speed text that changes and each run of the change marking.
class ChangeLog : public document::testing::EditLog {
public:
    // The numbers are the Tab1P indices of the fifteen multi-speed texts, 55 for A21 up to 69 for
    // A35. Texts of other rows leave no entry, so an expected log shows "HScroll1(1)=50" without a
    // matching Tab1P(1) line.
    explicit ChangeLog(frmDocument &doc) : EditLog(doc, {55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69}) {}
};

// GoogleTest builds a new fixture object for each test, so a test starts from the design values of
// a newly created English document and cannot inherit slider positions from the test before it.
class NumericRows : public ::testing::Test {
protected:
    // Must stay declared before doc: members are initialised in declaration order, so the scripted
    // services already exist when the document is created.
    testsupport::ScriptedServices services;
    // A reference to a document created through the Workspace, so the fixture does not delete it.
    frmDocument &doc = create(DocLanguage::English);

    // Static because it needs no fixture state. Tests also call it for further documents, to
    // compare languages or models side by side.
    static frmDocument &create(DocLanguage lang) { return forms::Workspace::current().create<frmDocument>(lang); }

    // Sets raw values in order, as a loader does, then starts a clean log with no unsaved change.
    void given(std::initializer_list<std::pair<int, int>> values)
    {
        // The order of the pairs matters: a row that sets limits has to come before the rows it
        // limits. With A04 still at 50, slider 17 ends at 500, so a value of 900 needs A04 raised
        // to 100 first.
        for (auto [i, v] : values)
            doc.HScroll1(i).setValue(v);
        // The setValue calls above turn FileChange to "Yes", so without this reset a later check
        // for "Yes" would prove nothing.
        doc.FileChange.setText("No");
    }
    std::string text(int i) const { return doc.Tab1P(i).Text(); }
};

TEST_F(NumericRows, EveryRowIsBuiltAsDesignedInBothLanguages)
{
    frmDocument &de = create(DocLanguage::German);
    // Slider 9 is put in by hand because it has no table row: the fifteen multi-speed rows share
    // it and it has no value box of its own.
    std::set<int> sliders{9};
    for (const ExpectedRow &r : expectedRows)
        sliders.insert(r.index);
    const std::vector<int> built = doc.HScroll1.indices();
    // Comparing whole sets catches a missing slider as well as an extra one, whatever order
    // indices() returns them in.
    EXPECT_EQ(std::set<int>(built.begin(), built.end()), sliders);
    // The set above would swallow a table row entered twice, so the row count is checked
    // separately.
    ASSERT_EQ(std::size(expectedRows), 84u);

    for (const ExpectedRow &r : expectedRows) {
        SCOPED_TRACE(r.code);
        const forms::ScrollBar &bar = doc.HScroll1(r.index);
        EXPECT_EQ(bar.Min(), r.min);
        EXPECT_EQ(bar.Max(), r.max);
        EXPECT_EQ(bar.Value(), r.initial);
        EXPECT_EQ(bar.SmallChange(), 1);
        EXPECT_EQ(bar.LargeChange(), r.pageStep);
        EXPECT_EQ(doc.Tab1P(r.index).Text(), r.text);
        EXPECT_TRUE(doc.Tab1P(r.index).Locked());
        EXPECT_EQ(doc.Tab1P(r.index).Alignment(), 1) << "right-aligned";
        EXPECT_EQ(doc.Tab1T(r.label).Caption(), r.english);
        EXPECT_EQ(doc.Tab1T(r.label).ToolTipText(), r.code);
        // The language may change the caption and nothing else: code, raw value and shown number
        // must be the same in the German document.
        EXPECT_EQ(de.Tab1T(r.label).Caption(), r.german);
        EXPECT_EQ(de.Tab1T(r.label).ToolTipText(), r.code);
        EXPECT_EQ(de.HScroll1(r.index).Value(), r.initial);
        EXPECT_EQ(de.Tab1P(r.index).Text(), r.text);
        EXPECT_EQ(de.Tab1P(r.index).ToolTipText(), "") << "design texts set no tool tip";

        // Label, slider and value box stand in one row of the row's panel.
        const forms::Control &panel = doc.panelOf(r.code);
        EXPECT_EQ(doc.Tab1T(r.label).Container(), &panel);
        EXPECT_EQ(bar.Container(), &panel);
        EXPECT_EQ(doc.Tab1P(r.index).Container(), &panel);
        // Equal Top values put the three controls on one line, and the comparisons of Left below
        // fix their order as label, slider, value box.
        EXPECT_EQ(bar.Top(), doc.Tab1T(r.label).Top());
        EXPECT_EQ(doc.Tab1P(r.index).Top(), doc.Tab1T(r.label).Top());
        EXPECT_LT(doc.Tab1T(r.label).Left(), bar.Left());
        EXPECT_LT(bar.Left(), doc.Tab1P(r.index).Left());
    }
    EXPECT_EQ(doc.FileChange.Text(), "No") << "the design values are no edits";
}

// The cases cover each divisor at its edges. Slider 80 adds 32768 before dividing by 1000, so
// 32767 gives 65535 and shows "65.535", and -32767 gives 1 and shows "0.001". Slider 87 divides
// the same sum by 100 and shows "655.35". The preset speeds show "0" for raw values below 5, so 4
// does not appear as 0.4, while 5 appears as "0.5".
TEST_F(NumericRows, ScaleRulesShowTheRawValueInEngineeringUnits)
{
    struct Case {
        int index;
        int raw;
        const char *text;
    };
    // In order: each case changes its slider.
    const Case cases[] = {
        {2, 1000, "100"},      {2, 105, "10.5"},      {2, 1, "0.1"},        {2, 30000, "3000"}, // ÷10
        {28, 1, "0.01"},       {28, 9999, "99.99"},                                           // ÷100
        {80, 32767, "65.535"}, {80, -32767, "0.001"}, {80, -32768, "0"},                      // +32768, ÷1000
        {87, 32767, "655.35"}, {87, -32767, "0.01"},                                          // +32768, ÷100
        {4, 4, "0"},           {4, 5, "0.5"},         {4, 1, "0"},          {4, 15, "1.5"},   // preset speed
        {97, 4, "0"},          {97, 5, "0.5"},
        {45, 255, "255"},      {12, 37, "37"},                                                // ×1
        {33, 1, "0.01"},       {51, 999, "9.99"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + ": " + std::to_string(c.raw));
        // Setting a value the slider already holds would not rewrite the text. That is why -32768,
        // the initial value of slider 80, is tried after two other values.
        doc.HScroll1(c.index).setValue(c.raw);
        EXPECT_EQ(text(c.index), c.text);
        EXPECT_EQ(doc.HScroll1(c.index).Value(), c.raw) << "the slider keeps the raw value";
    }
}

// Shown numbers use "." whatever the locale, so that the multi-speed read-back gets them whole.
TEST_F(NumericRows, NumberTextsUseThePointInAGermanLocale)
{
    // A default-constructed QLocale copies the current default, which is kept here so that it can
    // be put back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    doc.HScroll1(2).setValue(105);
    doc.Tab1P(57).setText("12.75");
    // A23 is the code of Multi(2), whose text is Tab1P(57), the one set above.
    showPageOf(doc, "A23");
    doc.Multi(2).userClick();
    // The default locale applies to the whole process, so it is restored here before any result is
    // compared and does not reach later tests.
    QLocale::setDefault(previous);
    EXPECT_EQ(text(2), "10.5");
    // 12.75 is 127.5 in tenths and rounds to 128, which the slider then writes back as "12.8". A
    // decimal comma anywhere on this path would break the round trip.
    EXPECT_EQ(doc.HScroll1(9).Value(), 128);
    EXPECT_EQ(text(57), "12.8");
}

TEST_F(NumericRows, RampSmallStepFollowsTheValue)
{
    frmDocument &fulmar = create(DocLanguage::English);
    // The ramp rows 95 and 96 are enabled for this model but disabled for a linnet, and a disabled
    // row ignores userStep. The model name has to be set before applyVariantLayout, which works
    // from it.
    fulmar.InvModel.setText(">kTORVA< ZN fulmar 4.0");
    fulmar.applyVariantLayout();
    for (auto [i, code] : {std::pair{2, "F02"}, {3, "F03"}, {29, "A92"}, {30, "A93"}, {95, "F202"}, {96, "F203"},
                           {100, "A292"}, {101, "A293"}}) {
        SCOPED_TRACE(code);
        showPageOf(fulmar, code);
        forms::ScrollBar &bar = fulmar.HScroll1(i);
        // 9999 is the last raw value that still moves in steps of 1.
        bar.setValue(9999);
        EXPECT_EQ(bar.SmallChange(), 1);
        // Reaching 10000 switches the small step to 10, which is one whole unit in the shown
        // value, since the raw value counts tenths.
        bar.userStep(1);
        EXPECT_EQ(bar.Value(), 10000);
        EXPECT_EQ(bar.SmallChange(), 10);
        EXPECT_EQ(fulmar.Tab1P(i).Text(), "1000");
        // The step back is still taken at 10, so it lands on 9990 and not on 9999. Below 10000 the
        // small step is 1 again, and the next step back gives 9989.
        bar.userStep(-1);
        EXPECT_EQ(bar.Value(), 9990);
        EXPECT_EQ(bar.SmallChange(), 1);
        EXPECT_EQ(fulmar.Tab1P(i).Text(), "999");
        bar.userStep(-1);
        EXPECT_EQ(bar.Value(), 9989);
    }
    // Other rows keep the small step of 1, also at high values.
    doc.HScroll1(84).setValue(10000);
    // Slider 84 is set to 10000 because that is the value at which a ramp row would change its
    // step.
    EXPECT_EQ(doc.HScroll1(84).SmallChange(), 1);
}

// Each row's change: FileChange "Yes", then one marking, which sees the new text. The value a
// slider already holds changes nothing.
TEST_F(NumericRows, EachChangeSetsFileChangeThenMarksOnce)
{
    for (const ExpectedRow &r : expectedRows) {
        SCOPED_TRACE(r.code);
        forms::ScrollBar &bar = doc.HScroll1(r.index);
        // Picks a neighbouring value that differs from the present one and stays in range. A14
        // starts at its Max of 100 and so goes down to 99, while F02 goes up from 100 to 101.
        const int target = bar.Value() < bar.Max() ? bar.Value() + 1 : bar.Value() - 1;
        // Reads the limits from the live slider and not from the table, because rows handled
        // earlier in the loop can already have moved them. With equal limits there is no other
        // value to move to.
        if (bar.Min() == bar.Max())
            continue; // A03, A203, A62: held by their bounding rows
        doc.FileChange.setText("No");
        ChangeLog log(doc);
        // Assigning the present value must stay silent, with no log entry, no marking and no
        // change of FileChange.
        bar.setValue(bar.Value());
        EXPECT_TRUE(log.entries.empty());
        EXPECT_EQ(doc.FileChange.Text(), "No");

        std::string textAtMark;
        // The hook runs during the marking, so it records FileChange and the value text as they
        // stand at that moment. Comparing that text with the final one afterwards shows that
        // nothing was left to be written once the marking ran.
        documenttest::setMarkRO100Hook([&] {
            log.entries.push_back("mark " + doc.FileChange.Text());
            textAtMark = doc.Tab1P(r.index).Text();
        });
        // The log must then hold exactly two entries, the slider and one marking, which also shows
        // that a step of one disturbs no other row's value.
        bar.setValue(target);
        EXPECT_EQ(log.entries, (std::vector<std::string>{doc.HScroll1(r.index).displayName() + "=" + std::to_string(target),
                                                         "mark Yes"}));
        EXPECT_EQ(textAtMark, text(r.index)) << "the text is written before the marking";
    }
}

TEST_F(NumericRows, LoweringA04MovesTheBoundedRowsInOrder)
{
    // A04 goes to 100 first and lifts the frequency limits to 1000, so that the values after it
    // fit. Most end up above the coming limit of 500, but slider 53 sits exactly on it.
    given({{1, 100}, {0, 60}, {17, 900}, {18, 700}, {4, 700}, {9, 800}, {52, 900}, {53, 500}});
    // Row A21 is selected at the start, so the shared slider at 800 has already written "80" into
    // its text.
    ASSERT_EQ(text(55), "80");
    ChangeLog log(doc);
    doc.HScroll1(1).setValue(50);
    // Dependent rows are brought down one after the other, and each finishes its own marking
    // before the next one moves; A04 marks last. A61 is nested: its change pulls A62 down before
    // either has marked, so two slider entries come before two markings. Slider 53 is missing
    // because 500 is not above the new limit.
    EXPECT_EQ(log.entries, (std::vector<std::string>{
                               "HScroll1(1)=50",                                          // A04
                               "HScroll1(0)=50", "mark Yes",                              // A03
                               "HScroll1(4)=500", "mark Yes",                             // F01 & A20
                               "HScroll1(9)=500", "Tab1P(55)=50", "mark Yes",             // the selected multi speed
                               "HScroll1(17)=500", "HScroll1(18)=500", "mark Yes", "mark Yes", // A61, then A62 in it
                               "HScroll1(52)=500", "mark Yes",                            // C42
                               "mark Yes"}));                                             // A04's own marking
    // All show "50" although the raw values differ: sliders 0 and 1 hold 50 in whole Hz, the
    // others 500 in tenths.
    for (int i : {1, 0, 17, 18, 4, 52, 53})
        EXPECT_EQ(text(i), "50") << i;
    EXPECT_EQ(doc.HScroll1(0).Max(), 50);
    // The new Max is A04 times ten, 50 * 10 = 500, for all these rows, including 5, 6, 31 and 32,
    // which stood at 0 and so left no log entry.
    for (int i : {4, 5, 6, 9, 17, 31, 32, 52, 53})
        EXPECT_EQ(doc.HScroll1(i).Max(), 500) << i;
    // The limit of A62 comes from the value of A61, which has just been lowered to 500.
    EXPECT_EQ(doc.HScroll1(18).Max(), 500);
}

// Raising the maximum widens ranges without moving a value, so the log holds the slider and a
// single marking. A03 may now go up to 60 but stays at 50.
TEST_F(NumericRows, RaisingA04RaisesTheLimitsOnly)
{
    given({{4, 500}, {52, 300}});
    ChangeLog log(doc);
    doc.HScroll1(1).setValue(60);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"HScroll1(1)=60", "mark Yes"}));
    EXPECT_EQ(doc.HScroll1(0).Max(), 60);
    EXPECT_EQ(doc.HScroll1(0).Value(), 50);
    for (int i : {4, 5, 6, 9, 17, 31, 32, 52, 53})
        EXPECT_EQ(doc.HScroll1(i).Max(), 600) << i;
    EXPECT_EQ(text(4), "50");
    // Rows that A04 does not bind keep their limits.
    for (auto [i, max] : {std::pair{19, 3600}, {20, 3600}, {21, 3600}, {46, 99}, {48, 99}, {93, 50}, {97, 500},
                          {102, 500}, {103, 500}})
        EXPECT_EQ(doc.HScroll1(i).Max(), max) << i;
    // The raised limit can really be used: 600 is the new Max and shows as "60".
    doc.HScroll1(4).setValue(600);
    EXPECT_EQ(text(4), "60");
}

// Lowering A04 first moves the shared slider, which rewrites the selected row, and then brings
// every other multi-speed text above the new maximum down to it; only texts change.
TEST_F(NumericRows, LoweringA04ClampsTheMultiSpeedTexts)
{
    // A04 has to be at 60 before A24 is selected, or the slider could not reach the 550 that its
    // text of "55" stands for.
    given({{1, 60}});
    const std::pair<int, const char *> texts[] = {{55, "57.5"}, {56, "50"}, {58, "55"}, {60, "50.05"}, {69, "12.34"}};
    // Writes the texts directly, so the slider and the selected row are not involved yet.
    for (auto [i, t] : texts)
        doc.Tab1P(i).setText(t);
    showPageOf(doc, "A24");
    doc.Multi(3).userClick();
    // Makes sure the shared slider really is above 500, as otherwise lowering A04 would not move
    // it and the first half of the expected log could not appear.
    ASSERT_EQ(doc.HScroll1(9).Value(), 550);
    ASSERT_EQ(text(58), "55");
    doc.FileChange.setText("No");

    ChangeLog log(doc);
    doc.HScroll1(1).setValue(50);
    // The slider drops from 550 to 500, rewrites the selected text 58 and marks. Then 55 falls
    // from "57.5" and 60 from "50.05" to "50", and one closing marking covers both.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"HScroll1(1)=50", "HScroll1(9)=500", "Tab1P(58)=50", "mark Yes",
                                                     "Tab1P(55)=50", "Tab1P(60)=50", "mark Yes"}));
    // "50" equals the new maximum and is left alone, and "12.34" below keeps its second decimal,
    // so texts within the range are not reformatted.
    EXPECT_EQ(text(56), "50");
    EXPECT_EQ(text(69), "12.34");
    EXPECT_TRUE(doc.Multi(3).FontBold());

    // The texts are checked on every change of A04, also when it rises.
    doc.Tab1P(62).setText("58.5");
    // A04 rises from 50 to 55, yet the "58.5" just written is above it and becomes "55". Text 55
    // stays at "50": the value it had before it was lowered is not brought back.
    doc.HScroll1(1).setValue(55);
    EXPECT_EQ(text(62), "55");
    EXPECT_EQ(text(55), "50");
}

// The two rows limit each other: the Min of A14 is A13 plus 1 and the Max of A13 is A14 minus 1. A
// change moves the partner's limit and not its value, so A13 at 99 leaves A14 the single value
// 100.
TEST_F(NumericRows, A13AndA14KeepOnePercentApart)
{
    showPageOf(doc, "A13");
    ChangeLog log(doc);
    doc.HScroll1(7).setValue(99);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"HScroll1(7)=99", "mark Yes"}));
    EXPECT_EQ(doc.HScroll1(8).Min(), 100);
    EXPECT_EQ(doc.HScroll1(8).Max(), 100);
    doc.HScroll1(8).userStep(-1);
    EXPECT_EQ(doc.HScroll1(8).Value(), 100) << "A13 at 99 fixes A14 at 100";

    // A13 must go back to 0 before A14 can be set to 1, because A14 may not go below A13 plus 1.
    doc.HScroll1(7).setValue(0);
    EXPECT_EQ(doc.HScroll1(8).Min(), 1);
    doc.HScroll1(8).setValue(1);
    EXPECT_EQ(doc.HScroll1(7).Max(), 0);
    doc.HScroll1(7).userStep(1);
    EXPECT_EQ(doc.HScroll1(7).Value(), 0) << "A14 at 1 fixes A13 at 0";

    // With A14 at 40, A13 may reach 39, and setting it there moves the Min of A14 up to 40. Both
    // rows then sit at their limits, one percent apart.
    doc.HScroll1(8).setValue(40);
    EXPECT_EQ(doc.HScroll1(7).Max(), 39);
    doc.HScroll1(7).setValue(39);
    EXPECT_EQ(doc.HScroll1(8).Min(), 40);
    EXPECT_EQ(text(7), "39");
    EXPECT_EQ(text(8), "40");
}

TEST_F(NumericRows, A61BoundsA62)
{
    showPageOf(doc, "A62");
    doc.HScroll1(18).userStep(1);
    EXPECT_EQ(doc.HScroll1(18).Value(), 0) << "A61 at 0 holds A62 at 0";
    // A61 comes first because it sets the Max of A62, which would otherwise still be 0.
    given({{17, 10}, {18, 10}});
    EXPECT_EQ(text(18), "1");

    ChangeLog log(doc);
    doc.HScroll1(17).setValue(5);
    // A62 follows A61 down to 5 before either marking runs. Both rows then mark, so two markings
    // in a row are expected here.
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"HScroll1(17)=5", "HScroll1(18)=5", "mark Yes", "mark Yes"}));
    EXPECT_EQ(text(17), "0.5");
    EXPECT_EQ(text(18), "0.5");
}

TEST_F(NumericRows, A204BoundsOnlyTheSecondSetFrequencies)
{
    // A204 is raised to 100 first, which lets the rows after it go up to 1000.
    given({{94, 100}, {93, 80}, {97, 900}, {102, 500}, {103, 950}});
    ChangeLog log(doc);
    doc.HScroll1(94).setValue(60);
    // At 60 the limit in tenths is 600. A203 drops from 80 to 60, A220 from 900 and A296 from 950
    // to 600, and each marks at once. A295 at 500 is under the limit and does not appear.
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"HScroll1(94)=60", "HScroll1(93)=60", "mark Yes", "HScroll1(97)=600", "mark Yes",
                                        "HScroll1(103)=600", "mark Yes", "mark Yes"}));
    EXPECT_EQ(text(93), "60");
    EXPECT_EQ(text(97), "60");
    EXPECT_EQ(text(102), "50");
    EXPECT_EQ(text(103), "60");
    EXPECT_EQ(doc.HScroll1(93).Max(), 60);
    for (int i : {97, 102, 103})
        EXPECT_EQ(doc.HScroll1(i).Max(), 600) << i;
    // A04's rows are untouched.
    EXPECT_EQ(doc.HScroll1(0).Max(), 50);
    EXPECT_EQ(doc.HScroll1(4).Max(), 500);
    EXPECT_EQ(doc.HScroll1(9).Max(), 500);
}

// All ranges derive from the current in hundredths of an ampere. For 2.6 A the value is 260, Min
// is half of it (130), Max is 1.2 times it (312), and C41 may go up to twice it (520).
TEST_F(NumericRows, RatedCurrentSetsTheOverloadRanges)
{
    struct Case {
        double amps;
        const char *text;
        int min, max, value, c41Max;
    };
    // 2.6 A held in single precision would give 129, 311 and 259.
    for (const Case &c : {Case{2.6, "2.6", 130, 312, 260, 520}, Case{2.5, "2.5", 125, 300, 250, 500},
                          Case{0.1, "0.1", 5, 12, 10, 20}}) {
        SCOPED_TRACE(c.amps);
        // A new document for each case, so the limits of one current cannot hold back the values
        // of the next.
        frmDocument &d = create(DocLanguage::English);
        d.setRatedCurrent(c.amps);
        for (int i : {33, 104}) {
            EXPECT_EQ(d.HScroll1(i).Min(), c.min);
            EXPECT_EQ(d.HScroll1(i).Max(), c.max);
            EXPECT_EQ(d.HScroll1(i).Value(), c.value);
            EXPECT_EQ(d.Tab1P(i).Text(), c.text);
        }
        // The Min of C41 drops from its design value of 1 to 0, while the overload rows get half
        // the rated value.
        EXPECT_EQ(d.HScroll1(51).Min(), 0);
        EXPECT_EQ(d.HScroll1(51).Max(), c.c41Max);
        EXPECT_EQ(d.HScroll1(51).Value(), c.value);
        EXPECT_EQ(d.Tab1P(51).Text(), c.text);
    }
}

TEST_F(NumericRows, VariantRowsFollowTheModel)
{
    // Two documents with different models exist side by side, which also shows that the layout of
    // one does not affect the other.
    frmDocument &fulmar = create(DocLanguage::English);
    fulmar.InvModel.setText(">kTORVA< ZN fulmar 4.0");
    fulmar.applyVariantLayout();
    doc.InvModel.setText(">kTORVA< ZN linnet 0.4");
    doc.applyVariantLayout();
    for (int i : {71, 72, 93, 94, 95, 96, 97}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(doc.HScroll1(i).Enabled());
        EXPECT_FALSE(doc.Tab1P(i).Enabled());
        EXPECT_TRUE(fulmar.HScroll1(i).Enabled());
        EXPECT_TRUE(fulmar.Tab1P(i).Enabled());
    }
    showPageOf(doc, "H05");
    showPageOf(fulmar, "H05");
    doc.HScroll1(71).userStep(1);
    EXPECT_EQ(doc.HScroll1(71).Value(), 20) << "a disabled row cannot be changed by the user";
    EXPECT_EQ(doc.Tab1P(71).Text(), "20");
    // The same step works in the fulmar document and takes the row from 20 to 21.
    fulmar.HScroll1(71).userStep(1);
    EXPECT_EQ(fulmar.Tab1P(71).Text(), "21");
    // A45 has a design Min of 50; this model lowers it to 20.
    EXPECT_EQ(fulmar.HScroll1(16).Min(), 20);
}

// Adds to the base fixture that the page of A21 is shown before each test. SetUp runs after
// construction, so doc already exists by then.
class MultiSpeeds : public NumericRows {
protected:
    void SetUp() override { showPageOf(doc, "A21"); }
};

TEST_F(MultiSpeeds, RowsAndSharedSliderAsDesigned)
{
    frmDocument &de = create(DocLanguage::German);
    // Three numberings run in parallel: k = 0 is Multi(0), code A21 and text Tab1P(55), and k = 14
    // is Multi(14), A35 and Tab1P(69).
    for (int k = 0; k < 15; ++k) {
        SCOPED_TRACE(k);
        // Pads to two digits: k = 8 gives "09" and k = 9 gives "10".
        const std::string n = (k < 9 ? "0" : "") + std::to_string(k + 1);
        EXPECT_EQ(doc.Multi(k).Caption(), "Multi Speed " + n);
        EXPECT_EQ(de.Multi(k).Caption(), "Fixsollwerte " + n);
        EXPECT_EQ(doc.Multi(k).ToolTipText(), "A" + std::to_string(21 + k));
        // Bold type marks the selected row, which is the first one in a new document.
        EXPECT_EQ(doc.Multi(k).FontBold(), k == 0);
        EXPECT_EQ(doc.Tab1P(55 + k).Text(), "0");
        EXPECT_TRUE(doc.Tab1P(55 + k).Locked());
        EXPECT_EQ(doc.Tab1P(55 + k).Alignment(), 1);
        EXPECT_EQ(doc.Multi(k).Container(), &doc.TabPic(2));
        EXPECT_EQ(doc.Tab1P(55 + k).Top(), doc.Multi(k).Top());
        EXPECT_EQ(doc.Multi(k).Left() > doc.TabPic(2).Width() / 2, k >= 8) << "A29 to A35 in the right column";
    }
    const forms::ScrollBar &bar = doc.HScroll1(9);
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 500);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.SmallChange(), 1);
    EXPECT_EQ(bar.LargeChange(), 10);
    EXPECT_EQ(bar.Container(), &doc.TabPic(2));
    // The shared slider has no value box of its own; its number appears in the text of the
    // selected row.
    EXPECT_FALSE(doc.Tab1P.exists(9));
}

TEST_F(MultiSpeeds, SelectingARowPutsTheSliderOnItsValue)
{
    struct Case {
        const char *text;
        int slider;
        const char *after;
    };
    // The text is turned into tenths and rounded, with halves going to the even number: 12.25
    // gives 122.5 and then 122, 12.75 gives 127.5 and then 128. The slider's value is then written
    // back, so digits beyond the first decimal are lost. Negative or unreadable text counts as 0.
    const Case cases[] = {
        {"12.34", 123, "12.3"}, {"12.25", 122, "12.2"}, {"12.75", 128, "12.8"}, {"45", 450, "45"},
        {"57.5", 500, "50"}, // above A04: the slider takes its Max
        {"-3", 0, "0"},      {"abc", 0, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from 250, a value no case ends on, so the click really moves the slider. This has
        // to precede the setText below: after the first case row 6 is selected, and the slider
        // would overwrite its text with "25".
        doc.HScroll1(9).setValue(250);
        doc.Tab1P(61).setText(c.text);
        doc.FileChange.setText("No");
        ChangeLog log(doc);
        doc.Multi(6).userClick();
        EXPECT_EQ(doc.HScroll1(9).Value(), c.slider);
        EXPECT_EQ(text(61), c.after);
        EXPECT_EQ(log.marks(), 1);
        // Checks the end of the log and not all of it, because for "45" the text written back is
        // the same as before and need not count as a change.
        EXPECT_EQ(log.entries.back(), "mark Yes");
        for (int k = 0; k < 15; ++k)
            EXPECT_EQ(doc.Multi(k).FontBold(), k == 6) << k;
    }
}

// With the slider already at 500 or 0, the click does not change its value, so the text cannot be
// corrected by a slider change. The row must still be rewritten to "50" or "0" and marked once.
TEST_F(MultiSpeeds, ARowAboveTheRangeShowsTheSliderValueAlsoWhenTheSliderIsAlreadyAtItsEnd)
{
    for (const auto &[typed, end] : {std::pair{"57.5", 500}, std::pair{"-3", 0}}) {
        SCOPED_TRACE(typed);
        doc.HScroll1(9).setValue(end);
        doc.Tab1P(61).setText(typed);
        doc.FileChange.setText("No");
        ChangeLog log(doc);
        doc.Multi(6).userClick();
        EXPECT_EQ(doc.HScroll1(9).Value(), end);
        EXPECT_EQ(text(61), end == 0 ? "0" : "50");
        EXPECT_EQ(log.marks(), 1);
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
    }
}

TEST_F(MultiSpeeds, ClickWithTheSliderAlreadyThereKeepsTheDigits)
{
    // Writes "12.3" into the first row, which is still the selected one, and leaves the slider
    // where the click on row 3 will want it.
    doc.HScroll1(9).setValue(123);
    doc.Tab1P(58).setText("12.34");
    doc.FileChange.setText("No");
    ChangeLog log(doc);
    doc.Multi(3).userClick();
    // 12.34 rounds to 123, which the slider already holds, so nothing is written back and the
    // second decimal survives. It would become "12.3" if the slider had to move.
    EXPECT_EQ(text(58), "12.34");
    EXPECT_TRUE(log.entries.empty()) << "no value changes, so nothing is marked";
    EXPECT_EQ(doc.FileChange.Text(), "Yes") << "a selection counts as a change";
    EXPECT_TRUE(doc.Multi(3).FontBold());
    EXPECT_FALSE(doc.Multi(0).FontBold());

    // Clicking the selected row again is a change too.
    doc.FileChange.setText("No");
    doc.Multi(3).userClick();
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(MultiSpeeds, TheSliderWritesTheSelectedRowOnly)
{
    // A preset row 0 value (as in a Japanese document) with the slider still at 0.
    doc.Tab1P(55).setText("5");
    doc.Tab1P(56).setText("10");
    // Sets no slider and merely puts FileChange back to "No".
    given({});
    ChangeLog log(doc);
    // The step counts from the slider's raw value and not from the text: 0 becomes 1, so "5" is
    // replaced by "0.1" and not by "5.1".
    doc.HScroll1(9).userStep(1);
    EXPECT_EQ(text(55), "0.1");
    EXPECT_EQ(log.entries, (std::vector<std::string>{"HScroll1(9)=1", "Tab1P(55)=0.1", "mark Yes"}));
    // An argument of 2 is a page step, which adds 10: raw 1 becomes 11 and shows "1.1".
    doc.HScroll1(9).userStep(2);
    EXPECT_EQ(text(55), "1.1");
    doc.HScroll1(9).setValue(125);
    EXPECT_EQ(text(55), "12.5");
    doc.HScroll1(9).setValue(500);
    EXPECT_EQ(text(55), "50");
    // The row that is not selected keeps the text it was given through all the slider moves.
    EXPECT_EQ(text(56), "10");
}

} // namespace
