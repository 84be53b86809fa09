#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "forms/Workspace.h"
#include "shell/KYV32Main.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "support/ScriptedServices.h"

namespace orvane::shelltest {

// Each test runs with its own settings folder, its own per-user settings store, scripted
// services and the module variables as at process start. LoadNewDoc's dialog is recorded.
class ShellTest : public ::testing::Test {
protected:
    ShellTest()
    {
        qputenv("ORVANE_WINDIR", winDir.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userDir.path());
        shell::ResetModuleState();
        shell::ShowModelSelection = [this] { log.push_back("model selection"); };
        shell::OnProgramEnd = [this] { log.push_back("program end"); };
    }
    ~ShellTest() override
    {
        shell::ResetModuleState();
        qunsetenv("ORVANE_WINDIR");
    }

    std::string iniPath() const { return (winDir.path() + "/Orvane.ini").toStdString(); }
    void writeIni(const QByteArray &bytes) const
    {
        QFile f(QString::fromStdString(iniPath()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray readIni() const
    {
        QFile f(QString::fromStdString(iniPath()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static shell::frmMain &mainForm() { return forms::instance<shell::frmMain>(); }
    static shell::frmOptions &options() { return forms::instance<shell::frmOptions>(); }

    // The selected index of each of the five groups of the store, in file order (-1: none).
    static std::vector<int> selections()
    {
        std::vector<int> out;
        for (const shell::SettingsLine &line : shell::SettingsLines()) {
            int selected = -1;
            (options().*line.group).forEach([&](int i, const forms::OptionButton &b) {
                if (b.Value())
                    selected = i;
            });
            out.push_back(selected);
        }
        return out;
    }
    static void select(const std::vector<int> &indices)
    {
        const auto &lines = shell::SettingsLines();
        for (size_t n = 0; n < indices.size(); ++n)
            (options().*lines[n].group)(indices[n]).setValue(true);
    }

    QTemporaryDir winDir;
    QTemporaryDir userDir;
    testsupport::ScriptedServices env;
    std::vector<std::string> log;
};

inline const QByteArray kGermanFile = "Port3\r\nUSA\r\nGerman\r\nDisabled\r\nON\r\n"
                                      "Future Expansion\r\nFuture Expansion\r\nFuture Expansion\r\n"
                                      "Future Expansion\r\n";

} // namespace orvane::shelltest
