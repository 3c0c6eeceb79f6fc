/*
 * Fills $HOME from the real user's password entry when it is unset or empty.
 */
#include "platform/posix/homefolder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

void SetHomeFromPasswordDatabase()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may answer -1 when it knows no limit; 16384 bytes is used then.
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    struct passwd entry = {};
    struct passwd* found = nullptr;
    int error = 0;
    // ERANGE doubles the buffer, 16384, 32768 and so on up to 1 MiB, after which a further ERANGE
    // leaves $HOME as it was.
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
               ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    // No entry (a container's unnamed user): Qt's own fallback stays.
    if (error == 0 && found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/')
        ::setenv("HOME", found->pw_dir, 1);
}
