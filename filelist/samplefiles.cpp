#include "filelist/samplefiles.h"

#include "filelist/folderfiles.h"
#include "filelist/inputqueue.h"
#include "filelist/scramble.h"
#include "platform/apperror.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "platform/filesystem.h"
#include "platform/guardedroutine.h"
#include "platform/settings.h"

namespace
{

const QString SnapshotSetting = QStringLiteral("Snapshot");

// The one step of "Load Sample/Example Files" that the error report quotes.
constexpr int LoadLine = 100;

// The Samples folder's files as the folder adders list them; a missing folder has none.
QStringList sampleFolderNames(const QString& folder)
{
    try {
        return ListFolderFiles(folder, QStringLiteral("*.*"));
    } catch (const AppError& error) {
        if (error.number() == AppError::PathNotFound)
            return {};
        throw;
    }
}

} // namespace

QString SampleFiles::samplesFolder() const
{
    return programFolder_ + QStringLiteral("/Samples");
}

void SampleFiles::BuildSampleSnapshot()
{
    const QStringList names = sampleFolderNames(samplesFolder());
    QString text;
    for (const QString& name : names)
        text += samplesFolder() + QLatin1Char('/') + name + QLatin1Char('|');
    if (!text.isEmpty())
        text.chop(1);
    text = ScrambleText(text, QLatin1String(SnapshotKey), &events_);
    settings_.Save(SnapshotSetting, text);
}

void SampleFiles::PushButton8_Click(InputQueue& queue)
{
    GuardedRoutine guarded(dialogs_, QLatin1String(Location));
    guarded.step(LoadLine, [&] { LoadSampleFiles(queue); });
}

void SampleFiles::LoadSampleFiles(InputQueue& queue)
{
    const QString stored = settings_.Get(SnapshotSetting, QString());
    if (!stored.isEmpty()) {
        const QString text = UnscrambleText(stored, QLatin1String(SnapshotKey), &events_);
        for (const QString& path : text.split(QLatin1Char('|'))) {
            if (FileSystem::PathExists(path) && !queue.ContainsPath(path))
                queue.AddPath(path);
        }
    }

    const Dialogs::Answer answer = dialogs_.messageBox(
        QLatin1String(Question), appTitle_, Dialogs::Icon::None, Dialogs::Buttons::YesNo);
    if (answer == Dialogs::Answer::Yes)
        desktop_.openUrl(samplesFolder() + QLatin1Char('/'));
}
