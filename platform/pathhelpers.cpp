#include "platform/pathhelpers.h"

QChar separatorOf(PathStyle style)
{
    return style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

QString FileNameOfPath(const QString& path, PathStyle style)
{
    const qsizetype at = path.lastIndexOf(separatorOf(style));
    return at < 0 ? path : path.mid(at + 1);
}

QString FolderOfPath(const QString& path, PathStyle style)
{
    const qsizetype at = path.lastIndexOf(separatorOf(style));
    return at < 0 ? QString() : path.left(at + 1);
}

QString WithoutTrailingSeparators(const QString& path, PathStyle style)
{
    const QChar sep = separatorOf(style);
    qsizetype end = path.size();
    while (end > 1 && path[end - 1] == sep)
        --end;
    return path.left(end);
}

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    const QChar sep = QLatin1Char('/');
    qsizetype end = folder.size();
    while (end > 0 && folder[end - 1] == sep)
        --end;
    qsizetype start = 0;
    while (start < name.size() && name[start] == sep)
        ++start;
    return folder.left(end) + sep + name.mid(start);
}

namespace
{

// Non-overlapping pairs become one separator; the result is not scanned again.
QString halvePairs(QStringView text, QChar sep)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        out.append(text[i]);
        if (text[i] == sep && i + 1 < n && text[i + 1] == sep)
            ++i;
    }
    return out;
}

} // namespace

QString HalveDoubledSeparators(const QString& path, PathStyle style)
{
    const QChar sep = separatorOf(style);
    // Nearly every path has no doubled separator and comes back as it is, without a copy. (In
    // Windows style a single leading separator still becomes the two of a network prefix.)
    const QChar pair[] = {sep, sep};
    if (!path.contains(QStringView(pair, 2)) &&
        (style == PathStyle::Posix || !path.startsWith(sep)))
        return path;
    if (path.isEmpty() || path.front() != sep)
        return halvePairs(path, sep);
    qsizetype k = 1;
    while (k < path.size() && path[k] == sep)
        ++k;
    const QString prefix = style == PathStyle::Windows ? QString(2, sep) : QString(sep);
    return prefix + halvePairs(QStringView(path).mid(k), sep);
}
