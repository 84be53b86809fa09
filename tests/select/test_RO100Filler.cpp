/*
 * Checks what a new RO100-family document holds right after a creator has built and filled it, and
 * what remains when the filling fails. Most tests choose a region, call create(), which runs a
 * creator and hands back the document it left active, and then compare texts, scroll bars and
 * lists with literal tables. bare() builds an unfilled document instead, so that a test can
 * prepare it and call a filler itself. The region has to be set before the creation, because
 * lists, input functions and motor constants are chosen during the filling. An error inside the
 * filling surfaces as a recorded message box and not as an exception, which is why several tests
 * end by expecting no boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "document/common/ParameterCatalogue.h"
#include "document/ro100/MotorConstants.h"
#include "forms/RunTimeError.h"
#include "select/RO100Filler.h"
#include "select/SelectFixture.h"
#include "support/ControlDump.h"

using namespace orvane;
using document::ro100::frmDocument;
using select::frmSelect;
using selecttest::SelectTest;

namespace {

// ---------------------------------------------------------------- models

enum Region { European = 0, US = 1, Japanese = 2 };

// The amps text carries no unit. It is compared as it stands with the number entries, with an "A"
// appended for InvCurrent, and it also serves as the key that finds a row in the rated current
// test, so "4" must not be written "4.0".
struct Model {
    const char *text;
    const char *voltageClass;
    const char *amps;
};

// The linnet sizes belong to the 230V class, marabou and fulmar to 400V, and a marabou and a
// fulmar of the same size share one rated current. Tests that loop over this table cover all 18
// models; the strings must equal what the filler compares, including the marks around the brand
// text.
const Model kModels[] = {
    {">kTORVA< ZN linnet 0.4", "230V", "2.6"},  {">kTORVA< ZN linnet 0.7", "230V", "4"},
    {">kTORVA< ZN linnet 1.5", "230V", "7.1"},  {">kTORVA< ZN linnet 2.2", "230V", "10"},
    {">kTORVA< ZN marabou 0.7", "400V", "2.5"}, {">kTORVA< ZN marabou 1.5", "400V", "3.8"},
    {">kTORVA< ZN marabou 2.2", "400V", "5.5"}, {">kTORVA< ZN marabou 3.0", "400V", "7.8"},
    {">kTORVA< ZN marabou 4.0", "400V", "8.6"}, {">kTORVA< ZN marabou 5.5", "400V", "13"},
    {">kTORVA< ZN marabou 7.5", "400V", "16"},  {">kTORVA< ZN fulmar 0.7", "400V", "2.5"},
    {">kTORVA< ZN fulmar 1.5", "400V", "3.8"},  {">kTORVA< ZN fulmar 2.2", "400V", "5.5"},
    {">kTORVA< ZN fulmar 3.0", "400V", "7.8"},  {">kTORVA< ZN fulmar 4.0", "400V", "8.6"},
    {">kTORVA< ZN fulmar 5.5", "400V", "13"},   {">kTORVA< ZN fulmar 7.5", "400V", "16"},
};

// New RO100-family documents made by the creators with the program's fillers.
class RO100Filler : public SelectTest {
protected:

    // The Region enumerators double as indexes into Defaults, so their numeric values must stay in
    // step with the order of those options. Call this before create(); a document that is already
    // filled is not expected to follow.
    void setRegion(int region) { options().Defaults(region).setValue(true); }

    // Language is set twice over: setGerman() switches the program, and the choice of creator
    // decides which document form is built. "NotFiled" is the path argument for a set-up that has
    // no file yet.
    frmDocument &create(const std::string &model, const std::string &voltageClass, bool german = false)
    {
        setGerman(german);
        (german ? frmSelect::LoadInverter2 : frmSelect::LoadInverter)(model, voltageClass, "NotFiled");
        // The creators return nothing, so the new document is picked up as the active one. The
        // German form passes this cast as well because it derives from frmDocument. A null result
        // means nothing is active or the active document is of another family, and the throw then
        // fails the test instead of forming an invalid reference.
        auto *doc = dynamic_cast<frmDocument *>(active());
        if (!doc)
            throw std::runtime_error("no RO100-family document was created");
        return *doc;
    }

    // A document created but not filled, for calling a filler directly.
    frmDocument &bare(const std::string &model, const std::string &voltageClass, bool german = false)
    {
        // Only the form depends on the flag here. The program language is left alone, so a test
        // using bare() sees which language the filler itself brings along.
        frmDocument &doc = german ? forms::Workspace::current().create<document::ro100::frmDocument2>()
                                  : forms::Workspace::current().create<frmDocument>();
        // Both texts must be in place before a filler is called, since the rated current, the
        // voltage list and the motor are looked up from them.
        doc.InvModel.setText(model);
        doc.InvClass.setText(voltageClass);
        return doc;
    }

    static std::vector<std::string> items(const forms::ListControl &list) { return list.items(); }
    // Reads four neighbouring scroll bars starting at the given index, so 80 yields bars 80 to 83.
    // The values are the raw bar positions in the order R1, R2, L, IO, the same order in which the
    // standard table test builds its expectation.
    static std::vector<int> motorConstants(frmDocument &doc, int first)
    {
        std::vector<int> out;
        for (int k = 0; k < 4; ++k)
            out.push_back(doc.HScroll1(first + k).Value());
        return out;
    }
    // Entries 36 to 41 are the six input terminals in order, so element 3 of the result is input
    // 4.
    static std::vector<std::string> inputs(frmDocument &doc)
    {
        std::vector<std::string> out;
        for (int i = 36; i <= 41; ++i)
            out.push_back(doc.Tab1P(i).Text());
        return out;
    }
};

// ---------------------------------------------------------------- whole documents

TEST_F(RO100Filler, WholeNewDocumentsMatchTheirFixtures)
{
    struct Case {
        const char *model;
        const char *voltageClass;
        Region region;
        bool german;
        const char *fixture;
    };
    // Four combinations of model and region, each in both languages. Together they take in every
    // region and one model or more from each of the three variants.
    const Case cases[] = {
        {">kTORVA< ZN marabou 7.5", "400V", European, false, "marabou75_eu_en.txt"},
        {">kTORVA< ZN marabou 7.5", "400V", European, true, "marabou75_eu_de.txt"},
        {">kTORVA< ZN fulmar 7.5", "400V", US, false, "fulmar75_us_en.txt"},
        {">kTORVA< ZN fulmar 7.5", "400V", US, true, "fulmar75_us_de.txt"},
        {">kTORVA< ZN linnet 0.4", "230V", Japanese, false, "linnet04_jp_en.txt"},
        {">kTORVA< ZN linnet 0.4", "230V", Japanese, true, "linnet04_jp_de.txt"},
        {">kTORVA< ZN fulmar 0.7", "400V", US, false, "fulmar07_us_en.txt"},
        {">kTORVA< ZN fulmar 0.7", "400V", US, true, "fulmar07_us_de.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        setRegion(c.region);
        const std::vector<std::string> expected =
            testsupport::readDumpFile(std::string(RO100_FIXTURES) + "/" + c.fixture);
        // An empty result is treated as a missing fixture. The assertion leaves the whole test
        // before a document is created, which gives a clearer message than a comparison with
        // nothing.
        ASSERT_FALSE(expected.empty()) << "fixture missing";
        frmDocument &doc = create(c.model, c.voltageClass, c.german);
        EXPECT_TRUE(testsupport::sameLines(expected, testsupport::dumpLines(doc)));
    }
    // A filler that fails reports the error in a box and returns normally, so this catches a
    // failure even where the dump happens to match.
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// ---------------------------------------------------------------- rated current

TEST_F(RO100Filler, RatedCurrentSetsTheOverloadRanges)
{
    struct Case {
        const char *amps;
        int min, max, value, signalMax;
    };
    // The numbers are hundredths of an ampere derived from the rated current: minimum 50 %,
    // maximum 120 %, start value 100 % and signal maximum 200 %. For "2.6" the start value is 260,
    // which gives 130, 312 and 520.
    const Case cases[] = {
        {"2.6", 130, 312, 260, 520},    {"4", 200, 480, 400, 800},      {"7.1", 355, 852, 710, 1420},
        {"10", 500, 1200, 1000, 2000},  {"2.5", 125, 300, 250, 500},    {"3.8", 190, 456, 380, 760},
        {"5.5", 275, 660, 550, 1100},   {"7.8", 390, 936, 780, 1560},   {"8.6", 430, 1032, 860, 1720},
        {"13", 650, 1560, 1300, 2600},  {"16", 800, 1920, 1600, 3200},
    };
    for (const Model &m : kModels) {
        SCOPED_TRACE(m.text);
        // The result is dereferenced directly, so every amps text in kModels needs a row in the
        // table above. Add the row first when a model with a new rating is added.
        const Case &c = *std::find_if(std::begin(cases), std::end(cases),
                                      [&](const Case &k) { return std::string(k.amps) == m.amps; });
        frmDocument &doc = create(m.text, m.voltageClass);
        EXPECT_EQ(doc.InvCurrent.Text(), std::string(m.amps) + "A");
        // Both overload entries take the same range and start value; the signal level at 51
        // differs in starting from zero and reaching twice the rated current.
        for (int i : {33, 104}) {
            EXPECT_EQ(doc.HScroll1(i).Min(), c.min) << i;
            EXPECT_EQ(doc.HScroll1(i).Max(), c.max) << i;
            EXPECT_EQ(doc.HScroll1(i).Value(), c.value) << i;
            EXPECT_EQ(doc.Tab1P(i).Text(), m.amps) << i;
        }
        EXPECT_EQ(doc.HScroll1(51).Min(), 0);
        EXPECT_EQ(doc.HScroll1(51).Max(), c.signalMax);
        EXPECT_EQ(doc.HScroll1(51).Value(), c.value);
        EXPECT_EQ(doc.Tab1P(51).Text(), m.amps);
    }
}

TEST_F(RO100Filler, UnknownModelAndClassTextsLeaveTheirRowsEmptyAndTheRestIsFilled)
{
    // Neither text matches a known entry: there is no size 9.9, and 415V is an item of the voltage
    // list but not a voltage class.
    frmDocument &doc = create(">kTORVA< ZN marabou 9.9", "415V");
    // The rated current is an empty text followed by the unit, which leaves the bare "A".
    EXPECT_EQ(doc.InvCurrent.Text(), "A");
    for (int i : {33, 104, 51}) {
        EXPECT_EQ(doc.HScroll1(i).Min(), 0) << i;
        EXPECT_EQ(doc.HScroll1(i).Max(), 0) << i;
        EXPECT_EQ(doc.HScroll1(i).Value(), 0) << i;
    }
    EXPECT_EQ(doc.Combo7.ListCount(), 0);
    EXPECT_EQ(doc.Combo7.ListIndex(), -1);
    // From here on the checks concern parts that do not need the rated current or the voltage
    // class. They are filled as usual, and the unknown texts are not reported as an error.
    EXPECT_EQ(doc.Combo28.Text(), "4-Pole (1500/1800rpm)");
    EXPECT_EQ(inputs(doc), (std::vector<std::string>{"00-Forward", "01-Reverse", "02-Multispeed 1",
                                                     "03-Multispeed 2", "18-Reset", "18-Reset"}));
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// ---------------------------------------------------------------- a fresh document is unchanged

TEST_F(RO100Filler, EveryFreshDocumentIsUnchangedAndUnmarked)
{
    // Marking must be enabled, because the creator's closing call is expected to run with
    // suppression off. The recorded calls are what tells the filling apart from that closing call.
    shell::CompareEnabled = 1;
    for (bool german : {false, true}) {
        for (Region region : {European, US, Japanese}) {
            setRegion(region);
            for (const Model &m : kModels) {
                SCOPED_TRACE(std::string(m.text) + (german ? " de " : " en ") + std::to_string(region));
                // Clearing before each creation makes the last entry belong to this document and
                // not to the one before.
                marks.clear();
                frmDocument &doc = create(m.text, m.voltageClass, german);
                EXPECT_EQ(doc.FileChange.Text(), "No");
                // Has to stop the test on an empty list, because back() below needs an element.
                // The loop in between compares k + 1 with the size for a similar reason: size() -
                // 1 would wrap round at zero.
                ASSERT_FALSE(marks.empty());
                // Only the creator's own marking, after the filling, may mark anything.
                for (size_t k = 0; k + 1 < marks.size(); ++k)
                    ASSERT_EQ(marks[k].suppressed, 1) << "marking call " << k;
                EXPECT_EQ(marks.back().suppressed, 0);
                EXPECT_EQ(marks.back().fileChange, "No");
            }
        }
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// ---------------------------------------------------------------- motor constants

TEST_F(RO100Filler, FulmarModelsStartWithTheirStandardMotorInAllFourGroups)
{
    struct Case {
        const char *model;
        Region region;
        const char *capacity;
        std::vector<int> raw;
    };
    // US and Japanese expect identical constants for size 0.7 while European differs, so the
    // region matters only as European or not. Size 3.0 appears just for European here, as the
    // other regions have no list item for it and are covered by a test of their own.
    const Case cases[] = {
        {">kTORVA< ZN fulmar 0.7", US, "04-0.75kW/1HP", {-19392, -26884, -23128, -32651}},
        {">kTORVA< ZN fulmar 0.7", Japanese, "04-0.75kW/1HP", {-19392, -26884, -23128, -32651}},
        {">kTORVA< ZN fulmar 0.7", European, "04-0.75kW/1HP", {-20832, -26376, -25504, -32663}},
        {">kTORVA< ZN fulmar 2.2", European, "07-2.2kW/3HP", {-29164, -30960, -30160, -32404}},
        {">kTORVA< ZN fulmar 5.5", US, "11-5.5kW/7.5HP", {-31596, -32024, -31368, -32320}},
        {">kTORVA< ZN fulmar 7.5", European, "12-7.5kW/10HP", {-32160, -32352, -31312, -32179}},
        {">kTORVA< ZN fulmar 3.0", European, "08-3.0kW/4HP", {-30400, -31396, -30724, -32337}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " region " + std::to_string(c.region));
        setRegion(c.region);
        frmDocument &doc = create(c.model, "400V");
        EXPECT_EQ(doc.Combo27.Text(), c.capacity);
        EXPECT_EQ(doc.Combo29.Text(), c.capacity);
        // Each number is the first bar of one group of four constants. All four groups start with
        // the same motor.
        for (int first : {80, 85, 105, 110})
            EXPECT_EQ(motorConstants(doc, first), c.raw) << first;
        // The creator keeps them as the reference of the change marking.
        EXPECT_EQ(doc.Defaults(0).Text(), c.capacity);
        // Defaults(0) is taken by the capacity text, so the constants are shifted by one: raw[0]
        // is found in Defaults(1) and raw[3] in Defaults(4). They are stored as decimal text of
        // the raw bar value.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(doc.Defaults(i).Text(), std::to_string(c.raw[static_cast<size_t>(i - 1)])) << i;
    }
}

// Whatever the region and voltage class, a ZN fulmar size starts with the four-pole motor of its
// kilowatt code in the 400 V standard motor table of the region, in all four groups.
TEST_F(RO100Filler, FulmarMotorConstantsAreTheFourPoleMotorsOfTheStandardTable)
{
    // The code is the two-digit number that opens a kilowatt item, as in "04-0.75kW/1HP" for size
    // 0.7. Codes 5 and 9 are absent because no fulmar size starts with them.
    const std::pair<const char *, int> sizes[] = {{"0.7", 4},  {"1.5", 6},  {"2.2", 7}, {"3.0", 8},
                                                  {"4.0", 10}, {"5.5", 11}, {"7.5", 12}};
    for (Region region : {European, US, Japanese}) {
        // The class is varied on purpose although kModels pairs fulmar with 400V: the table looked
        // up below stays the same for both classes.
        for (const char *voltageClass : {"230V", "400V"}) {
            for (const auto &[size, code] : sizes) {
                const std::string model = std::string(">kTORVA< ZN fulmar ") + size;
                SCOPED_TRACE(model + " " + voltageClass + " region " + std::to_string(region));
                // US and Japanese share table 1 and European uses table 0. The last argument asks
                // for the four-pole motor.
                const document::ro100::StandardMotor *motor =
                    document::ro100::findStandardMotor(true, region == European ? 0 : 1, code, 4);
                ASSERT_NE(motor, nullptr);
                using document::Scale;
                // The order has to match motorConstants(). The two resistances R1 and R2 are
                // scaled in thousandths, L and IO in hundredths.
                const std::vector<int> expected = {document::scaledRaw(motor->R1, Scale::MotorThousandths),
                                                   document::scaledRaw(motor->R2, Scale::MotorThousandths),
                                                   document::scaledRaw(motor->L, Scale::MotorHundredths),
                                                   document::scaledRaw(motor->IO, Scale::MotorHundredths)};
                setRegion(region);
                frmDocument &doc = create(model, voltageClass);
                for (int first : {80, 85, 105, 110})
                    EXPECT_EQ(motorConstants(doc, first), expected) << first;
            }
        }
    }
}

// Sizes 3.0 and 4.0 use codes 08 and 10, which the kilowatt lists outside Europe do not contain.
// Selecting the item therefore finds nothing and leaves both lists at -1, with an empty capacity
// reference, while the constants still come from the motor table by code.
TEST_F(RO100Filler, FulmarThreeAndFourKilowattOutsideEuropeHaveNoKilowattItemButTheirConstants)
{
    struct Case {
        const char *model;
        std::vector<int> raw;
    };
    const Case cases[] = {
        {">kTORVA< ZN fulmar 3.0", {-30400, -31396, -30724, -32337}},
        {">kTORVA< ZN fulmar 4.0", {-31168, -31772, -31004, -32132}},
    };
    for (bool german : {false, true}) {
        for (Region region : {US, Japanese}) {
            for (const Case &c : cases) {
                SCOPED_TRACE(std::string(c.model) + " region " + std::to_string(region));
                setRegion(region);
                frmDocument &doc = create(c.model, "400V", german);
                EXPECT_EQ(doc.Combo27.ListIndex(), -1);
                EXPECT_EQ(doc.Combo29.ListIndex(), -1);
                EXPECT_EQ(doc.Defaults(0).Text(), "");
                for (int first : {80, 85, 105, 110})
                    EXPECT_EQ(motorConstants(doc, first), c.raw) << first;
                // The input terminals are filled as well, so the missing list item did not end the
                // filling. Outside Europe a fulmar has function 09 on input 5 and Reset on input
                // 6; in Europe the two are the other way round.
                EXPECT_EQ(doc.Tab1P(40).Text(), german ? "09-2CH(2.Hoch-/Tieflaufzeit)" : "09-2 Stage Accel/Decel");
                EXPECT_EQ(doc.Tab1P(41).Text(), german ? "18-RS(Reset)" : "18-Reset");
            }
        }
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// Without a standard motor the constant bars stay at -32768, the value they also show in a
// document whose filling stopped before the motor step. The creator still copies this state into
// the reference values, as an empty capacity and "-32768".
TEST_F(RO100Filler, LinnetAndMarabouStartWithoutMotorAndConstants)
{
    for (const Model &m : kModels) {
        if (document::model::isFulmar(m.text))
            continue;
        SCOPED_TRACE(m.text);
        frmDocument &doc = create(m.text, m.voltageClass);
        EXPECT_EQ(doc.Combo27.ListIndex(), -1);
        EXPECT_EQ(doc.Combo29.ListIndex(), -1);
        EXPECT_FALSE(doc.Combo27.Enabled());
        for (int first : {80, 105})
            EXPECT_EQ(motorConstants(doc, first), (std::vector<int>{-32768, -32768, -32768, -32768}));
        EXPECT_EQ(doc.Defaults(0).Text(), "");
        EXPECT_EQ(doc.Defaults(1).Text(), "-32768");
    }
}

// ---------------------------------------------------------------- lists by region and variant

TEST_F(RO100Filler, MotorKilowattItemsFollowRegionAndSize)
{
    struct Case {
        const char *model;
        Region region;
        std::vector<std::string> codes;
    };
    // Two rules combine here. European lists carry 03, 05, 08 and 10, where the other regions have
    // 09 instead; and codes 11 to 13 appear for sizes 5.5 and 7.5 but not for 2.2 or 4.0.
    const Case cases[] = {
        {">kTORVA< ZN marabou 2.2", European, {"01", "02", "03", "04", "05", "06", "07", "08", "10"}},
        {">kTORVA< ZN marabou 2.2", US, {"01", "02", "04", "06", "07", "09"}},
        {">kTORVA< ZN fulmar 4.0", Japanese, {"01", "02", "04", "06", "07", "09"}},
        {">kTORVA< ZN fulmar 5.5", European, {"01", "02", "03", "04", "05", "06", "07", "08", "10", "11", "12", "13"}},
        {">kTORVA< ZN fulmar 7.5", US, {"01", "02", "04", "06", "07", "09", "11", "12", "13"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " region " + std::to_string(c.region));
        setRegion(c.region);
        frmDocument &doc = create(c.model, "400V");
        for (forms::ComboBox *list : {&doc.Combo27, &doc.Combo29}) {
            std::vector<std::string> codes;
            // Comparing just the two-digit code keeps the expectation independent of how the rest
            // of the item is worded.
            for (const std::string &item : items(*list))
                codes.push_back(item.substr(0, 2));
            EXPECT_EQ(codes, c.codes) << list->Name();
        }
    }
}

TEST_F(RO100Filler, VoltageListFollowsClassAndRegion)
{
    struct Case {
        const char *voltageClass;
        Region region;
        std::vector<std::string> items;
        const char *selected;
    };
    const std::vector<std::string> low = {"200V", "220V", "230V", "240V"};
    const std::vector<std::string> high = {"380V", "400V", "415V", "440V", "460V"};
    // The class alone decides which voltages are offered, and the region moves the starting item:
    // Japanese starts at 200V in the low list, US at 460V in the high one.
    const Case cases[] = {
        {"230V", European, low, "230V"}, {"230V", US, low, "230V"},   {"230V", Japanese, low, "200V"},
        {"400V", European, high, "400V"}, {"400V", US, high, "460V"}, {"400V", Japanese, high, "400V"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.voltageClass) + " region " + std::to_string(c.region));
        setRegion(c.region);
        // The same 400V model is used for the 230V rows too, which shows that the class text and
        // not the model decides.
        frmDocument &doc = create(">kTORVA< ZN marabou 1.5", c.voltageClass);
        EXPECT_EQ(items(doc.Combo7), c.items);
        EXPECT_EQ(doc.Combo7.Text(), c.selected);
    }
}

// The functions on the inputs and the free functions never overlap, and the contact of input 4 is
// normally closed in the US.
TEST_F(RO100Filler, InputTerminalsAndFreeFunctionsAgreeForEveryVariantRegionAndLanguage)
{
    struct Case {
        const char *model;
        Region region;
        std::vector<std::string> inputCodes;
        std::vector<std::string> freeCodes;
    };
    // Each free list is what remains after the codes on the inputs are taken out. A fulmar has 07,
    // 08, 27 and 28 in addition, and 19 is missing for Japanese. On US models 16 and 13 sit on
    // inputs 3 and 4, so 02 and 03 become free.
    const Case cases[] = {
        {">kTORVA< ZN marabou 0.7", European, {"00", "01", "02", "03", "18", "18"},
         {"04", "05", "06", "09", "11", "12", "13", "15", "16", "19"}},
        {">kTORVA< ZN linnet 1.5", US, {"00", "01", "16", "13", "18", "18"},
         {"02", "03", "04", "05", "06", "09", "11", "12", "15", "19"}},
        {">kTORVA< ZN marabou 0.7", Japanese, {"00", "01", "02", "03", "18", "18"},
         {"04", "05", "06", "09", "11", "12", "13", "15", "16"}},
        {">kTORVA< ZN fulmar 1.5", European, {"00", "01", "02", "03", "18", "09"},
         {"04", "05", "06", "07", "08", "11", "12", "13", "15", "16", "19", "27", "28"}},
        {">kTORVA< ZN fulmar 7.5", US, {"00", "01", "16", "13", "09", "18"},
         {"02", "03", "04", "05", "06", "07", "08", "11", "12", "15", "19", "27", "28"}},
        {">kTORVA< ZN fulmar 1.5", Japanese, {"00", "01", "02", "03", "09", "18"},
         {"04", "05", "06", "07", "08", "11", "12", "13", "15", "16", "27", "28"}},
    };
    for (bool german : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.model) + (german ? " de" : " en") + " region " + std::to_string(c.region));
            setRegion(c.region);
            frmDocument &doc = create(c.model, "400V", german);
            std::vector<std::string> inputCodes, freeCodes;
            for (const std::string &text : inputs(doc)) {
                inputCodes.push_back(text.substr(0, 2));
                // The search uses the full item text, so an overlap is looked for in the wording
                // of the current language and not just by code.
                EXPECT_EQ(doc.InputList.findItem(text), -1) << text << " is also a free function";
            }
            for (const std::string &item : items(doc.InputList))
                freeCodes.push_back(item.substr(0, 2));
            EXPECT_EQ(inputCodes, c.inputCodes);
            EXPECT_EQ(freeCodes, c.freeCodes);
            EXPECT_EQ(doc.InputList.ListIndex(), -1);
            // The index counts from zero, so toggle 3 belongs to input 4.
            EXPECT_EQ(doc.InputToggle(3).Caption(), c.region == US ? "NC" : "NO");
        }
    }
}

// ---------------------------------------------------------------- failures

// A step that fails ends the filling with one box; the steps after it are skipped and the
// document still opens.
TEST_F(RO100Filler, AFailingStepEndsTheFillingWithOneBoxAndTheDocumentStillOpens)
{
    struct Case {
        bool german;
        const char *text;
    };
    // Taken from the error class so that the expected text follows its wording; the cases hold
    // only the part that changes with the language.
    const std::string description = forms::RunTimeError(forms::err::PropertyCannotBeSet).description();
    const Case cases[] = {
        {false, "Error  383 was generated by Orvane\r"},
        {true, "Fehler  383 wurde erzeugt von Orvane\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.german ? "de" : "en");
        env.messageBox.calls.clear();
        // A document from create() would already be filled. The handler has to be in place before
        // the filler selects an item, hence the unfilled document and the direct call.
        frmDocument &doc = bare(">kTORVA< ZN fulmar 0.7", "400V", c.german);
        // The output 11 list's handler fails when its starting item is selected.
        doc.Combo20.Click = [] { forms::raise(forms::err::PropertyCannotBeSet); };
        (c.german ? select::ro100::FillRO100Document2 : select::ro100::FillRO100Document)(doc);

        // The entries below are read by index, so a missing box has to end the test here.
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].title, "Select Form Load-3");
        EXPECT_EQ(env.messageBox.calls[0].text, c.text + description);
        EXPECT_EQ(env.messageBox.calls[0].flags & forms::mb::IconMask, forms::mb::Critical);
        // Done before the failure: the lists up to output 11.
        EXPECT_EQ(doc.Combo19.ListIndex(), 0);
        // The index is already set when the handler raises, so the selection that failed stays
        // visible.
        EXPECT_EQ(doc.Combo20.ListIndex(), 1);
        // Skipped after it: the later selections, the motor and the terminals.
        EXPECT_EQ(doc.Combo21.ListIndex(), -1);
        EXPECT_EQ(doc.Combo28.ListIndex(), -1);
        EXPECT_EQ(doc.Combo27.ListIndex(), -1);
        EXPECT_EQ(doc.HScroll1(80).Value(), -32768);
        // "00" is the text before the terminals are filled; a completed English filling would show
        // "00-Forward".
        EXPECT_EQ(doc.Tab1P(36).Text(), "00");
    }
}

TEST_F(RO100Filler, AnErrorInsideTheFillerDoesNotStopTheCreator)
{
    // The marking of the first list selection fails: the filler reports it and the creator goes on.
    bool failed = false;
    // Runs on each marking call but raises once, at the first call that finds an item selected in
    // Combo1. The flag lets the creator's own closing marking succeed, so that the single box can
    // be put down to the filler.
    markingSpy.onRO100 = [&] {
        auto *doc = dynamic_cast<frmDocument *>(active());
        if (!failed && doc && doc->Combo1.ListIndex() >= 0) {
            failed = true;
            forms::raise(forms::err::TypeMismatch);
        }
    };
    frmDocument &doc = create(">kTORVA< ZN marabou 2.2", "400V");
    // The title ending in 3 is the filler's report. An error reaching the creator would have
    // produced one ending in 1.
    EXPECT_EQ(boxTitles(), std::vector<std::string>{"Select Form Load-3"});
    EXPECT_TRUE(doc.Visible());
    EXPECT_EQ(doc.FileChange.Text(), "No");
    // Combo2 was not reached, while the visible document and its final width show that the creator
    // completed its remaining steps.
    EXPECT_EQ(doc.Combo2.ListIndex(), -1);
    EXPECT_EQ(doc.Width(), 6450);
}

} // namespace
