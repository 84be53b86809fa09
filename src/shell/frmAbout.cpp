/*
 * Builds the about box in the language given to its constructor and starts the system-information
 * tool from it. The constructor fixes texts and layout, and loading the form then puts the real
 * version text into its label. The tool is looked up in two registry places in turn, the first
 * giving a program path and the second a folder. Failures along that way are thrown as run-time
 * errors and end in one message, shown in the language the box was made in.
 */
#include "shell/frmAbout.h"

#include <QFileInfo>
#include <QString>

#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "platform/ProcessLauncher.h"
#include "platform/UserSettings.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"

namespace orvane::shell {

namespace {

// The PATH value under this key is used as the complete path of the program.
constexpr const char *kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// The fallback: the MSINFO value under this key names a folder, to which kSysInfoProgram is added.
constexpr const char *kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char *kSysInfoProgram = "MSINFO32.EXE";
// The size of the buffer a value is read into, in bytes.
constexpr std::size_t kValueBufferSize = 1024;
// The registry's own type codes, compared with RegistryValue::type: 1 is REG_SZ and 4 is
// REG_DWORD.
constexpr unsigned kTextValue = 1;
constexpr unsigned kNumberValue = 4;

std::string rootName(std::int32_t root)
{
    // The root arrives signed, so it is cast back before the comparison: HKEY_LOCAL_MACHINE is
    // held as -2147483646 and becomes 0x80000002 again. An unknown root gives an empty name.
    switch (static_cast<std::uint32_t>(root)) {
    case 0x80000000u: return "HKEY_CLASSES_ROOT";
    case 0x80000001u: return "HKEY_CURRENT_USER";
    case 0x80000002u: return "HKEY_LOCAL_MACHINE";
    case 0x80000003u: return "HKEY_USERS";
    default: return {};
    }
}

} // namespace

frmAbout::frmAbout() : frmAbout(shell::Language::English) {}

frmAbout::frmAbout(shell::Language language)
    : Form(language == shell::Language::German ? "frmAbout2" : "frmAbout"), m_language(language)
{
    // The language is applied here once; a later change of the language option does not reach a
    // box that already exists.
    const bool german = language == shell::Language::German;
    setCaption(german ? "Über Orvane" : "About Orvane");
    setBorderStyle(3);
    setMinButton(false);
    setMaxButton(false);
    setWidth(5745);
    setHeight(4035);
    setScaleSize(5655, 3630);

    picIcon.setPicture("Icon");
    picIcon.setBorderStyle(false);
    picIcon.Move(240, 240, 540, 540);

    lblTitle.setCaption(german ? "Orvane Software for >kTORVA< ZN inverters" : "Orvane for >kTORVA< ZN inverters");
    lblTitle.Move(1560, 240, 3885, 285);

    Label1.setCaption("August 2002");
    Label1.Move(2400, 600, 1845, 255);

    // This text lasts until Form_Load replaces it with the one from VersionText.
    lblVersion.setCaption("Version 1.0.0");
    lblVersion.Move(1080, 960, 3885, 225);

    lblDescription.setWordWrap(true);
    lblDescription.setCaption(
        german ? "Software für die Online- und Offline-Programmierung der >kTORVA< ZN linnet, ZN marabou, ZN "
                 "fulmar und ZN titan-Frequenzumrichter."
               : "Software to enable online/offline programming of the >kTORVA< ZN linnet, ZN marabou, ZN "
                 "fulmar and ZN titan range of inverters.");
    lblDescription.Move(1080, 1320, 3765, 690);

    // An etched separator: a grey line with a white one just below it.
    forms::Line &shadow = Line1.Load(1);
    shadow.setBorderColor(forms::colors::rgb(128, 128, 128));
    shadow.setEnds(84, 2430, 5450, 2430);
    forms::Line &light = Line1.Load(0);
    light.setBorderColor(forms::colors::White);
    light.setEnds(84, 2445, 5450, 2445);

    lblDisclaimer.setWordWrap(true);
    lblDisclaimer.setCaption(german ? "Warnung: Diese Software darf ohne die ausdrückliche schriftliche Genehmigung "
                                      "des Inhabers von Orvane weder ganz noch teilweise vervielfältigt oder "
                                      "kopiert werden."
                                    : "Warning: No part of this software may be reproduced or copied without the "
                                      "express written permission of the owner of Orvane.");
    lblDisclaimer.Move(255, 2625, 3870, 825);

    cmdOK.setCaption("OK");
    cmdOK.Move(4245, 2625, 1260, 345);
    // Esc closes the box as OK does.
    cmdOK.setCancel(true);
    cmdOK.Click = [this] { cmdOK_Click(); };

    cmdSysInfo.setCaption(german ? "&Systeminfo..." : "&System Info...");
    cmdSysInfo.Move(4260, 3075, 1245, 345);
    cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };
}

