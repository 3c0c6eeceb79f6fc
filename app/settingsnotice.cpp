/*
 * Shows the settings-write warning only once per start: told_ is set before the dialog opens, so a
 * later failure returns at once.
 */
#include "app/settingsnotice.h"

#include "platform/dialogs.h"
#include "platform/displaytext.h"

#include <QCoreApplication>

SettingsNotice::SettingsNotice(Dialogs& dialogs, QString appTitle)
    : dialogs_(dialogs), appTitle_(std::move(appTitle))
{
}

void SettingsNotice::notSaved(const QString& path, const QString& reason)
{
    if (told_)
        return;
    told_ = true;
    const QString text =
        QCoreApplication::translate("SettingsNotice", "The settings could not be saved to %1: %2.")
            .arg(DisplayText(path), DisplayText(reason));
    dialogs_.messageBox(text, appTitle_, Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
}
