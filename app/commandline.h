#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class BusyPointer;
class DropAdder;

// What the program was asked to do by its arguments.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // Files and folders to queue, in the order given.
    QStringList paths;
    // Where Qt's own options (with their values) stand in the arguments, in order: only these
    // reach QApplication, so nothing after "--" is ever taken for one.
    QList<int> qtOptions;
    // For an error: the line that says what was wrong.
    QString error;
};

inline constexpr int ExitUsageError = 2;

// Reads the arguments (without the program's own name), left to right: the first of --help,
// --version or an unknown option decides. "--" ends the options, Qt's included. Qt's own
// options (-platform and the like) are noted in qtOptions for QApplication to take.
CommandLine ParseCommandLine(const QStringList& arguments);

QString UsageText();
QString VersionText();

// argv after the program's name; bytes that are not UTF-8 are kept (PathCodec).
QStringList ProgramArguments(int argc, const char* const* argv);

// Prints the help, the version or the error with the usage; returns the exit code.
int PrintCommandLineAnswer(const CommandLine& commandLine);

// Queues the paths exactly as a drop on the list does, each made absolute against the current
// folder first; `ended` runs once the last is queued.
void QueueArguments(DropAdder& dropAdder, const QStringList& paths,
                    std::function<void()> ended = {});
// The same under the busy pointer, for the start: the window is up while folders are walked,
// and the pointer goes back once they are.
void QueueArguments(DropAdder& dropAdder, BusyPointer& busy, const QStringList& paths);

// The paths made absolute against `base` (the current folder); empty ones are dropped.
QStringList AbsolutePaths(const QStringList& paths, const QString& base);
