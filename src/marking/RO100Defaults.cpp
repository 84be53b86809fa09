/*
 * States the factory defaults of one drive family as a constant table of marking steps and finds
 * the controls those steps act on. markTable resolves the table against the family's catalogue
 * into the rows to be painted, and familyKey supplies the key that the byFamilyKey defaults are
 * compared with. For each resolved row, rowControls turns the control name into a list, option
 * group or toggle array of the given document. Steps and lists are both found by position, so
 * inserting an entry in the middle of either table shifts the ones after it.
 */
#include "marking/RO100Defaults.h"

#include <array>
#include <vector>

#include "document/common/Region.h"
#include "document/common/SetupDocument.h"
#include "document/ro100/RO100Catalogue.h"
#include "document/ro100/frmDocument.h"
#include "forms/RunTimeError.h"
#include "forms/basic.h"

namespace orvane::marking::ro100 {

namespace {

using document::ro100::frmDocument;

// Used by step 59, which paints C14 a second time, after step 58, against "NC" and in this region
// only.
constexpr int US = document::US;

using namespace rules;

// The multi-speeds 1 to 8 that a new document gets in the Japanese region, in Hz.
constexpr std::int16_t JapaneseMultiSpeeds[] = {5, 10, 15, 20, 30, 40, 50, 60};

constexpr Default frequency = byRegion(50, 60, 60);
// Gives 0 for the key "Z100" and 2 for any other key, in each region. The literal must stay the
// same as the one familyKey returns, or the 0 is never chosen.
constexpr Default v_fCharacteristic = byFamilyKey("Z100", fixed(0), fixed(2));
constexpr Default overloadCharacteristic = byRegion(1, 1, 0);
// A rated current of 7.5 gives a default of 750, which is compared with the slider's raw value.
constexpr Default current = ratedCurrent(100);

// A step that states no default compares with the design value the catalogue gives its controls.
// clang-format off
constexpr MarkRule Rules[] = {
    // Main settings, analog input, multi-speed, jogging.
    mark(1, "A03", frequency),
    mark(2, "A04", frequency),
    mark(3, "F02"),
    mark(4, "F03"),
    mark(5, "F01 & A20"),
    list(6, "A01", 1, byRegion(1, 1, 0)),
    list(7, "A02", 1, byRegion(1, 1, 2)),
    mark(8, "A11"),
    mark(9, "A12"),
    mark(10, "A13"),
    mark(11, "A14"),
    list(12, "A15", 1, fixed(1)),
    list(13, "A16", 2, fixed(8)),
    mark(14, "A21,A22,A23,A24,A25,A26,A27,A28,A29,A30,A31,A32,A33,A34,A35", japanesePresets(JapaneseMultiSpeeds)),
    mark(15, "A38"),
    list(16, "A39", 2, fixed(0)),

    // Torque boost, DC braking, limits and jumps, PID, AVR, second ramps, overload.
    mark(17, "A41"),
    mark(18, "A42"),
    mark(19, "A43"),
    mark(20, "A45"),
    list(21, "A44", 1, v_fCharacteristic),
    mark(22, "A51"),
    mark(23, "A52"),
    mark(24, "A53"),
    mark(25, "A54"),
    mark(26, "A55"),
    mark(27, "B90"),
    mark(28, "A61"),
    mark(29, "A62"),
    mark(30, "A63,A65,A67"),
    mark(31, "A64,A66,A68"),
    mark(32, "A71"),
    mark(33, "A72"),
    mark(34, "A73"),
    mark(35, "A74"),
    mark(36, "A75"),
    list(37, "A76", 1, fixed(0)),
    mark(38, "A81"),
    list(39, "A82", 3, byVoltageClass("230V", byRegion(230, 230, 200), byRegion(400, 460, 400))),
    mark(40, "A92"),
    mark(41, "A93"),
    list(42, "A94", 1, fixed(0)),
    mark(43, "A95"),
    mark(44, "A96"),
    list(45, "A97", 1, fixed(0)),
    list(46, "A98", 1, fixed(0)),
    mark(47, "B12", current),
    list(48, "B13", 1, overloadCharacteristic),
    list(49, "B21", 1, fixed(1)),
    mark(50, "B22"),
    mark(51, "B23"),

    // Terminals.
    mark(52, "C01", fixed(0)),
    mark(53, "C02", fixed(1)),
    mark(54, "C03", byRegion(2, 16, 2)),
    mark(55, "C04", byRegion(3, 13, 3)),
    mark(56, "C05", byFamilyKey("RO10", byRegion(18, 9, 9), fixed(18))),
    mark(57, "C06", byRegion(9, 18, 18)),
    mark(58, "C11,C12,C13,C14,C15,C16"),
    inRegion(59, "C14", caption("NC"), US),
    list(60, "C21", 2, fixed(1)),
    list(61, "C22", 2, fixed(0)),
    list(62, "C24", 2, fixed(5)),
    mark(63, "C31"),
    mark(64, "C32"),
    mark(65, "C33"),

    // Other settings, motor data.
    list(66, "C23", 1, fixed(0)),
    mark(67, "B81"),
    mark(68, "C41", current),
    mark(69, "C42"),
    mark(70, "C43"),
    mark(71, "C44"),
    list(72, "B01", 1, fixed(0)),
    mark(73, "B02"),
    mark(74, "B03"),
    list(75, "F04", 1, fixed(0)),
    mark(76, "B82"),
    mark(77, "B83", byRegion(50, 50, 120)),
    mark(78, "B86"),
    list(79, "B87", 1, fixed(0)),
    list(80, "B88", 1, fixed(0)),
    list(81, "B89", 1, fixed(1)),
    list(82, "B91", 2, fixed(0)),
    list(83, "B92", 2, fixed(0)),
    mark(84, "B32"),
    list(85, "H02", 2, fixed(0)),
    list(86, "H03", 2, reference(0, 2)),
    list(87, "H04", 1, fixed(4)),
    mark(88, "H05"),
    mark(89, "H06"),
    mark(90, "H20,H21,H22,H23", reference(1)),
    mark(91, "H24"),
    mark(92, "H30,H31,H32,H33", reference(1)),
    mark(93, "H34"),

    // Second set.
    mark(94, "A203", frequency),
    mark(95, "A204", frequency),
    mark(96, "F202"),
    mark(97, "F203"),
    mark(98, "A220"),
    mark(99, "A241"),
    mark(100, "A242"),
    mark(101, "A243"),
    list(102, "A244", 1, v_fCharacteristic),
    mark(103, "A292"),
    mark(104, "A293"),
    list(105, "A294", 1, fixed(0)),
    mark(106, "A295"),
    mark(107, "A296"),
    mark(108, "B212", current),
    list(109, "B213", 1, overloadCharacteristic),
    list(110, "H202", 2, fixed(0)),
    list(111, "H203", 2, reference(0, 2)),
    list(112, "H204", 1, fixed(4)),
    mark(113, "H205"),
    mark(114, "H206"),
    mark(115, "H220,H221,H222,H223", reference(1)),
    mark(116, "H224"),
    mark(117, "H230,H231,H232,H233", reference(1)),
    mark(118, "H234"),
};
// clang-format on

static_assert(std::size(Rules) == 118);

// Index n must hold step n + 1. After inserting or removing a rule, renumber the ones that follow
// and adjust the asserted count, otherwise the build stops here.
constexpr bool stepsInOrder()
{
    for (std::size_t n = 0; n < std::size(Rules); ++n)
        if (Rules[n].step != static_cast<int>(n) + 1)
            return false;
    return true;
}
static_assert(stepsInOrder());

using List = forms::ComboBox frmDocument::*;
// Indexed by the number in the control's name, so Lists[7] is Combo7. Slot 0 is only padding that
// keeps index and number equal; rowControls refuses it before the null member pointer could be
// used.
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

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const MarkRule> markRules() { return Rules; }

std::span<const MarkRow> markTable()
{
    // Resolved on the first call and kept, so later calls cost nothing and the returned span stays
    // valid. If resolveRows throws, the static stays uninitialised and the next call tries again.
    // A rule can yield several rows, so find a row by its step and not by its index.
    static const std::vector<MarkRow> rows = resolveRows(Rules, document::ro100::catalogue());
    return rows;
}

std::string familyKey(std::string_view modelText)
{
    namespace model = document::model;
    // Only the first 18 characters of the model text count. Marabou is cut to the same length
    // because a longer name could never equal such a head.
    const std::string head = forms::Left(modelText, 18);
    if (head == model::Linnet || head == model::Marabou.substr(0, 18))
        return "Z100";
    if (head == model::Fulmar)
        return "RO10";
    // Any other text becomes its own key. Unless it reads exactly "Z100" or "RO10", the
    // byFamilyKey rules take their otherwise values, such as 2 for A44.
    return head;
}

RowControls rowControls(frmDocument &doc, const MarkRow &row)
{
    // Only the lookup that fits the row's pattern is called; a slider or value box row comes back
    // with all three pointers null. The pointers lead into doc and must not outlive it.
    return familyRowControls(
        doc, row,
        [&doc](int number) -> forms::ComboBox & {
            // With 34 slots the valid numbers are 1 to 33; 0 and 34 both raise the error.
            if (number < 1 || number >= static_cast<int>(Lists.size()))
                raiseNoSuchControl();
            return doc.*Lists[static_cast<std::size_t>(number)];
        },
        [&doc](std::string_view name) -> forms::ControlArray<forms::OptionButton> & {
            // The name is matched against the controls' own names at run time, so a group added to
            // the family's rules must also be added to this list.
            for (forms::ControlArray<forms::OptionButton> *g : {&doc.AVR, &doc.DCBrake, &doc.PID, &doc.VBoost, &doc.VBoost2})
                if (g->Name() == name)
                    return *g;
            raiseNoSuchControl();
        });
}

} // namespace orvane::marking::ro100
