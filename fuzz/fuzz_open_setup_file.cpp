// File, Open on a file of any bytes: the kind test chooses the family from the model text, and
// that family's load procedure reads the file. Whatever the bytes, the file is never changed, at
// most one document comes of it and it is of the family the kind test chose, a file that gives
// no document is refused with a box, the progress window is gone and the progress steps are on again.

#include "FuzzProgram.h"
#include "link/SetupFileRecords.h"
#include "shell/KYV32Main.h"
#include "shell/SetupFileCommands.h"
#include "shell/frmComms.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzProgram &p = fuzz::program();
    const std::string path = p.writeFile("input.ISF", data, size);
    const document::DocumentFamily family = link::SetupFileKindTest(path);

    p.forgetRecords();
    p.env.dialogs.fileAnswers = {path};
    fuzz::check(fuzz::FuzzProgram::documents().empty(), "a document was left from the last input");
    shell::OpenCommand(fuzz::FuzzProgram::mainForm());
    const std::vector<document::SetupDocument *> after = fuzz::FuzzProgram::documents();

    fuzz::check(fuzz::FuzzProgram::fileHolds(path, data, size), "the opened file was changed");
    fuzz::check(p.env.dialogs.fileAnswers.empty(), "Open did not ask for the file");
    fuzz::check(after.size() <= 1, "an open made more than one document");
    if (after.empty())
        fuzz::check(!p.env.messageBox.calls.empty(), "a file that gave no document showed no message");
    else
        fuzz::check(after.back()->family() == family, "the document is not of the family the kind test chose");
    fuzz::check(forms::Workspace::current().loadedInstance<shell::frmComms>() == nullptr,
                "the progress window stayed loaded");
    fuzz::check(shell::ProgressSwitch == "ON", "the progress steps were not switched on again");
    fuzz::FuzzProgram::closeDocumentsBut(nullptr);
    return 0;
}
