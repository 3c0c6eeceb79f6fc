#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Why one file of a run failed, in the words its line of the closing message gives.
namespace FailureReason
{

inline constexpr const char* NotRegularFile =
    QT_TRANSLATE_NOOP("FailureReason", "not a regular file");
inline constexpr const char* OverwritesInput =
    QT_TRANSLATE_NOOP("FailureReason", "the output would overwrite a queued input");
inline constexpr const char* NameTaken =
    QT_TRANSLATE_NOOP("FailureReason", "the output name is taken by another input in this run");
inline constexpr const char* NoSaveOption =
    QT_TRANSLATE_NOOP("FailureReason", "no save option is selected");
inline constexpr const char* FileSystemFull =
    QT_TRANSLATE_NOOP("FailureReason", "the output's file system is full");
inline constexpr const char* FolderMissing =
    QT_TRANSLATE_NOOP("FailureReason", "the output folder does not exist");
inline constexpr const char* NoOutput = QT_TRANSLATE_NOOP("FailureReason", "ffmpeg left no output");
inline constexpr const char* NotVideoFile = QT_TRANSLATE_NOOP("FailureReason", "not a video file");
inline constexpr const char* TemporaryReplaced =
    QT_TRANSLATE_NOOP("FailureReason", "the temporary file was replaced");

QString EndedBySignal(int signal);
QString CouldNotStart(int error);
QString CouldNotWrite(int error);
// The system's own words for an error number ("No such file or directory").
QString SystemError(int error);
QString ExitedWith(int exitCode);
// A temporary file that could not be removed, named with the system's reason.
QString LeftBehind(const QString& temporaryPath, int error);
// A temporary folder, emptied, that could not be removed, named with the system's reason.
QString FolderLeftBehind(const QString& temporaryFolder, int error);
// An emptied temporary folder that someone moved away from its path, so it was left there.
QString MovedAway(const QString& temporaryFolder);
// The reason with the note of a temporary file left behind; either may be empty.
QString WithLeftover(const QString& reason, const QString& leftover);

// ffmpeg's own last error text from the last lines of its standard error, without the path
// it names first ("clip.flv: Invalid data ..." gives "Invalid data ..."); empty when it wrote
// nothing.
QString ConverterErrorText(const QStringList& lastLines, const QStringList& paths);

// What ffmpeg writes to: the temporary file and the muxer that writes it ("mpeg", "avi").
struct ConverterOutput {
    QString path;
    QString muxer;
};

// The error text of a line ffmpeg writes about its output: what follows "<path>: ", "Error
// writing trailer of <path>: ", "Error closing file <path>: ", "av_interleaved_write_frame(): "
// or the muxer's "[<muxer> @ 0x...] ". Nothing for any other line, so a path, a folder's name
// or the video's metadata quoted elsewhere is never read as an error.
std::optional<QString> OutputErrorText(const QString& line, const ConverterOutput& output);

// The error text of the last line about the output that tells of a failed write (ffmpeg may
// still exit with 0 then); nothing when no such line is among the last lines.
std::optional<QString> WriteErrorText(const QStringList& lastLines, const ConverterOutput& output);

} // namespace FailureReason
