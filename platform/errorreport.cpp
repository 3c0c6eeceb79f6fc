/*
 * Builds and shows the application error message: the escaped description, its location and line,
 * then a request to send a screenshot to the support address.
 */
#include "platform/errorreport.h"

#include "platform/displaytext.h"

#include <QCoreApplication>

namespace ErrorReport
{

QString text(const QString& description, const QString& location, int line)
{
    // The description may quote a path.
    return DisplayText(description) + QStringLiteral("\n") + location +
           QCoreApplication::translate("ErrorReport", "at line ") + QString::number(line) +
           QStringLiteral("\n\n") +
           QCoreApplication::translate("ErrorReport",
                                       "Please email screenshot of this message to ") +
           QLatin1String(SupportAddress);
}

void show(Dialogs& dialogs, const QString& description, const QString& location, int line)
{
    // The answer is not used; with a single OK button there is nothing to choose.
    dialogs.messageBox(text(description, location, line),
                       QCoreApplication::translate("ErrorReport", Caption), Dialogs::Icon::Warning,
                       Dialogs::Buttons::Ok);
}

} // namespace ErrorReport
