#include "platform/qt/qtcursorposition.h"

#include <QCursor>

QPoint QtCursorPosition::screenPos()
{
    return QCursor::pos();
}
