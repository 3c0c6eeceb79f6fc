#pragma once

#include "platform/dialogs.h"

#include <QString>

// The prompt both folder commands show.
inline constexpr const char* PickFolderPrompt =
    QT_TRANSLATE_NOOP("FolderPicker", "Please select folder:");

// Lets the user choose one existing folder in the platform's modal folder chooser, which
// opens with startFolder selected (the chooser's default when it is empty or missing).
// Returns the folder without a trailing separator (the root keeps its "/"), or the empty
// text when the user cancels. Errors are the caller's to report.
QString PickFolder(Dialogs& dialogs, const QString& prompt, const QString& startFolder);
