/*
 * Turns a dropped file's name bytes into path text through PathCodec.
 */
#include "app/droppedpath.h"

#include "platform/pathcodec.h"

QString DroppedPath(const QByteArray& localFileBytes)
{
    return PathCodec::decode(localFileBytes);
}
