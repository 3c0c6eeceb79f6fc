#include "conversion/failurereason.h"

#include "platform/apperror.h"

namespace FailureReason
{

namespace
{

// The summary line ffmpeg ends a failed conversion with: it says nothing of why.
const QString Summary = QStringLiteral("Conversion failed!");

} // namespace

QString EndedBySignal(int signal)
{
    return QStringLiteral("ffmpeg ended by signal %1").arg(signal);
}

QString CouldNotStart(int error)
{
    return QStringLiteral("ffmpeg could not be started: ") + SystemError(error);
}

QString CouldNotWrite(int error)
{
    return QStringLiteral("the output could not be written: ") + SystemError(error);
}

QString SystemError(int error)
{
    return AppError::fromErrno(error).description();
}

QString ExitedWith(int exitCode)
{
    return QStringLiteral("ffmpeg ended with code %1").arg(exitCode);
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
            if (const qsizetype at = line.lastIndexOf(named); !path.isEmpty() && at >= 0)
                return line.mid(at + named.size()).trimmed();
        }
    }
    for (qsizetype i = lastLines.size() - 1; i >= 0; --i) {
        const QString line = lastLines[i].trimmed();
        if (!line.isEmpty() && line != Summary)
            return line;
    }
    return lastLines.isEmpty() ? QString() : lastLines.last().trimmed();
}

bool ReportsWriteError(const QStringList& lastLines)
{
    static const QStringList signs = {
        QStringLiteral("No space left on device"), QStringLiteral("Disk quota exceeded"),
        QStringLiteral("Error writing trailer"),   QStringLiteral("Input/output error"),
        QStringLiteral("File too large"),
    };
    for (const QString& line : lastLines) {
        for (const QString& sign : signs) {
            if (line.contains(sign, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

} // namespace FailureReason
