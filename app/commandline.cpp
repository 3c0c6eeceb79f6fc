/*
 * Turns the program's arguments into what it should do at start. ProgramArguments decodes argv
 * bytes losslessly, and ParseCommandLine sorts the result into paths, Qt's own options and an
 * action. PrintCommandLineAnswer prints help, version or an error and gives the exit code; for a
 * run it prints nothing and returns 0. For a run, the paths are made absolute against the current
 * folder by AbsolutePaths and handed to the drop adder by QueueArguments, optionally under the
 * busy pointer, which is restored afterwards.
 */
#include "app/commandline.h"

#include "filelist/busypointer.h"

#include "filelist/dropadder.h"
#include "platform/pathcodec.h"
#include "platform/pathhelpers.h"
#include "platform/posix/filesystem.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>

#ifndef QUORVANE_VERSION
#error "QUORVANE_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace
{

// Options QGuiApplication and QApplication take out of argv (with one dash or two). A value
// follows as the next argument; -style and -stylesheet also take it after '='.
enum class QtValue { None, Next, NextOrInline };
// One of Qt's own options: its name without dashes, and whether and how it takes a value.
struct QtOption {
    const char* name;
    QtValue value;
};
constexpr QtOption QtOptions[] = {
    {"platform", QtValue::Next},        {"platformpluginpath", QtValue::Next},
    {"platformtheme", QtValue::Next},   {"plugin", QtValue::Next},
    {"qwindowgeometry", QtValue::Next}, {"qwindowicon", QtValue::Next},
    {"qwindowtitle", QtValue::Next},    {"session", QtValue::Next},
    {"display", QtValue::Next},         {"geometry", QtValue::Next},
    {"style", QtValue::NextOrInline},   {"stylesheet", QtValue::NextOrInline},
    {"reverse", QtValue::None},         {"widgetcount", QtValue::None},
    {"nograb", QtValue::None},          {"dograb", QtValue::None},
};

// How many arguments a Qt option at this place covers: 0 when it is not one.
int qtOptionLength(const QString& argument, bool valueFollows)
{
    // One or two leading dashes are stripped alike, so "-platform" and "--platform" match the same
    // entry.
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // The QML debugger option always carries its value after '=' and so covers just its own
    // argument.
    if (name.startsWith(QLatin1String("qmljsdebugger=")))
        return 1;
    // Only the part before '=' is compared with the table's names.
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    if (equals >= 0)
        name.truncate(equals);
    for (const QtOption& option : QtOptions) {
        if (name != QLatin1String(option.name))
            continue;
        // An inline value is accepted only where the table allows it: "-style=x" covers 1
        // argument, while "-platform=x" gives 0 and so is reported as an unknown option.
        if (equals >= 0)
            return option.value == QtValue::NextOrInline ? 1 : 0;
        if (option.value == QtValue::None)
            return 1;
        // A value-taking option as the last argument gives 0: "-platform" with nothing after it
        // becomes an unknown option.
        return valueFollows ? 2 : 0;
    }
    return 0;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine result;
    // Cleared by "--"; from then on every argument, dashed or not, is a path.
    bool options = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A lone "-" is shorter than 2 characters and so is kept as a path.
        if (!options || argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))) {
            result.paths << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            options = false;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Returns at once: later arguments are not checked, and paths read so far stay in the
            // result.
            result.action = CommandLine::Action::Help;
            return result;
        } else if (argument == QLatin1String("--version")) {
            result.action = CommandLine::Action::Version;
            return result;
        } else if (const int length = qtOptionLength(argument, i + 1 < arguments.size())) {
            // Records the option's position and its value's: "-platform xcb" at index 3 adds 3 and
            // 4. The positions count from the first argument after the program name.
            for (int k = 0; k < length; ++k)
                result.qtOptions << int(i) + k;
            // Advances past the value so the loop's own increment lands on the next unread
            // argument.
            i += length - 1;
        } else {
            result.action = CommandLine::Action::Error;
            // The message quotes the whole argument as typed, value included.
            result.error =
                QCoreApplication::translate("CommandLine", "quorvane: unknown option '%1'")
                    .arg(argument);
            return result;
        }
    }
    return result;
}

