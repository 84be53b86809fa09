#pragma once

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MarkingFixture.h"
#include "document/common/ParameterCatalogue.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/RunTimeError.h"
#include "marking/MarkingRules.h"

// The marking steps of a family as the tests type them from the marking rules, the checks of a
// step's controls both families share, and the marks a window shows.
namespace orvane::markingtest {

// The code a text begins with, read from its first n characters (0: all).
inline int code(const std::string &text, int n = 0)
{
    const std::string head = n > 0 ? text.substr(0, static_cast<size_t>(n)) : text;
    return static_cast<int>(std::strtol(head.c_str(), nullptr, 10));
}

// A terminal's value box text for a function number ("09-Function").
inline std::string terminalText(int function)
{
    return (function < 10 ? "0" : "") + std::to_string(function) + "-Function";
}

// The steps of one family, whose defaults are read in its Context (which names the region and,
// as doc, the document). The Family derived from it gives its table, its marking run, the checks
// of its sliders and lists, and its option groups by name:
//   static const std::vector<Step> &table();
//   static void runMarking();
//   static void checkBar(Doc &, int i, int d);
//   static void checkList(Doc &, const Step &, int i, int d);
//   static forms::ControlArray<forms::OptionButton> &optionGroup(Doc &, const std::string &name);
template <class Context, class Family>
struct MarkSteps {
    // The default of the k-th control of a step; -1: no default, the control is always marked.
    using Rule = std::function<int(const Context &, int k)>;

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

    static Rule all(int v)
    {
        return [v](const Context &, int) { return v; };
    }
    static Rule regions(int eu, int us, int jp)
    {
        return [=](const Context &c, int) { return c.region == EU ? eu : c.region == US ? us : jp; };
    }
    // The code of the document's reference capacity text Defaults(0).
    static Rule referenceCapacity()
    {
        return [](const Context &c, int) { return code(c.doc->Defaults(0).Text(), 2); };
    }

    static Step bar(int step, std::vector<int> i, Rule d) { return {step, Kind::Bar, std::move(i), std::move(d)}; }
    static Step list(int step, int number, int prefix, Rule d)
    {
        return {step, Kind::List, {number}, std::move(d), prefix};
    }
    static Step text(int step, int i, Rule d) { return {step, Kind::Terminal, {i}, std::move(d)}; }
    static Step group(int step, const char *name, std::vector<int> painted, int defaultButton)
    {
        return {step, Kind::Group, std::move(painted), all(defaultButton), 0, name};
    }
    static Step toggle(int step, Kind kind, std::vector<int> k, const char *caption, std::set<Region> in = {EU, US, JP})
    {
        return {step, kind, std::move(k), all(0), 0, nullptr, caption, std::move(in)};
    }

    static std::vector<int> range(int first, int last)
    {
        std::vector<int> out;
        for (int i = first; i <= last; ++i)
            out.push_back(i);
        return out;
    }

    // For each control of the step: its default leaves it unmarked, a neighbouring value marks
    // it, and the default again clears the mark.
    static void checkStep(const Step &s, const Context &c);

