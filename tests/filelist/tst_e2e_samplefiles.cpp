/*
 * End-to-end checks on the clips in the program's Samples folder, run only when ffmpeg and ffprobe
 * are on the path. shippedSamples lists that folder, probe reads an ffprobe JSON report into a
 * Probe, and checkConverted judges an output against its input through probe and playsThrough. One
 * case checks the samples themselves, one runs the converter's command line straight on each
 * sample. A third drives a whole form with real process, file, clock and event services from
 * loading the samples to the run's end.
 */
#include "conversion/convertercommand.h"
#include "filelist/samplefiles.h"
#include "platform/posix/posixchildprocess.h"
#include "platform/qt/coreeventpump.h"
#include "platform/qt/systemclock.h"
#include "platform/qt/threadfilecalls.h"
#include "testform.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// QUORVANE_PROGRAM_DIR must expand to a string literal, which joins "/Samples" at compile time.
const QString SamplesFolder = QStringLiteral(QUORVANE_PROGRAM_DIR "/Samples");

QStringList shippedSamples()
{
    // Only files, sorted by name without regard to case, so data rows and the final comparison see
    // a stable order.
    return QDir(SamplesFolder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Fields keep these defaults when the report lacks them, so a missing stream fails the checks
// rather than the parse.
struct Probe {
    QString format;
    QString videoCodec;
    QString videoRate;
    bool audio = false;
    double duration = 0;
};

Probe probe(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_format"),
             QStringLiteral("-show_streams"), QStringLiteral("-of"), QStringLiteral("json"), file});
    // If ffprobe cannot start or prints no JSON, fromJson gives an empty object and every field
    // keeps its default.
    p.waitForFinished(60000);
    const QJsonObject root = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    Probe out;
    out.format = root.value("format").toObject().value("format_name").toString();
    out.duration = root.value("format").toObject().value("duration").toString().toDouble();
    // With several video streams the last one's codec and rate win; any audio stream sets audio.
    for (const QJsonValue& s : root.value("streams").toArray()) {
        const QJsonObject stream = s.toObject();
        if (stream.value("codec_type").toString() == QLatin1String("video")) {
            out.videoCodec = stream.value("codec_name").toString();
            out.videoRate = stream.value("r_frame_rate").toString();
        } else if (stream.value("codec_type").toString() == QLatin1String("audio")) {
            out.audio = true;
        }
    }
    return out;
}

// Decodes every frame; true when ffmpeg finds nothing wrong.
bool playsThrough(const QString& file, QByteArray* complaints)
{
    QProcess p;
    // Merged channels put ffmpeg's error output into complaints, where -v error limits it to
    // errors.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("ffmpeg"),
            {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
             QStringLiteral("-xerror"), QStringLiteral("-i"), file, QStringLiteral("-f"),
             QStringLiteral("null"), QStringLiteral("-")});
    p.waitForFinished(120000);
    *complaints = p.readAll();
    // -xerror makes ffmpeg stop on the first error; passing needs a normal exit, code 0 and no
    // output at all.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && complaints->isEmpty();
}

void checkConverted(const QString& input, const QString& output, bool avi)
{
    QVERIFY2(QFileInfo(output).isFile(), qPrintable(output));
    const Probe in = probe(input);
    const Probe out = probe(output);
    QCOMPARE(out.format, avi ? QStringLiteral("avi") : QStringLiteral("mpeg"));
    QVERIFY(!out.videoCodec.isEmpty());
    // Whatever the input's rate, each output must carry exactly this rate as ffprobe writes it.
    QCOMPARE(out.videoRate, QStringLiteral("30000/1001"));
    QVERIFY(out.audio);
    // Half a second either way: a 4.0 s input passes with outputs from 3.51 s to 4.49 s.
    QVERIFY2(qAbs(out.duration - in.duration) < 0.5,
             qPrintable(QStringLiteral("%1 s from %2 s").arg(out.duration).arg(in.duration)));
    QByteArray complaints;
    QVERIFY2(playsThrough(output, &complaints), complaints.constData());
}

} // namespace

