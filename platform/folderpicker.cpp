/*
 * Passes the prompt and start folder to the dialogs service's folder chooser.
 */
#include "platform/folderpicker.h"

QString PickFolder(Dialogs& dialogs, const QString& prompt, const QString& startFolder)
{
    return dialogs.pickFolder(prompt, startFolder);
}