// A type of its own lets the Help menu ask the workspace for the German box by type, just as it
// asks for frmAbout for the English one.
frmAbout2::frmAbout2() : frmAbout(shell::Language::German) {}

void frmAbout::Form_Load() { lblVersion.setCaption("Version " + VersionText()); }

void frmAbout::cmdOK_Click() { Unload(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::StartSysInfo()
{
    // Both lookups and the start share one try block, so a missing value, a missing file, an empty
    // value and a start that raises a run-time error all lead to the same message.
    try {
        std::string path;
        // A path found here skips the fallback and goes to startProgramAt as it was read.
        if (!GetKeyValue(HKEY_LOCAL_MACHINE, kSysInfoKey, "PATH", path)) {
            if (!GetKeyValue(HKEY_LOCAL_MACHINE, kSysInfoLocationKey, "MSINFO", path))
                throw forms::RunTimeError(forms::err::FileNotFound);
            // The value is the tool's folder.
            const std::string candidate = path + "/" + kSysInfoProgram;
            // Demands an ordinary file: a stale folder entry, or a directory that happens to have
            // the program's name, counts as not found.
            if (!QFileInfo(QString::fromStdString(candidate)).isFile())
                throw forms::RunTimeError(forms::err::FileNotFound);
            path = candidate;
        }
        platform::startProgramAt(path);
    } catch (const forms::RunTimeError &) {
        forms::MsgBox(m_language == shell::Language::German ? "Momentan Keine Systeminformationen verfügbar"
                                                            : "System Information Is Unavailable At This Time",
                      forms::mb::OkOnly, "Orvane");
    }
}

bool frmAbout::GetKeyValue(std::int32_t KeyRoot, const std::string &KeyName, const std::string &SubKeyRef,
                           std::string &KeyVal)
{
    platform::RegistryValue value;
    // The size is looked at only after a successful read. A value of 1024 bytes still passes, one
    // of 1025 is treated like a value that cannot be read.
    if (!platform::readRegistryValue(rootName(KeyRoot), KeyName, SubKeyRef, value) ||
        value.data.size() > kValueBufferSize) {
        // Clearing the result keeps a caller from working on with text left over from an earlier
        // lookup.
        KeyVal.clear();
        return false;
    }
    std::string bytes = value.data;
    // A value of no bytes has no last character to test.
    if (bytes.empty())
        forms::raise(forms::err::InvalidProcedureCall);
    // Registry text is commonly stored with its terminating null. One is taken off, because
    // StartSysInfo appends the program name to the text and the null would otherwise sit in the
    // middle of the path.
    if (bytes.back() == '\0')
        bytes.pop_back();
    if (value.type == kTextValue) {
        KeyVal = bytes;
    } else if (value.type == kNumberValue) {
        QString hex;
        for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
            hex += QString::number(static_cast<unsigned char>(*it), 16).toUpper();
        KeyVal = hex.toStdString();
    }
    return true;
}

} // namespace orvane::shell
