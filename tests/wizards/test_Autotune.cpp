// The two tuning sequences of the SLV wizard against a tuning drive on the fake clock: the
// frames on the wire, what the drive holds afterwards, the Upload, the result pages, the
// progress lines as the repaints show them and the error box.

#include <gtest/gtest.h>

#include "AutotuneFixture.h"
#include "link/LinkExchange.h"
#include "link/TransferCheck.h"

namespace orvane::wizardtest {
namespace {

using Lines = std::vector<std::string>;

const Lines StaticKeys = {"key 0100", "key 0200", "key 1000", "key 1000", "key 1000", "key 1000", "key 1000",
                          "key 0200", "key 0800", "key 0800", "key 1000", "key 1000", "key 0400"};

// The keys the sequence sends after the drive's detection (which presses 0200 once and 0100
// fourteen times).
Lines keysAfterDetection(const TuningDrive &drive)
{
    Lines keys = drive.entries("key");
    keys.erase(keys.begin(), keys.begin() + 15);
    return keys;
}

// ------------------------------------------------------------------------ RO100: success

TEST_F(AutotuneTest, AStaticTuningPreparesTheDriveTunesWritesTheFinalSettingAndUploads)
{
    prepareRO100Drive();
    tuning->tuning = {{"Tuning", 2000, 3}, {"Tuning END", 2000}};
    tuneFulmar();

    Lines keys = StaticKeys;
    keys.push_back("key 0001");
    keys.push_back("key 0004");
    Lines seen = keysAfterDetection(*tuning);
    // The Upload's own detection follows.
    seen.resize(keys.size());
    EXPECT_EQ(seen, keys);

    // The prepared image: A01 and A02 2, 30.00 Hz, DC braking off, F03 = F02.
    ASSERT_EQ(tuning->written1.size(), 2u);
    ASSERT_EQ(tuning->written2.size(), 2u);
    const Bytes &prep1 = tuning->written1[0], &prep2 = tuning->written2[0];
    EXPECT_EQ(byteOf(prep2, 98), 2);
    EXPECT_EQ(byteOf(prep2, 99), 2);
    EXPECT_EQ(byteOf(prep1, 108), 0x0B);
    EXPECT_EQ(byteOf(prep1, 109), 0xB8);
    EXPECT_EQ(byteOf(prep2, 94), 0x05);
    EXPECT_EQ(byteOf(prep2, 42), 0x01);
    EXPECT_EQ(byteOf(prep2, 43), 0x2C);

    // The final image: the tuned data as read back, the prepared bytes as before, H02 1, A44 2.
    Bytes expected1 = originalBlock1, expected2 = originalBlock2;
    setByte(expected1, 20, 0x5A);
    setByte(expected1, 21, 0xA5);
    setByte(expected1, 69, 1);
    setByte(expected1, 64, 2);
    EXPECT_EQ(tuning->written1[1], expected1);
    EXPECT_EQ(tuning->written2[1], expected2);
    EXPECT_EQ(tuning->block1, expected1);

    EXPECT_EQ(uploads, Lines{"RO100 OFF"});
    EXPECT_EQ(progressSwitchAtEnd, "ON");
    EXPECT_EQ(page, 6);
    EXPECT_EQ(lines, "0123467");
    EXPECT_EQ(display, "Complete!");
    EXPECT_EQ(repaints, (Lines{"", "0", "01", "012", "0123", "01234", "012346", "0123467"}));
    EXPECT_FALSE(exitEnabledWhileRunning);
    EXPECT_TRUE(exitFocused);
    EXPECT_FALSE(portOpenAtEnd);
    EXPECT_TRUE(textModeAtEnd);
    // Only the Upload's report.
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].title, "Upload Message");
}

TEST_F(AutotuneTest, TheDynamicMethodSendsOneKeyLess)
{
    prepareRO100Drive();
    tuning->tuning = {{"Tuning END", 1000}};
    tuneFulmar(true);
    Lines keys = StaticKeys;
    keys.erase(keys.begin() + 10);
    keys.push_back("key 0001");
    Lines seen = keysAfterDetection(*tuning);
    seen.resize(keys.size());
    EXPECT_EQ(seen, keys);
    EXPECT_EQ(page, 6);
}

