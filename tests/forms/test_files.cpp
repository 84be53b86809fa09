/*
 * Checks the code that reads and writes data files: conversion between Windows-1252 and UTF-8,
 * splitting comma-separated text into items, output with CRLF line ends, binary fields at
 * positions counted from 1, and saves that replace a whole file. Failures are turned into values
 * by errorOf and raised, where 0 stands for no error, so one table can hold good and bad cases
 * together. Text written by LineWriter is read back through SequentialReader, and BinaryFile reads
 * its own saved fields. Files live in a fresh QTemporaryDir for each test or case, so no case sees
 * what another left. The ownership test needs the superuser and drops its rights in a child
 * process.
 */
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "forms/RunTimeError.h"
#include "support/Errors.h"
#include "support/FileSizeLimit.h"
#include "support/NamedPipe.h"
#include "forms/files.h"

namespace {

using namespace orvane::forms;
using namespace std::string_literals;

using orvane::testsupport::errorOf;

// The length comes from the std::string, so zero bytes inside the text survive the conversion.
QByteArray bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

// Builds the path only; the file need not exist, which the tests for missing files use.
std::string pathIn(const QTemporaryDir &dir, const char *name)
{
    return dir.filePath(QString::fromUtf8(name)).toStdString();
}

// Truncates a file that already exists. A failed ASSERT leaves this helper but not the calling
// test, which then goes on. The file is closed, and its data flushed, when the QFile goes out of
// scope.
void writeFile(const std::string &path, const QByteArray &content)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

// A file that cannot be opened gives the same empty result as an empty file, so the tests compare
// with contents that are not empty.
QByteArray readFile(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The error a call raises (a default one when none).
RunTimeError raised(const std::function<void()> &call)
{
    try {
        call();
    } catch (const RunTimeError &e) {
        return e;
    }
    // Number 0 lets a caller check for success and for an error in the same way. Exceptions of
    // another type are not caught here and end the test as a failure.
    return RunTimeError(0, "none");
}

// --- Windows-1252 -------------------------------------------------------------------------

TEST(Cp1252, DecodesTheCodePage)
{
    // The code page assigns no character to 0x81, 0x8D, 0x8F, 0x90 and 0x9D; they decode to the
    // control characters of the same number, so no byte is lost. The s suffix on the last row
    // keeps the zero byte, where a plain literal would end at it.
    const struct {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"A ~", "A ~"},
        {"\x80", "\u20AC"},
        {"\x8A\x9F", "\u0160\u0178"},
        {"\x96\x99", "\u2013\u2122"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        {"\xA0\xB0\xE4\xFF", "\u00A0\u00B0\u00E4\u00FF"},
        {"a\0b"s, "a\0b"s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
}

TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    // The counter is an int because a char could never reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const std::string decoded = cp1252ToUtf8(all);
    // Holds only if decoding gives each of the 256 bytes a character of its own; two bytes sharing
    // one could not both come back.
    EXPECT_EQ(utf8ToCp1252(decoded), all);
}

TEST(Cp1252, EncodesMissingCharactersAsTheReplacement)
{
    // The replacement stands for one whole character, not for each of its UTF-8 bytes: the four
    // bytes of U+1F600 give a single question mark. The malformed literal is split in two because
    // a hex escape would otherwise take the following b as another digit.
    const struct {
        std::string utf8;
        char replacement;
        std::string bytes;
    } cases[] = {
        {"\u20AC 5 \u00E4", '?', "\x80 5 \xE4"},
        {"\u6F22", '?', "?"},
        {"\u6F22", '_', "_"},
        {"\U0001F600", '?', "?"}, // one replacement for a character outside the BMP
        {"\u0080", '?', "?"},     // 0x80 holds the euro sign, not this control character
        {"a\xFF" "b", '?', "a?b"}, // malformed UTF-8
    };
    for (const auto &c : cases)
        EXPECT_EQ(utf8ToCp1252(c.utf8, c.replacement), c.bytes) << c.utf8;
}

// What a box of one-byte characters keeps: the characters the code page has, the others left out,
// so that encoding and decoding give the kept text back unchanged.
TEST(Cp1252, KeepsOnlyTheCharactersTheCodePageHas)
{
    const struct {
        std::string utf8;
        std::string kept;
    } cases[] = {
        {"Pumpe \u03A93 \u2192 \u00DC\u20AC", "Pumpe 3  \u00DC\u20AC"}, // Greek and an arrow go
        {"\u30DD\u30F3\u30D7\u5BA4", ""},                            // Japanese goes
        {"L\u00FCfter \u00BD\u2122 \u0081", "L\u00FCfter \u00BD\u2122 \u0081"}, // all held
        {"\u0080x\U0001F600y", "xy"},  // not held: U+0080 and a character outside the BMP
        {"a\xFF" "b", "ab"},            // malformed UTF-8
        {"plain\r\n", "plain\r\n"},
    };
    for (const auto &c : cases) {
        const std::string kept = cp1252Characters(c.utf8);
        EXPECT_EQ(kept, c.kept) << c.utf8;
        // A character the code page lacks would come back from the encoder as a question mark, so
        // this comparison also catches one that slipped through the filter.
        EXPECT_EQ(cp1252ToUtf8(utf8ToCp1252(kept)), kept) << c.utf8;
    }
}

// --- SequentialReader -----------------------------------------------------------------------

TEST(SequentialReader, SplitsItemsAtCommasAndLineEnds)
{
    // A comma promises another item, so "a," at a line end gives two items, the second empty,
    // while a line end after an item adds none: "a,b,c" with CRLF gives three. Quotes protect
    // commas, blanks and line ends, and blanks around an unquoted item are dropped.
    const struct {
        const char *name;
        std::string input;
        std::vector<std::string> items;
    } cases[] = {
        {"plain", "a,b,c\r\n", {"a", "b", "c"}},
        {"blanks around items", "  a  , b\t,\tc", {"a", "b", "c"}},
        {"inner blanks kept", "a b c\r\n", {"a b c"}},
        {"quoted comma", "\"x, y\",z\r\n", {"x, y", "z"}},
        {"blanks after quote", "\"q\"  ,next\n", {"q", "next"}},
        {"quoted blanks kept", "\"  padded  \"\r\n", {"  padded  "}},
        {"quoted line end kept", "\"two\r\nlines\",x", {"two\r\nlines", "x"}},
        {"unterminated quote", "\"open", {"open"}},
        {"empty line", "a\r\n\r\nb\n", {"a", "", "b"}},
        {"LF and lone CR", "a\rb\nc\r\n", {"a", "b", "c"}},
        {"empty field", "a,,b\r\n", {"a", "", "b"}},
        {"empty last field", "a,\r\n", {"a", ""}},
        {"Ctrl-Z ends the data", "a\r\n\x1A" "b\r\n", {"a"}},
        {"Ctrl-Z inside a line", "a\x1A" "b", {"a"}},
        {"Windows-1252 text", "caf\xE9,\x80 5\r\n", {"caf\u00E9", "\u20AC 5"}},
        {"nothing", "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SequentialReader reader(bytes(c.input));
        std::vector<std::string> items;
        // The size check lets at most one item more than expected be read. A reader that never
        // reports the end then fails the comparison below instead of looping for ever.
        while (!reader.eof() && items.size() <= c.items.size())
            items.push_back(reader.readItem());
        EXPECT_EQ(items, c.items);
        // Reading on at the end is an error, not an empty item. This also holds after Ctrl-Z,
        // where bytes still follow in the input.
        EXPECT_EQ(errorOf([&] { reader.readItem(); }), err::InputPastEndOfFile);
    }
}

TEST(SequentialReader, ReadsNumbers)
{
    // Empty items read as 0. The ten values are six numbers, 0 for the empty field after the last
    // comma of the first line, 0 for the blank line, 12 from the quoted item, and 0 for the blanks
    // after it.
    SequentialReader reader(bytes("1, -2.5 ,+3,1e3, 1.5E-2,.5,\r\n\r\n\"12\",  \r\n"));
    for (const double expected : {1.0, -2.5, 3.0, 1000.0, 0.015, 0.5, 0.0, 0.0, 12.0, 0.0})
        EXPECT_EQ(reader.readNumber(), expected);
    EXPECT_TRUE(reader.eof());
}

TEST(SequentialReader, ItemsThatAreNoNumbersAreATypeMismatch)
{
    // Several of these would pass a plain strtod call, which accepts inf, nan and hexadecimal and
    // stops quietly at the x of "1x". The whole item has to be a decimal number. Each item gets
    // its own reader, so an error cannot affect the next one.
    for (const char *item : {"abc", "1x", "1 2", "inf", "nan", "--1", "+", "0x10", "1e", "1.2.3"}) {
        SequentialReader reader(bytes(item));
        EXPECT_EQ(errorOf([&] { reader.readNumber(); }), err::TypeMismatch) << item;
    }
}

TEST(SequentialReader, ReadsWholeLinesAfterItems)
{
    // Lines and items share one read position. readLine keeps commas and blanks as they are;
    // readItem takes the comma after "key" with it, so the following readLine starts at "rest". A
    // lone CR or LF ends a line as CRLF does, and the last line needs no end.
    SequentialReader reader(bytes("first, line \r\n\r\n  third\rfourth\nkey,rest, of it\r\nlast"));
    EXPECT_EQ(reader.readLine(), "first, line ");
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_EQ(reader.readLine(), "  third");
    EXPECT_EQ(reader.readLine(), "fourth");
    EXPECT_EQ(reader.readItem(), "key");
    EXPECT_EQ(reader.readLine(), "rest, of it");
    EXPECT_FALSE(reader.eof());
    EXPECT_EQ(reader.readLine(), "last");
    EXPECT_TRUE(reader.eof());
    EXPECT_EQ(errorOf([&] { reader.readLine(); }), err::InputPastEndOfFile);
}

TEST(SequentialReader, EofOnlyAfterTheLastLineEnd)
{
    SequentialReader reader(bytes("x\r\n"));
    EXPECT_FALSE(reader.eof());
    EXPECT_EQ(reader.readItem(), "x");
    // The item takes its line end with it. If the CRLF were left over, a loop that runs until eof
    // would read one more, empty item.
    EXPECT_TRUE(reader.eof());
}

TEST(SequentialReader, FromFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = pathIn(dir, "setup.txt");
    // Byte 0x96 is the en dash in Windows-1252, so this also shows that text from a file is
    // decoded.
    writeFile(path, "\"Inverter \x96 A\",380\r\n");
    SequentialReader reader = SequentialReader::fromFile(path);
    EXPECT_EQ(reader.readItem(), "Inverter \u2013 A");
    EXPECT_EQ(reader.readNumber(), 380);
    EXPECT_TRUE(reader.eof());

    EXPECT_EQ(errorOf([&] { SequentialReader::fromFile(pathIn(dir, "missing.txt")); }),
              err::FileNotFound);
    // A folder exists but cannot be read as a file, so its error differs from that of a missing
    // file.
    EXPECT_EQ(errorOf([&] { SequentialReader::fromFile(dir.path().toStdString()); }),
              err::PathFileAccessError);
}

// --- LineWriter ---------------------------------------------------------------------------

TEST(LineWriter, EndsEveryLineWithCrLfAndEncodesTheText)
{
    LineWriter writer;
    writer.writeLine("a,\"b\"");
    writer.writeLine();
    writer.writeLine("\u20AC 5 \u00E4");
    // writeLine adds no quotes of its own: those around b were part of the text passed in. The
    // euro sign and the umlaut take one byte each.
    EXPECT_EQ(writer.bytes(), QByteArray("a,\"b\"\r\n\r\n\x80 5 \xE4\r\n"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = pathIn(dir, "out.txt");
    writer.saveTo(path);
    EXPECT_EQ(readFile(path), writer.bytes());

    // Mixes both ways of reading: the first line gives two items, the empty line gives an empty
    // item, and the rest is read as a whole line.
    SequentialReader reader = SequentialReader::fromFile(path);
    EXPECT_EQ(reader.readItem(), "a");
    EXPECT_EQ(reader.readItem(), "b");
    EXPECT_EQ(reader.readItem(), "");
    EXPECT_EQ(reader.readLine(), "\u20AC 5 \u00E4");
    EXPECT_TRUE(reader.eof());
}

// --- BinaryFile ---------------------------------------------------------------------------

TEST(BinaryFile, LittleEndianValuesAtOneBasedPositions)
{
    BinaryFile file;
    // The fields lie side by side: bytes 1 to 2, 3 to 6, 7, and 8 to 9. The low byte comes first,
    // so -2 is stored as FE FF, which reads as 0xFFFE when taken as unsigned.
    file.putInt16(1, -2);
    file.putInt32(3, 0x12345678);
    file.putByte(7, 0xAB);
    file.putUInt16(8, 0xBEEF);
    EXPECT_EQ(file.bytes(), QByteArray("\xFE\xFF\x78\x56\x34\x12\xAB\xEF\xBE"));

    EXPECT_EQ(file.getInt16(1), -2);
    EXPECT_EQ(file.getUInt16(1), 0xFFFE);
    EXPECT_EQ(file.getInt32(3), 0x12345678);
    EXPECT_EQ(file.getByte(7), 0xAB);
    EXPECT_EQ(file.getInt16(8), static_cast<std::int16_t>(0xBEEF));
    EXPECT_EQ(file.getBytes(3, 2), QByteArray("\x78\x56"));

    // Writes over bytes 2 and 3, across the border of two fields, and leaves the rest. Bytes 1 to
    // 4 are then FE 01 02 56, which is 0x560201FE with the low byte first.
    file.putBytes(2, QByteArray("\x01\x02"));
    EXPECT_EQ(file.getInt32(1), 0x560201FE);
}

TEST(BinaryFile, GrowsWithZerosAndReadsZerosBeyondTheEnd)
{
    BinaryFile file;
    file.putByte(5, 7);
    // The length is given because the literal contains zero bytes and would otherwise end at the
    // first one. Writing at position 5 of an empty file fills positions 1 to 4 with zeros.
    EXPECT_EQ(file.bytes(), QByteArray("\0\0\0\0\x07", 5));
    file.putInt16(7, 0x0102);
    EXPECT_EQ(file.bytes(), QByteArray("\0\0\0\0\x07\0\x02\x01", 8));

    // Byte 8 is the last one and holds 01; the missing high byte counts as zero, so the value is
    // 0x0001.
    EXPECT_EQ(file.getInt16(8), 0x0001);
    EXPECT_EQ(file.getInt32(100), 0);
    EXPECT_EQ(file.getBytes(7, 4), QByteArray("\x02\x01\0\0", 4));
    // Reading beyond the end must not lengthen the file, unlike writing there.
    EXPECT_EQ(file.size(), 8);

    // Positions start at 1, so 0 and below are refused for reading and writing alike.
    for (const qint64 pos : {0, -1})
        EXPECT_EQ(errorOf([&] { file.getByte(pos); }), 63) << pos;
    EXPECT_EQ(errorOf([&] { file.putByte(0, 1); }), 63);
}

TEST(BinaryFile, VariantStringField)
{
    BinaryFile file(QByteArray("XY"));
    // A field is a two-byte type word of 8, a two-byte count and the text in one byte a character.
    // The call returns the position after the field: 3 + 4 + 4 = 11 here, and 11 + 4 + 0 = 15 for
    // the empty string.
    EXPECT_EQ(file.putVariantString(3, "Caf\u00E9"), 11);
    EXPECT_EQ(file.putVariantString(11, ""), 15);
    EXPECT_EQ(file.bytes(), QByteArray("XY\x08\0\x04\0" "Caf\xE9\x08\0\0\0", 14));

    qint64 next = 0;
    EXPECT_EQ(file.getVariantString(3, &next), "Caf\u00E9");
    EXPECT_EQ(next, 11);
    EXPECT_EQ(file.getVariantString(next, &next), "");
    EXPECT_EQ(next, 15);

    // The two-byte count holds at most 65535, so a text of 65536 characters is refused rather than
    // stored with a wrapped count.
    EXPECT_EQ(errorOf([] { BinaryFile().putVariantString(1, std::string(65536, 'x')); }),
              err::Overflow);
}

TEST(BinaryFile, MalformedVariantStringFields)
{
    // The type word is checked before the count. Empty content is a type mismatch, in line with
    // the zeros read beyond the end. A count that runs past the end is an error, not padded with
    // zeros as getBytes does: 5 fails with four bytes left, 4 passes.
    const struct {
        const char *name;
        QByteArray content;
        int error;
    } cases[] = {
        {"other type word", QByteArray("\x02\0\x01\0" "a", 5), err::TypeMismatch},
        {"nothing there", QByteArray(), err::TypeMismatch},
        {"count beyond the end", QByteArray("\x08\0\x05\0" "abcd", 8), err::InputPastEndOfFile},
        {"count up to the end", QByteArray("\x08\0\x04\0" "abcd", 8), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf([&] { BinaryFile(c.content).getVariantString(1); }), c.error) << c.name;
}

TEST(BinaryFile, LoadAndSave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = pathIn(dir, "setup.bin");
    BinaryFile file;
    file.putInt32(1, -5);
    // The integer takes bytes 1 to 4, so the string field starts at 5.
    file.putVariantString(5, "MPPT");
    file.save(path);
    EXPECT_EQ(readFile(path), file.bytes());

    const BinaryFile loaded = BinaryFile::load(path);
    EXPECT_EQ(loaded.getInt32(1), -5);
    EXPECT_EQ(loaded.getVariantString(5), "MPPT");

    EXPECT_EQ(errorOf([&] { BinaryFile::load(pathIn(dir, "missing.bin")); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { BinaryFile::load(dir.path().toStdString()); }),
              err::PathFileAccessError);
}

// --- atomicWrite --------------------------------------------------------------------------

TEST(AtomicWrite, ReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = pathIn(dir, "data.txt");
    // The old content is longer on purpose: if the file were overwritten in place without
    // truncation, its tail would remain after "new".
    atomicWrite(path, "a much longer old content");
    atomicWrite(path, "new");
    EXPECT_EQ(readFile(path), QByteArray("new"));
    // Hidden entries are listed too, so a temporary file whose name starts with a dot would show
    // up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"data.txt"});
}

TEST(AtomicWrite, Failures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const std::string folder = pathIn(dir, "folder");
    // The file inside shows whether the failed save onto the folder removed or emptied it.
    writeFile(pathIn(dir, "folder/kept.txt"), "kept");

    EXPECT_EQ(errorOf([&] { atomicWrite(pathIn(dir, "absent/data.txt"), "x"); }), 76);
    EXPECT_EQ(errorOf([&] { atomicWrite(folder, "x"); }), err::PathFileAccessError);
    EXPECT_EQ(readFile(pathIn(dir, "folder/kept.txt")), QByteArray("kept"));
}

TEST(AtomicWrite, AWriteTheDiskCutsShortKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = pathIn(dir, "data.txt");
    writeFile(path, "old");
    {
        // The block ends the limit before the checks below. The 300 bytes run into the limit of
        // 10, and a write stopped by a file size limit fails with EFBIG.
        orvane::testsupport::FileSizeLimit limit(10);
        const RunTimeError e = raised([&] { atomicWrite(path, QByteArray(300, 'n')); });
        EXPECT_EQ(e.number(), err::PathFileAccessError);
        EXPECT_EQ(e.reason(), std::strerror(EFBIG)); // the system's reason, not Qt's "Unknown error"
    }
    EXPECT_EQ(readFile(path), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"data.txt"});
}

// Masks off the file type and keeps the permission, set-id and sticky bits. A failed stat gives 0,
// which looks like mode 0000.
mode_t modeOf(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(FileReads, AFileThatCannotBeReadRaisesWithTheSystemsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        std::string path;
        int number;
    } cases[] = {
        {pathIn(dir, "missing.bin"), err::FileNotFound},
        {dir.path().toStdString(), err::PathFileAccessError}, // a folder: unreadable as a file, also for root
    };
    for (const auto &c : cases) {
        for (const auto &read : std::vector<std::function<void()>>{[&] { BinaryFile::load(c.path); },
                                                                   [&] { SequentialReader::fromFile(c.path); }}) {
            const RunTimeError e = raised(read);
            EXPECT_EQ(e.number(), c.number) << c.path;
            // The wording of the reason belongs to the system, so it just has to be there.
            EXPECT_FALSE(e.reason().empty()) << c.path;
        }
    }
}

// A replaced file keeps its mode bits, whoever saves (root included); one whose owner may not
// write it is refused with the system's reason and stays as it was.
TEST(AtomicWrite, AReplacedFileKeepsItsModeAndOneItsOwnerMayNotWriteIsRefused)
{
    // The owner's write bit alone decides: 0200 is written although its owner may not read it, and
    // 0466 is refused although group and others may write. Root passes over permission bits, so a
    // plain attempt to open the file would not refuse these cases to it.
    const struct {
        mode_t mode;
        bool written;
    } cases[] = {
        {0644, true}, {0600, true}, {0640, true}, {0660, true}, {0666, true}, {0755, true}, {0200, true},
        {0444, false}, {0400, false}, {0000, false}, {0466, false}, {0555, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("mode " + QString::number(c.mode, 8).toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string path = pathIn(dir, "setup.isf");
        writeFile(path, "old");
        // Set explicitly because the mode of a newly created file depends on the umask.
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const RunTimeError e = raised([&] { atomicWrite(path, "new contents"); });
        if (c.written) {
            EXPECT_EQ(e.number(), 0) << e.description();
            ::chmod(path.c_str(), 0600);
            EXPECT_EQ(readFile(path), QByteArray("new contents"));
            ::chmod(path.c_str(), c.mode);
        } else {
            EXPECT_EQ(e.number(), err::PathFileAccessError);
            EXPECT_FALSE(e.reason().empty());
            ::chmod(path.c_str(), 0600);
            EXPECT_EQ(readFile(path), QByteArray("old"));
            ::chmod(path.c_str(), c.mode);
        }
        EXPECT_EQ(modeOf(path), c.mode);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"setup.isf"});
        ::chmod(path.c_str(), 0600);
    }
}

// Only a regular file of at most the bound is read, and at once: a named pipe (with no writer, or
// one that never ends), a device that never ends, a folder and a file beyond the bound are refused
// before a byte of them is read, with the system's reason; a file at the bound is read whole.
TEST(FileReads, OnlyARegularFileWithinTheBoundIsReadAndNothingWaits)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    orvane::testsupport::NamedPipe fifo(pathIn(dir, "pipe.isf"));
    ASSERT_TRUE(fifo.made());
    const std::string big = pathIn(dir, "big.isf");
    ASSERT_TRUE(orvane::testsupport::makeSparseFile(big, 100 << 20));
    // One byte beyond the bound, the counterpart of the file exactly at the bound further down;
    // together they pin the comparison.
    const std::string justOver = pathIn(dir, "over.isf");
    ASSERT_TRUE(orvane::testsupport::makeSparseFile(justOver, MaxDataFileBytes + 1));
    const std::string zeroLink = pathIn(dir, "zero.isf");
    // The link has an ordinary file name, so the refusal has to come from what the link leads to.
    ASSERT_EQ(::symlink("/dev/zero", zeroLink.c_str()), 0);
    const std::string tooLarge = std::strerror(EFBIG);
    const struct {
        std::string path;
        std::string reason;
    } refused[] = {
        {fifo.path(), "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
        {zeroLink, "Not a regular file"},
        {dir.path().toStdString(), "Not a regular file"},
        {big, tooLarge},
        {justOver, tooLarge},
    };
    // A steady clock is not moved by changes of the system time. The measured part covers 18
    // reads, three for each of the six paths, and one fileRefusal call a path.
    const auto started = std::chrono::steady_clock::now();
    for (const auto &c : refused) {
        SCOPED_TRACE(c.path);
        // Opening a named pipe that has no writer normally blocks, and /dev/zero never reports an
        // end, so a reader that opened and read first would hang here rather than fail.
        for (const auto &read : std::vector<std::function<void()>>{[&] { BinaryFile::load(c.path); },
                                                                   [&] { SequentialReader::fromFile(c.path); },
                                                                   [&] { readFileStart(c.path, 298); }}) {
            const RunTimeError e = raised(read);
            EXPECT_EQ(e.number(), err::PathFileAccessError);
            EXPECT_EQ(e.reason(), c.reason);
        }
        EXPECT_NE(fileRefusal(c.path), FileRefusal::None);
    }
    EXPECT_FALSE(fifo.waitedOn());
    // Refusing reads nothing; ten times slower it is still far below a second.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));

    const std::string atBound = pathIn(dir, "bound.isf");
    ASSERT_TRUE(orvane::testsupport::makeSparseFile(atBound, MaxDataFileBytes));
    EXPECT_EQ(fileRefusal(atBound), FileRefusal::None);
    EXPECT_EQ(BinaryFile::load(atBound).size(), MaxDataFileBytes);
    // None means that nothing speaks against reading, not that the file exists. A missing file is
    // reported by the read itself, as FileNotFound.
    EXPECT_EQ(fileRefusal(pathIn(dir, "missing.isf")), FileRefusal::None);
}

TEST(FileReads, TheStartOfAFileIsReadAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = pathIn(dir, "start.isf");
    writeFile(path, "0123456789");
    EXPECT_EQ(readFileStart(path, 4), QByteArray("0123"));
    // The count is an upper limit: asking for 40 of 10 bytes gives the 10, without padding or an
    // error.
    EXPECT_EQ(readFileStart(path, 40), QByteArray("0123456789"));
    EXPECT_EQ(raised([&] { readFileStart(pathIn(dir, "missing.isf"), 4); }).number(), err::FileNotFound);
}

struct Ownership {
    uid_t owner;
    gid_t group;
    bool operator==(const Ownership &) const = default;
};

// The path has to exist: the structure starts zeroed, so a failed stat would look like a file of
// root's, owner 0 and group 0.
Ownership ownershipOf(const std::string &path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return {st.st_uid, st.st_gid};
}

// A folder that any user may write, with a file of the given owner, group and mode in it.
std::string sharedFile(const QTemporaryDir &dir, Ownership ownership, mode_t mode)
{
    const std::string path = pathIn(dir, "shared.isf");
    writeFile(path, "old");
    EXPECT_EQ(::chown(path.c_str(), ownership.owner, ownership.group), 0);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    // QTemporaryDir makes its folder accessible to its creator alone. Another user has to be able
    // to enter it and create and rename files there for a save that replaces the file.
    EXPECT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    return path;
}

// As a user of the given id and groups (the first its own), saves over the file and ends the
// process: 0 when the save succeeded with the expected ownership, else the step that failed.
[[noreturn]] void saveAsUser(const std::string &path, uid_t user, std::vector<gid_t> groups, Ownership expected)
{
    // The order matters: setting the groups needs root's rights, and setuid gives them up for
    // good, so it comes last. The list must not be empty, as its first entry becomes the user's
    // own group.
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(groups.front()) != 0 || ::setuid(user) != 0)
        std::_Exit(2);
    try {
        atomicWrite(path, "new contents");
    } catch (const RunTimeError &) {
        std::_Exit(3);
    }
    if (readFile(path) != QByteArray("new contents"))
        std::_Exit(4);
    // Code 4 means wrong contents and 5 wrong ownership. _Exit runs no destructors or exit
    // handlers, so the child cleans up nothing that belongs to the parent process.
    std::_Exit(ownershipOf(path) == expected ? 0 : 5);
}

// A save keeps the replaced file's owner and group where the saving user may set them: root
// both, a user the group when they belong to it. Where it may not, the save goes on and the file
// is the user's. Mode bits stay as they were.
TEST(AtomicWrite, AReplacedFileKeepsItsOwnerAndGroupWhereTheUserMay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser to make files of other users";
    // The ids need no account on the system: chown, setgid and setuid take plain numbers.
    constexpr uid_t user = 4242;
    constexpr gid_t ownGroup = 4242;
    constexpr gid_t sharedGroup = 4343;
    {
        SCOPED_TRACE("root saves another user's file");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string path = sharedFile(dir, {user, sharedGroup}, 0640);
        atomicWrite(path, "new contents");
        EXPECT_EQ(readFile(path), QByteArray("new contents"));
        EXPECT_EQ(ownershipOf(path), (Ownership{user, sharedGroup}));
        EXPECT_EQ(modeOf(path), 0640u);
    }
    // Both users save over a file of root's with group 4343. Neither may give a file to root, so
    // the owner becomes 4242 in both cases. The member of group 4343 can keep that group; for the
    // other user it falls back to 4242.
    const struct {
        const char *name;
        std::vector<gid_t> groups;
        Ownership expected;
    } users[] = {
        {"a user in the file's group", {ownGroup, sharedGroup}, {user, sharedGroup}},
        {"a user outside the file's group", {ownGroup}, {user, ownGroup}},
    };
    for (const auto &c : users) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Mode 0666 lets a user who is neither the owner nor in the group write the file, and read
        // it back for the check in the child.
        const std::string path = sharedFile(dir, {0, sharedGroup}, 0666);
        // EXPECT_EXIT runs the call in a child process, so the test process stays root for the
        // next case and for removing the folder.
        EXPECT_EXIT(saveAsUser(path, user, c.groups, c.expected), testing::ExitedWithCode(0), "");
        EXPECT_EQ(modeOf(path), 0666u);
    }
}

} // namespace
