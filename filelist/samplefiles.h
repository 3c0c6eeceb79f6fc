#pragma once

#include <QString>

class Desktop;
class Dialogs;
class EventPump;
class InputQueue;
class Settings;

// The example files in "Samples" beside the program.
class SampleFiles
{
  public:
    static constexpr const char* SamplesFolderName = "Samples";
    static constexpr const char* Location = "in Kelvardo2021/08/31.Form1.PushButton8_Click ";
    static constexpr const char* Question = QT_TRANSLATE_NOOP(
        "SampleFiles",
        "Would you like this software to open the folder where these sample files are stored "
        "(so that you can view them before working with them)?");

    SampleFiles(Dialogs& dialogs, Desktop& desktop, Settings& settings, EventPump& events,
                QString programFolder, QString appTitle)
        : dialogs_(dialogs), desktop_(desktop), settings_(settings), events_(events),
          programFolder_(std::move(programFolder)), appTitle_(std::move(appTitle))
    {
    }

    // Records the Samples folder's files, scrambled, under "Snapshot" (the empty text when
    // there are none, so the next start looks again). Throws AppError when the folder
    // cannot be listed or the setting cannot be written.
    void recordSamples();
    // "Load Sample/Example Files": addSamples, with its error report.
    void loadSamples(InputQueue& queue);
    // Adds the recorded samples that exist and are not listed yet, then offers to open the
    // Samples folder.
    void addSamples(InputQueue& queue);

    // The program folder's "Samples" folder (no trailing separator).
    QString samplesFolder() const;

  private:
    Dialogs& dialogs_;
    Desktop& desktop_;
    Settings& settings_;
    EventPump& events_;
    QString programFolder_; // no trailing separator
    QString appTitle_;
};
