#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MarkingFixture.h"
#include "document/common/SetupDocument.h"
#include "forms/Workspace.h"
#include "support/Errors.h"

using namespace orvane;
using namespace orvane::markingtest;

namespace {

// ---------------------------------------------------------------- the defaults, typed from the rules

enum class Variant { Linnet, Marabou, Fulmar };

struct Model {
    const char *text;
    const char *voltageClass;
    Variant variant;
    int amps100; // the rated current in hundredths of an ampere
};

const Model kVariants[] = {
    {">kTORVA< ZN linnet 0.4", "230V", Variant::Linnet, 260},
    {">kTORVA< ZN marabou 2.2", "400V", Variant::Marabou, 550},
    {">kTORVA< ZN fulmar 2.2", "400V", Variant::Fulmar, 550},
};

struct Context {
    Region region;
    const Model *model;
    frmDocument *doc;
};

// The default of the k-th control of a step.
using Rule = std::function<int(const Context &, int k)>;

Rule all(int v)
{
    return [v](const Context &, int) { return v; };
}
Rule regions(int eu, int us, int jp)
{
    return [=](const Context &c, int) { return c.region == EU ? eu : c.region == US ? us : jp; };
}
// The code a text begins with, read from its first n characters (0: all).
int code(const std::string &text, int n = 0)
{
    const std::string head = n > 0 ? text.substr(0, static_cast<size_t>(n)) : text;
    return static_cast<int>(std::strtol(head.c_str(), nullptr, 10));
}
// The creation-time reference text Defaults(j + k).
Rule referenceText(int j)
{
    return [j](const Context &c, int k) { return code(c.doc->Defaults(j + k).Text()); };
}
Rule referenceCapacity()
{
    return [](const Context &c, int) { return code(c.doc->Defaults(0).Text(), 2); };
}
Rule ratedCurrent()
{
    return [](const Context &c, int) { return c.model->amps100; };
}
Rule v_f()
{
    return [](const Context &c, int) { return c.model->variant == Variant::Fulmar ? 2 : 0; };
}

enum class Kind { Bar, List, Terminal, MultiSpeed, Group, InputToggle, OutputToggle };

struct Step {
    int step;
    Kind kind;
    std::vector<int> controls; // slider indices, the list number, painted buttons or toggle indices
    Rule dflt;                 // numeric default; for a group its default button
    int prefix = 0;            // lists: characters read
    const char *group = nullptr;
    const char *caption = nullptr; // toggles
    std::set<Region> regionsOf = {EU, US, JP};
};

Step bar(int step, std::vector<int> i, Rule d) { return {step, Kind::Bar, std::move(i), std::move(d)}; }
Step list(int step, int number, int prefix, Rule d) { return {step, Kind::List, {number}, std::move(d), prefix}; }
Step text(int step, int i, Rule d) { return {step, Kind::Terminal, {i}, std::move(d)}; }
Step group(int step, const char *name, std::vector<int> painted, int defaultButton)
{
    return {step, Kind::Group, std::move(painted), all(defaultButton), 0, name};
}
Step toggle(int step, Kind kind, std::vector<int> k, const char *caption, std::set<Region> in = {EU, US, JP})
{
    return {step, kind, std::move(k), all(0), 0, nullptr, caption, std::move(in)};
}

std::vector<int> range(int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back(i);
    return out;
}

const std::vector<Step> &steps()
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
    return doc.VBoost2;
}

void mark() { marking::MarkRO100Changes(); }

std::string terminalText(int function)
{
    return (function < 10 ? "0" : "") + std::to_string(function) + "-Function";
}

