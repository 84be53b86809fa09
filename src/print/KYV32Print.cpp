/*
 * Prints a set-up as a listing, line by line, with texts, values and change marks read from the
 * active document's controls as each line is printed. The print commands of the families enter
 * through printCopies, which wraps printJobs: each copy sets its font, prints the page header and
 * runs the body, where printRows walks the family's table and prints each row by its kind and
 * shape. A row is put together in steps: code and description go to their columns, the line stays
 * open, and printValue adds the value and ends it.
 */
#include "print/KYV32Print.h"

#include <cmath>

#include <QLocale>

#include "document/common/ActiveControls.h"
#include "document/common/ParameterCatalogue.h"
#include "document/common/RefuseNoDocument.h"
#include "forms/Services.h"
#include "forms/basic.h"
#include "document/common/ChangeMarking.h"
#include "platform/Printer.h"
#include "print/PrintRows.h"

namespace orvane::print {

namespace {

using document::active::caption;
using document::active::control;
using document::active::selected;
using document::active::toolTip;
using document::active::typed;
using document::active::valueText;

const document::SetupDocument &activeDoc() { return document::active::document(); }

platform::Printer &printer() { return platform::ThePrinter(); }

// Rounds to the nearest column, halves away from zero, because the columns are kept as floats: 30
// stays 30 and 9.6 becomes 10.
int column(const float &c) { return static_cast<int>(std::lround(c)); }

bool english() { return document::languageSelected(0); }

const document::Parameter &parameter(const document::ParameterCatalogue &catalogue, std::string_view code)
{
    // A code the catalogue does not know raises a run-time error here, so a wrong table row stops
    // the print-out at that row instead of following a null pointer.
    const document::Parameter *p = catalogue.find(code);
    if (!p)
        forms::raise(forms::err::InvalidProcedureCall);
    return *p;
}

bool changed(const forms::Control &c) { return c.BackColor() == document::ChangedColor; }

// A terminal row printed directly: code and description at their columns, then the value.
void printTerminalRow(const std::string &code, const std::string &description, const std::string &value,
                      bool marked)
{
    printer().printAt(column(CodeColumn), code);
    printer().printAt(column(DescriptionColumn), description);
    printValue(value, marked);
}

} // namespace

void PrintParamLabel(const std::int16_t &k)
{
    printer().printAt(column(CodeColumn), toolTip("Tab1T", k));
    printer().printAt(column(DescriptionColumn), caption("Tab1T", k));
}

void PrintParamRow(const std::int16_t &k, const std::int16_t &i)
{
    PrintParamLabel(k);
    const auto &box = typed<forms::TextBox>("Tab1P", i);
    printValue(box.Text(), changed(box));
}

void printValue(const std::string &value, bool marked)
{
    // The mark itself starts at the value column and pushes the value two characters to the right,
    // so a changed 50.0 prints as "* 50.0".
    printer().printAt(column(ValueColumn), marked ? ChangeMark + value : value);
    printer().endLine();
}

void printBlankLine() { printer().endLine(); }

void printHeading(int n)
{
    printer().setFontBold(true);
    printer().printAt(column(CodeColumn), activeDoc().TabSetup.tab(n).caption);
    printer().endLine();
    printer().setFontBold(false);
}

void PrintPageHeader(const float &Column1, const float &Column2, const float &Column3)
{
    (void)Column2;
    const bool inEnglish = english();
    platform::Printer &p = printer();
    // Bold is still on when the header is done; in the row tables a page heading follows, and
    // printHeading switches it off after its own line.
    p.setFontBold(true);
    p.endLine();
    p.printAt(column(Column1), inEnglish ? "Orvane Print-Out." : "Orvane Ausdruck.");
    p.printAt(column(Column3), (inEnglish ? "Date:" : "Datum:") + shortDateText() + (inEnglish ? "  Page:" : "  Seite:") +
                                   forms::Str(p.Page()) + " ");
    p.endLine();
    p.endLine();
    p.printAt(column(Column1), activeDoc().Caption());
    p.endLine();
    p.endLine();
    // The title stays on its line whatever a file brought into it.
    p.printAt(column(Column1), forms::OneLineText(activeDoc().ProjectText.Text()));
    p.endLine();
    p.endLine();
}

void printPageBreak()
{
    printer().NewPage();
    PrintPageHeader(CodeColumn, DescriptionColumn, ValueColumn);
}

std::string shortDateText()
{
    return QLocale().toString(forms::services().clock->now().date(), QLocale::ShortFormat).toStdString();
}

void printJobs(const float &Copies, const std::function<void()> &body)
{
    // A file would keep only the last job: there the copies follow one another in one job.
    const bool oneJob = printer().printsToFile();
    // A fractional count is cut down, so 2.5 gives two copies. Zero or less gives none, though a
    // printer that writes a file still gets the EndDoc after the loop.
    for (float copy = 1; copy <= Copies; ++copy) {
        platform::Printer &p = printer();
        if (oneJob && copy > 1)
            p.NewCopy();
        // The loop repeats the body for each copy, so the printer's own count has to be 1: a count
        // of 3 in both places would ask for nine copies.
        p.setCopies(1);
        p.setFontName("Arial");
        p.setFontSize(8);
        body();
        if (!oneJob)
            printer().EndDoc();
    }
    if (oneJob)
        printer().EndDoc();
}

void printCopies(const float &Copies, const std::function<void()> &body)
{
    // The header belongs to the repeated body, so each copy opens with it and not just the first.
    printJobs(Copies, [&] {
        PrintPageHeader(CodeColumn, DescriptionColumn, ValueColumn);
        body();
    });
}

float askPrinterCopies(forms::CommonDialog &dialog)
{
    dialog.Flags = PrinterDialogFlags;
    dialog.Copies = 1;
    dialog.ShowPrinter();
    return static_cast<float>(dialog.Copies);
}

void finishPrintCommand(std::optional<forms::RunTimeError> failure, bool german)
{
    platform::Printer &p = printer();
    // Ending the document can fail too and must not hide an earlier error: the first failure is
    // kept, and one from EndDoc is reported only when the print itself went through.
    try {
        p.EndDoc();
    } catch (const forms::RunTimeError &e) {
        if (!failure)
            failure = e;
    }
    // As the file commands report a file they could not write: the device, then the system's reason.
    if (failure)
        platform::reportPrintFailure(*failure, german, p.DeviceName());
}

void printRows(const document::ParameterCatalogue &catalogue, std::span<const PrintRow> rows, bool fulmar)
{
    for (const PrintRow &row : rows) {
        if (!document::listedIn(row.variant, fulmar))
            continue;
        switch (row.kind) {
        case PrintKind::Heading:
            printHeading(row.page);
            continue;
        case PrintKind::Blank:
            printBlankLine();
            continue;
        case PrintKind::Break:
            printPageBreak();
            continue;
        case PrintKind::SubHeading:
            printer().printAt(column(CodeColumn), caption(std::string(row.button), -1));
            printer().endLine();
            continue;
        case PrintKind::Parameter:
            break;
        }
        // Only parameter rows come this far, as the other kinds continue with the next row. The
        // label number finds the caption control, the index the value box or toggle, and the two
        // can differ.
        const document::Parameter &p = parameter(catalogue, row.code);
        const auto k = static_cast<std::int16_t>(p.label);
        const auto i = static_cast<std::int16_t>(p.index);
        const std::string group(p.group);
        switch (row.shape) {
        case document::RowShape::Number:
            PrintParamRow(k, i);
            break;
        case document::RowShape::Choice: {
            PrintParamLabel(k);
            const forms::ComboBox &list = p.list(activeDoc());
            printValue(list.Text(), changed(list));
            break;
        }
        case document::RowShape::OptionPair:
            PrintParamLabel(k);
            // Button 1 is printed with the mark whenever button 0 is not selected, so a pair with
            // neither selected also prints as changed.
            if (selected(group, 0))
                printValue(caption(group, 0), false);
            else
                printValue(caption(group, 1), true);
            break;
        case document::RowShape::Avr:
            PrintParamLabel(k);
            // With no button selected the value stays empty and the line open.
            for (int button = 0; button <= 2; ++button) {
                if (selected(group, button)) {
                    printValue(caption(group, button), button != 2);
                    break;
                }
            }
            break;
        case document::RowShape::MultiSpeed:
            printTerminalRow(toolTip("Multi", k), caption("Multi", k), valueText(i),
                             changed(typed<forms::TextBox>("Tab1P", i)));
            break;
        case document::RowShape::InputTerminal:
            printTerminalRow(toolTip("InputButton", k), caption("InputButton", k), valueText(i),
                             changed(typed<forms::TextBox>("Tab1P", i)));
            break;
        case document::RowShape::InputContact:
            printTerminalRow(toolTip("InputToggle", i), caption("InputButton", i), caption("InputToggle", i),
                             control("InputToggle", i).FontBold());
            break;
        case document::RowShape::FwContact:
            printTerminalRow(toolTip("InputToggle", i), typed<forms::TextBox>("FWText", -1).Text(),
                             caption("InputToggle", i), control("InputToggle", i).FontBold());
            break;
        case document::RowShape::OutputContact:
            // The description comes from the label of the function row named in labelOf, which
            // parameterRow fills for this shape; the toggle supplies the code, the value and the
            // mark.
            printTerminalRow(toolTip("OutputToggle", i), caption("Tab1T", parameter(catalogue, row.labelOf).label),
                             caption("OutputToggle", i), control("OutputToggle", i).FontBold());
            break;
        }
    }
}

void PrintSetup(const document::SetupDocument &doc, const float &Copies)
{
    // The document passed in only picks the family's listing. The values still come from the
    // active document, so the two must be the same one. Whatever is not RO100 prints as DA300.
    if (doc.family() == document::DocumentFamily::RO100)
        PrintRO100Setup(Copies);
    else
        PrintDA300Setup(Copies);
}

} // namespace orvane::print
