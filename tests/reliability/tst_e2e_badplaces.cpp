#include "conversion/failurereason.h"
#include "reliability.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <thread>

using namespace rel;

namespace
{

QString clip; // a good clip, made once

// The scenario run as another user (or as this one when it is not root): converts the inputs
// into the output folder with TMPDIR set as given and writes the messages it showed once the
// run has ended.
// Arguments after the flag: settings folder, TMPDIR, message file, output folder, inputs...
int unprivilegedScenario(int argc, char** argv)
{
    if (argc < 7)
        return 2;
    QCoreApplication app(argc, argv);
    qputenv("TMPDIR", argv[2]); // the settings' folder, while the form is made
    RealForm f;
    qputenv("TMPDIR", argv[3]);
    f.controls().setOutputFolder(PathCodec::decode(argv[5]));
    f.controls().setLocationSelected(SaveLocation::Folder, true);
    f.controls().setFormatSelected(OutputFormat::Mpeg, true);
    for (int i = 6; i < argc; ++i)
        f.list().addPath(PathCodec::decode(argv[i]));
    if (!f.convert())
        return 4;
    QStringList texts;
    for (const auto& m : f.dialogs.messages)
        texts << m.caption + "|" + m.text;
    return writeMessages(PathCodec::decode(argv[4]), texts) ? 0 : 3;
}

// Who may do what in the unprivileged scenario: as root the scenario runs as nobody, else as
// this user, and mode bits alone decide for both.
bool letScenarioWrite(const QString& folder)
{
    if (::chmod(QFile::encodeName(folder).constData(), 0755) != 0)
        return false;
    return ::geteuid() != 0 || Unprivileged::giveToNobody(folder);
}

bool chmodRaw(const QString& path, mode_t mode)
{
    return ::chmod(PathCodec::encode(path).constData(), mode) == 0;
}

// Room left on the file system of the path, in bytes, for this user.
qint64 freeBytes(const QString& path)
{
    struct statvfs fs = {};
    if (::statvfs(QFile::encodeName(path).constData(), &fs) != 0)
        return -1;
    return qint64(::geteuid() == 0 ? fs.f_bfree : fs.f_bavail) * qint64(fs.f_frsize);
}

// Fills the file system of the folder until fewer than `keep` bytes are left.
bool fillUp(const QString& folder, qint64 keep)
{
    const int fd = ::open(QFile::encodeName(folder + "/filler").constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    while (freeBytes(folder) > keep) {
        if (::write(fd, block.constData(), size_t(block.size())) <= 0)
            break;
    }
    ::close(fd);
    return freeBytes(folder) <= keep;
}

} // namespace

// Places the run cannot use as it expects: output folders the user may not write, inputs the
// user may not read, full file systems, and two runs at once. The user is told, the other
// files convert where they can, and no input changes. A TMPDIR that cannot be used (or none)
// changes nothing: the run writes nothing there.
class TestBadPlaces : public QObject
{
    Q_OBJECT
    QTemporaryDir assets_;

    // A scenario as another user: folders under a tree it may enter.
    struct Scenario {
        QTemporaryDir base;
        QString in = base.filePath("in");
        QString out = base.filePath("out");
        QString tmp = base.filePath("tmp");
        QString home = base.filePath("home");
        QString messages = base.filePath("home/messages");
        QStringList inputs;
        QMap<QString, QByteArray> sums;

        Scenario()
        {
            for (const QString& folder : {in, out, tmp, home})
                QDir().mkpath(folder);
            ::chmod(QFile::encodeName(base.path()).constData(), 0755);
            ::chmod(QFile::encodeName(in).constData(), 0755);
            letScenarioWrite(home);
        }
        ~Scenario() { removeTree(base.path()); }
        QString add(const QString& name, const QString& source = clip)
        {
            const QString path = in + "/" + name;
            writeRaw(path, readRaw(source), 0644);
            inputs << path;
            sums[path] = sha256(path);
            return path;
        }
        // Runs it; the messages as "caption|text".
        QStringList run()
        {
            QStringList arguments{home, tmp, messages, out};
            arguments += inputs;
            QByteArray output;
            const int code = ::geteuid() == 0 ? Unprivileged::run(arguments, &output)
                                              : runAsSelf(arguments, &output);
            if (code != 0)
                qWarning("scenario ended with %d:\n%s", code, output.constData());
            return code == 0 ? readMessages(messages) : QStringList{"scenario failed"};
        }
        static int runAsSelf(const QStringList& arguments, QByteArray* output)
        {
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(QCoreApplication::applicationFilePath(),
                    QStringList{Unprivileged::Flag} + arguments);
            if (!p.waitForFinished(300000))
                return -1;
            *output = p.readAll();
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        }
        QStringList changedInputs() const
        {
            QStringList changed;
            for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
                if (sha256(it.key()) != it.value())
                    changed << it.key();
            }
            return changed;
        }
    };

