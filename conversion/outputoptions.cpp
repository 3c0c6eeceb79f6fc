/*
 * Handles the window's save options. Each option click or folder-text change is stored in settings
 * at once. The browse button picks a folder through a GuardedRoutine whose steps carry the numbers
 * of the Line enum. Failed saves never leave these handlers as exceptions: a SettingsNotSaved goes
 * to tellNotSaved_ when one is set.
 */
#include "conversion/outputoptions.h"

#include "conversion/outputcontrols.h"
#include "platform/apperror.h"
#include "platform/folderpicker.h"
#include "platform/guardedroutine.h"
#include "platform/settings.h"
#include "platform/settingsnotsaved.h"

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
        settings_.Save(key, value);
    } catch (const SettingsNotSaved& error) {
        // Without a callback the failure is dropped.
        if (tellNotSaved_)
            tellNotSaved_(error.path(), error.reason());
    } catch (const std::exception&) {
        // Nothing more to tell; the next change or the next start tries again.
    }
}

void OutputOptions::storeSaveOption()
{
    // Both options are stored on either click, so settings hold the pair as the controls show it.
    saveQuietly(QStringLiteral("Option1"), Settings::fromBool(controls_.option1()));
    saveQuietly(QStringLiteral("Option2"), Settings::fromBool(controls_.option2()));
    // Frame2 is enabled only while option1 is chosen.
    controls_.setFrame2Enabled(controls_.option1());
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
    saveQuietly(QStringLiteral("Output Folder"), controls_.text1());
}

void OutputOptions::PushButton4_Click()
{
    GuardedRoutine routine(dialogs_, BrowseLocation);

    QString folder;
    routine.step(PickOutputFolder, [&] {
        const QString remembered = settings_.Get(QStringLiteral("LastFolderDot"), QString());
        folder = PickFolder(dialogs_, QLatin1String(PickFolderPrompt), remembered);
    });
    // An empty folder means the picker was cancelled, so nothing is saved or set.
    if (routine.test(TestCancelled, [&] { return folder.isEmpty(); }))
        return;

    // The folder is remembered before the text box changes, so the next browse starts there.
    routine.step(RememberFolder, [&] { settings_.Save(QStringLiteral("LastFolderDot"), folder); });
    // The root keeps its separator; every other folder comes back without one.
    if (routine.test(RememberFolder, [&] { return folder.endsWith(QLatin1Char('/')); })) {
        routine.step(SetTextAsIs, [&] { controls_.setText1(folder); });
        return;
    }
    // Example: "/data/videos" becomes "/data/videos/".
    routine.step(SetTextWithSeparator, [&] { controls_.setText1(folder + QLatin1Char('/')); });
}
