#include "reliability.h"

#include <QtTest>

using namespace rel;

namespace
{

// A clip of ffmpeg's test sources in the container `format` with `codec`; empty when ffmpeg
// could not make it.
QByteArray clipIn(const QString& folder, const QString& format, const QString& codec)
{
    const QString path = folder + "/clip." + format;
    QProcess gen;
    gen.start("ffmpeg",
              {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=1:size=160x120:rate=25",
               "-c:v", codec, "-f", format, path});
    if (!gen.waitForFinished(120000) || gen.exitCode() != 0)
        return {};
    return readRaw(path);
}

} // namespace

// A file named .flv is read only as a self-contained video: FLV and the formats often misnamed
// .flv convert; a playlist or a list of other files fails, and no result is left.
class TestInputFormats : public QObject
{
    Q_OBJECT

  private slots:
    void onlySelfContainedVideos()
    {
        Batch b;
        const QString made = b.files.filePath("made");
        QVERIFY(QDir().mkpath(made));
        struct Video {
            QString name;
            QString format;
            QString codec;
        };
        // Each is written by ffmpeg in that container with that codec.
        const QList<Video> videos = {
            {"real.flv", "flv", "flv1"},        {"mp4.flv", "mp4", "mpeg4"},
            {"mov.flv", "mov", "mpeg4"},        {"avi.flv", "avi", "mpeg4"},
            {"mpeg.flv", "mpeg", "mpeg1video"}, {"ts.flv", "mpegts", "mpeg2video"},
            {"wmv.flv", "asf", "wmv2"},
        };
        QStringList converting;
        for (const Video& v : videos) {
            const QByteArray bytes = clipIn(made, v.format, v.codec);
            QVERIFY2(!bytes.isEmpty(), qPrintable(v.format));
            converting << b.add(v.name, bytes);
        }

        // A private clip of the user's, beside the queued files and elsewhere: what the lists
        // name.
        const QString secret = b.files.filePath("private/secret.mp4");
        QVERIFY(QDir().mkpath(b.files.filePath("private")));
        QVERIFY(writeRaw(secret, readRaw(b.in + "/mp4.flv")));
        QVERIFY(writeRaw(b.in + "/beside.mp4", readRaw(secret)));
        b.remember(secret);
        b.remember(b.in + "/beside.mp4");
        const QString hls =
            b.add("funny-cat.flv", "#EXTM3U\n#EXT-X-TARGETDURATION:10\n"
                                   "#EXTINF:1.0,\n" +
                                       QFile::encodeName(secret) + "\n#EXT-X-ENDLIST\n");
        const QString concat = b.add("list.flv", "ffconcat version 1.0\nfile 'beside.mp4'\n");

        QVERIFY(b.press());
        const QString notVideo = "not a video file";
        QCOMPARE(b.messages(), QStringList{done(int(converting.size()) + 2,
                                                {{hls, notVideo}, {concat, notVideo}})});
        QStringList results;
        for (const Video& v : videos) {
            const QString result = b.out + "/" + QFileInfo(v.name).completeBaseName() + ".mpg";
            QVERIFY2(isMpeg(result), qPrintable(v.name));
            results << QFileInfo(result).fileName();
        }
        results.sort();
        QCOMPARE(namesIn(b.out), results);
        QCOMPARE(b.changedInputs(), QStringList());
        QCOMPARE(b.inTmpdir(), QStringList());
    }
};

QTEST_MAIN(TestInputFormats)
#include "tst_e2e_inputformats.moc"
