#pragma once

#include "platform/desktop.h"

// Opens addresses and folders through the desktop's handlers, without waiting.
class QtDesktop : public Desktop
{
  public:
    bool openUrl(const QString& url) override;
};
