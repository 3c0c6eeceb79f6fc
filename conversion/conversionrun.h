#pragma once

#include "conversion/failurereason.h"
#include "conversion/ffmpegprogress.h"
#include "conversion/outputcontrols.h"
#include "conversion/processrunner.h"
#include "conversion/queuedinputs.h"
#include "platform/filesystem.h"
#include "platform/guardedroutine.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <set>
#include <utility>

class ChildProcess;
class Dialogs;
class OutputControls;
class OutputFolder;
class RunProgress;

// "Start Converting": converts the rows queued when it was pressed, one after another, with the
// system's ffmpeg. The run is driven by events: the converter's end starts the next file, so
// the window, its dialogs and the accessibility bus are answered at once throughout.
//
// Each conversion writes a hidden temporary file beside its output, renamed over the output
// only when it succeeded; a failed or stopped one leaves nothing behind.
class ConversionRun : public QObject
{
    Q_OBJECT
  public:
    static constexpr const char* Location = "in Kelvardo2021/08/31.Form1.PushButton2_Click ";
    static constexpr const char* ConverterName = "ffmpeg";
    static constexpr const char* NoFilesText = "No files added.";
    static constexpr const char* FolderMissingText =
        "Folder does not exist. Please select another folder.";
    static constexpr const char* NotFoundText = "ffmpeg was not found. Please install ffmpeg.";
    static constexpr const char* TemporaryPrefix = ".quorvane-";
    // How long a stopped converter may take to end before it is killed.
    static constexpr int StopGraceMs = 2000;

    ConversionRun(Dialogs& dialogs, ChildProcess& child, OutputControls& output,
                  RunProgress& progress, QString appTitle, QObject* parent = nullptr);
    ~ConversionRun() override;

    // Starts a run over `rows` (the queue as it stands now) and returns; the run goes on from
    // the event loop.
    void start(const QStringList& rows);
    bool isConverting() const { return isConverting_; }
    // Ends the running converter and starts no further file.
    void stop();
    // The program is ending: the converter is killed at once and its temporary file removed.
    void endNow();

  signals:
    // For the desktop around the window: the run's files begin to convert; the file under way
    // is `fraction` done, as the converter reports; a file is over, converted or failed; the
    // closing message is about to show.
    void filesStarting(int files);
    void fileProgress(double fraction);
    void fileDone(bool converted);
    void runEnding(bool stopped);
    // The closing message has been shown and the run is over.
    void runEnded();

  private:
    // Ends a run that could not begin, after its message.
    void refuse(GuardedRoutine& g, int line, const char* text);
    // Starts the next file that can start; ends the run after the last.
    void nextFile();
    // Starts the converter on row i; the reason when the file fails before it starts.
    QString startFile(int i);
    void showFileUnderWay(GuardedRoutine& g, int i);
    QString chooseOutput(const QString& extension);
    QString checkInputAndOutput();
    QString makeTemporary(const QString& extension);
    QString checkNameInFolder();
    bool overwritesInput() const;
    // The key of the output in written_: its folder and its name, case-folded where the folder
    // ignores case.
    std::pair<FileSystem::FileId, QString> writtenKey() const;
    QString startConverter(GuardedRoutine& g);
    void fileEnded(const ProcessRunner::Result& result);
    void fail(const QString& reason);
    void converterLine(const QByteArray& line);
    QString temporaryPath() const;
    // Deletes the file under way's temporary file, wherever its folder is now. Returns what is
    // to be said of a file that could not be removed, or nothing.
    QString dropTemporary();
    void finish();
    void showMessage(const QString& text);

    Dialogs& dialogs_;
    OutputControls& output_;
    RunProgress& progress_;
    ProcessRunner runner_;
    QString appTitle_;

    bool isConverting_ = false;
    bool stopping_ = false;
    std::unique_ptr<GuardedRoutine> guard_;
    QString converter_;
    QStringList rows_;
    int next_ = 0; // 0-based index of the next row
    int converted_ = 0;
    QStringList failures_;
    QueuedInputs queued_;
    // Outputs written in this run, with the input each came from.
    std::map<std::pair<FileSystem::FileId, QString>, FileSystem::FileId> written_;
    // The file under way.
    QString input_;
    OutputFormat format_ = OutputFormat::Mpeg;
    FileSystem::FileId inputId_;
    QString outputPath_;
    std::unique_ptr<OutputFolder> folder_; // the output's folder, held while ffmpeg writes
    QString temporary_;                    // the temporary file's name in it
    // Output folders already rid of the leftovers of killed programs in this run.
    std::set<FileSystem::FileId> swept_;
    bool ignoresCase_ = false; // names differing in case name one file there
    FailureReason::ConverterOutput converterOutput_;
    FfmpegProgress converterProgress_;
};
