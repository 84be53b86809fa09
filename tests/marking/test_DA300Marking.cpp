/*
 * Checks which controls of a titan window get marked as changed when the marking run compares them
 * with their defaults. The defaults are typed here a second time as a step table; for each region
 * and class text the shared step checks set a control to its default, to another value and back,
 * and run the marking after each move. Other tests hold the program's own table and rules against
 * the catalogue, and look at paint order, new documents, special cases, German windows,
 * suppression and errors. The tests lean on shared state: the region must be set before a document
 * is created, and marking::MarkingSuppressed must be back at 0 before a run is expected to paint.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MarkingFixture.h"
#include "MarkingSteps.h"
#include "document/common/ParameterCatalogue.h"
#include "document/da300/DA300Catalogue.h"
#include "document/da300/frmDocTitan.h"
#include "forms/Workspace.h"
#include "marking/DA300Defaults.h"
#include "marking/MarkingRules.h"
#include "support/CatalogueCheck.h"
#include "support/Errors.h"

using namespace orvane;
using namespace orvane::markingtest;
using document::da300::frmDocTitan;

namespace da300marking {
namespace {

// ---------------------------------------------------------------- the defaults, typed from the rules

// "230V", "400V" and a class text the table has no own defaults for.
const char *const kClasses[] = {"230V", "400V", "575V"};

// What a default may depend on. The Rule functions get it for each control, so a default is worked
// out at check time and not when the table is built.
struct Context {
    Region region;
    // Compared as an exact string by the rules: "400 V" or an empty text is neither "230V" nor
    // "400V" and falls to the branch for other classes.
    std::string classText;
    // Borrowed, not owned: the window has to stay loaded until the checks using this context are
    // done.
    frmDocTitan *doc;
};

// Passes itself to MarkSteps as the Family, so the shared loop reaches these static functions
// without virtual calls. That works although Steps is still incomplete in its own base list,
// because the bodies of checkStep and checkSteps are only instantiated where they are used.
struct Steps : MarkSteps<Context, Steps> {
    static const std::vector<Step> &table();
    static void runMarking();
    static void checkBar(frmDocTitan &doc, int i, int d);
    // Needs the whole step besides the number and default, since the step's prefix says how many
    // characters of an item form its code.
    static void checkList(frmDocTitan &doc, const Step &s, int i, int d);
    static forms::ControlArray<forms::OptionButton> &optionGroup(frmDocTitan &doc, const std::string &name);
};
using Rule = Steps::Rule;
using Kind = Steps::Kind;
using Step = Steps::Step;

// Default of step 48. Only the exact text "230V" gives 360; "400V", "575V" and an empty text all
// give 720.
Rule brakingLevel()
{
    return [](const Context &c, int) { return c.classText == "230V" ? 360 : 720; };
}
// Default code of step 66, which depends on class and region together: "400V" gives 9 in the US
// and 6 elsewhere, "230V" gives 0 in Japan and 3 elsewhere.
Rule avrVoltage()
{
    return [](const Context &c, int) {
        if (c.classText == "400V")
            return c.region == US ? 9 : 6;
        if (c.classText == "230V")
            return c.region == JP ? 0 : 3;
        // No default for this class. checkList reads a negative value as "each item is marked", so
        // -1 must not be replaced by some real code.
        return -1;
    };
}

// One row per step, with two exceptions that the counts in TheTestTableCoversEveryStep rely on.
// Step 101 is split into three rows because input toggle 2 defaults to "NC" in the US and "NO"
// elsewhere. Steps 64 and 65 each paint one button of the same AVR group, whose default is button
// 2.
const std::vector<Step> &Steps::table()
{
    // Built at the first call and kept, so the returned reference stays valid. In a bar row the
    // numbers are step, slider indices and default in slider units; in a list row they are step,
    // list number, characters read and default. For example, list(24, 4, 2, all(8)) says that step
    // 24 leaves list 4 unmarked while the first two characters of its item read as 8. The
    // multi-speed row is written out in braces because MarkSteps has no builder for that kind.
    static const std::vector<Step> table = {
        bar(1, {0}, regions(50, 60, 60)),
        bar(2, {1}, regions(50, 60, 60)),
        bar(3, {2}, all(-9701)),
        bar(4, {3}, all(-9701)),
        bar(5, {4}, all(0)),
        list(6, 1, 1, all(1)),
        list(7, 2, 1, all(1)),
        bar(8, {5}, all(0)),
        bar(9, {6}, all(0)),
        bar(10, {7}, all(0)),
        bar(11, {8}, all(100)),
        list(12, 3, 1, all(1)),
        bar(13, {120}, all(0)),
        bar(14, {121}, all(0)),
        bar(15, {122}, all(20)),
        bar(16, {123}, all(100)),
        list(17, 38, 1, all(1)),
        bar(18, {124}, all(0)),
        bar(19, {125}, all(0)),
        bar(20, {126}, all(-100)),
        bar(21, {127}, all(100)),
        list(22, 37, 1, all(0)),
        list(23, 39, 1, all(0)),
        list(24, 4, 2, all(8)),
        list(25, 40, 1, all(0)),
        {26, Kind::MultiSpeed, range(55, 69), all(0)},
        bar(27, {46}, all(10)),
        list(28, 15, 2, all(0)),
        group(29, "VBoost", {1}, 0),
        bar(30, {14}, all(10)),
        bar(31, {15}, all(50)),
        bar(32, {16}, all(100)),
        list(33, 5, 1, all(0)),
        bar(34, {48}, all(5)),
        list(35, 19, 1, all(6)),
        bar(36, range(150, 163), all(0)),
        group(37, "DCBrake", {1}, 0),
        bar(38, {10}, all(5)),
        bar(39, {11}, all(0)),
        bar(40, {12}, all(0)),
        bar(41, {13}, all(0)),
        list(42, 41, 1, all(1)),
        bar(43, {132}, all(30)),
        bar(44, {130}, all(0)),
        bar(45, {131}, all(0)),
        bar(46, {70}, all(0)),
        list(47, 42, 1, all(0)),
        bar(48, {133}, brakingLevel()),
        bar(49, {17}, all(0)),
        bar(50, {18}, all(0)),
        bar(51, {19}, all(0)),
        bar(52, {20}, all(0)),
        bar(53, {21}, all(0)),
        bar(54, {22}, all(5)),
        bar(55, {23}, all(5)),
        bar(56, {24}, all(5)),
        group(57, "PID", {1}, 0),
        bar(58, {25}, all(10)),
        bar(59, {26}, all(-9991)),
        bar(60, {27}, all(0)),
        bar(61, {28}, all(100)),
        list(62, 6, 1, all(0)),
        bar(63, {54}, all(30)),
        group(64, "AVR", {0}, 2),
        group(65, "AVR", {1}, 2),
        list(66, 7, 2, avrVoltage()),
        bar(67, {29}, all(-9851)),
        bar(68, {30}, all(-9851)),
        list(69, 8, 1, all(0)),
        bar(70, {31}, all(0)),
        bar(71, {32}, all(0)),
        list(72, 23, 2, all(0)),
        list(73, 9, 1, all(0)),
        list(74, 10, 1, all(0)),
        bar(75, {135}, all(2)),
        bar(76, {136}, all(2)),
        bar(77, {244}, all(0)),
        bar(78, {245}, all(0)),
        bar(79, {33}, all(1000)),
        list(80, 11, 1, all(1)),
        bar(81, {140}, all(0)),
        bar(82, {141}, all(0)),
        bar(83, {142}, all(0)),
        bar(84, {143}, all(0)),
        bar(85, {144}, all(0)),
        bar(86, {145}, all(0)),
        list(87, 12, 1, all(1)),
        bar(88, {34}, all(120)),
        bar(89, {35}, all(10)),
        list(90, 46, 1, all(1)),
        bar(91, {138}, all(120)),
        bar(92, {139}, all(10)),
        text(93, 36, all(18)),
        text(94, 37, all(16)),
        text(95, 38, regions(3, 13, 3)),
        text(96, 39, all(2)),
        text(97, 40, all(1)),
        text(98, 41, all(3)),
        text(99, 42, all(2)),
        text(100, 9, all(1)),
        toggle(101, Kind::InputToggle, {0, 1, 3, 4, 5, 6, 7, 8}, "NO"),
        toggle(101, Kind::InputToggle, {2}, "NO", {EU, JP}),
        toggle(101, Kind::InputToggle, {2}, "NC", {US}),
        list(102, 75, 1, all(0)),
        bar(103, {256}, all(3000)),
        list(104, 76, 1, all(0)),
        list(105, 77, 1, all(0)),
        list(106, 78, 1, all(0)),
        list(107, 20, 2, all(1)),
        list(108, 21, 2, all(0)),
        list(109, 34, 2, all(3)),
        list(110, 35, 2, all(7)),
        list(111, 36, 2, all(8)),
        list(112, 22, 2, all(5)),
        toggle(113, Kind::OutputToggle, range(0, 4), "NO"),
        toggle(114, Kind::OutputToggle, {5}, "NC"),
        list(115, 71, 1, all(1)),
        bar(116, {51}, all(1000)),
        bar(117, {246}, all(1000)),
        bar(118, {52}, all(0)),
        bar(119, {53}, all(0)),
        bar(120, {247}, all(0)),
        bar(121, {248}, all(0)),
        bar(122, {255}, all(0)),
        bar(123, {253}, all(80)),
        list(124, 72, 1, all(0)),
        bar(125, {254}, all(0)),
        list(126, 14, 1, all(0)),
        bar(127, {43}, all(10)),
        bar(128, {44}, all(10)),
        list(129, 43, 1, all(0)),
        list(130, 44, 1, all(0)),
        list(131, 45, 1, all(0)),
        bar(132, {137}, all(0)),
        list(133, 16, 1, all(0)),
        list(134, 73, 1, all(0)),
        list(135, 80, 1, all(0)),
        bar(136, {49}, all(30)),
        bar(137, {50}, all(10)),
        list(138, 17, 1, all(0)),
        list(139, 18, 1, all(0)),
        list(140, 24, 2, all(0)),
        list(141, 74, 1, all(0)),
        list(142, 27, 2, referenceCapacity()),
        list(143, 28, 2, all(1)),
        bar(144, {72}, all(100)),
        bar(145, {93}, regions(50, 60, 60)),
        bar(146, {94}, regions(50, 60, 60)),
        bar(147, {95}, all(-9701)),
        bar(148, {96}, all(-9701)),
        bar(149, {97}, all(0)),
        group(150, "VBoost2", {1}, 0),
        bar(151, {98}, all(10)),
        bar(152, {99}, all(50)),
        list(153, 31, 1, all(0)),
        bar(154, {211}, all(0)),
        bar(155, {212}, all(0)),
        bar(156, {100}, all(-9851)),
        bar(157, {101}, all(-9851)),
        list(158, 32, 1, all(0)),
        bar(159, {102}, all(0)),
        bar(160, {103}, all(0)),
        bar(161, {104}, all(1000)),
        list(162, 33, 1, all(1)),
        list(163, 29, 2, referenceCapacity()),
        list(164, 25, 2, all(1)),
        bar(165, {92}, all(100)),
        list(166, 13, 1, all(0)),
        list(167, 47, 1, all(0)),
        list(168, 48, 1, all(0)),
        bar(169, {45}, all(60)),
        bar(170, {217}, all(180)),
        bar(171, {218}, all(80)),
        bar(172, {219}, all(0)),
        bar(173, {220}, all(40)),
        list(174, 49, 1, all(0)),
        bar(175, {221}, all(500)),
        list(176, 51, 2, all(2)),
        list(177, 53, 2, all(4)),
        list(178, 54, 2, all(1)),
        list(179, 55, 1, all(7)),
        list(180, 56, 2, all(0)),
        list(181, 57, 1, all(1)),
        bar(182, {222}, all(0)),
    };
    return table;
}

const std::vector<Step> &steps() { return Steps::table(); }

// Uses the overload without a document, which finds its window by itself and raises an error if
// there is no fitting one. A test with two windows open should pass the document explicitly, as
// the German test does.
void mark() { marking::MarkDA300Changes(); }

// Gives the shared checks the same run as mark(); checkStep hands it on as the callback for value
// texts, option groups and toggles.
void Steps::runMarking() { mark(); }

// Tries the default d and d + 1 on slider i and looks at the colour of the value box with the same
// index. The neighbour is always one unit above, so the smallest possible change has to be
// noticed.
void Steps::checkBar(frmDocTitan &doc, int i, int d)
{
    forms::ScrollBar &bar = doc.HScroll1(i);
    // A row held by another row's limit gets room for the default and one more unit.
    const int min = bar.Min(), max = bar.Max();
    // Without the extra room the neighbour could not be set. With a default of 100 on a slider
    // whose upper end is 100, Max becomes 101 for the length of the check.
    if (d + 1 > bar.high())
        bar.setMax(static_cast<std::int16_t>(d + 1));
    // The lower end needs only the default itself, since no value below d is tried.
    if (d < bar.low())
        bar.setMin(static_cast<std::int16_t>(d));
    checkSlider(bar, doc.Tab1P(i), d, d + 1, mark);
    // Both limits go back to what they were, so that later steps on the same window meet the
    // limits it had before. The expectations in checkSlider are non-fatal, so a wrong colour does
    // not skip this.
    bar.setMin(static_cast<std::int16_t>(min));
    bar.setMax(static_cast<std::int16_t>(max));
}

// Chooses the items by the code at their start and not by position, so the order of the list does
// not matter. A fatal failure here returns to checkStep, which then leaves the step; checkSteps
// goes on with the next one.
void Steps::checkList(frmDocTitan &doc, const Step &s, int i, int d)
{
    forms::ComboBox &list = doc.combo(i);
    // Reached for step 66 with a class such as "575V", where avrVoltage() gives -1.
    if (d < 0) {
        // No default: whatever the list holds is marked.
        for (int n = 0; n < list.ListCount(); ++n) {
            list.setListIndex(n);
            mark();
            EXPECT_EQ(list.BackColor(), Marked) << "item '" << list.Text() << "'";
        }
        return;
    }
    // The first item whose code is d and the first whose code differs; either is -1 if the list
    // has no such item.
    const auto [atDefault, other] = defaultAndOtherItem(list, s.prefix, d);
    // Both items must exist before checkListItems runs, because -1 is no item and selecting it
    // would test nothing.
    ASSERT_TRUE(atDefault >= 0) << "no item has the default code " << d;
    ASSERT_TRUE(other >= 0);
    checkListItems(list, atDefault, other, mark);
}

forms::ControlArray<forms::OptionButton> &Steps::optionGroup(frmDocTitan &doc, const std::string &name)
{
    return doc.optionGroup(name);
}

// Guards the typed table against a dropped or doubled row, which the other tests would not notice:
// they check only the steps they find in it.
TEST(DA300MarkingTable, TheTestTableCoversEveryStep)
{
    // A set, since several rows may share a step number. 182 different numbers with 1 as the
    // smallest and 182 as the largest leave no gap.
    std::set<int> seen;
    size_t controls = 0;
    for (const Step &s : steps()) {
        seen.insert(s.step);
        // Leaves out the US row for input toggle 2, the one input row limited to a single region,
        // because the row for Europe and Japan already counts that toggle. Step 101 thus adds 8 +
        // 1 = 9 controls.
        if (!(s.kind == Kind::InputToggle && s.regionsOf.size() == 1))
            controls += s.controls.size();
    }
    EXPECT_EQ(seen.size(), 182u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 182);
    // 182 steps with one control each, plus 14 more for the 15 boxes of step 26, 13 more for the
    // 14 sliders of step 36, 8 more for step 101 and 4 more for step 113, make 221.
    EXPECT_EQ(controls, 221u);
}

// The program's table names each parameter once, by the code the catalogue knows it by, paints
// the control the catalogue gives for that code, and paints 221 controls.
TEST(DA300MarkingTable, NamesEachParameterOnceAndPaintsItsCatalogueControl)
{
    const document::ParameterCatalogue &catalogue = document::da300::catalogue();
    std::vector<std::string_view> codes;
    // The check adds to this and to codes without clearing them, so both start empty.
    int controls = 0;
    // Steps 64 and 65 paint the two non-default buttons of the one AVR parameter.
    ASSERT_NO_FATAL_FAILURE(checkMarkTableAgainstCatalogue(marking::da300::markTable(), catalogue, 65, codes, controls));
    // Row 65 is passed as the repeated step, so its code is not in codes; with it the AVR
    // parameter would be named twice and this would fail.
    EXPECT_TRUE(testsupport::namesEachParameterOnce(catalogue, codes));
    // Row 65 does count here, because it paints a button of its own. The total has to agree with
    // the one of the typed table above.
    EXPECT_EQ(controls, 221);
}

TEST_F(MarkingTest, EveryTitanStepLeavesItsDefaultUnmarkedAndMarksANeighbour)
{
    // Three class texts in three regions give nine documents, each going through the whole table.
    for (const char *cls : kClasses) {
        for (Region region : {EU, US, JP}) {
            // Comes before createTitan, so that the document is created under the region its
            // defaults are expected for.
            setRegion(region);
            // The AVR voltage list holds the items of the class the document was created with.
            frmDocTitan &doc = createTitan(">kTORVA< ZN titan 22", false, std::string(cls) == "230V" ? "230V" : "400V");
            // Replaces the text after creation. A "575V" document is therefore created as "400V"
            // and only then shows a class the rules have no own defaults for: the AVR list must be
            // marked at each item, and the braking level is still 720.
            doc.InvClass.setText(cls);
            Steps::checkSteps(region, Context{region, cls, &doc}, cls);
            // The checks have edited the document, so its change flag is put back before Unload;
            // the test expects at the end that no message box was shown.
            doc.FileChange.setText("No");
            doc.Unload();
        }
    }
    // Checked once after the loops, so a message box or logged error from any of the nine passes
    // fails the test.
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_TRUE(env.errors.errors.empty());
}

// ---------------------------------------------------------------- the order of the runs

// Records the order in which a marking run repaints the controls of a document.
class PaintLog {
public:
    // Attaches one observer to each control of the document. The log sees only paints from here
    // on, so a test sets up its colours and captions before creating it.
    explicit PaintLog(frmDocTitan &doc)
    {
        for (forms::Control *c : doc.controls())
            m_ids.push_back({c, c->addObserver([this](forms::Control &ctl, forms::Prop p) {
                                 // Both properties matter: boxes, lists and option buttons show a
                                 // mark by colour, toggles by a bold font. Other changes, such as
                                 // a new text, are not recorded.
                                 if (p == forms::Prop::Colors || p == forms::Prop::Font)
                                     painted.push_back(ctl.displayName());
                             })});
    }
    // The observers hold a pointer to this log, so they must go before it does. The controls must
    // still exist at this point, which means the document may not be unloaded while a log is
    // alive.
    ~PaintLog()
    {
        for (auto &[c, id] : m_ids)
            c->removeObserver(id);
    }
    // A copy would remove the same observers a second time, while the callbacks would still write
    // to the first log.
    PaintLog(const PaintLog &) = delete;
    PaintLog &operator=(const PaintLog &) = delete;

    // The painted names among these, in the order painted.
    std::vector<std::string> of(const std::vector<std::string> &names) const
    {
        const std::set<std::string> wanted(names.begin(), names.end());
        std::vector<std::string> out;
        // Walks the log and not the wanted names, so the order of painting is kept and a control
        // painted twice appears twice. Comparing the result with a plain list of names therefore
        // also proves that each was painted exactly once.
        for (const std::string &n : painted)
            if (wanted.count(n))
                out.push_back(n);
        return out;
    }

    // Display names in the order of the notifications, repeats included.
    std::vector<std::string> painted;

private:
    // Each control with the id its own addObserver call returned; the two are needed together to
    // remove the observer. The controls are not owned.
    std::vector<std::pair<forms::Control *, int>> m_ids;
};

// Builds names in the form the log records, both ends included: names("Tab1P", 55, 57) gives
// "Tab1P(55)", "Tab1P(56)" and "Tab1P(57)".
std::vector<std::string> names(const char *array, int first, int last)
{
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i)
        out.push_back(std::string(array) + "(" + std::to_string(i) + ")");
    return out;
}

TEST_F(MarkingTest, TheTitanRunsArePaintedInRisingOrder)
{
    setRegion(EU);
    frmDocTitan &doc = createTitan(">kTORVA< ZN titan 22");
    // Every control of the runs changed while nothing marked, so that the next run paints each.
    // A colour marking never gives makes every repaint show.
    constexpr forms::Color Unpainted = 0x123456;
    // Edits can start a marking run of their own, which would repaint the controls during the
    // set-up and leave nothing for the logged run to show.
    marking::MarkingSuppressed = 1;
    for (int i = 55; i <= 69; ++i)
        doc.Tab1P(i).setBackColor(Unpainted);
    for (int i = 150; i <= 163; ++i)
        doc.Tab1P(i).setBackColor(Unpainted);
    // Toggles are marked by boldness, so a caption away from the default is what makes the run
    // change them. In Europe all nine inputs default to "NO".
    for (int j = 0; j <= 8; ++j)
        doc.InputToggle(j).setCaption("NC");
    // Output 5 is the one output that defaults to "NC", so it takes the opposite caption from the
    // others.
    for (int j = 0; j <= 5; ++j)
        doc.OutputToggle(j).setCaption(j == 5 ? "NO" : "NC");
    // The order of steps 107 to 112, which is not the order of the list numbers: list 22 comes
    // last.
    const char *const outputs[] = {"Combo20", "Combo21", "Combo34", "Combo35", "Combo36", "Combo22"};
    for (const char *o : outputs) {
        // Skips the five letters of "Combo" and reads the number behind them.
        doc.combo(std::atoi(o + 5)).setBackColor(Unpainted);
    }
    // Has to be lifted before mark(), since a suppressed run paints nothing and the log would stay
    // empty.
    marking::MarkingSuppressed = 0;

    PaintLog log(doc);
    mark();
    // Left side: what was painted, in that order. Right side: the rising order it must have. A
    // missing, repeated or swapped control fails the comparison.
    EXPECT_EQ(log.of(names("Tab1P", 55, 69)), names("Tab1P", 55, 69));
    EXPECT_EQ(log.of(names("Tab1P", 150, 163)), names("Tab1P", 150, 163));
    EXPECT_EQ(log.of(names("InputToggle", 0, 8)), names("InputToggle", 0, 8));
    EXPECT_EQ(log.of(names("OutputToggle", 0, 5)), names("OutputToggle", 0, 5));
    const std::vector<std::string> outputOrder(std::begin(outputs), std::end(outputs));
    EXPECT_EQ(log.of(outputOrder), outputOrder);
    doc.FileChange.setText("No");
}

// ---------------------------------------------------------------- new documents

TEST_F(MarkingTest, ANewTitanShowsNoMarkAndHasNoChanges)
{
    // Two languages, three regions and three models give 18 new documents, none of them edited
    // before the checks.
    for (bool german : {false, true}) {
        for (Region region : {EU, US, JP}) {
            setRegion(region);
            for (const char *model : {">kTORVA< ZN titan 11", ">kTORVA< ZN titan 22", ">kTORVA< ZN titan 37"}) {
                SCOPED_TRACE(std::string(model) + (german ? " de" : " en") + " region " + std::to_string(region));
                frmDocTitan &doc = createTitan(model, german);
                // Creating and filling a document must not itself count as a change by the user.
                EXPECT_EQ(doc.FileChange.Text(), "No");
                // The German filler gives input 3 "03-CF2(Fix B)" and "NO" in every region: in the
                // US region both differ from the defaults.
                const std::vector<std::string> expected =
                    german && region == US ? std::vector<std::string>{"Tab1P(38)", "InputToggle(2)"}
                                           : std::vector<std::string>{};
                // Looks only at visible controls; the hidden ones are compared with the table
                // separately below.
                EXPECT_EQ(visibleMarks(doc), expected);
                // Inputs 6 to 8 and outputs 13 to 15 are hidden; they carry the marks of the table.
                const std::pair<int, int> hiddenInputs[] = {{41, 3}, {42, 2}, {9, 1}};
                // Pairs of box index and default function, the same as in steps 98 to 100. No
                // fixed colour is expected: the box must be marked exactly when the code in its
                // text differs from the default.
                for (const auto &[i, dflt] : hiddenInputs)
                    EXPECT_EQ(doc.Tab1P(i).BackColor(), code(doc.Tab1P(i).Text(), 2) != dflt ? Marked : Window)
                        << "Tab1P(" << i << ") " << doc.Tab1P(i).Text();
                // The defaults of steps 109 to 111 for these lists, checked in the same way as the
                // hidden inputs.
                const std::pair<forms::ComboBox *, int> hiddenOutputs[] = {{&doc.Combo34, 3}, {&doc.Combo35, 7}, {&doc.Combo36, 8}};
                for (const auto &[list, dflt] : hiddenOutputs)
                    EXPECT_EQ(list->BackColor(), code(list->Text(), 2) != dflt ? Marked : Window)
                        << list->displayName() << " " << list->Text();
                // Toggles 2 to 4 belong to outputs 13 to 15, hence 11 + j in the message. Their
                // default is "NO", so any other caption must show as bold.
                for (int j = 2; j <= 4; ++j)
                    EXPECT_EQ(doc.OutputToggle(j).FontBold(), doc.OutputToggle(j).Caption() != "NO") << "output " << 11 + j;
                doc.Unload();
            }
        }
    }
    // The last passes created German documents; the language is switched back once they are done.
    setGerman(false);
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_TRUE(env.errors.errors.empty());
}

// ---------------------------------------------------------------- edge cases

using Act = std::function<void(frmDocTitan &)>;
using Check = std::function<void(frmDocTitan &)>;

// One row of the edge-case test. The test creates a document, writes the class text, runs act,
// then one marking run, then check; act therefore only has to set values and need not mark.
struct EdgeCase {
    const char *what;
    Region region; // -1: no region button selected
    // Written to the document after creation. Only "230V" also creates a 230V document; any other
    // text, even an empty one, starts from a 400V document.
    const char *classText;
    Act act;
    Check check;
};

// Judges by colour alone, so it fits boxes and lists but not toggles, whose mark is the bold font.
void expectMarked(const forms::Control &c, bool marked) { EXPECT_EQ(c.BackColor(), marked ? Marked : Window) << c.displayName(); }

// The item of a list whose first two characters give the code.
void pickCode(forms::ComboBox &list, int wanted)
{
    // Takes the first match. A text that does not start with a number reads as 0, so asking for
    // code 0 would also accept such an item.
    for (int n = 0; n < list.ListCount(); ++n)
        if (code(list.List(n), 2) == wanted) {
            list.setListIndex(n);
            return;
        }
    // Non-fatal: the selection stays as it was and the case goes on, so a failing colour check
    // after this message may only be its consequence.
    ADD_FAILURE() << list.displayName() << " has no item with code " << wanted;
}

// Returns a function that runs later, once a document exists. It captures by value because the
// index list passed in is gone by then.
Act sliders(std::vector<int> indices, int value)
{
    return [=](frmDocTitan &d) {
        for (int i : indices)
            d.HScroll1(i).setValue(static_cast<std::int16_t>(value));
    };
}
// Counterpart of sliders(): value box i shows the mark of slider i, so both take the same indices.
Check boxes(std::vector<int> indices, bool marked)
{
    return [=](frmDocTitan &d) {
        for (int i : indices)
            expectMarked(d.Tab1P(i), marked);
    };
}
Act avrCode(int c)
{
    return [c](frmDocTitan &d) { pickCode(d.Combo7, c); };
}
Check list7(bool marked)
{
    return [marked](frmDocTitan &d) { expectMarked(d.Combo7, marked); };
}
// Input 3 with a function and a caption; every other input toggle gets the other caption.
Act input3(int function, const char *caption, const char *others)
{
    // Keeps the caption pointers, not copies of the texts, so callers should pass string literals.
    return [=](frmDocTitan &d) {
        d.Tab1P(38).setText(terminalText(function));
        for (int j = 0; j <= 8; ++j)
            d.InputToggle(j).setCaption(j == 2 ? caption : others);
    };
}
Check inputs(bool input3Marked, bool othersBold)
{
    return [=](frmDocTitan &d) {
        // The function text of input 3 is the regional default in each case that uses this, so
        // only the captions can cause a mark.
        expectMarked(d.Tab1P(38), false);
        for (int j = 0; j <= 8; ++j)
            EXPECT_EQ(d.InputToggle(j).FontBold(), j == 2 ? input3Marked : othersBold) << "input toggle " << j;
    };
}

// Matches none of the three regions. TitanEdgeCases tests for it and switches the region buttons
// off instead of passing it to setRegion.
constexpr Region NoRegion = static_cast<Region>(-1);

// The expected marks are written out in each row and not taken from the step table, so a mistake
// in the table's rules cannot hide here. Several rows sit right beside a default, such as 360 and
// 361 for the 230V class.
const EdgeCase kEdgeCases[] = {
    {"no region selected: 60 Hz is a change", NoRegion, "400V",
     [](frmDocTitan &d) {
         // Going up to 60, sliders 1 and 94 move before 0 and 93; going down to 50, the next case
         // moves them the other way round. Keep these orders, since one slider's limit can hold
         // another.
         for (int i : {1, 94, 0, 93})
             d.HScroll1(i).setValue(60);
     },
     boxes({0, 1, 93, 94}, true)},
    {"no region selected: 50 Hz is the default", NoRegion, "400V",
     [](frmDocTitan &d) {
         for (int i : {0, 93})
             d.HScroll1(i).setValue(50);
         for (int i : {1, 94})
             d.HScroll1(i).setValue(50);
     },
     boxes({0, 1, 93, 94}, false)},
    {"US expects 60 Hz", US, "400V",
     [](frmDocTitan &d) {
         for (int i : {1, 94, 0, 93})
             d.HScroll1(i).setValue(60);
     },
     boxes({0, 1, 93, 94}, false)},
    {"Japan expects 60 Hz", JP, "400V",
     [](frmDocTitan &d) {
         for (int i : {1, 94, 0, 93})
             d.HScroll1(i).setValue(60);
     },
     boxes({0, 1, 93, 94}, false)},
    {"Japan: 50 Hz is a change", JP, "400V", sliders({0, 93}, 50), boxes({0, 93}, true)},
    {"US input 3 with 13 and NC is unmarked", US, "400V", input3(13, "NC", "NO"), inputs(false, false)},
    {"US input 3 with NO is bold, the others with NC", US, "400V", input3(13, "NO", "NC"), inputs(true, true)},
    {"Europe input 3 with NC is bold", EU, "400V", input3(3, "NC", "NO"), inputs(true, false)},
    {"B096 360 for 230V", EU, "230V", sliders({133}, 360), boxes({133}, false)},
    {"B096 361 is a change for 230V", EU, "230V", sliders({133}, 361), boxes({133}, true)},
    {"B096 720 for 400V", US, "400V", sliders({133}, 720), boxes({133}, false)},
    {"B096 720 for another class", JP, "200-240V", sliders({133}, 720), boxes({133}, false)},
    {"B096 720 for an empty class", EU, "", sliders({133}, 720), boxes({133}, false)},
    {"A082 3 for 230V in Europe", EU, "230V", avrCode(3), list7(false)},
    {"A082 3 for 230V in the US", US, "230V", avrCode(3), list7(false)},
    {"A082 0 for 230V in Japan", JP, "230V", avrCode(0), list7(false)},
    {"A082 3 is a change for 230V in Japan", JP, "230V", avrCode(3), list7(true)},
    {"A082 6 for 400V in Europe", EU, "400V", avrCode(6), list7(false)},
    {"A082 9 for 400V in the US", US, "400V", avrCode(9), list7(false)},
    {"A082 6 is a change for 400V in the US", US, "400V", avrCode(6), list7(true)},
    {"A082 6 for 400V in Japan", JP, "400V", avrCode(6), list7(false)},
    {"A082 is marked for another class", EU, "400 V", avrCode(6), list7(true)},
    {"A082 is marked for an empty class", EU, "", avrCode(9), list7(true)},
    {"an empty reference text expects capacity code 0", EU, "400V",
     [](frmDocTitan &d) {
         // An empty text has no number to read, so the expected code is 0. Lists 27 and 29 belong
         // to steps 142 and 163, the two steps whose default comes from this reference text.
         d.Defaults(0).setText("");
         pickCode(d.Combo27, 0);
         pickCode(d.Combo29, 0);
     },
     [](frmDocTitan &d) {
         expectMarked(d.Combo27, false);
         expectMarked(d.Combo29, false);
     }},
    {"F002 -9701 (30.0 s) is the default", EU, "400V", sliders({2}, -9701), boxes({2}, false)},
    {"F002 -9700 (30.1 s) is a change", EU, "400V", sliders({2}, -9700), boxes({2}, true)},
    {"AVR(0) selected", EU, "400V", [](frmDocTitan &d) { d.AVR(0).setValue(true); },
     [](frmDocTitan &d) {
         // Compares with the colour values themselves and not with the named constants, so a
         // change of the constants would show up here.
         EXPECT_EQ(d.AVR(0).BackColor(), 0xC0C0FFu);
         EXPECT_EQ(d.AVR(1).BackColor(), 0x8000000Fu);
     }},
    {"AVR(2) selected leaves it alone", EU, "400V",
     [](frmDocTitan &d) {
         // Gives the default button a colour of its own and selects button 0 first, so that
         // returning to button 2 has a mark to clear. The two others must get their plain colour
         // back while button 2 keeps the one set here.
         d.AVR(2).setBackColor(0x123456);
         d.AVR(0).setValue(true);
         d.AVR(2).setValue(true);
     },
     [](frmDocTitan &d) {
         EXPECT_EQ(d.AVR(0).BackColor(), 0x8000000Fu);
         EXPECT_EQ(d.AVR(1).BackColor(), 0x8000000Fu);
         EXPECT_EQ(d.AVR(2).BackColor(), 0x123456u);
     }},
    {"a model text that is no titan text is marked by the same table", EU, "400V",
     [](frmDocTitan &d) {
         d.InvModel.setText(">kTORVA< ZN marabou 2.2");
         d.InvCurrent.setText("5.5");
         d.HScroll1(2).setValue(-9700);
     },
     [](frmDocTitan &d) {
         // Slider 2 was moved one unit off its default, slider 3 was not touched: the changed
         // model text must neither stop the marking nor add marks.
         expectMarked(d.Tab1P(2), true);
         expectMarked(d.Tab1P(3), false);
         expectMarked(d.Tab1P(33), false); // B012 stays 100.0 %, not the current
         expectMarked(d.Combo5, false);
     }},
};

TEST_F(MarkingTest, TitanEdgeCases)
{
    for (const EdgeCase &c : kEdgeCases) {
        SCOPED_TRACE(c.what);
        if (c.region == NoRegion) {
            setRegion(EU);
            // The region is first set to Europe, then all three buttons are cleared, which leaves
            // no region selected. The cases show that 50 Hz then counts as the default, as in
            // Europe.
            for (int r = 0; r < 3; ++r)
                options().Defaults(r).setValue(false);
        } else {
            // Needed in each pass, because a case without a region leaves the buttons off for the
            // next one.
            setRegion(c.region);
        }
        frmDocTitan &doc = createTitan(">kTORVA< ZN titan 22", false, std::string(c.classText) == "230V" ? "230V" : "400V");
        doc.InvClass.setText(c.classText);
        // Covers the edits as well as the run, because an edit may start marking too. A result of
        // 0 means that no run-time error was raised.
        EXPECT_EQ(testsupport::errorOf([&] {
                      c.act(doc);
                      mark();
                  }),
                  0);
        c.check(doc);
        doc.FileChange.setText("No");
        doc.Unload();
    }
    EXPECT_TRUE(env.errors.errors.empty());
}

// The same values on both windows, set while nothing marks.
void changeQuietly(frmDocTitan &doc)
{
    // Holds back marking during the edits, so that the caller's single run has to produce all the
    // marks. The caller must start that run itself after this returns.
    marking::MarkingSuppressed = 1;
    doc.HScroll1(2).setValue(-9500); // F002
    // Neither 360 nor 720, so it is a change for any class.
    doc.HScroll1(133).setValue(700); // B096
    // No class and region has 7 as its default (they are 0, 3, 6 and 9), so the list is marked in
    // all three regions.
    pickCode(doc.Combo7, 7);         // A082
    doc.AVR(0).setValue(true);       // A081
    doc.InputToggle(4).setCaption("NC");
    doc.OutputToggle(5).setCaption("NO");
    doc.Tab1P(60).setText("12.5"); // A026
    doc.Tab1P(9).setText(terminalText(7));
    // The German filler's input 3 differs from the English one's in the US region.
    doc.Tab1P(38).setText(terminalText(13));
    // Together with function 13 this is the US default of input 3, and a change in Europe and
    // Japan. Both windows get the same values, so the difference between the fillers cannot reach
    // the comparison.
    doc.InputToggle(2).setCaption("NC");
    marking::MarkingSuppressed = 0;
}

TEST_F(MarkingTest, AGermanTitanGetsTheMarksOfAnEnglishOne)
{
    for (Region region : {EU, US, JP}) {
        setRegion(region);
        frmDocTitan &english = createTitan(">kTORVA< ZN titan 22");
        changeQuietly(english);
        // Names the document, because two windows are open at once later in the pass and the
        // overload without an argument would choose one by itself.
        marking::MarkDA300Changes(english);
        // A copy of the colours and boldness at this moment, taken before the German window
        // exists, so nothing done to that window can alter it.
        const auto englishLooks = looks(english);
        // Without a mark known to be there, two windows that were both left unpainted would also
        // compare as equal.
        EXPECT_EQ(english.Tab1P(2).BackColor(), Marked);
        frmDocTitan &german = createTitan(">kTORVA< ZN titan 22", true);
        changeQuietly(german);
        marking::MarkDA300Changes(german);
        const auto germanLooks = looks(german);
        for (const auto &[name, look] : englishLooks) {
            const auto it = germanLooks.find(name);
            ASSERT_NE(it, germanLooks.end()) << name;
            EXPECT_EQ(it->second, look) << name << " region " << region;
        }
        // The loop only proves that each English control has a German counterpart; equal sizes
        // rule out extra controls on the German side.
        EXPECT_EQ(germanLooks.size(), englishLooks.size());
        english.FileChange.setText("No");
        german.FileChange.setText("No");
        english.Unload();
        german.Unload();
        // The next pass creates its English document first, so the language must be back by then.
        setGerman(false);
    }
}

TEST_F(MarkingTest, TheUnmarkedTitanControlsKeepTheirLook)
{
    setRegion(EU);
    frmDocTitan &doc = createTitan(">kTORVA< ZN titan 22");
    // H020 (motor constant), H050 (speed gain), H005, H205, the shared multi-speed slider.
    const std::vector<int> unmarked = {80, 164, 71, 91};
    // The colours each box has on a new document. They are compared with themselves later, so no
    // particular colour is assumed.
    std::map<int, forms::Color> before;
    for (int i : unmarked)
        before[i] = doc.Tab1P(i).BackColor();
    for (int i : unmarked) {
        forms::ScrollBar &bar = doc.HScroll1(i);
        // Jumps to the upper end, or to the lower one if the slider is already at the top, so the
        // value really changes whatever it started at.
        bar.setValue(bar.Value() == bar.high() ? bar.low() : bar.high());
    }
    mark();
    for (int i : unmarked)
        EXPECT_EQ(doc.Tab1P(i).BackColor(), before[i]) << "Tab1P(" << i << ")";
    doc.FileChange.setText("No");
}

// ---------------------------------------------------------------- failures

TEST_F(MarkingTest, WithoutATitanDocumentDA300MarkingRaises)
{
    // Must come before create(): this part depends on no window being open.
    EXPECT_EQ(testsupport::errorOf([] { marking::MarkDA300Changes(); }), 91) << "no child window";
    setRegion(EU);
    // Opens a window of the other family, so the marking now finds a document, but not one it can
    // work on. The error number must differ from the one above.
    create(">kTORVA< ZN marabou 2.2", "400V");
    EXPECT_EQ(testsupport::errorOf([] { marking::MarkDA300Changes(); }), 438) << "an RO100-family window";
}

TEST_F(MarkingTest, WhileSuppressedTitanMarkingPaintsNothing)
{
    setRegion(EU);
    frmDocTitan &doc = createTitan(">kTORVA< ZN titan 22");
    doc.HScroll1(3).setValue(-9000);
    // The edit alone has to mark the box, with no call to mark(). This fatal check stands before
    // the flag is set, so stopping here leaves no suppression behind.
    ASSERT_EQ(doc.Tab1P(3).BackColor(), Marked) << "the edit marks its box";
    marking::MarkingSuppressed = 1;
    // The value is back at its default, yet the box must keep its outdated mark: neither the edit
    // nor the direct call to mark() may paint while the flag is set.
    doc.HScroll1(3).setValue(-9701);
    mark();
    EXPECT_EQ(doc.Tab1P(3).BackColor(), Marked);
    marking::MarkingSuppressed = 0;
    // The run after the flag is cleared catches up, because it compares the present value with the
    // default and needs no record of the edits it missed.
    mark();
    EXPECT_EQ(doc.Tab1P(3).BackColor(), Window);
    doc.FileChange.setText("No");
}

// The sliders whose default is their design value follow the catalogue in every size and region
// (the class text plays no part in their defaults).
TEST_F(MarkingTest, EveryTitanSliderWithTheDesignValueAsDefaultIsMarkedExactlyAwayFromIt)
{
    for (Region region : {EU, US, JP}) {
        setRegion(region);
        for (const char *size : {"11", "15", "18", "22", "30", "37"}) {
            SCOPED_TRACE(std::string(size) + " region " + std::to_string(region));
            frmDocTitan &doc = createTitan(std::string(">kTORVA< ZN titan ") + size);
            // Both are only added to by the check, so each document starts with new ones.
            int checked = 0;
            std::vector<std::string> unmarked;
            checkDesignValueSliders(doc, marking::da300::markRules(), document::da300::catalogue(), mark, checked,
                                    unmarked);
            // Sliders whose rule does not use the design value are skipped without a message, so a
            // fixed count is what reveals a rule that has changed its basis.
            EXPECT_EQ(checked, 108);
            // The motor data sliders the marking leaves alone.
            const std::vector<std::string> motorData = {"H005", "H020", "H021", "H022", "H023", "H024", "H030",
                                                        "H031", "H032", "H033", "H034", "H050", "H051", "H052",
                                                        "H060", "H070", "H071", "H072", "H205"};
            // The comparison includes the order, which is that of the catalogue. A slider that
            // gains a marking rule has to leave this list.
            EXPECT_EQ(unmarked, motorData);
            doc.FileChange.setText("No");
            doc.Unload();
        }
    }
    EXPECT_TRUE(env.errors.errors.empty());
}

} // namespace
} // namespace da300marking

namespace {

// The user drags A004 of a new titan 22 away from its default and back.
TEST_F(MarkingTest, ChangingA004OfANewTitanPaintsItsBoxAndSettingItBackClearsIt)
{
    setRegion(EU);
    frmDocTitan &doc = createTitan(">kTORVA< ZN titan 22");
    // The scroll back to 50 only makes sense if the new document starts there, so the test stops
    // otherwise.
    ASSERT_EQ(doc.HScroll1(1).Value(), 50);
    // Goes through userScroll and never calls mark(): the scroll itself must lead to the marking
    // and set the change flag.
    doc.HScroll1(1).userScroll(55);
    EXPECT_EQ(doc.Tab1P(1).BackColor(), Marked);
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    doc.HScroll1(1).userScroll(50);
    // Only the mark is expected to go once the value is back at 50; the change flag is not looked
    // at again.
    EXPECT_EQ(doc.Tab1P(1).BackColor(), Window);
    EXPECT_TRUE(env.errors.errors.empty());
    doc.FileChange.setText("No");
}

} // namespace
