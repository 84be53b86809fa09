#include "platform/SettingsPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace orvane::platform {

namespace {
// Taken while the program's static data is set up, before any code can change the folder.
const QString g_startFolder = QDir::currentPath();
} // namespace

std::string settingsFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("ORVANE_WINDIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment.toStdString();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return {};
    const QString folder = base + QStringLiteral("/Orvane");
    if (!QDir().mkpath(folder))
        return {};
    return folder.toStdString();
}

std::string startFolder() { return g_startFolder.toStdString(); }

} // namespace orvane::platform
