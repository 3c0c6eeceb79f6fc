/*
 * Tests for the form's load, run against the TestForm fixture, which holds fake dialogs, an
 * in-memory settings store, a scripted clock, a fake desktop and a program folder. Each test seeds
 * settings or files, calls Form_Load once, then checks the controls, the list model, what was
 * stored back and the messages recorded. A failed step shows up as one "Application Error" message
 * naming the step, and the load carries on past it. The same binary is also its own child process:
 * main first lets AnswerStoredText handle a call, then "--load-as-child" runs loadAsChild, and
 * otherwise it runs the test class.
 */
#include "app/apptitle.h"
#include "app/desktopfolder.h"
#include "app/formload.h"
#include "asnobody.h"
#include "nextstart.h"
#include "platform/errorreport.h"
#include "platform/pathcodec.h"
#include "platform/programname.h"
#include "pointerfixture.h"
#include "rawfiles.h"
#include "testform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextStream>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Start of every report's location line; the tests add "at line N" and a blank line after it.
const QString Location = QStringLiteral("in Kelvardo2021/08/31.Form1.Form_Load ");

// The expected default output folder: the desktop path with one slash added.
QString desktopWithSlash()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QLatin1Char('/');
}

} // namespace

class TestFormLoad : public QObject
{
    Q_OBJECT
  private slots:
    void firstStartUsesDefaults()
    {
        TestForm t;
        // Counts outputFolderChanged signals, so the test can show the restored text reached the
        // handler exactly once.
        QSignalSpy text1Changes(&t.controls(), &FormState::outputFolderChanged);
        t.form->Form_Load();
        QVERIFY(t.dialogs.messages.isEmpty());
        QCOMPARE(t.controls().caption(), QStringLiteral("Quorvane"));
        QCOMPARE(t.controls().appTitle(), ShortenedTitle(QLatin1String(ProgramName)));
        QCOMPARE(t.controls().outputFolder(), desktopWithSlash());
        QVERIFY(t.controls().outputFolder().endsWith(QLatin1Char('/')));
        QVERIFY(t.controls().locationSelected(SaveLocation::Folder));
        QVERIFY(!t.controls().locationSelected(SaveLocation::BesideInput));
        QVERIFY(t.controls().folderBoxEnabled());
        QVERIFY(t.controls().formatSelected(OutputFormat::Mpeg));
        QCOMPARE(t.model().columnTitle(), QStringLiteral("FLV File(s)"));
        // At 15 twips per pixel (96 dpi), 7000 twips is 466.7 pixels, which rounds to 467.
        QCOMPARE(t.model().columnWidth(), 467); // 7000 twips
        QVERIFY(t.controls().handCursorImage().isEmpty());
        // The change handler ran with the restored text; it stores it.
        QCOMPARE(text1Changes.size(), 1);
        QCOMPARE(text1Changes[0][0].toString(), desktopWithSlash());
        // The "<missing>" default tells a key that was never written apart from one stored as
        // empty text.
        QCOMPARE(t.settings.Get(QStringLiteral("Output Folder"), QStringLiteral("<missing>")),
                 desktopWithSlash());
    }

    void storedOptionsAreRestored_data()
    {
        // An empty cell means the key is not saved at all, so "0 reads false" leaves Option2
        // missing and it stays false.
        QTest::addColumn<QString>("stored1"); // empty: the key is missing
        QTest::addColumn<QString>("stored2");
        QTest::addColumn<bool>("option1");
        QTest::addColumn<bool>("option2");
        // False only where a handler rewrites a stored value during the load, and the readback
        // checks are then skipped.
        QTest::addColumn<bool>("unchanged"); // the stored values come out as they went in
        QTest::newRow("missing") << ""
                                 << "" << true << false << true;
        QTest::newRow("False/True") << "False"
                                    << "True" << false << true << true;
        QTest::newRow("True/False") << "True"
                                    << "False" << true << false << true;
        QTest::newRow("0 reads false") << "0"
                                       << "" << false << false << true;
        QTest::newRow("numbers") << "0"
                                 << "1" << false << true << true;
        QTest::newRow("both false") << "False"
                                    << "False" << false << false << true;
        QTest::newRow("any case") << "true"
                                  << "FALSE" << true << false << true;
        // Restoring Option1 raises its click, which stores Option2 as False before it is read.
        QTest::newRow("both true") << "True"
                                   << "True" << true << false << false;
    }
    void storedOptionsAreRestored()
    {
        QFETCH(QString, stored1);
        QFETCH(QString, stored2);
        QFETCH(bool, option1);
        QFETCH(bool, option2);
        QFETCH(bool, unchanged);
        TestForm t;
        // Only non-empty cells are saved, so an empty cell really leaves the key out.
        if (!stored1.isEmpty())
            t.settings.Save(QStringLiteral("Option1"), stored1);
        if (!stored2.isEmpty())
            t.settings.Save(QStringLiteral("Option2"), stored2);
        t.form->Form_Load();
        QVERIFY(t.dialogs.messages.isEmpty());
        QCOMPARE(t.controls().locationSelected(SaveLocation::Folder), option1);
        QCOMPARE(t.controls().locationSelected(SaveLocation::BesideInput), option2);
        QCOMPARE(t.controls().folderBoxEnabled(), option1);
        QVERIFY(t.controls().formatSelected(OutputFormat::Mpeg));
        // Whatever the handlers stored back during the load reads the same.
        if (!unchanged)
            return;
        // toBool compares meanings rather than text, so "true" and "1" read back as true whatever
        // spelling a handler stored.
        if (!stored1.isEmpty())
            QCOMPARE(Settings::toBool(t.settings.Get(QStringLiteral("Option1"), "")), option1);
        if (!stored2.isEmpty())
            QCOMPARE(Settings::toBool(t.settings.Get(QStringLiteral("Option2"), "")), option2);
    }