TEST_F(AutotuneTest, ThePortModeFollowsTheExchangesAndThePausesLastFiveSeconds)
{
    prepareRO100Drive();
    tuning->tuning = {{"Tuning END", 1000}};
    tuneFulmar();
    // Binary for the blocks, text for the keys and the poll, binary again for the final write.
    Lines opens;
    for (const std::string &e : tuning->log)
        if (e.rfind("open", 0) == 0)
            opens.push_back(e);
    ASSERT_GE(opens.size(), 4u);
    EXPECT_EQ((Lines{opens.begin(), opens.begin() + 4}), (Lines{"open text", "open binary", "open text", "open binary"}));
    // The 5 s after the preparation and after reopening for the final write, each beside the
    // settling of the line after or before a reading.
    // (The prepared write is read back first: its second read of block 2.)
    EXPECT_EQ(tuning->timeOf("key 0100", 15) - tuning->timeOf("read block2", 2), 5000 + link::SettleQuietMs);
    // (The second read of block 1 verifies the prepared write; the third fetches the tuned image.)
    EXPECT_EQ(tuning->timeOf("read block1", 3) - tuning->timeOf("key 0004"), 5000 + link::SettleQuietMs);
}

TEST_F(AutotuneTest, ARefusedFirstWriteStillTunes)
{
    prepareRO100Drive();
    tuning->refuseWrites = true;
    tuning->tuning = {{"Tuning END", 1000}};
    tuneFulmar();
    EXPECT_EQ(tuning->entries("key 0001").size(), 1u);
    EXPECT_EQ(page, 6);
}

// ------------------------------------------------------------------------ RO100: tuning failure

TEST_F(AutotuneTest, AFailedTuningResetsWritesTheSavedImageBackAndUploadsNothing)
{
    struct Case {
        const char *name;
        std::vector<TuningDrive::Shown> shown;
        int polls;
        const char *lines;
        const char *display;
    };
    const Case cases[] = {
        {"ERR at once", {{"ERR 05", 1000}}, 1, "0123567", "ERR 05"},
        {"Tuning NG", {{"Tuning", 1000, 4}, {"Tuning NG", 1000}}, 5, "0123567", "Tuning NG"},
        // Reads of 5 s: the 41st read starts at 200 s.
        {"200 s", {{"Tuning", 5000}}, 41, "0123567", "Tuning"},
        {"end text with 200 s", {{"Tuning", 5000, 40}, {"Tuning END", 5000}}, 41, "01234567", "Complete!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshDrive();
        prepareRO100Drive();
        tuning->tuning = c.shown;
        uploads.clear();
        tuneFulmar();
        EXPECT_EQ(tuning->entries("panel").size(), static_cast<std::size_t>(2 + c.polls));
        EXPECT_EQ(tuning->entries("key 0004").size(), 1u);
        ASSERT_EQ(tuning->written1.size(), 2u);
        EXPECT_EQ(tuning->written1[1], originalBlock1);
        EXPECT_EQ(tuning->written2[1], originalBlock2);
        EXPECT_EQ(tuning->block1, originalBlock1);
        // The saved image, then the read-back of each of the two writes.
        EXPECT_EQ(tuning->entries("read block1").size(), 3u);
        EXPECT_TRUE(uploads.empty());
        EXPECT_EQ(page, 5);
        EXPECT_EQ(lines, c.lines);
        // The diagnostic view holds the last 16-character display.
        std::string expected = c.display;
        if (expected != "Complete!")
            expected.resize(16, ' ');
        EXPECT_EQ(display, expected);
        EXPECT_FALSE(portOpenAtEnd);
        EXPECT_TRUE(textModeAtEnd);
        EXPECT_TRUE(env.messageBox.calls.empty());
        closeDocuments();
    }
}

// ------------------------------------------------------------------------ RO100: link failure

TEST_F(AutotuneTest, ATimeOutEndsTheRunWithACommunicationFailure)
{
    struct Case {
        const char *entry;
        int occurrence;
        bool resetSent;
        std::size_t blockWrites;
    };
    const Case cases[] = {
        {"read block1", 1, false, 0},  {"read block2", 1, false, 0},  {"write block1", 1, false, 0},
        {"write block2", 1, false, 1}, {"key 0100", 15, false, 1},    {"key 1000", 3, false, 1},
        {"key 0400", 1, false, 1},     {"key 0001", 1, false, 1},     {"panel", 4, false, 1},
        {"key 0004", 1, true, 1},      {"read block1", 3, true, 1},   {"write block1", 2, true, 1},
        // The read-backs of the prepared write and of the final one.
        {"read block2", 2, false, 1},  {"read block2", 4, true, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " #" + std::to_string(c.occurrence));
        freshDrive();
        prepareRO100Drive();
        tuning->tuning = {{"Tuning", 1000, 3}, {"Tuning END", 1000}};
        tuning->silentAt(c.entry, c.occurrence);
        uploads.clear();
        tuneFulmar();
        EXPECT_EQ(page, 4);
        EXPECT_EQ(tuning->entries("key 0004").size(), c.resetSent ? 1u : 0u);
        EXPECT_EQ(tuning->written1.size(), c.blockWrites);
        EXPECT_TRUE(uploads.empty());
        EXPECT_FALSE(portOpenAtEnd);
        EXPECT_TRUE(textModeAtEnd);
        EXPECT_TRUE(env.messageBox.calls.empty());
        EXPECT_EQ(lines.find('7'), std::string::npos);
        closeDocuments();
    }
}

TEST_F(AutotuneTest, ASilentPollLeavesThePreparedValuesInTheDrive)
{
    prepareRO100Drive();
    tuning->tuning = {{"Tuning", 1000}};
    tuning->silentAt("panel", 5);
    tuneFulmar();
    EXPECT_EQ(page, 4);
    EXPECT_EQ(lines, "01235");
    EXPECT_EQ(byteOf(tuning->block2, 98), 2);
    EXPECT_EQ(byteOf(tuning->block2, 99), 2);
    EXPECT_EQ(byteOf(tuning->block1, 108), 0x0B);
    EXPECT_EQ(byteOf(tuning->block1, 109), 0xB8);
    EXPECT_EQ(byteOf(tuning->block2, 94), 0x05);
    EXPECT_EQ(byteOf(tuning->block2, 42), byteOf(tuning->block2, 40));
}

TEST_F(AutotuneTest, AnotherModelOnTheLineIsNeverWritten)
{
    prepareRO100Drive();
    tuning->isRO100 = false;
    tuning->tuning = {{"Tuning END", 1000}};
    tuneFulmar();
    EXPECT_EQ(page, 4);
    EXPECT_TRUE(tuning->entries("read block").empty());
    EXPECT_TRUE(tuning->entries("write block").empty());
    EXPECT_TRUE(tuning->entries("key 0001").empty());
    EXPECT_EQ(tuning->block1, originalBlock1);
    EXPECT_EQ(lines, "0");
    EXPECT_FALSE(portOpenAtEnd);
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(AutotuneTest, ARunTimeErrorIsReportedInTheLanguageAndEndsWithACommunicationFailure)
{
    struct Case {
        bool german;
        const char *text;
        const char *title;
    };
    const Case cases[] = {
        {false, "Error  8020 was generated by Orvane\rError reading comm device\r", "SLV Wizard Error A044"},
        {true, "Fehler  8020 wurde erzeugt von Orvane\rError reading comm device\r", "Fehler SLV Wizard A044"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        freshDrive();
        prepareRO100Drive();
        tuning->tuning = {{"Tuning", 1000}};
        tuning->errorAt("panel", 3);
        shell::CurrentParameterCode = "A044";
        tuneFulmar(false, c.german);
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].text, c.text);
        EXPECT_EQ(env.messageBox.calls[0].title, c.title);
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Critical);
        EXPECT_EQ(page, 4);
        EXPECT_FALSE(portOpenAtEnd);
        EXPECT_TRUE(textModeAtEnd);
        EXPECT_TRUE(exitFocused);
        closeDocuments();
    }
}

