#pragma once

#include <QString>
#include <QStringList>

// Why one file of a run failed, in the words its line of the closing message gives.
namespace FailureReason
{

inline constexpr const char* NotRegularFile = "not a regular file";
inline constexpr const char* OverwritesInput = "the output would overwrite a queued input";
inline constexpr const char* NameTaken = "the output name is taken by another input in this run";
inline constexpr const char* NoSaveOption = "no save option is selected";
inline constexpr const char* FileSystemFull = "the output's file system is full";
inline constexpr const char* FolderMissing = "the output folder does not exist";
inline constexpr const char* NoOutput = "ffmpeg left no output";

QString EndedBySignal(int signal);
QString CouldNotStart(int error);
QString CouldNotWrite(int error);
// The system's own words for an error number ("No such file or directory").
QString SystemError(int error);
QString ExitedWith(int exitCode);

// ffmpeg's own last error text from the last lines of its standard error, without the path
// it names first ("clip.flv: Invalid data ..." gives "Invalid data ..."); empty when it wrote
// nothing.
QString ConverterErrorText(const QStringList& lastLines, const QStringList& paths);

// True when the last lines tell of a failed write: ffmpeg may still exit with 0 then.
bool ReportsWriteError(const QStringList& lastLines);

} // namespace FailureReason
