#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "forms/RunTimeError.h"

namespace orvane::document {
class SetupDocument;
}
namespace orvane::forms {
class CommonDialog;
}

// The print-out of a set-up: a plain listing in three character columns (code, description,
// value) under the captions of the document's pages, read from the controls of the main window's
// active set-up document. A changed value carries "* " before it: the print-out reads the marks
// the change marking has painted, it compares nothing itself (option groups apart, whose value is
// marked whenever their default button is not the selected one).
namespace orvane::print {

// The three columns of every row.
inline constexpr float CodeColumn = 10;
inline constexpr float DescriptionColumn = 30;
inline constexpr float ValueColumn = 100;

// The flags of a print command's printer dialog: no print-to-file box (100000 hex), no selection
// range (4).
inline constexpr std::int32_t PrinterDialogFlags = 0x100004;

// The printer dialog of a print command, with PrinterDialogFlags and one copy to begin with
// (the dialog is shared: it would otherwise offer what the last print chose). Gives the number of
// copies chosen; a cancelled dialog raises error 32755 ("Cancel was selected.").
float askPrinterCopies(forms::CommonDialog &dialog);

// "* ": the mark before a changed value.
inline constexpr const char *ChangeMark = "* ";

// One row of the active document: Tab1T(k).ToolTipText at column 10, Tab1T(k).Caption at
// column 30, Tab1P(i).Text at column 100 ("* " directly before it when the box's BackColor is
// the changed colour), and a line end.
void PrintParamRow(const std::int16_t &k, const std::int16_t &i);
// Code and description of Tab1T(k) at columns 10 and 30; the line stays open for the caller's
// value.
void PrintParamLabel(const std::int16_t &k);

// The page header, bold (and bold stays on): a blank line, "Orvane Print-Out." at Column1 and
// the date of the services clock (the system's short date form) and the printer's page number
// at Column3, a blank line, the window caption, a blank line, the project text, a blank line.
// Column2 is accepted and not used. The texts follow the settings store's language.
void PrintPageHeader(const float &Column1, const float &Column2, const float &Column3);

// The value of a row at column 100, marked or not, and the line end.
void printValue(const std::string &value, bool marked);
// A page heading: the caption of the document's tab n, bold, at column 10; bold is off after it.
void printHeading(int n);
// A blank line.
void printBlankLine();
// A forced page break: a new sheet and the page header.
void printPageBreak();

// The current date of the services clock in the system's short date form.
std::string shortDateText();

// The copy loop of every print-out: for copy 1 to Copies (nothing below 1), the printer's copy
// count 1, "Arial" 8 points, then the body, then the end of the document: one print job per copy.
// A printer that writes a file gets all copies in one job instead, each from a new sheet numbered
// 1. Errors pass to the caller; a copy cut short keeps what it printed (the caller ends the
// document).
void printJobs(const float &Copies, const std::function<void()> &body);

// The copy loop both set-up print-outs share: for copy 1 to Copies (nothing below 1), the printer's
// copy count 1, "Arial" 8 points, the page header, then the body, then the end of the document:
// one print job per copy (all in one job on a printer that writes a file, as printJobs). Errors
// pass to the caller; a copy cut short keeps what it printed (the caller ends the document).
void printCopies(const float &Copies, const std::function<void()> &body);

// The end of a print command: ends the printer's document, so that what a failure cut short
// still goes out, and then reports the failure (or one of ending the document) in a critical box
// titled "Print" / "Drucken" with the error-report text, the printer's name and, where the error
// has one (a file that could not be written), the system's reason. A cancelled printer dialog is
// no failure.
void finishPrintCommand(std::optional<forms::RunTimeError> failure, bool german);

// The RO100-family print-out of the active document (ZN linnet, ZN marabou, ZN fulmar): pages 1
// to 16, and 17 and 18 for a model text that begins ">kTORVA< ZN fulmar", with the forced breaks
// before pages 8 and 17 and the footer.
void PrintRO100Setup(const float &Copies);

// The DA300-family print-out of the active document (ZN titan): pages 1 to 21 with the forced
// breaks before pages 5, 12 and 17, no footer.
void PrintDA300Setup(const float &Copies);

// The print-out of a document's kind: PrintRO100Setup for the RO100-family window,
// PrintDA300Setup for the DA300-family window.
void PrintSetup(const document::SetupDocument &doc, const float &Copies);

} // namespace orvane::print
