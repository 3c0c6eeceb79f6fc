#pragma once

class QCoreApplication;

// Loads the program's catalogue for the first of the desktop's languages that has one
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; "pt_PT" falls back to "pt", then to English) and Qt's
// own catalogue for the same language, so Qt's dialogs and buttons speak it too. English, C
// and POSIX load nothing: the texts in the code are the English ones.
void InstallTranslations(QCoreApplication& app);
