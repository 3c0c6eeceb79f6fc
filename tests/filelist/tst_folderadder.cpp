#include "filelist/folderadder.h"

#include "filelist/folderwalk.h"
#include "testform.h"
#include "treegen.h"

#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace
{

const QString Prompt = QStringLiteral("Enter file extension to load:\n\n(* for all files, txt for "
                                      "all txt files, doc for all doc files, etc.)");

void fill(const TestTree& tree)
{
    for (const char* rel :
         {"CLIP.FLV", "a.flv", "b.txt", "README", "~skip.flv", ".hidden.flv", "Other/f.FLV",
          "sub/c.flv", "sub/~d.flv", "sub/deep/e.flv", "sub/deep/~e.flv", "Видео/v.flv",
          "bad\x01name/x.flv", "bad\xffname/x.flv"})
        QVERIFY(tree.file(rel));
    QVERIFY(tree.link(".hidlink.flv", "a.flv")); // hidden, but an alias too: not 34
    QVERIFY(tree.fifo("pipe.flv"));
    QVERIFY(tree.fifo("sub/deep/pipe.flv"));
}

const QStringList FlvRows{".hidlink.flv", "a.flv",       "CLIP.FLV",      "Other/f.FLV",
                          "sub/c.flv",    "Видео/v.flv", "sub/deep/e.flv"};

// The command on a form's fakes, with its own title.
struct Rig : TestForm {
    FolderAdder adder{dialogs, settings, form->walks(), controls(),
                      QStringLiteral("Quorvane Title")};
};

QStringList rows(TestForm& form, const TestTree& tree)
{
    QStringList out;
    for (const QString& row : form.list().rows())
        out << (row.startsWith(tree.root() + '/') ? row.mid(tree.root().size() + 1) : row);
    return out;
}

// One click with the given answers, until its walk has ended.
void click(Rig& form, const QString& extension, const QString& folder)
{
    form.dialogs.inputAnswers.enqueue(extension);
    form.dialogs.pickAnswers.enqueue(folder);
    form.adder.addFolderTree();
    QVERIFY(form.walksEnded());
}

// Inside a tree made the root "/": choose "/" and print the walk list and the queue.
int runRootChild(const QString& tree)
{
    if (::chroot(PathCodec::encode(tree).constData()) != 0 || ::chdir("/") != 0)
        return 2;
    Rig form;
    QStringList walkList{"//"};
    FakeWalkOutput out(form.dialogs, form.events);
    FolderWalk(out).walk(walkList, true);
    for (const QString& entry : walkList)
        std::printf("walk %s\n", PathCodec::encode(entry).constData());
    click(form, "flv", "/");
    for (const QString& row : form.list().rows())
        std::printf("row %s\n", PathCodec::encode(row).constData());
    std::printf("messages %d\n", int(form.dialogs.messages.size()));
    // The small root has no /proc, which checks run at exit (leak sanitizer) need; the parent
    // removes the whole tree anyway.
    std::fflush(stdout);
    ::_exit(0);
}

} // namespace

