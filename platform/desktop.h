#pragma once

#include <QString>

// Hands a web address or a folder to the desktop (browser, file manager) without waiting.
class Desktop
{
  public:
    virtual ~Desktop() = default;
    // Returns false when the desktop could not take it.
    virtual bool openUrl(const QString& url) = 0;
};
