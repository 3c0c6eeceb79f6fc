/*
 * Tests ListFolderFiles, FileSystem::IsRegularFile and IsLeftOutHiddenFile against one folder,
 * "mixed", holding regular, hidden and tilde files, links of several kinds, a fifo, a socket and a
 * subfolder. listing turns a result into a "|"-joined string, or into "error N" when an AppError
 * is thrown, so each data row states success or failure as one expected string. withoutRights
 * reruns this binary as "nobody" with --child. runChild then prints one line per folder, and the
 * parent compares the lines.
 */
#include "filelist/folderfiles.h"

#include "platform/apperror.h"
#include "platform/posix/filesystem.h"
#include "treegen.h"

#include <QtTest>

#include <cstdio>

namespace
{

// A folder holding every kind of entry a listing can meet.
void fill(const TestTree& tree)
{
    for (const char* name :
         {"b.flv", "A.FLV", "a.flv", "CLIP.FLV", ".hidden.flv", "~temp.flv", "note.txt", "README"})
        QVERIFY(tree.file(QByteArray("mixed/") + name));
    QVERIFY(tree.fifo("mixed/pipe.flv"));
    QVERIFY(tree.socket("mixed/sock.flv"));
    // Links to a file, a hidden link, a dangling link, a self-loop, a link to the fifo and one to
    // a folder: each is its own IsRegularFile case below.
    QVERIFY(tree.link("mixed/link.flv", "a.flv"));
    QVERIFY(tree.link("mixed/.hidlink.flv", "a.flv"));
    QVERIFY(tree.link("mixed/dangling.flv", "nowhere"));
    QVERIFY(tree.link("mixed/loop.flv", "loop.flv"));
    QVERIFY(tree.link("mixed/to-pipe.flv", "pipe.flv"));
    QVERIFY(tree.folder("mixed/dir.flv"));
    QVERIFY(tree.link("mixed/dirlink.flv", "dir.flv"));
}

QString listing(const QString& folder, const QString& pattern)
{
    try {
        return ListFolderFiles(folder, pattern).join('|');
    } catch (const AppError& error) {
        // Only the error number is kept; the message is dropped.
        return QStringLiteral("error %1").arg(error.number());
    }
}

// As "nobody": the listings and the attribute rule where the user lacks rights.
int runChild(const QStringList& args)
{
    const QString root = args.value(0);
    for (const char* folder : {"/locked", "/readonly", "/search-only", "/mixed"})
        std::printf("%s: %s\n", folder,
                    qPrintable(listing(root + QLatin1String(folder), QStringLiteral("*.*"))));
    // Not writable by this user, so its value is 35, not 34.
    std::printf("hidden archive: %d\n", int(IsLeftOutHiddenFile(root + "/mixed/.hidden.flv")));
    return 0;
}

} // namespace

