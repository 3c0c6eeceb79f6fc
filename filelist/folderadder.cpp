#include "filelist/folderadder.h"

#include "filelist/busypointer.h"
#include "filelist/folderqueue.h"
#include "filelist/folderwalk.h"
#include "platform/dialogs.h"
#include "platform/folderpicker.h"
#include "platform/guardedroutine.h"
#include "platform/settings.h"

#include <QStringList>

namespace
{

// The step numbers the error report quotes (the loop's own are in QueueFolderFiles).
enum Line {
    AskExtension = 100,
    TestNoExtension = 102,
    SaveExtension = 104,
    PickTheFolder = 106,
    TestCancelled = 108,
    TakeFolder = 333,
    SaveFolder = 334,
    ShowBusy = 114,
    StartWalkList = 116,
    WalkFolders = 118,
    ShowArrow = 138,
};

} // namespace

void FolderAdder::PushButton3_Click()
{
    GuardedRoutine guard(dialogs_, QLatin1String(Location));
    QString extension;
    QString lastFolder;
    QString chosen;
    QStringList walkList;

    guard.step(AskExtension, [&] {
        const QString prompt = QStringLiteral("Enter file extension to load:") +
                               QStringLiteral("\r\r") +
                               QStringLiteral("(* for all files, txt for all txt files, doc for "
                                              "all doc files, etc.)");
        extension = dialogs_.inputBox(
            prompt, appTitle_, settings_.Get(QStringLiteral("Extension"), QStringLiteral("flv")));
    });
    if (guard.test(TestNoExtension, [&] { return extension.isEmpty(); }))
        return;
    // Kept exactly as typed: it is both the pattern and next time's default.
    guard.step(SaveExtension, [&] { settings_.Save(QStringLiteral("Extension"), extension); });
    guard.step(PickTheFolder, [&] {
        lastFolder = settings_.Get(QStringLiteral("LastFolder"), QString());
        chosen = PickFolder(dialogs_, QLatin1String(PickFolderPrompt), lastFolder);
    });
    if (guard.test(TestCancelled, [&] { return chosen.isEmpty(); }))
        return;
    guard.step(TakeFolder, [&] { lastFolder = chosen; });
    guard.step(SaveFolder, [&] { settings_.Save(QStringLiteral("LastFolder"), lastFolder); });
    guard.step(ShowBusy, [&] { busy_.setBusy(true); });
    // The root "/" gives "//" here; the paths built from it are repaired as they are queued.
    guard.step(StartWalkList, [&] { walkList = QStringList{chosen + QLatin1Char('/')}; });
    guard.step(WalkFolders,
               [&] { FolderWalk(dialogs_, events_).GetSubDirectories2016(walkList, true); });
    QueueFolderFiles(walkList, QStringLiteral("*.") + extension, queue_, events_, &guard);
    guard.step(ShowArrow, [&] { busy_.setBusy(false); });
}
