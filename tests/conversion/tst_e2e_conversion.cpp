#include "conversion/converterfile.h"
#include "realconversion.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace e2e;

namespace
{

QString assetsFolder; // the generated clip, shared by every test
QString clipPath()
{
    return assetsFolder + "/clip.flv";
}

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
        QVERIFY(makeClip(clipPath()));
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
        // The deleted file is not handed to the converter: only a regular file is.
        QCOMPARE(f_->processes.starts.size(), 3);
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
};

QTEST_GUILESS_MAIN(TestE2EConversion)
#include "tst_e2e_conversion.moc"
