#include "filelist/namerules.h"

#include "platform/pathcodec.h"

#include <QList>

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

namespace {

// Code points folded to one case; an unpaired surrogate (an escaped byte) stays itself, so
// two different bytes never fold together.
QList<char32_t> folded(const QString& text)
{
    QList<char32_t> out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        out.append(QChar::toCaseFolded(c));
    }
    return out;
}

// Greedy matching that goes back only to the last star: linear in practice, never
// exponential whatever the pattern.
bool matchFolded(const QList<char32_t>& s, const QList<char32_t>& p)
{
    qsizetype si = 0, pi = 0, starP = -1, starS = 0;
    while (si < s.size()) {
        if (pi < p.size() && p.at(pi) == U'*') {
            starP = pi++;
            starS = si;
        } else if (pi < p.size() && (p.at(pi) == U'?' || p.at(pi) == s.at(si))) {
            ++pi;
            ++si;
        } else if (starP >= 0) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p.at(pi) == U'*')
        ++pi;
    return pi == p.size();
}

} // namespace

bool MatchesWildcard(const QString& name, const QString& pattern)
{
    const QList<char32_t> s = folded(name);
    const QList<char32_t> p = folded(pattern);
    if (matchFolded(s, p))
        return true;
    // A trailing ".*" may also stand for no extension at all: "*.*" is every name.
    return pattern.endsWith(QLatin1String(".*")) && matchFolded(s, p.mid(0, p.size() - 2));
}

bool NameLess(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

void SortNames(QStringList& names)
{
    std::sort(names.begin(), names.end(), NameLess);
}
