// The catalogue the desktop's language picks, with Qt's own for its buttons: run once per
// language list (tests/CMakeLists.txt), QUORVANE_EXPECT_LANGUAGE naming what must show.
#include "app/commandline.h"
#include "conversion/conversionrun.h"
#include "conversion/desktopreport.h"
#include "conversion/failurereason.h"
#include "conversion/failuresummary.h"
#include "platform/qt/installtranslations.h"

#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

// Expected texts are chosen per language at run time, so one binary checks whichever catalogue the
// environment selects.
class TestTranslations : public QObject
{
    Q_OBJECT

    bool german_ = false;

    // Picks the German or English form by the language read in initTestCase. Both are UTF-8
    // literals, so umlauts and German quotation marks survive the conversion.
    QString expected(const char* english, const char* german) const
    {
        return QString::fromUtf8(german_ ? german : english);
    }

  private slots:
    void initTestCase()
    {
        const QString language = qEnvironmentVariable("QUORVANE_EXPECT_LANGUAGE");
        // Any other value fails initTestCase, and with it every slot. An unset variable reads as
        // empty and fails too, so a run that is set up wrongly cannot pass against the wrong
        // language.
        QVERIFY2(language == "de" || language == "en", "QUORVANE_EXPECT_LANGUAGE is de or en");
        german_ = language == "de";
        // The catalogues must be installed before any translate call or button box is built, which
        // is why this happens before every slot runs.
        InstallTranslations(*QCoreApplication::instance());
    }

    // Our texts, the counts in both forms, and the English exactly as the code has it.
    void programTexts()
    {
        QCOMPARE(QCoreApplication::translate("FailureReason", FailureReason::NotRegularFile),
                 expected("not a regular file", "keine reguläre Datei"));
        QCOMPARE(QCoreApplication::translate("ConversionRun", ConversionRun::NoFilesText),
                 expected("No files added.", "Keine Dateien hinzugefügt."));
        // One and five cover both plural forms of body(converted, failed). With a failure count
        // above zero, a failure clause follows after a comma.
        QCOMPARE(DesktopReport::body(1, 0), expected("1 file converted", "1 Datei konvertiert"));
        QCOMPARE(DesktopReport::body(5, 0), expected("5 files converted", "5 Dateien konvertiert"));
        QCOMPARE(DesktopReport::body(2, 1), expected("2 files converted, 1 failed",
                                                     "2 Dateien konvertiert, 1 fehlgeschlagen"));
        QCOMPARE(DesktopReport::inhibitReason(1),
                 expected("Converting 1 file", "1 Datei wird konvertiert"));
        // With a total of one and an empty list, the text uses the singular "file".
        QCOMPARE(StoppedSummary(1, 1, {}), expected("Stopped.\n1 of 1 file converted.",
                                                    "Angehalten.\n1 von 1 Datei konvertiert."));
        // Three files with one path given: the failure count of one matches that path. The path
        // follows the colon as it is, untranslated.
        QCOMPARE(FailureSummary(3, {"/v/a.flv"}),
                 expected("Done.\n1 of 3 files failed:\n/v/a.flv",
                          "Fertig.\n1 von 3 Dateien fehlgeschlagen:\n/v/a.flv"));
        // The program-name prefix stays the same in both languages, while the quoting marks
        // differ, so the punctuation is part of the translation too.
        QCOMPARE(ParseCommandLine({"--bogus"}).error,
                 expected("quorvane: unknown option '--bogus'",
                          "quorvane: Unbekannte Option „--bogus“"));
    }

    // Qt's own buttons speak the same language, from Qt's catalogue.
    void qtButtons()
    {
        // These texts come from Qt's catalogue, not the program's. Yes and No carry mnemonic
        // ampersands and Cancel has none, and the comparison includes them.
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No |
                             QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), expected("&Yes", "&Ja"));
        QCOMPARE(box.button(QDialogButtonBox::No)->text(), expected("&No", "&Nein"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), expected("Cancel", "Abbrechen"));
    }

    // --help is printed before the window's application object exists.
    void helpOfTheProgram()
    {
        QProcess program;
        // The child inherits this process's environment, so it sees the same language settings as
        // the test.
        program.start(QStringLiteral(QUORVANE_PROGRAM_DIR "/quorvane"), {"--help"});
        // Waits up to 60 seconds, so a hanging child fails here instead of stalling the run.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        // German is checked only by its opening usage line, while English must equal UsageText
        // exactly.
        if (german_)
            QVERIFY2(help.startsWith("Aufruf: quorvane [DATEI|ORDNER]..."), qPrintable(help));
        else
            QCOMPARE(help, UsageText());
    }
};

// QTEST_MAIN creates a QApplication here because widgets are in use, and QDialogButtonBox needs
// one.
QTEST_MAIN(TestTranslations)
#include "tst_gui_translations.moc"
