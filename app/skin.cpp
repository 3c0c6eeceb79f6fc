#include "app/skin.h"

#include "app/formstate.h"
#include "platform/apperror.h"
#include "platform/pathhelpers.h"
#include "platform/posix/filesystem.h"
#include "platform/stylesheethost.h"

#include <QCoreApplication>

namespace
{

// A style sheet is text of a few kilobytes; anything this big is not one.
constexpr qint64 MaxSkinBytes = 4 * 1024 * 1024;

} // namespace

QString SkinFilePath(const QString& programFolder)
{
    return JoinPath(programFolder, QStringLiteral("x/o.cjs"));
}

bool SkinFilePresent(const QString& path)
{
    const std::optional<FileSystem::EntryInfo> entry = FileSystem::LookUp(path);
    return entry && entry->isRegularFile && !entry->isHidden;
}

void ApplySkin(FormState& state, StyleSheetHost& styleSheets, const QString& programFolder)
{
    const QString path = SkinFilePath(programFolder);
    if (!SkinFilePresent(path))
        return;

    // The window and its frames and option buttons take the button-face colour first, so a
    // damaged skin still leaves them in it.
    state.setSkinColours(true);

    const std::optional<QByteArray> bytes = FileSystem::ReadRegularFile(path, MaxSkinBytes);
    if (!bytes)
        throw AppError(
            AppError::InvalidFileFormat,
            QCoreApplication::translate("Skin", "The skin file %1 is not a style sheet").arg(path));
    const QString sheet = QString::fromUtf8(*bytes);
    QString reason;
    if (!styleSheets.applyStyleSheet(sheet, &reason)) {
        QString description =
            QCoreApplication::translate("Skin", "The skin file %1 could not be parsed").arg(path);
        if (!reason.isEmpty())
            description += QStringLiteral(": ") + reason;
        throw AppError(AppError::InvalidFileFormat, description);
    }
}
