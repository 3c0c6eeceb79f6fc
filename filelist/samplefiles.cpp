/*
 * Records the Samples folder's file paths as one scrambled, "|"-joined setting. Later it adds back
 * those that still exist and are not queued yet to the input queue, under a guarded routine that
 * reports failures.
 */
#include "filelist/samplefiles.h"

#include "filelist/folderfiles.h"
#include "filelist/inputqueue.h"
#include "filelist/scramble.h"
#include "platform/apperror.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "platform/guardedroutine.h"
#include "platform/pathhelpers.h"
#include "platform/posix/filesystem.h"
#include "platform/settings.h"

#include <QCoreApplication>

namespace
{

// The one step of "Load Sample/Example Files" that the error report quotes.
constexpr int LoadLine = 100;

// The Samples folder's files as the folder adders list them; a missing folder has none.
QStringList sampleFolderNames(const QString& folder)
{
    try {
        return ListFolderFiles(folder, QStringLiteral("*.*"));
    } catch (const AppError& error) {
        // Only a missing folder counts as empty; any other listing error reaches the caller.
        if (error.number() == AppError::PathNotFound)
            return {};
        throw;
    }
}

} // namespace

QString SampleFiles::samplesFolder() const
{
    return JoinPath(programFolder_, QLatin1String(SamplesFolderName));
}

void SampleFiles::recordSamples()
{
    QStringList paths;
    for (const QString& name : sampleFolderNames(samplesFolder()))
        paths << JoinPath(samplesFolder(), name);
    // With no sample files the text is empty, and addSamples then adds nothing.
    const QString text = paths.join(QLatin1Char('|'));
    settings_.save(Setting::Snapshot, ScrambleText(text, QLatin1String(SnapshotKey), &events_));
}

void SampleFiles::loadSamples(InputQueue& queue)
{
    GuardedRoutine guarded(dialogs_, QLatin1String(Location));
    guarded.step(LoadLine, [&] { addSamples(queue); });
}

void SampleFiles::addSamples(InputQueue& queue)
{
    const QString stored = settings_.text(Setting::Snapshot);
    // Checked first because splitting an empty text would still give one empty path.
    if (!stored.isEmpty()) {
        const QString text = UnscrambleText(stored, QLatin1String(SnapshotKey), &events_);
        for (const QString& path : text.split(QLatin1Char('|'))) {
            // Exact-text comparison, so the same file written in a different form is added again.
            if (FileSystem::PathExists(path) && !queue.containsPath(path))
                queue.addPath(path);
        }
    }

    const Dialogs::Answer answer =
        dialogs_.messageBox(QCoreApplication::translate("SampleFiles", Question), appTitle_,
                            Dialogs::Icon::None, Dialogs::Buttons::YesNo);
    // Only Yes opens the folder; the adding above is done either way.
    if (answer == Dialogs::Answer::Yes)
        desktop_.openUrl(samplesFolder() + QLatin1Char('/'));
}
