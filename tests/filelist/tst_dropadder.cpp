/*
 * Tests the form's drop handling: the drag-over check and DropAdder::addDropped, which queues
 * dropped files as delivered and walks dropped folders. fill builds a tree of ordinary, hidden and
 * tilde files, a fifo and links. rows strips the tree root so expectations stay relative. The
 * worker's onTurn hook runs on each turn of the background work, letting a test record the pointer
 * or change the tree at a chosen turn before the walks end.
 */
#include "filelist/dropadder.h"

#include "filelist/folderwalk.h"
#include "testform.h"
#include "treegen.h"

#include <QtTest>

namespace
{

void fill(const TestTree& tree)
{
    for (const char* rel : {"one/b.avi", "one/A.flv", "one/~skip.flv", "one/.hidden.flv",
                            "one/README", "one/sub/c.doc", "two/d.flv", "two/sub/~e.flv",
                            "two/sub/deeper/f.flv", "x.avi", "~tilde.flv", ".hidden.flv"})
        QVERIFY(tree.file(rel));
    QVERIFY(tree.fifo("one/pipe"));
    QVERIFY(tree.link("one/.hidlink", "b.avi"));
    QVERIFY(tree.link("two/sub/up", "..")); // back to "two", already walked
}

QStringList rows(TestForm& form, const TestTree& tree)
{
    QStringList out;
    for (const QString& row : form.list().rows())
        out << (row.startsWith(tree.root() + '/') ? row.mid(tree.root().size() + 1) : row);
    return out;
}

const QStringList OneRows{"one/.hidlink", "one/A.flv", "one/b.avi", "one/README", "one/sub/c.doc"};
// Neither two/sub/~e.flv nor the "up" link back to "two" adds rows.
const QStringList TwoRows{"two/d.flv", "two/sub/deeper/f.flv"};

} // namespace

class TestDropAdder : public QObject
{
    Q_OBJECT
  private slots:
    void onlyLocalFilesCanBeDropped()
    {
        TestForm form;
        // The argument says whether the drag carries local files; only then is the drop accepted.
        QVERIFY(form.form->ListView1_OLEDragOver(true));
        QVERIFY(!form.form->ListView1_OLEDragOver(false));
    }

    void drops_data()
    {
        QTest::addColumn<QStringList>("dropped"); // relative to the tree
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two folders and a file")
            << QStringList{"one", "two", "x.avi"} << OneRows + TwoRows + QStringList{"x.avi"};
        QTest::newRow("file between folders")
            << QStringList{"two", "x.avi", "one"} << TwoRows + QStringList{"x.avi"} + OneRows;
        // Dropped files go in exactly as delivered, whatever their name or type.
        QTest::newRow("files as delivered")
            << QStringList{"~tilde.flv", ".hidden.flv", "x.avi", "x.avi", "one//b.avi", "one/pipe"}
            << QStringList{"~tilde.flv", ".hidden.flv", "x.avi", "x.avi", "one//b.avi", "one/pipe"};
        // A trailing separator gives the same rows as "one".
        QTest::newRow("folder with its separator") << QStringList{"one/"} << OneRows;
        // Missing folders and files are skipped silently; the remaining paths keep their order.
        QTest::newRow("gone paths are skipped")
            << QStringList{"gone", "one", "gone.flv", "x.avi"} << OneRows + QStringList{"x.avi"};
    }
    void drops()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, expected);
        TestTree tree;
        fill(tree);
        TestForm form;
        QList<Pointer> pointers;
        // Records the pointer at every turn so the check below can prove it never showed busy.
        form.worker.onTurn = [&](int) { pointers << form.controls().pointer(); };
        QStringList paths;
        for (const QString& rel : dropped)
            paths << tree.root() + '/' + rel;
        form.form->dropAdder().addDropped(paths);
        QVERIFY(form.walksEnded());
        QVERIFY(!pointers.isEmpty());
        QCOMPARE(rows(form, tree), expected);
        // No hourglass and no message.
        QCOMPARE(pointers.count(Pointer::Arrow), pointers.size());
        QVERIFY(form.dialogs.messages.isEmpty());
    }

    // A folder that cannot be listed any more is skipped; the drop goes on with the others.
    void listingErrorSkipsTheFolder()
    {
        TestTree tree;
        fill(tree);
        const int walkYields = WalkYields(tree.root() + "/two/");
        TestForm form;
        // One turn before each dropped path, then the walk's.
        form.worker.onTurn = [&](int turn) {
            // Turn 1 + walkYields comes after the dropped "two" has been walked, so
            // "two/sub/deeper" vanishes before its files are listed and f.flv never arrives.
            if (turn == 1 + walkYields)
                QDir(tree.path("two/sub/deeper")).removeRecursively();
        };
        form.form->dropAdder().addDropped({tree.root() + "/two", tree.root() + "/x.avi"});
        QVERIFY(form.walksEnded());
        // d.flv still arrives and x.avi still follows, with no message.
        QCOMPARE(rows(form, tree), (QStringList{"two/d.flv", "x.avi"}));
        QVERIFY(form.dialogs.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDropAdder)
#include "tst_dropadder.moc"
