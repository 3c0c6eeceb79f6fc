#pragma once

#include <QString>

class Dialogs;
class InputQueue;

// "Add FLV File(s)": queues the files picked in the Open dialog.
class DialogAdder
{
  public:
    static constexpr const char* Title = QT_TRANSLATE_NOOP(
        "DialogAdder", "Add File(s) - Hold Ctrl or Shift to select multiple files");
    static constexpr const char* FilterName = QT_TRANSLATE_NOOP("DialogAdder", "FLV Files");
    static constexpr const char* FilterPattern = "*.flv";

    DialogAdder(Dialogs& dialogs, InputQueue& queue) : dialogs_(dialogs), queue_(queue) {}
    // Queues every picked file, in the dialog's order; nothing on cancel.
    void addPickedFiles();

  private:
    Dialogs& dialogs_;
    InputQueue& queue_;
};
