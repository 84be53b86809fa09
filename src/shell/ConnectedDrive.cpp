/*
 * Carries out the Download and Upload commands between the active set-up document and the drive on
 * the main window's serial port. After the guards, Transfer identifies the drive, compares its
 * model word with the set-up's texts and, if they fit, runs StoreSetup or LoadSetup. The failed
 * match or the result word then picks a report from the command's own bilingual table, which goes
 * to status panel 1 and a message box. The hourglass and the status bar are held by a stack
 * object, so leaving Transfer restores them.
 */
#include "shell/ConnectedDrive.h"

#include <optional>

#include <QLoggingCategory>

#include "forms/Services.h"
#include "forms/Workspace.h"
#include "forms/basic.h"
#include "link/RO100Panel.h"
#include "link/TransferCheck.h"
#include "link/da300/DriveLink.h"
#include "shell/KYV32Main.h"
#include "shell/SetupTransfer.h"
#include "shell/frmComms.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"

namespace orvane::shell {

namespace {

// The warning threshold keeps the qCDebug lines in Transfer silent until a Qt logging rule such as
// orvane.transfer.debug=true switches them on.
Q_LOGGING_CATEGORY(lcTransfer, "orvane.transfer", QtWarningMsg)

namespace model = document::model;
// The start of a set-up's model text; word::DA300 has the same letters but is the answer of a
// drive.
constexpr std::string_view PlainDA300 = "DA300";

bool startsWith(const std::string &text, std::string_view prefix)
{
    return forms::StartsWithExact(text, prefix, prefix.size());
}

// English while the first language option is selected, German otherwise; read at each use.
bool english() { return forms::instance<frmOptions>().Language(0).Value(); }

// Holds both languages of one text as bare pointers and picks one only when now() runs. It does
// not own the characters, so use string literals, which live as long as the static tables below.
struct Text {
    const char *english = nullptr;
    const char *german = nullptr;
    // Must not be called on an empty text, because a std::string cannot be built from a null
    // pointer. The shell:: prefix is needed since the member english hides the function of that
    // name.
    std::string now() const { return shell::english() ? english : german; }
    // Looks at the English pointer alone, so a text needs both languages or neither.
    bool empty() const { return english == nullptr; }
};

// A report of a command: its text for status panel 1 (none: the box text), the box text, icon
// and title (none: the command's title).
struct Report {
    Text status;
    // Required in each report that is shown: show() reads it without testing for empty, while
    // status and title may be left out.
    Text box;
    int icon = forms::mb::Exclamation;
    Text title;
};

// Filled by position in downloadTexts() and uploadTexts(). A member added or moved here must be
// added or moved at the same place in both tables; neighbours of the same type would otherwise
// swap their texts without a compile error.
struct CommandTexts {
    Text title;
    Text connecting;
    Text connectedRO100; // "Z100" or "RO100"
    Text connectedR300I;
    Text connectedDA300;
    Report linkFailure;
    Report unrecognised;
    Report mismatchALinnet;
    Report mismatchAMarabou;
    Report mismatchB;
    Report mismatchC;
    Report mismatchD;
    Report completeRO100;
    Report completeDA300;
    Report softOn; // a download only
    Report sizeIncorrect;
    Report failed;
};

constexpr int Critical = forms::mb::Critical;
constexpr int Exclamation = forms::mb::Exclamation;
constexpr int Information = forms::mb::Information;

// Serves SizeIncorrectReport twice: as the short text for status panel 1 and as the box title in
// place of the command's own.
const Text ModelErrorTitle{"Inverter Model Error!", "Umrichtermodell-Fehler!"};
const Report SizeIncorrectReport{
    ModelErrorTitle,
    {"Inverter Connected is Different to Selected File!!\nCheck Inverter Model Reference.",
     "Angeschlossener Umrichter stimmt nicht mit ausgewählter Datei überein.\nUmrichtermodell-Bezeichnung "
     "überprüfen."},
    Critical,
    ModelErrorTitle};
// The result "Failed" of either procedure.
const Report FailedReport{
    {"Communications Failed !!", "Kommunikation fehlgeschlagen"},
    {"Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads.\nCheck Software Lock "
     "is Off (Set B31 to 01).",
     "Kommunikation fehlgeschlagen\nÜberprüfen Sie ob der Umrichter eingeschaltet ist\nÜberprüfen Sie alle "
     "Kommunikationskabel\nParametersicherung muß Aus sein (b31 auf 01 einstellen)"},
    Critical,
    {}};
// Shared by both commands. The empty status puts the box text into panel 1 too, and the empty
// title gives the box the title of the command that ran.
const Report MismatchBReport{
    {},
    {"Program Data is for an >kTORVA< ZN fulmar and the connected drive is an >kTORVA< ZN linnet/marabou.",
     "Programmdaten sind für >kTORVA< ZN fulmar; angeschlossener Umrichter ist jedoch >kTORVA< ZN linnet/marabou."},
    Exclamation,
    {}};

// The table is built on the first call and lasts until the program ends, so references into it
// stay valid. As it holds both languages, a change of the language option needs no rebuilding.
const CommandTexts &downloadTexts()
{
    // Names linnet and marabou together and so fills both mismatchA members; the upload table has
    // a separate sentence for each.
    static const Report mismatchA{
        {},
        {"Program Data is for an >kTORVA< ZN linnet/marabou and the connected drive is an >kTORVA< ZN fulmar.",
         "Programmdaten sind für >kTORVA< ZN linnet/marabou; angeschlossener Umrichter ist jedoch >kTORVA< ZN "
         "fulmar."},
        Exclamation,
        {}};
    static const CommandTexts texts{
        {"Download Message", "Sende-Nachricht"},
        {"Connecting to Inverter...", "Verbindung zu Umrichter herstellen"},
        {"Connected to >kTORVA< ZN Series Inverter", "Verbunden mit >kTORVA<-Umrichter ZN-Serie"},
        {"Connected to >kTORVA< ZN titan series Inverter", "Verbunden mit >kTORVA<-Umrichter ZN titan-Serie"},
        {"Connected to >kTORVA< Series Inverter", "Verbunden mit >kTORVA<-Umrichter Serie"},
        {{"Communications Failed !!", "Kommunikation fehlgeschlagen !!"},
         {"Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads.",
          "Kommunikation fehlgeschlagen !!\nÜberprüfen Sie ob der Umrichter eingeschaltet ist.\nÜberprüfen Sie alle "
          "Kommunikationskabel."},
         Critical,
         {}},
        {{},
         {"Software does not recognise inverter connected !!",
          "Software kann angeschlossenen Umrichter nicht identifizieren !!"},
         Exclamation,
         {}},
        mismatchA,
        mismatchA,
        MismatchBReport,
        {{},
         {"Program Data is for an >kTORVA< titan and the connected drive is an DA300.",
          "Programmdaten sind für >kTORVA< titan; angeschlossener Umrichter ist jedoch DA300."},
         Exclamation,
         {}},
        {{},
         {"Program Data is for an DA300 and the connected drive is an >kTORVA< ZN titan.",
          "Programmdaten sind für DA300; angeschlossener Umrichter ist jedoch >kTORVA< ZN titan."},
         Exclamation,
         {}},
        {{},
         {"Connected to >kTORVA< ZN Series Inverter & Download Complete.",
          "Angeschlossen an >kTORVA< ZN-Umrichter; Sendevorgang abgeschlossen"},
         Information,
         {}},
        {{},
         {"Connected to >kTORVA< ZN titan Inverter & Download Complete.",
          "Angeschlossen an >kTORVA< ZN titan-Umrichter; Sendevorgang abgeschlossen"},
         Information,
         {}},
        {{"Software Lock or Inverter Running Warning !!", "Warnung 'Parametersicherung' oder 'Umrichter läuft'"},
         {"Software Lock or Inverter Running Warning !!\nCheck Inverter is in the Stop Condition.\nCheck Software "
          "Lock is Off (Set B31 to 01).\nRetry Download after checking the above.",
          "Warnung 'Parametersicherung' oder 'Umrichter läuft'\nUmrichter muß gestoppt sein\nParametersicherung muß "
          "Aus sein (b31 auf 01 einstellen)\nNach Ausführen obiger Punkte Senden wiederholen"},
         Critical,
         {}},
        SizeIncorrectReport,
        FailedReport,
    };
    return texts;
}

const CommandTexts &uploadTexts()
{
    // Fills both complete members, so an upload ends with the same sentence for either family.
    static const Report complete{
        {},
        {"Connected to >kTORVA< ZN Inverter & Upload Complete.",
         "Angeschlossen an >kTORVA< ZN-Umrichter; Empfangsvorgang abgeschlossen"},
        Information,
        {}};
    // The softOn member is left empty here, which makes resultReport() return null for that word.
    static const CommandTexts texts{
        {"Upload Message", "Empfangs-Nachricht"},
        {"Connecting to Inverter...", "Verbindung zu Umrichter herstellen..."},
        {"Connected to >kTORVA< Inverter", "Verbunden mit >kTORVA<-Umrichter"},
        {"Connected to >kTORVA< ZN titan Inverter", "Verbunden mit >kTORVA< ZN titan"},
        {"Connected to ? Series Inverter", "Verbunden mit ?-Serie"},
        {{"Communications Failed !!", "Kommunikation fehlgeschlagen"},
         {"Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads.",
          "Kommunikation fehlgeschlagen\nÜberprüfen Sie ob der Umrichter eingeschaltet ist\nÜberprüfen Sie alle "
          "Kommunikationskabel"},
         Critical,
         {}},
        {{},
         {"Software does not recognise inverter connected !!",
          "Software kann angeschlossenen Umrichter nicht identifizieren"},
         Exclamation,
         {}},
        {{},
         {"Program Data is for an >kTORVA< ZN linnet and the connected drive is an >kTORVA< ZN fulmar.",
          "Programmdaten sind für >kTORVA< ZN linnet; angeschlossener Umrichter ist jedoch >kTORVA< ZN fulmar."},
         Exclamation,
         {}},
        {{},
         {"Program Data is for an >kTORVA< ZN marabou and the connected drive is an >kTORVA< ZN fulmar.",
          "Programmdaten sind für >kTORVA< ZN marabou; angeschlossener Umrichter ist jedoch >kTORVA< ZN fulmar."},
         Exclamation,
         {}},
        MismatchBReport,
        {{},
         {"Program Data is for an >kTORVA< ZN titan and the connected drive is an DA300.",
          "Programmdaten sind für >kTORVA< ZN titan; angeschlossener Umrichter ist jedoch DA300."},
         Exclamation,
         {}},
        {{},
         {"Program Data is for an DA300 and the connected drive is an R300I.",
          "Programmdaten sind für DA300; angeschlossener Umrichter ist jedoch R300I"},
         Exclamation,
         {}},
        complete,
        complete,
        {},
        SizeIncorrectReport,
        FailedReport,
    };
    return texts;
}

// What a failed check of the drive's answers adds after the "Failed" report: its own box, in
// the command's title, with the critical icon.
std::string checkText(const link::TransferCheck &check)
{
    // Read once, so that all parts of the message are in the same language.
    const bool en = english();
    const char *const dontRun = en ? "Do not run the inverter before a Download has completed successfully."
                                   : "Umrichter erst nach einem erfolgreichen Sendevorgang betreiben.";
    switch (check.fault) {
    case link::CheckFault::Inconsistent: {
        std::string seen;
        if (check.outOfStep)
            seen = en ? "a reading of its memory did not keep in step with the requests.\n"
                      : "eine Lesung seines Speichers blieb nicht im Takt der Anfragen.\n";
        else
            seen = en ? "two readings of its memory differ.\n" : "zwei Lesungen seines Speichers weichen voneinander ab.\n";
        // Joins heading, cause and consequence. For an English download with two differing
        // readings the last lines are "two readings of its memory differ." and "Nothing has been
        // sent."
        return (en ? std::string("Inconsistent Answers !!\nThe inverter's answers were not consistent: ")
                   : std::string("Uneinheitliche Antworten !!\nDie Antworten des Umrichters waren nicht einheitlich: ")) +
               seen +
               (en ? (check.download ? "Nothing has been sent." : "Nothing has been uploaded.")
                   : (check.download ? "Es wurde nichts gesendet." : "Es wurde nichts empfangen."));
    }
    case link::CheckFault::Differs: {
        // What was seen: the bytes the inverter sent back are not those sent. A garbled answer
        // differs as much as a memory that does not hold the set-up, so neither is claimed.
        std::string text = en ? "Verification Failed !!\nWhat the inverter sent back differs from what was sent"
                              : "Überprüfung fehlgeschlagen !!\nWas der Umrichter zurückgesandt hat, weicht vom "
                                "Gesendeten ab";
        // An empty parameter means that only bytes outside the parameters differ. With "A01" the
        // English sentence ends in ", first at parameter A01."
        if (!check.parameter.empty())
            text += (en ? ", first at parameter " : ", zuerst bei Parameter ") + check.parameter;
        else
            text += en ? ", only in bytes that no parameter owns" : ", nur in Bytes, die keinem Parameter gehören";
        return text + ".\n" + dontRun;
    }
    // Here there is no comparison to report, so the text says only that the memory may not hold
    // the set-up and adds the same warning as above.
    case link::CheckFault::NotReadBack:
        return std::string(en ? "Verification Failed !!\nThe set-up sent could not be read back: the inverter's "
                                "memory may not hold it.\n"
                              : "Überprüfung fehlgeschlagen !!\nDas gesendete Setup konnte nicht zurückgelesen "
                                "werden: der Speicher des Umrichters enthält es möglicherweise nicht.\n") +
               dontRun;
    }
    // Reached only by a fault that the switch does not name; the text is then empty.
    return {};
}

// Panel 1 first, then the box.
void show(frmMain &main, const Report &report, const CommandTexts &texts)
{
    // Fetched before the panel is set because it also stands in for a missing status text.
    const std::string box = report.box.now();
    main.sbStatusBar.setPanelText(1, report.status.empty() ? box : report.status.now());
    forms::MsgBox(box, forms::mb::OkOnly | report.icon, (report.title.empty() ? texts.title : report.title).now());
}

const Report &matchReport(const document::SetupDocument &doc, ModelMatch match, const CommandTexts &texts)
{
    switch (match) {
    case ModelMatch::LinkFailure: return texts.linkFailure;
    case ModelMatch::Unrecognised: return texts.unrecognised;
    case ModelMatch::MismatchA:
        // CheckModelMatch() returns MismatchA only for captions beginning with linnet or marabou,
        // so one that is not linnet is marabou.
        return startsWith(doc.Caption(), model::Linnet) ? texts.mismatchALinnet : texts.mismatchAMarabou;
    case ModelMatch::MismatchB: return texts.mismatchB;
    case ModelMatch::MismatchC: return texts.mismatchC;
    case ModelMatch::MismatchD: return texts.mismatchD;
    case ModelMatch::Proceed: break;
    }
    // Proceed has no report, but a reference must be returned; Transfer never calls this function
    // with Proceed.
    return texts.unrecognised;
}

// The report of a store or load result word; null for a word that has none.
const Report *resultReport(const document::SetupDocument &doc, const std::string &result, const CommandTexts &texts)
{
    // Success is the one result whose report depends on the set-up's family.
    if (result == "OK")
        return IsDA300FamilySetup(doc) ? &texts.completeDA300 : &texts.completeRO100;
    if (result == "Failed")
        return &texts.failed;
    if (result == "SizeIncorrect")
        return &texts.sizeIncorrect;
    if (result == "SoftOn" && !texts.softOn.box.empty())
        return &texts.softOn;
    // Also the way out if the word is still "Download" or "Upload"; Transfer then shows no report.
    return nullptr;
}

// From the hourglass to the offline texts: whichever way the command leaves, the pointer and
// the status bar are back to idle.
class Online {
public:
    Online(frmMain &main, const CommandTexts &texts) : m_main(main)
    {
        forms::services().cursor->setBusy(true);
        main.sbStatusBar.setPanelText(1, texts.connecting.now());
        main.sbStatusBar.setPanelText(4, "Online..");
    }
    // Runs on each return from Transfer and also when an exception passes through it. The language
    // is read afresh, so the idle text follows the option as it stands at the end.
    ~Online()
    {
        forms::services().cursor->setBusy(false);
        m_main.sbStatusBar.setPanelText(1, IdleStatusText(english() ? Language::English : Language::German));
        m_main.sbStatusBar.setPanelText(4, "Offline");
    }
    // A copy would run the destructor a second time and could show the idle state while the
    // command is still at work.
    Online(const Online &) = delete;
    Online &operator=(const Online &) = delete;

private:
    frmMain &m_main;
};

enum class Direction { Download, Upload };

// Both commands past their guards and the confirmation: identification, model match, the
// transfer with its progress window, the report.
void Transfer(frmMain &main, document::SetupDocument &doc, Direction direction)
{
    const CommandTexts &texts = direction == Direction::Download ? downloadTexts() : uploadTexts();
    // Must stay a named object: a temporary would be destroyed at the end of this statement and
    // set the panels to offline before the drive is asked. The report boxes below open while it is
    // still alive, and the idle text replaces theirs afterwards.
    Online online(main, texts);

    const std::string modelWord = IdentifyConnectedModel(main, doc);
    // With "Dunno" or "Failed" the connecting text stays until the report replaces it. A word of
    // the right family is announced as connected even if the match below then turns the drive
    // down.
    if (IsFamilyWord(doc, modelWord)) {
        // Past the guard, the last branch can only mean Z100 or RO100.
        const Text &connected = modelWord == word::R300I   ? texts.connectedR300I
                                : modelWord == word::DA300 ? texts.connectedDA300
                                                           : texts.connectedRO100;
        main.sbStatusBar.setPanelText(1, connected.now());
    }
    const ModelMatch match = CheckModelMatch(doc, modelWord);
    // The match is logged by its number in ModelMatch: 0 is Proceed, 3 is MismatchA and 6 is
    // MismatchD.
    qCDebug(lcTransfer) << (direction == Direction::Download ? "download" : "upload") << doc.InvModel.Text().c_str()
                        << "connected:" << modelWord.c_str() << "match:" << static_cast<int>(match);
    // Leaves before StoreSetup or LoadSetup is called, so with a drive that does not fit no set-up
    // is transferred either way.
    if (match != ModelMatch::Proceed) {
        show(main, matchReport(doc, match, texts), texts);
        return;
    }

    if (ProgressSwitch == "ON")
        PrepareProgressWindow(modelWord);
    // Used in both directions: it goes in as the name of the command and is read afterwards as the
    // result word.
    std::string mode = direction == Direction::Download ? "Download" : "Upload";
    // Drops a check left from an earlier transfer, so that the one taken below belongs to this
    // transfer.
    link::takeTransferCheck();
    try {
        if (direction == Direction::Download)
            StoreSetup(doc.family(), mode);
        else
            LoadSetup(doc.family(), mode);
    } catch (...) {
        // Done here whatever ProgressSwitch says, so a failing transfer does not leave the window
        // open. The exception goes on to the caller and passes Online on its way.
        UnloadProgressWindow();
        throw;
    }
    if (ProgressSwitch == "ON")
        UnloadProgressWindow();
    qCDebug(lcTransfer) << "result:" << mode.c_str();

    // Taken whatever the result was, and before a box opens, so that it does not linger until the
    // next transfer.
    const std::optional<link::TransferCheck> check = link::takeTransferCheck();
    if (const Report *report = resultReport(doc, mode, texts))
        show(main, *report, texts);
    // A second box after the general report. A check that comes with another result word is not
    // shown.
    if (check && mode == "Failed")
        forms::MsgBox(checkText(*check), forms::mb::OkOnly | forms::mb::Critical, texts.title.now());
}

} // namespace

bool IsDA300FamilySetup(const document::SetupDocument &doc)
{
    // The family is decided by the model text, whereas CheckModelMatch() tells the RO100-family
    // models apart by the caption.
    const std::string &text = doc.InvModel.Text();
    return startsWith(text, model::Titan) || startsWith(text, PlainDA300);
}

bool IsFamilyWord(const document::SetupDocument &doc, const std::string &modelWord)
{
    // For a titan set-up "R300I" belongs to the family and "Z100" does not; for a fulmar set-up it
    // is the other way round.
    if (IsDA300FamilySetup(doc))
        return modelWord == word::DA300 || modelWord == word::R300I;
    return modelWord == word::Z100 || modelWord == word::RO100;
}

std::string IdentifyConnectedModel(frmMain &main, const document::SetupDocument &doc)
{
    // Both link calls expect a flag for German, hence the negation.
    const bool german = !english();
    if (IsDA300FamilySetup(doc))
        return link::da300::ProbeDriveSeries(link::da300::LinkContext{main.MSComm1, CommTimeoutSeconds, german});
    // DetectPanelModel hands back its word through this string, while the probe above returns it
    // directly.
    std::string result;
    link::DetectPanelModel(main.MSComm1, CommTimeoutSeconds, german, result);
    return result;
}

ModelMatch CheckModelMatch(const document::SetupDocument &doc, const std::string &modelWord)
{
    // Must come before the family test: "Failed" belongs to neither family and would otherwise be
    // reported as an unrecognised inverter.
    if (modelWord == word::Failed)
        return ModelMatch::LinkFailure;
    if (!IsFamilyWord(doc, modelWord))
        return ModelMatch::Unrecognised;
    // The word can now only be DA300 or R300I. A titan set-up proceeds with R300I and gives
    // MismatchC with DA300; a plain DA300 set-up proceeds with DA300 and gives MismatchD with
    // R300I.
    if (IsDA300FamilySetup(doc)) {
        const std::string &text = doc.InvModel.Text();
        if (startsWith(text, model::Titan) && modelWord == word::DA300)
            return ModelMatch::MismatchC;
        if (startsWith(text, PlainDA300) && modelWord == word::R300I)
            return ModelMatch::MismatchD;
        return ModelMatch::Proceed;
    }
    const std::string &caption = doc.Caption();
    // Linnet and marabou proceed with Z100, fulmar with RO100. A linnet caption and the word
    // "RO100" therefore give MismatchA, a fulmar caption and "Z100" give MismatchB.
    if ((startsWith(caption, model::Linnet) || startsWith(caption, model::Marabou)) && modelWord == word::RO100)
        return ModelMatch::MismatchA;
    if (startsWith(caption, model::Fulmar) && modelWord == word::Z100)
        return ModelMatch::MismatchB;
    // A caption that begins with none of the three names also ends here, with either word of the
    // family.
    return ModelMatch::Proceed;
}

void DownloadCommand(frmMain &main)
{
    // The state of the menu item is the guard, so a call from elsewhere does nothing either while
    // the item is disabled.
    if (!main.mnuFileDownload.Enabled())
        return;
    document::SetupDocument *doc = document::activeSetupDocument();
    if (!doc)
        return;
    // Kept in a variable so that question and title cannot differ in language.
    const bool inEnglish = english();
    // Asked before Transfer starts, so cancelling leaves the port, the pointer and the status bar
    // untouched. The first button, OK, is the default.
    const int answer = forms::MsgBox(
        inEnglish ? "The setup currently in the Inverter will be overwritten !\nAre you sure you want to download now ?"
                  : "Frequenzumrichter SETUP wird überschrieben\nDOWNLOAD jetzt starten?",
        forms::mb::Question | forms::mb::OkCancel | forms::mb::DefaultButton1,
        inEnglish ? "Download Warning" : "DOWNLOAD Warnung");
    if (answer == forms::mb::Cancel)
        return;
    Transfer(main, *doc, Direction::Download);
}

void UploadCommand(frmMain &main)
{
    if (!main.mnuFileUpload.Enabled())
        return;
    // No question is asked here: with an active set-up the upload starts at once, and without one
    // the command ends silently.
    if (document::SetupDocument *doc = document::activeSetupDocument())
        Transfer(main, *doc, Direction::Upload);
}

} // namespace orvane::shell
