/*
 * Moves a titan set-up between the document and a file or the drive. The text passed in selects
 * the road, and for a transfer or a failure it carries the result back. Storing codes the document
 * into an image, then writes a file, or writes the drive and reads it back. Loading first gets an
 * image from the drive, a VPX file or a set-up file, and only then decodes it into a document,
 * with change marking held off meanwhile. What a load has created or is about to change is noted
 * in a LoadUndo, which the error path receives.
 */
#include "link/da300/DA300Setup.h"

#include <QLoggingCategory>

#include "document/common/ChangeMarking.h"
#include "document/common/SetupDocument.h"
#include "document/da300/frmDocTitan.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/files.h"
#include "link/RO100Setup.h"
#include "link/SetupFileRecords.h"
#include "link/SetupHost.h"
#include "link/SetupRoads.h"
#include "link/TransferCheck.h"
#include "link/da300/DA300ImageCodec.h"
#include "link/da300/DA300ImageOwners.h"
#include "link/da300/DA300SetupFile.h"
#include "link/da300/EepromTransfer.h"
#include "link/da300/VPXImport.h"
#include "platform/SerialPort.h"

// With the threshold at warnings, the qCDebug lines below stay silent until a logging rule enables
// this category.
Q_LOGGING_CATEGORY(lcTitanSetup, "orvane.link.da300.setup", QtWarningMsg)

