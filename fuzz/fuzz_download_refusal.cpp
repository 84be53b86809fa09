// A Download to a drive that answers any bytes (fed to the port as FeedLine.h tells; the first
// input byte picks the set-up). Of an RO100-family document: the drive's two parameter blocks are
// read, its size word is tested against the document, the document is laid over the blocks and
// both are written back, where the drive's answer to the first block's data may refuse the
// write. Of a titan document: the drive's EEPROM image is read, the document laid over it and
// written back. Whatever the drive answers, the result is one of the procedure's words, the port
// is closed in text mode, the document is only read, a refusal still sends the second block, and
// a drive of the wrong size is never written.

#include "FeedLine.h"
#include "FuzzProgram.h"
#include "link/InverterLink.h"
#include "link/RO100Setup.h"
#include "link/da300/DA300Setup.h"
#include "shell/SetupTransfer.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::FuzzProgram &p = fuzz::program();
    const bool titan = fuzz::isTitanSetup(data[0]);
    document::SetupDocument &doc = fuzz::FuzzProgram::newDriveDocument(data[0]);
    const auto before = testsupport::dumpLines(doc);
    shell::frmMain &main = p.readyForDrive();
    const fuzz::FeedPorts feed(data + 1, size - 1, p.env.clock);

    std::string target = link::RoadDownload;
    shell::StoreSetup(doc.family(), target);
    fuzz::check(target == link::ResultOK || target == link::ResultFailed ||
                    (!titan && (target == link::ResultSoftOn || target == link::ResultSizeIncorrect)),
                "the download gave another result");
    fuzz::checkPortAtRest(main.MSComm1);
    fuzz::check(testsupport::dumpLines(doc) == before, "the download changed the document");
    if (!titan && (target == link::ResultSoftOn || target == link::ResultOK))
        fuzz::check(feed.feed().sent(link::CmdWriteBlock2), "the second block was not sent");
    if (target == link::ResultSizeIncorrect)
        fuzz::check(!feed.feed().sent(link::CmdWriteBlock1), "a drive of the wrong size was written");
    fuzz::FuzzProgram::closeDocumentsBut(nullptr);
    return 0;
}
