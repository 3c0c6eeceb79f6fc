/*
 * Drives the widget file dialogs behind QtDialogs with native dialogs turned off, so the dialog
 * can be found and worked from inside its own modal loop. whenDialogShows polls for the active
 * modal QFileDialog, then accepts, rejects or redirects it, while the call under test (pickFolder,
 * or the form's add-files button) blocks until that happens. The folder test checks the result,
 * the title and the folder the dialog opened at. The adder test checks the title, filter and file
 * mode, and that the chosen files reach the form's queue in the dialog's order.
 */
#include "platform/qt/qtdialogs.h"
#include "testform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace
{

// Runs `act` on the file dialog as soon as it is up; the dialog's own loop is running then.
void whenDialogShows(const std::function<void(QFileDialog*)>& act)
{
    // The timer has no parent and deletes itself with deleteLater once it has acted. It polls
    // every 10 ms because the dialog's exec() starts only after the call under test begins, and
    // that dialog's loop then serves the timer.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A dialog that exists but is not yet visible is passed over until a later tick.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopping before act keeps a further tick from acting a second time while act is still
        // running.
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

// Creates the parent folders, then an empty file. A failing QVERIFY here returns only from touch,
// though the failure is still recorded.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestGuiFileDialogs : public QObject
{
    Q_OBJECT
  private slots:
    // Without this attribute a platform dialog could open instead, and the qobject_cast in
    // whenDialogShows would never find a QFileDialog.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void pickFolder_data()
    {
        QTest::addColumn<QString>("start");  // below the temporary folder
        QTest::addColumn<QString>("choose"); // "" confirms at once, "<cancel>", or a folder
        QTest::addColumn<QString>("expected");
        QTest::newRow("confirm the start folder") << "/videos"
                                                  << ""
                                                  << "/videos";
        QTest::newRow("start with a separator") << "/videos/"
                                                << ""
                                                << "/videos";
        QTest::newRow("choose a sub-folder") << "/videos"
                                             << "/videos/new"
                                             << "/videos/new";
        QTest::newRow("choose the root") << "/videos"
                                         << "<root>"
                                         << "<root>";
        QTest::newRow("cancel") << "/videos"
                                << "<cancel>"
                                << "";
        QTest::newRow("change, then cancel") << "/videos"
                                             << "<change-cancel>"
                                             << "";
    }
    void pickFolder()
    {
        QFETCH(QString, start);
        QFETCH(QString, choose);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // canonicalPath resolves links in the temporary path, so the paths the dialog reports
        // compare equal to the expected ones.
        const QString base = QDir(dir.path()).canonicalPath();
        QDir().mkpath(base + "/videos/new");
        QtDialogs dialogs;
        QString title;
        QString openedAt;
        whenDialogShows([&](QFileDialog* d) {
            title = d->windowTitle();
            openedAt = d->directory().absolutePath();
            if (choose == "<cancel>") {
                d->reject();
                return;
            }
            if (choose == "<change-cancel>") {
                d->setDirectory(base + "/videos/new");
                d->reject();
                return;
            }
            if (choose == "<root>")
                d->setDirectory("/");
            else if (!choose.isEmpty())
                d->setDirectory(base + choose);
            static_cast<QDialog*>(d)->accept();
        });
        const QString picked = dialogs.pickFolder(PickFolderPrompt, base + start);
        QCOMPARE(title, "Please select folder:");
        // Every row, the one starting with "/videos/" included, expects the dialog to open at the
        // folder without a trailing separator.
        QCOMPARE(openedAt, base + "/videos");
        // The root row expects "/" itself, not a path under base; an empty expected value, from
        // either cancel row, means an empty result.
        if (expected == "<root>")
            QCOMPARE(picked, "/");
        else
            QCOMPARE(picked, expected.isEmpty() ? QString() : base + expected);
    }

    void openDialogThroughTheAdder_data()
    {
        QTest::addColumn<QString>("typed"); // the file name box's text, "<cancel>" cancels
        QTest::addColumn<QStringList>("expected");
        // The name box takes quoted names separated by spaces. Expected paths are relative to
        // base, so typing "x/d.flv" picks a file in a sub-folder.
        QTest::newRow("one file") << "\"b.flv\"" << QStringList{"/b.flv"};
        QTest::newRow("three files in the dialog's order")
            << "\"c.flv\" \"a.flv\" \"b.flv\"" << QStringList{"/c.flv", "/a.flv", "/b.flv"};
        QTest::newRow("names in different folders")
            << "\"x/d.flv\" \"y/e.flv\" \"a.flv\"" << QStringList{"/x/d.flv", "/y/e.flv", "/a.flv"};
        QTest::newRow("cancel") << "<cancel>" << QStringList();
    }
    void openDialogThroughTheAdder()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        TestForm tf;
        const QString base = QDir(tf.dir.path()).canonicalPath() + "/videos";
        for (const QString& name : QStringList{"a.flv", "b.flv", "c.flv", "x/d.flv", "y/e.flv"})
            touch(base + "/" + name);

        QtDialogs dialogs;
        // The form gets the real QtDialogs as its dialog service and all its other services from
        // TestForm.
        Services services{dialogs,           tf.desktop,        tf.child,    tf.fileCalls,
                          tf.clock,          tf.cursor,         tf.events,   tf.programExit,
                          tf.styleSheets,    tf.sleepInhibitor, tf.launcher, tf.notifier,
                          tf.monotonicClock, tf.worker};
        Form1 form(services, tf.settings, tf.programFolder);
        QString title;
        QStringList filters;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        whenDialogShows([&](QFileDialog* d) {
            title = d->windowTitle();
            filters = d->nameFilters();
            mode = d->fileMode();
            if (typed == "<cancel>") {
                d->reject();
                return;
            }
            d->setDirectory(base);
            d->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
            static_cast<QDialog*>(d)->accept();
        });
        // The click opens the dialog and returns only after whenDialogShows has answered it.
        form.PushButton1_Click();

        QCOMPARE(title, "Add File(s) - Hold Ctrl or Shift to select multiple files");
        QCOMPARE(filters, QStringList{"FLV Files (*.flv)"});
        QCOMPARE(mode, QFileDialog::ExistingFiles);
        QStringList full;
        for (const QString& path : expected)
            full << base + path;
        // The queue keeps the typed order, c, a, b in the second row, not a sorted one.
        QCOMPARE(form.queue().rows(), full);
        QVERIFY(tf.dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestGuiFileDialogs)
#include "tst_gui_filedialogs.moc"
