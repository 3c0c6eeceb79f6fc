/*
 * Checks SettingsStore, the file-backed Settings: values passed to Save come back from Get, even
 * through a fresh store on the same file, and sit in a [Quorvane] section. init removes the file
 * before every test, and the no-argument store is steered into the temporary folder through
 * XDG_CONFIG_HOME. The tests also cover the True/False word conversions in Settings, and show that
 * saving an unchanged value leaves the file alone while a failed write throws AppError.
 */
#include "app/settingsstore.h"
#include "platform/apperror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestSettingsStore : public QObject
{
    Q_OBJECT
  private:
    // Lives for the whole test case; its "ini" subfolder holds the file that path-taking stores
    // use, and "xdg" stands in for the user's config home.
    QTemporaryDir config_;
    QString iniPath() const { return config_.filePath(QStringLiteral("ini/Quorvane.conf")); }

  private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // The user's own store follows XDG_CONFIG_HOME; keep it out of the real one.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.filePath(QStringLiteral("xdg"))));
    }
    // Runs before every test, so no test reads keys that another one stored.
    void init() { QFile::remove(iniPath()); }

    void missingKeyGivesDefault()
    {
        SettingsStore store(iniPath());
        QCOMPARE(store.Get(QStringLiteral("Extension"), QStringLiteral("flv")),
                 QStringLiteral("flv"));
        QCOMPARE(store.Get(QStringLiteral("LastFolder"), QString()), QString());
    }

    // A stored empty text is a value, not a missing key: Get returns it instead of the "/desk/"
    // default.
    void storedEmptyStaysEmpty()
    {
        SettingsStore store(iniPath());
        store.Save(QStringLiteral("Output Folder"), QString());
        const QString value = store.Get(QStringLiteral("Output Folder"), QStringLiteral("/desk/"));
        QVERIFY(value.isEmpty());
    }

    // Texts an ini writer could mangle: separators, a leading '@', comment and quote signs,
    // non-ASCII text, control bytes, a boolean-looking word and edge spaces. Each must come back
    // unchanged through a second store.
    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("path with spaces") << "/home/a b/My Videos/";
        QTest::newRow("comma list") << "a, b, c";
        QTest::newRow("at sign first") << "@Variant(x)";
        QTest::newRow("ini specials") << "x=1;y#2 [z] \"q\" \\back";
        QTest::newRow("unicode") << QString::fromUtf8(
            "/home/\xc3\xa9l\xc3\xa8ve/\xe8\xa7\x86\xe9\xa2\x91/");
        QTest::newRow("latin1 scrambled bytes") << QString::fromLatin1("\x01\x7f\xff\xa0|\x80");
        QTest::newRow("words") << "True";
        QTest::newRow("leading and trailing spaces") << "  padded  ";
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, value);
        SettingsStore store(iniPath());
        store.Save(QStringLiteral("Snapshot"), value);
        QCOMPARE(SettingsStore(iniPath()).Get(QStringLiteral("Snapshot"), QStringLiteral("x")),
                 value);
    }

    // Get reads the file on each call, so a write made by another store on the same path shows up
    // in the older store.
    void noCacheBetweenReads()
    {
        SettingsStore store(iniPath());
        store.Save(QStringLiteral("Extension"), QStringLiteral("flv"));
        // Another copy of the program writes in between.
        SettingsStore(iniPath()).Save(QStringLiteral("Extension"), QStringLiteral("mp4 files"));
        QCOMPARE(store.Get(QStringLiteral("Extension"), QString()), QStringLiteral("mp4 files"));
    }

    void keysLiveInTheQuorvaneSection()
    {
        SettingsStore store(iniPath());
        store.Save(QStringLiteral("Option1"), QStringLiteral("False"));
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The raw file text goes into the failure message to show where the key actually landed.
        QVERIFY2(text.contains("[Quorvane]\nOption1=False"), text.constData());
    }

    // The no-argument store uses <config home>/Pellimor/Quorvane.conf, and a second store finds
    // the value there.
    void userStoreIsUnderXdgConfigHome()
    {
        SettingsStore store;
        const QString expected = config_.filePath(QStringLiteral("xdg/Pellimor/Quorvane.conf"));
        QCOMPARE(store.fileName(), expected);
        store.Save(QStringLiteral("Output Folder"), QStringLiteral("/tmp/out/"));
        QVERIFY(QFile::exists(expected));
        QCOMPARE(SettingsStore().Get(QStringLiteral("Output Folder"), QString()),
                 QStringLiteral("/tmp/out/"));
    }

    // Words are read without regard to case and with surrounding spaces ignored; numbers are true
    // when nonzero (-1, 2.5) and false for 0 or 0.0; the empty text and other words such as "yes"
    // are false.
    void booleanReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("lower true") << "true" << true;
        QTest::newRow("upper FALSE") << "FALSE" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("2.5") << "2.5" << true;
        QTest::newRow("0.0") << "0.0" << false;
        QTest::newRow("spaced") << " True " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("garbage") << "yes" << false;
    }
    void booleanReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(Settings::toBool(text), expected);
    }

    // A stored "0" reads as false even though the default passed is "1", because the stored text
    // wins over the default.
    void booleanWords()
    {
        QCOMPARE(Settings::fromBool(true), QStringLiteral("True"));
        QCOMPARE(Settings::fromBool(false), QStringLiteral("False"));
        SettingsStore store(iniPath());
        store.Save(QStringLiteral("Option1"), QStringLiteral("0"));
        QVERIFY(!Settings::toBool(store.Get(QStringLiteral("Option1"), QStringLiteral("1"))));
    }

    // Storing the value a key already holds leaves the file alone (a rewrite replaces it).
    void unchangedValueIsNotRewritten()
    {
        SettingsStore store(iniPath());
        // Inode of the file, or 0 if stat fails; a new inode shows the file was replaced, as a
        // rewrite does.
        const auto inode = [this] {
            struct stat st = {};
            return ::stat(QFile::encodeName(iniPath()).constData(), &st) == 0 ? st.st_ino : 0;
        };
        store.Save(QStringLiteral("Option1"), QStringLiteral("True"));
        const auto first = inode();
        QVERIFY(first != 0);
        store.Save(QStringLiteral("Option1"), QStringLiteral("True"));
        QCOMPARE(inode(), first);
        store.Save(QStringLiteral("Option1"), QStringLiteral("False"));
        QVERIFY(inode() != first);
        QCOMPARE(store.Get(QStringLiteral("Option1"), QString()), QStringLiteral("False"));
        // A new key with the empty text is still written.
        store.Save(QStringLiteral("Extension"), QString());
        QCOMPARE(store.Get(QStringLiteral("Extension"), QStringLiteral("flv")), QString());
    }

    // A folder at the file's path makes the write fail; the error must be PermissionDenied and
    // name the path.
    void failedWriteThrows()
    {
        // A folder where the file should be: the write cannot land.
        const QString path = config_.filePath(QStringLiteral("blocked/Quorvane.conf"));
        QVERIFY(QDir().mkpath(path));
        SettingsStore store(path);
        try {
            store.Save(QStringLiteral("Option1"), QStringLiteral("True"));
            QFAIL("the write did not fail");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), AppError::PermissionDenied);
            QVERIFY(error.description().contains(path));
        }
        // Nothing was stored, so Get falls back to the "1" default.
        QCOMPARE(store.Get(QStringLiteral("Option1"), QStringLiteral("1")), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
