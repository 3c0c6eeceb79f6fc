#pragma once

#include <QString>
#include <QStringList>

// Modal dialogs of the window: message box, input box, Open dialog, folder chooser.
class Dialogs
{
  public:
    enum class Icon { None, Warning, Information, Question };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    struct OpenFilesSetup {
        QString title;
        QString filter; // "description|pattern|" pairs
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

    // Returns the chosen folder without a trailing separator (except the root), or the
    // empty text on cancel.
    virtual QString pickFolder(const QString& prompt, const QString& startFolder) = 0;
};
