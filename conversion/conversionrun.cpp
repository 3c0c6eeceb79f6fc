#include "conversion/conversionrun.h"

#include "conversion/convertercommand.h"
#include "conversion/failurereason.h"
#include "conversion/failuresummary.h"
#include "conversion/outputcheck.h"
#include "conversion/outputcontrols.h"
#include "conversion/outputname.h"
#include "conversion/runprogress.h"
#include "platform/childprocess.h"
#include "platform/dialogs.h"
#include "platform/outputfolder.h"
#include "platform/pathhelpers.h"

namespace
{

// The step numbers the error report quotes.
enum Line {
    TestConverting = 100,
    SetConverting = 102,
    TestEmptyList = 104,
    TestOutputFolder = 106,
    ShowBusy = 108,
    FindConverter = 110,
    TestConverterFound = 112,
    TakeRows = 114,
    ShowBusyAgain = 118,
    SetProgressValue = 120,
    ReadInput = 122,
    SetProgressText = 124,
    ChooseExtension = 128,
    MakeOutputName = 134,
    MakeOutputPath = 150,
    MakeTemporaryFile = 160,
    MakeCommand = 162,
    RunConverter = 166,
    ForgetConverter = 170,
    ShowArrow = 172,
    ResetProgressValue = 174,
    ResetProgressText = 176,
    ShowSummary = 178,
    ShowFolderMissing = 180,
    ShowNoFiles = 182,
    ShowConverterMissing = 186,
};

QString line(const QString& path, const QString& reason)
{
    return path + QStringLiteral(": ") + reason;
}

} // namespace

ConversionRun::ConversionRun(Dialogs& dialogs, ChildProcess& child, OutputControls& output,
                             RunProgress& progress, QString appTitle, QObject* parent)
    : QObject(parent), dialogs_(dialogs), output_(output), progress_(progress), runner_(child),
      appTitle_(std::move(appTitle))
{
}

ConversionRun::~ConversionRun()
{
    EndNow();
}

void ConversionRun::PushButton2_Click(const QStringList& rows)
{
    auto guard = std::make_unique<GuardedRoutine>(dialogs_, QLatin1String(Location));
    GuardedRoutine& g = *guard;
    if (g.test(TestConverting, [&] { return isConverting_; }))
        return;
    g.step(SetConverting, [&] { isConverting_ = true; });

    if (g.test(TestEmptyList, [&] { return rows.isEmpty(); })) {
        g.step(ShowNoFiles, [&] { showMessage(QStringLiteral("No files added.")); });
        isConverting_ = false;
        return;
    }
    // The output folder matters only while the output goes into it.
    if (!g.test(TestOutputFolder,
                [&] { return output_.option2() || FileSystem::FolderExists(output_.text1()); })) {
        g.step(ShowFolderMissing, [&] {
            showMessage(QStringLiteral("Folder does not exist. Please select another folder."));
        });
        isConverting_ = false;
        return;
    }

    g.step(ShowBusy, [&] { progress_.setBusy(true); });
    converter_.clear();
    g.step(FindConverter, [&] { converter_ = runner_.findProgram(QLatin1String(ConverterName)); });
    if (g.test(TestConverterFound, [&] { return converter_.isEmpty(); })) {
        g.step(ShowArrow, [&] { progress_.setBusy(false); });
        g.step(ShowConverterMissing, [&] { showMessage(QLatin1String(NotFoundText)); });
        isConverting_ = false;
        return;
    }

    g.step(TakeRows, [&] { rows_ = rows; });
    guard_ = std::move(guard);
    queued_.record(rows_);
    written_.clear();
    swept_.clear();
    failures_.clear();
    next_ = 0;
    converted_ = 0;
    stopping_ = false;
    progress_.setConverting(true);
    nextFile();
}

void ConversionRun::nextFile()
{
    while (!stopping_ && next_ < rows_.size()) {
        const FileOutcome outcome = startFile(next_++);
        if (outcome.started)
            return;
        if (!outcome.failure.isEmpty())
            fail(outcome.failure);
    }
    finish();
}

