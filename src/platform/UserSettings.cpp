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
    if (const std::unique_ptr<QSettings> settings = openStore())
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
