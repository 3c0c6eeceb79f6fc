// quorvane-bench: times the program where users feel it. Each benchmark drives the program's
// own code on the offscreen platform and prints "name: value unit" lines; scripts/bench runs
// them all.
#include "benchmarks.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // The accessibility benchmark runs on the display and bridge its caller set up.
    if (argc < 2 || std::strcmp(argv[argc - 1], "a11y") != 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_ACCESSIBILITY", "0");
    }
    QApplication app(argc, argv);

    BenchOptions options;
    options.dataFolder = QDir::currentPath() + QStringLiteral("/bench-data");
    QStringList names;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--data") && i + 1 < args.size())
            options.dataFolder = QDir(args[++i]).absolutePath();
        else if (args[i] == QLatin1String("--repeats") && i + 1 < args.size())
            options.repeats = qMax(1, args[++i].toInt());
        else
            names << args[i];
    }
    if (names.isEmpty()) {
        std::fprintf(stderr, "usage: quorvane-bench [--data FOLDER] [--repeats N] "
                             "walk|convert|rows|startup|a11y...\n");
        return 2;
    }
    QDir().mkpath(options.dataFolder);
    int failed = 0;
    for (const QString& name : names) {
        if (name == QLatin1String("walk"))
            failed |= WalkBenchmark(options);
        else if (name == QLatin1String("convert"))
            failed |= ConvertBenchmark(options);
        else if (name == QLatin1String("rows"))
            failed |= RowsBenchmark(options);
        else if (name == QLatin1String("startup"))
            failed |= StartupBenchmark(options);
        else if (name == QLatin1String("a11y"))
            failed |= A11yBenchmark(options);
        else {
            std::fprintf(stderr, "unknown benchmark: %s\n", qPrintable(name));
            failed = 1;
        }
    }
    return failed;
}
