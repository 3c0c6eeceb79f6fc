#include "childprocesstest.h"

#include "platform/posix/folderlisting.h"

#include <QProcess>

#include <cstdio>

using namespace childprocesstest;

// File names are bytes and reach the converter as they are, also when they are not UTF-8. The
// launcher passes PathCodec's bytes to execve; QProcess encodes each argument itself, so the
// escaped bytes do not survive it. This is why the launcher is not built on QProcess.
class TestE2EArgumentBytes : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        PosixChildProcess process;
        ffmpeg_ = process.findProgram(QStringLiteral("ffmpeg"));
        if (ffmpeg_.isEmpty())
            QSKIP("ffmpeg is not on PATH");
    }

    void nameBytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.avi");
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9.avi");
        QTest::newRow("lone continuation byte") << QByteArray("clip\x80\xff.avi");
        QTest::newRow("cut UTF-8 sequence") << QByteArray("clip\xe2\x82.avi");
    }
    // ffmpeg writes its output under exactly the bytes of the name given.
    void nameBytes()
    {
        QFETCH(QByteArray, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto removeEntries = qScopeGuard([&] { RemoveEntries(dir.path()); });
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;

        PosixChildProcess process;
        Recorder recorder;
        QVERIFY(recorder.start(process, ffmpeg_, Arguments(PathCodec::decode(path))).ok);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.ends.size(), 1, 60000);
        QCOMPARE(recorder.ends.first().exitCode, 0);
        QCOMPARE(Entries(dir.path()), QList<QByteArray>{name});
    }

    // The same text through QProcess: only valid UTF-8 arrives unchanged. Should this start
    // failing, QProcess keeps the bytes now and the launcher may move onto it.
    void qprocessChangesEscapedBytes_data() { nameBytes_data(); }
    void qprocessChangesEscapedBytes()
    {
        QFETCH(QByteArray, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto removeEntries = qScopeGuard([&] { RemoveEntries(dir.path()); });
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;

        QProcess process;
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(ffmpeg_, Arguments(PathCodec::decode(path)));
        QVERIFY(process.waitForFinished(60000));
        const QList<QByteArray> entries = Entries(dir.path());
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first() == name, !PathCodec::hasEscapedBytes(PathCodec::decode(name)));
    }

  private:
    static QStringList Arguments(const QString& output)
    {
        return {QStringLiteral("-nostdin"),
                QStringLiteral("-v"),
                QStringLiteral("error"),
                QStringLiteral("-f"),
                QStringLiteral("lavfi"),
                QStringLiteral("-i"),
                QStringLiteral("testsrc=size=32x32:rate=5:duration=0.2"),
                QStringLiteral("-y"),
                output};
    }
    // The names in the folder, as the file system holds them.
    static QList<QByteArray> Entries(const QString& folder)
    {
        QList<QByteArray> names;
        FolderListing listing(folder);
        const QStringList entries = listing.regularFiles([](const QString&) { return true; });
        for (const QString& entry : entries)
            names << PathCodec::encode(entry);
        return names;
    }

    // QTemporaryDir cannot remove a name that is not UTF-8: the bytes go here.
    static void RemoveEntries(const QString& folder)
    {
        for (const QByteArray& name : Entries(folder))
            std::remove((QFile::encodeName(folder) + '/' + name).constData());
    }

    QString ffmpeg_;
};

QTEST_MAIN(TestE2EArgumentBytes)
#include "tst_e2e_argumentbytes.moc"
