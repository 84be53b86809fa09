#pragma once

#include <string>
#include <string_view>

#include "forms/Hook.h"

// What an image walk asks of the shell at each of its sections: the shell keeps the code of the
// section being transferred (its transfer error boxes name it) and counts one step of its
// progress window. The shell implements this and installs it at start-up; the link layer sits
// below the shell and reaches it only through here.
namespace orvane::link {

class TransferSteps {
public:
    virtual ~TransferSteps() = default;

    // Sets the shell's current parameter code to code, then makes one progress step with it.
    virtual void enterSection(const std::string &code) = 0;
    // The transfer reads the drive's memory back to compare it with what it wrote: the progress
    // window says so. No step is counted.
    virtual void verifying() {}
};

// The steps of a walk nobody watches: a section only starts, unseen.
class NoTransferSteps : public TransferSteps {
public:
    void enterSection(const std::string &) override {}
};

// The seam of the steps: the program's composition root installs the shell's; where nobody
// watches the walks, NoTransferSteps.
forms::Slot<TransferSteps> &transferStepsSlot();

// Starts one section of an image walk: the code first, then the progress step.
void enterSection(std::string_view code);

// Tells the shell's steps that the transfer is verifying what it wrote.
void announceVerifying();

} // namespace orvane::link
