#include "platform/pathcodec.h"

#include <algorithm>

namespace PathCodec
{

namespace
{

// Length of the valid UTF-8 sequence starting at p (1..4), or 0 when it is not valid; cp gets
// its code point.
int validSequence(const unsigned char* p, qsizetype left, char32_t& cp)
{
    const unsigned char c = p[0];
    cp = c;
    if (c < 0x80)
        return 1;
    int len = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (left < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF)
        return 0;
    return len;
}

} // namespace

QString decode(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    // Valid UTF-8 (nearly every name) converts in one go; only a name with bytes that are not
    // needs the escapes below.
    qsizetype valid = 0;
    char32_t ignored = 0;
    while (valid < n) {
        const int len = validSequence(p + valid, n - valid, ignored);
        if (len == 0)
            break;
        valid += len;
    }
    // QString::fromUtf8 drops a U+FEFF at the very start, which a name may begin with.
    if (valid == n && !bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        char32_t cp = 0;
        const int len = validSequence(p + i, n - i, cp);
        if (len == 0) {
            out.append(QChar(char16_t(0xDC00 + p[i])));
            ++i;
            continue;
        }
        // Not through QString::fromUtf8: it drops a U+FEFF at the start of what it is given.
        if (QChar::requiresSurrogates(cp)) {
            out.append(QChar(QChar::highSurrogate(cp)));
            out.append(QChar(QChar::lowSurrogate(cp)));
        } else {
            out.append(QChar(char16_t(cp)));
        }
        i += len;
    }
    return out;
}

QByteArray encode(const QString& path)
{
    // Without any surrogate (nearly every name) the plain conversion is already exact.
    if (std::none_of(path.cbegin(), path.cend(), [](QChar c) { return c.isSurrogate(); }))
        return path.toUtf8();
    QByteArray out;
    out.reserve(path.size() * 3);
    const qsizetype n = path.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = path.at(i).unicode();
        if (u >= 0xDC80 && u <= 0xDCFF) {
            out.append(char(u - 0xDC00));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n &&
                   QChar::isLowSurrogate(path.at(i + 1).unicode())) {
            out.append(path.mid(i, 2).toUtf8());
            ++i;
        } else {
            out.append(QString(QChar(u)).toUtf8());
        }
    }
    return out;
}

bool hasEscapedBytes(const QString& path)
{
    const qsizetype n = path.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = path.at(i).unicode();
        // The second half of a real pair (U+1F4A5 is D83D DCA5) is no escaped byte.
        if (QChar::isHighSurrogate(u) && i + 1 < n && path.at(i + 1).isLowSurrogate())
            ++i;
        else if (u >= 0xDC80 && u <= 0xDCFF)
            return true;
    }
    return false;
}

} // namespace PathCodec
