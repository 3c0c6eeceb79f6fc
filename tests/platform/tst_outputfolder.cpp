/*
 * Tests OutputFolder and WorkFolder. createWorkFolder makes a prefixed, owner-only folder in the
 * output folder holding a lock file and an empty result file with the given extension, and returns
 * a shared WorkFolder that keeps a descriptor to that folder. Writes go through the descriptor,
 * checkFile tells whether the result is still the file that was made, moveFileOver renames it onto
 * a final name, and remove deletes the folder. removeLeftovers sweeps prefixed folders that no
 * living holder keeps. The helpers fork a child to leave a stale folder behind, and hand entries
 * to the user nobody.
 */
#include "platform/pathcodec.h"
#include "platform/posix/outputfolder.h"
#include "platform/posix/workfolder.h"
#include "rawfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace support;

namespace
{

// The same prefix goes to createWorkFolder and to removeLeftovers, so the sweep looks for the
// names these tests make.
const QString Prefix = QStringLiteral(".quorvane-");

QString workPath(const OutputFolder& folder, const WorkFolder& work)
{
    // Joined without a slash, so this names the folder only if path() ends with one.
    return folder.path() + work.name();
}

// A work folder left by a program that was killed: made by a child process that ends without
// tidying up. Its name, or the empty text.
QString leftBehind(const QString& folder)
{
    // The child reports the folder's name through the pipe, since changes to a forked child's
    // memory never reach the parent.
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t pid = ::fork();
    // The child makes the folder and leaves with _exit, which skips destructors and atexit
    // handlers. Nothing is tidied, and the folder is let go only by the process ending.
    if (pid == 0) {
        OutputFolder out(folder);
        int error = 0;
        const auto work = out.createWorkFolder(Prefix, ".mpg", &error);
        // The name is sent as encoded bytes. On failure nothing is written, and the parent reads
        // zero bytes once the child's end closes.
        const QByteArray name = work ? PathCodec::encode(work->name()) : QByteArray();
        [[maybe_unused]] const ssize_t w = ::write(pipe[1], name.constData(), size_t(name.size()));
        ::_exit(0);
    }
    ::close(pipe[1]);
    // The parent closes its own copy of the write end first, or read would block forever after a
    // child that wrote nothing. The buffer is zeroed and read leaves one byte spare.
    char buffer[256] = {};
    const ssize_t got = ::read(pipe[0], buffer, sizeof buffer - 1);
    ::close(pipe[0]);
    ::waitpid(pid, nullptr, 0);
    // A zero or negative count means no folder was made or the read failed, and the empty text is
    // returned.
    return got > 0 ? QString::fromUtf8(buffer, got) : QString();
}

bool chownToNobody(const QString& path)
{
    const passwd* nobody = ::getpwnam("nobody");
    // Fails when there is no user nobody or the change is refused, which needs privilege. lchown
    // changes a link itself, never its target.
    return nobody != nullptr &&
           ::lchown(PathCodec::encode(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
}

} // namespace

// Each conversion writes in a private work folder, held open and locked while in use; a later
// run removes only the work folders nobody holds, the leftovers of a program that was killed,
// and nothing that merely looks like one.
class TestOutputFolder : public QObject
{
    Q_OBJECT
  private slots:
    void sweepTakesOnlyItsOwnLeftovers_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("removed");
        // Both stale rows start from leftBehind, so they hold a lock and a result file that no
        // process holds.
        QTest::newRow("left by a killed program") << "stale" << true;
        QTest::newRow("left after its result moved") << "stale, no result" << true;
        QTest::newRow("held by a living program") << "held" << false;
        QTest::newRow("a file of the work folder's shape") << "plain file" << false;
        // Files whose names merely start with the prefix are not folders and stay.
        QTest::newRow("an input or result named like ours") << "lookalike files" << false;
        // A symbolic link to a real leftover elsewhere must be neither removed nor followed.
        QTest::newRow("a link to a leftover elsewhere") << "link" << false;
        QTest::newRow("another user's") << "nobody's" << false;
        QTest::newRow("with a file of the user's in it") << "extra file" << false;
        QTest::newRow("a user's folder without a lock file") << "no lock" << false;
        QTest::newRow("a lock file not marked as ours") << "unmarked lock" << false;
        QTest::newRow("a link in place of the result") << "linked result" << false;
    }
    void sweepTakesOnlyItsOwnLeftovers()
    {
        QFETCH(QString, setup);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        QVERIFY(dir.isValid() && elsewhere.isValid());
        const QString victim = elsewhere.filePath("victim.mpg");
        QVERIFY(writeRaw(victim, "precious"));
        std::shared_ptr<WorkFolder> held;
        QString name;
        // These setups start from a real leftover and then spoil it in one particular way.
        if (setup.startsWith("stale") || setup == "nobody's" || setup == "extra file" ||
            setup == "unmarked lock" || setup == "linked result") {
            name = leftBehind(dir.path());
            QVERIFY(!name.isEmpty());
            const QString work = dir.filePath(name);
            // A fresh leftover holds exactly these two entries, and each spoiled form below
            // changes one of them.
            QCOMPARE(namesIn(work), (QStringList{"lock", "result.mpg"}));
            if (setup == "stale, no result")
                QVERIFY(QFile::remove(work + "/result.mpg"));
            if (setup == "nobody's") {
                if (::geteuid() != 0)
                    QSKIP("giving a folder to another user needs root");
                // The two files and then the folder itself change owner, so no part of it belongs
                // to the running user.
                for (const QString& entry : {work + "/lock", work + "/result.mpg", work})
                    QVERIFY(chownToNobody(entry));
            }
            if (setup == "extra file")
                QVERIFY(writeRaw(work + "/notes.txt", "mine"));
            if (setup == "unmarked lock")
                QVERIFY(writeRaw(work + "/lock", "something else\n"));
            if (setup == "linked result") {
                QVERIFY(QFile::remove(work + "/result.mpg"));
                // The result becomes a link to the file in the other temporary folder, which must
                // survive the sweep unchanged.
                QVERIFY(QFile::link(victim, work + "/result.mpg"));
            }
        } else if (setup == "held") {
            OutputFolder running(dir.path());
            int error = 0;
            // held lives past this block and keeps the folder in use, even though running goes out
            // of scope.
            held = running.createWorkFolder(Prefix, ".avi", &error);
            QVERIFY2(held, strerror(error));
            name = held->name();
        } else if (setup == "plain file") {
            // A plain file whose name has the shape of a work folder's.
            name = ".quorvane-abcDEF12";
            QVERIFY(writeRaw(dir.filePath(name), "mine"));
        } else if (setup == "lookalike files") {
            for (const char* file : {".quorvane-Rescued1.flv", ".quorvane-Rescued1.mpg",
                                     ".quorvane-abcDEF12.mpg", ".quorvane-x.mpg"})
                QVERIFY(writeRaw(dir.filePath(file), "mine"));
            name = ".quorvane-Rescued1.flv";
        } else if (setup == "link") {
            // The leftover itself is made in the other folder, and only a link to it is placed
            // here.
            const QString stale = leftBehind(elsewhere.path());
            QVERIFY(!stale.isEmpty());
            name = ".quorvane-linkLINK";
            QVERIFY(QFile::link(elsewhere.filePath(stale), dir.filePath(name)));
        } else if (setup == "no lock") {
            name = ".quorvane-Holiday1";
            // A prefixed folder holding a result but no lock.
            QVERIFY(QDir(dir.path()).mkdir(name));
            QVERIFY(writeRaw(dir.filePath(name + "/result.mpg"), "mine"));
        }
        // Both listings are taken after setup, so the sweep's effect can be compared exactly.
        const QStringList before = namesIn(dir.path());
        const QStringList elsewhereBefore = namesIn(elsewhere.path());

        OutputFolder next(dir.path());
        // Returns how many it removed: one for the removable rows, none otherwise.
        QCOMPARE(next.removeLeftovers(Prefix), removed ? 1 : 0);
        QStringList expected = before;
        // Only the one named entry may vanish.
        if (removed)
            expected.removeAll(name);
        QCOMPARE(namesIn(dir.path()), expected);
        // Nothing is followed out of the folder.
        QCOMPARE(namesIn(elsewhere.path()), elsewhereBefore);
        QCOMPARE(readRaw(victim), QByteArray("precious"));
        // A kept real folder must not have been emptied by a partial removal. Links are excluded
        // because isDir follows them.
        if (!removed && QFileInfo(dir.filePath(name)).isDir() &&
            !QFileInfo(dir.filePath(name)).isSymLink())
            QVERIFY(!namesIn(dir.filePath(name)).isEmpty());
        // Once its program lets it go, a held folder is a leftover too.
        if (held) {
            // Once held lets its WorkFolder go, the same OutputFolder's next sweep takes the
            // folder.
            held.reset();
            QCOMPARE(next.removeLeftovers(Prefix), 1);
            // In the held row nothing else was in the folder, so it ends empty.
            QCOMPARE(namesIn(dir.path()), QStringList{});
        }
    }

    // The work folder is private, holds the converter's file, moves it into place through the
    // held folders and goes.
    void workFolderRoundTrip()
    {
        QTemporaryDir dir;
        OutputFolder folder(dir.path());
        int error = 0;
        // The extension given here becomes the result file's, as "result.mpg" below shows.
        const auto work = folder.createWorkFolder(Prefix, ".mpg", &error);
        QVERIFY2(work, strerror(error));
        QVERIFY(work->name().startsWith(Prefix));
        QCOMPARE(work->fileName(), QString("result.mpg"));
        // Only the owner's read, write and search bits are set, none for group or others.
        QCOMPARE(QFileInfo(workPath(folder, *work)).permissions(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                     QFile::WriteUser | QFile::ExeUser);
        QCOMPARE(namesIn(workPath(folder, *work)), (QStringList{"lock", "result.mpg"}));
        // The result file starts empty.
        QCOMPARE(work->checkFile().size, 0);
        QVERIFY(
            writeRaw(QString("/proc/self/fd/%1/result.mpg").arg(work->descriptor()), "converted"));
        const WorkFolder::FileCheck check = work->checkFile();
        QVERIFY(!check.replaced);
        // "converted" is nine bytes.
        QCOMPARE(check.size, 9);
        QVERIFY(writeRaw(dir.filePath("clip.mpg"), "earlier"));
        // Returns 0 on success and replaces the earlier clip.mpg with the converted file.
        QCOMPARE(work->moveFileOver("clip.mpg"), 0);
        QCOMPARE(readRaw(dir.filePath("clip.mpg")), QByteArray("converted"));
        // movedAway is false because the folder never left the output folder.
        const WorkFolder::Removal removal = work->remove();
        QCOMPARE(removal.error, 0);
        QVERIFY(!removal.movedAway);
        // Only the moved file remains: the folder, its lock and the result are gone.
        QCOMPARE(namesIn(dir.path()), QStringList{"clip.mpg"});
        QCOMPARE(work->remove().error, 0); // once more: nothing left to do
    }

    // Whatever stands in the converter's place is never taken for its file, and never followed.
    void replacedFileIsRefused_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::newRow("link to another file") << "link";
        QTest::newRow("another file") << "file";
        QTest::newRow("nothing") << "none";
        QTest::newRow("a folder") << "folder";
    }
    void replacedFileIsRefused()
    {
        QFETCH(QString, replacement);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath("victim.mpg");
        QVERIFY(writeRaw(victim, "precious"));
        OutputFolder folder(dir.path());
        int error = 0;
        const auto work = folder.createWorkFolder(Prefix, ".mpg", &error);
        QVERIFY(work);
        const QString file = workPath(folder, *work) + "/result.mpg";
        // The result that was made is removed first, so every row, including the folder and
        // nothing rows, lacks the original file.
        QVERIFY(QFile::remove(file));
        if (replacement == "link")
            QVERIFY(QFile::link(victim, file));
        else if (replacement == "file")
            QVERIFY(writeRaw(file, "other"));
        else if (replacement == "folder")
            QVERIFY(QDir().mkdir(file));
        // Each replacement, absence included, reads as replaced.
        QVERIFY(work->checkFile().replaced);
        // remove's outcome is not checked here. What counts is that nothing outside was written or
        // deleted through the link.
        work->remove();
        QCOMPARE(readRaw(victim), QByteArray("precious"));
        QCOMPARE(namesIn(elsewhere.path()), QStringList{"victim.mpg"});
    }

    // Another user moves the work folder aside and puts a link to a folder of theirs at its
    // name: the held folder still leads to the converter's file, and only it is moved; the
    // folder is removed where it went, or, out of reach, left there empty.
    void workFolderMovedAside_data()
    {
        QTest::addColumn<bool>("sameFolder");
        QTest::newRow("renamed in the output folder") << true;
        QTest::newRow("moved to another folder") << false;
    }
    void workFolderMovedAside()
    {
        QFETCH(bool, sameFolder);
        QTemporaryDir dir;
        QTemporaryDir attacker;
        QVERIFY(writeRaw(attacker.filePath("result.mpg"), "planted"));
        OutputFolder folder(dir.path());
        int error = 0;
        const auto work = folder.createWorkFolder(Prefix, ".mpg", &error);
        QVERIFY(work);
        // Where the folder goes, within the output folder or into the other temporary folder,
        // decides movedAway below.
        const QString aside = sameFolder ? dir.filePath("aside") : attacker.filePath("aside");
        QVERIFY(QFile::rename(workPath(folder, *work), aside));
        // A link to the other folder now stands at the work folder's name, and a planted
        // result.mpg waits behind it.
        QVERIFY(QFile::link(attacker.path(), workPath(folder, *work)));
        QVERIFY(
            writeRaw(QString("/proc/self/fd/%1/result.mpg").arg(work->descriptor()), "converted"));
        QVERIFY(!work->checkFile().replaced);
        // The converted file comes from the held folder even though the name now leads elsewhere.
        QCOMPARE(work->moveFileOver("clip.mpg"), 0);
        QCOMPARE(readRaw(dir.filePath("clip.mpg")), QByteArray("converted"));
        const WorkFolder::Removal removal = work->remove();
        QCOMPARE(removal.error, 0);
        // True only when the folder ended up outside the output folder.
        QCOMPARE(removal.movedAway, !sameFolder);
        // The link at the old name is left alone, and the renamed folder in the same-folder row is
        // gone.
        QCOMPARE(namesIn(dir.path()), (QStringList{work->name(), "clip.mpg"}));
        // The entry at the work folder's name is still the link, not removed by name and not
        // replaced.
        QVERIFY(QFileInfo(dir.filePath(work->name())).isSymLink());
        QCOMPARE(readRaw(attacker.filePath("result.mpg")), QByteArray("planted"));
        // Out of reach, only the folder's contents could be removed.
        if (!sameFolder)
            QCOMPARE(namesIn(aside), QStringList{});
    }
};

// Runs with a QCoreApplication and no widgets.
QTEST_GUILESS_MAIN(TestOutputFolder)
#include "tst_outputfolder.moc"
