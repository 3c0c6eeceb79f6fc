#pragma once

#include "platform/settingkeys.h"

#include <QString>

#include <functional>

// The per-user store of text values, by key (platform/settingkeys.h lists them all).
class Settings
{
  public:
    virtual ~Settings() = default;
    // The stored text, or defaultValue when the key is missing. A stored empty text is
    // returned as it is.
    virtual QString Get(const QString& key, const QString& defaultValue) = 0;
    // Creates or overwrites the key at once; throws AppError when the write fails.
    virtual void Save(const QString& key, const QString& value) = 0;
    // As Save, for a change whose failure only needs telling: a store that answers on
    // another thread returns at once and tells a failure through onNotSavedLater.
    virtual void SaveLater(const QString& key, const QString& value) { Save(key, value); }
    // Who hears of a change that could not be written after Save had returned (a store that
    // answers later); told from the event loop with the store's path and the reason.
    virtual void onNotSavedLater(std::function<void(const QString& path, const QString& reason)>) {}

    // A setting of the table, with its own default (or the given one where it has none).
    QString text(const SettingKey& setting, const QString& fallback = QString());
    // A Boolean setting; throws AppError TypeMismatch when the stored text is no Boolean.
    bool flag(const SettingKey& setting) { return toBool(text(setting)); }
    void save(const SettingKey& setting, const QString& value)
    {
        Save(QLatin1String(setting.key), value);
    }
    void saveFlag(const SettingKey& setting, bool value) { save(setting, fromBool(value)); }
    void saveLater(const SettingKey& setting, const QString& value)
    {
        SaveLater(QLatin1String(setting.key), value);
    }

    // Boolean reading: the words True/False in any case, or a number (non-zero is true),
    // spaces around it allowed. Anything else throws AppError TypeMismatch.
    static bool toBool(const QString& text);
    static QString fromBool(bool value) { return QLatin1String(value ? StoredTrue : StoredFalse); }
};
