/*
 * Installs the build tree into a temporary prefix with cmake --install once, then checks what
 * lands there. The program folder's files are compared byte for byte with the build's, and the
 * command symlink, desktop entry, icons, metainfo and manual page are checked, each run through an
 * external validator when one is present. The installed program is also started offscreen with a
 * fresh home until it writes its settings record. debianPackage builds a package with cpack,
 * inspects its fields and listing, and stores its path in deb_; lintianIsClean needs that path and
 * skips without it.
 */
#include "filelist/samplefiles.h"
#include "filelist/scramble.h"
#include "platform/qt/qtstylesheethost.h"
#include "realprogram.h"
#include "testform.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#ifndef QUORVANE_CMAKE_COMMAND
// An empty default makes tool() fall back to a PATH search when the build did not configure the
// command.
#define QUORVANE_CMAKE_COMMAND ""
#endif
#ifndef QUORVANE_CPACK_COMMAND
#define QUORVANE_CPACK_COMMAND ""
#endif
#ifndef QUORVANE_PACKAGE_VERSION
#define QUORVANE_PACKAGE_VERSION ""
#endif

namespace
{

// The files that sit beside the program, relative to its folder; programFolder compares each with
// the build's copy.
const QStringList ShippedFiles = {QStringLiteral("HAND-M.CUR"), QStringLiteral("drag.ico"),
                                  QStringLiteral("x/o.cjs")};

// Prefers the configured path when it is executable, otherwise searches PATH; an empty result
// means not found, which callers turn into a skip.
QString tool(const char* configured, const QString& name)
{
    const QString path = QString::fromUtf8(configured);
    if (!path.isEmpty() && QFileInfo(path).isExecutable())
        return path;
    return QStandardPaths::findExecutable(name);
}

// Runs a command to its end; returns its exit code, or -1 when it did not start or finish.
int run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
        int timeoutMs = 300000,
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    // Standard error is merged into the output so a failure message shows both streams.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // A command that fails to start or outlives the timeout is killed and reaped before returning
    // -1, so no process is left behind.
    if (!p.waitForStarted() || !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (output)
        *output = p.readAll();
    // A crash counts as -1 just like a timeout, so callers compare against 0 without telling the
    // cases apart.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a tool's report that are errors or warnings ("E: ..." or "W: ...").
QByteArrayList errorsAndWarnings(const QByteArray& report)
{
    QByteArrayList found;
    // Example: a line '  W: some-tag' is trimmed and kept, while a line with 'W:' in the middle of
    // its text is not.
    for (const QByteArray& line : report.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("E:") || trimmed.startsWith("W:"))
            found << trimmed;
    }
    return found;
}

QStringList sampleNames(const QString& folder)
{
    // Only regular .flv files, sorted by name, so two folders compare as equal lists.
    return QDir(folder).entryList({QStringLiteral("*.flv")}, QDir::Files, QDir::Name);
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT
    QTemporaryDir prefix_;
    // The installed program's folder under the prefix, set in initTestCase.
    QString programDir_;
    // The .flv names from the build's Samples folder, the reference for every later comparison.
    QStringList samples_;
    // Kept as a member so the built package outlives debianPackage for lintianIsClean.
    QTemporaryDir packageDir_;
    QString deb_; // set once debianPackage has built it

  private slots:
    // Runs once before all tests; a skip here skips the whole class, and a failed install fails
    // it.
    void initTestCase()
    {
        const QString cmake = tool(QUORVANE_CMAKE_COMMAND, QStringLiteral("cmake"));
        if (cmake.isEmpty())
            QSKIP("cmake is not available");
        QVERIFY(prefix_.isValid());
        QByteArray output;
        const int code = run(cmake,
                             {QStringLiteral("--install"), QStringLiteral(QUORVANE_BINARY_DIR),
                              QStringLiteral("--prefix"), prefix_.path()},
                             &output);
        QVERIFY2(code == 0, output.constData());
        programDir_ = prefix_.filePath(QStringLiteral("lib/quorvane"));
        samples_ = sampleNames(QStringLiteral(QUORVANE_PROGRAM_DIR "/Samples"));
        // Two or three samples are expected in the build tree.
        QVERIFY(samples_.size() >= 2 && samples_.size() <= 3);
    }

    // The program and every file that lives beside it, as in the build tree.
    void programFolder()
    {
        const QFileInfo program(programDir_ + QStringLiteral("/quorvane"));
        QVERIFY(program.isFile() && program.isExecutable());
        for (const QString& name : ShippedFiles) {
            const QString installed = programDir_ + QLatin1Char('/') + name;
            QVERIFY2(QFileInfo(installed).isFile(), qPrintable(installed));
            QCOMPARE(readAll(installed), readAll(QStringLiteral(QUORVANE_PROGRAM_DIR "/") + name));
        }
        QCOMPARE(sampleNames(programDir_ + QStringLiteral("/Samples")), samples_);
        // Sums the installed samples' sizes for the bound checked below.
        qint64 total = 0;
        for (const QString& name : std::as_const(samples_)) {
            const QString installed = programDir_ + QStringLiteral("/Samples/") + name;
            QCOMPARE(readAll(installed),
                     readAll(QStringLiteral(QUORVANE_PROGRAM_DIR "/Samples/") + name));
            total += QFileInfo(installed).size();
        }
        QVERIFY(total > 50 * 1024 && total < 1024 * 1024);
        // Nothing else: no converted clips or test leftovers from the build tree.
        QCOMPARE(QDir(programDir_ + QStringLiteral("/Samples"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                     .size(),
                 samples_.size());
    }

    void command()
    {
        // The command under bin must be a symbolic link, not a copy.
        const QFileInfo link(prefix_.filePath(QStringLiteral("bin/quorvane")));
        QVERIFY(link.isSymLink());
        // Both Qt calls give the resolved absolute target, so they only prove where the link
        // leads.
        QCOMPARE(link.symLinkTarget(),
                 QFileInfo(programDir_ + QStringLiteral("/quorvane")).canonicalFilePath());
        QCOMPARE(QFile::symLinkTarget(link.filePath()),
                 QFileInfo(programDir_ + QStringLiteral("/quorvane")).canonicalFilePath());
        // readlink returns the stored text itself, which must be the relative path; n is its byte
        // count, since readlink adds no terminator.
        QByteArray target(4096, '\0');
        const auto n = ::readlink(QFile::encodeName(link.filePath()).constData(), target.data(),
                                  target.size());
        QCOMPARE(target.left(n), QByteArray("../lib/quorvane/quorvane"));
    }

    void desktopEntryAndIcons()
    {
        const QByteArray entry =
            readAll(prefix_.filePath(QStringLiteral("share/applications/quorvane.desktop")));
        const QList<QByteArray> lines = entry.split('\n');
        // The group header must be the first line; the listed keys may follow in any order.
        QCOMPARE(lines.first(), QByteArray("[Desktop Entry]"));
        // %F: files opened with Quorvane from a file manager arrive as arguments.
        for (const char* line :
             {"Type=Application", "Name=Quorvane", "Exec=quorvane %F", "TryExec=quorvane",
              "MimeType=video/x-flv;video/flv;", "Icon=quorvane", "Terminal=false"})
            QVERIFY2(lines.contains(QByteArray(line)), line);
        for (const int size : {48, 128, 256}) {
            // Each hicolor size folder must hold a square PNG of exactly that size; a missing file
            // loads as a null image, whose size fails the comparison.
            const QImage icon(prefix_.filePath(
                QStringLiteral("share/icons/hicolor/%1x%1/apps/quorvane.png").arg(size)));
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    // desktop-file-validate reports nothing on the installed entry.
    void desktopEntryValidates()
    {
        const QString validator =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // Tests that need an optional tool skip, naming the package that provides it, instead of
        // failing.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (apt-get install desktop-file-utils)");
        QByteArray output;
        QCOMPARE(run(validator,
                     {prefix_.filePath(QStringLiteral("share/applications/quorvane.desktop"))},
                     &output),
                 0);
        // Exit status 0 is not enough: any printed hint also fails the test.
        QVERIFY2(output.trimmed().isEmpty(), output.constData());
    }

    // The installed pointers load, the installed skin parses, and the Samples are listed.
    void installedFilesServeTheProgram()
    {
        // A null pixmap means the file is missing or Qt could not read its format.
        QVERIFY(!QPixmap(programDir_ + QStringLiteral("/HAND-M.CUR")).isNull());
        QVERIFY(!QPixmap(programDir_ + QStringLiteral("/drag.ico")).isNull());
        QString error;
        // parses() fills error with the reason when the installed skin does not parse.
        QVERIFY2(QtStyleSheetHost::parses(
                     QString::fromUtf8(readAll(programDir_ + QStringLiteral("/x/o.cjs"))), &error),
                 qPrintable(error));

        TestForm t;
        // The form is built against the installed folder, so it finds the installed Samples.
        Form1 form(t.services, t.settings, programDir_);
        form.samples().recordSamples();
        QStringList expected;
        for (const QString& name : std::as_const(samples_))
            expected << programDir_ + QStringLiteral("/Samples/") + name;
        // The Snapshot setting is stored scrambled; unscrambled, it is the absolute sample paths
        // joined by '|', in the same name order as samples_.
        QCOMPARE(UnscrambleText(t.settings.Get(QStringLiteral("Snapshot"), QString()),
                                QLatin1String(SnapshotKey))
                     .split(QLatin1Char('|')),
                 expected);
    }

    // The installed command starts on the offscreen platform as a new user's first start.
    // The load step records the samples after the skin and the hand pointer, and a failure
    // there would hold it in a modal report, so a written record also says those loaded.
    void installedProgramStarts()
    {
        QTemporaryDir home;
        // A fresh home and config folder make this a first start, so the settings file must be
        // created from nothing.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("TMPDIR"), home.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setWorkingDirectory(home.path());
        const QString conf = home.filePath(QStringLiteral("config/Pellimor/Quorvane.conf"));
        // Waits until the settings file gets its record; the program is still running afterwards,
        // as the test then checks.
        QVERIFY(
            StartUntilRecorded(program, prefix_.filePath(QStringLiteral("bin/quorvane")), conf));
        const QString snapshot = SettingsStore(conf).Get(QStringLiteral("Snapshot"), QString());
        // Still running here means the program neither exited nor crashed after writing the
        // record; the test then kills it, since nothing closes its window.
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
        const QByteArray output = program.readAll();
        // Any 'Could not' message in the merged output fails the test, even though the record was
        // written.
        QVERIFY2(!output.contains("Could not"), output.constData());

        QStringList expected;
        for (const QString& name : std::as_const(samples_))
            expected << programDir_ + QStringLiteral("/Samples/") + name;
        QCOMPARE(UnscrambleText(snapshot, QLatin1String(SnapshotKey)).split(QLatin1Char('|')),
                 expected);
    }

    // cpack -G DEB: the package's files and what it depends on.
    void debianPackage()
    {
        const QString cpack = tool(QUORVANE_CPACK_COMMAND, QStringLiteral("cpack"));
        const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
        if (cpack.isEmpty() || dpkgDeb.isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty())
            QSKIP("cpack, dpkg-deb or dpkg-shlibdeps is not available");
        // The package is written to the member directory so it survives until lintianIsClean.
        QTemporaryDir& out = packageDir_;
        QByteArray output;
        const int code =
            run(cpack,
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(QUORVANE_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"),
                 out.path()},
                &output, 540000);
        QVERIFY2(code == 0, output.constData());
        const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // Exactly one package must come out of the fresh directory.
        QCOMPARE(debs.size(), 1);
        const QString deb = out.filePath(debs.first());

        QByteArray fields;
        QCOMPARE(run(dpkgDeb,
                     {QStringLiteral("-f"), deb, QStringLiteral("Package"),
                      QStringLiteral("Architecture"), QStringLiteral("Depends")},
                     &fields),
                 0);
        QVERIFY2(fields.contains("Package: quorvane\n"), fields.constData());
        QByteArray depends;
        QCOMPARE(run(dpkgDeb, {QStringLiteral("-f"), deb, QStringLiteral("Depends")}, &depends), 0);
        QStringList packages;
        // Example: Depends 'ffmpeg, libqt6core6 (>= x)' splits into 'ffmpeg' and 'libqt6core6',
        // dropping the version constraints.
        for (const QByteArray& d : depends.trimmed().split(','))
            packages << QString::fromUtf8(d.trimmed().split(' ').first());
        for (const char* needed :
             {"ffmpeg", "fonts-liberation", "libqt6core6", "libqt6gui6", "libqt6widgets6"})
            QVERIFY2(packages.contains(QLatin1String(needed)), depends.constData());
        // A Wayland session gets a native window.
        QByteArray recommends;
        QCOMPARE(
            run(dpkgDeb, {QStringLiteral("-f"), deb, QStringLiteral("Recommends")}, &recommends),
            0);
        QStringList recommended;
        for (const QByteArray& r : recommends.trimmed().split(','))
            recommended << QString::fromUtf8(r.trimmed().split(' ').first());
        QVERIFY2(recommended.contains(QLatin1String("qt6-wayland")), recommends.constData());
        // Qt's own buttons and dialogs in the user's language.
        QVERIFY2(recommended.contains(QLatin1String("qt6-translations-l10n")),
                 recommends.constData());

        QByteArray listing;
        QCOMPARE(run(dpkgDeb, {QStringLiteral("-c"), deb}, &listing), 0);
        QStringList paths;
        for (const QByteArray& line : listing.split('\n')) {
            // Each listing line holds ' ./' followed by the path; taking everything after the
            // space keeps a symlink's ' -> target', which one expected entry relies on.
            const qsizetype at = line.indexOf(" ./");
            if (at >= 0)
                paths << QString::fromUtf8(line.mid(at + 1));
        }
        QStringList expected = {
            "./usr/lib/quorvane/quorvane",
            "./usr/lib/quorvane/HAND-M.CUR",
            "./usr/lib/quorvane/drag.ico",
            "./usr/lib/quorvane/x/o.cjs",
            "./usr/bin/quorvane -> ../lib/quorvane/quorvane",
            "./usr/share/applications/quorvane.desktop",
            "./usr/share/icons/hicolor/48x48/apps/quorvane.png",
            "./usr/share/icons/hicolor/128x128/apps/quorvane.png",
            "./usr/share/icons/hicolor/256x256/apps/quorvane.png",
            "./usr/share/metainfo/com.pellimor.quorvane.metainfo.xml",
            "./usr/share/man/man1/quorvane.1.gz",
            "./usr/share/doc/quorvane/copyright",
            "./usr/share/doc/quorvane/changelog.gz",
            "./usr/share/lintian/overrides/quorvane",
        };
        for (const QString& name : std::as_const(samples_))
            expected << QStringLiteral("./usr/lib/quorvane/Samples/") + name;
        // Every expected path must appear; the whole listing is printed on failure.
        for (const QString& path : std::as_const(expected))
            QVERIFY2(paths.contains(path), qPrintable(path + "\n" + listing));
        // Nothing may be packaged outside ./usr/ apart from the root entry itself.
        for (const QString& path : std::as_const(paths))
            QVERIFY2(path.startsWith(QLatin1String("./usr/")) || path == QLatin1String("./"),
                     qPrintable(path));
        // Set only after every check has passed, since a failed QVERIFY returns early;
        // lintianIsClean skips otherwise.
        deb_ = deb;
    }

    // lintian finds no error and no warning in the package built above.
    void lintianIsClean()
    {
        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        if (lintian.isEmpty())
            QSKIP("lintian is not installed (apt-get install lintian)");
        if (deb_.isEmpty())
            QSKIP("the package was not built");
        QByteArray report;
        // lintian gets the same nine-minute limit as cpack.
        const int code = run(lintian, {deb_}, &report, 540000);
        // A W: or E: line fails the test even when lintian itself exits with 0.
        QVERIFY2(errorsAndWarnings(report).isEmpty(), report.constData());
        QVERIFY2(code == 0, report.constData());

        // The changelog's latest entry is the package's version.
        const QString parse = QStandardPaths::findExecutable(QStringLiteral("dpkg-parsechangelog"));
        if (parse.isEmpty())
            QSKIP("dpkg-parsechangelog is not installed (apt-get install dpkg-dev)");
        QByteArray version, logged;
        QCOMPARE(run(QStringLiteral("dpkg-deb"),
                     {QStringLiteral("-f"), deb_, QStringLiteral("Version")}, &version),
                 0);
        // -l names the changelog file and -S Version prints the version field of the entry it
        // reads.
        QCOMPARE(run(parse,
                     {QStringLiteral("-l"),
                      QStringLiteral(QUORVANE_SOURCE_DIR "/resources/debian/changelog"),
                      QStringLiteral("-S"), QStringLiteral("Version")},
                     &logged),
                 0);
        // Both outputs end in a newline, so they are trimmed before comparison.
        QCOMPARE(logged.trimmed(), version.trimmed());
    }

    // The metainfo passes appstreamcli on its own and beside the installed desktop entry.
    void appStreamMetainfo()
    {
        const QString appstreamcli = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (appstreamcli.isEmpty())
            QSKIP("appstreamcli is not installed (apt-get install appstream)");
        const QString metainfo =
            prefix_.filePath(QStringLiteral("share/metainfo/com.pellimor.quorvane.metainfo.xml"));
        QVERIFY(QFileInfo(metainfo).isFile());
        // validate checks the file alone, and validate-tree checks the whole prefix, where the
        // desktop entry named by launchable must also be found; --no-net keeps both offline.
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo},
              QStringList{QStringLiteral("validate-tree"), QStringLiteral("--no-net"),
                          prefix_.path()}}) {
            QByteArray report;
            const int code = run(appstreamcli, arguments, &report);
            QVERIFY2(code == 0, report.constData());
            QVERIFY2(errorsAndWarnings(report).isEmpty(), report.constData());
        }
        const QByteArray xml = readAll(metainfo);
        for (const char* part :
             {"<launchable type=\"desktop-id\">quorvane.desktop</launchable>",
              "<mediatype>video/x-flv</mediatype>", "<project_license>GPL-3.0-or-later<",
              "<release version=\"" QUORVANE_PACKAGE_VERSION "\""})
            QVERIFY2(xml.contains(part), part);
    }

    // The manual page renders without a single groff warning and covers what it should.
    void manualPage()
    {
        const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
        if (man.isEmpty())
            QSKIP("man is not installed (apt-get install man-db groff-base)");
        const QString page = prefix_.filePath(QStringLiteral("share/man/man1/quorvane.1.gz"));
        QVERIFY(QFileInfo(page).isFile());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A fixed UTF-8 locale and an 80-column width make the rendered text the same from machine
        // to machine.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        env.insert(QStringLiteral("MANROFFSEQ"), QString());
        // With no pager variables set, no pager can wrap or alter the output.
        env.remove(QStringLiteral("MANPAGER"));
        env.remove(QStringLiteral("PAGER"));

        // As lintian runs it: warnings go to standard error, the page to standard output.
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(man, {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                      QStringLiteral("-l"), page});
        // Waits up to a minute; a page that never finishes rendering fails here.
        QVERIFY(p.waitForFinished(60000));
        const QByteArray warnings = p.readAllStandardError();
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(warnings.isEmpty(), warnings.constData());

        // The text, plain: man drops the bold and underline when not writing to a terminal.
        QString text = QString::fromUtf8(p.readAllStandardOutput());
        // Example: a word broken as 'con', U+2010, newline, indent, 'vert' becomes 'convert', so
        // the checks below can find it.
        text.remove(QRegularExpression(QStringLiteral("\u2010\n\\s*"))); // hyphenated words
        // simplified() turns every run of whitespace into one space, so fragments that span
        // indented lines match with single spaces.
        text = text.simplified();
        for (const char* part : {"quorvane - convert",
                                 "quorvane [FILE|FOLDER]...",
                                 "--help",
                                 "--version",
                                 "EXIT STATUS",
                                 "0 The window was closed",
                                 "2 An unknown option",
                                 "Pellimor/Quorvane.conf",
                                 "[Quorvane]",
                                 "Output Folder",
                                 "Option1",
                                 "Option2",
                                 "Extension",
                                 "LastFolder",
                                 "LastFolderDot",
                                 "Snapshot",
                                 "/usr/lib/quorvane/",
                                 "HAND-M.CUR",
                                 "drag.ico",
                                 "x/o.cjs",
                                 "Samples/",
                                 "ffmpeg(1)"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
    }
};

QTEST_MAIN(TestInstall)
#include "tst_e2e_install.moc"
