// Download and Upload: the identification of the connected drive, the model match, the reports
// of both commands in both languages, the progress window and the way out of every run.

#include <gtest/gtest.h>

#include <map>

#include "TransferFixture.h"
#include "link/TransferCheck.h"
#include "shell/frmBrowser.h"

using namespace orvane;
using namespace orvane::transfertest;
using shell::ModelMatch;

namespace {

// These three icon values go into the report tables and are compared as part of the box flags,
// combined with OkOnly. The trace text holds a box's title and wording but not its icon.
constexpr int Critical = forms::mb::Critical;
constexpr int Exclamation = forms::mb::Exclamation;
constexpr int Information = forms::mb::Information;

// The five model texts serve both as the text a document is made with and as lookup keys, so they
// are compared whole. Linnet and marabou behave alike in the model match, but the upload reports
// name them separately.
const std::string Linnet = ">kTORVA< ZN linnet 0.4";
const std::string Marabou = ">kTORVA< ZN marabou 2.2";
const std::string Fulmar = ">kTORVA< ZN fulmar 2.2";
const std::string Titan = ">kTORVA< ZN titan 11";
const std::string PlainDA300 = "DA300 110 LF";

// The test's own statement of the family, kept apart from shell::IsDA300FamilySetup so that the
// two can be compared. It knows the two exact texts and no prefixes: "DA300xyz" would give false
// here.
bool da300Family(const std::string &model) { return model == Titan || model == PlainDA300; }

// ------------------------------------------------------------------------------ model match

TEST_F(TransferTest, ModelMatchOfEveryDocumentAndWord)
{
    using M = ModelMatch;
    // The order of these words is the column order of the table below. A word added here needs a
    // sixth-plus-one entry in every row, because the loop indexes the row by the word's position.
    const std::vector<std::string> words = {"Z100", "RO100", "DA300", "R300I", "Dunno", "Failed"};
    // A word of the other family gives Unrecognised, just as "Dunno" does, and "Failed" gives
    // LinkFailure for every model. Linnet with "RO100", for example, is MismatchA, while linnet
    // with "R300I" is Unrecognised.
    const std::map<std::string, std::vector<M>> table = {
        {Linnet, {M::Proceed, M::MismatchA, M::Unrecognised, M::Unrecognised, M::Unrecognised, M::LinkFailure}},
        {Marabou, {M::Proceed, M::MismatchA, M::Unrecognised, M::Unrecognised, M::Unrecognised, M::LinkFailure}},
        {Fulmar, {M::MismatchB, M::Proceed, M::Unrecognised, M::Unrecognised, M::Unrecognised, M::LinkFailure}},
        {Titan, {M::Unrecognised, M::Unrecognised, M::MismatchC, M::Proceed, M::Unrecognised, M::LinkFailure}},
        {PlainDA300, {M::Unrecognised, M::Unrecognised, M::Proceed, M::MismatchD, M::Unrecognised, M::LinkFailure}},
    };
    for (const auto &[model, outcomes] : table) {
        // The caption and the model text both come from the same string here; the next test
        // changes them one at a time to show which of them is read.
        SetupDocument &doc = document(model);
        EXPECT_EQ(shell::IsDA300FamilySetup(doc), da300Family(model)) << model;
        for (std::size_t w = 0; w < words.size(); ++w)
            EXPECT_EQ(shell::CheckModelMatch(doc, words[w]), outcomes[w]) << model << " with " << words[w];
    }
}

TEST_F(TransferTest, FamilyAndVariantAreToldByExactPrefixes)
{
    // One document is enough, because the family is worked out from the current model text at each
    // call and not remembered from when the document was made.
    SetupDocument &titan = document(Titan);
    // "DA300" in its first five characters makes a DA300-family set-up, whatever follows.
    for (const auto &[model, da300] : std::vector<std::pair<std::string, bool>>{
             {"DA300", true}, {"DA300xyz", true}, {"da300 110", false}, {"DA30", false}, {">kTORVA< ZN Titan", false}}) {
        // "DA30" is one character short and "da300 110" differs in case, so both give false.
        // ">kTORVA< ZN Titan" fails on its capital T alone.
        titan.InvModel.setText(model);
        EXPECT_EQ(shell::IsDA300FamilySetup(titan), da300) << model;
    }
    // An RO100-family caption of no known variant proceeds with either word; the variant is
    // told by the caption, not by the model text.
    SetupDocument &fulmar = document(Fulmar);
    // "fulma" lacks the last letter of the variant. The model text still says fulmar, which would
    // give MismatchB with "Z100" if the variant were read from there.
    fulmar.setCaption(">kTORVA< ZN fulma 2.2");
    EXPECT_EQ(shell::CheckModelMatch(fulmar, "Z100"), ModelMatch::Proceed);
    EXPECT_EQ(shell::CheckModelMatch(fulmar, "RO100"), ModelMatch::Proceed);
    // The caption now says marabou while the model text still says fulmar. "RO100" is therefore a
    // mismatch, where a true fulmar would proceed.
    fulmar.setCaption(">kTORVA< ZN marabou 2.2");
    EXPECT_EQ(shell::CheckModelMatch(fulmar, "RO100"), ModelMatch::MismatchA);
}

// -------------------------------------------------------------------------- identification

TEST_F(TransferTest, IdentificationAsksTheDriveByTheFamilyOfTheDocument)
{
    // The scripted answer and the expected word are separate fields because they can differ: in
    // the last row the drive is a Z100, but the question put to it is the one for the titan
    // family.
    struct Case {
        std::string model;
        std::string scripted; // what the drive is made to answer
        bool scriptedAsDA300;
        const char *word;
    } cases[] = {
        {Marabou, "Z100", false, "Z100"},       {Fulmar, "RO100", false, "RO100"},
        {Linnet, "Dunno", false, "Dunno"},      {Linnet, "Failed", false, "Failed"},
        {Titan, "DA300", true, "DA300"},        {PlainDA300, "R300I", true, "R300I"},
        {Titan, "Dunno", true, "Dunno"},        {Titan, "Failed", true, "Failed"},
        // Lower-case letters make no DA300-family set-up: the panel detection runs.
        {"da300 110", "RO100", false, "RO100"},
        // An RO100-family drive on a titan set-up: the series byte decides, no panel keys.
        {Titan, "Z100", false, "Failed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model + " / " + c.scripted);
        // The lower-case model borrows a titan document and then has its model text overwritten.
        // This shows that the request follows the text and not the document's origin.
        SetupDocument &doc = document(c.model.starts_with("da300") ? Titan : c.model);
        if (c.model.starts_with("da300"))
            doc.InvModel.setText(c.model);
        // The flag chooses which family's drive is scripted, independently of the document, which
        // is what allows the row with an RO100-family drive on a titan set-up.
        testsupport::ScriptedPeer &peer = drive(c.scriptedAsDA300, c.scripted);
        EXPECT_EQ(shell::IdentifyConnectedModel(mainForm(), doc), c.word);
        // The port must be closed again however the identification ends, "Dunno" and "Failed"
        // included. Exactly one open matched by one close also rules out a second attempt with the
        // other family's request.
        EXPECT_FALSE(mainForm().MSComm1.PortOpen());
        EXPECT_EQ(peer.opens, peer.closes);
        EXPECT_EQ(peer.opens, 1);
        // The input mode stays as the identification left it after the port is closed, so it can
        // be read here: binary for the DA300 family, text for the panel detection.
        EXPECT_EQ(mainForm().MSComm1.InputMode(),
                  shell::IsDA300FamilySetup(doc) ? platform::InputModes::Binary : platform::InputModes::Text);
        // The first five bytes sent tell which request went out. At least five must have been
        // sent, which holds for the "Failed" rows too, since there the question is asked and the
        // answer is what fails.
        if (shell::IsDA300FamilySetup(doc))
            EXPECT_EQ(link::hexBytes(Bytes(peer.sent.begin(), peer.sent.begin() + 5)), "01 05 03 00 06");
        else
            EXPECT_EQ(link::hexBytes(Bytes(peer.sent.begin(), peer.sent.begin() + 5)), "01 09 05 00 0C");
    }
}

// ------------------------------------------------------------- the commands' report tables

struct Report {
    // Long reports give the status bar a short heading of their own, while the one-line reports
    // leave this null and show the same text in both places.
    const char *status; // null: the box text
    const char *box;
    // One of the three icon constants above; expectOneRun joins it to OkOnly before comparing.
    int icon;
    // Usually the title of the command, but the SizeIncorrect reports carry their own title, so it
    // has to be stored with each report.
    const char *title;
};

// The texts of one command in one language.
struct CommandTable {
    bool download;
    bool german;
    const char *connecting;
    // Holds the four words that name a drive. "Dunno" and "Failed" have no entry, so the caller
    // must test the word before looking it up.
    std::map<std::string, const char *> connected; // by model word
    // Keys come from two stages: "link", "unrecognised" and the letters A to D stand for the
    // identification and match, the rest for the procedure's result. "link" and "Failed" are kept
    // apart because the latter's text also mentions the software lock. A missing key means that no
    // report is expected.
    std::map<std::string, Report> reports;          // by outcome or result
    // Panel 1 must show this text after every run that got past the confirmation, whether it
    // succeeded or not.
    const char *idle;
};

// Titles of the ordinary reports, one for each command and language.
const char *const DlT = "Download Message";
const char *const DlTDe = "Sende-Nachricht";
const char *const UlT = "Upload Message";
const char *const UlTDe = "Empfangs-Nachricht";

// Four tables, download before upload and English before German in each. The table is built on the
// first call and shared afterwards, so the references handed out stay valid for the whole test
// run.
const std::vector<CommandTable> &commandTables()
{
    // The texts are compared character by character, so their differences in wording and
    // punctuation count. The German connecting text, for example, ends in three dots for an upload
    // and in none for a download. The upload tables have no "SoftOn" entry, so that result is
    // expected to pass without a report there.
    static const std::vector<CommandTable> tables = {
        {true,
         false,
         "Connecting to Inverter...",
         {{"Z100", "Connected to >kTORVA< ZN Series Inverter"},
          {"RO100", "Connected to >kTORVA< ZN Series Inverter"},
          {"R300I", "Connected to >kTORVA< ZN titan series Inverter"},
          {"DA300", "Connected to >kTORVA< Series Inverter"}},
         {{"link",
           {"Communications Failed !!",
            "Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads.", Critical, DlT}},
          {"unrecognised", {nullptr, "Software does not recognise inverter connected !!", Exclamation, DlT}},
          {"A linnet",
           {nullptr,
            "Program Data is for an >kTORVA< ZN linnet/marabou and the connected drive is an >kTORVA< ZN fulmar.",
            Exclamation, DlT}},
          {"A marabou",
           {nullptr,
            "Program Data is for an >kTORVA< ZN linnet/marabou and the connected drive is an >kTORVA< ZN fulmar.",
            Exclamation, DlT}},
          {"B",
           {nullptr,
            "Program Data is for an >kTORVA< ZN fulmar and the connected drive is an >kTORVA< ZN linnet/marabou.",
            Exclamation, DlT}},
          {"C",
           {nullptr, "Program Data is for an >kTORVA< titan and the connected drive is an DA300.", Exclamation, DlT}},
          {"D",
           {nullptr, "Program Data is for an DA300 and the connected drive is an >kTORVA< ZN titan.", Exclamation,
            DlT}},
          {"OK RO100",
           {nullptr, "Connected to >kTORVA< ZN Series Inverter & Download Complete.", Information, DlT}},
          {"OK DA300",
           {nullptr, "Connected to >kTORVA< ZN titan Inverter & Download Complete.", Information, DlT}},
          {"SoftOn",
           {"Software Lock or Inverter Running Warning !!",
            "Software Lock or Inverter Running Warning !!\nCheck Inverter is in the Stop Condition.\nCheck Software "
            "Lock is Off (Set B31 to 01).\nRetry Download after checking the above.",
            Critical, DlT}},
          {"SizeIncorrect",
           {"Inverter Model Error!",
            "Inverter Connected is Different to Selected File!!\nCheck Inverter Model Reference.", Critical,
            "Inverter Model Error!"}},
          {"Failed",
           {"Communications Failed !!",
            "Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads.\nCheck Software "
            "Lock is Off (Set B31 to 01).",
            Critical, DlT}}},
         "Offline Programming Mode"},
        {true,
         true,
         "Verbindung zu Umrichter herstellen",
         {{"Z100", "Verbunden mit >kTORVA<-Umrichter ZN-Serie"},
          {"RO100", "Verbunden mit >kTORVA<-Umrichter ZN-Serie"},
          {"R300I", "Verbunden mit >kTORVA<-Umrichter ZN titan-Serie"},
          {"DA300", "Verbunden mit >kTORVA<-Umrichter Serie"}},
         {{"link",
           {"Kommunikation fehlgeschlagen !!",
            "Kommunikation fehlgeschlagen !!\nÜberprüfen Sie ob der Umrichter eingeschaltet ist.\nÜberprüfen Sie "
            "alle Kommunikationskabel.",
            Critical, DlTDe}},
          {"unrecognised",
           {nullptr, "Software kann angeschlossenen Umrichter nicht identifizieren !!", Exclamation, DlTDe}},
          {"A linnet",
           {nullptr,
            "Programmdaten sind für >kTORVA< ZN linnet/marabou; angeschlossener Umrichter ist jedoch >kTORVA< ZN "
            "fulmar.",
            Exclamation, DlTDe}},
          {"A marabou",
           {nullptr,
            "Programmdaten sind für >kTORVA< ZN linnet/marabou; angeschlossener Umrichter ist jedoch >kTORVA< ZN "
            "fulmar.",
            Exclamation, DlTDe}},
          {"B",
           {nullptr,
            "Programmdaten sind für >kTORVA< ZN fulmar; angeschlossener Umrichter ist jedoch >kTORVA< ZN "
            "linnet/marabou.",
            Exclamation, DlTDe}},
          {"C",
           {nullptr, "Programmdaten sind für >kTORVA< titan; angeschlossener Umrichter ist jedoch DA300.",
            Exclamation, DlTDe}},
          {"D",
           {nullptr, "Programmdaten sind für DA300; angeschlossener Umrichter ist jedoch >kTORVA< ZN titan.",
            Exclamation, DlTDe}},
          {"OK RO100",
           {nullptr, "Angeschlossen an >kTORVA< ZN-Umrichter; Sendevorgang abgeschlossen", Information, DlTDe}},
          {"OK DA300",
           {nullptr, "Angeschlossen an >kTORVA< ZN titan-Umrichter; Sendevorgang abgeschlossen", Information,
            DlTDe}},
          {"SoftOn",
           {"Warnung 'Parametersicherung' oder 'Umrichter läuft'",
            "Warnung 'Parametersicherung' oder 'Umrichter läuft'\nUmrichter muß gestoppt sein\nParametersicherung "
            "muß Aus sein (b31 auf 01 einstellen)\nNach Ausführen obiger Punkte Senden wiederholen",
            Critical, DlTDe}},
          {"SizeIncorrect",
           {"Umrichtermodell-Fehler!",
            "Angeschlossener Umrichter stimmt nicht mit ausgewählter Datei überein.\nUmrichtermodell-Bezeichnung "
            "überprüfen.",
            Critical, "Umrichtermodell-Fehler!"}},
          {"Failed",
           {"Kommunikation fehlgeschlagen",
            "Kommunikation fehlgeschlagen\nÜberprüfen Sie ob der Umrichter eingeschaltet ist\nÜberprüfen Sie alle "
            "Kommunikationskabel\nParametersicherung muß Aus sein (b31 auf 01 einstellen)",
            Critical, DlTDe}}},
         "Offline Programmier-Modus"},
        {false,
         false,
         "Connecting to Inverter...",
         {{"Z100", "Connected to >kTORVA< Inverter"},
          {"RO100", "Connected to >kTORVA< Inverter"},
          {"R300I", "Connected to >kTORVA< ZN titan Inverter"},
          {"DA300", "Connected to ? Series Inverter"}},
         {{"link",
           {"Communications Failed !!",
            "Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads.", Critical, UlT}},
          {"unrecognised", {nullptr, "Software does not recognise inverter connected !!", Exclamation, UlT}},
          {"A linnet",
           {nullptr, "Program Data is for an >kTORVA< ZN linnet and the connected drive is an >kTORVA< ZN fulmar.",
            Exclamation, UlT}},
          {"A marabou",
           {nullptr, "Program Data is for an >kTORVA< ZN marabou and the connected drive is an >kTORVA< ZN fulmar.",
            Exclamation, UlT}},
          {"B",
           {nullptr,
            "Program Data is for an >kTORVA< ZN fulmar and the connected drive is an >kTORVA< ZN linnet/marabou.",
            Exclamation, UlT}},
          {"C",
           {nullptr, "Program Data is for an >kTORVA< ZN titan and the connected drive is an DA300.", Exclamation,
            UlT}},
          {"D", {nullptr, "Program Data is for an DA300 and the connected drive is an R300I.", Exclamation, UlT}},
          {"OK RO100", {nullptr, "Connected to >kTORVA< ZN Inverter & Upload Complete.", Information, UlT}},
          {"OK DA300", {nullptr, "Connected to >kTORVA< ZN Inverter & Upload Complete.", Information, UlT}},
          {"SizeIncorrect",
           {"Inverter Model Error!",
            "Inverter Connected is Different to Selected File!!\nCheck Inverter Model Reference.", Critical,
            "Inverter Model Error!"}},
          {"Failed",
           {"Communications Failed !!",
            "Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads.\nCheck Software "
            "Lock is Off (Set B31 to 01).",
            Critical, UlT}}},
         "Offline Programming Mode"},
        {false,
         true,
         "Verbindung zu Umrichter herstellen...",
         {{"Z100", "Verbunden mit >kTORVA<-Umrichter"},
          {"RO100", "Verbunden mit >kTORVA<-Umrichter"},
          {"R300I", "Verbunden mit >kTORVA< ZN titan"},
          {"DA300", "Verbunden mit ?-Serie"}},
         {{"link",
           {"Kommunikation fehlgeschlagen",
            "Kommunikation fehlgeschlagen\nÜberprüfen Sie ob der Umrichter eingeschaltet ist\nÜberprüfen Sie alle "
            "Kommunikationskabel",
            Critical, UlTDe}},
          {"unrecognised",
           {nullptr, "Software kann angeschlossenen Umrichter nicht identifizieren", Exclamation, UlTDe}},
          {"A linnet",
           {nullptr,
            "Programmdaten sind für >kTORVA< ZN linnet; angeschlossener Umrichter ist jedoch >kTORVA< ZN fulmar.",
            Exclamation, UlTDe}},
          {"A marabou",
           {nullptr,
            "Programmdaten sind für >kTORVA< ZN marabou; angeschlossener Umrichter ist jedoch >kTORVA< ZN fulmar.",
            Exclamation, UlTDe}},
          {"B",
           {nullptr,
            "Programmdaten sind für >kTORVA< ZN fulmar; angeschlossener Umrichter ist jedoch >kTORVA< ZN "
            "linnet/marabou.",
            Exclamation, UlTDe}},
          {"C",
           {nullptr, "Programmdaten sind für >kTORVA< ZN titan; angeschlossener Umrichter ist jedoch DA300.",
            Exclamation, UlTDe}},
          {"D",
           {nullptr, "Programmdaten sind für DA300; angeschlossener Umrichter ist jedoch R300I", Exclamation,
            UlTDe}},
          {"OK RO100",
           {nullptr, "Angeschlossen an >kTORVA< ZN-Umrichter; Empfangsvorgang abgeschlossen", Information, UlTDe}},
          {"OK DA300",
           {nullptr, "Angeschlossen an >kTORVA< ZN-Umrichter; Empfangsvorgang abgeschlossen", Information, UlTDe}},
          {"SizeIncorrect",
           {"Umrichtermodell-Fehler!",
            "Angeschlossener Umrichter stimmt nicht mit ausgewählter Datei überein.\nUmrichtermodell-Bezeichnung "
            "überprüfen.",
            Critical, "Umrichtermodell-Fehler!"}},
          {"Failed",
           {"Kommunikation fehlgeschlagen",
            "Kommunikation fehlgeschlagen\nÜberprüfen Sie ob der Umrichter eingeschaltet ist\nÜberprüfen Sie alle "
            "Kommunikationskabel\nParametersicherung muß Aus sein (b31 auf 01 einstellen)",
            Critical, UlTDe}}},
         "Offline Programmier-Modus"},
    };
    return tables;
}

// Names the table in the failure output, for example "Upload German". The loops run the same rows
// through all four tables, and without this a failure could not be placed.
std::string tableName(const CommandTable &t)
{
    return std::string(t.download ? "Download" : "Upload") + (t.german ? " German" : " English");
}

class CommandTest : public TransferTest {
protected:
    // Sets the wanted choice and leaves the other index alone, so the tests rely on one choice
    // being enough to switch the language.
    void setLanguage(bool german) { options().Language(german ? 1 : 0).setValue(true); }

    // Goes through the menu handlers, so the confirmation, identification, match, transfer and
    // report all run as one command.
    void run(bool download)
    {
        if (download)
            mainForm().mnuFileDownload_Click();
        else
            mainForm().mnuFileUpload_Click();
    }

    // The trace of one command that got past its confirmation: connecting, the connected text
    // when the word is of the family, then the procedure (on proceed) and the report, then the
    // offline texts.
    static std::vector<std::string> expectedTrace(const CommandTable &t, bool da300, const std::string &modelWord,
                                                  const std::string &outcome, const std::string &procedureCall)
    {
        // An entry starting with "1 " or "4 " is a write to that status bar panel, and "box " is a
        // message box. An upload from a matching Z100 drive that ends well gives eight entries:
        // connecting, online, connected, the load call, the report in panel 1, its box, the idle
        // text and "4 Offline". A download has the confirmation in front, which makes nine.
        std::vector<std::string> out;
        // Only a download overwrites the drive, so only a download asks first. Its box shifts
        // every later entry by one, which matters to tests that pick entries by index.
        if (t.download)
            out.push_back(t.german ? "box DOWNLOAD Warnung: Frequenzumrichter SETUP wird überschrieben\nDOWNLOAD "
                                     "jetzt starten?"
                                   : "box Download Warning: The setup currently in the Inverter will be overwritten "
                                     "!\nAre you sure you want to download now ?");
        out.push_back(std::string("1 ") + t.connecting);
        out.push_back("4 Online..");
        // The family is the document's, not the drive's. A fulmar document with "Z100" still shows
        // the connected text before the mismatch is reported, whereas "Dunno" and "Failed" go
        // straight to the report.
        const bool familyWord = da300 ? (modelWord == "DA300" || modelWord == "R300I")
                                      : (modelWord == "Z100" || modelWord == "RO100");
        if (familyWord)
            out.push_back(std::string("1 ") + t.connected.at(modelWord));
        // Empty when the identification or the match stops the command, since the transfer
        // procedure must not be called then.
        if (!procedureCall.empty())
            out.push_back(procedureCall);
        // An empty outcome stands for a result word with no report: the idle texts follow the
        // procedure call directly.
        if (!outcome.empty()) {
            const Report &r = t.reports.at(outcome);
            // The status bar is written before the box opens, so the user sees the same message
            // behind it. A null status repeats the box text.
            out.push_back(std::string("1 ") + (r.status ? r.status : r.box));
            out.push_back(std::string("box ") + r.title + ": " + r.box);
        }
        // The two idle entries close the trace of every outcome, failures included.
        out.push_back(std::string("1 ") + t.idle);
        out.push_back("4 Offline");
        return out;
    }

    // Checks what every completed command must leave behind. The caller must have called
    // startTrace just before the run, because the trace, the pointer history and the box calls are
    // compared from their beginning.
    void expectOneRun(const std::vector<std::string> &expected, const std::string &outcome, const CommandTable &t)
    {
        EXPECT_EQ(trace, expected);
        // The busy pointer goes on once and off once. A second pair, or a missing false at the
        // end, would mean that part of the command handles the pointer separately or leaves it
        // busy.
        EXPECT_EQ(env.cursor.history, (std::vector<bool>{true, false}));
        EXPECT_EQ(progressWindow(), nullptr);
        // The emptiness test guards back(); if the box never came, the trace comparison above has
        // already failed.
        if (!outcome.empty() && !env.messageBox.calls.empty()) {
            EXPECT_EQ(env.messageBox.calls.back().flags, forms::mb::OkOnly | t.reports.at(outcome).icon);
        }
    }
};

// Every document with every word its family's identification can give, through both commands in
// both languages.
TEST_F(CommandTest, IdentificationAndMatchReportsOfBothCommands)
{
    struct Row {
        std::string model;
        const char *word;
        const char *outcome; // "" proceeds
    };
    // Five documents with four words each make 20 rows, and the four tables turn them into 80
    // runs. Words of the other family are absent because the identification asks by the document's
    // family and cannot return them.
    const std::vector<Row> rows = {
        {Linnet, "Z100", ""},           {Linnet, "RO100", "A linnet"},   {Linnet, "Dunno", "unrecognised"},
        {Linnet, "Failed", "link"},     {Marabou, "Z100", ""},           {Marabou, "RO100", "A marabou"},
        {Marabou, "Dunno", "unrecognised"}, {Marabou, "Failed", "link"}, {Fulmar, "Z100", "B"},
        {Fulmar, "RO100", ""},          {Fulmar, "Dunno", "unrecognised"}, {Fulmar, "Failed", "link"},
        {Titan, "DA300", "C"},          {Titan, "R300I", ""},            {Titan, "Dunno", "unrecognised"},
        {Titan, "Failed", "link"},      {PlainDA300, "DA300", ""},       {PlainDA300, "R300I", "D"},
        {PlainDA300, "Dunno", "unrecognised"}, {PlainDA300, "Failed", "link"},
    };
    // The documents are made once and used again in every run, so a state left behind by one
    // command would show up in a later one.
    std::map<std::string, SetupDocument *> docs;
    for (const std::string &model : {Linnet, Marabou, Fulmar, Titan, PlainDA300})
        docs[model] = &document(model);
    // The progress bar's maximum depends on the connected model and not on the document. It
    // appears in the trace as the number after "shown".
    const std::map<std::string, int> maxima = {{"Z100", 80}, {"RO100", 130}, {"DA300", 265}, {"R300I", 170}};

    for (const CommandTable &t : commandTables()) {
        for (const Row &row : rows) {
            SCOPED_TRACE(tableName(t) + ": " + row.model + " with " + row.word);
            SetupDocument &doc = *docs[row.model];
            // The commands work on the active document, and all five are open, so each row has to
            // bring its own to the front first.
            doc.userActivate();
            setLanguage(t.german);
            const bool da300 = da300Family(row.model);
            // The drive is scripted anew for each row, so the peer's state belongs to this run
            // alone.
            testsupport::ScriptedPeer &peer = drive(da300, row.word);
            // The trace starts after activation, language and drive are set, so that nothing
            // written by the preparation is counted as part of the command.
            startTrace();
            run(t.download);

            std::string call;
            std::string outcome = row.outcome;
            // Proceeding means that the procedure runs and reports success. For a titan with
            // "R300I" in a download, the call reads "store DA300 Download [shown 170 0
            // ............. #]": the bar's maximum, its value, and the two labels as they stand
            // before the first step.
            if (outcome.empty()) {
                call = std::string(t.download ? "store" : "load") + (da300 ? " DA300 " : " RO100 ") +
                       (t.download ? "Download" : "Upload") + " [shown " +
                       std::to_string(maxima.at(row.word)) + " 0 ............. #]";
                outcome = da300 ? "OK DA300" : "OK RO100";
            }
            expectOneRun(expectedTrace(t, da300, row.word, outcome, call), outcome, t);
            EXPECT_FALSE(peer.mismatch);
            EXPECT_FALSE(mainForm().MSComm1.PortOpen());
            // Neither command marks the document as changed, not even an upload that completes.
            EXPECT_EQ(doc.FileChange.Text(), "No");
        }
    }
}

// A series byte of 2: no connected text, the unrecognised drive.
TEST_F(CommandTest, SeriesByteTwoIsNotRecognised)
{
    // "Dunno" is answered by a drive of the document's own family, so the request itself works and
    // only the model remains unknown.
    document(Titan);
    drive(true, "Dunno");
    startTrace();
    mainForm().mnuFileUpload_Click();
    // Written out in full, without expectedTrace, so this sequence is also checked independently
    // of that helper. There is no confirmation because the command is an upload.
    EXPECT_EQ(trace, (std::vector<std::string>{"1 Connecting to Inverter...", "4 Online..",
                                               "1 Software does not recognise inverter connected !!",
                                               "box Upload Message: Software does not recognise inverter connected !!",
                                               "1 Offline Programming Mode", "4 Offline"}));
}

// The procedure's result word selects the report; a word without one shows nothing.
TEST_F(CommandTest, ResultReportsOfBothCommands)
{
    // One document of each family is enough here: once the match has passed, the success report
    // depends on the family and the other reports on the result word alone.
    SetupDocument &marabou = document(Marabou);
    SetupDocument &titan = document(Titan);
    for (const CommandTable &t : commandTables()) {
        for (SetupDocument *doc : {&marabou, &titan}) {
            const bool da300 = doc == &titan;
            // "Download" and "ok" have no report in any table, and "ok" shows that the word is
            // compared with regard to case. "SoftOn" has a report for downloads only.
            for (const char *word : {"OK", "Failed", "SoftOn", "SizeIncorrect", "Download", "ok"}) {
                SCOPED_TRACE(tableName(t) + (da300 ? " titan " : " marabou ") + word);
                doc->userActivate();
                setLanguage(t.german);
                // Each word matches its document, so every run reaches the procedure and the
                // result word decides what follows.
                const char *modelWord = da300 ? "R300I" : "Z100";
                drive(da300, modelWord);
                // This is the word the scripted procedure returns. It must be set before the
                // command runs.
                result = word;
                startTrace();
                run(t.download);
                // "OK" is split by family because the success texts differ for downloads; every
                // other word is itself the key of its report.
                std::string outcome = std::string(word) == "OK" ? (da300 ? "OK DA300" : "OK RO100") : word;
                // Clearing the outcome makes expectedTrace leave out the report. An upload with
                // "SoftOn" then goes from the load call straight to the idle text.
                if (!t.reports.contains(outcome))
                    outcome.clear();
                const std::string call = std::string(t.download ? "store" : "load") +
                                         (da300 ? " DA300 " : " RO100 ") + (t.download ? "Download" : "Upload") +
                                         " [shown " + (da300 ? "170" : "80") + " 0 ............. #]";
                expectOneRun(expectedTrace(t, da300, modelWord, outcome, call), outcome, t);
            }
        }
    }
}

// A failed check of the drive's answers adds one box after "Failed", saying what was seen: a
// read-back that differs (from a parameter, or only in bytes no parameter owns) is a difference on
// the line, not proof that the drive holds another set-up.
TEST_F(CommandTest, TheBoxAfterAFailedCheckSaysWhatWasSeen)
{
    // Shared by the English texts for a read-back that differs after a download. The cases with
    // inconsistent answers lack it, because nothing had been sent by then.
    const std::string dontRun = "\nDo not run the inverter before a Download has completed successfully.";
    struct Case {
        // The values are the fault, the parameter code, whether it was a download, and a flag that
        // matters for inconsistent answers: true gives the text about a reading out of step, false
        // the one about two readings that differ. An empty code on a difference means that no
        // parameter owns the bytes.
        link::TransferCheck check;
        bool german;
        std::string text;
    } cases[] = {
        {{link::CheckFault::Differs, "A020", true}, false,
         "Verification Failed !!\nWhat the inverter sent back differs from what was sent, first at parameter A020." +
             dontRun},
        {{link::CheckFault::Differs, "", true}, false,
         "Verification Failed !!\nWhat the inverter sent back differs from what was sent, only in bytes that no "
         "parameter owns." +
             dontRun},
        {{link::CheckFault::Differs, "A020", true}, true,
         "Überprüfung fehlgeschlagen !!\nWas der Umrichter zurückgesandt hat, weicht vom Gesendeten ab, zuerst bei "
         "Parameter A020.\nUmrichter erst nach einem erfolgreichen Sendevorgang betreiben."},
        {{link::CheckFault::Inconsistent, "", true, true}, false,
         "Inconsistent Answers !!\nThe inverter's answers were not consistent: a reading of its memory did not keep "
         "in step with the requests.\nNothing has been sent."},
        {{link::CheckFault::Inconsistent, "", false, false}, false,
         "Inconsistent Answers !!\nThe inverter's answers were not consistent: two readings of its memory "
         "differ.\nNothing has been uploaded."},
        {{link::CheckFault::Inconsistent, "", false, true}, true,
         "Uneinheitliche Antworten !!\nDie Antworten des Umrichters waren nicht einheitlich: eine Lesung seines "
         "Speichers blieb nicht im Takt der Anfragen.\nEs wurde nichts empfangen."},
    };
    SetupDocument &titan = document(Titan);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        titan.userActivate();
        setLanguage(c.german);
        drive(true, "R300I");
        // The extra box comes on top of the ordinary "Failed" report, so the procedure has to
        // return that word as well as leave a check behind.
        result = "Failed";
        // The check is noted from inside the transfer, after its steps, so that it is there when
        // the command reports. The lambda refers to the current case and is removed after the run,
        // before that reference ends.
        afterSteps = [&] { link::noteTransferCheck(c.check); };
        startTrace();
        // The check's own flag picks the command, so the text about sending or receiving always
        // belongs to the command that was run.
        run(c.check.download);
        afterSteps = nullptr;
        // (A download asks first whether to go on.)
        ASSERT_EQ(env.messageBox.calls.size(), c.check.download ? 3u : 2u);
        // The check's box is the last one. A download shows three boxes (confirmation, "Failed"
        // report, check) and an upload two.
        EXPECT_EQ(env.messageBox.calls.back().text, c.text);
        EXPECT_EQ(env.messageBox.calls.back().flags, forms::mb::OkOnly | forms::mb::Critical);
    }
    setLanguage(false);
}

// A run-time error in the identification: the procedure's own box, then the command's.
TEST_F(CommandTest, IdentificationErrorShowsItsBoxThenTheCommands)
{
    // Both ways of asking the drive are covered, since each family has its own request and either
    // may be the one that meets the error.
    for (bool titan : {false, true}) {
        SCOPED_TRACE(titan ? "titan" : "marabou");
        document(titan ? Titan : Marabou);
        testsupport::ScriptedPeer &peer = drive(titan, "Failed");
        // The error is raised when the port opens, before any request can go out; this is why
        // nothing may have been sent at the end of the pass.
        peer.openError = platform::serialerr::NoSuchPort;
        startTrace();
        mainForm().mnuFileUpload_Click();
        // An upload asks no confirmation, so the two boxes are the identification's own and the
        // command's link report.
        ASSERT_EQ(env.messageBox.calls.size(), 2u);
        EXPECT_EQ(env.messageBox.calls[0].title, "Communications Error");
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Critical);
        EXPECT_EQ(env.messageBox.calls[1].title, "Upload Message");
        EXPECT_EQ(env.messageBox.calls[1].text,
                  "Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads.");
        // The raised error does not skip the return to the idle texts.
        EXPECT_EQ(trace.back(), "4 Offline");
        EXPECT_TRUE(peer.sent.empty());
    }
}

