#pragma once

#include "conversion/failurereason.h"
#include "conversion/queuedinputs.h"
#include "platform/childprocess.h"
#include "platform/posix/filesystem.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <utility>

class OutputFolder;
class WorkFolder;

// The file-system side of a run, done away from the window's thread (see FileCalls): each step
// takes plain values and touches nothing the window's thread uses meanwhile.

// The start of every work folder's name: hidden, and told apart from the user's files.
inline constexpr const char* TemporaryPrefix = ".quorvane-";

// Outputs written in a run: by their folder's identity and their name, case-folded where the
// folder ignores case.
using WrittenKey = std::pair<FileSystem::FileId, QString>;

// What a run learns before its first file.
struct RunLookUp {
    bool folderMissing = false;
    std::shared_ptr<const QueuedInputs> queued;
};

// Looks up every row (for QueuedInputs) and, when one is given, whether the output folder is
// there.
RunLookUp LookUpRun(const QStringList& rows, const std::optional<QString>& outputFolder);

// The output of the file under way: its folder, held open while ffmpeg writes its temporary
// file in a private work folder there. Whatever work folder is left when it goes is removed
// then, so the last holder is always a call away from the window's thread.
struct OutputFile {
    OutputFile();
    ~OutputFile();
    QString input;
    QString path;   // where the result goes
    QString source; // the input as ffmpeg is given it: from its own working folder
    FileSystem::FileId inputId;
    std::unique_ptr<OutputFolder> folder;
    // Shared with removeTemporaryNow(), which may come from another thread.
    std::shared_ptr<WorkFolder> work;
    bool ignoresCase = false;

    QString temporaryPath() const;
    QString workFolderPath() const;
    WrittenKey writtenKey() const;
};

struct PrepareRequest {
    QString extension;
    // The output folder the user chose, when the result goes there: it may have gone since.
    std::optional<QString> chosenFolder;
    std::shared_ptr<const QueuedInputs> queued;
    // Output folders already rid of the leftovers of killed programs in this run.
    std::set<FileSystem::FileId> swept;
};

struct Prepared {
    QString failure; // with the note of a temporary file left behind
    bool swept = false;
};

// Checks the input and the output (file.input and file.path set), then creates the work
// folder and the temporary file in it that ffmpeg writes.
Prepared PrepareOutput(OutputFile& file, const PrepareRequest& request);

struct SettleRequest {
    ChildProcess::Ended ended;
    bool stopped = false; // the user stopped the file: it is neither converted nor failed
    FailureReason::ConverterOutput converterOutput;
    // What ffmpeg said against its input at any time (ConverterInputWatch): the file fails.
    QString inputFailure;
    std::shared_ptr<const QueuedInputs> queued;
    // Set when the run was given up: nothing is renamed any more.
    std::shared_ptr<const std::atomic<bool>> abandoned;
};

struct Settled {
    QString failure; // with the note of a temporary file left behind; empty when converted
    bool converted = false;
};

// After ffmpeg has ended: judges its work and renames the temporary file over the result, or
// removes it; then removes the work folder.
Settled SettleOutput(OutputFile& file, const SettleRequest& request);

// Deletes the temporary file and its work folder, wherever they are now. Returns what is to be
// said of what could not be removed, or nothing.
QString DropTemporary(OutputFile& file);
