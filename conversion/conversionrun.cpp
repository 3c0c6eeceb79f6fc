/*
 * Drives one conversion run as a chain of callbacks. start looks up the rows off the window's
 * thread, runLookedUp finds the converter, and nextFile then takes the rows in order. For each
 * row, startFile prepares the output, filePrepared checks the name, startConverter launches
 * ffmpeg, fileEnded settles the output and fileSettled moves on to the next row. Every file-system
 * step goes through ask, which keeps asking_ set until its answer arrives on the event loop, so
 * stop can tell whether to abandon a call or stop the converter. guard_ lives only from start
 * until refuse or finish.
 */
#include "conversion/conversionrun.h"

#include "conversion/convertercommand.h"
#include "conversion/failurereason.h"
#include "conversion/failuresummary.h"
#include "conversion/outputcontrols.h"
#include "conversion/outputname.h"
#include "conversion/runprogress.h"
#include "platform/childprocess.h"
#include "platform/dialogs.h"
#include "platform/filecalls.h"
#include "platform/pathhelpers.h"
#include "platform/posix/outputfolder.h"
#include "platform/posix/workfolder.h"

#include <QCoreApplication>

namespace
{

// The steps that can fail, by the line the error report gives for each.
enum Line {
    // Each value is passed to GuardedRoutine::step as the line a failure of that step is reported
    // with.
    ShowBusy = 108,
    FindConverter = 110,
    ShowBusyAgain = 118,
    SetProgressValue = 120,
    SetProgressText = 124,
    RunConverter = 166,
    ShowArrow = 172,
    ResetProgressValue = 174,
    ResetProgressText = 176,
    ShowSummary = 178,
    ShowFolderMissing = 180,
    ShowNoFiles = 182,
    ShowConverterMissing = 186,
};

// Formats one entry of the failure list: path "/v/a.flv" and reason "x" give "/v/a.flv: x".
QString line(const QString& path, const QString& reason)
{
    return path + QStringLiteral(": ") + reason;
}

} // namespace

ConversionRun::ConversionRun(Dialogs& dialogs, ChildProcess& child, FileCalls& fileCalls,
                             OutputControls& output, RunProgress& progress, QString appTitle,
                             QObject* parent)
    : QObject(parent), dialogs_(dialogs), fileCalls_(fileCalls), output_(output),
      progress_(progress), runner_(child), appTitle_(std::move(appTitle))
{
    // The converter's error-output lines are the ones handled here; they feed the input watch and
    // the progress parser through converterLine.
    runner_.setErrorLineHandler([this](const QByteArray& line) { converterLine(line); });
}

ConversionRun::~ConversionRun()
{
    // Destruction counts as the program's end, so a running converter is killed rather than
    // stopped gently.
    endNow();
}

void ConversionRun::start(const QStringList& rows)
{
    if (isConverting_)
        return;
    // isConverting_ and guard_ are set before the empty check because refuse shows its message
    // through guard_ and then clears both.
    isConverting_ = true;
    guard_ = std::make_unique<GuardedRoutine>(dialogs_, QLatin1String(Location));
    if (rows.isEmpty())
        return refuse(*guard_, ShowNoFiles, NoFilesText);

    rows_ = rows;
    written_.clear();
    swept_.clear();
    failures_.clear();
    next_ = 0;
    converted_ = 0;
    stopping_ = false;
    // A fresh flag for each run, so calls still out from an earlier abandoned run keep their own
    // set flag and never see this one.
    abandoned_ = std::make_shared<std::atomic<bool>>(false);
    // The output folder matters only while the output goes into it.
    std::optional<QString> folder;
    if (output_.saveLocation() != SaveLocation::BesideInput)
        folder = output_.outputFolder();
    // found is shared so the worker can fill it and the answer can read it later; rows and folder
    // are captured by value, so the worker never reads rows_.
    auto found = std::make_shared<RunLookUp>();
    ask([found, rows, folder] { *found = LookUpRun(rows, folder); },
        [this, found] { runLookedUp(*found); });
}

void ConversionRun::refuse(GuardedRoutine& g, int line, const char* text)
{
    g.step(line, [&] { showMessage(QCoreApplication::translate("ConversionRun", text)); });
    rows_.clear();
    guard_.reset();
    isConverting_ = false;
    // runEnded goes out only after the message step has run.
    emit runEnded();
}

void ConversionRun::runLookedUp(const RunLookUp& found)
{
    GuardedRoutine& g = *guard_;
    if (found.folderMissing)
        return refuse(g, ShowFolderMissing, FolderMissingText);

    g.step(ShowBusy, [&] { progress_.setBusy(true); });
    // Cleared first, so the run is refused unless findProgram sets a non-empty path; the busy
    // cursor is reset before the refusal.
    converter_.clear();
    g.step(FindConverter, [&] { converter_ = runner_.findProgram(QLatin1String(ConverterName)); });
    if (converter_.isEmpty()) {
        g.step(ShowArrow, [&] { progress_.setBusy(false); });
        return refuse(g, ShowConverterMissing, NotFoundText);
    }
    // queued_ holds the looked-up inputs for the prepare and settle requests of every file in the
    // run.
    queued_ = found.queued;
    progress_.setConverting(true);
    emit filesStarting(int(rows_.size()));
    nextFile();
}

