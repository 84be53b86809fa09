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

// The shell with the main window and the settings store loaded, a program folder and a data
// folder of its own.
class ToolsTest : public ShellTest {
protected:
    ToolsTest()
    {
        qputenv("ORVANE_DATADIR", dataDir.path().toUtf8());
        mainForm();
        options(); // reads the settings file, which sets the program folder
        shell::ProgramFolder = programDir.path().toStdString();
        env.sound.beeps = 0;
        env.messageBox.calls.clear();
    }
    ~ToolsTest() override
    {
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
};

} // namespace orvane::shelltest