// ------------------------------------------------------------------------- the way out

TEST_F(CommandTest, CancelAndTheButtonsWithoutADocumentChangeNothing)
{
    // No document: the menu items are disabled and the buttons do nothing.
    mainForm().mnuFileDownload.setEnabled(false);
    mainForm().mnuFileUpload.setEnabled(false);
    // A drive stands ready although none should be asked, so that an open count of 0 shows the
    // buttons did nothing rather than that there was nothing to reach.
    drive(false, "Z100");
    // Written before the trace starts, because a panel write is itself a trace entry.
    mainForm().sbStatusBar.setPanelText(1, "before");
    startTrace();
    for (const char *key : {"Download", "Upload"}) {
        forms::Toolbar::Button b;
        b.key = key;
        // The handler is called directly with a button that carries just its key, so the handler
        // itself has to notice that no document is there.
        mainForm().tbToolBar_ButtonClick(b);
    }
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(env.cursor.history.empty());
    EXPECT_EQ(scripted->peer.opens, 0);

    // Cancel in the confirmation.
    SetupDocument &doc = document(Marabou);
    // Opening a document enables the menu item that was disabled above. The cancel test would
    // prove little with a disabled item.
    ASSERT_TRUE(mainForm().mnuFileDownload.Enabled());
    mainForm().sbStatusBar.setPanelText(1, "before");
    startTrace();
    // The answer is queued before the click and is used up by the confirmation, the first box to
    // appear.
    env.messageBox.answerNext(forms::mb::Cancel);
    mainForm().mnuFileDownload_Click();
    ASSERT_EQ(env.messageBox.calls.size(), 1u);
    // The first button, OK, is the default, so pressing Enter starts the download.
    EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Question | forms::mb::OkCancel | forms::mb::DefaultButton1);
    // The single entry is the question itself: neither status panel is written before the user
    // agrees.
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_TRUE(env.cursor.history.empty());
    EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), "before");
    EXPECT_EQ(mainForm().sbStatusBar.PanelText(4), "Offline");
    EXPECT_EQ(scripted->peer.opens, 0);
    EXPECT_EQ(doc.FileChange.Text(), "No");
}

