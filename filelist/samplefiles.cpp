#include "filelist/samplefiles.h"

#include "filelist/filelist.h"
#include "filelist/folderfiles.h"
#include "filelist/scramble.h"
#include "platform/apperror.h"
#include "platform/fileops.h"
#include "platform/guardedroutine.h"

namespace
{

const QString SnapshotSetting = QStringLiteral("Snapshot");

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
    return form_.programFolder + QStringLiteral("/Samples");
}

void SampleFiles::BuildSampleSnapshot()
{
    const QStringList names = sampleFolderNames(samplesFolder());
    QString text;
    for (const QString& name : names)
        text += samplesFolder() + QLatin1Char('/') + name + QLatin1Char('|');
    if (!text.isEmpty())
        text.chop(1);
    text = ScrambleText(text, QLatin1String(SnapshotKey), &form_.services.events);
    form_.settings.Save(SnapshotSetting, text);
}

void SampleFiles::PushButton8_Click()
{
    GuardedRoutine guarded(form_.services.dialogs, QLatin1String(Location));
    FileList list(form_.list, form_.controls);
    guarded.step(100, [&] { LoadSampleFiles(list); });
}

void SampleFiles::LoadSampleFiles(FileList& list)
{
    const QString stored = form_.settings.Get(SnapshotSetting, QString());
    if (!stored.isEmpty()) {
        const QString text =
            UnscrambleText(stored, QLatin1String(SnapshotKey), &form_.services.events);
        for (const QString& path : text.split(QLatin1Char('|'))) {
            if (FileOps::PathExists(path) && !list.ContainsPath(path))
                list.AddPath(path);
        }
    }

    const Dialogs::Answer answer =
        form_.services.dialogs.messageBox(QLatin1String(Question), form_.controls.appTitle(),
                                          Dialogs::Icon::None, Dialogs::Buttons::YesNo);
    if (answer == Dialogs::Answer::Yes)
        form_.services.desktop.openUrl(samplesFolder() + QLatin1Char('/'));
}