    static void skipUnlessScenarioRuns()
    {
        if (::geteuid() != 0)
            return;
        const QString why = Unprivileged::unavailable();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        if (!Unprivileged::programReachable())
            QSKIP("the user nobody cannot reach this test program (a build under a private "
                  "folder); run the tests from a clone that others may enter");
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(assets_.isValid());
        QCOMPARE(::chmod(QFile::encodeName(assets_.path()).constData(), 0755), 0);
        clip = assets_.filePath("clip.flv");
        QVERIFY(makeClip(clip, 0.4));
    }

    // As a user who may not write there (root writes everywhere, so as nobody).
    void outputFolderNotWritable()
    {
        skipUnlessScenarioRuns();
        Scenario s;
        QVERIFY(chmodRaw(s.out, 0555));
        QVERIFY(letScenarioWrite(s.tmp));
        const QString a = s.add("a.flv");
        const QString b = s.add("b.flv");
        // The temporary output cannot be made beside the output.
        const QString reason = "the output could not be written: " + QString(strerror(EACCES));
        QCOMPARE(s.run(), QStringList{"Quorvane|" + done(2, {{a, reason}, {b, reason}})});
        QCOMPARE(namesIn(s.out), QStringList());
        QCOMPARE(s.changedInputs(), QStringList());
        QCOMPARE(namesIn(s.tmp), QStringList());
    }

