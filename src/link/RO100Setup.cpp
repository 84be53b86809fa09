/*
 * Moves a set-up between the document and an inverter, a set-up file or an import file, with the
 * parameter image as the common form in between. The string argument chooses the road on entry and
 * carries the result word back. Storing to an inverter reads its image first, codes the document
 * over it, writes it and compares what the drive then holds. Loading gets an image by one of three
 * roads, checks it, and only then decodes it into the document. Run-time errors from either
 * direction end in one catch, which passes them to FailStore or FailLoad.
 */
#include "link/RO100Setup.h"

#include <optional>

#include <QLoggingCategory>

#include "document/common/ChangeMarking.h"
#include "document/common/SetupDocument.h"
#include "document/ro100/frmDocument.h"
#include "forms/FormSnapshot.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/basic.h"
#include "forms/files.h"
#include "link/KYVPlusImport.h"
#include "link/RO100Blocks.h"
#include "link/RO100ImageOwners.h"
#include "link/RO100ParameterImage.h"
#include "link/RO100SetupFile.h"
#include "link/SetupFileRecords.h"
#include "link/SetupHost.h"
#include "link/SetupRoads.h"
#include "link/TransferCheck.h"
#include "platform/Printer.h"
#include "platform/SerialPort.h"

// The warning threshold keeps the debug lines of this category silent until Qt's logging rules
// enable them.
Q_LOGGING_CATEGORY(lcSetup, "orvane.link.setup", QtWarningMsg)

