// Storing and loading RO100-family set-ups through the composed program: set-up files, the
// download and upload roads against a scripted peer, the KYV Plus import and the memory dump.

#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "RO100BlockFrames.h"
#include "RO100ImageFixture.h"
#include "SetupProcedureFixture.h"
#include "link/KYVPlusImport.h"
#include "link/LinkExchange.h"
#include "link/RO100Setup.h"
#include "link/RO100SetupFile.h"
#include "link/TransferCheck.h"
#include "shell/SetupTransfer.h"
#include "support/ControlDump.h"
#include "support/FileBytes.h"
#include "support/FailedSave.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedPeer.h"

namespace orvane::linktest {
namespace {

using testsupport::Bytes;

using namespace frames;

// The length of this model text matters to the file tests. It has 23 characters and is written
// from offset 273, so it ends before offset 296, and offsets 296 to 298 are a gap before the next
// record.
constexpr ModelText kMarabou07{">kTORVA< ZN marabou 0.7", "400V"};

// Takes all 130 bytes, the lead byte and the last byte included, because a read hands over the
// whole block, while a write carries only the 128 bytes between them.
Bytes asBytes(const std::array<std::uint8_t, 130> &block) { return Bytes(block.begin(), block.end()); }

using testsupport::readFileBytes;
using testsupport::writeFileBytes;

// Binds the shared procedure fixture to the RO100 store and load procedures. Both take one string
// that is either a file path or a road such as "Download" or "Upload", and the same string comes
// back as the result: the path itself for a file that went well, "OK", "SoftOn" or "SizeIncorrect"
// for a transfer, "Failed" for an error.
class SetupTest : public SetupProcedureTest<RO100ImageTest, link::StoreRO100Setup, link::LoadRO100Setup> {
protected:
    SetupTest()
    {
        // These are program-wide variables, so they are set again for each test; a test that
        // changes one, as the marking test does with CompareEnabled, does not pass its value on to
        // the next.
        shell::CommTimeoutSeconds = 8;
        shell::CompareEnabled = 1;
    }

