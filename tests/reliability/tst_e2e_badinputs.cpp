#include "conversion/failurereason.h"
#include "reliability.h"

#include "filelist/scramble.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>

using namespace rel;

namespace
{

QString clip;     // a good clip, made once
QString longClip; // one the converter is busy with for a while

// An entry that is not a regular file, made in place; false when this system cannot make it.
bool makeSpecial(const QString& kind, const QString& path)
{
    const QByteArray native = PathCodec::encode(path);
    if (kind == "fifo")
        return ::mkfifo(native.constData(), 0644) == 0;
    if (kind == "folder")
        return ::mkdir(native.constData(), 0755) == 0;
    if (kind == "device")
        return ::symlink("/dev/zero", native.constData()) == 0;
    if (kind == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(native.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }
    return false;
}

// True when the process has the file open (as the converter holds its output while writing).
bool holdsOpen(qint64 pid, const QString& path)
{
    const QString fds = QString("/proc/%1/fd").arg(pid);
    for (const QString& fd :
         QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(fds + "/" + fd) == path)
            return true;
    }
    return false;
}

// A converter still running after this long is stuck on a FIFO: open its other end once, so
// the test fails on what it checks instead of hanging. Called from a repeating timer while the
// run goes on.
struct Unblocker {
    QDeadlineTimer deadline{60000};
    QStringList fifos;
    bool used = false;
    void operator()()
    {
        if (used || !deadline.hasExpired())
            return;
        used = true;
        for (const QString& fifo : fifos) {
            for (const int mode : {O_WRONLY, O_RDONLY}) {
                const int fd = ::open(PathCodec::encode(fifo).constData(), mode | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        }
    }
};

} // namespace

// Bad inputs in a batch of good ones, inputs and output folders that change during the run,
// entries that are not regular files, and awkward names through the folder command and drop.
// In every case the user is told which files failed, the other files convert, and no input
// changes.
class TestBadInputs : public QObject
{
    Q_OBJECT
    QTemporaryDir assets_;

  private slots:
    void initTestCase()
    {
        QVERIFY(assets_.isValid());
        clip = assets_.filePath("clip.flv");
        QVERIFY(makeClip(clip, 1.0));
        longClip = assets_.filePath("long.flv");
        QVERIFY(makeClip(longClip, 20.0));
    }

    void badFileInBatch_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // empty: the file converts
        const QByteArray good = readRaw(clip);
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(8);
        generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        const QString invalid = "Invalid data found when processing input";
        QTest::newRow("zero bytes") << QByteArray() << invalid;
        QTest::newRow("cut in its header") << good.left(100) << invalid;
        QTest::newRow("random bytes") << noise << invalid;
        QTest::newRow("FLV header, random body")
            << good.left(13) + noise << QString("could not find codec parameters");
        // What is there of the pictures converts; the converter ends without an error.
        QTest::newRow("cut in the middle") << good.left(good.size() / 2) << QString();
    }
    void badFileInBatch()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Batch b;
        const QByteArray good = readRaw(clip);
        b.add("first.flv", good);
        const QString bad = b.add("bad.flv", bytes);
        b.add("last.flv", good);
        QVERIFY(b.press());

        QCOMPARE(b.messages(), QStringList{reason.isEmpty() ? done() : done(3, {{bad, reason}})});
        QVERIFY(isMpeg(b.out + "/first.mpg"));
        QVERIFY(isMpeg(b.out + "/last.mpg"));
        if (reason.isEmpty())
            QVERIFY(isMpeg(b.out + "/bad.mpg"));
        else
            QCOMPARE(namesIn(b.out), (QStringList{"first.mpg", "last.mpg"}));
        QCOMPARE(temporariesIn(b.out), QStringList());
        QCOMPARE(b.changedInputs(), QStringList());
        QCOMPARE(b.inTmpdir(), QStringList());
        QVERIFY(!b.f->form->conversion().isConverting());
    }

