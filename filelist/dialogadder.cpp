#include "filelist/dialogadder.h"

#include "filelist/inputqueue.h"
#include "platform/apperror.h"
#include "platform/dialogs.h"
#include "platform/guardedroutine.h"
#include "platform/pathhelpers.h"

#include <QStringList>

namespace
{

const QString Location = QStringLiteral("in Kelvardo2021/08/31.Form1.PushButton1_Click ");

// The step numbers the error report quotes.
enum Line {
    SetUpDialog = 100,
    ShowDialog = 102,
    TestCancelled = 104,
    SplitResult = 106,
    TestSingleFile = 108,
    AddSingleFile = 110,
    JoinParts = 112,
    FixPath = 114,
    AddJoinedPath = 116,
};

} // namespace

QString DialogAdder::tooManyFilesText()
{
    return QStringLiteral("You've selected too many files to add.") + QStringLiteral("\r\r") +
           QStringLiteral("Please try adding via the \"Add All\" button.");
}

void DialogAdder::PushButton1_Click()
{
    GuardedRoutine routine(dialogs_, Location);
    routine.handleFirst(AppError::DialogBufferTooSmall, [&](const AppError&) {
        dialogs_.messageBox(tooManyFilesText(), appTitle_, Dialogs::Icon::None,
                            Dialogs::Buttons::Ok);
    });

    // Made afresh at every press, so nothing of the last choice carries over.
    Dialogs::OpenFilesSetup setup;
    routine.step(SetUpDialog, [&] {
        setup.title = QLatin1String(Title);
        setup.filter = QLatin1String(Filter);
    });

    QString result;
    routine.step(ShowDialog, [&] { result = dialogs_.openFiles(setup); });
    if (routine.stopped())
        return;
    if (routine.test(TestCancelled, [&] { return result.isEmpty(); }))
        return;

    QStringList parts;
    routine.step(SplitResult, [&] { parts = result.split(QChar(0)); });
    if (routine.test(TestSingleFile, [&] { return parts.size() == 1; })) {
        routine.step(AddSingleFile, [&] { queue_.AddPath(parts.value(0)); });
        return;
    }

    // A folder, then one name per picked file.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString path;
        routine.step(JoinParts, [&] { path = parts[0] + separatorOf(NativePathStyle) + parts[i]; });
        // The root folder already ends with its separator; the join doubles it.
        routine.step(FixPath, [&] { path = FixDoubleBackslashes(path); });
        routine.step(AddJoinedPath, [&] { queue_.AddPath(path); });
    }
}
