/*
 * Checks which controls marking::MarkRO100Changes paints, and when, against a table of expected
 * defaults typed here by hand. Steps::table() gives the expected value of each step; the shared
 * checkSteps takes a created document through them, using the hooks in Steps to test one value at
 * the default and one beside it. The later tests follow a common path: set the region, create a
 * document, edit it, let the marking run, then compare colours. They share global state, namely
 * the active window, marking::MarkingSuppressed and the error and message box records in env. The
 * order of steps matters, because a run that fails part way leaves the later steps unpainted.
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
#include "document/common/SetupDocument.h"
#include "forms/Workspace.h"
#include "support/Errors.h"
#include "document/DocumentFixture.h"
#include "document/common/ParameterCatalogue.h"
#include "document/ro100/RO100Catalogue.h"
#include "marking/MarkingRules.h"
#include "marking/RO100Defaults.h"
#include "support/CatalogueCheck.h"

using namespace orvane;
using namespace orvane::markingtest;

namespace {

// ---------------------------------------------------------------- the defaults, typed from the rules

enum class Variant { Linnet, Marabou, Fulmar };

// A document type to create, with the facts its expected defaults depend on. The two texts go to
// create(); the other two fields are read only by the rules, so they must agree with the name in
// text.
struct Model {
    const char *text;
    const char *voltageClass;
    Variant variant;
    int amps100; // the rated current in hundredths of an ampere
};

// One model per variant is enough for the step-by-step check, which edits each control in turn;
// the 18 models of kModels are kept for the cheaper checks on new documents.
const Model kVariants[] = {
    {">kTORVA< ZN linnet 0.4", "230V", Variant::Linnet, 260},
    {">kTORVA< ZN marabou 2.2", "400V", Variant::Marabou, 550},
    {">kTORVA< ZN fulmar 2.2", "400V", Variant::Fulmar, 550},
};

// What a Rule may look at to work out an expected value. Both pointers are borrowed: the document
// is gone after Unload, so a new Context is built for each document.
struct Context {
    Region region;
    const Model *model;
    frmDocument *doc;
};

// Steps hands itself to MarkSteps as a template argument, so the shared code can reach these
// static functions without virtual calls. They supply what is specific to this family: its table,
// its marking call and its way of finding controls.
struct Steps : MarkSteps<Context, Steps> {
    static const std::vector<Step> &table();
    static void runMarking();
    static void checkBar(frmDocument &doc, int i, int d);
    static void checkList(frmDocument &doc, const Step &s, int i, int d);
    static forms::ControlArray<forms::OptionButton> &optionGroup(frmDocument &doc, const std::string &name);
};
using Rule = Steps::Rule;
using Kind = Steps::Kind;
using Step = Steps::Step;

// The creation-time reference text Defaults(j + k).
Rule referenceText(int j)
{
    // k is the position of the control within its step, counted from 0. Step 90 lists sliders 80
    // to 83 with j = 1, so slider 82 has k = 2 and is compared with Defaults(3). The text is read
    // when the rule is called, not when the table is built, as no document exists by then.
    return [j](const Context &c, int k) { return code(c.doc->Defaults(j + k).Text()); };
}
Rule ratedCurrent()
{
    // The sliders hold the current in hundredths too, so 2.6 A is compared as 260 without any
    // conversion. Steps 47, 68 and 108 have one control each, which is why the position is
    // ignored.
    return [](const Context &c, int) { return c.model->amps100; };
}
Rule v_f()
{
    // Compared with the number that starts the chosen item, such as the 2 of "2-Sensorless
    // Vector", in steps 21 and 102.
    return [](const Context &c, int) { return c.model->variant == Variant::Fulmar ? 2 : 0; };
}

// Each row gives the step number, the controls it paints and the default expected there. The first
// value of regions() is the European one, so step 1 expects 50 in Europe. For lists, the last
// number before the default says how many leading characters form the code: 1 for "2-Internal
// Parameter", 2 for "05-1.1kW/1.5HP", 3 for "230V".
const std::vector<Step> &Steps::table()
{
    static const std::vector<Step> table = {
        bar(1, {0}, regions(50, 60, 60)),
        bar(2, {1}, regions(50, 60, 60)),
        bar(3, {2}, all(100)),
        bar(4, {3}, all(100)),
        bar(5, {4}, all(0)),
        list(6, 1, 1, regions(1, 1, 0)),
        list(7, 2, 1, regions(1, 1, 2)),
        bar(8, {5}, all(0)),
        bar(9, {6}, all(0)),
        bar(10, {7}, all(0)),
        bar(11, {8}, all(100)),
        list(12, 3, 1, all(1)),
        list(13, 4, 2, all(8)),
        {14, Kind::MultiSpeed, range(55, 69),
         [](const Context &c, int k) {
             // Only the first eight boxes have a Japanese default other than 0. Box 58 has k = 3
             // and expects 20; box 63 has k = 8 and expects 0. The test k < 8 must come before the
             // lookup, since the step has more boxes than the array has entries.
             const int japanese[] = {5, 10, 15, 20, 30, 40, 50, 60};
             return c.region == JP && k < 8 ? japanese[k] : 0;
         }},
        bar(15, {46}, all(10)),
        list(16, 15, 2, all(0)),
        group(17, "VBoost", {1}, 0),
        bar(18, {14}, all(11)),
        bar(19, {15}, all(100)),
        bar(20, {16}, all(100)),
        list(21, 5, 1, v_f()),
        group(22, "DCBrake", {1}, 0),
        bar(23, {10}, all(5)),
        bar(24, {11}, all(0)),
        bar(25, {12}, all(0)),
        bar(26, {13}, all(0)),
        bar(27, {70}, all(0)),
        bar(28, {17}, all(0)),
        bar(29, {18}, all(0)),
        bar(30, {19, 20, 21}, all(0)),
        bar(31, {22, 23, 24}, all(5)),
        group(32, "PID", {1}, 0),
        bar(33, {25}, all(10)),
        bar(34, {26}, all(10)),
        bar(35, {27}, all(0)),
        bar(36, {28}, all(100)),
        list(37, 6, 1, all(0)),
        group(38, "AVR", {0, 1}, 2),
        list(39, 7, 3,
             [](const Context &c, int) {
                 // voltageClass is a plain character pointer, so it is turned into a string to
                 // compare the text and not the address. A 400V model expects 460 in the US and
                 // 400 elsewhere; a 230V model expects 200 in Japan and 230 elsewhere.
                 if (std::string(c.model->voltageClass) == "400V")
                     return c.region == US ? 460 : 400;
                 return c.region == JP ? 200 : 230;
             }),
        bar(40, {29}, all(150)),
        bar(41, {30}, all(150)),
        list(42, 8, 1, all(0)),
        bar(43, {31}, all(0)),
        bar(44, {32}, all(0)),
        list(45, 9, 1, all(0)),
        list(46, 10, 1, all(0)),
        bar(47, {33}, ratedCurrent()),
        list(48, 11, 1, regions(1, 1, 0)),
        list(49, 12, 1, all(1)),
        bar(50, {34}, all(125)),
        bar(51, {35}, all(10)),
        text(52, 36, all(0)),
        text(53, 37, all(1)),
        text(54, 38, regions(2, 16, 2)),
        text(55, 39, regions(3, 13, 3)),
        text(56, 40,
             [](const Context &c, int) { return c.model->variant == Variant::Fulmar && c.region != EU ? 9 : 18; }),
        text(57, 41, regions(9, 18, 18)),
        toggle(58, Kind::InputToggle, {0, 1, 2, 4, 5}, "NO"),
        // Toggle 3 keeps step 58's mark outside the US; in the US step 59 paints it again.
        toggle(58, Kind::InputToggle, {3}, "NO", {EU, JP}),
        toggle(59, Kind::InputToggle, {3}, "NC", {US}),
        list(60, 20, 2, all(1)),
        list(61, 21, 2, all(0)),
        list(62, 22, 2, all(5)),
        toggle(63, Kind::OutputToggle, {1}, "NO"),
        toggle(64, Kind::OutputToggle, {0}, "NO"),
        toggle(65, Kind::OutputToggle, {2}, "NC"),
        list(66, 13, 1, all(0)),
        bar(67, {45}, all(80)),
        bar(68, {51}, ratedCurrent()),
        bar(69, {52}, all(0)),
        bar(70, {53}, all(0)),
        bar(71, {54}, all(30)),
        list(72, 14, 1, all(0)),
        bar(73, {43}, all(10)),
        bar(74, {44}, all(10)),
        list(75, 16, 1, all(0)),
        bar(76, {48}, all(5)),
        bar(77, {49}, regions(50, 50, 120)),
        bar(78, {50}, all(10)),
        list(79, 17, 1, all(0)),
        list(80, 18, 1, all(0)),
        list(81, 19, 1, all(1)),
        list(82, 23, 2, all(0)),
        list(83, 24, 2, all(0)),
        bar(84, {47}, all(58)),
        list(85, 26, 2, all(0)),
        list(86, 27, 2, referenceCapacity()),
        list(87, 28, 1, all(4)),
        bar(88, {71}, all(20)),
        bar(89, {72}, all(100)),
        bar(90, {80, 81, 82, 83}, referenceText(1)),
        bar(91, {84}, all(200)),
        bar(92, {85, 86, 87, 88}, referenceText(1)),
        bar(93, {89}, all(200)),
        bar(94, {93}, regions(50, 60, 60)),
        bar(95, {94}, regions(50, 60, 60)),
        bar(96, {95}, all(100)),
        bar(97, {96}, all(100)),
        bar(98, {97}, all(0)),
        group(99, "VBoost2", {1}, 0),
        bar(100, {98}, all(11)),
        bar(101, {99}, all(100)),
        list(102, 31, 1, v_f()),
        bar(103, {100}, all(150)),
        bar(104, {101}, all(150)),
        list(105, 32, 1, all(0)),
        bar(106, {102}, all(0)),
        bar(107, {103}, all(0)),
        bar(108, {104}, ratedCurrent()),
        list(109, 33, 1, regions(1, 1, 0)),
        list(110, 30, 2, all(0)),
        list(111, 29, 2, referenceCapacity()),
        list(112, 25, 1, all(4)),
        bar(113, {91}, all(20)),
        bar(114, {92}, all(100)),
        bar(115, {105, 106, 107, 108}, referenceText(1)),
        bar(116, {109}, all(200)),
        bar(117, {110, 111, 112, 113}, referenceText(1)),
        bar(118, {114}, all(200)),
    };
    return table;
}

// Turns the group name used in the table into the control array of the document. The reference
// points into the document and ends with it.
forms::ControlArray<forms::OptionButton> &groupOf(frmDocument &doc, const std::string &name)
{
    if (name == "AVR")
        return doc.AVR;
    if (name == "DCBrake")
        return doc.DCBrake;
    if (name == "PID")
        return doc.PID;
    if (name == "VBoost")
        return doc.VBoost;
    // Reached for "VBoost2", but also for a name that matches nothing above, so a group added to
    // the table needs its own branch here.
    return doc.VBoost2;
}

const std::vector<Step> &steps() { return Steps::table(); }

// Called without a document, the marking works on the active window, so the document being checked
// has to be the active one. Having no parameters lets this function be passed as the callback of
// the check helpers.
void mark() { marking::MarkRO100Changes(); }

void Steps::runMarking() { mark(); }

// Shows the slider at its default d and then at a direct neighbour, which must be marked. The
// neighbour is d + 1, or d - 1 when the default is the upper end: with a range of 0 to 100, a
// default of 100 is tested against 99.
void Steps::checkBar(frmDocument &doc, int i, int d)
{
    forms::ScrollBar &bar = doc.HScroll1(i);
    // ASSERT_TRUE leaves only this function, so the steps after this one may still be checked.
    ASSERT_TRUE(d >= bar.low() && d <= bar.high()) << "default " << d << " outside the slider's range";
    // A row held at its default by another row's limit (A03 under A04, A62 under A61) gets
    // room for one more unit.
    const int max = bar.Max();
    // True only when the range is the single value d, where neither neighbour would be accepted.
    if (d + 1 > bar.high() && d - 1 < bar.low())
        bar.setMax(max + 1);
    checkSlider(bar, doc.Tab1P(i), d, d + 1 <= bar.high() ? d + 1 : d - 1, mark);
    // Puts the limit back, as the steps that follow work on the same document.
    bar.setMax(max);
}

void Steps::checkList(frmDocument &doc, const Step &s, int i, int d)
{
    // The helper returns two item positions, one whose code is d and one whose code differs; a
    // negative position means that there is no such item.
    forms::ComboBox &list = doc.choiceList(i);
    auto [atDefault, other] = defaultAndOtherItem(list, s.prefix, d);
    // A list without an item for its default code 0 holds it while nothing is chosen.
    ASSERT_TRUE(atDefault >= 0 || d == 0) << "no item has the default code " << d;
    // A list that offers nothing but its default gets an extra item with the code d + 1, for
    // instance "1-Other" for a default of 0. Without it there would be no choice that has to be
    // marked. The item stays in the list until the document is closed.
    if (other < 0) {
        list.AddItem(std::to_string(d + 1) + "-Other");
        other = list.ListCount() - 1;
    }
    checkListItems(list, atDefault, other, mark);
}

forms::ControlArray<forms::OptionButton> &Steps::optionGroup(frmDocument &doc, const std::string &name)
{
    return groupOf(doc, name);
}

TEST(RO100MarkingTable, TheTestTableCoversEveryStep)
{
    // A set, because step 58 has two rows and must count once. 118 different numbers with 1 as the
    // lowest and 118 as the highest leave no room for a gap.
    std::set<int> seen;
    for (const Step &s : steps())
        seen.insert(s.step);
    EXPECT_EQ(seen.size(), 118u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 118);
}

// The program's table names each parameter once, by the code the catalogue knows it by, and
// paints the control the catalogue gives for that code.
TEST(RO100MarkingTable, NamesEachParameterOnceAndPaintsItsCatalogueControl)
{
    const document::ParameterCatalogue &catalogue = document::ro100::catalogue();
    std::vector<std::string_view> codes;
    int controls = 0;
    // Step 59 paints again what step 58 painted; every other step names its own parameters.
    ASSERT_NO_FATAL_FAILURE(checkMarkTableAgainstCatalogue(marking::ro100::markTable(), catalogue, 59, codes, controls));
    EXPECT_TRUE(testsupport::namesEachParameterOnce(catalogue, codes));
    // The exact count makes a parameter that is added to the program's table or dropped from it
    // show up here.
    EXPECT_EQ(codes.size(), 152u);
}

TEST_F(MarkingTest, EveryStepLeavesItsDefaultUnmarkedAndMarksANeighbour)
{
    for (const Model &m : kVariants) {
        for (Region region : {EU, US, JP}) {
            // The region comes before create(), because the values a new document starts with
            // depend on it as much as the expected defaults do.
            setRegion(region);
            frmDocument &doc = create(m.text, m.voltageClass);
            Steps::checkSteps(region, Context{region, &m, &doc}, m.text);
            // The steps have edited the document. It gets back the "No" of an unedited one before
            // it is closed, and the test expects no message box at the end.
            doc.FileChange.setText("No");
            doc.Unload();
        }
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_TRUE(env.errors.errors.empty());
}

// ---------------------------------------------------------------- new documents

const Model kModels[] = {
    {">kTORVA< ZN linnet 0.4", "230V", Variant::Linnet, 260},   {">kTORVA< ZN linnet 0.7", "230V", Variant::Linnet, 400},
    {">kTORVA< ZN linnet 1.5", "230V", Variant::Linnet, 710},   {">kTORVA< ZN linnet 2.2", "230V", Variant::Linnet, 1000},
    {">kTORVA< ZN marabou 0.7", "400V", Variant::Marabou, 250}, {">kTORVA< ZN marabou 1.5", "400V", Variant::Marabou, 380},
    {">kTORVA< ZN marabou 2.2", "400V", Variant::Marabou, 550}, {">kTORVA< ZN marabou 3.0", "400V", Variant::Marabou, 780},
    {">kTORVA< ZN marabou 4.0", "400V", Variant::Marabou, 860}, {">kTORVA< ZN marabou 5.5", "400V", Variant::Marabou, 1300},
    {">kTORVA< ZN marabou 7.5", "400V", Variant::Marabou, 1600}, {">kTORVA< ZN fulmar 0.7", "400V", Variant::Fulmar, 250},
    {">kTORVA< ZN fulmar 1.5", "400V", Variant::Fulmar, 380},   {">kTORVA< ZN fulmar 2.2", "400V", Variant::Fulmar, 550},
    {">kTORVA< ZN fulmar 3.0", "400V", Variant::Fulmar, 780},   {">kTORVA< ZN fulmar 4.0", "400V", Variant::Fulmar, 860},
    {">kTORVA< ZN fulmar 5.5", "400V", Variant::Fulmar, 1300},  {">kTORVA< ZN fulmar 7.5", "400V", Variant::Fulmar, 1600},
};

// Goes through 2 languages, 3 regions and 18 models, which makes 108 documents. Nothing is edited
// and no marking is called here, so a mark would mean that a starting value and the default
// expected for it disagree.
TEST_F(MarkingTest, ANewDocumentShowsNoMarkAndHasNoChanges)
{
    for (bool german : {false, true}) {
        for (Region region : {EU, US, JP}) {
            setRegion(region);
            for (const Model &m : kModels) {
                SCOPED_TRACE(std::string(m.text) + (german ? " de" : " en") + " region " + std::to_string(region));
                frmDocument &doc = create(m.text, m.voltageClass, german);
                EXPECT_EQ(doc.FileChange.Text(), "No");
                // Looks at visible controls only, which is why the hidden box 41 is checked by
                // itself below.
                EXPECT_EQ(visibleMarks(doc), std::vector<std::string>{});
                // Input 6 of a linnet or marabou document follows the fulmar's rule of the region
                // all the same: in Europe its "18-Reset" differs from function 9, unseen.
                const bool hiddenInput6Marked = m.variant != Variant::Fulmar && region == EU;
                EXPECT_FALSE(doc.Tab1P(41).Visible() && m.variant != Variant::Fulmar);
                // Step 57 expects 9 in Europe and 18 elsewhere. A linnet starts with 18, so its
                // box is marked in Europe and plain in the US and Japan; a fulmar's box is plain
                // in all three.
                EXPECT_EQ(doc.Tab1P(41).BackColor(), hiddenInput6Marked ? Marked : Window);
                doc.Unload();
            }
        }
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_TRUE(env.errors.errors.empty());
}

// ---------------------------------------------------------------- edge cases

struct EdgeCase {
    // Shown through SCOPED_TRACE, so it is what tells a failing case from the others.
    const char *what;
    // The voltage class is derived from this text: a name containing "linnet" is created as 230V,
    // any other as 400V.
    const char *model;
    Region region;
    std::function<void(frmDocument &)> act;
    // The controls and whether each is marked afterwards.
    std::vector<std::pair<std::function<forms::Control &(frmDocument &)>, bool>> expected;
};

std::function<forms::Control &(frmDocument &)> box(int i)
{
    // The return type is written out because a deduced one would drop the reference and yield a
    // copy. The control is looked up only when the case runs, since the table is built before any
    // document exists.
    return [i](frmDocument &d) -> forms::Control & { return d.Tab1P(i); };
}
std::function<forms::Control &(frmDocument &)> listOf(int n)
{
    return [n](frmDocument &d) -> forms::Control & { return d.choiceList(n); };
}
std::function<void(frmDocument &)> sliders(std::vector<int> indices, int value)
{
    // Captures by value, as the indices and the value are needed long after this function has
    // returned.
    return [=](frmDocument &d) {
        for (int i : indices)
            d.HScroll1(i).setValue(value);
    };
}
std::function<void(frmDocument &)> pick(int list, const char *text)
{
    // Only the pointer is copied, so the text must outlive the table; the string literals used
    // below do.
    return [=](frmDocument &d) { d.choiceList(list).setText(text); };
}
std::function<void(frmDocument &)> multiSpeed(const char *text)
{
    return [=](frmDocument &d) { d.Tab1P(55).setText(text); };
}

const char *const Linnet04 = ">kTORVA< ZN linnet 0.4"; // 2.6 A, 230V
const char *const Marabou22 = ">kTORVA< ZN marabou 2.2";
const char *const Fulmar22 = ">kTORVA< ZN fulmar 2.2";

// Each case applies its edits to a new document and then checks only the controls it lists. The
// cases come in pairs around a limit where possible: 260 is the default for 2.6 A and stays plain,
// while 259 is already a change.
const EdgeCase kEdgeCases[] = {
    {"2.6 A expects 260 on B12, C41 and B212", Linnet04, EU, sliders({33, 51, 104}, 260),
     {{box(33), false}, {box(51), false}, {box(104), false}}},
    {"2.59 A is a change on B12, C41 and B212", Linnet04, EU, sliders({33, 51, 104}, 259),
     {{box(33), true}, {box(51), true}, {box(104), true}}},
    {"a current text without a number expects 0", Linnet04, EU,
     [](frmDocument &d) {
         // The current is taken from this text when the marking runs. With no number in it the
         // expected value is 0, so slider 51 at 0 matches, while sliders 33 and 104 still hold 260
         // from creation and now differ.
         d.InvCurrent.setText("None");
         d.HScroll1(51).setValue(0);
     },
     {{box(51), false}, {box(33), true}, {box(104), true}}},
    {"A44 and A244 expect 0 of a linnet", Linnet04, EU, pick(5, "0-Constant Torque"), {{listOf(5), false}, {listOf(31), false}}},
    {"A44 of 1 is a change for a marabou", Marabou22, US, pick(5, "1-Reduced Torque"), {{listOf(5), true}}},
    {"A44 and A244 expect 2 of a fulmar", Fulmar22, JP,
     [](frmDocument &d) {
         d.Combo5.setText("2-Sensorless Vector");
         d.Combo31.setText("0-Constant Torque");
     },
     {{listOf(5), false}, {listOf(31), true}}},
    {"A82 expects 230 for 230V in Europe", Linnet04, EU, pick(7, "230V"), {{listOf(7), false}}},
    {"A82 expects 200 for 230V in Japan", Linnet04, JP, pick(7, "200V"), {{listOf(7), false}}},
    {"A82 of 230 is a change for 230V in Japan", Linnet04, JP, pick(7, "230V"), {{listOf(7), true}}},
    {"A82 expects 460 for 400V in the US", Marabou22, US, pick(7, "460V"), {{listOf(7), false}}},
    {"A82 of 400 is a change for 400V in the US", Marabou22, US, pick(7, "400V"), {{listOf(7), true}}},
    {"A82 expects 400 for 400V in Japan", Fulmar22, JP, pick(7, "400V"), {{listOf(7), false}}},
    // The capacity list writes the standard constants of motor 1; everything else keeps the
    // references kept at creation.
    {"another motor capacity marks H03 and H20 to H23 only", Fulmar22, EU, pick(27, "05-1.1kW/1.5HP"),
     {{listOf(27), true},  {box(80), true},   {box(81), true},   {box(82), true},   {box(83), true},
      {box(85), false},    {box(86), false},  {box(87), false},  {box(88), false},  {listOf(29), false},
      {box(105), false},   {box(106), false}, {box(107), false}, {box(108), false}, {box(110), false},
      {box(111), false},   {box(112), false}, {box(113), false}}},
    {"the motor capacity back clears H03 and H20 to H23", Fulmar22, EU,
     [](frmDocument &d) {
         // The starting item depends on the model, so it is read and not typed. Choosing it again
         // also rewrites sliders 80 to 83, which is why they lose their marks without being
         // touched here.
         const std::string created = d.Combo27.Text();
         d.Combo27.setText("05-1.1kW/1.5HP");
         d.Combo27.setText(created);
     },
     {{listOf(27), false}, {box(80), false}, {box(81), false}, {box(82), false}, {box(83), false}}},
    {"multi-speed text 0", Marabou22, EU, multiSpeed("0"), {{box(55), false}}},
    {"multi-speed text 0.0", Marabou22, EU, multiSpeed("0.0"), {{box(55), false}}},
    {"multi-speed text empty", Marabou22, EU, multiSpeed(""), {{box(55), false}}},
    {"multi-speed text 0.5", Marabou22, EU, multiSpeed("0.5"), {{box(55), true}}},
    {"a multi-speed of 5 Hz is the Japanese default of A21", Marabou22, JP, multiSpeed("5"), {{box(55), false}}},
    {"a multi-speed of 5.5 Hz is a change in Japan", Marabou22, JP, multiSpeed("5.5"), {{box(55), true}}},
    {"the value box text alone does not count", Marabou22, EU, [](frmDocument &d) { d.Tab1P(2).setText("99"); },
     {{box(2), false}}},
    {"a value changed away and back", Marabou22, EU,
     [](frmDocument &d) {
         d.HScroll1(2).setValue(150);
         d.HScroll1(2).setValue(100);
         d.Combo1.setText("2-Internal Parameter");
         d.Combo1.setText("1-Terminal Rail");
     },
     {{box(2), false}, {listOf(1), false}}},
};

TEST_F(MarkingTest, EdgeCases)
{
    for (const EdgeCase &c : kEdgeCases) {
        SCOPED_TRACE(c.what);
        setRegion(c.region);
        frmDocument &doc = create(c.model, std::string(c.model).find("linnet") != std::string::npos ? "230V" : "400V");
        // A result of 0 means that no error was raised. The explicit run after the edits makes the
        // outcome independent of which edits start a marking themselves.
        EXPECT_EQ(testsupport::errorOf([&] {
                      c.act(doc);
                      marking::MarkRO100Changes();
                  }),
                  0);
        for (const auto &[control, marked] : c.expected) {
            const forms::Control &ctl = control(doc);
            EXPECT_EQ(ctl.BackColor(), marked ? Marked : Window) << ctl.displayName();
        }
        doc.FileChange.setText("No");
        doc.Unload();
    }
    EXPECT_TRUE(env.errors.errors.empty());
}

// ---------------------------------------------------------------- what a marking run touches

// Records every property change of every control of a document while it lives.
class PropertyLog {
public:
    // The observers hold a pointer to this object, and only the controls present at construction
    // are watched. The document must still exist when the log is destroyed, as the destructor goes
    // back to each control.
    explicit PropertyLog(frmDocument &doc)
    {
        for (forms::Control *c : doc.controls())
            m_ids.push_back({c, c->addObserver([this](forms::Control &ctl, forms::Prop p) {
                                 changes.push_back({ctl.displayName(), p});
                             })});
    }
    ~PropertyLog()
    {
        for (auto &[c, id] : m_ids)
            c->removeObserver(id);
    }
    // A copy would share the observer ids and remove them a second time, while the callbacks would
    // still write to the first object.
    PropertyLog(const PropertyLog &) = delete;
    PropertyLog &operator=(const PropertyLog &) = delete;

    // In the order the changes happened, one entry per notification, so a control can appear more
    // than once.
    std::vector<std::pair<std::string, forms::Prop>> changes;

private:
    std::vector<std::pair<forms::Control *, int>> m_ids;
};

// Changes made while marking was suppressed: nothing marked them yet.
void changeQuietly(frmDocument &doc)
{
    // Without the flag, the change events of these edits would mark the controls at once. The
    // edits cover five kinds of control and all leave the European default: 150 against 100, item
    // 2 against 1, button 0 against 2, "NC" against "NO" and 12.5 against 0.
    marking::MarkingSuppressed = 1;
    doc.HScroll1(2).setValue(150);             // F02
    doc.Combo1.setText("2-Internal Parameter"); // A01
    doc.AVR(0).setValue(true);                 // A81
    doc.InputToggle(1).setCaption("NC");        // C12
    doc.Tab1P(60).setText("12.5");              // A26
    marking::MarkingSuppressed = 0;
}

TEST_F(MarkingTest, MarkingOnlyPaintsAndASecondRunChangesNothing)
{
    setRegion(EU);
    frmDocument &doc = create(Marabou22, "400V");
    changeQuietly(doc);
    // The quiet edits count as changes too, so the flag is reset here. If painting set off a
    // change event, it would turn to "Yes" again and the check below would fail.
    doc.FileChange.setText("No");
    const auto before = looks(doc);
    {
        // The inner block ends this log, and with it its observers, before the second run is
        // recorded.
        PropertyLog log(doc);
        marking::MarkRO100Changes();
        std::set<std::string> painted;
        for (const auto &[name, prop] : log.changes) {
            EXPECT_TRUE(prop == forms::Prop::Colors || prop == forms::Prop::Font) << name;
            painted.insert(name);
        }
        // A slider is marked on its value box, so the name is Tab1P(2) and not the slider's own.
        // In an option group it is the chosen button that is painted.
        EXPECT_EQ(painted, (std::set<std::string>{"Tab1P(2)", "Combo1", "AVR(0)", "InputToggle(1)", "Tab1P(60)"}));
    }
    EXPECT_EQ(doc.FileChange.Text(), "No") << "no change event ran";
    EXPECT_EQ(doc.HScroll1(2).Value(), 150);
    EXPECT_EQ(doc.AVR(1).BackColor(), Face);
    EXPECT_TRUE(doc.InputToggle(1).FontBold());
    EXPECT_NE(looks(doc), before);

    const auto once = looks(doc);
    // Starts after the first run, when the colours are already right. An empty log shows that a
    // control which needs no repaint is not even assigned its old colour, since an assignment that
    // notifies would be recorded.
    PropertyLog again(doc);
    marking::MarkRO100Changes();
    EXPECT_TRUE(again.changes.empty());
    EXPECT_EQ(looks(doc), once);
}

TEST_F(MarkingTest, WhileSuppressedNothingIsRepaintedNotEvenStaleMarks)
{
    setRegion(EU);
    frmDocument &doc = create(Marabou22, "400V");
    doc.HScroll1(3).setValue(120); // marked by the edit
    ASSERT_EQ(doc.Tab1P(3).BackColor(), Marked);
    marking::MarkingSuppressed = 1;
    doc.HScroll1(3).setValue(100); // back to the default: the mark stays
    doc.HScroll1(2).setValue(120); // away from it: no mark
    // Both kinds of outdated display are now present: box 3 is marked with its slider back at 100,
    // and box 2 is plain with its slider at 120. A run that painted anything would change at least
    // one of them.
    const auto before = looks(doc);
    marking::MarkRO100Changes();
    EXPECT_EQ(looks(doc), before);
    EXPECT_EQ(doc.Tab1P(3).BackColor(), Marked);
    EXPECT_EQ(doc.Tab1P(2).BackColor(), Window);
    // Nothing is read either: not even a missing active window is noticed.
    marking::MarkRO100Changes();
}

TEST_F(MarkingTest, SwitchingMarkingOffKeepsTheMarksAndOnRepaintsAtTheNextEdit)
{
    setRegion(EU);
    frmDocument &doc = create(Marabou22, "400V");
    doc.HScroll1(3).setValue(120);
    ASSERT_EQ(doc.Tab1P(3).BackColor(), Marked);

    options().Compar(1).setValue(true); // Disable
    // The setting takes effect through ApplyOptions, not through the choice of the button alone.
    options().ApplyOptions();
    EXPECT_EQ(doc.Tab1P(3).BackColor(), Marked);
    doc.HScroll1(3).setValue(100);
    doc.HScroll1(2).setValue(120);
    EXPECT_EQ(doc.Tab1P(3).BackColor(), Marked);
    EXPECT_EQ(doc.Tab1P(2).BackColor(), Window);

    options().Compar(0).setValue(true); // Enable
    options().ApplyOptions();
    EXPECT_EQ(doc.Tab1P(3).BackColor(), Marked) << "switching on repaints nothing at once";
    // An edit repaints the whole document, not just its own control. This one clears box 3, whose
    // slider is back at 100, and marks box 2, whose slider has been at 120 since marking was off.
    doc.Combo1.setText("2-Internal Parameter");
    EXPECT_EQ(doc.Tab1P(3).BackColor(), Window);
    EXPECT_EQ(doc.Tab1P(2).BackColor(), Marked);
    EXPECT_EQ(doc.Combo1.BackColor(), Marked);
}

// ---------------------------------------------------------------- which document is marked

TEST_F(MarkingTest, AnEditByCodeMarksItsOwnDocumentAndLeavesTheActiveOneAlone)
{
    setRegion(EU);
    frmDocument &edited = create(Marabou22, "400V");
    // The document created last becomes the active one, which leaves the first open but inactive.
    frmDocument &activeDoc = create(Fulmar22, "400V");
    ASSERT_EQ(active(), &activeDoc);
    // A change on the active document that nothing marked: a repaint of it would show.
    marking::MarkingSuppressed = 1;
    activeDoc.HScroll1(2).setValue(150);
    marking::MarkingSuppressed = 0;
    const auto activeBefore = looks(activeDoc);

    // The edit has to mark the document that owns the slider. If its handler used the active
    // window instead, box 3 here would stay plain and the unmarked change in the other document
    // would appear.
    edited.HScroll1(3).setValue(120);
    EXPECT_EQ(edited.Tab1P(3).BackColor(), Marked);
    EXPECT_EQ(edited.FileChange.Text(), "Yes");
    EXPECT_EQ(looks(activeDoc), activeBefore);
    EXPECT_EQ(activeDoc.Tab1P(2).BackColor(), Window);
    EXPECT_EQ(active(), &activeDoc);

    // Without a document the marking works on the active child, as the creators and loaders
    // call it.
    marking::MarkRO100Changes();
    EXPECT_EQ(activeDoc.Tab1P(2).BackColor(), Marked);
}

// ---------------------------------------------------------------- failures

TEST_F(MarkingTest, WithoutAnRO100DocumentMarkingRaises)
{
    EXPECT_EQ(testsupport::errorOf([] { marking::MarkRO100Changes(); }), 91) << "no child window";
    auto &browser = forms::Workspace::current().create<document::testing::FakeBrowser>("Browser");
    browser.Show();
    // Makes sure the next call meets a window of the wrong kind; with no active window it would
    // only repeat the first failure.
    ASSERT_EQ(forms::Workspace::current().ActiveForm(), &browser);
    EXPECT_EQ(testsupport::errorOf([] { marking::MarkRO100Changes(); }), 438) << "the browser window";
}

TEST_F(MarkingTest, AnErrorInMarkingReachesTheErrorBoxAndTheEditStays)
{
    setRegion(EU);
    frmDocument &doc = create(Marabou22, "400V");
    // B86 (step 78) changed while nothing marked, and a window without the value box of
    // input 6 (step 57).
    marking::MarkingSuppressed = 1;
    // Moves the slider away from its default of 10 without a mark, so that box 50 shows whether
    // step 78 was reached.
    doc.HScroll1(50).setValue(20);
    marking::MarkingSuppressed = 0;
    doc.Tab1P.Unload(41);
    // Scrolls as a user would, so the error ends up in the error box record and is not thrown into
    // the test. The run paints box 2 in step 3 and then stops at step 57, where box 41 is gone.
    doc.HScroll1(2).userScroll(150);
    // An ASSERT, because the next line reads the first entry and needs it to exist.
    ASSERT_EQ(env.errors.errors.size(), 1u);
    EXPECT_EQ(env.errors.errors[0].number(), 340);
    EXPECT_EQ(doc.HScroll1(2).Value(), 150);
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    // The steps before the failing one are painted, the later ones are not.
    EXPECT_EQ(doc.Tab1P(2).BackColor(), Marked);
    EXPECT_EQ(doc.Tab1P(50).BackColor(), Window);
}

TEST_F(MarkingTest, AReferenceOutsideSixteenBitsOverflows)
{
    setRegion(EU);
    frmDocument &doc = create(Fulmar22, "400V");
    // Step 90 compares slider 80 with this reference. A signed 16-bit number ends at 32767, so
    // 40000 raises an error when the text is converted.
    doc.Defaults(1).setText("40000");
    EXPECT_EQ(testsupport::errorOf([] { marking::MarkRO100Changes(); }), 6);
}

// The sliders whose default is their design value follow the catalogue in every model and region.
TEST_F(MarkingTest, EverySliderWithTheDesignValueAsDefaultIsMarkedExactlyAwayFromIt)
{
    for (Region region : {EU, US, JP}) {
        setRegion(region);
        for (const Model &m : kModels) {
            SCOPED_TRACE(std::string(m.text) + " region " + std::to_string(region));
            frmDocument &doc = create(m.text, m.voltageClass);
            // Declared inside the loops, so the count of 60 below applies to each document and not
            // to the whole test.
            int checked = 0;
            std::vector<std::string> unmarked;
            checkDesignValueSliders(doc, marking::ro100::markRules(), document::ro100::catalogue(), mark, checked,
                                    unmarked);
            // Guards against a check that passes because it found no sliders to look at; the
            // number changes when a slider's rule starts or stops following the catalogue.
            EXPECT_EQ(checked, 60);
            EXPECT_EQ(unmarked, std::vector<std::string>{});
            doc.FileChange.setText("No");
            doc.Unload();
        }
    }
    EXPECT_TRUE(env.errors.errors.empty());
}

} // namespace
