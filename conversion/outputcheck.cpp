/*
 * Decides whether an output path would land on its input, by text or by file identity.
 */
#include "conversion/outputcheck.h"

#include "platform/posix/filesystem.h"

bool IsSameFile(const QString& inputPath, const QString& outputPath)
{
    if (inputPath == outputPath)
        return true;
    FileSystem::FileId in;
    FileSystem::FileId out;
    // If either identity cannot be read, the paths count as different.
    return FileSystem::IdOf(inputPath, &in) && FileSystem::IdOf(outputPath, &out) && in == out;
}
