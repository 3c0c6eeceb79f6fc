#pragma once

#include <QString>

// Applies a style sheet (the skin) to the main window.
class StyleSheetHost
{
  public:
    virtual ~StyleSheetHost() = default;
    // Returns false with a reason when the sheet cannot be parsed.
    virtual bool applyStyleSheet(const QString& sheet, QString* error) = 0;
};
