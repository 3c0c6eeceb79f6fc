#include "app/skin.h"

#include "platform/apperror.h"
#include "platform/fileops.h"
#include "platform/pathcodec.h"

#include <QByteArray>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// The classic runtime's "Invalid file format".
constexpr int InvalidFileFormat = 321;

QByteArray readWholeFile(const QString& path)
{
    const int fd = ::open(PathCodec::encode(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw AppError::fromErrno(errno, path);
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            throw AppError::fromErrno(err, path);
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

} // namespace

QString SkinFilePath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/x/o.cjs");
}

bool SkinFilePresent(const QString& path)
{
    const int attributes = FileOps::Attributes(path);
    if (attributes < 0)
        return false;
    return (attributes & FileOps::AttrArchive) &&
           !(attributes & (FileOps::AttrDirectory | FileOps::AttrHidden | FileOps::AttrSystem));
}

void ApplySkin(FormContext& form)
{
    const QString path = SkinFilePath(form.programFolder);
    if (!SkinFilePresent(path))
        return;

    // The window and its frames and option buttons take the button-face colour first, so a
    // damaged skin still leaves them in it.
    form.controls.setSkinColours(true);

    const QString sheet = QString::fromUtf8(readWholeFile(path));
    QString reason;
    if (!form.services.styleSheets.applyStyleSheet(sheet, &reason)) {
        QString description = QStringLiteral("The skin file %1 could not be parsed").arg(path);
        if (!reason.isEmpty())
            description += QStringLiteral(": ") + reason;
        throw AppError(InvalidFileFormat, description);
    }
}
