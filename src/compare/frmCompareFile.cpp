/*
 * Compares two set-up files through their listings, then prints or saves what the window shows.
 * Loading the window runs the comparison: each file in turn fills one listing and two label
 * captions, the model captions decide whether the series match, and the differing lines go into
 * the two lists. The report and the print-out take their results from those labels and lists
 * alone, so they still work after the temporary documents are closed. The file dialogs share the
 * main window's common dialog, whose fields are therefore set anew before each of them.
 */
#include "compare/frmCompareFile.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <QLoggingCategory>

#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "forms/files.h"
#include "link/SetupFileRecords.h"
#include "compare/CompareHost.h"
#include "listing/SetupListing.h"
#include "platform/Printer.h"
#include "print/KYV32Print.h"

namespace orvane::compare {

namespace {

Q_LOGGING_CATEGORY(lcCompare, "orvane.compare", QtWarningMsg)

// The open dialogs: the file must exist (1000 hex), the path must exist (800 hex), no read-only
// check box (4).
constexpr std::int32_t OpenDialogFlags = 0x1804;
// The save dialog: ask before replacing a file (2), no read-only check box (4).
constexpr std::int32_t SaveDialogFlags = 6;
// The characters of the model texts that must agree.
constexpr int SeriesLength = 18;
// What a failed load leaves in the path.
constexpr const char *LoadFailed = "Failed";

// In each pair of texts below, index 0 is English and index 1 German; text() relies on that order.
constexpr const char *NoDifferences[] = {"No Differences Found!", "Keine Unterschiede festgestellt!"};
constexpr const char *NoInformation[] = {"No Information", "Keine Informationen!"};
constexpr const char *NoFileLoaded[] = {"No File Loaded", "Keine Datei geladen!"};
constexpr const char *ReportHeading[] = {"Compare Routine Differences Between Files.",
                                         "Vergleichs Routine von Dateien."};
constexpr const char *DateLabel[] = {"Date:", "Datum:"};
constexpr const char *WindowCaption[] = {"Compare Files", "Vergleiche Dateien"};

// Taking a reference to an array of exactly two texts makes a table of another length a compile
// error, so neither index can run past the end.
const char *text(const char *const (&texts)[2], bool german) { return texts[german ? 1 : 0]; }

// A temporary document: closed without the save question (and so never saved) once the caller
// has done with it, or when the caller leaves on an error.
class TemporaryDocument {
public:
    // Only a weak reference is kept, so this object does not prolong the document's life. If the
    // document has gone by the time of close(), there is nothing left to do.
    explicit TemporaryDocument(document::SetupDocument &doc) : m_doc(doc.weak_from_this()) {}
    ~TemporaryDocument()
    {
        // Destructors are noexcept by default, so a run-time error that escaped here would end the
        // program; it is logged instead.
        try {
            close();
        } catch (const forms::RunTimeError &e) {
            qCDebug(lcCompare, "closing a temporary document after an error: error %d", e.number());
        }
    }
    TemporaryDocument(const TemporaryDocument &) = delete;
    TemporaryDocument &operator=(const TemporaryDocument &) = delete;

