#include "conversion/failuresummary.h"

#include "platform/displaytext.h"

namespace
{

QString FailureLines(int fileCount, const QStringList& failures)
{
    if (failures.isEmpty())
        return {};
    const QString noun = fileCount == 1 ? QStringLiteral("file") : QStringLiteral("files");
    QString text =
        QStringLiteral("\n%1 of %2 %3 failed:").arg(failures.size()).arg(fileCount).arg(noun);
    const qsizetype shown = qMin<qsizetype>(failures.size(), FailureListLimit);
    for (qsizetype i = 0; i < shown; ++i)
        text += QStringLiteral("\n") + DisplayText(failures[i]);
    if (failures.size() > shown)
        text += QStringLiteral("\n... and %1 more.").arg(failures.size() - shown);
    return text;
}

} // namespace

QString FailureSummary(int fileCount, const QStringList& failures)
{
    return QStringLiteral("Done.") + FailureLines(fileCount, failures);
}

QString StoppedSummary(int converted, int fileCount, const QStringList& failures)
{
    const QString noun = fileCount == 1 ? QStringLiteral("file") : QStringLiteral("files");
    return QStringLiteral("Stopped.\n%1 of %2 %3 converted.")
               .arg(converted)
               .arg(fileCount)
               .arg(noun) +
           FailureLines(fileCount, failures);
}
