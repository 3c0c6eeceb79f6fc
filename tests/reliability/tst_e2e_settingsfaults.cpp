#include "app/formload.h"
#include "app/widgets/mainwindow.h"
#include "filelist/samplefiles.h"
#include "platform/errorreport.h"
#include "platform/posix/posixchildprocess.h"
#include "platform/qt/coreeventpump.h"
#include "platform/qt/qtcursorposition.h"
#include "platform/qt/qtstylesheethost.h"
#include "platform/qt/systemclock.h"
#include "platform/qt/threadfilecalls.h"
#include "platform/qt/threadworker.h"
#include "realprogram.h"
#include "reliability.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace rel;

namespace
{

const QString ProgramFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

// The window as the program builds it (main.cpp), on the offscreen platform, with its settings
// in the given file; dialogs are answered by the test and record what the user would read.
struct Window {
    FakeDialogs dialogs;
    FakeDesktop desktop; // the home page, one start in a hundred, opens nothing here
    PosixChildProcess child;
    ThreadFileCalls fileCalls;
    SystemClock clock;
    QtCursorPosition cursor;
    CoreEventPump events;
    FakeProgramExit programExit;
    QtStyleSheetHost styleSheets;
    FakeDesktopServices desk;
    ThreadWorker worker;
    Services services{dialogs,
                      desktop,
                      child,
                      fileCalls,
                      clock,
                      cursor,
                      events,
                      programExit,
                      styleSheets,
                      desk.sleepInhibitor,
                      desk.launcher,
                      desk.notifier,
                      desk.monotonicClock,
                      worker};
    SettingsStore settings;
    Form1 form{services, settings, ProgramFolder};
    MainWindow window{form};

    explicit Window(const QString& settingsFile) : settings(settingsFile)
    {
        styleSheets.setWindow(&window);
        form.Form_Load();
        window.show();
    }
    void click(const char* name)
    {
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
        if (!button)
            qFatal("no control %s", name);
        button->click();
    }
    // Each message as "caption|text"; reports as "Application Error|<routine> at line <n>".
    QStringList seen() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages) {
            if (m.caption == QLatin1String(ErrorReport::Caption)) {
                const qsizetype from = m.text.indexOf(".Form1.") + 7;
                out << m.caption + "|" + m.text.mid(from, m.text.indexOf('\n', from) - from);
            } else {
                out << m.caption + "|" + m.text;
            }
        }
        return out;
    }
};

const QString Report = QString(ErrorReport::Caption) + "|";

// Where the settings go wrong. Returns the settings file; `writable` tells whether writes can
// ever succeed there.
QString prepare(const QString& kind, const QString& config, std::unique_ptr<Tmpfs>& mount)
{
    const QString folder = config + "/Pellimor";
    const QString file = folder + "/Quorvane.conf";
    QDir().mkpath(folder);
    QRandomGenerator generator(17);
    if (kind == "random bytes") {
        QByteArray noise(4096, Qt::Uninitialized);
        generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        writeRaw(file, noise);
    } else if (kind == "NUL bytes") {
        writeRaw(file, QByteArray(4096, '\0'));
    } else if (kind == "broken lines") {
        writeRaw(file, "[Quorvane\nOutput Folder=\"unterminated\n\xff\xfe\n=\n[[[\n"
                       "Option1=\x01\x02\nSnapshot\n");
    } else if (kind == "damaged record") {
        // Readable, but the record of the samples and the options are garbage.
        writeRaw(file, "[Quorvane]\nSnapshot=\xc3\xbf\x01garbage|\nOption1=maybe\nOption2=\n"
                       "Output Folder=/no/such/folder\n");
    } else if (kind == "folder in its place") {
        QDir().mkpath(file);
    } else if (kind == "file in place of its folder") {
        QDir(folder).removeRecursively();
        writeRaw(folder, "not a folder");
    } else if (kind == "read-only file system") {
        mount = std::make_unique<Tmpfs>(folder, 64 * 1024, true);
    }
    return file;
}

// What the user reads, once per start, when a change cannot be saved.
QString notSaved(const QString& kind, const QString& file)
{
    const QString reason = kind == "folder in its place"           ? "not a regular file"
                           : kind == "file in place of its folder" ? "Not a directory"
                                                                   : "Read-only file system";
    return QString("The settings could not be saved to %1: %2.").arg(file, reason);
}

} // namespace

// A settings file that is damaged or cannot be written: the window still starts, the guarded
// actions report what failed and go on, the other actions stay quiet, and nothing crashes.
// Once in-process with the window the program builds, and once as the real program.
class TestSettingsFaults : public QObject
{
    Q_OBJECT
    QTemporaryDir assets_;
    QString clip_;

