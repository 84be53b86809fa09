// Opening an RO100-family set-up file of any bytes: the reader, then the open road of the load
// procedure. A file it cannot take is refused with a box and leaves no document behind; the file
// itself is never changed.

#include "FuzzProgram.h"
#include "link/RO100Setup.h"
#include "link/RO100SetupFile.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzProgram &p = fuzz::program();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto file = link::readRO100SetupFile(bytes))
        fuzz::check(file->InvModel.size() <= 3 * link::RO100ModelChars &&
                        file->ProjectText.size() <= 3 * link::RO100ProjectChars,
                    "a text longer than the reader takes");

    fuzz::openSetupFile(p, data, size, &link::LoadRO100Setup);
    return 0;
}
