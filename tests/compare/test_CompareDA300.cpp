/*
 * Runs File, Compare Files on set-up files of the DA300 family and checks what the compare window
 * shows. A test stores titan documents in the temporary folder, may rewrite them with a plain
 * DA300 model text, and passes the paths to compare(), which answers the file dialogs. The results
 * are then read from `shown`, the recorded message boxes and the listing count, since the window
 * itself is done by then.
 */
#include <gtest/gtest.h>

#include "link/SetupFileRecords.h"
#include "link/da300/DA300SetupFile.h"
#include "compare/CompareFixture.h"
#include "listing/SetupListing.h"

namespace orvane::comparetest {
namespace {

constexpr const char *Titan11 = ">kTORVA< ZN titan 11";

// Goes to Max, or to Min when already there, so the value changes whatever the default is, as long
// as the two ends differ.
void nudgeTitan(SetupDocument &doc, int index)
{
    forms::ScrollBar &bar = doc.HScroll1(index);
    bar.setValue(bar.Value() == bar.Max() ? bar.Min() : bar.Max());
}

class CompareDA300Test : public CompareTest {
protected:
    // A titan file rewritten with a plain DA300 model text.
    std::string plainDA300(const std::string &from, const std::string &name)
    {
        // Only the model text is replaced; the other records go back as read. Throwing on an
        // unreadable file ends the test here instead of comparing a file without content.
        auto file = link::da300::readDA300SetupFile(bytesOf(from));
        if (!file)
            throw std::runtime_error("the titan file does not read back");
        file->InvModel = "DA300 055 HF";
        const std::string path = pathOf(name);
        writeBytes(path, link::da300::writeDA300SetupFile(*file));
        return path;
    }
    // Counts the listings begun while it is in force.
    int listings = 0;
    void countListings()
    {
        onListingLine = [this](int line) {
            if (line == 0)
                ++listings;
        };
    }
};

TEST_F(CompareDA300Test, TwoTitanFilesAreComparedWithTheTitanListing)
{
    const std::string a = saved(Titan11, "a.ISF");
    const std::string b = saved(Titan11, "b.ISF", [](SetupDocument &doc) { nudgeTitan(doc, 1); });
    EXPECT_EQ(link::SetupFileKindTest(a), document::DocumentFamily::DA300);
    compare({a, b});
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_EQ(shown.model1, Titan11);
    EXPECT_EQ(shown.model2, Titan11);
    ASSERT_EQ(shown.list0.size(), 1u);
    ASSERT_EQ(shown.list1.size(), 1u);
    EXPECT_NE(shown.list0[0], shown.list1[0]);
    EXPECT_TRUE(documents().empty());
    EXPECT_EQ(shell::ProgressSwitch, "ON");
}

TEST_F(CompareDA300Test, ATitanFileAndAnRO100FileAreRefusedAfterBothWereLoadedAndClosed)
{
    const std::string t = saved(Titan11, "t.ISF");
    const std::string m = saved(">kTORVA< ZN marabou 0.7", "m.ISF");
    countListings();
    compare({t, m});
    // Two listings show that the refusal comes only after both files were gone through.
    EXPECT_EQ(listings, 2);
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].text,
              "First Selected Inverter Series >kTORVA< ZN titan 11\nSecond Selected Inverter Series >kTORVA< ZN "
              "marabou 0.7\nFiles Cannot Be Compared!");
    EXPECT_EQ(env.messageBox.calls[0].title, "Compare Incompatibility");
    EXPECT_EQ(env.sound.beeps, 1);
    EXPECT_EQ(shown.path1, "No Information");
    EXPECT_EQ(shown.model2, "No File Loaded");
    EXPECT_TRUE(shown.list0.empty());
    EXPECT_TRUE(documents().empty());
}

TEST_F(CompareDA300Test, TwoPlainDA300FilesCompare)
{
    const std::string a = plainDA300(saved(Titan11, "ta.ISF"), "a.ISF");
    const std::string b = plainDA300(saved(Titan11, "tb.ISF", [](SetupDocument &doc) { nudgeTitan(doc, 1); }), "b.ISF");
    countListings();
    compare({a, b});
    // Checked before the second compare() below, which would add to the count.
    EXPECT_EQ(listings, 2);
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_EQ(env.sound.beeps, 0);
    EXPECT_EQ(shown.path1, a);
    EXPECT_EQ(shown.path2, b);
    ASSERT_EQ(shown.list0.size(), 1u);
    EXPECT_NE(shown.list0[0], shown.list1[0]);
    compare({a, a});
    EXPECT_EQ(shown.list0, std::vector<std::string>{"No Differences Found!"});
    EXPECT_TRUE(documents().empty());
}

} // namespace
} // namespace orvane::comparetest
