#pragma once

#include <QByteArray>
#include <QString>

// File names here are bytes. Valid UTF-8 decodes as usual; every byte that is not part of
// valid UTF-8 becomes U+DC80..U+DCFF (as Python's surrogateescape does), so any name the
// file system holds survives the trip through a QString and back unchanged.
namespace PathCodec
{

QString decode(const QByteArray& bytes);
QByteArray encode(const QString& path);
// True when the text carries an escaped byte, i.e. the name's bytes are not valid UTF-8.
bool hasEscapedBytes(const QString& path);

} // namespace PathCodec
