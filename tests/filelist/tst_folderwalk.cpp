/*
 * Tests FolderWalk, which takes a list of starting folders and adds to it every folder below them,
 * one level at a time. Each test builds a temporary tree with TestTree and walks it through a
 * FakeWalkOutput that records window turns in form.events and error dialogs in form.dialogs. It
 * then compares the list, made relative to the tree's root, with the expected order. Tests on
 * unreadable folders need a second user, so main starts this binary again with "--child", and
 * runChild walks as nobody and prints the list for the parent to check. Hooks on
 * form.events.onProcess change the tree partway through the walk, keyed on the number of turns so
 * far.
 */
#include "filelist/folderwalk.h"

#include "fakewalkoutput.h"
#include "platform/errorreport.h"
#include "platform/posix/filesystem.h"
#include "testform.h"
#include "treegen.h"

#include <QtTest>

#include <cstdio>
#include <set>
#include <sys/stat.h>

namespace
{

// True only when the folder's id can be read and its device counts as a pseudo device; a failed
// lookup counts as not kernel, so the caller skips its row.
bool onKernelFileSystem(const QString& folder)
{
    FileSystem::FileId id;
    return FileSystem::IdOf(folder, &id) && FileSystem::IsPseudoDevice(id.device);
}

// start is taken by value and form is shared, so the caller gets the walked list back and can
// still inspect the dialogs and event count afterwards.
QStringList walked(TestForm& form, QStringList start, bool includeSubFolders = true)
{
    FakeWalkOutput out(form.dialogs, form.events);
    // walk changes the list it is given in place, adding each folder it enters, so start now holds
    // the result.
    FolderWalk(out).walk(start, includeSubFolders);
    return start;
}

// Entries below the tree's root, for readable comparisons: "" is the root itself.
QStringList relative(const TestTree& tree, const QStringList& entries)
{
    QStringList out;
    for (const QString& entry : entries)
        out << (entry.startsWith(tree.root() + '/') ? entry.mid(tree.root().size() + 1) : entry);
    return out;
}

// The child's walk list, one entry per line, then "messages N".
QStringList childLines(const QByteArray& out)
{
    QStringList lines;
    // Empty lines, such as the one after the final newline, are skipped; decoding undoes the
    // PathCodec::encode used by runChild, so names that are not UTF-8 compare equal to the
    // parent's QStrings.
    for (const QByteArray& line : out.split('\n'))
        if (!line.isEmpty())
            lines << PathCodec::decode(line);
    return lines;
}

// Runs as "nobody": walks the entries given (or a scenario) and prints the walk list.
int runChild(const QStringList& args)
{
    TestForm form;
    QStringList walkList;
    // For the walk list A, X, A, the hook clears every right on A at the second window turn, so
    // the first A can be read and the later one cannot.
    if (args.value(0) == QLatin1String("first-equal")) {
        // [A, X, A]: A can be read when the pass first reaches it, but not the second time.
        const QString a = args.value(1), x = args.value(2);
        walkList = {a + '/', x + '/', a + '/'};
        // a is captured by value because the hook is stored in form.events and only runs during
        // the walk below.
        form.events.onProcess = [a](int count) {
            if (count == 2)
                ::chmod(PathCodec::encode(a).constData(), 0);
        };
    } else {
        // args.value(0) is the mode, "walk" when called from unreadableFolders, and the rest are
        // the starting entries.
        walkList = args.mid(1);
    }
    FakeWalkOutput out(form.dialogs, form.events);
    FolderWalk(out).walk(walkList, true);
    // Each entry is printed as its encoded bytes, one per line, followed by the dialog count,
    // which is the format childLines parses.
    for (const QString& entry : walkList)
        std::printf("%s\n", PathCodec::encode(entry).constData());
    std::printf("messages %d\n", int(form.dialogs.messages.size()));
    return 0;
}

} // namespace

