/*
 * Tests the command-line front end. ParseCommandLine turns an argument list into an action (run,
 * help, version or error), the paths to queue and the indices of the entries handed to Qt.
 * ProgramArguments turns raw argv bytes into strings. UsageText is checked for content and line
 * width, and VersionText against the version declared in the top CMakeLists.txt. QueueArguments is
 * driven against a TestForm over a generated tree, with the working folder switched by InFolder so
 * that relative paths resolve against the tree's root.
 */
#include "app/commandline.h"

#include "platform/pathcodec.h"
#include "testform.h"
#include "tests/filelist/treegen.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <unistd.h>

using Action = CommandLine::Action;
// Registers the enum with Qt's meta-type system so addColumn<Action> and QFETCH can store it in
// test rows.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace
{

// The version the project declares, read from the top CMakeLists.txt.
QString projectVersion()
{
    // QUORVANE_SOURCE_DIR is a string literal joined to the file name at compile time.
    QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/CMakeLists.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Matches the first project(... VERSION ...) call for the project named in the pattern; the
    // capture takes only digits and dots.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"(project\(\s*Quorvane\s+VERSION\s+([0-9.]+))"))
            .match(QString::fromUtf8(file.readAll()));
    // Without a match the capture is an empty string, which usageAndVersion rejects.
    return m.captured(1);
}

// Runs in a folder given by its bytes and goes back to where it was.
class InFolder
{
  public:
    // Saves the current folder before changing it; if getcwd fails, previous_ stays empty and the
    // destructor restores nothing.
    explicit InFolder(const QByteArray& folder)
    {
        char here[4096];
        if (::getcwd(here, sizeof here))
            previous_ = here;
        // The folder's raw bytes reach chdir, so names that are not UTF-8 work; failure does not
        // throw, so callers must check entered().
        entered_ = ::chdir(folder.constData()) == 0;
    }
    ~InFolder()
    {
        // The return value is discarded because a destructor has no way to report the failure.
        if (!previous_.isEmpty()) [[maybe_unused]]
            const int ignored = ::chdir(previous_.constData());
    }
    // Copying is deleted so two objects never both restore the same folder.
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    bool entered() const { return entered_; }

  private:
    QByteArray previous_;
    bool entered_ = false;
};

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT
  private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("badOption"); // named in the error

        const QStringList none;
        QTest::newRow("nothing") << none << Action::Run << none << QString();
        QTest::newRow("paths in the order given")
            << QStringList{"b.flv", "clips/", "/abs/a.flv", "b.flv"} << Action::Run
            << QStringList{"b.flv", "clips/", "/abs/a.flv", "b.flv"} << QString();
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help << none << QString();
        QTest::newRow("-h after a path")
            << QStringList{"a.flv", "-h"} << Action::Help << none << QString();
        QTest::newRow("--version")
            << QStringList{"--version"} << Action::Version << none << QString();
        QTest::newRow("long option")
            << QStringList{"--bogus"} << Action::Error << none << "--bogus";
        QTest::newRow("short option") << QStringList{"-x"} << Action::Error << none << "-x";
        // A single dash followed by several letters is one unknown option, not -h plus -v.
        QTest::newRow("options are not bundled")
            << QStringList{"-hv"} << Action::Error << none << "-hv";
        QTest::newRow("no value for --help")
            << QStringList{"--help=all"} << Action::Error << none << "--help=all";
        QTest::newRow("-version is not --version")
            << QStringList{"-version"} << Action::Error << none << "-version";
        QTest::newRow("option after paths")
            << QStringList{"a.flv", "--bogus", "b.flv"} << Action::Error << none << "--bogus";
        // Left to right, the first that decides wins.
        QTest::newRow("help before an unknown option")
            << QStringList{"--help", "--bogus"} << Action::Help << none << QString();
        QTest::newRow("unknown option before help")
            << QStringList{"--bogus", "--help"} << Action::Error << none << "--bogus";
        QTest::newRow("version before help")
            << QStringList{"--version", "-h"} << Action::Version << none << QString();
        // Every argument after the first -- is a path, including a later -- and anything that
        // looks like an option.
        QTest::newRow("-- ends the options")
            << QStringList{"a.flv", "--", "--help", "-x", "--"} << Action::Run
            << QStringList{"a.flv", "--help", "-x", "--"} << QString();
        QTest::newRow("a lone dash is a path")
            << QStringList{"-", "a.flv"} << Action::Run << QStringList{"-", "a.flv"} << QString();
        QTest::newRow("an empty argument is passed on")
            << QStringList{""} << Action::Run << QStringList{""} << QString();
        // Qt's own options, which QApplication takes out later.
        QTest::newRow("-platform and its value")
            << QStringList{"-platform", "offscreen", "a.flv"} << Action::Run << QStringList{"a.flv"}
            << QString();
        QTest::newRow("two dashes for a Qt option")
            << QStringList{"a.flv", "--platform", "xcb", "--reverse", "b.flv"} << Action::Run
            << QStringList{"a.flv", "b.flv"} << QString();
        QTest::newRow("-style=value and -stylesheet value")
            << QStringList{"-style=fusion", "-stylesheet", "x.qss", "-widgetcount", "a.flv"}
            << Action::Run << QStringList{"a.flv"} << QString();
        QTest::newRow("qml debugger") << QStringList{"-qmljsdebugger=port:1234", "a.flv"}
                                      << Action::Run << QStringList{"a.flv"} << QString();
        // -qwindowtitle consumes the next argument as its value, so --help here is neither help
        // nor a path, and the run has no paths.
        QTest::newRow("a Qt option's value may look like an option")
            << QStringList{"-qwindowtitle", "--help"} << Action::Run << none << QString();
        // A Qt option that needs a value but ends the list is reported by its own name.
        QTest::newRow("Qt option without its value")
            << QStringList{"a.flv", "-platform"} << Action::Error << none << "-platform";
        QTest::newRow("Qt option that takes no inline value")
            << QStringList{"-platform=offscreen"} << Action::Error << none << "-platform=offscreen";
        QTest::newRow("Qt switch with a value")
            << QStringList{"-reverse=1"} << Action::Error << none << "-reverse=1";
        QTest::newRow("Qt option after --")
            << QStringList{"--", "-platform", "offscreen"} << Action::Run
            << QStringList{"-platform", "offscreen"} << QString();
        // Qt option names must match in full; a prefix is an unknown option.
        QTest::newRow("prefix of a Qt option")
            << QStringList{"-plat", "x"} << Action::Error << none << "-plat";
    }
    // The expected error is a fixed message with the offending argument quoted inside it, so rows
    // give only that argument.
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QStringList, paths);
        QFETCH(QString, badOption);
        const CommandLine result = ParseCommandLine(arguments);
        QCOMPARE(result.action, action);
        if (action == Action::Run)
            QCOMPARE(result.paths, paths);
        if (action == Action::Error) {
            QCOMPARE(result.error, QStringLiteral("quorvane: unknown option '%1'").arg(badOption));
        } else {
            QVERIFY(result.error.isEmpty());
        }
    }

    // Only Qt's own options reach QApplication: nothing after "--", no path, none of ours.
    void qtOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Indices into the argument list of the entries passed through to Qt, options and their
        // values alike.
        QTest::addColumn<QList<int>>("qtOptions");
        QTest::newRow("none") << QStringList{"a.flv", "b.flv"} << QList<int>{};
        // Example: the option at index 1 takes index 2 as its value, so both are listed while the
        // paths at 0 and 3 are not.
        QTest::newRow("an option and its value among paths")
            << QStringList{"a.flv", "-platform", "offscreen", "b.flv"} << QList<int>{1, 2};
        QTest::newRow("switches and inline values")
            << QStringList{"--reverse", "-style=fusion", "a.flv"} << QList<int>{0, 1};
        QTest::newRow("all of them after --")
            << QStringList{"--", "-platform", "-reverse"} << QList<int>{};
        QTest::newRow("before -- only")
            << QStringList{"-reverse", "--", "-platform", "x"} << QList<int>{0};
        // Because -- is consumed as -qwindowtitle's value, it does not end the options, and
        // -reverse at index 2 still counts as a Qt option.
        QTest::newRow("-- as a Qt option's value ends nothing")
            << QStringList{"-qwindowtitle", "--", "-reverse"} << QList<int>{0, 1, 2};
    }
    void qtOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, qtOptions);
        const CommandLine result = ParseCommandLine(arguments);
        QCOMPARE(result.action, CommandLine::Action::Run);
        QCOMPARE(result.qtOptions, qtOptions);
    }

    // Bytes that are not UTF-8 come through unchanged; the program's own name is left out.
    void programArguments()
    {
        // Element 0 stands for the program path and is dropped; the rest mix bytes that are not
        // valid UTF-8 with a valid UTF-8 name, so the round trip through PathCodec is tested both
        // ways.
        const char* argv[] = {"/usr/bin/quorvane", "clip\xff\xfe.flv", "caf\xc3\xa9/", "--",
                              "\xed\xa0\x80"};
        const QStringList arguments = ProgramArguments(5, argv);
        QCOMPARE(arguments.size(), 4);
        // argv[i] lines up with arguments[i - 1] because the program name is skipped; encoding
        // each string back must give the exact original bytes.
        for (int i = 1; i < 5; ++i)
            QCOMPARE(PathCodec::encode(arguments.at(i - 1)), QByteArray(argv[i]));
        QCOMPARE(arguments.at(1), QStringLiteral("caf\u00e9/"));
        // With argc of 1 only the program name is present, so the list is empty.
        QVERIFY(ProgramArguments(1, argv).isEmpty());
    }

    void usageAndVersion()
    {
        const QString usage = UsageText();
        // QVERIFY2 prints the missing fragment as its failure message.
        for (const char* part : {"quorvane [FILE|FOLDER]...", "-h, --help", "--version", " -- ",
                                 "Exit status: 0", "2 for an unknown option"})
            QVERIFY2(usage.contains(QLatin1String(part)), part);
        QVERIFY(usage.endsWith(QLatin1Char('\n')));
        // Splitting on the final newline leaves an empty last piece, which passes trivially; each
        // real line must be under 80 columns.
        for (const QString& line : usage.split(QLatin1Char('\n')))
            QVERIFY2(line.size() < 80, qPrintable(line));

        const QString version = projectVersion();
        QVERIFY(!version.isEmpty());
        // For a project declared at 1.2.3 the expected text is the literal prefix, then 1.2.3,
        // then a newline.
        QCOMPARE(VersionText(), QStringLiteral("quorvane %1\n").arg(version));
    }

    // Arguments are queued as a drop queues them, made absolute against the current folder.
    void queue_data()
    {
        QTest::addColumn<QByteArrayList>("arguments"); // "@" stands for the tree's root
        QTest::addColumn<QByteArrayList>("expected");  // relative to the root

        // The two files under clips in walk order; the tilde-prefixed file created in queue() is
        // never among them.
        const QByteArrayList clipsRows{"clips/c.flv", "clips/sub/d.flv"};
        QTest::newRow("two files and a folder, in order")
            << QByteArrayList{"b.flv", "clips", "a.flv"}
            << QByteArrayList{"b.flv"} + clipsRows + QByteArrayList{"a.flv"};
        // '@//b.flv' becomes the root followed by two slashes; once the root and one slash are cut
        // from the row, '/b.flv' remains, so the extra slash is kept.
        QTest::newRow("absolute paths as given")
            << QByteArrayList{"@/a.flv", "@//b.flv", "@/clips/"}
            << QByteArrayList{"a.flv", "/b.flv"} + clipsRows;
        // Paths that do not exist, relative or absolute, add no row and, as queue() checks last,
        // raise no message.
        QTest::newRow("gone paths are skipped")
            << QByteArrayList{"gone.flv", "a.flv", "gone/", "@/gone.flv"}
            << QByteArrayList{"a.flv"};
        // '././clips/sub' names a folder, so it yields the one file below it.
        QTest::newRow("leading ./ is dropped")
            << QByteArrayList{"./a.flv", ".//b.flv", "././clips/sub"}
            << QByteArrayList{"a.flv", "b.flv", "clips/sub/d.flv"};
        // A folder is walked level by level, as a drop walks it.
        QTest::newRow("the current folder")
            << QByteArrayList{"."}
            << QByteArrayList{"-dash.flv",   "a.flv",        "b.flv",
                              "clips/c.flv", "odd/\xff.flv", "clips/sub/d.flv"};
        // The path is stored with its '..' as given rather than resolved.
        QTest::newRow(".. is left for the kernel")
            << QByteArrayList{"clips/../a.flv"} << QByteArrayList{"clips/../a.flv"};
        QTest::newRow("a name that is not UTF-8 and one that starts with a dash")
            << QByteArrayList{"odd/\xff.flv", "-dash.flv"}
            << QByteArrayList{"odd/\xff.flv", "-dash.flv"};
        // Empty strings add nothing rather than standing for the current folder.
        QTest::newRow("empty arguments name nothing") << QByteArrayList{"", ""} << QByteArrayList{};
    }
    void queue()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArrayList, expected);
        // Each run builds a fresh tree; the files below are what the rows expect, and the
        // tilde-prefixed one must never appear in any row.
        TestTree tree;
        for (const char* rel : {"a.flv", "b.flv", "-dash.flv", "clips/c.flv", "clips/sub/d.flv",
                                "clips/~skipped.flv"})
            QVERIFY(tree.file(rel));
        QVERIFY(tree.file("odd/\xff.flv"));

        // The root's bytes replace each '@' in the arguments and are also the prefix stripped from
        // the rows.
        const QByteArray root = PathCodec::encode(tree.root());
        QStringList paths;
        // argument is taken by value, so replace() edits a copy rather than the row data.
        for (QByteArray argument : arguments)
            paths << PathCodec::decode(argument.replace('@', root));
        TestForm form;
        {
            // Scoping the InFolder restores the previous working folder right after queueing, and
            // also on an early return from QVERIFY.
            InFolder in(root);
            QVERIFY(in.entered());
            QueueArguments(form.form->dropAdder(), paths);
        }
        // Folder walks may still be running after QueueArguments returns (see
        // queueUnderTheBusyPointer), so rows are read only after walksEnded succeeds.
        QVERIFY(form.walksEnded());
        QByteArrayList rows;
        for (const QString& row : form.list().rows()) {
            const QByteArray bytes = PathCodec::encode(row);
            // Every row must be an absolute path under the root; the root and its slash are then
            // cut off to compare with the relative expectations.
            QVERIFY2(bytes.startsWith(root + '/'), bytes.constData());
            rows << bytes.mid(root.size() + 1);
        }
        QCOMPARE(rows, expected);
        // No dialog message may be raised, even for the paths that do not exist.
        QVERIFY(form.dialogs.messages.isEmpty());
    }

    // At the start the paths are queued under the busy pointer, which goes back after.
    void queueUnderTheBusyPointer()
    {
        TestTree tree;
        QVERIFY(tree.file("clips/a.flv"));
        QVERIFY(tree.file("clips/sub/b.flv"));
        TestForm form;
        FormState& state = form.form->controls();
        QList<bool> busy;
        // Records the busy state at each pointer change, so the list holds the sequence of
        // transitions.
        connect(&state, &FormState::pointerChanged, this, [&] { busy << state.isBusy(); });
        // This overload also takes the form state and switches it to busy while the paths are
        // queued.
        QueueArguments(form.form->dropAdder(), state, {PathCodec::decode(tree.native("clips"))});
        // The window is up meanwhile: the pointer goes back once the folder has been walked.
        QCOMPARE(busy, QList<bool>{true});
        QVERIFY(form.walksEnded());
        QCOMPARE(form.list().rows().size(), 2);
        // The pointer goes back only after the walk, which gives exactly two transitions.
        QCOMPARE(busy, (QList<bool>{true, false}));
        QVERIFY(!state.isBusy());
        // Nothing to queue, nothing shown.
        QueueArguments(form.form->dropAdder(), state, {});
        // An empty path list must not touch the pointer, so no third entry appears.
        QCOMPARE(busy.size(), 2);
    }

    // A current folder whose name is not UTF-8 keeps its bytes in the queued path.
    void currentFolderNotUtf8()
    {
        // A folder whose name holds a byte that is not valid UTF-8; the relative argument is made
        // absolute against it.
        TestTree tree;
        QVERIFY(tree.file("caf\xe9/a.flv"));
        TestForm form;
        {
            InFolder in(tree.native("caf\xe9"));
            QVERIFY(in.entered());
            QueueArguments(form.form->dropAdder(), {QStringLiteral("a.flv")});
        }
        QVERIFY(form.walksEnded());
        QCOMPARE(form.list().rows().size(), 1);
        // Encoding the queued row must give the tree's own bytes for the file, so the folder's
        // byte survives the round trip.
        QCOMPARE(PathCodec::encode(form.list().rows().first()), tree.native("caf\xe9/a.flv"));
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