namespace orvane::link::da300 {

using document::da300::frmDocTitan;

namespace {

// The name an unnamed document carries in place of its file.
constexpr const char *NotFiled = "NotFiled";

// The project text of the active document, which asks for the memory dump of a read.
std::string activeProjectText()
{
    const document::SetupDocument *doc = document::activeSetupDocument();
    return doc ? doc->ProjectText.Text() : std::string();
}

// Marks the active document once a load is over, when it is a titan document.
void finishMarking()
{
    // The hold is released before the changes are marked. The cast also covers a missing document,
    // since a null pointer casts to null.
    setupHost().releaseMarking();
    if (dynamic_cast<frmDocTitan *>(document::activeSetupDocument()))
        document::changeMarking().MarkDA300Changes();
}

// Where the image of a load comes from: the drive, a VPX file to import, or a set-up file.
enum class Road { Upload, VPX, Open };

// Reads back what a download wrote: "OK" when the drive holds it, else "Failed" with the first
// parameter that differs noted for the command.
std::string verifyWrite(const LinkContext &link, const DA300EepromImage &sent)
{
    const ReadBack back = ReadBackEepromImage(link, sent);
    if (back.outcome == ReadCheck::Same)
        return ResultOK;
    // Both lists follow the order of eepromBlocks(), so equal positions describe the same block.
    // The array pointers refer into `sent` and are not copies.
    std::vector<const Bytes *> arrays;
    std::vector<int> last;
    for (const EepromBlock &block : eepromBlocks()) {
        arrays.push_back(&(sent.*block.array));
        last.push_back(block.bytesWritten);
    }
    noteReadBack(back, arrays, last,
                 [](int block, int index, std::uint8_t, std::uint8_t) { return DA300ParameterAt(block, index); });
    return ResultFailed;
}

} // namespace

// --- Storing -------------------------------------------------------------------------------------

void StoreDA300Setup(std::string &Target)
{
    SetupHost &host = setupHost();
    try {
        // Any text other than RoadDownload is taken as the path of the file to write.
        if (Target != RoadDownload) {
            DA300SetupFile file;
            // Bytes that no section writes stay 0 in the file. If the second motor set is left
            // out, A204 is 0 as well, which tells a later load to leave that set alone.
            file.image = newFileImage();
            frmDocTitan &doc = activeTitanDocument();
            // Coding comes before the file is touched: a value that overflows raises here, and an
            // existing file at Target keeps its content.
            EncodeDA300Image(doc, file.image);
            file.InvModel = doc.InvModel.Text();
            file.InvClass = doc.InvClass.Text();
            file.ProjectText = doc.ProjectText.Text();
            forms::atomicWrite(Target, writeDA300SetupFile(file));
            forms::Beep();
            qCDebug(lcTitanSetup, "saved %s", Target.c_str());
            return;
        }

        platform::SerialPort &port = OpenTransferPort();
        const LinkContext link{port, host.commTimeoutSeconds(), host.germanSelected()};
        DA300EepromImage image;
        // Stays "Failed" unless the read, the write and the check all succeed.
        std::string result = ResultFailed;
        // The bytes no parameter owns go back as read: only an image read in step and alike twice is
        // used.
        const ReadCheck read = ReadEepromImageTwice(link, activeProjectText(), image);
        noteReading(read, true);
        if (read == ReadCheck::Same) {
            EncodeActiveDA300Document(image);
            // A result of 0 only lets the check begin; "OK" comes from reading the drive back.
            if (WriteEepromImage(link, image) == 0)
                result = verifyWrite(link, image);
        }
        CloseTransferPort();
        Target = result;
        qCDebug(lcTitanSetup, "download: %s", Target.c_str());
    } catch (const forms::RunTimeError &e) {
        FailStore(e, Target);
    }
}

// --- Loading -------------------------------------------------------------------------------------

void LoadDA300Setup(std::string &Source)
{
    SetupHost &host = setupHost();
    const Road road = Source == RoadUpload ? Road::Upload : Source == RoadVPX ? Road::VPX : Road::Open;
    // Declared outside the try block so that the handler can still use it.
    LoadUndo undo;
    try {
        DA300EepromImage image;
        frmDocTitan *doc = nullptr;

        if (road == Road::Open) {
            // The file is read before a document is created, so a refused file leaves no empty
            // document behind.
            const auto file = readDA300SetupFile(forms::BinaryFile::load(Source).bytes());
            if (!file) {
                RefuseSetupFile(Source, host.germanSelected());
                Source = ResultFailed;
                return;
            }
            // Noted in `undo` before the cast is tested, so a failure from here on still hands the
            // new document to FailLoad.
            undo.created = documentCreatedBy([&] { host.createDA300Document(file->InvModel, file->InvClass, NotFiled); });
            doc = dynamic_cast<frmDocTitan *>(undo.created);
            if (!doc)
                forms::raise(forms::err::ObjectVariableNotSet);
            image = file->image;
            doc->ProjectText.setText(file->ProjectText);
        } else if (road == Road::VPX) {
            const std::string path = ChooseImportFile(VPXFilter);
            // Without a path the load ends here, with Source and the document unchanged.
            if (path.empty())
                return;
            document::SetupDocument *active = document::activeSetupDocument();
            if (!active)
                forms::raise(forms::err::ObjectVariableNotSet);
            auto file = ReadVPXFile(path, active->InvModel.Text(), host.germanSelected());
            if (!file)
                return;
            doc = &activeTitanDocument();
            // The state must be taken before the project text and file name below are replaced.
            undo.before.emplace(*doc);
            image = file->image;
            doc->ProjectText.setText(file->projectText);
            doc->FileSave.setText(SetupFileBeside(path));
        } else {
            doc = &activeTitanDocument();
            undo.before.emplace(*doc);
            platform::SerialPort &port = OpenTransferPort();
            const LinkContext link{port, host.commTimeoutSeconds(), host.germanSelected()};
            const ReadCheck read = ReadEepromImageTwice(link, doc->ProjectText.Text(), image);
            noteReading(read, false);
            // Nothing has been decoded yet, so a failed read leaves the document's parameters as
            // they were.
            if (read != ReadCheck::Same) {
                CloseTransferPort();
                Source = ResultFailed;
                finishMarking();
                return;
            }
        }

        // Must come before the decoding, which writes to many controls; finishMarking releases it
        // and marks the changes once.
        host.suppressMarking();
        DecodeDA300Image(*doc, image);

        FinishLoad(road == Road::Upload, *doc, Source, &finishMarking);
    } catch (const forms::RunTimeError &e) {
        // Sections decoded before an error keep their effect, so the handler needs `undo` to deal
        // with a half-loaded document.
        FailLoad(e, Source, undo, &finishMarking);
    }
}

} // namespace orvane::link::da300