QString UsageText()
{
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: quorvane [FILE|FOLDER]...\n"
        "       quorvane --help | --version\n"
        "Convert a batch of Flash video (FLV) files to AVI or MPEG with ffmpeg.\n"
        "\n"
        "Each FILE and FOLDER is queued at start, in the order given, as if dropped\n"
        "on the list: a file as it is, a folder as every file below it. Paths that\n"
        "do not exist are skipped. Put -- before a path that starts with '-'.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n"
        "\n"
        "Exit status: 0 when the window is closed and after --help or --version;\n"
        "2 for an unknown option.\n");
}

QString VersionText()
{
    // The version macro is pasted in as a string literal; the #error above stops the build when it
    // is not defined.
    return QStringLiteral("quorvane " QUORVANE_VERSION "\n");
}

QStringList ProgramArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    // Starts at 1 to skip the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments << PathCodec::decode(QByteArray(argv[i]));
    return arguments;
}

int PrintCommandLineAnswer(const CommandLine& commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        std::fputs(UsageText().toUtf8().constData(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(VersionText().toUtf8().constData(), stdout);
        return 0;
    case CommandLine::Action::Error:
        // The option is printed back byte for byte, as it was typed.
        std::fputs(PathCodec::encode(commandLine.error + QLatin1Char('\n')).constData(), stderr);
        std::fputs(UsageText().toUtf8().constData(), stderr);
        // Equals 2, the status the usage text names for an unknown option.
        return ExitUsageError;
    case CommandLine::Action::Run:
        break;
    }
    // A run prints nothing and leaves the caller to go on with the window.
    return 0;
}

void QueueArguments(DropAdder& dropAdder, const QStringList& paths, std::function<void()> ended)
{
    // The current folder is read at the moment of the call.
    dropAdder.addDropped(AbsolutePaths(paths, FileSystem::CurrentFolder()), std::move(ended));
}

QStringList AbsolutePaths(const QStringList& paths, const QString& base)
{
    // Not QFileInfo: it goes through the locale's codec and would lose the bytes of a name
    // that is not UTF-8. Only "./" in front is dropped; ".." is left for the kernel to follow.
    QStringList absolute;
    for (const QString& path : paths) {
        // Skipping here also keeps an empty argument from turning into the base folder below.
        if (path.isEmpty())
            continue; // an empty argument names nothing, not the current folder
        // Absolute paths are kept as they are; with no base known, relative ones are kept
        // unchanged too.
        if (path.startsWith(QLatin1Char('/')) || base.isEmpty()) {
            absolute << path;
            continue;
        }
        qsizetype at = 0;
        // Strips each leading "./" with any slashes after it: ".//./a" loses 2, then 1 slash, then
        // 2 more, leaving "a".
        while (path.mid(at).startsWith(QLatin1String("./"))) {
            at += 2;
            while (at < path.size() && path.at(at) == QLatin1Char('/'))
                ++at;
        }
        QString rest = path.mid(at);
        // "." alone, or what remains after "./.", names the base itself, as does "./".
        if (rest == QLatin1String("."))
            rest.clear();
        if (rest.isEmpty())
            absolute << base;
        else
            absolute << JoinPath(base, rest);
    }
    return absolute;
}

void QueueArguments(DropAdder& dropAdder, BusyPointer& busy, const QStringList& paths)
{
    // With no paths the pointer is left alone, and the drop adder is never called.
    if (paths.isEmpty())
        return;
    // The earlier state is restored afterwards, so a pointer that was already busy stays busy.
    const bool wasBusy = busy.isBusy();
    busy.setBusy(true);
    // The callback holds `busy` by reference, so it must still exist when the walk ends.
    QueueArguments(dropAdder, paths, [&busy, wasBusy] { busy.setBusy(wasBusy); });
}
