#include "app/outputoptions.h"

#include "app/formstate.h"
#include "platform/dialogs.h"
#include "platform/guardedroutine.h"
#include "platform/settings.h"
#include "platform/settingsnotsaved.h"

#include <QCoreApplication>

#include <exception>

namespace
{

// The steps that can fail, by the line the error report quotes.
enum Line {
    PickOutputFolder = 100,
    RememberFolder = 104,
};

} // namespace

void OutputOptions::saveQuietly(const SettingKey& setting, const QString& value)
{
    try {
        settings_.saveLater(setting, value);
    } catch (const SettingsNotSaved& error) {
        if (tellNotSaved_)
            tellNotSaved_(error.path(), error.reason());
    } catch (const std::exception&) {
        // Nothing more to tell; the next change or the next start tries again.
    }
}

void OutputOptions::onSaveLocationChosen(SaveLocation location)
{
    saveQuietly(Setting::SaveToFolder, Settings::fromBool(location == SaveLocation::Folder));
    saveQuietly(Setting::SaveBesideInput,
                Settings::fromBool(location == SaveLocation::BesideInput));
    controls_.setFolderBoxEnabled(location == SaveLocation::Folder);
}

void OutputOptions::onOutputFolderChanged()
{
    saveQuietly(Setting::OutputFolder, controls_.outputFolder());
}

void OutputOptions::chooseOutputFolder()
{
    GuardedRoutine routine(dialogs_, QLatin1String(Location));
    QString folder;
    routine.step(PickOutputFolder, [&] {
        folder = dialogs_.pickFolder(QCoreApplication::translate("FolderPicker", PickFolderPrompt),
                                     settings_.text(Setting::LastOutputFolder));
    });
    if (folder.isEmpty())
        return;
    routine.step(RememberFolder, [&] { settings_.save(Setting::LastOutputFolder, folder); });
    // The root keeps its separator; every other folder comes back without one.
    controls_.setOutputFolder(folder.endsWith(QLatin1Char('/')) ? folder
                                                                : folder + QLatin1Char('/'));
}
