/*
 * Gives the desktop folder from QStandardPaths, ending in a slash, or throws AppError when the
 * platform knows none.
 */
#include "app/desktopfolder.h"

#include "platform/apperror.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString DesktopFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty())
        throw AppError(
            AppError::InvalidProcedureCall,
            QCoreApplication::translate("DesktopFolder", "Invalid procedure call or argument"));
    // Appends a slash only when one is not already there, so it is never doubled.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
