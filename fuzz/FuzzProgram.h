#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "FuzzCheck.h"
#include "app/Composition.h"
#include "document/common/SetupDocument.h"
#include "forms/Workspace.h"
#include "link/RO100Setup.h"
#include "platform/ProcessLauncher.h"
#include "platform/SerialPort.h"
#include "select/frmSelect.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "support/ControlDump.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedServices.h"
#include "support/Variants.h"

// What the fuzz targets of the file readers share: the program as its composition root wires it,
// with scripted services (boxes recorded, dialogs answered by the target), a settings folder of
// its own, no serial lines and no outside programs; set up once per process.
namespace orvane::fuzz {

// The set-ups the targets with a drive on the line take: the RO100 family's first (the size word
// 250 of the seed corpora's drive fits the marabou and the fulmar), then a titan.
inline constexpr testsupport::Variant kDriveSetups[] = {
    {">kTORVA< ZN marabou 0.7", "400V"},
    {">kTORVA< ZN fulmar 0.7", "400V"},
    {">kTORVA< ZN linnet 0.4", "230V"},
    {">kTORVA< ZN titan 22", "400V"},
};
inline constexpr std::size_t kRO100DriveSetups = 3;
inline constexpr std::size_t kFulmarSetup = 1;
inline constexpr std::size_t kTitanSetup = 3;
// Whether an input byte picks the titan of kDriveSetups.
inline bool isTitanSetup(std::uint8_t pick) { return pick % std::size(kDriveSetups) >= kRO100DriveSetups; }

class NoLauncher : public platform::ProcessLauncher {
public:
    void start(const std::string &, const std::string &) override {}
};

class FuzzProgram {
public:
    FuzzProgram()
    {
        qputenv("ORVANE_WINDIR", m_winDir.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userDir.path());
        shell::ResetModuleState();
        shell::ProgressSwitch = "OFF";
        app::ProgramServices s;
        s.forms = env.formServices();
        s.launcher = &m_launcher;
        s.serialLines = []() -> std::unique_ptr<platform::SerialLine> {
            throw platform::serialError(platform::serialerr::NoSuchPort, 1, {}, "no serial lines while fuzzing");
        };
        s.printers = [] { return std::make_unique<testsupport::RecordingPrinter>(); };
        s.documentOpener = [](const std::string &) { return true; };
        s.quit = [] {};
        s.arrangeWindows = [](shell::frmMain::Arrangement) {};
        s.screenArea = [] { return std::optional<shell::ScreenArea>(); };
        app::ProgramPieces pieces;
        pieces.shell.showModelSelection = [] {};
        m_program.emplace(app::composeProgram(s, pieces));
        shell::MainForm = &mainForm();
    }

    static shell::frmMain &mainForm() { return forms::instance<shell::frmMain>(); }

    // Forgets what the scripted services recorded (boxes, dialogs and modal forms shown, the
    // cursor's changes, beeps, escaped errors), keeping their scripts: each input starts with
    // none, and nothing the program shows piles up from one input to the next (the fuzzer's
    // leak check after each input counts on that).
    void forgetRecords()
    {
        env.messageBox.calls.clear();
        env.dialogs.shown.clear();
        env.cursor.history.clear();
        env.modalHost.shown.clear();
        env.errors.errors.clear();
        env.sound.beeps = 0;
    }

    // The main window with its port ready for a drive on the line (COM1, a time-out of 8 s) and
    // no boxes or errors recorded yet.
    shell::frmMain &readyForDrive()
    {
        shell::frmMain &main = mainForm();
        shell::CommTimeoutSeconds = 8;
        main.MSComm1.CommPort = 1;
        forgetRecords();
        return main;
    }

    // A new document as File, New makes it, marked as saved.
    static document::SetupDocument &newDocument(const std::string &model, const std::string &voltageClass)
    {
        const bool titan = model.find("titan") != std::string::npos;
        (titan ? select::frmSelect::LoadInverter3 : select::frmSelect::LoadInverter)(model, voltageClass, "NotFiled");
        document::SetupDocument *doc = document::activeSetupDocument();
        check(doc != nullptr, "no document was created");
        doc->FileChange.setText("No");
        return *doc;
    }

    // A new document of the set-up of kDriveSetups that an input byte picks.
    static document::SetupDocument &newDriveDocument(std::uint8_t pick)
    {
        const testsupport::Variant &v = kDriveSetups[pick % std::size(kDriveSetups)];
        return newDocument(v.model, v.voltageClass);
    }

    static std::vector<document::SetupDocument *> documents()
    {
        std::vector<document::SetupDocument *> out;
        for (forms::Form *f : forms::Workspace::current().children())
            if (auto *doc = dynamic_cast<document::SetupDocument *>(f))
                out.push_back(doc);
        return out;
    }

    // Closes every document but keep, without a save question.
    static void closeDocumentsBut(const document::SetupDocument *keep)
    {
        for (document::SetupDocument *doc : documents()) {
            if (doc == keep)
                continue;
            doc->FileChange.setText("No");
            check(doc->Unload(), "a document would not close");
        }
    }

    // A file in the program's own temporary folder holding the bytes.
    std::string writeFile(const std::string &name, const std::uint8_t *data, std::size_t size) const
    {
        const QString path = m_files.path() + "/" + QString::fromStdString(name);
        QFile f(path);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input file");
        f.write(reinterpret_cast<const char *>(data), qint64(size));
        return path.toStdString();
    }
    static bool fileHolds(const std::string &path, const std::uint8_t *data, std::size_t size)
    {
        QFile f(QString::fromStdString(path));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        return f.readAll() == QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    }
    std::string settingsFolder() const { return m_winDir.path().toStdString(); }

    testsupport::ScriptedServices env;

private:
    QTemporaryDir m_winDir;
    QTemporaryDir m_userDir;
    QTemporaryDir m_files;
    NoLauncher m_launcher;
    std::optional<app::Composition> m_program;
};

// Opens the bytes as a set-up file through a family's load procedure (the open road): the file
// is never changed, and a failed open shows a message and leaves no document; the documents an
// open made are closed afterwards.
inline void openSetupFile(FuzzProgram &p, const std::uint8_t *data, std::size_t size, void (*load)(std::string &))
{
    const std::string path = p.writeFile("input.ISF", data, size);
    const std::size_t before = FuzzProgram::documents().size();
    p.forgetRecords();
    std::string source = path;
    load(source);
    const std::size_t after = FuzzProgram::documents().size();
    check(FuzzProgram::fileHolds(path, data, size), "the opened file was changed");
    check(source == path || source == link::ResultFailed, "an open gave another result");
    if (source == link::ResultFailed) {
        check(after == before, "a failed open left a document");
        check(!p.env.messageBox.calls.empty(), "a failed open showed no message");
    }
    check(after <= before + 1, "an open made more than one document");
    FuzzProgram::closeDocumentsBut(nullptr);
}

// The program of this process, made on first use.
inline FuzzProgram &program()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static FuzzProgram instance;
    return instance;
}

} // namespace orvane::fuzz
