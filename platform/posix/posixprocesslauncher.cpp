/*
 * Starts a program through posix_spawn and later polls for its end without blocking. The program
 * and its arguments are turned into bytes by PathCodec and passed as an argument vector. The child
 * gets /dev/null on its standard streams, an empty signal mask and default handlers; on glibc 2.34
 * and later, descriptors from 3 up are also closed. SpawnSetup owns the spawn objects, and its
 * error field must be checked before they are used. The process id returned by start is the handle
 * that poll takes; the window style argument is ignored.
 */
#include "platform/posix/posixprocesslauncher.h"

#include "platform/pathcodec.h"

#include <QByteArrayList>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{

// Owns the spawn set-up so every way out releases it.
struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
    bool actionsReady = false;
    bool attributesReady = false;
    // 0, or the first nonzero result of the set-up calls; each later step runs only while it is 0,
    // and the two Ready flags let the destructor free only what was initialised.
    int error = 0;

    SpawnSetup()
    {
        if ((error = posix_spawn_file_actions_init(&actions)) != 0)
            return;
        actionsReady = true;
        if ((error = posix_spawnattr_init(&attributes)) != 0)
            return;
        attributesReady = true;
        // The converter runs without a console: nothing to read, nobody to read its output.
        static const char devNull[] = "/dev/null";
        error = posix_spawn_file_actions_addopen(&actions, 0, devNull, O_RDONLY, 0);
        if (error == 0)
            error = posix_spawn_file_actions_addopen(&actions, 1, devNull, O_WRONLY, 0);
        if (error == 0)
            error = posix_spawn_file_actions_addopen(&actions, 2, devNull, O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        // No descriptor of this program leaks into a process that may outlive it.
        if (error == 0)
            error = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
        // A clean signal state, whatever this program blocks or ignores.
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        if (error == 0)
            error = posix_spawnattr_setsigmask(&attributes, &none);
        if (error == 0)
            error = posix_spawnattr_setsigdefault(&attributes, &all);
        if (error == 0)
            error = posix_spawnattr_setflags(&attributes,
                                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup()
    {
        if (attributesReady)
            posix_spawnattr_destroy(&attributes);
        if (actionsReady)
            posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

} // namespace

ProcessLauncher::Started PosixProcessLauncher::start(const QString& program,
                                                     const QStringList& arguments, int)
{
    QByteArrayList encoded;
    encoded.reserve(arguments.size() + 1);
    encoded << PathCodec::encode(program);
    for (const QString& argument : arguments)
        encoded << PathCodec::encode(argument);
    // An argument cannot carry a NUL; cutting it short would run something else.
    for (const QByteArray& item : encoded) {
        if (item.contains('\0'))
            return {false, EINVAL, 0};
    }
    std::vector<char*> argv;
    // The trailing null is the end marker execve needs; the pointers point into encoded, which
    // must outlive the spawn call.
    argv.reserve(encoded.size() + 1);
    for (QByteArray& item : encoded)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    if (setup.error != 0)
        return {false, setup.error, 0};
    pid_t pid = 0;
    const int error =
        ::posix_spawn(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), environ);
    if (error != 0)
        return {false, error, 0};
    return {true, 0, std::int64_t(pid)};
}

ProcessLauncher::Status PosixProcessLauncher::poll(std::int64_t id)
{
    for (;;) {
        int status = 0;
        const pid_t result = ::waitpid(pid_t(id), &status, WNOHANG);
        // With WNOHANG, 0 means the child exists and has not ended yet.
        if (result == 0)
            return {true, 0};
        if (result == pid_t(id)) {
            if (WIFEXITED(status))
                return {false, WEXITSTATUS(status)};
            // A signalled end reads as 128 plus the signal, as shells report it: SIGKILL (9) gives
            // 137.
            if (WIFSIGNALED(status))
                return {false, 128 + WTERMSIG(status)};
            return {false, 0};
        }
        if (result < 0 && errno == EINTR)
            continue;
        // Any other failure, such as ECHILD, reads as ended with 0.
        return {false, 0};
    }
}
