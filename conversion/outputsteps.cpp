#include "conversion/outputsteps.h"

#include "conversion/outputcheck.h"
#include "platform/pathhelpers.h"
#include "platform/posix/outputfolder.h"
#include "platform/posix/workfolder.h"

#include <QCoreApplication>

namespace
{

bool given(const std::shared_ptr<const std::atomic<bool>>& flag)
{
    return flag && flag->load();
}

// An input file is never written: neither this row's own file nor another queued one, known
// by identity or, on a file system that gives each spelling its own, by name.
bool overwritesInput(const OutputFile& file, const QueuedInputs& queued)
{
    return IsSameFile(file.input, file.path) || queued.contains(file.path) ||
           queued.hasName(file.folder->id(), FileNameOfPath(file.path), file.ignoresCase);
}

QString checkInputAndOutput(OutputFile& file, const QueuedInputs& queued)
{
    if (IsSameFile(file.input, file.path) || queued.contains(file.path))
        return QCoreApplication::translate("FailureReason", FailureReason::OverwritesInput);
    // The converter reads only a regular file and writes only over a regular file or a new
    // one: a FIFO at either end would hold it forever.
    int error = 0;
    if (!FileSystem::IsRegularFile(file.input)) {
        // A file that is gone says so in the system's words.
        return !FileSystem::LookUp(file.input, &error)
                   ? FailureReason::SystemError(error)
                   : QCoreApplication::translate("FailureReason", FailureReason::NotRegularFile);
    }
    if (!FileSystem::IsRegularOrMissing(file.path, &error)) {
        return error != 0
                   ? FailureReason::CouldNotWrite(error)
                   : QCoreApplication::translate("FailureReason", FailureReason::NotRegularFile);
    }
    file.inputId = {};
    FileSystem::IdOf(file.input, &file.inputId);
    // ffmpeg starts in the work folder: a relative path would lead nowhere from there.
    file.source = file.input.startsWith(QLatin1Char('/'))
                      ? file.input
                      : JoinPath(FileSystem::CurrentFolder(), file.input);
    return {};
}

QString makeTemporary(OutputFile& file, const PrepareRequest& request, bool* swept)
{
    const QString folder = FolderOfPath(file.path);
    file.folder = std::make_unique<OutputFolder>(folder.isEmpty() ? QStringLiteral("./") : folder);
    // Once per folder and run: the work folders of programs that were killed.
    if (file.folder->ok() && request.swept.count(file.folder->id()) == 0) {
        file.folder->removeLeftovers(QLatin1String(TemporaryPrefix));
        *swept = true;
    }
    int error = 0;
    file.work = file.folder->createWorkFolder(QLatin1String(TemporaryPrefix),
                                              QLatin1Char('.') + request.extension, &error);
    if (!file.work) {
        file.folder.reset();
        return FailureReason::CouldNotWrite(error);
    }
    file.ignoresCase = file.folder->ignoresCase(file.work->name());
    return {};
}

// What ffmpeg's end and its output say of the file; nothing when it may be renamed.
QString judge(const OutputFile& file, const SettleRequest& request)
{
    const ChildProcess::Ended& ended = request.ended;
    if (ended.signalled)
        return FailureReason::EndedBySignal(ended.signal);
    // ffmpeg goes on after a failed read of its input and may exit with 0: half a result.
    if (!request.inputFailure.isEmpty())
        return request.inputFailure;
    // Moved away or replaced meanwhile: the result is not where the user asked for it.
    if (!file.folder->stillAtItsPath())
        return QCoreApplication::translate("FailureReason", FailureReason::FolderMissing);
    if (ended.exitCode != 0) {
        const QString text = FailureReason::ConverterErrorText(
            ended.lastLines, {file.source, request.converterOutput.path});
        return text.isEmpty() ? FailureReason::ExitedWith(ended.exitCode) : text;
    }
    // ffmpeg may exit with 0 when a write of its output failed.
    if (const auto failed = FailureReason::WriteErrorText(ended.lastLines, request.converterOutput))
        return *failed;
    // Only the file made for it is moved: never a link or another file put in its place.
    const WorkFolder::FileCheck written = file.work->checkFile();
    if (written.replaced)
        return QCoreApplication::translate("FailureReason", FailureReason::TemporaryReplaced);
    if (written.size <= 0)
        return QCoreApplication::translate("FailureReason", FailureReason::NoOutput);
    // ffmpeg may exit with 0 when its very last write ran out of room.
    if (FileSystem::IsOnFullFileSystem(file.folder->path()))
        return QCoreApplication::translate("FailureReason", FailureReason::FileSystemFull);
    // Asked again at the last moment: the folder may have changed while ffmpeg wrote.
    if (overwritesInput(file, *request.queued))
        return QCoreApplication::translate("FailureReason", FailureReason::OverwritesInput);
    return {};
}

} // namespace

