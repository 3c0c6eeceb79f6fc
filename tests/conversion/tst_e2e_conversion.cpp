#include "app/form1.h"
#include "app/settingsstore.h"
#include "conversion/converterfile.h"
#include "fakedialogs.h"
#include "fakeplatform.h"
#include "platform/pathcodec.h"
#include "platform/posix/coreeventpump.h"
#include "platform/posix/immediateexit.h"
#include "platform/posix/posixprocesslauncher.h"
#include "platform/posix/systemclock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

const QString Title = QStringLiteral("Quorvane");

QByteArray readRaw(const QString& path)
{
    const int fd = ::open(PathCodec::encode(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray out;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    ::close(fd);
    return out;
}

bool writeRaw(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    const int fd =
        ::open(PathCodec::encode(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

bool existsRaw(const QString& path)
{
    struct stat st = {};
    return ::lstat(PathCodec::encode(path).constData(), &st) == 0;
}

// Entry names of a folder, decoded losslessly, sorted.
QStringList namesIn(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(PathCodec::encode(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << PathCodec::decode(name);
    }
    ::closedir(dir);
    names.sort();
    return names;
}

// ffprobe's view of a file's first video stream and its container.
QMap<QString, QString> probe(const QString& path)
{
    // ffprobe gets its argument as UTF-8 text; a name with other bytes goes through a link.
    QTemporaryDir linkDir;
    QString target = path;
    if (PathCodec::hasEscapedBytes(path)) {
        target = linkDir.filePath("probe");
        if (::link(PathCodec::encode(path).constData(), QFile::encodeName(target).constData()) != 0)
            return {};
    }
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                        "stream=codec_name,r_frame_rate:format=format_name", "-of", "default=nw=1",
                        "file:" + target});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QMap<QString, QString> values;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            values[line.left(eq)] = line.mid(eq + 1);
    }
    return values;
}

bool isMpeg(const QString& path)
{
    const auto v = probe(path);
    return v.value("format_name") == "mpeg" && v.value("codec_name") == "mpeg1video" &&
           v.value("r_frame_rate") == "30000/1001";
}

bool isAvi(const QString& path)
{
    const auto v = probe(path);
    return v.value("format_name") == "avi" && v.value("r_frame_rate") == "30000/1001";
}

// Starts the real converter and notes the bar's state as each file starts.
class RecordingLauncher : public PosixProcessLauncher
{
  public:
    struct Start {
        QString program;
        QStringList arguments;
        double value;
        QString text;
        int pointer;
    };
    FormControls* bar = nullptr;
    QList<Start> starts;
    std::function<void(std::int64_t)> onStarted;

    Started start(const QString& program, const QStringList& arguments, int windowStyle) override
    {
        starts << Start{program, arguments, bar ? bar->progressValue() : -1,
                        bar ? bar->progressText() : QString(), bar ? bar->pointer() : -1};
        const Started started = PosixProcessLauncher::start(program, arguments, windowStyle);
        if (started.ok && onStarted)
            onStarted(started.id);
        return started;
    }
};

// The real event loop, with a hook that acts as a user would during the run.
class HookedPump : public CoreEventPump
{
  public:
    std::function<void()> hook;
    void processEvents() override
    {
        CoreEventPump::processEvents();
        if (hook)
            hook();
    }
};

// Form1 on the real launcher, clock and event loop; dialogs are answered by the test.
struct RealForm {
    FakeDialogs dialogs;
    FakeDesktop desktop;
    RecordingLauncher processes;
    SystemClock clock;
    FakeCursorPosition cursor;
    HookedPump events;
    FakeProgramExit fakeExit;
    ImmediateExit immediateExit;
    FakeStyleSheetHost styleSheets;
    QTemporaryDir settingsDir;
    SettingsStore settings{settingsDir.filePath("Quorvane.conf")};
    std::unique_ptr<Services> services;
    std::unique_ptr<Form1> form;

    explicit RealForm(bool realExit = false)
    {
        ProgramExit& exit = realExit ? static_cast<ProgramExit&>(immediateExit) : fakeExit;
        services.reset(
            new Services{dialogs, desktop, processes, clock, cursor, events, exit, styleSheets});
        form = std::make_unique<Form1>(*services, settings, settingsDir.path());
        processes.bar = &form->controls();
        form->controls().setAppTitle(Title);
    }
    FormControls& controls() { return form->controls(); }
    ListViewModel& list() { return form->list(); }
};

QString assetsFolder; // the generated clips, shared by every test
QString clipPath()
{
    return assetsFolder + "/clip.flv";
}

int closeMidRunChild(int argc, char** argv);

} // namespace

// Start Converting with the embedded ffmpeg on small generated clips, checked with ffprobe.
class TestE2EConversion : public QObject
{
    Q_OBJECT

    QTemporaryDir assets_;
    std::unique_ptr<QTemporaryDir> tmp_;   // TMPDIR of the run
    std::unique_ptr<QTemporaryDir> files_; // inputs and outputs
    std::unique_ptr<RealForm> f_;
    QByteArray savedTmpdir_;
    QMap<QString, QByteArray> inputSums_; // input path -> checksum when queued
    QString in_;
    QString out_;

    QString input(const QString& name, const QString& folder = QString())
    {
        const QString path = (folder.isEmpty() ? in_ : folder) + "/" + name;
        const QByteArray bytes = readRaw(clipPath());
        if (!writeRaw(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        f_->list().append(path);
        inputSums_[path] = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        return path;
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& m : f_->dialogs.messages)
            texts << m.text;
        return texts;
    }
    QString privateFolder() const { return ConverterFile::privateFolder(); }

  private slots:
    void initTestCase()
    {
        QVERIFY(assets_.isValid());
        assetsFolder = assets_.path();
        QProcess gen;
        gen.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                             "testsrc=duration=1:size=160x120:rate=25", "-f", "lavfi", "-i",
                             "sine=duration=1", "-shortest", "-c:v", "flv1", "-c:a", "adpcm_swf",
                             "-ar", "22050", clipPath()});
        QVERIFY(gen.waitForFinished(120000));
        QCOMPARE(gen.exitCode(), 0);
        QCOMPARE(probe(clipPath()).value("format_name"), QString("flv"));
        // Orphaned converters come to this process, so a test can wait for them.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }

    void init()
    {
        savedTmpdir_ = qgetenv("TMPDIR");
        tmp_ = std::make_unique<QTemporaryDir>();
        files_ = std::make_unique<QTemporaryDir>();
        in_ = files_->filePath("in");
        out_ = files_->filePath("out");
        QDir().mkpath(in_);
        QDir().mkpath(out_);
        inputSums_.clear();
        f_ = std::make_unique<RealForm>();
        qputenv("TMPDIR", tmp_->path().toUtf8());
        f_->controls().setText1(out_);
        f_->controls().setOption1(true);
        f_->controls().setOptMPG(true);
    }

    void cleanup()
    {
        // Every input still there is byte for byte what was queued.
        for (auto it = inputSums_.cbegin(); it != inputSums_.cend(); ++it) {
            if (!existsRaw(it.key()))
                continue;
            QCOMPARE(QCryptographicHash::hash(readRaw(it.key()), QCryptographicHash::Sha256),
                     it.value());
        }
        QVERIFY(!f_->form->conversion().IsConverting());
        f_.reset();
        if (savedTmpdir_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmpdir_);
    }

    void threeFilesToMpeg_data()
    {
        QTest::addColumn<QString>("folderSuffix");
        QTest::newRow("folder") << "";
        QTest::newRow("folder with trailing /") << "/";
    }
    void threeFilesToMpeg()
    {
        QFETCH(QString, folderSuffix);
        f_->controls().setText1(out_ + folderSuffix);
        input("a.flv");
        input("b.flv");
        input("c.flv");
        f_->form->PushButton2_Click();

        QCOMPARE(messages(), QStringList{"Done."});
        QCOMPARE(f_->dialogs.messages[0].caption, Title);
        QCOMPARE(f_->dialogs.messages[0].icon, Dialogs::Icon::None);
        QCOMPARE(namesIn(out_), (QStringList{"a.mpg", "b.mpg", "c.mpg"}));
        for (const QString& name : namesIn(out_))
            QVERIFY2(isMpeg(out_ + "/" + name), qPrintable(name));
        const auto& starts = f_->processes.starts;
        QCOMPARE(starts.size(), 3);
        const QList<double> values{100.0 / 3, 200.0 / 3, 100.0};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(qFuzzyCompare(starts[i].value, values[i]));
            QCOMPARE(starts[i].text, QString("Processing: %1.flv").arg(QChar('a' + i)));
            QCOMPARE(starts[i].pointer, int(FormControls::PointerBusy));
            QCOMPARE(starts[i].arguments.last(), out_ + QString("/%1.mpg").arg(QChar('a' + i)));
            QCOMPARE(starts[i].program, privateFolder() + "/ffmpeg");
        }
        QCOMPARE(f_->controls().progressValue(), 0.0);
        QCOMPARE(f_->controls().progressText(), QString("Progress Bar"));
        QCOMPARE(f_->controls().pointer(), int(FormControls::PointerArrow));
        // The converter was there for the run and is gone after it.
        QVERIFY(!existsRaw(privateFolder() + "/ffmpeg"));
        QCOMPARE(namesIn(tmp_->path()), QStringList{QFileInfo(privateFolder()).fileName()});
    }

    void aviBesideEachInput()
    {
        f_->controls().setOptAVI(true);
        f_->controls().setOption2(true);
        f_->controls().setText1(files_->filePath("no such folder"));
        const QString other = files_->filePath("other");
        QVERIFY(QDir().mkpath(other));
        input("a.flv");
        input("b.flv", other);
        f_->form->PushButton2_Click();
        QCOMPARE(messages(), QStringList{"Done."});
        QCOMPARE(namesIn(in_), (QStringList{"a.avi", "a.flv"}));
        QCOMPARE(namesIn(other), (QStringList{"b.avi", "b.flv"}));
        QVERIFY(isAvi(in_ + "/a.avi"));
        QVERIFY(isAvi(other + "/b.avi"));
        QVERIFY(namesIn(out_).isEmpty());
    }

    void awkwardNames()
    {
        const QList<QPair<QString, QString>> names{
            {"two  spaces .flv", "two  spaces .mpg"},
            {"say \"hi\".flv", "say \"hi\".mpg"},
            {"it's.flv", "it's.mpg"},
            {"a:b.flv", "a:b.mpg"},
            {"-y.flv", "-y.mpg"},
            {"-i", "-i.mpg"},
            {"Видео клип.flv", "Видео клип.mpg"},
            {"line\nbreak.flv", "line\nbreak.mpg"},
            {"$(touch pwned);`id`|&.flv", "$(touch pwned);`id`|&.mpg"},
            {"my.trip.flv", "my.trip.mpg"},
            {"clip", "clip.mpg"},
            {"ends in dot.", "ends in dot.mpg"},
            {PathCodec::decode("\xff\xfe raw.flv"), PathCodec::decode("\xff\xfe raw.mpg")},
        };
        QStringList expected;
        for (const auto& [name, output] : names) {
            input(name);
            expected << output;
        }
        expected.sort();
        f_->form->PushButton2_Click();
        QCOMPARE(messages(), QStringList{"Done."});
        QCOMPARE(namesIn(out_), expected);
        for (const QString& name : expected)
            QVERIFY2(isMpeg(out_ + "/" + name), qPrintable(name));
        QVERIFY(!existsRaw(QDir::currentPath() + "/pwned"));
        QVERIFY(!existsRaw(out_ + "/pwned"));
    }

    void existingOutputOverwritten()
    {
        QVERIFY(writeRaw(out_ + "/a.mpg", "old contents"));
        input("a.flv");
        f_->form->PushButton2_Click();
        QCOMPARE(messages(), QStringList{"Done."});
        QVERIFY(isMpeg(out_ + "/a.mpg"));
    }

    void samePathQueuedTwice()
    {
        const QString a = input("a.flv");
        f_->list().append(a);
        f_->form->PushButton2_Click();
        QCOMPARE(messages(), QStringList{"Done."});
        QCOMPARE(f_->processes.starts.size(), 2);
        QCOMPARE(f_->processes.starts[0].arguments, f_->processes.starts[1].arguments);
        QCOMPARE(namesIn(out_), QStringList{"a.mpg"});
        QVERIFY(isMpeg(out_ + "/a.mpg"));
    }

    void failedFilesListed()
    {
        input("good1.flv");
        const QString corrupt = in_ + "/corrupt.flv";
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(4);
        generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        QVERIFY(writeRaw(corrupt, noise));
        f_->list().append(corrupt);
        inputSums_[corrupt] = QCryptographicHash::hash(noise, QCryptographicHash::Sha256);
        const QString deleted = input("deleted.flv");
        QVERIFY(QFile::remove(deleted));
        input("good2.flv");
        f_->form->PushButton2_Click();

        QCOMPARE(messages(),
                 QStringList{"Done.\r\n2 of 4 files failed:\r\n" + corrupt + "\r\n" + deleted});
        QVERIFY(isMpeg(out_ + "/good1.mpg"));
        QVERIFY(isMpeg(out_ + "/good2.mpg"));
        QCOMPARE(f_->processes.starts.size(), 4);
        QVERIFY(!existsRaw(privateFolder() + "/ffmpeg"));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty list") << false << "No files added.";
        QTest::newRow("missing folder")
            << true << "Folder does not exist. Please select another folder.";
    }
    void refusals()
    {
        QFETCH(bool, withRows);
        QFETCH(QString, message);
        if (withRows) {
            input("a.flv");
            f_->controls().setText1(files_->filePath("missing"));
        }
        int pointerChanges = 0;
        connect(&f_->controls(), &FormControls::pointerChanged, this, [&] { ++pointerChanges; });
        f_->form->PushButton2_Click();
        QCOMPARE(messages(), QStringList{message});
        QCOMPARE(pointerChanges, 0);
        QVERIFY(f_->processes.starts.isEmpty());
        QVERIFY(namesIn(tmp_->path()).isEmpty());
        QVERIFY(namesIn(out_).isEmpty());
    }

    void secondPressDuringRun()
    {
        input("a.flv");
        input("b.flv");
        int presses = 0;
        f_->events.hook = [&] {
            if (!f_->processes.starts.isEmpty() && presses < 3) {
                ++presses;
                f_->form->PushButton2_Click();
            }
        };
        f_->form->PushButton2_Click();
        QCOMPARE(presses, 3);
        QCOMPARE(f_->processes.starts.size(), 2);
        QCOMPARE(messages(), QStringList{"Done."});
    }

    void plantedConverterNeverRun_data()
    {
        QTest::addColumn<bool>("plantFolder");
        QTest::newRow("file owned by nobody") << false;
        QTest::newRow("folder owned by nobody") << true;
    }
    void plantedConverterNeverRun()
    {
        QFETCH(bool, plantFolder);
        if (::geteuid() != 0)
            QSKIP("planting another user's file needs root");
        const passwd* pw = ::getpwnam("nobody");
        QVERIFY(pw);
        const QString folder = privateFolder();
        const QString marker = tmp_->filePath("planted-ran");
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), plantFolder ? 0777 : 0700), 0);
        const QByteArray script = "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\nexit 0\n";
        QVERIFY(writeRaw(folder + "/ffmpeg", script, 0755));
        QCOMPARE(::chmod(QFile::encodeName(folder + "/ffmpeg").constData(), 0755), 0);
        QCOMPARE(::chown(QFile::encodeName(folder + "/ffmpeg").constData(), pw->pw_uid, pw->pw_gid),
                 0);
        if (plantFolder)
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), pw->pw_uid, pw->pw_gid), 0);

        input("a.flv");
        input("b.flv");
        f_->form->PushButton2_Click();
        QCOMPARE(messages(), QStringList{"Done."});
        QVERIFY(!existsRaw(marker));
        QVERIFY(isMpeg(out_ + "/a.mpg"));
        QVERIFY(isMpeg(out_ + "/b.mpg"));
        QVERIFY(!f_->processes.starts[0].program.startsWith(folder + "/"));
        // The planted file is left alone, and the run's own folder is gone.
        QCOMPARE(readRaw(folder + "/ffmpeg"), script);
        QCOMPARE(namesIn(tmp_->path()), QStringList{QFileInfo(folder).fileName()});
    }

    void leftoverReusedAndDeleted()
    {
        const QString folder = privateFolder();
        const QString marker = tmp_->filePath("leftover-ran");
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        // A converter left by a broken-off run: it notes each call and hands on to ffmpeg.
        const QByteArray script = "#!/bin/sh\necho ran >> '" + marker.toUtf8() + "'\nexec '" +
                                  QFile::encodeName(QStandardPaths::findExecutable("ffmpeg")) +
                                  "' \"$@\"\n";
        QVERIFY(writeRaw(folder + "/ffmpeg", script, 0700));
        input("a.flv");
        input("b.flv");
        f_->form->PushButton2_Click();
        QCOMPARE(messages(), QStringList{"Done."});
        QCOMPARE(readRaw(marker), QByteArray("ran\nran\n"));
        QVERIFY(isMpeg(out_ + "/a.mpg"));
        QVERIFY(isMpeg(out_ + "/b.mpg"));
        QVERIFY(!existsRaw(folder + "/ffmpeg"));
    }

    // Closing the window mid-run ends the program at once; the converter goes on and
    // finishes its file.
    void closeMidRunLeavesConverterRunning()
    {
        const QString fifo = in_ + "/slow.flv";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString pidFile = files_->filePath("converter.pid");
        PosixProcessLauncher launcher;
        const auto child =
            launcher.start(QCoreApplication::applicationFilePath(),
                           {"--close-mid-run", tmp_->path(), fifo, out_, pidFile}, 0);
        QVERIFY(child.ok);
        QDeadlineTimer deadline(60000);
        ProcessLauncher::Status status{true, 0};
        while ((status = launcher.poll(child.id)).running && !deadline.hasExpired())
            QThread::msleep(20);
        QVERIFY(!status.running);
        QCOMPARE(status.exitCode, 0); // ended by the close, not by finishing the run

        const pid_t converter = pid_t(readRaw(pidFile).toLongLong());
        QVERIFY(converter > 0);
        // Still running (it waits for its input), and now this process's child.
        int st = 0;
        QCOMPARE(::waitpid(converter, &st, WNOHANG), 0);
        // The converter file stays until a later run deletes it.
        QVERIFY(existsRaw(privateFolder() + "/ffmpeg"));

        int fd = -1;
        while ((fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK)) < 0 &&
               errno == ENXIO && !deadline.hasExpired())
            QThread::msleep(20);
        QVERIFY(fd >= 0);
        ::fcntl(fd, F_SETFL, 0);
        const QByteArray clip = readRaw(clipPath());
        QCOMPARE(::write(fd, clip.constData(), size_t(clip.size())), ssize_t(clip.size()));
        ::close(fd);
        pid_t done = 0;
        while ((done = ::waitpid(converter, &st, WNOHANG)) == 0 && !deadline.hasExpired())
            QThread::msleep(20);
        QCOMPARE(done, converter);
        QVERIFY(WIFEXITED(st));
        QCOMPARE(WEXITSTATUS(st), 0);
        QVERIFY(isMpeg(out_ + "/slow.mpg"));
    }
};

namespace
{

// The program as it runs for the user, closed while its converter works:
// --close-mid-run TMPDIR input output-folder pid-file
int closeMidRunChild(int argc, char** argv)
{
    if (argc != 6)
        return 2;
    QCoreApplication app(argc, argv);
    qputenv("TMPDIR", argv[2]);
    RealForm f(true);
    f.list().append(PathCodec::decode(argv[3]));
    f.controls().setText1(PathCodec::decode(argv[4]));
    f.controls().setOption1(true);
    f.controls().setOptMPG(true);
    const QString pidFile = PathCodec::decode(argv[5]);
    bool started = false;
    f.processes.onStarted = [&](std::int64_t id) {
        writeRaw(pidFile, QByteArray::number(qint64(id)));
        started = true;
    };
    // The window's close arrives with the events the wait lets through.
    f.events.hook = [&] {
        if (started)
            f.form->Form_Unload();
    };
    f.form->PushButton2_Click();
    return 3; // the close did not end the program
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--close-mid-run") == 0)
        return closeMidRunChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestE2EConversion test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_conversion.moc"