class TestFolderWalk : public QObject
{
    Q_OBJECT
  private slots:
    // The expected order is breadth-first: the root, then its children, then their children.
    // Within a level, names that differ only in case sit together with the upper case first ("B/"
    // before "b/"), and deeper entries follow the order of their parents (x before Y). The file
    // x/clip.flv is not listed.
    void levelByLevelInStableOrder()
    {
        TestTree tree;
        for (const char* rel : {"x/deep/bottom", "Y/deeper", "a", "B", "b", "x/deep/Alpha"})
            QVERIFY(tree.folder(rel));
        QVERIFY(tree.file("x/clip.flv"));
        TestForm form;
        QCOMPARE(relative(tree, walked(form, {tree.root() + '/'})),
                 (QStringList{"", "a/", "B/", "b/", "x/", "Y/", "x/deep/", "Y/deeper/",
                              "x/deep/Alpha/", "x/deep/bottom/"}));
        QVERIFY(form.dialogs.messages.isEmpty());
        // The window has turns during the walk.
        QVERIFY(form.events.count > 0);
    }

    void startingEntries_data()
    {
        QTest::addColumn<QStringList>("start"); // relative to the tree, "" is the root
        QTest::addColumn<bool>("includeSubFolders");
        QTest::addColumn<QStringList>("expected");
        // Each row starts from entries relative to a tree holding leaf, top/one/deep, top/two and
        // the file file.flv.
        QTest::newRow("no sub-folders") << QStringList{"leaf/"} << true << QStringList{"leaf/"};
        // With includeSubFolders false, only top's direct children are added, not top/one/deep.
        QTest::newRow("direct sub-folders only")
            << QStringList{"top/"} << false << QStringList{"top/", "top/one/", "top/two/"};
        QTest::newRow("two starting folders")
            << QStringList{"leaf/", "top/"} << true
            << QStringList{"leaf/", "top/", "top/one/", "top/two/", "top/one/deep/"};
        // A start that is missing or is a file is not entered and raises no dialog, but it stays
        // in the list.
        QTest::newRow("missing start stays")
            << QStringList{"gone/"} << true << QStringList{"gone/"};
        QTest::newRow("file as start stays")
            << QStringList{"file.flv/"} << true << QStringList{"file.flv/"};
        // The start text is kept as given, doubled separator included, and children are built on
        // top of it.
        QTest::newRow("doubled separator passes on")
            << QStringList{"top//"} << true
            << QStringList{"top//", "top//one/", "top//two/", "top//one/deep/"};
        // Both copies of the start stay, but the folder's children are added once.
        QTest::newRow("same folder twice is entered once")
            << QStringList{"top/", "top/"} << true
            << QStringList{"top/", "top/", "top/one/", "top/two/", "top/one/deep/"};
    }
    void startingEntries()
    {
        QFETCH(QStringList, start);
        QFETCH(bool, includeSubFolders);
        QFETCH(QStringList, expected);
        TestTree tree;
        QVERIFY(tree.folder("leaf") && tree.folder("top/one/deep") && tree.folder("top/two"));
        QVERIFY(tree.file("file.flv"));
        QStringList absolute;
        for (const QString& rel : start)
            absolute << tree.root() + '/' + rel;
        TestForm form;
        QCOMPARE(relative(tree, walked(form, absolute, includeSubFolders)), expected);
        QVERIFY(form.dialogs.messages.isEmpty());
    }

    // B/up, B/self and C/top lead back to the root or B, and C/sideways leads to B, so none of
    // them adds an entry. ext leads outside the tree and is walked under its link name, and the
    // dangling link adds nothing.
    void linksAreFollowedButNoFolderTwice()
    {
        TestTree outside;
        QVERIFY(outside.folder("inner"));
        TestTree tree;
        QVERIFY(tree.folder("B") && tree.folder("C"));
        QVERIFY(tree.link("B/up", ".."));
        QVERIFY(tree.link("B/self", "."));
        QVERIFY(tree.link("C/top", PathCodec::encode(tree.root())));
        QVERIFY(tree.link("C/sideways", "../B"));
        QVERIFY(tree.link("ext", PathCodec::encode(outside.root())));
        QVERIFY(tree.link("dangling", "nowhere"));
        TestForm form;
        const QStringList list = walked(form, {tree.root() + '/'});
        QCOMPARE(relative(tree, list), (QStringList{"", "B/", "C/", "ext/", "ext/inner/"}));
        // Every real folder once.
        std::set<std::pair<dev_t, ino_t>> seen;
        for (const QString& entry : list) {
            struct stat st = {};
            QCOMPARE(::stat(PathCodec::encode(entry).constData(), &st), 0);
            QVERIFY2(seen.insert({st.st_dev, st.st_ino}).second, qPrintable(entry));
        }
        QCOMPARE(seen.size(), size_t(5));
    }

