/*
 * Defines the two shared hook objects, each constructed with its own qualified name.
 */
#include "shell/SetupTransfer.h"

namespace orvane::shell {

forms::Hook<void(document::DocumentFamily, std::string &)> StoreSetup("shell::StoreSetup");
forms::Hook<void(document::DocumentFamily, std::string &)> LoadSetup("shell::LoadSetup");

} // namespace orvane::shell
