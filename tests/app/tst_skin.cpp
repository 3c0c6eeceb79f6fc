/*
 * Checks how a skin sheet in the program folder is found and applied. SkinFilePath places it at
 * x/o.cjs under that folder, SkinFilePresent decides whether it counts, and ApplySkin first turns
 * on the skin colours in FormState, then reads the file as UTF-8 and hands the text to the style
 * sheet fake. A missing file, a folder or a dangling link leaves the window white and applies
 * nothing; a damaged or unreadable sheet throws AppError after the colours were already set.
 * Form_Load is checked to report a damaged skin and carry on.
 */
#include "app/skin.h"
#include "asnobody.h"
#include "rawfiles.h"
#include "testform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Its exact text must reach the style sheet fake unchanged.
const QString Sheet = QStringLiteral("QPushButton { color: #123456; }\n");

// The skin's folder may not exist yet.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // QVERIFY returns only from this helper, so a failure is recorded but the calling test goes
    // on.
    QVERIFY(support::writeRaw(path, bytes));
}

// Whether this build's load step applies the skin.
} // namespace

class TestSkin : public QObject
{
    Q_OBJECT
  private slots:
    // For "/opt/q" the skin lies at "/opt/q/x/o.cjs".
    void skinPath()
    {
        QCOMPARE(SkinFilePath(QStringLiteral("/opt/q")), QStringLiteral("/opt/q/x/o.cjs"));
    }