TEST_F(CommandTest, ABrowserAsActiveChildMakesBothCommandsDoNothing)
{
    document(Marabou);
    // The document stays open but is no longer the active child, so activeSetupDocument gives null
    // although a set-up exists.
    forms::Workspace::current().create<shell::frmBrowser>(std::string()).Show();
    ASSERT_EQ(document::activeSetupDocument(), nullptr);
    drive(false, "Z100");
    startTrace();
    mainForm().mnuFileDownload_Click();
    mainForm().mnuFileUpload_Click();
    // Not even the download's confirmation may appear, so the check for an active document has to
    // come before it.
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(env.cursor.history.empty());
    EXPECT_EQ(scripted->peer.opens, 0);
}

// A procedure that raises past the command (no procedure installed) still leaves the pointer
// and the status bar idle and the progress window gone.
TEST_F(CommandTest, AnErrorPastTheCommandStillEndsOffline)
{
    document(Fulmar);
    // "RO100" matches a fulmar, so the command gets through the match and reaches the procedure
    // that is missing.
    drive(false, "RO100");
    // Takes StoreSetup out for as long as this object lives. It is held in a named variable so
    // that it lasts until the end of the test.
    const app::Uninstalled noProcedure(shell::StoreSetup);
    startTrace();
    // The error leaves the handler instead of turning into a "Failed" report, so the clean-up
    // checked below has to happen while the exception passes through.
    EXPECT_THROW(mainForm().mnuFileDownload_Click(), forms::MissingHook);
    EXPECT_EQ(env.cursor.history, (std::vector<bool>{true, false}));
    EXPECT_EQ(progressWindow(), nullptr);
    EXPECT_EQ(mainForm().sbStatusBar.PanelText(1), "Offline Programming Mode");
    EXPECT_EQ(mainForm().sbStatusBar.PanelText(4), "Offline");
}

