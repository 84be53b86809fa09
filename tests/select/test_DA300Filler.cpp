/*
 * Creates titan and DA300 documents through the loaders that File, New uses and checks what the
 * filling leaves in their controls. The whole-document test builds an expected dump in layers,
 * from the unfilled window through a base fixture to the case's own fixture, and compares it with
 * the dump of the created document. Further tests check rules that hold across models, regions and
 * languages, such as which input functions stay free. The last tests wrap the filler so that a
 * click handler throws midway, and check what was done before the error and what was left undone.
 * Region and language reach the filling through the options form, so they are set before each
 * creation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/da300/frmDocTitan.h"
#include "forms/RunTimeError.h"
#include "forms/Workspace.h"
#include "select/DA300Filler.h"
#include "select/SelectFixture.h"
#include "support/ControlDump.h"

using namespace orvane;
using document::DocLanguage;
using document::da300::frmDocTitan;
using select::frmSelect;

namespace {

// The values serve as indexes: create() picks the option button Defaults(region) with them, and
// writeFixture() the region's name in its array. A changed order or a new value has to match both.
enum Region { European = 0, US = 1, Japanese = 2 };

// ---------------------------------------------------------------- the dump of a document

// The dump of a document by control (see support/ControlDump.h).
using Dump = std::map<std::string, std::vector<std::string>>;

// The map runs in order of control name, so two dumps with the same contents give the same
// sequence of lines, whatever order their controls were read in.
std::vector<std::string> flatten(const Dump &dump)
{
    std::vector<std::string> out;
    for (const auto &[name, lines] : dump)
        out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

// A fixture holds all the lines of each control that differs from the document it builds on;
// they replace that control's lines.
::testing::AssertionResult layOver(Dump &dump, const std::vector<std::string> &fixture)
{
    // The lines are grouped by control first, so that a control's block is replaced as a whole. If
    // the fixture has fewer lines for a control than the dump, the surplus old lines disappear
    // too.
    Dump changed;
    for (const std::string &line : fixture)
        changed[testsupport::controlOf(line)].push_back(line);
    for (auto &[name, lines] : changed) {
        // A fixture may change a control but not add one, so a misspelt or removed name fails
        // here. Controls earlier in name order have already been replaced by then, so the dump is
        // not to be used after a failure.
        if (!dump.count(name))
            return ::testing::AssertionFailure() << "no such control: " << lines.front();
        dump[name] = std::move(lines);
    }
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- creating documents

class DA300Filler : public selecttest::SelectTest {
protected:
    // A new document as File, New or the opening of a set-up file makes it.
    frmDocTitan &create(const std::string &model, DocLanguage lang, int region, const std::string &cls = "400V")
    {
        // The loader below is given the model, the class and a file text but no region, so the
        // option must be set before it runs.
        options().Defaults(region).setValue(true);
        setGerman(lang == DocLanguage::German);
        // Each document is created from the same count, however many the test has made before it.
        select::DocumentCounter = 0;
        (lang == DocLanguage::German ? frmSelect::LoadInverter4 : frmSelect::LoadInverter3)(model, cls, "NotFiled");
        // The loader's result is picked up as the active document. The cast gives null both when
        // there is none and when it is of another family, so both cases end in the exception.
        auto *doc = dynamic_cast<frmDocTitan *>(active());
        if (!doc)
            throw std::runtime_error("no titan document");
        return *doc;
    }

    // The dump of a window as it comes from the form, before any filling.
    Dump bareDump(DocLanguage lang)
    {
        // Created straight in the workspace, not through a loader, so no filler runs on it. The
        // dump has to be taken before the window is unloaded.
        frmDocTitan &bare = forms::Workspace::current().create<frmDocTitan>(lang);
        Dump lines = testsupport::dumpByControl(bare);
        bare.Unload();
        return lines;
    }
};

// ---------------------------------------------------------------- whole documents

struct WholeCase {
    const char *model;
    DocLanguage lang;
    int region;
    const char *voltageClass;
    // The fixture of this case and the one it builds on ("" for the unfilled window).
    const char *fixture;
    // Only one base is laid under a case, so a base must itself build on the unfilled window, in
    // the same language. For example, titan37_us_de.txt lies on titan22_eu_de.txt, whose own base
    // is "".
    const char *base;
};

constexpr auto EN = DocLanguage::English;
constexpr auto DE = DocLanguage::German;

// The two base cases come first because, when fixtures are written, a base is read from the folder
// being written to. In an empty folder it must exist before the first case that builds on it.
const WholeCase kWholeCases[] = {
    {">kTORVA< ZN titan 22", EN, European, "400V", "titan22_eu_en.txt", ""},
    {">kTORVA< ZN titan 22", DE, European, "400V", "titan22_eu_de.txt", ""},
    {">kTORVA< ZN titan 11", EN, European, "400V", "titan11_eu_en.txt", "titan22_eu_en.txt"},
    {">kTORVA< ZN titan 37", EN, European, "400V", "titan37_eu_en.txt", "titan22_eu_en.txt"},
    {">kTORVA< ZN titan 11", EN, US, "400V", "titan11_us_en.txt", "titan22_eu_en.txt"},
    {">kTORVA< ZN titan 22", EN, US, "400V", "titan22_us_en.txt", "titan22_eu_en.txt"},
    {">kTORVA< ZN titan 37", EN, US, "400V", "titan37_us_en.txt", "titan22_eu_en.txt"},
    {">kTORVA< ZN titan 11", EN, Japanese, "400V", "titan11_jp_en.txt", "titan22_eu_en.txt"},
    {">kTORVA< ZN titan 22", EN, Japanese, "400V", "titan22_jp_en.txt", "titan22_eu_en.txt"},
    {">kTORVA< ZN titan 37", EN, Japanese, "400V", "titan37_jp_en.txt", "titan22_eu_en.txt"},
    {">kTORVA< ZN titan 11", DE, European, "400V", "titan11_eu_de.txt", "titan22_eu_de.txt"},
    {">kTORVA< ZN titan 37", DE, European, "400V", "titan37_eu_de.txt", "titan22_eu_de.txt"},
    {">kTORVA< ZN titan 11", DE, US, "400V", "titan11_us_de.txt", "titan22_eu_de.txt"},
    {">kTORVA< ZN titan 22", DE, US, "400V", "titan22_us_de.txt", "titan22_eu_de.txt"},
    {">kTORVA< ZN titan 37", DE, US, "400V", "titan37_us_de.txt", "titan22_eu_de.txt"},
    {">kTORVA< ZN titan 11", DE, Japanese, "400V", "titan11_jp_de.txt", "titan22_eu_de.txt"},
    {">kTORVA< ZN titan 22", DE, Japanese, "400V", "titan22_jp_de.txt", "titan22_eu_de.txt"},
    {">kTORVA< ZN titan 37", DE, Japanese, "400V", "titan37_jp_de.txt", "titan22_eu_de.txt"},
    {">kTORVA< ZN titan 22", EN, European, "230V", "titan22_eu_en_230V.txt", "titan22_eu_en.txt"},
    {"DA300-150HFE", EN, European, "400V", "da300_eu_en.txt", "titan22_eu_en.txt"},
    {"DA300-150HFE", EN, US, "400V", "da300_us_en.txt", "titan22_eu_en.txt"},
    {"DA300-150HFE", DE, European, "400V", "da300_eu_de.txt", "titan22_eu_de.txt"},
};

// With ORVANE_WRITE_FIXTURES set to a folder, the test writes the fixtures of what it finds there
// (the controls that differ from the base, which it reads from that folder), for review before
// they replace the checked-in ones.
void writeFixture(const char *folder, const WholeCase &c, const Dump &base, const Dump &actual)
{
    static const char *regions[] = {"European", "US", "Japanese"};
    std::vector<std::string> lines;
    // A control that differs in a single line is written with its whole block, since layOver()
    // replaces whole blocks.
    for (const auto &[name, block] : actual)
        if (!base.count(name) || base.at(name) != block)
            lines.insert(lines.end(), block.begin(), block.end());
    testsupport::writeDumpFile(std::string(folder) + "/" + c.fixture, lines,
                               std::string(c.model) + ", " + c.voltageClass + ", " + regions[c.region] + " region, " +
                                   (c.lang == DocLanguage::German ? "German" : "English") +
                                   ": the controls that differ from " + (*c.base ? c.base : "the unfilled window"));
}

TEST_F(DA300Filler, EveryControlOfANewDocumentMatchesItsFixture)
{
    const char *writeTo = std::getenv("ORVANE_WRITE_FIXTURES");
    std::map<DocLanguage, Dump> bare = {{EN, bareDump(EN)}, {DE, bareDump(DE)}};
    for (const WholeCase &c : kWholeCases) {
        SCOPED_TRACE(c.fixture);
        // This is a copy, because layOver() changes it and the unfilled dump is needed again by
        // later cases of the same language.
        Dump expected = bare[c.lang];
        for (const char *fixture : {c.base, c.fixture}) {
            if (!*fixture)
                continue;
            // This compares pointers, not text: the loop variable is a copy of one of the two, so
            // it equals c.fixture just for the case's own file. When writing, that file is
            // skipped, as it is yet to be made, and the base is still read.
            if (!writeTo || fixture != c.fixture) {
                const std::vector<std::string> lines =
                    testsupport::readDumpFile(std::string(writeTo ? writeTo : DA300_FIXTURES) + "/" + fixture);
                ASSERT_FALSE(lines.empty()) << fixture << " missing";
                ASSERT_TRUE(layOver(expected, lines)) << fixture;
            }
        }

        env.messageBox.calls.clear();
        frmDocTitan &doc = create(c.model, c.lang, c.region, c.voltageClass);
        const Dump actual = testsupport::dumpByControl(doc);
        // The message is evaluated only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(env.messageBox.calls.empty()) << env.messageBox.calls.front().text;
        if (writeTo)
            writeFixture(writeTo, c, expected, actual);

        // In a writing run the expected side holds just the window and the base, without the
        // case's own fixture.
        EXPECT_TRUE(testsupport::sameLines(flatten(expected), flatten(actual)));
        doc.Unload();
    }
}

// ---------------------------------------------------------------- rules across documents

TEST_F(DA300Filler, InputFunctionsAreSortedAndLeaveOutWhatTheTerminalsCarry)
{
    struct Case {
        DocLanguage lang;
        int region;
        int count;
        const char *second; // the item after "00-..."
    };
    for (const Case &c : {Case{EN, European, 29, "04-CF3(Multispeed command C)"},
                          Case{EN, US, 29, "03-CF2(Multispeed command B)"},
                          Case{EN, Japanese, 29, "04-CF3(Multispeed command C)"},
                          Case{DE, US, 28, "04-CF3(Fix C)"}}) {
        SCOPED_TRACE(std::to_string(c.region) + (c.lang == DE ? " German" : " English"));
        frmDocTitan &doc = create(">kTORVA< ZN titan 15", c.lang, c.region);
        const std::vector<std::string> &items = doc.InputList.items();
        ASSERT_EQ(static_cast<int>(items.size()), c.count);
        // Items start with a two-digit code, so their text order is also the order of the codes.
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
        EXPECT_EQ(items[0], c.lang == DE ? "00-NO(Nicht belegt)" : "00-NO(No Operation)");
        EXPECT_EQ(items[1], c.second);
        // A function is either free or on a terminal, never both ("00" excepted).
        for (int box = 36; box <= 41; ++box) {
            // Boxes 36 to 41 belong to inputs 1 to 6, hence box - 35 in the message. Code "00" is
            // passed over because it stays in the list as its first item, whatever the terminals
            // carry.
            const std::string code = doc.Tab1P(box).Text().substr(0, 2);
            if (code == "00" || code == "NO")
                continue;
            for (const std::string &item : items)
                EXPECT_NE(item.substr(0, 2), code) << "input " << box - 35 << " carries " << item;
        }
    }
}

TEST_F(DA300Filler, EveryListHasItsDefaultAndTheNewDocumentIsUnchanged)
{
    // Lists whose selection is not a fixed default: voltage and capacities follow the model and
    // class, outputs 13 to 15 stay without a choice.
    const std::vector<int> modelDependent = {7, 27, 29};
    const std::vector<int> unselected = {34, 35, 36};
    for (DocLanguage lang : {EN, DE}) {
        for (const char *model : {">kTORVA< ZN titan 30", "DA300-220HFE"}) {
            SCOPED_TRACE(std::string(model) + (lang == DE ? " German" : " English"));
            frmDocTitan &doc = create(model, lang, Japanese);
            // The lists are looked up by name, and numbers that yield no combo box are skipped, so
            // gaps in the numbering do no harm.
            for (int n = 1; n <= 80; ++n) {
                auto *list = dynamic_cast<forms::ComboBox *>(doc.findControl("Combo" + std::to_string(n)));
                if (!list || std::count(modelDependent.begin(), modelDependent.end(), n))
                    continue;
                const bool none = std::count(unselected.begin(), unselected.end(), n) != 0;
                // Both directions are checked: lists 34 to 36 must have no selection (a negative
                // index), the others must have one. The next line requires items even in the lists
                // without a selection.
                EXPECT_EQ(list->ListIndex() < 0, none) << "Combo" << n;
                EXPECT_GT(list->ListCount(), 0) << "Combo" << n;
            }
            // The filling itself makes selections in the lists, yet the finished document must not
            // count as changed.
            EXPECT_EQ(doc.FileChange.Text(), "No");
            // The output lists show their choice as tool tip.
            for (forms::ComboBox *out : {&doc.Combo20, &doc.Combo21, &doc.Combo22})
                EXPECT_EQ(out->ToolTipText(), out->Text());
        }
    }
}

// ---------------------------------------------------------------- failures

TEST_F(DA300Filler, AFailingClickDuringFillingGivesOneBoxAndTheDocumentStillOpens)
{
    struct Case {
        DocLanguage lang;
        const char *text;
    };
    for (const Case &c : {Case{EN, "Error  13 was generated by Orvane\rType mismatch"},
                          Case{DE, "Fehler  13 wurde erzeugt von Orvane\rType mismatch"}}) {
        SCOPED_TRACE(c.text);
        // The click handling of the running direction fails while its default is selected.
        const auto inject = [](select::DocumentFiller filler) {
            // The handler is put in place before the real filler runs, so the error arises inside
            // the filling, when it selects Combo16's default. The filler is captured by value
            // because the returned function outlives this call.
            return [filler](document::SetupDocument &d) {
                dynamic_cast<frmDocTitan &>(d).Combo16.Click = [] { forms::raise(forms::err::TypeMismatch); };
                filler(d);
            };
        };
        app::ProgramPieces pieces = selectPieces();
        pieces.documents.fillDA300 = inject(&select::da300::FillDA300Document);
        pieces.documents.fillDA300German = inject(&select::da300::FillDA300Document2);
        // Composing again puts the wrapped fillers in place for both languages before create()
        // runs; the case's language decides which loader is used.
        compose(pieces);
        env.messageBox.calls.clear();

        frmDocTitan &doc = create(">kTORVA< ZN titan 22", c.lang, US);

        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].title, "Select Form Load-3");
        EXPECT_EQ(env.messageBox.calls[0].text, c.text);
        // The mask leaves just the icon bits, so other bits in the flags do not matter here.
        EXPECT_EQ(env.messageBox.calls[0].flags & forms::mb::IconMask, forms::mb::Critical);
        // The document opens with what was done up to the failure.
        EXPECT_TRUE(doc.Visible());
        EXPECT_EQ(doc.Height(), 6090);
        EXPECT_EQ(doc.FileChange.Text(), "No");
        EXPECT_EQ(doc.HScroll1(0).Value(), 60);
        EXPECT_EQ(doc.Combo15.ListIndex(), 0);
        // The selection is already made when its click handler throws, so Combo16 keeps its
        // default although the filling stops there.
        EXPECT_EQ(doc.Combo16.Text(), c.lang == DE ? "0-Rechtslauf" : "0-Forward Run");
        // Everything after it is skipped.
        EXPECT_EQ(doc.Combo17.ListIndex(), -1);
        EXPECT_EQ(doc.Combo28.ListIndex(), -1);
        EXPECT_EQ(doc.Combo27.ListIndex(), -1);
        EXPECT_EQ(doc.Defaults(0).Text(), "");
        EXPECT_EQ(doc.Tab1P(36).Text(), "00");
        EXPECT_EQ(doc.InputToggle(2).Caption(), "NO");
        doc.Unload();
    }
}

TEST_F(DA300Filler, AnErrorNumberedZeroEndsTheFillingWithoutABox)
{
    app::ProgramPieces pieces = selectPieces();
    // Only the English filler is wrapped, as the document below is created in English.
    pieces.documents.fillDA300 = [](document::SetupDocument &d) {
        dynamic_cast<frmDocTitan &>(d).Combo1.Click = [] { throw forms::RunTimeError(0, ""); };
        select::da300::FillDA300Document(d);
    };
    compose(pieces);
    frmDocTitan &doc = create(">kTORVA< ZN titan 18", EN, European);
    EXPECT_TRUE(env.messageBox.calls.empty());
    // Combo2 without a selection shows that the error did end the filling at Combo1; without this
    // check, an ignored error would look the same, as neither gives a box.
    EXPECT_EQ(doc.Combo2.ListIndex(), -1);
    EXPECT_TRUE(doc.Visible());
}

} // namespace
