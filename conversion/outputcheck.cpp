#include "conversion/outputcheck.h"

#include "platform/fileops.h"
#include "platform/pathcodec.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

bool IsSameFile(const QString& inputPath, const QString& outputPath)
{
    if (inputPath == outputPath)
        return true;
    FileOps::FileId in;
    FileOps::FileId out;
    return FileOps::IdOf(inputPath, &in) && FileOps::IdOf(outputPath, &out) && in == out;
}

bool IsWritableOutput(const QString& path)
{
    struct stat st = {};
    if (::stat(PathCodec::encode(path).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

bool IsOnFullFileSystem(const QString& path)
{
    struct statvfs fs = {};
    if (::statvfs(PathCodec::encode(path).constData(), &fs) != 0)
        return false;
    // The superuser may also write the blocks kept back for it. Some file systems tell no
    // sizes at all (0 blocks): they are not taken for full.
    return fs.f_blocks > 0 && (::geteuid() == 0 ? fs.f_bfree : fs.f_bavail) == 0;
}
