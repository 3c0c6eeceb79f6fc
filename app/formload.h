#pragma once

#include <QString>

class RandomSource;
class Desktop;
class Dialogs;
class FormState;
class GuardedRoutine;
class ListModel;
class SampleFiles;
class Settings;
class StyleSheetHost;

// The maker's home page, opened on one start in a hundred.
inline constexpr const char* HomePage = "https://www.pellimor.com/quorvane/";

// The main window's load sequence.
class FormLoad
{
  public:
    static constexpr const char* Location = "in Kelvardo2021/08/31.Form1.Form_Load ";
    static constexpr const char* HandPointerFile = "HAND-M.CUR";

    struct Platform {
        Dialogs& dialogs;
        Desktop& desktop;
        RandomSource& random;
        StyleSheetHost& styleSheets;
    };

    FormLoad(FormState& state, ListModel& list, Settings& settings, SampleFiles& samples,
             Platform platform, QString programFolder)
        : state_(state), list_(list), settings_(settings), samples_(samples), platform_(platform),
          programFolder_(std::move(programFolder))
    {
    }

    // Applies the skin, sets the caption and pointers, records the samples once, sets up the
    // list's column and restores the output options.
    void load();

  private:
    void restoreOutputOptions(GuardedRoutine& g);
    void openHomePageSometimes();

    FormState& state_;
    ListModel& list_;
    Settings& settings_;
    SampleFiles& samples_;
    Platform platform_;
    QString programFolder_;
};
