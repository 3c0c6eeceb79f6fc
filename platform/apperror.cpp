/*
 * Maps a failed POSIX call's errno to an AppError: permission and missing-path errors take the
 * classic numbers, all others 1000 + errno.
 */
#include "platform/apperror.h"

#include <cerrno>
#include <cstring>

AppError AppError::fromErrno(int err, const QString& context)
{
    int number = ErrnoBase + err;
    switch (err) {
    case EACCES:
    case EPERM:
        number = PermissionDenied;
        break;
    case ENOENT:
    case ENOTDIR:
        number = PathNotFound;
        break;
    default:
        break;
    }
    QString text = QString::fromLocal8Bit(std::strerror(err));
    // Context, when given, leads the system's message.
    if (!context.isEmpty())
        text = context + QStringLiteral(": ") + text;
    return AppError(number, text);
}
