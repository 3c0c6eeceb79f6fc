#pragma once

// Helpers for the bad-input matrix: a batch on the real program pieces with the checksum of
// every input, tiny clips, a tmpfs of a given size, and this test program run again as the
// user nobody.

#include "../conversion/realconversion.h"
#include "conversion/conversionrun.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <ftw.h>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rel
{

using namespace e2e;

inline QByteArray sha256(const QString& path)
{
    return QCryptographicHash::hash(readRaw(path), QCryptographicHash::Sha256);
}

// Sets an environment variable for the life of this object, then puts back what was there.
class EnvironmentVariable
{
  public:
    EnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (wasSet_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  private:
    const char* name_;
    QByteArray old_;
    bool wasSet_;
};

// Removes a folder tree whatever its names hold (QDir skips names that are not UTF-8).
inline void removeTree(const QString& path)
{
    ::nftw(
        PathCodec::encode(path).constData(),
        [](const char* entry, const struct stat*, int, FTW*) { return ::remove(entry), 0; }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// One failed file as the closing message lists it.
struct Failed {
    QString path;
    QString reason;
};

// The message at the end of a run, as the user reads it.
inline QString done(int files = 0, const QList<Failed>& failed = {})
{
    QString text = "Done.";
    if (failed.isEmpty())
        return text;
    text += QString("\n%1 of %2 %3 failed:")
                .arg(failed.size())
                .arg(files)
                .arg(files == 1 ? "file" : "files");
    for (const Failed& f : failed)
        text += "\n" + f.path + ": " + f.reason;
    return text;
}

// The hidden temporary outputs of a run left in a folder (there should be none).
inline QStringList temporariesIn(const QString& folder)
{
    QStringList left;
    for (const QString& name : namesIn(folder)) {
        if (name.startsWith(TemporaryPrefix))
            left << name;
    }
    return left;
}

// Start Converting on Form1 with the real launcher, clock and event loop; inputs in `in`,
// results in `out` (Option1, MPEG), TMPDIR an empty folder of its own, which the run must
// leave empty. Every input that is queued is remembered with its checksum.
struct Batch {
    QTemporaryDir tmp;
    QTemporaryDir files;
    QByteArray savedTmpdir = qgetenv("TMPDIR");
    bool tmpdirWasSet = qEnvironmentVariableIsSet("TMPDIR");
    std::unique_ptr<RealForm> f = std::make_unique<RealForm>();
    QString in = files.filePath("in");
    QString out = files.filePath("out");
    QMap<QString, QByteArray> sums;

    Batch()
    {
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        QDir().mkpath(in);
        QDir().mkpath(out);
        controls().setOutputFolder(out);
        controls().setLocationSelected(SaveLocation::Folder, true);
        controls().setFormatSelected(OutputFormat::Mpeg, true);
    }
    ~Batch()
    {
        f.reset();
        removeTree(files.path());
        removeTree(tmp.path());
        if (tmpdirWasSet)
            qputenv("TMPDIR", savedTmpdir);
        else
            qunsetenv("TMPDIR");
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    FormState& controls() { return f->controls(); }
    InputQueue& list() { return f->list(); }

    // Writes a file into `folder` (default: in) and queues it.
    QString add(const QString& name, const QByteArray& bytes, const QString& folder = {})
    {
        const QString path = (folder.isEmpty() ? in : folder) + "/" + name;
        if (!writeRaw(path, bytes))
            qFatal("cannot write %s: %s", PathCodec::encode(path).constData(), strerror(errno));
        queue(path);
        return path;
    }
    // Queues an existing entry and remembers its checksum (for a regular file).
    void queue(const QString& path)
    {
        list().addPath(path);
        remember(path);
    }
    void remember(const QString& path)
    {
        struct stat st = {};
        if (::stat(PathCodec::encode(path).constData(), &st) == 0 && S_ISREG(st.st_mode))
            sums[path] = sha256(path);
    }
    bool press() { return f->convert(); }

    QStringList messages() const
    {
        QStringList texts;
        for (const auto& m : f->dialogs.messages)
            texts << m.text;
        return texts;
    }
    // The inputs that are no longer what was queued (deleted ones are not counted).
    QStringList changedInputs() const
    {
        QStringList changed;
        for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
            if (existsRaw(it.key()) && sha256(it.key()) != it.value())
                changed << it.key();
        }
        return changed;
    }
    // What the run put into its TMPDIR: it needs no temporary folder, so nothing.
    QStringList inTmpdir() const { return namesIn(tmp.path()); }
};

// A tmpfs of the given size mounted on a folder for the life of this object. Mounting needs
// the right to (root with CAP_SYS_ADMIN); `error` says why it failed.
class Tmpfs
{
  public:
    Tmpfs(const QString& folder, qint64 bytes, bool readOnly = false) : folder_(folder)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs",
                    readOnly ? MS_RDONLY : 0, options.constData()) == 0)
            mounted_ = true;
        else
            error = QString("cannot mount a tmpfs here (%1)").arg(strerror(errno));
    }
    ~Tmpfs()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;
    bool ok() const { return mounted_; }
    QString error;

  private:
    QString folder_;
    bool mounted_ = false;
};

// This test program run again as the user nobody, for the cases root does not see (root
// reads and writes everything). As a user other than root the test runs in-process instead.
struct Unprivileged {
    static constexpr const char* Flag = "--unprivileged";

    // Empty when it can be done; else why not.
    static QString unavailable()
    {
        if (::geteuid() != 0)
            return "not root";
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            return "setpriv is missing (util-linux)";
        if (!::getpwnam("nobody") || !::getgrnam("nogroup"))
            return "the user nobody or the group nogroup is missing";
        return {};
    }

    // Runs the scenario as nobody; returns its exit code (-1 when it did not run).
    static int run(const QStringList& arguments, QByteArray* output = nullptr)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("setpriv", QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                                       QCoreApplication::applicationFilePath(), Flag} +
                               arguments);
        if (!p.waitForFinished(300000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        if (output)
            *output = p.readAll();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Gives a folder to nobody, so a scenario run as nobody can write there.
    static bool giveToNobody(const QString& path)
    {
        const passwd* pw = ::getpwnam("nobody");
        const group* gr = ::getgrnam("nogroup");
        return pw && gr &&
               ::chown(QFile::encodeName(path).constData(), pw->pw_uid, gr->gr_gid) == 0;
    }

    // Whether nobody can reach the test program at all (a clone under a private home cannot).
    static bool programReachable()
    {
        QProcess p;
        p.start("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--", "test",
                            "-x", QCoreApplication::applicationFilePath()});
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    }
};

// Messages handed from a scenario run as nobody to the test: each text ends with a NUL.
inline bool writeMessages(const QString& path, const QStringList& texts)
{
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += text.toUtf8() + '\0';
    return writeRaw(path, bytes);
}

inline QStringList readMessages(const QString& path)
{
    QStringList texts;
    const QByteArray bytes = readRaw(path);
    for (const QByteArray& part : bytes.split('\0'))
        texts << QString::fromUtf8(part);
    if (!texts.isEmpty())
        texts.removeLast();
    return texts;
}

} // namespace rel
