// FileNameOfPath, FolderOfPath and HalveDoubledSeparators in both path styles.
//
// Rules:
// - the folder part and the name part put together give the path back; the name holds no
//   separator, the folder part is empty or ends with one;
// - HalveDoubledSeparators works in one pass: a leading run of separators becomes the style's
//   root prefix ("/" or "\\"); every other run of n separators becomes ceil(n/2) of them, so
//   two become one and three become two (one pass); nothing else changes;
// - hence a doubled separator is left (beyond the "\\" prefix) only where the input held a
//   run of three or more, and a well-formed path (no doubled separator; in Windows style it
//   may start with exactly "\\") comes back unchanged;
// - JoinPath puts exactly one "/" between the folder, without its trailing separators, and the
//   name, without its leading ones; an empty folder gives the name; a name without separators
//   is the joined path's file name.

#include "fuzzinput.h"
#include "platform/pathhelpers.h"

namespace
{

// The same rule written as runs of separators rather than pairs.
QString byRuns(const QString& path, PathStyle style)
{
    const QChar sep = separatorOf(style);
    QString out;
    qsizetype i = 0;
    const qsizetype n = path.size();
    if (n > 0 && path[0] == sep) {
        while (i < n && path[i] == sep)
            ++i;
        out = style == PathStyle::Windows ? QString(2, sep) : QString(sep);
    }
    while (i < n) {
        if (path[i] != sep) {
            out.append(path[i++]);
            continue;
        }
        qsizetype run = 0;
        while (i < n && path[i] == sep) {
            ++run;
            ++i;
        }
        out.append(QString((run + 1) / 2, sep));
    }
    return out;
}

// The path without its leading run of separators.
QStringView body(const QString& path, QChar sep)
{
    qsizetype i = 0;
    while (i < path.size() && path[i] == sep)
        ++i;
    return QStringView(path).mid(i);
}

bool hasRun(QStringView text, QChar sep, qsizetype length)
{
    return text.contains(QString(length, sep));
}

bool wellFormed(const QString& path, PathStyle style)
{
    const QChar sep = separatorOf(style);
    if (hasRun(body(path, sep), sep, 2))
        return false;
    qsizetype lead = 0;
    while (lead < path.size() && path[lead] == sep)
        ++lead;
    if (style == PathStyle::Posix)
        return lead <= 1;
    return lead == 0 || lead == 2;
}

QString withoutSeparators(QString text, QChar sep)
{
    return text.remove(sep);
}

void check(const QString& path, PathStyle style)
{
    const QChar sep = separatorOf(style);

    const QString name = FileNameOfPath(path, style);
    const QString folder = FolderOfPath(path, style);
    FUZZ_CHECK(folder + name == path, path, folder + QLatin1Char('|') + name);
    FUZZ_CHECK(!name.contains(sep), path, name);
    FUZZ_CHECK(folder.isEmpty() || folder.endsWith(sep), path, folder);

    const QString fixed = HalveDoubledSeparators(path, style);
    FUZZ_CHECK(fixed == byRuns(path, style), path, fixed);
    FUZZ_CHECK(withoutSeparators(fixed, sep) == withoutSeparators(path, sep), path, fixed);
    if (!hasRun(body(path, sep), sep, 3))
        FUZZ_CHECK(!hasRun(body(fixed, sep), sep, 2), path, fixed);
    if (wellFormed(path, style))
        FUZZ_CHECK(fixed == path, path, fixed);
    if (!path.isEmpty() && path[0] == sep)
        FUZZ_CHECK(fixed.startsWith(style == PathStyle::Windows ? QString(2, sep) : QString(sep)) &&
                       !fixed.startsWith(QString(style == PathStyle::Windows ? 3 : 2, sep)),
                   path, fixed);
}

void checkJoin(const QString& folder, const QString& name)
{
    const QChar sep = QLatin1Char('/');
    const QString joined = JoinPath(folder, name);
    if (folder.isEmpty()) {
        FUZZ_CHECK(joined == name, name, joined);
        return;
    }
    QString head = folder;
    while (head.endsWith(sep))
        head.chop(1);
    QString tail = name;
    while (tail.startsWith(sep))
        tail.remove(0, 1);
    FUZZ_CHECK(joined == head + sep + tail, folder + QLatin1Char('|') + name, joined);
    if (!name.contains(sep))
        FUZZ_CHECK(FileNameOfPath(joined) == name, folder + QLatin1Char('|') + name, joined);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const bool utf16 = input.byte() & 1;
    const QString path = fuzz::text(input.rest(), utf16);
    check(path, PathStyle::Posix);
    check(path, PathStyle::Windows);
    const qsizetype cut = path.isEmpty() ? 0 : qsizetype(size) % (path.size() + 1);
    checkJoin(path.left(cut), path.mid(cut));
    return 0;
}
