#pragma once

#include <QString>
#include <QStringList>

// The message at the end of a run. Each failed file is one line, "<path>: <reason>".
inline constexpr int FailureListLimit = 20;

// "Done." alone when every file converted; otherwise "Done." followed by how many of how many
// files failed and the first 20 of them.
QString FailureSummary(int fileCount, const QStringList& failures);

// "Stopped.", how many of the run's files were converted, then the failures as above.
QString StoppedSummary(int converted, int fileCount, const QStringList& failures);
