#include "filelist/dialogadder.h"

#include "filelist/inputqueue.h"
#include "platform/dialogs.h"
#include "platform/guardedroutine.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{

const QString Location = QStringLiteral("in Kelvardo2021/08/31.Form1.PushButton1_Click ");

// The step the error report quotes when the Open dialog fails.
constexpr int ShowDialog = 102;

} // namespace

void DialogAdder::addPickedFiles()
{
    GuardedRoutine routine(dialogs_, Location);
    // Made afresh at every press, so nothing of the last choice carries over.
    const Dialogs::OpenFilesSetup setup{QCoreApplication::translate("DialogAdder", Title),
                                        QCoreApplication::translate("DialogAdder", FilterName),
                                        {QLatin1String(FilterPattern)}};
    QStringList paths;
    routine.step(ShowDialog, [&] { paths = dialogs_.openFiles(setup); });
    for (const QString& path : std::as_const(paths))
        queue_.addPath(path);
}
