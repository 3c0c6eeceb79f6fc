/*
 * Tests SampleFiles. recordSamples lists the files in the program folder's Samples folder and
 * stores their full paths in the settings under "Snapshot", sorted by name, joined by "|" and
 * scrambled with SnapshotKey. Form_Load records them only when no non-empty record exists. The
 * sample button adds each recorded file that still exists and is not yet listed, then asks a
 * yes-or-no question whose Yes opens the current Samples folder. TestForm supplies fake settings,
 * dialogs, desktop and a temporary program folder, so the tests read back what was stored, shown
 * and opened.
 */
#include "asnobody.h"
#include "filelist/inputqueue.h"
#include "filelist/samplefiles.h"
#include "filelist/scramble.h"
#include "platform/pathcodec.h"
#include "testform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstdio>

#include <unistd.h>

namespace
{

const QString Snapshot = QStringLiteral("Snapshot");
// Used as the default for Get, so a missing key can be told apart from a stored empty text.
const QString Absent = QStringLiteral("<absent>");

// Each file holds three bytes; QVERIFY in this void helper returns only from the helper, not from
// the calling test.
void makeFiles(const QString& folder, const QStringList& names)
{
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : names) {
        QFile f(folder + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("FLV");
    }
}

QString plainSnapshot(TestForm& t)
{
    return UnscrambleText(t.settings.Get(Snapshot, QString()), QLatin1String(SnapshotKey));
}

// Writes a record the way recordSamples stores one, with paths joined by "|" and scrambled,
// without looking at the disk.
void record(TestForm& t, const QStringList& paths)
{
    t.settings.Save(Snapshot,
                    ScrambleText(paths.join(QLatin1Char('|')), QLatin1String(SnapshotKey)));
}

// Whether this build's load step records the samples (it calls BuildSampleSnapshot at
// start-up); the tests of that behaviour need it.
} // namespace

class TestSampleFiles : public QObject
{
    Q_OBJECT
  private slots:
    void snapshotHoldsThreeFullPathsScrambled()
    {
        TestForm t;
        const QString samples = t.programFolder + QStringLiteral("/Samples");
        makeFiles(samples,
                  {QStringLiteral("b.flv"), QStringLiteral("A.flv"), QStringLiteral("c.FLV")});
        QVERIFY(QDir().mkpath(samples + QStringLiteral("/sub.d"))); // folders are not listed

        t.form->samples().recordSamples();

        const QString plain = samples + QStringLiteral("/A.flv|") + samples +
                              QStringLiteral("/b.flv|") + samples + QStringLiteral("/c.FLV");
        const QString stored = t.settings.Get(Snapshot, Absent);
        QCOMPARE(stored, ScrambleText(plain, QLatin1String(SnapshotKey)));
        // Scrambling keeps the length, one character for each character, and the three paths give
        // two separators.
        QCOMPARE(stored.size(), plain.size());
        QVERIFY(stored != plain);
        QCOMPARE(plainSnapshot(t).count(QLatin1Char('|')), 2);
    }

