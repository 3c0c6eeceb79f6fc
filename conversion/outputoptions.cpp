#include "conversion/outputoptions.h"

#include "platform/apperror.h"
#include "platform/folderpicker.h"
#include "platform/guardedroutine.h"

#include <exception>

namespace
{

const QString BrowseLocation = QStringLiteral("in Kelvardo2021/08/31.Form1.PushButton4_Click ");

// The step numbers the error report quotes.
enum Line {
    PickOutputFolder = 100,
    TestCancelled = 102,
    RememberFolder = 104,
    SetTextWithSeparator = 106,
    SetTextAsIs = 108,
};

} // namespace

void OutputOptions::saveQuietly(const QString& key, const QString& value)
{
    try {
        form_.settings.Save(key, value);
    } catch (const std::exception&) {
        // Nothing is reported here; the next change or the next start tries again.
    }
}

void OutputOptions::storeSaveOption()
{
    FormControls& controls = form_.controls;
    saveQuietly(QStringLiteral("Option1"), Settings::fromBool(controls.option1()));
    saveQuietly(QStringLiteral("Option2"), Settings::fromBool(controls.option2()));
    controls.setFrame2Enabled(controls.option1());
}

void OutputOptions::Option1_Click()
{
    storeSaveOption();
}

void OutputOptions::Option2_Click()
{
    storeSaveOption();
}

void OutputOptions::Text1_Change()
{
    saveQuietly(QStringLiteral("Output Folder"), form_.controls.text1());
}

void OutputOptions::PushButton4_Click()
{
    Dialogs& dialogs = form_.services.dialogs;
    GuardedRoutine routine(dialogs, BrowseLocation);

    QString folder;
    routine.step(PickOutputFolder, [&] {
        const QString remembered = form_.settings.Get(QStringLiteral("LastFolderDot"), QString());
        folder = PickFolder(dialogs, QLatin1String(PickFolderPrompt), remembered);
    });
    if (routine.test(TestCancelled, [&] { return folder.isEmpty(); }))
        return;

    routine.step(RememberFolder,
                 [&] { form_.settings.Save(QStringLiteral("LastFolderDot"), folder); });
    // The root keeps its separator; every other folder comes back without one.
    if (routine.test(RememberFolder, [&] { return folder.endsWith(QLatin1Char('/')); })) {
        routine.step(SetTextAsIs, [&] { form_.controls.setText1(folder); });
        return;
    }
    routine.step(SetTextWithSeparator, [&] { form_.controls.setText1(folder + QLatin1Char('/')); });
}
