#pragma once

#include "conversion/converterinputwatch.h"
#include "conversion/failurereason.h"
#include "conversion/ffmpegprogress.h"
#include "conversion/outputcontrols.h"
#include "conversion/outputsteps.h"
#include "conversion/processrunner.h"
#include "platform/guardedroutine.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>

class ChildProcess;
class Dialogs;
class FileCalls;
class OutputControls;
class RunProgress;
class WorkFolder;

// "Start Converting": converts the rows queued when it was pressed, one after another, with the
// system's ffmpeg. The run is driven by events: the converter's end starts the next file, so
// the window, its dialogs and the accessibility bus are answered at once throughout.
//
// Each conversion writes a temporary file in a private work folder beside its output, renamed
// over the output only when it succeeded; a failed or stopped one leaves nothing behind. Every call
// to the file system goes through FileCalls, off the window's thread: a mount that hangs holds only
// the run, and Escape gives that up too.
class ConversionRun : public QObject
{
    Q_OBJECT
  public:
    static constexpr const char* Location = "in Kelvardo2021/08/31.Form1.PushButton2_Click ";
    static constexpr const char* ConverterName = "ffmpeg";
    static constexpr const char* NoFilesText =
        QT_TRANSLATE_NOOP("ConversionRun", "No files added.");
    static constexpr const char* FolderMissingText =
        QT_TRANSLATE_NOOP("ConversionRun", "Folder does not exist. Please select another folder.");
    static constexpr const char* NotFoundText =
        QT_TRANSLATE_NOOP("ConversionRun", "ffmpeg was not found. Please install ffmpeg.");
    // How long a stopped converter may take to end before it is killed.
    static constexpr int StopGraceMs = 2000;
    // How long the program's end waits for the temporary file to go.
    static constexpr int EndWaitMs = 1000;

    ConversionRun(Dialogs& dialogs, ChildProcess& child, FileCalls& fileCalls,
                  OutputControls& output, RunProgress& progress, QString appTitle,
                  QObject* parent = nullptr);
    ~ConversionRun() override;

    // Starts a run over `rows` (the queue as it stands now) and returns; the run goes on from
    // the event loop.
    void start(const QStringList& rows);
    bool isConverting() const { return isConverting_; }
    // Ends the running converter, or gives up the file-system call under way, and starts no
    // further file.
    void stop();
    // The program is ending: the converter is killed at once and its temporary file removed.
    void endNow();
    // The program is ending from another thread, without the window's (the display went):
    // removes the temporary file the converter writes, waiting at most EndWaitMs for it. The
    // converter ends with the program.
    void removeTemporaryNow();

  signals:
    // For the desktop around the window: the run's files begin to convert; the file under way
    // is `fraction` done, as the converter reports; a file is over, converted or failed; the
    // closing message is about to show.
    void filesStarting(int files);
    void fileProgress(double fraction);
    void fileDone(bool converted);
    void runEnding(bool stopped);
    // The closing message, or the one that refused the run, has been shown and the run is over.
    void runEnded();

  private:
    // Ends a run that could not begin, after its message.
    void refuse(GuardedRoutine& g, int line, const char* text);
    void runLookedUp(const RunLookUp& found);
    // Starts the files in turn until one is under way; ends the run after the last.
    void nextFile();
    // Sets row i under way; false when it failed at once.
    bool startFile(int i);
    void showFileUnderWay(GuardedRoutine& g, int i);
    void filePrepared(const Prepared& prepared);
    void startConverter(GuardedRoutine& g);
    void fileEnded(const ProcessRunner::Result& result);
    void fileSettled(const Settled& settled);
    // Removes the temporary file of the file under way, then fails it with the reason.
    void dropAndFail(const QString& reason);
    // Lets the file under way go, away from the window's thread.
    void releaseFile();
    // Runs `call` through fileCalls_, then `answer` from the event loop.
    void ask(std::function<void()> call, std::function<void()> answer);
    void fail(const QString& reason);
    void converterLine(const QByteArray& line);
    void finish();
    void showMessage(const QString& text);

    Dialogs& dialogs_;
    FileCalls& fileCalls_;
    OutputControls& output_;
    RunProgress& progress_;
    ProcessRunner runner_;
    QString appTitle_;

    bool isConverting_ = false;
    bool stopping_ = false;
    bool asking_ = false; // a call to the file system is under way
    std::mutex writingLock_;
    // The work folder the converter writes in, for removeTemporaryNow().
    std::shared_ptr<WorkFolder> writing_;
    std::unique_ptr<GuardedRoutine> guard_;
    QString converter_;
    QStringList rows_;
    int next_ = 0; // 0-based index of the next row
    int converted_ = 0;
    QStringList failures_;
    std::shared_ptr<const QueuedInputs> queued_;
    // Outputs written in this run, with the input each came from.
    std::map<WrittenKey, FileSystem::FileId> written_;
    std::set<FileSystem::FileId> swept_;
    // Set when the run is given up, for the calls still out.
    std::shared_ptr<std::atomic<bool>> abandoned_;
    // The file under way, shared with the call that works on it.
    std::shared_ptr<OutputFile> file_;
    OutputFormat format_ = OutputFormat::Mpeg;
    FailureReason::ConverterOutput converterOutput_;
    FfmpegProgress converterProgress_;
    ConverterInputWatch inputWatch_;
};