    void noSamplesStoresTheEmptyText_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("empty folder") << "empty";
        QTest::newRow("only sub-folders") << "folders";
        QTest::newRow("Samples is a file") << "file";
    }
    // None of the setups yields a file: the folder is missing, empty, holds only a sub-folder
    // named like a sample, or is itself a file. Each one stores an empty text, and comparing
    // against Absent shows the key was written.
    void noSamplesStoresTheEmptyText()
    {
        QFETCH(QString, setup);
        TestForm t;
        const QString samples = t.programFolder + QStringLiteral("/Samples");
        if (setup == QLatin1String("empty"))
            QVERIFY(QDir().mkpath(samples));
        else if (setup == QLatin1String("folders"))
            QVERIFY(QDir().mkpath(samples + QStringLiteral("/more.flv")));
        else if (setup == QLatin1String("file"))
            makeFiles(t.programFolder, {QStringLiteral("Samples")});

        t.form->samples().recordSamples();
        QCOMPARE(t.settings.Get(Snapshot, Absent), QString());
    }

    // A folder that cannot be listed is a failure of the step, not an empty record: the
    // record stays as it was, so the next start tries again. Root lists anything, so this
    // runs again as nobody.
    void unlistableFolderLeavesTheRecordAlone()
    {
        // As root, the test runs only this slot again in a child as nobody and passes if the child
        // exits with 0.
        if (::geteuid() == 0) {
            if (!CanRunAsNobody())
                QSKIP("setpriv is not available to drop root's rights");
            const ChildRun run =
                RunAsNobody({QStringLiteral("unlistableFolderLeavesTheRecordAlone")});
            QVERIFY2(run.started && run.exitCode == 0, (run.out + run.err).constData());
            return;
        }
        TestForm t;
        const QString samples = t.programFolder + QStringLiteral("/Samples");
        makeFiles(samples, {QStringLiteral("a.flv")});
        // Empty permissions leave the folder unlistable even for its owner.
        QVERIFY(QFile::setPermissions(samples, QFileDevice::Permissions()));
        try {
            t.form->samples().recordSamples();
            QFAIL("listing an unreadable folder must fail");
        } catch (const AppError& e) {
            // The failure comes out as an AppError with PermissionDenied, and Absent below shows
            // nothing was stored.
            QCOMPARE(e.number(), AppError::PermissionDenied);
        }
        QCOMPARE(t.settings.Get(Snapshot, Absent), Absent);
        // The owner's rights are restored so the temporary tree can be removed afterwards.
        QFile::setPermissions(samples, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
    }

    void recordedAtStartUp()
    {
        TestForm t;
        const QString samples = t.programFolder + QStringLiteral("/Samples");
        makeFiles(samples, {QStringLiteral("one.flv"), QStringLiteral("two.flv"),
                            QStringLiteral("three.flv")});
        // With no record, Form_Load records the samples; they are sorted by name, so three comes
        // before two.
        t.form->Form_Load();
        QCOMPARE(plainSnapshot(t).split(QLatin1Char('|')),
                 QStringList({samples + QStringLiteral("/one.flv"),
                              samples + QStringLiteral("/three.flv"),
                              samples + QStringLiteral("/two.flv")}));
    }

    void emptyRecordLooksAgainAtTheNextStart()
    {
        TestForm t;
        const QString samples = t.programFolder + QStringLiteral("/Samples");
        QVERIFY(QDir().mkpath(samples));
        // An empty record is stored when no samples exist, and a second Form1 on the same settings
        // then records the file added in between.
        t.form->Form_Load();
        QCOMPARE(t.settings.Get(Snapshot, Absent), QString());

        makeFiles(samples, {QStringLiteral("late.flv")});
        Form1 nextStart(t.services, t.settings, t.programFolder);
        nextStart.Form_Load();
        QCOMPARE(plainSnapshot(t), samples + QStringLiteral("/late.flv"));
    }

    void aRecordedStartDoesNotLook()
    {
        TestForm t;
        makeFiles(t.programFolder + QStringLiteral("/Samples"), {QStringLiteral("new.flv")});
        // A non-empty record pointing elsewhere is left as it is, even though Samples now holds
        // new.flv.
        record(t, {QStringLiteral("/old/Samples/old.flv")});
        const QString before = t.settings.Get(Snapshot, Absent);
        t.form->Form_Load();
        QCOMPARE(t.settings.Get(Snapshot, Absent), before);
    }

    // A SampleFiles built directly with its own caption; each loadSamples call asks once, and the
    // second call adds nothing because every sample is already listed.
    void buttonPressedTwice()
    {
        TestForm t;
        SampleFiles button(t.dialogs, t.desktop, t.settings, t.events, t.programFolder,
                           QStringLiteral("Quorvane Title"));
        const QString samples = t.programFolder + QStringLiteral("/Samples");
        makeFiles(samples,
                  {QStringLiteral("a.flv"), QStringLiteral("b.flv"), QStringLiteral("c.flv")});
        button.recordSamples();
        const QStringList expected = plainSnapshot(t).split(QLatin1Char('|'));

        button.loadSamples(t.list());
        QCOMPARE(t.list().rows(), expected);
        button.loadSamples(t.list());
        QCOMPARE(t.list().count(), 3);

        QCOMPARE(t.dialogs.messages.size(), 2);
        for (const auto& m : std::as_const(t.dialogs.messages)) {
            QCOMPARE(m.text, QLatin1String(SampleFiles::Question));
            QCOMPARE(m.caption, QStringLiteral("Quorvane Title"));
            QCOMPARE(m.icon, Dialogs::Icon::None);
            QCOMPARE(m.buttons, Dialogs::Buttons::YesNo);
        }
        QVERIFY(t.desktop.opened.isEmpty());
    }

    void addsOnlyWhatExistsAndIsNotListed_data()
    {
        QTest::addColumn<QStringList>("listedBefore");
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<QStringList>("rowsAfter");
        const QString a = QStringLiteral("a.flv"), b = QStringLiteral("b.flv"),
                      c = QStringLiteral("c.flv");
        // Rows listed before stay first, duplicates included; new samples follow in record order,
        // and deleted files are skipped.
        QTest::newRow("all new") << QStringList() << QStringList() << QStringList({a, b, c});
        QTest::newRow("one added another way")
            << QStringList({b}) << QStringList() << QStringList({b, a, c});
        QTest::newRow("listed twice already")
            << QStringList({c, c}) << QStringList() << QStringList({c, c, a, b});
        QTest::newRow("one deleted") << QStringList() << QStringList({b}) << QStringList({a, c});
        QTest::newRow("all deleted") << QStringList() << QStringList({a, b, c}) << QStringList();
    }
    void addsOnlyWhatExistsAndIsNotListed()
    {
        QFETCH(QStringList, listedBefore);
        QFETCH(QStringList, deleted);
        QFETCH(QStringList, rowsAfter);
        TestForm t;
        const QString samples = t.programFolder + QStringLiteral("/Samples/");
        makeFiles(samples,
                  {QStringLiteral("a.flv"), QStringLiteral("b.flv"), QStringLiteral("c.flv")});
        t.form->samples().recordSamples();
        for (const QString& name : listedBefore)
            t.list().addPath(samples + name);
        for (const QString& name : deleted)
            QVERIFY(QFile::remove(samples + name));

        t.form->PushButton8_Click();

        QStringList expected;
        for (const QString& name : rowsAfter)
            expected << samples + name;
        QCOMPARE(t.list().rows(), expected);
        // The question is asked once per press, whatever was added.
        QCOMPARE(t.dialogs.messages.size(), 1);
    }

    // Yes opens the Samples folder of the program folder as it is now, whatever the record
    // points at; No opens nothing.
    void theQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("yes") << int(Dialogs::Answer::Yes) << true;
        QTest::newRow("no") << int(Dialogs::Answer::No) << false;
    }
    // The record points where no file exists, so nothing is added and the answer only decides
    // whether a folder opens. The opened path is the current program folder's Samples folder with
    // a trailing slash.
    void theQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, opens);
        TestForm t;
        makeFiles(t.programFolder + QStringLiteral("/Samples"), {QStringLiteral("here.flv")});
        record(t, {QStringLiteral("/moved/away/Samples/here.flv")});
        t.dialogs.messageAnswers.enqueue(Dialogs::Answer(answer));

        t.form->PushButton8_Click();

        QCOMPARE(t.list().count(), 0);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.desktop.opened,
                 opens ? QStringList({t.programFolder + QStringLiteral("/Samples/")})
                       : QStringList());
    }

    void noRecordStillAsks_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("absent") << false;
        QTest::newRow("empty text") << true;
    }
    // An absent record and a stored empty text both add nothing, yet the question is still shown.
    void noRecordStillAsks()
    {
        QFETCH(bool, stored);
        TestForm t;
        makeFiles(t.programFolder + QStringLiteral("/Samples"), {QStringLiteral("a.flv")});
        if (stored)
            t.settings.Save(Snapshot, QString());
        t.form->PushButton8_Click();
        QCOMPARE(t.list().count(), 0);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages.first().text, QLatin1String(SampleFiles::Question));
    }

    // A program folder with letters outside ASCII, and a sample whose name is not UTF-8.
    void unusualNamesRoundTrip()
    {
        TestForm t;
        const QString folder = t.dir.filePath(QStringLiteral("prögram ✓"));
        const QString samples = folder + QStringLiteral("/Samples");
        makeFiles(samples, {QStringLiteral("Vidéo.flv")});
        const QString latin1Name = PathCodec::decode(QByteArray("\xe9t\xe9.flv"));
        const QByteArray native = PathCodec::encode(samples + QLatin1Char('/') + latin1Name);
        // The file is created from the raw encoded bytes, so its name is not valid UTF-8.
        FILE* raw = std::fopen(native.constData(), "w");
        QVERIFY(raw);
        std::fclose(raw);

        Form1 form(t.services, t.settings, folder);
        form.samples().recordSamples();
        // The stored text must have one character for each byte of the encoded plain paths.
        QCOMPARE(t.settings.Get(Snapshot, QString()).size(),
                 PathCodec::encode(plainSnapshot(t)).size());
        form.PushButton8_Click();
        // Both names survive recording and loading and come back equal to the paths built here, in
        // this order.
        QCOMPARE(form.queue().rows(), QStringList({samples + QStringLiteral("/Vidéo.flv"),
                                                   samples + QLatin1Char('/') + latin1Name}));
    }

    // A failure ends the action with the button's report; rows added before it stay.
    void failureIsReportedWithTheButtonsLocation()
    {
        TestForm t;
        makeFiles(t.programFolder + QStringLiteral("/Samples"), {QStringLiteral("a.flv")});
        t.form->samples().recordSamples();
        bool thrown = false;
        // Only the first dialog, the question, throws; the second is the error report and must go
        // through.
        t.dialogs.onMessage = [&](const FakeDialogs::Message&) {
            if (!thrown) {
                thrown = true;
                throw AppError(5, QStringLiteral("The dialog failed"));
            }
        };
        t.form->PushButton8_Click();
        // The row added before the question stays after the failure.
        QCOMPARE(t.list().count(), 1);
        QCOMPARE(t.dialogs.messages.size(), 2);
        const auto& report = t.dialogs.messages.at(1);
        QCOMPARE(report.caption, QStringLiteral("Application Error"));
        // The report starts with the error's text, then the button's location and line number.
        QVERIFY(report.text.startsWith(QStringLiteral("The dialog failed\n") +
                                       QLatin1String(SampleFiles::Location) +
                                       QStringLiteral("at line 100\n\n")));
        QVERIFY(t.desktop.opened.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSampleFiles)
#include "tst_samplefiles.moc"
