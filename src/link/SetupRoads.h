#pragma once

#include <functional>
#include <optional>
#include <string>

#include "forms/FormSnapshot.h"

namespace orvane::forms {
class RunTimeError;
}
namespace orvane::document {
class SetupDocument;
}
namespace orvane::platform {
class SerialPort;
}

// What the store and load procedures of both families share on their roads: the transfer error
// box, closing the port, the import's file dialog and the error path of a load.
namespace orvane::link {

// The transfer error box of the store (upload false) and load procedures: the section's code,
// the error with its number, source and description, the procedure's argument and, for a file
// that could not be read or written, the system's reason; titled
// "Download Error " or "Upload Error " (German "Fehler beim Senden ", "Fehler beim Empfang ")
// followed by the code.
void ShowTransferError(const forms::RunTimeError &e, const std::string &argument, bool upload);

// Sets the host's serial port to binary mode and opens it for a transfer.
platform::SerialPort &OpenTransferPort();

// Closes the host's serial port and sets it to text mode (closing a closed port does nothing);
// the quiet one only logs an error of the port.
void CloseTransferPort();
void CloseTransferPortQuietly();

// Offers the host's file dialog for an import with this filter, its file name emptied first
// (the file and the path must exist, no read-only box); the chosen path, empty when cancelled.
std::string ChooseImportFile(const char *filter);

// The set-up file an import names its document after: the imported file's path less its last
// four characters, followed by ".ISF".
std::string SetupFileBeside(const std::string &importPath);

// Runs a creator of the host and returns the document it made active: null when it made none.
document::SetupDocument *documentCreatedBy(const std::function<void()> &create);

// The error path of both families' stores: the "Download Error " box with Target as it came,
// Target "Failed", the port closed.
void FailStore(const forms::RunTimeError &e, std::string &Target);

// The closing steps of a load that has filled doc: an upload closes the port and gives "OK"; the
// other roads leave the document saved (FileChange "No"). Then markActive, the family's marking.
void FinishLoad(bool upload, document::SetupDocument &doc, std::string &Source, void (*markActive)());

// What a load has changed so far, to be undone when it fails: the active document as it was
// before an upload or import, or the document an open made.
struct LoadUndo {
    std::optional<forms::FormSnapshot> before;
    document::SetupDocument *created = nullptr;
};

// The error path of both families' loads. Error 32755 (a cancelled dialog) ends it silently.
// Any other error shows the "Upload Error " box with Source as it came, gives "Failed", closes
// the port, puts the active document back or closes the document the open made (without a save
// question), and runs markActive, the family's closing marking (an error there is only logged).
void FailLoad(const forms::RunTimeError &e, std::string &Source, const LoadUndo &undo, void (*markActive)());

} // namespace orvane::link