// For each control of the step: its default leaves it unmarked, a neighbouring value marks it,
// and the default again clears the mark.
void checkStep(const Step &s, const Context &c)
{
    frmDocument &doc = *c.doc;
    for (size_t k = 0; k < s.controls.size(); ++k) {
        const int i = s.controls[k];
        SCOPED_TRACE("control " + std::to_string(i));
        const int d = s.dflt(c, static_cast<int>(k));
        switch (s.kind) {
        case Kind::Bar: {
            forms::ScrollBar &bar = doc.HScroll1(i);
            ASSERT_TRUE(d >= bar.low() && d <= bar.high()) << "default " << d << " outside the slider's range";
            // A row held at its default by another row's limit (A03 under A04, A62 under A61) gets
            // room for one more unit.
            const int max = bar.Max();
            if (d + 1 > bar.high() && d - 1 < bar.low())
                bar.setMax(max + 1);
            const int neighbour = d + 1 <= bar.high() ? d + 1 : d - 1;
            bar.setValue(d);
            mark();
            EXPECT_EQ(doc.Tab1P(i).BackColor(), Window) << "default " << d;
            bar.setValue(neighbour);
            mark();
            EXPECT_EQ(doc.Tab1P(i).BackColor(), Marked) << "neighbour " << neighbour;
            bar.setValue(d);
            mark();
            EXPECT_EQ(doc.Tab1P(i).BackColor(), Window) << "back to the default";
            bar.setMax(max);
            break;
        }
        case Kind::List: {
            forms::ComboBox &list = doc.choiceList(i);
            int atDefault = -1, other = -1;
            for (int n = 0; n < list.ListCount(); ++n) {
                const bool isDefault = code(list.List(n), s.prefix) == d;
                if (isDefault && atDefault < 0)
                    atDefault = n;
                if (!isDefault && other < 0)
                    other = n;
            }
            // A list without an item for its default code 0 holds it while nothing is chosen.
            ASSERT_TRUE(atDefault >= 0 || d == 0) << "no item has the default code " << d;
            if (other < 0) {
                list.AddItem(std::to_string(d + 1) + "-Other");
                other = list.ListCount() - 1;
            }
            list.setListIndex(atDefault);
            mark();
            EXPECT_EQ(list.BackColor(), Window) << "default item '" << list.Text() << "'";
            list.setListIndex(other);
            mark();
            EXPECT_EQ(list.BackColor(), Marked) << "other item '" << list.Text() << "'";
            list.setListIndex(atDefault);
            mark();
            EXPECT_EQ(list.BackColor(), Window) << "back to the default";
            break;
        }
        case Kind::Terminal:
        case Kind::MultiSpeed: {
            forms::TextBox &box = doc.Tab1P(i);
            const std::string before = box.Text();
            auto show = [&](int v) { return s.kind == Kind::Terminal ? terminalText(v) : std::to_string(v); };
            box.setText(show(d));
            mark();
            EXPECT_EQ(box.BackColor(), Window) << box.Text();
            box.setText(show(d + 1));
            mark();
            EXPECT_EQ(box.BackColor(), Marked) << box.Text();
            box.setText(before);
            mark();
            break;
        }
        case Kind::Group: {
            if (k > 0)
                break; // the whole group at once
            auto &buttons = groupOf(doc, s.group);
            forms::OptionButton &defaultButton = buttons(d);
            // The default button is never painted: it keeps a colour marking would not give.
            defaultButton.setBackColor(0x123456);
            defaultButton.setValue(true);
            mark();
            for (int b : s.controls)
                EXPECT_EQ(buttons(b).BackColor(), Face) << "button " << b << " with the default selected";
            for (int chosen : s.controls) {
                buttons(chosen).setValue(true);
                mark();
                for (int b : s.controls)
                    EXPECT_EQ(buttons(b).BackColor(), b == chosen ? Marked : Face) << b << " with " << chosen;
                EXPECT_EQ(defaultButton.BackColor(), 0x123456u);
            }
            defaultButton.setValue(true);
            mark();
            EXPECT_EQ(defaultButton.BackColor(), 0x123456u);
            break;
        }
        case Kind::InputToggle:
        case Kind::OutputToggle: {
            forms::CommandButton &t = s.kind == Kind::InputToggle ? doc.InputToggle(i) : doc.OutputToggle(i);
            const std::string other = std::string(s.caption) == "NO" ? "NC" : "NO";
            t.setCaption(s.caption);
            mark();
            EXPECT_FALSE(t.FontBold()) << s.caption;
            t.setCaption(other);
            mark();
            EXPECT_TRUE(t.FontBold()) << other;
            t.setCaption(s.caption);
            mark();
            EXPECT_FALSE(t.FontBold());
            break;
        }
        }
    }
}

TEST(RO100MarkingTable, TheTestTableCoversEveryStep)
{
    std::set<int> seen;
    for (const Step &s : steps())
        seen.insert(s.step);
    EXPECT_EQ(seen.size(), 118u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 118);
}

TEST_F(MarkingTest, EveryStepLeavesItsDefaultUnmarkedAndMarksANeighbour)
{
    for (const Model &m : kVariants) {
        for (Region region : {EU, US, JP}) {
            setRegion(region);
            frmDocument &doc = create(m.text, m.voltageClass);
            const Context c{region, &m, &doc};
            for (const Step &s : steps()) {
                if (!s.regionsOf.count(region))
                    continue;
                SCOPED_TRACE(std::string(m.text) + " region " + std::to_string(region) + " step " +
                             std::to_string(s.step));
                try {
                    checkStep(s, c);
                } catch (const forms::RunTimeError &e) {
                    ADD_FAILURE() << "run-time error " << e.number() << ": " << e.description();
                }
            }
            doc.FileChange.setText("No");
            doc.Unload();
        }
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_TRUE(env.errors.errors.empty());
}

} // namespace