    void close()
    {
        // The locked pointer keeps the form alive until this function ends, even if Unload drops
        // its other owners.
        const std::shared_ptr<forms::Form> form = m_doc.lock();
        // Reset before the work, so that the destructor's call after an explicit close() finds
        // nothing to do.
        m_doc.reset();
        if (!form || !form->isLoaded())
            return;
        auto &doc = static_cast<document::SetupDocument &>(*form);
        // Must be set before Unload runs, or the save question could come up.
        doc.FileChange.setText("No");
        doc.Unload();
    }

private:
    std::weak_ptr<forms::Form> m_doc;
};

} // namespace

frmCompareFile::frmCompareFile() : Form("frmCompareFile")
{
    setCaption(WindowCaption[0]);
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    setWidth(6690);
    setHeight(4155);
    setScaleSize(6600, 3780);

    // In both arrays index 1, the model, sits above index 0, the path: tops 120 and 360 for the
    // first file, 1800 and 2040 for the second.
    struct LabelDesign {
        forms::ControlArray<forms::Label> *array;
        int index;
        const char *caption;
        int top;
    };
    for (const LabelDesign &d : {LabelDesign{&Label1, 1, "1st Inverter", 120},
                                 LabelDesign{&Label1, 0, "1st File Settings", 360},
                                 LabelDesign{&Label2, 1, "2nd Inverter", 1800},
                                 LabelDesign{&Label2, 0, "2nd File Settings", 2040}}) {
        forms::Label &label = d.array->Load(d.index);
        label.setCaption(d.caption);
        label.Move(120, d.top, 6375, 255);
    }
    // Both lists end at 120 + 6375 = 6495, the same right edge as the Exit button at 5400 + 1095.
    ListBox.Load(0).Move(120, 600, 6375, 1035);
    ListBox.Load(1).Move(120, 2280, 6375, 1035);
    ListBox.on(&forms::ListBox::Click, [this](int index) { ListBox_Click(index); });

    // Picture buttons: a disk and a printer.
    TXTFileBut.setStyle(1);
    TXTFileBut.setPicture("Save");
    TXTFileBut.Move(2880, 3360, 1215, 375);
    TXTFileBut.Click = [this] { TXTFileBut_Click(); };
    PrintBut.setStyle(1);
    PrintBut.setPicture("Print");
    PrintBut.Move(4200, 3360, 1095, 375);
    PrintBut.Click = [this] { PrintBut_Click(); };
    ExitButton.setCaption("Exit");
    ExitButton.Move(5400, 3360, 1095, 375);
    ExitButton.Click = [this] { ExitButton_Click(); };
}

void frmCompareFile::Form_Load()
{
    CompareHost &host = compareHost();
    // The loaders run without the progress window; it comes back on every way out.
    host.setProgressSwitch("OFF");
    // The object lives outside the try block, so the switch is still "OFF" while the catch block
    // runs and goes back to "ON" only as the function is left.
    struct SwitchBack {
        CompareHost &host;
        ~SwitchBack() { host.setProgressSwitch("ON"); }
    } switchBack{host};

    // Kept in a member for readSetupFile and showNoFiles. The print and save buttons ask the host
    // again instead.
    m_german = host.germanSelected();
    if (m_german) {
        setCaption(WindowCaption[1]);
        ExitButton.setCaption("Beenden");
    }

    try {
        // Fresh and empty for every comparison.
        auto lines = std::make_unique<std::array<listing::Lines, 2>>();
        for (int file = 0; file < 2; ++file) {
            // Cancelling ends quietly, while a failure beeps and replaces the captions. A cancel
            // at the second dialog leaves the first file's labels filled and adds nothing to the
            // lists.
            switch (readSetupFile(file, file == 0 ? Label1 : Label2, (*lines)[file])) {
            case Outcome::Loaded:
                break;
            case Outcome::Cancelled:
                return;
            case Outcome::Failed:
                showNoFiles();
                return;
            }
        }

        const std::string first = Label1(1).Caption();
        const std::string second = Label2(1).Caption();
        // Model texts that differ only from character 19 on still count as one series.
        if (forms::Left(first, SeriesLength) != forms::Left(second, SeriesLength)) {
            if (m_german)
                forms::MsgBox("Erster Umrichter Serie " + first + "\nZweiter Umrichter Serie " + second +
                                  "\nDateien können nicht verglichen werden!",
                              forms::mb::Exclamation, "Dateien sind nicht kompatibel!");
            else
                forms::MsgBox("First Selected Inverter Series " + first + "\nSecond Selected Inverter Series " + second +
                                  "\nFiles Cannot Be Compared!",
                              forms::mb::Exclamation, "Compare Incompatibility");
            showNoFiles();
            return;
        }

        // By position: a line missing in one listing shifts every later one.
        const listing::Lines &a = (*lines)[0];
        const listing::Lines &b = (*lines)[1];
        // The first empty line of the first listing ends the loop, and the size test comes first
        // so that a full listing is not read past its end. Lines "A", "B", "C" against "A", "X",
        // "C" give one item in each list, "B" and "X".
        for (int i = 0; i < listing::LinesSize && !a[i].empty(); ++i) {
            if (a[i] != b[i]) {
                ListBox(0).AddItem(a[i]);
                ListBox(1).AddItem(b[i]);
            }
        }
        // Both lists grow together, so the count of the first stands for both. The text added here
        // also makes sure that item 0 exists for the selection below.
        if (ListBox(0).ListCount() == 0) {
            ListBox(0).AddItem(text(NoDifferences, m_german));
            ListBox(1).AddItem(text(NoDifferences, m_german));
        }
        // Its click selects item 0 of the other list too.
        ListBox(0).setListIndex(0);
    } catch (const forms::RunTimeError &e) {
        // Run-time errors from the dialogs, the loaders and the listing end here. A temporary
        // document open at that moment has already been closed by its destructor during the
        // unwinding.
        qCDebug(lcCompare, "comparison ended by error %d", e.number());
        showNoFiles();
    }
}

// Labels are set only after a successful load, so a cancel or a failed load leaves them as they
// were. Run-time errors are not caught here but go on to Form_Load.
frmCompareFile::Outcome frmCompareFile::readSetupFile(int file, forms::ControlArray<forms::Label> &labels,
                                                       listing::Lines &lines)
{
    CompareHost &host = compareHost();
    forms::CommonDialog &dialog = host.commonDialog();
    if (file == 0)
        dialog.DialogTitle = m_german ? "Wähle 1ste Datei" : "Select 1st File";
    else
        dialog.DialogTitle = m_german ? "Wähle 2te Datei" : "Select 2nd File";
    dialog.Filter = m_german ? "Umrichter Datei (*.ISF)|*.ISF" : "Inverter Setup Files (*.ISF)|*.ISF";
    dialog.Flags = OpenDialogFlags;
    // Cleared because the dialog is shared: a name left from an earlier use would make a cancelled
    // dialog look like a choice in the test below.
    dialog.FileName = "";
    dialog.ShowOpen();
    std::string path = dialog.FileName;
    if (path.empty())
        return Outcome::Cancelled;

    const document::DocumentFamily family = link::SetupFileKindTest(path);
    host.resetProgressBar();

    // Only the document the loader makes is read, listed and closed; the user's stay as they are.
    const std::vector<forms::Form *> before = forms::Workspace::current().children();
    // The loader reports a failure by overwriting path, so path is what gets tested and shown from
    // here on, not dialog.FileName.
    host.loadSetupFile(family, path);
    document::SetupDocument *made = document::activeSetupDocument();
    // The active document counts only if it was not open before the load. If the user had document
    // A open and A is still the active one, it is found in the earlier list and the result is
    // Failed, so A is never unloaded.
    if (!made || std::ranges::find(before, made) != before.end()) {
        qCDebug(lcCompare, "file %d: the loader made no document", file + 1);
        return Outcome::Failed;
    }
    // Set up before the test for a failed load, because such a load can leave a new document
    // behind that has to be closed as well.
    TemporaryDocument temporary(*made);
    if (path == LoadFailed) {
        qCDebug(lcCompare, "file %d: the load failed", file + 1);
        return Outcome::Failed;
    }

    // Model text and listing have to be taken before close(), after which made may point to a
    // destroyed document.
    const std::string model = made->InvModel.Text();
    labels(0).setCaption(path);
    labels(1).setCaption(model);
    listing::ListSetup(*made, lines);
    // Closed here and not left to the destructor, so that an error in closing reaches Form_Load
    // instead of only being logged.
    temporary.close();
    return Outcome::Loaded;
}

// Overwrites the captions of both files even if the first one loaded, so the window does not show
// half a comparison. The lists are left alone.
void frmCompareFile::showNoFiles()
{
    forms::Beep();
    Label1(0).setCaption(text(NoInformation, m_german));
    Label2(0).setCaption(text(NoInformation, m_german));
    Label1(1).setCaption(text(NoFileLoaded, m_german));
    Label2(1).setCaption(text(NoFileLoaded, m_german));
}

void frmCompareFile::ListBox_Click(int Index)
{
    // Both lists hold the same number of items, so an index taken from one exists in the other: a
    // click on item 2 of the upper list selects item 2 of the lower.
    const int other = Index == 0 ? 1 : 0;
    ListBox(other).setListIndex(ListBox(Index).ListIndex());
}

void frmCompareFile::PrintBut_Click()
{
    CompareHost &host = compareHost();
    const bool german = host.germanSelected();
    // The error is kept until after the try block, so that finishPrintCommand runs after success,
    // cancel and run-time error alike. A cancelled dialog leaves failure empty, just as success
    // does.
    std::optional<forms::RunTimeError> failure;
    try {
        const float copies = print::askPrinterCopies(host.commonDialog());
        PrintCompareResult(copies);
    } catch (const forms::RunTimeError &e) {
        if (e.number() != forms::err::CancelSelected)
            failure = e;
    }
    print::finishPrintCommand(failure, german);
}

// Builds the whole report in memory and touches no file. With one difference it has 13 lines: 4
// for date and heading, 4 for the first file, 1 empty, 4 for the second.
QByteArray frmCompareFile::CompareReportFile() const
{
    const bool german = compareHost().germanSelected();
    forms::LineWriter file;
    file.writeLine(text(DateLabel, german) + print::shortDateText());
    file.writeLine();
    file.writeLine(text(ReportHeading, german));
    file.writeLine();
    // Each file: its two label texts, an empty line, its list items.
    const auto section = [&file](const forms::ControlArray<forms::Label> &labels, const forms::ListBox &list) {
        file.writeLine(labels(0).Caption());
        file.writeLine(labels(1).Caption());
        file.writeLine();
        for (const std::string &item : list.items())
            file.writeLine(item);
    };
    section(Label1, ListBox(0));
    file.writeLine();
    section(Label2, ListBox(1));
    return file.bytes();
}

void frmCompareFile::TXTFileBut_Click()
{
    CompareHost &host = compareHost();
    const bool german = host.germanSelected();
    forms::CommonDialog &dialog = host.commonDialog();
    dialog.DialogTitle = "TXT Save As";
    dialog.Filter = "Text File (*.TXT)|*.TXT";
    dialog.Flags = SaveDialogFlags;
    dialog.FileName = "";
    dialog.ShowSave();
    const std::string path = dialog.FileName;
    // An empty name means that no file was chosen, as it was cleared before the dialog opened.
    if (path.empty())
        return;
    try {
        // Complete or not there: a file of that name stays whole when the write fails.
        forms::atomicWrite(path, CompareReportFile());
    } catch (const forms::RunTimeError &e) {
        // The report is built inside the try block too, so its run-time errors get the same
        // message as a failed write. Errors from the dialog itself pass to the caller.
        forms::MsgBox(forms::errorReportText(e, german, path), forms::mb::Critical,
                      text(WindowCaption, german));
    }
}

void frmCompareFile::ExitButton_Click()
{
    // Hidden first, so the window is off the screen while it unloads.
    Hide();
    Unload();
}

void PrintCompareResult(const float &Copies)
{
    // The window is looked up among the loaded forms and not passed in. Without one the call
    // raises before any print job starts.
    const frmCompareFile *window = forms::Workspace::current().loadedInstance<frmCompareFile>();
    if (!window)
        forms::raise(forms::err::ObjectVariableNotSet);
    const float copies = forms::CInt(Copies);
    // The function passed in prints one copy. It holds a plain pointer to the window, which must
    // therefore stay loaded until printJobs returns.
    print::printJobs(copies, [window] {
        platform::Printer &p = platform::ThePrinter();
        const int column = static_cast<int>(print::CodeColumn);
        const bool german = compareHost().germanSelected();
        auto line = [&](const std::string &t) {
            p.printAt(column, t);
            p.endLine();
        };
        p.setFontBold(true);
        p.endLine();
        p.printAt(column, german ? "Orvane Ausdruck." : "Orvane Print-Out.");
        // Shares the line with the title, because printAt leaves the line open until endLine.
        p.printAt(static_cast<int>(print::ValueColumn), text(DateLabel, german) + print::shortDateText());
        p.endLine();
        p.endLine();
        line(text(ReportHeading, german));
        p.endLine();
        // Each file: its two label texts in bold, a blank line, its list items.
        const auto section = [&](const forms::ControlArray<forms::Label> &labels, const forms::ListBox &list) {
            // Bold has to be switched on again here, as the section before turned it off for its
            // items.
            p.setFontBold(true);
            line(labels(0).Caption());
            line(labels(1).Caption());
            p.setFontBold(false);
            p.endLine();
            for (const std::string &item : list.items())
                line(item);
        };
        section(window->Label1, window->ListBox(0));
        p.endLine();
        p.endLine();
        section(window->Label2, window->ListBox(1));
    });
}

} // namespace orvane::compare
