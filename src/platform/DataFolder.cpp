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
    if (folder.empty())
        return {};
    return QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name)).toStdString();
}

namespace {
forms::Hook<bool(const std::string &)> &opener()
{
    static forms::Hook<bool(const std::string &)> hook("platform::DocumentOpener");
    return hook;
}
} // namespace

DocumentOpener setDocumentOpener(DocumentOpener o) { return opener().install(std::move(o)); }

void openDataDocument(const std::string &name)
{
    const std::string path = dataFile(name);
    if (path.empty() || !QFileInfo(QString::fromStdString(path)).isFile())
        throw forms::RunTimeError(forms::err::FileNotFound);
    if (!opener()(path))
        throw forms::RunTimeError(forms::err::PathFileAccessError);
}

} // namespace orvane::platform
