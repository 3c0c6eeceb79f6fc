#pragma once

#include "conversion/outputcontrols.h"

#include <functional>

class Dialogs;
class FormState;
class Settings;
struct SettingKey;
class QString;

// The save-location options, the output folder box and its "..." button.
class OutputOptions
{
  public:
    static constexpr const char* Location = "in Kelvardo2021/08/31.Form1.PushButton4_Click ";

    OutputOptions(Settings& settings, Dialogs& dialogs, FormState& controls)
        : settings_(settings), dialogs_(dialogs), controls_(controls)
    {
    }
    // A save-location option was chosen: it is remembered, and the folder box is usable
    // only while results go to its folder.
    void onSaveLocationChosen(SaveLocation location);
    // The folder box's text changed: it is remembered.
    void onOutputFolderChanged();
    // The "..." button: the chosen folder goes into the box, with a trailing separator.
    void chooseOutputFolder();
    // Who tells the user that a change could not be written (once per start).
    void onNotSaved(std::function<void(const QString& path, const QString& reason)> tell)
    {
        tellNotSaved_ = std::move(tell);
    }

  private:
    // The option handlers and the text box have no error report: a write that fails is told
    // through onNotSaved, and the control keeps what the user chose.
    void saveQuietly(const SettingKey& setting, const QString& value);

    Settings& settings_;
    Dialogs& dialogs_;
    FormState& controls_;
    std::function<void(const QString&, const QString&)> tellNotSaved_;
};
