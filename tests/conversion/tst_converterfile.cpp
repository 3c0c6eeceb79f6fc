/*
 * Checks how ConverterFile places the converter program under TMPDIR in a per-user folder named
 * quorvane-<effective uid>: a leftover there is reused only when folder and file pass ownership,
 * type and permission checks, and otherwise a fresh folder beside it is used. Each test gets its
 * own QTemporaryDir as TMPDIR, set in init and restored in cleanup, so folder_ is always the
 * expected private folder. The helpers read modes with lstat, so links show as links, and plant
 * files with exact modes for the rejection cases.
 */
#include "conversion/converterfile.h"

#include "platform/apperror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// lstat rather than stat, so a planted symbolic link reports its own mode and inode, not its
// target's; on failure st_mode is zeroed so a missing path matches no file type or permission
// bits.
struct stat lstatOf(const QString& path)
{
    struct stat st = {};
    if (::lstat(native(path).constData(), &st) != 0)
        st.st_mode = 0;
    return st;
}

// The marker makes a failed read compare unequal to any expected content instead of matching an
// empty array.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

uid_t nobody()
{
    const passwd* pw = ::getpwnam("nobody");
    // Falls back to the fixed id 65534 when the system has no such passwd entry.
    return pw ? pw->pw_uid : 65534;
}

void write(const QString& path, const QByteArray& bytes, int mode)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // chmod after writing sets the exact mode asked for, which creating the file alone would leave
    // subject to the umask.
    QCOMPARE(::chmod(native(path).constData(), mode_t(mode)), 0);
}

} // namespace

