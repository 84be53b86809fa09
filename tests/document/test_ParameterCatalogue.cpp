// The parameter catalogues of both families: the scale rules both ways, the lookups by code and
// by control, and that each catalogue describes its document window as the window is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "document/common/ParameterCatalogue.h"
#include "document/da300/DA300Catalogue.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/PageRows.h"
#include "document/ro100/RO100Catalogue.h"
#include "document/ro100/frmDocument.h"
#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "support/CatalogueCheck.h"
#include "support/ScriptedServices.h"

using namespace orvane;
using document::DocLanguage;
using document::Parameter;
using document::ParameterCatalogue;
using document::Scale;
using document::ValueKind;
using document::Variant;

namespace {

// ---------------------------------------------------------------- scale rules

struct ScaleCase {
    // The rule is applied both ways: raw to text and text back to raw.
    Scale scale;
    int raw;
    // The exact text, not merely an equal number: whole values carry no decimals, so tenths of
    // -4000 read "-400" and not "-400.0".
    const char *shown;
};

// Each rule at the ends of the widest range a slider of either family gives it, and at the
// points where its text changes form.
const ScaleCase scaleCases[] = {
    {Scale::Whole, -32768, "-32768"},
    {Scale::Whole, 0, "0"},
    {Scale::Whole, 32767, "32767"},
    {Scale::Tenths, -4000, "-400"},
    {Scale::Tenths, -1, "-0.1"},
    {Scale::Tenths, 1, "0.1"},
    {Scale::Tenths, 105, "10.5"},
    {Scale::Tenths, 30000, "3000"},
    {Scale::Tenths, 32767, "3276.7"},
    {Scale::Hundredths, -32768, "-327.68"},
    {Scale::Hundredths, 1, "0.01"},
    {Scale::Hundredths, 9999, "99.99"},
    {Scale::Hundredths, 32767, "327.67"},
    {Scale::TimeTenths, -10001, "0"},
    {Scale::TimeTenths, -10000, "0.1"},
    {Scale::TimeTenths, -2, "999.9"},
    {Scale::TimeTenths, -1, "1000"},
    {Scale::TimeTenths, 25999, "3600"},
    {Scale::SpeedResponse, -32768, "0.001"},
    {Scale::SpeedResponse, -31179, "1.59"},
    {Scale::SpeedResponse, 32766, "65.535"},
    {Scale::MotorThousandths, -32768, "0"},
    {Scale::MotorThousandths, -32767, "0.001"},
    {Scale::MotorThousandths, 32767, "65.535"},
    {Scale::MotorHundredths, -32768, "0"},
    {Scale::MotorHundredths, -32767, "0.01"},
    {Scale::MotorHundredths, 32767, "655.35"},
};

// A raw value is a signed 16-bit number, and some rules shift it to make use of the negative half.
// The motor scales add 32768, so -32767 is one step, 0.001 or 0.01. TimeTenths adds 10001, so
// 25999 is 36000 tenths, shown "3600". SpeedResponse adds 32769, so -31179 is 1590 thousandths,
// shown "1.59".
TEST(ScaleRules, ShownTextAndRawValueRoundTripAtTheLimits)
{
    for (const ScaleCase &c : scaleCases) {
        SCOPED_TRACE(std::string(c.shown));
        EXPECT_EQ(document::scaledText(c.raw, c.scale), c.shown);
        EXPECT_EQ(document::scaledRaw(c.shown, c.scale), c.raw);
    }
}

// These texts are not ones the scale would write itself, so they are checked from text to raw and
// not back: "2.5" as a whole number becomes 2, which would show as "2".
TEST(ScaleRules, TextToRawRoundsHalvesToEvenAndReadsTheLeadingNumber)
{
    struct Case {
        const char *text;
        Scale scale;
        int raw;
    };
    const Case cases[] = {
        {"2.5", Scale::Whole, 2},
        {"3.5", Scale::Whole, 4},
        {"0.25", Scale::Tenths, 2},
        {"0.35", Scale::Tenths, 4}, // 3.5 in tenths
        {"0.125", Scale::Hundredths, 12},
        {"0.25", Scale::TimeTenths, -9998},          // 2.5 - 10001 = -9998.5
        {"0.0625", Scale::MotorThousandths, -32706}, // 62.5 - 32768 = -32705.5
        {"12.5 Hz", Scale::Tenths, 125},             // reading stops at the first other character
        {"", Scale::Tenths, 0},
        {"abc", Scale::MotorHundredths, -32768},
    };
    // The half is rounded after the offset is taken off. "0.25" in TimeTenths gives -9998.5 and so
    // -9998; rounding 2.5 to 2 first would give -9999. A text without a leading number counts as
    // zero, which on a shifted scale is the raw value of zero: "abc" gives -32768 in
    // MotorHundredths.
    for (const Case &c : cases)
        EXPECT_EQ(document::scaledRaw(c.text, c.scale), c.raw) << c.text;
}

TEST(ScaleRules, ATextBeyondSixteenBitsIsAnOverflow)
{
    try {
        // One step past the top: 65536 thousandths less 32768 is 32768, while the largest raw
        // value is 32767.
        document::scaledRaw("65.536", Scale::MotorThousandths);
        // Reached when nothing was thrown; without it a call that quietly returned a number would
        // pass the test.
        FAIL() << "no error";
    } catch (const forms::RunTimeError &e) {
        // Number 6 is the Visual Basic run-time error "Overflow", so another run-time error thrown
        // from here does not count as a pass.
        EXPECT_EQ(e.number(), 6);
    }
    // The lower end without an offset: -32769 tenths is one below -32768.
    EXPECT_THROW(document::scaledRaw("-3276.9", Scale::Tenths), forms::RunTimeError);
}

// Every slider row of both families reads its own design limits and value back to the raw value.
TEST(ScaleRules, EverySliderRowRoundTripsItsDesignLimitsAndValue)
{
    for (const ParameterCatalogue *cat : {&document::ro100::catalogue(), &document::da300::catalogue()}) {
        for (const Parameter &p : cat->all()) {
            // The limits and the design value are raw numbers on a scale for sliders; an option
            // group, for one, uses its initial value as the index of a button.
            if (p.kind != ValueKind::Slider)
                continue;
            for (int raw : {p.min, p.max, p.initial}) {
                // Raw values 0 to 4 share the text "0", so the text cannot tell which of them it
                // came from and the way back is not unique.
                if (p.rule == document::ValueRule::PresetSpeed && raw < 5)
                    continue; // shown "0" whatever the raw value below 5
                // This goes through the row's own methods, so the row's value rule takes part as
                // well as its scale, unlike the plain scale functions tested above.
                EXPECT_EQ(p.rawFromText(p.shownText(raw)), raw) << p.code << " at " << raw;
            }
        }
    }
}

TEST(ScaleRules, PresetSpeedAndRampRulesOfTheRows)
{
    // The joined text is the code of this row; its two halves find the same row, as the lookup
    // test below checks.
    const Parameter &preset = *document::ro100::catalogue().find("F01 & A20");
    EXPECT_EQ(preset.shownText(4), "0");
    EXPECT_EQ(preset.shownText(5), "0.5");
    EXPECT_EQ(preset.rawFromText("0.5"), 5);

    const Parameter &ramp = *document::ro100::catalogue().find("F02");
    // The arrow step depends on the current raw value and changes exactly at 10000: 9999 still
    // moves by 1, while 10000 already moves by 10.
    EXPECT_EQ(ramp.smallChange(9999), 1);
    EXPECT_EQ(ramp.smallChange(10000), 10);
    const Parameter &titanRamp = *document::da300::catalogue().find("F002");
    // The same change of step, placed where the shifted time scale reaches four digits: raw -2 is
    // 999.9 and moves by 1, raw -1 is 1000 and moves by 10.
    EXPECT_EQ(titanRamp.smallChange(-2), 1);
    EXPECT_EQ(titanRamp.smallChange(-1), 10);
    // The PID integral time shares the ramps' scale but keeps its step.
    EXPECT_EQ(document::da300::catalogue().find("A073")->smallChange(25999), 1);
}

// ---------------------------------------------------------------- lookups

struct ControlCase {
    const char *name;
    // An index of -1 stands for a control that is not in a control array, as for "Combo27".
    int index;
    const char *code; // null: no parameter
};

// Each case is looked up by control, and the code found is then looked up in turn; both ways must
// end at the same row. The function returns void because ASSERT_NE can only be used in such a
// function.
void expectLookups(const ParameterCatalogue &cat, std::initializer_list<ControlCase> cases)
{
    for (const ControlCase &c : cases) {
        const Parameter *p = cat.findByControl(c.name, c.index);
        // A null code asserts that the control is known to belong to no parameter, which is a
        // result of its own and not a failed lookup.
        if (!c.code) {
            EXPECT_EQ(p, nullptr) << c.name << "(" << c.index << ")";
            continue;
        }
        // A failure here leaves this helper, so later cases of the list go unchecked, but the
        // calling test carries on with its own checks.
        ASSERT_NE(p, nullptr) << c.name << "(" << c.index << ")";
        EXPECT_EQ(p->code, c.code) << c.name << "(" << c.index << ")";
        // Pointers are compared, not contents: both lookups must hand out the one object held by
        // the catalogue.
        EXPECT_EQ(cat.find(c.code), p) << c.code;
    }
}

TEST(CatalogueLookup, RO100ByCodeAndByControl)
{
    const ParameterCatalogue &cat = document::ro100::catalogue();
    const Parameter *a04 = cat.find("A04");
    ASSERT_NE(a04, nullptr);
    EXPECT_EQ(a04->kind, ValueKind::Slider);
    EXPECT_EQ(a04->index, 1);
    // The value control is named by array name and index together, here the slider HScroll1(1).
    EXPECT_EQ(a04->valueControl(), std::make_pair(std::string("HScroll1"), 1));
    EXPECT_EQ(a04->page.panel, "TabPic");
    EXPECT_EQ(a04->page.tab, 0);
    // The two families write their codes differently, A04 here and A004 in the titan. A code of
    // the other family must find nothing rather than a similar row.
    EXPECT_EQ(cat.find("A004"), nullptr);
    EXPECT_EQ(cat.find(""), nullptr);
    // Either code of the two-code label.
    EXPECT_EQ(cat.find("F01"), cat.find("F01 & A20"));
    EXPECT_EQ(cat.find("A20"), cat.find("F01 & A20"));

    // A row is reached from its slider or button as well as from its labels, and the indexes of
    // these arrays run independently: slider 4 is F01 & A20 while label 4 need not be. A list
    // answers to "Combo27" with -1 and to "Combo" with 27. The output contacts are crossed: toggle
    // 0 is C32 and toggle 1 is C31.
    expectLookups(cat, {
                           {"HScroll1", 1, "A04"},
                           {"Tab1P", 1, "A04"},
                           {"Tab1T", 1, "A04"},
                           {"HScroll1", 4, "F01 & A20"},
                           {"Tab1T", 7, "A11"},
                           {"HScroll1", 9, nullptr}, // the shared multi-speed slider
                           {"Tab1P", 58, "A24"},
                           {"Multi", 3, "A24"},
                           {"Combo27", -1, "H03"},
                           {"Combo", 27, "H03"},
                           {"Combo25", -1, "H204"},
                           {"AVR", 2, "A81"},
                           {"VBoost2", 0, "A241"},
                           {"InputButton", 0, "C01"},
                           {"Tab1P", 36, "C01"},
                           {"InputToggle", 5, "C16"},
                           {"OutputToggle", 0, "C32"},
                           {"OutputToggle", 1, "C31"},
                           {"Tab1T", 82, nullptr}, // a note
                           {"HScroll1", 36, nullptr},
                       });

    EXPECT_EQ(cat.find("H20")->scale, Scale::MotorThousandths);
    EXPECT_EQ(cat.find("H22")->scale, Scale::MotorHundredths);
    // A page is given by panel name, panel index and tab, since panels such as SecPic stand in a
    // control array and the name alone would not tell them apart.
    EXPECT_EQ(cat.find("B212")->page.panel, "SecPic");
    EXPECT_EQ(cat.find("B212")->page.index, 3);
    EXPECT_EQ(cat.find("B212")->page.tab, 17);
    EXPECT_EQ(cat.find("B90")->variant, Variant::FulmarShown);
    EXPECT_EQ(cat.find("B32")->variant, Variant::FulmarHidden);
    EXPECT_EQ(cat.find("H03")->variant, Variant::FulmarEnabled);
    // The space at the end belongs to the German text and is compared with it; trimming it in the
    // catalogue fails this check.
    EXPECT_EQ(cat.find("A81")->description(DocLanguage::German), "AVR-Charakteristik ");
}

TEST(CatalogueLookup, DA300ByCodeAndByControl)
{
    const ParameterCatalogue &cat = document::da300::catalogue();
    const Parameter *a004 = cat.find("A004");
    ASSERT_NE(a004, nullptr);
    EXPECT_EQ(a004->index, 1);
    EXPECT_EQ(a004->max, 400);
    // The reverse of the check in the RO100 test: the three-character form of the code is unknown
    // here.
    EXPECT_EQ(cat.find("A04"), nullptr);
    EXPECT_EQ(cat.find("F001"), cat.find("F001 & A020"));

    // The same control can mean something else in the other family: Tab1T(88) is C025 here, while
    // in the RO100 window it belongs to no parameter. Control names therefore have to be looked up
    // in the catalogue of the window they come from.
    expectLookups(cat, {
                           {"HScroll1", 1, "A004"},
                           {"Tab1T", 7, "A011"},
                           {"HScroll1", 5, "A011"},
                           {"HScroll1", 9, nullptr},
                           {"Tab1P", 9, "C008"}, // input 8's function text
                           {"InputButton", 7, "C008"},
                           {"Tab1P", 55, "A021"},
                           {"Multi", 0, "A021"},
                           {"Combo27", -1, "H003"},
                           {"Combo36", -1, "C025"},
                           {"Tab1T", 88, "C025"},
                           {"DCBrake", 1, "A051"},
                           {"InputToggle", 8, "C019"},
                           {"OutputToggle", 5, "C036"},
                           {"Tab1T", 76, nullptr}, // a note
                       });

    EXPECT_EQ(cat.find("H005")->scale, Scale::SpeedResponse);
    EXPECT_EQ(cat.find("A073")->scale, Scale::TimeTenths);
    EXPECT_EQ(cat.find("F002")->rule, document::ValueRule::Ramp);
    EXPECT_EQ(cat.find("H024")->scale, Scale::MotorThousandths);
    EXPECT_EQ(cat.find("B100")->page.panel, "VFPic");
    EXPECT_EQ(cat.find("B100")->page.tab, 3);
    EXPECT_EQ(cat.find("A101")->page.panel, "AnalogPic");
    EXPECT_EQ(cat.find("A101")->page.tab, 1);
    // A row hidden in the window still has its place in the catalogue and is found by its code.
    EXPECT_EQ(cat.find("C111")->variant, Variant::Hidden);
    EXPECT_EQ(cat.find("C036")->initialText, "NC");
}

TEST(CatalogueLookup, EachCodeIsOneParameterAndTheOrderIsStable)
{
    for (const ParameterCatalogue *cat : {&document::ro100::catalogue(), &document::da300::catalogue()}) {
        // The set holds the codes seen so far; insert reports false in its second member when a
        // code comes up again.
        std::set<std::string> codes;
        for (const Parameter &p : cat->all()) {
            EXPECT_TRUE(codes.insert(p.code).second) << p.code << " twice";
            // The address must match, so the lookup returns the row itself and not an equal copy
            // or an earlier row that answers to the same code.
            EXPECT_EQ(cat->find(p.code), &p);
            EXPECT_FALSE(p.english.empty()) << p.code;
            EXPECT_FALSE(p.german.empty()) << p.code;
            EXPECT_FALSE(p.page.panel.empty()) << p.code << " stands on no panel";
        }
        // Two calls must return the same storage. Pointers to rows are kept and compared
        // throughout, which would not hold if the list were built anew for each call.
        EXPECT_EQ(cat->all().data(), cat->all().data());
    }
    // The choice by family must return the very catalogue object of that family, so rows found
    // through either path compare equal by address.
    EXPECT_EQ(&document::catalogue(document::DocumentFamily::RO100), &document::ro100::catalogue());
    EXPECT_EQ(&document::catalogue(document::DocumentFamily::DA300), &document::da300::catalogue());
    // 84 sliders, 15 multi speeds, 33 lists, 5 option groups, 6 inputs with contacts, 3 outputs.
    EXPECT_EQ(document::ro100::catalogue().all().size(), 84u + 15 + 33 + 5 + 12 + 3);
}

TEST(CatalogueCheck, FindsUnknownAndRepeatedCodes)
{
    // The helper itself is tested here, as the layout and order tests rely on it. It takes string
    // views, plain C strings and strings alike, and it accepts a partial list: four codes are
    // enough for a pass.
    const ParameterCatalogue &cat = document::ro100::catalogue();
    const std::vector<std::string_view> good = {"A03", "A04", "F01 & A20", "C31"};
    EXPECT_TRUE(testsupport::namesEachParameterOnce(cat, good));
    // A004 is a code of the titan's catalogue and unknown in this one.
    const std::vector<const char *> unknown = {"A03", "A004"};
    EXPECT_FALSE(testsupport::namesEachParameterOnce(cat, unknown));
    // No text occurs twice here, yet A20 and F01 & A20 are the same row. Repeats have to be
    // counted by parameter and not by spelling.
    const std::vector<std::string> repeated = {"A20", "A04", "F01 & A20"};
    EXPECT_FALSE(testsupport::namesEachParameterOnce(cat, repeated));
}

// The page layout of the RO100 window names its rows by code: each one a parameter, once.
TEST(CatalogueCheck, TheRO100PageLayoutNamesEachParameterOnce)
{
    std::vector<std::string_view> codes;
    for (const auto &page : document::ro100::pageRows()) {
        for (std::string_view slot : page.rows) {
            // These slots take up a place on the page without being a parameter: a note, and the
            // slider shared by the multi speeds.
            if (slot == "note" || slot == "HScroll1(9)")
                continue;
            // A slot with a bar holds two codes that share one place. Without a bar the position
            // is npos, and substr(0, npos) yields the whole slot, so the first push serves both
            // forms.
            const std::size_t bar = slot.find('|');
            codes.push_back(slot.substr(0, bar));
            if (bar != std::string_view::npos)
                codes.push_back(slot.substr(bar + 1));
        }
    }
    EXPECT_TRUE(testsupport::namesEachParameterOnce(document::ro100::catalogue(), codes));
}

// ---------------------------------------------------------------- page order and listing

std::vector<std::string> codesInPageOrder(const ParameterCatalogue &cat)
{
    std::vector<std::string> codes;
    // The order is a list of pointers into the catalogue; the codes are copied out so that runs of
    // them can be compared as plain text.
    for (const Parameter *p : cat.inPageOrder())
        codes.push_back(p->code);
    return codes;
}

// The page order holds every parameter once; the RO100 rows follow the page layout table, page
// by page, with the terminal contacts after the last terminal that has one; the titan's page
// rows keep the catalogue's order and its terminals come first on their pages.
TEST(CataloguePageOrder, PagesTopToBottomWithTheContactsAfterTheirTerminals)
{
    for (const ParameterCatalogue *cat : {&document::ro100::catalogue(), &document::da300::catalogue()}) {
        const std::vector<std::string> codes = codesInPageOrder(*cat);
        EXPECT_TRUE(testsupport::namesEachParameterOnce(*cat, codes));
        // The check before it rules out unknown and repeated codes but not gaps. With no repeats,
        // an equal count proves that no row is left out.
        EXPECT_EQ(codes.size(), cat->all().size());
        for (const Parameter &p : cat->all())
            EXPECT_GE(p.page.row, 0) << p.code << " has no row";
    }
    const std::vector<std::string> ro100 = codesInPageOrder(document::ro100::catalogue());
    // Yields the n codes that start at the given one. Comparing short runs pins down neighbours
    // and order at the interesting spots without writing out the whole catalogue.
    auto slice = [](const std::vector<std::string> &codes, const std::string &from, std::size_t n) {
        const auto at = std::find(codes.begin(), codes.end(), from);
        return at + static_cast<long>(n) <= codes.end() ? std::vector<std::string>(at, at + static_cast<long>(n))
                                                        : std::vector<std::string>();
    };
    EXPECT_EQ(slice(ro100, "A03", 8),
              (std::vector<std::string>{"A03", "A04", "F02", "F03", "F01 & A20", "A01", "A02", "A11"}));
    // Each of the six input terminals has a contact, so the contacts C11 to C16 follow directly
    // after the last terminal, C06.
    EXPECT_EQ(slice(ro100, "C05", 8),
              (std::vector<std::string>{"C05", "C06", "C11", "C12", "C13", "C14", "C15", "C16"}));
    // C24 is the last terminal with a contact, so C31 to C33 come after it. C23 has none and
    // follows the contacts, although its number is lower than C24's.
    EXPECT_EQ(slice(ro100, "C21", 9),
              (std::vector<std::string>{"C21", "C22", "C24", "C31", "C32", "C33", "C23", "B81", "C41"}));
    // Two codes in one place: the slider first, as in the catalogue.
    EXPECT_EQ(slice(ro100, "B89", 4), (std::vector<std::string>{"B89", "B32", "B91", "B92"}));
    EXPECT_EQ(ro100.back(), "H234");

    const std::vector<std::string> da300 = codesInPageOrder(document::da300::catalogue());
    EXPECT_EQ(slice(da300, "B036", 3), (std::vector<std::string>{"B036", "B100", "B101"}));
    // The run crosses from one page to the next: B026 closes a page, and the next opens with its
    // terminals C001 to C008, then the nine contacts, then the remaining rows.
    EXPECT_EQ(slice(da300, "B026", 20),
              (std::vector<std::string>{"B026", "C001", "C002", "C003", "C004", "C005", "C006", "C007", "C008",
                                        "C011", "C012", "C013", "C014", "C015", "C016", "C017", "C018", "C019",
                                        "B098", "B099"}));
    EXPECT_EQ(slice(da300, "C103", 14),
              (std::vector<std::string>{"C103", "C021", "C022", "C023", "C024", "C025", "C026", "C031", "C032",
                                        "C033", "C034", "C035", "C036", "C040"}));
    EXPECT_EQ(da300.back(), "C078");
}

// A contact's terminal is the function row in its place; the titan's FW terminal has none.
TEST(CataloguePageOrder, TerminalOfAContact)
{
    // The pairs cannot be worked out from the code numbers alone: C33 belongs to C24 and not to
    // C23.
    struct Case {
        const ParameterCatalogue *cat;
        const char *contact;
        const char *terminal; // null: none
    };
    const Case cases[] = {
        {&document::ro100::catalogue(), "C11", "C01"},   {&document::ro100::catalogue(), "C16", "C06"},
        {&document::ro100::catalogue(), "C31", "C21"},   {&document::ro100::catalogue(), "C32", "C22"},
        {&document::ro100::catalogue(), "C33", "C24"},   {&document::da300::catalogue(), "C015", "C005"},
        {&document::da300::catalogue(), "C018", "C008"}, {&document::da300::catalogue(), "C019", nullptr},
        {&document::da300::catalogue(), "C031", "C021"}, {&document::da300::catalogue(), "C036", "C026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contact);
        const Parameter *terminal = c.cat->terminalOf(*c.cat->find(c.contact));
        // The expected null has to be handled apart, because a null code cannot be passed on to
        // the lookup.
        if (!c.terminal)
            EXPECT_EQ(terminal, nullptr);
        else
            EXPECT_EQ(terminal, c.cat->find(c.terminal));
    }
}

// The models whose listings carry a row follow its variant and page, with the family's
// exceptions.
TEST(CatalogueListed, ByVariantPageAndTheFamilysExceptions)
{
    using document::Listed;
    // One row of the table: where to look, which code, and for which models the listing carries
    // it.
    struct Case {
        const ParameterCatalogue *cat;
        const char *code;
        Listed listed;
    };
    const ParameterCatalogue *ro100 = &document::ro100::catalogue();
    const ParameterCatalogue *da300 = &document::da300::catalogue();
    const Case cases[] = {
        {ro100, "F02", Listed::All},         {ro100, "C24", Listed::All},        {ro100, "C06", Listed::FulmarOnly},
        {ro100, "C16", Listed::FulmarOnly},  {ro100, "B91", Listed::FulmarOnly}, {ro100, "B32", Listed::NotFulmar},
        {ro100, "H02", Listed::FulmarOnly},  {ro100, "H20", Listed::FulmarOnly}, {ro100, "A242", Listed::FulmarOnly},
        {ro100, "B90", Listed::All},         {da300, "F002", Listed::All},       {da300, "C006", Listed::Never},
        {da300, "C016", Listed::Never},      {da300, "C023", Listed::Never},     {da300, "C033", Listed::Never},
        {da300, "C019", Listed::All},        {da300, "C045", Listed::Never},     {da300, "C046", Listed::Never},
        {da300, "C061", Listed::Never},      {da300, "C062", Listed::Never},     {da300, "H005", Listed::Never},
        {da300, "H020", Listed::Never},      {da300, "H034", Listed::Never},     {da300, "H072", Listed::Never},
        {da300, "H002", Listed::Never},      {da300, "H003", Listed::All},       {da300, "H206", Listed::All},
        {da300, "C111", Listed::All},
    };
    // Some rows depart from what their variant would give. C111 has the variant Hidden, which maps
    // to Never, yet it is listed for all models; B90 is shown in the window for a fulmar only and
    // is likewise listed for all.
    for (const Case &c : cases)
        EXPECT_EQ(c.cat->find(c.code)->listed, c.listed) << c.code;
    // The mapping from variant alone, before a family's exceptions: a row enabled for the fulmar
    // is listed for it alone, one hidden for it is listed for the others, and a hidden one is
    // listed nowhere.
    EXPECT_EQ(document::listedFor(Variant::FulmarEnabled), Listed::FulmarOnly);
    EXPECT_EQ(document::listedFor(Variant::FulmarHidden), Listed::NotFulmar);
    EXPECT_EQ(document::listedFor(Variant::Hidden), Listed::Never);
}

// ---------------------------------------------------------------- the windows

// Whether control c lies on panel, directly or within a panel that does.
bool liesOn(const forms::Control &c, const forms::Control &panel)
{
    // Walks outwards from the container of c until there is none left. The walk starts at the
    // container, so a control does not count as lying on itself.
    for (const forms::Control *in = c.Container(); in; in = in->Container())
        if (in == &panel)
            return true;
    return false;
}

// Every parameter of the catalogue as a new window of its family shows it: the label's
// description and code, the slider's design state, the value text, the selected button, the
// panel and the design variant state.
void expectWindowFollowsCatalogue(const ParameterCatalogue &cat, const document::SetupDocument &doc)
{
    const DocLanguage lang = doc.language();
    for (const Parameter &p : cat.all()) {
        SCOPED_TRACE(p.code);
        // A negative label index marks a row without a label of its own; there is no caption or
        // tooltip to compare.
        if (p.label >= 0) {
            const forms::Control &label = p.labelControl(doc);
            if (p.code != "C24") { // relay AL shows its code in a ZN fulmar document only
                EXPECT_EQ(label.ToolTipText(), p.code);
            }
            // The label of a row can be a Label or a CommandButton, and each has its own Caption.
            // For another type the text stays empty and fails against a description that is not.
            std::string caption;
            if (auto *l = dynamic_cast<const forms::Label *>(&label))
                caption = l->Caption();
            else if (auto *b = dynamic_cast<const forms::CommandButton *>(&label))
                caption = b->Caption();
            EXPECT_EQ(caption, p.description(lang));
        }
        switch (p.kind) {
        case ValueKind::Slider:
            EXPECT_EQ(p.slider(doc).Min(), p.min);
            EXPECT_EQ(p.slider(doc).Max(), p.max);
            EXPECT_EQ(p.slider(doc).Value(), p.initial);
            EXPECT_EQ(p.slider(doc).LargeChange(), p.pageStep);
            // Ties three things together: the value of the real slider, the text made from it and
            // the text written down in the catalogue.
            EXPECT_EQ(p.shownValue(doc), p.initialText);
            break;
        case ValueKind::Options:
            // For an option group the initial value is the index of the selected button, which
            // also picks the expected text in the window's language.
            EXPECT_TRUE(p.option(doc, p.initial).Value());
            EXPECT_EQ(p.shownValue(doc), lang == DocLanguage::German ? p.options[p.initial].german
                                                                     : p.options[p.initial].english);
            break;
        case ValueKind::List:
            // A list has no entry selected in a new window, so it shows an empty text.
            EXPECT_EQ(p.shownValue(doc), "");
            break;
        default:
            EXPECT_EQ(p.shownValue(doc), p.initialText);
            break;
        }
        const forms::Control *panel = doc.findControl(std::string(p.page.panel), p.page.index);
        // Without the panel the checks below have nothing to compare against, so this ends the
        // function and the remaining rows are not looked at.
        ASSERT_NE(panel, nullptr);
        for (forms::Control *c : p.valueControls(doc)) {
            EXPECT_TRUE(liesOn(*c, *panel)) << c->displayName() << " is not on " << panel->displayName();
            // In a new window no fulmar is chosen yet: rows meant for it are still hidden, and
            // rows to be hidden for it are still visible.
            const bool shown = p.variant != Variant::Hidden && p.variant != Variant::FulmarShown;
            EXPECT_EQ(c->Visible(), shown) << c->displayName();
            EXPECT_EQ(c->Enabled(), p.variant != Variant::FulmarEnabled) << c->displayName();
            // The way back from the real control object must reach this same row, for each of the
            // controls that carry its value.
            EXPECT_EQ(cat.findByControl(*c), &p) << c->displayName();
        }
    }
}

// The controls of a window that are no parameter's: everything else named like a parameter
// control belongs to one.
void expectEveryParameterControlIsCatalogued(const ParameterCatalogue &cat, const document::SetupDocument &doc,
                                             const std::set<std::string> &exceptions)
{
    // The array names that carry parameters in either family. The lists are left out because each
    // has its own name and is recognised by its beginning instead.
    const std::set<std::string> parameterNames = {"HScroll1", "Tab1P",  "Tab1T",       "Multi",       "InputButton",
                                                  "InputToggle", "OutputToggle", "AVR", "DCBrake", "PID",
                                                  "VBoost", "VBoost2"};
    for (const forms::Control *c : doc.controls()) {
        // A name beginning with "Combo" counts when the control has no array index.
        const bool parameterControl =
            parameterNames.count(c->Name()) != 0 || (c->Name().starts_with("Combo") && c->Index() < 0);
        // The exceptions are written as display names with the index, such as "HScroll1(9)", so
        // one element of an array can be left out while the others are still checked.
        if (!parameterControl || exceptions.count(c->displayName()))
            continue;
        EXPECT_NE(cat.findByControl(*c), nullptr) << c->displayName() << " belongs to no parameter";
    }
}

class CatalogueWindows : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so the services exist before the test creates its
    // windows and are not shared between tests.
    testsupport::ScriptedServices services;
};

TEST_F(CatalogueWindows, TheRO100WindowsFollowTheCatalogue)
{
    // Captions and option texts differ by language, so a window is made for each and the whole
    // catalogue is compared twice.
    for (DocLanguage lang : {DocLanguage::English, DocLanguage::German}) {
        auto &doc = forms::Workspace::current().create<document::ro100::frmDocument>(lang);
        expectWindowFollowsCatalogue(document::ro100::catalogue(), doc);
        // The opposite direction to the check before it: that one finds rows without a fitting
        // control, this one finds controls without a row. A new note or shared control in the
        // window has to be added to these exceptions.
        expectEveryParameterControlIsCatalogued(
            document::ro100::catalogue(), doc,
            {"HScroll1(9)", "Tab1T(76)", "Tab1T(82)", "Tab1T(88)", "Tab1T(89)", "Tab1T(100)", "Tab1T(106)",
             "Tab1T(128)"});
    }
}

TEST_F(CatalogueWindows, TheDA300WindowsFollowTheCatalogue)
{
    for (DocLanguage lang : {DocLanguage::English, DocLanguage::German}) {
        auto &doc = forms::Workspace::current().create<document::da300::frmDocTitan>(lang);
        expectWindowFollowsCatalogue(document::da300::catalogue(), doc);
        expectEveryParameterControlIsCatalogued(document::da300::catalogue(), doc,
                                                {"HScroll1(9)", "Tab1T(76)", "Tab1T(89)"});
    }
}

// A ZN fulmar document shows, hides and enables the rows its variant names.
TEST_F(CatalogueWindows, AFulmarDocumentAppliesTheVariantStates)
{
    auto &doc = forms::Workspace::current().create<document::ro100::frmDocument>(DocLanguage::English);
    // The variant is taken from the model text, so the text is set before the layout is applied.
    doc.InvModel.setText(std::string(document::model::Fulmar) + " 1.5");
    doc.applyVariantLayout();
    for (const Parameter &p : document::ro100::catalogue().all()) {
        for (forms::Control *c : p.valueControls(doc)) {
            // Rows shown for the fulmar must now be visible and rows hidden for it must not. A row
            // with the plain variant Hidden would fail here, so this also requires that the RO100
            // catalogue has none.
            EXPECT_EQ(c->Visible(), p.variant != Variant::FulmarHidden) << p.code;
            // This holds for the hidden rows too: being hidden does not disable a control, and
            // rows that a new window keeps disabled are now enabled.
            EXPECT_TRUE(c->Enabled()) << p.code;
        }
    }
    // The one tooltip left out of the check on a new window; with a fulmar chosen the relay's
    // label carries its code.
    EXPECT_EQ(document::ro100::catalogue().find("C24")->labelControl(doc).ToolTipText(), "C24");
}

} // namespace
