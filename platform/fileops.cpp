/*
 * Answers path queries with stat and lstat on the path encoded by PathCodec; an empty path counts
 * as absent.
 */
#include "platform/fileops.h"

#include "platform/pathcodec.h"

#include <sys/stat.h>
#include <unistd.h>

namespace FileOps {

bool PathExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat st {};
    return ::stat(PathCodec::encode(path).constData(), &st) == 0;
}

int Attributes(const QString& path)
{
    if (path.isEmpty())
        return -1;
    const QByteArray native = PathCodec::encode(path);
    struct stat lst {};
    if (::lstat(native.constData(), &lst) != 0)
        return -1;
    // A link takes its type from its target, and a dangling link reports only AttrAlias.
    struct stat st = lst;
    int attrs = 0;
    if (S_ISLNK(lst.st_mode)) {
        attrs |= AttrAlias;
        if (::stat(native.constData(), &st) != 0)
            return attrs;
    }
    if (S_ISDIR(st.st_mode))
        attrs |= AttrDirectory;
    else if (S_ISREG(st.st_mode))
        attrs |= AttrArchive;
    QString name = path;
    while (name.size() > 1 && name.endsWith(QLatin1Char('/')))
        name.chop(1);
    // Trailing slashes are dropped first, so "/a/.b/" is judged by ".b"; "/" leaves an empty name
    // and is never hidden.
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") &&
        name != QLatin1String(".."))
        attrs |= AttrHidden;
    // access() checks the real user's rights and follows links.
    if (::access(native.constData(), W_OK) != 0)
        attrs |= AttrReadOnly;
    return attrs;
}

} // namespace FileOps
