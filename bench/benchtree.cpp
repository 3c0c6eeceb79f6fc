/*
 * Builds and lists the generated tree on disk. make takes every folder path from folders and every
 * file name from namesIn, creating each folder and then its empty files, and writes the stamp file
 * last. files walks the same two helpers in the same order, so its list matches what make wrote
 * without reading the disk.
 */
#include "benchtree.h"

#include "platform/pathcodec.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BenchTree
{

namespace
{

QString stampPath(const QString& root)
{
    return root + QStringLiteral("/.complete");
}

// Level 1 first, then level 2 below each level-1 folder in turn: the walk's order.
QStringList folders(const QString& root)
{
    QStringList out;
    for (int a = 0; a < TopFolders; ++a)
        out << root + QStringLiteral("/top-%1").arg(a, 3, 10, QLatin1Char('0'));
    // Level 2 is built from out[a], which still holds the level-1 paths because they were appended
    // first; a=2, b=7 gives top-002/sub-007.
    for (int a = 0; a < TopFolders; ++a) {
        for (int b = 0; b < SubFolders; ++b)
            out << out[a] + QStringLiteral("/sub-%1").arg(b, 3, 10, QLatin1Char('0'));
    }
    return out;
}

// The names of one folder's files, numbered through the whole tree; FLV first, as the
// stable name order puts "clip" before "notes".
QStringList namesIn(int folderIndex)
{
    QStringList names;
    // Numbers run on across folders: folder 3 starts at 15, giving clip-000015 to clip-000019 and
    // notes-000015 to notes-000019.
    const int first = folderIndex * FlvPerFolder;
    for (int i = 0; i < FlvPerFolder; ++i)
        names << QStringLiteral("clip-%1.flv").arg(first + i, 6, 10, QLatin1Char('0'));
    for (int i = 0; i < OtherPerFolder; ++i)
        names << QStringLiteral("notes-%1.txt").arg(first + i, 6, 10, QLatin1Char('0'));
    return names;
}

bool touch(const QString& path)
{
    // The file is opened only to create it and is closed at once, so a new file stays empty.
    const int fd =
        ::open(PathCodec::encode(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

bool make(const QString& root)
{
    if (QFile::exists(stampPath(root)))
        return true;
    if (QDir(root).exists() && !QDir(root).removeRecursively())
        return false;
    if (!QDir().mkpath(root))
        return false;
    const QStringList all = folders(root);
    for (qsizetype f = 0; f < all.size(); ++f) {
        // A single-level mkdir is enough: in folders' order, every parent comes before its
        // children.
        if (::mkdir(PathCodec::encode(all[f]).constData(), 0755) != 0)
            return false;
        for (const QString& name : namesIn(int(f))) {
            if (!touch(all[f] + QLatin1Char('/') + name))
                return false;
        }
    }
    // The stamp comes last. A run stopped partway leaves no stamp, so the next make removes the
    // partial tree and builds it again.
    return touch(stampPath(root));
}

QStringList files(const QString& root)
{
    QStringList out;
    out.reserve(Files);
    const QStringList all = folders(root);
    for (qsizetype f = 0; f < all.size(); ++f) {
        for (const QString& name : namesIn(int(f)))
            out << all[f] + QLatin1Char('/') + name;
    }
    return out;
}

} // namespace BenchTree
