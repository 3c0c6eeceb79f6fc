#pragma once

// QSettings keeps what a process wrote in memory and answers its later reads from there, so a
// text that did not survive the trip to the file still reads back in the same process. What
// the next start will see is read by a fresh run of the test program.

#include "platform/pathcodec.h"
#include "platform/qt/settingsstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>

#include <cstdio>
#include <cstring>

// In the test's main: answers "--stored-text <file> <key>" with the stored text's bytes in hex
// (or "missing"), and returns true; false for any other command line.
inline bool AnswerStoredText(int argc, char* argv[])
{
    if (argc != 4 || std::strcmp(argv[1], "--stored-text") != 0)
        return false;
    SettingsStore store(QFile::decodeName(argv[2]));
    const QString missing = QStringLiteral("\x01missing");
    const QString text = store.Get(QString::fromUtf8(argv[3]), missing);
    if (text == missing)
        std::printf("missing\n");
    else
        std::printf("text %s\n", PathCodec::encode(text).toHex().constData());
    return true;
}

// The text the next start reads from the file under the key; "<missing>" or "<failed>".
inline QString StoredTextOnNextStart(const QString& file, const QString& key)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--stored-text"), file, key});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return QStringLiteral("<failed>");
    QByteArray out = child.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    if (out == "missing")
        return QStringLiteral("<missing>");
    if (!out.startsWith("text "))
        return QStringLiteral("<failed>");
    return PathCodec::decode(QByteArray::fromHex(out.mid(5)));
}
