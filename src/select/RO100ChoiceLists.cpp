/*
 * Builds the item texts, starting selections and terminal functions of a new document from
 * constant tables, without touching a control. A table row may carry a condition on variant and
 * region; holds() tests it against the caller's context, textOf() picks the language, and the
 * public functions are loops over these tables that return plain values. A starting item is stored
 * as a position in its full item set, before filtering, and handed out as text. No state is kept
 * between calls, so their order does not matter.
 */
#include "select/RO100ChoiceLists.h"

#include <iterator>
#include <span>
#include <utility>

namespace orvane::select {

namespace {

// Which documents hold an item.
enum class Variants { All, Fulmar, NotFulmar, FulmarLarge };

// Which regions hold an item: a set of bits by region number.
enum Regions : unsigned {
    // Each region's bit is 1 shifted by its number: European 1, US 2, Japanese 4, so Everywhere is
    // 7. Or-ing the bits lets one condition name several regions.
    EU = 1u << static_cast<int>(RO100Region::European),
    US = 1u << static_cast<int>(RO100Region::US),
    JP = 1u << static_cast<int>(RO100Region::Japanese),
    Everywhere = EU | US | JP,
};

// Both parts must fit for an item to be taken. The default values fit every document, so a row
// that gives no condition is unconditional.
struct Condition {
    Variants variants = Variants::All;
    unsigned regions = Everywhere;
};

bool holds(const Condition &c, const RO100ListContext &context)
{
    const bool variantFits = c.variants == Variants::All || (c.variants == Variants::Fulmar && context.fulmar) ||
                             (c.variants == Variants::NotFulmar && !context.fulmar) ||
                             (c.variants == Variants::FulmarLarge && context.fulmarLarge);
    // For Japan, number 2, the bit is 4. Against EU | JP, which is 5, the result is not zero and
    // the item is taken; the US bit 2 gives 0 and drops it.
    const unsigned regionBit = 1u << static_cast<int>(context.region);
    return variantFits && (c.regions & regionBit) != 0;
}

// An item text in both languages; an empty German text means the English one serves both.
struct Item {
    // The views refer to string literals, which live as long as the program. A view of a temporary
    // string would dangle.
    std::string_view english;
    std::string_view german;
    Condition when{};
};

// Returns an owned copy, so a result does not depend on the tables. In a German document an item
// such as "2-Sensorless Vector", whose German text is empty, comes out in English.
std::string textOf(const Item &item, bool german)
{
    return std::string(german && !item.german.empty() ? item.german : item.english);
}

constexpr Condition fulmarOnly{Variants::Fulmar, Everywhere};

// --- Item sets, each in the order the items are added -------------------------------------------

const Item speedCommand[] = {
    {"0-Built In Pot", "0-Eingebautes Poti"},
    {"1-Terminal Rail", "1-Klemmenleiste"},
    {"2-Internal Parameter", "2-Interner Parameter"},
};

// There is no item 0.
const Item runCommand[] = {
    {"1-Terminal Rail", "1-Klemmenleiste"},
    {"2-Start/Stop Buttons", "2-Start/Stop-Tasten"},
};

const Item startPattern[] = {
    {"0-Start Frequency", "0-Startfrequenz"},
    {"1-0Hz Start", "1-0Hz-Start"},
};

// The new document starts on position 7 of this set, which is "8 x Average": positions count from
// 0, the texts from 1.
const Item analogFilter[] = {
    {"1 x Average", "1 x Mittelwert"}, {"2 x Average", "2 x Mittelwert"}, {"3 x Average", "3 x Mittelwert"},
    {"4 x Average", "4 x Mittelwert"}, {"5 x Average", "5 x Mittelwert"}, {"6 x Average", "6 x Mittelwert"},
    {"7 x Average", "7 x Mittelwert"}, {"8 x Average", "8 x Mittelwert"},
};

// The last item is the starting item of a ZN fulmar document, chosen by position 2 in the lists
// table. Its condition and that row's condition must stay the same, or a document could start on
// an item its list does not hold.
const Item vfCharacteristic[] = {
    {"0-Constant Torque", "0-Konstantes Drehmoment"},
    {"1-Reduced Torque", "1-Reduziertes Drehmoment"},
    {"2-Sensorless Vector", "", fulmarOnly},
};

// The second set's characteristic exists in a ZN fulmar document only.
const Item vfCharacteristic2[] = {
    {"0-Constant Torque", "0-Konstantes Drehmoment", fulmarOnly},
    {"1-Reduced Torque", "1-Reduziertes Drehmoment", fulmarOnly},
    {"2-Sensorless Vector", "", fulmarOnly},
};

const Item feedbackInput[] = {
    {"0-Current Input OI Terminal", "0-Stromeingang OI-Klemme"},
    {"1-Voltage Input O Terminal", "1-Spannungseingang O-Klemme"},
};

// Lists 8 and 32 both use this set, so a change here reaches both.
const Item secondStage[] = {
    {"0-2CH Input Terminal Rail", "0-2CH Eingangs-Klemmenleiste"},
    {"1-Freq. Change Over Point", "1-Frequenzänderungs-Punkt"},
};

const Item rampPattern[] = {
    {"0-Linear Ramp", "0-Lineare Rampe"},
    {"1-S Curve Ramp", "1-S-Kurven-Rampe"},
};

// Reduced torque first, unlike the V/F characteristic.
const Item overloadCharacteristic[] = {
    {"0-Reduced Torque", "0-Reduziertes Drehmoment"},
    {"1-Constant Torque", "1-Konstantes Drehmoment"},
};

const Item overloadRestriction[] = {
    {"0-Not Available", "0-Nicht verfügbar"},
    {"1-Available during Acceleration & Constant Speed", "1-Verfügbar bei Hochlauf & konstanter Geschwindigkeit"},
    {"2-Available during Constant Speed", "2-Verfügbar bei konstanter Geschwindigkeit"},
};

const Item fmOutput[] = {
    {"0-Analogue Output Frequency", "0-Analoge Ausgangsfrequenz"},
    {"1-Analogue Output Current", "1-Analoger Ausgangsstrom"},
    {"2-Digital Output Frequency", "2-Digitale Ausgangsfrequenz"},
};

const Item restartMode[] = {
    {"0-Alarm Output After Tripped", "0-Alarm nach Störung"},
    {"1-0Hz Start at Time of Restart", "1-0Hz-Start bei Wiederanlauf"},
    {"2-Frequency Matching at Time of Restart", "2-Wiederanlauf mit aktueller Frequenz"},
    {"3-Frequency Matching at Time of Restart and Decel Stop then Trip",
     "3-Wiederanlauf mit aktueller Frequenz und Tieflauf, dann Störmeldung"},
};

const Item jogStop[] = {
    {"0-Free Run Stop", "0-Freies Auslaufen"},
    {"1-Deceleration Stop", "1-Stop durch Tieflauf"},
    {"2-DC Braking Stop", "2-Stop durch Gleichstrombremsung"},
};

const Item runKeyDirection[] = {
    {"0-Forward Run", "0-Rechtslauf"},
    {"1-Reverse Run", "1-Linkslauf"},
};

const Item stopKey[] = {
    {"0-STOP Key is active.", "0-STOP-Taste aktiv"},
    {"1-STOP Key is not active.", "1-STOP-Taste nicht aktiv"},
};

const Item afterFreeRun[] = {
    {"0-Restart from 0Hz", "0-Neustart mit 0Hz"},
    {"1-Restart at Motor Speed", "1-Synchronisation auf akt. Motordrehzahl"},
};

// There is no item 0.
const Item operatorDisplay[] = {
    {"1-Output Frequency", "1-Ausgangsfrequenz"},  {"2-Output Current", "2-Ausgangsstrom"},
    {"3-Running Direction", "3-Drehrichtung"},     {"4-PID Feedback", "4-PID-Rückführung"},
    {"5-Input Status", "5-Eingangsstatus"},        {"6-Output Status", "6-Ausgangsstatus"},
    {"7-Converted Frequency", "7-Skalierte Frequenz"},
};

// Shared by lists 20 and 21, which start on different items: list 20 on "01-Arrival at Constant
// Speed", list 21 on "00-Run Signal".
const Item outputFunction[] = {
    {"00-Run Signal", "00-Startsignal"},
    {"01-Arrival at Constant Speed", "01-Konstante Frequenz erreicht"},
    {"02-Arrival > Set Frequency", "02-Frequenzüberschreitung"},
    {"03-Overload Signal", "03-Überlastsignal"},
    {"04-PID Deviation Signal", "04-PID-Abweichungs-Signal"},
    {"05-Alarm Signal", "05-Alarmsignal"},
};

// The alarm relay of a ZN linnet or ZN marabou document signals alarms only.
const Item relayFunction[] = {
    {"00-Run Signal", "00-Startsignal", fulmarOnly},
    {"01-Arrival at Constant Speed", "01-Konstante Frequenz erreicht", fulmarOnly},
    {"02-Arrival > Set Frequency", "02-Frequenzüberschreitung", fulmarOnly},
    {"03-Overload Signal", "03-Überlastsignal", fulmarOnly},
    {"04-PID Deviation Signal", "04-PID-Abweichungs-Signal", fulmarOnly},
    {"05-Alarm Signal", "05-Alarmsignal"},
};

const Item stoppingMode[] = {
    {"00-Decelerate and Stop", "00-Tieflauf und Stop"},
    {"01-Free Run Stop", "01-Freies Auslaufen"},
};

const Item fanControl[] = {
    {"00-Fan is Always On", "00-Lüfter immer eingeschaltet"},
    {"01-Fan on while Running", "01-Lüfter eingeschaltet während Umrichterbetrieb"},
};

const Item motorData[] = {
    {"00-Standard Motor Data", "00-Standard-Motordaten"},
    {"01-Autotune Motor Data", "01-Autotuning-Daten"},
};

// These three conditions shape the motor kW lists. Europe gets nine items ending at 4.0 kW, the US
// and Japan six ending at 3.7 kW, and a large ZN fulmar gets three more in every region.
constexpr Condition europeanOnly{Variants::All, EU};
constexpr Condition usOrJapan{Variants::All, US | JP};
constexpr Condition upTo11kW{Variants::FulmarLarge, Everywhere};

// The same texts in both languages.
const Item motorCapacity[] = {
    {"01-0.2kW/0.25HP", ""},
    {"02-0.4kW/0.5HP", ""},
    {"03-0.55kW/0.75HP", "", europeanOnly},
    {"04-0.75kW/1HP", ""},
    {"05-1.1kW/1.5HP", "", europeanOnly},
    {"06-1.5kW/2HP", ""},
    {"07-2.2kW/3HP", ""},
    {"08-3.0kW/4HP", "", europeanOnly},
    {"09-3.7kW/5HP", "", usOrJapan},
    {"10-4.0kW/5HP", "", europeanOnly},
    {"11-5.5kW/7.5HP", "", upTo11kW},
    {"12-7.5kW/10HP", "", upTo11kW},
    {"13-11kW/15HP", "", upTo11kW},
};

const Item motorPoles[] = {
    {"2-Pole (3000/3600rpm)", "2-polig (3000/3600rpm)"},
    {"4-Pole (1500/1800rpm)", "4-polig (1500/1800rpm)"},
    {"6-Pole (1000/1200rpm)", "6-polig (1000/1200rpm)"},
    {"8-Pole (750/900rpm)", "8-polig (750/900rpm)"},
};

// The free input functions. The German texts of 09 and 08 have no closing parenthesis.
const Item inputFunctions[] = {
    {"02-Multispeed 1", "02-CF1(1.Fixsollwert)", {Variants::All, US}},
    {"03-Multispeed 2", "03-CF2(2.Fixsollwert)", {Variants::All, US}},
    {"04-Multispeed 3", "04-CF3(3.Fixsollwert)"},
    {"05-Multispeed 4", "05-CF4(4.Fixsollwert)"},
    {"06-Jog", "06-Tippbetrieb"},
    {"09-2 Stage Accel/Decel", "09-2CH(2.Hoch-/Tieflaufzeit", {Variants::NotFulmar, Everywhere}},
    {"11-Free Run Stop", "11-FRS(Freies Auslaufen)"},
    {"12-External Trip", "12-EXT(Störung extern)"},
    {"13-USP Function", "13-USP(Wiederanlaufsperre)", {Variants::All, EU | JP}},
    {"15-Software Lock", "15-SFT(Parametersicherung)"},
    {"16-Analog Input Vdc/ImA", "16-AT(Eingang OI verwenden)", {Variants::All, EU | JP}},
    {"19-PTC Thermistor", "19-PTC(Kaltleitereingang)", {Variants::All, EU | US}},
    {"07-DB Damping", "07-DB(Gleichstrombremsung)", fulmarOnly},
    {"08-2nd Motor Data", "08-SET(2.Parametersatz verwenden", fulmarOnly},
    {"27-Up Reference", "27-UP(Hochlauf)", fulmarOnly},
    {"28-Down Reference", "28-DWN(Tieflauf)", fulmarOnly},
};

// --- The lists ------------------------------------------------------------------------------------

constexpr int None = -1;

// A list: its number, its item set and the position (in the item set) of the item it starts on;
// where a variant or region starts on another item, that item and its condition.
struct ListSpec {
    int number;
    // The span only borrows its item set, so the set must be an array that lives as long as this
    // table.
    std::span<const Item> items;
    // A position counted from 0 in the unfiltered set, not the number at the start of the item
    // text. In runCommand, position 0 is "1-Terminal Rail".
    int selected = None;
    // Used instead of selected when otherwiseWhen holds. With None, otherwiseWhen is not looked
    // at, which matters because its default value holds everywhere.
    int otherwise = None;
    Condition otherwiseWhen{};
};

constexpr Condition japan{Variants::All, JP};

// The row order is the order of the returned lists, and the filler both fills and selects in that
// order. As an example, row 1 starts on "1-Terminal Rail", but on "0-Built In Pot" in Japan.
// Inserting or moving an item in a set means checking the positions in every row that uses the
// set.
const ListSpec lists[] = {
    {1, speedCommand, 1, 0, japan},
    {2, runCommand, 0, 1, japan},
    {3, startPattern, 1},
    {4, analogFilter, 7},
    {5, vfCharacteristic, 0, 2, fulmarOnly},
    {31, vfCharacteristic2, 2},
    {6, feedbackInput, 0},
    {8, secondStage, 0},
    {32, secondStage, 0},
    {9, rampPattern, 0},
    {10, rampPattern, 0},
    {11, overloadCharacteristic, 1, 0, japan},
    {33, overloadCharacteristic, 1, 0, japan},
    {12, overloadRestriction, 1},
    {InputListNumber, inputFunctions},
    {13, fmOutput, 0},
    {14, restartMode, 0},
    {15, jogStop, 0},
    {16, runKeyDirection, 0},
    {17, stopKey, 0},
    {18, afterFreeRun, 0},
    {19, operatorDisplay, 0},
    {20, outputFunction, 1},
    {21, outputFunction, 0},
    {22, relayFunction, 5},
    {23, stoppingMode, 0},
    {24, fanControl, 0},
    {26, motorData, 0},
    {30, motorData, 0},
    {27, motorCapacity},
    {29, motorCapacity},
    {28, motorPoles, 1},
    {25, motorPoles, 1},
};

// The voltage lists by class; the same texts in both languages.
struct VoltageList {
    std::string_view voltageClass;
    // Because of the vectors this table is built at program start and not at compile time, so a
    // static initializer in another source file must not call ro100VoltageList.
    std::vector<std::string_view> items;
    std::string_view selected;
    std::string_view otherwise;
    // A set of region bits. The 230V class starts on 230V, but on 200V in Japan; the 400V class
    // starts on 400V, but on 460V in the US.
    unsigned otherwiseIn;
};

const VoltageList voltageLists[] = {
    {"230V", {"200V", "220V", "230V", "240V"}, "230V", "200V", JP},
    {"400V", {"380V", "400V", "415V", "440V", "460V"}, "400V", "460V", US},
};

// --- The input terminals ---------------------------------------------------------------------------

struct InputDefault {
    int input; // 1 to 6
    Item function;
};

// For each input these conditions divide the contexts without overlap, so exactly one row of
// inputDefaults fits each input. A new condition must keep that: a gap leaves the terminal's text
// empty, and with an overlap the later row wins.
constexpr Condition notUS{Variants::All, EU | JP};
constexpr Condition onlyUS{Variants::All, US};
constexpr Condition notFulmar{Variants::NotFulmar, Everywhere};
constexpr Condition fulmarEurope{Variants::Fulmar, EU};
constexpr Condition fulmarUSOrJapan{Variants::Fulmar, US | JP};

constexpr Item forward{"00-Forward", "00-FW(Rechtslauf)"};
constexpr Item reverse{"01-Reverse", "01-RV(Linkslauf)"};
// Reset and two-stage are named once because several rows use them: a ZN fulmar has reset on input
// 5 and two-stage on input 6 in Europe, and the two swapped in the US and Japan.
constexpr std::string_view resetEn = "18-Reset";
constexpr std::string_view resetDe = "18-RS(Reset)";
constexpr std::string_view twoStageEn = "09-2 Stage Accel/Decel";
constexpr std::string_view twoStageDe = "09-2CH(2.Hoch-/Tieflaufzeit)";

// This table and inputFunctions complement each other: a function that a terminal starts with must
// not be offered as free in the same context. In the US, inputs 3 and 4 start with 16 and 13, so
// 02 and 03 are free there; elsewhere it is the reverse. Change the conditions in both tables
// together.
const InputDefault inputDefaults[] = {
    {1, forward},
    {2, reverse},
    {3, {"02-Multispeed 1", "02-CF1(1.Fixsollwert)", notUS}},
    {4, {"03-Multispeed 2", "03-CF2(2.Fixsollwert)", notUS}},
    {3, {"16-Analog Input Vdc/ImA", "16-AT(Eingang OI verwenden)", onlyUS}},
    {4, {"13-USP Function", "13-USP(Wiederanlaufsperre)", onlyUS}},
    {5, {resetEn, resetDe, notFulmar}},
    {6, {resetEn, resetDe, notFulmar}},
    {5, {resetEn, resetDe, fulmarEurope}},
    {6, {twoStageEn, twoStageDe, fulmarEurope}},
    {6, {resetEn, resetDe, fulmarUSOrJapan}},
    {5, {twoStageEn, twoStageDe, fulmarUSOrJapan}},
};

} // namespace

// Returns one entry for each row of the table, even where filtering leaves no items, as with list
// 31 outside ZN fulmar. The number and order of the lists are thus the same for every context.
std::vector<RO100List> ro100ChoiceLists(const RO100ListContext &context)
{
    std::vector<RO100List> out;
    out.reserve(std::size(lists));
    for (const ListSpec &spec : lists) {
        RO100List list{spec.number, {}, {}};
        for (const Item &item : spec.items) {
            if (holds(item.when, context))
                list.items.push_back(textOf(item, context.german));
        }
        // An empty list has nothing to select.
        if (spec.selected != None && !list.items.empty()) {
            // The None test must come first: a row without an alternative still has a condition
            // that holds everywhere, and would otherwise index the set with -1.
            const bool other = spec.otherwise != None && holds(spec.otherwiseWhen, context);
            // The position applies to the full set, not to the filtered list. List 22 of a ZN
            // linnet has one item left, yet position 5 still finds "05-Alarm Signal"; indexing
            // list.items would run past its end. Nothing here checks that the chosen item passed
            // the filter, so the table has to ensure it.
            list.selection = textOf(spec.items[static_cast<std::size_t>(other ? spec.otherwise : spec.selected)],
                                    context.german);
        }
        out.push_back(std::move(list));
    }
    return out;
}

// The class text must match exactly. Any other text, an empty one included, finds no row, and the
// list comes back as number 7 with no items and no selection.
RO100List ro100VoltageList(std::string_view voltageClass, RO100Region region)
{
    RO100List list{7, {}, {}};
    for (const VoltageList &v : voltageLists) {
        if (v.voltageClass != voltageClass)
            continue;
        list.items.assign(v.items.begin(), v.items.end());
        // The same bit test as in holds(), without a variant part, as the voltages depend only on
        // class and region.
        const bool other = (v.otherwiseIn & (1u << static_cast<int>(region))) != 0;
        list.selection = std::string(other ? v.otherwise : v.selected);
    }
    return list;
}

// The result is indexed from 0, so input 1 is at index 0 and input 6 at index 5.
std::array<std::string, 6> ro100InputDefaults(const RO100ListContext &context)
{
    std::array<std::string, 6> out;
    for (const InputDefault &d : inputDefaults) {
        // Rows that do not fit are passed over, so input 3 takes "02-Multispeed 1" in Europe and
        // "16-Analog Input Vdc/ImA" in the US.
        if (holds(d.function.when, context))
            out[static_cast<std::size_t>(d.input - 1)] = textOf(d.function, context.german);
    }
    return out;
}

} // namespace orvane::select
