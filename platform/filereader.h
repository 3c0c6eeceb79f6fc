#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads a whole regular file of at most maxBytes. Opens without blocking, so a FIFO in the
// file's place cannot hang the caller. Returns nothing when the path is not a regular file
// (a folder gives EISDIR instead) or is larger than maxBytes; throws AppError when the file
// cannot be opened or read.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);
