/*
 * Fixed tables of tab captions and tool tips, with English and German texts side by side, handed
 * out as spans. frmDocTitan adds one tab per entry of pageTabs() and loads as many TabPic pages,
 * so an entry's position is its page index. subStrips() then names the pages that carry a second
 * tab strip, with the height and tabs of that strip. The tables have static storage, so the spans
 * stay valid as long as the program runs.
 */
#include "document/da300/DA300Pages.h"

namespace orvane::document::da300 {

namespace {

// The order matters to code that uses page numbers: entry 3 is the V/F page that holds the free
// V/f panel, entry 11 the input terminals and entry 12 the output terminals. An entry inserted
// before them shifts those numbers and the page values in strips.
constexpr TabText pages[] = {
    {"Get Started", "Basic Set-Up", "Grundeinstellungen", ""},
    {"Analog Input", "Analog Input Conditioning", "Analog Eingang", ""},
    {"Multi Speeds", "Multi Speed Presets", "Fixsollwerte", ""},
    {"V/F", "V/F Characteristics", "U/F", ""},
    {"Braking", "DC Injection and Dynamic", "Bremse", ""},
    {"Limits", "Low/High Limits and Jump Frequency", "Betriebsgrenzen", ""},
    {"PID", "PID Control", "PID", ""},
    {"AVR", "Automatic Voltage Regulation", "AVR", ""},
    {"Speed Ramps", "Accel/Decel Ramps", "Zeitrampen", ""},
    {"Electronic Overload", "Overload Protection", "Elektronischer Motorschutz", ""},
    {"Overload Restriction", "Overload Restriction", "Überlast Stromgrenzen", ""},
    {"Input Terminals", "Input Terminals", "Digitale Eingänge", ""},
    {"Output Terminals", "Output Terminals", "Ausgangsklemmen", ""},
    {"Output Function", "Related to Output Terminal Function", "Ausgangs Funktionen", ""},
    {"Re-Start Method", "Restart Mode Of Operation", "Wiederanlauf", ""},
    {"Misc.", "Misc.", "Verschiedenes", ""},
    {"Motor Data", "Motor Data", "Motor Daten", ""},
    {"2nd Set-Up", "2nd Set-Up Data", "2. Parametersatz", ""},
    {"Analog Output", "Analog Output", "Analog Ausgänge", ""},
    {"Energy Saving", "Energy Saving", "Energiesparmodus", ""},
    {"Communications", "Communications", "Kommunikation", ""},
};

constexpr TabText analogTabs[] = {
    {"O Terminal", "0 to 10 Vdc Input", "O Klemme", "0 to 10 Vdc"},
    {"OI Terminal", "4 to 20mA Input", "OI Klemme", "4 to 20mA"},
    {"O2 Terminal", "-10V to +10Vdc Input", "O2 Klemme", "-10V to +10Vdc"},
    {"Misc.", "", "Verschiedenes", ""},
};
constexpr TabText brakeTabs[] = {
    {"DC Braking (Stop)", "", "DC Bremse (Stop)", ""},
    {"DC Braking (Start)", "", "DC Bremse (Start)", ""},
    {"Dynamic Braking", "", "Dynamisches Bremsen", ""},
};
constexpr TabText rampTabs[] = {
    {"Second Ramps", "", "2. Zeitrampen", ""},
    {"Ramp Pattern", "", "Rampencharakteristik", ""},
    {"Acceleration Stop", "", "Tieflauf Stop", ""},
};
constexpr TabText outTabs[] = {
    {"Overload Warning", "Overload Warning Signals", "Überlast Alarm", ""},
    {"Frequency Arrival", "Frequency Arrival Settings", "Frequenz Erreicht", ""},
    {"Others", "Other Output Signals", "Sonstiges", ""},
};
constexpr TabText slvTabs[] = {
    {"STD Motor Data", "Standard Motor Information", "STD Motor Daten", ""},
    {"STD Motor Constants", "Standard Motor Constants", "Standard Motorkonstanten", ""},
    {"Autotune Motor Constants", "Autotune Motor Constants", "Autotuning Motorkonstanten", ""},
    {"Control Gain", "Control Gain", "Regeldynamik", ""},
};
// The captions repeat those of main pages; in the English window the tool tips tell them apart
// with "2nd".
constexpr TabText secTabs[] = {
    {"Get Started", "2nd Basic Information", "Grundeinstellungen", ""},
    {"V/F", "2nd V/F Characteristics", "U/F", ""},
    {"Limits", "2nd Set Limits", "Betriebsgrenzen", ""},
    {"Speed Ramps", "2nd Speed Ramps", "Zeitrampen", ""},
    {"Electronic Overload", "2nd Overload Settings", "Elektronischer Motorschutz", ""},
    {"Motor Data", "2nd Motor Data", "Motor Daten", ""},
};

// The third value is the zero-based position in pages: 16 is Motor Data and 17 is 2nd Set-Up. A
// tab's position in its own table is likewise the index of its sub-panel, so analogTabs leads to
// AnalogPic(0) to AnalogPic(3).
const SubStrip strips[] = {
    {Panel::Analog, "AnalogPic", 1, 495, analogTabs}, {Panel::Brake, "BrakePic", 4, 3015, brakeTabs},
    {Panel::Ramp, "RampPic", 8, 375, rampTabs},       {Panel::Out, "OutPic", 13, 495, outTabs},
    {Panel::SLV, "SLVPic", 16, 375, slvTabs},         {Panel::Sec, "SecPic", 17, 375, secTabs},
};

} // namespace

std::span<const TabText> pageTabs() { return pages; }
std::span<const SubStrip> subStrips() { return strips; }

} // namespace orvane::document::da300
