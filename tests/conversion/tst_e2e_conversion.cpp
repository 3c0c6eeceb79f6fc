/*
 * Drives RealForm's conversion end to end with the system's ffmpeg. initTestCase makes the shared
 * clips once. init gives each test fresh input and output folders and a new form set to an output
 * folder and MPEG, and each test queues files through input() or noise() before calling convert().
 * Results are read from the dialog messages, the recorded process starts and folder listings.
 * cleanup restores PATH, checks each queued input still on disk against its SHA-256, and requires
 * the run to be over. Hooks on process starts let a test act mid-run: kill ffmpeg, press Escape or
 * Start, or edit the list or output box.
 */
#include "conversion/failurereason.h"
#include "realconversion.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

using namespace e2e;

namespace
{

// Kept at namespace scope so clipPath() can be the default argument of input(). It is set in
// initTestCase, and the default is evaluated at each call, which comes later.
QString assetsFolder; // the generated clips, shared by every test
QString clipPath()
{
    return assetsFolder + "/clip.flv";
}
// Long enough that a file is still converting when the test acts on it.
QString longClipPath()
{
    return assetsFolder + "/long.flv";
}

} // namespace

// Start Converting with the system's ffmpeg on small generated clips, checked with ffprobe.
// Every input is checked to be byte for byte what was queued after each test.
class TestE2EConversion : public QObject
{
    Q_OBJECT

    QTemporaryDir assets_;
    // Replaced in init, which also deletes the previous test's folder.
    std::unique_ptr<QTemporaryDir> files_; // inputs and outputs
    std::unique_ptr<RealForm> f_;
    // Filled by queue(). An input the test deletes itself is skipped in cleanup.
    QMap<QString, QByteArray> inputSums_; // input path -> checksum when queued
    // PATH as it was at the start; refusals changes it and cleanup puts it back.
    QByteArray savedPath_;
    QString in_;
    QString out_;

