#pragma once

#include <QString>

// The per-user store of text values (application "Pellimor", section "Quorvane").
class Settings
{
  public:
    virtual ~Settings() = default;
    // The stored text, or defaultValue when the key is missing. A stored empty text is
    // returned as it is.
    virtual QString Get(const QString& key, const QString& defaultValue) = 0;
    // Creates or overwrites the key at once; throws AppError when the write fails.
    virtual void Save(const QString& key, const QString& value) = 0;

    // Boolean reading: the words True/False in any case, or a number (non-zero is true),
    // spaces around it allowed. Anything else throws AppError TypeMismatch.
    static bool toBool(const QString& text);
    static QString fromBool(bool value)
    {
        return value ? QStringLiteral("True") : QStringLiteral("False");
    }
};
