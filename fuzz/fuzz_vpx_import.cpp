// The VPX import of any bytes into a titan document (the first byte picks its model text: the
// titan model, a plain DA300 or an R300I text): the file is taken, refused or fails with a box; a
// refused or failed import leaves the document exactly as it was, and the file is never changed.

#include "FuzzProgram.h"
#include "link/RO100Setup.h"
#include "link/da300/DA300Setup.h"

using namespace orvane;

namespace {
constexpr const char *kModels[] = {">kTORVA< ZN titan 22", "DA300 11", "R300I 11"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::FuzzProgram &p = fuzz::program();
    const std::string path = p.writeFile("input.VPX", data + 1, size - 1);
    document::SetupDocument &doc = fuzz::FuzzProgram::newDocument(">kTORVA< ZN titan 22", "400V");
    doc.InvModel.setText(kModels[data[0] % 3]);
    doc.FileChange.setText("No");
    const auto before = testsupport::dumpLines(doc);
    p.forgetRecords();
    p.env.dialogs.fileAnswers = {path};
    std::string source = link::da300::RoadVPX;
    link::da300::LoadDA300Setup(source);
    fuzz::check(fuzz::FuzzProgram::fileHolds(path, data + 1, size - 1), "the imported file was changed");
    fuzz::check(fuzz::FuzzProgram::documents().size() == 1, "an import made or closed a document");
    fuzz::check(document::activeSetupDocument() == &doc, "an import changed the active document");
    const bool taken = source == link::da300::RoadVPX && doc.FileSave.Text().ends_with(".ISF");
    if (!taken)
        fuzz::check(testsupport::dumpLines(doc) == before, "a refused or failed import changed the document");
    fuzz::check(source == link::da300::RoadVPX || source == link::ResultFailed, "an import gave another result");
    if (source == link::ResultFailed)
        fuzz::check(!p.env.messageBox.calls.empty(), "a failed import showed no message");
    fuzz::FuzzProgram::closeDocumentsBut(nullptr);
    return 0;
}
