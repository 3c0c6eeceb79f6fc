#pragma once

#include <functional>

class Dialogs;
class OutputControls;
class Settings;
class QString;

// The save-location options, the output folder box and its "..." button.
class OutputOptions
{
  public:
    OutputOptions(Settings& settings, Dialogs& dialogs, OutputControls& controls)
        : settings_(settings), dialogs_(dialogs), controls_(controls)
    {
    }
    void Option1_Click();
    void Option2_Click();
    void Text1_Change();
    void PushButton4_Click();
    // Who tells the user that a change could not be written (once per start).
    void onNotSaved(std::function<void(const QString& path, const QString& reason)> tell)
    {
        tellNotSaved_ = std::move(tell);
    }

  private:
    void storeSaveOption();
    // The option handlers and the text box have no error report: a write that fails is told
    // through onNotSaved, and the control keeps what the user chose.
    void saveQuietly(const QString& key, const QString& value);

    Settings& settings_;
    Dialogs& dialogs_;
    OutputControls& controls_;
    std::function<void(const QString&, const QString&)> tellNotSaved_;
};
