#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ShellFixture.h"
#include "platform/DataFolder.h"
#include "platform/ProcessLauncher.h"

namespace orvane::shelltest {

// Records the programs it is asked to start instead of starting them; can be told to fail.
class RecordingLauncher : public platform::ProcessLauncher {
public:
    struct Launch {
        std::string program;
        std::string workingFolder;
    };
    void start(const std::string &programPath, const std::string &workingFolder) override
    {
        if (failWith)
            throw *failWith;
        launches.push_back({programPath, workingFolder});
    }
    std::vector<Launch> launches;
    std::optional<forms::RunTimeError> failWith;
};

// The shell with the main window and the settings store loaded, a program folder and a data
// folder of its own, a recording launcher and a recording desktop opener.
class ToolsTest : public ShellTest {
protected:
    ToolsTest()
    {
        qputenv("ORVANE_DATADIR", dataDir.path().toUtf8());
        m_previousLauncher = platform::setProcessLauncher(&launcher);
        m_previousOpener = platform::setDocumentOpener([this](const std::string &path) {
            opened.push_back(path);
            return openerAccepts;
        });
        mainForm();
        options(); // reads the settings file, which sets the program folder
        shell::ProgramFolder = programDir.path().toStdString();
        env.sound.beeps = 0;
        env.messageBox.calls.clear();
    }
    ~ToolsTest() override
    {
        platform::setDocumentOpener(m_previousOpener);
        platform::setProcessLauncher(m_previousLauncher);
        qunsetenv("ORVANE_DATADIR");
    }

    static void selectLanguage(shell::Language language)
    {
        options().Language(language == shell::Language::German ? 1 : 0).setValue(true);
    }
    static void touch(const QString &path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    std::string inProgramDir(const char *name) const { return QDir(programDir.path()).filePath(name).toStdString(); }

    QTemporaryDir programDir;
    QTemporaryDir dataDir;
    RecordingLauncher launcher;
    std::vector<std::string> opened;
    bool openerAccepts = true;

private:
    platform::ProcessLauncher *m_previousLauncher = nullptr;
    platform::DocumentOpener m_previousOpener;
};

} // namespace orvane::shelltest
