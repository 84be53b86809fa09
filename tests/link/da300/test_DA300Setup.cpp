// Storing and loading titan set-ups through the composed program: set-up files, the download
// and upload roads against a scripted peer, the error path of a load and the VPX import.

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/common/ChangeMarking.h"
#include "document/da300/DA300Catalogue.h"
#include "link/InverterLink.h"
#include "link/LinkExchange.h"
#include "link/RO100SetupFile.h"
#include "link/SetupRoads.h"
#include "link/TransferCheck.h"
#include "link/da300/DA300Setup.h"
#include "link/da300/DA300SetupFile.h"
#include "link/SetupProcedureFixture.h"
#include "link/da300/EepromImageFixture.h"
#include "link/da300/VPXImport.h"
#include "support/ControlDump.h"
#include "support/FileBytes.h"
#include "support/FailedSave.h"
#include "support/RecordingPrinter.h"
#include "shell/SetupTransfer.h"
#include "support/ScriptedPeer.h"

namespace orvane::linktest {
namespace {

using link::Bytes;
using link::da300::EepromPos;
using link::da300::eepromSections;
using document::SetupDocument;

// The text is 20 characters long, so its record takes 24 bytes, and the file positions checked
// below (803, 823) rest on that length.
const char *const kTitan22 = ">kTORVA< ZN titan 22";

using testsupport::readFileBytes;
using testsupport::writeFileBytes;

// The byte of the image at a section's first place.
std::uint8_t &byteOf(DA300EepromImage &image, const EepromPos &pos)
{
    // Any array number other than 3 or 4 lands in Eprom5, so a place in Eprom6 cannot be reached
    // through here. The element index counts from the start of the array, with element 0 included,
    // and at() throws when the array is too short for it.
    Bytes &array = pos.array == 3 ? image.Eprom3 : pos.array == 4 ? image.Eprom4 : image.Eprom5;
    return array.at(std::size_t(pos.element));
}
EepromPos placeOf(std::string_view code)
{
    // Looking the place up in the section table keeps the tests free of fixed element numbers;
    // they name a parameter code and follow the table wherever it puts that code.
    return link::sectionWithCode(eepromSections(), code).at;
}

// The 771 image bytes of a file, in element order.
QByteArray imageBytes(const DA300EepromImage &image)
{
    QByteArray out;
    // The counts are those of the file and not the sizes of the arrays: 254 + 254 + 231 + 32 =
    // 771. Eprom3 therefore starts at position 0, Eprom4 at 254, Eprom5 at 508 and Eprom6 at 739.
    const std::pair<const Bytes *, int> parts[] = {
        {&image.Eprom3, 254}, {&image.Eprom4, 254}, {&image.Eprom5, 231}, {&image.Eprom6, 32}};
    // An array shorter than its count is filled up with zeros and a longer one is cut, so images
    // of different array sizes can be compared byte for byte.
    for (const auto &[array, count] : parts)
        for (int i = 0; i < count; ++i)
            out.append(char(i < int(array->size()) ? (*array)[size_t(i)] : 0));
    return out;
}

// A text record as a set-up file holds it.
QByteArray record(const std::string &text)
{
    QByteArray out;
    // A record is the type word 8, the length as a word with its low byte first, and then the
    // characters without an end mark. "Pumpe1" gives 08 00 06 00 and six letters, 10 bytes in all.
    out.append(char(8)).append(char(0)).append(char(text.size() & 255)).append(char(text.size() >> 8));
    return out + QByteArray::fromStdString(text);
}

// A set-up file made by hand from the layout: the image bytes, zero gaps and the three records.
QByteArray handMadeFile(const DA300EepromImage &image, const std::string &model, const std::string &cls,
                        const std::string &project)
{
    // Each record starts at a fixed position and the gap before it is filled with zeros. With the
    // 20-character model the first record runs from 799 to 822 and the gap to 828; "400V" takes
    // 829 to 836. A model text above 26 characters or a class text above 6 would leave no gap and
    // push the later records off their positions.
    QByteArray file = imageBytes(image);
    file.append(QByteArray(799 - file.size(), '\0'));
    file.append(record(model));
    file.append(QByteArray(829 - file.size(), '\0'));
    file.append(record(cls));
    file.append(QByteArray(839 - file.size(), '\0'));
    file.append(record(project));
    return file;
}

// The drive's side of the four block reads and writes. The arrays of a drive image are as the
// reads deliver them: lead byte, data, check byte.
DA300EepromImage driveImage(std::uint8_t fill)
{
    DA300EepromImage image;
    // The two extra bytes are the lead byte and the check byte, so the first data byte is element
    // 1 and the last is element bytesRead. The fill value covers all of them, which makes bytes
    // that come from the drive easy to tell from those the document sets.
    for (const link::da300::EepromBlock &b : link::da300::eepromBlocks())
        image.*b.array = Bytes(std::size_t(b.bytesRead + 2), fill);
    return image;
}

class DA300SetupTest
    : public SetupProcedureTest<EepromImageTest, link::da300::StoreDA300Setup, link::da300::LoadDA300Setup> {
protected:
    DA300SetupTest()
    {
        // These settings live outside the fixture, and one of the tests below leaves
        // CompareEnabled at 0, so they are set again for each test.
        shell::CommTimeoutSeconds = 8;
        shell::CompareEnabled = 1;
        setSecondSet(true);
        // The flag is read at the moment of the marking call, not when the test looks at it. That
        // is what lets a test tell calls made while marking was suppressed from those made
        // afterwards.
        markingSpy.onDA300 = [this] { titanMarks.push_back(shell::MarkingSuppressed); };
    }

    // A titan document with a few values away from their defaults.
    frmDocTitan &edited(const std::string &model = kTitan22, bool german = false)
    {
        frmDocTitan &doc = create(model, german);
        for (const char *code : {"A004", "A020", "A092", "B083", "C041"}) {
            // A third of the way up stays inside the slider's range whatever that range is: from
            // 10 to 40 it gives 20. The encoder thus gets values it can take, and the document
            // differs from a freshly created one.
            forms::ScrollBar &s = document::da300::catalogue().find(code)->slider(doc);
            s.setValue(std::int16_t(s.Min() + (s.Max() - s.Min()) / 3));
        }
        doc.ProjectText.setText("Pumpe1");
        // This comes after the slider changes, so the document starts from "No" whatever the
        // change handlers did on the way.
        doc.FileChange.setText("No");
        return doc;
    }

    // The drive answers both readings of the image (an image is read twice before it is used).
    void scriptRead(testsupport::ScriptedPeer &p, const DA300EepromImage &image)
    {
        // Both readings deliver the same image here. A test that wants them to differ calls
        // scriptReading twice with two images.
        scriptReading(p, image);
        scriptReading(p, image);
    }
    static void scriptReading(testsupport::ScriptedPeer &p, const DA300EepromImage &image)
    {
        for (const link::da300::EepromBlock &b : link::da300::eepromBlocks()) {
            // The request carries the byte count and the start place of the block, and the whole
            // array goes back as the reply. The image must therefore have the array sizes of
            // driveImage, either directly or by being encoded over one.
            const auto f = link::exchangeFrames(link::CmdReadEeprom, link::commandBody(std::uint8_t(b.bytesRead), b.start));
            p.exchange(f.header, f.data, image.*b.array);
        }
    }
    // The drive takes the four block writes, then answers the read-back with what it took.
    void scriptWrite(testsupport::ScriptedPeer &p, const DA300EepromImage &image)
    {
        // The order is part of the script: all four writes come first and then a single read-back,
        // not the double reading that comes before an image is used. A test of a faulty drive uses
        // scriptWriteOnly and scripts its own read-back.
        scriptWriteOnly(p, image);
        scriptReading(p, image);
    }
    static void scriptWriteOnly(testsupport::ScriptedPeer &p, const DA300EepromImage &image)
    {
        for (const link::da300::EepromBlock &b : link::da300::eepromBlocks()) {
            const Bytes &a = image.*b.array;
            // The lead byte is skipped, so the data sent are elements 1 to bytesWritten. The count
            // written has its own field in the block table and must not be replaced by bytesRead.
            const Bytes data(a.begin() + 1, a.begin() + 1 + b.bytesWritten);
            const auto f =
                link::exchangeFrames(link::CmdWriteEeprom, link::commandBody(std::uint8_t(b.bytesWritten), b.start, data));
            p.exchange(f.header, f.data, {0x00, 0x00});
        }
    }
    // The frames of the four reads alone, as the drive sees them, for both readings of the image.
    static Bytes readFramesSent()
    {
        // Comparing the sent bytes with this list proves that a transfer stopped after its reads,
        // since a single write frame would make the two differ.
        Bytes all;
        for (int reading = 0; reading < 2; ++reading) {
            for (const link::da300::EepromBlock &b : link::da300::eepromBlocks()) {
                const auto f =
                    link::exchangeFrames(link::CmdReadEeprom, link::commandBody(std::uint8_t(b.bytesRead), b.start));
                all.insert(all.end(), f.header.begin(), f.header.end());
                all.insert(all.end(), f.data.begin(), f.data.end());
                // The program acknowledges each reply it has taken, so the ACK belongs to what the
                // drive receives although the scripted exchange does not name it.
                all.push_back(link::ACK);
            }
        }
        return all;
    }

    // The titan marking calls that found marking on: the load's closing one; the change handlers'
    // calls while it fills the document find it suppressed. The last call must be one of them.
    int markedAfterTheLoad() const
    {
        // A suppressed call at the end means that the closing call is missing, and this counts as
        // no marking at all, even if an earlier call found marking on. The recorded values 1, 1, 0
        // give 1, while 0, 1 gives 0.
        if (titanMarks.empty() || titanMarks.back() != 0)
            return 0;
        return int(std::count(titanMarks.begin(), titanMarks.end(), 0));
    }

    // MarkingSuppressed at each call of the titan marking.
    std::vector<int> titanMarks;
};

// ------------------------------------------------------------------------------ set-up files

TEST_F(DA300SetupTest, ASaveWritesTheExampleFileAndBeepsOnce)
{
    frmDocTitan &doc = create(kTitan22);
    doc.ProjectText.setText("Pumpe1");
    const std::string file = path("example.isf");
    // The beeps are counted from here, so any sound made while the document was created does not
    // matter.
    const int beeps = env.sound.beeps;
    EXPECT_EQ(store(file), file);
    EXPECT_EQ(env.sound.beeps, beeps + 1);
    // Saving to a file must leave the serial port alone; the scripted peer would have counted an
    // opening.
    EXPECT_EQ(peer.opens, 0);
    EXPECT_TRUE(env.messageBox.calls.empty());

    const QByteArray bytes = readFileBytes(file);
    // The project record starts at 839 and takes 4 + 6 bytes for "Pumpe1", which makes 849. The
    // file ends with the last character of that text.
    ASSERT_EQ(bytes.size(), 849);
    EXPECT_EQ(bytes.left(771), imageBytes(encode(doc)));
    EXPECT_EQ(bytes.mid(771, 28), QByteArray(28, '\0'));
    EXPECT_EQ(bytes.mid(799, 24), record(kTitan22));
    EXPECT_EQ(bytes.mid(823, 6), QByteArray(6, '\0'));
    EXPECT_EQ(bytes.mid(829, 8), record("400V"));
    EXPECT_EQ(bytes.mid(837, 2), QByteArray(2, '\0'));
    EXPECT_EQ(bytes.mid(839), record("Pumpe1"));
    // Element 0 of each array, the element after each array's data and all of Eprom6 are 0.
    for (int at : {0, 253, 254, 507, 508, 738})
        EXPECT_EQ(bytes[at], '\0') << at;
    // Eprom6 holds 32 elements in the file and no parameter of the document reaches them, so a
    // saved file carries zeros there.
    EXPECT_EQ(bytes.mid(739, 32), QByteArray(32, '\0'));
    // The piecewise checks above show where a difference lies; this one compares the whole file
    // with the independent construction, gaps included.
    EXPECT_EQ(bytes, handMadeFile(encode(doc), kTitan22, "400V", "Pumpe1"));

    // The word "Download" in other letters is a path too.
    const std::string lower = path("download");
    // The comparison with the word "Download" minds the case. The lower-case name is used as a
    // file name, and the returned text is that path and not "OK".
    EXPECT_EQ(store(lower), lower);
    EXPECT_EQ(readFileBytes(lower).size(), 849);
}

TEST_F(DA300SetupTest, HandMadeFilesOpenIntoNewUnnamedDocuments)
{
    // Each titan size is opened in both languages, because the caption of the new document depends
    // on the language while the stored values and texts do not.
    for (const char *model : kTitanSizes)
        for (bool german : {false, true}) {
            SCOPED_TRACE(std::string(model) + (german ? " German" : " English"));
            frmDocTitan &doc = edited(model);
            // The image is taken from the source document before the load, and it serves both as
            // the content of the file and as the expected result at the end.
            const DA300EepromImage image = encode(doc);
            const std::string file = path("hand made.ISF");
            writeFileBytes(file, handMadeFile(image, model, "400V", "Halle 3, Pumpe"));
            // Creating the source document has added a document and marking calls of its own. The
            // count is taken and the lists are emptied here, so that what follows belongs to the
            // load.
            const size_t before = documents().size();
            marks.clear();
            titanMarks.clear();
            setGerman(german);
            EXPECT_EQ(load(file), file);
            // The language goes back at once, so the source document of the next round is created
            // in English; the opened document keeps the language it was made in.
            setGerman(false);
            ASSERT_EQ(documents().size(), before + 1);
            auto *opened = dynamic_cast<frmDocTitan *>(active());
            // The file must open into a document of its own. The source document is still open and
            // holds the same values, so comparing values alone would not notice a load that went
            // into it.
            ASSERT_TRUE(opened && opened != &doc);
            EXPECT_EQ(opened->language(), german ? document::DocLanguage::German : document::DocLanguage::English);
            EXPECT_EQ(opened->InvModel.Text(), model);
            EXPECT_EQ(opened->InvClass.Text(), "400V");
            EXPECT_EQ(opened->ProjectText.Text(), "Halle 3, Pumpe");
            EXPECT_EQ(opened->FileSave.Text(), "NotFiled");
            EXPECT_TRUE(opened->Caption().ends_with(german ? " - unbenannt" : " - NotFiled")) << opened->Caption();
            EXPECT_EQ(opened->FileChange.Text(), "No");
            EXPECT_EQ(imageBytes(encode(*opened)), imageBytes(image));
            // The load suppresses marking while it fills the document and must lift that again, or
            // later edits would not be marked.
            EXPECT_EQ(shell::MarkingSuppressed, 0);
            EXPECT_EQ(markedAfterTheLoad(), 2); // the creator's and the load's
            EXPECT_TRUE(env.messageBox.calls.empty());
        }
}

TEST_F(DA300SetupTest, TheSameFileOpenedTwiceGivesTwoNumberedDocuments)
{
    create(kTitan22).ProjectText.setText("twice");
    const std::string file = path("twice.isf");
    ASSERT_EQ(store(file), file);
    // The counter is read after the first document was created, so the two loads take the next two
    // numbers. With a counter of 5 the captions would show Setup6 and Setup7.
    const std::int32_t counter = select::DocumentCounter;
    EXPECT_EQ(load(file), file);
    SetupDocument *first = active();
    EXPECT_EQ(load(file), file);
    SetupDocument *second = active();
    ASSERT_NE(first, second);
    EXPECT_EQ(first->Caption(), std::string(kTitan22) + " Setup" + std::to_string(counter + 1) + " - NotFiled");
    EXPECT_EQ(second->Caption(), std::string(kTitan22) + " Setup" + std::to_string(counter + 2) + " - NotFiled");
    EXPECT_EQ(first->ProjectText.Text(), "twice");
    EXPECT_EQ(second->ProjectText.Text(), "twice");
}

TEST_F(DA300SetupTest, SavingOverALongerFileGivesExactlyTheNewLengthAndReadsBack)
{
    const std::string file = path("long.isf");
    // The old file is longer than the new one and filled with a byte that is not zero, so both a
    // missing truncation and a gap left unwritten would show.
    writeFileBytes(file, QByteArray(1200, '\x5A'));
    frmDocTitan &doc = edited();
    doc.ProjectText.setText("kurz");
    EXPECT_EQ(store(file), file);
    const QByteArray bytes = readFileBytes(file);
    // "kurz" has four letters: 839 + 4 + 4 = 847.
    EXPECT_EQ(bytes.size(), 847);
    EXPECT_EQ(bytes.mid(771, 28), QByteArray(28, '\0'));
    EXPECT_EQ(load(file), file);
    EXPECT_EQ(active()->ProjectText.Text(), "kurz");
    EXPECT_EQ(imageBytes(encode(*dynamic_cast<frmDocTitan *>(active()))), imageBytes(encode(doc)));

    // An empty project text ends the file at position 843.
    doc.ProjectText.setText("");
    // The load made the opened document the active one, and a save takes the active document.
    // Without this step the file would get the text "kurz" again and have 847 bytes.
    forms::Workspace::current().activate(&doc);
    EXPECT_EQ(store(file), file);
    // An empty text still gets its record header of four bytes, 839 + 4 = 843, so a reader finds a
    // type word and a length of 0.
    EXPECT_EQ(readFileBytes(file).size(), 843);
}

TEST_F(DA300SetupTest, AFailedWriteKeepsTheOldFileAndShowsTheBox)
{
    const std::string file = path("old.isf");
    const QByteArray old(300, '\x33');
    writeFileBytes(file, old);
    create(kTitan22).ProjectText.setText("Pumpe1");
    // The helper uses fatal assertions of its own; the macro ends this test as well if one of them
    // fails, instead of going on with a file in an unknown state.
    ASSERT_NO_FATAL_FAILURE(testsupport::expectFailedWriteKeepsTheOldFile(
        [this](const std::string &f) { return store(f); }, file, old, 400, env.messageBox, "B085"));
    // A save to a file that fails must not leave traces on the port, although the same procedure
    // also serves the download.
    EXPECT_FALSE(port().PortOpen());
    EXPECT_EQ(port().InputMode(), platform::InputModes::Text);

    // German, a folder that does not exist.
    env.messageBox.calls.clear();
    setGerman(true);
    EXPECT_EQ(store(path("missing/new.isf")), "Failed");
    setGerman(false);
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    // The title names B085, the code of the last encoding step, because the file is written after
    // the whole image has been put together. Error 76 is the run-time error for a path that is not
    // found.
    EXPECT_EQ(env.messageBox.calls[0].title, "Fehler beim Senden B085");
    EXPECT_TRUE(env.messageBox.calls[0].text.starts_with("B085 Fehler  76 wurde erzeugt von Orvane\r"))
        << env.messageBox.calls[0].text;
}

TEST_F(DA300SetupTest, AFileThatCannotHoldTheLayoutIsRefusedBeforeAnyDocumentIsMade)
{
    frmDocTitan &doc = create(kTitan22);
    doc.ProjectText.setText("Pumpe1");
    const QByteArray good = handMadeFile(encode(doc), kTitan22, "400V", "Pumpe1");
    QByteArray badType = good;
    // Position 829 is the low byte of the type word of the class record. Changing it from 8 to 7
    // leaves the lengths and all texts intact, so the type word alone must cause the refusal.
    badType[829] = 7;
    QByteArray unknownModel = good;
    // The model text starts four bytes behind its record at 799. The replacement has the same 20
    // characters, so the layout stays right and just the spelling is unknown.
    unknownModel.replace(803, 20, ">kTORVA< ZN tITAN 22");
    // An RO100-family file cut short before its model text: File Open sends it here.
    create(kTitan22);
    QByteArray ro100 = link::writeRO100SetupFile({{}, ">kTORVA< ZN marabou 0.7", "400V", "x"});
    // 848 bytes are one short of what the project record's count asks for, and 771 bytes are the
    // image without any record. The garbage is long enough for every position, but each type word
    // in it reads 0x0808 instead of 8.
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"cut short", good.left(848)},
        {"cut before the records", good.left(771)},
        {"type word 7", badType},
        {"unknown model text", unknownModel},
        {"garbage", QByteArray(2000, '\x08')},
        {"RO100 file cut short", ro100.left(273)},
        {"RO100 file", ro100},
    };
    for (bool german : {false, true})
        for (const auto &c : cases) {
            const std::string file = path("bad.isf");
            writeFileBytes(file, c.bytes);
            env.messageBox.calls.clear();
            // Emptying the list before the load lets the check below prove that no titan marking
            // ran for a refused file.
            titanMarks.clear();
            const size_t before = documents().size();
            setGerman(german);
            EXPECT_EQ(load(file), "Failed") << c.what;
            setGerman(false);
            // The file has to be judged before a document is made for it. A document created first
            // and closed again would have left a marking call behind.
            EXPECT_EQ(documents().size(), before) << c.what;
            EXPECT_TRUE(titanMarks.empty());
            ASSERT_EQ(env.messageBox.calls.size(), 1u) << c.what;
            const auto &box = env.messageBox.calls[0];
            EXPECT_EQ(box.flags, forms::mb::Critical);
            EXPECT_EQ(box.title, german ? "Fehler in Setup-Datei" : "Set-up File Error") << c.what;
            // The refusal sets the path on a line of its own between line feeds, unlike the box of
            // a run-time error, which separates its parts with carriage returns.
            EXPECT_NE(box.text.find("\n" + file + "\n"), std::string::npos);
        }
    // A file with a plain DA300 model text holds the layout.
    const auto plain = link::da300::readDA300SetupFile(handMadeFile(encode(doc), "DA300 055 HF", "400V", "p"));
    ASSERT_TRUE(plain);
    // Without a known prefix the text keeps 24 of its 25 characters.
    EXPECT_EQ(plain->InvModel, std::string("DA300 055 HF") + std::string(12, '\0'));
}