    void kinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("writable");
        QTest::newRow("random bytes") << "random bytes" << true;
        QTest::newRow("NUL bytes") << "NUL bytes" << true;
        QTest::newRow("broken lines") << "broken lines" << true;
        QTest::newRow("damaged record") << "damaged record" << true;
        QTest::newRow("folder in its place") << "folder in its place" << false;
        QTest::newRow("file in place of its folder") << "file in place of its folder" << false;
        QTest::newRow("read-only file system") << "read-only file system" << false;
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(assets_.isValid());
        clip_ = assets_.filePath("clip.flv");
        QVERIFY(makeClip(clip_, 0.2));
    }

    void windowAndActions_data() { kinds(); }
    void windowAndActions()
    {
        QFETCH(QString, kind);
        QFETCH(bool, writable);
        QTemporaryDir home;
        std::unique_ptr<Tmpfs> mount;
        const QString file = prepare(kind, home.filePath("config"), mount);
        if (mount && !mount->ok())
            QSKIP(qPrintable(mount->error));
        const QString videos = home.filePath("videos");
        const QString out = home.filePath("out");
        QVERIFY(QDir().mkpath(videos) && QDir().mkpath(out));
        QVERIFY(writeRaw(videos + "/clip.flv", readRaw(clip_)));
        const QByteArray inputSum = sha256(videos + "/clip.flv");
        const EnvironmentVariable tmpdir("TMPDIR", QFile::encodeName(home.path()));

        // A damaged file is mended by the first write: when that is the load's record of the
        // samples it is reported once. A file that cannot be written is reported by every
        // guarded step that writes, and by no other.
        auto w = std::make_unique<Window>(file);
        QVERIFY(w->window.isVisible());
        const bool snapshotKept = kind == "damaged record";
        if (snapshotKept) {
            // Options that are no Booleans are reported, and keep their first-start values.
            QCOMPARE(w->seen(), (QStringList{Report + "Form_Load at line 138",
                                             Report + "Form_Load at line 140"}));
            for (const auto& m : w->dialogs.messages)
                QVERIFY2(m.text.startsWith("Type mismatch"), qPrintable(m.text));
            QVERIFY(w->form.controls().locationSelected(SaveLocation::Folder));
            QVERIFY(!w->form.controls().locationSelected(SaveLocation::BesideInput));
        } else if (!writable) {
            // The load's record of the samples is reported; the output folder it stores back
            // quietly tells once why the settings cannot be saved.
            QCOMPARE(w->seen(), (QStringList{Report + "Form_Load at line 110",
                                             "Quorvane|" + notSaved(kind, file)}));
            QVERIFY2(
                w->dialogs.messages[0].text.startsWith("Cannot write the settings file " + file),
                qPrintable(w->dialogs.messages[0].text));
        } else {
            if (!w->seen().isEmpty())
                QCOMPARE(w->seen(), QStringList{Report + "Form_Load at line 110"});
            for (const auto& m : w->dialogs.messages)
                QVERIFY2(m.text.startsWith("The settings file " + file), qPrintable(m.text));
        }
        QCOMPARE(w->form.list().columnTitle(), QString("FLV File(s)"));
        w->dialogs.messages.clear();

        w->click("PushButton2"); // Start Converting, nothing queued
        w->dialogs.inputAnswers.enqueue("flv");
        w->dialogs.pickAnswers.enqueue(videos);
        w->click("PushButton3"); // Add All FLV File(s) In Folder
        QVERIFY(QTest::qWaitFor([&] { return !w->form.walks().isWalking(); }, 60000));
        w->click("optAVI");
        w->click("Option2");
        w->click("Option1");
        w->dialogs.pickAnswers.enqueue(out);
        w->click("PushButton4"); // ...
        w->click("PushButton8"); // Load Sample/Example Files (answered No)
        const QString noFiles = "Quorvane|No files added.";
        const QString question = "Quorvane|" + QString(SampleFiles::Question);
        if (writable) {
            QCOMPARE(w->seen(), (QStringList{noFiles, question}));
        } else {
            QCOMPARE(w->seen(), (QStringList{noFiles, Report + "PushButton3_Click at line 104",
                                             Report + "PushButton3_Click at line 334",
                                             Report + "PushButton4_Click at line 104", question}));
        }
        QCOMPARE(w->form.controls().outputFolder(), out + "/");
        QVERIFY(w->form.controls().formatSelected(OutputFormat::Avi));
        QVERIFY(w->form.controls().locationSelected(SaveLocation::Folder));
        QVERIFY(w->form.queue().rows().contains(videos + "/clip.flv"));
        // The samples are queued when their record could be written at the load.
        QCOMPARE(w->form.queue().count() > 1, writable && !snapshotKept);

        // Converting does not need the settings.
        for (int i = w->form.queue().count() - 1; i >= 0; --i) {
            if (w->form.queue().text(i) != videos + "/clip.flv")
                w->form.queue().removeAt(i);
        }
        w->dialogs.messages.clear();
        QSignalSpy ended(&w->form.conversion(), &ConversionRun::runEnded);
        w->click("PushButton2");
        QVERIFY(ended.wait(120000));
        QCOMPARE(w->seen(), QStringList{"Quorvane|" + done()});
        QVERIFY(isAvi(out + "/clip.avi"));
        QCOMPARE(sha256(videos + "/clip.flv"), inputSum);

        // What could be written is what the window shows, for the next start.
        w.reset();
        if (writable) {
            SettingsStore again(file);
            QCOMPARE(again.Get("Output Folder", ""), out + "/");
            QCOMPARE(again.Get("Option1", ""), QString("True"));
            QCOMPARE(again.Get("LastFolder", ""), videos);
        }
        removeTree(home.path() + "/config");
    }

    // A settings file over 1 MiB is not read: that is told once, as a damaged value is, the
    // window starts with the defaults, and the file is left exactly as it was.
    void overOneMebibyte()
    {
        QTemporaryDir home;
        const QString folder = home.filePath("config/Pellimor");
        const QString file = folder + "/Quorvane.conf";
        QVERIFY(QDir().mkpath(folder));
        QByteArray text = "[Quorvane]\nOption1=False\nOption2=True\nOutput Folder=/elsewhere/\n"
                          "Snapshot=x\n";
        text += "Padding=" + QByteArray(1024 * 1024, 'p') + "\n";
        QVERIFY(writeRaw(file, text));
        const QByteArray before = sha256(file);
        const QString out = home.filePath("out");
        QVERIFY(QDir().mkpath(out));

        auto w = std::make_unique<Window>(file);
        QVERIFY(w->window.isVisible());
        QCOMPARE(w->seen(), QStringList{Report + "Form_Load at line 110"});
        QVERIFY2(w->dialogs.messages[0].text.startsWith(
                     "The settings file " + file +
                     " is larger than 1 MiB: it is neither read nor written"),
                 qPrintable(w->dialogs.messages[0].text));
        // The first start's values.
        QVERIFY(w->form.controls().locationSelected(SaveLocation::Folder));
        QVERIFY(!w->form.controls().locationSelected(SaveLocation::BesideInput));
        QVERIFY(w->form.controls().outputFolder() != "/elsewhere/");
        w->dialogs.messages.clear();

        // Changes are kept in the window only, without a word more.
        w->click("optAVI");
        w->click("Option2");
        w->click("Option1");
        w->dialogs.pickAnswers.enqueue(out);
        w->click("PushButton4");
        QCOMPARE(w->seen(), QStringList{});
        QCOMPARE(w->form.controls().outputFolder(), out + "/");
        w.reset();
        QCOMPARE(sha256(file), before);
    }

    // The real program starts on the damaged or unwritable settings and keeps running (its
    // load shows the report and waits for the user); it writes what it can.
    void realProgramStarts_data() { kinds(); }
    void realProgramStarts()
    {
        QFETCH(QString, kind);
        QFETCH(bool, writable);
        QTemporaryDir home;
        std::unique_ptr<Tmpfs> mount;
        const QString file = prepare(kind, home.filePath("config"), mount);
        if (mount && !mount->ok())
            QSKIP(qPrintable(mount->error));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("TMPDIR", home.path());
        env.insert("BROWSER", "/bin/true");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setWorkingDirectory(home.path());
        if (writable && kind != "damaged record") {
            // The load's first write mends the file and records the samples.
            QVERIFY(StartUntilRecorded(program, ProgramFolder + "/quorvane", file));
        } else {
            program.start(ProgramFolder + "/quorvane", {});
            QVERIFY(program.waitForStarted());
        }
        QTest::qWait(2000);
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
        const QByteArray output = program.readAll();
        for (const char* bad :
             {"AddressSanitizer", "runtime error", "terminate called", "QFATAL", "Segmentation"})
            QVERIFY2(!output.contains(bad), output.constData());
        mount.reset();
        removeTree(home.path() + "/config");
    }
};

QTEST_MAIN(TestSettingsFaults)
#include "tst_e2e_settingsfaults.moc"
