#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "forms/files.h"
#include "platform/SettingsPaths.h"
#include "platform/UserSettings.h"
#include "shell/KYV32Main.h"
#include "support/ChildProcess.h"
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

// Qt writes the store while it holds a lock file beside it (the store's name + ".lock"), and takes
// a lock left behind by an ended process over under a second one (the lock's name + ".rmlock").
// One of them that is no regular file stops nothing: the store still reads, a save returns at
// once without writing, and the lock file stays as it was. A lock an ended process left behind,
// a regular file, is taken over and the save goes on. Each save runs in a child process that is
// killed when it has not ended in ten seconds.
TEST(UserSettings, ALockFileThatIsNoRegularFileKeepsTheStoreFromBeingWrittenNotRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    const QString store = dir.path() + "/Orvane/Orvane.conf";
    const QString lock = store + ".lock";
    const QString companion = lock + ".rmlock";
    platform::saveSetting("Settings", "Key", "kept");
    const QByteArray sound = testsupport::readFileBytes(store.toStdString());
    ASSERT_FALSE(sound.isEmpty());
    // The lock of a process of another machine, written an hour ago: Qt takes it for one left behind.
    const auto leftBehind = [&lock] {
        QFile file(lock);
        return file.open(QIODevice::WriteOnly) && file.write("999999\nOrvane\nelsewhere\n") > 0 && file.flush()
            && file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    };
    const auto link = [](const char *target, const QString &at) { return QFile::link(target, at); };
    struct Case {
        const char *name;
        std::function<bool()> make;
        bool saved;
    };
    const Case cases[] = {
        {"a named pipe", [&] { return ::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0; }, false},
        {"a link to /dev/zero", [&] { return link("/dev/zero", lock); }, false},
        {"a folder", [&] { return QDir().mkdir(lock); }, false},
        {"a link to nothing", [&] { return link("/orvane-no-such-file", lock); }, false},
        {"left behind, beside a named pipe",
         [&] { return leftBehind() && ::mkfifo(QFile::encodeName(companion).constData(), 0644) == 0; }, false},
        {"left behind, beside a link to /dev/zero", [&] { return leftBehind() && link("/dev/zero", companion); },
         false},
        {"left behind", leftBehind, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make());
        const std::optional<int> ended = testsupport::runInChildProcess([] {
            const bool read = platform::getSetting("Settings", "Key", "missing") == "kept";
            platform::saveSetting("Settings", "Other", "x");
            return read ? 0 : 1;
        });
        EXPECT_EQ(ended, std::optional<int>(0));
        const QByteArray now = testsupport::readFileBytes(store.toStdString());
        if (c.saved) {
            EXPECT_TRUE(now.contains("Other=x")) << now.toStdString();
            EXPECT_FALSE(QFileInfo::exists(lock));
        } else {
            EXPECT_EQ(now, sound);
            EXPECT_TRUE(QFileInfo(lock).isSymLink() || QFileInfo::exists(lock));
        }
        for (const QString &file : {lock, companion})
            if (!QFile::remove(file))
                QDir().rmdir(file);
        testsupport::writeFileBytes(store.toStdString(), sound);
    }
    // Without them the store writes again.
    platform::saveSetting("Settings", "Other", "y");
    EXPECT_EQ(platform::getSetting("Settings", "Other", "missing"), "y");
}

// The folder of the store that is no folder (a named pipe, a link to a device, a file) hangs
// nothing either: the store reads as empty, a save returns without writing, and the folder's
// name stays what it was.
TEST(UserSettings, AStoreFolderThatIsNoFolderIsNeitherWaitedOnNorWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    const QString folder = dir.path() + "/Orvane";
    const std::vector<std::pair<const char *, std::function<bool()>>> makers = {
        {"a named pipe", [&] { return ::mkfifo(QFile::encodeName(folder).constData(), 0644) == 0; }},
        {"a link to /dev/zero", [&] { return QFile::link("/dev/zero", folder); }},
        {"a file", [&] {
             testsupport::writeFileBytes(folder.toStdString(), "[Settings]\nKey=kept\n");
             return true;
         }},
    };
    for (const auto &[name, make] : makers) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(make());
        const QFileInfo before(folder);
        const std::optional<int> ended = testsupport::runInChildProcess([] {
            const bool read = platform::getSetting("Settings", "Key", "missing") == "missing";
            platform::saveSetting("Settings", "Other", "x");
            return read ? 0 : 1;
        });
        EXPECT_EQ(ended, std::optional<int>(0));
        const QFileInfo after(folder);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_FALSE(after.isDir());
        EXPECT_EQ(after.size(), before.size());
        ASSERT_TRUE(QFile::remove(folder));
    }
}

} // namespace
