#include "marking/DA300Defaults.h"


#include "document/da300/frmDocTitan.h"
#include "forms/RunTimeError.h"

namespace orvane::marking::da300 {

namespace {

using document::da300::frmDocTitan;

using namespace rows;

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

// clang-format off
constexpr MarkRow Table[] = {
    slider(1, "A003", 0, frequency),
    slider(2, "A004", 1, frequency),
    slider(3, "F002", 2, fixed(-9701)),
    slider(4, "F003", 3, fixed(-9701)),
    slider(5, "F001 & A020", 4, fixed(0)),
    list(6, "A001", "Combo1", 1, fixed(1)),
    list(7, "A002", "Combo2", 1, fixed(1)),
    slider(8, "A011", 5, fixed(0)),
    slider(9, "A012", 6, fixed(0)),
    slider(10, "A013", 7, fixed(0)),
    slider(11, "A014", 8, fixed(100)),
    list(12, "A015", "Combo3", 1, fixed(1)),
    slider(13, "A101", 120, fixed(0)),
    slider(14, "A102", 121, fixed(0)),
    slider(15, "A103", 122, fixed(20)),
    slider(16, "A104", 123, fixed(100)),
    list(17, "A105", "Combo38", 1, fixed(1)),
    slider(18, "A111", 124, fixed(0)),
    slider(19, "A112", 125, fixed(0)),
    slider(20, "A113", 126, fixed(-100)),
    slider(21, "A114", 127, fixed(100)),
    list(22, "A005", "Combo37", 1, fixed(0)),
    list(23, "A006", "Combo39", 1, fixed(0)),
    list(24, "A016", "Combo4", 2, fixed(8)),
    list(25, "A019", "Combo40", 1, fixed(0)),
    multiSpeeds(26, "A021,A022,A023,A024,A025,A026,A027,A028,A029,A030,A031,A032,A033,A034,A035", 55, 69, fixed(0)),
    slider(27, "A038", 46, fixed(10)),
    list(28, "A039", "Combo15", 2, fixed(0)),
    group(29, "A041", "VBoost", 1, 1, button(0)),
    slider(30, "A042", 14, fixed(10)),
    slider(31, "A043", 15, fixed(50)),
    slider(32, "A045", 16, fixed(100)),
    list(33, "A044", "Combo5", 1, fixed(0)),
    slider(34, "B082", 48, fixed(5)),
    list(35, "B036", "Combo19", 1, fixed(6)),
    sliders(36, "B100,B101,B102,B103,B104,B105,B106,B107,B108,B109,B110,B111,B112,B113", 150, 163, fixed(0)),
    group(37, "A051", "DCBrake", 1, 1, button(0)),
    slider(38, "A052", 10, fixed(5)),
    slider(39, "A053", 11, fixed(0)),
    slider(40, "A054", 12, fixed(0)),
    slider(41, "A055", 13, fixed(0)),
    list(42, "A056", "Combo41", 1, fixed(1)),
    slider(43, "A059", 132, fixed(30)),
    slider(44, "A057", 130, fixed(0)),
    slider(45, "A058", 131, fixed(0)),
    slider(46, "B090", 70, fixed(0)),
    list(47, "B095", "Combo42", 1, fixed(0)),
    slider(48, "B096", 133, brakingLevel),
    slider(49, "A061", 17, fixed(0)),
    slider(50, "A062", 18, fixed(0)),
    slider(51, "A063", 19, fixed(0)),
    slider(52, "A065", 20, fixed(0)),
    slider(53, "A067", 21, fixed(0)),
    slider(54, "A064", 22, fixed(5)),
    slider(55, "A066", 23, fixed(5)),
    slider(56, "A068", 24, fixed(5)),
    group(57, "A071", "PID", 1, 1, button(0)),
    slider(58, "A072", 25, fixed(10)),
    slider(59, "A073", 26, fixed(-9991)),
    slider(60, "A074", 27, fixed(0)),
    slider(61, "A075", 28, fixed(100)),
    list(62, "A076", "Combo6", 1, fixed(0)),
    slider(63, "C044", 54, fixed(30)),
    group(64, "A081", "AVR", 0, 0, button(2)),
    group(65, "A081", "AVR", 1, 1, button(2)),
    list(66, "A082", "Combo7", 2, avrVoltage),
    slider(67, "A092", 29, fixed(-9851)),
    slider(68, "A093", 30, fixed(-9851)),
    list(69, "A094", "Combo8", 1, fixed(0)),
    slider(70, "A095", 31, fixed(0)),
    slider(71, "A096", 32, fixed(0)),
    list(72, "B091", "Combo23", 2, fixed(0)),
    list(73, "A097", "Combo9", 1, fixed(0)),
    list(74, "A098", "Combo10", 1, fixed(0)),
    slider(75, "A131", 135, fixed(2)),
    slider(76, "A132", 136, fixed(2)),
    slider(77, "A069", 244, fixed(0)),
    slider(78, "A070", 245, fixed(0)),
    slider(79, "B012", 33, fixed(1000)),
    list(80, "B013", "Combo11", 1, fixed(1)),
    slider(81, "B015", 140, fixed(0)),
    slider(82, "B016", 141, fixed(0)),
    slider(83, "B017", 142, fixed(0)),
    slider(84, "B018", 143, fixed(0)),
    slider(85, "B019", 144, fixed(0)),
    slider(86, "B020", 145, fixed(0)),
    list(87, "B021", "Combo12", 1, fixed(1)),
    slider(88, "B022", 34, fixed(120)),
    slider(89, "B023", 35, fixed(10)),
    list(90, "B024", "Combo46", 1, fixed(1)),
    slider(91, "B025", 138, fixed(120)),
    slider(92, "B026", 139, fixed(10)),
    terminal(93, "C001", 36, fixed(18)),
    terminal(94, "C002", 37, fixed(16)),
    terminal(95, "C003", 38, byRegion(3, 13, 3)),
    terminal(96, "C004", 39, fixed(2)),
    terminal(97, "C005", 40, fixed(1)),
    terminal(98, "C006", 41, fixed(3)),
    terminal(99, "C007", 42, fixed(2)),
    terminal(100, "C008", 9, fixed(1)),
    toggles(101, "C011,C012", "InputToggle", 0, 1, caption("NO")),
    toggles(101, "C013", "InputToggle", 2, 2, input3Contact),
    toggles(101, "C014,C015,C016,C017,C018,C019", "InputToggle", 3, 8, caption("NO")),
    list(102, "B098", "Combo75", 1, fixed(0)),
    slider(103, "B099", 256, fixed(3000)),
    list(104, "C101", "Combo76", 1, fixed(0)),
    list(105, "C102", "Combo77", 1, fixed(0)),
    list(106, "C103", "Combo78", 1, fixed(0)),
    list(107, "C021", "Combo20", 2, fixed(1)),
    list(108, "C022", "Combo21", 2, fixed(0)),
    list(109, "C023", "Combo34", 2, fixed(3)),
    list(110, "C024", "Combo35", 2, fixed(7)),
    list(111, "C025", "Combo36", 2, fixed(8)),
    list(112, "C026", "Combo22", 2, fixed(5)),
    toggles(113, "C031,C032,C033,C034,C035", "OutputToggle", 0, 4, caption("NO")),
    toggles(114, "C036", "OutputToggle", 5, 5, caption("NC")),
    list(115, "C040", "Combo71", 1, fixed(1)),
    slider(116, "C041", 51, fixed(1000)),
    slider(117, "C111", 246, fixed(1000)),
    slider(118, "C042", 52, fixed(0)),
    slider(119, "C043", 53, fixed(0)),
    slider(120, "C045", 247, fixed(0)),
    slider(121, "C046", 248, fixed(0)),
    slider(122, "B034", 255, fixed(0)),
    slider(123, "C061", 253, fixed(80)),
    list(124, "C062", "Combo72", 1, fixed(0)),
    slider(125, "C063", 254, fixed(0)),
    list(126, "B001", "Combo14", 1, fixed(0)),
    slider(127, "B002", 43, fixed(10)),
    slider(128, "B003", 44, fixed(10)),
    list(129, "B004", "Combo43", 1, fixed(0)),
    list(130, "B005", "Combo44", 1, fixed(0)),
    list(131, "B006", "Combo45", 1, fixed(0)),
    slider(132, "B007", 137, fixed(0)),
    list(133, "F004", "Combo16", 1, fixed(0)),
    list(134, "B035", "Combo73", 1, fixed(0)),
    list(135, "B046", "Combo80", 1, fixed(0)),
    slider(136, "B083", 49, fixed(30)),
    slider(137, "B086", 50, fixed(10)),
    list(138, "B087", "Combo17", 1, fixed(0)),
    list(139, "B088", "Combo18", 1, fixed(0)),
    list(140, "B092", "Combo24", 2, fixed(0)),
    list(141, "B037", "Combo74", 1, fixed(0)),
    list(142, "H003", "Combo27", 2, capacity),
    list(143, "H004", "Combo28", 2, fixed(1)),
    slider(144, "H006", 72, fixed(100)),
    slider(145, "A203", 93, frequency),
    slider(146, "A204", 94, frequency),
    slider(147, "F202", 95, fixed(-9701)),
    slider(148, "F203", 96, fixed(-9701)),
    slider(149, "A220", 97, fixed(0)),
    group(150, "A241", "VBoost2", 1, 1, button(0)),
    slider(151, "A242", 98, fixed(10)),
    slider(152, "A243", 99, fixed(50)),
    list(153, "A244", "Combo31", 1, fixed(0)),
    slider(154, "A261", 211, fixed(0)),
    slider(155, "A262", 212, fixed(0)),
    slider(156, "A292", 100, fixed(-9851)),
    slider(157, "A293", 101, fixed(-9851)),
    list(158, "A294", "Combo32", 1, fixed(0)),
    slider(159, "A295", 102, fixed(0)),
    slider(160, "A296", 103, fixed(0)),
    slider(161, "B212", 104, fixed(1000)),
    list(162, "B213", "Combo33", 1, fixed(1)),
    list(163, "H203", "Combo29", 2, capacity),
    list(164, "H204", "Combo25", 2, fixed(1)),
    slider(165, "H206", 92, fixed(100)),
    list(166, "C027", "Combo13", 1, fixed(0)),
    list(167, "C028", "Combo47", 1, fixed(0)),
    list(168, "C029", "Combo48", 1, fixed(0)),
    slider(169, "B081", 45, fixed(60)),
    slider(170, "B080", 217, fixed(180)),
    slider(171, "C087", 218, fixed(80)),
    slider(172, "C086", 219, fixed(0)),
    slider(173, "C088", 220, fixed(40)),
    list(174, "A085", "Combo49", 1, fixed(0)),
    slider(175, "A086", 221, fixed(500)),
    list(176, "C070", "Combo51", 2, fixed(2)),
    list(177, "C071", "Combo53", 2, fixed(4)),
    list(178, "C072", "Combo54", 2, fixed(1)),
    list(179, "C073", "Combo55", 1, fixed(7)),
    list(180, "C074", "Combo56", 2, fixed(0)),
    list(181, "C075", "Combo57", 1, fixed(1)),
    slider(182, "C078", 222, fixed(0)),
};
// clang-format on

// Steps 1 to 182 in order; a step may take several rows (the input contacts take three).
constexpr bool stepsInOrder()
{
    int step = 0;
    for (const MarkRow &row : Table) {
        if (row.step != step && row.step != step + 1)
            return false;
        step = row.step;
    }
    return step == 182;
}
static_assert(stepsInOrder());

} // namespace

std::span<const MarkRow> markTable() { return Table; }

RowControls rowControls(frmDocTitan &doc, const MarkRow &row)
{
    return familyRowControls(
        doc, row, [&doc](int number) -> forms::ComboBox & { return doc.combo(number); },
        [&doc](std::string_view name) -> forms::ControlArray<forms::OptionButton> & { return doc.optionGroup(name); });
}

} // namespace orvane::marking::da300
