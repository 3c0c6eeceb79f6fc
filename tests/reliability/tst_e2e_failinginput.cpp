#include "reliability.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>

using namespace rel;

namespace
{

// One file served through FUSE by tests/support/failingreadfs.cpp: the bytes of `source`
// up to `failFrom`, and EIO for every read past it. Mounted for the life of this object;
// `error` says why it could not be.
class FailingMount
{
  public:
    FailingMount(const QString& source, const QString& name, qint64 failFrom,
                 const QString& mountPoint)
        : mountPoint_(mountPoint)
    {
#ifdef QUORVANE_FAILINGREADFS
        const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (fuse < 0) {
            error = QString("/dev/fuse cannot be opened (%1)").arg(strerror(errno));
            return;
        }
        ::close(fuse);
        helper_.setProcessChannelMode(QProcess::MergedChannels);
        helper_.start(QUORVANE_FAILINGREADFS,
                      {source, name, QString::number(failFrom), mountPoint});
        const QString served = mountPoint + "/" + name;
        for (QDeadlineTimer deadline(20000); !deadline.hasExpired(); QThread::msleep(20)) {
            if (helper_.state() == QProcess::NotRunning)
                break;
            struct stat st = {};
            if (::stat(QFile::encodeName(served).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
                mounted_ = true;
                return;
            }
        }
        helper_.kill();
        helper_.waitForFinished();
        error =
            "FUSE cannot be mounted here: " + QString::fromLocal8Bit(helper_.readAll()).trimmed();
#else
        Q_UNUSED(source);
        Q_UNUSED(name);
        Q_UNUSED(failFrom);
        error = "the FUSE helper was not built (libfuse3-dev was missing)";
#endif
    }
    ~FailingMount()
    {
        if (helper_.state() != QProcess::NotRunning) {
            helper_.terminate(); // it unmounts as it ends
            if (!helper_.waitForFinished(10000)) {
                helper_.kill();
                helper_.waitForFinished();
            }
        }
        if (mounted_)
            ::umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
    }
    FailingMount(const FailingMount&) = delete;
    FailingMount& operator=(const FailingMount&) = delete;
    bool ok() const
    {
        return mounted_;
    }
    QString error;

  private:
    QString mountPoint_;
    QProcess helper_;
    bool mounted_ = false;
};

// The clip with the body of one video packet in its middle scrambled: its picture decodes
// damaged, and every packet around it is whole.
QByteArray withDamagedPicture(QByteArray flv)
{
    QList<qsizetype> videoTags; // where each tag starts
    for (qsizetype at = 13; at + 11 <= flv.size();) {
        const qsizetype size =
            (uchar(flv[at + 1]) << 16) | (uchar(flv[at + 2]) << 8) | uchar(flv[at + 3]);
        if (flv[at] == 9)
            videoTags << at;
        at += 11 + size + 4;
    }
    if (videoTags.size() < 10)
        return {};
    const qsizetype tag = videoTags[videoTags.size() / 2 + 3];
    const qsizetype size =
        (uchar(flv[tag + 1]) << 16) | (uchar(flv[tag + 2]) << 8) | uchar(flv[tag + 3]);
    for (qsizetype i = tag + 11 + 8; i < tag + 11 + size - 4; ++i)
        flv[i] = char(flv[i] ^ 0x5a);
    return flv;
}

} // namespace

// An input that fails to read halfway, as a failing USB stick does: ffmpeg says so and still
// exits with 0. The file fails with the system's words, and the complete result of an earlier
// run is kept as it was.
class TestFailingInput : public QObject
{
    Q_OBJECT

  private slots:
    void readFailsHalfway()
    {
        Batch b;
        const QString disk = b.files.filePath("disk");
        QVERIFY(QDir().mkpath(disk));
        const QString source = disk + "/clip.flv";
        QVERIFY(makeClip(source, 10.0));

        // The complete result of an earlier run, from the same clip read off the good disk.
        b.queue(source);
        QVERIFY(b.press());
        QCOMPARE(b.messages(), QStringList{done()});
        const QString result = b.out + "/clip.mpg";
        QVERIFY(isMpeg(result));
        const QByteArray earlier = sha256(result);

        const QString stick = b.files.filePath("stick");
        QVERIFY(QDir().mkpath(stick));
        const qint64 size = QFileInfo(source).size();
        FailingMount mount(source, "clip.flv", size / 2, stick);
        if (!mount.ok())
            QSKIP(qPrintable(mount.error));
        const QString failing = stick + "/clip.flv";
        // The first half reads, then the stick fails.
        QCOMPARE(readRaw(failing), readRaw(source).left(size / 2));

        b.list().clearAll();
        b.list().addPath(failing);
        QVERIFY(b.press());
        QCOMPARE(b.messages().last(), done(1, {{failing, "Input/output error"}}));
        QCOMPARE(sha256(result), earlier);
        QCOMPARE(namesIn(b.out), QStringList{"clip.mpg"});
        QCOMPARE(b.changedInputs(), QStringList()); // the clip under the mount, read directly
        QCOMPARE(b.inTmpdir(), QStringList());
        QVERIFY(!b.f->form->conversion().isConverting());
    }

    // ffmpeg says "<input>: corrupt decoded frame in stream 0", conceals the damage and goes
    // on: the file converts, as old FLV files with a bad packet always have.
    void damagedPictureConverts()
    {
        Batch b;
        const QString clip = b.files.filePath("clip.flv");
        QVERIFY(makeClip(clip, 10.0));
        const QByteArray damaged = withDamagedPicture(readRaw(clip));
        QVERIFY(!damaged.isEmpty());
        const QString input = b.add("damaged.flv", damaged);
        // The fixture is what it claims: ffmpeg tells of the damage, on a line about the input.
        QProcess check;
        check.start("ffmpeg", {"-nostdin", "-i", input, "-f", "null", "-"});
        QVERIFY(check.waitForFinished(120000));
        QVERIFY(QString::fromUtf8(check.readAllStandardError())
                    .contains(input + ": corrupt decoded frame in stream 0"));

        QVERIFY(b.press());
        QCOMPARE(b.messages(), QStringList{done()});
        QVERIFY(isMpeg(b.out + "/damaged.mpg"));
        QCOMPARE(b.changedInputs(), QStringList());
        QCOMPARE(temporariesIn(b.out), QStringList());
    }
};

QTEST_MAIN(TestFailingInput)
#include "tst_e2e_failinginput.moc"