OutputFile::OutputFile() = default;
OutputFile::~OutputFile()
{
    // A file given up mid-step still has its temporary file.
    DropTemporary(*this);
}

QString OutputFile::workFolderPath() const
{
    return folder && work ? JoinPath(folder->path(), work->name()) : QString();
}

QString OutputFile::temporaryPath() const
{
    return work ? JoinPath(workFolderPath(), work->fileName()) : QString();
}

WrittenKey OutputFile::writtenKey() const
{
    const QString name = FileNameOfPath(path);
    return {folder->id(), ignoresCase ? name.toCaseFolded() : name};
}

RunLookUp LookUpRun(const QStringList& rows, const std::optional<QString>& outputFolder)
{
    RunLookUp found;
    if (outputFolder && !FileSystem::FolderExists(*outputFolder)) {
        found.folderMissing = true;
        return found;
    }
    auto queued = std::make_shared<QueuedInputs>();
    queued->record(rows);
    found.queued = std::move(queued);
    return found;
}

Prepared PrepareOutput(OutputFile& file, const PrepareRequest& request)
{
    Prepared prepared;
    // The folder may have gone, or the box been emptied, since the run began.
    if (request.chosenFolder && !FileSystem::FolderExists(*request.chosenFolder)) {
        prepared.failure =
            QCoreApplication::translate("FailureReason", FailureReason::FolderMissing);
        return prepared;
    }
    prepared.failure = checkInputAndOutput(file, *request.queued);
    if (prepared.failure.isEmpty())
        prepared.failure = makeTemporary(file, request, &prepared.swept);
    if (!prepared.failure.isEmpty())
        return prepared;
    // The identities were compared a moment ago; what the open folder adds is its names.
    if (request.queued->hasName(file.folder->id(), FileNameOfPath(file.path), file.ignoresCase))
        prepared.failure =
            QCoreApplication::translate("FailureReason", FailureReason::OverwritesInput);
    if (!prepared.failure.isEmpty())
        prepared.failure = FailureReason::WithLeftover(prepared.failure, DropTemporary(file));
    return prepared;
}

Settled SettleOutput(OutputFile& file, const SettleRequest& request)
{
    Settled settled;
    if (!request.stopped && file.folder && file.work) {
        settled.failure = judge(file, request);
        // A run given up meanwhile renames nothing more.
        if (settled.failure.isEmpty() && !given(request.abandoned)) {
            if (const int error = file.work->moveFileOver(FileNameOfPath(file.path)); error != 0)
                settled.failure = FailureReason::CouldNotWrite(error);
            else
                settled.converted = true;
        }
    }
    // A stopped file has a line only when it left its temporary file behind. A converted one
    // has none: its result is in place, and what is left is an empty folder of its own.
    const QString leftover = DropTemporary(file);
    if (!settled.converted)
        settled.failure = FailureReason::WithLeftover(settled.failure, leftover);
    return settled;
}

QString DropTemporary(OutputFile& file)
{
    QString leftover;
    if (file.work) {
        const WorkFolder::Removal removal = file.work->remove();
        if (removal.fileLeft)
            leftover = FailureReason::LeftBehind(file.temporaryPath(), removal.error);
        else if (removal.error != 0)
            leftover = FailureReason::FolderLeftBehind(file.workFolderPath(), removal.error);
        else if (removal.movedAway)
            leftover = FailureReason::MovedAway(file.workFolderPath());
    }
    file.work.reset();
    return leftover;
}