    // The kernel's own file systems hold no user files, and their links (/proc/<pid>/cwd,
    // /sys/...) lead back into the real tree under names that are no real paths.
    void kernelFileSystemsAreNotEntered_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("proc") << "/proc";
        QTest::newRow("sysfs") << "/sys";
        QTest::newRow("devtmpfs (tmpfs's magic number in statfs)") << "/dev";
        QTest::newRow("cgroup") << "/sys/fs/cgroup";
    }
    void kernelFileSystemsAreNotEntered()
    {
        QFETCH(QString, target);
        // Each row runs only where its target lies on a pseudo device on this machine.
        if (!onKernelFileSystem(target))
            QSKIP(qPrintable(target + " is not a kernel file system here"));
        TestTree tree;
        QVERIFY(tree.folder("real/below"));
        // Links at the top and one level down point into the kernel file system; neither appears
        // in the result.
        QVERIFY(tree.link("kernel", PathCodec::encode(target)));
        QVERIFY(tree.link("real/deeper", PathCodec::encode(target)));
        TestForm form;
        QCOMPARE(relative(tree, walked(form, {tree.root() + '/'})),
                 (QStringList{"", "real/", "real/below/"}));
        QVERIFY(form.dialogs.messages.isEmpty());
        // Picked itself it stays in the list, but nothing below it is entered.
        QCOMPARE(walked(form, {target + '/'}), QStringList{target + '/'});
        // The temporary tree itself must be on an ordinary device, or the first comparison would
        // show nothing.
        QVERIFY(!onKernelFileSystem(tree.root()));
    }

    // Fifos, a socket and a link to a fifo are not folders and are left out, and the walk has to
    // get past the fifos without blocking. Regular files never enter the list either.
    void specialFilesNeitherHangNorCount()
    {
        TestTree tree;
        QVERIFY(tree.folder("sub"));
        QVERIFY(tree.fifo("pipe"));
        QVERIFY(tree.fifo("sub/pipe.flv"));
        QVERIFY(tree.socket("sock"));
        QVERIFY(tree.link("to-pipe", "pipe"));
        QVERIFY(tree.file("clip.flv"));
        TestForm form;
        QCOMPARE(relative(tree, walked(form, {tree.root() + '/'})), (QStringList{"", "sub/"}));
    }

    // Folders whose names hold control characters, DEL, C1 characters, a question mark or bytes
    // that are not valid UTF-8 are dropped along with everything below them, and no dialog is
    // shown. The Cyrillic folder and its child are kept.
    void unusableNamesAreLeftOutWithTheirSubTree()
    {
        TestTree tree;
        QVERIFY(tree.folder("ctl\x01name/under"));
        QVERIFY(tree.folder("tab\tname"));
        QVERIFY(tree.folder("bad\xff\xfe/under"));
        QVERIFY(tree.folder("latin1 caf\xe9"));
        QVERIFY(tree.folder("what?"));
        QVERIFY(tree.folder("c1 \xc2\x85"));
        QVERIFY(tree.folder("del \x7f"));
        QVERIFY(tree.folder("ok"));
        QVERIFY(tree.folder("Видео/Под"));
        TestForm form;
        QCOMPARE(relative(tree, walked(form, {tree.root() + '/'})),
                 (QStringList{"", "ok/", QStringLiteral("Видео/"), QStringLiteral("Видео/Под/")}));
        QVERIFY(form.dialogs.messages.isEmpty());
    }

    // A starting folder that vanishes while the window is let through, before the walk has
    // listed anything, is reported with the walk's own location; it stays in the list.
    void reportedBeforeTheFirstListing()
    {
        TestTree tree;
        QVERIFY(tree.folder("A"));
        TestForm form;
        // The first window turn comes before A is listed, so removing A there makes the first
        // listing fail.
        form.events.onProcess = [&](int count) {
            if (count == 1)
                QDir(tree.path("A")).removeRecursively();
        };
        const QString a = tree.path("A") + '/';
        QCOMPARE(walked(form, {a}), QStringList{a});
        // Exactly one error dialog appears, and its text carries both the walk's location and the
        // system's error text.
        QCOMPARE(form.dialogs.messages.size(), 1);
        const FakeDialogs::Message& message = form.dialogs.messages.first();
        QCOMPARE(message.caption, QStringLiteral("Application Error"));
        QVERIFY(message.text.contains(
            "\nin BrenwickTitle2021/08/31.AddFolder.GetSubDirectories2016 at line 116\n\n"));
        QVERIFY(message.text.contains("No such file or directory"));
    }

    // After the first listing, the same failure is silent and takes the folder out.
    void silentAfterTheFirstListing()
    {
        TestTree tree;
        QVERIFY(tree.folder("A") && tree.folder("B/below"));
        TestForm form;
        // By the second turn A has been listed, so B's failure raises no dialog and B is taken out
        // of the list instead of staying.
        form.events.onProcess = [&](int count) {
            if (count == 2)
                QDir(tree.path("B")).removeRecursively();
        };
        const QString a = tree.path("A") + '/';
        QCOMPARE(walked(form, {a, tree.path("B") + '/'}), QStringList{a});
        QVERIFY(form.dialogs.messages.isEmpty());
    }

    // Tests below run the walk as "nobody", since root reads every folder.
    void unreadableFolders_data()
    {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QStringList>("expected");
        // "readonly" can be listed, so it stays, but nothing below it can be reached.
        QTest::newRow("sub-folder left out, siblings walked")
            << QStringList{""} << QStringList{"", "a/", "readonly/", "z/", "a/deep/", "z/deep/"};
        // A start that cannot be listed is removed, unlike a missing start, which stays;
        // search-only is likewise absent from the first row because it cannot be listed.
        QTest::newRow("unreadable start empties the list")
            << QStringList{"locked/"} << QStringList{};
        QTest::newRow("unreadable start, readable next")
            << QStringList{"locked/", "a/"} << QStringList{"a/", "a/deep/"};
    }
    void unreadableFolders()
    {
        if (!CanRunAsNobody())
            QSKIP("needs root and setpriv to walk as another user");
        QFETCH(QStringList, start);
        QFETCH(QStringList, expected);
        TestTree tree;
        QVERIFY(tree.folder("a/deep") && tree.folder("z/deep"));
        QVERIFY(tree.folder("locked/inner/deeper") && tree.chmod("locked", 0));
        // Listed but not searchable: its sub-folders cannot be entered.
        QVERIFY(tree.folder("readonly/inner") && tree.chmod("readonly", 0444));
        // Searchable but not listable.
        QVERIFY(tree.folder("search-only/inner") && tree.chmod("search-only", 0111));
        // main passes "walk" on to runChild as its mode, followed by the absolute starting
        // folders.
        QStringList args{"--child", "walk"};
        for (const QString& rel : start)
            args << tree.root() + '/' + rel;
        const ChildRun run = RunAsNobody(args);
        QVERIFY2(run.started && run.exitCode == 0, run.err.constData());
        QStringList expectedLines;
        for (const QString& rel : expected)
            expectedLines << tree.root() + '/' + rel;
        // The child prints its dialog count last; unreadable folders must raise no dialog.
        expectedLines << "messages 0";
        QCOMPARE(childLines(run.out), expectedLines);
    }

    void unreadableFolderTakesOutTheFirstEqualEntry()
    {
        if (!CanRunAsNobody())
            QSKIP("needs root and setpriv to walk as another user");
        TestTree tree;
        // A is given to nobody so the child can read it until the hook clears its rights.
        QVERIFY(tree.folder("A") && tree.folder("X") && tree.giveToNobody("A"));
        const ChildRun run =
            RunAsNobody({"--child", "first-equal", tree.path("A"), tree.path("X")});
        QVERIFY2(run.started && run.exitCode == 0, run.err.constData());
        // The first A is taken out, while X and the later A remain in order.
        QCOMPARE(childLines(run.out),
                 (QStringList{tree.path("X") + '/', tree.path("A") + '/', "messages 0"}));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // app.arguments().mid(2) drops the program name and "--child", so runChild sees the mode
    // first.
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return runChild(app.arguments().mid(2));
    TestFolderWalk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_folderwalk.moc"