// Without progress steps the transfer runs without the window and reports as usual.
TEST_F(CommandTest, ProgressSwitchOffShowsNoWindow)
{
    document(Titan);
    drive(true, "R300I");
    // Switched off before the command starts, so the window is never prepared and the two steps
    // below have nothing to show.
    shell::ProgressSwitch = "OFF";
    sections = {"A001", "A002"};
    startTrace();
    mainForm().mnuFileUpload_Click();
    // Entries 0 to 2 are connecting, online and connected. The call has no "[shown ...]" part,
    // which is added when a window is up. Entry 4 is the report in panel 1 and entry 5 its box.
    EXPECT_EQ(trace.at(3), "load DA300 Upload");
    EXPECT_EQ(trace.at(5), "box Upload Message: Connected to >kTORVA< ZN Inverter & Upload Complete.");
    EXPECT_EQ(progressWindow(), nullptr);
}

// The command never writes FileChange: an upload that fails leaves the mark of unsaved changes.
TEST_F(CommandTest, AFailedUploadKeepsTheDocumentsUnsavedMark)
{
    for (const char *word : {"Failed", "SizeIncorrect"}) {
        SetupDocument &doc = document(Fulmar);
        // Set by hand to stand for edits the user has not saved. If a failed upload reset it to
        // "No", those edits could be lost without a question.
        doc.FileChange.setText("Yes");
        // The drive matches the document, so the upload reaches the procedure and fails there, not
        // in the identification.
        drive(false, "RO100");
        result = word;
        mainForm().mnuFileUpload_Click();
        EXPECT_EQ(doc.FileChange.Text(), "Yes") << word;
    }
}

