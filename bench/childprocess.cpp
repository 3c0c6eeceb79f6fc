/*
 * Spawns a child with all three standard streams on /dev/null, waits for it with a timeout through
 * a process descriptor, reaps it, and turns its exit status into a time or -1. EnvironmentWith
 * builds the "NAME=value" list that RunChild passes on.
 */
#include "childprocess.h"

#include "measure.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

// The pointers point into list's own arrays, so list must outlive the vector; the trailing null
// ends the array as spawn expects.
std::vector<char*> pointers(const QByteArrayList& list)
{
    std::vector<char*> out;
    out.reserve(size_t(list.size()) + 1);
    for (const QByteArray& item : list)
        out.push_back(const_cast<char*>(item.constData()));
    out.push_back(nullptr);
    return out;
}

} // namespace

double RunChild(const QByteArrayList& argv, const QByteArrayList& environment, int timeoutMs)
{
    std::vector<char*> args = pointers(argv);
    std::vector<char*> env = pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The clock starts before the spawn, so process creation is part of the time.
    const double start = nowMs();
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(),
                                     environment.isEmpty() ? environ : env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return -1.0;
    // Waits on a descriptor of the process, so the end is seen at once and a hung program
    // can be stopped.
    const int pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
    // When pidfd_open fails there is no timeout: the waitpid below blocks until the child ends.
    if (pidfd >= 0) {
        pollfd wait{pidfd, POLLIN, 0};
        int ready = 0;
        // A poll interrupted by a signal starts over with the full timeout.
        while ((ready = ::poll(&wait, 1, timeoutMs)) < 0 && errno == EINTR) {
        }
        ::close(pidfd);
        // A return of 0 means the timeout ran out. The kill leaves a signalled status, so the
        // result is -1.
        if (ready == 0)
            ::kill(pid, SIGKILL);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1.0;
    }
    const double elapsed = nowMs() - start;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed : -1.0;
}

QByteArrayList EnvironmentWith(const QByteArrayList& entries)
{
    QByteArrayList out;
    for (char** e = environ; *e; ++e) {
        const QByteArray item(*e);
        // The name keeps its '=', so "PATH=" does not match "PATHEXT=...". An item without '='
        // gives an empty name, which every entry starts with, so that item is dropped whenever
        // entries is not empty.
        const QByteArray name = item.left(item.indexOf('=') + 1);
        bool replaced = false;
        for (const QByteArray& entry : entries)
            replaced = replaced || entry.startsWith(name);
        if (!replaced)
            out << item;
    }
    // The given entries follow the kept items, in their given order.
    out << entries;
    return out;
}
