#include "platform/displaytext.h"

namespace
{

bool needsEscape(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x200E || u == 0x200F ||
           (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x2028 ||
           u == 0x2029;
}

QString hex(unsigned value, int digits)
{
    // hex(0xA, 4) gives "000A".
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

} // namespace

QString DisplayText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        // The pair is checked before the ranges below, so a valid pair's low half is never
        // escaped.
        if (QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            shown += text.mid(i, 2);
            ++i;
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            // A byte of a name that is not UTF-8 (see PathCodec); Qt would show it as "?".
            shown += QStringLiteral("\\x") + hex(u - 0xDC00u, 2);
        } else if (needsEscape(u) || QChar::isSurrogate(u)) {
            shown += QStringLiteral("\\u") + hex(u, 4);
        } else {
            shown += QChar(u);
        }
    }
    return shown;
}
