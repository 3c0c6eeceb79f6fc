#include "app/desktopfolder.h"

#include "platform/apperror.h"

#include <QStandardPaths>

QString SpecialFolderPath(int n)
{
    if (n != SpecialFolder::Desktop)
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString DesktopFolder()
{
    QString folder = SpecialFolderPath(SpecialFolder::Desktop);
    if (folder.isEmpty())
        throw AppError(AppError::InvalidProcedureCall,
                       QStringLiteral("Invalid procedure call or argument"));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