TEST_F(DA300SetupTest, TheReaderFixesTheModelTextAndTakesTheProjectTextByItsCount)
{
    frmDocTitan &doc = create(kTitan22);
    QByteArray bytes = handMadeFile(encode(doc), kTitan22, "400V", "abc");
    // The project record says 3 characters, so the reader must stop after "abc" and leave the
    // rest, as it would find it in a file written over a longer one.
    bytes.append("old bytes of a longer file");
    // Old characters behind the model text.
    bytes.replace(823, 6, "XYZ\x01\x02\x03");
    const auto file = link::da300::readDA300SetupFile(bytes);
    ASSERT_TRUE(file);
    // For a model with a known prefix the text is cut to its proper 20 characters, so the old
    // characters from position 823 on do not get into it.
    EXPECT_EQ(file->InvModel, kTitan22);
    EXPECT_EQ(file->InvClass, "400V");
    EXPECT_EQ(file->ProjectText, "abc");
    // The reader gives each array 256 elements, more than the file fills, and the elements beyond
    // the stored data must be 0.
    for (const Bytes *a : {&file->image.Eprom3, &file->image.Eprom4, &file->image.Eprom5, &file->image.Eprom6})
        EXPECT_EQ(a->size(), 256u);
    EXPECT_EQ(imageBytes(file->image), bytes.left(771));
    // The file fills elements 0 to 31 of Eprom6 and 0 to 230 of Eprom5, so these two are the first
    // ones behind the data. A count that is one too high would bring in bytes of whatever follows
    // in the file.
    EXPECT_EQ(file->image.Eprom6[32], 0);
    EXPECT_EQ(file->image.Eprom5[231], 0);
}

