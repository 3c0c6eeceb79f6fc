#pragma once

#include <QString>
#include <QStringList>

// The message at the end of a run: "Done." alone when every file converted; otherwise "Done."
// followed by how many of how many files failed and the first 20 of them by name.
inline constexpr int FailureListLimit = 20;

QString FailureSummary(int fileCount, const QStringList& failedPaths);
