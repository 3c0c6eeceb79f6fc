#pragma once

// Starting the real program from a test.

#include "platform/qt/settingsstore.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTest>

// Starts the program and waits until its load has written the samples' record into the
// settings file `conf`; true once it has. One start in a hundred stops its load at the report
// that the home page cannot be opened on the offscreen platform, before anything is written:
// such a start is ended and made again, three starts at most. A program that ended is not
// started again.
inline bool StartUntilRecorded(QProcess& program, const QString& path, const QString& conf,
                               int timeoutMs = 120000)
{
    const auto recorded = [&] {
        return !SettingsStore(conf).Get(QStringLiteral("Snapshot"), QString()).isEmpty();
    };
    for (int start = 1; start <= 3; ++start) {
        program.start(path, {});
        if (!program.waitForStarted())
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!recorded() && waited.elapsed() < timeoutMs && program.state() == QProcess::Running)
            QTest::qWait(50);
        if (recorded())
            return true;
        if (program.state() != QProcess::Running)
            return false;
        program.kill();
        program.waitForFinished();
    }
    return false;
}
