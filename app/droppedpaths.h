#pragma once

#include <QStringList>

class QMimeData;

// The local files a drag carries, in order, as lossless path texts: names that are not
// valid UTF-8 keep their bytes (as the path codec escapes them).
QStringList DroppedLocalPaths(const QMimeData* data);

// True when DroppedLocalPaths would find at least one; asked at every move of a drag, so the
// first local file settles it and nothing is decoded.
bool HasDroppedLocalPaths(const QMimeData* data);
