/*
 * Finds the folder of shipped files, builds paths inside it and opens documents from it through an
 * installable opener. The folder is looked up afresh on each call. An empty string carries a
 * failed lookup up to openDataDocument, which turns it into a run-time error.
 */
#include "platform/DataFolder.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "forms/Hook.h"
#include "forms/RunTimeError.h"

namespace orvane::platform {

std::string dataFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("ORVANE_DATADIR");
    // A set variable decides alone: when it names no folder the result is empty, and the
    // candidates below are not tried.
    if (!fromEnvironment.isEmpty())
        return QFileInfo(fromEnvironment).isDir() ? fromEnvironment.toStdString() : std::string();
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/orvane");
    candidates << QStringLiteral(ORVANE_BUILD_DATA_DIR);
    for (const QString &folder : candidates) {
        const QFileInfo info(folder);
        if (info.isDir())
            return QDir::cleanPath(info.absoluteFilePath()).toStdString();
    }
    return {};
}

std::string dataFile(const std::string &name)
{
    const std::string folder = dataFolder();
    // QDir takes an empty path for the current directory, so the name must not be joined to one.
    if (folder.empty())
        return {};
    return QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name)).toStdString();
}

forms::Hook<bool(const std::string &path)> &documentOpener()
{
    static forms::Hook<bool(const std::string &path)> hook("platform::DocumentOpener");
    return hook;
}

void openDataDocument(const std::string &name)
{
    const std::string path = dataFile(name);
    if (path.empty() || !QFileInfo(QString::fromStdString(path)).isFile())
        throw forms::RunTimeError(forms::err::FileNotFound);
    if (!documentOpener()(path))
        throw forms::RunTimeError(forms::err::PathFileAccessError);
}

} // namespace orvane::platform