    // A stored option that is no Boolean is reported at its step; the option keeps the value
    // it had before the settings were read, and the load goes on.
    void nonBooleanOptionIsReported_data()
    {
        QTest::addColumn<QString>("stored1"); // "<none>": the key is missing
        QTest::addColumn<QString>("stored2");
        QTest::addColumn<bool>("option1");
        QTest::addColumn<bool>("option2");
        QTest::addColumn<QList<int>>("lines"); // the reported steps
        const QString none = QStringLiteral("<none>");
        // A mismatch on Option1 is reported as step 138 and one on Option2 as step 140; Option1
        // keeps its default of true.
        QTest::newRow("Option1 yes") << "yes" << none << true << false << QList<int>{138};
        QTest::newRow("Option1 empty") << "" << none << true << false << QList<int>{138};
        QTest::newRow("Option1 spaces") << "  " << none << true << false << QList<int>{138};
        // Option1 stays at its default, then Option2 True selects BesideInput, and the expected
        // values show that this clears Folder.
        QTest::newRow("Option1 yes, Option2 True") << "yes"
                                                   << "True" << false << true << QList<int>{138};
        // Option2 is read only where Option1 did not select itself: restoring a selected Option1
        // stores Option2 as False first.
        QTest::newRow("Option1 False, Option2 yes") << "False"
                                                    << "yes" << false << false << QList<int>{140};
        QTest::newRow("Option1 0, Option2 empty") << "0"
                                                  << "" << false << false << QList<int>{140};
        QTest::newRow("Option1 True, Option2 yes") << "True"
                                                   << "yes" << true << false << QList<int>{};
        // Both reads fail in turn, so there are two reports and the defaults remain: Folder
        // selected, BesideInput not.
        QTest::newRow("both garbage") << "on"
                                      << "off" << true << false << QList<int>{138, 140};
        // Numbers and the words in any case, spaces around them, are Booleans.
        QTest::newRow("2") << "2" << none << true << false << QList<int>{};
        QTest::newRow("true") << "true" << none << true << false << QList<int>{};
        QTest::newRow("FALSE") << "FALSE" << none << false << false << QList<int>{};
        QTest::newRow(" 1 ") << "0"
                             << " 1 " << false << true << QList<int>{};
        QTest::newRow(" 0 ") << " 0 " << none << false << false << QList<int>{};
    }
    void nonBooleanOptionIsReported()
    {
        QFETCH(QString, stored1);
        QFETCH(QString, stored2);
        QFETCH(bool, option1);
        QFETCH(bool, option2);
        QFETCH(QList<int>, lines);
        TestForm t;
        if (stored1 != QLatin1String("<none>"))
            t.settings.Save(QStringLiteral("Option1"), stored1);
        if (stored2 != QLatin1String("<none>"))
            t.settings.Save(QStringLiteral("Option2"), stored2);
        t.form->Form_Load();
        // One message per expected step, checked in the order the steps ran.
        QCOMPARE(t.dialogs.messages.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const FakeDialogs::Message& report = t.dialogs.messages[i];
            QCOMPARE(report.caption, QStringLiteral("Application Error"));
            // Each report starts with the error name, then the location and step, then a blank
            // line.
            QVERIFY2(report.text.startsWith(QStringLiteral("Type mismatch\n") + Location +
                                            QStringLiteral("at line %1\n\n").arg(lines[i])),
                     qPrintable(report.text));
        }
        QCOMPARE(t.controls().locationSelected(SaveLocation::Folder), option1);
        QCOMPARE(t.controls().locationSelected(SaveLocation::BesideInput), option2);
        // The steps after it ran.
        QCOMPARE(t.controls().folderBoxEnabled(), option1);
        // The output folder and column title are set after the option steps, which shows the load
        // went on past a report.
        QCOMPARE(t.controls().outputFolder(), desktopWithSlash());
        QCOMPARE(t.model().columnTitle(), QStringLiteral("FLV File(s)"));
    }