// ------------------------------------------------------------------------- progress steps

TEST_F(CommandTest, StepsShowCodeCountAndBarAndPauseAfterEachRepaint)
{
    document(Marabou);
    drive(false, "Z100");
    sections = {"A04", "A03", "B12"};
    // A window loaded beforehand (as the compare window leaves it) is the one the command shows.
    shell::frmComms &w = forms::instance<shell::frmComms>();
    std::vector<std::string> repaints;
    std::vector<std::int64_t> times;
    // The observer notes the window's state at every repaint. It must not be used once the command
    // has run, nor may the reference to the window, because the command unloads the window.
    w.addObserver([&](forms::Form &, forms::FormEvent e, forms::Control *) {
        if (e != forms::FormEvent::Refresh)
            return;
        // Joined as "code|count|value", the same form StepProgressTable uses.
        repaints.push_back(w.PLabel(0).Caption() + "|" + w.PLabel(1).Caption() + "|" +
                           forms::NumText(w.PBar1.Value()));
        // Taken at the repaint, before the step's own wait, so the gap between two entries
        // contains the wait of the earlier step.
        times.push_back(env.clock.nowMs);
    });
    mainForm().mnuFileDownload_Click();
    // The first repaint comes from preparing the window, the other three from the steps. Count and
    // bar value rise together, one for each step.
    EXPECT_EQ(repaints, (std::vector<std::string>{".............|#|0", "A04|1|1", "A03|2|2", "B12|3|3"}));
    // Each step waits more than 5 ms after its repaint.
    ASSERT_EQ(times.size(), 4u);
    // The test clock counts whole milliseconds. A wait of 5 ms only reaches the mark and does not
    // pass it, so another 1 ms is added, which makes 6.
    EXPECT_EQ(times[2] - times[1], 6);
    EXPECT_EQ(times[3] - times[2], 6);
    // The window is gone although it was loaded before the command began: the command unloads it
    // whoever loaded it.
    EXPECT_EQ(progressWindow(), nullptr);
    // The code of the last step stays readable after the window has been unloaded.
    EXPECT_EQ(shell::CurrentParameterCode, "B12");
}