    // The user deletes an input that waits its turn while the first file converts, or
    // removes the output folder (moves it away, as a file manager's bin does) or puts a file in
    // its place while the second one converts: as that converter starts, or once it is
    // writing its output.
    void changedDuringRun_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("whileWriting");
        QTest::addColumn<QString>("secondReason");
        QTest::newRow("next input deleted") << "delete next" << false << QString(strerror(ENOENT));
        QTest::newRow("output folder removed as the converter starts")
            << "remove folder" << false << FailureReason::FolderMissing;
        QTest::newRow("output folder removed while the converter writes")
            << "remove folder" << true << FailureReason::FolderMissing;
        QTest::newRow("output folder replaced by a file as the converter starts")
            << "replace folder" << false << FailureReason::FolderMissing;
        QTest::newRow("output folder replaced by a file while the converter writes")
            << "replace folder" << true << FailureReason::FolderMissing;
    }
    void changedDuringRun()
    {
        QFETCH(QString, change);
        QFETCH(bool, whileWriting);
        QFETCH(QString, secondReason);
        Batch b;
        const QByteArray good = readRaw(clip);
        b.add("a.flv", good);
        // Long enough that its converter is seen writing.
        const QString second = b.add("b.flv", readRaw(longClip));
        const QString third = b.add("c.flv", good);
        const QString bin = b.files.filePath("bin");
        bool changed = false;
        const auto moveFolder = [&] {
            changed = true;
            QCOMPARE(
                ::rename(QFile::encodeName(b.out).constData(), QFile::encodeName(bin).constData()),
                0);
            if (change == "replace folder")
                QVERIFY(writeRaw(b.out, "not a folder"));
        };
        QTimer watch; // while writing: until the converter holds its temporary output open
        watch.setInterval(1);
        qint64 secondPid = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (holdsOpen(secondPid, b.f->processes.starts.last().output())) {
                watch.stop();
                moveFolder();
            }
        });
        b.f->processes.onStarted = [&](qint64 pid) {
            const qsizetype started = b.f->processes.starts.size();
            if (started == 3)
                watch.stop(); // too late: the second file has ended
            if (change == "delete next" && started == 1) {
                changed = true;
                QVERIFY(QFile::remove(second));
                b.sums.remove(second);
            } else if (change != "delete next" && started == 2) {
                secondPid = pid;
                if (whileWriting)
                    watch.start();
                else
                    moveFolder();
            }
        };
        QVERIFY(b.press());
        QVERIFY2(changed, "the change was not made while the file converted");

        if (change == "delete next") {
            QCOMPARE(b.messages(), QStringList{done(3, {{second, secondReason}})});
            QCOMPARE(b.f->processes.starts.size(), 2);
            QCOMPARE(namesIn(b.out), (QStringList{"a.mpg", "c.mpg"}));
            QVERIFY(isMpeg(b.out + "/a.mpg"));
            QVERIFY(isMpeg(b.out + "/c.mpg"));
        } else {
            // The file converting when the folder went is not counted as converted: its output
            // is not where the user asked for it. No later file is started.
            QCOMPARE(b.messages(), QStringList{done(3, {{second, secondReason},
                                                        {third, FailureReason::FolderMissing}})});
            QCOMPARE(b.f->processes.starts.size(), 2);
            QVERIFY(isMpeg(bin + "/a.mpg"));
            // The temporary output went along with the folder; the run found it there and
            // removed it.
            QCOMPARE(namesIn(bin), QStringList{"a.mpg"});
            if (change == "replace folder")
                QCOMPARE(readRaw(b.out), QByteArray("not a folder"));
            else
                QVERIFY(!existsRaw(b.out)); // never made again behind the user's back
        }
        QCOMPARE(b.changedInputs(), QStringList());
        QCOMPARE(b.inTmpdir(), QStringList());
    }

    // Rows that name something other than a regular file are not handed to the converter
    // (which would wait forever on a FIFO); they count as failed and the run goes on.
    void notRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("asOutput"); // the entry takes the output's place
        QTest::newRow("FIFO queued") << "fifo" << false;
        QTest::newRow("folder queued") << "folder" << false;
        QTest::newRow("link to a device queued") << "device" << false;
        QTest::newRow("socket queued") << "socket" << false;
        QTest::newRow("FIFO in the output's place") << "fifo" << true;
        QTest::newRow("folder in the output's place") << "folder" << true;
    }
    void notRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, asOutput);
        Batch b;
        const QByteArray good = readRaw(clip);
        b.add("a.flv", good);
        QString odd;
        QString special;
        if (asOutput) {
            odd = b.add("b.flv", good);
            special = b.out + "/b.mpg";
        } else {
            odd = special = b.in + "/b.flv";
        }
        if (!makeSpecial(kind, special))
            QSKIP(qPrintable("cannot make a " + kind + " here: " + strerror(errno)));
        if (!asOutput)
            b.queue(odd);
        b.add("c.flv", good);
        Unblocker unblock;
        if (kind == "fifo")
            unblock.fifos << special;
        QTimer unblockTimer;
        QObject::connect(&unblockTimer, &QTimer::timeout, [&] { unblock(); });
        unblockTimer.start(500);
        QVERIFY(b.press());

        QVERIFY2(!unblock.used, "the converter was left waiting on a FIFO");
        QCOMPARE(b.messages(), QStringList{done(3, {{odd, FailureReason::NotRegularFile}})});
        QCOMPARE(b.f->processes.starts.size(), 2);
        QVERIFY(isMpeg(b.out + "/a.mpg"));
        QVERIFY(isMpeg(b.out + "/c.mpg"));
        QCOMPARE(temporariesIn(b.out), QStringList());
        if (asOutput) // left as it was
            QCOMPARE(namesIn(b.out), (QStringList{"a.mpg", "b.mpg", "c.mpg"}));
        QCOMPARE(b.changedInputs(), QStringList());
    }

    // The same through a drop, as a user would queue them: a FIFO and a device are queued as
    // files (a folder is walked instead), and the run still ends.
    void droppedSpecialFiles()
    {
        Batch b;
        const QString fifo = b.in + "/pipe.flv";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        QVERIFY(writeRaw(b.in + "/good.flv", readRaw(clip)));
        b.remember(b.in + "/good.flv");
        b.f->form->dropAdder().addDropped({fifo, "/dev/zero", b.in + "/good.flv"});
        QVERIFY(b.f->walksEnded());
        QCOMPARE(b.list().rows(), (QStringList{fifo, "/dev/zero", b.in + "/good.flv"}));
        Unblocker unblock;
        unblock.fifos << fifo;
        QTimer unblockTimer;
        QObject::connect(&unblockTimer, &QTimer::timeout, [&] { unblock(); });
        unblockTimer.start(500);
        QVERIFY(b.press());

        QVERIFY2(!unblock.used, "the converter was left waiting on a FIFO");
        QCOMPARE(b.messages(),
                 QStringList{done(3, {{fifo, FailureReason::NotRegularFile},
                                      {"/dev/zero", FailureReason::NotRegularFile}})});
        QCOMPARE(b.f->processes.starts.size(), 1);
        QCOMPARE(namesIn(b.out), QStringList{"good.mpg"});
        QVERIFY(isMpeg(b.out + "/good.mpg"));
        QCOMPARE(b.changedInputs(), QStringList());
    }

    // Awkward file and folder names, queued by "Add All FLV File(s) In Folder" and by a drop,
    // then converted beside each input.
    void awkwardNames_data()
    {
        QTest::addColumn<bool>("byDrop");
        QTest::newRow("folder command") << false;
        QTest::newRow("drop") << true;
    }
    void awkwardNames()
    {
        QFETCH(bool, byDrop);
        Batch b;
        const QByteArray good = readRaw(clip);
        const QString root = b.files.filePath("tree");
        QVERIFY(QDir().mkpath(root));
        const QString longFile = QString(251, QChar('n')) + ".flv"; // 255 bytes
        const QString longFolder = QString(255, QChar('d'));
        const QStringList fileNames{
            "line\nbreak.flv",
            "say \"hi\" and 'bye'.flv",
            "-i.flv",
            "--help.flv",
            "-.flv",
            longFile,
            PathCodec::decode("\xff\xfe raw.flv"),
            PathCodec::decode("\xef\xbb\xbf"
                              "bom.flv"),
            QStringLiteral("clips \U0001F4A5.flv"),
            "$(touch pwned);`id`|&.flv",
        };
        // Folders the walk enters, and folders whose names it leaves alone on purpose (a
        // control character, "?" or bytes that are not UTF-8).
        const QStringList walked{"-sub", "quoted \"folder\"", longFolder,
                                 QStringLiteral("emoji \U0001F4A5"),
                                 PathCodec::decode("\xef\xbb\xbf"
                                                   "bom")};
        const QStringList skipped{"new\nline", "what?", PathCodec::decode("\xff raw")};
        QStringList expected;
        for (const QString& name : fileNames) {
            QVERIFY(writeRaw(root + "/" + name, good));
            expected << root + "/" + name;
        }
        for (const QString& folder : walked + skipped) {
            QCOMPARE(::mkdir(PathCodec::encode(root + "/" + folder).constData(), 0755), 0);
            QVERIFY(writeRaw(root + "/" + folder + "/x.flv", good));
            if (walked.contains(folder))
                expected << root + "/" + folder + "/x.flv";
        }
        for (const QString& path : expected)
            b.remember(path);
        QVERIFY(PathCodec::encode(root + "/" + longFile).endsWith("nnnn.flv"));
        QCOMPARE(PathCodec::encode(longFile).size(), 255);

        if (byDrop) {
            b.f->form->dropAdder().addDropped({root});
        } else {
            b.f->dialogs.inputAnswers.enqueue("flv");
            b.f->dialogs.pickAnswers.enqueue(root);
            b.f->form->PushButton3_Click();
        }
        QVERIFY(b.f->walksEnded());
        QCOMPARE(b.messages(), QStringList());
        QStringList queued = b.list().rows();
        queued.sort();
        expected.sort();
        QCOMPARE(queued, expected);

        b.controls().setLocationSelected(SaveLocation::BesideInput, true);
        b.controls().setFormatSelected(OutputFormat::Avi, true);
        QVERIFY(b.press());
        QCOMPARE(b.messages(), QStringList{done()});
        for (const QString& input : expected) {
            const QString output = input.chopped(3) + "avi";
            QVERIFY2(isAvi(output), PathCodec::encode(output).constData());
            const QString folder = output.left(output.lastIndexOf('/'));
            QVERIFY2(temporariesIn(folder).isEmpty(), PathCodec::encode(folder).constData());
        }
        QCOMPARE(b.inTmpdir(), QStringList());
        QCOMPARE(b.changedInputs(), QStringList());
        QVERIFY(!existsRaw(root + "/pwned"));
        QVERIFY(!existsRaw(QDir::currentPath() + "/pwned"));
        // The folders the walk left alone got nothing.
        for (const QString& folder : skipped)
            QCOMPARE(namesIn(root + "/" + folder), QStringList{"x.flv"});
    }

    // A file name of 255 bytes without an extension: its output name would be longer than a
    // name may be. The run says so and converts the others.
    void outputNameTooLong()
    {
        Batch b;
        const QByteArray good = readRaw(clip);
        b.add("a.flv", good);
        const QString longName = b.add(QString(255, QChar('x')), good);
        b.add("c.flv", good);
        b.controls().setLocationSelected(SaveLocation::BesideInput, true);
        QVERIFY(b.press());
        QCOMPARE(b.messages(),
                 QStringList{done(3, {{longName, "the output could not be written: " +
                                                     QString(strerror(ENAMETOOLONG))}})});
        QVERIFY(isMpeg(b.in + "/a.mpg"));
        QVERIFY(isMpeg(b.in + "/c.mpg"));
        QCOMPARE(namesIn(b.in),
                 (QStringList{"a.flv", "a.mpg", "c.flv", "c.mpg", longName.mid(b.in.size() + 1)}));
        QCOMPARE(b.changedInputs(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestBadInputs)
#include "tst_e2e_badinputs.moc"