    void storedOutputFolderIsRestored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty stays empty") << "";
        QTest::newRow("folder") << "/srv/videos/out/";
        QTest::newRow("typed without slash") << "/srv/videos/out";
        // A folder whose name is not UTF-8: stored back unchanged, not with replacement marks.
        QTest::newRow("escaped bytes") << PathCodec::decode("/srv/caf\xe9/\xff/");
        // Text shaped like the byte-array marker QSettings writes must come back as that same
        // plain text.
        QTest::newRow("byte array look-alike") << "@ByteArray(/srv/out/)";
    }
    void storedOutputFolderIsRestored()
    {
        QFETCH(QString, stored);
        TestForm t;
        t.settings.Save(QStringLiteral("Output Folder"), stored);
        t.form->Form_Load();
        QCOMPARE(t.controls().outputFolder(), stored);
        QCOMPARE(t.settings.Get(QStringLiteral("Output Folder"), QStringLiteral("<missing>")),
                 stored);
        // Checks the value read from the same settings file name, as a later start would see it.
        QCOMPARE(StoredTextOnNextStart(t.settings.fileName(), QStringLiteral("Output Folder")),
                 stored);
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void handPointerIsLoaded()
    {
        TestForm t;
        const QByteArray cursor = tinyCursor();
        // A file named HAND-M.CUR in the program folder becomes the hand pointer, and its bytes
        // are kept exactly.
        QVERIFY(support::writeRaw(t.programFolder + QStringLiteral("/HAND-M.CUR"), cursor));
        t.form->Form_Load();
        QVERIFY(t.dialogs.messages.isEmpty());
        QCOMPARE(t.controls().handCursorImage(), cursor);
    }

    void unreadableHandPointerIsReportedAtLine106_data()
    {
        // Picks which kind of unusable file the switch puts where the pointer belongs.
        QTest::addColumn<int>("kind");
        QTest::newRow("a folder") << 0;
        QTest::newRow("not a pointer image") << 1;
        QTest::newRow("empty file") << 2;
        QTest::newRow("a fifo") << 3;
    }
    void unreadableHandPointerIsReportedAtLine106()
    {
        QFETCH(int, kind);
        TestForm t;
        const QString path = t.programFolder + QStringLiteral("/HAND-M.CUR");
        switch (kind) {
        case 0:
            QVERIFY(QDir().mkpath(path));
            break;
        case 1:
            QVERIFY(support::writeRaw(path, "GIF89a not a cursor at all"));
            break;
        case 2:
            QVERIFY(support::writeRaw(path, QByteArray()));
            break;
        case 3:
            // Opening a FIFO to read blocks while no writer exists, so this row passes only if the
            // load reports it and does not wait on it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        }
        t.form->Form_Load();
        QCOMPARE(t.dialogs.messages.size(), 1);
        const FakeDialogs::Message& report = t.dialogs.messages[0];
        QCOMPARE(report.caption, QStringLiteral("Application Error"));
        // Pointer failures use the warning icon.
        QCOMPARE(report.icon, Dialogs::Icon::Warning);
        QVERIFY2(report.text.contains(
                     QStringLiteral("\nin Kelvardo2021/08/31.Form1.Form_Load at line 106\n\n")),
                 qPrintable(report.text));
        // The window keeps the standard pointers and the load goes on to its end.
        QVERIFY(t.controls().handCursorImage().isEmpty());
        QCOMPARE(t.controls().outputFolder(), desktopWithSlash());
        QCOMPARE(t.model().columnTitle(), QStringLiteral("FLV File(s)"));
        QVERIFY(t.controls().folderBoxEnabled());
    }

    void handPointerTheUserMayNotRead()
    {
        // Root reads anything, so the load runs again as an unprivileged user.
        if (!CanRunAsNobody())
            QSKIP("needs root and setpriv to switch to an unprivileged user");
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorvane-formload-XXXXXX"));
        QVERIFY(dir.isValid());
        // Mode 0705 lets the unprivileged user enter and list the folder, while the cursor set to
        // 0600 stays readable by the owner only.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        const QString cursor = dir.filePath(QStringLiteral("HAND-M.CUR"));
        QVERIFY(support::writeRaw(cursor, tinyCursor()));
        QVERIFY(QFile::setPermissions(cursor, QFile::ReadOwner | QFile::WriteOwner));

        // Runs this binary's child branch as the unprivileged user; the child prints one
        // "<report>" line per message and then the column title.
        const ChildRun run = RunAsNobody({QStringLiteral("--load-as-child"), dir.path()});
        const QString out = QString::fromUtf8(run.out);
        QVERIFY2(run.started && run.exitCode == 0, run.err.constData());
        // Exactly one report: the pointer failure and nothing else.
        QCOMPARE(out.count(QStringLiteral("<report>")), 1);
        QVERIFY2(out.contains(QStringLiteral("Permission denied")), qPrintable(out));
        // The doubled backslashes match the escaped newlines that loadAsChild prints.
        QVERIFY2(out.contains(QStringLiteral("\\nin Kelvardo2021/08/31.Form1.Form_Load at line "
                                             "106\\n\\n")),
                 qPrintable(out));
        // The column line shows the child's load reached its end after the failure.
        QVERIFY2(out.contains(QStringLiteral("<column>FLV File(s)")), qPrintable(out));
    }

    void homePageOnOneStartInAHundred_data()
    {
        // The number the fake clock hands out as the load's random draw.
        QTest::addColumn<int>("draw");
        QTest::addColumn<bool>("opened");
        // Only 7 opens the home page; 6 and 8 on either side of it show the match is exact.
        QTest::newRow("7 opens") << 7 << true;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("6") << 6 << false;
        QTest::newRow("8") << 8 << false;
        QTest::newRow("100") << 100 << false;
    }
    void homePageOnOneStartInAHundred()
    {
        QFETCH(int, draw);
        QFETCH(bool, opened);
        TestForm t;
        t.clock.randoms.enqueue(draw);
        t.form->Form_Load();
        // The load seeds the random source before it draws.
        QVERIFY(t.clock.seeded);
        QCOMPARE(t.desktop.opened, opened ? QStringList{QLatin1String(HomePage)} : QStringList{});
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void homePageFailureIsReportedAtLine108()
    {
        TestForm t;
        t.clock.randoms.enqueue(7);
        // Makes opening the home page fail, which is reported as step 108 while the load goes on.
        t.desktop.succeed = false;
        t.form->Form_Load();
        QCOMPARE(t.dialogs.messages.size(), 1);
        QVERIFY(t.dialogs.messages[0].text.contains(QStringLiteral("Form_Load at line 108\n\n")));
        QCOMPARE(t.controls().outputFolder(), desktopWithSlash());
    }

    // The pointer step runs before the home page, so the two reports arrive in that order.
    void severalFailuresGiveOneReportEach()
    {
        TestForm t;
        QVERIFY(QDir().mkpath(t.programFolder + QStringLiteral("/HAND-M.CUR")));
        t.clock.randoms.enqueue(7);
        t.desktop.succeed = false;
        t.form->Form_Load();
        QCOMPARE(t.dialogs.messages.size(), 2);
        QVERIFY(t.dialogs.messages[0].text.contains(QStringLiteral("at line 106\n\n")));
        QVERIFY(t.dialogs.messages[1].text.contains(QStringLiteral("at line 108\n\n")));
    }

    // DesktopFolder must match the desktop location with exactly one slash appended.
    void desktopFolderHasTrailingSlash() { QCOMPARE(DesktopFolder(), desktopWithSlash()); }
};

// Loads a form whose program folder is `folder` and prints its reports, for the test above.
static int loadAsChild(const QString& folder)
{
    // A fresh set of fakes and an empty temporary settings file, so the child loads with defaults
    // and only the folder differs.
    FakeServices fakes;
    QTemporaryDir settingsDir;
    SettingsStore settings(settingsDir.filePath(QStringLiteral("Quorvane.conf")));
    Form1 form(fakes.services, settings, folder);
    form.Form_Load();
    QTextStream out(stdout);
    for (const FakeDialogs::Message& m : fakes.dialogs.messages) {
        QString text = m.text;
        // Escaping CR and LF keeps each report on a single "<report>" line, so the parent can
        // count them.
        text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        out << "<report>" << text << "\n";
    }
    // Printed last so the parent can tell the load finished.
    out << "<column>" << form.list().columnTitle() << "\n";
    return 0;
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // AnswerStoredText goes first; it returns true when it has handled this run, and the process
    // then exits.
    if (AnswerStoredText(argc, argv))
        return 0;
    // The child branch needs exactly the flag and a folder, which is decoded from the local 8-bit
    // encoding.
    if (argc == 3 && qstrcmp(argv[1], "--load-as-child") == 0)
        return loadAsChild(QFile::decodeName(argv[2]));
    TestFormLoad test;
    // Sets the source path that QFINDTESTDATA uses, which QTEST_MAIN would otherwise do in a
    // custom main.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_formload.moc"
