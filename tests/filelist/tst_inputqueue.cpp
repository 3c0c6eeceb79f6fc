#include "filelist/inputqueue.h"

#include <QtTest>

class TestInputQueue : public QObject
{
    Q_OBJECT
  private slots:
    void addPathKeepsEveryRowAsGiven()
    {
        InputQueue list;
        list.AddPath("/v/a.flv");
        list.AddPath("/v/a.flv");
        list.AddPath("/v//odd name .FLV");
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.text(1), "/v/a.flv");
        QCOMPARE(list.text(2), "/v/a.flv");
        QCOMPARE(list.text(3), "/v//odd name .FLV");
        QVERIFY(list.ContainsPath("/v/a.flv"));
        QVERIFY(list.ContainsPath("/v//odd name .FLV"));
        QVERIFY(!list.ContainsPath("/v/A.flv"));
        QVERIFY(!list.ContainsPath("/v/a.flv "));
        QVERIFY(!list.ContainsPath(""));
    }
};

QTEST_GUILESS_MAIN(TestInputQueue)
#include "tst_inputqueue.moc"
