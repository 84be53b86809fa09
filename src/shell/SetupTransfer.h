#pragma once

#include <string>

#include "document/common/SetupDocument.h"
#include "forms/Hook.h"

// The one place where Download and Upload reach the families' store and load procedures.
namespace orvane::shell {

// Runs the store procedure of the family on the active set-up document with the mode word in
// Target ("Download"); the procedure writes its result word back into Target ("OK", "Failed",
// and in the RO100 family also "SoftOn" and "SizeIncorrect"). The procedure opens and closes the
// port itself, steps the progress window and reports its own run-time errors. The program's
// composition root installs it.
extern forms::Hook<void(document::DocumentFamily, std::string &Target)> StoreSetup;

// The same for the load procedure, with Source "Upload"; its result word is "OK", "Failed" or
// (RO100 family) "SizeIncorrect".
extern forms::Hook<void(document::DocumentFamily, std::string &Source)> LoadSetup;

} // namespace orvane::shell
