#pragma once

#include <QPoint>

// Where the pointer is on the whole screen, in pixels from the top-left corner.
class CursorPosition
{
  public:
    virtual ~CursorPosition() = default;
    virtual QPoint screenPos() = 0;
};
