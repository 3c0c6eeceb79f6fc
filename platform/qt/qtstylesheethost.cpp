/*
 * Checks a style sheet by polishing a throw-away widget while a temporary Qt message handler
 * catches Qt's parse warnings, then appends an accepted sheet to the window's own. The handler and
 * the first caught complaint are file-level state under captureMutex; parses installs the handler,
 * polishes, then puts the earlier handler back.
 */
#include "platform/qt/qtstylesheethost.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QWidget>

#include <cstdio>

namespace
{

QMutex captureMutex;
QtMessageHandler previousHandler = nullptr;
QString parseComplaint;

bool isParseComplaint(const QString& message)
{
    return message.startsWith(QLatin1String("Could not parse stylesheet")) ||
           message.startsWith(QLatin1String("Could not parse application stylesheet"));
}

void captureParseComplaints(QtMsgType type, const QMessageLogContext& context,
                            const QString& message)
{
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&captureMutex);
        if (isParseComplaint(message)) {
            // Only the first complaint of a check is kept; later ones are swallowed too.
            if (parseComplaint.isEmpty())
                parseComplaint = message;
            return;
        }
        // The earlier handler is called after the lock is released, not under it.
        previous = previousHandler;
    }
    if (previous)
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

bool QtStyleSheetHost::parses(const QString& sheet, QString* error)
{
    {
        QMutexLocker lock(&captureMutex);
        parseComplaint.clear();
        previousHandler = qInstallMessageHandler(captureParseComplaints);
    }
    {
        // Qt parses a widget's sheet when the widget is polished.
        QWidget probe;
        probe.setStyleSheet(sheet);
        probe.ensurePolished();
    }
    QMutexLocker lock(&captureMutex);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    if (parseComplaint.isEmpty())
        return true;
    if (error)
        *error =
            QCoreApplication::translate("QtStyleSheetHost", "Qt could not parse the style sheet");
    parseComplaint.clear();
    return false;
}

bool QtStyleSheetHost::applyStyleSheet(const QString& sheet, QString* error)
{
    if (!window_) {
        if (error)
            *error =
                QCoreApplication::translate("QtStyleSheetHost", "No window to apply the skin to");
        return false;
    }
    if (!parses(sheet, error))
        return false;
    const QString own = window_->styleSheet();
    // An own sheet "A" and a skin "B" become "A", a newline, then "B".
    window_->setStyleSheet(own.isEmpty() ? sheet : own + QLatin1Char('\n') + sheet);
    return true;
}
