/*
 * Builds the closing message of a run: "Done.", or "Stopped." with the converted count, followed
 * by the failures, with at most FailureListLimit of them listed.
 */
#include "conversion/failuresummary.h"

#include "platform/counttext.h"
#include "platform/displaytext.h"

#include <QCoreApplication>

namespace
{

QString FailureLines(int fileCount, const QStringList& failures)
{
    if (failures.isEmpty())
        return {};
    // %n takes fileCount and %1 the number of failures, e.g. "\n25 of 30 files failed:"; the
    // leading newline puts it under the first line.
    QString text = CountText("FailureSummary", "\n%1 of %n files failed:", nullptr, fileCount)
                       .arg(failures.size());
    const qsizetype shown = qMin<qsizetype>(failures.size(), FailureListLimit);
    for (qsizetype i = 0; i < shown; ++i)
        text += QStringLiteral("\n") + DisplayText(failures[i]);
    if (failures.size() > shown)
        text += QCoreApplication::translate("FailureSummary", "\n... and %1 more.")
                    .arg(failures.size() - shown);
    return text;
}

} // namespace

QString FailureSummary(int fileCount, const QStringList& failures)
{
    return QCoreApplication::translate("FailureSummary", "Done.") +
           FailureLines(fileCount, failures);
}

QString StoppedSummary(int converted, int fileCount, const QStringList& failures)
{
    return CountText("FailureSummary", "Stopped.\n%1 of %n files converted.", nullptr, fileCount)
               .arg(converted) +
           FailureLines(fileCount, failures);
}
