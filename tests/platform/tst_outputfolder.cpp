#include "platform/outputfolder.h"
#include "platform/pathcodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

const QString Prefix = QStringLiteral(".quorvane-");

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void write(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("partial");
}

// A process that holds the file locked until it is killed, as a running program holds its
// temporary file.
pid_t holdLocked(const QString& path)
{
    const QByteArray native = PathCodec::encode(path);
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(native.constData(), O_RDWR);
        if (fd >= 0)
            ::flock(fd, LOCK_EX);
        [[maybe_unused]] const ssize_t w = ::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    [[maybe_unused]] const ssize_t r = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return pid;
}

void end(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

} // namespace

// The temporary files a run writes are held locked while in use; a later run removes only
// those nobody holds, the leftovers of a program that was killed.
class TestOutputFolder : public QObject
{
    Q_OBJECT
  private slots:
    void leftoversGoOnlyWhenNobodyHoldsThem()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Left by killed programs: nobody holds them.
        write(dir.filePath(".quorvane-abcDEF12.mpg"));
        write(dir.filePath(".quorvane-ZZZZzzzz.avi"));
        // The user's own files, even with a name close to ours.
        const QStringList users{".quorvane-notes.txt", ".quorvane-abcDEF12.mpg.bak",
                                ".quorvane-abc-EF12.mpg", "quorvane-abcDEF12.mpg", "clip.mpg"};
        for (const QString& name : users)
            write(dir.filePath(name));
        QVERIFY(QFile::link(dir.filePath("clip.mpg"), dir.filePath(".quorvane-linklink.mpg")));
        QVERIFY(QDir(dir.path()).mkdir(".quorvane-folderxx.mpg"));
        // Held by a living process.
        write(dir.filePath(".quorvane-held1234.mpg"));
        const pid_t holder = holdLocked(dir.filePath(".quorvane-held1234.mpg"));
        QVERIFY(holder > 0);

        // Another run's file, in use right now.
        OutputFolder running(dir.path());
        int error = 0;
        const QString inUse = running.createUniqueFile(Prefix, ".mpg", &error);
        QVERIFY2(!inUse.isEmpty(), strerror(error));

        OutputFolder next(dir.path());
        QCOMPARE(next.removeLeftovers(Prefix), 2);
        QStringList kept = users;
        kept << ".quorvane-held1234.mpg"
             << ".quorvane-linklink.mpg" << inUse;
        kept.sort();
        QCOMPARE(namesIn(dir.path()), kept);
        QVERIFY(QFileInfo(dir.filePath(".quorvane-folderxx.mpg")).isDir());

        // Once its holder is gone, a file is a leftover too.
        end(holder);
        QCOMPARE(next.removeLeftovers(Prefix), 1);
        QVERIFY(!QFile::exists(dir.filePath(".quorvane-held1234.mpg")));
        // The file in use stays until its own folder object lets it go.
        QCOMPARE(next.removeLeftovers(Prefix), 0);
        QVERIFY(QFile::exists(dir.filePath(inUse)));
    }

    // Renamed or removed, the file is no longer held; nor after its folder object goes.
    void theLockEndsWithTheFile()
    {
        QTemporaryDir dir;
        int error = 0;
        {
            OutputFolder folder(dir.path());
            const QString a = folder.createUniqueFile(Prefix, ".mpg", &error);
            QVERIFY(!a.isEmpty());
            QCOMPARE(folder.renameOver(a, "result.mpg"), 0);
            const QString b = folder.createUniqueFile(Prefix, ".avi", &error);
            QVERIFY(!b.isEmpty());
            folder.remove(b);
            const QString c = folder.createUniqueFile(Prefix, ".mpg", &error);
            QVERIFY(!c.isEmpty());
            QCOMPARE(OutputFolder(dir.path()).removeLeftovers(Prefix), 0);
        }
        // `c` was never renamed nor removed: its program ended without tidying up.
        QCOMPARE(OutputFolder(dir.path()).removeLeftovers(Prefix), 1);
        QCOMPARE(namesIn(dir.path()), QStringList{"result.mpg"});
    }
};

QTEST_GUILESS_MAIN(TestOutputFolder)
#include "tst_outputfolder.moc"