// ------------------------------------------------------------------------ DA300

class DA300AutotuneTest : public AutotuneTest {
protected:
    // Eprom5(i) and Eprom3(i) as EEPROM addresses.
    static int eprom5(int i) { return 0x1F8 + i - 1; }
    static int eprom3(int i) { return i - 1; }

    void prepareDA300Drive()
    {
        tuning->series = 0;
        for (std::size_t i = 0; i < tuning->eeprom.size(); ++i)
            tuning->eeprom[i] = static_cast<std::uint8_t>(i * 7);
        tuning->eeprom[static_cast<std::size_t>(eprom5(72))] = 1;
        tuning->eeprom[static_cast<std::size_t>(eprom5(73))] = 1;
        tuning->eeprom[static_cast<std::size_t>(eprom5(99))] = 1;
        tuning->tunedEeprom = {{0x100, 0x42}};
        original = tuning->eeprom;
    }
    void tuneDA300(bool dynamic = false)
    {
        SetupDocument &doc = document("DA300 11");
        (void)doc;
        env.messageBox.calls.clear();
        withWizardOpened(false, [&](WizardSLV &w) { runTuning(w, dynamic); });
    }
    std::uint8_t writtenAt(int address) const { return tuning->eeprom[static_cast<std::size_t>(address)]; }

    Bytes original;
};

