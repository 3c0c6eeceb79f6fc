/*
 * Checks the icon directory at the start of .cur and .ico bytes, which ReadPointerImage uses to
 * accept a file and CursorHotspot uses to recover the hot spot.
 */
#include "app/pointerimage.h"

#include "platform/apperror.h"
#include "platform/posix/filesystem.h"

#include <QCoreApplication>
#include <QtEndian>

std::optional<PointerImageHeader> ReadPointerImageHeader(const QByteArray& bytes)
{
    // Reserved, type and count are two little-endian bytes each.
    if (bytes.size() < 6)
        return std::nullopt;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    PointerImageHeader header;
    const quint16 reserved = qFromLittleEndian<quint16>(p);
    header.type = qFromLittleEndian<quint16>(p + 2);
    header.count = qFromLittleEndian<quint16>(p + 4);
    // Every entry must fit: three images need 6 + 48 = 54 bytes.
    if (reserved != 0 || (header.type != 1 && header.type != 2) || header.count == 0 ||
        bytes.size() < 6 + 16 * qsizetype(header.count))
        return std::nullopt;
    // The first entry starts at offset 6; its fields at +4 and +6 are read as x and y.
    header.firstHotspot = {qFromLittleEndian<quint16>(p + 6 + 4),
                           qFromLittleEndian<quint16>(p + 6 + 6)};
    return header;
}

QByteArray ReadPointerImage(const QString& path)
{
    // An empty result counts as unreadable, like bad header bytes.
    const std::optional<QByteArray> bytes = FileSystem::ReadRegularFile(path, MaxPointerImageBytes);
    if (!bytes || !ReadPointerImageHeader(*bytes))
        throw AppError(AppError::InvalidPicture,
                       QCoreApplication::translate("PointerImage", "Invalid picture"));
    return *bytes;
}

QPoint CursorHotspot(const QByteArray& cursorFile)
{
    const std::optional<PointerImageHeader> header = ReadPointerImageHeader(cursorFile);
    if (!header || header->type != 2)
        return {-1, -1};
    return header->firstHotspot;
}
