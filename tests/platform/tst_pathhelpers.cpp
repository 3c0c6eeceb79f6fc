/*
 * Data-driven Qt tests pin down the path helpers for Windows and POSIX styles: halving doubled
 * separators, splitting a path into file name and folder, trimming trailing separators, and
 * joining a folder with a name. A test on the real disk also checks FileSystem::FolderExists. Each
 * _data method builds a table whose rows the matching slot reads through QFETCH, so the column
 * names and types added there must match the QFETCH calls exactly. The style column carries
 * PathStyle as an int, and each slot casts it back with PathStyle(style) before calling the
 * helper.
 */
#include "platform/pathhelpers.h"
#include "platform/posix/filesystem.h"
#include "rawfiles.h"

#include <QTemporaryDir>
#include <QtTest>

class TestPathHelpers : public QObject
{
    Q_OBJECT
  private slots:
    void fixDoubleBackslashes_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // PathStyle travels through the table as a plain int, a type QtTest already knows, so the
        // enum needs no metatype registration.
        const int w = int(PathStyle::Windows);
        const int p = int(PathStyle::Posix);
        // clang-format off
        QTest::newRow("win drive root join") << w << R"(C:\\clip.avi)" << R"(C:\clip.avi)";
        // A run of separators is halved, not collapsed to one: here three become two, and in the
        // next row four also become two.
        QTest::newRow("win three become two") << w << R"(C:\out\\\clip.avi)" << R"(C:\out\\clip.avi)";
        QTest::newRow("win four become two") << w << R"(C:\a\\\\b)" << R"(C:\a\\b)";
        // A share prefix keeps both leading backslashes while a doubled separator later in the
        // path is halved; three leading backslashes come down to two in the row after.
        QTest::newRow("win share") << w << R"(\\server\share\\clip.avi)" << R"(\\server\share\clip.avi)";
        QTest::newRow("win three leading") << w << R"(\\\server\clip.avi)" << R"(\\server\clip.avi)";
        QTest::newRow("win one leading") << w << R"(\clip.avi)" << R"(\\clip.avi)";
        QTest::newRow("win two only") << w << R"(\\)" << R"(\\)";
        QTest::newRow("win empty") << w << "" << "";
        QTest::newRow("win well formed") << w << R"(C:\videos\a.flv)" << R"(C:\videos\a.flv)";
        QTest::newRow("posix well formed") << p << "/home/a/clip.flv" << "/home/a/clip.flv";
        QTest::newRow("posix doubled") << p << "/a//b" << "/a/b";
        // A leading run of three slashes becomes one, while three in the middle of the path become
        // two, as the rows below show.
        QTest::newRow("posix leading run") << p << "///a/b" << "/a/b";
        QTest::newRow("posix root join") << p << "//clip.avi" << "/clip.avi";
        QTest::newRow("posix three become two") << p << "/out///clip.avi" << "/out//clip.avi";
        // With POSIX style a path of only separators keeps one slash, and an empty input stays
        // empty.
        QTest::newRow("posix slashes only") << p << "//" << "/";
        QTest::newRow("posix relative") << p << "a//b" << "a/b";
        QTest::newRow("posix empty") << p << "" << "";
        // clang-format on
    }
    void fixDoubleBackslashes()
    {
        QFETCH(int, style);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(HalveDoubledSeparators(input, PathStyle(style)), expected);
    }

    void nameAndFolder_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        const int w = int(PathStyle::Windows);
        const int p = int(PathStyle::Posix);
        // clang-format off
        QTest::newRow("win file") << w << R"(C:\videos\clip.flv)" << "clip.flv" << R"(C:\videos\)";
        QTest::newRow("win bare") << w << "clip.flv" << "clip.flv" << "";
        QTest::newRow("win folder") << w << R"(C:\videos\)" << "" << R"(C:\videos\)";
        QTest::newRow("win root") << w << R"(C:\clip.flv)" << "clip.flv" << R"(C:\)";
        QTest::newRow("posix file") << p << "/home/u/clip.flv" << "clip.flv" << "/home/u/";
        QTest::newRow("posix bare") << p << "clip.flv" << "clip.flv" << "";
        QTest::newRow("posix folder") << p << "/home/u/" << "" << "/home/u/";
        QTest::newRow("posix root") << p << "/clip.flv" << "clip.flv" << "/";
        // clang-format on
    }
    void nameAndFolder()
    {
        QFETCH(int, style);
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QCOMPARE(FileNameOfPath(path, PathStyle(style)), name);
        QCOMPARE(FolderOfPath(path, PathStyle(style)), folder);
    }

    void withoutTrailingSeparators_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const int w = int(PathStyle::Windows);
        const int p = int(PathStyle::Posix);
        // clang-format off
        QTest::newRow("posix none") << p << "/home/u" << "/home/u";
        QTest::newRow("posix one") << p << "/home/u/" << "/home/u";
        // A trailing run is removed entirely, but the root alone, or a run made only of slashes,
        // is kept as a single slash.
        QTest::newRow("posix run") << p << "/home/u///" << "/home/u";
        QTest::newRow("posix root") << p << "/" << "/";
        QTest::newRow("posix root run") << p << "///" << "/";
        QTest::newRow("posix empty") << p << "" << "";
        QTest::newRow("win one") << w << R"(C:\videos\)" << R"(C:\videos)";
        // With Windows style only a backslash counts as a trailing separator here, so a trailing
        // forward slash stays.
        QTest::newRow("win slash kept") << w << "C:/videos/" << "C:/videos/";
        // clang-format on
    }
    void withoutTrailingSeparators()
    {
        QFETCH(int, style);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(WithoutTrailingSeparators(path, PathStyle(style)), expected);
    }

    void joinPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("plain") << "/out" << "clip.avi" << "/out/clip.avi";
        QTest::newRow("folder ends with separator") << "/out/" << "clip.avi" << "/out/clip.avi";
        QTest::newRow("name starts with separator") << "/out" << "/clip.avi" << "/out/clip.avi";
        QTest::newRow("both") << "/out//" << "//clip.avi" << "/out/clip.avi";
        QTest::newRow("root") << "/" << "clip.avi" << "/clip.avi";
        QTest::newRow("root and separator") << "/" << "/clip.avi" << "/clip.avi";
        // An empty folder adds no separator, but an empty name still leaves the joining slash.
        QTest::newRow("empty folder") << "" << "clip.avi" << "clip.avi";
        QTest::newRow("relative") << "videos" << "clip.avi" << "videos/clip.avi";
        QTest::newRow("inner doubles kept") << "/a//b" << "c/d" << "/a//b/c/d";
        QTest::newRow("empty name") << "/out" << "" << "/out/";
        // clang-format on
    }
    void joinPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(JoinPath(folder, name), expected);
    }

    void folderExists()
    {
        // The file inside the folder is written only later, so the first check on it covers a
        // missing path and the second a regular file; a trailing slash on the folder and an empty
        // QString are checked too.
        QTemporaryDir dir;
        const QString file = dir.filePath("clip.flv");
        QVERIFY(FileSystem::FolderExists(dir.path()));
        QVERIFY(FileSystem::FolderExists(dir.path() + "/"));
        QVERIFY(!FileSystem::FolderExists(file));
        QVERIFY(!FileSystem::FolderExists(QString()));
        // Once the file exists FolderExists must still reject it, because it is not a folder.
        QVERIFY(support::writeRaw(file));
        QVERIFY(!FileSystem::FolderExists(file));
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPathHelpers)
#include "tst_pathhelpers.moc"
