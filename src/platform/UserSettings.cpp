#include "platform/UserSettings.h"

#include <cmath>
#include <limits>
#include <memory>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "forms/files.h"

namespace orvane::platform {

namespace {

const QString kName = QStringLiteral("Orvane");

// The files Qt reads for the store in a scope: the application's and the organisation's, in the
// folder of that scope (told by a store of a name no file has, which reads nothing).
QStringList storeFiles(QSettings::Scope scope)
{
    const QSettings probe(QSettings::NativeFormat, scope, QStringLiteral("Orvane-no-such-store"), kName);
    const QString folder = QFileInfo(probe.fileName()).dir().absolutePath() + QStringLiteral("/..");
    const QString application = QDir::cleanPath(folder + QLatin1Char('/') + kName + QLatin1Char('/') + kName);
    const QString organisation = QDir::cleanPath(folder + QLatin1Char('/') + kName);
    return {application + QStringLiteral(".conf"), organisation + QStringLiteral(".conf")};
}

// The store, or null when one of its files is no regular file or too large (see
// forms::FileRefusal): Qt would read it without a bound and wait on a named pipe. Such a store is
// treated as one whose file is damaged beyond use: every value reads as missing and nothing is
// written over the file.
std::unique_ptr<QSettings> openStore()
{
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        for (const QString &file : storeFiles(scope))
            if (forms::fileRefusal(file.toStdString()) != forms::FileRefusal::None)
                return nullptr;
    return std::make_unique<QSettings>(kName, kName);
}

// Whether the store may be written: Qt writes its file while it holds a QLockFile on the file's
// name + ".lock", which it creates when it is missing and otherwise reads, to tell whether an
// ended process left it behind; such a one it takes over while it holds a second lock of the same
// kind on that name + ".rmlock". A named pipe there would stop the reading, a device feed it
// without end, a folder (or a link, which the lock never replaces) never be given. So every one
// of these names, up to the first that is missing, must be no link and a file the program would
// read (forms::fileRefusal: a regular file within the bound of its data files), and the folder of
// the file must be one.
bool storeWritable(const QString &file)
{
    const QFileInfo folder(QFileInfo(file).absolutePath());
    if (folder.exists() && !folder.isDir())
        return false;
    for (QString lock = file + QStringLiteral(".lock");; lock += QStringLiteral(".rmlock")) {
        const QFileInfo info(lock);
        if (info.isSymLink())
            return false; // dangling or not
        if (!info.exists())
            return true;
        if (forms::fileRefusal(lock.toStdString()) != forms::FileRefusal::None)
            return false;
    }
}

// The store to write a value to, or null when it must not be written (see storeWritable). Of its
// files Qt writes only the one fileName() names; a store that was only read is never written, so
// it takes no lock.
std::unique_ptr<QSettings> openStoreForWriting()
{
    std::unique_ptr<QSettings> settings = openStore();
    if (settings && !storeWritable(settings->fileName()))
        settings.reset();
    return settings;
}

QString settingKey(const std::string &section, const std::string &key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}
} // namespace

std::string getSetting(const std::string &section, const std::string &key, const std::string &defaultValue)
{
    const std::unique_ptr<QSettings> settings = openStore();
    const QVariant value = settings ? settings->value(settingKey(section, key)) : QVariant();
    if (!value.isValid())
        return defaultValue;
    return value.toString().toStdString();
}

void saveSetting(const std::string &section, const std::string &key, const std::string &value)
{
    if (const std::unique_ptr<QSettings> settings = openStoreForWriting())
        settings->setValue(settingKey(section, key), QString::fromStdString(value));
}

int getNumberSetting(const std::string &section, const std::string &key, int defaultValue)
{
    const std::string text = getSetting(section, key, {});
    bool ok = false;
    const double value = QString::fromStdString(text).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return defaultValue;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(rounded);
}

bool readRegistryValue(const std::string &root, const std::string &keyName, const std::string &valueName,
                       RegistryValue &value)
{
    if (root.empty() || keyName.empty() || valueName.empty())
        return false;
    QString path = QString::fromStdString(root) + QLatin1Char('/') + QString::fromStdString(keyName);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const std::unique_ptr<QSettings> settings = openStore();
    if (!settings)
        return false;
    const QVariant stored = settings->value(path + QLatin1Char('/') + QString::fromStdString(valueName));
    if (!stored.isValid())
        return false;
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt: {
        const auto number = static_cast<quint32>(stored.toUInt());
        value.type = 4;
        value.data.clear();
        for (int shift = 0; shift < 32; shift += 8)
            value.data.push_back(static_cast<char>((number >> shift) & 0xFF));
        return true;
    }
    default:
        value.type = 1;
        value.data = stored.toString().toStdString();
        value.data.push_back('\0');
        return true;
    }
}

} // namespace orvane::platform
