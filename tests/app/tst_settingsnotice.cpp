#include "app/settingsnotice.h"
#include "fakedialogs.h"

#include <QtTest>

class TestSettingsNotice : public QObject
{
    Q_OBJECT
  private slots:
    // Told the first time only; the path is shown escaped.
    void toldOncePerStart()
    {
        FakeDialogs dialogs;
        SettingsNotice notice(dialogs, "Quorvane");
        QVERIFY(!notice.told());
        // The path holds a right-to-left override and a newline, and both must appear escaped
        // rather than change how the text is shown.
        const QString path = QString("/home/a/.config/P") + QChar(0x202E) + "\nQuorvane.conf";
        notice.notSaved(path, "Read-only file system");
        // This second failure must not produce a second message.
        notice.notSaved("/other", "Permission denied");
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text,
                 QString("The settings could not be saved to "
                         "/home/a/.config/P\\u202E\\u000AQuorvane.conf: Read-only file system."));
        QCOMPARE(dialogs.messages[0].caption, QString("Quorvane"));
        QVERIFY(notice.told());
    }
};

QTEST_GUILESS_MAIN(TestSettingsNotice)
#include "tst_settingsnotice.moc"
