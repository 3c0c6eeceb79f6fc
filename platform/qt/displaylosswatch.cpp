#include "platform/qt/displaylosswatch.h"

#include <mutex>

namespace
{

DisplayLossWatch* current = nullptr;
// Both Qt's event thread and the window's may find the connection broken, and either ends the
// program as soon as its saying returns: the later one waits until the cleanup is over. The
// cleanup itself may say something, on the same thread.
std::recursive_mutex cleaning;
bool cleanedUp = false;

} // namespace

DisplayLossWatch::DisplayLossWatch(std::function<void()> cleanUp) : cleanUp_(std::move(cleanUp))
{
    {
        const std::lock_guard lock(cleaning);
        cleanedUp = false;
    }
    current = this;
    previous_ = qInstallMessageHandler(&DisplayLossWatch::onMessage);
}

DisplayLossWatch::~DisplayLossWatch()
{
    qInstallMessageHandler(previous_);
    if (current == this)
        current = nullptr;
}

bool DisplayLossWatch::TellsOfLoss(QtMsgType type, const QString& message)
{
    // Qt's Wayland plugin: "The Wayland connection broke. Did the Wayland compositor die?" and
    // "The Wayland connection experienced a fatal error: ...".
    return (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) &&
           message.startsWith(QLatin1String("The Wayland connection "));
}

void DisplayLossWatch::onMessage(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message)
{
    DisplayLossWatch* watch = current;
    if (watch && TellsOfLoss(type, message))
        watch->lost();
    if (watch && watch->previous_)
        watch->previous_(type, context, message);
    else
        qt_message_output(type, context, message);
}

void DisplayLossWatch::lost()
{
    const std::lock_guard lock(cleaning);
    if (!cleanedUp) {
        cleanedUp = true;
        cleanUp_();
    }
}