TEST_F(DA300AutotuneTest, TheMethodIsWrittenIntoTheImageAndTheTunedImageGetsTheFinalSetting)
{
    for (const bool dynamic : {false, true}) {
        SCOPED_TRACE(dynamic ? "dynamic" : "static");
        freshDrive();
        prepareDA300Drive();
        tuning->tuning = {{"TUNING", 1000, 2}, {"TUNING    OK", 1000}};
        uploads.clear();
        tuneDA300(dynamic);
        EXPECT_EQ(writtenAt(eprom5(212)), dynamic ? 2 : 1);
        EXPECT_EQ(writtenAt(eprom5(213)), 1);
        EXPECT_EQ(writtenAt(eprom5(95)), 3);
        // Put back as before; the tuned data stays.
        EXPECT_EQ(writtenAt(eprom5(72)), 1);
        EXPECT_EQ(writtenAt(eprom5(73)), 1);
        EXPECT_EQ(writtenAt(eprom5(99)), 1);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(writtenAt(eprom3(i)), original[static_cast<std::size_t>(eprom3(i))]);
        EXPECT_EQ(writtenAt(0x100), 0x42);
        EXPECT_EQ(tuning->entries("word"), Lines{"word 0001"});
        EXPECT_EQ(uploads, Lines{"DA300 OFF"});
        EXPECT_EQ(page, 6);
        EXPECT_EQ(lines, "0123467");
        EXPECT_EQ(display, "Complete!");
        EXPECT_FALSE(portOpenAtEnd);
        closeDocuments();
    }
}

TEST_F(DA300AutotuneTest, ThePreparedImageCarriesTheTuningSettings)
{
    prepareDA300Drive();
    tuning->tuning = {{"TUNING", 1000}};
    tuning->silentAt("operator", 2);
    tuneDA300();
    // The drive keeps what the preparation wrote.
    EXPECT_EQ(writtenAt(eprom5(72)), 2);
    EXPECT_EQ(writtenAt(eprom5(73)), 2);
    EXPECT_EQ(writtenAt(eprom3(1)), 0x00);
    EXPECT_EQ(writtenAt(eprom3(2)), 0x00);
    EXPECT_EQ(writtenAt(eprom3(3)), 0x0B);
    EXPECT_EQ(writtenAt(eprom3(4)), 0xB8);
    EXPECT_EQ(writtenAt(eprom5(99)), 0);
    EXPECT_EQ(writtenAt(eprom5(212)), 1);
    EXPECT_EQ(page, 4);
    EXPECT_EQ(lines, "01235");
    EXPECT_TRUE(tuning->entries("word 0004").empty());
    EXPECT_FALSE(portOpenAtEnd);
    EXPECT_TRUE(textModeAtEnd);
}

TEST_F(DA300AutotuneTest, AFailedTuningSendsTheResetOnlyForAnError)
{
    struct Case {
        const char *shown;
        std::size_t resets;
    };
    const Case cases[] = {{"ERR", 1}, {"TUNING    NG", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown);
        freshDrive();
        prepareDA300Drive();
        tuning->tuning = {{"TUNING", 1000}, {c.shown, 1000}};
        uploads.clear();
        tuneDA300(true);
        EXPECT_EQ(tuning->entries("word 0004").size(), c.resets);
        EXPECT_EQ(page, 5);
        EXPECT_TRUE(uploads.empty());
        // The image from before, but for the method byte.
        Bytes expected = original;
        expected[static_cast<std::size_t>(eprom5(212))] = 2;
        EXPECT_EQ(tuning->eeprom, expected);
        // The saved image, then the read-back of each of the two writes.
        EXPECT_EQ(tuning->entries("read eeprom 000").size(), 3u);
        closeDocuments();
    }
}

TEST_F(DA300AutotuneTest, TheOnlyPauseIsTheFiveSecondsAfterThePoll)
{
    prepareDA300Drive();
    tuning->tuning = {{"TUNING    OK", 1000}};
    tuneDA300();
    // The start word right after the image write, the read-back 5 s after the last poll.
    const Lines &log = tuning->log;
    std::int64_t lastWrite = -1, word = -1, lastPoll = -1, readBack = -1;
    int reads = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].rfind("write eeprom", 0) == 0 && word < 0)
            lastWrite = tuning->at[i];
        if (log[i] == "word 0001")
            word = tuning->at[i];
        if (log[i] == "operator")
            lastPoll = tuning->at[i];
        // The first read saves the image, the second verifies the prepared write.
        if (log[i] == "read eeprom 000" && ++reads == 3)
            readBack = tuning->at[i];
    }
    // Between them only the read-back of the write: the line settles before each of its four block
    // reads and after the last.
    EXPECT_EQ(word - lastWrite, 5 * link::SettleQuietMs);
    // The poll's read takes 1 s; the line settles before the first block read.
    EXPECT_EQ(readBack - lastPoll, 1000 + 5000 + link::SettleQuietMs);
    EXPECT_EQ(page, 6);
}

} // namespace
} // namespace orvane::wizardtest
