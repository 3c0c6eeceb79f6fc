#include "filelist/folderadder.h"

#include "conversion/pathhelpers.h"
#include "filelist/filelist.h"
#include "filelist/folderfiles.h"
#include "filelist/folderwalk.h"
#include "platform/folderpicker.h"
#include "platform/guardedroutine.h"

#include <QStringList>

void FolderAdder::PushButton3_Click()
{
    GuardedRoutine guard(form_.services.dialogs, QLatin1String(Location));
    FileList list(form_.list, form_.controls);
    QString extension;
    QString lastFolder;
    QString chosen;
    QStringList walkList;

    guard.step(100, [&] {
        const QString prompt = QStringLiteral("Enter file extension to load:") +
                               QStringLiteral("\r\r") +
                               QStringLiteral("(* for all files, txt for all txt files, doc for "
                                              "all doc files, etc.)");
        extension = form_.services.dialogs.inputBox(
            prompt, form_.controls.appTitle(),
            form_.settings.Get(QStringLiteral("Extension"), QStringLiteral("flv")));
    });
    if (guard.test(102, [&] { return extension.isEmpty(); }))
        return;
    // Kept exactly as typed: it is both the pattern and next time's default.
    guard.step(104, [&] { form_.settings.Save(QStringLiteral("Extension"), extension); });
    guard.step(106, [&] {
        lastFolder = form_.settings.Get(QStringLiteral("LastFolder"), QString());
        chosen = PickFolder(form_.services.dialogs, QLatin1String(PickFolderPrompt), lastFolder);
    });
    if (guard.test(108, [&] { return chosen.isEmpty(); }))
        return;
    guard.step(333, [&] { lastFolder = chosen; });
    guard.step(334, [&] { form_.settings.Save(QStringLiteral("LastFolder"), lastFolder); });
    guard.step(114, [&] { form_.controls.setPointer(FormControls::PointerBusy); });
    // The root "/" gives "//" here; the paths built from it are repaired below.
    guard.step(116, [&] { walkList = QStringList{chosen + QLatin1Char('/')}; });
    guard.step(118, [&] { FolderWalk(form_.services).GetSubDirectories2016(walkList, true); });

    const QString pattern = QStringLiteral("*.") + extension;
    {
        // The view hears of the queued rows in bunches, not at every turn of the window.
        const ListViewModel::Batch batch(form_.list);
        queueFiles(guard, list, walkList, pattern);
    }
    guard.step(138, [&] { form_.controls.setPointer(FormControls::PointerArrow); });
}

void FolderAdder::queueFiles(GuardedRoutine& guard, FileList& list, const QStringList& walkList,
                             const QString& pattern)
{
    // (120)
    for (const QString& entry : walkList) {
        // Listing a large tree takes a while: the window has its turn at every folder, as it
        // has during the walk.
        form_.services.events.processEvents();
        QString folder;
        QStringList names;
        guard.step(122, [&] { folder = entry.chopped(1); });
        guard.step(124, [&] { names = ListFolderFiles(folder, pattern); });
        // (126)
        for (const QString& name : std::as_const(names)) {
            if (guard.test(128, [&] { return name.startsWith(QLatin1Char('~')); }))
                continue;
            QString path;
            guard.step(130, [&] { path = folder + QLatin1Char('/') + name; });
            // (134) ListFolderFiles has just found it an existing file.
            guard.step(134, [&] {
                if (!IsHiddenArchiveFile(path))
                    list.AddPath(FixDoubleBackslashes(path));
            });
            // (136)
        }
    }
}
