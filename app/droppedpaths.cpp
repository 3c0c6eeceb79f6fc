/*
 * Reads the local files out of drag-and-drop data. One function decodes each local URL's path
 * bytes into lossless text; the other only checks whether any local, non-empty path is present.
 */
#include "app/droppedpaths.h"

#include "platform/pathcodec.h"

#include <QMimeData>
#include <QUrl>

#include <algorithm>

QStringList DroppedLocalPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        // Decoded from the URL's own bytes, so names that are not valid UTF-8 survive.
        const QByteArray bytes =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        // A local URL whose path is empty yields nothing.
        if (!bytes.isEmpty())
            paths << PathCodec::decode(bytes);
    }
    return paths;
}

bool HasDroppedLocalPaths(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) {
        return url.isLocalFile() && !url.path(QUrl::FullyEncoded).isEmpty();
    });
}
