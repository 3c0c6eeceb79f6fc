#include "platform/qt/qtdesktop.h"

#include <QDesktopServices>
#include <QUrl>

bool QtDesktop::openUrl(const QString& url)
{
    // A plain path is a local folder or file; anything with a scheme goes as it is.
    const QUrl target =
        url.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(url) : QUrl(url, QUrl::StrictMode);
    if (!target.isValid())
        return false;
    return QDesktopServices::openUrl(target);
}
