// A read-only FUSE file system that serves one file of the disk under one name and fails every
// read from a given byte on with EIO, as a failing USB stick does halfway through a file.
//
// Usage: failingreadfs <source file> <name> <fail from byte> <mount point>
// It runs in the foreground until it is sent SIGTERM or the mount is taken away.

#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

int sourceFd = -1;
std::string servedPath; // "/<name>"
off_t failFrom = 0;

int getAttributes(const char* path, struct stat* st, fuse_file_info*)
{
    std::memset(st, 0, sizeof *st);
    if (std::strcmp(path, "/") == 0) {
        st->st_mode = S_IFDIR | 0755;
        st->st_nlink = 2;
        return 0;
    }
    if (path != servedPath)
        return -ENOENT;
    struct stat source = {};
    if (::fstat(sourceFd, &source) != 0)
        return -errno;
    st->st_mode = S_IFREG | 0444;
    st->st_nlink = 1;
    st->st_size = source.st_size;
    st->st_mtim = source.st_mtim;
    return 0;
}

int readFolder(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
               fuse_readdir_flags)
{
    if (std::strcmp(path, "/") != 0)
        return -ENOENT;
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags(0));
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags(0));
    fill(buffer, servedPath.c_str() + 1, nullptr, 0, fuse_fill_dir_flags(0));
    return 0;
}

int openFile(const char* path, fuse_file_info* fi)
{
    if (path != servedPath)
        return -ENOENT;
    if ((fi->flags & O_ACCMODE) != O_RDONLY)
        return -EROFS;
    // Every read reaches this program at the offset the reader asked for: no page cache and
    // no read-ahead hide the failing part or fail the good part.
    fi->direct_io = 1;
    return 0;
}

int readFile(const char* path, char* buffer, size_t size, off_t offset, fuse_file_info*)
{
    if (path != servedPath)
        return -ENOENT;
    if (offset >= failFrom)
        return -EIO;
    const size_t wanted = std::min(size, size_t(failFrom - offset));
    const ssize_t got = ::pread(sourceFd, buffer, wanted, offset);
    return got < 0 ? -errno : int(got);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <source file> <name> <fail from byte> <mount point>\n",
                     argv[0]);
        return 2;
    }
    sourceFd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    if (sourceFd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    servedPath = std::string("/") + argv[2];
    failFrom = off_t(std::strtoll(argv[3], nullptr, 10));

    fuse_operations operations = {};
    operations.getattr = getAttributes;
    operations.readdir = readFolder;
    operations.open = openFile;
    operations.read = readFile;
    // Foreground, one thread, read-only.
    char* arguments[] = {argv[0],
                         argv[4],
                         const_cast<char*>("-f"),
                         const_cast<char*>("-s"),
                         const_cast<char*>("-o"),
                         const_cast<char*>("ro,fsname=failingreadfs")};
    return fuse_main(int(std::size(arguments)), arguments, &operations, nullptr);
}
