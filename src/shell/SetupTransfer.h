#pragma once

#include <string>

#include "document/common/SetupDocument.h"
#include "forms/Hook.h"

// The one place where the shell reaches the families' store and load procedures: Download and
// Upload, File, Open, Save and Save As, the imports, and the compare window's files (through the
// shell's host of the compare window). A test may put another procedure behind either hook.
namespace orvane::shell {

// Runs the store procedure of the family on the active set-up document with the mode word in
// Target ("Download"); the procedure writes its result word back into Target ("OK", "Failed",
// and in the RO100 family also "SoftOn" and "SizeIncorrect"). The procedure opens and closes the
// port itself, steps the progress window and reports its own run-time errors, and a memory
// print-out ("Dump Memory") it could not make. The program's composition root installs it.
// File, Save and Save As give a set-up file path in Target; a written file leaves the path there,
// a failed write gives "Failed".
extern forms::Hook<void(document::DocumentFamily, std::string &Target)> StoreSetup;

// The same for the load procedure, with Source "Upload"; its result word is "OK", "Failed" or
// (RO100 family) "SizeIncorrect".
// File, Open gives a set-up file path in Source (the procedure creates the document for the
// stored model); the imports give "KYVPlus" (RO100 family) and "VPX" (DA300 family) and the
// procedure asks for the file itself.
extern forms::Hook<void(document::DocumentFamily, std::string &Source)> LoadSetup;

} // namespace orvane::shell
