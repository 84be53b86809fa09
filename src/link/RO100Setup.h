#pragma once

#include <string>

// Storing and loading an RO100-family set-up (ZN linnet, ZN marabou, ZN fulmar): to and from the
// connected inverter, a set-up file and, for loading, a KYV Plus file. Both procedures report
// through their argument and show only their own error boxes; the command that called them shows
// the result.
namespace orvane::link {

// The result words.
inline constexpr const char *ResultOK = "OK";
inline constexpr const char *ResultFailed = "Failed";
inline constexpr const char *ResultSoftOn = "SoftOn";
inline constexpr const char *ResultSizeIncorrect = "SizeIncorrect";
// The roads named in the argument on entry.
inline constexpr const char *RoadDownload = "Download";
inline constexpr const char *RoadUpload = "Upload";
inline constexpr const char *RoadKYVPlus = "KYVPlus";

// The project text that prints the raw image on every load (whole text, case-sensitive), before
// the image is decoded. A print-out that cannot be made is reported in its own box (the printer
// error, naming the file or device or saying none was chosen) and the load goes on without it.
inline constexpr const char *DumpMemoryText = "Dump Memory";

// Codes the active RO100-family document into its parameter image and sends it.
// Target "Download": reads the inverter's image twice (binary mode, port opened here) and goes on
// only when both readings agree, refuses an inverter whose B12 lies outside the document's
// HScroll1(33) range (a beep), overlays the document, writes the image back and reads it back
// (block 2 alone after a refused block 1); Target becomes "OK", "Failed", "SoftOn" or
// "SizeIncorrect" ("Failed" also when a check fails, its reason noted for the command in
// TransferCheck.h), and the port is closed in text mode on every way out.
// Any other Target is a set-up file path: the file is replaced as a whole (a failed write leaves
// the old file as it was), one beep, and Target keeps the path.
// A run-time error shows the "Download Error " box with the section's code; Target is "Failed".
// The document is only read.
void StoreRO100Setup(std::string &Target);

// Fills an RO100-family document from a parameter image.
// Source "Upload": the active document from the connected inverter, read twice and loaded only
// when both readings agree: "OK", "Failed" or "SizeIncorrect"; FileChange stays as the controls'
// handlers leave it.
// Source "KYVPlus": the active document from a KYV Plus file the user chooses; a cancelled dialog
// or a refused file changes nothing; Source stays "KYVPlus" or becomes "SizeIncorrect" (FileChange
// kept) or "Failed". A taken file sets the project text, FileSave (the path ending ".ISF") and
// FileChange "No".
// Any other Source is a set-up file path: a file that cannot hold the layout is refused with the
// "Set-up File Error" box and "Failed" before anything is created; otherwise a new document for
// the stored model, named after the path, is filled and ends with FileChange "No"; Source keeps
// the path.
// A run-time error shows the "Upload Error " box with the section's code and gives "Failed"; the
// active document is put back as it was before the call (upload, import), or the document the
// open created is closed. Change marking is suppressed while the document is filled and runs once
// at the end.
void LoadRO100Setup(std::string &Source);

} // namespace orvane::link
