#include "conversion/failuresummary.h"

namespace
{

// A name may hold line breaks or other control characters; the list keeps one name a line.
QString printable(QString text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u < 32 || (u >= 127 && u <= 159))
            c = QLatin1Char('?');
    }
    return text;
}

QString FailureLines(int fileCount, const QStringList& failures)
{
    if (failures.isEmpty())
        return {};
    const QString noun = fileCount == 1 ? QStringLiteral("file") : QStringLiteral("files");
    QString text =
        QStringLiteral("\n%1 of %2 %3 failed:").arg(failures.size()).arg(fileCount).arg(noun);
    const qsizetype shown = qMin<qsizetype>(failures.size(), FailureListLimit);
    for (qsizetype i = 0; i < shown; ++i)
        text += QStringLiteral("\n") + printable(failures[i]);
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
