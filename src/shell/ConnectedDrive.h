#pragma once

#include <string>

#include "document/common/SetupDocument.h"

// Download and Upload: which drive is connected, whether it fits the active set-up, and the two
// commands that transfer the set-up between them.
namespace orvane::shell {

class frmMain;

// The model words of the connected drive.
namespace word {
inline constexpr const char *Z100 = "Z100";
inline constexpr const char *RO100 = "RO100";
inline constexpr const char *DA300 = "DA300";
inline constexpr const char *R300I = "R300I";
inline constexpr const char *Dunno = "Dunno";
inline constexpr const char *Failed = "Failed";
} // namespace word

// A DA300-family set-up: its model text begins ">kTORVA< ZN titan" (17 characters) or "DA300"
// (5), exactly. Every other set-up belongs to the RO100 family.
bool IsDA300FamilySetup(const document::SetupDocument &doc);

// Whether word is one of the two words of the set-up's family.
bool IsFamilyWord(const document::SetupDocument &doc, const std::string &word);

// Asks the drive on the main window's serial port for its model word by the method of the
// set-up's family: the series byte for the DA300 family ("DA300", "R300I"), the panel display for
// the RO100 family ("Z100", "RO100"); "Dunno" for an answer that is neither, "Failed" for none.
// The port is closed on entry and on return.
std::string IdentifyConnectedModel(frmMain &main, const document::SetupDocument &doc);

enum class ModelMatch {
    Proceed,
    LinkFailure,
    Unrecognised,
    MismatchA, // ZN linnet or marabou set-up, RO100 connected
    MismatchB, // ZN fulmar set-up, Z100 connected
    MismatchC, // ZN titan set-up, plain DA300 connected
    MismatchD, // plain DA300 set-up, R300I connected
};

// Whether the transfer may go on with this drive.
ModelMatch CheckModelMatch(const document::SetupDocument &doc, const std::string &word);

// The File menu's Download and Upload.
void DownloadCommand(frmMain &main);
void UploadCommand(frmMain &main);

} // namespace orvane::shell