// The converter file in its private per-user folder: what is reused, what is never run.
class TestConverterFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Kept as a null array when TMPDIR was unset, so cleanup can tell unset from set-but-empty.
    QByteArray savedTmpdir_;
    QString folder_;
    // A small script as content lets tests tell a freshly written file from a reused leftover by
    // comparing bytes.
    const QByteArray bytes_ = "#!/bin/sh\nexit 0\n";

  private slots:
    void init()
    {
        savedTmpdir_ = qgetenv("TMPDIR");
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("TMPDIR", dir_->path().toUtf8());
        folder_ = dir_->path() + QString("/quorvane-%1").arg(::geteuid());
    }
    void cleanup()
    {
        if (savedTmpdir_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmpdir_);
    }

    void locations()
    {
        QCOMPARE(ConverterFile::privateFolder(), folder_);
        // A trailing doubled slash in TMPDIR must still give the same folder path.
        qputenv("TMPDIR", (dir_->path() + "//").toUtf8());
        QCOMPARE(ConverterFile::privateFolder(), folder_);
        qunsetenv("TMPDIR");
        // Both an unset and an empty TMPDIR fall back to QDir::tempPath.
        QCOMPARE(ConverterFile::temporaryRoot(), QDir::tempPath());
        qputenv("TMPDIR", "");
        QCOMPARE(ConverterFile::temporaryRoot(), QDir::tempPath());
    }

    void embeddedBytesAreTheConverter()
    {
        const QByteArray bytes = ConverterFile::embeddedBytes();
        QVERIFY(bytes.size() > 1000);
        // The embedded converter must start as an executable does: ELF magic or a script's
        // shebang.
        QVERIFY(bytes.startsWith("\x7f"
                                 "ELF") ||
                bytes.startsWith("#!"));
    }

    void writesIntoThePrivateFolder()
    {
        const mode_t oldMask = ::umask(0177); // would take the execute bit away
        ConverterFile converter;
        converter.prepare(bytes_);
        ::umask(oldMask);
        QCOMPARE(converter.path(), folder_ + "/ffmpeg");
        QVERIFY(!converter.reused());
        QCOMPARE(contentOf(converter.path()), bytes_);
        // Despite the mask, both the folder and the file must end up exactly 0700, so prepare sets
        // modes itself.
        QCOMPARE(int(lstatOf(folder_).st_mode & 07777), 0700);
        QCOMPARE(int(lstatOf(converter.path()).st_mode & 07777), 0700);
        // remove deletes the file and clears path but keeps the private folder for later runs.
        converter.remove();
        QVERIFY(!QFileInfo::exists(folder_ + "/ffmpeg"));
        QVERIFY(QFileInfo(folder_).isDir());
        QVERIFY(converter.path().isEmpty());
    }

    void reusesTheUsersLeftover()
    {
        QVERIFY(QDir().mkdir(folder_));
        QCOMPARE(::chmod(native(folder_).constData(), 0700), 0);
        // A leftover owned by the user, mode 0700, in a 0700 folder, is taken as it is and not
        // rewritten.
        write(folder_ + "/ffmpeg", "leftover", 0700);
        ConverterFile converter;
        converter.prepare(bytes_);
        QCOMPARE(converter.path(), folder_ + "/ffmpeg");
        QVERIFY(converter.reused());
        QCOMPARE(contentOf(converter.path()), QByteArray("leftover"));
        converter.remove();
        QVERIFY(!QFileInfo::exists(folder_ + "/ffmpeg"));
    }

    void neverRunsWhatOthersControl_data()
    {
        QTest::addColumn<QString>("plant");
        QTest::addColumn<bool>("needsRoot");
        QTest::newRow("file owned by nobody") << "file-nobody" << true;
        QTest::newRow("file writable by group") << "file-0770" << false;
        QTest::newRow("file writable by others") << "file-0707" << false;
        QTest::newRow("file not executable") << "file-0600" << false;
        QTest::newRow("file is a link") << "file-link" << false;
        QTest::newRow("file is a folder") << "file-dir" << false;
        QTest::newRow("folder owned by nobody") << "dir-nobody" << true;
        QTest::newRow("folder writable by others") << "dir-0777" << false;
        QTest::newRow("folder writable by group") << "dir-0770" << false;
        QTest::newRow("folder is a link") << "dir-link" << false;
        QTest::newRow("folder is a file") << "dir-file" << false;
    }
    void neverRunsWhatOthersControl()
    {
        QFETCH(QString, plant);
        QFETCH(bool, needsRoot);
        // Rows that hand a file to another owner need chown, which only root may do; they skip
        // otherwise.
        if (needsRoot && ::geteuid() != 0)
            QSKIP("changing a file's owner needs root");

        const QString file = folder_ + "/ffmpeg";
        const QString elsewhere = dir_->path() + "/elsewhere";
        QVERIFY(QDir().mkdir(elsewhere));
        QCOMPARE(::chmod(native(elsewhere).constData(), 0700), 0);
        // A separate target for the link rows; its content is checked untouched at the end.
        write(elsewhere + "/ffmpeg", "planted", 0700);
        // For file rows the private folder itself is made correct, so only the file is at fault.
        if (plant.startsWith("file-")) {
            QVERIFY(QDir().mkdir(folder_));
            QCOMPARE(::chmod(native(folder_).constData(), 0700), 0);
        }
        if (plant == "file-nobody") {
            write(file, "planted", 0755);
            QCOMPARE(::chown(native(file).constData(), nobody(), gid_t(-1)), 0);
        } else if (plant == "file-0770") {
            write(file, "planted", 0770);
        } else if (plant == "file-0707") {
            write(file, "planted", 0707);
        } else if (plant == "file-0600") {
            write(file, "planted", 0600);
        } else if (plant == "file-link") {
            QVERIFY(QFile::link(elsewhere + "/ffmpeg", file));
        } else if (plant == "file-dir") {
            QVERIFY(QDir().mkdir(file));
        } else if (plant == "dir-nobody") {
            QVERIFY(QDir().mkdir(folder_));
            QCOMPARE(::chmod(native(folder_).constData(), 0755), 0);
            write(file, "planted", 0755);
            QCOMPARE(::chown(native(file).constData(), nobody(), gid_t(-1)), 0);
            QCOMPARE(::chown(native(folder_).constData(), nobody(), gid_t(-1)), 0);
        } else if (plant == "dir-0777" || plant == "dir-0770") {
            QVERIFY(QDir().mkdir(folder_));
            write(file, "planted", 0700);
            QCOMPARE(::chmod(native(folder_).constData(), plant == "dir-0777" ? 0777 : 0770), 0);
        } else if (plant == "dir-link") {
            QVERIFY(QFile::link(elsewhere, folder_));
        } else if (plant == "dir-file") {
            write(folder_, "planted", 0700);
        }
        // Inode, mode and owner recorded before prepare prove afterwards that the planted entry
        // was neither replaced nor changed.
        const struct stat before = lstatOf(folder_);

        ConverterFile converter;
        converter.prepare(bytes_);
        const QString path = converter.path();
        const QString fresh = QFileInfo(path).path();
        // A rejected location leads to a fresh folder named folder_ plus a dash and suffix,
        // holding a newly written 0700 ffmpeg.
        QVERIFY2(fresh.startsWith(folder_ + "-"), qPrintable(path));
        QCOMPARE(QFileInfo(path).fileName(), QString("ffmpeg"));
        QVERIFY(!converter.reused());
        QCOMPARE(contentOf(path), bytes_);
        QCOMPARE(int(lstatOf(fresh).st_mode & 07777), 0700);
        QCOMPARE(int(lstatOf(path).st_mode & 07777), 0700);

        converter.remove();
        // Unlike the reused private folder, the fresh folder is deleted as a whole.
        QVERIFY(!QFileInfo::exists(fresh));
        // What was planted is left exactly as it was.
        const struct stat after = lstatOf(folder_);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(contentOf(elsewhere + "/ffmpeg"), QByteArray("planted"));
        // Link and folder rows have no planted bytes of their own at that path to compare.
        if (plant.startsWith("file-") && plant != "file-link" && plant != "file-dir")
            QCOMPARE(contentOf(file), QByteArray("planted"));
    }

    void nothingToWrite()
    {
        ConverterFile converter;
        // Empty content throws AppError before anything is made: no path and no private folder.
        QVERIFY_THROWS_EXCEPTION(AppError, converter.prepare(QByteArray()));
        QVERIFY(converter.path().isEmpty());
        QVERIFY(!QFileInfo::exists(folder_));
    }

    void noWritableTemporaryFolder()
    {
        qputenv("TMPDIR", (dir_->path() + "/missing/deeper").toUtf8());
        ConverterFile converter;
        // With TMPDIR two levels missing, prepare throws; remove is then called on a converter
        // that has no path.
        QVERIFY_THROWS_EXCEPTION(AppError, converter.prepare(bytes_));
        QVERIFY(converter.path().isEmpty());
        converter.remove();
    }
};

QTEST_GUILESS_MAIN(TestConverterFile)
#include "tst_converterfile.moc"
