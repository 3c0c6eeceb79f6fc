/*
 * Tests the style-sheet host in three ways: a static check of whether a sheet parses, applying a
 * sheet to a window on top of the window's own sheet, and refusing sheets it cannot parse or
 * cannot place. It also checks that the shipped skin file styles a window holding one control of
 * each kind without any logged message. A file-scope handler collects every message Qt logs while
 * it is installed. Tests clear it, install it, run the code, put the previous handler back, and
 * only then compare what was caught. The Window fixture builds the controls, and polishAll makes
 * each one take its style and paint, so sheet problems come out during the test.
 */
#include "app/skin.h"
#include "platform/qt/qtstylesheethost.h"
#include "testform.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTreeView>
#include <QtTest>

namespace
{

// Shared by catchMessage and the tests that install it; each test clears it before installing,
// since nothing else empties it.
QStringList caughtMessages;
// Matches QtMessageHandler so it can replace Qt's handler; it keeps only the text, dropping the
// type and context.
void catchMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    caughtMessages << message;
}

// Returns an empty string when the file cannot be opened, which shippedSkinIsClean turns into a
// failure through its isEmpty check.
QString shippedSkin()
{
    QFile f(QStringLiteral(QUORVANE_PROGRAM_DIR "/x/o.cjs"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// A window with one control of every kind the main window has.
struct Window {
    // Declared first so it is built before the member initializers below parent their controls to
    // it; as their parent it deletes them.
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Start Converting"), &window);
    QGroupBox* frame = new QGroupBox(QStringLiteral("Save Option"), &window);
    QRadioButton* option = new QRadioButton(QStringLiteral("Convert To AVI"), frame);
    QLineEdit* text = new QLineEdit(QStringLiteral("/home/user/Desktop/"), frame);
    QTreeView* list = new QTreeView(&window);
    QStringListModel model{QStringList{QStringLiteral("/tmp/a.flv")}};
    QProgressBar* bar = new QProgressBar(&window);
    Window()
    {
        list->setModel(&model);
        bar->setValue(40);
        bar->setFormat(QStringLiteral("Processing: a.flv"));
        window.resize(536, 520);
    }
    void polishAll()
    {
        // Polishing is when a widget takes its style sheet and when Qt warns about it; polishing
        // every child explicitly covers controls that would otherwise wait until shown.
        window.ensurePolished();
        for (QWidget* w : window.findChildren<QWidget*>())
            w->ensurePolished();
        window.grab(); // paints every control once
    }
};

} // namespace

class TestGuiSkin : public QObject
{
    Q_OBJECT
  private slots:
    // Qt gives no way to ask whether a sheet parses: it only warns. The sheets that do not
    // parse make Qt say its real warning, so a Qt that words it differently fails here.
    void parses_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("parses");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("one rule") << "QPushButton { color: red; }" << true;
        QTest::newRow("comment only") << "/* nothing */" << true;
        QTest::newRow("unclosed block") << "QPushButton { color: red" << false;
        QTest::newRow("stray brace") << "}" << false;
        QTest::newRow("block without selector") << "{}" << false;
        QTest::newRow("garbage") << "garbage ;;; }}}" << false;
    }
    void parses()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, parses);
        QString error;
        // parses returns whether the sheet parses and fills error only when it does not, so the
        // second check ties an empty error to exactly the sheets that parse.
        QCOMPARE(QtStyleSheetHost::parses(sheet, &error), parses);
        QCOMPARE(error.isEmpty(), parses);
    }

    // Catching Qt's complaint must not swallow anything else, nor stay installed.
    void messageHandlerIsRestored()
    {
        caughtMessages.clear();
        const QtMessageHandler before = qInstallMessageHandler(catchMessage);
        QVERIFY(!QtStyleSheetHost::parses(QStringLiteral("}"), nullptr));
        // Logged after parses returns, so it reaches catchMessage only if parses left this test's
        // handler in place; it must also be the only message caught, so Qt's warning about "}"
        // never got here.
        qWarning("after the check");
        qInstallMessageHandler(before);
        QCOMPARE(caughtMessages, QStringList({QStringLiteral("after the check")}));
    }

    void appliesToTheWindowAfterItsOwnSheet()
    {
        Window w;
        // The window's own rule is set before the host exists; the checks below need both it and
        // the host's rule to take effect.
        w.window.setStyleSheet(QStringLiteral("QLineEdit { color: #010203; }"));
        QtStyleSheetHost host(&w.window);
        QString error;
        QVERIFY(host.applyStyleSheet(QStringLiteral("QPushButton { color: #0a0b0c; }"), &error));
        w.polishAll();
        QCOMPARE(w.button->palette().color(QPalette::ButtonText), QColor(0x0a, 0x0b, 0x0c));
        QCOMPARE(w.text->palette().color(QPalette::Text), QColor(0x01, 0x02, 0x03));
    }

    void refusesWhatItCannotParse()
    {
        Window w;
        w.window.setStyleSheet(QStringLiteral("QLineEdit { color: #010203; }"));
        QtStyleSheetHost host(&w.window);
        QString error;
        // After this refusal the window must still hold only its own sheet, so a refused sheet
        // leaves nothing applied.
        QVERIFY(!host.applyStyleSheet(QStringLiteral("QPushButton { color: "), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(w.window.styleSheet(), QStringLiteral("QLineEdit { color: #010203; }"));
    }

    void noWindow()
    {
        // A host made without a window fails to apply and still explains why in error.
        QtStyleSheetHost host;
        QString error;
        QVERIFY(!host.applyStyleSheet(QStringLiteral("QLabel {}"), &error));
        QVERIFY(!error.isEmpty());
    }

    // The shipped skin parses and styles every kind of control without a single warning
    // (no unknown property, no missing image).
    void shippedSkinIsClean()
    {
        const QString sheet = shippedSkin();
        QVERIFY(!sheet.isEmpty());
        Window w;
        QtStyleSheetHost host(&w.window);
        caughtMessages.clear();
        // Installed before applying so that warnings from parsing, polishing and painting are all
        // caught.
        const QtMessageHandler before = qInstallMessageHandler(catchMessage);
        QString error;
        const bool applied = host.applyStyleSheet(sheet, &error);
        w.polishAll();
        // Changing these states makes the second polishAll draw the controls pressed and checked,
        // so rules for those states get their chance to warn.
        w.button->setDown(true);
        w.option->setChecked(true);
        w.polishAll();
        // Restored before the checks because a failing QVERIFY returns from the function and would
        // leave catchMessage installed.
        qInstallMessageHandler(before);
        QVERIFY2(applied, qPrintable(error));
        QVERIFY2(caughtMessages.isEmpty(), qPrintable(caughtMessages.join('\n')));
        QCOMPARE(w.button->palette().color(QPalette::ButtonText), QColor(Qt::white));
    }

    // ApplySkin on the real host with the program folder of the build tree.
    void applySkinFromTheProgramFolder()
    {
        TestForm t;
        Window w;
        QtStyleSheetHost host(&w.window);
        // ApplySkin reads the skin from the program folder, so the window's sheet must equal the
        // shipped file's text.
        ApplySkin(t.controls(), host, QStringLiteral(QUORVANE_PROGRAM_DIR));
        QVERIFY(t.controls().skinColours());
        QCOMPARE(w.window.styleSheet(), shippedSkin());
    }
};

QTEST_MAIN(TestGuiSkin)
#include "tst_gui_skin.moc"
