#pragma once

#include <QtGlobal>

// What the program's launcher or task button on the desktop's panel shows of a long job: a
// progress bar, a count badge and a call for attention.
class LauncherProgress
{
  public:
    struct Entry {
        double progress = 0; // 0..1
        bool progressVisible = false;
        qint64 count = 0;
        bool countVisible = false;
        bool urgent = false;

        bool operator==(const Entry&) const = default;
    };

    virtual ~LauncherProgress() = default;
    virtual void update(const Entry& entry) = 0;
};
