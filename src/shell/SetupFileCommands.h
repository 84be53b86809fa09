#pragma once

#include <string>

#include "document/common/SetupDocument.h"
#include "link/SetupFileRecords.h"

// File, Open, Save and Save As, and the two imports: the shell's side of moving a set-up between
// a document and a file. The family's store and load procedures, reached through the seam of
// SetupTransfer.h, do the reading and writing; these commands choose the family, ask for the
// file, keep the document's FileSave, FileChange and caption in step and switch the progress
// steps off while a procedure runs.
namespace orvane::shell {

class frmMain;

// The set-up file filter of Open and Save As, the same in both languages.
inline constexpr const char *SetupFileFilter = "Inverter Setup Files (*.ISF)|*.ISF";

// The family whose load procedure reads the set-up file at path (see link/SetupFileRecords.h).
using link::SetupFileKindTest;

// The caption of a document saved at path: its caption up to and including the first " - ",
// then the path. A caption without " - " gets " - " and the path at its end.
std::string SavedCaption(const std::string &caption, const std::string &path);

// File, Open: the set-up file the user chooses becomes a new document through its family's load
// procedure. A cancelled dialog changes nothing.
//
// Open, Save and Save As let no error out. One that the family's procedure did not report itself
// (a file that cannot be read for the kind test, ...) is shown in a critical box titled after the
// command, naming the file and the system's reason.
void OpenCommand(frmMain &main);

// File, Save: the active set-up document to the file in its FileSave, or Save As while it has
// none. The document counts as saved (FileChange "No") only when its family's store procedure
// wrote the file. Nothing while the menu item is disabled or the active child is no set-up
// document.
void SaveCommand(frmMain &main);

// File, Save As: as Save, to a file the user chooses (".ISF" added to a name typed without an
// extension; the dialog asks before an existing file is replaced). Only a written file gives the
// document its new FileSave and caption.
void SaveAsCommand(frmMain &main);

// File, Import KYV Plus File and Import VPX File: the load procedure of the family fills the
// active document from a file it asks for itself. After KYV Plus, a file for another inverter
// size is reported, and the status bar shows the offline texts. Nothing happens while the
// active child window is no set-up document.
void ImportKYVCommand(frmMain &main);
void ImportVPXCommand(frmMain &main);

} // namespace orvane::shell
