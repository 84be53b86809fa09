// An Upload from a drive that answers any bytes (fed to the port as FeedLine.h tells; the first
// input byte picks the set-up: a marabou, fulmar, linnet or titan document), its replies
// as long as the input makes them, longer than the file layout included; an upload that went
// through is then saved as a set-up file and opened again. Whatever the drive sent, the upload
// ends in one of its words with the port closed in text mode, the saved file holds exactly its
// layout and the project text, and it opens again as a set-up of the same model.

#include "FeedLine.h"
#include "FuzzProgram.h"
#include "forms/files.h"
#include "link/RO100Setup.h"
#include "link/RO100SetupFile.h"
#include "link/da300/DA300Setup.h"
#include "shell/SetupTransfer.h"
#include "link/da300/DA300SetupFile.h"

using namespace orvane;

namespace {
// The bytes of a file of each layout before its project text.
constexpr qint64 kRO100FileBytes = link::RO100ProjectRecordPos - 1 + 4;
constexpr qint64 kDA300FileBytes = link::da300::DA300ProjectRecordPos - 1 + 4;

QByteArray bytesOf(const std::string &path)
{
    QFile f(QString::fromStdString(path));
    fuzz::check(f.open(QIODevice::ReadOnly), "the saved file cannot be read");
    return f.readAll();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::FuzzProgram &p = fuzz::program();
    const bool titan = fuzz::isTitanSetup(data[0]);
    document::SetupDocument &doc = fuzz::FuzzProgram::newDriveDocument(data[0]);
    shell::frmMain &main = p.readyForDrive();
    std::string source = link::RoadUpload;
    {
        const fuzz::FeedPorts feed(data + 1, size - 1, p.env.clock);
        shell::LoadSetup(doc.family(), source);
    }
    fuzz::check(source == link::ResultOK || source == link::ResultFailed || source == link::ResultSizeIncorrect,
                "the upload gave another result");
    fuzz::check(!titan || source != link::ResultSizeIncorrect, "a titan upload tested a size");
    fuzz::checkPortAtRest(main.MSComm1);
    fuzz::check(fuzz::FuzzProgram::documents().size() == 1, "the upload made or closed a document");
    if (source != link::ResultOK) {
        fuzz::FuzzProgram::closeDocumentsBut(nullptr);
        return 0;
    }

    std::string path = p.writeFile("uploaded.ISF", data, 0);
    shell::StoreSetup(doc.family(), path);
    fuzz::check(path != link::ResultFailed, "the uploaded set-up could not be saved");
    const QByteArray saved = bytesOf(path);
    const auto projectBytes = qint64(forms::utf8ToCp1252(doc.ProjectText.Text()).size());
    fuzz::check(saved.size() == (titan ? kDA300FileBytes : kRO100FileBytes) + projectBytes,
                "the saved file is not as long as its layout and the project text");
    fuzz::check(titan ? link::da300::readDA300SetupFile(saved).has_value() : link::readRO100SetupFile(saved).has_value(),
                "the saved file does not read back");

    const std::string model = doc.InvModel.Text();
    const document::DocumentFamily family = doc.family();
    fuzz::FuzzProgram::closeDocumentsBut(nullptr);
    std::string reopened = path;
    shell::LoadSetup(family, reopened);
    fuzz::check(reopened == path, "the saved file did not open again");
    const document::SetupDocument *again = document::activeSetupDocument();
    fuzz::check(again != nullptr && again->InvModel.Text() == model, "the saved file opened as another model");
    fuzz::FuzzProgram::closeDocumentsBut(nullptr);
    return 0;
}
