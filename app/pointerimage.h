#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <optional>

// Pointer image files (.cur and .ico): an icon directory of reserved 0, type 1 (icon) or 2
// (cursor) and an image count, then one 16-byte entry per image.
struct PointerImageHeader {
    int type = 0; // 1 icon, 2 cursor
    int count = 0;
    // The first entry's planes and bit-count fields, which hold a cursor's hot spot.
    QPoint firstHotspot;
};

// A pointer image is a few kilobytes; anything this big is not one.
inline constexpr qint64 MaxPointerImageBytes = 16 * 1024 * 1024;

// The header, when the bytes hold a whole icon directory of at least one image.
std::optional<PointerImageHeader> ReadPointerImageHeader(const QByteArray& bytes);

// The bytes of a pointer image file. Throws AppError (481, "Invalid picture") when the file
// cannot be read or is not such an image.
QByteArray ReadPointerImage(const QString& path);

// The hotspot of the first image of a cursor file's bytes (".cur"), or (-1, -1) when the
// bytes are not a cursor file (an ".ico" has none): Qt's image reader drops it.
QPoint CursorHotspot(const QByteArray& cursorFile);
