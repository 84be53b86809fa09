#include "platform/UserSettings.h"

#include <cmath>
#include <limits>

#include <QSettings>

namespace orvane::platform {

namespace {
QString settingKey(const std::string &section, const std::string &key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}
} // namespace

std::string getSetting(const std::string &section, const std::string &key, const std::string &defaultValue)
{
    QSettings settings(QStringLiteral("Orvane"), QStringLiteral("Orvane"));
    const QVariant value = settings.value(settingKey(section, key));
    if (!value.isValid())
        return defaultValue;
    return value.toString().toStdString();
}

void saveSetting(const std::string &section, const std::string &key, const std::string &value)
{
    QSettings settings(QStringLiteral("Orvane"), QStringLiteral("Orvane"));
    settings.setValue(settingKey(section, key), QString::fromStdString(value));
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
    QSettings settings(QStringLiteral("Orvane"), QStringLiteral("Orvane"));
    const QVariant stored = settings.value(path + QLatin1Char('/') + QString::fromStdString(valueName));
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
