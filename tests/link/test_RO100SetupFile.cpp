// The RO100-family set-up file as bytes: the layout of a newly written file, the reader's model
// fix-up, and the files the reader refuses.

#include <gtest/gtest.h>

#include "forms/files.h"
#include "link/RO100SetupFile.h"
#include "link/SetupFileRecords.h"

using namespace orvane;
using namespace orvane::link;

namespace {

// Fills both blocks by formulas that wrap modulo 256, so a shifted, cut or exchanged block shows
// up in a byte comparison. In Block1 index 36 gives 253 and index 37 gives 260, stored as 4; in
// Block2 index 85 gives 0 and index 86 gives -3, stored as 253.
RO100ParameterImage patternImage()
{
    RO100ParameterImage image;
    for (std::size_t i = 0; i < 130; ++i) {
        image.Block1[i] = static_cast<std::uint8_t>(i * 7 + 1);
        image.Block2[i] = static_cast<std::uint8_t>(255 - i * 3);
    }
    return image;
}

RO100SetupFile exampleFile()
{
    return {patternImage(), ">kTORVA< ZN marabou 0.7", "400V", "Pumpe1"};
}

// Bytes at 1-based positions from to to.
QByteArray at(const QByteArray &bytes, int from, int to)
{
    // mid counts from 0 and takes a length, so 270 to 273 becomes mid(269, 4).
    return bytes.mid(from - 1, to - from + 1);
}

TEST(RO100SetupFileTest, TheExampleFileHoldsItsRecordsCountsAndZeroGapsByteForByte)
{
    const QByteArray bytes = writeRO100SetupFile(exampleFile());
    // 260 image bytes, 9 zeros, 4 + 23 for the model, 3 zeros, 4 + 4 for the class, 2 zeros and 4
    // + 6 for the project text add up to 319.
    ASSERT_EQ(bytes.size(), 319);
    const RO100ParameterImage image = patternImage();
    EXPECT_EQ(at(bytes, 1, 130), QByteArray(reinterpret_cast<const char *>(image.Block1.data()), 130));
    EXPECT_EQ(at(bytes, 131, 260), QByteArray(reinterpret_cast<const char *>(image.Block2.data()), 130));
    EXPECT_EQ(at(bytes, 261, 269), QByteArray(9, '\0'));
    EXPECT_EQ(at(bytes, 270, 273), QByteArray("\x08\x00\x17\x00", 4)); // type 8, count 23
    EXPECT_EQ(at(bytes, 274, 296), QByteArray(">kTORVA< ZN marabou 0.7"));
    EXPECT_EQ(at(bytes, 297, 299), QByteArray(3, '\0'));
    // The literal is split because \x00 directly before 400V would draw the digits into the hex
    // escape; the length 8 is given because the bytes hold zeros.
    EXPECT_EQ(at(bytes, 300, 307), QByteArray("\x08\x00\x04\x00" "400V", 8));
    EXPECT_EQ(at(bytes, 308, 309), QByteArray(2, '\0'));
    EXPECT_EQ(at(bytes, 310, 319), QByteArray("\x08\x00\x06\x00" "Pumpe1", 10));
}

TEST(RO100SetupFileTest, AWrittenFileReadsBackWithTheModelCutToItsLength)
{
    for (const RO100SetupFile &f : {exampleFile(),
                                    RO100SetupFile{patternImage(), ">kTORVA< ZN linnet 0.4", "230V", ""},
                                    RO100SetupFile{{}, ">kTORVA< ZN fulmar 7.5", "400V", std::string(100, 'x')}}) {
        const QByteArray bytes = writeRO100SetupFile(f);
        // The class record stays at 300 for the shorter model texts too, so only the project text
        // moves the end: 6, 0 and 100 characters give 319, 313 and 413 bytes.
        EXPECT_EQ(bytes.size(), 313 + static_cast<qsizetype>(f.ProjectText.size()));
        const auto read = readRO100SetupFile(bytes);
        ASSERT_TRUE(read) << f.InvModel;
        EXPECT_EQ(read->image, f.image);
        EXPECT_EQ(read->InvModel, f.InvModel);
        EXPECT_EQ(read->InvClass, f.InvClass);
        EXPECT_EQ(read->ProjectText, f.ProjectText);
    }
}

TEST(RO100SetupFileTest, TextsAreWindows1252OneByteACharacter)
{
    RO100SetupFile f = exampleFile();
    f.ProjectText = "Prüfstand Öl €";
    const QByteArray bytes = writeRO100SetupFile(f);
    ASSERT_EQ(bytes.size(), 313 + 14);
    EXPECT_EQ(at(bytes, 312, 313), QByteArray("\x0E\x00", 2));
    // ü, Ö and € take one byte each here, so 14 characters fill 314 to 327. The literal is split
    // after \xFC because the f of fstand is a hex digit.
    EXPECT_EQ(at(bytes, 314, 327), QByteArray("Pr\xFC" "fstand \xD6l \x80"));
    EXPECT_EQ(readRO100SetupFile(bytes)->ProjectText, f.ProjectText);
}

TEST(RO100SetupFileTest, TheReaderTakesTheCharactersTheProjectRecordCountsAtMostAHundred)
{
    QByteArray bytes = writeRO100SetupFile(exampleFile());
    // Old bytes of a longer file behind the record do not join the text.
    EXPECT_EQ(readRO100SetupFile(bytes + QByteArray("old bytes"))->ProjectText, "Pumpe1");

    RO100SetupFile longer = exampleFile();
    longer.ProjectText = std::string(150, 'a') ;
    EXPECT_EQ(readRO100SetupFile(writeRO100SetupFile(longer))->ProjectText, std::string(100, 'a'));
}

TEST(RO100SetupFileTest, TheModelFixUp)
{
    // The known prefixes are cut at their own lengths: marabou at 23 characters, linnet and fulmar
    // at 22, titan at 20, so titan 5.5 comes back as titan 5.
    const struct {
        const char *raw; // 25 characters
        const char *fixed;
    } cases[] = {
        {">kTORVA< ZN marabou 0.7\0\0", ">kTORVA< ZN marabou 0.7"},
        {">kTORVA< ZN linnet 0.4\0\0\0", ">kTORVA< ZN linnet 0.4"},
        {">kTORVA< ZN fulmar 7.5\0\0\0", ">kTORVA< ZN fulmar 7.5"},
        {">kTORVA< ZN titan 5.5\0\0\0\0", ">kTORVA< ZN titan 5."},
        {">kTORVA< ZN marabou 11.0X", ">kTORVA< ZN marabou 11."},
        // No known prefix: 25 characters, or 24 when the last is a control character.
        {"Another model text 123456", "Another model text 123456"},
        {"Another model text 12345\x1F", "Another model text 12345"},
        {"Another model text 12345\x20", "Another model text 12345 "},
    };
    // The length is passed because a view built from the pointer alone would stop at the first
    // zero byte.
    for (const auto &c : cases)
        EXPECT_EQ(fixModelText(std::string_view(c.raw, 25)), c.fixed) << c.fixed;
}

TEST(RO100SetupFileTest, FilesThatCannotHoldTheLayoutAreRefused)
{
    const QByteArray good = writeRO100SetupFile(exampleFile());
    // Edits a fresh copy of the good file at a 1-based position, so a case differs from it in one
    // word: 270, 300 and 310 are record types, 272 and 312 are counts.
    const auto withWord = [&](int pos, std::uint16_t word) {
        forms::BinaryFile f(good);
        f.putUInt16(pos, word);
        return f.bytes();
    };
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"only the image", good.left(260)},
        {"cut inside the project text", good.left(318)},
        {"cut before the project record", good.left(309)},
        {"model record type 7", withWord(270, 7)},
        {"class record type 7", withWord(300, 7)},
        {"project record type 7", withWord(310, 7)},
        {"project count past the end", withWord(312, 7)},
        {"model count past the end", withWord(272, 60000)},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(readRO100SetupFile(c.bytes)) << c.what;
    // The unedited file still passes, so the refusals above come from the edits.
    EXPECT_TRUE(readRO100SetupFile(good));
}

} // namespace
