#include "conversion/failurereason.h"
#include "platform/posix/outputfolder.h"
#include "platform/posix/workfolder.h"
#include "realconversion.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

using namespace e2e;

namespace
{

QByteArray sha256(const QString& path)
{
    return QCryptographicHash::hash(readRaw(path), QCryptographicHash::Sha256);
}

// An empty FAT12 file system of 1.44 MB: a boot sector, two file allocation tables and an empty
// root folder.
QByteArray EmptyFatImage()
{
    QByteArray image(1474560, '\0');
    const auto put16 = [&](int at, int value) {
        image[at] = char(value & 0xff);
        image[at + 1] = char(value >> 8);
    };
    std::memcpy(image.data(), "\xeb\x3c\x90MSWIN4.1", 11);
    put16(11, 512);  // bytes per sector
    image[13] = 1;   // sectors per cluster
    put16(14, 1);    // reserved sectors
    image[16] = 2;   // tables
    put16(17, 224);  // root folder entries
    put16(19, 2880); // sectors
    image[21] = char(0xf0);
    put16(22, 9);  // sectors per table
    put16(24, 18); // sectors per track
    put16(26, 2);  // heads
    image[38] = 0x29;
    std::memcpy(image.data() + 43, "NO NAME    FAT12   ", 19);
    image[510] = 0x55;
    image[511] = char(0xaa);
    for (int table = 0; table < 2; ++table)
        std::memcpy(image.data() + 512 * (1 + 9 * table), "\xf0\xff\xff", 3);
    return image;
}

// A FAT image mounted through FUSE: a folder that ignores case and gives every spelling of a
// name an inode of its own.
class FatMount
{
  public:
    explicit FatMount(const QString& folder) : image_(folder + "/fat.img"), path_(folder + "/fat")
    {
        const QString fusefat = QStandardPaths::findExecutable("fusefat");
        if (::geteuid() != 0 || fusefat.isEmpty() || ::access("/dev/fuse", R_OK | W_OK) != 0) {
            why_ = "needs root, /dev/fuse and fusefat";
            return;
        }
        if (!writeRaw(image_, EmptyFatImage()) || !QDir().mkpath(path_)) {
            why_ = "cannot write the image";
            return;
        }
        QProcess mount;
        mount.start(fusefat, {"-o", "rw+", image_, path_});
        if (!mount.waitForFinished(30000) || mount.exitCode() != 0) {
            why_ = "fusefat cannot mount here: " + QString::fromLocal8Bit(mount.readAll());
            return;
        }
        mounted_ = true;
    }
    ~FatMount()
    {
        if (mounted_)
            QProcess::execute("fusermount", {"-u", path_});
    }
    bool mounted() const { return mounted_; }
    QString why() const { return why_; }
    const QString& path() const { return path_; }

  private:
    QString image_;
    QString path_;
    QString why_;
    bool mounted_ = false;
};

} // namespace

// One output whatever its spelling, and an input never an output, with the real converter.
class TestE2ESpellings : public QObject
{
    Q_OBJECT

    QTemporaryDir assets_;
    QString clip_;

    static QString failed(int of, const QStringList& lines)
    {
        return QString("Done.\n%1 of %2 files failed:\n").arg(lines.size()).arg(of) +
               lines.join("\n");
    }

  private slots:
    void initTestCase()
    {
        clip_ = assets_.filePath("clip.flv");
        QVERIFY(makeClip(clip_));
    }

    // FUSE forgets a file removed while still open only once its close has reached the file
    // system: the work folder, emptied, must still go every time.
    void workFoldersGoOnFuse()
    {
        QTemporaryDir dir;
        FatMount fat(dir.path());
        if (!fat.mounted())
            QSKIP(qPrintable(fat.why()));
        OutputFolder out(fat.path());
        for (int i = 0; i < 100; ++i) {
            int error = 0;
            const auto work = out.createWorkFolder(QStringLiteral(".quorvane-"), ".mpg", &error);
            QVERIFY2(work, qPrintable(QString::number(error)));
            const QString name = work->name();
            QFile result(fat.path() + "/" + name + "/" + work->fileName());
            QVERIFY(result.open(QIODevice::WriteOnly) && result.write(QByteArray(1000, 'x')));
            result.close();
            const WorkFolder::Removal removal = work->remove();
            QVERIFY2(removal.error == 0, std::strerror(removal.error));
            QVERIFY(!QFileInfo::exists(fat.path() + "/" + name));
        }
    }

    // On a folder that ignores case, X.MPG converted beside itself would be replaced by its own
    // re-encode, and clip.flv's result would replace a queued CLIP.MPG.
    void caseInsensitiveFolder()
    {
        QTemporaryDir dir;
        FatMount fat(dir.path());
        if (!fat.mounted())
            QSKIP(qPrintable(fat.why()));
        const QString self = fat.path() + "/X.MPG";
        const QString clip = fat.path() + "/clip.flv";
        const QString other = fat.path() + "/CLIP.MPG";
        const QByteArray bytes = readRaw(clip_);
        for (const QString& path : {self, clip, other})
            QVERIFY(writeRaw(path, bytes));
        RealForm f;
        f.controls().chooseSaveLocation(SaveLocation::BesideInput);
        f.controls().chooseFormat(OutputFormat::Mpeg);
        for (const QString& path : {self, clip, other})
            f.list().addPath(path);
        QVERIFY(f.convert());

        const QString reason = ": " + QString(FailureReason::OverwritesInput);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].text,
                 failed(3, {self + reason, clip + reason, other + reason}));
        const QByteArray sum = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        for (const QString& path : {self, clip, other})
            QCOMPARE(sha256(path), sum);
        QCOMPARE(namesIn(fat.path()), (QStringList{"CLIP.MPG", "X.MPG", "clip.flv"}));
    }

    // The second input's result is the first's file under another spelling of its path: the
    // first result stays and the second fails.
    void twoSpellingsOfOneOutput_data()
    {
        QTest::addColumn<QString>("second"); // beside v/x.flv, relative to the input folder
        QTest::newRow("linked folder") << "w/x.FLV";
        QTest::newRow("dot step") << "v/./x.FLV";
        QTest::newRow("doubled separator") << "v//x.FLV";
    }
    void twoSpellingsOfOneOutput()
    {
        QFETCH(QString, second);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("v")));
        QVERIFY(QFile::link(dir.filePath("v"), dir.filePath("w")));
        const QString first = dir.filePath("v/x.flv");
        const QString other = dir.path() + "/" + second;
        QVERIFY(writeRaw(first, readRaw(clip_)));
        QVERIFY(writeRaw(dir.filePath("v/x.FLV"), readRaw(clip_)));
        const QByteArray sum = sha256(first);
        RealForm f;
        f.controls().chooseSaveLocation(SaveLocation::BesideInput);
        f.controls().chooseFormat(OutputFormat::Mpeg);
        f.list().addPath(first);
        f.list().addPath(other);
        QVERIFY(f.convert());

        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].text,
                 failed(2, {other + ": " + QString(FailureReason::NameTaken)}));
        QVERIFY(isMpeg(dir.filePath("v/x.mpg")));
        QCOMPARE(namesIn(dir.filePath("v")), (QStringList{"x.FLV", "x.flv", "x.mpg"}));
        QCOMPARE(sha256(first), sum);
        QCOMPARE(sha256(dir.filePath("v/x.FLV")), sum);
    }
};

QTEST_GUILESS_MAIN(TestE2ESpellings)
#include "tst_e2e_spellings.moc"
