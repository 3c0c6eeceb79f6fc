/*
 * Tests the settings store, which keeps keys in one INI-style file. Missing keys give the caller's
 * default, and stored texts of every kind read back unchanged. Saving a value a key already holds
 * leaves the file's inode alone. Paths that are not regular files, or cannot be written, end in
 * AppError rather than a hang. Each SettingsStore is built on a path; with no argument it uses the
 * user's store under XDG_CONFIG_HOME, which initTestCase redirects into a temporary folder. init
 * deletes the file before every case. The same binary also serves as a helper: main handles
 * AnswerStoredText and --use-store first, so notARegularFile can run a risky store in a child
 * process under a timeout.
 */
#include "nextstart.h"
#include "platform/apperror.h"
#include "platform/pathcodec.h"
#include "platform/qt/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace
{

// Gives the inode number of the file at path, or 0 when stat fails; a new inode shows the file was
// replaced by a rewrite.
ino_t inodeOf(const QString& path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT
  private:
    QTemporaryDir config_;
    // The store file used by most cases, inside the temporary folder that lives for the whole run.
    QString iniPath() const { return config_.filePath(QStringLiteral("ini/Quorvane.conf")); }

  private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // The user's own store follows XDG_CONFIG_HOME; keep it out of the real one.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.filePath(QStringLiteral("xdg"))));
    }
    // Runs before every test function, so each one starts with no file and no stored keys.
    void init() { QFile::remove(iniPath()); }

    void missingKeyGivesDefault()
    {
        SettingsStore store(iniPath());
        QCOMPARE(store.Get(QStringLiteral("Extension"), QStringLiteral("flv")),
                 QStringLiteral("flv"));
        // A null default for a missing key comes back as it was given.
        QCOMPARE(store.Get(QStringLiteral("LastFolder"), QString()), QString());
    }

    void storedEmptyStaysEmpty()
    {
        SettingsStore store(iniPath());
        // The saved empty text must win over the default on read, because the key now exists, so
        // "/desk/" is not used.
        store.Save(QStringLiteral("Output Folder"), QString());
        const QString value = store.Get(QStringLiteral("Output Folder"), QStringLiteral("/desk/"));
        QVERIFY(value.isEmpty());
    }

    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("path with spaces") << "/home/a b/My Videos/";
        QTest::newRow("comma list") << "a, b, c";
        // Rows cover texts that INI files treat specially, such as a leading at sign, equals,
        // semicolon, hash, brackets, quotes and backslashes, and leading or trailing spaces,
        // alongside non-ASCII text.
        QTest::newRow("at sign first") << "@Variant(x)";
        QTest::newRow("ini specials") << "x=1;y#2 [z] \"q\" \\back";
        QTest::newRow("unicode") << QString::fromUtf8(
            "/home/\xc3\xa9l\xc3\xa8ve/\xe8\xa7\x86\xe9\xa2\x91/");
        QTest::newRow("latin1 scrambled bytes") << QString::fromLatin1("\x01\x7f\xff\xa0|\x80");
        QTest::newRow("words") << "True";
        QTest::newRow("leading and trailing spaces") << "  padded  ";
        QTest::newRow("ascii") << "/srv/out/";
        QTest::newRow("empty") << "";
        QTest::newRow("utf-8 letters") << QString::fromUtf8("/m\xc3\xbcsic/\xf0\x9f\x8e\xac/");
        // A folder whose name holds bytes that are not UTF-8, as the path codec gives it.
        QTest::newRow("escaped bytes") << PathCodec::decode("/srv/caf\xe9/\xff\x80out/");
        QTest::newRow("escaped bytes and letters")
            << PathCodec::decode("/\xc3\xa9\xe9\xf0\x9f\x8e\xac\xc3/");
        QTest::newRow("only escaped bytes") << PathCodec::decode("\x80");
        QTest::newRow("byte array look-alike") << "@ByteArray(/srv/out/)";
        QTest::newRow("byte array look-alike with escaped bytes")
            << PathCodec::decode("@ByteArray(\xe9)");
        QTest::newRow("variant look-alike") << "@Variant(\\0\\0)";
        QTest::newRow("doubled at") << "@@x";
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, value);
        SettingsStore store(iniPath());
        // The value is checked three ways: by a fresh SettingsStore on the same file, through
        // StoredTextOnNextStart, and by the first store after a second save.
        store.Save(QStringLiteral("Snapshot"), value);
        QCOMPARE(SettingsStore(iniPath()).Get(QStringLiteral("Snapshot"), QStringLiteral("x")),
                 value);
        QCOMPARE(StoredTextOnNextStart(iniPath(), QStringLiteral("Snapshot")), value);
        // Storing it again finds it unchanged and leaves the file alone.
        const ino_t inode = inodeOf(iniPath());
        // A zero inode would mean stat failed, and the comparison below would then prove nothing.
        QVERIFY(inode != 0);
        store.Save(QStringLiteral("Snapshot"), value);
        QCOMPARE(inodeOf(iniPath()), inode);
        QCOMPARE(store.Get(QStringLiteral("Snapshot"), QStringLiteral("x")), value);
    }

    // Texts without escaped bytes are written as before, so files from earlier versions and
    // files written by hand read the same; one with escaped bytes is kept as its bytes.
    void storedForms()
    {
        SettingsStore store(iniPath());
        store.Save(QStringLiteral("Output Folder"), QStringLiteral("/srv/out/"));
        store.Save(QStringLiteral("Extension"), PathCodec::decode("caf\xe9"));
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Keys are percent-encoded in the file, so the space in the key appears as %20, while a
        // plain value is written as its text.
        QVERIFY2(text.contains("Output%20Folder=/srv/out/\n"), text.constData());
        // A text with escaped bytes is stored as an @ByteArray, with those bytes written as hex
        // escapes.
        QVERIFY2(text.contains("Extension=@ByteArray(caf\\xe9)\n"), text.constData());
        file.close();

        // Written by an earlier version or by hand.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is rewritten behind the store's back, with the store's own section header; an
        // @ByteArray value written outside the store still reads as its text.
        file.write("[Quorvane]\nOutput%20Folder=/home/\xc3\xa9l\xc3\xa8ve/\n"
                   "LastFolder=@ByteArray(/tmp/x)\n");
        file.close();
        // The same store object reads the new contents without being rebuilt.
        QCOMPARE(store.Get(QStringLiteral("Output Folder"), QString()),
                 QString::fromUtf8("/home/\xc3\xa9l\xc3\xa8ve/"));
        QCOMPARE(store.Get(QStringLiteral("LastFolder"), QString()), QStringLiteral("/tmp/x"));
    }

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
        // Keys must sit under the store's named section, so its header directly precedes the key
        // rather than a General group.
        QVERIFY2(text.contains("[Quorvane]\nOption1=False"), text.constData());
    }

    void userStoreIsUnderXdgConfigHome()
    {
        SettingsStore store;
        // With no path the store follows XDG_CONFIG_HOME, set in initTestCase, to a fixed
        // subfolder and file name.
        const QString expected = config_.filePath(QStringLiteral("xdg/Pellimor/Quorvane.conf"));
        QCOMPARE(store.fileName(), expected);
        store.Save(QStringLiteral("Output Folder"), QStringLiteral("/tmp/out/"));
        QVERIFY(QFile::exists(expected));
        QCOMPARE(SettingsStore().Get(QStringLiteral("Output Folder"), QString()),
                 QStringLiteral("/tmp/out/"));
    }

    void booleanReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // 1 true, 0 false, -1 type mismatch
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("False") << "False" << 0;
        QTest::newRow("lower true") << "true" << 1;
        QTest::newRow("upper FALSE") << "FALSE" << 0;
        QTest::newRow("mixed case") << "tRuE" << 1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("1") << "1" << 1;
        // Any nonzero number, negative or fractional, reads as true, and zero in any form reads as
        // false.
        QTest::newRow("2") << "2" << 1;
        QTest::newRow("-1") << "-1" << 1;
        QTest::newRow("2.5") << "2.5" << 1;
        QTest::newRow("0.0") << "0.0" << 0;
        // Surrounding spaces are ignored, but an empty or all-space text is a type mismatch, not
        // false.
        QTest::newRow("spaced") << " True " << 1;
        QTest::newRow("spaced number") << " 1 " << 1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("only spaces") << "   " << -1;
        QTest::newRow("garbage") << "yes" << -1;
        QTest::newRow("no") << "no" << -1;
        QTest::newRow("word and number") << "1x" << -1;
        QTest::newRow("two words") << "True False" << -1;
        // nan and inf must throw rather than count as nonzero numbers.
        QTest::newRow("not a number") << "nan" << -1;
        QTest::newRow("infinity") << "inf" << -1;
    }
    void booleanReading()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        try {
            // toBool either returns a value or throws AppError; the expected column says which
            // must happen.
            const bool value = Settings::toBool(text);
            QVERIFY2(expected != -1, "no type mismatch was thrown");
            QCOMPARE(value, expected == 1);
        } catch (const AppError& error) {
            QVERIFY2(expected == -1, qPrintable(error.description()));
            QCOMPARE(error.number(), AppError::TypeMismatch);
            // The number is checked against the literal as well as the enum, so renumbering the
            // enum fails here.
            QCOMPARE(error.number(), 13);
            QCOMPARE(error.description(), QStringLiteral("Type mismatch"));
        }
    }

    void booleanWords()
    {
        QCOMPARE(Settings::fromBool(true), QStringLiteral("True"));
        QCOMPARE(Settings::fromBool(false), QStringLiteral("False"));
        SettingsStore store(iniPath());
        store.Save(QStringLiteral("Option1"), QStringLiteral("0"));
        // The stored "0" reads as false even though the default given is "1", because the key
        // exists.
        QVERIFY(!Settings::toBool(store.Get(QStringLiteral("Option1"), QStringLiteral("1"))));
    }

    // Storing the value a key already holds leaves the file alone (a rewrite replaces it).
    void unchangedValueIsNotRewritten()
    {
        SettingsStore store(iniPath());
        // Works like inodeOf above, but captures this so it can call iniPath.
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
        // Saving False over True must write, so the inode changes, and the new value then reads
        // back.
        QVERIFY(inode() != first);
        QCOMPARE(store.Get(QStringLiteral("Option1"), QString()), QStringLiteral("False"));
        // A new key with the empty text is still written.
        store.Save(QStringLiteral("Extension"), QString());
        QCOMPARE(store.Get(QStringLiteral("Extension"), QStringLiteral("flv")), QString());
    }

    // QSettings opens its file as it is made, and a FIFO there would hold it forever. Every
    // case runs in a child of this test that is ended if it hangs, so a regression fails.
    void notARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("native"); // the user's own store, found through XDG_CONFIG_HOME
        QTest::newRow("fifo") << "fifo" << false;
        QTest::newRow("fifo as the user's store") << "fifo" << true;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to a device") << "device" << false;
        QTest::newRow("link to a device as the user's store") << "device" << true;
        QTest::newRow("link to a fifo") << "fifolink" << false;
    }
    void notARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, native);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString xdg = dir.filePath(QStringLiteral("xdg"));
        // In the native case the node sits where the user's store would be found, and the child
        // gets an empty path so it uses that store.
        const QString path = native ? xdg + QStringLiteral("/Pellimor/Quorvane.conf")
                                    : dir.filePath("Quorvane.conf");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const QByteArray native8 = QFile::encodeName(path);
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(native8.constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("device")) {
            // A null device of the test's own: a store that wrongly wrote through the link
            // would replace this node, never the system's /dev/null.
            const QString device = dir.filePath(QStringLiteral("null"));
            // mknod needs privilege, so without it the case is skipped rather than failed.
            if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, ::makedev(1, 3)) !=
                0)
                QSKIP("cannot make a device node here");
            QVERIFY(QFile::link(device, path));
        } else {
            const QString fifo = dir.filePath(QStringLiteral("pipe"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            // The store path becomes a link to a FIFO, so opening it through the link would reach
            // the pipe.
            QVERIFY(QFile::link(fifo, path));
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), xdg);
        child.setProcessEnvironment(env);
        // The child is this same binary; main sends --use-store to useStore, which prints what
        // each Get and Save did.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--use-store"), native ? QString() : path});
        QVERIFY(child.waitForStarted());
        // A store blocked on the path never finishes; after 60 seconds the child is killed and the
        // case fails instead of hanging the suite.
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
            QFAIL("the settings store hung on the path");
        }
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardError().constData());
        // Reads give the defaults; every write fails as an unwritable file does.
        QVERIFY2(out.contains(QStringLiteral("<get>default\n")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("<save>70 Cannot write the settings file ") + path),
                 qPrintable(out));
        // useStore saves twice, so exactly two failures with error 70 must appear, and no success.
        QCOMPARE(out.count(QStringLiteral("<save>70 ")), 2);
        QVERIFY2(!out.contains(QStringLiteral("<saved>")), qPrintable(out));
        // The path is still what it was.
        QCOMPARE(QFileInfo(path).isFile(), false);
    }

    void failedWriteThrows()
    {
        // A folder where the file should be: the write cannot land.
        const QString path = config_.filePath(QStringLiteral("blocked/Quorvane.conf"));
        // mkpath makes the file's own path a folder, so the save cannot write there.
        QVERIFY(QDir().mkpath(path));
        SettingsStore store(path);
        try {
            store.Save(QStringLiteral("Option1"), QStringLiteral("True"));
            QFAIL("the write did not fail");
        } catch (const AppError& error) {
            // The failure must be PermissionDenied and name the path in its description.
            QCOMPARE(error.number(), AppError::PermissionDenied);
            QVERIFY(error.description().contains(path));
        }
        // The failed save stored nothing, so the default comes back.
        QCOMPARE(store.Get(QStringLiteral("Option1"), QStringLiteral("1")), QStringLiteral("1"));
    }
};

