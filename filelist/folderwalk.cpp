#include "filelist/folderwalk.h"

#include "filelist/namerules.h"
#include "platform/apperror.h"
#include "platform/errorreport.h"
#include "platform/eventpump.h"
#include "platform/folderlisting.h"
#include "platform/pathcodec.h"
#include "platform/pathhelpers.h"

#include <algorithm>

namespace
{

// The step numbers the error report quotes; the walk's other steps report nothing.
enum Line {
    TestExcluded = 116,
    TestFinalEntry = 158,
};

bool isExcludedValue(int attributes)
{
    constexpr int hiddenSystemFolder =
        FileSystem::AttrHidden + FileSystem::AttrSystem + FileSystem::AttrDirectory;
    return attributes == hiddenSystemFolder ||
           attributes == hiddenSystemFolder + FileSystem::AttrAlias;
}

} // namespace

void FolderWalk::GetSubDirectories2016(QStringList& walkList, bool includeSubFolders)
{
    entered_.clear();
    pseudoDevices_.clear();
    // (100)(104)
    Level start;
    start.reserve(walkList.size());
    for (const QString& path : walkList)
        start.push_back({path});
    Level next;
    walkLevel(start, next);

    // (150) One level at a time, as deep as the tree goes; each level keeps its own error
    // regimes, and its survivors follow the level above it.
    QStringList below;
    if (includeSubFolders) {
        while (!next.empty()) {
            Level deeper;
            walkLevel(next, deeper);
            appendSurvivors(next, below);
            next = std::move(deeper);
        }
    } else {
        appendSurvivors(next, below);
    }

    walkList.clear();
    for (const Entry& entry : start)
        walkList.append(entry.path);
    walkList.append(below);
}

void FolderWalk::walkLevel(Level& level, Level& below)
{
    // Errors are reported until the level's first listing begins, and silent after it.
    bool reported = true;
    // (106) An entry that leaves the level does not disturb the pass: the next one moves up.
    qsizetype index = 0;
    while (index < qsizetype(level.size())) {
        if (walkEntry(level, index, below, reported))
            ++index;
    }
}

// Returns false when an entry at or before `index` left the level.
bool FolderWalk::walkEntry(Level& level, qsizetype index, Level& below, bool& reported)
{
    Entry& entry = level[size_t(index)];
    // (110) A path at the limit cannot be opened; the final pass finds that out on its own.
    if (PathCodec::encode(entry.path).size() >= FileSystem::MaxPath)
        return true;
    // (108)(112) Opening the folder looks it up and tells whether it still is one.
    FolderListing folder(entry.path);
    if (!folder.ok() && !FileSystem::FolderExists(entry.path)) {
        entry.state = State::Missing;
        return true;
    }
    // (114)
    events_.processEvents();

    // (116) Starting entries are looked up afresh; for the others the listing above them told
    // whether they are links, and no other bit of theirs is read: this platform never sets
    // "system", so the read-only bit cannot decide between 22 or 1046 and anything else.
    int attributes = 0;
    if (entry.linkKnown < 0) {
        int err = 0;
        attributes = FileSystem::Attributes(WithoutTrailingSeparators(entry.path), &err);
        if (attributes < 0) {
            const AppError error = AppError::fromErrno(err, entry.path);
            if (!reported)
                return leaveOut(level, index, error.number());
            ErrorReport::show(dialogs_, error.description(), QLatin1String(Location), TestExcluded);
            // A failed test counts as passed: the folder is not descended into.
            entry.state = State::Unchecked;
            return true;
        }
    } else {
        attributes =
            FileSystem::AttrDirectory | (entry.linkKnown ? FileSystem::AttrAlias : 0) |
            (FileSystem::IsHiddenName(FileNameOfPath(WithoutTrailingSeparators(entry.path)))
                 ? FileSystem::AttrHidden
                 : 0);
    }
    if (isExcludedValue(attributes) && !FileSystem::IsRootFolder(entry.path)) {
        entry.state = State::Excluded;
        return true;
    }

    // (118) The listing begins.
    FileSystem::FileId id;
    if (!folder.id(&id)) {
        reported = false;
        return leaveOut(level, index, AppError::fromErrno(folder.error()).number());
    }
    auto pseudo = pseudoDevices_.find(id.device);
    if (pseudo == pseudoDevices_.end())
        pseudo = pseudoDevices_.emplace(id.device, FileSystem::IsPseudoDevice(id.device)).first;
    if (pseudo->second) {
        entry.state = State::Excluded;
        return true;
    }
    if (!entered_.insert(id).second) {
        entry.state = State::Repeated;
        return true;
    }
    reported = false;
    QList<FolderListing::SubFolder> subFolders;
    try {
        subFolders = folder.subFolders();
    } catch (const AppError& error) {
        return leaveOut(level, index, error.number());
    }
    std::sort(subFolders.begin(), subFolders.end(),
              [](const auto& a, const auto& b) { return NameLess(a.name, b.name); });
    const QString parent = entry.path;
    entry.state = State::Walked;
    for (const FolderListing::SubFolder& sub : subFolders) {
        // (120)
        events_.processEvents();
        // (122)(124)
        const QString& name = sub.name;
        if (PathCodec::encode(name).size() >= FileSystem::MaxPath)
            continue;
        // (126)
        if (HasUnusableCharacters(name))
            continue;
        // (130)
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // (132)(134)
        below.push_back({parent + name + QLatin1Char('/'), sub.isLink ? 1 : 0});
    }
    return true;
}

// (138..148) A folder that cannot be read (70) or is gone (76) leaves the walk list, the first
// entry equal to it that is; any other error leaves it where it is.
bool FolderWalk::leaveOut(Level& level, qsizetype index, int errorNumber)
{
    Entry& entry = level[size_t(index)];
    if (errorNumber != AppError::PermissionDenied && errorNumber != AppError::PathNotFound) {
        entry.state = State::Walked;
        return true;
    }
    const QString path = entry.path;
    const auto first = std::find_if(level.begin(), level.end(),
                                    [&](const Entry& other) { return other.path == path; });
    level.erase(first);
    return false;
}

// (152..160) The level's folders that still are there and may be walked join the walk list.
void FolderWalk::appendSurvivors(const Level& level, QStringList& out)
{
    for (const Entry& entry : level) {
        switch (entry.state) {
        case State::Missing:
        case State::Excluded:
        case State::Repeated:
            continue;
        case State::Walked:
            // (154..158) Looked at a moment ago: it is a folder, and not an excluded one.
            events_.processEvents();
            out.append(entry.path);
            continue;
        case State::Unchecked:
            break;
        }
        // (154)
        if (!FileSystem::FolderExists(entry.path))
            continue;
        // (156)
        events_.processEvents();
        // (158)
        int err = 0;
        const int attributes = FileSystem::Attributes(WithoutTrailingSeparators(entry.path), &err);
        if (attributes < 0) {
            ErrorReport::show(dialogs_, AppError::fromErrno(err, entry.path).description(),
                              QLatin1String(Location), TestFinalEntry);
        } else if (isExcludedValue(attributes) && !FileSystem::IsRootFolder(entry.path)) {
            continue;
        }
        // (160)
        out.append(entry.path);
    }
}