void ConversionRun::nextFile()
{
    // Loops because startFile returns false when a row fails at once; next_ advances before each
    // start, so no row is tried twice. Once stopping_ is set or the rows run out, finish ends the
    // run.
    while (!stopping_ && next_ < rows_.size()) {
        if (startFile(next_++))
            return;
    }
    finish();
}

bool ConversionRun::startFile(int i)
{
    // The row is read once: the output name comes from the very path that is converted.
    file_ = std::make_shared<OutputFile>();
    file_->input = rows_[i];
    showFileUnderWay(*guard_, i);

    // Kept in a member because startConverter needs the muxer for this same format later.
    format_ = output_.outputFormat();
    PrepareRequest request;
    request.extension = OutputExtension(format_);
    // Read live: the user may change them while the run goes on.
    const SaveLocation location = output_.saveLocation();
    const QString folder = output_.outputFolder();
    const std::optional<QString> output =
        OutputPath(file_->input, OutputName(file_->input, request.extension), location, folder);
    // With no output path for the current save location, the row fails without any file call, and
    // false lets nextFile carry on at once.
    if (!output) {
        fail(QCoreApplication::translate("FailureReason", FailureReason::NoSaveOption));
        file_.reset();
        return false;
    }
    file_->path = *output;
    if (location == SaveLocation::Folder)
        request.chosenFolder = folder;
    request.queued = queued_;
    // The folder ids already swept in this run; filePrepared adds each newly swept one.
    request.swept = swept_;
    auto prepared = std::make_shared<Prepared>();
    // The call holds its own reference to the OutputFile, so the file outlives a stop that
    // releases file_ while the call is out; true tells nextFile to wait for the answer.
    ask([file = file_, request, prepared] { *prepared = PrepareOutput(*file, request); },
        [this, prepared] { filePrepared(*prepared); });
    return true;
}

void ConversionRun::showFileUnderWay(GuardedRoutine& g, int i)
{
    g.step(ShowBusyAgain, [&] { progress_.setBusy(true); });
    g.step(SetProgressValue,
           [&] { progress_.setProgressValue(double(i + 1) / double(rows_.size()) * 100.0); });
    g.step(SetProgressText, [&] {
        progress_.setProgressText(QCoreApplication::translate("ConversionRun", "Processing: ") +
                                  FileNameOfPath(file_->input));
    });
}

void ConversionRun::filePrepared(const Prepared& prepared)
{
    // A failed prepare moves straight on to the next row.
    if (!prepared.failure.isEmpty()) {
        fail(prepared.failure);
        return nextFile();
    }
    if (prepared.swept)
        swept_.insert(file_->folder->id());
    // Two different inputs of one output, however it is spelt: the first result stays.
    if (const auto taken = written_.find(file_->writtenKey());
        taken != written_.end() && taken->second != file_->inputId)
        return dropAndFail(QCoreApplication::translate("FailureReason", FailureReason::NameTaken));
    startConverter(*guard_);
}

void ConversionRun::startConverter(GuardedRoutine& g)
{
    // ffmpeg starts in the work folder and names its file there: no path that another user
    // could change leads to it.
    const QString output = file_->work->fileName();
    converterOutput_ = {output, OutputMuxer(format_)};
    ConverterCommand command = MakeConverterCommand(converter_, file_->source, output);
    command.workingFolder = file_->work->descriptor();
    // Reset per file so that lines from the previous converter do not count.
    converterProgress_.reset();
    // ffmpeg names the input by the path it was given.
    inputWatch_.reset(file_->source);
    ProcessRunner::Result started;
    g.step(RunConverter, [&] {
        started = runner_.run(command, &progress_, int(rows_.size()),
                              [this](const ProcessRunner::Result& r) { fileEnded(r); });
    });
    // A converter that could not start still leaves the temporary file, which is dropped before
    // the row fails.
    if (!started.started)
        return dropAndFail(FailureReason::CouldNotStart(started.startError));
    // Set under the lock because removeTemporaryNow reads writing_ from another thread.
    const std::lock_guard lock(writingLock_);
    writing_ = file_->work;
}

void ConversionRun::dropAndFail(const QString& reason)
{
    auto leftover = std::make_shared<QString>();
    ask([file = file_, leftover] { *leftover = DropTemporary(*file); },
        [this, reason, leftover] {
            // The leftover returned by the drop is added to the failure text, and the run then
            // goes on with the next row.
            fail(FailureReason::WithLeftover(reason, *leftover));
            nextFile();
        });
}

