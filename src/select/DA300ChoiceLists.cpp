/*
 * Holds the choice texts of the DA300 parameters in English and German, each with the condition
 * under which it is offered, and the default choice of the lists that have one. buildLists puts
 * the table together from items written in place and from item functions that several parameters
 * share; titanChoiceLists keeps the result. titanDefaultChoices refers to the same list numbers
 * and texts, while avrVoltages stands apart with plain strings for each voltage class. The public
 * tables are built on first use and then stay unchanged, so references to them hold while the
 * program runs. Nothing here filters by model or region: an item only carries its condition.
 */
#include "select/DA300ChoiceLists.h"

#include <algorithm>
#include <utility>


namespace orvane::select::da300 {

using document::DocLanguage;

// The common form, where one condition holds for both languages. The texts are taken by value and
// moved into the members, so a temporary string is not copied again.
ChoiceItem::ChoiceItem(std::string text, std::string germanText, Offered offered)
    : english(std::move(text)), german(std::move(germanText)), englishOffered(offered), germanOffered(offered)
{
}

// Gives each language its own condition, for a function offered in one language and not in the
// other. 31-OPE is such a case: Always in English, Never in German, where its text is empty. An
// empty text has to go with Never, as it does in the lists below, or a blank choice would be on
// offer.
ChoiceItem::ChoiceItem(std::string text, Offered offered, std::string germanText, Offered germanOffered)
    : english(std::move(text)), german(std::move(germanText)), englishOffered(offered), germanOffered(germanOffered)
{
}

const std::string &ChoiceItem::text(DocLanguage language) const
{
    // Anything but German falls back to English. The result refers to the item's own string and
    // must not outlive the item, so copy it when the item is a temporary.
    return language == DocLanguage::German ? german : english;
}

Offered ChoiceItem::offered(DocLanguage language) const
{
    // Uses the same test as text(), so a text and its condition belong to the same language; a
    // further language would have to be added in both places.
    return language == DocLanguage::German ? germanOffered : englishOffered;
}

namespace {

using Items = std::vector<ChoiceItem>;
// Short form for the tables below: written as the third value of an item, it sets the condition
// for both languages at once.
constexpr Offered DA300 = Offered::DA300Model;

// "1 x Average" to "30 x Average", "1 -Station Number" to "32 -Station Number".
Items numbered(int last, const std::string &english, const std::string &german)
{
    // The last number is included, and a last of 0 gives an empty list. The number is joined
    // straight to the text, so the space must come with the text: 8 and " x Average" give "8 x
    // Average". The numbers have no leading zero, so sorting these lists as text would put 10
    // before 2.
    Items items;
    for (int n = 1; n <= last; ++n)
        items.emplace_back(std::to_string(n) + english, std::to_string(n) + german);
    return items;
}

// The items of a list whose leading numbers are among the given ones, in the list's order.
Items only(const Items &items, std::initializer_list<const char *> values)
{
    Items out;
    for (const ChoiceItem &item : items) {
        // The leading number is what stands before the first dash of the English text: "4-Output
        // Voltage" gives "4". A text without a dash would be compared whole, so this helper fits
        // only lists written in the form number, dash, text.
        const std::string value = item.english.substr(0, item.english.find('-'));
        // The comparison is for the exact text, not the numeric value, so "1" matches neither "01"
        // nor "10". A value that no item carries is passed over silently, and an item is added
        // once even if its value is given twice.
        if (std::any_of(values.begin(), values.end(), [&](const char *v) { return value == v; }))
            out.push_back(item);
    }
    // The copied items keep their conditions: "2-Output Torque" stays tied to the DA300 condition
    // in the shortened lists too.
    return out;
}

const Items &frequencyStart()
{
    // Shared by A015 and A105, so a changed text shows in both lists. The default choices of lists
    // 3 and 38 repeat "1-0Hz Start" and must change with it.
    static const Items items = {
        {"0-Start Frequency", "0-Start Frequenz"},
        {"1-0Hz Start", "1-0Hz Start"},
    };
    return items;
}

const Items &vfCharacteristic()
{
    // The closed-loop item must stay last, because buildLists makes the list of A244 by cutting
    // off the final item. An item added after it would bring closed loop into that list and drop
    // the new one instead. Items 3 to 5 carry the DA300 condition, so the choices open to all are
    // 0 to 2.
    static const Items items = {
        {"0-Constant Torque", "0-Konstant Drehmoment"},
        {"1-Reduced Torque", "1-Reduziertes Drehmoment"},
        {"2-Free V/F Setting", "2-V/F Kennlinie (frei)"},
        {"3-Sensorless Vector", "3-Sensorless Vector", DA300},
        {"4-Sensorless Vector 0Hz", "4-Sensorless Vector 0Hz", DA300},
        {"5-Closed Loop Vector", "5-Closed Loop Vector", DA300},
    };
    return items;
}

const Items &secondRampSelection()
{
    // Serves A094 and A294, which therefore offer the same two change-over methods.
    static const Items items = {
        {"0-2CH Input Terminal Rail", "0-Zweite Hoch-/Runterlaufzeit 2CH"},
        {"1-Freq. Change Over Point", "1-Frequenzübergangspunkt"},
    };
    return items;
}

const Items &rampPattern()
{
    // Serves A097 and A098, the two ramp directions, so both offer the same four shapes.
    static const Items items = {
        {"0-Linear Ramp", "0-Lineare Rampe"},
        {"1-S Curve Ramp", "1-S Rampe"},
        {"2-U Curve Ramp", "2-U Rampe"},
        {"3-Reverse U Curve Ramp", "3-U Rampe (gedreht)"},
    };
    return items;
}

const Items &overloadCharacteristic()
{
    // Serves B013 and B213. The default in both lists is item 1, not the first one.
    static const Items items = {
        {"0-Reduced Torque", "0-Reduziertes Drehmoment"},
        {"1-Constant Torque", "1-Konstant Drehmoment"},
        {"2-Free Setting", "2-Kennlinie (frei)"},
    };
    return items;
}

const Items &overloadRestriction()
{
    // Serves B021 and B024. Items 3 and 4 repeat the phases of 1 and 2 with regeneration added,
    // and carry the DA300 condition in both languages.
    static const Items items = {
        {"0-Not Available", "0-Nicht aktiv"},
        {"1-Available during Acceleration & Constant Speed", "1-Aktiv bei Hochlauf und Nenndrehzahl"},
        {"2-Available during Constant Speed", "2-Aktiv bei Nenndrehzahl"},
        {"3-Available during Acceleration & Constant Speed (Regeneration)",
         "3-Aktiv bei Hochlauf und Nenndrehzahl (regenerativ)", DA300},
        {"4-Available during Constant Speed (Regeneration)", "4-Aktiv bei Nenndrehzahl (regenerativ)", DA300},
    };
    return items;
}

// The input functions in the order they are added (the list box shows them sorted). The English
// filler offers the function that input 3 does not carry: CF2 in the US region, USP elsewhere.
const Items &inputFunctions()
{
    using O = Offered;
    // The numbers have two digits so that a sort by text is also a sort by number: 00-NO stands
    // last here but comes first once sorted, and 03-CF2 falls before 04-CF3. In English the
    // conditions of 03-CF2 and 13-USP exclude each other, so one of the two is on offer in
    // whichever region. In German 13-USP is always offered and 03-CF2 never. The numbers have
    // gaps, such as 15 to 20, so a position in the list does not give the function number.
    static const Items items = {
        {"04-CF3(Multispeed command C)", "04-CF3(Fix C)"},
        {"05-CF4(Multispeed command D)", "05-CF4(Fix D)"},
        {"06-JG(Jog mode)", "06-JG(Tippbetrieb)"},
        {"07-DB(DC Braking)", "07-DB(GS-Haltebremse)"},
        {"08-SET(2nd Set)", "08-SET(2 Parametersatz)"},
        {"09-2CH(2nd Accel/Decel Ramp)", "09-2CH(2 Hoch-/Tieflaufzeit"},
        {"11-FRS(Impulse lock-free run)", "11-FRS(Impulssperre-Freilauf"},
        {"12-EXT(External Fault)", "12-EXT(Störung extern)"},
        {"03-CF2(Multispeed command B)", O::USRegion, "", O::Never},
        {"13-USP(Restart lock at undervoltage USP)", O::NotUSRegion, "13-USP(Wiederanlaufsperre)", O::Always},
        {"14-CS(Bypass signal)", "14-CS(Bypaßsignal)"},
        {"15-SFT(Software lock)", "15-SFT(Softwaresperre)"},
        {"20-STA(Start impulse)", "20-STA(Start-Impuls)"},
        {"21-STP(Stop impulse)", "21-STP(Stop-Impuls)"},
        {"22-F/R(Forward/Reverse)", "22-F/R(Rechts-/Linkslauf)"},
        {"23-PID(PID Enable)", "23-PID(PID Freigabe)"},
        {"24-PIDC(PID Reset)", "24-PIDC(PID Reset)"},
        {"27-UP(Motorpot increase)", "27-UP(Motorpoti höher"},
        {"28-DWN(Motorpot decrease)", "28-DWN(Motorpoti tiefer)"},
        {"29-UDC(Motorpot reset)", "29-UDC(Motorpoti Reset"},
        {"31-OPE(Keypad Overide)", O::Always, "", O::Never},
        {"32-SF1(Multispeed bit1)", "32-SF1(Fix 1 bit)"},
        {"33-SF2(Multispeed bit2)", "33-SF2(Fix 2 bit)"},
        {"34-SF3(Multispeed bit3)", "34-SF3(Fix 3 bit)"},
        {"35-SF4(Multispeed bit4)", "35-SF4(Fix 4 bit)"},
        {"36-SF5(Multispeed bit5)", "36-SF5(Fix 5 bit)"},
        {"37-SF6(Multispeed bit6)", "37-SF6(Fix 6 bit)"},
        {"38-SF7(Multispeed bit7)", "38-SF7(Fix 7 bit)"},
        {"39-OLR(Switch-over of overload restriction)", "39-OLR(Umschaltung der Strombegrenzung)"},
        {"00-NO(No Operation)", "00-NO(Nicht belegt)"},
    };
    return items;
}

const Items &analogOutput()
{
    // C027 takes this list whole, while C028 and C029 take it through only(), which leaves out
    // item 3. Their positions then differ from the leading numbers: "4-Output Voltage" is the
    // fourth item there and the fifth here. A new item reaches C028 and C029 only if its number is
    // added to both calls.
    static const Items items = {
        {"0-Output Frequency", "0-Ausgangs Frequenz"},
        {"1-Output Current", "1-Ausgangsstrom"},
        {"2-Output Torque", "2-Drehmoment", DA300},
        {"3-Digital Output Frequency", "3-Frequenz (digital)"},
        {"4-Output Voltage", "4-Ausganagsspannung"},
        {"5-Input Electric Power", "5-Leistungsaufnahme"},
        {"6-Thermal Load Rate", "6-Temperatur"},
        {"7-LAD Frequency", "7-LAD Frequenz"},
    };
    return items;
}

// Outputs 11, 12 and relay AL: the function with its related parameters in brackets.
const Items &shortOutputFunctions()
{
    // The two-digit number at the start is the link to longOutputFunctions: output15Functions
    // looks up each of these numbers there. A function added here therefore needs an item with the
    // same number in the long list. There is no 07 or 10 here, so the two lists cannot be matched
    // by position.
    static const Items items = {
        {"00-RUN(Operation)", "00-RUN(Betrieb)"},
        {"01-FA1(Reference Value Arrival Signal)", "01-FA1(Sollwert erreicht - Signal)"},
        {"02-FA2(Frequency exceeded - Signal;C042;C043)", "02-FA2(Frequenz überschritten - Signal;C042,C043)"},
        {"03-OL(Overload Warning Signal)", "03-OL(Überlastmeldung)"},
        {"04-OD(PID Deviation Signal too high)", "04-OD(PID Regelabweichung zu groß"},
        {"05-AL(Error messege)", "05-AL(Störmeldung)"},
        {"06-FA3(Frequency arrival - Signal;C042;C043)", "06-FA3(Frequenz erreicht - Signal;C042,C043)"},
        {"08-IP(Mains failure)", "08-IP(Netzausfall)"},
        {"09-UV(Undervoltage)", "09-UV(Unterspannung)"},
        {"11-RNT(Operating hours motor exceeded;b034)", "11-RNT(Betriebsstunden Motor überschritten;b034"},
        {"12-ONT(Operating hours INVERTER exceeded;b034)", "12-ONT(Betriebsstunden Umrichter überschritten;b034"},
        {"13-THM(Temperature alarm;C061)", "13-THM(Thermische überschreitung;C061"},
    };
    return items;
}

// Outputs 13 and 14: the function letters padded to three characters, then the description.
const Items &longOutputFunctions()
{
    // Must contain each number that the short list uses, since the German texts of output 15 are
    // taken from here. The padding keeps the descriptions aligned: OL is followed by two spaces,
    // FA1 by one. The numbers jump from 13 to 19, so from there on position and number part.
    static const Items items = {
        {"00-RUN Run Signal", "00-RUN Motor in Betrieb"},
        {"01-FA1 Arrival at Constant Speed", "01-FA1 Frequenz erreicht"},
        {"02-FA2 Arrival > Set Frequency (C042/C043)", "02-FA2 Frequenz überschritten (C042/C043)"},
        {"03-OL  Overload Signal", "03-OL  Überlast"},
        {"04-PID Deviation Signal", "04-PID Regelabweichung überschritten"},
        {"05-ALM Alarm Signal", "05-ALM Signal Störung"},
        {"06-FA3 Arrival = Set Frequency (C042/C043)", "06-FA3 Frequenz erreicht (C042/C043)"},
        {"07-OTQ Over Torque Signal", "07-OTQ Drehmoment Alarm"},
        {"08-IP  Instantaneous Stop Signal", "08-IP  Netzausfall"},
        {"09-UV  Under Voltage Signal", "09-UV  Unterspannung"},
        {"10-TRQ Torque Limit Signal", "10-TRQ Drehmomentgrenze"},
        {"11-RNT Run Time Over Signal", "11-RNT Betriebszeit überschritten"},
        {"12-ONT On Time Over Signal", "12-ONT Plug In Zeit überschritten"},
        {"13-THM Thermal Caution", "13-THM Temperatur Alarm"},
        {"19-BRK Brake Active Signal", "19-BRK Bremse Aktiv Signal"},
        {"20-BER Brake Error Signal", "20-BER Fehler Bremse Signal"},
        {"21-ZS  Zero Speed Detect", "21-ZS  Drehzahl Null"},
        {"22-DSE Speed Deviation Excessive", "22-DSE Drehzahlabweichung überschritten"},
        {"23-POK Positioning Completion", "23-POK Positionierung beendet"},
        {"24-FA4 Arrival > Set Frequency (C045/C046)", "24-FA4 Frequenz überschritten (2) (C045/C046)"},
        {"25-FA5 Arrival = Set Frequency (C045/C046)", "25-FA5 Frequenz erreicht (C045/C046)"},
        {"26-OL2 Overload Signal 2", "26-OL2 Überlast (2)"},
    };
    return items;
}

// Output 15: the short list in English; in German the long list's texts of the same functions.
Items output15Functions()
{
    Items items;
    const Items &longList = longOutputFunctions();
    for (const ChoiceItem &item : shortOutputFunctions()) {
        // The first two characters are the function number, which pairs the lists where positions
        // would not: the eighth short item is 08-IP, the eighth long one 07-OTQ. For "08-IP(Mains
        // failure)" the search finds "08-IP  Netzausfall".
        const std::string value = item.english.substr(0, 2);
        const auto german = std::find_if(longList.begin(), longList.end(),
                                         [&](const ChoiceItem &l) { return l.german.substr(0, 2) == value; });
        // The result of the search is used without a test for the end of the list, which holds as
        // long as the long list has each number of the short one. Only the texts are carried over,
        // not the conditions; the short list sets none of its own.
        items.emplace_back(item.english, german->german);
    }
    return items;
}

const Items &motorData()
{
    // Serves H002 and H202, so both motors offer the same three sources of motor data.
    static const Items items = {
        {"00-Standard Motor Data", "00-Standard Motor Daten"},
        {"01-Autotune Motor Data", "01-Autotune Motor Daten"},
        {"02-Autotune Motor Data/Online", "02-Autotune Motor Daten/Online-Messung"},
    };
    return items;
}

// The capacities of both motors, the same texts in both languages.
const Items &motorCapacities()
{
    using O = Offered;
    // Sizes that differ by region stand side by side, each with its condition: 01-0.37kW is
    // European and 02-0.4kW is for the US and Japan, both as 0.5HP, and 10-4.0kW and 09-3.7kW
    // share 5HP in the same way. What is on offer therefore has gaps in its numbers: without the
    // European items, 04-0.75kW comes third, after 00 and 02. Read the capacity from the leading
    // number, not from the position.
    static const Items items = {
        {"00-0.2kW/0.25HP", "00-0.2kW/0.25HP"},
        {"01-0.37kW/0.5HP", "01-0.37kW/0.5HP", O::EuropeanRegion},
        {"02-0.4kW/0.5HP", "02-0.4kW/0.5HP", O::USOrJapaneseRegion},
        {"03-0.55kW/0.75HP", "03-0.55kW/0.75HP", O::EuropeanRegion},
        {"04-0.75kW/1HP", "04-0.75kW/1HP"},
        {"05-1.1kW/1.5HP", "05-1.1kW/1.5HP", O::EuropeanRegion},
        {"06-1.5kW/2HP", "06-1.5kW/2HP"},
        {"07-2.2kW/3HP", "07-2.2kW/3HP"},
        {"08-3.0kW/4HP", "08-3.0kW/4HP"},
        {"09-3.7kW/5HP", "09-3.7kW/5HP", O::USOrJapaneseRegion},
        {"10-4.0kW/5HP", "10-4.0kW/5HP", O::EuropeanRegion},
        {"11-5.5kW/7.5HP", "11-5.5kW/7.5HP"},
        {"12-7.5kW/10HP", "12-7.5kW/10HP"},
        {"13-11kW/15HP", "13-11kW/15HP"},
        {"14-15kW/20HP", "14-15kW/20HP"},
        {"15-18.5kW/25HP", "15-18.5kW/25HP"},
        {"16-22kW/30HP", "16-22kW/30HP"},
        {"17-30kW/40HP", "17-30kW/40HP"},
        {"18-37kW/50HP", "18-37kW/50HP"},
        {"19-45kW/60HP", "19-45kW/60HP"},
        {"20-55kW/75HP", "20-55kW/75HP"},
        {"21-75kW/100HP", "21-75kW/100HP"},
    };
    return items;
}

const Items &motorPoles()
{
    // The two speeds are the synchronous ones at 50 and 60 Hz, 120 times the frequency divided by
    // the number of poles: for 4 poles 120 x 50 / 4 = 1500 and 120 x 60 / 4 = 1800. Here a space
    // follows the leading number and the first dash stands after the pole count, so only() would
    // read "01 4" and not "01".
    static const Items items = {
        {"00 2-Pole (3000/3600rpm)", "00 2-Pole (3000/3600 1/min)"},
        {"01 4-Pole (1500/1800rpm)", "01 4-Pole (1500/1800 1/min)"},
        {"02 6-Pole (1000/1200rpm)", "02 6-Pole (1000/1200 1/min)"},
        {"03 8-Pole (750/900rpm)", "03 8-Pole (750/900 1/min)"},
    };
    return items;
}

const Items &invalidValid()
{
    // Shared by B004, B006 and B046. C062, B095 and B098 write their own "0-Invalid" because more
    // than one choice follows it, so a new wording has to be made there as well.
    static const Items items = {
        {"0-Invalid", "0-Nicht aktiv"},
        {"1-Valid", "1-Aktiv"},
    };
    return items;
}

const Items &restartFrom()
{
    // Serves B088 and C103, whose default is item 0 in both lists.
    static const Items items = {
        {"0-Restart from 0Hz", "0-Neustart von 0Hz"},
        {"1-Restart at Motor Speed", "1-Neustart von letzter Drehzahl"},
    };
    return items;
}

// Each entry gives the list number, the parameter code and the items. The entries are in no
// numeric order and numbers such as 7 or 50 do not occur, so a list has to be found by its number
// and not by its position. The same numbers name the lists in titanDefaultChoices, so renumbering
// a list means changing both tables. A list built by a shared function follows each change made to
// that function.
std::vector<ChoiceList> buildLists()
{
    // Kept as references because these two tables are used more than once below: whole for one
    // parameter and shortened for others. The shortening works on copies, so the shared tables
    // stay complete.
    const Items &vf = vfCharacteristic();
    const Items &analog = analogOutput();
    return {
        {1, "A001",
         {{"0-Built In Pot", "0-Bedienfeld-Potentiometer"},
          {"1-Terminal Rail", "1-Klemmenleiste"},
          {"2-Internal Parameter", "2-Parameter Intern"},
          {"3-RS485", "3-RS485"},
          {"4-Option 1", "4-Option 1"},
          {"5-Option 2", "5-Option 2"}}},
        {2, "A002",
         {{"1-Terminal Rail", "1-Klemmenleiste"},
          {"2-Start/Stop Buttons", "2-Start/Stop Bedienfeld"},
          {"3-RS485", "3-RS485"},
          {"4-Option 1", "4-Option 1"},
          {"5-Option 2", "5-Option 2"}}},
        {3, "A015", frequencyStart()},
        {38, "A105", frequencyStart()},
        {4, "A016", numbered(30, " x Average", " x Durchschnitt")},
        {37, "A005", {{"0-Change O to OI", "0-Umschaltung O to OI"}, {"1-Change O to O2", "1-Umschaltung O to O2"}}},
        {39, "A006",
         {{"0-Bipolar Reference", "0-Bipolar Referenz"},
          {"1-Unipolar Aux.Reference", "1-Unipolar Aux.Referenz"},
          {"2-Bipolar Aux.Reference", "2-Bipolar Aux.Referenz"}}},
        {40, "A019", {{"0-Binary", "0-Binär"}, {"1-Bit", "1-Bit"}}},
        {5, "A044", vf},
        // The second motor has no closed-loop vector control.
        {31, "A244", Items(vf.begin(), vf.end() - 1)},
        {6, "A076",
         {{"0-Current Input OI Terminal", "0-Stromeingangsklemme OI"},
          {"1-Voltage Input O Terminal", "1-Spannungseingangsklemme O"}}},
        {8, "A094", secondRampSelection()},
        {32, "A294", secondRampSelection()},
        {9, "A097", rampPattern()},
        {10, "A098", rampPattern()},
        {11, "B013", overloadCharacteristic()},
        {33, "B213", overloadCharacteristic()},
        {12, "B021", overloadRestriction()},
        {46, "B024", overloadRestriction()},
        {InputFunctionList, "C001-C008", inputFunctions()},
        {13, "C027", analog},
        // The analog outputs have no digital frequency.
        {47, "C028", only(analog, {"0", "1", "2", "4", "5", "6", "7"})},
        {48, "C029", only(analog, {"0", "1", "2", "4", "5", "6", "7"})},
        {14, "B001",
         {{"0-Alarm Output After Tripped", "0-Alarm nach Trip"},
          {"1-0Hz Start at Time of Restart", "1-0Hz Start"},
          {"2-Frequency Matching at Time of Restart", "2-Frequenzsynchronisation"},
          {"3-Frequency Matching at Time of Restart and Decel Stop then Trip",
           "3-Frequenzsynchronisation, Tieflauf und Trip"}}},
        {15, "A039",
         {{"0-Free Run Stop / Invalid on Run", "0-Freies Auslaufen/deaktiviert bei Betrieb"},
          {"1-Deceleration Stop / Invalid on Run", "1-Tieflauf/deaktiviert bei Betrieb"},
          {"2-DC Braking Stop / Invalid on Run", "2-DC Bremse/deaktiviert bei Betrieb"},
          {"3-Free Run Stop / Valid on Run", "3-Freies Auslaufen/aktiv bei Betrieb"},
          {"4-Deceleration Stop / Valid on Run", "4-Tieflauf/aktiv bei Betrieb"},
          {"5-DC Braking Stop / Valid on Run", "5-DC Bremse/aktiv bei Betrieb"}}},
        {16, "F004", {{"0-Forward Run", "0-Rechtslauf"}, {"1-Reverse Run", "1-Linkslauf"}}},
        {17, "B087",
         {{"0-STOP Key is active.", "0-STOP Push Button ist aktiv."},
          {"1-STOP Key is not active.", "1-STOP Push Button ist nicht aktiv."}}},
        {18, "B088", restartFrom()},
        {19, "B036",
         {{"0-No Reduced Voltage", "0-Kein Start bei reduzierter Spannung"},
          {"1-About 6mS", "1-ca. 6mS"},
          {"2-About 12mS", "2-ca. 12mS"},
          {"3-About 18mS", "3-ca. 18mS"},
          {"4-About 24mS", "4-ca. 24mS"},
          {"5-About 30mS", "5-ca. 30mS"},
          {"6-About 36mS", "6-ca. 36mS"}}},
        {20, "C021", shortOutputFunctions()},
        {21, "C022", shortOutputFunctions()},
        {22, "C026", shortOutputFunctions()},
        {34, "C023", longOutputFunctions()},
        {35, "C024", longOutputFunctions()},
        {36, "C025", output15Functions()},

        {23, "B091", {{"00-Decelerate and Stop", "00-Tieflauf und Stop"}, {"01-Free Run Stop", "01-Freise Auslaufen"}}},
        {24, "B092",
         {{"00-Fan is Always On", "00-Lüfter immer aktiv"},
          {"01-Fan on while Running", "01-Lüfter aktiv nur bei Start des Motors"}}},
        {26, "H002", motorData()},
        {30, "H202", motorData()},
        {27, "H003", motorCapacities()},
        {29, "H203", motorCapacities()},
        {28, "H004", motorPoles()},
        {25, "H204", motorPoles()},
        {41, "A056", {{"0-Edge Action", "0-Edge aktiv"}, {"1-Level Action", "1-Level aktiv"}}},
        {42, "B095",
         {{"0-Invalid", "0-Nicht aktiv"},
          {"1-Valid <Invalid During Stop>", "1-Aktiv <Nicht aktiv bei Stop>"},
          {"2-Valid <Valid During Stop>", "2-Aktiv <Aktiv bei Stop>"}}},
        {43, "B004", invalidValid()},
        {44, "B005", {{"0-Retry 16 Times", "0-Wiederanlauf 16 Versuche"}, {"1-Always Retry", "1-Wiederanlauf immer"}}},
        {45, "B006", invalidValid()},
        {49, "A085",
         {{"0-Normal", "0-Normal"}, {"1-Energy Saving", "1-Energiesparmodus"}, {"2-Fuzzy Logic", "2-Fuzzy Logic", DA300}}},
        {51, "C070",
         {{"02-Operator", "02-Bedienfeld"},
          {"03-RS485", "03-RS485"},
          {"04-Option 1", "04-Option 1"},
          {"05-Option 2", "05-Option 2"}}},
        {53, "C071",
         {{"02-Loop Back Test", "02-Loop Back Test"},
          {"03-2400 bps", "03-2400 baud"},
          {"04-4800 bps", "04-4800 baud"},
          {"05-9600 bps", "05-9600 baud"},
          {"06-19200 bps", "06-19200 baud"}}},
        {54, "C072", numbered(32, " -Station Number", " -Stationsnummer")},
        {55, "C073", {{"7 Bits", "7 Bits"}, {"8 Bits", "8 Bits"}}},
        {56, "C074",
         {{"00-No Parity", "00-Parität Nein"},
          {"01-Even Parity", "01-Parität Gleich"},
          {"02-Odd Parity", "02-Parität Ungleich"}}},
        {57, "C075", {{"1 Bit", "1 Bit"}, {"2 Bits", "2 Bits"}}},
        {71, "C040", {{"0-Always Active", "0-Immer aktiv"}, {"1-Only at Constant Speed", "1-Aktiv nur bei Nenndrehzahl"}}},
        {72, "C062", {{"0-Invalid", "0-Nicht aktiv"}, {"1-3 bit", "1-3 bit"}, {"2-4 bit", "2-4 bit"}}},
        {73, "B035",
         {{"0-No Restriction", "0-Keine Verriegelung"},
          {"1-Forward Only", "1-Nur Rechtslauf"},
          {"2-Reverse Only", "2-Nur Linkslauf"}}},
        {74, "B037",
         {{"0-Show All Parameters", "0-Alle Parameter zeigen"},
          {"1-Individual Functions", "1-Individuelle Funktionen zeigen"},
          {"2-User Set Functions", "2-Spezielle User Funktionen zeigen"}}},
        {75, "B098",
         {{"0-Invalid", "0-Nicht aktiv"}, {"1-PTC Enabled", "1-PTC aktiv"}, {"2-NTC Enabled", "2-NTC aktiv"}}},
        {76, "C101",
         {{"0-Reset Frequency to Zero", "0-Reset Frequenz zu Null"},
          {"1-Store Set Frequency ", "1-Speicher Frequenz "}}},
        {77, "C102",
         {{"0-Reset On Rising Input", "0-Reset bei steigendem Eingang"},
          {"1-Reset On Falling Input", "1-Reset bei fallendem Eingang"},
          {"2-Reset Only during Trip", "2-Reset nur bei Trip"}}},
        {78, "C103", restartFrom()},
        {80, "B046", invalidValid()},
    };
}

} // namespace

const std::vector<ChoiceList> &titanChoiceLists()
{
    // Built on the first call and kept, so later calls cost nothing and get the same object. The
    // language is not decided here: the items hold both texts, and a change of language needs no
    // new table.
    static const std::vector<ChoiceList> lists = buildLists();
    return lists;
}

const std::vector<std::string> &avrVoltages(const std::string &voltageClass)
{
    // The numbering runs on from one class to the next: 230V has 00 to 04 and 400V has 05 to 10.
    // The position in the 400V list is therefore not the number: its first item is "05-380V".
    // These are plain strings with no German form, since the texts are the same in both languages.
    static const std::vector<std::string> v230 = {"00-200V", "01-215V", "02-220V", "03-230V", "04-240V"};
    static const std::vector<std::string> v400 = {"05-380V", "06-400V", "07-415V", "08-440V", "09-460V", "10-480V"};
    static const std::vector<std::string> none;
    // The class must match exactly, with its unit and without spaces. Any other text, an empty one
    // included, gets the empty list rather than an error, so a caller has to be ready for a list
    // with nothing to select.
    if (voltageClass == "230V")
        return v230;
    if (voltageClass == "400V")
        return v400;
    return none;
}

const std::vector<DefaultChoice> &titanDefaultChoices()
{
    // Each entry repeats the English and German text of an item in the list of that number,
    // character for character, so a text changed in one table must be changed in the other. The
    // default is often not the first item: list 4 starts at "8 x Average" and list 19 at its last
    // item, 6. No default here is an item with a condition of its own, so none depends on model or
    // region. InputFunctionList and lists 27, 29, 34, 35 and 36 have no entry, so a search by
    // number must allow for finding nothing.
    static const std::vector<DefaultChoice> defaults = {
        {1, "1-Terminal Rail", "1-Klemmenleiste"},
        {2, "1-Terminal Rail", "1-Klemmenleiste"},
        {3, "1-0Hz Start", "1-0Hz Start"},
        {38, "1-0Hz Start", "1-0Hz Start"},
        {4, "8 x Average", "8 x Durchschnitt"},
        {37, "0-Change O to OI", "0-Umschaltung O to OI"},
        {39, "0-Bipolar Reference", "0-Bipolar Referenz"},
        {5, "0-Constant Torque", "0-Konstant Drehmoment"},
        {31, "0-Constant Torque", "0-Konstant Drehmoment"},
        {6, "0-Current Input OI Terminal", "0-Stromeingangsklemme OI"},
        {8, "0-2CH Input Terminal Rail", "0-Zweite Hoch-/Runterlaufzeit 2CH"},
        {32, "0-2CH Input Terminal Rail", "0-Zweite Hoch-/Runterlaufzeit 2CH"},
        {9, "0-Linear Ramp", "0-Lineare Rampe"},
        {10, "0-Linear Ramp", "0-Lineare Rampe"},
        {11, "1-Constant Torque", "1-Konstant Drehmoment"},
        {33, "1-Constant Torque", "1-Konstant Drehmoment"},
        {12, "1-Available during Acceleration & Constant Speed", "1-Aktiv bei Hochlauf und Nenndrehzahl"},
        {46, "1-Available during Acceleration & Constant Speed", "1-Aktiv bei Hochlauf und Nenndrehzahl"},
        {13, "0-Output Frequency", "0-Ausgangs Frequenz"},
        {47, "0-Output Frequency", "0-Ausgangs Frequenz"},
        {48, "0-Output Frequency", "0-Ausgangs Frequenz"},
        {14, "0-Alarm Output After Tripped", "0-Alarm nach Trip"},
        {15, "0-Free Run Stop / Invalid on Run", "0-Freies Auslaufen/deaktiviert bei Betrieb"},
        {16, "0-Forward Run", "0-Rechtslauf"},
        {17, "0-STOP Key is active.", "0-STOP Push Button ist aktiv."},
        {18, "0-Restart from 0Hz", "0-Neustart von 0Hz"},
        {19, "6-About 36mS", "6-ca. 36mS"},
        {40, "0-Binary", "0-Binär"},
        {20, "01-FA1(Reference Value Arrival Signal)", "01-FA1(Sollwert erreicht - Signal)"},
        {21, "00-RUN(Operation)", "00-RUN(Betrieb)"},
        {22, "05-AL(Error messege)", "05-AL(Störmeldung)"},
        {23, "00-Decelerate and Stop", "00-Tieflauf und Stop"},
        {24, "00-Fan is Always On", "00-Lüfter immer aktiv"},
        {26, "00-Standard Motor Data", "00-Standard Motor Daten"},
        {30, "00-Standard Motor Data", "00-Standard Motor Daten"},
        {28, "01 4-Pole (1500/1800rpm)", "01 4-Pole (1500/1800 1/min)"},
        {25, "01 4-Pole (1500/1800rpm)", "01 4-Pole (1500/1800 1/min)"},
        {41, "1-Level Action", "1-Level aktiv"},
        {42, "0-Invalid", "0-Nicht aktiv"},
        {43, "0-Invalid", "0-Nicht aktiv"},
        {44, "0-Retry 16 Times", "0-Wiederanlauf 16 Versuche"},
        {45, "0-Invalid", "0-Nicht aktiv"},
        {49, "0-Normal", "0-Normal"},
        {51, "02-Operator", "02-Bedienfeld"},
        {53, "04-4800 bps", "04-4800 baud"},
        {54, "1 -Station Number", "1 -Stationsnummer"},
        {55, "7 Bits", "7 Bits"},
        {56, "00-No Parity", "00-Parität Nein"},
        {57, "1 Bit", "1 Bit"},
        {71, "1-Only at Constant Speed", "1-Aktiv nur bei Nenndrehzahl"},
        {72, "0-Invalid", "0-Nicht aktiv"},
        {73, "0-No Restriction", "0-Keine Verriegelung"},
        {74, "0-Show All Parameters", "0-Alle Parameter zeigen"},
        {75, "0-Invalid", "0-Nicht aktiv"},
        {76, "0-Reset Frequency to Zero", "0-Reset Frequenz zu Null"},
        {77, "0-Reset On Rising Input", "0-Reset bei steigendem Eingang"},
        {78, "0-Restart from 0Hz", "0-Neustart von 0Hz"},
        {80, "0-Invalid", "0-Nicht aktiv"},
    };
    return defaults;
}

} // namespace orvane::select::da300
