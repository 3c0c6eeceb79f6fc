#pragma once

#include "platform/cursorposition.h"

class QtCursorPosition : public CursorPosition
{
  public:
    QPoint screenPos() override;
};
