#pragma once

#include "platform/apperror.h"

#include <QString>

// A settings write that failed. A guarded step reports it as the AppError it is; a change that
// is stored without a step of its own tells the user where and why instead.
class SettingsNotSaved : public AppError
{
  public:
    SettingsNotSaved(const AppError& error, QString path, QString reason)
        : AppError(error), path_(std::move(path)), reason_(std::move(reason))
    {
    }

    // The settings file.
    const QString& path() const { return path_; }
    // Why it could not be written, in the system's words where it has some.
    const QString& reason() const { return reason_; }

  private:
    QString path_;
    QString reason_;
};
