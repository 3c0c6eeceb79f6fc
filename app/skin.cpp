#include "app/skin.h"

#include "platform/apperror.h"
#include "platform/fileops.h"
#include "platform/filereader.h"

namespace
{

// The classic runtime's "Invalid file format".
constexpr int InvalidFileFormat = 321;

// A style sheet is text of a few kilobytes; anything this big is not one.
constexpr qint64 MaxSkinBytes = 4 * 1024 * 1024;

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

    const std::optional<QByteArray> bytes = ReadRegularFile(path, MaxSkinBytes);
    if (!bytes)
        throw AppError(InvalidFileFormat,
                       QStringLiteral("The skin file %1 is not a style sheet").arg(path));
    const QString sheet = QString::fromUtf8(*bytes);
    QString reason;
    if (!form.services.styleSheets.applyStyleSheet(sheet, &reason)) {
        QString description = QStringLiteral("The skin file %1 could not be parsed").arg(path);
        if (!reason.isEmpty())
            description += QStringLiteral(": ") + reason;
        throw AppError(InvalidFileFormat, description);
    }
}
