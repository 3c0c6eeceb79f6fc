#pragma once

#include "platform/stylesheethost.h"

class QWidget;

// Applies the skin's style sheet to the main window. Qt takes any text and only warns
// ("Could not parse stylesheet ...") when it cannot parse it, so the sheet is first tried on
// a throw-away widget while those warnings are caught, and a sheet that draws one is refused.
class QtStyleSheetHost : public StyleSheetHost
{
  public:
    explicit QtStyleSheetHost(QWidget* window = nullptr) : window_(window) {}
    void setWindow(QWidget* window) { window_ = window; }
    // Adds the sheet after the window's own sheet, so the window's rules stay and the
    // skin's win where both speak.
    bool applyStyleSheet(const QString& sheet, QString* error) override;

    // True when Qt parses the sheet; otherwise false with Qt's complaint in error.
    static bool parses(const QString& sheet, QString* error);

  private:
    QWidget* window_;
};
