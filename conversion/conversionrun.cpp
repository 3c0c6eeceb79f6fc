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

// The steps that can fail, by the line the error report gives for each.
enum Line {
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
    runner_.setErrorLineHandler([this](const QByteArray& line) { converterLine(line); });
}

ConversionRun::~ConversionRun()
{
    endNow();
}

void ConversionRun::start(const QStringList& rows)
{
    if (isConverting_)
        return;
    isConverting_ = true;
    auto guard = std::make_unique<GuardedRoutine>(dialogs_, QLatin1String(Location));
    GuardedRoutine& g = *guard;

    if (rows.isEmpty())
        return refuse(g, ShowNoFiles, NoFilesText);
    // The output folder matters only while the output goes into it.
    if (output_.saveLocation() != SaveLocation::BesideInput &&
        !FileSystem::FolderExists(output_.outputFolder()))
        return refuse(g, ShowFolderMissing, FolderMissingText);

    g.step(ShowBusy, [&] { progress_.setBusy(true); });
    converter_.clear();
    g.step(FindConverter, [&] { converter_ = runner_.findProgram(QLatin1String(ConverterName)); });
    if (converter_.isEmpty()) {
        g.step(ShowArrow, [&] { progress_.setBusy(false); });
        return refuse(g, ShowConverterMissing, NotFoundText);
    }

    rows_ = rows;
    guard_ = std::move(guard);
    queued_.record(rows_);
    written_.clear();
    swept_.clear();
    failures_.clear();
    next_ = 0;
    converted_ = 0;
    stopping_ = false;
    progress_.setConverting(true);
    emit filesStarting(int(rows_.size()));
    nextFile();
}

void ConversionRun::refuse(GuardedRoutine& g, int line, const char* text)
{
    g.step(line, [&] { showMessage(QLatin1String(text)); });
    isConverting_ = false;
}

void ConversionRun::nextFile()
{
    while (!stopping_ && next_ < rows_.size()) {
        const QString failure = startFile(next_++);
        if (failure.isEmpty())
            return;
        fail(failure);
    }
    finish();
}

QString ConversionRun::startFile(int i)
{
    // The row is read once: the output name comes from the very path that is converted.
    input_ = rows_[i];
    outputPath_.clear();
    temporary_.clear();
    showFileUnderWay(*guard_, i);

    format_ = output_.outputFormat();
    const QString extension = OutputExtension(format_);
    QString failure = chooseOutput(extension);
    if (failure.isEmpty())
        failure = checkInputAndOutput();
    if (failure.isEmpty())
        failure = makeTemporary(extension);
    if (failure.isEmpty())
        failure = checkNameInFolder();
    if (failure.isEmpty())
        failure = startConverter(*guard_);
    return failure;
}

void ConversionRun::showFileUnderWay(GuardedRoutine& g, int i)
{
    g.step(ShowBusyAgain, [&] { progress_.setBusy(true); });
    g.step(SetProgressValue,
           [&] { progress_.setProgressValue(double(i + 1) / double(rows_.size()) * 100.0); });
    g.step(SetProgressText, [&] {
        progress_.setProgressText(QStringLiteral("Processing: ") + FileNameOfPath(input_));
    });
}

QString ConversionRun::chooseOutput(const QString& extension)
{
    // Read live: the user may change them while the run goes on.
    const SaveLocation location = output_.saveLocation();
    const QString folder = output_.outputFolder();
    const std::optional<QString> output =
        OutputPath(input_, OutputName(input_, extension), location, folder);
    if (!output)
        return QLatin1String(FailureReason::NoSaveOption);
    outputPath_ = *output;
    // The folder may have gone, or the box been emptied, since the run began.
    if (location == SaveLocation::Folder && !FileSystem::FolderExists(folder))
        return QLatin1String(FailureReason::FolderMissing);
    return {};
}

QString ConversionRun::checkInputAndOutput()
{
    // An input file is never written: neither this row's own file nor another queued one.
    if (IsSameFile(input_, outputPath_) || queued_.contains(outputPath_))
        return QLatin1String(FailureReason::OverwritesInput);
    // The converter reads only a regular file and writes only over a regular file or a new
    // one: a FIFO at either end would hold it forever.
    int error = 0;
    if (!FileSystem::IsRegularFile(input_)) {
        // A file that is gone says so in the system's words.
        return !FileSystem::LookUp(input_, &error) ? FailureReason::SystemError(error)
                                                   : QLatin1String(FailureReason::NotRegularFile);
    }
    if (!FileSystem::IsRegularOrMissing(outputPath_, &error)) {
        return error != 0 ? FailureReason::CouldNotWrite(error)
                          : QLatin1String(FailureReason::NotRegularFile);
    }
    inputId_ = {};
    FileSystem::IdOf(input_, &inputId_);
    return {};
}

QString ConversionRun::makeTemporary(const QString& extension)
{
    const QString folder = FolderOfPath(outputPath_);
    folder_ = std::make_unique<OutputFolder>(folder.isEmpty() ? QStringLiteral("./") : folder);
    // Once per folder and run: the temporary files of programs that were killed.
    if (folder_->ok() && swept_.insert(folder_->id()).second)
        folder_->removeLeftovers(QLatin1String(TemporaryPrefix));
    int error = 0;
    temporary_ = folder_->createUniqueFile(QLatin1String(TemporaryPrefix),
                                           QLatin1Char('.') + extension, &error);
    if (temporary_.isEmpty()) {
        folder_.reset();
        return FailureReason::CouldNotWrite(error);
    }
    ignoresCase_ = folder_->ignoresCase(temporary_);
    return {};
}

