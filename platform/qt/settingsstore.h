#pragma once

#include "platform/settings.h"

#include <QString>

// The settings on QSettings: organisation "Pellimor", application "Quorvane", group
// "Quorvane", in the one file and no other (no fallbacks to the organisation's or the
// system's files). Nothing is cached: every read goes to the file and every write is synced at
// once, so a failed write surfaces in the step that made it. Any text comes back exactly as it
// was stored, escaped bytes (platform/pathcodec.h) included. A path that is not a regular file
// (a FIFO, a device, a folder) reads as missing and throws on every write. A file over 1 MiB
// is neither read nor written: the first read says so by throwing, then the defaults hold.
// A failed write throws SettingsNotSaved, which says where and why.
class SettingsStore : public Settings
{
  public:
    // The user's own store ($XDG_CONFIG_HOME/Pellimor/Quorvane.conf).
    SettingsStore();
    // A store in the given INI file.
    explicit SettingsStore(const QString& fileName);

    QString Get(const QString& key, const QString& defaultValue) override;
    void Save(const QString& key, const QString& value) override;

    QString fileName() const;

  private:
    bool usable() const;
    // True for a file over 1 MiB, which is neither read nor written; throws the first time.
    bool tooLarge();

    QString path_; // the one file the store reads, worked out once
    bool toldTooLarge_ = false;
};