namespace orvane::link {

using document::ro100::frmDocument;
using platform::SerialBytes;

namespace {

// The thermal level B12 is the size word: its bytes in Block2, high byte first.
int sizeWord(const RO100ParameterImage &image, ImageLayout layout)
{
    // These indexes repeat the B12 row of the section table and must change together with it.
    // Bytes 1 and 44 there give 1 * 256 + 44 = 300.
    const std::size_t at = layout == ImageLayout::Z100Layout ? 78 : 76;
    return image.Block2[at] * 256 + image.Block2[at + 1];
}

bool sizeFits(const frmDocument &doc, int word)
{
    // Both ends of the slider's range are accepted. The word is compared as stored, which works
    // because B12 has factor 1 in both layouts.
    const forms::ScrollBar &b12 = doc.HScroll1(33);
    return word <= b12.Max() && word >= b12.Min();
}

frmDocument &activeRO100Document()
{
    // The cast gives null both when no document is active and when it is of another family, so
    // both cases raise 91.
    auto *doc = dynamic_cast<frmDocument *>(document::activeSetupDocument());
    if (!doc)
        forms::raise(forms::err::ObjectVariableNotSet);
    return *doc;
}

// The image as the block reads leave it: indexes 0 to 129 of each reply.
RO100ParameterImage imageOf(const SerialBytes &Block1, const SerialBytes &Block2)
{
    // Checked first because copy_n would read past the end of a short reply. Bytes beyond index
    // 129 are ignored.
    if (Block1.size() < 130 || Block2.size() < 130)
        forms::raise(forms::err::SubscriptOutOfRange);
    RO100ParameterImage image;
    std::copy_n(Block1.begin(), 130, image.Block1.begin());
    std::copy_n(Block2.begin(), 130, image.Block2.begin());
    return image;
}

void putImage(const RO100ParameterImage &image, SerialBytes &Block1, SerialBytes &Block2)
{
    // std::copy does not grow its target, so both vectors must already hold 130 bytes, as they do
    // once imageOf() has accepted them.
    std::copy(image.Block1.begin(), image.Block1.end(), Block1.begin());
    std::copy(image.Block2.begin(), image.Block2.end(), Block2.begin());
}

// The two diagnostic print jobs of the raw image: index, its memory address label, the byte. A
// print-out that cannot be made is reported in its own box and stops nothing else.
void printMemoryDump(const RO100ParameterImage &image, bool german)
{
    constexpr int IndexColumn = 1;
    constexpr int LabelColumn = 8;
    constexpr int ValueColumn = 16;
    platform::DiagnosticPrintOut dump;
    const auto job = [&](const std::array<std::uint8_t, 130> &block, int labelOffset) {
        dump.print([&](platform::Printer &printer) {
            for (int i = 0; i < 130; ++i) {
                printer.printAt(IndexColumn, std::to_string(i));
                printer.printAt(LabelColumn, forms::Hex(i + labelOffset));
                printer.printAt(ValueColumn, std::to_string(block[static_cast<std::size_t>(i)]));
                printer.endLine();
            }
            printer.EndDoc();
        });
    };
    job(image.Block1, -1);
    job(image.Block2, 125);
    dump.reportFailure(german);
}

// Marks the active document once a load is over, when it is one of this family.
void finishMarking()
{
    SetupHost &host = setupHost();
    // The release comes before the marking run, which would otherwise fall under the suppression.
    // The active document is looked up again here because a failed open may have left another one,
    // or none.
    host.releaseMarking();
    if (dynamic_cast<frmDocument *>(document::activeSetupDocument()))
        document::changeMarking().MarkRO100Changes();
}

enum class Road { Upload, KYVPlus, Open };

// Reads back what a download wrote: the result word of a write that the drive holds ("OK", or
// "SoftOn" after a refused block 1, of which only block 2 is compared), else "Failed" with the
// first parameter that differs noted for the command.
std::string verifyWrite(platform::SerialPort &port, int timeout, ImageLayout layout, const SerialBytes &Block1,
                        const SerialBytes &Block2, bool refused)
{
    const ReadBack back = ReadBackParameterBlocks(port, timeout, Block1, Block2, refused);
    // After a refused block 1 a matching comparison still gives "SoftOn", since only block 2 was
    // confirmed.
    if (back.outcome == ReadCheck::Same)
        return refused ? ResultSoftOn : ResultOK;
    noteReadBack(back, {&Block1, &Block2}, {ParameterBlockSize, ParameterBlockSize},
                 [layout](int block, int index, std::uint8_t sent, std::uint8_t read) {
                     return RO100ParameterAt(layout, block, index, sent, read);
                 });
    return ResultFailed;
}

} // namespace

// --- Storing -------------------------------------------------------------------------------------

void StoreRO100Setup(std::string &Target)
{
    SetupHost &host = setupHost();
    const bool download = Target == RoadDownload;
    try {
        frmDocument &doc = activeRO100Document();
        const ImageLayout layout = chooseLayout(doc);
        if (!download) {
            RO100SetupFile file;
            // Coding comes before the file is touched: a value that overflows raises here, and the
            // old file stays as it was.
            EncodeRO100Image(doc, file.image);
            file.InvModel = doc.InvModel.Text();
            file.InvClass = doc.InvClass.Text();
            file.ProjectText = doc.ProjectText.Text();
            forms::atomicWrite(Target, writeRO100SetupFile(file));
            forms::Beep();
            qCDebug(lcSetup, "saved %s", Target.c_str());
            return;
        }

        platform::SerialPort &port = OpenTransferPort();
        const int timeout = host.commTimeoutSeconds();
        SerialBytes Block1, Block2;
        // Stays "Failed" unless a later step replaces it, which covers readings that disagree and
        // a write that timed out.
        std::string result = ResultFailed;
        // The bytes no parameter owns go back as read: only an image read in step and alike twice is
        // used.
        const ReadCheck read = ReadParameterBlocksTwice(port, timeout, Block1, Block2);
        noteReading(read, true);
        if (read == ReadCheck::Same) {
            RO100ParameterImage image = imageOf(Block1, Block2);
            // The check has to precede the coding, because EncodeRO100Image() overwrites the
            // inverter's own B12 in the image with the document's value.
            if (!sizeFits(doc, sizeWord(image, layout))) {
                forms::Beep();
                result = ResultSizeIncorrect;
            } else {
                EncodeRO100Image(doc, image);
                putImage(image, Block1, Block2);
                std::int16_t Status = BlocksDone;
                WriteParameterBlocks(port, timeout, host.statusBar(), Block1, Block2, Status);
                if (Status != BlocksTimedOut)
                    result = verifyWrite(port, timeout, layout, Block1, Block2, Status == BlocksRefused);
            }
        }
        CloseTransferPort();
        // Assigned last, so an error raised during the transfer still hands FailStore the argument
        // as it was on entry.
        Target = result;
        qCDebug(lcSetup, "download: %s", result.c_str());
    } catch (const forms::RunTimeError &e) {
        FailStore(e, Target);
    }
}

// --- Loading -------------------------------------------------------------------------------------

void LoadRO100Setup(std::string &Source)
{
    SetupHost &host = setupHost();
    const Road road = Source == RoadUpload ? Road::Upload : Source == RoadKYVPlus ? Road::KYVPlus : Road::Open;
    LoadUndo undo;
    try {
        RO100ParameterImage image;
        frmDocument *doc = nullptr;
        std::string kyvTitle, kyvPath;

        if (road == Road::Open) {
            const auto file = readRO100SetupFile(forms::BinaryFile::load(Source).bytes());
            if (!file) {
                RefuseSetupFile(Source, host.germanSelected());
                Source = ResultFailed;
                return;
            }
            // Noted in undo before the type is tested, so FailLoad knows of the new document even
            // when the cast fails and 91 is raised.
            undo.created = documentCreatedBy([&] { host.createDocument(file->InvModel, file->InvClass, Source); });
            doc = dynamic_cast<frmDocument *>(undo.created);
            if (!doc)
                forms::raise(forms::err::ObjectVariableNotSet);
            image = file->image;
            doc->ProjectText.setText(file->ProjectText);
        } else if (road == Road::KYVPlus) {
            kyvPath = ChooseImportFile(KYVPlusFilter);
            // A cancelled dialog leaves Source as it came in, and neither the document nor the
            // marking has been touched yet.
            if (kyvPath.empty())
                return;
            document::SetupDocument *active = document::activeSetupDocument();
            if (!active)
                forms::raise(forms::err::ObjectVariableNotSet);
            auto file = ReadKYVPlusFile(kyvPath, active->InvModel.Text(), host.germanSelected());
            if (!file)
                return;
            doc = &activeRO100Document();
            image = file->image;
            kyvTitle = file->title;
        } else {
            doc = &activeRO100Document();
        }

        const ImageLayout layout = chooseLayout(*doc);
        bool sizeRefused = false;
        if (road == Road::Upload) {
            platform::SerialPort &port = OpenTransferPort();
            SerialBytes Block1, Block2;
            const ReadCheck read = ReadParameterBlocksTwice(port, host.commTimeoutSeconds(), Block1, Block2);
            noteReading(read, false);
            if (read != ReadCheck::Same) {
                CloseTransferPort();
                Source = ResultFailed;
                finishMarking();
                return;
            }
            image = imageOf(Block1, Block2);
        }
        // The open road is exempt because its document was created for the model stored in the
        // file. On the other roads an image of the wrong size is refused before the active
        // document changes.
        if (road != Road::Open && !sizeFits(*doc, sizeWord(image, layout))) {
            forms::Beep();
            sizeRefused = true;
        }
        if (sizeRefused) {
            if (road == Road::Upload)
                CloseTransferPort();
            Source = ResultSizeIncorrect;
            finishMarking();
            return;
        }

        if (road != Road::Open) {
            // The snapshot must come before the title and path are set below, or an undo would
            // keep them. An opened document needs none, as undo.created already covers it.
            undo.before.emplace(*doc);
        }
        if (road == Road::KYVPlus) {
            doc->ProjectText.setText(kyvTitle);
            doc->FileSave.setText(SetupFileBeside(kyvPath));
        }
        // Tested after the file or import has set the project text, so a text that arrives with
        // the set-up also starts the print-out.
        if (doc->ProjectText.Text() == DumpMemoryText)
            printMemoryDump(image, host.germanSelected());
        host.suppressMarking();
        DecodeRO100Image(*doc, image);

        // The marking run is passed along as a callback, here and in the catch, so it follows the
        // load on success and on failure.
        FinishLoad(road == Road::Upload, *doc, Source, &finishMarking);
    } catch (const forms::RunTimeError &e) {
        FailLoad(e, Source, undo, &finishMarking);
    }
}

} // namespace orvane::link
