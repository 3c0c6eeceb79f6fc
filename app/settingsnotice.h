#pragma once

#include <QString>

class Dialogs;

// Tells the user that a change of the settings could not be written: once per start, the
// first time, so the window goes on without a message at every change.
class SettingsNotice
{
  public:
    SettingsNotice(Dialogs& dialogs, QString appTitle);

    // "The settings could not be saved to <path>: <reason>." the first time only; the path is
    // shown escaped where it holds control or direction characters.
    void notSaved(const QString& path, const QString& reason);
    bool told() const { return told_; }

  private:
    Dialogs& dialogs_;
    QString appTitle_;
    bool told_ = false;
};
