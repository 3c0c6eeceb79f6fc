#pragma once

#include <QString>

class Dialogs;
class InputQueue;

// "Add FLV File(s)": queues the files picked in the Open dialog.
class DialogAdder
{
  public:
    static constexpr const char* Title =
        "Add File(s) - Hold Ctrl or Shift to select multiple files";
    static constexpr const char* Filter = "FLV Files (*.flv)|*.flv|";

    DialogAdder(Dialogs& dialogs, InputQueue& queue, QString appTitle)
        : dialogs_(dialogs), queue_(queue), appTitle_(std::move(appTitle))
    {
    }
    void PushButton1_Click();

    // The message for a selection too large for the dialog.
    static QString tooManyFilesText();

  private:
    Dialogs& dialogs_;
    InputQueue& queue_;
    QString appTitle_;
};