    // The output folder stops being writable while ffmpeg writes: the result cannot be renamed
    // into place nor the temporary file removed, and its line of the message says both.
    void outputFolderUnwritableMidFile()
    {
        skipUnlessScenarioRuns();
        Scenario s;
        QVERIFY(letScenarioWrite(s.out));
        QVERIFY(letScenarioWrite(s.tmp));
        const QString slow = s.base.filePath("slow.flv");
        QVERIFY(makeClip(slow, 20, ClipSize::Large));
        QVERIFY(chmodRaw(slow, 0644));
        const QString a = s.add("a.flv", slow);
        // Takes the folder's write permission away once the work folder is there.
        QString temporary;
        std::atomic<bool> stop = false;
        std::thread watcher([&] {
            while (!stop && temporary.isEmpty()) {
                for (const QString& name : namesIn(s.out)) {
                    if (name.startsWith(".quorvane-")) {
                        ::chmod(QFile::encodeName(s.out).constData(), 0555);
                        temporary = s.out + "/" + name;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        const QStringList messages = s.run();
        stop = true;
        watcher.join();
        QVERIFY(!temporary.isEmpty());
        const QString denied = strerror(EACCES);
        const QString reason = "the output could not be written: " + denied +
                               "; the temporary folder " + temporary +
                               " could not be removed: " + denied;
        QCOMPARE(messages, QStringList{"Quorvane|" + done(1, {{a, reason}})});
        QVERIFY(existsRaw(temporary));
        QVERIFY(!existsRaw(s.out + "/a.mpg"));
        QCOMPARE(s.changedInputs(), QStringList());
        QVERIFY(chmodRaw(s.out, 0755));
    }

    void inputNotReadable()
    {
        skipUnlessScenarioRuns();
        Scenario s;
        QVERIFY(letScenarioWrite(s.out));
        QVERIFY(letScenarioWrite(s.tmp));
        s.add("a.flv");
        const QString secret = s.add("secret.flv");
        QVERIFY(chmodRaw(secret, 0000));
        s.add("c.flv");
        // ffmpeg's own words, without the path it puts first.
        QCOMPARE(s.run(),
                 QStringList{"Quorvane|" + done(3, {{secret, QString(strerror(EACCES))}})});
        QCOMPARE(namesIn(s.out), (QStringList{"a.mpg", "c.mpg"}));
        QVERIFY(isMpeg(s.out + "/a.mpg"));
        QVERIFY(isMpeg(s.out + "/c.mpg"));
        QVERIFY(chmodRaw(secret, 0644));
        QCOMPARE(s.changedInputs(), QStringList());
        QCOMPARE(namesIn(s.tmp), QStringList());
    }

    // A TMPDIR the run could not write to: the run needs none, so it converts as usual and
    // leaves the place as it was.
    void temporaryFolderUnusable_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("not writable") << "read-only folder";
        QTest::newRow("names a file") << "file";
        QTest::newRow("missing") << "missing";
        QTest::newRow("read-only file system") << "read-only tmpfs";
        QTest::newRow("full file system") << "full tmpfs";
    }
    void temporaryFolderUnusable()
    {
        QFETCH(QString, place);
        QStringList messages;
        QString out;
        std::unique_ptr<Batch> b;
        std::unique_ptr<Scenario> s;
        std::unique_ptr<Tmpfs> mount; // goes before the folders it is mounted in
        if (place == "read-only folder") {
            skipUnlessScenarioRuns();
            s = std::make_unique<Scenario>();
            QVERIFY(letScenarioWrite(s->out));
            QVERIFY(chmodRaw(s->tmp, 0555));
            s->add("a.flv");
            s->add("b.flv");
            for (const QString& m : s->run())
                messages << m.mid(m.indexOf('|') + 1);
            out = s->out;
            QCOMPARE(namesIn(s->tmp), QStringList());
            QCOMPARE(s->changedInputs(), QStringList());
        } else {
            b = std::make_unique<Batch>();
            QString tmpdir = b->files.filePath("tmpdir");
            if (place == "file") {
                QVERIFY(writeRaw(tmpdir, "a file"));
            } else if (place.endsWith("tmpfs")) {
                QVERIFY(QDir().mkpath(tmpdir));
                mount = std::make_unique<Tmpfs>(tmpdir, 64 * 1024, place == "read-only tmpfs");
                if (!mount->ok())
                    QSKIP(qPrintable(mount->error));
                if (place == "full tmpfs")
                    QVERIFY(fillUp(tmpdir, 0));
            }
            qputenv("TMPDIR", QFile::encodeName(tmpdir));
            const QByteArray good = readRaw(clip);
            b->add("a.flv", good);
            b->add("b.flv", good);
            QVERIFY(b->press());
            messages = b->messages();
            out = b->out;
            QCOMPARE(b->changedInputs(), QStringList());
            // Nothing was put there.
            if (place == "file")
                QCOMPARE(readRaw(tmpdir), QByteArray("a file"));
            else if (place == "missing")
                QVERIFY(!existsRaw(tmpdir));
            else if (place == "full tmpfs")
                QCOMPARE(namesIn(tmpdir), QStringList{"filler"});
            else
                QCOMPARE(namesIn(tmpdir), QStringList());
        }
        QCOMPARE(messages, QStringList{done()});
        QCOMPARE(namesIn(out), (QStringList{"a.mpg", "b.mpg"}));
        QVERIFY(isMpeg(out + "/a.mpg"));
        QVERIFY(isMpeg(out + "/b.mpg"));
    }

    // TMPDIR unset: the run needs no temporary folder, so the system's gets nothing either.
    void temporaryFolderUnset()
    {
        const auto ours = [] {
            QStringList names;
            for (const QString& name : namesIn(QDir::tempPath())) {
                if (name.startsWith("quorvane") || name.startsWith(".quorvane"))
                    names << name;
            }
            return names;
        };
        Batch b;
        qunsetenv("TMPDIR");
        const QStringList before = ours();
        const QByteArray good = readRaw(clip);
        b.add("a.flv", good);
        b.add("b.flv", good);
        QVERIFY(b.press());
        QCOMPARE(b.messages(), QStringList{done()});
        QCOMPARE(namesIn(b.out), (QStringList{"a.mpg", "b.mpg"}));
        QVERIFY(isMpeg(b.out + "/a.mpg"));
        QVERIFY(isMpeg(b.out + "/b.mpg"));
        // The system's ffmpeg, run where it is.
        QCOMPARE(b.f->processes.starts.size(), 2);
        for (const auto& start : std::as_const(b.f->processes.starts))
            QCOMPARE(start.program, QStandardPaths::findExecutable("ffmpeg"));
        QCOMPARE(ours(), before);
        QCOMPARE(b.changedInputs(), QStringList());
    }

    // The output folder is on a file system that is full, or fills up during the run. The
    // converter may say nothing of it in its exit code; the run still lists those files, and
    // leaves no partial output.
    void outputFileSystemFull_data()
    {
        QTest::addColumn<bool>("fromTheStart");
        QTest::addColumn<QString>("reason");
        // ffmpeg ends with 0 here, and says why only on its standard error.
        const QString full = strerror(ENOSPC);
        // With no room even for the work folder, the file fails before ffmpeg starts.
        QTest::newRow("full from the start") << true << "the output could not be written: " + full;
        QTest::newRow("fills up during the second file") << false << full;
    }
    void outputFileSystemFull()
    {
        QFETCH(bool, fromTheStart);
        QFETCH(QString, reason);
        Batch b;
        const QByteArray good = readRaw(clip);
        // How much one output takes.
        const QString probeOut = b.files.filePath("probe.mpg");
        QProcess sizing;
        sizing.start("ffmpeg", {"-v", "error", "-i", clip, "-r", "29.97", "-y", probeOut});
        QVERIFY(sizing.waitForFinished(60000) && sizing.exitCode() == 0);
        const qint64 outputSize = QFileInfo(probeOut).size();
        QVERIFY(outputSize > 8192);

        Tmpfs mount(b.out, 4 * 1024 * 1024);
        if (!mount.ok())
            QSKIP(qPrintable(mount.error));
        QVERIFY(fillUp(b.out, fromTheStart ? 0 : outputSize + outputSize / 2));
        const QString a = b.add("a.flv", good);
        const QString second = b.add("b.flv", good);
        QVERIFY(b.press());

        // Whatever the words, the files are listed as failed for want of room.
        QCOMPARE(b.messages().size(), 1);
        const QStringList lines = b.messages()[0].split("\n");
        QCOMPARE(lines.size(), fromTheStart ? 4 : 3);
        QVERIFY(lines.last().startsWith(second + ": "));
        QVERIFY(lines.last().endsWith(reason));
        if (fromTheStart)
            QVERIFY(lines[2].startsWith(a + ": ") && lines[2].endsWith(reason));
        QCOMPARE(b.messages(), QStringList{fromTheStart ? done(2, {{a, reason}, {second, reason}})
                                                        : done(2, {{second, reason}})});
        if (fromTheStart) {
            QCOMPARE(namesIn(b.out), QStringList{"filler"});
        } else {
            QCOMPARE(namesIn(b.out), (QStringList{"a.mpg", "filler"}));
            QVERIFY(isMpeg(b.out + "/a.mpg"));
        }
        QCOMPARE(b.changedInputs(), QStringList());
        QCOMPARE(b.inTmpdir(), QStringList());
    }

    // Two windows of the same user convert at once: each runs its own ffmpeg, and both end
    // with every output there and valid.
    void twoWindowsAtOnce()
    {
        RealForm second; // made first: its settings stay out of the first window's TMPDIR
        Batch first;
        second.controls().setOutputFolder(first.out);
        second.controls().setLocationSelected(SaveLocation::Folder, true);
        second.controls().setFormatSelected(OutputFormat::Avi, true);
        const QByteArray good = readRaw(clip);
        first.add("a.flv", good);
        first.add("b.flv", good);
        const QString other = first.files.filePath("other.flv");
        QVERIFY(writeRaw(other, good));
        first.remember(other);
        second.list().addPath(other);
        QSignalSpy secondEnded(&second.form->conversion(), &ConversionRun::runEnded);
        bool secondRan = false;
        bool overlapped = false; // the second window's converter started during the first's run
        second.processes.onStarted = [&](qint64) {
            overlapped = first.f->form->conversion().isConverting();
        };
        first.f->processes.onStarted = [&](qint64) {
            if (secondRan)
                return;
            secondRan = true;
            second.form->PushButton2_Click();
        };
        QVERIFY(first.press());
        QVERIFY(secondEnded.count() == 1 || secondEnded.wait(300000));

        QVERIFY(secondRan);
        QVERIFY(overlapped);
        QCOMPARE(second.dialogs.messages.size(), 1);
        QCOMPARE(second.dialogs.messages[0].text, done());
        QCOMPARE(first.messages(), QStringList{done()});
        const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
        QCOMPARE(first.f->processes.starts.size(), 2);
        QCOMPARE(second.processes.starts.size(), 1);
        QCOMPARE(first.f->processes.starts[0].program, ffmpeg);
        QCOMPARE(second.processes.starts[0].program, ffmpeg);
        QCOMPARE(namesIn(first.out), (QStringList{"a.mpg", "b.mpg", "other.avi"}));
        QVERIFY(isMpeg(first.out + "/a.mpg"));
        QVERIFY(isMpeg(first.out + "/b.mpg"));
        QVERIFY(isAvi(first.out + "/other.avi"));
        QCOMPARE(first.inTmpdir(), QStringList());
        QCOMPARE(first.changedInputs(), QStringList());
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], Unprivileged::Flag) == 0)
        return unprivilegedScenario(argc, argv);
    QCoreApplication app(argc, argv);
    TestBadPlaces test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_badplaces.moc"
