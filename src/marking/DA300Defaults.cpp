/*
 * Holds the table of factory defaults for the titan document and links it to the catalogue and to
 * a window's controls. The table is fixed at compile time, where stepsInOrder checks its
 * numbering. On first use markTable resolves it against the catalogue, which supplies the control
 * numbers and the defaults that a rule leaves out. For each resolved row, rowControls then finds
 * the controls on one document, and the marking pass compares and paints them. The rows hold
 * nothing of a particular document, so all windows of the family share them.
 */
#include "marking/DA300Defaults.h"

#include <vector>

#include "document/da300/DA300Catalogue.h"
#include "document/da300/frmDocTitan.h"
#include "forms/RunTimeError.h"

namespace orvane::marking::da300 {

namespace {

using document::da300::frmDocTitan;

using namespace rules;

// Base and maximum frequency of both parameter sets.
constexpr Default frequency = byRegion(50, 60, 60);
// B096: the dynamic-braking level in volts.
constexpr Default brakingLevel = byVoltageClass("230V", fixed(360), fixed(720));
// A082: the code of the AVR voltage item; a class text other than these two has no default.
constexpr Default avrVoltage = byVoltageClasses("400V", byRegion(6, 9, 6), "230V", byRegion(3, 3, 0));
// H003 and H203: the code of the first motor's capacity item when the document was created.
constexpr Default capacity = reference(0, 2);
// Input 3: normally closed in the US, normally open elsewhere (as every other input).
constexpr Default input3Contact = captionByRegion("NO", "NC", "NO");

// A step that states no default compares with the design value the catalogue gives its controls.
// clang-format off
constexpr MarkRule Rules[] = {
    mark(1, "A003", frequency),
    mark(2, "A004", frequency),
    mark(3, "F002"),
    mark(4, "F003"),
    mark(5, "F001 & A020"),
    list(6, "A001", 1, fixed(1)),
    list(7, "A002", 1, fixed(1)),
    mark(8, "A011"),
    mark(9, "A012"),
    mark(10, "A013"),
    mark(11, "A014"),
    list(12, "A015", 1, fixed(1)),
    mark(13, "A101"),
    mark(14, "A102"),
    mark(15, "A103"),
    mark(16, "A104"),
    list(17, "A105", 1, fixed(1)),
    mark(18, "A111"),
    mark(19, "A112"),
    mark(20, "A113"),
    mark(21, "A114"),
    list(22, "A005", 1, fixed(0)),
    list(23, "A006", 1, fixed(0)),
    list(24, "A016", 2, fixed(8)),
    list(25, "A019", 1, fixed(0)),
    mark(26, "A021,A022,A023,A024,A025,A026,A027,A028,A029,A030,A031,A032,A033,A034,A035", fixed(0)),
    mark(27, "A038"),
    list(28, "A039", 2, fixed(0)),
    mark(29, "A041"),
    mark(30, "A042"),
    mark(31, "A043"),
    mark(32, "A045"),
    list(33, "A044", 1, fixed(0)),
    mark(34, "B082"),
    list(35, "B036", 1, fixed(6)),
    mark(36, "B100,B101,B102,B103,B104,B105,B106,B107,B108,B109,B110,B111,B112,B113"),
    mark(37, "A051"),
    mark(38, "A052"),
    mark(39, "A053"),
    mark(40, "A054"),
    mark(41, "A055"),
    list(42, "A056", 1, fixed(1)),
    mark(43, "A059", fixed(30)),   // not the design value 50
    mark(44, "A057"),
    mark(45, "A058"),
    mark(46, "B090"),
    list(47, "B095", 1, fixed(0)),
    mark(48, "B096", brakingLevel),
    mark(49, "A061"),
    mark(50, "A062"),
    mark(51, "A063"),
    mark(52, "A065"),
    mark(53, "A067"),
    mark(54, "A064"),
    mark(55, "A066"),
    mark(56, "A068"),
    mark(57, "A071"),
    mark(58, "A072"),
    mark(59, "A073"),
    mark(60, "A074"),
    mark(61, "A075"),
    list(62, "A076", 1, fixed(0)),
    mark(63, "C044"),
    groupButton(64, "A081", 0),
    groupButton(65, "A081", 1),
    list(66, "A082", 2, avrVoltage),
    mark(67, "A092"),
    mark(68, "A093"),
    list(69, "A094", 1, fixed(0)),
    mark(70, "A095"),
    mark(71, "A096"),
    list(72, "B091", 2, fixed(0)),
    list(73, "A097", 1, fixed(0)),
    list(74, "A098", 1, fixed(0)),
    mark(75, "A131"),
    mark(76, "A132"),
    mark(77, "A069"),
    mark(78, "A070"),
    mark(79, "B012"),
    list(80, "B013", 1, fixed(1)),
    mark(81, "B015"),
    mark(82, "B016"),
    mark(83, "B017"),
    mark(84, "B018"),
    mark(85, "B019"),
    mark(86, "B020"),
    list(87, "B021", 1, fixed(1)),
    mark(88, "B022"),
    mark(89, "B023"),
    list(90, "B024", 1, fixed(1)),
    mark(91, "B025"),
    mark(92, "B026"),
    mark(93, "C001", fixed(18)),
    mark(94, "C002", fixed(16)),
    mark(95, "C003", byRegion(3, 13, 3)),
    mark(96, "C004", fixed(2)),
    mark(97, "C005", fixed(1)),
    mark(98, "C006", fixed(3)),
    mark(99, "C007", fixed(2)),
    mark(100, "C008", fixed(1)),
    mark(101, "C011,C012"),
    mark(101, "C013", input3Contact),
    mark(101, "C014,C015,C016,C017,C018,C019"),
    list(102, "B098", 1, fixed(0)),
    mark(103, "B099"),
    list(104, "C101", 1, fixed(0)),
    list(105, "C102", 1, fixed(0)),
    list(106, "C103", 1, fixed(0)),
    list(107, "C021", 2, fixed(1)),
    list(108, "C022", 2, fixed(0)),
    list(109, "C023", 2, fixed(3)),
    list(110, "C024", 2, fixed(7)),
    list(111, "C025", 2, fixed(8)),
    list(112, "C026", 2, fixed(5)),
    mark(113, "C031,C032,C033,C034,C035"),
    mark(114, "C036"),
    list(115, "C040", 1, fixed(1)),
    mark(116, "C041"),
    mark(117, "C111"),
    mark(118, "C042"),
    mark(119, "C043"),
    mark(120, "C045"),
    mark(121, "C046"),
    mark(122, "B034"),
    mark(123, "C061"),
    list(124, "C062", 1, fixed(0)),
    mark(125, "C063"),
    list(126, "B001", 1, fixed(0)),
    mark(127, "B002"),
    mark(128, "B003"),
    list(129, "B004", 1, fixed(0)),
    list(130, "B005", 1, fixed(0)),
    list(131, "B006", 1, fixed(0)),
    mark(132, "B007"),
    list(133, "F004", 1, fixed(0)),
    list(134, "B035", 1, fixed(0)),
    list(135, "B046", 1, fixed(0)),
    mark(136, "B083", fixed(30)),  // not the design value 50
    mark(137, "B086"),
    list(138, "B087", 1, fixed(0)),
    list(139, "B088", 1, fixed(0)),
    list(140, "B092", 2, fixed(0)),
    list(141, "B037", 1, fixed(0)),
    list(142, "H003", 2, capacity),
    list(143, "H004", 2, fixed(1)),
    mark(144, "H006"),
    mark(145, "A203", frequency),
    mark(146, "A204", frequency),
    mark(147, "F202"),
    mark(148, "F203"),
    mark(149, "A220"),
    mark(150, "A241"),
    mark(151, "A242"),
    mark(152, "A243"),
    list(153, "A244", 1, fixed(0)),
    mark(154, "A261"),
    mark(155, "A262"),
    mark(156, "A292"),
    mark(157, "A293"),
    list(158, "A294", 1, fixed(0)),
    mark(159, "A295"),
    mark(160, "A296"),
    mark(161, "B212"),
    list(162, "B213", 1, fixed(1)),
    list(163, "H203", 2, capacity),
    list(164, "H204", 2, fixed(1)),
    mark(165, "H206"),
    list(166, "C027", 1, fixed(0)),
    list(167, "C028", 1, fixed(0)),
    list(168, "C029", 1, fixed(0)),
    mark(169, "B081"),
    mark(170, "B080"),
    mark(171, "C087"),
    mark(172, "C086"),
    mark(173, "C088"),
    list(174, "A085", 1, fixed(0)),
    mark(175, "A086"),
    list(176, "C070", 2, fixed(2)),
    list(177, "C071", 2, fixed(4)),
    list(178, "C072", 2, fixed(1)),
    list(179, "C073", 1, fixed(7)),
    list(180, "C074", 2, fixed(0)),
    list(181, "C075", 1, fixed(1)),
    mark(182, "C078"),
};
// clang-format on

// Steps 1 to 182 in order; a step may take several rows (the input contacts take three).
constexpr bool stepsInOrder()
{
    int step = 0;
    for (const MarkRule &row : Rules) {
        // A row may repeat the step before it or go one higher. The three rows of step 101 pass,
        // and so does 102 after them; going from 101 to 103, or back to 100, fails.
        if (row.step != step && row.step != step + 1)
            return false;
        step = row.step;
    }
    // Since no number can be skipped on the way, ending at 182 proves that each step from 1 to 182
    // has a row. Rows lost from the end of the table are caught here too.
    return step == 182;
}
// Breaks the build when the numbering is wrong. A step put in the middle means renumbering the
// rows after it and raising the 182 above.
static_assert(stepsInOrder());

} // namespace

// Gives the rules as written, with defaults not yet looked up in the catalogue. Those that depend
// on the market hold three numbers, picked by region: A003 and A004 compare with 50, 60 or 60.
// B096 compares with 360 for the class text "230V" and with 720 for any other. A082 knows two
// class texts, so under a third one its list is painted as changed whatever it shows.
std::span<const MarkRule> markRules() { return Rules; }

// Row and rule counts can differ: a rule that names several codes without a stated default splits
// wherever the catalogue's defaults change, while step 26, with its stated 0, stays one row for
// its fifteen codes.
std::span<const MarkRow> markTable()
{
    // Resolved on the first call and kept until the program ends. A rule that does not fit the
    // catalogue throws std::logic_error out of this call, and the next call tries again.
    static const std::vector<MarkRow> rows = resolveRows(Rules, document::da300::catalogue());
    return rows;
}

RowControls rowControls(frmDocTitan &doc, const MarkRow &row)
{
    // The two callbacks reach this document's lists by number and its option groups by name. Their
    // return types are written out because a deduced one would drop the reference and try to
    // return a copy of the control. The result refers to controls of doc, so it must not be used
    // after doc is gone.
    return familyRowControls(
        doc, row, [&doc](int number) -> forms::ComboBox & { return doc.combo(number); },
        [&doc](std::string_view name) -> forms::ControlArray<forms::OptionButton> & { return doc.optionGroup(name); });
}

} // namespace orvane::marking::da300