    // Without a skin file the window stays white and no sheet is loaded.
    void notPresent_data()
    {
        // "none" creates nothing, "x" creates only the folder, "folder" puts a directory at the
        // skin path, and "dangling" links the skin path to a file that never exists.
        QTest::addColumn<QString>("setup");
        QTest::newRow("no x folder") << "none";
        QTest::newRow("empty x folder") << "x";
        QTest::newRow("o.cjs is a folder") << "folder";
        QTest::newRow("dangling link") << "dangling";
    }
    void notPresent()
    {
        QFETCH(QString, setup);
        TestForm t;
        const QString path = SkinFilePath(t.programFolder);
        if (setup == QLatin1String("x"))
            QVERIFY(QDir().mkpath(t.programFolder + QStringLiteral("/x")));
        else if (setup == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (setup == QLatin1String("dangling")) {
            QVERIFY(QDir().mkpath(t.programFolder + QStringLiteral("/x")));
            QVERIFY(QFile::link(t.programFolder + QStringLiteral("/gone.css"), path));
        }
        QSignalSpy colours(&t.controls(), &FormState::skinColoursChanged);

        ApplySkin(t.controls(), t.styleSheets, t.programFolder);

        // Absence is not an error: no signal, no sheet and no dialog.
        QVERIFY(!SkinFilePresent(path));
        QVERIFY(!t.controls().skinColours());
        QCOMPARE(colours.count(), 0);
        QVERIFY(t.styleSheets.applied.isEmpty());
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // With the file the colours change first, then the sheet is read and applied as it is.
    void present()
    {
        TestForm t;
        writeFile(SkinFilePath(t.programFolder), Sheet.toUtf8());
        // Stays -1 until the signal fires; the lambda records how many sheets had been applied at
        // that moment, so 0 proves the colours change before the sheet is applied.
        int appliedWhenColoured = -1;
        connect(&t.controls(), &FormState::skinColoursChanged, this,
                [&] { appliedWhenColoured = int(t.styleSheets.applied.size()); });

        ApplySkin(t.controls(), t.styleSheets, t.programFolder);

        QVERIFY(t.controls().skinColours());
        QCOMPARE(appliedWhenColoured, 0);
        QCOMPARE(t.styleSheets.applied, QStringList({Sheet}));
    }

    // The non-ASCII comment survives only if the file is decoded as UTF-8.
    void sheetIsReadAsUtf8()
    {
        TestForm t;
        const QString sheet = QStringLiteral("/* Thème ✓ */ QLabel { color: red; }");
        writeFile(SkinFilePath(t.programFolder), sheet.toUtf8());
        ApplySkin(t.controls(), t.styleSheets, t.programFolder);
        QCOMPARE(t.styleSheets.applied, QStringList({sheet}));
    }

    // A symlink to a real sheet elsewhere is followed, and that sheet's text is applied.
    void linkToASheetCounts()
    {
        TestForm t;
        writeFile(t.programFolder + QStringLiteral("/skins/blue.css"), Sheet.toUtf8());
        QVERIFY(QDir().mkpath(t.programFolder + QStringLiteral("/x")));
        QVERIFY(QFile::link(t.programFolder + QStringLiteral("/skins/blue.css"),
                            SkinFilePath(t.programFolder)));
        ApplySkin(t.controls(), t.styleSheets, t.programFolder);
        QCOMPARE(t.styleSheets.applied, QStringList({Sheet}));
    }

    // A sheet the toolkit cannot parse throws after the colours changed, so the window
    // keeps the button-face colours without a skin.
    void damaged()
    {
        TestForm t;
        writeFile(SkinFilePath(t.programFolder), "QPushButton { color: ");
        // Makes the fake reject the sheet, which stands in for a parse failure.
        t.styleSheets.accept = false;
        try {
            ApplySkin(t.controls(), t.styleSheets, t.programFolder);
            QFAIL("a damaged skin must throw");
        } catch (const AppError& e) {
            QVERIFY(e.description().contains(SkinFilePath(t.programFolder)));
            QVERIFY(e.description().contains(QStringLiteral("Could not parse")));
        }
        QVERIFY(t.controls().skinColours());
        QVERIFY(t.styleSheets.applied.isEmpty());
    }

    // Root reads any file, so the unreadable case runs again as nobody.
    void unreadable()
    {
        // As root, mode 0 would not stop the read, so the test reruns itself as nobody through
        // RunAsNobody and passes when that child exits with 0; it is skipped when CanRunAsNobody
        // says this is not possible.
        if (::geteuid() == 0) {
            if (!CanRunAsNobody())
                QSKIP("setpriv is not available to drop root's rights");
            const ChildRun run = RunAsNobody({QStringLiteral("unreadable")});
            QVERIFY2(run.started && run.exitCode == 0, (run.out + run.err).constData());
            return;
        }
        TestForm t;
        const QString path = SkinFilePath(t.programFolder);
        writeFile(path, Sheet.toUtf8());
        // Mode 0 removes all read rights, so opening the file fails with PermissionDenied.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);
        try {
            ApplySkin(t.controls(), t.styleSheets, t.programFolder);
            QFAIL("an unreadable skin must throw");
        } catch (const AppError& e) {
            QCOMPARE(e.number(), AppError::PermissionDenied);
        }
        QVERIFY(t.controls().skinColours());
        QVERIFY(t.styleSheets.applied.isEmpty());
    }

    // Through the load step: a damaged skin is reported at line 100 and the load goes on.
    void damagedSkinReportedByTheLoadStep()
    {
        TestForm t;
        writeFile(SkinFilePath(t.programFolder), "QPushButton { color: ");
        t.styleSheets.accept = false;
        // Form_Load catches the AppError, shows it under "Application Error" with the Form_Load
        // location checked below, and then goes on, so the later caption step still runs.
        t.form->Form_Load();
        QVERIFY(!t.dialogs.messages.isEmpty());
        const auto& report = t.dialogs.messages.first();
        QCOMPARE(report.caption, QStringLiteral("Application Error"));
        QVERIFY2(report.text.contains(
                     QStringLiteral("\nin Kelvardo2021/08/31.Form1.Form_Load at line 100\n\n")),
                 qPrintable(report.text));
        QVERIFY(t.controls().skinColours());
        QCOMPARE(t.controls().caption(), QStringLiteral("Quorvane")); // line 102 ran
    }

    // Without a skin file, Form_Load leaves the colours off and applies no sheet.
    void loadStepWithoutSkinKeepsWhite()
    {
        TestForm t;
        t.form->Form_Load();
        QVERIFY(!t.controls().skinColours());
        QVERIFY(t.styleSheets.applied.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSkin)
#include "tst_skin.moc"
