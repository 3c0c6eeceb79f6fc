#pragma once

#include "platform/cursorposition.h"

#include <QRect>

class QWidget;

// The pointer on the screen. Where the platform gives no screen position (Wayland tells a
// program only where the pointer is in its own windows), the position it would have with
// the window centred on its screen, which is where the program places it at start.
class QtCursorPosition : public CursorPosition
{
  public:
    explicit QtCursorPosition(QWidget* window = nullptr) : window_(window) {}
    void setWindow(QWidget* window) { window_ = window; }
    QPoint screenPos() override;

    // A point of a window of the given size, centred in the screen's free area, on the
    // screen.
    static QPoint OnCentredWindow(QPoint inWindow, QSize windowSize, QRect available);
    // Whether the platform knows where windows are on the screen.
    static bool PlatformGivesScreenPositions();

  private:
    QWidget* window_;
};
