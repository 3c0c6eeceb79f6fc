#pragma once

#include "platform/formcontext.h"

#include <QString>

// "Add FLV File(s)": queues the files picked in the Open dialog.
class DialogAdder
{
  public:
    static constexpr int OpenFlags = 0x280201; // read-only box, multi-select, explorer, long names
    static constexpr const char* Title =
        "Add File(s) - Hold Ctrl or Shift to select multiple files";
    static constexpr const char* Filter = "FLV Files (*.flv)|*.flv|";

    explicit DialogAdder(FormContext& form) : form_(form) {}
    void PushButton1_Click();

    // The message for a selection too large for the dialog.
    static QString tooManyFilesText();

  private:
    FormContext& form_;
};
