/*
 * Delivers every pending Qt event of all kinds once, then returns without waiting for more.
 */
#include "platform/qt/coreeventpump.h"

#include <QCoreApplication>

void CoreEventPump::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
