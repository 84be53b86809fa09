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

} // namespace orvane::platform