    // The B12 size word of an image.
    static void setSize(RO100ParameterImage &image, const frmDocument &doc, int word)
    {
        // The size word sits two bytes lower in a Fulmar image than in the others. It goes in high
        // byte first: a word of 300 is stored as 1 and 44.
        const std::size_t at = document::model::isFulmar(doc.InvModel.Text()) ? 76 : 78;
        image.Block2[at] = std::uint8_t(word >> 8);
        image.Block2[at + 1] = std::uint8_t(word & 255);
    }
    // The drive answers both readings of the blocks (an image is read twice before it is used)
    // with the image.
    void scriptRead(const RO100ParameterImage &image) { scriptRead(peer, image); }
    // The static form takes the drive as a parameter, for tests that open a fresh port for each
    // case; the member form above uses the fixture's own peer.
    static void scriptRead(testsupport::ScriptedPeer &drive, const RO100ParameterImage &image)
    {
        // The order is block 1, block 2, block 1, block 2. Reading each block twice in a row would
        // not match what the program sends.
        for (int reading = 0; reading < 2; ++reading) {
            drive.exchange(ReadHeader1, ReadFrame1, asBytes(image.Block1));
            drive.exchange(ReadHeader2, ReadFrame2, asBytes(image.Block2));
        }
    }
    // The drive takes both block writes of the image (or refuses block 1), then answers the
    // read-back with what it took (block 2 alone after a refusal).
    static void scriptWrite(testsupport::ScriptedPeer &drive, const RO100ParameterImage &image, bool refuse)
    {
        scriptWriteOnly(drive, image, refuse);
        // After a refusal the drive holds nothing new in block 1, so the program asks for block 2
        // alone. A scripted read of block 1 would then stay unplayed and show up in stepsLeft.
        if (!refuse)
            drive.exchange(ReadHeader1, ReadFrame1, asBytes(image.Block1));
        drive.exchange(ReadHeader2, ReadFrame2, asBytes(image.Block2));
    }
    // The two writes without a read-back, kept apart so that a test can script a drive that
    // answers the read-back wrongly or not at all.
    static void scriptWriteOnly(testsupport::ScriptedPeer &drive, const RO100ParameterImage &image, bool refuse)
    {
        const auto frames = [](std::uint8_t command, std::uint16_t address, const std::array<std::uint8_t, 130> &b) {
            // Only bytes 1 to 128 of a block go into the command body. Bytes 0 and 129 are never
            // sent, so changing them in an image does not change the write frames.
            return link::exchangeFrames(command, link::commandBody(0x80, address, Bytes(b.begin() + 1, b.begin() + 129)));
        };
        const auto f1 = frames(link::CmdWriteBlock1, 0, image.Block1);
        const auto f2 = frames(link::CmdWriteBlock2, 1, image.Block2);
        // The refusal comes only after the data of block 1 has been sent, in place of the final
        // reply. The write of block 2 is expected either way, because the program goes on with it
        // after a refusal.
        drive.exchange(f1.header, f1.data, WriteReply, 0, {0x06}, refuse ? Refused : Bytes{0x06, 0, 0, 0, 0});
        drive.exchange(f2.header, f2.data, WriteReply);
    }
    // A document with a few values away from their defaults.
    frmDocument &edited(const ModelText &m, bool german = false)
    {
        // Like any document from create, this one becomes the active document, and store and load
        // work on the active one. A test that creates another document afterwards has to activate
        // this one again.
        frmDocument &doc = create(m, german);
        // The slider at its maximum and the one five below it are values a new document does not
        // start with on both, so a transfer that silently did nothing would show when the
        // documents are compared.
        doc.HScroll1(15).setValue(doc.HScroll1(15).Max());
        doc.HScroll1(1).setValue(doc.HScroll1(1).Max() - 5);
        doc.Tab1P(56).setText("12.5");
        doc.ProjectText.setText("Pumpe1");
        return doc;
    }
    std::vector<std::string> titles() const { return boxTitles(); }
};

// ------------------------------------------------------------------------------ set-up files

TEST_F(SetupTest, ASaveWritesTheExampleFileAndBeepsOnce)
{
    frmDocument &doc = create(kMarabou07);
    doc.ProjectText.setText("Pumpe1");
    const std::string file = path("example.isf");
    // The beep counter runs on through the whole test, so the tests compare it with a value taken
    // just before the call and not with a fixed number.
    const int beeps = env.sound.beeps;
    EXPECT_EQ(store(file), file);
    EXPECT_EQ(env.sound.beeps, beeps + 1);
    // Saving to a file must not touch the serial port at all.
    EXPECT_EQ(peer.opens, 0);

    const QByteArray bytes = readFileBytes(file);
    // The fixed part of the file is 313 bytes: two blocks of 130, then the records up to the start
    // of the project text. The six characters of "Pumpe1" make it 319.
    ASSERT_EQ(bytes.size(), 319);
    const RO100ParameterImage image = encode(doc);
    EXPECT_EQ(bytes.left(130), QByteArray(reinterpret_cast<const char *>(image.Block1.data()), 130));
    EXPECT_EQ(bytes.mid(130, 130), QByteArray(reinterpret_cast<const char *>(image.Block2.data()), 130));
    EXPECT_EQ(image.Block1[0], 0);
    EXPECT_EQ(image.Block2[129], 0);
    // The blocks were compared above, so only the records from offset 260 on are compared here,
    // with what the file writer gives for the same four items.
    EXPECT_EQ(bytes.mid(260), link::writeRO100SetupFile({image, kMarabou07.model, "400V", "Pumpe1"}).mid(260));
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// Round trip for each model in both languages: edit, save, open, and compare the opened document
// with the one that was saved, field by field and then as an encoded image.
TEST_F(SetupTest, AnOpenedFileGivesANewDocumentNamedAfterItsPathWithTheSavedValues)
{
    for (const ModelText &m : {kLinnet, kMarabou, kFulmar})
        for (bool german : {false, true}) {
            frmDocument &doc = edited(m);
            const std::string file = path(std::string(german ? "de" : "en") + ".ISF");
            ASSERT_EQ(store(file), file);
            // Encoded before the load, while the source is still the only holder of these values,
            // so that the last comparison is between the opened document and the state that was
            // saved.
            const RO100ParameterImage saved = encode(doc);
            const size_t before = documents().size();
            // The source document is always English and German is switched on only around the
            // load, so the language of the opened document can come only from the program's
            // setting at that moment, not from the file.
            setGerman(german);
            EXPECT_EQ(load(file), file) << m.model;
            setGerman(false);
            ASSERT_EQ(documents().size(), before + 1);
            auto *opened = dynamic_cast<frmDocument *>(active());
            ASSERT_TRUE(opened && opened != &doc);
            EXPECT_EQ(opened->language(), german ? document::DocLanguage::German : document::DocLanguage::English);
            EXPECT_EQ(opened->InvModel.Text(), m.model);
            EXPECT_EQ(opened->InvClass.Text(), m.voltageClass);
            EXPECT_EQ(opened->FileSave.Text(), file);
            EXPECT_NE(opened->Caption().find(file), std::string::npos) << opened->Caption();
            // A document just opened equals its file, so filling its controls must not leave it
            // counted as changed.
            EXPECT_EQ(opened->FileChange.Text(), "No");
            EXPECT_EQ(opened->ProjectText.Text(), "Pumpe1");
            EXPECT_EQ(opened->HScroll1(15).Value(), doc.HScroll1(15).Value());
            EXPECT_EQ(encode(*opened), saved) << m.model;
            // The load suppresses marking while it fills the controls. With CompareEnabled at 1 it
            // must be switched on again at the end.
            EXPECT_EQ(shell::MarkingSuppressed, 0);
        }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// A set-up file laid out by hand: the image bytes, then the three text records with their type
// words, counts and zero gaps.
QByteArray handMadeFile(const RO100ParameterImage &image, const std::string &model, const std::string &cls,
                        const std::string &project)
{
    // The buffer starts as all zeros, so the gaps between the records and the high bytes of the
    // type and count words need no writing of their own.
    QByteArray bytes(313 + static_cast<qsizetype>(project.size()), '\0');
    for (int i = 0; i < 130; ++i) {
        bytes[i] = static_cast<char>(image.Block1[size_t(i)]);
        bytes[130 + i] = static_cast<char>(image.Block2[size_t(i)]);
    }
    // Record positions count from 1 while the array counts from 0. For position 270 the type word
    // 8 goes to offset 269, the length to 271 and the text to 273. Only the low byte of the length
    // is written, so a text must stay below 256 characters. The text replaces as many bytes as it
    // has, which keeps the file length unchanged.
    const auto record = [&](int position, const std::string &text) {
        bytes[position - 1] = 8;
        bytes[position + 1] = static_cast<char>(text.size());
        bytes.replace(position + 3, static_cast<qsizetype>(text.size()), QByteArray::fromStdString(text));
    };
    record(270, model);
    record(300, cls);
    record(310, project);
    return bytes;
}

// Builds files without the program's own writer. A fault shared by the writer and the reader would
// cancel out in the round trip test, but not here, where the byte positions are written down by
// hand.
TEST_F(SetupTest, HandMadeFilesOfEachLayoutOpenWithTheirValues)
{
    const struct {
        ModelText model;
        int a03Pos, a04Pos, factor; // Block1 positions of A03 and A04, and their factor
        int a20Block, a20Pos;
    } cases[] = {{kMarabou, 2, 4, 1, 2, 52}, {kFulmar, 2, 4, 100, 1, 108}, {kLinnet, 2, 4, 1, 2, 52}};
    for (const auto &c : cases) {
        RO100ParameterImage image = encode(create(c.model));
        // Writes a word high byte first. A04 of 80 with factor 100 is 8000, stored as 31 and 64.
        const auto put = [&](int block, int pos, int v) {
            auto &b = block == 1 ? image.Block1 : image.Block2;
            b[size_t(pos)] = std::uint8_t(v >> 8);
            b[size_t(pos) + 1] = std::uint8_t(v & 255);
        };
        put(1, c.a03Pos, 50 * c.factor);
        put(1, c.a04Pos, 80 * c.factor);
        // A20 is kept in tenths in each of the layouts: 125 becomes 1250, stored as 4 and 226.
        // What differs is its place, block 1 for Fulmar and block 2 for the others.
        put(c.a20Block, c.a20Pos, 125 * 10);
        const std::string file = path(std::string("hand ") + c.model.model + ".ISF");
        writeFileBytes(file, handMadeFile(image, c.model.model, c.model.voltageClass, "Hand made"));
        ASSERT_EQ(load(file), file) << c.model.model;
        auto *doc = dynamic_cast<frmDocument *>(active());
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->InvModel.Text(), c.model.model);
        EXPECT_EQ(doc->HScroll1(0).Value(), 50) << c.model.model;
        EXPECT_EQ(doc->HScroll1(1).Value(), 80) << c.model.model;
        EXPECT_EQ(doc->HScroll1(4).Value(), 125) << c.model.model;
        EXPECT_EQ(doc->ProjectText.Text(), "Hand made");
        EXPECT_EQ(doc->FileSave.Text(), file);
        EXPECT_EQ(doc->FileChange.Text(), "No");
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// A title that holds line breaks and a tab (a file made elsewhere) is the document's as it came,
// and a save writes it back byte for byte.
TEST_F(SetupTest, ATitleWithLineBreaksAndATabIsKeptByteForByteThroughOpenAndSave)
{
    const std::string title = "Hand\r\nmade\tx";
    const std::string file = path("title.ISF");
    writeFileBytes(file, handMadeFile(encode(create(kMarabou)), kMarabou.model, kMarabou.voltageClass, title));
    ASSERT_EQ(load(file), file);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->ProjectText.Text(), title);
    const std::string saved = path("saved.ISF");
    ASSERT_EQ(store(saved), saved);
    const QByteArray bytes = readFileBytes(saved);
    // Offset 311 holds the length of the project text and 313 its first character. The title has
    // 12 characters with the line break counted as two, so a writer that turned it into a single
    // character would fail both checks.
    EXPECT_EQ(bytes.mid(311, 1), QByteArray(1, static_cast<char>(title.size())));
    EXPECT_EQ(bytes.mid(313), QByteArray::fromStdString(title));
}

// The counterpart to the round trip test: with CompareEnabled at 0 the load must not switch
// marking back on when it ends, and the marks made during it must carry the suppressed state.
TEST_F(SetupTest, WithMarkingDisabledTheLoadLeavesItSuppressed)
{
    shell::CompareEnabled = 0;
    create(kMarabou);
    const std::string file = path("a.isf");
    store(file);
    // Creating the document and saving it may have left marks already. They are dropped so that
    // the last one looked at comes from the load.
    marks.clear();
    load(file);
    EXPECT_EQ(shell::MarkingSuppressed, 1);
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.back().suppressed, 1);
}

// The old file is filled with a byte that is not zero. A writer that only overwrote the start
// would leave a tail after 319 bytes, and one that skipped the gaps would leave the old bytes in
// them.
TEST_F(SetupTest, SavingOverALongerFileGivesExactlyTheNewLength)
{
    const std::string file = path("long.isf");
    writeFileBytes(file, QByteArray(900, '\x5A'));
    frmDocument &doc = create(kMarabou07);
    doc.ProjectText.setText("Pumpe1");
    EXPECT_EQ(store(file), file);
    const QByteArray bytes = readFileBytes(file);
    EXPECT_EQ(bytes.size(), 319);
    // The gap between the 23 characters of the model text, which end at offset 295, and the type
    // word of the voltage class at 299.
    EXPECT_EQ(bytes.mid(296, 3), QByteArray(3, '\0'));
}

TEST_F(SetupTest, AFailedWriteShowsTheBoxAndLeavesTheOldFileByteForByte)
{
    const std::string file = path("old.isf");
    const QByteArray old(200, '\x33');
    writeFileBytes(file, old);
    frmDocument &doc = create(kMarabou);
    doc.ProjectText.setText("Pumpe1");
    // The helper makes its own fatal checks, and a fatal check only leaves the function it stands
    // in. This wrapper makes the test itself stop as well.
    ASSERT_NO_FATAL_FAILURE(testsupport::expectFailedWriteKeepsTheOldFile(
        [this](const std::string &f) { return store(f); }, file, old, 100, env.messageBox, "B85"));

    // A folder that does not exist.
    env.messageBox.calls.clear();
    // Here nothing can be created at all, which is reported as error 76. The boxes were cleared
    // first, so the count of one belongs to this save alone.
    EXPECT_EQ(store(path("missing/new.isf")), "Failed");
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_TRUE(env.messageBox.calls[0].text.starts_with("B85 Error  76 ")) << env.messageBox.calls[0].text;
    expectPortClosedInTextMode("failed save");
}

TEST_F(SetupTest, AFileThatCannotHoldTheLayoutIsRefusedBeforeAnyDocumentIsMade)
{
    create(kMarabou07).ProjectText.setText("Pumpe1");
    const std::string good = path("good.isf");
    store(good);
    const QByteArray bytes = readFileBytes(good);
    QByteArray type7 = bytes;
    // Offset 299 is the type word of the voltage class record, which has to be 8 for a text.
    type7[299] = 7;
    QByteArray pastEnd = bytes;
    // Offset 311 is the length of the project text. It now claims 40 characters where only 6 are
    // left in the file.
    pastEnd[311] = 40;
    const struct {
        const char *what;
        // Cutting at 300 bytes ends the file just after the first byte of the voltage class
        // record, so that record is incomplete and the project record is gone altogether.
        QByteArray bytes;
    } cases[] = {{"cut short", bytes.left(300)}, {"type word 7", type7}, {"count past the end", pastEnd}};
    for (bool german : {false, true})
        for (const auto &c : cases) {
            const std::string file = path("bad.isf");
            writeFileBytes(file, c.bytes);
            env.messageBox.calls.clear();
            const size_t before = documents().size();
            // The refusal has to come before the load starts to change anything, so the marking
            // state must be the one from before the call, whichever that was.
            const int suppressed = shell::MarkingSuppressed;
            setGerman(german);
            EXPECT_EQ(load(file), "Failed") << c.what;
            setGerman(false);
            EXPECT_EQ(documents().size(), before) << c.what;
            EXPECT_EQ(shell::MarkingSuppressed, suppressed);
            ASSERT_EQ(env.messageBox.calls.size(), 1u) << c.what;
            const auto &box = env.messageBox.calls[0];
            EXPECT_EQ(box.flags, forms::mb::Critical);
            if (german) {
                EXPECT_EQ(box.title, "Fehler in Setup-Datei");
                EXPECT_EQ(box.text, "Die Datei kann nicht als Setup-Datei geöffnet werden:\n" + file +
                                        "\nSie ist zu kurz, beschädigt oder von anderer Art.");
            } else {
                EXPECT_EQ(box.title, "Set-up File Error");
                EXPECT_EQ(box.text, "The file cannot be opened as a set-up file:\n" + file +
                                        "\nIt is too short, damaged or of another kind.");
            }
        }
}

// These files can be laid out correctly and still fail once a document exists for them. The new
// document must then be removed and the earlier one be active again, in contrast to the files
// above that are refused before one is made.
TEST_F(SetupTest, AnOpenThatStopsInASectionLeavesNoDocument)
{
    frmDocument &doc = create(kMarabou);
    RO100ParameterImage image = encode(doc);
    // Ten units past the slider's maximum, in tenths as the image keeps it. With a maximum of 360
    // this would be 3700, stored as 14 and 116.
    const int a20 = (doc.HScroll1(4).Max() + 10) * 10;
    image.Block2[52] = std::uint8_t(a20 >> 8);
    image.Block2[53] = std::uint8_t(a20 & 255);
    const std::string file = path("bad value.isf");
    writeFileBytes(file, link::writeRO100SetupFile({image, kMarabou.model, kMarabou.voltageClass, "x"}));
    const size_t before = documents().size();
    EXPECT_EQ(load(file), "Failed");
    EXPECT_EQ(documents().size(), before);
    EXPECT_EQ(active(), &doc);
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].title, "Upload Error A20");
    EXPECT_TRUE(env.messageBox.calls[0].text.starts_with("A20 Error  380 was generated by Orvane\r"));
    EXPECT_TRUE(env.messageBox.calls[0].text.ends_with("\r" + file));

