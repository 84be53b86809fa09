// The choice parameters of the RO100-family document: 33 drop-down lists and five groups of
// option buttons, their row labels and their click handling. The lists get their items from the
// document filler; here they are empty.
#include <array>
#include <string>
#include <string_view>

#include "document/ro100/frmDocument.h"

namespace orvane::document::ro100 {

namespace {

// Where a list stands in its row.
enum class Place {
    Beside,    // to the right of its label
    Below,     // below its label
    FullWidth, // below its label, across the page
};

struct ChoiceRow {
    int list; // ComboN
    std::string_view code;
    int label;
    std::string_view english;
    std::string_view german;
    Place place;
};

// In page order. Relay AL (C24), B91, B92 and the motor-data rows H02 to H04 are laid out with
// the variant rows; their labels exist already.
constexpr std::array<ChoiceRow, 33> choiceRows = {{
    {1, "A01", 5, "Method of Speed Command", "Vorgabe Frequenzsollwert", Place::Beside},
    {2, "A02", 6, "Method of Run Command", "Startbefehl", Place::Beside},
    {3, "A15", 11, "External Frequency Start Pattern", "Bedingung für Startfrequenz", Place::Beside},
    {4, "A16", 12, "Time Constant for Analog Signal", "Filter-Zeitkonstante für Analogeingang", Place::Beside},
    {15, "A39", 58, "Stop Mode of Jog Function", "Art des Motor-Stops im Tippbetrieb", Place::Beside},
    {5, "A44", 22, "V/F Characteristic Setting", "Spannungs/Frequenz-Charakteristik", Place::Beside},
    {6, "A76", 36, "Feedback Destination Setting", "PID-Regler Istwertsignal-Eingang", Place::Beside},
    {7, "A82", 38, "Selection of Voltage for the AVR function ", "AVR-Motorspannung", Place::Below},
    {8, "A94", 41, "Select Method of 2nd Stage Selection", "Umschaltung von 1. auf 2. Zeitrampe", Place::Beside},
    {9, "A97", 44, "Pattern of Acceleration Ramp", "Hochlaufcharakteristik", Place::Beside},
    {10, "A98", 45, "Pattern of Deceleration Ramp", "Tieflaufcharakteristik", Place::Beside},
    {11, "B13", 47, "Selection of Electronic Overload Characteristic", "Motorschutz-Charakteristik", Place::Beside},
    {12, "B21", 48, "Selection of Overload Restriction", "Stromgrenzen-Charakteristik", Place::FullWidth},
    {20, "C21", 67, "Output 11", "Digitalausgang 11", Place::Beside},
    {21, "C22", 68, "Output 12", "Digitalausgang 12", Place::Beside},
    {22, "C24", 51, "Relay AL", "Typ Störmelderelais", Place::Beside},
    {13, "C23", 52, "Function of FM Analogue Output ", "Anzeige über FM-Ausgang", Place::FullWidth},
    {14, "B01", 53, "Selection of Re-Start Mode ", "Wiederanlaufmodus", Place::FullWidth},
    {16, "F04", 59, "Running Direction of RUN key", "Drehrichtung nach Start mit RUN-Taste", Place::Beside},
    {17, "B87", 64, "Selection of STOP Key", "Stop-Taste", Place::Beside},
    {18, "B88", 65, "After FRS cancelled", "Aktion nach FRS-Deaktivierung", Place::Beside},
    {19, "B89", 66, "Digital Operator Display", "Anzeige Bedieneinheit", Place::Beside},
    {23, "B91", 74, "Stopping Mode Selection", "Art des Motorstops", Place::Beside},
    {24, "B92", 75, "Cooling Fan Control", "Lüftersteuerung", Place::Beside},
    {26, "H02", 77, "Motor Data Selection", "Zu verwendende Motordaten", Place::Beside},
    {27, "H03", 78, "Motor kW Rating", "Motorleistung in kW", Place::Beside},
    {28, "H04", 79, "Motor Poles", "Anzahl Motorpole", Place::Beside},
    {31, "A244", 120, "2nd V/F Characteristic Setting",
     "Setting Spannungs/Frequenz-Charakteristik (2. Param.-satz)", Place::Beside},
    {32, "A294", 123, "2nd Method of Second Stage Selection",
     "Umschaltung von 1. auf 2. Zeitrampe (2. Param.-satz)", Place::Beside},
    {33, "B213", 127, "2nd Selection of Electronic Overload Characteristic",
     "Motorschutz-Charakteristik (2. Param.-satz)", Place::Below},
    {30, "H202", 107, "2nd Motor Data Selection", "Zu verwendende Motordaten (2. Param.-satz)", Place::Beside},
    {29, "H203", 108, "2nd Motor kW Rating", "Motorleistung in kW (2. Param.-satz)", Place::Beside},
    {25, "H204", 109, "2nd Motor Poles", "Anzahl Motorpole (2. Param.-satz)", Place::Beside},
}};

struct OptionText {
    std::string_view english;
    std::string_view german;
};

struct OptionGroup {
    forms::ControlArray<forms::OptionButton> frmDocument::*group;
    std::string_view code;
    int label;
    std::string_view english;
    std::string_view german;
    std::array<OptionText, 3> buttons; // an empty caption ends the group
    int selected;
};

constexpr std::array<OptionText, 3> boostButtons = {{{"00-Manual", "Manuelle"}, {"01-Automatic", "Automatische"}, {}}};

const std::array<OptionGroup, 5> optionGroups = {{
    {&frmDocument::VBoost, "A41", 18, "Torque Boost Method Selection", "Boost-Charakteristik", boostButtons, 0},
    {&frmDocument::DCBrake, "A51", 13, "Selection of DC braking On/Off", "Gleichstrombremse aktiv / inaktiv",
     {{{"00-DC Off", "inaktiv"}, {"01-DC On", "aktiv"}, {}}}, 0},
    {&frmDocument::PID, "A71", 31, "Selection of PID Function On/Off", "PID-Regler aktiv / inaktiv",
     {{{"00-PID Off", "inaktiv"}, {"01-PID On", "aktiv"}, {}}}, 0},
    {&frmDocument::AVR, "A81", 37, "Selection of AVR (Automatic Voltage Regulation) function", "AVR-Charakteristik ",
     {{{"00 - AVR function is available during all range of operation",
        "AVR-Funktion aktiv während Hoch- u.Tieflauf."},
       {"01 - AVR function is not available during all range of operation",
        "AVR-Funktion nicht aktiv während Hoch- u.Tieflauf."},
       {"02 - AVR function is not available during deceleration", "AVR-Funktion nicht aktiv während des Tieflauf."}}},
     2},
    {&frmDocument::VBoost2, "A241", 117, "2nd Torque Boost Method Selection", "Boost-Charakteristik (2. Param.-satz)",
     boostButtons, 0},
}};

// A row's label on the left; a list or the buttons of a group to its right or below it.
constexpr int labelLeft = 120;
constexpr int labelWidth = 2835;
constexpr int valueLeft = 3015;
constexpr int valueWidth = 2760;
constexpr int fullWidth = 5655;
constexpr int listHeight = 315;
constexpr int lineHeight = 255;

} // namespace

forms::ComboBox &frmDocument::choiceList(int number)
{
    auto *list = dynamic_cast<forms::ComboBox *>(findControl("Combo" + std::to_string(number)));
    if (!list)
        forms::raise(forms::err::InvalidProcedureCall);
    return *list;
}

// The labels and places of the choice lists and option groups, in their design state; the
// handlers are bound once the design selections are made, which are no edits.
void frmDocument::createChoiceRows()
{
    const bool german = isGerman();
    for (const ChoiceRow &r : choiceRows) {
        forms::ComboBox &list = choiceList(r.list);
        // Lists whose rows depend on the variant stand with the variant rows already.
        if (Tab1T.exists(r.label))
            continue;
        forms::Label &label = createLabel(r.label, std::string(german ? r.german : r.english), std::string(r.code));
        switch (r.place) {
        case Place::Beside:
            placeRow(r.code, Row{{{&label, labelLeft, 0, labelWidth, lineHeight},
                                  {&list, valueLeft, 0, valueWidth, listHeight}}});
            break;
        case Place::Below:
            placeRow(r.code, Row{{{&label, labelLeft, 0, fullWidth, lineHeight},
                                  {&list, labelLeft, RowPitch - 60, valueWidth, listHeight}},
                                 2});
            break;
        case Place::FullWidth:
            placeRow(r.code, Row{{{&label, labelLeft, 0, fullWidth, lineHeight},
                                  {&list, labelLeft, RowPitch - 60, fullWidth, listHeight}},
                                 2});
            break;
        }
    }

    for (const OptionGroup &g : optionGroups) {
        forms::ControlArray<forms::OptionButton> &group = this->*g.group;
        forms::Label &label = createLabel(g.label, std::string(german ? g.german : g.english), std::string(g.code));
        Row row{{{&label, labelLeft, 0, labelWidth, lineHeight}}};
        const bool stacked = &group == &AVR; // one below the other, under the label
        for (int i = 0; i < 3 && !g.buttons[i].english.empty(); ++i) {
            forms::OptionButton &button = group.Load(i);
            button.setCaption(std::string(german ? g.buttons[i].german : g.buttons[i].english));
            if (stacked)
                row.parts.push_back({&button, labelLeft + 120, (i + 1) * RowPitch, fullWidth - 120, lineHeight});
            else
                row.parts.push_back({&button, valueLeft + i * (valueWidth / 2), 0, valueWidth / 2, lineHeight});
        }
        if (stacked)
            row.parts.front().width = fullWidth;
        row.pitches = stacked ? 4 : 1;
        placeRow(g.code, row);
        group(g.selected).setValue(true);
    }

    for (const ChoiceRow &r : choiceRows) {
        const int number = r.list;
        choiceList(number).Click = [this, number] { Combo_Click(number); };
    }
    AVR.on(&forms::OptionButton::Click, [this](int i) { AVR_Click(i); });
    DCBrake.on(&forms::OptionButton::Click, [this](int i) { DCBrake_Click(i); });
    PID.on(&forms::OptionButton::Click, [this](int i) { PID_Click(i); });
    VBoost.on(&forms::OptionButton::Click, [this](int i) { VBoost_Click(i); });
    VBoost2.on(&forms::OptionButton::Click, [this](int i) { VBoost2_Click(i); });
}

// Every selection in a list is an edit. The capacity and pole lists of a motor set then fill
// that set's standard motor constants, after the marking, so the marks follow the new constants
// through the sliders' own change handling.
void frmDocument::Combo_Click(int Number)
{
    edited();
    if (Number == 27 || Number == 28)
        SetStandardMotorConstants(1);
    else if (Number == 29 || Number == 25)
        SetStandardMotorConstants(2);
}

// The selected button's index is the value; the handlers need not look at it.
void frmDocument::AVR_Click(int) { edited(); }
void frmDocument::DCBrake_Click(int) { edited(); }
void frmDocument::PID_Click(int) { edited(); }
void frmDocument::VBoost_Click(int) { edited(); }
void frmDocument::VBoost2_Click(int) { edited(); }

} // namespace orvane::document::ro100
