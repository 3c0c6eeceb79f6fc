/*
 * Reads stored Booleans leniently and looks up table settings with their declared defaults.
 */
#include "platform/settings.h"

#include "platform/apperror.h"

#include <QCoreApplication>

#include <cmath>

bool Settings::toBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = t.toDouble(&ok);
    // "nan" and "inf" read as numbers but are no stored Boolean.
    if (!ok || !std::isfinite(number))
        throw AppError(AppError::TypeMismatch,
                       QCoreApplication::translate("Settings", "Type mismatch"));
    // Any finite number counts: "0" and "0.0" read false, "2" and "-1" read true.
    return number != 0.0;
}

QString Settings::text(const SettingKey& setting, const QString& fallback)
{
    // A key with a null default, such as OutputFolder, takes the caller's fallback instead.
    const QString defaultValue =
        setting.defaultValue ? QString::fromLatin1(setting.defaultValue) : fallback;
    return Get(QLatin1String(setting.key), defaultValue);
}
