#pragma once

#include <QString>

// What a run shows while it goes: that it runs, the busy pointer and the progress bar (a value
// of 0..100 and a text).
class RunProgress
{
  public:
    // The bar's text while nothing runs.
    static constexpr const char* IdleText = QT_TRANSLATE_NOOP("RunProgress", "Progress Bar");

    virtual ~RunProgress() = default;
    virtual void setConverting(bool converting) = 0;
    virtual void setBusy(bool busy) = 0;
    virtual double progressValue() const = 0;
    virtual void setProgressValue(double value) = 0;
    virtual QString progressText() const = 0;
    virtual void setProgressText(const QString& text) = 0;
};
