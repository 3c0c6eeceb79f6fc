/*
 * Checks ShortenedTitle against a table of titles and the result each must give, then against the
 * program's own name. The rows require that a title of two or more words always loses its last
 * word, and that words keep coming off until 40 or fewer characters remain. A single word comes
 * back whole, and so does a title whose first word alone is over 40.
 */
#include "app/apptitle.h"
#include "platform/programname.h"

#include <QtTest>

class TestAppTitle : public QObject
{
    Q_OBJECT
  private slots:
    void shortening_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        // 56 characters: words come off the end until 40 or fewer remain.
        QTest::newRow("56 chars") << "Quorvane FLV to AVI and MPEG Batch Converter by Pellimor"
                                  << "Quorvane FLV to AVI and MPEG Batch";
        // 24 characters, well under 40, yet the last word still goes.
        QTest::newRow("short loses last word") << "Quorvane Batch Converter"
                                               << "Quorvane Batch";
        QTest::newRow("exactly 40 loses last word") << "Quorvane converts FLV to AVI or MPEG now"
                                                    << "Quorvane converts FLV to AVI or MPEG";
        QTest::newRow("41 cut once") << "Quorvane converts FLV files to AVI or MPG"
                                     << "Quorvane converts FLV files to AVI or";
        QTest::newRow("one word") << "Quorvane"
                                  << "Quorvane";
        // The first word is 43 characters, over 40 even alone, so the whole title comes back
        // unchanged, last words included.
        QTest::newRow("first word too long")
            << "QuorvaneConvertsFlashVideoToAviAndMpegFiles in batches"
            << "QuorvaneConvertsFlashVideoToAviAndMpegFiles in batches";
        QTest::newRow("trailing space") << "Quorvane "
                                        << "Quorvane";
        QTest::newRow("two words") << "Quorvane Converter"
                                   << "Quorvane";
        QTest::newRow("empty") << ""
                               << "";
    }
    void shortening()
    {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(ShortenedTitle(title), expected);
    }

    // ProgramName must come through untouched, as the one-word row requires of any single word.
    void productTitleIsKeptWhole()
    {
        const QString title = ShortenedTitle(QLatin1String(ProgramName));
        QCOMPARE(title, QStringLiteral("Quorvane"));
    }
};

QTEST_GUILESS_MAIN(TestAppTitle)
#include "tst_apptitle.moc"
