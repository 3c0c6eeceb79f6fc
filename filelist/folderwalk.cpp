#include "filelist/folderwalk.h"

#include "filelist/namerules.h"
#include "filelist/walkoutput.h"
#include "platform/apperror.h"
#include "platform/pathcodec.h"
#include "platform/pathhelpers.h"
#include "platform/posix/folderlisting.h"

#include <algorithm>

namespace
{

// The steps whose failures the error report quotes; the walk's other steps report nothing.
enum Line {
    LookUpStartingFolder = 116,
    LookUpFinalEntry = 158,
};

} // namespace

void FolderWalk::walk(QStringList& walkList, bool includeSubFolders)
{
    entered_.clear();
    pseudoDevices_.clear();
    Level start;
    start.reserve(walkList.size());
    for (const QString& path : walkList)
        start.push_back({path, true});
    Level next;
    walkLevel(start, next);

    // One level at a time, as deep as the tree goes; each level keeps its own error regimes,
    // and its survivors follow the level above it.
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
    reporting_ = true;
    // An entry that leaves the level does not disturb the pass: the next one moves up.
    qsizetype index = 0;
    while (index < qsizetype(level.size())) {
        if (walkEntry(level, index, below))
            ++index;
    }
}

// Returns false when an entry at or before `index` left the level.
bool FolderWalk::walkEntry(Level& level, qsizetype index, Level& below)
{
    Entry& entry = level[size_t(index)];
    // A path at the limit cannot be opened; the final pass finds that out on its own.
    if (PathCodec::encode(entry.path).size() >= FileSystem::MaxPath)
        return true;
    // Opening the folder looks it up and tells whether it still is one.
    FolderListing folder(entry.path);
    if (!folder.ok() && !FileSystem::FolderExists(entry.path)) {
        entry.state = State::Missing;
        return true;
    }
    out_.turn();
    // Starting entries are looked up afresh; the listing above the others has just read them.
    if (entry.isStart) {
        int err = 0;
        if (!FileSystem::LookUp(WithoutTrailingSeparators(entry.path), &err))
            return startUnreadable(level, index, err);
    }
    return listEntry(level, index, folder, below);
}

bool FolderWalk::startUnreadable(Level& level, qsizetype index, int err)
{
    Entry& entry = level[size_t(index)];
    const AppError error = AppError::fromErrno(err, entry.path);
    if (!reporting_)
        return leaveOut(level, index, error.number());
    out_.report(error.description(), QLatin1String(Location), LookUpStartingFolder);
    // A failed look-up counts as passed: the folder is not descended into.
    entry.state = State::Unchecked;
    return true;
}

bool FolderWalk::listEntry(Level& level, qsizetype index, FolderListing& folder, Level& below)
{
    Entry& entry = level[size_t(index)];
    FileSystem::FileId id;
    if (!folder.id(&id)) {
        reporting_ = false;
        return leaveOut(level, index, AppError::fromErrno(folder.error()).number());
    }
    if (isPseudoDevice(id.device)) {
        entry.state = State::Excluded;
        return true;
    }
    if (!entered_.insert(id).second) {
        entry.state = State::Repeated;
        return true;
    }
    reporting_ = false;
    QList<FolderListing::SubFolder> subFolders;
    try {
        subFolders = folder.subFolders();
    } catch (const AppError& error) {
        return leaveOut(level, index, error.number());
    }
    entry.state = State::Walked;
    appendSubFolders(entry.path, subFolders, below);
    return true;
}

bool FolderWalk::isPseudoDevice(std::uint64_t device)
{
    auto known = pseudoDevices_.find(device);
    if (known == pseudoDevices_.end())
        known = pseudoDevices_.emplace(device, FileSystem::IsPseudoDevice(device)).first;
    return known->second;
}

void FolderWalk::appendSubFolders(const QString& parent, QList<FolderListing::SubFolder> subFolders,
                                  Level& below)
{
    std::sort(subFolders.begin(), subFolders.end(),
              [](const auto& a, const auto& b) { return NameLess(a.name, b.name); });
    for (const FolderListing::SubFolder& sub : subFolders) {
        out_.turn();
        const QString& name = sub.name;
        if (PathCodec::encode(name).size() >= FileSystem::MaxPath)
            continue;
        if (HasUnusableCharacters(name))
            continue;
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // The parent ends with "/"; a doubled separator in it passes on as it is.
        below.push_back({parent + name + QLatin1Char('/'), false});
    }
}

// A folder that cannot be read or is gone leaves the walk list, the first entry equal to it
// that is; any other error leaves it where it is.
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

// The level's folders that still are there and may be walked join the walk list.
void FolderWalk::appendSurvivors(const Level& level, QStringList& out)
{
    for (const Entry& entry : level) {
        switch (entry.state) {
        case State::Missing:
        case State::Excluded:
        case State::Repeated:
            continue;
        case State::Walked:
            // Looked at a moment ago: it is a folder, and not an excluded one.
            out_.turn();
            out.append(entry.path);
            continue;
        case State::Unchecked:
            break;
        }
        if (!FileSystem::FolderExists(entry.path))
            continue;
        out_.turn();
        int err = 0;
        if (!FileSystem::LookUp(WithoutTrailingSeparators(entry.path), &err))
            out_.report(AppError::fromErrno(err, entry.path).description(), QLatin1String(Location),
                        LookUpFinalEntry);
        out.append(entry.path);
    }
}