    QString input(const QString& name, const QString& folder = QString(),
                  const QString& source = clipPath())
    {
        // A copy of source under a name the test chooses, in the input folder unless another
        // folder is given.
        const QString path = (folder.isEmpty() ? in_ : folder) + "/" + name;
        return queue(path, readRaw(source));
    }
    QString queue(const QString& path, const QByteArray& bytes)
    {
        // qFatal ends the whole test program, since a test without its inputs would check nothing.
        if (!writeRaw(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        f_->list().addPath(path);
        // Hashed from the bytes written, so cleanup compares the file with exactly what was
        // queued.
        inputSums_[path] = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        return path;
    }
    QString noise(const QString& name)
    {
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        // A fixed seed gives the same 64 KiB on every run, and 65536 / 4 = 16384 words fill the
        // whole buffer.
        QRandomGenerator generator(4);
        generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        return queue(in_ + "/" + name, bytes);
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& m : f_->dialogs.messages)
            texts << m.text;
        return texts;
    }
    QString failed(int of, const QStringList& lines) const
    {
        // For example, failed(5, three lines) gives "Done.", then "3 of 5 files failed:", then the
        // three lines, each on its own line.
        return QString("Done.\n%1 of %2 files failed:\n").arg(lines.size()).arg(of) +
               lines.join("\n");
    }
    // Entries in a folder, hidden ones (a temporary output) included.
    static QStringList entries(const QString& folder) { return namesIn(folder); }

  private slots:
    void initTestCase()
    {
        QVERIFY(assets_.isValid());
        assetsFolder = assets_.path();
        QVERIFY(makeClip(clipPath()));
        // A 60-second large clip, still converting when a test kills it, stops it or compares
        // sizes.
        QVERIFY(makeClip(longClipPath(), 60, ClipSize::Large));
        savedPath_ = qgetenv("PATH");
    }

    void init()
    {
        files_ = std::make_unique<QTemporaryDir>();
        in_ = files_->filePath("in");
        out_ = files_->filePath("out");
        QDir().mkpath(in_);
        QDir().mkpath(out_);
        inputSums_.clear();
        // A new form for each test, so its recorded messages and process starts begin empty.
        f_ = std::make_unique<RealForm>();
        f_->controls().setOutputFolder(out_);
        f_->controls().setLocationSelected(SaveLocation::Folder, true);
        f_->controls().setFormatSelected(OutputFormat::Mpeg, true);
    }

    void cleanup()
    {
        // Restored first, because a failing QCOMPARE below returns from cleanup at once.
        qputenv("PATH", savedPath_);
        for (auto it = inputSums_.cbegin(); it != inputSums_.cend(); ++it) {
            // failuresWithReasons deletes one of its own inputs.
            if (!existsRaw(it.key()))
                continue;
            QCOMPARE(QCryptographicHash::hash(readRaw(it.key()), QCryptographicHash::Sha256),
                     it.value());
        }
        // No test may leave a run in progress.
        QVERIFY(!f_->form->conversion().isConverting());
        f_.reset();
    }

    // Words of an error in the output folder's name or in the video's title are no error: only
    // ffmpeg's own lines about its output say that a write failed.
    void errorWordsInNamesAndMetadata()
    {
        const QString folder = out_ + "/File too large to email";
        QVERIFY(QDir().mkpath(folder));
        f_->controls().setOutputFolder(folder);
        input("a.flv");
        const QString titled = files_->filePath("titled.flv");
        QProcess remux;
        // -c copy keeps the streams and only adds a title containing error words.
        remux.start("ffmpeg", {"-v", "error", "-y", "-i", clipPath(), "-c", "copy", "-metadata",
                               "title=Input/output error", titled});
        QVERIFY(remux.waitForFinished(60000) && remux.exitCode() == 0);
        input("b.flv", QString(), titled);
        QVERIFY(f_->convert());
        // A lone "Done." means neither file was counted as failed.
        QCOMPARE(messages(), QStringList{"Done."});
        QCOMPARE(entries(folder), (QStringList{"a.mpg", "b.mpg"}));
        QVERIFY(isMpeg(folder + "/a.mpg"));
        QVERIFY(isMpeg(folder + "/b.mpg"));
    }

    void threeFilesToMpeg_data()
    {
        QTest::addColumn<QString>("folderSuffix");
        QTest::newRow("folder") << "";
        // A trailing slash on the folder still puts the files straight in it.
        QTest::newRow("folder with trailing /") << "/";
    }
    void threeFilesToMpeg()
    {
        QFETCH(QString, folderSuffix);
        f_->controls().setOutputFolder(out_ + folderSuffix);
        input("a.flv");
        input("b.flv");
        input("c.flv");
        QVERIFY(f_->convert());

        QCOMPARE(messages(), QStringList{"Done."});
        QCOMPARE(f_->dialogs.messages[0].caption, Title);
        QCOMPARE(f_->dialogs.messages[0].icon, Dialogs::Icon::None);
        QCOMPARE(entries(out_), (QStringList{"a.mpg", "b.mpg", "c.mpg"}));
        for (const QString& name : entries(out_))
            QVERIFY2(isMpeg(out_ + "/" + name), qPrintable(name));
        const auto& starts = f_->processes.starts;
        QCOMPARE(starts.size(), 3);
        // The bar value recorded at each start is (file number / 3) * 100, so the first file
        // starts at 33.3. qFuzzyCompare absorbs the rounding of the division.
        const QList<double> values{100.0 / 3, 200.0 / 3, 100.0};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(qFuzzyCompare(starts[i].value, values[i]));
            QCOMPARE(starts[i].text, QString("Processing: %1.flv").arg(QChar('a' + i)));
            QCOMPARE(starts[i].pointer, int(Pointer::Busy));
            // The system's ffmpeg, writing a file of the same extension in a hidden work folder
            // beside the output.
            QCOMPARE(starts[i].program, QStandardPaths::findExecutable("ffmpeg"));
            // ffmpeg's output argument is the fixed name result.mpg, not a name taken from the
            // input.
            QCOMPARE(starts[i].arguments.last(), QString("result.mpg"));
            const QFileInfo work(starts[i].workFolder);
            QCOMPARE(work.path(), out_);
            QVERIFY(work.fileName().startsWith(".quorvane-"));
        }
        // After the run the bar, its text and the pointer are back at rest.
        QCOMPARE(f_->controls().progressValue(), 0.0);
        QCOMPARE(f_->controls().progressText(), QString("Progress Bar"));
        QCOMPARE(f_->controls().pointer(), Pointer::Arrow);
    }

