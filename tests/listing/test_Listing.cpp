/*
 * Checks the text listings of set-up documents against fixture files, recorded digests and sample
 * lines, then checks how edits, empty texts and failures change them. Tests create a document
 * through the fixture, let listingOf fill a Lines array with its family's function, and compare
 * the part before the first empty entry. The listing functions get no document argument, so the
 * one under test has to be the one they read, and loops unload it before creating the next. The
 * last test needs no document: it compares the row tables with the parameter catalogues.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <QtGlobal>

#include "ListingFixture.h"
#include "document/da300/DA300Catalogue.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/RO100Catalogue.h"
#include "document/ro100/frmDocument.h"
#include "forms/RunTimeError.h"
#include "listing/SetupListing.h"
#include "support/CatalogueCheck.h"
#include "support/OutputDigests.h"

namespace orvane::listingtest {
namespace {

using listing::Lines;

// Returns the file's lines without their line feeds. A file that cannot be opened gives an empty
// vector, which then fails the comparison with a listing; binary mode keeps any carriage return as
// part of the line.
std::vector<std::string> readFixture(const std::string &name)
{
    std::ifstream in(std::string(LISTING_FIXTURES) + "/" + name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> listingOf(const SetupDocument &doc)
{
    // A new array for each call, so no entry of an earlier, longer listing can survive past the
    // end of this one.
    Lines lines;
    if (doc.family() == document::DocumentFamily::DA300)
        listing::ListDA300Setup(lines);
    else
        listing::ListRO100Setup(lines);
    return listed(lines);
}

// Cuts at the first blank, so "A81 = 02 - AVR" gives A81; without a blank, find returns npos and
// the whole line comes back.
std::string codeOf(const std::string &line) { return line.substr(0, line.find(' ')); }

// Whole listings of new documents, English and German, against the fixtures (UTF-8, one line
// each; ORVANE_WRITE_FIXTURES set writes them anew); the entry after the last line stays empty.
TEST_F(ListingTest, NewDocumentsGiveTheFixtureListings)
{
    struct Case {
        const char *model; // empty: a titan document
        bool german;
        const char *fixture;
        std::size_t count;
        const char *first;
        const char *last;
    };
    // The language changes the texts but not the count or the first and last code; fulmar lists 50
    // lines more than marabou.
    const Case cases[] = {
        {">kTORVA< ZN marabou 0.7", false, "marabou07_en.txt", 101, "A03", "B32"},
        {">kTORVA< ZN marabou 0.7", true, "marabou07_de.txt", 101, "A03", "B32"},
        {">kTORVA< ZN fulmar 2.2", false, "fulmar22_en.txt", 151, "A03", "H234"},
        {">kTORVA< ZN fulmar 2.2", true, "fulmar22_de.txt", 151, "A03", "H234"},
        {"", false, "titan11_en.txt", 202, "A003", "C078"},
        {"", true, "titan11_de.txt", 202, "A003", "C078"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        SetupDocument &doc = *c.model ? ro100(c.model, c.german) : titan(c.german);
        Lines lines;
        if (*c.model)
            listing::ListRO100Setup(lines);
        else
            listing::ListDA300Setup(lines);
        const std::vector<std::string> got = listed(lines);
        // A mismatch has to stop the test here: front, back and begin() + count below rely on the
        // number of lines.
        ASSERT_EQ(got.size(), c.count);
        // listed stops at the first empty entry, so a stray line behind a gap would go unnoticed
        // without this look at the tail.
        EXPECT_TRUE(std::all_of(lines.begin() + c.count, lines.end(), [](const auto &l) { return l.empty(); }));
        EXPECT_EQ(codeOf(got.front()), c.first);
        EXPECT_EQ(codeOf(got.back()), c.last);
        // Writing comes before the comparison, and out closes with this block, so in a recording
        // run readFixture already sees the new file.
        if (qEnvironmentVariableIsSet("ORVANE_WRITE_FIXTURES")) {
            std::ofstream out(std::string(LISTING_FIXTURES) + "/" + c.fixture, std::ios::binary);
            for (const std::string &line : got)
                out << line << '\n';
        }
        EXPECT_EQ(got, readFixture(c.fixture));
        // A second listing of the unchanged document is the same.
        EXPECT_EQ(listingOf(doc), got);
        doc.Unload();
    }
}

// The listing of a new document of every model the dialog offers, in both languages, against
// the digests recorded (ORVANE_WRITE_FIXTURES set records them anew).
TEST_F(ListingTest, EveryModelListsAsRecorded)
{
    testsupport::OutputDigests digests;
    for (const OfferedModel &m : everyModel()) {
        for (bool german : {false, true}) {
            SetupDocument &doc = newDocument(m.model, m.voltageClass, german);
            digests.add(m.model + (german ? " de" : " en"), listingOf(doc));
            doc.Unload();
        }
    }
    // Checked once after both loops, when the listings of all models are in.
    digests.check(std::string(LISTING_FIXTURES) + "/every_model.digests");
}

// The whole lines of a document in its design state, in both languages.
TEST_F(ListingTest, SampleLinesReadAsTheWindowShowsThem)
{
    struct Case {
        bool titan;
        bool german;
        int index;
        const char *line;
    };
    // The index is the 0-based place in the listing and is the same in both languages. The AVR
    // rows, A81 at 55 and A081 at 90, carry no description, so the equals sign follows the code
    // directly.
    const Case cases[] = {
        {false, false, 13, "A21 Multi Speed 01 = 0"},
        {false, true, 13, "A21 Fixsollwerte 01 = 0"},
        {false, false, 30, "A41 Torque Boost Method Selection = 00-Manual"},
        {false, true, 30, "A41 Boost-Charakteristik = Manuelle"},
        {false, false, 55, "A81 = 02 - AVR function is not available during deceleration"},
        {false, true, 55, "A81 = AVR-Funktion nicht aktiv während des Tieflauf."},
        {false, false, 74, "C11 Input 1 = NO"},
        {false, true, 74, "C11 Digitaleingang 1 = NO"},
        {false, false, 81, "C31 Output 11 = NO"},
        {false, true, 81, "C31 Digitalausgang 11 = NO"},
        {false, false, 83, "C33 Relay AL = NC"},
        {false, true, 83, "C33 Typ Störmelderelais = NC"},
        {true, false, 25, "A021 Multi Speed 01 = 0"},
        {true, true, 25, "A021 Fixsollwerte 01 = 0"},
        {true, false, 42, "A041 Torque Boost Method Selection = 00-Manual"},
        {true, true, 42, "A041 Boost Charakteristik = Manuelle"},
        {true, false, 90, "A081 = 02 - AVR function is not available during deceleration"},
        {true, true, 90, "A081 = AVR-Funktion nicht aktiv während des Runterlaufs"},
        {true, false, 123, "C011 Input 1 = NO"},
        {true, true, 123, "C011 Eingang 1 = NO"},
        {true, false, 128, "C019 Input FW = NO"},
        {true, true, 128, "C019 FW = NO"},
        {true, false, 137, "C031 Output 11 = NO"},
        {true, true, 137, "C031 Ausgang 11 = NO"},
        {true, false, 139, "C036 Relay AL = NC"},
        {true, true, 139, "C036 Relay AL = NC"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        SetupDocument &doc = c.titan ? titan(c.german) : ro100(">kTORVA< ZN marabou 0.7", c.german);
        EXPECT_EQ(listingOf(doc).at(c.index), c.line);
        doc.Unload();
    }
}

// Texts are joined as they stand: a description ending in a blank gives two blanks before "=",
// an empty value a line ending in " = " that does not end the listing.
TEST_F(ListingTest, TextsAreJoinedAsTheyStand)
{
    SetupDocument &ro = ro100();
    std::vector<std::string> lines = listingOf(ro);
    // rfind with start 0 can match only at the beginning, so this tests the prefix and leaves the
    // value after it open.
    EXPECT_EQ(lines.at(56).rfind("A82 Selection of Voltage for the AVR function  = ", 0), 0u);
    EXPECT_EQ(lines.at(84).rfind("C23 Function of FM Analogue Output  = ", 0), 0u);
    EXPECT_EQ(lines.at(90).rfind("B01 Selection of Re-Start Mode  = ", 0), 0u);
    ro.Tab1P(0).setText("");
    lines = listingOf(ro);
    // The line still holds its code and label, so it is not empty and listed goes on past it: the
    // count stays at 101.
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines.at(0), "A03 Base Frequency in Hz = ");
    ro.Unload();

    SetupDocument &ti = titan();
    lines = listingOf(ti);
    EXPECT_EQ(lines.at(91).rfind("A082 Selection of Voltage for the AVR function  = ", 0), 0u);
    EXPECT_EQ(lines.at(145).rfind("B034 Run/Power On Time  Output Signal = ", 0), 0u);
    // Control 222 feeds the last line, index 201. A listing that dropped a line with an empty
    // value would end at 201 lines here.
    ti.Tab1P(222).setText("");
    lines = listingOf(ti);
    ASSERT_EQ(lines.size(), 202u);
    EXPECT_EQ(lines.at(201), "C078 Waiting Time in mS = ");
}

// A change and what it does to the listing of a new document.
TEST_F(ListingTest, ChangesAndTheirEffect)
{
    struct Case {
        const char *what;
        bool titan;
        std::function<void(SetupDocument &)> change;
        // (count, index, line) expected afterwards; an empty line: the listing stays equal.
        std::size_t count;
        int index;
        const char *line;
    };
    auto group = [](SetupDocument &doc, const char *name, int i) -> forms::OptionButton & {
        return *dynamic_cast<forms::OptionButton *>(doc.findControl(name, i));
    };
    auto button = [](SetupDocument &doc, const char *name, int i) -> forms::CommandButton & {
        return *dynamic_cast<forms::CommandButton *>(doc.findControl(name, i));
    };
    // Clearing the selected AVR button removes the whole row, 202 to 201 and 101 to 100 lines,
    // while an option pair with neither button set lists its second choice. Where no line is
    // given, the index 0 is not used.
    const Case cases[] = {
        {"titan without an AVR button", true, [&](SetupDocument &d) { group(d, "AVR", 2).setValue(false); }, 201, 90,
         "A082"},
        {"marabou without an AVR button", false, [&](SetupDocument &d) { group(d, "AVR", 2).setValue(false); }, 100,
         55, "A82"},
        {"titan option pair without a selection", true, [&](SetupDocument &d) { group(d, "VBoost", 0).setValue(false); },
         202, 42, "A041 Torque Boost Method Selection = 01-Automatic"},
        {"marabou option pair without a selection", false,
         [&](SetupDocument &d) { group(d, "DCBrake", 0).setValue(false); }, 101, 35,
         "A51 Selection of DC braking On/Off = 01-DC On"},
        {"titan input 6 function", true, [](SetupDocument &d) { d.Tab1P(41).setText("05-Changed"); }, 202, 0, ""},
        {"titan H020", true, [](SetupDocument &d) { d.Tab1P(80).setText("9.999"); }, 202, 0, ""},
        {"titan output 13 contact", true, [&](SetupDocument &d) { button(d, "OutputToggle", 2).setCaption("NC"); }, 202,
         0, ""},
        {"marabou input 6 function", false, [](SetupDocument &d) { d.Tab1P(41).setText("05-Changed"); }, 101, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetupDocument &doc = c.titan ? titan() : ro100();
        const std::vector<std::string> before = listingOf(doc);
        c.change(doc);
        const std::vector<std::string> after = listingOf(doc);
        ASSERT_EQ(after.size(), c.count);
        if (*c.line == 0) {
            EXPECT_EQ(after, before);
        } else if (after.size() < before.size()) {
            // Every line after the AVR row sits one place earlier.
            EXPECT_EQ(codeOf(after.at(c.index)), c.line);
            EXPECT_TRUE(std::equal(after.begin(), after.begin() + c.index, before.begin()));
            // For titan, entries 90 to 200 must equal the old 91 to 201; for marabou, 55 to 99
            // must equal the old 56 to 100.
            EXPECT_TRUE(std::equal(after.begin() + c.index, after.end(), before.begin() + c.index + 1));
        } else {
            EXPECT_EQ(after.at(c.index), c.line);
        }
        doc.Unload();
    }
}

// The variant follows the first 18 characters of the model text exactly.
TEST_F(ListingTest, ModelTextThatDiffersFromFulmarInCaseIsListedAsMarabou)
{
    // ">kTORVA< ZN fulmar" is exactly 18 characters. A capital F as the 13th leads to the 101-line
    // listing, and the text cut to those 18, without a size, still gives 151 lines. The same open
    // document serves throughout, so the model text has to be read anew at each listing.
    SetupDocument &doc = ro100(">kTORVA< ZN fulmar 2.2");
    ASSERT_EQ(listingOf(doc).size(), 151u);
    doc.InvModel.setText(">kTORVA< ZN Fulmar 2.2");
    const std::vector<std::string> lines = listingOf(doc);
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(codeOf(lines.back()), "B32");
    doc.InvModel.setText(">kTORVA< ZN fulmar");
    EXPECT_EQ(listingOf(doc).size(), 151u);
}

// A failure ends the listing at once: the lines before it stay, the rest stays empty.
TEST_F(ListingTest, AFailureKeepsTheLinesWrittenBeforeIt)
{
    SetupDocument &doc = titan();
    const std::vector<std::string> whole = listingOf(doc);
    // Raises when the hook gets 50. Counting from 0, entries 0 to 49 are filled by then and entry
    // 50 is not.
    onListingLine = [](int line) {
        if (line == 50)
            forms::raise(forms::err::ControlArrayElementMissing);
    };
    // Declared outside EXPECT_THROW so that the partly filled array can be examined after the
    // exception.
    Lines lines;
    EXPECT_THROW(listing::ListDA300Setup(lines), forms::RunTimeError);
    EXPECT_EQ(listed(lines), std::vector<std::string>(whole.begin(), whole.begin() + 50));
    EXPECT_TRUE(std::all_of(lines.begin() + 50, lines.end(), [](const auto &l) { return l.empty(); }));
    // The hook has to go before the next listing, or it could raise the error expected below in
    // place of the missing controls.
    onListingLine = {};

    // A window of the other family lacks the controls.
    doc.Unload();
    ro100();
    Lines other;
    EXPECT_THROW(listing::ListDA300Setup(other), forms::RunTimeError);
}

// Each table names every parameter of the catalogue it lists once, with the catalogue's kind of
// value control; output contacts name the function row whose label they share.
TEST(ListingTables, NameCatalogueParametersOnceWithTheirKind)
{
    struct Family {
        std::span<const listing::ListingRow> rows;
        const document::ParameterCatalogue &catalogue;
    };
    const Family families[] = {{listing::ro100ListingRows(), document::ro100::catalogue()},
                               {listing::da300ListingRows(), document::da300::catalogue()}};
    using K = listing::RowKind;
    using V = document::ValueKind;
    for (const Family &f : families) {
        std::vector<std::string_view> codes;
        for (const listing::ListingRow &row : f.rows) {
            SCOPED_TRACE(std::string(row.code));
            codes.push_back(row.code);
            const document::Parameter *p = f.catalogue.find(row.code);
            // A code the catalogue lacks ends the test, because p is dereferenced in the checks
            // that follow.
            ASSERT_NE(p, nullptr);
            // OptionPair and Avr both map to Options, so this value alone cannot tell them apart;
            // whatever kind reaches the final branch must be an input contact.
            const V expected = row.kind == K::Number         ? V::Slider
                               : row.kind == K::Choice        ? V::List
                               : row.kind == K::OptionPair    ? V::Options
                               : row.kind == K::Avr           ? V::Options
                               : row.kind == K::MultiSpeed    ? V::MultiSpeed
                               : row.kind == K::InputTerminal ? V::InputFunction
                               : row.kind == K::OutputContact ? V::OutputContact
                                                              : V::InputContact;
            EXPECT_EQ(p->kind, expected);
            // Compares two truths, so it fails both for an Avr row outside the AVR group and for
            // an AVR parameter listed as another kind.
            EXPECT_EQ(row.kind == K::Avr, p->kind == V::Options && p->group == "AVR");
            if (row.kind == K::OutputContact) {
                // labelOf is looked up only for output contacts; the code it names must be a list
                // parameter in the same catalogue.
                const document::Parameter *function = f.catalogue.find(row.labelOf);
                ASSERT_NE(function, nullptr);
                EXPECT_EQ(function->kind, V::List);
            }
        }
        EXPECT_TRUE(testsupport::namesEachParameterOnce(f.catalogue, codes));
    }
    // The rows listed for other models than the catalogue lists them for.
    EXPECT_TRUE(testsupport::namesEachParameterOnce(document::ro100::catalogue(), listing::ro100ListingExceptions()));
}

} // namespace
} // namespace orvane::listingtest
