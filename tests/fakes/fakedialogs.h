#pragma once

#include "platform/apperror.h"
#include "platform/dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>
#include <optional>

// Scripted dialogs: answers queued by the test, every call recorded.
class FakeDialogs : public Dialogs
{
  public:
    struct Message {
        QString text;
        QString caption;
        Icon icon;
        Buttons buttons;
    };
    struct Input {
        QString prompt;
        QString title;
        QString defaultAnswer;
    };
    struct Pick {
        QString prompt;
        QString startFolder;
    };

    QList<Message> messages;
    QList<Input> inputs;
    QList<OpenFilesSetup> openCalls;
    QList<Pick> picks;

    QQueue<Answer> messageAnswers;                 // default: Ok, or No for a Yes/No question
    QQueue<QString> inputAnswers;                  // default: the empty text (Cancel)
    QQueue<QStringList> openAnswers;               // default: no paths (Cancel)
    std::optional<AppError> openError;             // thrown by the next openFiles, once
    QQueue<QString> pickAnswers;                   // default: the empty text (Cancel)
    std::function<void(const Message&)> onMessage; // runs while the box is "open"

    Answer messageBox(const QString& text, const QString& caption, Icon icon,
                      Buttons buttons) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    QStringList openFiles(const OpenFilesSetup& setup) override;
    QString pickFolder(const QString& prompt, const QString& startFolder) override;
};
