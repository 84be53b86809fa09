#pragma once

#include <string>

// Storing and loading a ZN titan set-up: to and from the connected inverter, a set-up file and,
// for loading, a VPX simulator file. Both procedures report through their argument and show only
// their own boxes; the command that called them shows the result.
namespace orvane::link::da300 {

// The road of the VPX import, named in the argument on entry (exact, case-sensitive).
inline constexpr const char *RoadVPX = "VPX";

// Codes the active titan document into its EEPROM image and sends it.
// Target "Download": reads the inverter's image twice (binary mode, port opened here), lays the
// document over it and writes it back, then reads it back: "OK" when the drive holds what was
// written; "Failed" when a read or the write times out (nothing is written after a failed read),
// when the two readings differ (nothing is written) or when the read-back fails or differs; the
// reason of a failed check is noted for the command (TransferCheck.h). The port is closed in text
// mode on every way out.
// Any other Target (the same word in other letters included) is a set-up file path: the file is
// replaced as a whole (a failed write leaves the old file as it was), one beep, and Target keeps
// the path.
// A run-time error shows the "Download Error " box with the section's code; Target is "Failed".
// The document is only read.
void StoreDA300Setup(std::string &Target);

// Fills a titan document from an EEPROM image.
// Source "Upload": the active document from the connected inverter, read twice and loaded only
// when both readings agree: "OK" or "Failed" (a time-out or readings that differ change nothing;
// the latter is noted for the command); FileChange stays as the controls' handlers leave it.
// Source "VPX": the active document from a VPX simulator file the user chooses; a cancelled
// dialog or a refused file changes nothing; Source stays "VPX" or becomes "Failed". A taken file
// sets the project text, FileSave (the path ending ".ISF") and FileChange "No".
// Any other Source is a set-up file path: a file that cannot hold the layout is refused with the
// "Set-up File Error" box and "Failed" before anything is created; otherwise a new unnamed
// document ("NotFiled") for the stored model is filled and ends with FileChange "No"; Source
// keeps the path. Every open makes a new document, also for a file open already.
// A run-time error shows the "Upload Error " box with the section's code and gives "Failed"; the
// active document is put back as it was before the call (upload, import), or the document the
// open created is closed; the port is closed in text mode. Error 32755 (a cancelled dialog)
// ends the call silently. Change marking is suppressed while the document is filled and runs once
// at the end.
void LoadDA300Setup(std::string &Source);

} // namespace orvane::link::da300
