#include "marking/RO100Defaults.h"

#include <array>

#include "document/common/Region.h"
#include "document/common/SetupDocument.h"
#include "document/ro100/frmDocument.h"
#include "forms/RunTimeError.h"
#include "forms/basic.h"

namespace orvane::marking::ro100 {

namespace {

using document::ro100::frmDocument;

constexpr int US = document::US;

using namespace rows;

// The multi-speeds 1 to 8 that a new document gets in the Japanese region, in Hz.
constexpr std::int16_t JapaneseMultiSpeeds[] = {5, 10, 15, 20, 30, 40, 50, 60};

constexpr Default frequency = byRegion(50, 60, 60);
constexpr Default v_fCharacteristic = byFamilyKey("Z100", fixed(0), fixed(2));
constexpr Default overloadCharacteristic = byRegion(1, 1, 0);
constexpr Default current = ratedCurrent(100);

// clang-format off
constexpr MarkRow Table[] = {
    // Main settings, analog input, multi-speed, jogging.
    slider(1, "A03", 0, frequency),
    slider(2, "A04", 1, frequency),
    slider(3, "F02", 2, fixed(100)),
    slider(4, "F03", 3, fixed(100)),
    slider(5, "F01 & A20", 4, fixed(0)),
    list(6, "A01", "Combo1", 1, byRegion(1, 1, 0)),
    list(7, "A02", "Combo2", 1, byRegion(1, 1, 2)),
    slider(8, "A11", 5, fixed(0)),
    slider(9, "A12", 6, fixed(0)),
    slider(10, "A13", 7, fixed(0)),
    slider(11, "A14", 8, fixed(100)),
    list(12, "A15", "Combo3", 1, fixed(1)),
    list(13, "A16", "Combo4", 2, fixed(8)),
    multiSpeeds(14, "A21,A22,A23,A24,A25,A26,A27,A28,A29,A30,A31,A32,A33,A34,A35", 55, 69,
                japanesePresets(JapaneseMultiSpeeds)),
    slider(15, "A38", 46, fixed(10)),
    list(16, "A39", "Combo15", 2, fixed(0)),

    // Torque boost, DC braking, limits and jumps, PID, AVR, second ramps, overload.
    group(17, "A41", "VBoost", 1, 1, button(0)),
    slider(18, "A42", 14, fixed(11)),
    slider(19, "A43", 15, fixed(100)),
    slider(20, "A45", 16, fixed(100)),
    list(21, "A44", "Combo5", 1, v_fCharacteristic),
    group(22, "A51", "DCBrake", 1, 1, button(0)),
    slider(23, "A52", 10, fixed(5)),
    slider(24, "A53", 11, fixed(0)),
    slider(25, "A54", 12, fixed(0)),
    slider(26, "A55", 13, fixed(0)),
    slider(27, "B90", 70, fixed(0)),
    slider(28, "A61", 17, fixed(0)),
    slider(29, "A62", 18, fixed(0)),
    sliders(30, "A63,A65,A67", 19, 21, fixed(0)),
    sliders(31, "A64,A66,A68", 22, 24, fixed(5)),
    group(32, "A71", "PID", 1, 1, button(0)),
    slider(33, "A72", 25, fixed(10)),
    slider(34, "A73", 26, fixed(10)),
    slider(35, "A74", 27, fixed(0)),
    slider(36, "A75", 28, fixed(100)),
    list(37, "A76", "Combo6", 1, fixed(0)),
    group(38, "A81", "AVR", 0, 1, button(2)),
    list(39, "A82", "Combo7", 3, byVoltageClass("230V", byRegion(230, 230, 200), byRegion(400, 460, 400))),
    slider(40, "A92", 29, fixed(150)),
    slider(41, "A93", 30, fixed(150)),
    list(42, "A94", "Combo8", 1, fixed(0)),
    slider(43, "A95", 31, fixed(0)),
    slider(44, "A96", 32, fixed(0)),
    list(45, "A97", "Combo9", 1, fixed(0)),
    list(46, "A98", "Combo10", 1, fixed(0)),
    slider(47, "B12", 33, current),
    list(48, "B13", "Combo11", 1, overloadCharacteristic),
    list(49, "B21", "Combo12", 1, fixed(1)),
    slider(50, "B22", 34, fixed(125)),
    slider(51, "B23", 35, fixed(10)),

    // Terminals.
    terminal(52, "C01", 36, fixed(0)),
    terminal(53, "C02", 37, fixed(1)),
    terminal(54, "C03", 38, byRegion(2, 16, 2)),
    terminal(55, "C04", 39, byRegion(3, 13, 3)),
    terminal(56, "C05", 40, byFamilyKey("RO10", byRegion(18, 9, 9), fixed(18))),
    terminal(57, "C06", 41, byRegion(9, 18, 18)),
    toggles(58, "C11,C12,C13,C14,C15,C16", "InputToggle", 0, 5, caption("NO")),
    toggles(59, "C14", "InputToggle", 3, 3, caption("NC"), US),
    list(60, "C21", "Combo20", 2, fixed(1)),
    list(61, "C22", "Combo21", 2, fixed(0)),
    list(62, "C24", "Combo22", 2, fixed(5)),
    toggles(63, "C31", "OutputToggle", 1, 1, caption("NO")),
    toggles(64, "C32", "OutputToggle", 0, 0, caption("NO")),
    toggles(65, "C33", "OutputToggle", 2, 2, caption("NC")),

    // Other settings, motor data.
    list(66, "C23", "Combo13", 1, fixed(0)),
    slider(67, "B81", 45, fixed(80)),
    slider(68, "C41", 51, current),
    slider(69, "C42", 52, fixed(0)),
    slider(70, "C43", 53, fixed(0)),
    slider(71, "C44", 54, fixed(30)),
    list(72, "B01", "Combo14", 1, fixed(0)),
    slider(73, "B02", 43, fixed(10)),
    slider(74, "B03", 44, fixed(10)),
    list(75, "F04", "Combo16", 1, fixed(0)),
    slider(76, "B82", 48, fixed(5)),
    slider(77, "B83", 49, byRegion(50, 50, 120)),
    slider(78, "B86", 50, fixed(10)),
    list(79, "B87", "Combo17", 1, fixed(0)),
    list(80, "B88", "Combo18", 1, fixed(0)),
    list(81, "B89", "Combo19", 1, fixed(1)),
    list(82, "B91", "Combo23", 2, fixed(0)),
    list(83, "B92", "Combo24", 2, fixed(0)),
    slider(84, "B32", 47, fixed(58)),
    list(85, "H02", "Combo26", 2, fixed(0)),
    list(86, "H03", "Combo27", 2, reference(0, 2)),
    list(87, "H04", "Combo28", 1, fixed(4)),
    slider(88, "H05", 71, fixed(20)),
    slider(89, "H06", 72, fixed(100)),
    sliders(90, "H20,H21,H22,H23", 80, 83, reference(1)),
    slider(91, "H24", 84, fixed(200)),
    sliders(92, "H30,H31,H32,H33", 85, 88, reference(1)),
    slider(93, "H34", 89, fixed(200)),

    // Second set.
    slider(94, "A203", 93, frequency),
    slider(95, "A204", 94, frequency),
    slider(96, "F202", 95, fixed(100)),
    slider(97, "F203", 96, fixed(100)),
    slider(98, "A220", 97, fixed(0)),
    group(99, "A241", "VBoost2", 1, 1, button(0)),
    slider(100, "A242", 98, fixed(11)),
    slider(101, "A243", 99, fixed(100)),
    list(102, "A244", "Combo31", 1, v_fCharacteristic),
    slider(103, "A292", 100, fixed(150)),
    slider(104, "A293", 101, fixed(150)),
    list(105, "A294", "Combo32", 1, fixed(0)),
    slider(106, "A295", 102, fixed(0)),
    slider(107, "A296", 103, fixed(0)),
    slider(108, "B212", 104, current),
    list(109, "B213", "Combo33", 1, overloadCharacteristic),
    list(110, "H202", "Combo30", 2, fixed(0)),
    list(111, "H203", "Combo29", 2, reference(0, 2)),
    list(112, "H204", "Combo25", 1, fixed(4)),
    slider(113, "H205", 91, fixed(20)),
    slider(114, "H206", 92, fixed(100)),
    sliders(115, "H220,H221,H222,H223", 105, 108, reference(1)),
    slider(116, "H224", 109, fixed(200)),
    sliders(117, "H230,H231,H232,H233", 110, 113, reference(1)),
    slider(118, "H234", 114, fixed(200)),
};
// clang-format on

static_assert(std::size(Table) == 118);

constexpr bool stepsInOrder()
{
    for (std::size_t n = 0; n < std::size(Table); ++n)
        if (Table[n].step != static_cast<int>(n) + 1)
            return false;
    return true;
}
static_assert(stepsInOrder());

using List = forms::ComboBox frmDocument::*;
constexpr std::array<List, 34> Lists = {
    nullptr,               &frmDocument::Combo1,  &frmDocument::Combo2,  &frmDocument::Combo3,  &frmDocument::Combo4,
    &frmDocument::Combo5,  &frmDocument::Combo6,  &frmDocument::Combo7,  &frmDocument::Combo8,  &frmDocument::Combo9,
    &frmDocument::Combo10, &frmDocument::Combo11, &frmDocument::Combo12, &frmDocument::Combo13, &frmDocument::Combo14,
    &frmDocument::Combo15, &frmDocument::Combo16, &frmDocument::Combo17, &frmDocument::Combo18, &frmDocument::Combo19,
    &frmDocument::Combo20, &frmDocument::Combo21, &frmDocument::Combo22, &frmDocument::Combo23, &frmDocument::Combo24,
    &frmDocument::Combo25, &frmDocument::Combo26, &frmDocument::Combo27, &frmDocument::Combo28, &frmDocument::Combo29,
    &frmDocument::Combo30, &frmDocument::Combo31, &frmDocument::Combo32, &frmDocument::Combo33,
};

} // namespace

std::span<const MarkRow> markTable() { return Table; }

std::string familyKey(std::string_view modelText)
{
    namespace model = document::model;
    const std::string head = forms::Left(modelText, 18);
    if (head == model::Linnet || head == model::Marabou.substr(0, 18))
        return "Z100";
    if (head == model::Fulmar)
        return "RO10";
    return head;
}

RowControls rowControls(frmDocument &doc, const MarkRow &row)
{
    return familyRowControls(
        doc, row,
        [&doc](int number) -> forms::ComboBox & {
            if (number < 1 || number >= static_cast<int>(Lists.size()))
                raiseNoSuchControl();
            return doc.*Lists[static_cast<std::size_t>(number)];
        },
        [&doc](std::string_view name) -> forms::ControlArray<forms::OptionButton> & {
            for (forms::ControlArray<forms::OptionButton> *g : {&doc.AVR, &doc.DCBrake, &doc.PID, &doc.VBoost, &doc.VBoost2})
                if (g->Name() == name)
                    return *g;
            raiseNoSuchControl();
        });
}

} // namespace orvane::marking::ro100
