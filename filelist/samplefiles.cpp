#include "filelist/samplefiles.h"

#include "filelist/filelist.h"
#include "filelist/scramble.h"
#include "platform/apperror.h"
#include "platform/fileops.h"
#include "platform/guardedroutine.h"
#include "platform/pathcodec.h"

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>

namespace
{

const QString SnapshotSetting = QStringLiteral("Snapshot");

// Names of the regular files directly in folder that match "*.*", sorted without regard to
// case and then exactly. A missing folder gives no names; any other failure to list it throws.
QStringList sampleFolderNames(const QString& folder)
{
    const QByteArray native = PathCodec::encode(folder);
    DIR* dir = ::opendir(native.constData());
    if (!dir) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            return {};
        throw AppError::fromErrno(err, folder);
    }
    QStringList names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // "*.*": a literal dot somewhere in the name; "." and ".." are folders anyway.
        if (!name.contains('.') || name == "." || name == "..")
            continue;
        struct stat st {
        };
        if (::stat((native + '/' + name).constData(), &st) == 0 && S_ISREG(st.st_mode))
            names << PathCodec::decode(name);
        errno = 0;
    }
    const int err = errno;
    ::closedir(dir);
    if (err != 0)
        throw AppError::fromErrno(err, folder);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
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
