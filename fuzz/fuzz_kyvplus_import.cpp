// The KYV Plus import of any bytes into a document of each RO100-family variant (the first byte
// picks the variant): the file is taken, refused or fails with a box; a refused or failed import
// leaves the document exactly as it was, and the file is never changed.

#include "FuzzProgram.h"
#include "link/RO100Setup.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::FuzzProgram &p = fuzz::program();
    const testsupport::Variant &v = testsupport::kVariants[data[0] % 3];
    const std::string path = p.writeFile("input.QEL", data + 1, size - 1);
    document::SetupDocument &doc = fuzz::FuzzProgram::newDocument(v.model, v.voltageClass);
    const auto before = testsupport::dumpLines(doc);
    p.forgetRecords();
    p.env.dialogs.fileAnswers = {path};
    std::string source = link::RoadKYVPlus;
    link::LoadRO100Setup(source);
    fuzz::check(fuzz::FuzzProgram::fileHolds(path, data + 1, size - 1), "the imported file was changed");
    fuzz::check(fuzz::FuzzProgram::documents().size() == 1, "an import made or closed a document");
    fuzz::check(document::activeSetupDocument() == &doc, "an import changed the active document");
    const bool taken = source == link::RoadKYVPlus && doc.FileSave.Text() != "NotFiled" &&
                       doc.FileSave.Text().ends_with(".ISF");
    if (source == link::ResultFailed || (source == link::RoadKYVPlus && !taken))
        fuzz::check(testsupport::dumpLines(doc) == before, "a refused or failed import changed the document");
    else
        fuzz::check(source == link::RoadKYVPlus || source == link::ResultSizeIncorrect, "an import gave another result");
    if (source == link::ResultFailed)
        fuzz::check(!p.env.messageBox.calls.empty(), "a failed import showed no message");
    fuzz::FuzzProgram::closeDocumentsBut(nullptr);
    return 0;
}
