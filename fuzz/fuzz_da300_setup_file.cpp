// Opening a titan set-up file of any bytes: the reader, then the open road of the load
// procedure. A file it cannot take is refused with a box and leaves no document behind; the file
// itself is never changed.

#include "FuzzProgram.h"
#include "link/da300/DA300Setup.h"
#include "link/da300/DA300SetupFile.h"
#include "link/RO100SetupFile.h"
#include "link/RO100Setup.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzProgram &p = fuzz::program();
    if (const auto file = link::da300::readDA300SetupFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        fuzz::check(file->InvModel.size() <= 3 * link::RO100ModelChars &&
                        file->ProjectText.size() <= 3 * link::RO100ProjectChars,
                    "a text longer than the reader takes");

    const std::string path = p.writeFile("input.ISF", data, size);
    const std::size_t before = fuzz::FuzzProgram::documents().size();
    p.env.messageBox.calls.clear();
    std::string source = path;
    link::da300::LoadDA300Setup(source);
    const std::size_t after = fuzz::FuzzProgram::documents().size();
    fuzz::check(fuzz::FuzzProgram::fileHolds(path, data, size), "the opened file was changed");
    fuzz::check(source == path || source == link::ResultFailed, "an open gave another result");
    if (source == link::ResultFailed) {
        fuzz::check(after == before, "a failed open left a document");
        fuzz::check(!p.env.messageBox.calls.empty(), "a failed open showed no message");
    }
    fuzz::check(after <= before + 1, "an open made more than one document");
    fuzz::FuzzProgram::closeDocumentsBut(nullptr);
    return 0;
}