// Reads and writes the store at `path` (the user's own store when empty) and prints what
// happened, for notARegularFile above.
static int useStore(const QString& path)
{
    SettingsStore store = path.isEmpty() ? SettingsStore() : SettingsStore(path);
    QTextStream out(stdout);
    out << "<get>" << store.Get(QStringLiteral("Option1"), QStringLiteral("default")) << "\n";
    // Saves two values in turn; each failure prints its number and description for the parent to
    // count, and each success prints <saved>.
    for (const QString& value : {QStringLiteral("True"), QStringLiteral("default")}) {
        try {
            store.Save(QStringLiteral("Option1"), value);
            out << "<saved>\n";
        } catch (const AppError& error) {
            out << "<save>" << error.number() << " " << error.description() << "\n";
        }
    }
    return 0;
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // AnswerStoredText looks at the arguments first, and the program ends when it handles them;
    // the tests run only when neither helper mode matches.
    if (AnswerStoredText(argc, argv))
        return 0;
    // argv[2] is the store path, possibly empty, read back with the file-name encoding the parent
    // used to pass it.
    if (argc == 3 && qstrcmp(argv[1], "--use-store") == 0)
        return useStore(QFile::decodeName(argv[2]));
    TestSettingsStore test;
    // A hand-written main replaces the usual test macro so the helper modes can run first; qExec
    // then runs the private slots.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settingsstore.moc"
