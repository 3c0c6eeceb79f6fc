/*
 * Name checks and the name order used for sorting: first without regard to case, then exact.
 */
#include "filelist/namerules.h"

#include "filelist/wildcard.h"
#include "platform/pathcodec.h"

#include <algorithm>

bool HasUnusableCharacters(const QString& name)
{
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 32 || (u >= 127 && u <= 159) || u == u'?')
            return true;
    }
    return PathCodec::hasEscapedBytes(name);
}

bool NameLess(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    // The exact comparison breaks ties, so "A" sorts before "a" and no two different names compare
    // equal.
    return c != 0 ? c < 0 : a < b;
}

void SortNames(QStringList& names)
{
    std::sort(names.begin(), names.end(), NameLess);
}