TEST_F(CommandTest, StepProgressTable)
{
    struct Case {
        const char *name;
        const char *progressSwitch;
        const char *projectText;
        bool browserActive;
        const char *shown; // "code|count|value" after one step, "" when no window was touched
    } cases[] = {
        {"Off", "OFF", "", false, ""},
        {"OffWithBrowser", "OFF", "", true, ""},
        {"QxFast", "ON", "QX Fast pump 3", false, ".............|#|0"},
        {"QxFastExactly", "ON", "QX Fast", false, ".............|#|0"},
        {"LowerCase", "ON", "qx fast pump", false, "C1|1|1"},
        {"ShortText", "ON", "QX Fas", false, "C1|1|1"},
        {"Empty", "ON", "", false, "C1|1|1"},
        {"AnyOtherSwitch", "on", "", false, "C1|1|1"},
    };
    SetupDocument &doc = document(Marabou);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        doc.userActivate();
        // The window is always prepared with the switch on, and the case's own switch is set
        // afterwards. Even the "OFF" cases therefore have a window in which an unwanted change
        // would be seen.
        shell::ProgressSwitch = "ON";
        shell::PrepareProgressWindow("Z100");
        shell::ProgressSwitch = c.progressSwitch;
        // The project text is tested for a prefix of seven characters with regard to case: "QX
        // Fast" alone is enough, while "QX Fas" and "qx fast pump" step normally.
        doc.ProjectText.setText(c.projectText);
        // With the switch at "OFF" the step returns before it reads the active child. Otherwise
        // the browser, which has no project text, would raise the error shown in
        // StepErrorsReachTheCaller.
        if (c.browserActive)
            forms::Workspace::current().create<shell::frmBrowser>(std::string()).Show();
        std::string code = "C1";
        const std::int64_t before = env.clock.nowMs;
        shell::StepProgress(code);
        shell::frmComms &w = *progressWindow();
        const std::string now = w.PLabel(0).Caption() + "|" + w.PLabel(1).Caption() + "|" +
                                forms::NumText(w.PBar1.Value());
        // An empty expectation stands for the prepared state, so a step that is switched off and
        // one skipped for its project text look the same in the window.
        EXPECT_EQ(now, *c.shown ? c.shown : ".............|#|0");
        EXPECT_EQ(code, "C1");
        // The wait belongs to the repaint: a skipped step takes no time, a shown one takes the 6
        // ms of the whole-millisecond clock.
        EXPECT_EQ(env.clock.nowMs - before, std::string(c.shown) == "C1|1|1" ? 6 : 0);
        shell::UnloadProgressWindow();
        // The browser is the active form here. It is closed so that it does not remain open for
        // the cases that follow.
        if (c.browserActive)
            forms::Workspace::current().ActiveForm()->Unload();
    }
}

