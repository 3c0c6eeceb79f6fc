#include "platform/qt/qtcursorposition.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

QPoint QtCursorPosition::screenPos()
{
    const QPoint pos = QCursor::pos();
    if (PlatformGivesScreenPositions() || !window_ || !window_->screen())
        return pos;
    // Qt's global position there is the window-local one moved by a window origin that
    // the compositor never tells; undo that move and place the window where it starts.
    return OnCentredWindow(window_->mapFromGlobal(pos), window_->size(),
                           window_->screen()->availableGeometry());
}

QPoint QtCursorPosition::OnCentredWindow(QPoint inWindow, QSize windowSize, QRect available)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, windowSize, available).topLeft() +
           inWindow;
}

bool QtCursorPosition::PlatformGivesScreenPositions()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
