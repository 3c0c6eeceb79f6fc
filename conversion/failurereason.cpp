/*
 * Builds the texts that explain why a file failed, and reads ffmpeg's last standard-error lines
 * for its error text. ConverterErrorText prefers a line naming one of the command's paths, then
 * the last line other than ffmpeg's summary. OutputErrorText accepts only lines of fixed shapes
 * about the output path or its muxer, and WriteErrorText scans backwards for the last such line
 * that shows a failed write. The remaining functions translate fixed phrases and add the system's
 * wording for an errno value.
 */
#include "conversion/failurereason.h"

#include "platform/apperror.h"

#include <QCoreApplication>

namespace FailureReason
{

namespace
{

// The summary line ffmpeg ends a failed conversion with: it says nothing of why.
const QString Summary = QStringLiteral("Conversion failed!");

// ffmpeg's lines about a failed write of its output; each names the output or no file at all.
const QString TrailerFailed = QStringLiteral("Error writing trailer of ");
const QString ClosingFailed = QStringLiteral("Error closing file ");
const QString FrameFailed = QStringLiteral("av_interleaved_write_frame(): ");

// The text after "<path>: " when the line starts with it.
std::optional<QString> AfterPath(QStringView line, const QString& path)
{
    // An empty path would match every line, so it matches none.
    if (path.isEmpty() || !line.startsWith(path) || !line.mid(path.size()).startsWith(u": "))
        return std::nullopt;
    return line.mid(path.size() + 2).toString();
}

// The text after "[<muxer> @ 0x...] " when the line comes from that muxer.
std::optional<QString> MuxerText(const QString& line, const QString& muxer)
{
    // For muxer "mpeg" the line must start with "[mpeg @ 0x"; "[mpeg @ 0x1f] buffer underflow"
    // gives "buffer underflow".
    const QString head = QLatin1Char('[') + muxer + QStringLiteral(" @ 0x");
    if (muxer.isEmpty() || !line.startsWith(head))
        return std::nullopt;
    const qsizetype end = line.indexOf(QStringLiteral("] "), head.size());
    if (end < 0)
        return std::nullopt;
    return line.mid(end + 2);
}

bool TellsOfFailedWrite(const QString& text)
{
    // Each sign may appear anywhere in the text, in any case.
    static const QStringList signs = {
        QStringLiteral("No space left on device"), QStringLiteral("Disk quota exceeded"),
        QStringLiteral("Error writing trailer"),   QStringLiteral("Input/output error"),
        QStringLiteral("File too large"),
    };
    for (const QString& sign : signs) {
        if (text.contains(sign, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QString EndedBySignal(int signal)
{
    return QCoreApplication::translate("FailureReason", "ffmpeg ended by signal %1").arg(signal);
}

QString CouldNotStart(int error)
{
    return QCoreApplication::translate("FailureReason", "ffmpeg could not be started: ") +
           SystemError(error);
}

QString CouldNotWrite(int error)
{
    return QCoreApplication::translate("FailureReason", "the output could not be written: ") +
           SystemError(error);
}

QString SystemError(int error)
{
    return AppError::fromErrno(error).description();
}

QString ExitedWith(int exitCode)
{
    return QCoreApplication::translate("FailureReason", "ffmpeg ended with code %1").arg(exitCode);
}

QString LeftBehind(const QString& temporaryPath, int error)
{
    return QCoreApplication::translate("FailureReason", "the temporary file ") + temporaryPath +
           QCoreApplication::translate("FailureReason", " could not be removed: ") +
           SystemError(error);
}

QString FolderLeftBehind(const QString& temporaryFolder, int error)
{
    // The third argument is the disambiguation, so this "the temporary folder " gets its own
    // translation, separate from the one in MovedAway.
    return QCoreApplication::translate("FailureReason", "the temporary folder ",
                                       "could not be removed") +
           temporaryFolder +
           QCoreApplication::translate("FailureReason", " could not be removed: ", "folder") +
           SystemError(error);
}

QString MovedAway(const QString& temporaryFolder)
{
    return QCoreApplication::translate("FailureReason", "the temporary folder ", "moved away") +
           temporaryFolder +
           QCoreApplication::translate("FailureReason",
                                       " was moved away and is left behind, empty");
}

QString WithLeftover(const QString& reason, const QString& leftover)
{
    // When either side is empty the other is returned as it is, so no stray "; " appears.
    if (leftover.isEmpty() || reason.isEmpty())
        return reason + leftover;
    return reason + QStringLiteral("; ") + leftover;
}

QString ConverterErrorText(const QStringList& lastLines, const QStringList& paths)
{
    // The line that names one of the command's files tells best; else the last that says more
    // than the summary.
    for (qsizetype i = lastLines.size() - 1; i >= 0; --i) {
        const QString& line = lastLines[i];
        // "clip.flv: Invalid data ..." or "Error closing file out.mpg: No space left ...".
        for (const QString& path : paths) {
            const QString named = path + QStringLiteral(": ");
            // lastIndexOf also finds the path after a prefix: with path "out.mpg", "Error closing
            // file out.mpg: No space left" gives "No space left".
            if (const qsizetype at = line.lastIndexOf(named); !path.isEmpty() && at >= 0)
                return line.mid(at + named.size()).trimmed();
        }
    }
    for (qsizetype i = lastLines.size() - 1; i >= 0; --i) {
        const QString line = lastLines[i].trimmed();
        if (!line.isEmpty() && line != Summary)
            return line;
    }
    // Reached when every line is empty or is the summary; the summary itself is then given, or an
    // empty string when there are no lines.
    return lastLines.isEmpty() ? QString() : lastLines.last().trimmed();
}

std::optional<QString> OutputErrorText(const QString& line, const ConverterOutput& output)
{
    // The empty lead matches every line, so "<path>: " at the very start is tried first, then the
    // two prefixed forms.
    for (const QString& lead : {QString(), TrailerFailed, ClosingFailed}) {
        if (!line.startsWith(lead))
            continue;
        if (std::optional<QString> text =
                AfterPath(QStringView(line).mid(lead.size()), output.path))
            return text;
    }
    if (line.startsWith(FrameFailed))
        return line.mid(FrameFailed.size());
    return MuxerText(line, output.muxer);
}

std::optional<QString> WriteErrorText(const QStringList& lastLines, const ConverterOutput& output)
{
    for (qsizetype i = lastLines.size() - 1; i >= 0; --i) {
        const QString& line = lastLines[i];
        const std::optional<QString> text = OutputErrorText(line, output);
        if (!text)
            continue;
        // The trailer or the file could not be finished: whatever the system said, it failed.
        const bool unfinished = line.startsWith(TrailerFailed) || line.startsWith(ClosingFailed);
        // A trailer or closing error counts whatever it says; any other line counts only when its
        // text names one of the write failures.
        if (unfinished || TellsOfFailedWrite(*text))
            return text->trimmed().isEmpty() ? line.trimmed() : text->trimmed();
    }
    return std::nullopt;
}

} // namespace FailureReason
