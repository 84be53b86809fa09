#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/common/ParameterCatalogue.h"
#include "document/da300/DA300Catalogue.h"
#include "document/ro100/RO100Catalogue.h"
#include "marking/DA300Defaults.h"
#include "marking/MarkingRules.h"
#include "marking/RO100Defaults.h"

using namespace orvane;
using document::Parameter;
using document::ParameterCatalogue;
using document::ValueKind;
using marking::Basis;
using marking::MarkRow;
using marking::MarkRule;

namespace markingrules {
namespace {

// A small family: sliders S1 to S3 (initial 0, 0, 5), a list L1, an option group G of three
// buttons selected in the middle, a group H of two selected first, contacts T1 "NO" and T2 "NC".
const ParameterCatalogue &smallCatalogue()
{
    static const ParameterCatalogue instance([] {
        static constexpr document::OptionText three[] = {{"a", "a"}, {"b", "b"}, {"c", "c"}};
        static constexpr document::OptionText two[] = {{"a", "a"}, {"b", "b"}};
        std::vector<Parameter> all;
        for (int i = 0; i < 3; ++i) {
            all.emplace_back("S" + std::to_string(i + 1), ValueKind::Slider, i, i, "", "");
            all.back().initial = i == 2 ? 5 : 0;
        }
        all.emplace_back("L1", ValueKind::List, 4, 3, "", "");
        all.emplace_back("L2", ValueKind::List, 5, 4, "", "");
        all.emplace_back("G", ValueKind::Options, -1, 5, "", "");
        all.back().group = "G";
        all.back().options = three;
        all.back().initial = 1;
        all.emplace_back("H", ValueKind::Options, -1, 6, "", "");
        all.back().group = "H";
        all.back().options = two;
        for (int i = 0; i < 2; ++i) {
            all.emplace_back("T" + std::to_string(i + 1), ValueKind::InputContact, i, -1, "", "");
            all.back().initialText = i == 0 ? "NO" : "NC";
        }
        return all;
    }());
    return instance;
}

std::vector<MarkRow> resolve(const MarkRule &rule)
{
    return marking::resolveRows(std::span<const MarkRule>(&rule, 1), smallCatalogue());
}

// A row as the painting sees it: codes, control, first..last, the default of the first region.
std::string shape(const MarkRow &row)
{
    return std::string(row.codes) + " " + row.control + " " + std::to_string(row.first) + ".." +
           std::to_string(row.last) + " = " +
           (row.dflt.basis == Basis::Caption ? std::string(row.dflt.captions[0]) : std::to_string(row.dflt.value[0]));
}

std::vector<std::string> shapes(const MarkRule &rule)
{
    std::vector<std::string> out;
    for (const MarkRow &row : resolve(rule))
        out.push_back(shape(row));
    return out;
}

// The catalogue's default follows each control: controls whose initial values differ are not
// given the first one's default; a stated default covers the whole step.
TEST(MarkingRules, ACatalogueDefaultIsTakenControlByControl)
{
    using namespace marking::rules;
    struct Case {
        MarkRule rule;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {mark(1, "S1,S2,S3"), {"S1,S2 HScroll1 0..1 = 0", "S3 HScroll1 2..2 = 5"}},
        {mark(1, "S1,S2,S3", marking::fixed(7)), {"S1,S2,S3 HScroll1 0..2 = 7"}},
        {mark(1, "S3"), {"S3 HScroll1 2..2 = 5"}},
        {mark(1, "T1,T2"), {"T1 InputToggle 0..0 = NO", "T2 InputToggle 1..1 = NC"}},
        {list(1, "L1", 2, marking::fixed(3)), {"L1 Combo4 0..0 = 3"}},
        {mark(1, "H"), {"H H 1..1 = 0"}},
        {groupButton(1, "H", 1), {"H H 1..1 = 0"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shapes(c.rule), c.rows) << c.rule.codes;
}

// A rule the catalogue cannot serve is refused, not painted on some other control.
TEST(MarkingRules, ARuleTheCatalogueCannotServeIsRefused)
{
    using namespace marking::rules;
    const MarkRule bad[] = {
        mark(1, "X9"),                          // no such parameter
        mark(1, "S1,S3"),                       // not next to each other
        mark(1, "S2,S1"),                       // not in control order
        mark(1, "S3,T1"),                       // of different kinds
        mark(1, "L1"),                          // the catalogue knows no list default
        list(1, "L1,L2", 1, marking::fixed(0)), // two lists in one step
        mark(1, "G"),                           // the other buttons lie on both sides of the default
        groupButton(1, "H", 0),                 // the default button itself
        groupButton(1, "H", 2),                 // no such button
    };
    for (const MarkRule &rule : bad)
        EXPECT_THROW(resolve(rule), std::logic_error) << rule.codes;
}

// Where a family's table states a number, it is one the catalogue's design value does not give:
// a default that is the design value says so, so that it follows the catalogue.
void expectNoDesignValueRestated(std::span<const MarkRule> rules, const ParameterCatalogue &catalogue)
{
    for (const MarkRule &rule : rules) {
        for (std::string_view code : marking::splitCodes(rule.codes)) {
            const Parameter *p = catalogue.find(code);
            ASSERT_NE(p, nullptr) << code;
            const marking::Default &d = rule.dflt;
            const bool sameEverywhere = d.value[0] == d.value[1] && d.value[1] == d.value[2];
            const bool number = (p->kind == ValueKind::Slider || p->kind == ValueKind::Options) &&
                                d.basis == Basis::Fixed && sameEverywhere && d.value[0] == p->initial;
            const bool contact = (p->kind == ValueKind::InputContact || p->kind == ValueKind::OutputContact) &&
                                 d.basis == Basis::Caption && rule.onlyRegion < 0 &&
                                 d.captions[0] == p->initialText && d.captions[1] == p->initialText &&
                                 d.captions[2] == p->initialText;
            EXPECT_FALSE(number || contact) << "step " << rule.step << " restates the design value of " << code;
        }
    }
}

TEST(MarkingRules, NoFamilyTableRestatesADesignValue)
{
    expectNoDesignValueRestated(marking::ro100::markRules(), document::ro100::catalogue());
    expectNoDesignValueRestated(marking::da300::markRules(), document::da300::catalogue());
}

} // namespace
} // namespace markingrules
