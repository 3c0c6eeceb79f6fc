#pragma once

// Real folder trees for the folder tests and for timing walks. Trees are made under /tmp with
// every folder reachable by other users, so the same tree can also be walked as "nobody".

#include "asnobody.h"
#include "fakewalkoutput.h"
#include "filelist/folderwalk.h"
#include "platform/pathcodec.h"
#include "testform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <ftw.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

class TestTree
{
  public:
    TestTree() : dir_(QStringLiteral("/tmp/quorvane-tree-XXXXXX"))
    {
        if (dir_.isValid())
            ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
    }

    ~TestTree()
    {
        // Names that are not UTF-8 defeat QDir's removal; remove by bytes, deepest first.
        if (dir_.isValid())
            ::nftw(PathCodec::encode(root()).constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    TestTree(const TestTree&) = delete;
    TestTree& operator=(const TestTree&) = delete;

    bool isValid() const { return dir_.isValid(); }
    // The root folder, without a trailing separator.
    QString root() const { return dir_.path(); }
    // A path below the root; rel is raw bytes, so names need not be UTF-8.
    QString path(const QByteArray& rel = {}) const
    {
        return rel.isEmpty() ? root() : PathCodec::decode(native(rel));
    }
    QByteArray native(const QByteArray& rel) const { return PathCodec::encode(root()) + '/' + rel; }

    // Makes the folder and any missing folder above it.
    bool folder(const QByteArray& rel, mode_t mode = 0755) const
    {
        qsizetype at = 0;
        while ((at = rel.indexOf('/', at + 1)) > 0)
            ::mkdir(native(rel.left(at)).constData(), 0755);
        return ::mkdir(native(rel).constData(), mode) == 0 || errno == EEXIST;
    }
    bool file(const QByteArray& rel, const QByteArray& content = "x") const
    {
        const int at = rel.lastIndexOf('/');
        if (at > 0)
            folder(rel.left(at));
        const int fd = ::open(native(rel).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const bool ok =
            ::write(fd, content.constData(), size_t(content.size())) == ssize_t(content.size());
        return ::close(fd) == 0 && ok;
    }
    bool fifo(const QByteArray& rel) const { return ::mkfifo(native(rel).constData(), 0644) == 0; }
    // A bound Unix socket left behind in the tree.
    bool socket(const QByteArray& rel) const
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray where = native(rel);
        if (size_t(where.size()) >= sizeof(address.sun_path))
            return false;
        std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", where.constData());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(fd);
        return ok;
    }
    bool link(const QByteArray& rel, const QByteArray& target) const
    {
        return ::symlink(target.constData(), native(rel).constData()) == 0;
    }
    bool chmod(const QByteArray& rel, mode_t mode) const
    {
        return ::chmod(native(rel).constData(), mode) == 0;
    }
    bool giveToNobody(const QByteArray& rel) const
    {
        return ::chown(native(rel).constData(), 65534, 65534) == 0;
    }

  private:
    static int removeEntry(const char* path, const struct stat*, int type, FTW*)
    {
        if (type == FTW_DP)
            ::rmdir(path);
        else
            ::unlink(path);
        return 0;
    }

    QTemporaryDir dir_;
};

// Makes `files` empty files spread evenly over `folders` folders below root (root counts as
// one and is made when missing), at most `fanout` sub-folders per folder, so 10,000 folders
// lie four levels deep. Three files in four are ".flv" in varied case, the fourth ".txt", mixed
// within each folder. Returns false when something failed.
inline bool MakeTree(const QString& root, int folders, int files, int fanout = 10)
{
    std::vector<QByteArray> paths;
    paths.reserve(size_t(folders));
    paths.push_back(PathCodec::encode(root));
    if (::mkdir(paths.front().constData(), 0755) != 0 && errno != EEXIST)
        return false;
    for (int i = 1; i < folders; ++i) {
        const QByteArray path = paths[size_t((i - 1) / fanout)] + '/' + QByteArray("d") +
                                QByteArray::number(i).rightJustified(5, '0');
        if (::mkdir(path.constData(), 0755) != 0)
            return false;
        paths.push_back(path);
    }
    static const char* const extensions[] = {"flv", "FLV", "Flv", "txt"};
    // File j goes to folder j % folders; the extension turns with every round of folders too.
    for (int j = 0; j < files; ++j) {
        const QByteArray name = "clip" + QByteArray::number(j).rightJustified(6, '0') + '.' +
                                extensions[(j + j / folders) % 4];
        const QByteArray path = paths[size_t(j % folders)] + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

// How many turns a walk from `start` gives the window, so a test can act right after it;
// *walked, when given, gets the walk list.
inline int WalkYields(const QString& start, QStringList* walked = nullptr)
{
    TestForm dry;
    QStringList walkList{start};
    FakeWalkOutput out(dry.dialogs, dry.events);
    FolderWalk(out).walk(walkList, true);
    if (walked)
        *walked = walkList;
    return dry.events.count;
}
