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

} // namespace

QString FailureSummary(int fileCount, const QStringList& failedPaths)
{
    QString text = QStringLiteral("Done.");
    if (failedPaths.isEmpty())
        return text;
    const QString noun = fileCount == 1 ? QStringLiteral("file") : QStringLiteral("files");
    text +=
        QStringLiteral("\r\n%1 of %2 %3 failed:").arg(failedPaths.size()).arg(fileCount).arg(noun);
    const qsizetype shown = qMin<qsizetype>(failedPaths.size(), FailureListLimit);
    for (qsizetype i = 0; i < shown; ++i)
        text += QStringLiteral("\r\n") + printable(failedPaths[i]);
    if (failedPaths.size() > shown)
        text += QStringLiteral("\r\n... and %1 more.").arg(failedPaths.size() - shown);
    return text;
}
