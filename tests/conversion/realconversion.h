#pragma once

// Helpers for the end-to-end conversion tests: raw file access for any name, ffprobe checks,
// a generated clip, and Form1 on the real converter process and event loop.

#include "app/form1.h"
#include "fakedialogs.h"
#include "fakeplatform.h"
#include "fakeservices.h"
#include "platform/pathcodec.h"
#include "platform/posix/coreeventpump.h"
#include "platform/posix/immediateexit.h"
#include "platform/posix/posixchildprocess.h"
#include "platform/posix/systemclock.h"
#include "platform/qt/settingsstore.h"

#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace e2e
{

inline const QString Title = QStringLiteral("Quorvane");

inline QByteArray readRaw(const QString& path)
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

inline bool writeRaw(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    const int fd =
        ::open(PathCodec::encode(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

inline bool existsRaw(const QString& path)
{
    struct stat st = {};
    return ::lstat(PathCodec::encode(path).constData(), &st) == 0;
}

// Entry names of a folder, decoded losslessly, sorted.
inline QStringList namesIn(const QString& folder)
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
inline QMap<QString, QString> probe(const QString& path)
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

inline bool isMpeg(const QString& path)
{
    const auto v = probe(path);
    return v.value("format_name") == "mpeg" && v.value("codec_name") == "mpeg1video" &&
           v.value("r_frame_rate") == "30000/1001";
}

inline bool isAvi(const QString& path)
{
    const auto v = probe(path);
    return v.value("format_name") == "avi" && v.value("r_frame_rate") == "30000/1001";
}

// Starts the real converter and notes the bar's state as each file starts.
class RecordingChild : public PosixChildProcess
{
  public:
    struct Start {
        QString program;
        QStringList arguments;
        double value;
        QString text;
        int pointer;
    };
    FormState* bar = nullptr;
    QList<Start> starts;
    // Called once each converter has started, with its process id.
    std::function<void(qint64)> onStarted;

    Started start(const QString& program, const QStringList& arguments,
                  std::function<void(const Ended&)> onEnded) override
    {
        starts << Start{program, arguments, bar ? bar->progressValue() : -1,
                        bar ? bar->progressText() : QString(), bar ? int(bar->pointer()) : -1};
        const Started started = PosixChildProcess::start(program, arguments, std::move(onEnded));
        if (started.ok && onStarted)
            onStarted(processId());
        return started;
    }
};

// Form1 on the real converter process and event loop; dialogs are answered by the test.
struct RealForm {
    FakeDialogs dialogs;
    FakeDesktop desktop;
    RecordingChild processes;
    SystemClock clock;
    FakeCursorPosition cursor;
    CoreEventPump events;
    FakeProgramExit fakeExit;
    ImmediateExit immediateExit;
    FakeStyleSheetHost styleSheets;
    QTemporaryDir settingsDir;
    SettingsStore settings{settingsDir.filePath("Quorvane.conf")};
    std::unique_ptr<Form1> form;

    explicit RealForm(bool realExit = false)
    {
        ProgramExit& exit = realExit ? static_cast<ProgramExit&>(immediateExit) : fakeExit;
        form = std::make_unique<Form1>(
            Services{dialogs, desktop, processes, clock, cursor, events, exit, styleSheets},
            settings, settingsDir.path());
        processes.bar = &form->controls();
        form->controls().setAppTitle(Title);
    }
    FormState& controls() { return form->controls(); }
    InputQueue& list() { return form->queue(); }

    // Presses "Start Converting" and waits for the run to end; false when it did not end in
    // time.
    bool convert(int timeoutMs = 300000)
    {
        QSignalSpy ended(&form->conversion(), &ConversionRun::runEnded);
        form->PushButton2_Click();
        return !form->conversion().IsConverting() || ended.wait(timeoutMs);
    }
};

// A one-second FLV clip (video and sound) made with ffmpeg's test sources; true on success.
inline bool makeClip(const QString& path)
{
    QProcess gen;
    gen.start("ffmpeg",
              {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=1:size=160x120:rate=25",
               "-f", "lavfi", "-i", "sine=duration=1", "-shortest", "-c:v", "flv1", "-c:a",
               "adpcm_swf", "-ar", "22050", path});
    return gen.waitForFinished(120000) && gen.exitCode() == 0 &&
           probe(path).value("format_name") == "flv";
}

} // namespace e2e