class TestFolderFiles : public QObject
{
    Q_OBJECT
  private slots:
    void listFolderFiles_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // Hidden and tilde files are listed, while the fifo, socket, folder and links not ending
        // in a regular file are not. Names sort without regard to case with "." before letters and
        // "~" after; A.FLV and a.flv, equal but for case, list the upper one first.
        const QString flv =
            ".hidden.flv|.hidlink.flv|A.FLV|a.flv|b.flv|CLIP.FLV|link.flv|~temp.flv";
        QTest::newRow("flv, every case, hidden and tilde too") << "mixed"
                                                               << "*.flv" << flv;
        QTest::newRow("trailing separator") << "mixed/"
                                            << "*.flv" << flv;
        QTest::newRow("upper pattern") << "mixed"
                                       << "*.FLV" << flv;
        QTest::newRow("every file")
            << "mixed"
            << "*.*"
            << ".hidden.flv|.hidlink.flv|A.FLV|a.flv|b.flv|CLIP.FLV|link.flv|note.txt|README|"
               "~temp.flv";
        // "*..flv" needs a dot right before ".flv", which no name here has.
        QTest::newRow("dot extension matches nothing") << "mixed"
                                                       << "*..flv"
                                                       << "";
        // A pattern without wildcards still matches without regard to case.
        QTest::newRow("one name") << "mixed"
                                  << "clip.flv"
                                  << "CLIP.FLV";
        QTest::newRow("empty folder") << "empty"
                                      << "*.*"
                                      << "";
        // A missing folder and a file given as a folder throw the same error number.
        QTest::newRow("missing folder") << "gone"
                                        << "*.*"
                                        << "error 76";
        QTest::newRow("a file is no folder") << "mixed/a.flv"
                                             << "*.*"
                                             << "error 76";
    }
    void listFolderFiles()
    {
        QFETCH(QString, folder);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        TestTree tree;
        fill(tree);
        QVERIFY(tree.folder("empty"));
        QCOMPARE(listing(tree.root() + '/' + folder, pattern), expected);
    }

    void isExistingFile_data()
    {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<bool>("existing");
        QTest::newRow("regular") << "mixed/a.flv" << true;
        QTest::newRow("hidden") << "mixed/.hidden.flv" << true;
        QTest::newRow("link to a file") << "mixed/link.flv" << true;
        QTest::newRow("folder") << "mixed/dir.flv" << false;
        QTest::newRow("link to a folder") << "mixed/dirlink.flv" << false;
        QTest::newRow("fifo") << "mixed/pipe.flv" << false;
        QTest::newRow("link to a fifo") << "mixed/to-pipe.flv" << false;
        QTest::newRow("socket") << "mixed/sock.flv" << false;
        QTest::newRow("dangling link") << "mixed/dangling.flv" << false;
        QTest::newRow("link loop") << "mixed/loop.flv" << false;
        QTest::newRow("missing") << "mixed/gone.flv" << false;
        // A slash after a file name makes the path name a folder, so it is not a regular file.
        QTest::newRow("file as folder") << "mixed/a.flv/" << false;
    }
    void isExistingFile()
    {
        QFETCH(QString, rel);
        QFETCH(bool, existing);
        TestTree tree;
        fill(tree);
        QCOMPARE(FileSystem::IsRegularFile(tree.root() + '/' + rel), existing);
    }

    void isExistingFileOutsideTheTree()
    {
        // An empty path, a device node and the root folder are all refused.
        QVERIFY(!FileSystem::IsRegularFile(QString()));
        QVERIFY(!FileSystem::IsRegularFile("/dev/null"));
        QVERIFY(!FileSystem::IsRegularFile("/"));
    }

    void hiddenArchiveValue_data()
    {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<bool>("value34");
        QTest::newRow("hidden file") << "mixed/.hidden.flv" << true;
        QTest::newRow("plain file") << "mixed/a.flv" << false;
        // Only the hidden regular file gives true; the hidden link does not.
        QTest::newRow("hidden link, alias bit too") << "mixed/.hidlink.flv" << false;
        QTest::newRow("tilde file") << "mixed/~temp.flv" << false;
    }
    void hiddenArchiveValue()
    {
        QFETCH(QString, rel);
        QFETCH(bool, value34);
        TestTree tree;
        fill(tree);
        QCOMPARE(IsLeftOutHiddenFile(tree.root() + '/' + rel), value34);
    }

    void withoutRights()
    {
        if (!CanRunAsNobody())
            QSKIP("needs root and setpriv to list as another user");
        TestTree tree;
        fill(tree);
        // Mode 0 denies everything, 0444 lets names be read but not reached, 0111 lets files be
        // reached but not named.
        QVERIFY(tree.file("locked/a.flv") && tree.chmod("locked", 0));
        QVERIFY(tree.file("readonly/a.flv") && tree.chmod("readonly", 0444));
        QVERIFY(tree.file("search-only/a.flv") && tree.chmod("search-only", 0111));
        const ChildRun run = RunAsNobody({"--child", tree.root()});
        QVERIFY2(run.started && run.exitCode == 0, run.err.constData());
        // The read-only folder lists nothing yet raises no error, while locked and search-only
        // fail; mixed lists as in the "every file" row.
        QCOMPARE(QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts),
                 (QStringList{"/locked: error 70",
                              // Names can be read, but no file in it can be opened.
                              "/readonly: ", "/search-only: error 70",
                              "/mixed: .hidden.flv|.hidlink.flv|A.FLV|a.flv|b.flv|CLIP.FLV|"
                              "link.flv|note.txt|README|~temp.flv",
                              "hidden archive: 0"}));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // With --child and a root, the binary runs runChild instead of the tests, passing every
    // argument after the flag.
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return runChild(app.arguments().mid(2));
    TestFolderFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_folderfiles.moc"
