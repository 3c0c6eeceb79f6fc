#include "benchmarks.h"
#include "benchwindow.h"
#include "childprocess.h"
#include "measure.h"
#include "stallmeter.h"
#include "timingchild.h"

#include "conversion/conversionrun.h"
#include "filelist/inputqueue.h"
#include "platform/pathcodec.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>

#include <cstdio>

namespace
{

constexpr int Clips = 20;

// One-second FLV clips (video and sound) from ffmpeg's test sources, made once.
QStringList makeClips(const QString& folder)
{
    QStringList clips;
    QDir().mkpath(folder);
    for (int i = 0; i < Clips; ++i) {
        const QString clip =
            folder + QStringLiteral("/clip-%1.flv").arg(i, 2, 10, QLatin1Char('0'));
        if (!QFile::exists(clip)) {
            const QString part = clip + QStringLiteral(".part.flv");
            const QByteArrayList make{
                "ffmpeg",    "-v",    "error", "-y",
                "-f",        "lavfi", "-i",    "testsrc=duration=1:size=160x120:rate=25",
                "-f",        "lavfi", "-i",    "sine=duration=1",
                "-shortest", "-c:v",  "flv1",  "-c:a",
                "adpcm_swf", "-ar",   "22050", PathCodec::encode(part)};
            if (RunChild(make) < 0 || !QFile::rename(part, clip))
                return {};
        }
        clips << clip;
    }
    return clips;
}

// Per-file times from the moments that cut a sequence of files apart.
std::vector<double> spans(const std::vector<double>& cuts)
{
    std::vector<double> out;
    for (size_t i = 1; i < cuts.size(); ++i)
        out.push_back(cuts[i] - cuts[i - 1]);
    return out;
}

} // namespace

// "Start Converting" on 20 queued clips in the shown window, against the same converter
// commands run directly one after another. Each file of the run lasts from its converter's
// start to the next one's (the first from the click, the last to the run's end).
int ConvertBenchmark(const BenchOptions& options)
{
    const QStringList clips = makeClips(options.dataFolder + QStringLiteral("/clips"));
    const QString out = options.dataFolder + QStringLiteral("/converted");
    if (clips.isEmpty() || !QDir().mkpath(out)) {
        std::fprintf(stderr, "convert: cannot make the clips with ffmpeg\n");
        return 1;
    }

    TimingChild processes;
    BenchWindow bench(processes);
    FormState& controls = bench.form().controls();
    controls.setLocationSelected(SaveLocation::Folder, true);
    controls.setOutputFolder(out);
    for (const QString& clip : clips)
        bench.form().queue().addPath(clip);
    settle();
    StallMeter meter;

    std::vector<double> runFile;
    std::vector<double> directFile;
    std::vector<double> overheads;
    std::vector<double> stalls;
    QList<TimingChild::Call> commands;
    // The first round warms the caches, records the commands and is not counted.
    for (int round = 0; round <= options.repeats; ++round) {
        double direct = 0.0;
        if (round > 0) {
            // The same program and argument vectors, run one after another.
            std::vector<double> cuts{nowMs()};
            for (const TimingChild::Call& call : std::as_const(commands)) {
                QByteArrayList argv{PathCodec::encode(call.program)};
                for (const QString& argument : call.arguments.mid(0, call.arguments.size() - 1))
                    argv << PathCodec::encode(argument);
                // The run names its output from its work folder; here it goes beside the results.
                const QString written = out + QStringLiteral("/direct.") +
                                        call.arguments.last().section(QLatin1Char('.'), -1);
                argv << PathCodec::encode(written);
                if (RunChild(argv) < 0) {
                    std::fprintf(stderr, "convert: the converter failed when run directly\n");
                    return 1;
                }
                cuts.push_back(nowMs());
                QFile::remove(written);
            }
            direct = median(spans(cuts));
        }

        processes.startedAtMs.clear();
        processes.calls.clear();
        bench.dialogs().messages.clear();
        meter.start();
        std::vector<double> cuts{nowMs()};
        double end = 0.0;
        const QMetaObject::Connection ended = QObject::connect(
            &bench.form().conversion(), &ConversionRun::runEnded, [&] { end = nowMs(); });
        bench.click("PushButton2");
        // The run goes on from the event loop, as it does in the program.
        while (bench.form().conversion().isConverting())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(ended);
        const double stall = meter.stop();
        if (bench.dialogs().messages != QStringList{QStringLiteral("Done.")} ||
            processes.calls.size() != Clips) {
            std::fprintf(stderr, "convert: %d converter runs, messages: %s\n",
                         int(processes.calls.size()),
                         qPrintable(bench.dialogs().messages.join(QLatin1String(" | "))));
            return 1;
        }
        cuts.insert(cuts.end(), processes.startedAtMs.begin() + 1, processes.startedAtMs.end());
        cuts.push_back(end);
        if (round == 0) {
            commands = processes.calls;
            continue;
        }
        const double run = median(spans(cuts));
        runFile.push_back(run);
        directFile.push_back(direct);
        overheads.push_back(run - direct);
        stalls.push_back(stall);
    }
    report("convert_file_ms", median(runFile), "ms");
    report("convert_direct_file_ms", median(directFile), "ms");
    report("convert_overhead_ms", median(overheads), "ms");
    report("ui_stall_convert_ms", median(stalls), "ms");
    return 0;
}
