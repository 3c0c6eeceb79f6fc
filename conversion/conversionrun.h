#pragma once

#include "conversion/queuedinputs.h"
#include "platform/formcontext.h"
#include "platform/guardedroutine.h"

#include <QString>

// "Start Converting": converts every queued file with the converter, one after another.
class ConversionRun
{
  public:
    static constexpr const char* Location = "in Kelvardo2021/08/31.Form1.PushButton2_Click ";

    explicit ConversionRun(FormContext& form) : form_(form) {}
    void PushButton2_Click();
    bool IsConverting() const { return isConverting_; }

  private:
    // Converts row i; false when the file failed or was skipped. input gets the row's path.
    bool convertRow(GuardedRoutine& guard, int i, const QString& converterPath, QString& input);
    void showMessage(const QString& text);

    FormContext& form_;
    QueuedInputs queued_;
    bool isConverting_ = false;
};
