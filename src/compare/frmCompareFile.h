#pragma once

#include <QByteArray>
#include <string>

#include "document/common/SetupDocument.h"
#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "listing/ListingLines.h"

namespace orvane::compare {

// The compare window: two set-up files of one model series, side by side, in the listing lines in
// which they differ. The whole comparison runs when the window loads, before it is first shown:
// the user picks the two files, each is loaded into a temporary document by its family's loader,
// listed and closed again, and the two listings are compared line by line by position. Every
// opening is a new comparison; the buttons then print the result, save it as a text file or close
// the window.
class frmCompareFile : public forms::Form {
public:
    frmCompareFile();

    // (1) model text, (0) path of the first file.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // (1) model text, (0) path of the second file.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // (0) the first file's difference lines, (1) the second's; item j of one belongs to item j of
    // the other.
    forms::ControlArray<forms::ListBox> ListBox{this, "ListBox"};
    forms::CommandButton TXTFileBut{this, "TXTFileBut"};
    forms::CommandButton PrintBut{this, "PrintBut"};
    forms::CommandButton ExitButton{this, "ExitButton"};

    // A click in one list selects the same index in the other.
    void ListBox_Click(int Index);
    // The printer dialog, then the print-out of the result once per copy.
    void PrintBut_Click();
    // The save dialog, then the report file at the chosen path.
    void TXTFileBut_Click();
    // Hides and closes the window.
    void ExitButton_Click();

    // The report of what the window shows (CompareReportFile): date, heading, then each file's two
    // label texts and its list items; CR LF after every line, Windows-1252.
    QByteArray CompareReportFile() const;

protected:
    // The comparison.
    void Form_Load() override;

private:
    enum class Outcome { Loaded, Cancelled, Failed };
    // Asks for one file, loads, lists and closes it; labels of the file are set on the way.
    Outcome readSetupFile(int file, forms::ControlArray<forms::Label> &labels, listing::Lines &lines);
    // The captions of a comparison that did not go through.
    void showNoFiles();

    bool m_german = false;
};

// The print-out of the compare window: per copy a bold heading with the date, then each file's
// bold label texts and its list items at column 10. No page header, no page number.
void PrintCompareResult(const float &Copies);

} // namespace orvane::compare
