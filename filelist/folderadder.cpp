#include "filelist/folderadder.h"

#include "filelist/busypointer.h"
#include "filelist/folderqueue.h"
#include "filelist/folderwalk.h"
#include "filelist/walkrunner.h"
#include "platform/dialogs.h"
#include "platform/guardedroutine.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{

// The steps that can fail, by the line the error report quotes (the listing's own is in
// QueueFolderFiles).
enum Line {
    AskExtension = 100,
    SaveExtension = 104,
    PickTheFolder = 106,
    SaveFolder = 334,
    WalkFolders = 118,
};

} // namespace

QString FolderAdder::extensionPrompt()
{
    return QCoreApplication::translate(
        "FolderAdder", "Enter file extension to load:\n\n(* for all files, txt for all txt "
                       "files, doc for all doc files, etc.)");
}

void FolderAdder::addFolderTree()
{
    GuardedRoutine guard(dialogs_, QLatin1String(Location));
    QString extension;
    guard.step(AskExtension, [&] {
        extension =
            dialogs_.inputBox(extensionPrompt(), appTitle_, settings_.text(Setting::Extension));
    });
    if (extension.isEmpty())
        return;
    // Kept exactly as typed: it is both the pattern and next time's default.
    guard.step(SaveExtension, [&] { settings_.save(Setting::Extension, extension); });
    QString chosen;
    guard.step(PickTheFolder, [&] {
        chosen = dialogs_.pickFolder(QCoreApplication::translate("FolderPicker", PickFolderPrompt),
                                     settings_.text(Setting::LastFolder));
    });
    if (chosen.isEmpty())
        return;
    guard.step(SaveFolder, [&] { settings_.save(Setting::LastFolder, chosen); });
    busy_.setBusy(true);
    // The root "/" gives "//" here; the paths built from it are repaired as they are queued.
    const QStringList start{chosen + QLatin1Char('/')};
    const QString pattern = QStringLiteral("*.") + extension;
    // The file system is read on the worker; its steps report as this routine's own.
    walks_.run(
        [start, pattern](WalkOutput& out) {
            GuardedRoutine worker([&out](const QString& description, const QString& location,
                                         int line) { out.report(description, location, line); },
                                  QLatin1String(Location));
            QStringList walkList = start;
            worker.step(WalkFolders, [&] { FolderWalk(out).walk(walkList, true); });
            QueueFolderFiles(walkList, pattern, out, &worker);
        },
        [this] { busy_.setBusy(false); });
}