void ConversionRun::fileEnded(const ProcessRunner::Result& result)
{
    // Captures the run's state into the request now, because the settle call runs later off the
    // window's thread; abandoned_ is shared, so a later give-up is still visible to it.
    SettleRequest request;
    request.ended = result.ended;
    request.stopped = stopping_;
    request.converterOutput = converterOutput_;
    request.inputFailure = inputWatch_.failure();
    request.queued = queued_;
    request.abandoned = abandoned_;
    auto settled = std::make_shared<Settled>();
    ask([file = file_, request, settled] { *settled = SettleOutput(*file, request); },
        [this, settled] { fileSettled(*settled); });
}

void ConversionRun::fileSettled(const Settled& settled)
{
    {
        // Cleared first, so removeTemporaryNow no longer reaches this file's work folder.
        const std::lock_guard lock(writingLock_);
        writing_.reset();
    }
    if (settled.converted) {
        // Recording the key only on success is what lets filePrepared refuse a later, different
        // input that has the same output.
        written_[file_->writtenKey()] = file_->inputId;
        ++converted_;
        emit fileDone(true);
    }
    // A settled file can report both a conversion and a failure text, so the two are checked
    // independently.
    if (!settled.failure.isEmpty())
        fail(settled.failure);
    nextFile();
}

void ConversionRun::ask(std::function<void()> call, std::function<void()> answer)
{
    asking_ = true;
    fileCalls_.run(std::move(call), [this, answer = std::move(answer)] {
        // Cleared before answer runs, because an answer often starts the next ask.
        asking_ = false;
        answer();
    });
}

void ConversionRun::fail(const QString& reason)
{
    // Uses file_->input, so a file must be under way; each failure counts as one finished file for
    // fileDone.
    failures_ << line(file_->input, reason);
    emit fileDone(false);
}

void ConversionRun::converterLine(const QByteArray& line)
{
    // Lines that arrive after a stop are ignored, so a dying converter neither moves the progress
    // nor reports an input failure.
    if (!isConverting_ || stopping_)
        return;
    inputWatch_.feedLine(line);
    converterProgress_.feedLine(line);
    if (const auto fraction = converterProgress_.fraction())
        emit fileProgress(*fraction);
}

void ConversionRun::finish()
{
    GuardedRoutine& g = *guard_;
    // Taken before rows_ is cleared. The stop summary also counts the converted files; the normal
    // one reports only the failures.
    const int files = int(rows_.size());
    converter_.clear();
    file_.reset();
    g.step(ShowArrow, [&] { progress_.setBusy(false); });
    g.step(ResetProgressValue, [&] { progress_.setProgressValue(0); });
    g.step(ResetProgressText, [&] {
        progress_.setProgressText(
            QCoreApplication::translate("RunProgress", RunProgress::IdleText));
    });
    progress_.setConverting(false);
    const QString summary =
        stopping_ ? StoppedSummary(converted_, files, failures_) : FailureSummary(files, failures_);
    emit runEnding(stopping_);
    g.step(ShowSummary, [&] { showMessage(summary); });
    rows_.clear();
    queued_.reset();
    guard_.reset();
    // Cleared before runEnded, so a listener can start a new run from that signal.
    isConverting_ = false;
    stopping_ = false;
    emit runEnded();
}

void ConversionRun::stop()
{
    // A second stop is ignored unless a file call is under way, so a second press while the
    // converter is ending does nothing, while one during a call gives that call up.
    if (!isConverting_ || (stopping_ && !asking_))
        return;
    stopping_ = true;
    if (asking_) {
        // A call to the file system is under way, maybe stuck in a mount that stopped
        // answering: the run does not wait for it.
        abandoned_->store(true);
        fileCalls_.abandon();
        asking_ = false;
        releaseFile();
        return finish();
    }
    // Otherwise the converter gets StopGraceMs to end; that end then arrives through fileEnded
    // with stopping_ set, and nextFile finishes the run.
    if (runner_.running())
        runner_.stop(StopGraceMs);
}

void ConversionRun::endNow()
{
    if (runner_.running())
        runner_.killNow();
    // Also reached from the destructor, where abandoned_ is still null if no run was ever started.
    if (abandoned_)
        abandoned_->store(true);
    fileCalls_.abandon();
    asking_ = false;
    // The program ends next: the temporary file goes first, unless its folder hangs.
    if (file_)
        fileCalls_.runAndWait([file = std::move(file_)]() mutable { file.reset(); }, EndWaitMs);
}

void ConversionRun::removeTemporaryNow()
{
    // writing_ is copied under the lock, so this reference keeps the work folder alive during
    // remove even if the window's thread resets writing_ meanwhile.
    std::shared_ptr<WorkFolder> work;
    {
        const std::lock_guard lock(writingLock_);
        work = writing_;
    }
    if (work)
        fileCalls_.runAndWait([work] { work->remove(); }, EndWaitMs);
}

void ConversionRun::releaseFile()
{
    // Whatever the file left is removed where the file goes, away from the window's thread: by
    // the last call that held it.
    if (file_)
        fileCalls_.run([file = std::move(file_)]() mutable { file.reset(); }, [] {});
}

void ConversionRun::showMessage(const QString& text)
{
    dialogs_.messageBox(text, appTitle_, Dialogs::Icon::None, Dialogs::Buttons::Ok);
}
