#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "forms/files.h"
#include "platform/SettingsPaths.h"
#include "platform/UserSettings.h"
#include "shell/KYV32Main.h"
#include "support/FileBytes.h"
#include "support/NamedPipe.h"

using namespace orvane;

namespace {

// Sets an environment variable for the length of a scope, then puts the old value back.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~EnvironmentVariable() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(SettingsFolder, TheEnvironmentNamesItElseThePerUserConfigurationFolderIsMade)
{
    QTemporaryDir dir;
    {
        EnvironmentVariable windir("ORVANE_WINDIR", dir.path().toUtf8());
        EXPECT_EQ(platform::settingsFolder(), dir.path().toStdString());
        EXPECT_EQ(shell::SettingsFilePath(), dir.path().toStdString() + "/Orvane.ini");
    }
    EnvironmentVariable windir("ORVANE_WINDIR", QByteArray());
    EnvironmentVariable config("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
    const QString expected = dir.path() + "/config/Orvane";
    EXPECT_FALSE(QDir(expected).exists());
    EXPECT_EQ(platform::settingsFolder(), expected.toStdString());
    EXPECT_TRUE(QDir(expected).exists());
    EXPECT_EQ(shell::WindowsFolder(), expected.toStdString());
}

TEST(SettingsFolder, CutAtNul)
{
    EXPECT_EQ(shell::CutAtNul(std::string("C:\\WINDOWS\0   ", 14)), "C:\\WINDOWS");
    EXPECT_EQ(shell::CutAtNul("no nul"), "no nul");
    EXPECT_EQ(shell::CutAtNul(std::string("\0x", 2)), "");
}

TEST(UserSettings, NumbersFallBackToTheirDefault)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    struct Case {
        const char *stored; // nullptr: missing
        int expected;
    };
    const Case cases[] = {
        {nullptr, 77}, {"1200", 1200}, {"-345", -345}, {" 15 ", 15}, {"2.5", 2}, {"3.5", 4},
        {"12ab", 77},  {"", 77},       {"abc", 77},    {"1e300", 77}, {"nan", 77},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        {
            QSettings settings("Orvane", "Orvane");
            settings.remove("Settings/Key");
        }
        if (c.stored)
            platform::saveSetting("Settings", "Key", c.stored);
        EXPECT_EQ(platform::getNumberSetting("Settings", "Key", 77), c.expected);
    }
    // The store lives under organisation and application "Orvane", section "Settings".
    EXPECT_TRUE(QFile::exists(dir.path() + "/Orvane/Orvane.conf"));
}

// A store whose file, or the organisation's file beside it, is no regular file or is far larger
// than any store reads as empty at once and is not written; the file stays as it was. A sound
// store beside them reads and writes again.
TEST(UserSettings, AStoreFileThatIsNoRegularFileOrTooLargeReadsAsEmpty)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    ASSERT_TRUE(QDir(dir.path()).mkpath("Orvane"));
    const std::string application = (dir.path() + "/Orvane/Orvane.conf").toStdString();
    const std::string organisation = (dir.path() + "/Orvane.conf").toStdString();
    platform::saveSetting("Settings", "Key", "kept");
    const QByteArray sound = testsupport::readFileBytes(application);
    ASSERT_FALSE(sound.isEmpty());
    for (const std::string &file : {application, organisation}) {
        // (No device: a store that wrongly took it would write through the link to the device.)
        for (const char *kind : {"a named pipe", "100 MB"}) {
            SCOPED_TRACE(file + ": " + kind);
            const QString saved = QString::fromStdString(file) + ".saved";
            QFile::rename(QString::fromStdString(file), saved);
            std::optional<testsupport::NamedPipe> pipe;
            if (std::string_view(kind) == "a named pipe")
                pipe.emplace(file);
            else
                ASSERT_TRUE(testsupport::makeSparseFile(file, 100 << 20));
            EXPECT_EQ(platform::getSetting("Settings", "Key", "missing"), "missing");
            platform::saveSetting("Settings", "Other", "x");
            platform::RegistryValue value;
            EXPECT_FALSE(platform::readRegistryValue("HKEY_CURRENT_USER", "Software", "Settings", value));
            EXPECT_FALSE(pipe && pipe->waitedOn());
            EXPECT_EQ(forms::fileRefusal(file) == forms::FileRefusal::None, false);
            pipe.reset();
            QFile::remove(QString::fromStdString(file));
            QFile::rename(saved, QString::fromStdString(file));
        }
    }
    EXPECT_EQ(testsupport::readFileBytes(application), sound);
    EXPECT_EQ(platform::getSetting("Settings", "Key", "missing"), "kept");
}

} // namespace
