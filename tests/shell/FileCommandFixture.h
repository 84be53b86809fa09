#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TransferFixture.h"
#include "forms/RunTimeError.h"
#include "forms/files.h"
#include "shell/SetupFileCommands.h"

namespace orvane::filetest {

using document::DocumentFamily;
using document::SetupDocument;

inline const std::string Linnet = ">kTORVA< ZN linnet 0.4";
inline const std::string Marabou = ">kTORVA< ZN marabou 2.2";
inline const std::string Fulmar = ">kTORVA< ZN fulmar 2.2";
inline const std::string Titan = ">kTORVA< ZN titan 11";
inline const std::string PlainDA300 = "DA300 110 LF";

// The file dialog as a command left it when it was shown.
struct ShownDialog {
    std::string kind; // "open" or "save"
    std::string title;
    std::string filter;
    std::int32_t flags = 0;
    std::string fileName;
    std::string defaultExt;
};

// Notes each file dialog as it is shown, then lets the scripted dialogs answer.
class NotingDialogs : public forms::DialogService {
public:
    explicit NotingDialogs(testsupport::ScriptedDialogs &answers) : m_answers(answers) {}
    bool showOpen(forms::CommonDialog &d) override
    {
        note("open", d);
        return m_answers.showOpen(d);
    }
    bool showSave(forms::CommonDialog &d) override
    {
        note("save", d);
        return m_answers.showSave(d);
    }
    bool showPrinter(forms::CommonDialog &d) override { return m_answers.showPrinter(d); }

    std::vector<ShownDialog> shown;

private:
    void note(const char *kind, const forms::CommonDialog &d)
    {
        shown.push_back({kind, d.DialogTitle, d.Filter, d.Flags, d.FileName, d.DefaultExt});
    }
    testsupport::ScriptedDialogs &m_answers;
};

// The shell with documents made as File, New makes them and fake store and load procedures
// behind the seam. The fakes of the file roads note their calls in the trace (with ProgressSwitch
// as they find it), write a small file for a path (a write that fails shows a box and gives
// "Failed", as the real procedures do) and, for a path to load, create a document of the family
// named after the path. Download and Upload reach the fakes of the transfer fixture.
class FileCommandTest : public transfertest::TransferTest {
protected:
    FileCommandTest() : noting(env.dialogs)
    {
        app::ProgramServices services = programServices();
        services.forms.dialogs = &noting;
        app::ProgramPieces pieces = selectPieces();
        pieces.link.storeSetup = [this](DocumentFamily family, std::string &mode) {
            if (mode == "Download")
                procedure("store", family, mode);
            else
                fileStore(family, mode);
        };
        pieces.link.loadSetup = [this](DocumentFamily family, std::string &mode) {
            if (mode == "Upload")
                procedure("load", family, mode);
            else
                fileLoad(family, mode);
        };
        compose(services, pieces);
        for (forms::Menu *item : mainForm().DocumentMenuItems())
            item->setEnabled(true);
    }
    // The program goes with the dialogs it was wired with.
    ~FileCommandTest() override { program.reset(); }

    static std::string familyName(DocumentFamily family)
    {
        return family == DocumentFamily::DA300 ? "DA300" : "RO100";
    }

    void fileStore(DocumentFamily family, std::string &target)
    {
        trace.push_back("store " + familyName(family) + " " + target + " " + shell::ProgressSwitch);
        if (storeRaises)
            forms::raise(forms::err::DivisionByZero);
        try {
            forms::atomicWrite(target, QByteArray::fromStdString(document::activeSetupDocument()->InvModel.Text()));
        } catch (const forms::RunTimeError &e) {
            forms::MsgBox(e.description(), forms::mb::Critical, "Download Error");
            target = "Failed";
        }
    }

    void fileLoad(DocumentFamily family, std::string &source)
    {
        trace.push_back("load " + familyName(family) + " " + source + " " + shell::ProgressSwitch);
        // A procedure with steps leaves the progress window loaded.
        forms::instance<shell::frmComms>();
        if (loadRaises)
            forms::raise(forms::err::DivisionByZero);
        if (source == "KYVPlus" || source == "VPX") {
            if (!importResult.empty()) {
                forms::Beep();
                source = importResult;
            }
            return;
        }
        if (family == DocumentFamily::DA300)
            select::frmSelect::LoadInverter3(Titan, "400V", source);
        else
            select::frmSelect::LoadInverter(Marabou, "400V", source);
        document::activeSetupDocument()->FileChange.setText("No");
    }

    std::string path(const std::string &name) const { return QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString(); }

    // A file with the model text in its field at 270 (characters from 274), size bytes long.
    std::string setupFile(const std::string &name, const std::string &modelText, qsizetype size = 600) const
    {
        forms::BinaryFile file;
        file.putVariantString(270, modelText);
        QByteArray bytes = file.bytes();
        bytes.resize(size, '\0');
        const std::string at = path(name);
        QFile out(QString::fromStdString(at));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return at;
    }

    static std::string fileText(const std::string &at)
    {
        QFile in(QString::fromStdString(at));
        return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string("(none)");
    }

    void chooseFile(const std::string &name) { env.dialogs.fileAnswers.push_back(name); }

    NotingDialogs noting;
    QTemporaryDir dir;
    bool storeRaises = false;
    bool loadRaises = false;
    std::string importResult; // what the import fake writes back; empty keeps the mode word
};

} // namespace orvane::filetest
