/*
 * Each fake dialog records its arguments. It then gives the next queued answer, or a default that
 * reads as Cancel.
 */
#include "fakedialogs.h"

Dialogs::Answer FakeDialogs::messageBox(const QString& text, const QString& caption, Icon icon,
                                        Buttons buttons)
{
    messages.append({text, caption, icon, buttons});
    if (onMessage)
        onMessage(messages.last());
    if (!messageAnswers.isEmpty())
        return messageAnswers.dequeue();
    // With no answer queued, a Yes/No box answers No and any other box answers Ok.
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

QString FakeDialogs::inputBox(const QString& prompt, const QString& title,
                              const QString& defaultAnswer)
{
    inputs.append({prompt, title, defaultAnswer});
    return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
}

QStringList FakeDialogs::openFiles(const OpenFilesSetup& setup)
{
    openCalls.append(setup);
    if (openError) {
        const AppError error = *openError;
        // The error is cleared before the throw, so only one openFiles fails; the call is already
        // recorded.
        openError.reset();
        throw error;
    }
    return openAnswers.isEmpty() ? QStringList() : openAnswers.dequeue();
}

QString FakeDialogs::pickFolder(const QString& prompt, const QString& startFolder)
{
    picks.append({prompt, startFolder});
    return pickAnswers.isEmpty() ? QString() : pickAnswers.dequeue();
}
