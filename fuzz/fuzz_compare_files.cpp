// File, Compare Files on two files of any bytes (the first two input bytes give the length of the
// first file, low byte first; the rest of the input after it is the second file; a set bit 15
// asks for German): each file goes through the kind test and its family's load procedure into a
// temporary document, which is listed and closed again. Whatever the bytes, the files are never
// changed, no document is left behind, the progress steps are on again, no error escapes, and
// the two lists of the window hold the same number of lines.

#include <algorithm>

#include "FuzzProgram.h"
#include "compare/frmCompareFile.h"
#include "shell/KYV32Main.h"
#include "shell/frmOptions.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    fuzz::FuzzProgram &p = fuzz::program();
    const unsigned word = data[0] | (data[1] << 8);
    const std::size_t firstSize = std::min<std::size_t>(word & 0x7FFF, size - 2);
    const std::uint8_t *first = data + 2;
    const std::uint8_t *second = first + firstSize;
    const std::size_t secondSize = size - 2 - firstSize;
    const std::string pathA = p.writeFile("first.ISF", first, firstSize);
    const std::string pathB = p.writeFile("second.ISF", second, secondSize);
    shell::CompareEnabled = 1;
    shell::ProgressSwitch = "ON";
    forms::instance<shell::frmOptions>().Language((word & 0x8000) ? 1 : 0).setValue(true);
    p.forgetRecords();
    p.env.dialogs.fileAnswers = {pathA, pathB};
    fuzz::check(fuzz::FuzzProgram::documents().empty(), "a document was left from the last input");

    bool shown = false;
    p.env.modalHost.onShow = [&](forms::Form &form) {
        auto *w = dynamic_cast<compare::frmCompareFile *>(&form);
        if (!w)
            return;
        shown = true;
        fuzz::check(w->ListBox(0).ListCount() == w->ListBox(1).ListCount(), "the two lists differ in length");
        fuzz::check(fuzz::FuzzProgram::documents().empty(), "a temporary document stayed open");
        fuzz::check(shell::ProgressSwitch == "ON", "the progress steps were not switched on again");
    };
    fuzz::FuzzProgram::mainForm().mnuFileCompare_Click();
    p.env.modalHost.onShow = nullptr;

    fuzz::check(shown, "the compare window was not shown");
    fuzz::check(fuzz::FuzzProgram::fileHolds(pathA, first, firstSize), "the first file was changed");
    fuzz::check(fuzz::FuzzProgram::fileHolds(pathB, second, secondSize), "the second file was changed");
    fuzz::check(fuzz::FuzzProgram::documents().empty(), "the comparison left a document");
    fuzz::check(shell::ProgressSwitch == "ON", "the progress steps were not switched on again");
    fuzz::check(p.env.errors.errors.empty(), "an error escaped the comparison");
    forms::Workspace::current().unloadInstance<compare::frmCompareFile>();
    return 0;
}