class TestFolderAdder : public QObject
{
    Q_OBJECT
  private slots:
    void queuesMatchingFilesLevelByLevel_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("flv finds every case") << "flv" << FlvRows;
        QTest::newRow("FLV as typed") << "FLV" << FlvRows;
        QTest::newRow("every file")
            << "*"
            << QStringList{".hidlink.flv", "a.flv",     "b.txt",       "CLIP.FLV",      "README",
                           "Other/f.FLV",  "sub/c.flv", "Видео/v.flv", "sub/deep/e.flv"};
        QTest::newRow("txt") << "txt" << QStringList{"b.txt"};
        QTest::newRow("dot flv matches nothing") << ".flv" << QStringList{};
        QTest::newRow("no such files") << "mp4" << QStringList{};
    }
    void queuesMatchingFilesLevelByLevel()
    {
        QFETCH(QString, extension);
        QFETCH(QStringList, expected);
        TestTree tree;
        fill(tree);
        Rig form;
        QList<Pointer> pointers;
        form.worker.onTurn = [&](int) { pointers << form.controls().pointer(); };

        click(form, extension, tree.root());

        QCOMPARE(rows(form, tree), expected);
        QCOMPARE(form.dialogs.inputs.size(), 1);
        QCOMPARE(form.dialogs.inputs[0].prompt, Prompt);
        QCOMPARE(form.dialogs.inputs[0].title, QStringLiteral("Quorvane Title"));
        QCOMPARE(form.dialogs.inputs[0].defaultAnswer, QStringLiteral("flv"));
        QCOMPARE(form.dialogs.picks.size(), 1);
        QCOMPARE(form.dialogs.picks[0].prompt, QStringLiteral("Please select folder:"));
        QCOMPARE(form.dialogs.picks[0].startFolder, QString());
        // Saved exactly as typed, even when it matches nothing.
        QCOMPARE(form.settings.Get("Extension", "?"), extension);
        QCOMPARE(form.settings.Get("LastFolder", "?"), tree.root());
        // The hourglass shows for the whole walk, and nothing else is shown.
        QVERIFY(!pointers.isEmpty());
        QCOMPARE(pointers.count(Pointer::Busy), pointers.size());
        QCOMPARE(form.controls().pointer(), Pointer::Arrow);
        QVERIFY(form.dialogs.messages.isEmpty());
    }

    void offersTheLastNonEmptyAnswer()
    {
        TestTree tree;
        fill(tree);
        Rig form;
        click(form, " Flv", tree.root());
        click(form, "", tree.root());
        click(form, ".flv", tree.root());
        form.adder.addFolderTree();
        QCOMPARE(form.dialogs.inputs.size(), 4);
        QCOMPARE(form.dialogs.inputs[0].defaultAnswer, QStringLiteral("flv"));
        QCOMPARE(form.dialogs.inputs[1].defaultAnswer, QStringLiteral(" Flv"));
        QCOMPARE(form.dialogs.inputs[2].defaultAnswer, QStringLiteral(" Flv"));
        QCOMPARE(form.dialogs.inputs[3].defaultAnswer, QStringLiteral(".flv"));
        QCOMPARE(form.list().count(), 0);
    }

    void cancelInTheInputBoxChangesNothing()
    {
        Rig form;
        form.settings.Save("LastFolder", "/old");
        click(form, "", "/never/asked");
        QVERIFY(form.dialogs.picks.isEmpty());
        QCOMPARE(form.settings.Get("Extension", "unset"), QStringLiteral("unset"));
        QCOMPARE(form.settings.Get("LastFolder", "?"), QStringLiteral("/old"));
        QCOMPARE(form.list().count(), 0);
        QCOMPARE(form.controls().pointer(), Pointer::Arrow);
        QVERIFY(form.dialogs.messages.isEmpty());
    }

    void cancelInThePickerKeepsTheExtensionOnly()
    {
        Rig form;
        form.settings.Save("LastFolder", "/old");
        click(form, "avi", "");
        QCOMPARE(form.dialogs.picks.size(), 1);
        QCOMPARE(form.dialogs.picks[0].startFolder, QStringLiteral("/old"));
        QCOMPARE(form.settings.Get("Extension", "?"), QStringLiteral("avi"));
        QCOMPARE(form.settings.Get("LastFolder", "?"), QStringLiteral("/old"));
        QCOMPARE(form.list().count(), 0);
        QCOMPARE(form.controls().pointer(), Pointer::Arrow);
        QVERIFY(form.dialogs.messages.isEmpty());
    }

    void twiceQueuesTwiceFromTheRememberedFolder()
    {
        TestTree tree;
        fill(tree);
        Rig form;
        click(form, "flv", tree.root());
        click(form, "flv", tree.root());
        QCOMPARE(form.dialogs.picks[1].startFolder, tree.root());
        QCOMPARE(rows(form, tree), FlvRows + FlvRows);
    }

    // A folder picked with its separator (as the root comes back) doubles it in the walk
    // list; the queued paths have single separators again.
    void doubledSeparatorIsRepaired()
    {
        TestTree tree;
        fill(tree);
        Rig form;
        click(form, "flv", tree.root() + '/');
        QCOMPARE(rows(form, tree), FlvRows);
    }

    void rootGivesDoubledWalkEntryAndSinglePaths()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to make a small tree the root folder");
        TestTree tree;
        QVERIFY(tree.file("clip.flv") && tree.file("a/b.flv") && tree.file("a/c.txt"));
        QVERIFY(tree.folder("tmp", 01777) && tree.chmod("tmp", 01777));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--root-child", tree.root()});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
        QVERIFY(lines.size() > 4);
        QCOMPARE(lines[0], QStringLiteral("walk //"));
        QVERIFY(lines.contains("walk //a/"));
        for (const QString& line : lines)
            QVERIFY2(!line.startsWith("walk") || line.startsWith("walk //"), qPrintable(line));
        QVERIFY(lines.indexOf("row /clip.flv") >= 0);
        QVERIFY(lines.indexOf("row /clip.flv") < lines.indexOf("row /a/b.flv"));
        QCOMPARE(lines.filter(QRegularExpression("^row ")).size(), 2);
        QVERIFY(lines.contains("messages 0"));
    }

    // After the walk, each folder's files reach the queue before the next folder is listed,
    // while the work goes on: the window's thread queues them whenever it has a turn.
    void rowsArriveFolderByFolder()
    {
        TestTree tree;
        fill(tree);
        QStringList walkList;
        const int walkYields = WalkYields(tree.root() + '/', &walkList);
        Rig form;
        // Root (3 files), Other, sub, Видео, sub/deep: before each folder is listed, the files
        // of those before it arrive while the work waits there.
        const QList<int> expected{0, 3, 4, 5, 6};
        QList<int> queued;
        form.worker.onTurn = [&](int turn) {
            if (turn <= walkYields)
                return;
            const int wanted = expected.value(turn - walkYields - 1, -1);
            // What arrived is compared below, through queued.
            (void)QTest::qWaitFor([&] { return form.list().count() == wanted; }, 5000);
            queued << form.list().count();
        };
        form.dialogs.inputAnswers.enqueue("flv");
        form.dialogs.pickAnswers.enqueue(tree.root());
        form.adder.addFolderTree();
        // Nothing is read before the window's thread has returned to its events.
        QCOMPARE(form.worker.turns, 0);
        QVERIFY(form.form->walks().isWalking());
        QVERIFY(form.walksEnded());
        QCOMPARE(walkList.size(), 5);
        QCOMPARE(queued, expected);
        QCOMPARE(rows(form, tree), FlvRows);
        QCOMPARE(form.model().rowCount(), FlvRows.size());
    }

    // A folder that goes away after the walk: its listing is reported, the others still come.
    void listingErrorIsReportedAndTheCommandGoesOn()
    {
        TestTree tree;
        fill(tree);
        const int walkYields = WalkYields(tree.root() + '/');
        Rig form;
        form.worker.onTurn = [&](int turn) {
            if (turn == walkYields)
                QDir(tree.path("Other")).removeRecursively();
        };
        click(form, "flv", tree.root());
        QStringList expected = FlvRows;
        expected.removeAll("Other/f.FLV");
        QCOMPARE(rows(form, tree), expected);
        QCOMPARE(form.dialogs.messages.size(), 1);
        QVERIFY(form.dialogs.messages[0].text.contains(
            "\nin Kelvardo2021/08/31.Form1.PushButton3_Click at line 124\n\n"));
        QCOMPARE(form.controls().pointer(), Pointer::Arrow);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 3 && QByteArray(argv[1]) == "--root-child")
        return runRootChild(app.arguments().at(2));
    TestFolderAdder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_folderadder.moc"
