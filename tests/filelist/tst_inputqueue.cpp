/*
 * Checks that InputQueue.addPath keeps each row exactly as given, duplicates and doubled
 * separators included, and that containsPath matches only the exact text, so case, a trailing
 * space or an empty path make it fail.
 */
#include "filelist/inputqueue.h"

#include <QtTest>

class TestInputQueue : public QObject
{
    Q_OBJECT
  private slots:
    void addPathKeepsEveryRowAsGiven()
    {
        InputQueue list;
        list.addPath("/v/a.flv");
        list.addPath("/v/a.flv");
        list.addPath("/v//odd name .FLV");
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.text(0), "/v/a.flv");
        QCOMPARE(list.text(1), "/v/a.flv");
        QCOMPARE(list.text(2), "/v//odd name .FLV");
        QVERIFY(list.containsPath("/v/a.flv"));
        QVERIFY(list.containsPath("/v//odd name .FLV"));
        QVERIFY(!list.containsPath("/v/A.flv"));
        QVERIFY(!list.containsPath("/v/a.flv "));
        QVERIFY(!list.containsPath(""));
    }
};

QTEST_GUILESS_MAIN(TestInputQueue)
#include "tst_inputqueue.moc"
