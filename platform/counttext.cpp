/*
 * Translates a count text, and when no catalogue changed it and the count is one, turns the
 * English source singular.
 */
#include "platform/counttext.h"

#include <QCoreApplication>

QString CountText(const char* context, const char* source, const char* disambiguation, int n)
{
    const QString text = QCoreApplication::translate(context, source, disambiguation, n);
    const QString english = QString::fromUtf8(source);
    QString untranslated = english;
    untranslated.replace(QLatin1String("%n"), QString::number(n));
    if (n != 1 || text != untranslated)
        return text;
    QString singular = english;
    // "%n files" becomes "1 file"; any other %n just becomes "1".
    singular.replace(QLatin1String("%n files"), QLatin1String("1 file"));
    return singular.replace(QLatin1String("%n"), QLatin1String("1"));
}