    // A model of the other family makes a document this reader cannot fill: it goes again.
    env.messageBox.calls.clear();
    const std::string titan = path("titan.isf");
    writeFileBytes(titan, link::writeRO100SetupFile({image, ">kTORVA< ZN titan 5.5", "400V", "x"}));
    EXPECT_EQ(load(titan), "Failed");
    EXPECT_EQ(documents().size(), before);
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    // The image still holds the bad A20, yet the error is 91 and not 380: the load stops at the
    // kind of document, before it reaches that value.
    EXPECT_TRUE(env.messageBox.calls[0].text.find(" Error  91 ") != std::string::npos);

    env.messageBox.calls.clear();
    EXPECT_EQ(load(path("none.isf")), "Failed");
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    // Error 53 is for a file that does not exist. It is told apart from error 76, which a save
    // gives when the folder is missing.
    EXPECT_TRUE(env.messageBox.calls[0].text.find(" Error  53 ") != std::string::npos);
    EXPECT_EQ(documents().size(), before);
}

// ---------------------------------------------------------------------------- download road

// What the drive holds after a write is read back. A drive whose memory does not hold what was
// sent fails the download and names the first parameter whose bytes differ; two readings of the
// image that differ fail a download before anything is written, and an upload before anything is
// loaded.
TEST_F(SetupTest, ChecksOfTheDrivesAnswersFailTheTransferAndSayWhy)
{
    frmDocument &doc = edited(kFulmar);
    RO100ParameterImage inverter = encode(create(kFulmar));
    // The size word has to be one the document accepts, or the transfer would end as
    // "SizeIncorrect" before it came to the checks tested here.
    setSize(inverter, doc, doc.HScroll1(33).Value());
    // The program encodes the document over the image it has read, so the expected image is built
    // the same way: bytes the encoder does not write go back to the drive as they came.
    RO100ParameterImage sent = inverter;
    link::EncodeRO100Image(doc, sent);
    // Creating the document for the drive's image above made that one active, so the edited
    // document has to be made active again before the transfers.
    forms::Workspace::current().activate(&doc);
    struct Case {
        const char *what;
        const char *road;
        std::function<void(testsupport::ScriptedPeer &)> script;
        link::CheckFault fault;
        std::string parameter;
    } cases[] = {
        {"A04 read back wrong", "Download",
         [&](testsupport::ScriptedPeer &p) {
             scriptRead(p, inverter);
             RO100ParameterImage held = sent;
             // In a Fulmar image A04 takes bytes 4 and 5 of block 1, high byte first. Turning one
             // bit of byte 5 changes the value by one and touches no other parameter, so the check
             // must name exactly A04.
             held.Block1[5] ^= 0x01; // the low byte of A04
             scriptWriteOnly(p, sent, false);
             p.exchange(ReadHeader1, ReadFrame1, asBytes(held.Block1));
             p.exchange(ReadHeader2, ReadFrame2, asBytes(held.Block2));
         },
         link::CheckFault::Differs, "A04"},
        {"no read-back", "Download",
         [&](testsupport::ScriptedPeer &p) {
             scriptRead(p, inverter);
             // The script ends after the two writes, so the program's request for the read-back
             // gets no answer. The writes themselves went well, which is why this is a fault of
             // its own and names no parameter.
             scriptWriteOnly(p, sent, false);
         },
         link::CheckFault::NotReadBack, ""},
        {"readings differ", "Download",
         [&](testsupport::ScriptedPeer &p) {
             RO100ParameterImage other = inverter;
             // A single byte differs in the second reading. No write is scripted in this case, so
             // a program that went on to write would be caught by the mismatch check below.
             other.Block2[100] ^= 0xFF;
             p.exchange(ReadHeader1, ReadFrame1, asBytes(inverter.Block1));
             p.exchange(ReadHeader2, ReadFrame2, asBytes(inverter.Block2));
             p.exchange(ReadHeader1, ReadFrame1, asBytes(other.Block1));
             p.exchange(ReadHeader2, ReadFrame2, asBytes(other.Block2));
         },
         link::CheckFault::Inconsistent, ""},
        {"upload readings differ", "Upload",
         [&](testsupport::ScriptedPeer &p) {
             RO100ParameterImage other = inverter;
             // Byte 0 is not part of what a write sends, but the two readings are compared over
             // the whole block, so a difference there alone is enough to refuse the upload.
             other.Block1[0] ^= 0xFF; // the lead byte alone
             p.exchange(ReadHeader1, ReadFrame1, asBytes(inverter.Block1));
             p.exchange(ReadHeader2, ReadFrame2, asBytes(inverter.Block2));
             p.exchange(ReadHeader1, ReadFrame1, asBytes(other.Block1));
             p.exchange(ReadHeader2, ReadFrame2, asBytes(other.Block2));
         },
         link::CheckFault::Inconsistent, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own port and peer, so steps left over from one script cannot be
        // answered in the next.
        testsupport::ScriptedPort fresh{env.clock};
        c.script(fresh.peer);
        doc.FileChange.setText("Yes");
        const auto before = testsupport::dumpLines(doc);
        env.messageBox.calls.clear();
        // Drops any result left by an earlier transfer, so that the one taken after the call
        // belongs to this case.
        link::takeTransferCheck();
        EXPECT_EQ(std::string(c.road) == "Upload" ? load(c.road) : store(c.road), "Failed");
        EXPECT_FALSE(fresh.peer.mismatch);
        EXPECT_EQ(fresh.peer.stepsLeft(), 0u);
        const auto check = link::takeTransferCheck();
        ASSERT_TRUE(check.has_value());
        EXPECT_EQ(check->fault, c.fault);
        EXPECT_EQ(check->parameter, c.parameter);
        EXPECT_EQ(check->download, std::string(c.road) == "Download");
        // These faults are handed over through the transfer check and show no message box here,
        // unlike run-time errors, which do.
        EXPECT_TRUE(env.messageBox.calls.empty());
        EXPECT_TRUE(testsupport::sameLines(before, testsupport::dumpLines(doc)));
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        expectPortClosedInTextMode(fresh.peer, c.what);
    }
}

TEST_F(SetupTest, ADownloadGivesEachResultWordAndClosesThePort)
{
    // The three results differ in what the drive does: it takes both writes, it refuses block 1,
    // or it falls silent after the first block of the first reading.
    for (const char *expected : {"OK", "SoftOn", "Failed"}) {
        frmDocument &doc = edited(kFulmar);
        RO100ParameterImage inverter = encode(create(kFulmar));
        setSize(inverter, doc, doc.HScroll1(33).Value());
        // Turns bits in bytes 0, 9, 18 and so on up to 126. Only block 1 is disturbed, because the
        // size word lies in block 2 and has to stay valid for the download to go on.
        for (std::size_t i = 0; i < 130; i += 9)
            inverter.Block1[i] ^= 0x5A; // bytes no section writes stay as read
        RO100ParameterImage sent = inverter;
        link::EncodeRO100Image(doc, sent);
        testsupport::ScriptedPort fresh{env.clock};
        const std::string e = expected;
        if (e == "Failed") {
            fresh.peer.exchange(ReadHeader1, ReadFrame1, asBytes(inverter.Block1)); // block 2 never comes
        } else {
            scriptRead(fresh.peer, inverter);
            scriptWrite(fresh.peer, sent, e == "SoftOn");
        }
        forms::Workspace::current().activate(&doc);
        doc.FileChange.setText("Yes");
        EXPECT_EQ(store("Download"), e);
        EXPECT_FALSE(fresh.peer.mismatch) << e;
        EXPECT_EQ(fresh.peer.stepsLeft(), 0u) << e;
        // Both readings, the writes and the read-back must run over one opening of the port.
        EXPECT_EQ(fresh.peer.opens, 1) << e;
        EXPECT_FALSE(port().PortOpen());
        EXPECT_EQ(port().InputMode(), platform::InputModes::Text);
        // Sending values to the drive is not saving them, so the document still counts as changed
        // even after an "OK".
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// Tries the size word at both ends of the slider's range and one step outside each end. The check
// works on the size read from the drive, before anything is written.
TEST_F(SetupTest, TheSizeCheckPassesMinAndMaxAndRefusesOneBeyond)
{
    for (const ModelText &m : {kMarabou, kFulmar}) {
        frmDocument &doc = create(m);
        const int min = doc.HScroll1(33).Min(), max = doc.HScroll1(33).Max();
        const struct {
            int word;
            bool passes;
        } cases[] = {{min, true}, {max, true}, {min - 1, false}, {max + 1, false}};
        for (const auto &c : cases) {
            RO100ParameterImage inverter = encode(doc);
            setSize(inverter, doc, c.word);
            RO100ParameterImage sent = inverter;
            link::EncodeRO100Image(doc, sent);
            testsupport::ScriptedPort fresh{env.clock};
            scriptRead(fresh.peer, inverter);
            const int beeps = env.sound.beeps;
            const std::string result = store("Download");
            const Bytes reads = fresh.peer.sent;
            if (c.passes) {
                EXPECT_EQ(result, "Failed") << c.word; // the script has no write: it times out
                EXPECT_EQ(env.sound.beeps, beeps);
                EXPECT_GT(reads.size(), 20u);
            } else {
                EXPECT_EQ(result, "SizeIncorrect") << c.word;
                EXPECT_EQ(env.sound.beeps, beeps + 1);
                // The refused download must have sent exactly the requests of two readings, each
                // block followed by its acknowledgement, and no byte more. That shows the drive
                // was not written. Comparing as hex text makes a failure readable.
                EXPECT_EQ(link::hexBytes(reads),
                          link::hexBytes([&] {
                              Bytes all;
                              // Both readings of the blocks.
                              for (const Bytes &b : {ReadHeader1, ReadFrame1, Bytes{link::ACK}, ReadHeader2, ReadFrame2,
                                                     Bytes{link::ACK}, ReadHeader1, ReadFrame1, Bytes{link::ACK},
                                                     ReadHeader2, ReadFrame2, Bytes{link::ACK}})
                                  all.insert(all.end(), b.begin(), b.end());
                              return all;
                          }()));
            }
            EXPECT_FALSE(port().PortOpen());
            EXPECT_EQ(port().InputMode(), platform::InputModes::Text);
        }
    }
}

TEST_F(SetupTest, ARunTimeErrorInASectionOfTheDownloadShowsItsCode)
{
    for (bool german : {false, true}) {
        frmDocument &doc = create(kMarabou);
        // In hundredths, 655.36 is 65536, one more than the 65535 that two bytes can hold, so the
        // section that encodes this value stops with an overflow.
        doc.Tab1P(57).setText("655.36");
        RO100ParameterImage inverter = encode(create(kMarabou));
        testsupport::ScriptedPort fresh{env.clock};
        // Only the two readings are scripted. The error comes while the document is being encoded,
        // before the first write, and the port that is already open must still be closed.
        scriptRead(fresh.peer, inverter);
        forms::Workspace::current().activate(&doc);
        env.messageBox.calls.clear();
        setGerman(german);
        EXPECT_EQ(store("Download"), "Failed");
        setGerman(false);
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        const auto &box = env.messageBox.calls[0];
        EXPECT_EQ(box.flags, forms::mb::Critical);
        if (german) {
            EXPECT_EQ(box.title, "Fehler beim Senden A21 - A35");
            EXPECT_EQ(box.text, "A21 - A35 Fehler  6 wurde erzeugt von Orvane\rOverflow\rDownload");
        } else {
            EXPECT_EQ(box.title, "Download Error A21 - A35");
            EXPECT_EQ(box.text, "A21 - A35 Error  6 was generated by Orvane\rOverflow\rDownload");
        }
        EXPECT_EQ(fresh.peer.opens, 1);
        EXPECT_FALSE(port().PortOpen());
        EXPECT_EQ(port().InputMode(), platform::InputModes::Text);
    }
}

TEST_F(SetupTest, APortThatCannotOpenFailsWithTheBox)
{
    create(kMarabou);
    // The open itself fails, so neither road exchanges a byte. Both must report the error in a box
    // and leave the port closed and in text mode.
    peer.openError = 8002;
    EXPECT_EQ(store("Download"), "Failed");
    EXPECT_EQ(load("Upload"), "Failed");
    EXPECT_EQ(titles().size(), 2u);
    // Only the start of the title is compared, because it ends with the current parameter code,
    // which this test has not set yet.
    EXPECT_TRUE(titles()[0].starts_with("Download Error"));
    EXPECT_TRUE(titles()[1].starts_with("Upload Error"));
    setGerman(true);
    // The port fails before any section sets a code of its own, so the value given here appears
    // unchanged in the titles and the text. The upload runs first this time, so its box is the
    // third.
    shell::CurrentParameterCode = "A04";
    EXPECT_EQ(load("Upload"), "Failed");
    EXPECT_EQ(store("Download"), "Failed");
    setGerman(false);
    ASSERT_EQ(titles().size(), 4u);
    EXPECT_EQ(titles()[2], "Fehler beim Empfang A04");
    EXPECT_EQ(titles()[3], "Fehler beim Senden A04");
    EXPECT_TRUE(env.messageBox.calls[2].text.starts_with("A04 Fehler  8002 wurde erzeugt von "))
        << env.messageBox.calls[2].text;
    EXPECT_TRUE(env.messageBox.calls[2].text.ends_with("\rUpload"));
    EXPECT_FALSE(port().PortOpen());
    EXPECT_EQ(port().InputMode(), platform::InputModes::Text);
}

// The other tests call the two procedures directly. This one goes through the shell, which picks
// them by document family and gives the result back in the mode string it was passed.
TEST_F(SetupTest, DownloadAndUploadReachTheseProceduresForAnRO100FamilyDocument)
{
    frmDocument &doc = edited(kMarabou);
    const RO100ParameterImage inverter = encode(doc);
    scriptRead(inverter);
    scriptWrite(peer, inverter, false);
    std::string mode = "Download";
    shell::StoreSetup(document::DocumentFamily::RO100, mode);
    EXPECT_EQ(mode, "OK");
    EXPECT_EQ(peer.stepsLeft(), 0u);
    // The first script has been played to its end, so the upload needs two new readings. An upload
    // writes nothing and so needs no more than these.
    scriptRead(inverter);
    mode = "Upload";
    shell::LoadSetup(document::DocumentFamily::RO100, mode);
    EXPECT_EQ(mode, "OK");
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// ------------------------------------------------------------------------------ upload road

TEST_F(SetupTest, ASuccessfulUploadFillsTheActiveDocumentAndCountsAsChanged)
{
    frmDocument &source = edited(kFulmar);
    const RO100ParameterImage inverter = encode(source);
    frmDocument &doc = create(kFulmar);
    // Set to "No" so that the "Yes" afterwards must come from the upload: the values are now the
    // drive's and are in no file yet, unlike after opening a set-up file.
    doc.FileChange.setText("No");
    scriptRead(inverter);
    EXPECT_EQ(load("Upload"), "OK");
    EXPECT_EQ(doc.HScroll1(15).Value(), source.HScroll1(15).Value());
    EXPECT_EQ(encode(doc), encode(source));
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    expectPortClosedInTextMode("upload");
    EXPECT_TRUE(env.messageBox.calls.empty());
    // Nothing may be printed, since the project text does not ask for a memory dump.
    EXPECT_TRUE(printing.printer.jobs.empty());
}

// Covers the two ways an upload ends before any value is taken over: the drive stops answering
// after one block, or its size word is one past the slider's maximum. Only the second one beeps,
// and neither shows a box.
TEST_F(SetupTest, AFailedOrRefusedUploadChangesNothing)
{
    frmDocument &source = edited(kMarabou);
    for (const char *expected : {"Failed", "SizeIncorrect"}) {
        RO100ParameterImage inverter = encode(source);
        frmDocument &doc = create(kMarabou);
        doc.FileChange.setText("No");
        const auto dump = testsupport::dumpLines(doc);
        testsupport::ScriptedPort fresh{env.clock};
        const int beeps = env.sound.beeps;
        if (std::string(expected) == "Failed") {
            fresh.peer.exchange(ReadHeader1, ReadFrame1, asBytes(inverter.Block1));
        } else {
            setSize(inverter, doc, doc.HScroll1(33).Max() + 1);
            scriptRead(fresh.peer, inverter);
        }
        EXPECT_EQ(load("Upload"), expected);
        EXPECT_EQ(env.sound.beeps, beeps + (std::string(expected) == "Failed" ? 0 : 1));
        EXPECT_TRUE(testsupport::sameLines(dump, testsupport::dumpLines(doc))) << expected;
        EXPECT_EQ(doc.FileChange.Text(), "No");
        EXPECT_FALSE(port().PortOpen());
        EXPECT_EQ(port().InputMode(), platform::InputModes::Text);
    }
    EXPECT_TRUE(env.messageBox.calls.empty());
}

// The error appears only while the values are being loaded, after the drive has answered in full.
// Whatever was already set by then has to be put back, so the whole document is compared and not
// just A20.
TEST_F(SetupTest, AnUploadHoldingAValueItsSliderRefusesLeavesTheDocumentAsItWas)
{
    frmDocument &doc = edited(kMarabou);
    RO100ParameterImage inverter = encode(create(kMarabou));
    const int a20 = (doc.HScroll1(4).Max() + 10) * 10;
    inverter.Block2[52] = std::uint8_t(a20 >> 8);
    inverter.Block2[53] = std::uint8_t(a20 & 255);
    forms::Workspace::current().activate(&doc);
    doc.FileChange.setText("Yes");
    // A toggle caption is changed by hand as well, so that putting the document back is tested for
    // more than its sliders and texts.
    doc.InputToggle(0).setCaption("NC");
    const auto dump = testsupport::dumpLines(doc);
    scriptRead(inverter);
    EXPECT_EQ(load("Upload"), "Failed");
    EXPECT_TRUE(testsupport::sameLines(dump, testsupport::dumpLines(doc)));
    EXPECT_EQ(doc.FileChange.Text(), "Yes");
    EXPECT_EQ(doc.ProjectText.Text(), "Pumpe1");
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    EXPECT_EQ(env.messageBox.calls[0].title, "Upload Error A20");
    EXPECT_TRUE(env.messageBox.calls[0].text.ends_with("\rUpload"));
    // Marking must be switched on again on the failing way out too, or later edits would go
    // unmarked.
    EXPECT_EQ(shell::MarkingSuppressed, 0);
    expectPortClosedInTextMode("refused value");
}

TEST_F(SetupTest, DumpMemoryPrintsBothBlocksBeforeTheValuesAreDecoded)
{
    frmDocument &source = edited(kMarabou);
    RO100ParameterImage inverter = encode(source);
    // The first byte of block 1 and the last byte of block 2 are zero in an encoded image. Giving
    // them other values shows that the dump prints all 130 bytes as they were read.
    inverter.Block1[0] = 2;
    inverter.Block2[129] = 201;
    frmDocument &doc = create(kMarabou);
    doc.ProjectText.setText("Dump Memory");
    scriptRead(inverter);
    EXPECT_EQ(load("Upload"), "OK");
    const auto &jobs = printing.printer.jobs;
    ASSERT_EQ(jobs.size(), 2u);
    // Splits a line at its blanks, so the test depends on the three columns but not on the spacing
    // between them.
    const auto words = [](const std::string &line) {
        std::vector<std::string> out;
        std::istringstream in(line);
        for (std::string w; in >> w;)
            out.push_back(w);
        return out;
    };
    for (int j = 0; j < 2; ++j) {
        EXPECT_TRUE(jobs[j].ended);
        std::vector<std::string> lines;
        for (const auto &page : jobs[j].pages)
            lines.insert(lines.end(), page.begin(), page.end());
        ASSERT_EQ(lines.size(), 130u);
        const auto &block = j == 0 ? inverter.Block1 : inverter.Block2;
        // The second column is an address in hex. In block 1 it is the index less 1, so index 0
        // gives FFFF as a 16-bit word, 17 gives 10 and 129 gives 80. In block 2 it is the index
        // plus 125: 7D, 8E and FE.
        EXPECT_EQ(words(lines.front()), (std::vector<std::string>{"0", j == 0 ? "FFFF" : "7D", std::to_string(block[0])}));
        EXPECT_EQ(words(lines.back()), (std::vector<std::string>{"129", j == 0 ? "80" : "FE", std::to_string(block[129])}));
        EXPECT_EQ(words(lines[17]), (std::vector<std::string>{"17", j == 0 ? "10" : "8E", std::to_string(block[17])}));
    }
    // The dump is an addition to the upload, not a replacement: the values are loaded into the
    // document as usual.
    EXPECT_EQ(doc.HScroll1(15).Value(), source.HScroll1(15).Value());

    // Only the whole text asks for the dump.
    doc.ProjectText.setText("Dump Memory now");
    scriptRead(inverter);
    EXPECT_EQ(load("Upload"), "OK");
    // The count is still the two jobs from the first upload, one for each block.
    EXPECT_EQ(printing.printer.jobs.size(), 2u);
}

// ------------------------------------------------------------------------------ KYV Plus

class KYVPlusTest : public SetupTest {
protected:
    // A file of the older program for the image: title, drive type, two other items, the marker
    // and the 255 numbers.
    std::string kyvFile(const std::string &name, const std::string &title, const std::string &type,
                        const RO100ParameterImage &image, int numbers = 255, bool marker = true,
                        const std::string &replaceFirst = {})
    {
        std::string text = "\"" + title + "\"," + type + "\r\n\"KYV Plus 2.1\",17\r\n";
        if (marker)
            text += "\"START OF EEPROM DATA\"\r\n";
        int written = 0;
        // Block 1 gives its bytes 1 to 128 and block 2 only its bytes 2 to 128, which makes 128 +
        // 127 = 255 numbers. One counter runs through both loops, so a limit of 200 gives all of
        // block 1 and 72 numbers of block 2.
        for (std::size_t i = 1; i <= 128 && written < numbers; ++i, ++written)
            text += (written == 0 && !replaceFirst.empty() ? replaceFirst : std::to_string(image.Block1[i])) +
                    (i % 16 == 0 ? "\r\n" : ",");
        for (std::size_t i = 2; i <= 128 && written < numbers; ++i, ++written)
            text += std::to_string(image.Block2[i]) + (i % 16 == 0 ? "\r\n" : ",");
        // Three more numbers follow the data, which the reader has to leave alone. They are too
        // few to fill up a file that was cut to 200 numbers.
        text += "\r\n99,98,97\r\n";
        return writeTextFile(name, text);
    }
    // Hides the fixture's import with two parameters, so that the tests below need to name only
    // the file.
    std::string import(const std::string &file) { return SetupTest::import(file, "KYVPlus"); }
};

// Type 1 fits Linnet and Marabou and type 4 fits Fulmar; all other pairs are refused. A refusal
// must leave the document and the marks untouched, while a taken file brings its own title and
// resets FileChange.
TEST_F(KYVPlusTest, DriveTypesAgainstEachVariant)
{
    const ModelText titan{">kTORVA< ZN titan 5.5", "400V"};
    const char *z100 = "KYV Plus File for Z100. Incompatible with Selected Form";
    const char *ro100 = "KYV Plus File for RO100. Incompatible with Selected Form";
    const char *format = "File Format Not Recognized as KYV Plus File.";
    // Far past the range of a whole number (found by fuzzing a damaged file).
    const std::string huge(95, '3');
    const struct {
        ModelText model;
        const char *type;
        const char *message; // null: taken; "" refused silently
        const char *title;
    } cases[] = {
        {kLinnet, "1", nullptr, ""},
        {kMarabou, "1", nullptr, ""},
        {kFulmar, "1", z100, "Incompatibility"},
        {titan, "1", z100, "Incompatibility"},
        {kFulmar, "4", nullptr, ""},
        {kLinnet, "4", ro100, "Incompatibility"},
        {kMarabou, "4", ro100, "Incompatibility"},
        {titan, "4", ro100, "Incompatibility"},
        {kMarabou, "2", "KYV Plus File for J100. Incompatible with Selected Form", "Incompatibility"},
        {kFulmar, "3", "KYV Plus File for J300. Incompatible with Selected Form", "Incompatibility"},
        {kFulmar, "5", "", ""},
        {kMarabou, "0", format, "Incompatibilty"},
        {kFulmar, "6", format, "Incompatibilty"},
        {kMarabou, "one", format, "Incompatibilty"},
        {kMarabou, huge.c_str(), format, "Incompatibilty"},
        {kFulmar, "-1e300", format, "Incompatibilty"},
        {kFulmar, "4.5", format, "Incompatibilty"},
    };
    for (const auto &c : cases) {
        document::SetupDocument &doc = newDocument(c.model.model, c.model.voltageClass, false);
        RO100ParameterImage image;
        // The titan document is not of this family and cannot be encoded. Its image does not
        // matter, because each file it is given is refused by its type.
        if (auto *ro = dynamic_cast<frmDocument *>(&doc))
            image = encode(*ro);
        doc.FileChange.setText("Yes");
        doc.ProjectText.setText("mine");
        const auto dump = testsupport::dumpLines(doc);
        const std::string file = kyvFile("drive.QEL", "Their title", c.type, image);
        marks.clear();
        env.messageBox.calls.clear();
        const std::string result = import(file);
        // The result is the same word whether the file was taken or refused for its type, so it
        // cannot tell the two apart. The checks on the title, the boxes and the dump do that.
        EXPECT_EQ(result, "KYVPlus") << c.model.model << " " << c.type;
        if (!c.message) {
            EXPECT_TRUE(env.messageBox.calls.empty()) << c.model.model << " " << c.type;
            EXPECT_EQ(doc.ProjectText.Text(), "Their title");
            EXPECT_EQ(doc.FileChange.Text(), "No");
            continue;
        }
        EXPECT_TRUE(testsupport::sameLines(dump, testsupport::dumpLines(doc))) << c.model.model << " " << c.type;
        EXPECT_TRUE(marks.empty());
        // Type 5 is refused without a word: the document stays as it was, but no box tells the
        // user.
        if (*c.message == '\0') {
            EXPECT_TRUE(env.messageBox.calls.empty());
        } else {
            ASSERT_EQ(env.messageBox.calls.size(), 1u) << c.type;
            EXPECT_EQ(env.messageBox.calls[0].text, c.message);
            EXPECT_EQ(env.messageBox.calls[0].title, c.title);
            EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Critical);
        }
    }
}

TEST_F(KYVPlusTest, GermanRefusals)
{
    newDocument(kFulmar.model, kFulmar.voltageClass, false);
    setGerman(true);
    for (const auto &[type, text] : std::vector<std::pair<std::string, std::string>>{
             {"1", "KYV Plus Datei für Z100. Nicht kompatibel."}, {"7", "Datei Format ist kein KYV Plus Format."}}) {
        env.messageBox.calls.clear();
        import(kyvFile("de.QEL", "t", type, {}));
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].text, text);
        EXPECT_EQ(env.messageBox.calls[0].title, "Inkompatibilität.");
    }
}

TEST_F(KYVPlusTest, ASuccessfulImportNamesTheSetUpAfterTheFile)
{
    frmDocument &source = edited(kMarabou);
    RO100ParameterImage image = encode(source);
    frmDocument &doc = create(kMarabou);
    const std::string caption = doc.Caption();
    doc.FileChange.setText("Yes");
    // The title has a comma inside its quotes. A reader that split the line at each comma would
    // cut the title short and take the wrong item for the drive type.
    const std::string file = kyvFile("Pump Station.QEL", "Station 4, north", "1", image);
    mainForm().dlgCommonDialog.FileName = "earlier.ISF";
    EXPECT_EQ(import(file), "KYVPlus");
    EXPECT_EQ(mainForm().dlgCommonDialog.Filter, "KYV Plus Files (*.QEL)|*.QEL");
    EXPECT_EQ(mainForm().dlgCommonDialog.Flags, 0x1804);
    EXPECT_EQ(doc.ProjectText.Text(), "Station 4, north");
    // The set-up gets the path of the imported file with the ending changed from QEL to ISF, so a
    // later save does not write over the imported file. The earlier name in the dialog must not be
    // used.
    EXPECT_EQ(doc.FileSave.Text(), path("Pump Station.ISF"));
    EXPECT_EQ(doc.Caption(), caption);
    EXPECT_EQ(doc.FileChange.Text(), "No");
    EXPECT_EQ(doc.HScroll1(15).Value(), source.HScroll1(15).Value());

    // The same values as a set-up file of that document gives.
    RO100ParameterImage imported = encode(doc);
    EXPECT_EQ(imported.Block1, image.Block1);
    // The file has no number for this byte, so it has to be zero after an import.
    EXPECT_EQ(imported.Block2[1], 0);
    EXPECT_TRUE(env.messageBox.calls.empty());
}

TEST_F(KYVPlusTest, BlockTwoByteZeroStaysZero)
{
    frmDocument &doc = create(kMarabou);
    RO100ParameterImage image = encode(doc);
    image.Block2[1] = 77; // not in the file
    import(kyvFile("z.QEL", "t", "1", image));
    // The decoder never reads that byte; the file reader leaves it zero.
    const auto file = link::ReadKYVPlusFile(path("z.QEL"), doc.InvModel.Text(), false);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->image.Block2[1], 0);
    EXPECT_EQ(file->image.Block1[0], 0);
    EXPECT_EQ(file->image.Block2[129], 0);
    // This is the first byte of block 2 that the file holds. Finding it in its place shows that
    // the reader skips the missing byte and does not shift the rest of the block down by one.
    EXPECT_EQ(file->image.Block2[2], image.Block2[2]);
}

// Here the drive type is right but the data is not. Such a file gives "Failed" and a box with a
// run-time error number, in contrast to a file of the wrong type.
TEST_F(KYVPlusTest, AFileNotInTheFormFailsWithTheBoxAndLeavesTheDocument)
{
    frmDocument &doc = edited(kMarabou);
    const RO100ParameterImage image = encode(doc);
    doc.FileChange.setText("Yes");
    const auto dump = testsupport::dumpLines(doc);
    const struct {
        const char *what;
        std::string file;
        int error;
    } cases[] = {
        {"no marker", kyvFile("a.QEL", "t", "1", image, 255, false), 62},
        {"too few numbers", kyvFile("b.QEL", "t", "1", image, 200), 62},
        {"an item no number", kyvFile("c.QEL", "t", "1", image, 255, true, "abc"), 13},
        {"a number no byte", kyvFile("d.QEL", "t", "1", image, 255, true, "256"), 6},
    };
    // The file is rejected before any section sets a code, so the box shows the code that was
    // current before the import. It is set here to make the title predictable.
    shell::CurrentParameterCode = "B85";
    for (const auto &c : cases) {
        env.messageBox.calls.clear();
        EXPECT_EQ(import(c.file), "Failed") << c.what;
        EXPECT_TRUE(testsupport::sameLines(dump, testsupport::dumpLines(doc))) << c.what;
        ASSERT_EQ(env.messageBox.calls.size(), 1u) << c.what;
        EXPECT_EQ(env.messageBox.calls[0].title, "Upload Error B85");
        EXPECT_TRUE(env.messageBox.calls[0].text.starts_with("B85 Error  " + std::to_string(c.error) + " "))
            << env.messageBox.calls[0].text;
        EXPECT_TRUE(env.messageBox.calls[0].text.ends_with("\rKYVPlus"));
    }
}

TEST_F(KYVPlusTest, ASizeMismatchBeepsAndKeepsFileChange)
{
    frmDocument &doc = create(kMarabou);
    RO100ParameterImage image = encode(doc);
    setSize(image, doc, doc.HScroll1(33).Max() + 1);
    // Both starting values are tried, because a single one could not tell a FileChange that was
    // left alone from one that was set to that same word.
    for (const char *fileChange : {"Yes", "No"}) {
        doc.FileChange.setText(fileChange);
        doc.ProjectText.setText("mine");
        const auto dump = testsupport::dumpLines(doc);
        const int beeps = env.sound.beeps;
        EXPECT_EQ(import(kyvFile("big.QEL", "t", "1", image)), "SizeIncorrect");
        EXPECT_EQ(env.sound.beeps, beeps + 1);
        // The dump covers the project text too, so the title "t" from the file must not have been
        // taken over before the size was checked.
        EXPECT_TRUE(testsupport::sameLines(dump, testsupport::dumpLines(doc)));
        EXPECT_EQ(doc.FileChange.Text(), fileChange);
    }
}

TEST_F(KYVPlusTest, ACancelledDialogChangesNothing)
{
    frmDocument &doc = create(kMarabou);
    expectCancelledImportChangesNothing(doc, "earlier.ISF", "KYVPlus", marks);
}

} // namespace
} // namespace orvane::linktest
