/*
 * Implements the EventPump interface with Qt's core application event loop.
 */
#pragma once

#include "platform/eventpump.h"

class CoreEventPump : public EventPump
{
  public:
    void processEvents() override;
};