class TestSampleClips : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase skips every test of the class.
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
            QSKIP("ffmpeg and ffprobe are needed");
    }

    // Two or three short Flash videos with sound, a few hundred kilobytes in all.
    void shippedClips()
    {
        const QStringList names = shippedSamples();
        QVERIFY2(names.size() >= 2 && names.size() <= 3, qPrintable(names.join(", ")));
        qint64 total = 0;
        for (const QString& name : names) {
            const QString file = SamplesFolder + QLatin1Char('/') + name;
            QVERIFY(name.endsWith(QLatin1String(".flv")));
            total += QFileInfo(file).size();
            const Probe p = probe(file);
            QCOMPARE(p.format, QStringLiteral("flv"));
            QCOMPARE(p.videoCodec, QStringLiteral("flv1"));
            QVERIFY(p.audio);
            QVERIFY(p.duration >= 2.0 && p.duration <= 10.0);
        }
        // Between 50 KiB and 1 MiB for all samples together.
        QVERIFY(total >= 50 * 1024 && total <= 1024 * 1024);
    }

    // The converter's own arguments, as the run gives them, make real, playable files.
    void convertWithTheRunsArguments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("avi");
        for (const QString& name : shippedSamples()) {
            QTest::addRow("%s to avi", qPrintable(name)) << name << true;
            QTest::addRow("%s to mpg", qPrintable(name)) << name << false;
        }
    }
    void convertWithTheRunsArguments()
    {
        QFETCH(QString, name);
        QFETCH(bool, avi);
        QTemporaryDir out;
        const QString input = SamplesFolder + QLatin1Char('/') + name;
        // completeBaseName drops only the last suffix, so "clip.flv" becomes "clip.avi" or
        // "clip.mpg" inside the temporary folder, which goes when out does.
        const QString output =
            out.filePath(QFileInfo(name).completeBaseName() + (avi ? ".avi" : ".mpg"));
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        const ConverterCommand command =
            MakeConverterCommand(QStringLiteral("ffmpeg"), input, output);
        p.start(command.program, command.arguments);
        // Closing the write channel gives the converter end of input at once, so it cannot hang
        // reading stdin.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, p.readAll().constData());
        checkConverted(input, output, avi);
    }

    // What a new user does first: load the samples, press "Start Converting".
    void loadAndStartConverting_data()
    {
        QTest::addColumn<bool>("avi");
        QTest::newRow("avi") << true;
        QTest::newRow("mpeg") << false;
    }
    void loadAndStartConverting()
    {
        QFETCH(bool, avi);
        TestForm t;
        PosixChildProcess child;
        ThreadFileCalls fileCalls;
        SystemClock clock;
        CoreEventPump events;
        // Real child-process, file-call, clock and event services; the rest are the TestForm's
        // fakes.
        Services services{t.dialogs,        t.desktop,     child,
                          fileCalls,        clock,         t.cursor,
                          events,           t.programExit, t.styleSheets,
                          t.sleepInhibitor, t.launcher,    t.notifier,
                          t.monotonicClock, t.worker};
        Form1 form(services, t.settings, QStringLiteral(QUORVANE_PROGRAM_DIR));
        form.samples().recordSamples();
        // After recordSamples, this press must queue exactly one row per shipped sample.
        form.PushButton8_Click();
        const QStringList names = shippedSamples();
        QCOMPARE(form.queue().count(), names.size());

        QTemporaryDir out;
        form.controls().setOutputFolder(out.path());
        form.controls().setLocationSelected(SaveLocation::Folder, true);
        form.controls().setFormatSelected(OutputFormat::Avi, avi);
        // Messages from loading are cleared so last() below is the run's final message.
        t.dialogs.messages.clear();
        // The spy exists before the start press, so a runEnded emitted during it is not missed;
        // wait runs the event loop for up to 300 s.
        QSignalSpy ended(&form.conversion(), &ConversionRun::runEnded);
        form.PushButton2_Click();
        QVERIFY(ended.wait(300000));

        QCOMPARE(t.dialogs.messages.last().text, QStringLiteral("Done."));
        for (const QString& name : names) {
            const QString output =
                out.filePath(QFileInfo(name).completeBaseName() + (avi ? ".avi" : ".mpg"));
            checkConverted(SamplesFolder + QLatin1Char('/') + name, output, avi);
        }
        QCOMPARE(shippedSamples(), names); // nothing was written beside the samples
    }
};

QTEST_GUILESS_MAIN(TestSampleClips)
#include "tst_e2e_samplefiles.moc"