// ---------------------------------------------------------------------------- download road

TEST_F(DA300SetupTest, ADownloadReadsOverlaysAndWritesTheImage)
{
    for (bool secondSet : {true, false}) {
        SCOPED_TRACE(secondSet ? "second set" : "no second set");
        setSecondSet(secondSet);
        frmDocTitan &doc = edited();
        doc.FileChange.setText("Yes");
        // A fill value that is not zero shows which bytes the document leaves alone: they must go
        // back to the drive as 0xA5.
        const DA300EepromImage drive = driveImage(0xA5);
        // The expected image is the document laid over what the drive holds. The scripted write
        // then compares each block with it, so a byte lost or changed in the overlay counts as a
        // mismatch.
        DA300EepromImage sent = encode(doc, drive);
        testsupport::ScriptedPort fresh{env.clock};
        scriptRead(fresh.peer, drive);
        scriptWrite(fresh.peer, sent);
        steps.clear();
        EXPECT_EQ(store("Download"), "OK");
        EXPECT_FALSE(fresh.peer.mismatch);
        EXPECT_EQ(fresh.peer.stepsLeft(), 0u);
        EXPECT_EQ(fresh.peer.opens, 1);
        expectPortClosedInTextMode(fresh.peer, "download");
        // A download does not put the set-up into a file, so the document still counts as changed.
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        // The first and the last code show that the sections ran through from one end of the table
        // to the other.
        EXPECT_EQ(steps.front(), "A003");
        EXPECT_EQ(steps.back(), "B085");
        // Without the option the drive's second set goes back as it was read.
        const std::uint8_t a204 = byteOf(sent, placeOf("A204"));
        // The two sides must agree in both rounds: with the second set A204 holds the document's
        // own value, which is not 0xA5, and without it the byte is still the drive's.
        EXPECT_EQ(a204 == 0xA5, !secondSet);
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_TRUE(printing.printer.jobs.empty());
}

// A drive whose memory does not hold what was written fails the download and names the first
// parameter whose bytes differ; two readings that differ fail it before anything is written.
TEST_F(DA300SetupTest, ChecksOfTheDrivesAnswersFailTheDownloadAndSayWhy)
{
    frmDocTitan &doc = edited();
    const DA300EepromImage drive = driveImage(0x11);
    const DA300EepromImage sent = encode(doc, drive);
    {
        testsupport::ScriptedPort fresh{env.clock};
        scriptRead(fresh.peer, drive);
        scriptWriteOnly(fresh.peer, sent);
        DA300EepromImage held = sent;
        // One flipped bit is enough for a difference and stays inside the bytes of A004, so the
        // check has to name just that parameter.
        byteOf(held, placeOf("A004")) ^= 0x01;
        scriptReading(fresh.peer, held);
        // A result left by an earlier transfer is taken out first, so that the one read below
        // belongs to this download.
        link::takeTransferCheck();
        EXPECT_EQ(store("Download"), "Failed");
        EXPECT_EQ(fresh.peer.stepsLeft(), 0u);
        const auto check = link::takeTransferCheck();
        ASSERT_TRUE(check.has_value());
        EXPECT_EQ(check->fault, link::CheckFault::Differs);
        EXPECT_EQ(check->parameter, "A004");
        expectPortClosedInTextMode(fresh.peer, "read back wrong");
    }
    {
        testsupport::ScriptedPort fresh{env.clock};
        DA300EepromImage other = drive;
        other.Eprom6[5] ^= 0xFF; // the last block of the second reading
        scriptReading(fresh.peer, drive);
        scriptReading(fresh.peer, other);
        EXPECT_EQ(store("Download"), "Failed");
        EXPECT_EQ(fresh.peer.stepsLeft(), 0u);
        // The two readings differ in one byte of the last block, so the program has to compare the
        // full image before it goes on. The sent bytes then hold the reads and no write.
        EXPECT_EQ(fresh.peer.sent, readFramesSent());
        const auto check = link::takeTransferCheck();
        ASSERT_TRUE(check.has_value());
        EXPECT_EQ(check->fault, link::CheckFault::Inconsistent);
        expectPortClosedInTextMode(fresh.peer, "readings differ");
    }
    // A failed check is reported through takeTransferCheck and the result "Failed"; the error box
    // is kept for run-time errors.
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(DA300SetupTest, ADownloadFailsOnATimeOutAndWritesNothingAfterAFailedRead)
{
    frmDocTitan &doc = edited();
    const DA300EepromImage drive = driveImage(0x11);
    {
        // The read of the last block gets no reply: the drive answers the first three alone.
        testsupport::ScriptedPort silent{env.clock};
        const auto &blocks = link::da300::eepromBlocks();
        Bytes expected;
        for (int b = 0; b < 4; ++b) {
            const auto rf = link::exchangeFrames(link::CmdReadEeprom,
                                                 link::commandBody(std::uint8_t(blocks[b].bytesRead), blocks[b].start));
            if (b < 3) {
                silent.peer.exchange(rf.header, rf.data, drive.*blocks[b].array);
                expected.insert(expected.end(), rf.header.begin(), rf.header.end());
                expected.insert(expected.end(), rf.data.begin(), rf.data.end());
                expected.push_back(link::ACK);
            } else {
                // Without an answer to the header the program does not send the data part, so the
                // last block adds neither data nor an ACK to the expected bytes.
                expected.insert(expected.end(), rf.header.begin(), rf.header.end());
            }
        }
        steps.clear();
        EXPECT_EQ(store("Download"), "Failed");
        // No section is encoded unless the image has been read completely, because the document's
        // values are laid over that image.
        EXPECT_TRUE(steps.empty());
        EXPECT_EQ(silent.peer.sent, expected);
        expectPortClosedInTextMode(silent.peer, "failed read");
    }
    {
        // The drive takes the first block of the write and then stays silent.
        testsupport::ScriptedPort fresh{env.clock};
        scriptRead(fresh.peer, drive);
        const DA300EepromImage sent = encode(doc, drive);
        const auto &block = link::da300::eepromBlocks()[0];
        const Bytes data(sent.Eprom3.begin() + 1, sent.Eprom3.begin() + 1 + block.bytesWritten);
        const auto wf = link::exchangeFrames(link::CmdWriteEeprom, link::commandBody(std::uint8_t(block.bytesWritten), 0, data));
        // This block is the last entry in the script. The header of the second write gets no
        // answer and the time-out ends the download, which fails although the drive has already
        // taken one block.
        fresh.peer.exchange(wf.header, wf.data, {0, 0});
        EXPECT_EQ(store("Download"), "Failed");
        EXPECT_FALSE(fresh.peer.mismatch);
        expectPortClosedInTextMode(fresh.peer, "failed write");
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(DA300SetupTest, ARunTimeErrorInASectionShowsTheBoxAndWritesNothing)
{
    for (bool german : {false, true}) {
        frmDocTitan &doc = create(kTitan22);
        // The text box accepts any text, so the error arises when the section turns it into a
        // byte: 300 is above 255 and raises run-time error 6, Overflow.
        doc.Tab1P(7).setText("300"); // beyond its byte
        const DA300EepromImage drive = driveImage(0x22);
        testsupport::ScriptedPort fresh{env.clock};
        scriptRead(fresh.peer, drive);
        env.messageBox.calls.clear();
        setGerman(german);
        EXPECT_EQ(store("Download"), "Failed");
        setGerman(false);
        // Both readings are complete when the sections are encoded, and the writes begin after all
        // sections have succeeded. An error in one section thus leaves the drive's memory as it
        // was.
        EXPECT_EQ(fresh.peer.sent, readFramesSent());
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        const auto &box = env.messageBox.calls[0];
        EXPECT_EQ(box.flags, forms::mb::Critical);
        if (german) {
            EXPECT_EQ(box.title, "Fehler beim Senden A013");
            EXPECT_EQ(box.text, "A013 Fehler  6 wurde erzeugt von Orvane\rOverflow\rDownload");
        } else {
            EXPECT_EQ(box.title, "Download Error A013");
            EXPECT_EQ(box.text, "A013 Error  6 was generated by Orvane\rOverflow\rDownload");
        }
        expectPortClosedInTextMode(fresh.peer, "section error");
    }
}

TEST_F(DA300SetupTest, APortThatCannotOpenFailsWithTheBox)
{
    frmDocTitan &doc = create(kTitan22);
    doc.FileChange.setText("No");
    // The same port error meets both roads, and each of them has to show its own box and leave the
    // port closed and in text mode.
    peer.openError = 8002;
    EXPECT_EQ(store("Download"), "Failed");
    EXPECT_EQ(load("Upload"), "Failed");
    ASSERT_EQ(boxTitles().size(), 2u);
    EXPECT_TRUE(boxTitles()[0].starts_with("Download Error"));
    EXPECT_TRUE(boxTitles()[1].starts_with("Upload Error"));
    EXPECT_EQ(doc.FileChange.Text(), "No");
    EXPECT_FALSE(port().PortOpen());
    EXPECT_EQ(port().InputMode(), platform::InputModes::Text);
}

TEST_F(DA300SetupTest, DownloadAndUploadReachTheseProceduresForATitanDocument)
{
    frmDocTitan &doc = edited();
    // The drive image is made from the document itself, so laying the document over it changes
    // nothing and the same image serves for the reads and the writes of the download.
    const DA300EepromImage drive = encode(doc, driveImage(0));
    scriptRead(peer, drive);
    scriptWrite(peer, drive);
    std::string mode = "Download";
    // The string goes in as the road to take and comes back as the result. It has to be set again
    // before the upload, or the "OK" left in it would be taken as the source.
    shell::StoreSetup(document::DocumentFamily::DA300, mode);
    EXPECT_EQ(mode, "OK");
    EXPECT_EQ(peer.stepsLeft(), 0u);
    scriptRead(peer, drive);
    mode = "Upload";
    shell::LoadSetup(document::DocumentFamily::DA300, mode);
    EXPECT_EQ(mode, "OK");
    EXPECT_EQ(peer.stepsLeft(), 0u);
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// ------------------------------------------------------------------------------ upload road

TEST_F(DA300SetupTest, AnUploadFillsTheActiveDocumentAndCountsAsChanged)
{
    frmDocTitan &source = edited();
    const DA300EepromImage drive = encode(source, driveImage(0));
    // This document is created last and is therefore the active one. It has default values, so the
    // comparison below holds only if the upload really brought the values of the source over.
    frmDocTitan &doc = create(kTitan22);
    doc.FileChange.setText("No");
    scriptRead(peer, drive);
    titanMarks.clear();
    EXPECT_EQ(load("Upload"), "OK");
    EXPECT_EQ(imageBytes(encode(doc)), imageBytes(encode(source)));
    // The uploaded values are in no file yet, so the document counts as changed, although it was
    // set to "No" before.
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    EXPECT_EQ(doc.FileSave.Text(), "NotFiled");
    // No document is created by an upload, so the load's closing call is the only one that finds
    // marking on; opening a file gives two.
    EXPECT_EQ(markedAfterTheLoad(), 1);
    expectPortClosedInTextMode(peer, "upload");
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(DA300SetupTest, AFailedUploadChangesNothing)
{
    frmDocTitan &doc = edited();
    // Creating the document for the drive image makes it the active one, so the edited document
    // has to be activated again before the upload.
    const DA300EepromImage drive = encode(create(kTitan22), driveImage(0));
    forms::Workspace::current().activate(&doc);
    // Both values are tried, because a failed upload that set the field to a fixed text would go
    // unnoticed with one of them.
    for (const char *fileChange : {"Yes", "No"}) {
        doc.FileChange.setText(fileChange);
        const auto dump = testsupport::dumpLines(doc);
        testsupport::ScriptedPort fresh{env.clock};
        const auto &blocks = link::da300::eepromBlocks();
        const auto rf = link::exchangeFrames(link::CmdReadEeprom, link::commandBody(std::uint8_t(blocks[0].bytesRead), 0));
        fresh.peer.exchange(rf.header, rf.data, drive.Eprom3); // the rest never comes
        EXPECT_EQ(load("Upload"), "Failed");
        EXPECT_TRUE(testsupport::sameLines(dump, testsupport::dumpLines(doc)));
        EXPECT_EQ(doc.FileChange.Text(), fileChange);
        expectPortClosedInTextMode(fresh.peer, "failed upload");
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(DA300SetupTest, AnUploadRefusedAtASectionLeavesTheDocumentAsItWas)
{
    frmDocTitan &doc = edited();
    DA300EepromImage drive = encode(create(kTitan22), driveImage(0));
    // The byte itself is valid, but the slider refuses the value with run-time error 380. The
    // reading from the drive has succeeded by then, so this failure comes from filling the
    // document.
    byteOf(drive, placeOf("B083")) = 200; // beyond its slider
    forms::Workspace::current().activate(&doc);
    doc.FileChange.setText("No");
    doc.InputToggle(0).setCaption("NC");
    const auto dump = testsupport::dumpLines(doc);
    scriptRead(peer, drive);
    EXPECT_EQ(load("Upload"), "Failed");
    // Sections before B083 have already been accepted when the error comes up. The dump compares
    // all the controls, so a document left half filled would show here.
    EXPECT_TRUE(testsupport::sameLines(dump, testsupport::dumpLines(doc)));
    EXPECT_EQ(doc.FileChange.Text(), "No");
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].title, "Upload Error B083");
    EXPECT_TRUE(env.messageBox.calls[0].text.starts_with("B083 Error  380 was generated by Orvane\r"));
    EXPECT_TRUE(env.messageBox.calls[0].text.ends_with("\rUpload"));
    // The load breaks off while marking is suppressed, so its error path has to put the flag back
    // as well.
    EXPECT_EQ(shell::MarkingSuppressed, 0);
    expectPortClosedInTextMode(peer, "refused value");

    // A word in other letters is a path.
    env.messageBox.calls.clear();
    // This opens the file road with the relative name "upload". No such file exists, so the box
    // reports run-time error 53, file not found.
    EXPECT_EQ(load("upload"), "Failed");
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_NE(env.messageBox.calls[0].text.find(" Error  53 "), std::string::npos);
}

TEST_F(DA300SetupTest, DumpMemoryPrintsTheImageOfAnUpload)
{
    frmDocTitan &doc = create(kTitan22);
    // This project text acts as a switch: an upload into a document that carries it prints the
    // image that was read.
    doc.ProjectText.setText("Dump Memory");
    scriptRead(peer, encode(create(kTitan22), driveImage(0)));
    // The document made for the drive image is now the active one and has another project text;
    // without this step the upload would go there and print nothing.
    forms::Workspace::current().activate(&doc);
    EXPECT_EQ(load("Upload"), "OK");
    ASSERT_EQ(printing.printer.jobs.size(), 1u);
    EXPECT_TRUE(printing.printer.jobs[0].ended);
}

// ------------------------------------------------------------------- the error path of a load

TEST_F(DA300SetupTest, TheErrorBoxOfAnOpenNamesTheSectionAndThePathInBothLanguages)
{
    create(kTitan22).ProjectText.setText("x");
    const std::string file = path("error 13.ISF");
    ASSERT_EQ(store(file), file);
    // The hook throws in the middle of the load, when the new document exists and marking is
    // suppressed, so the error path has both to undo.
    onStep = [](const std::string &code) {
        if (code == "A004")
            throw forms::RunTimeError(13, "Type mismatch", "Orvane");
    };
    for (bool german : {false, true})
        for (int compare : {1, 0}) {
            shell::CompareEnabled = compare;
            // The flag starts at 0 in one round and at 1 in the other. A load that simply cleared
            // it at the end would pass the first round and fail the second.
            shell::MarkingSuppressed = compare == 1 ? 0 : 1;
            env.messageBox.calls.clear();
            SetupDocument *activeBefore = active();
            const size_t before = documents().size();
            setGerman(german);
            EXPECT_EQ(load(file), "Failed");
            setGerman(false);
            ASSERT_EQ(env.messageBox.calls.size(), 1u);
            const auto &box = env.messageBox.calls[0];
            EXPECT_EQ(box.flags, forms::mb::Critical);
            if (german) {
                EXPECT_EQ(box.title, "Fehler beim Empfang A004");
                EXPECT_EQ(box.text, "A004 Fehler  13 wurde erzeugt von Orvane\rType mismatch\r" + file);
            } else {
                EXPECT_EQ(box.title, "Upload Error A004");
                EXPECT_EQ(box.text, "A004 Error  13 was generated by Orvane\rType mismatch\r" + file);
            }
            EXPECT_EQ(box.text.find('\n'), std::string::npos);
            // The document the open made is closed again.
            EXPECT_EQ(documents().size(), before);
            // Closing the new document must also hand the active place back to the one that had it
            // before.
            EXPECT_EQ(active(), activeBefore);
            EXPECT_EQ(shell::MarkingSuppressed, compare == 1 ? 0 : 1);
            // The code of the failing section stays set after the load, and a later error that
            // comes before any section would name it.
            EXPECT_EQ(shell::CurrentParameterCode, "A004");
        }
    // The throwing hook had taken the place of the one that records the steps.
    onStep = [this](const std::string &code) { steps.push_back(code); };
}

TEST_F(DA300SetupTest, ACancelRaisedByTheDialogEndsTheLoadSilently)
{
    frmDocTitan &doc = create(kTitan22);
    // Binary is the mode in which a transfer would leave the port. Finding it unchanged afterwards
    // shows that the cancel does not go through the closing of the port.
    port().setInputMode(platform::InputModes::Binary);
    titanMarks.clear();
    std::string source = "VPX";
    // The error path is called directly with the cancel error. The function passed last would
    // leave an entry in titanMarks, so the empty list below proves that it was not called.
    link::FailLoad(forms::RunTimeError(forms::err::CancelSelected), source, {}, [] {
        document::changeMarking().MarkDA300Changes();
    });
    // A cancel is not a failure: the text stays "VPX" and does not become "Failed".
    EXPECT_EQ(source, "VPX");
    EXPECT_TRUE(env.messageBox.calls.empty());
    EXPECT_EQ(port().InputMode(), platform::InputModes::Binary);
    EXPECT_TRUE(titanMarks.empty());
    EXPECT_EQ(active(), &doc);
}

// ------------------------------------------------------------------------------ VPX import

class VPXTest : public DA300SetupTest {
protected:
    // The defaults describe a file that a titan document accepts. Each of the helpers below
    // changes one property, so a case fails or succeeds for a single reason.
    struct Options {
        std::string family = "R300I";
        std::string marker = "Data";
        int numbers = 771;
        int replaceAt = -1; // the number at this index is written as `replacement`
        std::string replacement{};
        bool tail = true; // items follow the numbers
    };
    static Options family(const std::string &word)
    {
        Options o;
        o.family = word;
        return o;
    }
    static Options marker(const std::string &item)
    {
        Options o;
        o.marker = item;
        return o;
    }
    static Options number(int at, const std::string &text)
    {
        Options o;
        o.replaceAt = at;
        o.replacement = text;
        return o;
    }
    // The tail has to go along with the shortened count, because the items behind it would
    // otherwise be read as the missing numbers.
    static Options endingAfter(int numbers)
    {
        Options o;
        o.numbers = numbers;
        o.tail = false;
        return o;
    }
    // A simulator file of the image: project text, family word, two other items, the marker and
    // the numbers, then items that are not read.
    std::string vpxFile(const std::string &name, const std::string &title, const DA300EepromImage &image,
                        const Options &o)
    {
        std::string text = "\"" + title + "\"," + o.family + "\r\n\"Simulator 2.0\",3, \"Data set\"\r\n" + o.marker +
                           "\r\n";
        // The numbers stand in the same order as the bytes of a set-up file, so one image can be
        // given out in both formats. No more than 771 of them may be asked for, as the array ends
        // there.
        const QByteArray bytes = imageBytes(image);
        // Commas and line ends both separate the numbers. A line break after every twentieth makes
        // sure that the reader accepts either.
        for (int i = 0; i < o.numbers; ++i)
            text += (i == o.replaceAt ? o.replacement : std::to_string(std::uint8_t(bytes[i]))) +
                    ((i + 1) % 20 == 0 ? "\r\n" : ",");
        if (o.tail)
            text += "\r\n7,7,7\r\n";
        return writeTextFile(name, text);
    }
    std::string import(const std::string &file) { return DA300SetupTest::import(file, "VPX"); }
};

TEST_F(VPXTest, TheFileIsTakenRefusedOrFailsAsOneTable)
{
    frmDocTitan &source = edited();
    const DA300EepromImage image = encode(source);
    const char *format = "File Format Not Recognized as VPX File.";
    // A half is rounded to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 255.5 gives 256
    // and overflows a byte with error 6. "DATA" is not the marker, so the search for it runs to
    // the end of the file, and that gives the same error 62 as a missing last number.
    const struct {
        const char *what;
        Options options;
        const char *message; // a refusal's text
        int error;           // the load's run-time error; 0: taken
        int byte0;           // element 0 of Eprom3 as read (-1: not checked)
    } cases[] = {
        {"R300I", {}, nullptr, 0, -1},
        {"DA300", family("DA300"), "VPX File for DA300. Incompatible with Selected Form", 0, -1},
        {"lower case", family("r300i"), format, 0, -1},
        {"other word", family("J300"), format, 0, -1},
        {"DATA", marker("DATA"), nullptr, 62, -1},
        {"2.5", number(0, "2.5"), nullptr, 0, 2},
        {"3.5", number(0, "3.5"), nullptr, 0, 4},
        {"255.5", number(0, "255.5"), nullptr, 6, -1},
        {"-1", number(300, "-1"), nullptr, 6, -1},
        {"no number", number(500, "x7"), nullptr, 13, -1},
        {"early end", endingAfter(770), nullptr, 62, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        frmDocTitan &doc = create(kTitan22);
        doc.ProjectText.setText("mine");
        // "Yes" differs from what a successful import leaves behind, so the later check for "No"
        // proves that the import set it.
        doc.FileChange.setText("Yes");
        const auto dump = testsupport::dumpLines(doc);
        const std::string file = vpxFile("drive.VPX", "Their title", image, c.options);
        env.messageBox.calls.clear();
        titanMarks.clear();
        shell::CurrentParameterCode = "C076"; // as the previous transfer left it
        const std::string result = import(file);
        if (!c.message && c.error == 0) {
            EXPECT_EQ(result, "VPX");
            EXPECT_TRUE(env.messageBox.calls.empty());
            EXPECT_EQ(doc.ProjectText.Text(), "Their title");
            EXPECT_EQ(doc.FileChange.Text(), "No");
            // The changed number in the rounding cases is element 0, which the document does not
            // hold, so the encoded image matches the original in these cases too.
            EXPECT_EQ(imageBytes(encode(doc)), imageBytes(image));
            EXPECT_EQ(markedAfterTheLoad(), 1);
            if (c.byte0 >= 0) {
                // Element 0 does not reach the document, so its rounded value can be seen only by
                // reading the file directly.
                const auto read = link::da300::ReadVPXFile(file, kTitan22, false);
                ASSERT_TRUE(read);
                EXPECT_EQ(read->image.Eprom3[0], c.byte0);
            }
            continue;
        }
        // From here on the file was refused or failed. In both cases the document must be
        // untouched, its project text and change mark included.
        EXPECT_TRUE(testsupport::sameLines(dump, testsupport::dumpLines(doc)));
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        const auto &box = env.messageBox.calls[0];
        EXPECT_EQ(box.flags, forms::mb::Critical);
        if (c.message) {
            // A refusal leaves the text at "VPX", just as a success does; only a run-time error
            // turns it into "Failed". A caller cannot tell a refusal from a success by the result.
            EXPECT_EQ(result, "VPX");
            EXPECT_EQ(box.text, c.message);
            EXPECT_EQ(box.title, "Incompatibility");
            EXPECT_TRUE(titanMarks.empty());
        } else {
            EXPECT_EQ(result, "Failed");
            EXPECT_EQ(box.title, "Upload Error C076");
            EXPECT_TRUE(box.text.starts_with("C076 Error  " + std::to_string(c.error) + " ")) << box.text;
            EXPECT_TRUE(box.text.ends_with("\rVPX"));
        }
    }
}

TEST_F(VPXTest, RefusalsInGermanAndForOtherDocuments)
{
    const struct {
        std::string model;
        std::string family;
        bool german;
        const char *text;
        const char *title;
    } cases[] = {
        {kTitan22, "DA300", true, "VPX Datei von DA300. Nicht kompatibel.", "Inkompatibilität."},
        {kTitan22, "Data", true, "Datei Format ist kein VPX Format.", "Inkompatibilität."},
        {">kTORVA< ZN marabou 2.2", "R300I", false, "VPX File for R300I. Incompatible with Selected Form",
         "Incompatibility"},
        {">kTORVA< ZN marabou 2.2", "R300I", true, "VPX Datei von R300I. Nicht kompatibel.", "Inkompatibilität."},
    };
    // The refusal is asked for directly, with the family word of the file, the model of the
    // document and the language, so no file or document is needed for these combinations.
    for (const auto &c : cases) {
        const auto refusal = link::da300::VPXFamilyRefusal(c.family, c.model, c.german);
        ASSERT_TRUE(refusal) << c.text;
        EXPECT_EQ(refusal->text, c.text);
        EXPECT_EQ(refusal->title, c.title);
    }
    // A document with a plain model text takes the family its own name begins with. R300I, which a
    // titan document accepts, is refused for a DA300 model.
    EXPECT_FALSE(link::da300::VPXFamilyRefusal("DA300", "DA300 055 HF", false));
    EXPECT_FALSE(link::da300::VPXFamilyRefusal("R300I", "R300I 150 HF", false));
    EXPECT_TRUE(link::da300::VPXFamilyRefusal("R300I", "DA300 055 HF", false));

    // Into an RO100-family document: refused, the document untouched.
    SetupDocument &doc = newDocument(">kTORVA< ZN marabou 2.2", "400V", false);
    const auto dump = testsupport::dumpLines(doc);
    env.messageBox.calls.clear();
    // The image in the file plays no part here, because the family word is judged before any value
    // is put into the document.
    EXPECT_EQ(import(vpxFile("m.VPX", "t", link::da300::newFileImage(), {})), "VPX");
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].text, "VPX File for R300I. Incompatible with Selected Form");
    EXPECT_TRUE(testsupport::sameLines(dump, testsupport::dumpLines(doc)));
}

TEST_F(VPXTest, ASuccessfulImportNamesTheSetUpAfterTheFileAndMatchesTheOpenedSetUpFile)
{
    frmDocTitan &source = edited();
    source.ProjectText.setText("Station 4");
    const std::string isf = path("fixture.ISF");
    writeFileBytes(isf, handMadeFile(encode(source), kTitan22, "400V", "Station 4"));
    ASSERT_EQ(load(isf), isf);
    auto *opened = dynamic_cast<frmDocTitan *>(active());
    ASSERT_TRUE(opened);

    // A simulator file made of the same image bytes.
    const auto fixture = link::da300::readDA300SetupFile(readFileBytes(isf));
    ASSERT_TRUE(fixture);
    // The title contains a comma inside its quotation marks and must arrive as one item; splitting
    // there would shift the family word and everything behind it.
    const std::string vpx = vpxFile("Pump Station.VPX", "Station 4, north", fixture->image, {});
    frmDocTitan &doc = create(kTitan22);
    const std::string caption = doc.Caption();
    doc.FileChange.setText("Yes");
    // The dialog still holds the name of an earlier file. The set-up must be named after the
    // chosen simulator file and not after this one.
    mainForm().dlgCommonDialog.FileName = "earlier.ISF";
    EXPECT_EQ(import(vpx), "VPX");
    EXPECT_EQ(mainForm().dlgCommonDialog.Filter, "VPX Simulator Files (*.VPX)|*.VPX");
    EXPECT_EQ(mainForm().dlgCommonDialog.Flags, 0x1804);
    EXPECT_EQ(doc.ProjectText.Text(), "Station 4, north");
    // Folder and base name are those of the simulator file and the ending becomes ISF. The caption
    // is checked next, because it stays as it was although the file name has changed.
    EXPECT_EQ(doc.FileSave.Text(), path("Pump Station.ISF"));
    EXPECT_EQ(doc.Caption(), caption);
    EXPECT_EQ(doc.FileChange.Text(), "No");
    EXPECT_EQ(imageBytes(encode(doc)), imageBytes(encode(*opened)));
    EXPECT_TRUE(env.messageBox.calls.empty());

    // Save then writes the set-up file beside the simulator file.
    std::string target = doc.FileSave.Text();
    // The procedure takes its argument by reference and writes the result into it, so a copy is
    // passed and the document's own file name stays out of reach.
    link::da300::StoreDA300Setup(target);
    EXPECT_EQ(readFileBytes(doc.FileSave.Text()).left(771), imageBytes(encode(doc)));
}

TEST_F(VPXTest, ACancelledDialogChangesNothingAndDoesNotTakeTheEarlierFile)
{
    frmDocTitan &doc = edited();
    // The earlier file is a valid one that the import would accept. If a cancelled dialog still
    // handed over its old name, the values and the title would change and show it.
    const std::string earlier = vpxFile("earlier.VPX", "earlier", encode(create(kTitan22)), {});
    // Creating the source of that file has made another document active, so the edited one is put
    // back in front before the import is cancelled.
    forms::Workspace::current().activate(&doc);
    expectCancelledImportChangesNothing(doc, earlier, "VPX", titanMarks);
}

} // namespace
} // namespace orvane::linktest
