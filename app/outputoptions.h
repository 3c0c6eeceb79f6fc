#pragma once

class Dialogs;
class FormState;
class Settings;
class QString;

// The save-location options, the output folder box and its "..." button.
class OutputOptions
{
  public:
    OutputOptions(Settings& settings, Dialogs& dialogs, FormState& controls)
        : settings_(settings), dialogs_(dialogs), controls_(controls)
    {
    }
    void Option1_Click();
    void Option2_Click();
    void Text1_Change();
    void PushButton4_Click();

  private:
    void storeSaveOption();
    // The option handlers and the text box have no error report: a write that fails is
    // dropped, and the control keeps what the user chose.
    void saveQuietly(const QString& key, const QString& value);

    Settings& settings_;
    Dialogs& dialogs_;
    FormState& controls_;
};
