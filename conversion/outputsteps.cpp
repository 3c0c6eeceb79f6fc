#include "conversion/outputsteps.h"

#include "conversion/outputcheck.h"
#include "platform/outputfolder.h"
#include "platform/pathhelpers.h"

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
    return {};
}

QString makeTemporary(OutputFile& file, const PrepareRequest& request, bool* swept)
{
    const QString folder = FolderOfPath(file.path);
    file.folder = std::make_unique<OutputFolder>(folder.isEmpty() ? QStringLiteral("./") : folder);
    // Once per folder and run: the temporary files of programs that were killed.
    if (file.folder->ok() && request.swept.count(file.folder->id()) == 0) {
        file.folder->removeLeftovers(QLatin1String(TemporaryPrefix));
        *swept = true;
    }
    int error = 0;
    file.temporary = file.folder->createUniqueFile(QLatin1String(TemporaryPrefix),
                                                   QLatin1Char('.') + request.extension, &error);
    if (file.temporary.isEmpty()) {
        file.folder.reset();
        return FailureReason::CouldNotWrite(error);
    }
    file.ignoresCase = file.folder->ignoresCase(file.temporary);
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
        const QString text =
            FailureReason::ConverterErrorText(ended.lastLines, {file.input, file.temporaryPath()});
        return text.isEmpty() ? FailureReason::ExitedWith(ended.exitCode) : text;
    }
    // ffmpeg may exit with 0 when a write of its output failed.
    if (const auto failed = FailureReason::WriteErrorText(ended.lastLines, request.converterOutput))
        return *failed;
    if (file.folder->fileSize(file.temporary) <= 0)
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

QString OutputFile::temporaryPath() const
{
    return folder ? JoinPath(folder->path(), temporary) : QString();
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
    if (!request.stopped && file.folder) {
        settled.failure = judge(file, request);
        // A run given up meanwhile renames nothing more.
        if (settled.failure.isEmpty() && !given(request.abandoned)) {
            if (const int error =
                    file.folder->renameOver(file.temporary, FileNameOfPath(file.path));
                error != 0) {
                settled.failure = FailureReason::CouldNotWrite(error);
            } else {
                file.temporary.clear();
                settled.converted = true;
            }
        }
    }
    // A stopped file has a line only when it left its temporary file behind.
    settled.failure = FailureReason::WithLeftover(settled.failure, DropTemporary(file));
    return settled;
}

QString DropTemporary(OutputFile& file)
{
    QString leftover;
    if (file.folder && !file.temporary.isEmpty()) {
        if (const int error = file.folder->remove(file.temporary); error != 0)
            leftover = FailureReason::LeftBehind(file.temporaryPath(), error);
    }
    file.temporary.clear();
    return leftover;
}