ConversionRun::FileOutcome ConversionRun::startFile(int i)
{
    GuardedRoutine& g = *guard_;
    FileOutcome outcome;
    input_.clear();
    outputPath_.clear();
    temporary_.clear();

    g.step(ShowBusyAgain, [&] { progress_.setBusy(true); });
    g.step(SetProgressValue,
           [&] { progress_.setProgressValue(double(i + 1) / double(rows_.size()) * 100.0); });
    // The row is read once: the output name comes from the very path that is converted.
    g.step(ReadInput, [&] { input_ = rows_[i]; });
    g.step(SetProgressText, [&] {
        progress_.setProgressText(QStringLiteral("Processing: ") + FileNameOfPath(input_));
    });

    QString extension;
    g.step(ChooseExtension,
           [&] { extension = output_.optAVI() ? QStringLiteral("avi") : QStringLiteral("mpg"); });
    QString outputName;
    g.step(MakeOutputName, [&] { outputName = OutputName(input_, extension); });
    std::optional<QString> output;
    g.step(MakeOutputPath, [&] {
        output =
            OutputPath(input_, outputName, output_.option1(), output_.option2(), output_.text1());
    });

    if (!output) {
        outcome.failure = QLatin1String(FailureReason::NoSaveOption);
        return outcome;
    }
    outputPath_ = *output;
    // The folder may have gone, or the box been emptied, since the run began.
    if (output_.option1() && !FileSystem::FolderExists(output_.text1())) {
        outcome.failure = QLatin1String(FailureReason::FolderMissing);
        return outcome;
    }
    // An input file is never written: neither this row's own file nor another queued one.
    if (IsSameFile(input_, outputPath_) || queued_.contains(outputPath_)) {
        outcome.failure = QLatin1String(FailureReason::OverwritesInput);
        return outcome;
    }
    // The converter reads only a regular file and writes only over a regular file or a new
    // one: a FIFO at either end would hold it forever.
    int error = 0;
    if (!FileSystem::IsRegularFile(input_)) {
        // A file that is gone says so in the system's words.
        outcome.failure = FileSystem::Attributes(input_, &error) < 0
                              ? FailureReason::SystemError(error)
                              : QLatin1String(FailureReason::NotRegularFile);
        return outcome;
    }
    if (!FileSystem::IsRegularOrMissing(outputPath_, &error)) {
        outcome.failure = error != 0 ? FailureReason::CouldNotWrite(error)
                                     : QLatin1String(FailureReason::NotRegularFile);
        return outcome;
    }
    // Two different inputs of one output name: the first result stays.
    inputId_ = {};
    FileSystem::IdOf(input_, &inputId_);
    if (const auto taken = written_.constFind(outputPath_);
        taken != written_.constEnd() && *taken != inputId_) {
        outcome.failure = QLatin1String(FailureReason::NameTaken);
        return outcome;
    }

    g.step(MakeTemporaryFile, [&] {
        folder_ = std::make_unique<OutputFolder>(FolderOfPath(outputPath_));
        if (folder_->ok() && swept_.insert(folder_->id()).second)
            folder_->removeLeftovers(QLatin1String(TemporaryPrefix));
        temporary_ = folder_->createUniqueFile(QLatin1String(TemporaryPrefix),
                                               QLatin1Char('.') + extension, &error);
    });
    if (temporary_.isEmpty()) {
        folder_.reset();
        outcome.failure = FailureReason::CouldNotWrite(error);
        return outcome;
    }

    ConverterCommand command;
    g.step(MakeCommand,
           [&] { command = MakeConverterCommand(converter_, input_, temporaryPath()); });
    ProcessRunner::Result started;
    g.step(RunConverter, [&] {
        started = runner_.RunAndWait(command, &progress_, int(rows_.size()),
                                     [this](const ProcessRunner::Result& r) { fileEnded(r); });
    });
    if (!started.started) {
        dropTemporary();
        outcome.failure = FailureReason::CouldNotStart(started.startError);
        return outcome;
    }
    outcome.started = true;
    return outcome;
}

void ConversionRun::fileEnded(const ProcessRunner::Result& result)
{
    const ChildProcess::Ended& ended = result.ended;
    QString reason;
    if (stopping_) {
        // A stopped file is neither converted nor failed.
    } else if (ended.signalled) {
        reason = FailureReason::EndedBySignal(ended.signal);
    } else if (!folder_->stillAtItsPath()) {
        // Moved away or replaced meanwhile: the result is not where the user asked for it.
        reason = QLatin1String(FailureReason::FolderMissing);
    } else if (ended.exitCode != 0 || FailureReason::ReportsWriteError(ended.lastLines)) {
        reason = FailureReason::ConverterErrorText(ended.lastLines, {input_, temporaryPath()});
        if (reason.isEmpty())
            reason = FailureReason::ExitedWith(ended.exitCode);
    } else if (folder_->fileSize(temporary_) <= 0) {
        reason = QLatin1String(FailureReason::NoOutput);
    } else if (FileSystem::IsOnFullFileSystem(folder_->path())) {
        // ffmpeg may exit with 0 when its very last write ran out of room.
        reason = QLatin1String(FailureReason::FileSystemFull);
    } else if (const int err = folder_->renameOver(temporary_, FileNameOfPath(outputPath_));
               err != 0) {
        reason = FailureReason::CouldNotWrite(err);
    } else {
        temporary_.clear();
        written_.insert(outputPath_, inputId_);
        ++converted_;
    }
    dropTemporary();
    if (!reason.isEmpty())
        fail(reason);
    nextFile();
}

void ConversionRun::fail(const QString& reason)
{
    failures_ << line(input_, reason);
}

void ConversionRun::finish()
{
    GuardedRoutine& g = *guard_;
    const int files = int(rows_.size());
    g.step(ForgetConverter, [&] { converter_.clear(); });
    g.step(ShowArrow, [&] { progress_.setBusy(false); });
    g.step(ResetProgressValue, [&] { progress_.setProgressValue(0); });
    g.step(ResetProgressText, [&] { progress_.setProgressText(QStringLiteral("Progress Bar")); });
    progress_.setConverting(false);
    const QString summary =
        stopping_ ? StoppedSummary(converted_, files, failures_) : FailureSummary(files, failures_);
    g.step(ShowSummary, [&] { showMessage(summary); });
    rows_.clear();
    guard_.reset();
    isConverting_ = false;
    stopping_ = false;
    emit runEnded();
}

void ConversionRun::Stop()
{
    if (!isConverting_ || !runner_.running())
        return;
    stopping_ = true;
    runner_.stop(StopGraceMs);
}

void ConversionRun::EndNow()
{
    if (runner_.running())
        runner_.killNow();
    dropTemporary();
}

QString ConversionRun::temporaryPath() const
{
    return folder_ ? folder_->path() + temporary_ : QString();
}

void ConversionRun::dropTemporary()
{
    if (folder_ && !temporary_.isEmpty())
        folder_->remove(temporary_);
    temporary_.clear();
    folder_.reset();
}

void ConversionRun::showMessage(const QString& text)
{
    dialogs_.messageBox(text, appTitle_, Dialogs::Icon::None, Dialogs::Buttons::Ok);
}
