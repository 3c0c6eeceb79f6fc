#include "filelist/wildcard.h"

namespace
{

// Code points folded to one case; an unpaired surrogate (an escaped byte) stays itself, so
// two different bytes never fold together.
template <typename Out> void fold(const QString& text, Out& out)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        out.append(QChar::toCaseFolded(c));
    }
}

// Greedy matching that goes back only to the last star: linear in practice, never
// exponential whatever the pattern.
bool matchFolded(const char32_t* s, qsizetype sn, const char32_t* p, qsizetype pn)
{
    qsizetype si = 0, pi = 0, starP = -1, starS = 0;
    while (si < sn) {
        if (pi < pn && p[pi] == U'*') {
            starP = pi++;
            starS = si;
        } else if (pi < pn && (p[pi] == U'?' || p[pi] == s[si])) {
            ++pi;
            ++si;
        } else if (starP >= 0) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < pn && p[pi] == U'*')
        ++pi;
    return pi == pn;
}

} // namespace

Wildcard::Wildcard(const QString& pattern) : trailingDotStar_(pattern.endsWith(QLatin1String(".*")))
{
    fold(pattern, pattern_);
}

bool Wildcard::matches(const QString& name) const
{
    QList<char32_t>& s = name_;
    s.clear();
    fold(name, s);
    const char32_t* p = pattern_.constData();
    if (matchFolded(s.constData(), s.size(), p, pattern_.size()))
        return true;
    return trailingDotStar_ && matchFolded(s.constData(), s.size(), p, pattern_.size() - 2);
}
