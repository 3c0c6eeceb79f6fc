#pragma once

#include <QByteArray>
#include <QString>

// The path text of a dropped local file's name bytes, lossless for names that are not UTF-8.
QString DroppedPath(const QByteArray& localFileBytes);
