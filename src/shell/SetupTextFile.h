#pragma once

#include <QByteArray>

#include "listing/ListingLines.h"

namespace orvane::document {
class SetupDocument;
}

namespace orvane::shell {

class frmMain;

// The set-up text file of a document: its project text, an empty line, its model text, an empty
// line (each text on its one line, control characters written as spaces), then the listing up to
// its first empty entry; each line ends in CR LF, Windows-1252 (a
// character the code page lacks becomes "?").
QByteArray SetupTextFile(const document::SetupDocument &doc, const listing::Lines &lines);

// File, Create Text File: refuses without an active set-up document, asks for the path, lists
// the document and replaces the file at the path whole; a failure leaves any earlier file there
// untouched and is reported in a critical box with the path.
void CreateTextFile(frmMain &main);

} // namespace orvane::shell