// On a clock with fractions of a millisecond a step waits just past 5 ms, not a whole 6: every
// wait overshoots by a little, as a sleep does.
class FineClock : public forms::ClockService {
public:
    // Cuts off the fraction, so 1000.5 reads as 1000 here, while fineMsecs returns it unchanged.
    std::int64_t msecs() override { return static_cast<std::int64_t>(nowMs); }
    double fineMsecs() override { return nowMs; }
    // No real time passes. The clock moves by the requested time plus the overshoot, and the
    // request alone is recorded, so the test can count the waits and see their lengths.
    void busyWait(std::int64_t ms) override
    {
        waits.push_back(ms);
        nowMs += static_cast<double>(ms) + overshootMs;
    }
    QDateTime now() override { return {}; }
    // Starts on a half millisecond so that the whole and the fine reading differ from the outset.
    double nowMs = 1000.5;
    double overshootMs = 0;
    std::vector<std::int64_t> waits;
};

TEST_F(CommandTest, AStepWaitsJustPastFiveMillisecondsOnAFineClock)
{
    document(Marabou);
    // Declared before the composition that uses its address, so it is destroyed after it.
    FineClock fine;
    forms::Services services = forms::services();
    // Only the clock is exchanged; the other services are copied from the ones in use. The
    // composition below puts the set in force while it lives.
    services.clock = &fine;
    const app::Composition fineClock = app::composeServices(services);
    shell::ProgressSwitch = "ON";
    shell::PrepareProgressWindow("Z100");
    // Waits of exactly 5 ms do not pass the mark; the step waits once more.
    for (const auto &[overshoot, waits] : std::vector<std::pair<double, std::vector<std::int64_t>>>{
             {0.07, {5}}, {0.0, {5, 1}}}) {
        fine.overshootMs = overshoot;
        // Only the waits of the coming step are to be compared, not those of the pass before.
        fine.waits.clear();
        std::string code = "A01";
        shell::StepProgress(code);
        // With an overshoot of 0.07 one wait of 5 brings the elapsed time to 5.07 ms, which is
        // past the mark. With none it is exactly 5, so a wait of 1 follows and the step ends at 6
        // ms.
        EXPECT_EQ(fine.waits, waits) << overshoot;
    }
    shell::UnloadProgressWindow();
}