    // Checks every step of the table the region takes, each under a trace of what, the region and
    // the step; a run-time error fails the step.
    static void checkSteps(Region region, const Context &c, const std::string &what)
    {
        for (const Step &s : Family::table()) {
            if (!s.regionsOf.count(region))
                continue;
            SCOPED_TRACE(what + " region " + std::to_string(region) + " step " + std::to_string(s.step));
            try {
                checkStep(s, c);
            } catch (const forms::RunTimeError &e) {
                ADD_FAILURE() << "run-time error " << e.number() << ": " << e.description();
            }
        }
    }
};

// A slider and its value box: the default d leaves the box unmarked, the neighbouring value marks
// it, the default again clears the mark.
inline void checkSlider(forms::ScrollBar &bar, const forms::TextBox &box, int d, int neighbour,
                        const std::function<void()> &mark)
{
    bar.setValue(d);
    mark();
    EXPECT_EQ(box.BackColor(), Window) << "default " << d;
    bar.setValue(neighbour);
    mark();
    EXPECT_EQ(box.BackColor(), Marked) << "neighbour " << neighbour;
    bar.setValue(d);
    mark();
    EXPECT_EQ(box.BackColor(), Window) << "back to the default";
}

// The first item of a list whose code (read from its first `prefix` characters) is d, and the
// first whose code is not; -1 where there is none.
inline std::pair<int, int> defaultAndOtherItem(const forms::ComboBox &list, int prefix, int d)
{
    int atDefault = -1, other = -1;
    for (int n = 0; n < list.ListCount(); ++n) {
        const bool isDefault = code(list.List(n), prefix) == d;
        if (isDefault && atDefault < 0)
            atDefault = n;
        if (!isDefault && other < 0)
            other = n;
    }
    return {atDefault, other};
}

// A list: its default item leaves it unmarked, the other item marks it, the default again clears
// the mark.
inline void checkListItems(forms::ComboBox &list, int atDefault, int other, const std::function<void()> &mark)
{
    list.setListIndex(atDefault);
    mark();
    EXPECT_EQ(list.BackColor(), Window) << "default item '" << list.Text() << "'";
    list.setListIndex(other);
    mark();
    EXPECT_EQ(list.BackColor(), Marked) << "other item '" << list.Text() << "'";
    list.setListIndex(atDefault);
    mark();
    EXPECT_EQ(list.BackColor(), Window) << "back to the default";
}

// A terminal's function text (or a multi-speed value) in a value box: the default d leaves it
// unmarked, d + 1 marks it; then the box gets its text back.
inline void checkValueText(forms::TextBox &box, bool terminal, int d, const std::function<void()> &mark)
{
    const std::string before = box.Text();
    auto show = [&](int v) { return terminal ? terminalText(v) : std::to_string(v); };
    box.setText(show(d));
    mark();
    EXPECT_EQ(box.BackColor(), Window) << box.Text();
    box.setText(show(d + 1));
    mark();
    EXPECT_EQ(box.BackColor(), Marked) << box.Text();
    box.setText(before);
    mark();
}

// An option group with its default button d and the buttons the step paints: with the default
// selected none is marked; each painted button chosen is the only one marked; the default button
// itself is never painted.
inline void checkOptionGroup(forms::ControlArray<forms::OptionButton> &buttons, const std::vector<int> &painted, int d,
                             const std::function<void()> &mark)
{
    forms::OptionButton &defaultButton = buttons(d);
    // The default button keeps a colour marking would not give.
    defaultButton.setBackColor(0x123456);
    defaultButton.setValue(true);
    mark();
    for (int b : painted)
        EXPECT_EQ(buttons(b).BackColor(), Face) << "button " << b << " with the default selected";
    for (int chosen : painted) {
        buttons(chosen).setValue(true);
        mark();
        for (int b : painted)
            EXPECT_EQ(buttons(b).BackColor(), b == chosen ? Marked : Face) << b << " with " << chosen;
        EXPECT_EQ(defaultButton.BackColor(), 0x123456u);
    }
    defaultButton.setValue(true);
    mark();
    EXPECT_EQ(defaultButton.BackColor(), 0x123456u);
}

// A contact toggle whose default caption is `caption`: the default leaves it plain, the other
// caption makes it bold, the default again plain.
inline void checkToggle(forms::CommandButton &t, const char *caption, const std::function<void()> &mark)
{
    const std::string other = std::string(caption) == "NO" ? "NC" : "NO";
    t.setCaption(caption);
    mark();
    EXPECT_FALSE(t.FontBold()) << caption;
    t.setCaption(other);
    mark();
    EXPECT_TRUE(t.FontBold()) << other;
    t.setCaption(caption);
    mark();
    EXPECT_FALSE(t.FontBold());
}

template <class Context, class Family>
void MarkSteps<Context, Family>::checkStep(const Step &s, const Context &c)
{
    auto &doc = *c.doc;
    for (size_t k = 0; k < s.controls.size(); ++k) {
        const int i = s.controls[k];
        SCOPED_TRACE("control " + std::to_string(i));
        const int d = s.dflt(c, static_cast<int>(k));
        switch (s.kind) {
        case Kind::Bar: ASSERT_NO_FATAL_FAILURE(Family::checkBar(doc, i, d)); break;
        case Kind::List: ASSERT_NO_FATAL_FAILURE(Family::checkList(doc, s, i, d)); break;
        case Kind::Terminal:
        case Kind::MultiSpeed: checkValueText(doc.Tab1P(i), s.kind == Kind::Terminal, d, Family::runMarking); break;
        case Kind::Group:
            if (k == 0) // the whole group at once
                checkOptionGroup(Family::optionGroup(doc, s.group), s.controls, d, Family::runMarking);
            break;
        case Kind::InputToggle: checkToggle(doc.InputToggle(i), s.caption, Family::runMarking); break;
        case Kind::OutputToggle: checkToggle(doc.OutputToggle(i), s.caption, Family::runMarking); break;
        }
    }
}

// Checks each row of the program's marking table against the family's catalogue: the row names
// one code per control it paints (one for an option group), and each code is a parameter of the
// kind and control the row paints. Collects the codes of every row but `repeatedStep` (which
// paints again what another step names) and counts the controls the rows paint.
inline void checkMarkTableAgainstCatalogue(std::span<const marking::MarkRow> table,
                                           const document::ParameterCatalogue &catalogue, int repeatedStep,
                                           std::vector<std::string_view> &codes, int &controls)
{
    using document::ValueKind;
    for (const marking::MarkRow &row : table) {
        const std::vector<std::string_view> rowCodes = marking::rowCodes(row);
        SCOPED_TRACE("step " + std::to_string(row.step));
        controls += row.last - row.first + 1;
        if (row.pattern == marking::Pattern::OptionGroup)
            ASSERT_EQ(rowCodes.size(), 1u);
        else
            ASSERT_EQ(rowCodes.size(), static_cast<size_t>(row.last - row.first + 1));
        for (size_t k = 0; k < rowCodes.size(); ++k) {
            const document::Parameter *p = catalogue.find(rowCodes[k]);
            ASSERT_NE(p, nullptr) << rowCodes[k];
            const int i = row.first + static_cast<int>(k);
            switch (row.pattern) {
            case marking::Pattern::Slider:
                EXPECT_EQ(p->kind, ValueKind::Slider);
                EXPECT_EQ(p->index, i) << p->code;
                break;
            case marking::Pattern::List:
                EXPECT_EQ(p->kind, ValueKind::List);
                EXPECT_EQ("Combo" + std::to_string(p->index), row.control) << p->code;
                break;
            case marking::Pattern::TerminalText:
                EXPECT_EQ(p->kind, ValueKind::InputFunction);
                EXPECT_EQ(p->index, i) << p->code;
                break;
            case marking::Pattern::MultiSpeedText:
                EXPECT_EQ(p->kind, ValueKind::MultiSpeed);
                EXPECT_EQ(p->index, i) << p->code;
                break;
            case marking::Pattern::OptionGroup:
                EXPECT_EQ(p->kind, ValueKind::Options);
                EXPECT_EQ(p->group, row.control) << p->code;
                break;
            case marking::Pattern::Toggle:
                EXPECT_EQ(p->kind, row.control == "InputToggle" ? ValueKind::InputContact : ValueKind::OutputContact);
                EXPECT_EQ(p->index, i) << p->code;
                break;
            }
        }
        if (row.step != repeatedStep)
            codes.insert(codes.end(), rowCodes.begin(), rowCodes.end());
    }
}

// Every slider of the catalogue whose marking rule takes the catalogue's design value as its
// default, checked on doc: at the design value its box is unmarked, one unit above it marked, at
// the design value again unmarked. A slider held by another's limit gets room for both values
// while it is checked. Counts the sliders checked into checked and collects the codes of those
// no step marks into unmarked.
inline void checkDesignValueSliders(const document::SetupDocument &doc, std::span<const marking::MarkRule> rules,
                                    const document::ParameterCatalogue &catalogue, const std::function<void()> &mark,
                                    int &checked, std::vector<std::string> &unmarked)
{
    for (const document::Parameter &p : catalogue.all()) {
        if (p.kind != document::ValueKind::Slider)
            continue;
        const marking::MarkRule *named = nullptr;
        for (const marking::MarkRule &rule : rules)
            for (std::string_view code : marking::splitCodes(rule.codes))
                if (catalogue.find(code) == &p)
                    named = &rule;
        if (!named)
            unmarked.push_back(p.code);
        if (!named || named->dflt.basis != marking::Basis::Catalogue)
            continue;
        SCOPED_TRACE(p.code);
        forms::ScrollBar &bar = p.slider(doc);
        const int min = bar.Min(), max = bar.Max();
        if (p.initial + 1 > bar.high())
            bar.setMax(static_cast<std::int16_t>(p.initial + 1));
        if (p.initial < bar.low())
            bar.setMin(static_cast<std::int16_t>(p.initial));
        checkSlider(bar, p.valueBox(doc), p.initial, p.initial + 1, mark);
        bar.setMin(static_cast<std::int16_t>(min));
        bar.setMax(static_cast<std::int16_t>(max));
        ++checked;
    }
}

inline bool isToggle(const forms::Control &c) { return c.Name() == "InputToggle" || c.Name() == "OutputToggle"; }
// A control that shows a mark: the marked colour, or a toggle in bold.
inline bool markedLook(const forms::Control &c) { return c.BackColor() == Marked || (isToggle(c) && c.FontBold()); }

// The display names of the controls the window shows that carry a mark.
inline std::vector<std::string> visibleMarks(const forms::Form &doc)
{
    std::vector<std::string> out;
    for (const forms::Control *c : doc.controls())
        if (c->Visible() && markedLook(*c))
            out.push_back(c->displayName());
    return out;
}

// Colour and boldness of every control.
inline std::map<std::string, std::pair<forms::Color, bool>> looks(const forms::Form &doc)
{
    std::map<std::string, std::pair<forms::Color, bool>> out;
    for (const forms::Control *c : doc.controls())
        out[c->displayName()] = {c->BackColor(), c->FontBold()};
    return out;
}

} // namespace orvane::markingtest
