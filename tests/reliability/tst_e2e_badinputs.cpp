#include "reliability.h"

#include "filelist/scramble.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>

using namespace rel;

namespace
{

QString clip; // a good clip, made once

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

// A converter still running after this long is stuck on a FIFO: open its other end once, so
// the test fails on what it checks instead of hanging.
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
        QVERIFY(makeTinyClip(clip, 1.0));
    }

    void badFileInBatch_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("converts");
        const QByteArray good = readRaw(clip);
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(8);
        generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        QTest::newRow("zero bytes") << QByteArray() << false;
        QTest::newRow("cut in its header") << good.left(100) << false;
        QTest::newRow("random bytes") << noise << false;
        QTest::newRow("FLV header, random body") << good.left(13) + noise << false;
        // What is there of the pictures converts; the converter ends without an error.
        QTest::newRow("cut in the middle") << good.left(good.size() / 2) << true;
    }
    void badFileInBatch()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, converts);
        Batch b;
        const QByteArray good = readRaw(clip);
        b.add("first.flv", good);
        const QString bad = b.add("bad.flv", bytes);
        b.add("last.flv", good);
        b.press();

        QCOMPARE(b.messages(), QStringList{converts ? done() : done(3, {bad})});
        QVERIFY(isMpeg(b.out + "/first.mpg"));
        QVERIFY(isMpeg(b.out + "/last.mpg"));
        if (converts)
            QVERIFY(isMpeg(b.out + "/bad.mpg"));
        QCOMPARE(b.changedInputs(), QStringList());
        QVERIFY(!b.converterLeft());
        QVERIFY(!b.f->form->conversion().IsConverting());
    }

    // The user deletes an input that waits its turn while the first file converts, or
    // removes the output folder (moves it away, as a file manager's bin does) while the second
    // one does.
    void changedDuringRun_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("next input deleted") << "delete next";
        QTest::newRow("output folder removed") << "remove folder";
        QTest::newRow("output folder replaced by a file") << "replace folder";
    }
    void changedDuringRun()
    {
        QFETCH(QString, change);
        Batch b;
        const QByteArray good = readRaw(clip);
        b.add("a.flv", good);
        const QString second = b.add("b.flv", good);
        const QString third = b.add("c.flv", good);
        const QString bin = b.files.filePath("bin");
        b.f->processes.onStarted = [&](std::int64_t) {
            const qsizetype started = b.f->processes.starts.size();
            if (change == "delete next" && started == 1) {
                QVERIFY(QFile::remove(second));
                b.sums.remove(second);
            } else if (change != "delete next" && started == 2) {
                QCOMPARE(::rename(QFile::encodeName(b.out).constData(),
                                  QFile::encodeName(bin).constData()),
                         0);
                if (change == "replace folder")
                    QVERIFY(writeRaw(b.out, "not a folder"));
            }
        };
        b.press();

        if (change == "delete next") {
            QCOMPARE(b.messages(), QStringList{done(3, {second})});
            QCOMPARE(b.f->processes.starts.size(), 2);
            QCOMPARE(namesIn(b.out), (QStringList{"a.mpg", "c.mpg"}));
            QVERIFY(isMpeg(b.out + "/a.mpg"));
            QVERIFY(isMpeg(b.out + "/c.mpg"));
        } else {
            // The file converting when the folder went is not counted as converted: its output
            // is not where the user asked for it (it may have gone along with the folder).
            QCOMPARE(b.messages(), QStringList{done(3, {second, third})});
            QVERIFY(isMpeg(bin + "/a.mpg"));
            const QStringList moved = namesIn(bin);
            QVERIFY(moved == QStringList{"a.mpg"} || moved == (QStringList{"a.mpg", "b.mpg"}));
            if (change == "replace folder")
                QCOMPARE(readRaw(b.out), QByteArray("not a folder"));
            else
                QVERIFY(!existsRaw(b.out)); // never made again behind the user's back
        }
        QCOMPARE(b.changedInputs(), QStringList());
        QVERIFY(!b.converterLeft());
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
        b.f->events.hook = [&] { unblock(); };
        b.press();

        QVERIFY2(!unblock.used, "the converter was left waiting on a FIFO");
        QCOMPARE(b.messages(), QStringList{done(3, {odd})});
        QCOMPARE(b.f->processes.starts.size(), 2);
        QVERIFY(isMpeg(b.out + "/a.mpg"));
        QVERIFY(isMpeg(b.out + "/c.mpg"));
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
        b.f->form->dropAdder().ListView1_OLEDragDrop({fifo, "/dev/zero", b.in + "/good.flv"});
        QCOMPARE(b.list().rows(), (QVector<QString>{fifo, "/dev/zero", b.in + "/good.flv"}));
        Unblocker unblock;
        unblock.fifos << fifo;
        b.f->events.hook = [&] { unblock(); };
        b.press();

        QVERIFY2(!unblock.used, "the converter was left waiting on a FIFO");
        QCOMPARE(b.messages(), QStringList{done(3, {fifo, "/dev/zero"})});
        QCOMPARE(b.f->processes.starts.size(), 1);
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
        // Folders the walk enters, and folders whose names it leaves alone by design (a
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
            b.f->form->dropAdder().ListView1_OLEDragDrop({root});
        } else {
            b.f->dialogs.inputAnswers.enqueue("flv");
            b.f->dialogs.pickAnswers.enqueue(root);
            b.f->form->PushButton3_Click();
        }
        QCOMPARE(b.messages(), QStringList());
        QStringList queued = b.list().rows();
        queued.sort();
        expected.sort();
        QCOMPARE(queued, expected);

        b.controls().setOption2(true);
        b.controls().setOptAVI(true);
        b.press();
        QCOMPARE(b.messages(), QStringList{done()});
        for (const QString& input : expected) {
            const QString output = input.chopped(3) + "avi";
            QVERIFY2(isAvi(output), PathCodec::encode(output).constData());
        }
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
        b.controls().setOption2(true);
        b.press();
        QCOMPARE(b.messages(), QStringList{done(3, {longName})});
        QVERIFY(isMpeg(b.in + "/a.mpg"));
        QVERIFY(isMpeg(b.in + "/c.mpg"));
        QCOMPARE(b.changedInputs(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestBadInputs)
#include "tst_e2e_badinputs.moc"
