#include "platform/errorreport.h"

#include "platform/displaytext.h"

namespace ErrorReport
{

QString text(const QString& description, const QString& location, int line)
{
    // The description may quote a path.
    return DisplayText(description) + QStringLiteral("\n") + location + QStringLiteral("at line ") +
           QString::number(line) + QStringLiteral("\n\n") +
           QStringLiteral("Please email screenshot of this message to ") +
           QLatin1String(SupportAddress);
}

void show(Dialogs& dialogs, const QString& description, const QString& location, int line)
{
    dialogs.messageBox(text(description, location, line), QLatin1String(Caption),
                       Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
}

} // namespace ErrorReport
