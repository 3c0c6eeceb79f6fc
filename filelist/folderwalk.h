#pragma once

#include "platform/posix/filesystem.h"
#include "platform/posix/folderlisting.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class WalkOutput;

// Expands a walk list (folder paths, each ending with "/") into those folders and every
// folder below them, level by level. Errors go to the output as reports; at its turns the walk
// may be stopped (WalkEnded).
//
// Symbolic links are followed, but a folder (device and inode) already entered in the same
// walk is never entered again and not listed twice, so a link to an ancestor cannot make the
// walk run away. The kernel's own file systems (proc, sysfs, ...) are never entered: their
// links lead back into the real tree under names that are no real paths.
class FolderWalk
{
  public:
    static constexpr const char* Location =
        "in BrenwickTitle2021/08/31.AddFolder.GetSubDirectories2016 ";

    explicit FolderWalk(WalkOutput& out) : out_(out) {}

    // Extends walkList in place: its surviving starting entries, then every reachable
    // sub-folder level by level (only the direct ones when includeSubFolders is false).
    // Unreadable folders are removed with everything below them.
    void walk(QStringList& walkList, bool includeSubFolders);

  private:
    enum class State {
        Unchecked, // not looked at by the walk: the final pass checks it on the spot
        Missing,   // not a folder (any more)
        Excluded,  // on a kernel file system: not descended into
        Repeated,  // a folder this walk has already entered
        Walked     // looked at; still there
    };
    struct Entry {
        QString path;         // ends with "/"
        bool isStart = false; // one of the walk list's own entries
        State state = State::Unchecked;
    };
    using Level = std::vector<Entry>;

    void walkLevel(Level& level, Level& below);
    bool walkEntry(Level& level, qsizetype index, Level& below);
    bool startUnreadable(Level& level, qsizetype index, int err);
    bool listEntry(Level& level, qsizetype index, FolderListing& folder, Level& below);
    bool isPseudoDevice(std::uint64_t device);
    void appendSubFolders(const QString& parent, QList<FolderListing::SubFolder> subFolders,
                          Level& below);
    bool leaveOut(Level& level, qsizetype index, int errorNumber);
    void appendSurvivors(const Level& level, QStringList& out);

    WalkOutput& out_;
    std::set<FileSystem::FileId> entered_;
    // Whether each device met in this walk holds a kernel file system: the mount table is read
    // once per device, not once per folder.
    std::map<std::uint64_t, bool> pseudoDevices_;
    // Errors are reported until the level's first listing begins.
    bool reporting_ = true;
};