QString ConversionRun::checkNameInFolder()
{
    QString failure;
    if (overwritesInput()) {
        failure = QLatin1String(FailureReason::OverwritesInput);
    } else if (const auto taken = written_.find(writtenKey());
               taken != written_.end() && taken->second != inputId_) {
        // Two different inputs of one output, however it is spelt: the first result stays.
        failure = QLatin1String(FailureReason::NameTaken);
    }
    if (!failure.isEmpty())
        failure = FailureReason::WithLeftover(failure, dropTemporary());
    return failure;
}

bool ConversionRun::overwritesInput() const
{
    // An input file is never written: neither this row's own file nor another queued one, known
    // by identity or, on a file system that gives each spelling its own, by name.
    return IsSameFile(input_, outputPath_) || queued_.contains(outputPath_) ||
           queued_.hasName(folder_->id(), FileNameOfPath(outputPath_), ignoresCase_);
}

std::pair<FileSystem::FileId, QString> ConversionRun::writtenKey() const
{
    const QString name = FileNameOfPath(outputPath_);
    return {folder_->id(), ignoresCase_ ? name.toCaseFolded() : name};
}

QString ConversionRun::startConverter(GuardedRoutine& g)
{
    converterOutput_ = {temporaryPath(), OutputMuxer(format_)};
    const ConverterCommand command = MakeConverterCommand(converter_, input_, temporaryPath());
    converterProgress_.reset();
    ProcessRunner::Result started;
    g.step(RunConverter, [&] {
        started = runner_.run(command, &progress_, int(rows_.size()),
                              [this](const ProcessRunner::Result& r) { fileEnded(r); });
    });
    if (!started.started)
        return FailureReason::WithLeftover(FailureReason::CouldNotStart(started.startError),
                                           dropTemporary());
    return {};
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
    } else if (ended.exitCode != 0) {
        reason = FailureReason::ConverterErrorText(ended.lastLines, {input_, temporaryPath()});
        if (reason.isEmpty())
            reason = FailureReason::ExitedWith(ended.exitCode);
    } else if (const auto failed =
                   FailureReason::WriteErrorText(ended.lastLines, converterOutput_)) {
        // ffmpeg may exit with 0 when a write of its output failed.
        reason = *failed;
    } else if (folder_->fileSize(temporary_) <= 0) {
        reason = QLatin1String(FailureReason::NoOutput);
    } else if (FileSystem::IsOnFullFileSystem(folder_->path())) {
        // ffmpeg may exit with 0 when its very last write ran out of room.
        reason = QLatin1String(FailureReason::FileSystemFull);
    } else if (overwritesInput()) {
        // Asked again at the last moment: the folder may have changed while ffmpeg wrote.
        reason = QLatin1String(FailureReason::OverwritesInput);
    } else if (const int err = folder_->renameOver(temporary_, FileNameOfPath(outputPath_));
               err != 0) {
        reason = FailureReason::CouldNotWrite(err);
    } else {
        temporary_.clear();
        written_[writtenKey()] = inputId_;
        ++converted_;
        emit fileDone(true);
    }
    // A stopped file has a line only when it left its temporary file behind.
    reason = FailureReason::WithLeftover(reason, dropTemporary());
    if (!reason.isEmpty())
        fail(reason);
    nextFile();
}

void ConversionRun::fail(const QString& reason)
{
    failures_ << line(input_, reason);
    emit fileDone(false);
}

void ConversionRun::converterLine(const QByteArray& line)
{
    if (!isConverting_ || stopping_)
        return;
    converterProgress_.feedLine(line);
    if (const auto fraction = converterProgress_.fraction())
        emit fileProgress(*fraction);
}

void ConversionRun::finish()
{
    GuardedRoutine& g = *guard_;
    const int files = int(rows_.size());
    converter_.clear();
    g.step(ShowArrow, [&] { progress_.setBusy(false); });
    g.step(ResetProgressValue, [&] { progress_.setProgressValue(0); });
    g.step(ResetProgressText,
           [&] { progress_.setProgressText(QLatin1String(RunProgress::IdleText)); });
    progress_.setConverting(false);
    const QString summary =
        stopping_ ? StoppedSummary(converted_, files, failures_) : FailureSummary(files, failures_);
    emit runEnding(stopping_);
    g.step(ShowSummary, [&] { showMessage(summary); });
    rows_.clear();
    guard_.reset();
    isConverting_ = false;
    stopping_ = false;
    emit runEnded();
}

void ConversionRun::stop()
{
    if (!isConverting_ || !runner_.running())
        return;
    stopping_ = true;
    runner_.stop(StopGraceMs);
}

void ConversionRun::endNow()
{
    if (runner_.running())
        runner_.killNow();
    dropTemporary();
}

QString ConversionRun::temporaryPath() const
{
    return folder_ ? JoinPath(folder_->path(), temporary_) : QString();
}

QString ConversionRun::dropTemporary()
{
    QString leftover;
    if (folder_ && !temporary_.isEmpty()) {
        if (const int error = folder_->remove(temporary_); error != 0)
            leftover = FailureReason::LeftBehind(temporaryPath(), error);
    }
    temporary_.clear();
    folder_.reset();
    return leftover;
}

void ConversionRun::showMessage(const QString& text)
{
    dialogs_.messageBox(text, appTitle_, Dialogs::Icon::None, Dialogs::Buttons::Ok);
}
