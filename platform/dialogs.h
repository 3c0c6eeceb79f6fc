#pragma once

#include <QString>
#include <QStringList>

// The prompt both folder commands show.
inline constexpr const char* PickFolderPrompt =
    QT_TRANSLATE_NOOP("FolderPicker", "Please select folder:");

// Modal dialogs of the window: message box, input box, Open dialog, folder chooser.
class Dialogs
{
  public:
    enum class Icon { None, Warning, Information, Question };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    struct OpenFilesSetup {
        QString title;
        // The file type the dialog offers ("FLV Files") and its name patterns ("*.flv").
        QString filterName;
        QStringList patterns;
    };

    virtual ~Dialogs() = default;

    // Text may hold line breaks ("\n").
    virtual Answer messageBox(const QString& text, const QString& caption, Icon icon,
                              Buttons buttons) = 0;

    // Returns the answer, or the empty text on Cancel.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultAnswer) = 0;

    // Returns the full paths of the picked files, none on cancel.
    virtual QStringList openFiles(const OpenFilesSetup& setup) = 0;

    // Lets the user choose one existing folder in the modal folder chooser, which opens with
    // startFolder selected (the chooser's default when it is empty or missing). Returns the
    // folder without a trailing separator (the root keeps its "/"), or the empty text when
    // the user cancels. Errors are the caller's to report.
    virtual QString pickFolder(const QString& prompt, const QString& startFolder) = 0;
};
