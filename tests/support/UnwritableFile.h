#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

namespace orvane::testsupport {

// Files that cannot be written, each made in a folder of its own: a full disk (while the trouble
// stands no file may grow past a few hundred bytes), an existing read-only file, a folder that
// does not exist, a file where the folder should be, and a folder this user may not write (which
// stops every user but the superuser).
enum class FileTrouble { FullDisk, ReadOnlyFile, MissingFolder, FileForFolder, LockedFolder };

inline const std::vector<FileTrouble> &everyFileTrouble()
{
    static const std::vector<FileTrouble> all = {FileTrouble::FullDisk, FileTrouble::ReadOnlyFile,
                                                 FileTrouble::MissingFolder, FileTrouble::FileForFolder,
                                                 FileTrouble::LockedFolder};
    return all;
}

inline const char *troubleName(FileTrouble t)
{
    switch (t) {
    case FileTrouble::FullDisk: return "full disk";
    case FileTrouble::ReadOnlyFile: return "read-only file";
    case FileTrouble::MissingFolder: return "missing folder";
    case FileTrouble::FileForFolder: return "file for a folder";
    case FileTrouble::LockedFolder: return "folder not to be written";
    }
    return "?";
}

// True when the trouble stops this user: the superuser writes into any folder.
inline bool troubleStopsThisUser(FileTrouble t) { return t != FileTrouble::LockedFolder || ::geteuid() != 0; }

class UnwritableFile {
public:
    // Makes the trouble under root (an empty folder of the test's own). Where the trouble lets a
    // file stand, one stands there already, with `old` in it.
    UnwritableFile(FileTrouble trouble, const QString &root, const std::string &name = "print.pdf")
        : old("%PDF-1.4 the print of last week\n"), m_trouble(trouble), m_folder(QDir(root).filePath(QStringLiteral("case")))
    {
        QDir().mkpath(m_folder);
        const QString fileName = QString::fromStdString(name);
        switch (trouble) {
        case FileTrouble::FullDisk:
            path = QDir(m_folder).filePath(fileName).toStdString();
            writeFileBytes(path, old);
            reason = std::strerror(EFBIG);
            break;
        case FileTrouble::ReadOnlyFile:
            path = QDir(m_folder).filePath(fileName).toStdString();
            writeFileBytes(path, old);
            QFile::setPermissions(QString::fromStdString(path),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
            reason = std::strerror(EACCES);
            break;
        case FileTrouble::MissingFolder:
            path = QDir(m_folder).filePath(QStringLiteral("missing/") + fileName).toStdString();
            old.clear();
            reason = std::strerror(ENOENT);
            break;
        case FileTrouble::FileForFolder:
            writeFileBytes(QDir(m_folder).filePath(QStringLiteral("plain")).toStdString(), "x");
            path = QDir(m_folder).filePath(QStringLiteral("plain/") + fileName).toStdString();
            old.clear();
            reason = std::strerror(ENOTDIR);
            break;
        case FileTrouble::LockedFolder:
            path = QDir(m_folder).filePath(fileName).toStdString();
            writeFileBytes(path, old);
            QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
            reason = std::strerror(EACCES);
            break;
        }
        m_before = QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    ~UnwritableFile()
    {
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir(m_folder).removeRecursively();
    }
    UnwritableFile(const UnwritableFile &) = delete;
    UnwritableFile &operator=(const UnwritableFile &) = delete;

    // Runs work while the trouble stands (a full disk only then).
    template <typename Work>
    void whileItStands(Work &&work) const
    {
        std::optional<FileSizeLimit> limit;
        if (m_trouble == FileTrouble::FullDisk)
            limit.emplace(400);
        work();
    }

    // The folder as it was: the old file byte for byte (or none), nothing beside it.
    void expectLeftAsItWas() const
    {
        EXPECT_EQ(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), m_before);
        if (old.isEmpty())
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path))) << path;
        else
            EXPECT_EQ(readFileBytes(path), old) << path;
    }

    std::string path;
    QByteArray old;
    // The system's words for the trouble.
    std::string reason;

private:
    FileTrouble m_trouble;
    QString m_folder;
    QStringList m_before;
};

} // namespace orvane::testsupport