    void aviBesideEachInput()
    {
        f_->controls().setFormatSelected(OutputFormat::Avi, true);
        f_->controls().setLocationSelected(SaveLocation::BesideInput, true);
        // A missing output folder causes no refusal when files go beside their inputs; it is
        // simply not used.
        f_->controls().setOutputFolder(files_->filePath("no such folder"));
        const QString other = files_->filePath("other");
        QVERIFY(QDir().mkpath(other));
        input("a.flv");
        input("b.flv", other);
        QVERIFY(f_->convert());
        QCOMPARE(messages(), QStringList{"Done."});
        QCOMPARE(entries(in_), (QStringList{"a.avi", "a.flv"}));
        QCOMPARE(entries(other), (QStringList{"b.avi", "b.flv"}));
        QVERIFY(isAvi(in_ + "/a.avi"));
        QVERIFY(isAvi(other + "/b.avi"));
        QVERIFY(entries(out_).isEmpty());
    }

    void awkwardNames()
    {
        // Names with spaces, quotes, shell characters, leading dashes, a newline and raw bytes. A
        // name without an extension gains .mpg, a trailing dot leaves an empty extension that is
        // replaced, and only the last dot of my.trip is replaced. 251 x's plus four characters
        // make both long names 255 characters.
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
            {QString(251, 'x') + ".flv", QString(251, 'x') + ".mpg"},
            {PathCodec::decode("\xff\xfe raw.flv"), PathCodec::decode("\xff\xfe raw.mpg")},
        };
        QStringList expected;
        for (const auto& [name, output] : names) {
            input(name);
            expected << output;
        }
        // entries() lists names in sorted order, so the expected list is sorted too.
        expected.sort();
        QVERIFY(f_->convert());
        QCOMPARE(messages(), QStringList{"Done."});
        QCOMPARE(entries(out_), expected);
        for (const QString& name : expected)
            QVERIFY2(isMpeg(out_ + "/" + name), qPrintable(name));
        // No shell ran the name; otherwise the command in it would have made pwned in the working
        // or output folder.
        QVERIFY(!existsRaw(QDir::currentPath() + "/pwned"));
        QVERIFY(!existsRaw(out_ + "/pwned"));
    }

    void existingOutputOverwritten()
    {
        QVERIFY(writeRaw(out_ + "/a.mpg", "old contents"));
        input("a.flv");
        QVERIFY(f_->convert());
        QCOMPARE(messages(), QStringList{"Done."});
        QVERIFY(isMpeg(out_ + "/a.mpg"));
    }

    // Random bytes, a file gone and a converter killed mid-file each fail with their reason;
    // earlier results of their names survive byte for byte; the other files convert.
    void failuresWithReasons()
    {
        input("good1.flv");
        const QString corrupt = noise("corrupt.flv");
        // An earlier result under the corrupt file's output name, which must survive that file's
        // failure.
        QVERIFY(writeRaw(out_ + "/corrupt.mpg", "earlier result"));
        const QString deleted = input("deleted.flv");
        // Removed after queuing, so the list holds a path that no longer exists, and cleanup skips
        // it.
        QVERIFY(QFile::remove(deleted));
        const QString killed = input("killed.flv", QString(), longClipPath());
        input("good2.flv");
        // 300 ms into the long clip's conversion its ffmpeg gets SIGKILL; the other starts are
        // left alone.
        f_->processes.onStarted = [&](qint64 pid) {
            if (inputOf(f_->processes.starts.last().arguments) == killed)
                QTimer::singleShot(300, [pid] { ::kill(pid_t(pid), SIGKILL); });
        };
        QVERIFY(f_->convert());

        // Failures are listed in queue order: three of the five files.
        QCOMPARE(messages(),
                 QStringList{failed(5, {corrupt + ": Invalid data found when processing input",
                                        deleted + ": No such file or directory",
                                        killed + ": ffmpeg ended by signal 9"})});
        QVERIFY(isMpeg(out_ + "/good1.mpg"));
        QVERIFY(isMpeg(out_ + "/good2.mpg"));
        QCOMPARE(readRaw(out_ + "/corrupt.mpg"), QByteArray("earlier result"));
        // No partial output, no temporary file.
        QCOMPARE(entries(out_), (QStringList{"corrupt.mpg", "good1.mpg", "good2.mpg"}));
        // The deleted file is not handed to the converter: only a regular file is.
        QCOMPARE(f_->processes.starts.size(), 4);
    }

    // The same path queued twice converts twice; a second input of the same output name does
    // not, and the first result stays.
    void sharedOutputName()
    {
        const QString a = files_->filePath("a");
        const QString b = files_->filePath("b");
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        // first is queued twice, so both runs write clip.mpg. second has the same name in another
        // folder and the long clip's bytes.
        const QString first = input("clip.flv", a);
        f_->list().addPath(first);
        const QString second = input("clip.flv", b, longClipPath());
        QVERIFY(f_->convert());
        QCOMPARE(messages(), QStringList{failed(3, {second + ": " + FailureReason::NameTaken})});
        // Two starts, both for first: second is refused before ffmpeg runs.
        QCOMPARE(f_->processes.starts.size(), 2);
        QCOMPARE(entries(out_), QStringList{"clip.mpg"});
        // The one-second clip's result, not the minute-long one's.
        QVERIFY(isMpeg(out_ + "/clip.mpg"));
        // Below 1 MiB, which tells the short clip's result apart from the large minute-long one.
        QVERIFY(QFileInfo(out_ + "/clip.mpg").size() < 1024 * 1024);
    }

    // A link at the output path is replaced by the result: its target is never written.
    void linkAtOutputPath()
    {
        const QString target = files_->filePath("precious.txt");
        QVERIFY(writeRaw(target, "keep me"));
        // clip.mpg beside the input is a symlink to a file outside the folder.
        QVERIFY(QFile::link(target, in_ + "/clip.mpg"));
        f_->controls().setLocationSelected(SaveLocation::BesideInput, true);
        input("clip.flv");
        QVERIFY(f_->convert());
        QCOMPARE(messages(), QStringList{"Done."});
        QCOMPARE(readRaw(target), QByteArray("keep me"));
        QVERIFY(!QFileInfo(in_ + "/clip.mpg").isSymLink());
        QVERIFY(isMpeg(in_ + "/clip.mpg"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty list") << "empty"
                                    << "No files added.";
        QTest::newRow("missing folder") << "folder"
                                        << "Folder does not exist. Please select another folder.";
        QTest::newRow("no ffmpeg on PATH") << "path"
                                           << "ffmpeg was not found. Please install ffmpeg.";
    }
    void refusals()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, message);
        // Each row breaks one precondition: no files, an output folder that does not exist, or a
        // PATH made of two folders that are never created, so no ffmpeg can be found.
        if (setUp != "empty")
            input("a.flv");
        if (setUp == "folder")
            f_->controls().setOutputFolder(files_->filePath("missing"));
        if (setUp == "path")
            qputenv("PATH", files_->filePath("empty-bin").toUtf8() + ":" +
                                files_->filePath("missing-bin").toUtf8());
        QVERIFY(f_->convert());
        QCOMPARE(messages(), QStringList{message});
        // A refusal starts no process, writes nothing and leaves the pointer at the arrow.
        QVERIFY(f_->processes.starts.isEmpty());
        QVERIFY(entries(out_).isEmpty());
        QCOMPARE(f_->controls().pointer(), Pointer::Arrow);
    }

    // A TMPDIR that may not run programs changes nothing: no program is copied anywhere.
    void noexecTmpdir()
    {
        // Mounting needs root; without it the test is skipped, as it is where the mount fails.
        if (::geteuid() != 0)
            QSKIP("mounting a noexec tmpfs needs root");
        const QString mountPoint = files_->filePath("noexec");
        QVERIFY(QDir().mkpath(mountPoint));
        // A 1 MiB tmpfs on which nothing may run.
        if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs",
                    MS_NOEXEC | MS_NOSUID | MS_NODEV, "size=1m") != 0)
            QSKIP(qPrintable("this machine does not allow mounting a tmpfs: " +
                             QString::fromLocal8Bit(strerror(errno))));
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(mountPoint));
        input("a.flv");
        const bool converted = f_->convert();
        // TMPDIR is restored before any check, since a failing check returns at once. A null value
        // means it was unset, so it is unset again rather than set to empty.
        if (saved.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", saved);
        // Listed before unmounting, while the folder still shows the tmpfs's contents.
        QStringList left = entries(mountPoint);
        ::umount(QFile::encodeName(mountPoint).constData());
        QVERIFY(converted);
        QCOMPARE(messages(), QStringList{"Done."});
        QVERIFY(isMpeg(out_ + "/a.mpg"));
        QVERIFY(left.isEmpty());
    }

    // Start pressed again during a run is refused; the running file goes on.
    void secondPressDuringRun()
    {
        input("a.flv");
        input("b.flv");
        int presses = 0;
        f_->processes.onStarted = [&](qint64) {
            // Posted with zero delay, so the press reaches the event loop while the run is going.
            QTimer::singleShot(0, [&] {
                ++presses;
                f_->form->PushButton2_Click();
            });
        };
        QVERIFY(f_->convert());
        // At least one extra press was made, yet only the two queued files started and no further
        // message appeared.
        QVERIFY(presses >= 1);
        QCOMPARE(f_->processes.starts.size(), 2);
        QCOMPARE(messages(), QStringList{"Done."});
    }

    // Escape mid-file: ffmpeg is ended, neither an output nor a temporary file is left, no
    // further file starts, and the next run works.
    void escapeStopsTheRun()
    {
        input("a.flv");
        input("long.flv", QString(), longClipPath());
        input("c.flv");
        f_->processes.onStarted = [&](qint64) {
            // The second start is the long clip, and Escape comes 300 ms into it.
            if (f_->processes.starts.size() == 2)
                QTimer::singleShot(300, [&] { f_->form->Form_Escape(); });
        };
        QVERIFY(f_->convert());
        // a converted, the long file was stopped, and c never started.
        QCOMPARE(messages(), QStringList{"Stopped.\n1 of 3 files converted."});
        QCOMPARE(f_->processes.starts.size(), 2);
        QCOMPARE(entries(out_), QStringList{"a.mpg"});
        QVERIFY(!f_->controls().converting());

        // The hook is removed and the list emptied, so the next run has no interference.
        f_->processes.onStarted = nullptr;
        f_->list().clearAll();
        input("d.flv");
        QVERIFY(f_->convert());
        // last(), because the earlier Stopped message is still recorded.
        QCOMPARE(messages().last(), QString("Done."));
        QCOMPARE(entries(out_), (QStringList{"a.mpg", "d.mpg"}));
    }

    // The run converts what was queued when Start was pressed, once each, in that order.
    void rowCarriedToTheTop()
    {
        const QStringList queued{input("a.flv"), input("b.flv"), input("c.flv")};
        f_->processes.onStarted = [&](qint64) {
            if (f_->processes.starts.size() != 1)
                return;
            // The way a carry swaps rows, from the last row up to the first.
            InputQueue& list = f_->list();
            // Swapping upward from the last row carries that row to the top: a,b,c becomes a,c,b,
            // then c,a,b.
            for (int row = list.count() - 1; row > 0; --row) {
                const QString above = list.text(row - 1);
                list.setText(row - 1, list.text(row));
                list.setText(row, above);
            }
        };
        QVERIFY(f_->convert());
        QStringList converted;
        for (const auto& start : std::as_const(f_->processes.starts))
            converted << inputOf(start.arguments);
        // The run still converts a, b, c in the order queued at Start, while the list shows the
        // rotated rows.
        QCOMPARE(converted, queued);
        QCOMPARE(f_->list().rows(), (QStringList{queued[2], queued[0], queued[1]}));
        QCOMPARE(messages(), QStringList{"Done."});
        QCOMPARE(entries(out_), (QStringList{"a.mpg", "b.mpg", "c.mpg"}));
    }

    // The output box emptied during a run: the next file fails, nothing is written to "/".
    void outputBoxEmptied()
    {
        input("a.flv");
        const QString b = input("rootless-quorvane-test.flv");
        f_->processes.onStarted = [&](qint64) {
            // Emptied as the first file starts. That file still converts, and the next one finds
            // no folder.
            if (f_->processes.starts.size() == 1)
                f_->controls().setOutputFolder(QString());
        };
        QVERIFY(f_->convert());
        QCOMPARE(messages(), QStringList{failed(2, {b + ": the output folder does not exist"})});
        // An empty output box did not send the output to the root folder.
        QVERIFY(!existsRaw("/rootless-quorvane-test.mpg"));
        QCOMPARE(entries(out_), QStringList{"a.mpg"});
    }
};

// The hooks' timers need the QCoreApplication event loop; no GUI is created.
QTEST_GUILESS_MAIN(TestE2EConversion)
#include "tst_e2e_conversion.moc"