TEST_F(CommandTest, StepErrorsReachTheCaller)
{
    SetupDocument &doc = document(Marabou);
    shell::ProgressSwitch = "ON";
    // A step past the bar's maximum.
    shell::PrepareProgressWindow("Z100");
    // 80 is the maximum for a "Z100" drive. The next step would set 81, which the bar refuses.
    progressWindow()->PBar1.setValue(80);
    std::string code = "B12";
    try {
        shell::StepProgress(code);
        // Reached only if the step raised nothing; without it a missing error would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const forms::RunTimeError &e) {
        EXPECT_EQ(e.number(), forms::err::InvalidPropertyValue);
    }
    // An active child without a project text.
    forms::Workspace::current().create<shell::frmBrowser>(std::string()).Show();
    // The bar still stands at 80, yet the error is now a different one: the project text is read
    // from the active child before the bar is moved.
    try {
        shell::StepProgress(code);
        ADD_FAILURE() << "no error";
    } catch (const forms::RunTimeError &e) {
        EXPECT_EQ(e.number(), forms::err::ObjectDoesNotSupport);
    }
    forms::Workspace::current().ActiveForm()->Unload();
    // Closing the browser makes the document the active one again.
    EXPECT_EQ(document::activeSetupDocument(), &doc);
    shell::UnloadProgressWindow();
}

// A download of more steps than the bar holds ends "Failed"; the next starts at 0 with "#".
TEST_F(CommandTest, ABarPastItsMaximumFailsTheTransferAndTheNextStartsAfresh)
{
    document(Marabou);
    // One step more than the 80 a "Z100" bar holds, so the first 80 succeed and the 81st raises
    // the error.
    sections.assign(81, "A01");
    drive(false, "Z100");
    startTrace();
    mainForm().mnuFileDownload_Click();
    // The transfer records the error number of a step. The single entry shows that it stopped at
    // the first error.
    EXPECT_EQ(stepErrors, std::vector<int>{forms::err::InvalidPropertyValue});
    // In a download, entry 0 is the confirmation, 1 to 3 are connecting, online and connected, 4
    // is the call, 5 the report in panel 1 and 6 its box.
    EXPECT_EQ(trace.at(4), "store RO100 Download [shown 80 0 ............. #]");
    EXPECT_EQ(trace.at(6), "box Download Message: Communications Failed !!\nCheck Inverter is Powered On.\nCheck All "
                           "Communication Leads.\nCheck Software Lock is Off (Set B31 to 01).");
    sections.assign(3, "A01");
    drive(false, "Z100");
    startTrace();
    mainForm().mnuFileDownload_Click();
    // The bar starts at 0 and the count at "#", not at the 80 the failed run ended on, because the
    // window was unloaded in between.
    EXPECT_EQ(trace.at(4), "store RO100 Download [shown 80 0 ............. #]");
    EXPECT_EQ(trace.at(6), "box Download Message: Connected to >kTORVA< ZN Series Inverter & Download Complete.");
}

TEST_F(CommandTest, ProgressWindowCaptionAndLayout)
{
    for (bool german : {false, true}) {
        setLanguage(german);
        shell::PrepareProgressWindow("DA300");
        shell::frmComms &w = *progressWindow();
        // The caption follows the language, while the "Parameter:" label reads the same in both.
        EXPECT_EQ(w.Caption(), german ? "Kommunikation Status" : "Communication Status");
        EXPECT_TRUE(w.Visible());
        // The window has no owner, so its closing together with the main window, checked at the
        // end, does not come from ownership.
        EXPECT_EQ(w.owner(), nullptr);
        EXPECT_EQ(w.ScaleWidth(), 4425);
        EXPECT_EQ(w.ScaleHeight(), 795);
        EXPECT_EQ(w.PLLabel.Caption(), "Parameter:");
        EXPECT_EQ(w.PBar1.Max(), 265);
        // Puts left, top, width and height into one list, so that a misplaced control shows all
        // four numbers in a single failure.
        const auto box = [](const forms::Control &c) {
            return std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()};
        };
        // The bar and the count label end at the same right edge: 120 + 4215 and 3360 + 975 are
        // both 4335, inside the width of 4425. The labels end at 480 + 255 = 735, inside the
        // height of 795.
        EXPECT_EQ(box(w.PBar1), (std::vector<int>{120, 120, 4215, 255}));
        EXPECT_EQ(box(w.PLLabel), (std::vector<int>{120, 480, 855, 255}));
        EXPECT_EQ(box(w.PLabel(0)), (std::vector<int>{1080, 480, 2055, 255}));
        EXPECT_EQ(box(w.PLabel(1)), (std::vector<int>{3360, 480, 975, 255}));
        shell::UnloadProgressWindow();
    }
    // The main window takes the progress window with it.
    shell::PrepareProgressWindow("Z100");
    // Unloaded while the progress window is still up, which would otherwise outlive the main
    // window.
    mainForm().Unload();
    EXPECT_EQ(progressWindow(), nullptr);
}

} // namespace
