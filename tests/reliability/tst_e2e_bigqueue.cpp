#include "reliability.h"

#include <QtTest>

#include <sys/wait.h>

using namespace rel;

// A queue of 200 small files converted in one run: every output there and valid, every input
// unchanged, the files converted once each in the order queued, the progress bar stepping
// through the whole queue, and nothing left behind (no temporary output, nothing in TMPDIR,
// no child process).
class TestBigQueue : public QObject
{
    Q_OBJECT
    static constexpr int Files = 200;

  private slots:
    void twoHundredFiles()
    {
        QTemporaryDir assets;
        const QString clip = assets.filePath("clip.flv");
        QVERIFY(makeClip(clip, 0.2));
        const QByteArray good = readRaw(clip);

        Batch b;
        QStringList inputs;
        QStringList expected;
        for (int i = 1; i <= Files; ++i) {
            const QString name = QString("clip %1").arg(i, 3, 10, QChar('0'));
            inputs << b.add(name + ".flv", good);
            expected << name + ".mpg";
        }
        QVERIFY(b.press());

        QCOMPARE(b.messages(), QStringList{done()});
        QCOMPARE(b.f->processes.starts.size(), Files);
        QCOMPARE(namesIn(b.out), expected); // hidden temporary files included
        for (const QString& name : std::as_const(expected))
            QVERIFY2(isMpeg(b.out + "/" + name), qPrintable(name));
        QCOMPARE(b.changedInputs(), QStringList());
        for (int i = 0; i < Files; ++i) {
            const auto& start = b.f->processes.starts[i];
            QVERIFY(qFuzzyCompare(start.value, (i + 1) * 100.0 / Files));
            QCOMPARE(inputOf(start.arguments), inputs[i]);
            // Written to a temporary file in a hidden work folder beside its output.
            const QFileInfo work(start.workFolder);
            QCOMPARE(work.path(), b.out);
            QVERIFY(work.fileName().startsWith(TemporaryPrefix));
            QCOMPARE(start.arguments.last(), QString("result.mpg"));
        }
        QCOMPARE(b.controls().progressValue(), 0.0);
        QCOMPARE(b.controls().progressText(), QString("Progress Bar"));
        QCOMPARE(b.inTmpdir(), QStringList());
        // Every converter has ended and was waited for: no child of this process is left.
        QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
        QCOMPARE(errno, ECHILD);
    }
};

QTEST_GUILESS_MAIN(TestBigQueue)
#include "tst_e2e_bigqueue.moc"
